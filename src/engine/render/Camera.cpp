/*
 * Finds the main camera and builds the viewport mapping from its node's position and size, or the
 * default mapping when there is no camera.
 */
#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"

namespace Brindlemoor::Engine {

Camera* Camera::Main() {
    return Runtime::Instance().FindObjectOfType<Camera>();
}

ViewportMapping Camera::Mapping(Vec2 windowSize) const {
    // OrthographicSize is half the visible height, hence the doubling.
    return ViewportMapping::For(windowSize, GetNode().WorldPosition(), OrthographicSize * 2);
}

ViewportMapping Camera::MainMapping(Vec2 windowSize) {
    if (const Camera* camera = Main()) {
        return camera->Mapping(windowSize);
    }
    return ViewportMapping::For(windowSize);
}

} // namespace Brindlemoor::Engine
