// The game's actions and their default bindings, the key texts, the choice of an action's binding,
// typing a name, and the controller menus that every menu shares.

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/input/InputHelper.h"
#include "shell/input/MenuPanel.h"
#include "support/harness/HarnessTest.h"
#include "translation/TranslationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace Brindlemoor {
namespace {

using namespace Engine;
using GameObjects::JoystickMenu::MenuInputGameObject;
using GameObjects::JoystickMenu::MenuPanelContainerGameObject;
using GameObjects::JoystickMenu::MenuPanelItemGameObject;
using Managers::InputHelper;
using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

// Sets up real bindings and drives them through the harness, reading results back from the
// InputHelper and Player singletons. InputActionsTest prepares that shared state and offers
// BindKeyboard and KeyText to its tests. MenuTest builds on it with a scene of seven linked
// buttons, where selection is moved either by direct calls on the container or by simulated keys.
// As the state lives in singletons, every test depends on SetUp and TearDown to start clean of the
// one before.
class InputActionsTest : public Testing::HarnessTest {
protected:
    // The harness comes up before the rest. Default bindings are in place before Initialize, and a
    // test that wants other keys calls BindKeyboard afterwards to override them.
    void SetUp() override {
        HarnessTest::SetUp();
        InputHelper::ApplyDefaultBindings();
        InputHelper::Instance().Reset();
        InputHelper::Instance().Initialize();
        Managers::OverlayManager::Instance().Initialize();
        // Short tables: the names of the longer keys.
        Managers::TranslationManager::Instance().SetTranslator(
            std::make_unique<Simulation::TranslationContainer>(Simulation::TranslationContainer::Parse(
                R"({"_categories": [{"Header": "INPUT", "_records": [
                    {"Key": "Space", "Values": [{"Texts": ["Space bar"], "Index": 0}]},
                    {"Key": "F10", "Values": [{"Texts": ["F ten"], "Index": 0}]},
                    {"Key": "Backspace", "Values": [{"Texts": ["Backspace"], "Index": 0}]},
                    {"Key": "Return", "Values": [{"Texts": ["Enter"], "Index": 0}]}]}]})")));
    }
    // Text entry is ended here even if a test has done so itself: one that stops early would
    // otherwise leave the singleton in typing mode for the next test. The base class is torn down
    // last, mirroring SetUp.
    void TearDown() override {
        InputHelper::Instance().EndTextEntry();
        Managers::TranslationManager::Instance().SetTranslator(nullptr);
        HarnessTest::TearDown();
    }

    // Binds keys on the keyboard in a map of their own, replacing the defaults.
    static void BindKeyboard(std::initializer_list<ElementMap> elements) {
        Player& player = Engine::Input::Instance().GetPlayer();
        ControllerMap map;
        for (const auto& element : elements) {
            map.Add(element);
        }
        // Assigns a list of one map, so everything bound on the keyboard before is gone, including
        // the result of an earlier BindKeyboard call in the same test.
        player.Maps(player.Keyboard()) = {map};
    }
    // Asks for player 0. With dual set, positive picks the half of the axis wanted; without it,
    // the action is asked for as a whole.
    static std::string KeyText(GameAction action, bool dual = false, bool positive = true) {
        return InputHelper::Instance().GetKeyTextForAction(0, ActionId(action), dual, positive);
    }
};

// Space and F10 have records in the fixture's table and come out as its texts. W and F9 have none
// and come out under their own names.
TEST_F(InputActionsTest, KeyTextsTranslateOnlyTheLongerKeyNames) {
    BindKeyboard(
        {{.ActionId = ActionId(GameAction::Attack), .Range = AxisRange::Positive, .Code = KeyCode::Space},
         {.ActionId = ActionId(GameAction::Skill0), .Range = AxisRange::Positive, .Code = KeyCode::W},
         {.ActionId = ActionId(GameAction::Options), .Range = AxisRange::Positive, .Code = KeyCode::F10},
         {.ActionId = ActionId(GameAction::Help), .Range = AxisRange::Positive, .Code = KeyCode::F9}});
    EXPECT_EQ(KeyText(GameAction::Attack), "Space bar");
    EXPECT_EQ(KeyText(GameAction::Skill0), "W");
    EXPECT_EQ(KeyText(GameAction::Options), "F ten");
    EXPECT_EQ(KeyText(GameAction::Help), "F9");
    // BindKeyboard threw away the defaults, so Cancel has no key here although the default
    // bindings give it one.
    EXPECT_EQ(KeyText(GameAction::Cancel), "") << "an action without a key shows nothing";
}

