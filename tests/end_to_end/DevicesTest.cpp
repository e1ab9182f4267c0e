// The game with one device alone: the mouse, a finger, the keyboard or a game controller. Each plays
// from the first start through naming, the story, the rodent and the map into the first fight, walks
// and attacks there, crafts a weapon on the phone, opens the options and quits. The keys and the controller
// reach every control through the one focus; a walk of that focus reaches every control of every screen on
// the way; and a key changed on the controls page is still changed after a restart.

#include "end_to_end/Driver.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "shell/OverlayManager.h"
#include "shell/VirtualPad.h"
#include "shell/input/BindingStore.h"
#include "shell/input/InputHelper.h"
#include "shell/input/MenuPanel.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace Brindlemoor {
namespace {

using GameObjects::JoystickMenu::ScreenFocusGameObject;
using Managers::GameWorldManager;
using Managers::InputHelper;
using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

// A Player turns one wish, such as pressing a named control, into the input of its device: a
// click, a finger event, or pushes that move the focus followed by a confirm. DevicesTest plays
// the same journey once for each device through such a Player. FocusWalkTest goes along a similar
// route with the mouse and stops at screens to search, with arrow keys, which controls can be
// reached from one another. Both fixtures own the harness that the Player refers to. The steps
// depend on their order, as each expects the scene the one before it left.
enum class Device { Mouse, Touch, Keyboard, Controller };

// The result becomes the end of a test's name, so it has to be unique for each device and made of
// letters, digits or underscores.
std::string NameOf(Device device) {
    switch (device) {
    case Device::Mouse:
        return "Mouse";
    case Device::Touch:
        return "Touch";
    case Device::Keyboard:
        return "Keyboard";
    case Device::Controller:
        return "Controller";
    }
    return "";
}

// Plays with one device: presses named controls the way that device does.
class Player {
public:
    // The harness is held by reference and has to outlive the Player. No pad exists yet at this
    // point; a controller Player needs PlugIn before its first press.
    Player(Testing::Harness& game, Device device) : Game(game), Kind(device) {}

    // The journey calls this after the game has booted, so the controller arrives as one plugged
    // into a running game. For the other devices it does nothing.
    void PlugIn() {
        if (Kind == Device::Controller) {
            Pad = std::make_unique<Testing::VirtualPad>(Game, Testing::VirtualPad::DualShock4);
            ASSERT_TRUE(Pad->IsPlugged()) << SDL_GetError();
        }
    }

    // A press of the named control; false when it is not there or cannot be reached.
    bool Press(std::string_view name) {
        // The control is looked up once, without waiting. Callers wait for the scene or for the
        // control before they press.
        Engine::Node* node = Driver::FindNamed(name);
        if (node == nullptr) {
            return false;
        }
        switch (Kind) {
        case Device::Mouse:
            // For the mouse and the finger, true means that the press was sent to the middle of
            // the control, not that the control reacted. Callers check the effect themselves.
            Game.Click(Driver::CentreOf(*node));
            return true;
        case Device::Touch:
            Tap(Driver::CentreOf(*node));
            return true;
        case Device::Keyboard:
        case Device::Controller:
            // Confirm acts on whatever is selected, so it is sent only when the focus has truly
            // arrived; otherwise it would press a neighbour.
            if (!FocusOn(*node)) {
                return false;
            }
            Confirm();
            return true;
        }
        return false;
    }

    // Used by the keyboard and the controller; the mouse and touch paths press at a point instead.
    void Confirm() {
        if (Kind == Device::Controller) {
            Pad->Press(SDL_CONTROLLER_BUTTON_A);
        } else {
            Game.PressKey(SDLK_RETURN);
        }
    }

    // One push of a direction (x right, y up) on the keys or the pad.
    void Push(Engine::Vec2 direction) {
        if (Kind == Device::Controller) {
            // X is looked at before Y, so a slanting direction counts as sideways: (1, 1) pushes
            // right. A zero vector falls through to down.
            const auto button = direction.X > 0   ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                                : direction.X < 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                                : direction.Y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP
                                                  : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
            Pad->Press(button);
        } else {
            const SDL_Keycode key = direction.X > 0   ? SDLK_RIGHT
                                    : direction.X < 0 ? SDLK_LEFT
                                    : direction.Y > 0 ? SDLK_UP
                                                      : SDLK_DOWN;
            Game.PressKey(key);
        }
    }

