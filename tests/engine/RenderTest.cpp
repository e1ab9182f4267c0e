/*
 * Checks the drawing of whole frames by building small scenes, drawing them and comparing single
 * pixels with colours worked out by hand. Most tests hand a builder function to DrawScene, which
 * puts a camera into the scene, runs one step and returns the picture; At then reads a pixel and
 * ExpectNear compares it. World content sits at 54 pixels a unit around the centre, while the
 * interface is laid out on a canvas of 1920 x 1080 units, so in the usual 960 x 540 window one
 * canvas unit is half a pixel. The last tests leave pictures aside and check sprite measurements
 * and how the platform steps and draws frames.
 */
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ErrorLog.h"
#include "support/harness/HarnessTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Brindlemoor::Engine {
namespace {

using Testing::HarnessTest;

// A solid rectangle of the interface or the world, for pictures whose pixels are easy to predict.
class Block : public Drawable {
public:
    // Measured in the node's own space, y up, with X and Y the lower left corner. The units are
    // world or canvas units, depending on State.Space.
    Rect Area;
    Color Fill = Color::White();
    DrawState State;
    // Not owned: whoever sets it must keep the texture alive for as long as the scene can be
    // drawn. Left null, the block is a plain rectangle of Fill.
    const Texture* Source = nullptr;
    void Draw(DrawList& list) override {
        list.AddQuad(Source, Area, {0, 0, 1, 1}, GetNode().WorldTransform(), Fill, State);
    }
};

class RenderTest : public HarnessTest {
protected:
    // Builds a scene and draws one frame of it, 960 x 540 pixels.
    std::shared_ptr<Texture> DrawScene(const std::function<void(Node&)>& build) {
        // The builder is captured by copy because the registered scene function outlives this
        // call. A test may call DrawScene twice: the name is registered again, and the load that
        // follows must build the newer scene.
        Runtime::Instance().RegisterScene("Picture", [build](Scene& scene) {
            Node& camera = scene.Root().AddChild("Camera");
            // The black background gives the tests a known colour wherever nothing is drawn.
            camera.Add<Camera>().Background = {0, 0, 0, 1};
            build(scene.Root());
        });
        Runtime::Instance().LoadSceneNow("Picture");
        Game().Step();
        return Game().DrawPixels();
    }

    // A pixel of a picture in window coordinates (y down), as 0..255.
    static std::array<int, 3> At(const Texture& picture, int x, int yDown) {
        // Textures count rows from the bottom, so the row is flipped: in a picture 540 high, yDown
        // 0 reads row 539.
        const Color c = picture.GetPixel(x, picture.Height() - 1 - yDown);
        // Rounding to nearest turns a half channel, 127.5, into 128, the value the expectations
        // use.
        return {static_cast<int>(std::lround(c.R * 255)), static_cast<int>(std::lround(c.G * 255)),
                static_cast<int>(std::lround(c.B * 255))};
    }

    // A sprite of one colour, one world unit square.
    static Sprite Swatch(Color color) {
        auto texture = Texture::Create(4, 4);
        texture->Fill(color);
        // Four pixels at four pixels a unit give the one-unit side, 54 pixels on screen.
        return Sprite::Whole(texture, 4);
    }

    // Allows two steps of 255 in each channel, to absorb rounding in blending and in reading the
    // picture back.
    static void ExpectNear(std::array<int, 3> actual, std::array<int, 3> expected, const char* what) {
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(actual[i], expected[i], 2) << what << ", channel " << i;
        }
    }
};

