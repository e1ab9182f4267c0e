#include "engine/animation/Puppet.h"
#include "engine/animation/AnimationFormat.h"
#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace Brindlemoor::Engine {
namespace {

// A body with an arm on it and a hat slot of two variants; source units, y down.
constexpr const char* PuppetJson = R"({"pixelsPerUnit": 108, "scale": 1, "image": "puppet.png", "parts": [
  {"name": "body", "parent": null, "order": 0, "pivot": [0, -40], "offset": [-20, -40], "size": [40, 40],
   "atlas": [0, 0, 40, 40], "slot": null, "variant": null, "visible": true},
  {"name": "arm", "parent": "body", "order": 2, "pivot": [10, -20], "offset": [0, -5], "size": [30, 10],
   "atlas": [40, 0, 30, 10], "slot": null, "variant": null, "visible": true},
  {"name": "hat", "parent": "body", "order": 1, "pivot": [0, -40], "offset": [-10, -10], "size": [20, 10],
   "atlas": [0, 40, 20, 10], "slot": "hat", "variant": "straw", "visible": true},
  {"name": "hat_crown", "parent": "body", "order": 3, "pivot": [0, -40], "offset": [-10, -10], "size": [20, 10],
   "atlas": [20, 40, 20, 10], "slot": "hat", "variant": "crown", "visible": false}]})";

constexpr const char* Clips = R"(<controller name="p">
  <trigger name="Crown"/>
  <state name="Still"/>
  <state name="Bow"/>
  <transition on="Crown" to="Bow"/>
  <clip name="Still" length="1"/>
  <clip name="Bow" length="1" ease="linear">
    <part name="body"><key t="0" rot="0"/><key t="0.5" rot="90"/></part>
    <part name="arm"><hide t="0.75"/></part>
    <swap t="0" slot="hat" variant="crown"/>
  </clip>
</controller>)";

class PuppetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
        auto definition = ReadPuppetDefinition(PuppetJson, "test");
        definition.Atlas = Texture::Create(80, 64);
        node = &scene.Root().AddChild("p");
        node->LocalPosition = {100, 0};
        puppet = &node->Add<Puppet>();
        puppet->Space = DrawSpace::Interface; // one source unit a canvas unit: round numbers
        puppet->SetDefinition(std::make_shared<const PuppetDefinition>(std::move(definition)));
    }
    void TearDown() override { EXPECT_EQ(ErrorLog::Instance().Count(), 0U); }

    Scene scene{"s"};
    Node* node = nullptr;
    Puppet* puppet = nullptr;
};

TEST_F(PuppetTest, DrawsItsVisiblePartsBackToFrontAsOneSortedTintedSprite) {
    puppet->SortingOrder = 160;
    puppet->Tint = Color{1, 0.5F, 0.5F, 1};
    DrawList list;
    puppet->Draw(list);
    // body, straw hat, arm: the crown is the hidden alternative.
    ASSERT_EQ(list.Vertices().size(), 12U);
    for (const auto& command : list.Commands()) {
        EXPECT_EQ(command.State.SortingOrder, 160);
        EXPECT_EQ(command.State.Space, DrawSpace::Interface);
    }
    for (const auto& vertex : list.Vertices()) {
        EXPECT_NEAR(vertex.Premultiplied.G, 0.5F, 1e-6);
    }
    // The body's image spans x 80..120 and y 40..80 (y up) once placed at x 100; the arm is drawn last.
    float minX = 1e9F, maxY = -1e9F;
    for (std::size_t index = 0; index < 4; ++index) {
        minX = std::min(minX, list.Vertices()[index].Position.X);
        maxY = std::max(maxY, list.Vertices()[index].Position.Y);
    }
    EXPECT_NEAR(minX, 80, 1e-4);
    EXPECT_NEAR(maxY, 80, 1e-4);
    float armLeft = 1e9F;
    for (std::size_t index = 8; index < 12; ++index) {
        armLeft = std::min(armLeft, list.Vertices()[index].Position.X);
    }
    EXPECT_NEAR(armLeft, 110, 1e-4);
    EXPECT_NEAR(puppet->Bounds().Width, 60, 1e-4); // from the body's left edge to the arm's tip
}