    // Moves the focus onto the node's control with pushes towards it.
    bool FocusOn(const Engine::Node& node) {
        // The node itself must carry the Selectable; a label inside a button would not do. A scene
        // without a screen focus cannot be walked either.
        const auto* target = node.Get<Engine::Selectable>();
        auto* focus = ScreenFocusGameObject::OfScene();
        if (target == nullptr || focus == nullptr) {
            return false;
        }
        // What is selected now: the focus, or the menu of a panel that drives its own.
        const auto selected = [focus]() -> const Engine::Node* {
            // A panel with its own menu takes precedence over the screen's focus. The answer is
            // worked out anew at each call, since a push can change it, and is null while nothing
            // is visibly selected.
            if (const auto* input = focus->PanelMenu()) {
                const auto* menu = input->Menu;
                return menu->IsActive && menu->Selected != nullptr ? &menu->Selected->GetNode() : nullptr;
            }
            return focus->IsShown() && focus->Focused() != nullptr ? &focus->Focused()->GetNode() : nullptr;
        };
        if (focus->PanelMenu() != nullptr) {
            // A panel's own menu runs in its own order: on through it, and back if it ends first.
            const bool vertical = focus->PanelMenu()->Menu->AreMenuItemsVertical;
            // Forward is down or right, and back is the reverse. In a menu of items 0 to 4 with 3
            // selected and 1 wanted, the pushes give 4 and 4 again, which ends the first way, and
            // then 3, 2 and 1. If the first way finds the item, the second makes no push.
            for (const float way : {1.0F, -1.0F}) {
                const Engine::Node* last = nullptr;
                for (int push = 0; push < 60 && selected() != &node; ++push) {
                    Push(vertical ? Engine::Vec2{0, -way} : Engine::Vec2{way, 0});
                    Game.Step(12);
                    // The same selection after two pushes means the menu has ended. The first push
                    // is exempt, because it may merely wake a menu that shows nothing selected,
                    // and last is still null then.
                    if (push > 0 && selected() == last) {
                        break;
                    }
                    last = selected();
                }
            }
            return selected() == &node;
        }
        for (int push = 0; push < 60; ++push) {
            if (selected() == &node) {
                return true;
            }
            // With nothing selected yet, the way is reckoned from the canvas origin. That first
            // push mostly serves to bring the focus up.
            const Engine::Vec2 from = selected() == nullptr ? Engine::Vec2{} : Driver::CentreOf(*selected());
            const Engine::Vec2 gap = Driver::CentreOf(node) - from;
            // The longer side of the gap decides. From (100, 50) to (400, -50) the gap is (300,
            // -100), so the push goes right.
            const bool sideways = std::abs(gap.X) > std::abs(gap.Y);
            Engine::Vec2 way = sideways ? Engine::Vec2{gap.X > 0 ? 1.0F : -1.0F, 0}
                                        : Engine::Vec2{0, gap.Y > 0 ? 1.0F : -1.0F};
            // Every other try goes the other way round, in case the first is blocked.
            if (push % 7 == 6) {
                // Pushes 6, 13, 20 and so on take the shorter side instead; in the example above
                // that is down. Without them, a focus stuck against a control with no neighbour
                // that way would repeat the same push until the limit.
                way = sideways ? Engine::Vec2{0, gap.Y >= 0 ? 1.0F : -1.0F}
                               : Engine::Vec2{gap.X >= 0 ? 1.0F : -1.0F, 0};
            }
            Push(way);
            Game.Step(12); // a panel's menu waits a little between moves
        }
        // The loop checks before it pushes, so the outcome of the last push is looked at here.
        return selected() == &node;
    }

