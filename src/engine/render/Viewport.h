#pragma once
// Where the stage lands in the window. The game shows a 16:9 picture: the camera's 17.78 x 10 world
// units and the interface's 1920 x 1080 canvas both fill the same rectangle, centred in the window
// with black bars on the sides that do not fit (letterboxing).
//
// Window coordinates run from the window's top-left corner, x right and y down, in whatever unit the
// window size was given in (pixels for drawing, the window's points for the mouse). World and canvas
// coordinates have y up; the canvas has its origin in the centre. Viewport coordinates run 0..1 from
// the bottom-left corner of the picture.

#include "engine/core/Math.h"

namespace Brindlemoor::Engine {

struct ViewportMapping {
    static constexpr float Aspect = 16.0F / 9.0F;
    static constexpr float CanvasWidth = 1920;
    static constexpr float CanvasHeight = 1080;

    Vec2 WindowSize;
    // The picture's rectangle in window units from the top-left corner (Y is its top edge).
    Rect Picture;
    Vec2 CameraPosition;
    // World units from the picture's bottom edge to its top (twice the camera's orthographic size).
    float WorldHeight = 10;

    // The letterboxed picture for a window, in whole units.
    static ViewportMapping For(Vec2 windowSize, Vec2 cameraPosition = {}, float worldHeight = 10);

    [[nodiscard]] float WorldWidth() const { return WorldHeight * Aspect; }
    [[nodiscard]] float WindowUnitsPerWorldUnit() const { return Picture.Height / WorldHeight; }
    [[nodiscard]] float WindowUnitsPerCanvasUnit() const { return Picture.Height / CanvasHeight; }

    [[nodiscard]] Vec2 WorldToViewport(Vec2 world) const;
    [[nodiscard]] Vec2 ViewportToWorld(Vec2 viewport) const;
    [[nodiscard]] Vec2 ViewportToWindow(Vec2 viewport) const;
    [[nodiscard]] Vec2 WindowToViewport(Vec2 window) const;
    [[nodiscard]] Vec2 WorldToWindow(Vec2 world) const { return ViewportToWindow(WorldToViewport(world)); }
    [[nodiscard]] Vec2 WindowToWorld(Vec2 window) const { return ViewportToWorld(WindowToViewport(window)); }
    [[nodiscard]] static Vec2 CanvasToViewport(Vec2 canvas) {
        return {canvas.X / CanvasWidth + 0.5F, canvas.Y / CanvasHeight + 0.5F};
    }
    [[nodiscard]] static Vec2 ViewportToCanvas(Vec2 viewport) {
        return {(viewport.X - 0.5F) * CanvasWidth, (viewport.Y - 0.5F) * CanvasHeight};
    }
    [[nodiscard]] Vec2 CanvasToWindow(Vec2 canvas) const {
        return ViewportToWindow(CanvasToViewport(canvas));
    }
    [[nodiscard]] Vec2 WindowToCanvas(Vec2 window) const {
        return ViewportToCanvas(WindowToViewport(window));
    }
    [[nodiscard]] Vec2 WorldToCanvas(Vec2 world) const { return ViewportToCanvas(WorldToViewport(world)); }
    [[nodiscard]] Vec2 CanvasToWorld(Vec2 canvas) const { return ViewportToWorld(CanvasToViewport(canvas)); }
    // Whether a window point falls on the picture rather than on a bar.
    [[nodiscard]] bool IsOnPicture(Vec2 window) const;
};

} // namespace Brindlemoor::Engine