// The order of the bindings is chosen so that taking the first match would fail: K comes before D
// yet loses when a half is asked for, and J comes before L yet loses when the whole action is.
TEST_F(InputActionsTest, TheBindingShownForAnActionFollowsItsHalf) {
    const int move = ActionId(GameAction::MoveHorizontal);
    BindKeyboard(
        {{.ActionId = move, .Type = ElementType::Axis, .Range = AxisRange::Full, .Code = KeyCode::K},
         {.ActionId = move, .Range = AxisRange::Positive, .Code = KeyCode::D},
         {.ActionId = move, .Range = AxisRange::Negative, .Pole = Contribution::Negative, .Code = KeyCode::A},
         {.ActionId = ActionId(GameAction::Attack), .Range = AxisRange::Positive, .Code = KeyCode::J},
         {.ActionId = ActionId(GameAction::Attack), .Range = AxisRange::Full, .Code = KeyCode::L}});
    EXPECT_EQ(KeyText(GameAction::MoveHorizontal, true, true), "D") << "a half-axis key beats the full axis";
    EXPECT_EQ(KeyText(GameAction::MoveHorizontal, true, false), "A");
    EXPECT_EQ(KeyText(GameAction::MoveHorizontal, false), "K") << "shown whole, the full axis wins";
    EXPECT_EQ(KeyText(GameAction::Attack), "L") << "the full-axis binding wins over an earlier half";

    // Drops D and A along with the rest, leaving K as the only candidate for either half.
    BindKeyboard(
        {{.ActionId = move, .Type = ElementType::Axis, .Range = AxisRange::Full, .Code = KeyCode::K}});
    EXPECT_EQ(KeyText(GameAction::MoveHorizontal, true, true), "K")
        << "with only the full axis, it stands for the half";
}

// Missing things give empty strings or null instead of an error: no controller is plugged in, and
// player 1 does not exist. The last check shows that a key text for an absent player is empty too.
TEST_F(InputActionsTest, WithoutAControllerNothingIsNamedForOne) {
    EXPECT_FALSE(InputHelper::Instance().IsJoystickConnected(0));
    EXPECT_EQ(InputHelper::Instance().GetJoystickName(0), "");
    EXPECT_EQ(InputHelper::Instance().GetJoystickNameForAction(0, ActionId(GameAction::Attack), false, true),
              "");
    EXPECT_EQ(InputHelper::Instance().GetPlayer(1), nullptr) << "only player 0 exists";
    EXPECT_EQ(InputHelper::Instance().GetKeyTextForAction(1, ActionId(GameAction::Attack), false, true), "");
}

TEST_F(InputActionsTest, EveryActionHasAControllerBindingAndTheKeyboardLeavesLettersToTyping) {
    const auto configuration = InputHelper::DefaultConfiguration();
    // Pins the number of actions, so adding or removing one has to be matched here. It is an
    // ASSERT, so the checks below run only on a list of the expected length.
    ASSERT_EQ(configuration.Actions.size(), 27U);
    // Action ids found in any default map, split by device. Everything that is not a joystick map
    // counts as onKeys, mouse bindings included.
    std::set<int> onPad;
    std::set<int> onKeys;
    for (const auto& map : configuration.DefaultMaps) {
        for (const auto& element : map.Elements()) {
            (map.Type == ControllerType::Joystick ? onPad : onKeys).insert(element.ActionId);
        }
    }
    for (const auto& action : configuration.Actions) {
        EXPECT_TRUE(onPad.contains(action.Id)) << action.Name << " has no controller binding";
    }
    // This reads the live bindings applied in SetUp, while the sets above come from a separately
    // built configuration.
    EXPECT_EQ(KeyText(GameAction::DeleteLetter), "Backspace");
    EXPECT_FALSE(onKeys.contains(ActionId(GameAction::EnterLetter))) << "on a keyboard, letters are typed";
}

