// The shared widgets and effects: flashing, pausing, shaking, appearing texts, the help overlay, the
// colours of names, translated texts and the light ramp.

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "rules/TimeOfDayManager.h"
#include "shell/OverlayManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/input/InputHelper.h"
#include "shell/widgets/Effects.h"
#include "shell/widgets/InputWidgets.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"
#include "support/harness/HarnessTest.h"
#include "translation/TranslationManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace Brindlemoor {
namespace {

using namespace Engine;
using namespace GameObjects;
using Managers::GameWorldManager;

// An appearing text whose entry holds two texts, so a test that gives it three text slots is left
// with one slot for which the entry has nothing.
class TwoTexts : public AppearingTextGameObject {
public:
    Simulation::TranslationEntry DecideTranslationEntry() override { return {.Texts = {"One", "Two"}}; }
};

// Every test starts with a new game world and an empty scene whose canvas carries the widgets. The
// canvas belongs to the scene, so the pointer is good for the length of one test.
class WidgetEffectsTest : public Testing::HarnessTest {
protected:
    // The base harness comes first because the rest relies on the engine it prepares. The scene's
    // builder captures the fixture and fills Canvas when it runs, so Canvas stays null until
    // LoadSceneNow has returned.
    void SetUp() override {
        HarnessTest::SetUp();
        Managers::OverlayManager::Instance().Initialize();
        GameWorldManager::Instance().GameWorld = std::make_shared<Simulation::GameWorld>();
        // The clock is a singleton, and some tests stop it. The scale is therefore set on the way
        // in as well as on the way out.
        GameClock::Instance().SetTimeScale(1);
        Runtime::Instance().RegisterScene(
            "Widgets", [this](Scene& scene) { Canvas = Shell::SceneCanvas(scene).Canvas; });
        Runtime::Instance().LoadSceneNow("Widgets");
    }
    // The world, the clock's scale and the translator sit in singletons that outlive the fixture,
    // so they are put back before the base harness is torn down. Otherwise the next test would
    // start with this one's state.
    void TearDown() override {
        GameWorldManager::Instance().GameWorld.reset();
        GameClock::Instance().SetTimeScale(1);
        Managers::TranslationManager::Instance().SetTranslator(nullptr);
        HarnessTest::TearDown();
    }
    // The fixed content "scene text" marks a label that no widget has written to. A test can then
    // tell an untouched text from one that was filled or emptied.
    Text& NewText(const std::string& name = "Text") {
        return Theme::Label(*Canvas, {.Size = {400, 60}}, "scene text", Theme::TextStyle::Body, name);
    }
    Node* Canvas = nullptr;
};

TEST_F(WidgetEffectsTest, AFlashEndsHiddenAfterItsCountAndIgnoresASecondFlash) {
    Text& text = NewText();
    auto& flashing = text.GetNode().Add<FlashingTextGameObject>();
    flashing.Text = &text;
    int finished = 0;
    auto subscription = flashing.FlashingFinished.Connect([&] { ++finished; });
    flashing.Flash(0.1F, 3);
    // This call arrives while the first flash runs, so it must neither restart it nor change its
    // duration: FlashDuration stays at 0.1 instead of becoming 5.
    flashing.Flash(5, 1);
    EXPECT_FLOAT_EQ(flashing.FlashDuration, 0.1F);
    int toggles = 0;
    // Taken before the first frame, while the text is still visible, so that the first hiding
    // counts as a toggle. Three hidings with two showings between them make 5.
    float alpha = text.Tint.A;
    // Toggles are found by comparing the tint from frame to frame, so a frame must be shorter than
    // the 0.1 s flash duration, or a hide and a show could cancel out unseen. The limit of 200
    // frames, 10 s, turns a flash that does not end into a failure instead of a hang.
    for (int frame = 0; frame < 200 && flashing.IsFlashing; ++frame) {
        Game().StepSeconds(0.05F);
        toggles += text.Tint.A != alpha ? 1 : 0;
        alpha = text.Tint.A;
    }
    EXPECT_EQ(toggles, 5) << "hide, show, hide, show, hide";
    EXPECT_EQ(text.Tint.A, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetEffectsTest, WhilePausedFloatingAndBlinkingStandStillButAShakeGoesOn) {
    Text& floating = NewText("Floating");
    auto& floater = floating.GetNode().Add<FloatingGameObject>();
    floater.TimeToLive = 5;
    Text& blinking = NewText("Blinking");
    auto& blinker = blinking.GetNode().Add<BlinkerGameObject>();
    blinker.TimeToShow = 0.1F;
    Text& shaken = NewText("Shaken");
    auto& shake = shaken.GetNode().Add<ShakeGameObject>();
    // One unpaused frame lets the three effects begin before the resting position and height are
    // read. Both readings must come before the shake is triggered, since they are what the later
    // checks compare with.
    Game().Step();
    const Vec2 start = shaken.GetNode().LocalPosition;
    const float height = floating.Rectangle().AnchoredPosition().Y;

    GameWorldManager::Instance().GameWorld->IsPaused = true;
    GameClock::Instance().SetTimeScale(0);
    shake.TriggerShake(0.5F);
    // Three frames catch the shake while the element is displaced; the sixty that follow give it
    // time to run out and put the element back.
    Game().Step(3);
    EXPECT_NE(shaken.GetNode().LocalPosition, start) << "the shake runs on real time";
    Game().Step(60);
    EXPECT_FLOAT_EQ(floating.Rectangle().AnchoredPosition().Y, height);
    EXPECT_EQ(blinking.GetNode().LocalScale.X, 1);
    EXPECT_EQ(shaken.GetNode().LocalPosition, start) << "every shake ends where the element stood";
}

TEST_F(WidgetEffectsTest, AnAppearingTextShowsWhatItsEntryHoldsAndLeavesTheRest) {
    Node& holder = Canvas->AddChild("Story");
    // The holder stays inactive while its component is added and its fields are filled. Activating
    // it starts the story, and by then it needs the list of texts and both timings. The first text
    // is written during that activation, before a frame has run.
    holder.SetActive(false);
    Text& a = NewText("A");
    Text& b = NewText("B");
    Text& c = NewText("C");
    auto& story = holder.Add<TwoTexts>();
    story.TextsToAppear = {&a, &b, &c};
    story.AppearDelay = 0.1F;
    story.FadeInSpeed = 0.1F;
    holder.SetActive(true);
    EXPECT_EQ(a.Content(), "One");
    for (int frame = 0; frame < 100 && !story.AllAreShown; ++frame) {
        Game().StepSeconds(0.05F);
    }
    EXPECT_TRUE(story.AllAreShown);
    EXPECT_EQ(b.Content(), "Two");
    // The entry has no third text, so the third label keeps its scene content. It still receives
    // the start colour, which shows that every slot is prepared for fading, with or without a
    // text.
    EXPECT_EQ(c.Content(), "scene text");
    EXPECT_EQ(c.Tint, story.StartColor);
    EXPECT_GT(b.Tint.A, 0.4F);
}

TEST_F(WidgetEffectsTest, HelpOpensAsAPausingPanelWithItsNotesAndClosesAgain) {
    Button& open = Theme::TextButton(*Canvas, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -40}}, "?");
    auto& opener = open.GetNode().Add<HelpButtonGameObject>();
    Node& layer = Canvas->AddChild("HelpPanel");
    auto& shade = layer.Add<Image>();
    Button& close = Theme::TextButton(layer, {}, "X");
    // Both buttons refer to the same image, and through it to the layer that is shown and hidden.
    // The layer is switched off only after its children are complete.
    close.GetNode().Add<HelpCloseButtonGameObject>().HelpPanel = &shade;
    opener.HelpPanel = &shade;
    Node& note = Canvas->AddChild("Note");
    note.Add<HelpDetailsPanelGameObject>();
    // A note is hidden by a horizontal scale of 0 and not by deactivating its node. Opening help
    // must bring the scale to 1, and closing must take it back to 0.
    note.LocalScale = {0, 1};
    layer.SetActive(false);