// World (0, 0) is the picture's centre: (480, 270) at 54 pixels a unit.
TEST_F(RenderTest, BlendsPremultipliedTintAndAlpha) {
    auto picture = DrawScene([](Node& root) {
        Node& white = root.AddChild();
        auto& ground = white.Add<Block>();
        ground.Area = {-3, -3, 6, 6};
        ground.State.Lit = false;

        // A half-transparent green texture, faded again by half: a quarter of green over white.
        Node& faded = root.AddChild();
        auto& sprite = faded.Add<SpriteRenderer>();
        // The alphas multiply, 0.5 x 0.5 = 0.25, so over white red and blue keep three quarters,
        // 191, and green stays at 255.
        sprite.Image = Swatch({0, 1, 0, 0.5F});
        sprite.Tint = {1, 1, 1, 0.5F};
        sprite.SortingOrder = 1;
        sprite.Lit = false;

        // Red tint at half alpha over black, turned and mirrored: still a full square.
        Node& red = root.AddChild();
        red.LocalPosition = {5, 0};
        red.LocalRotation = 45;
        // The negative scale reverses the order of the quad's corners, so this also shows that
        // mirrored sprites are not dropped.
        red.LocalScale = {-1, 1};
        auto& tinted = red.Add<SpriteRenderer>();
        tinted.Image = Swatch(Color::White());
        tinted.Tint = {1, 0, 0, 0.5F};
        tinted.Lit = false;

        // Added light: half red on green makes yellow-green, whatever the alpha below.
        auto& glow = root.AddChild().Add<Block>();
        glow.Area = {-7, 3, 1, 1};
        glow.Fill = {0.5F, 0, 0, 1};
        // Added before the green block, so it needs the higher order to be drawn after it. With
        // ordinary blending its alpha of 1 would cover the green and leave (128, 0, 0).
        glow.State = {.SortingOrder = 2, .Lit = false, .Blend = BlendMode::Additive};
        auto& under = root.AddChild().Add<Block>();
        under.Area = {-7.5F, 2.5F, 2, 2};
        under.Fill = {0, 1, 0, 1};
        under.State = {.Lit = false};

        Node& gone = root.AddChild();
        gone.LocalPosition = {-5, 0};
        // A width of zero leaves no area to fill, so the background must show at x -5, outside the
        // white ground that ends at -3.
        gone.LocalScale = {0, 1};
        gone.Add<SpriteRenderer>().Image = Swatch(Color::White());
    });
    ASSERT_TRUE(picture);
    ExpectNear(At(*picture, 480, 270), {191, 255, 191}, "a quarter of green over white");
    ExpectNear(At(*picture, 480 + 270, 270), {128, 0, 0}, "half red over black");
    // Turned by 45 degrees, the square reaches 0.707 units, about 38 pixels, from its centre.
    // Unturned it would end at 27, so a pixel at 35 proves the rotation.
    ExpectNear(At(*picture, 480 + 270 + 35, 270), {128, 0, 0}, "the turned square's corner reaches further");
    ExpectNear(At(*picture, 480 - 270, 270), {0, 0, 0}, "zero scale hides");
    ExpectNear(At(*picture, 480 - 351, 270 - 189), {128, 255, 0}, "additive");
}

TEST_F(RenderTest, DrawsBySortingOrderThenTreeOrder) {
    auto picture = DrawScene([](Node& root) {
        auto add = [&root](Color color, int order, float x) {
            Node& node = root.AddChild();
            node.LocalPosition = {x, 0};
            auto& sprite = node.Add<SpriteRenderer>();
            sprite.Image = Swatch(color);
            sprite.SortingOrder = order;
            sprite.Lit = false;
        };
        // Added first but sorted last: on top.
        add({1, 0, 0, 1}, 10, 0);
        // Red spans x -0.5 to 0.5 and blue 0 to 1, so 5 pixels right of the centre lies in both
        // and 45 pixels in blue alone.
        add({0, 0, 1, 1}, 0, 0.5F);
        // Equal orders: the later in the tree is on top.
        add({0, 1, 0, 1}, 3, 3);
        // Green spans 2.5 to 3.5 and yellow 3 to 4; the pixel checked, at about 3.37, lies in
        // both.
        add({1, 1, 0, 1}, 3, 3.5F);
    });
    ASSERT_TRUE(picture);
    ExpectNear(At(*picture, 480 + 5, 270), {255, 0, 0}, "the higher order covers");
    ExpectNear(At(*picture, 480 + 45, 270), {0, 0, 255}, "the lower order shows beside it");
    ExpectNear(At(*picture, 480 + 3 * 54 + 20, 270), {255, 255, 0}, "the later sibling covers");
}