TEST_F(InputActionsTest, WhileANameIsTypedLettersOnlyType) {
    Player& player = Engine::Input::Instance().GetPlayer();
    // Holds a key for one frame, samples the action, then lets go and steps again so that the next
    // call starts with the key up. Axis and button are both asked because the actions tested are
    // of either kind, and an axis counts in both directions.
    const auto held = [&](SDL_Keycode key, GameAction action) {
        Game().KeyDown(key);
        Game().Step();
        const bool acts = player.GetAxis(ActionId(action)) != 0 || player.GetButton(ActionId(action));
        Game().KeyUp(key);
        Game().Step();
        return acts;
    };
    // The starting point: W must move before typing begins, or the refusal after BeginTextEntry
    // would prove nothing.
    ASSERT_TRUE(held(SDLK_w, GameAction::MoveVertical));
    InputHelper::Instance().BeginTextEntry();
    EXPECT_FALSE(held(SDLK_w, GameAction::MoveVertical));
    // Digits type as well, so a skill bound to one must stay quiet, just like the letters.
    EXPECT_FALSE(held(SDLK_1, GameAction::Skill0));
    EXPECT_TRUE(held(SDLK_BACKSPACE, GameAction::DeleteLetter));
    EXPECT_TRUE(held(SDLK_UP, GameAction::MoveVertical)) << "the arrows still move";
    InputHelper::Instance().EndTextEntry();
    // W works again once typing ends, so its binding was only held back and not lost.
    EXPECT_TRUE(held(SDLK_w, GameAction::MoveVertical));
}

// ---- controller menus ----

class MenuTest : public InputActionsTest {
protected:
    // The scene builder runs inside LoadSceneNow and fills Menu and Items, so the first selection
    // has to come after the load. The pointers belong to the scene's nodes and are good only while
    // that scene stands.
    void SetUp() override {
        InputActionsTest::SetUp();
        Runtime::Instance().RegisterScene("Menu", [this](Scene& scene) {
            Node& canvas = *Shell::SceneCanvas(scene).Canvas;
            Menu = &canvas.Add<MenuPanelContainerGameObject>();
            // Seven items on purpose: with three columns they make two full rows and one left
            // over, which the grid test needs. They run downwards, item 0 at 300 and item 6 at 300
            // - 720 = -420.
            for (int i = 0; i < 7; ++i) {
                Button& button =
                    Theme::TextButton(canvas, {.Offset = {0, 300.0F - 120 * static_cast<float>(i)}}, "Item",
                                      {.Sound = Theme::ButtonSound::None});
                // The index is captured by value, since the loop variable is gone by the time a
                // click arrives.
                button.AddListener([this, i] { Clicked = i; });
                auto& item = button.GetNode().Add<MenuPanelItemGameObject>();
                item.Index = i;
                // Items keeps the order of creation for the tests, apart from Menu->MenuObjects,
                // which AddAllChildren works on.
                Items.push_back(&item);
                Menu->MenuObjects.push_back(&item);
            }
            // Connects player input to this container. The tests that call CheckVertical go past
            // it; the keyboard test depends on it.
            canvas.Add<MenuInputGameObject>().Menu = Menu;
        });
        Runtime::Instance().LoadSceneNow("Menu");
        Menu->SetSelectedIndex(0);
    }
    MenuPanelContainerGameObject* Menu = nullptr;
    std::vector<MenuPanelItemGameObject*> Items;
    // -1 means that nothing has been clicked, as 0 is a real item.
    int Clicked = -1;
};