    // Down and up fall in separate frames, so the game sees the finger resting before it lifts. A
    // second finger needs an id of its own, or it would be taken for the one already down.
    void Tap(Engine::Vec2 canvas, long long finger = 1) {
        Finger(canvas, finger, true);
        Game.Step();
        Finger(canvas, finger, false);
        Game.Step();
    }
    void Finger(Engine::Vec2 canvas, long long finger, bool down) {
        const Engine::Vec2 window = Game.CanvasToWindow(canvas);
        const Engine::Vec2 size = Engine::Platform::Instance().PointerMapping().WindowSize;
        SDL_Event event{};
        event.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        // SDL gives finger positions as fractions of the window, not in pixels: in a window of
        // 1280 by 720, the point (640, 180) becomes (0.5, 0.25).
        event.tfinger.x = window.X / size.X;
        event.tfinger.y = window.Y / size.Y;
        event.tfinger.pressure = down ? 1.0F : 0.0F;
        Game.Push(event);
    }

    // Reads the fight's tutorial pages to their end, as they come.
    void ReadTutorials() {
        // With no tutorial showing, the loop ends at once, so this can be called wherever one
        // might appear. The limit of 20 pages keeps a tutorial that does not close from holding up
        // the test.
        for (int page = 0; page < 20 && TutorialShown(); ++page) {
            ASSERT_TRUE(Press("TutorialPanel/Next"));
            Game.Step(10);
        }
        EXPECT_FALSE(TutorialShown());
    }
    static bool TutorialShown() {
        const Engine::Node* next = Driver::FindNamed("TutorialPanel/Next");
        // The panel may still be found by name while it is hidden by a scale of zero, on itself or
        // on a node above it, so the whole chain of parents is checked. If there is no such node,
        // the loop is skipped and the last line answers false.
        for (const Engine::Node* up = next; up != nullptr; up = up->Parent()) {
            if (up->LocalScale.X == 0 || up->LocalScale.Y == 0) {
                return false;
            }
        }
        return next != nullptr;
    }

    // The start of the loading scene and the skip of the menu's opening.
    void Start() {
        // The keys and the pad confirm here without moving a focus first, while the pointer
        // devices have to hit the button.
        if (Kind == Device::Mouse || Kind == Device::Touch) {
            ASSERT_TRUE(Press("StartButton"));
        } else {
            Confirm();
        }
    }
    void SkipIntro() {
        if (Kind == Device::Mouse) {
            Game.Click({-600, 300});
        } else if (Kind == Device::Touch) {
            Tap({-600, 300});
        } else {
            Confirm();
        }
    }

    void TypeName(std::string_view name) {
        if (Kind == Device::Keyboard) {
            // A real keyboard types the letters and ends the name with Return. The other devices
            // go through the keys drawn on the screen.
            Driver::Type(Game, name);
            Game.PressKey(SDLK_RETURN);
            return;
        }
        for (const char c : name) {
            // The drawn keys are named by their lower case letter, so T is pressed as Key_t. The
            // cast to unsigned char is needed because tolower is undefined for negative values.
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            ASSERT_TRUE(Press("Key_" + std::string(1, lower))) << c;
        }
        if (Kind == Device::Controller) {
            Pad->Press(SDL_CONTROLLER_BUTTON_START); // the name is done
        } else {
            ASSERT_TRUE(Press("Start"));
        }
    }

    // Walks towards the right for a second and attacks, as the device does in the fight.
    void WalkAndAttack() {
        const Engine::Vec2 rightEdge{860, 0};
        switch (Kind) {
        case Device::Keyboard:
            Game.KeyDown(SDLK_RIGHT);
            Game.Step(60);
            // The walking key is released before the attack key is pressed, so the two are tried
            // one after the other.
            Game.KeyUp(SDLK_RIGHT);
            Game.PressKey(SDLK_SPACE);
            break;
        case Device::Controller:
            // An axis keeps its value until it is set again, so the stick has to be put back to 0
            // or the hero would go on walking.
            Pad->Push(SDL_CONTROLLER_AXIS_LEFTX, 1);
            Game.Step(60);
            Pad->Push(SDL_CONTROLLER_AXIS_LEFTX, 0);
            Pad->Press(SDL_CONTROLLER_BUTTON_A);
            break;
        case Device::Mouse:
            Game.MouseMove(rightEdge);
            Game.MouseDown(rightEdge);
            Game.Step(60);
            Game.MouseUp(rightEdge);
            Game.Step();
            break;
        case Device::Touch: {
            // One finger walks while another presses the first skill.
            auto& hero = *Managers::GameWorldManager::Instance().GameWorld->Hero;
            // Finger 1 stays down from here until after the skill has been tapped with finger 2,
            // which tests that the game keeps the two apart.
            Finger(rightEdge, 1, true);
            Game.Step(30);
            Engine::Node* skill = Driver::FindNamed("SkillButton 0");
            ASSERT_NE(skill, nullptr);
            // Asked before the tap, because using the skill starts its cooldown and may change the
            // answer. A skill that cannot be used yet is tapped all the same, but no cooldown is
            // expected from it.
            const bool usable = skill->Get<Engine::Button>()->IsInteractable();
            Tap(Driver::CentreOf(*skill), 2);
            if (usable) {
                EXPECT_GT(hero.SkillCoolDowns[Simulation::SkillType::DoubleStrike], 0)
                    << "the skill was used";
            }
            Game.Step(30);
            Finger(rightEdge, 1, false);
            Game.Step();
            break;
        }
        }
    }