TEST_F(PuppetTest, SeeThroughItIsOnePictureSoThatNoPartShowsThroughAnother) {
    // Paint the atlas: the body red, the arm blue, the straw hat green.
    auto atlas = std::const_pointer_cast<Texture>(puppet->Definition()->Atlas);
    auto paint = [&](int x, int yFromTop, int width, int height, Color colour) {
        for (int y = yFromTop; y < yFromTop + height; ++y) {
            for (int column = x; column < x + width; ++column) {
                atlas->SetPixel(column, atlas->Height() - 1 - y, colour);
            }
        }
    };
    paint(0, 0, 40, 40, {1, 0, 0, 1});
    paint(40, 0, 30, 10, {0, 0, 1, 1});
    paint(0, 40, 20, 10, {0, 1, 0, 1});
    puppet->Alpha = 0.5F;
    DrawList list;
    puppet->Draw(list);
    ASSERT_EQ(list.Commands().size(), 1U);
    ASSERT_EQ(list.Vertices().size(), 4U);
    for (const auto& vertex : list.Vertices()) {
        EXPECT_NEAR(vertex.Premultiplied.A, 0.5F, 1e-6);
    }
    // The picture covers x -20..40 and y 40..90 of the puppet's space (rounded up to 64 x 64 pixels);
    // where the arm lies over the body (x 15, y 60) it is the arm's blue alone, not a mix.
    const Texture& picture = *list.Commands()[0].Source;
    ASSERT_EQ(picture.Width(), 64);
    ASSERT_EQ(picture.Height(), 64);
    EXPECT_EQ(picture.GetPixel(35, 20), (Color{0, 0, 1, 1}));
    EXPECT_EQ(picture.GetPixel(10, 10), (Color{1, 0, 0, 1})); // body alone
    EXPECT_EQ(picture.GetPixel(20, 45), (Color{0, 1, 0, 1})); // the hat
    EXPECT_EQ(picture.GetPixel(55, 45).A, 0);                 // nothing
}

TEST_F(PuppetTest, TheAnimatorPosesTheHierarchySwapsVariantsAndHidesParts) {
    auto& animator = node->Add<Animator>();
    animator.SetController(std::make_shared<const Controller>(ReadController(Clips, "p.xml")));
    animator.SetTrigger("Crown");
    animator.Step(0.5F);
    // Turned a quarter clockwise about the body's pivot (0, 40): the arm's pivot, 10 right and 20 up of
    // it, now stands 20 right and 10 down.
    const auto transforms = puppet->PartTransforms();
    const Vec2 arm = transforms[1].Apply({});
    EXPECT_NEAR(arm.X, 20, 1e-3);
    EXPECT_NEAR(arm.Y, 30, 1e-3);
    DrawList list;
    puppet->Draw(list);
    EXPECT_EQ(list.Vertices().size(), 12U); // body, crown, arm

    animator.Step(0.3F); // the arm is hidden from 0.75
    DrawList later;
    puppet->Draw(later);
    EXPECT_EQ(later.Vertices().size(), 8U);

    // Code hides and swaps too, where the clip says nothing.
    animator.SetController(std::make_shared<const Controller>(ReadController(Clips, "p.xml")));
    puppet->SetVariant("hat", "crown");
    puppet->SetPartVisible("body", false); // and its children with it
    EXPECT_TRUE(puppet->IsPartVisible("hat_crown"));
    EXPECT_FALSE(puppet->IsPartVisible("hat"));
    DrawList hidden;
    puppet->Draw(hidden);
    EXPECT_TRUE(hidden.Vertices().empty());
}