TEST_F(MenuTest, AStickPastTheDeadZoneFollowsLinksThenIndices) {
    // Negative values move down the list. -0.74 leaves item 0 selected and -0.75 moves to item 1,
    // so the threshold itself already counts as a push.
    Menu->CheckVertical(-0.74F);
    EXPECT_EQ(Menu->SelectedIndex, 0) << "inside the dead zone";
    Menu->CheckVertical(-0.75F);
    EXPECT_EQ(Menu->SelectedIndex, 1);
    // Item 1 now leads to item 4, where the plain index order would have given 2.
    Items[1]->ItemDown = Items[4];
    Menu->CheckVertical(-0.9F);
    EXPECT_EQ(Menu->SelectedIndex, 4) << "a link goes before the next index";
    Items[4]->ItemDown = Items[6];
    Items[4]->NoNextItem = true;
    Menu->CheckVertical(-1);
    EXPECT_EQ(Menu->SelectedIndex, 4) << "no next item, even with a link";
    // NoNextItem blocks only the way forward. Item 4 has no upward link, so the index order
    // applies and gives 3.
    Menu->CheckVertical(1);
    EXPECT_EQ(Menu->SelectedIndex, 3);
    Menu->SetSelectedIndex(6);
    // Item 6 is the last of seven, and stepping on neither wraps round to 0 nor leaves the range.
    Menu->ScrollSelectedItem(+1);
    EXPECT_EQ(Menu->SelectedIndex, 6) << "past the end the selection stays";
}

// SetUp left item 0 selected. The first call selects item 2; the second unselects and selects it
// again, which gives two selections and one unselection.
TEST_F(MenuTest, SelectingAgainFiresBothEventsAgain) {
    int selected = 0;
    int unselected = 0;
    auto a = Items[2]->OnSelect.Connect([&] { ++selected; });
    auto b = Items[2]->OnUnselect.Connect([&] { ++unselected; });
    Menu->SetSelectedIndex(2);
    Menu->SetSelectedIndex(2);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(unselected, 1);
}

TEST_F(MenuTest, AGridGetsItsRowsAndEdgesFromItsChildren) {
    // The buttons are children of the canvas node that also carries the menu, so that node serves
    // as the container. Layout and column count are set before AddAllChildren, which works out the
    // rows from them.
    Menu->AllChildrenContainer = &Menu->GetNode();
    Menu->IsGridLayout = true;
    Menu->GridColumns = 3;
    Menu->AddAllChildren();
    // Seven items in three columns give 7 / 3 = 2 whole rows. The single item 6 is not counted as
    // a row.
    EXPECT_EQ(Menu->GridRows, 2);
    // SetUp had already listed all seven, so the count also shows that collecting the children
    // does not list them twice.
    ASSERT_EQ(Menu->MenuObjects.size(), 7U);
    // Items 3, 4 and 5 form the second row: 3 is its left edge and 5 its right edge. Item 4 jumps
    // by -3 to item 1, and item 1 by +3 back to item 4.
    EXPECT_TRUE(Menu->MenuObjects[3]->NoPreviousItem);
    EXPECT_TRUE(Menu->MenuObjects[5]->NoNextItem);
    EXPECT_EQ(Menu->MenuObjects[4]->JumpUp, -3);
    EXPECT_EQ(Menu->MenuObjects[1]->JumpDown, 3);
    EXPECT_FALSE(Menu->MenuObjects[6]->NoPreviousItem || Menu->MenuObjects[6]->NoNextItem);
    EXPECT_EQ(Menu->MenuObjects[6]->JumpUp, 0) << "the incomplete last row gets no flags";
}

TEST_F(MenuTest, TheKeyboardMovesTheSelectionAndConfirmPressesIt) {
    Game().Step(40);            // the scene fades in
    Game().PressKey(SDLK_DOWN); // the first push wakes the menu
    Game().PressKey(SDLK_DOWN);
    Game().PressKey(SDLK_DOWN);
    // Three presses but two moves: the first only wakes the menu, then the selection goes from 0
    // to 1 to 2.
    EXPECT_EQ(Menu->SelectedIndex, 2);
    Game().PressKey(SDLK_RETURN);
    EXPECT_EQ(Clicked, 2);

    // Once a switch has begun, the menu takes no more input.
    Runtime::Instance().RegisterScene("Elsewhere", [](Scene& scene) { Shell::SceneCanvas(scene); });
    Menu->SwitchScene("Elsewhere");
    // Cleared so that the 2 from the earlier confirm cannot be taken for a new click.
    Clicked = -1;
    Game().PressKey(SDLK_DOWN);
    Game().PressKey(SDLK_RETURN);
    // Menu belongs to the old scene, so it must be read before the switch completes.
    EXPECT_EQ(Menu->SelectedIndex, 2);
    EXPECT_EQ(Clicked, -1);
}

} // namespace
} // namespace Brindlemoor