    // Leaves the phone open and at rest, so that its controls can be pressed straight away.
    void OpenPhone() {
        switch (Kind) {
        case Device::Keyboard:
            Game.PressKey(SDLK_TAB);
            break;
        case Device::Controller:
            Pad->Press(SDL_CONTROLLER_BUTTON_BACK);
            break;
        default:
            ASSERT_TRUE(Press("PhoneButton"));
        }
        Game.Step(30); // it slides in
    }

    // Back out of what is open: Cancel, or its close button.
    void Back(std::string_view closeButton) {
        // The keyboard and the controller ignore the given button name and send Cancel, which acts
        // on whatever is on top. The pointer devices need the name of the button to press.
        switch (Kind) {
        case Device::Keyboard:
            Game.PressKey(SDLK_ESCAPE);
            break;
        case Device::Controller:
            Pad->Press(SDL_CONTROLLER_BUTTON_B);
            break;
        default:
            ASSERT_TRUE(Press(closeButton));
        }
        Game.Step(30);
    }

    void OpenOptions() {
        switch (Kind) {
        case Device::Keyboard:
            Game.PressKey(SDLK_F10);
            break;
        case Device::Controller:
            Pad->Press(SDL_CONTROLLER_BUTTON_START);
            break;
        default:
            ASSERT_TRUE(Press("OptionsButton"));
        }
        Game.Step(2);
    }

    Testing::Harness& Game;
    Device Kind;
    // Null except for a controller that has been plugged in. The methods use it unchecked in their
    // controller branches.
    std::unique_ptr<Testing::VirtualPad> Pad;
};

class DevicesTest : public ::testing::TestWithParam<Device> {
protected:
    // Background work is waited for first, as it may still be using the game or adding to the log.
    // Then each unexpected log entry becomes a failure of its own, so a journey that reached its
    // end can still fail here.
    void TearDown() override {
        GameObjects::BackgroundWork::WaitForAll();
        for (const auto& entry : Game.UnexpectedEntries()) {
            ADD_FAILURE() << entry;
        }
    }

    // What the game is waiting for on a story page: its Continue, after the text has appeared.
    void ContinueStory(Player& player) {
        // The story's text takes its time to appear, so the wait is for the control itself and not
        // for a fixed number of frames.
        ASSERT_TRUE(Driver::StepUntil(
            Game, [] { return Driver::FindNamed("Continue") != nullptr; }, 3000));
        Game.Step(2);
        ASSERT_TRUE(player.Press("Continue"));
    }