TEST_F(RenderTest, DrawsTheInterfaceInSiblingOrderOverTheWorld) {
    auto picture = DrawScene([](Node& root) {
        Node& world = root.AddChild("World");
        auto& ground = world.Add<SpriteRenderer>();
        ground.Image = Swatch({0, 1, 0, 1});
        // Far above the order of the interface blocks, to show that sorting orders do not lift the
        // world over the interface.
        ground.SortingOrder = 1000;
        ground.Lit = false;
        Node& canvas = root.AddChild("Canvas");
        auto add = [&canvas](Color color, float x) -> Node& {
            Node& node = canvas.AddChild();
            auto& block = node.Add<Block>();
            block.Area = {x, -20, 100, 40};
            block.Fill = color;
            block.State = {.Space = DrawSpace::Interface};
            return node;
        };
        // In pixels from the centre red covers -25 to 25 and blue 0 to 50, both only 10 up and
        // down. The pixel 15 below the centre therefore misses them and shows the world's green,
        // which reaches 27.
        add({1, 0, 0, 1}, -50);
        Node& blue = add({0, 0, 1, 1}, 0);
        // Moved before its sibling: drawn first, so under it.
        blue.SetSiblingIndex(0);
    });
    ASSERT_TRUE(picture);
    ExpectNear(At(*picture, 480 + 10, 270), {255, 0, 0}, "the later sibling on top");
    ExpectNear(At(*picture, 480 + 40, 270), {0, 0, 255}, "the earlier sibling beside it");
    ExpectNear(At(*picture, 480 - 20, 270 + 15), {0, 255, 0}, "the world, whatever its order, below");
}

TEST_F(RenderTest, ClipsToItsRectangle) {
    auto picture = DrawScene([](Node& root) {
        auto& block = root.AddChild().Add<Block>();
        block.Area = {-400, -400, 800, 800};
        // The left half of a 200-unit square around the centre.
        block.State = {.Space = DrawSpace::Interface, .Clip = Rect{-100, -100, 100, 200}};
        auto& world = root.AddChild().Add<Block>();
        world.Area = {4, -1, 2, 2};
        world.Fill = {1, 0, 0, 1};
        // For a world item the clip is in world units. The block spans x 4 to 6 and the clip
        // starts at 5, so only its right half may show.
        world.State = {.Lit = false, .Clip = Rect{5, -1, 2, 2}};
    });
    ASSERT_TRUE(picture);
    ExpectNear(At(*picture, 480 - 25, 270), {255, 255, 255}, "inside the clip");
    ExpectNear(At(*picture, 480 + 25, 270), {0, 0, 0}, "right of the clip");
    ExpectNear(At(*picture, 480 - 25, 270 + 60), {0, 0, 0}, "below the clip");
    ExpectNear(At(*picture, 480 + 4 * 54 + 20, 270), {0, 0, 0}, "a world item left of its clip");
    ExpectNear(At(*picture, 480 + 5 * 54 + 20, 270), {255, 0, 0}, "a world item inside its clip");
}

TEST_F(RenderTest, LightsTintTheWorldButNotTheInterfaceAndNightStaysReadable) {
    auto picture = DrawScene([](Node& root) {
        Node& sun = root.AddChild("Sun");
        auto& light = sun.Add<SunLight>();
        // The sun's tint multiplies a lit white sprite, giving (128, 128, 255).
        light.Tint = {0.5F, 0.5F, 1, 1};

        Node& lamp = root.AddChild("Lamp");
        lamp.LocalPosition = {-6, 2};
        auto& point = lamp.Add<PointLight>();
        point.Tint = {1, 0, 0, 1};
        // The light ends at x -4.5, short of the middle sprite, whose left edge is at -1. That
        // sprite therefore shows the sun alone.
        point.Radius = 1.5F;

        // Both sprites are white, so the picture shows the light itself. At the lamp red adds up
        // to 0.5 + 1 and is cut off at 255, while green and blue keep the sun's values.
        for (float x : {-6.0F, 0.0F}) {
            Node& lit = root.AddChild();
            lit.LocalPosition = {x, 2};
            lit.LocalScale = {2, 2};
            lit.Add<SpriteRenderer>().Image = Swatch(Color::White());
        }
        Node& unlit = root.AddChild();
        unlit.LocalPosition = {3, 2};
        auto& glow = unlit.Add<SpriteRenderer>();
        glow.Image = Swatch(Color::White());
        glow.Lit = false;

        Node& panel = root.AddChild("Panel");
        auto& block = panel.Add<Block>();
        // Its centre lies 250 canvas units below the middle, which is 125 pixels.
        block.Area = {-100, -300, 200, 100};
        block.State = {.Space = DrawSpace::Interface};

        // An unlit backdrop under a lit sprite: the sprite is lit, the backdrop around it is not.
        auto& backdrop = root.AddChild("Backdrop").Add<Block>();
        backdrop.Area = {5, -4, 3, 2};
        // Drawn first but unlit, so light must be applied item by item: tinting the finished world
        // as a whole would colour the backdrop too.
        backdrop.State = {.SortingOrder = -10, .Lit = false};
        Node& onTop = root.AddChild("OnTop");
        onTop.LocalPosition = {7, -3};
        auto& onTopSprite = onTop.Add<SpriteRenderer>();
        onTopSprite.Image = Swatch(Color::White());
        onTopSprite.SortingOrder = 5;
    });
    ASSERT_TRUE(picture);
    ExpectNear(At(*picture, 480, 270 - 108), {128, 128, 255}, "the sun tints a lit sprite");
    ExpectNear(At(*picture, 480 - 324, 270 - 108), {255, 128, 255}, "a point light adds at its centre");
    ExpectNear(At(*picture, 480 + 162, 270 - 108), {255, 255, 255}, "an unlit sprite is not tinted");
    ExpectNear(At(*picture, 480, 270 + 125), {255, 255, 255}, "the interface is never lit");
    ExpectNear(At(*picture, 480 + 7 * 54, 270 + 3 * 54), {128, 128, 255}, "lit over an unlit backdrop");
    ExpectNear(At(*picture, 480 + 5 * 54 + 20, 270 + 3 * 54), {255, 255, 255}, "the unlit backdrop");

    auto night = DrawScene([](Node& root) {
        // Red is zero in this tint, so whatever red the white sprite shows comes from the floor
        // alone.
        root.AddChild("Sun").Add<SunLight>().Tint = {0, 0, 0.1F, 1};
        Node& lit = root.AddChild();
        lit.Add<SpriteRenderer>().Image = Swatch(Color::White());
    });
    ASSERT_TRUE(night);
    const auto dark = At(*night, 480, 270);
    // The cast cuts off the fraction, and one more step is allowed for rounding in the picture.
    EXPECT_GE(dark[0], static_cast<int>(SunLight::NightFloor * 255) - 1) << "a black sun leaves the floor";
}

