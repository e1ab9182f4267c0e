/*
 * Fits a 16:9 picture into a window of any size and converts points between window, viewport and
 * world. `For` fixes the picture's rectangle once, and the conversions then read that rectangle,
 * the camera position and the world height without changing them. Each conversion passes through
 * the 0..1 viewport space, where the flip between y up and y down happens.
 */
#include "engine/render/Viewport.h"

#include <cmath>

namespace Brindlemoor::Engine {

ViewportMapping ViewportMapping::For(Vec2 windowSize, Vec2 cameraPosition, float worldHeight) {
    ViewportMapping mapping;
    mapping.WindowSize = windowSize;
    mapping.CameraPosition = cameraPosition;
    mapping.WorldHeight = worldHeight;
    // A window side below 1 counts as 1 here, so the picture never gets a zero side for
    // `WindowToViewport` to divide by; `WindowSize` keeps the size as given.
    const float width = std::max(windowSize.X, 1.0F);
    const float height = std::max(windowSize.Y, 1.0F);
    // Whichever side is too long for 16:9 gets the bars; sizes and offsets are whole units so that
    // the picture's pixels line up with the window's.
    float pictureWidth = width;
    float pictureHeight = std::round(width / Aspect);
    // A 1280 x 1024 window keeps its width, gets a picture 720 high and starts it at Y 152. At
    // 2000 x 900 the height would be 1125, so the height stays 900, the width becomes 1600 and X
    // is 200.
    if (pictureHeight > height) {
        pictureHeight = height;
        pictureWidth = std::min(width, std::round(height * Aspect));
    }
    pictureWidth = std::max(pictureWidth, 1.0F);
    pictureHeight = std::max(pictureHeight, 1.0F);
    mapping.Picture = {std::floor((width - pictureWidth) / 2), std::floor((height - pictureHeight) / 2),
                       pictureWidth, pictureHeight};
    return mapping;
}

Vec2 ViewportMapping::WorldToViewport(Vec2 world) const {
    const Vec2 relative = world - CameraPosition;
    return {relative.X / WorldWidth() + 0.5F, relative.Y / WorldHeight + 0.5F};
}

Vec2 ViewportMapping::ViewportToWorld(Vec2 viewport) const {
    return CameraPosition + Vec2{(viewport.X - 0.5F) * WorldWidth(), (viewport.Y - 0.5F) * WorldHeight};
}

Vec2 ViewportMapping::ViewportToWindow(Vec2 viewport) const {
    return {Picture.X + viewport.X * Picture.Width, Picture.Y + (1 - viewport.Y) * Picture.Height};
}

Vec2 ViewportMapping::WindowToViewport(Vec2 window) const {
    return {(window.X - Picture.X) / Picture.Width, 1 - (window.Y - Picture.Y) / Picture.Height};
}

bool ViewportMapping::IsOnPicture(Vec2 window) const {
    return window.X >= Picture.X && window.X < Picture.Right() && window.Y >= Picture.Y &&
           window.Y < Picture.Y + Picture.Height;
}

} // namespace Brindlemoor::Engine