    // Goes from a cold start to a fight with its tutorials read. Any failed step returns early,
    // perhaps before a world exists, so the caller has to check for a fatal failure before it
    // touches the hero.
    void NewGameToTheFight(Player& player) {
        ASSERT_TRUE(Driver::Boot(Game));
        player.PlugIn();
        player.Start();
        ASSERT_TRUE(Driver::WaitForScene(Game, "MainMenuScene"));
        player.SkipIntro();
        Game.Step(2);
        ASSERT_TRUE(player.Press("Play"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "SelectSaveGameScene"));
        ASSERT_TRUE(player.Press("Slot1"));
        ASSERT_TRUE(player.Press("Choose"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "NameCharacterScene"));
        player.TypeName("nib");
        auto& worlds = GameWorldManager::Instance();
        // The world is made in the background. Both conditions are needed: the pointer must be
        // set, and no work may still be running on it when the name is read.
        ASSERT_TRUE(Driver::StepUntil(Game, [&worlds] {
            return !GameObjects::BackgroundWork::AnyRunning() && worlds.GameWorld != nullptr;
        }));
        EXPECT_EQ(worlds.GameWorld->Hero->Name, "nib");
        ASSERT_TRUE(Driver::WaitForScene(Game, "FirstStoryScene"));
        ContinueStory(player);
        ASSERT_TRUE(Driver::WaitForScene(Game, "ChooseChallengesScene"));
        ASSERT_TRUE(player.Press("Random"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "KingRodentIntroScene"));
        ContinueStory(player);
        ASSERT_TRUE(Driver::WaitForScene(Game, "RodentTypeSelectScene"));
        // The path picks the Hit node under the rodent called Mouse; it has nothing to do with the
        // mouse as a device.
        ASSERT_TRUE(player.Press("Mouse/Hit"));
        ASSERT_TRUE(player.Press("Continue"));
        ASSERT_TRUE(player.Press("Onward"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "QuestSelectScene"));
        ASSERT_TRUE(player.Press("Icon0"));
        // Pressing the icon opens the quest's details, which have to be closed before the map's
        // own Continue is pressed.
        ASSERT_TRUE(player.Press("DetailsPanel/Close"));
        ASSERT_TRUE(player.Press("Continue"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "CombatScene"));
        ASSERT_NE(worlds.GameWorld->Hero->CurrentQuest, nullptr);
        Game.Step(30);
        player.ReadTutorials();
    }

    // The phone's crafting: a weapon from the materials for one, kept, and the phone closed again.
    void Craft(Player& player) {
        auto& hero = *GameWorldManager::Instance().GameWorld->Hero;
        for (const auto& material :
             Managers::StatsManager::Instance().CraftingRecipes[Simulation::EquipSlot::Weapon].Materials) {
            // Twice what the recipe asks for is given, so the craft cannot fail for want of
            // materials. The amounts come from the recipe table, so the test follows a change in
            // its costs.
            hero.GainCraftingMaterials(static_cast<int>(material.Material), material.Quantity * 2.0);
        }
        player.OpenPhone();
        player.ReadTutorials(); // the phone has its own
        ASSERT_NE(Driver::FindNamed("CraftingPanel"), nullptr) << "the phone opens on its crafting";
        ASSERT_TRUE(player.Press("Slot Weapon"));
        ASSERT_TRUE(player.Press("CraftButton"));
        player.ReadTutorials(); // the first craft is explained
        ASSERT_TRUE(player.Press("KeepButton"));
        EXPECT_NE(hero.GetEquippedItem(Simulation::EquipSlot::Weapon), nullptr);
        player.ReadTutorials();
        // The tutorials are read first, since a page still showing would be on top and the way
        // back would be meant for the phone beneath it.
        player.Back("PhoneClose");
        player.ReadTutorials();
        EXPECT_TRUE(Managers::OverlayManager::Instance().IsTopPanel(nullptr)) << "the phone is closed";
    }

    // GoogleTest makes a new fixture for each test, so each device begins with its own harness.
    Testing::Harness Game;
};

TEST_P(DevicesTest, AJourneyFromTheFirstStartToQuittingWithOneDeviceAlone) {
    Player player(Game, GetParam());
    NewGameToTheFight(player);
    // A failed ASSERT inside the helper ended the helper alone. Without this check the next line
    // could follow a null world pointer.
    if (HasFatalFailure()) {
        return;
    }
    auto& hero = *GameWorldManager::Instance().GameWorld->Hero;
    Game.Step(60); // the quest's opening
    // Taken after the quest's opening, so that movement during the opening is not mistaken for the
    // walk. The later check asks for a different position and not for a direction.
    const float start = hero.TransformedPosition;
    player.WalkAndAttack();
    EXPECT_NE(hero.TransformedPosition, start) << "the hero walked";
    player.ReadTutorials();

    Craft(player);

    player.OpenOptions();
    ASSERT_NE(Driver::FindNamed("OptionsPanel/Quit"), nullptr) << "the options are open";
    ASSERT_TRUE(player.Press("OptionsPanel/Quit"));
    // Quit sets a request that the platform keeps; the test process itself goes on and reads it
    // here.
    EXPECT_TRUE(Engine::Platform::Instance().IsQuitRequested());
}

// Runs the journey once per value and adds the device to the name, as in
// EachDevice/DevicesTest.<test>/Touch, so one device can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(EachDevice, DevicesTest,
                         ::testing::Values(Device::Mouse, Device::Touch, Device::Keyboard,
                                           Device::Controller),
                         [](const auto& info) { return NameOf(info.param); });

class FocusWalkTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameObjects::BackgroundWork::WaitForAll();
        for (const auto& entry : Game.UnexpectedEntries()) {
            ADD_FAILURE() << entry;
        }
    }

    // From every control the focus reaches, pushes each way with real keys: together the pushes
    // must reach every control of the screen's top.
    void ExpectEveryControlReached(const std::string& screen,
                                   std::initializer_list<std::string_view> among = {}) {
        // This is a graph search: reached holds the controls seen so far, and waiting those whose
        // four directions have not been tried. Arrow keys alone are sent, so nothing on the screen
        // should be pressed or opened by it.
        auto* focus = ScreenFocusGameObject::OfScene();
        ASSERT_NE(focus, nullptr) << screen;
        Game.PressKey(SDLK_DOWN); // shows the focus
        // A snapshot of the controls, compared by pointer at the end. The screen must not rebuild
        // its controls during the walk, or the pointers would no longer match.
        const auto controls = focus->Controls();
        ASSERT_FALSE(controls.empty()) << screen;
        Engine::Node* root = focus->FocusRoot();
        std::set<const Engine::Selectable*> reached;
        std::vector<Engine::Selectable*> waiting;
        if (focus->Focused() != nullptr) {
            reached.insert(focus->Focused());
            waiting.push_back(focus->Focused());
        }
        const SDL_Keycode keys[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
        if (const auto* input = focus->PanelMenu()) {
            // A panel that drives its own menu: the walk goes over that menu.
            auto* menu = input->Menu;
            reached.clear();
            waiting.clear();
            if (menu->Selected != nullptr) {
                // Menu items are recorded by the Selectable on the same node, so that they can be
                // compared with the list of controls taken above.
                reached.insert(menu->Selected->GetNode().Get<Engine::Selectable>());
                waiting.push_back(menu->Selected->GetNode().Get<Engine::Selectable>());
            }
            while (!waiting.empty()) {
                Engine::Selectable* from = waiting.back();
                waiting.pop_back();
                const auto* item = from->GetNode().Get<GameObjects::JoystickMenu::MenuPanelItemGameObject>();
                for (const SDL_Keycode key : keys) {
                    // The menu is put back on the starting item before each key. Otherwise the
                    // second key would set off from wherever the first had led, and a direction of
                    // this item would go untried.
                    menu->SetSelectedIndex(item->Index);
                    Game.Step(16);
                    Game.PressKey(key);
                    if (menu->Selected != nullptr) {
                        auto* now = menu->Selected->GetNode().Get<Engine::Selectable>();
                        // The second part of insert's result is true only when the control is new.
                        // So a control is queued at most once, and the walk ends even where pushes
                        // lead round in a circle.
                        if (now != nullptr && reached.insert(now).second) {
                            waiting.push_back(now);
                        }
                    }
                }
            }
        }
        // The branch for panel menus empties waiting, so after it this loop has nothing to do.
        // Otherwise, with A to the left of B and the focus on A, Right finds B and queues it, Left
        // from B finds A again, and the walk ends after eight pushes.
        while (!waiting.empty()) {
            Engine::Selectable* from = waiting.back();
            waiting.pop_back();
            for (const SDL_Keycode key : keys) {
                focus->Focus(from);
                Game.PressKey(key);
                // A changed root means that the arrows now move over another panel. The remaining
                // controls would be tested against the wrong screen, so the walk stops with a
                // failure.
                if (focus->FocusRoot() != root) {
                    ADD_FAILURE() << screen << ": a push opened something";
                    return;
                }
                Engine::Selectable* now = focus->Focused();
                if (now != nullptr && reached.insert(now).second) {
                    waiting.push_back(now);
                }
            }
        }
        // The way back of a panel is among what the focus ranges over.
        for (const std::string_view name : among) {
            // These names are checked apart from the list because the list comes from the focus
            // itself: a control missing from it would go unnoticed by the check below.
            EXPECT_TRUE(
                std::any_of(reached.begin(), reached.end(),
                            [name](const Engine::Selectable* c) { return c->GetNode().Name() == name; }))
                << screen << ": " << name << " not reached";
        }
        for (const Engine::Selectable* control : controls) {
            EXPECT_TRUE(reached.contains(control))
                << screen << ": " << control->GetNode().Name() << " not reached";
        }
    }

    Testing::Harness Game;
};