TEST_F(PuppetTest, AClipSetAttachesFlatPartsSoThatTheyRideOnAnother) {
    // The crown rides on the arm instead of the body: turning the arm carries it, hiding the arm hides it.
    constexpr const char* Rigged = R"(<controller name="r">
  <state name="Raise"/>
  <attach part="hat_crown" to="arm"/>
  <clip name="Raise" length="1" ease="linear">
    <part name="arm"><key t="0" rot="0"/><key t="1" rot="-90"/><hide t="1"/></part>
    <swap t="0" slot="hat" variant="crown"/>
  </clip>
</controller>)";
    auto& animator = node->Add<Animator>();
    animator.SetController(std::make_shared<const Controller>(ReadController(Rigged, "r.xml")));
    const Vec2 before = puppet->PartTransforms()[3].Apply({});
    EXPECT_NEAR(before.X, 0, 1e-3); // the crown's pivot: (0, 80), 10 left of and 20 above the arm's (10, 60)
    EXPECT_NEAR(before.Y, 80, 1e-3);
    animator.Step(0.5F); // a quarter turn anticlockwise about the arm's pivot over the clip: 45 degrees here
    const Vec2 turned = puppet->PartTransforms()[3].Apply({});
    EXPECT_NEAR(turned.X, 10 - 10 * std::cos(0.785398F) - 20 * std::sin(0.785398F), 1e-3);
    EXPECT_NEAR(turned.Y, 60 + 20 * std::cos(0.785398F) - 10 * std::sin(0.785398F), 1e-3);
    animator.Step(0.5F);
    DrawList list;
    puppet->Draw(list);
    EXPECT_EQ(list.Vertices().size(), 4U); // the body alone: the arm is hidden and the crown with it

    Controller looped;
    ReadAnimationDocument("<clips>\n<attach part=\"a\" to=\"b\"/>\n<attach part=\"b\" to=\"a\"/>\n"
                          "<clip name=\"S\" length=\"1\"/></clips>",
                          "loop.xml", looped);
    ReadAnimationDocument("<graph name=\"g\"><state name=\"S\"/></graph>", "g.xml", looped);
    try {
        looped.Link("g.xml");
        ADD_FAILURE();
    } catch (const FormatError& failure) {
        EXPECT_EQ(failure.File, "loop.xml");
        EXPECT_EQ(failure.Line, 2);
    }
}

TEST(SheetClipTest, AClipStepsTheNodesSpriteThroughASheet) {
    const auto root =
        std::filesystem::temp_directory_path() / ("brindlemoor-sheet-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Images/Effects");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(surface, (root / "Images/Effects/puff.png").string().c_str()), 0);
    SDL_FreeSurface(surface);
    std::ofstream(root / "Images/Effects/puff.json")
        << R"({"pixelsPerUnit": 108, "frames": [{"name": "a", "rect": [0, 0, 4, 4], "pivot": [2, 2]},
              {"name": "b", "rect": [4, 0, 4, 4], "pivot": [2, 2]}]})";
    TextAssets::SetRoot(root);
    ErrorLog::Instance().ClearEntries();
    {
        Scene scene("s");
        Node& node = scene.Root().AddChild("puff");
        auto& sprite = node.Add<SpriteRenderer>();
        auto& animator = node.Add<Animator>();
        animator.SetController(std::make_shared<const Controller>(ReadController(R"(<controller name="puff">
  <state name="Puff"/>
  <clip name="Puff" length="0.2"><frames t="0" sheet="Images/Effects/puff" from="0" to="1" every="0.1"/>
    <event t="0.2" name="AnimationFinished"/></clip>
</controller>)",
                                                                                 "puff.xml")));
        ASSERT_TRUE(sprite.Image.IsValid());
        EXPECT_EQ(sprite.Image.Name, "a");
        animator.Step(0.12F);
        EXPECT_EQ(sprite.Image.Name, "b");
    }
    EXPECT_EQ(ErrorLog::Instance().Count(), 0U);
    Assets::Instance().Clear();
    TextAssets::SetRoot({});
    std::filesystem::remove_all(root);
}

TEST(PuppetFileTest, AMissingPuppetLoadsAsNoneWithoutAMessage) {
    ErrorLog::Instance().ClearEntries();
    EXPECT_EQ(PuppetLibrary::Instance().Load("Animations/Nobody/puppet"), nullptr);
    EXPECT_EQ(ErrorLog::Instance().Count(), 0U);
    EXPECT_THROW((void)ReadPuppetDefinition(R"({"parts": [{"name": "a", "parent": "b"}]})", "x"),
                 std::runtime_error);
}

} // namespace
} // namespace Brindlemoor::Engine