    open.Invoke();
    EXPECT_TRUE(layer.IsActive());
    EXPECT_TRUE(GameWorldManager::Instance().GameWorld->IsPaused);
    EXPECT_EQ(note.LocalScale.X, 1);
    EXPECT_EQ(close.GetNode().Get<UiRect>()->CanvasBounds().X, open.GetNode().Get<UiRect>()->CanvasBounds().X)
        << "the close button takes the help button's place";
    close.Invoke();
    EXPECT_FALSE(layer.IsActive());
    EXPECT_FALSE(GameWorldManager::Instance().GameWorld->IsPaused);
    EXPECT_EQ(note.LocalScale.X, 0);
}

TEST_F(WidgetEffectsTest, NamesAreColouredByQualityAndRank) {
    Text& text = NewText();
    const Color before = text.Tint;
    UIHelpers::StyleTextForItem(text, nullptr);
    EXPECT_EQ(text.Tint, before) << "no item, no change";
    Simulation::EquippableItem item;
    // The yellow of exceptional items is 235/255 = 0.92156863 in green and 4/255 = 0.015686275 in
    // blue. One label serves all rows, so each call has to replace the colour left by the one
    // before.
    const std::array<std::pair<Simulation::ItemQuality, Color>, 3> rows{
        std::pair{Simulation::ItemQuality::Broken, Color{0.5F, 0.5F, 0.5F, 1}},
        std::pair{Simulation::ItemQuality::Exceptional, Color{1, 0.92156863F, 0.015686275F, 1}},
        std::pair{Simulation::ItemQuality::Legendary, Color{1, 0, 1, 1}}};
    for (const auto& [quality, colour] : rows) {
        item.Quality = quality;
        UIHelpers::StyleTextForItem(text, &item);
        EXPECT_EQ(text.Tint, colour);
    }
    Simulation::Enemy enemy;
    enemy.IsBoss = true;
    enemy.IsSuperBoss = true;
    UIHelpers::StyleTextForEnemy(text, &enemy);
    EXPECT_EQ(text.Tint, (Color{0, 1, 1, 1})) << "a super boss is cyan even when also a boss";
}

