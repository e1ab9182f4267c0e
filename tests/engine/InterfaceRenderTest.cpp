/*
 * Builds small interface scenes, draws them through the test harness and compares chosen pixels
 * with the expected colours, so layout, clipping, fills and text are judged by what reaches the
 * picture. A test hands a builder to Show, which registers and loads a scene and steps a frame;
 * the builder passes back pointers for the test to use afterwards. At turns canvas points into
 * pixels of the drawn picture. Two parameterised fixtures repeat the text tests at several window
 * sizes. Runtime, fonts and input are reached through shared instances, so settings made there
 * last beyond one test body.
 */
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/harness/HarnessTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace Brindlemoor::Engine {
namespace {

using Testing::HarnessTest;

// As 8-bit channels these are Plum 51, 37, 44, Brass 217, 164, 65 and Cream 255, 246, 224. The
// title test compares against the last two written out as plain numbers, so a changed shade has to
// be changed there as well.
constexpr Color Plum{0.2F, 0.145F, 0.173F, 1};
constexpr Color Brass{0.851F, 0.643F, 0.255F, 1};
constexpr Color Cream{1, 0.965F, 0.878F, 1};

// A 24 x 24 panel picture: an 8-pixel brass edge round a plum middle, sliced at the edge.
Sprite PanelSprite() {
    auto texture = Texture::Create(24, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Columns and rows 0 to 7 and 16 to 23 count as edge, which leaves an 8 x 8 middle at
            // 8 to 15.
            const bool edge = x < 8 || y < 8 || x >= 16 || y >= 16;
            texture->SetPixel(x, y, edge ? Brass : Plum);
        }
    }
    // Sampled exactly, so that the slices show their own colours up to their edges.
    texture->Filter = TextureFilter::Nearest;
    Sprite sprite = Sprite::Whole(texture, 1);
    // The borders have to equal the painted edge. Wider ones would put plum into the fixed
    // corners, narrower ones would stretch brass along with the middle.
    sprite.BorderLeft = sprite.BorderRight = sprite.BorderTop = sprite.BorderBottom = 8;
    return sprite;
}

Sprite Swatch(Color color) {
    auto texture = Texture::Create(4, 4);
    texture->Fill(color);
    return Sprite::Whole(texture, 1);
}

// Puts the node's lower-left corner at the area's X and Y, because the pivot is that corner. The
// anchors keep their defaults, and the pixel checks below rely on those being the parent's middle:
// X -900 with width 800 covers canvas -900 to -100.
UiRect& Place(Node& node, Rect area) {
    auto& rect = node.Add<UiRect>();
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({area.Width, area.Height});
    rect.SetAnchoredPosition({area.X, area.Y});
    return rect;
}

class InterfaceRenderTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        // Until the fonts are baked, the system's copies of the same packages.
        FontLibrary::Instance().AddFolder("/usr/share/fonts/truetype/andika");
        FontLibrary::Instance().AddFolder("/usr/share/fonts/truetype/vollkorn");
        // Beside the baked assets in the build folder, to be looked at.
        Pictures =
            std::filesystem::path(BRINDLEMOOR_TEST_ASSET_DIR).parent_path() / "test-pictures" / "interface";
        // The folder must be there before a test writes its PNG. An existing folder is no error,
        // so each test can ask for it again.
        std::filesystem::create_directories(Pictures);
    }

    // Builds a scene with a camera and a canvas; `build` fills the canvas.
    void Show(const std::function<void(Node&)>& build) {
        // `build` is captured by value, so the registered builder does not depend on Show's
        // parameter. Whatever `build` itself holds by reference still belongs to the calling test.
        Runtime::Instance().RegisterScene("Interface", [build](Scene& scene) {
            scene.Root().AddChild("Camera").Add<Camera>().Background = {0.9F, 0.85F, 0.75F, 1};
            Node& canvas = scene.Root().AddChild("Canvas");
            canvas.Add<Canvas>();
            build(canvas);
        });
        // The scene is built inside this call, which is why tests may use the pointers set by
        // their builders as soon as Show returns. The step that follows gives the scene a frame
        // before anything is drawn.
        Runtime::Instance().LoadSceneNow("Interface");
        Game().Step();
    }

    // The pixel at a canvas point of a picture drawn at the harness's window size.
    static std::array<int, 3> At(const Texture& picture, Vec2 canvas) {
        // One scale taken from the width serves both axes, so the window must have the canvas's
        // 16:9 shape. Canvas points count from the middle with Y upwards, and picture rows also
        // count upwards, hence the flip of yDown. At 1920 x 1080 the point {-896, 0} gives x = 64,
        // yDown = 540 and row 539.
        const float scale = static_cast<float>(picture.Width()) / Canvas::Width;
        const int x = static_cast<int>((canvas.X + Canvas::Width / 2) * scale);
        const int yDown = static_cast<int>((Canvas::Height / 2 - canvas.Y) * scale);
        const Color c = picture.GetPixel(x, picture.Height() - 1 - yDown);
        return {static_cast<int>(std::lround(c.R * 255)), static_cast<int>(std::lround(c.G * 255)),
                static_cast<int>(std::lround(c.B * 255))};
    }
    static void ExpectColour(std::array<int, 3> actual, Color expected, const char* what) {
        const int channels[3] = {static_cast<int>(std::lround(expected.R * 255)),
                                 static_cast<int>(std::lround(expected.G * 255)),
                                 static_cast<int>(std::lround(expected.B * 255))};
        // Three steps of 255 are allowed per channel for rounding and blending. Alpha is not
        // compared.
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(actual[i], channels[i], 3) << what << ", channel " << i;
        }
    }

    std::filesystem::path Pictures;
};

