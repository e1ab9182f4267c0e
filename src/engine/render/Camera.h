#pragma once
// The camera that looks at the world: its node's position is the centre of the picture, and it shows
// twice its orthographic size in world units from bottom to top (10 by default, so 17.78 across).

#include "engine/core/Node.h"
#include "engine/render/Viewport.h"

namespace Brindlemoor::Engine {

class Camera : public Component {
public:
    float OrthographicSize = 5;
    // Seen where the world shows no picture of its own.
    Color Background = {0, 0, 0, 1};

    // The first active camera of the running scenes; none when there is none.
    static Camera* Main();

    // The mapping for a window of this size through this camera.
    [[nodiscard]] ViewportMapping Mapping(Vec2 windowSize) const;
    // The same for the main camera, or a camera at the origin when there is none.
    static ViewportMapping MainMapping(Vec2 windowSize);
};

} // namespace Brindlemoor::Engine
