#pragma once
// A line through points, of one width and colour: a trail, a beam, a link on a map.

#include "engine/render/DrawList.h"

#include <vector>

namespace Brindlemoor::Engine {

class LineRenderer : public Drawable {
public:
    // In world units; relative to the node unless WorldSpace.
    std::vector<Vec2> Points;
    bool WorldSpace = false;
    bool Loop = false;
    float Width = 0.05F;
    Color Tint = Color::White();
    int SortingOrder = 0;
    bool Lit = true;
    DrawSpace Space = DrawSpace::World;

    void Draw(DrawList& list) override;
};

} // namespace Brindlemoor::Engine
