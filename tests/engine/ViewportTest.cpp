#include "engine/render/Viewport.h"
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Engine {
namespace {

TEST(Viewport, LetterboxesAnyWindowToSixteenByNine) {
    struct Case {
        float Width, Height;
        Rect Picture;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},
        {1001, 500, {56, 0, 889, 500}},  // too wide: bars left and right
        {999, 1001, {0, 219, 999, 562}}, // too tall: bars above and below
        {1366, 768, {0, 0, 1366, 768}},  // 1366 / 768 rounds to 16:9 exactly
        {3, 1, {0, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        const auto mapping = ViewportMapping::For({c.Width, c.Height});
        EXPECT_EQ(mapping.Picture, c.Picture) << c.Width << " x " << c.Height;
    }
}

TEST(Viewport, MapsWorldAndCanvasOntoThePictureAtOddSizes) {
    const auto mapping = ViewportMapping::For({1001, 500}, {2, 1});
    // The camera's position is the picture's centre; 10 units from bottom to top.
    EXPECT_NEAR(mapping.WorldToViewport({2, 1}).X, 0.5, 1e-6);
    EXPECT_NEAR(mapping.WorldToViewport({2, 6}).Y, 1.0, 1e-6);
    EXPECT_NEAR(mapping.WorldWidth(), 17.7778, 1e-3);
    const Vec2 topLeft = mapping.WorldToWindow({2 - mapping.WorldWidth() / 2, 6});
    EXPECT_NEAR(topLeft.X, 56, 1e-3);
    EXPECT_NEAR(topLeft.Y, 0, 1e-3);
    // The canvas fills the same picture, origin in its centre and y up.
    const Vec2 canvasCorner = mapping.CanvasToWindow({960, -540});
    EXPECT_NEAR(canvasCorner.X, 56 + 889, 1e-3);
    EXPECT_NEAR(canvasCorner.Y, 500, 1e-3);
    EXPECT_NEAR(mapping.WindowUnitsPerWorldUnit(), 50, 1e-4);
    // Round trips, and the bars are not the picture.
    for (const Vec2 window : {Vec2{100, 30}, Vec2{500, 499}, Vec2{944, 1}}) {
        const Vec2 back = mapping.WorldToWindow(mapping.WindowToWorld(window));
        EXPECT_NEAR(back.X, window.X, 1e-3);
        EXPECT_NEAR(back.Y, window.Y, 1e-3);
        const Vec2 viaCanvas = mapping.CanvasToWindow(mapping.WindowToCanvas(window));
        EXPECT_NEAR(viaCanvas.X, window.X, 1e-3);
    }
    EXPECT_FALSE(mapping.IsOnPicture({20, 250}));
    EXPECT_TRUE(mapping.IsOnPicture({60, 250}));
    EXPECT_FALSE(mapping.IsOnPicture({946, 250}));
}

TEST(FramePacer, HoldsFramesToSixtyASecondAndMeasuresTheirLength) {
    FramePacer pacer;
    EXPECT_EQ(pacer.WaitBefore(10), 0);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(10), 1.0F / 60);
    EXPECT_NEAR(pacer.WaitBefore(10.005), 1.0 / 60 - 0.005, 1e-9);
    EXPECT_EQ(pacer.WaitBefore(10.02), 0);
    EXPECT_NEAR(pacer.BeginFrame(10.5), 0.5, 1e-6) << "the runtime's clock caps a long frame, not the pacer";
    // Hidden, frames come ten a second: each a full step of the game's clock, so no time is lost.
    EXPECT_NEAR(pacer.WaitBefore(10.55, true), 0.05, 1e-9);
    EXPECT_EQ(pacer.WaitBefore(10.6, true), 0);
}

} // namespace
} // namespace Brindlemoor::Engine