TEST_F(WidgetEffectsTest, ATranslatedTextWritesIntoItsChildWhenItHasNoTextOfItsOwn) {
    // The translator has to be in place before the widget looks up its header "UI" and key
    // "Hello". It is handed over to the manager, and TearDown takes it out again.
    Managers::TranslationManager::Instance().SetTranslator(std::make_unique<Simulation::TranslationContainer>(
        Simulation::TranslationContainer::Parse(R"({"_categories": [{"Header": "UI", "_records": [
            {"Key": "Hello", "Values": [{"Texts": ["Hello there"], "Index": 0}]}]}]})")));
    Node& holder = Theme::Group(*Canvas, {});
    Text& child = Theme::Label(holder, {}, "", Theme::TextStyle::Body);
    holder.Add<TranslatedTextGameObject>("UI", "Hello");
    Game().Step();
    EXPECT_EQ(child.Content(), "Hello there");
}

TEST_F(WidgetEffectsTest, TheLightRampIsReadFromTheFirstRowOfItsPicture) {
    auto texture = Texture::Create(600, 2);
    // The two rows start with different colours: red at the front of the result proves that row 0
    // was read, where blue would mean row 1. The picture is 600 wide, of which 560 columns are
    // kept.
    texture->SetPixel(0, 0, Color{1, 0, 0, 1});
    texture->SetPixel(0, 1, Color{0, 0, 1, 1});
    Node& ramp = Canvas->AddChild("Ramp");
    ramp.SetActive(false);
    ramp.Add<Image>().Picture = Sprite::Whole(texture);
    ramp.Add<TimeOfDayColorInitGameObject>();
    ramp.SetActive(true);
    const auto& colours = Managers::TimeOfDayManager::Instance().TimeOfDayColors;
    ASSERT_TRUE(colours.has_value());
    EXPECT_EQ(colours->size(), 560U);
    EXPECT_EQ(colours->front(), (Managers::TimeOfDayManager::Color{1, 0, 0, 1}));
    EXPECT_FALSE(ramp.IsSelfActive());

    // Too narrow a picture is reported and stays shown.
    Node& narrow = Canvas->AddChild("Narrow");
    narrow.SetActive(false);
    narrow.Add<Image>().Picture = Sprite::Whole(Texture::Create(100, 1));
    narrow.Add<TimeOfDayColorInitGameObject>();
    // Both expectations must be registered before the activation, because that is when the widget
    // reports the picture.
    Game().ExpectLog("TimeOfDayColorInitGameObject");
    Game().ExpectLog("narrower than 560");
    narrow.SetActive(true);
    EXPECT_TRUE(narrow.IsSelfActive());
}