class WindowSizeTest : public RenderTest {
protected:
    // An odd width and a shape wider than 16:9, so that bars are needed at the sides and the space
    // left over does not divide evenly.
    Testing::HarnessSettings Settings() const override { return {.Width = 701, .Height = 250}; }
};

TEST_F(WindowSizeTest, LetterboxesAnOddWindowWithBlackBars) {
    auto picture = DrawScene([](Node& root) {
        auto& block = root.AddChild().Add<Block>();
        // Covers the whole canvas exactly, so black pixels can only be bars.
        block.Area = {-960, -540, 1920, 1080};
        block.State = {.Space = DrawSpace::Interface};
        block.Fill = {0, 0, 1, 1};
    });
    ASSERT_TRUE(picture);
    // 250 high makes a picture 444 wide, 128 from the left edge.
    ExpectNear(At(*picture, 127, 125), {0, 0, 0}, "the left bar");
    ExpectNear(At(*picture, 128, 125), {0, 0, 255}, "the picture's first column");
    // The picture fills columns 128 to 571. Reading row 0 also shows that there is no bar at the
    // top.
    ExpectNear(At(*picture, 128 + 443, 0), {0, 0, 255}, "the picture's last column");
    ExpectNear(At(*picture, 128 + 444, 125), {0, 0, 0}, "the right bar");
}

TEST_F(RenderTest, ShowsATextureChangedAtRunTime) {
    auto texture = Texture::Create(2, 1);
    // Keeps each of the two texels a flat block 54 pixels wide instead of a gradient between them.
    // Their centres lie 27 pixels left and right of the middle.
    texture->Filter = TextureFilter::Nearest;
    texture->Fill({0, 0, 1, 1});
    auto build = [texture](Node& root) {
        auto& sprite = root.AddChild().Add<SpriteRenderer>();
        sprite.Image = Sprite::Whole(texture, 1);
        sprite.Lit = false;
    };
    auto before = DrawScene(build);
    ASSERT_TRUE(before);
    ExpectNear(At(*before, 480 - 27, 270), {0, 0, 255}, "the left pixel before");
    texture->SetPixel(0, 0, {1, 1, 0, 1});
    // The same texture object is drawn in both pictures, so the renderer must take up the new
    // pixels and not go on using what it first sent to the graphics card.
    texture->Apply();
    auto after = DrawScene(build);
    ASSERT_TRUE(after);
    ExpectNear(At(*after, 480 - 27, 270), {255, 255, 0}, "the left pixel after the change");
    ExpectNear(At(*after, 480 + 27, 270), {0, 0, 255}, "the right pixel is unchanged");
}