TEST_F(FocusWalkTest, TheFocusReachesEveryControlOfEveryScreen) {
    // The mouse moves the game from screen to screen, so getting there does not depend on the
    // focus that is being tested.
    Player mouse(Game, Device::Mouse);
    ASSERT_TRUE(Driver::Boot(Game));
    mouse.Start();
    ASSERT_TRUE(Driver::WaitForScene(Game, "MainMenuScene"));
    mouse.SkipIntro();
    Game.Step(2);
    ExpectEveryControlReached("main menu");
    // The help opens over the main menu, so the focus must now range over the help alone, its
    // close button included.
    Game.PressKey(SDLK_F1);
    ExpectEveryControlReached("help", {"HelpClose"});
    Game.PressKey(SDLK_ESCAPE);
    ASSERT_EQ(Driver::FindNamed("HelpClose"), nullptr) << "Cancel closes the help";
    ASSERT_TRUE(mouse.Press("Options"));
    ExpectEveryControlReached("options", {"Close", "ChangeControls"});
    ASSERT_TRUE(mouse.Press("ChangeControls"));
    ExpectEveryControlReached("controls", {"Close", "KeyboardTab", "Cell"});
    // The options are still open beneath the controls page and have a Close as well, so the path
    // names the panel that is meant.
    ASSERT_TRUE(mouse.Press("ControlsPanel/Close"));
    ASSERT_TRUE(mouse.Press("OptionsPanel/Close"));
    ASSERT_TRUE(mouse.Press("Play"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "SelectSaveGameScene"));
    ExpectEveryControlReached("save slots", {"Back", "Choose"});
    ASSERT_TRUE(mouse.Press("Slot1"));
    ASSERT_TRUE(mouse.Press("Choose"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "NameCharacterScene"));
    ExpectEveryControlReached("naming");
    mouse.TypeName("Tam");
    ASSERT_TRUE(Driver::WaitForScene(Game, "FirstStoryScene", 1200));
    ASSERT_TRUE(Driver::StepUntil(
        Game, [] { return Driver::FindNamed("Continue") != nullptr; }, 3000));
    ExpectEveryControlReached("story");
    ASSERT_TRUE(mouse.Press("Continue"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "ChooseChallengesScene"));
    ExpectEveryControlReached("challenges");
    ASSERT_TRUE(mouse.Press("Random"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "KingRodentIntroScene"));
    ASSERT_TRUE(Driver::StepUntil(
        Game, [] { return Driver::FindNamed("Continue") != nullptr; }, 3000));
    ASSERT_TRUE(mouse.Press("Continue"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "RodentTypeSelectScene"));
    ExpectEveryControlReached("rodents");
    ASSERT_TRUE(mouse.Press("Mouse/Hit"));
    ASSERT_TRUE(mouse.Press("Continue"));
    ASSERT_TRUE(mouse.Press("Onward"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "QuestSelectScene"));
    ExpectEveryControlReached("map");
    ASSERT_TRUE(mouse.Press("Icon0"));
    ExpectEveryControlReached("quest letter", {"Close"});
    ASSERT_TRUE(mouse.Press("DetailsPanel/Close"));
    ASSERT_TRUE(mouse.Press("Continue"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "CombatScene"));
    Game.Step(30);
    // Tutorials are read before a walk, because a page on top would become the root and be walked
    // in place of the screen beneath.
    mouse.ReadTutorials();
    ASSERT_TRUE(mouse.Press("PhoneButton"));
    Game.Step(30);
    mouse.ReadTutorials();
    ExpectEveryControlReached("the phone's crafting", {"PhoneClose", "Slot Weapon"});
    ASSERT_TRUE(mouse.Press("PhoneClose"));
    Game.Step(30);
    ASSERT_TRUE(mouse.Press("OptionsButton"));
    ExpectEveryControlReached("options in the fight");
}