TEST_F(InterfaceRenderTest, PanelsFillsGreyPicturesAndClippedContentLandWhereTheirRectanglesSay) {
    Image* fill = nullptr;
    Show([&fill](Node& canvas) {
        auto& panel = canvas.AddChild("Panel").Add<Image>();
        Place(panel.GetNode(), {-900, -400, 800, 800});
        panel.Picture = PanelSprite();
        // Slicing keeps the edge 8 units wide on an 800-unit panel. Plain stretching would make it
        // a third of the width, about 267 units, and the check at X -880, 20 units in, would find
        // brass instead of plum.
        panel.Kind = ImageKind::Sliced;

        auto& bar = canvas.AddChild("Bar").Add<Image>();
        Place(bar.GetNode(), {0, 300, 800, 100});
        bar.Tint = {0.2F, 0.6F, 0.2F, 1};
        bar.Kind = ImageKind::Filled;
        // A quarter of 800 is 200 units, so the bar should be green from X 0 to 200. The checks at
        // 100 and 300 lie on either side of that end.
        bar.SetFillAmount(0.25F);

        fill = &canvas.AddChild("Dial").Add<Image>();
        // The dial's middle is {150, 50}. The three points checked later lie in different quarters
        // round it: {220, 120}, {80, 120} and {220, -60}.
        Place(fill->GetNode(), {0, -100, 300, 300});
        fill->Tint = {0.1F, 0.3F, 0.8F, 1};
        fill->Kind = ImageKind::Filled;
        fill->Fill = FillMethod::Radial;
        fill->SetFillAmount(0.25F); // the top-right quarter

        auto& grey = canvas.AddChild("Grey").Add<Image>();
        Place(grey.GetNode(), {400, -100, 200, 200});
        grey.Picture = Swatch({1, 0, 0, 1});
        grey.Grey = true;

        // A window of 200 x 200 onto a 600 x 600 picture: only its top-left part shows.
        Node& window = canvas.AddChild("Window");
        Place(window, {0, -500, 200, 200});
        window.Add<ClipArea>();
        auto& content = window.AddChild("Content").Add<Image>();
        auto& rect = content.Rectangle();
        // Hung from the window's top-left corner at {0, -300}, the content reaches to X 600 and Y
        // -900. The points {300, -400} and {100, -520} are therefore inside the content but
        // outside the window, and clipping alone keeps them bare.
        rect.SetAnchor({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({600, 600});
        content.Tint = Cream;

        // Half faded by its group: half white over the background.
        auto& faded = canvas.AddChild("Faded").Add<Image>();
        Place(faded.GetNode(), {-900, 420, 100, 100});
        faded.GetNode().Add<AlphaGroup>().SetAlpha(0.5F);

        auto& hidden = canvas.AddChild("Hidden").Add<Image>();
        Place(hidden.GetNode(), {700, -500, 200, 200});
        hidden.Tint = {1, 0, 1, 1};
        // One axis at zero is enough to leave no area, so the magenta must not show at {800,
        // -400}, the middle of where it would be.
        hidden.GetNode().LocalScale = {0, 1};
    });
    const auto picture = Game().DrawPixels();
    ASSERT_TRUE(picture);
    Game().DrawPng(Pictures / "images.png");
    const Color background{0.9F, 0.85F, 0.75F, 1};
    ExpectColour(At(*picture, {-500, 0}), Plum, "the panel's middle");
    ExpectColour(At(*picture, {-896, 0}), Brass, "the panel's left edge, 8 units wide");
    ExpectColour(At(*picture, {-500, 394}), Brass, "the panel's top edge");
    ExpectColour(At(*picture, {-880, 0}), Plum, "inside the edge");
    ExpectColour(At(*picture, {100, 350}), {0.2F, 0.6F, 0.2F, 1}, "the filled quarter of the bar");
    ExpectColour(At(*picture, {300, 350}), background, "the empty rest of the bar");
    ExpectColour(At(*picture, {220, 120}), {0.1F, 0.3F, 0.8F, 1}, "the dial's top-right quarter");
    ExpectColour(At(*picture, {80, 120}), background, "the dial's top-left quarter");
    ExpectColour(At(*picture, {220, -60}), background, "the dial's bottom-right quarter");
    const float luma = 0.299F;
    // Pure red keeps just its own weight when turned grey: 0.299 in each channel, or 76 of 255.
    ExpectColour(At(*picture, {500, 0}), {luma, luma, luma, 1}, "the grey picture");
    ExpectColour(At(*picture, {100, -400}), Cream, "the content inside its window");
    ExpectColour(At(*picture, {300, -400}), background, "the content cut away beside its window");
    ExpectColour(At(*picture, {100, -520}), background, "the content cut away below its window");
    ExpectColour(At(*picture, {800, -400}), background, "a picture scaled to nothing");
    // Half white over the background, by channel: 0.5 + 0.5 * 0.9 = 0.95, 0.5 + 0.5 * 0.85 = 0.925
    // and 0.5 + 0.5 * 0.75 = 0.875.
    ExpectColour(At(*picture, {-850, 470}), {0.95F, 0.925F, 0.875F, 1},
                 "a picture at half its group's alpha");

    // A full dial covers its corners too.
    fill->SetFillAmount(1);
    const auto full = Game().DrawPixels();
    // The point is 10 units in from the lower-left corner and about 198 from the middle, so a dial
    // cut to a circle of radius 150 would miss it. No frame is stepped before this drawing; the
    // new amount shows directly.
    ExpectColour(At(*full, {10, -90}), {0.1F, 0.3F, 0.8F, 1}, "the full dial's corner");
}

TEST_F(InterfaceRenderTest, AClickedButtonShowsItsLooksAndActs) {
    Image* face = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    Show([&](Node& canvas) {
        face = &canvas.AddChild("Button").Add<Image>();
        Place(face->GetNode(), {-100, -100, 200, 200});
        face->Tint = Brass;
        button = &face->GetNode().Add<Button>();
        // A look multiplies the face's own tint instead of replacing it, so the hovered face is
        // expected at half of Brass, channel by channel.
        button->Looks.Hover = {0.5F, 0.5F, 0.5F, 1};
        button->Looks.Disabled = {0.2F, 0.2F, 0.2F, 1};
        button->AddListener([&clicks] { ++clicks; });
    });
    Game().Click({0, 0});
    EXPECT_EQ(clicks, 1);
    // Still hovered after the click.
    auto picture = Game().DrawPixels();
    ExpectColour(At(*picture, {0, 0}), {Brass.R * 0.5F, Brass.G * 0.5F, Brass.B * 0.5F, 1}, "hovered");
    button->SetInteractable(false);
    Game().Step();
    picture = Game().DrawPixels();
    ExpectColour(At(*picture, {0, 0}), {Brass.R * 0.2F, Brass.G * 0.2F, Brass.B * 0.2F, 1}, "disabled");
    // The count staying at 1 shows that a disabled button ignores the click, not just that it
    // looks different.
    Game().Click({0, 0});
    EXPECT_EQ(clicks, 1);
}

class SharpTextTest : public InterfaceRenderTest, public ::testing::WithParamInterface<int> {
protected:
    Testing::HarnessSettings Settings() const override {
        // Multiplying comes first because this is whole-number arithmetic: 800 * 9 / 16 is 450,
        // while 9 / 16 alone would be 0.
        return {.Width = GetParam(), .Height = GetParam() * 9 / 16};
    }
};

INSTANTIATE_TEST_SUITE_P(WindowWidths, SharpTextTest, ::testing::Values(1920, 800));

TEST_P(SharpTextTest, TextIsRenderedAtTheWindowsOwnPixelSize) {
    Text* body = nullptr;
    Show([&body](Node& canvas) {
        auto& panel = canvas.AddChild("Panel").Add<Image>();
        Place(panel.GetNode(), {-700, -300, 1400, 600});
        panel.Picture = PanelSprite();
        panel.Kind = ImageKind::Sliced;

        auto& title = panel.GetNode().AddChild("Title").Add<Text>();
        auto& titleRect = title.Rectangle();
        titleRect.SetAnchors({0, 1}, {1, 1});
        titleRect.SetPivot({0.5F, 1});
        // The anchors span the panel's width, so -80 is taken from 1400 and leaves 1320. The title
        // hangs 30 below the panel's top at 300 and covers Y 150 to 270, which holds the rows
        // scanned below.
        titleRect.SetSizeDelta({-80, 120});
        titleRect.SetAnchoredPosition({0, -30});
        title.FontName = "Vollkorn-ExtraBold";
        title.FontSize = 72;
        title.Align = TextAlign::Centre;
        title.Tint = Cream;
        title.OutlineWidth = 4;
        title.SetText("The Bramble <color=#d9a441>Maze</color>");

        body = &panel.GetNode().AddChild("Body").Add<Text>();
        auto& bodyRect = body->Rectangle();
        bodyRect.SetAnchors({0, 0}, {1, 1});
        bodyRect.SetSizeDelta({-80, -200});
        bodyRect.SetAnchoredPosition({0, -60});
        body->FontSize = 40;
        body->ShrinkToFit = true;
        body->Tint = Cream;
        body->Markup = false;
        body->SetText("Squeakington <color=#ff0000>the Bold</color> walks into the maze for the ninth time. "
                      "He has a stick, a plan and a very small hat. The Rodent King watches from a safe "
                      "distance and takes notes about everything that happens to the hero, again and again.");
    });
    // The width is part of the name so that the two runs do not overwrite each other's picture.
    ASSERT_TRUE(Game().DrawPng(Pictures / ("text-" + std::to_string(GetParam()) + ".png")));
    const auto picture = Game().DrawPixels();
    // Somewhere in the title's glyph rows there is full cream (no blur from scaling) and brass markup.
    bool cream = false;
    bool brass = false;
    // The scanned area stays clear of the panel's 8-unit brass edge, which begins at X -700 and Y
    // 300. Brass found here can come from the marked-up word alone.
    for (int x = -600; x < 600; x += 1) {
        for (int y = 180; y < 250; y += 2) {
            const auto pixel = At(*picture, {static_cast<float>(x), static_cast<float>(y)});
            cream = cream || (std::abs(pixel[0] - 255) < 4 && std::abs(pixel[1] - 246) < 4 &&
                              std::abs(pixel[2] - 224) < 4);
            brass = brass || (std::abs(pixel[0] - 217) < 4 && std::abs(pixel[1] - 164) < 4 &&
                              std::abs(pixel[2] - 65) < 4);
        }
    }
    EXPECT_TRUE(cream);
    EXPECT_TRUE(brass);
    const TextLayoutResult layout = body->Arrange();
    EXPECT_TRUE(layout.Fits);
    // The body's height is the panel's 600 less 200, so 400 units, and the shrunken text has to
    // stay within that.
    EXPECT_LE(layout.Height, body->Rectangle().Size().Y);
    // The literal body shows its tag as text.
    EXPECT_NE(layout.Lines[0].Runs[0].Text.find("<color=#ff0000>"), std::string::npos);
}

struct WrapCase {
    int WindowWidth;
    float BoxWidth;
    // GoogleTest finds this by argument lookup and uses it to name the case in its messages;
    // otherwise it would print the struct's raw bytes.
    friend void PrintTo(const WrapCase& c, std::ostream* out) {
        *out << c.BoxWidth << " wide in a window " << c.WindowWidth << " wide";
    }
};

class WrappedTextTest : public InterfaceRenderTest, public ::testing::WithParamInterface<WrapCase> {
protected:
    Testing::HarnessSettings Settings() const override {
        return {.Width = GetParam().WindowWidth, .Height = GetParam().WindowWidth * 9 / 16};
    }
};

INSTANTIATE_TEST_SUITE_P(WindowsAndBoxes, WrappedTextTest,
                         ::testing::Values(WrapCase{1920, 1340}, WrapCase{1920, 780}, WrapCase{1280, 1340},
                                           WrapCase{1280, 560}, WrapCase{800, 1000}));

TEST_P(WrappedTextTest, NoWrappedLineDrawsPastItsBox) {
    const float boxWidth = GetParam().BoxWidth;
    const Rect box{-900, -480, boxWidth, 900};
    Text* text = nullptr;
    Show([&](Node& canvas) {
        text = &canvas.AddChild("Page").Add<Text>();
        Place(text->GetNode(), box);
        text->FontSize = 36;
        text->Tint = Plum;
        text->SetText(
            "The maze is made of corridors that cross. Where the hero stands at a crossing, a round "
            "arrow above it points into the other corridor: tap it, or push up or down, to turn "
            "into it. The <color=#8a3b2e>king's letter</color> waits at the end of every corridor, "
            "and the wind carries it a little further each time anyone comes close to reading it.");
    });
    // With fewer lines the text would hardly have met the box's right edge, and the checks below
    // would prove little.
    ASSERT_GE(text->Arrange().Lines.size(), 3U);
    ASSERT_TRUE(Game().DrawPng(Pictures / ("wrapped-" + std::to_string(GetParam().WindowWidth) + "-" +
                                           std::to_string(static_cast<int>(boxWidth)) + ".png")));
    const auto picture = Game().DrawPixels();
    ASSERT_TRUE(picture);
    const float scale = static_cast<float>(picture->Width()) / Canvas::Width;
    const auto column = [&](float canvasX) {
        return static_cast<int>((canvasX + Canvas::Width / 2) * scale);
    };
    // Rows count upwards, so the box's top has the larger number. At 1920 x 1080 its top at Y 420
    // is row 959 and its bottom at -480 is row 59.
    const int rowTop = picture->Height() - 1 - static_cast<int>((Canvas::Height / 2 - box.Top()) * scale);
    const int rowBottom = picture->Height() - 1 - static_cast<int>((Canvas::Height / 2 - box.Y) * scale);
    const auto inked = [&](int x, int y) {
        const Color c = picture->GetPixel(x, y);
        // Nothing but the text is drawn over the background, so a clear difference from it is ink.
        // The threshold is about 15 steps of 255 summed over the channels, which ignores rounding.
        return std::abs(c.R - 0.9F) + std::abs(c.G - 0.85F) + std::abs(c.B - 0.75F) > 0.06F;
    };
    // A pixel of leeway for glyphs placed on whole pixels; beyond it nothing of the text shows.
    const int edge = column(box.Right()) + 1;
    // If no ink is found this stays -1. The first check below would then pass, but the last one
    // fails, so an empty page is noticed.
    int rightmost = -1;
    for (int y = rowBottom; y <= rowTop; ++y) {
        // The search runs 80 pixels past the edge to catch overflow, and stops at the picture's
        // width so that no column outside it is read.
        for (int x = column(box.X); x < std::min(picture->Width(), edge + 80); ++x) {
            if (inked(x, y)) {
                rightmost = std::max(rightmost, x);
            }
        }
    }
    EXPECT_LE(rightmost, edge) << "ink " << rightmost - edge << " pixels past the box";
    // And the lines do use the width: the longest ends close to the edge.
    EXPECT_GT(rightmost, column(box.Right() - boxWidth * 0.15F));
}

// A panel that acts on the confirm action if no panel before it has.
struct ConfirmPanel : Component {
    int Acted = 0;
    void OnFrame(const FrameTime&) override {
        // Both panels ask in each frame. The first to ask takes the press away, so the order of
        // the calls decides who acts. The 0 is the ActionId bound in the test below.
        if (Input::Instance().GetPlayer().ConsumeButtonDown(0)) {
            ++Acted;
        }
    }
};

TEST_F(InterfaceRenderTest, KeysReachTheGameThroughThePlatformAndAPressActsOnOnePanel) {
    InputConfiguration config;
    config.Actions = {{0, "Confirm", ActionKind::Button}};
    ControllerMap keys;
    keys.Type = ControllerType::Keyboard;
    keys.Add({.ActionId = 0,
              .Type = ElementType::Button,
              .ElementId = static_cast<int>(KeyCode::Return),
              .Code = KeyCode::Return});
    config.DefaultMaps = {keys};
    Input::Instance().Configure(config);
    ConfirmPanel* first = nullptr;
    ConfirmPanel* second = nullptr;
    Show([&](Node& canvas) {
        first = &canvas.AddChild("First").Add<ConfirmPanel>();
        second = &canvas.AddChild("Second").Add<ConfirmPanel>();
    });
    Game().PressKey(SDLK_RETURN);
    Game().PressKey(SDLK_RETURN);
    EXPECT_EQ(first->Acted, 2); // each press once, and only for the first panel to ask
    EXPECT_EQ(second->Acted, 0);
    // The input instance is shared, so the binding is cleared again for the tests that follow.
    Input::Instance().Configure({});
}

} // namespace
} // namespace Brindlemoor::Engine