TEST_F(RenderTest, ATextureTooLargeForTheScreenIsReportedOnceAndSkipped) {
    auto huge = Texture::Create(100000, 1);
    huge->Name = "Images/huge";
    // Drawn clipped, and followed by a block outside that clip, which must still show.
    auto build = [huge](Node& root) {
        auto& refused = root.AddChild().Add<Block>();
        // The block holds a bare pointer; the shared pointer captured by the builder keeps the
        // texture alive.
        refused.Source = huge.get();
        refused.State = {.Space = DrawSpace::Interface, .Clip = Rect{-10, -10, 20, 20}};
        auto& after = root.AddChild().Add<Block>();
        after.Area = {300, 0, 100, 100};
        after.State = {.Space = DrawSpace::Interface};
    };
    // Announced before drawing, since the message is logged while the first picture is made.
    Game().ExpectLog("Texture: cannot create Images/huge");
    ASSERT_TRUE(DrawScene(build));
    // The second picture uses the same texture, which would bring a second message if the failure
    // were not remembered.
    const auto picture = DrawScene(build);
    ASSERT_TRUE(picture);
    // The second block covers 150 to 200 pixels right of the centre and up to 50 above it, well
    // outside the clip of the refused one.
    ExpectNear(At(*picture, 480 + 175, 270 - 25), {255, 255, 255}, "what follows is not clipped");
    const auto entries = ErrorLog::Instance().Entries();
    EXPECT_EQ(std::count_if(
                  entries.begin(), entries.end(),
                  [](const std::string& entry) { return entry.find("Images/huge") != std::string::npos; }),
              1);
}

TEST_F(RenderTest, SpriteSizeIsKnownBeforeDrawing) {
    Runtime::Instance().RegisterScene("Sized", [](Scene& scene) {
        Node& node = scene.Root().AddChild();
        node.LocalScale = {-2, 0.5F};
        node.LocalPosition = {1, 1};
        auto& sprite = node.Add<SpriteRenderer>();
        // 216 x 108 pixels at 108 a unit make 2 x 1 units, and the node's scale turns that into 4
        // x 0.5. Sizes stay positive under the mirrored scale, and the left edge is 1 - 4 / 2 =
        // -1.
        sprite.Image = Sprite::Whole(Texture::Create(216, 108), 108);
        EXPECT_FLOAT_EQ(sprite.Width(), 4);
        EXPECT_FLOAT_EQ(sprite.Height(), 0.5F);
        EXPECT_FLOAT_EQ(sprite.Bounds().X, -1);
    });
    Runtime::Instance().LoadSceneNow("Sized");
}

// Counts the frames it is stepped.
class FrameCounter : public Component {
public:
    int Frames = 0;
    float LastDelta = 0;

protected:
    void OnFrame(const FrameTime& time) override {
        ++Frames;
        LastDelta = time.Delta;
    }
};

TEST_F(RenderTest, AHiddenWindowIsSteppedButNotDrawnAndALongFrameCountsAsATenth) {
    FrameCounter* counter = nullptr;
    // The builder hands out a pointer to a component owned by the scene, so it may be used only
    // while that scene stays loaded.
    Runtime::Instance().RegisterScene(
        "Counting", [&counter](Scene& scene) { counter = &scene.Root().AddChild().Add<FrameCounter>(); });
    Runtime::Instance().LoadSceneNow("Counting");
    auto& platform = Platform::Instance();
    auto& renderer = platform.Renderer();
    // Frames may have been drawn before this point, so the checks below compare with this count
    // rather than with zero.
    const long long drawn = renderer.DrawnFrames();
    platform.Step(1.0F / 60, true);
    EXPECT_EQ(renderer.DrawnFrames(), drawn + 1);

    SDL_HideWindow(platform.NativeWindow());
    ASSERT_FALSE(platform.IsWindowVisible());
    for (int i = 0; i < 5; ++i) {
        platform.Step(1.0F / 60, true);
    }
    EXPECT_EQ(renderer.DrawnFrames(), drawn + 1);
    platform.Step(2.5F, true);
    // One visible step, five hidden ones and the long one: stepping goes on while drawing rests.
    EXPECT_EQ(counter->Frames, 7);
    // The 2.5 seconds reach components as a tenth of a second, so one stall cannot make the game
    // leap ahead.
    EXPECT_FLOAT_EQ(counter->LastDelta, 0.1F);

    SDL_ShowWindow(platform.NativeWindow());
    platform.Step(1.0F / 60, true);
    // Only the step after showing the window adds a drawn frame; the hidden ones are not made up
    // for.
    EXPECT_EQ(renderer.DrawnFrames(), drawn + 2);
}

} // namespace
} // namespace Brindlemoor::Engine