TEST_F(FocusWalkTest, AKeyChangedWithTheKeyboardAloneStaysChangedAfterARestart) {
    Player keys(Game, Device::Keyboard);
    ASSERT_TRUE(Driver::Boot(Game));
    keys.Start();
    ASSERT_TRUE(Driver::WaitForScene(Game, "MainMenuScene"));
    keys.SkipIntro();
    Game.Step(2);
    ASSERT_TRUE(keys.Press("Options"));
    ASSERT_TRUE(keys.Press("ChangeControls"));
    // Asked and left to wait, the row gives up after five seconds and keeps the key it had.
    const auto stored = Game.DataDirectory() / "controlsettings";
    ASSERT_TRUE(keys.Press("KeyboardPage/Row4/Cell"));
    ASSERT_NE(Driver::FindNamed("PleaseSelect"), nullptr);
    // At 60 frames a second this is 240 frames or four seconds, still within the five. The 80
    // after it make 320, a little over the 300 at which the row gives up.
    Game.Step(4 * 60);
    EXPECT_NE(Driver::FindNamed("PleaseSelect"), nullptr) << "still waiting";
    Game.Step(80);
    EXPECT_EQ(Driver::FindNamed("PleaseSelect"), nullptr);
    EXPECT_EQ(InputHelper::Instance().GetKeyTextForAction(0, ActionId(GameAction::Attack), false, false),
              "Space");
    // Giving up must leave no trace: no settings file appears, so what is stored later comes from
    // the real change.
    EXPECT_FALSE(std::filesystem::exists(stored)) << "nothing saved";

    // The attack's row: the key asked for is the next one pressed.
    ASSERT_TRUE(keys.Press("KeyboardPage/Row4/Cell"));
    ASSERT_NE(Driver::FindNamed("PleaseSelect"), nullptr) << "the page asks for a key";
    Game.PressKey(SDLK_f);
    Game.Step(20);
    EXPECT_EQ(InputHelper::Instance().GetKeyTextForAction(0, ActionId(GameAction::Attack), false, false),
              "F");
    EXPECT_EQ(Driver::FindNamed("PleaseSelect"), nullptr);
    // The binding and the label are checked separately, since the new key could be stored while
    // the page went on showing the old one.
    auto* cell = Driver::FindNamed("KeyboardPage/Row4/Cell/Label");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Get<Engine::Text>()->Content(), "F");
    // Escape closes the page, and again the options.
    Game.PressKey(SDLK_ESCAPE);
    // One Escape closes one panel: the controls page goes first, and the options remain for the
    // second.
    EXPECT_EQ(Driver::FindNamed("ControlsPanel"), nullptr);
    Game.PressKey(SDLK_ESCAPE);
    EXPECT_TRUE(Managers::OverlayManager::Instance().IsTopPanel(nullptr));

    // The next start reads the key back.
    Engine::Runtime::Instance().BroadcastQuit();
    // Work started by the change or by the quit may still be writing, so it has to finish before
    // the next start reads the settings.
    GameObjects::BackgroundWork::WaitForAll();
    ASSERT_TRUE(Driver::Boot(Game));
    EXPECT_EQ(InputHelper::Instance().GetKeyTextForAction(0, ActionId(GameAction::Attack), false, false),
              "F");
    // Another action still has its usual key, so reading the settings back changed the attack
    // without disturbing this one.
    EXPECT_EQ(InputHelper::Instance().GetKeyTextForAction(0, ActionId(GameAction::Confirm), false, false),
              "Enter");
}

} // namespace
} // namespace Brindlemoor