TEST_F(WidgetEffectsTest, AHeldDirectionFiresAtOnceThenAtItsRepeatRateEvenWhilePaused) {
    Managers::InputHelper::ApplyDefaultBindings();
    Node& node = Canvas->AddChild("Axis");
    node.SetActive(false);
    auto& axis = node.Add<DoSomethingOnAxisGameObject>();
    axis.InputAction = Simulation::Input::GameAction::MoveHorizontalMenu;
    axis.DeadZone = 0.5F;
    // The delay lies between five frames (0.25 s) and six (0.30 s), so rounding of the summed
    // frame times cannot move a repeat to another frame. After the first firing, repeats come at
    // frames 6, 12 and 18 of the 20, which gives 1 + 3 = 4.
    axis.RepeatDelay = 0.29F;
    int fired = 0;
    axis.keyPressEvent = [&fired] { ++fired; };
    node.SetActive(true);
    GameWorldManager::Instance().GameWorld->IsPaused = true;
    GameClock::Instance().SetTimeScale(0);
    Game().KeyDown(SDLK_RIGHT);
    Game().StepSeconds(0.05F);
    EXPECT_EQ(fired, 1);
    for (int frame = 0; frame < 20; ++frame) {
        Game().StepSeconds(0.05F); // one second of real time in all
    }
    EXPECT_EQ(fired, 4) << "at once, then each time 0.29 s of real time have run out";
    Game().KeyUp(SDLK_RIGHT);
    // Half a second is longer than the repeat delay, so a repeat that survived the release of the
    // key would show up here.
    Game().StepSeconds(0.5F);
    EXPECT_EQ(fired, 4);
}

TEST_F(WidgetEffectsTest, AnArmyRankPastTheLastPictureShowsTheLast) {
    GameWorldManager::Instance().GameWorld->CreateNewWorld(0);
    auto& hero = *GameWorldManager::Instance().GameWorld->Hero;
    // Set before the node is activated, so the very first picture already has to cope with a rank
    // beyond the sheet.
    hero.ArmyRank = 500;
    Node& node = Canvas->AddChild("Rank");
    node.SetActive(false);
    auto& image = node.Add<Image>();
    node.Add<HeroArmyRankImageGameObject>();
    node.SetActive(true);
    const auto sheet = Assets::Instance().LoadSheet("Images/UI/armyranks");
    // With a single frame, the first and last pictures would be the same and the checks below
    // could not tell them apart.
    ASSERT_GT(sheet->Count(), 1U);
    EXPECT_EQ(image.Picture.Name, sheet->Frames.back().Name);
    hero.ArmyRank = 0;
    // The test raises the event itself after writing the rank. No frame runs before the check, so
    // the picture must change in the event's handler.
    hero.ArmyRankChanged.Raise(hero);
    EXPECT_EQ(image.Picture.Name, sheet->Frames.front().Name) << "it follows the hero's rank";
}

} // namespace
} // namespace Brindlemoor
