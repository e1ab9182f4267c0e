/*
 * Keeps a map from player id to the engine's player and works out which key or controller element
 * an action is bound to. A text query goes from the player to its device, on to the element maps
 * the engine lists for that device and action, and then through two passes of tests that choose
 * one map to be named. The default maps for keyboard, mouse and pad are built here too and handed
 * to the engine in one configuration. During text entry the letter and digit bindings are taken
 * out of the live keyboard maps, and a saved copy is put back afterwards. Initialize has to run
 * first: until then the lookups find no player and give null or empty text.
 */
#include "shell/input/InputHelper.h"

#include "support/ErrorLog.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace Brindlemoor::Managers {
namespace {

using namespace Engine;
using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

// Whether an element map passes one of the tests of the choice of an action's binding.
bool FirstTest(const ElementMap& map, bool isDualAxis, bool isPositive) {
    // A one-way action wants a full-range element here. A two-way action wants a half-range
    // element whose pole is the half asked for: with isPositive false, a Left key from AxisKey
    // passes, while a stick, stored as Full, does not.
    if (!isDualAxis) {
        return map.Range == AxisRange::Full;
    }
    const Contribution wanted = isPositive ? Contribution::Positive : Contribution::Negative;
    return map.Range != AxisRange::Full && map.Pole == wanted;
}

// The looser test, tried when no map passed the first one. For a two-way action it drops the
// condition on the range, so a full-range element with the right pole can still be chosen.
bool SecondTest(const ElementMap& map, bool isDualAxis, bool isPositive) {
    if (!isDualAxis) {
        return map.Range == AxisRange::Positive && map.Pole == Contribution::Positive;
    }
    return map.Pole == (isPositive ? Contribution::Positive : Contribution::Negative);
}

// Relies on KeyCode holding A to Z and Digit0 to Digit9 as two unbroken runs; another code
// declared between those ends would be set aside during text entry too.
bool IsTypingKey(KeyCode code) {
    return (code >= KeyCode::A && code <= KeyCode::Z) || (code >= KeyCode::Digit0 && code <= KeyCode::Digit9);
}

// Building the default maps.
struct MapBuilder {
    ControllerMap Map;
    explicit MapBuilder(ControllerType type) { Map.Type = type; }

    // The range is Positive and Pole keeps its default, so FirstTest turns such a key down for a
    // one-way query and SecondTest decides about it.
    MapBuilder& Key(GameAction action, KeyCode key) {
        Map.Add({.ActionId = ActionId(action),
                 .Type = ElementType::Button,
                 .Range = AxisRange::Positive,
                 .Code = key});
        return *this;
    }
    // A key that pushes a two-way action one way.
    MapBuilder& AxisKey(GameAction action, KeyCode key, bool positive) {
        // One flag sets both Range and Pole. For Left with `positive` false both are Negative,
        // which is the pair FirstTest looks for in a two-way query with isPositive false.
        Map.Add({.ActionId = ActionId(action),
                 .Type = ElementType::Button,
                 .Range = positive ? AxisRange::Positive : AxisRange::Negative,
                 .Pole = positive ? Contribution::Positive : Contribution::Negative,
                 .Code = key});
        return *this;
    }
    // Mouse and pad elements are known by ElementId, keys by Code. GetJoystickNameForAction reads
    // the first and GetKeyTextForAction the second, so a binding made with the wrong builder
    // method would give the wrong text.
    MapBuilder& Button(GameAction action, int id) {
        Map.Add({.ActionId = ActionId(action),
                 .Type = ElementType::Button,
                 .ElementId = id,
                 .Range = AxisRange::Positive});
        return *this;
    }
    // Gives a button one half of a two-way action, so that DpadLeft and DpadRight together do what
    // one stick axis does.
    MapBuilder& AxisButton(GameAction action, int id, bool positive) {
        Map.Add({.ActionId = ActionId(action),
                 .Type = ElementType::Button,
                 .ElementId = id,
                 .Range = positive ? AxisRange::Positive : AxisRange::Negative,
                 .Pole = positive ? Contribution::Positive : Contribution::Negative});
        return *this;
    }
    // One element covers both directions, so the range is Full and no pole is set. A two-way query
    // therefore passes over the stick in the first pass and takes a D-pad half where one is bound.
    MapBuilder& Stick(GameAction action, int axis) {
        Map.Add({.ActionId = ActionId(action),
                 .Type = ElementType::Axis,
                 .ElementId = axis,
                 .Range = AxisRange::Full});
        return *this;
    }
    // A trigger as a button: its positive half.
    MapBuilder& Trigger(GameAction action, int axis) {
        // The id is an axis number here, not a button number; Type is what tells the two apart.
        Map.Add({.ActionId = ActionId(action),
                 .Type = ElementType::Axis,
                 .ElementId = axis,
                 .Range = AxisRange::Positive});
        return *this;
    }
};

ControllerMap KeyboardDefaults() {
    MapBuilder keys(ControllerType::Keyboard);
    // A row holds the action, its positive key and its negative key, and yields two bindings, so
    // these nine rows make 18. Swapping the two keys of a row reverses that control.
    for (const auto& [action, positive, negative] :
         {std::tuple{GameAction::MoveHorizontal, KeyCode::Right, KeyCode::Left},
          std::tuple{GameAction::MoveHorizontal, KeyCode::D, KeyCode::A},
          std::tuple{GameAction::MoveVertical, KeyCode::Up, KeyCode::Down},
          std::tuple{GameAction::MoveVertical, KeyCode::W, KeyCode::S},
          std::tuple{GameAction::MoveHorizontalMenu, KeyCode::Right, KeyCode::Left},
          std::tuple{GameAction::MoveHorizontalMenu, KeyCode::D, KeyCode::A},
          std::tuple{GameAction::MoveVerticalMenu, KeyCode::Up, KeyCode::Down},
          std::tuple{GameAction::MoveVerticalMenu, KeyCode::W, KeyCode::S},
          std::tuple{GameAction::ScrollTextVertical, KeyCode::PageUp, KeyCode::PageDown}}) {
        keys.AxisKey(action, positive, true).AxisKey(action, negative, false);
    }
    // The digit is one more than the skill's index: Digit1 is Skill0 and Digit6 is Skill5. The
    // digits and E, Q and P count as typing keys, so these bindings are away while a name is
    // typed.
    keys.Key(GameAction::Attack, KeyCode::Space)
        .Key(GameAction::Skill0, KeyCode::Digit1)
        .Key(GameAction::Skill1, KeyCode::Digit2)
        .Key(GameAction::Skill2, KeyCode::Digit3)
        .Key(GameAction::Skill3, KeyCode::Digit4)
        .Key(GameAction::Skill4, KeyCode::Digit5)
        .Key(GameAction::Skill5, KeyCode::Digit6)
        .Key(GameAction::Confirm, KeyCode::Return)
        .Key(GameAction::Cancel, KeyCode::Escape)
        .Key(GameAction::DeleteSaveFile, KeyCode::Delete)
        .Key(GameAction::DeleteLetter, KeyCode::Backspace)
        .Key(GameAction::ConfirmName, KeyCode::Return)
        .Key(GameAction::Help, KeyCode::F1)
        .Key(GameAction::Options, KeyCode::F10)
        .Key(GameAction::OpenMobileDevice, KeyCode::Tab)
        .Key(GameAction::NextMobileScreen, KeyCode::E)
        .Key(GameAction::PreviousMobileScreen, KeyCode::Q)
        .Key(GameAction::MobileTabRight, KeyCode::RightBracket)
        .Key(GameAction::MobileTabLeft, KeyCode::LeftBracket)
        .Key(GameAction::OpenPowerUpPanel, KeyCode::P);
    return keys.Map;
}

ControllerMap MouseDefaults() {
    MapBuilder mouse(ControllerType::Mouse);
    mouse.Button(GameAction::Attack, MouseElement::Left);
    return mouse.Map;
}

ControllerMap PadDefaults() {
    MapBuilder pad(ControllerType::Joystick);
    // The menu actions repeat the stick and D-pad bindings of the movement actions. Menus read
    // MoveHorizontalMenu and MoveVerticalMenu, so a change to one pair has to be made to the other
    // as well if they are to stay alike. Buttons are shared too: South serves Attack, Confirm and
    // EnterLetter.
    pad.Stick(GameAction::MoveHorizontal, PadAxis::LeftX)
        .Stick(GameAction::MoveVertical, PadAxis::LeftY)
        .AxisButton(GameAction::MoveHorizontal, PadButton::DpadRight, true)
        .AxisButton(GameAction::MoveHorizontal, PadButton::DpadLeft, false)
        .AxisButton(GameAction::MoveVertical, PadButton::DpadUp, true)
        .AxisButton(GameAction::MoveVertical, PadButton::DpadDown, false)
        .Stick(GameAction::MoveHorizontalMenu, PadAxis::LeftX)
        .Stick(GameAction::MoveVerticalMenu, PadAxis::LeftY)
        .AxisButton(GameAction::MoveHorizontalMenu, PadButton::DpadRight, true)
        .AxisButton(GameAction::MoveHorizontalMenu, PadButton::DpadLeft, false)
        .AxisButton(GameAction::MoveVerticalMenu, PadButton::DpadUp, true)
        .AxisButton(GameAction::MoveVerticalMenu, PadButton::DpadDown, false)
        .Stick(GameAction::ScrollTextVertical, PadAxis::RightY)
        .Stick(GameAction::ScrollTextHorizontal, PadAxis::RightX)
        .Button(GameAction::Attack, PadButton::South)
        .Button(GameAction::Skill0, PadButton::West)
        .Button(GameAction::Skill1, PadButton::North)
        .Button(GameAction::Skill2, PadButton::LeftShoulder)
        .Button(GameAction::Skill3, PadButton::RightShoulder)
        .Trigger(GameAction::Skill4, PadAxis::LeftTrigger)
        .Trigger(GameAction::Skill5, PadAxis::RightTrigger)
        .Button(GameAction::Confirm, PadButton::South)
        .Button(GameAction::Cancel, PadButton::East)
        .Button(GameAction::DeleteSaveFile, PadButton::North)
        .Button(GameAction::EnterLetter, PadButton::South)
        .Button(GameAction::DeleteLetter, PadButton::West)
        .Button(GameAction::ConfirmName, PadButton::Start)
        .Button(GameAction::Help, PadButton::RightStick)
        .Button(GameAction::Options, PadButton::Start)
        .Button(GameAction::OpenMobileDevice, PadButton::Back)
        .Button(GameAction::NextMobileScreen, PadButton::RightShoulder)
        .Button(GameAction::PreviousMobileScreen, PadButton::LeftShoulder)
        .Button(GameAction::MobileTabRight, PadButton::DpadRight)
        .Button(GameAction::MobileTabLeft, PadButton::DpadLeft)
        .Button(GameAction::OpenPowerUpPanel, PadButton::LeftStick);
    return pad.Map;
}

} // namespace

void InputHelper::Initialize() {
    try {
        // Old entries go first, so a second call starts afresh, and after a failure the map stays
        // empty and GetPlayer returns null.
        Players.clear();
        ElementMaps.clear();
        // Room for sixteen pointers up front, not a limit: the vector grows past it when an action
        // has more bindings.
        ElementMaps.reserve(16);
        Player& player = Engine::Input::Instance().GetPlayer();
        if (player.Id != PLAYER_0_ID) {
            throw std::runtime_error("the engine's player is not player 0");
        }
        // The map holds a pointer to the engine's own player and does not own it.
        Players[PLAYER_0_ID] = &player;
    } catch (const std::exception& failure) {
        ExceptionManager::HandleException("InputHelper.Initialize", failure);
    }
}

Engine::Player* InputHelper::GetPlayer(int playerId) const {
    // A lookup with find leaves the map as it is, where the index operator would add a null entry
    // for an unknown id.
    const auto found = Players.find(playerId);
    return found == Players.end() ? nullptr : found->second;
}

Engine::InputDevice* InputHelper::GetKeyboardForPlayer(int playerId) const {
    Player* player = GetPlayer(playerId);
    return player == nullptr ? nullptr : &player->Keyboard();
}

Engine::InputDevice* InputHelper::GetConnectedJoystick(int playerId) const {
    Player* player = GetPlayer(playerId);
    if (player == nullptr) {
        return nullptr;
    }
    // The first connected controller in the engine's order wins, so with two connected the names
    // come from the first.
    for (InputDevice* joystick : player->Joysticks()) {
        if (joystick->Connected) {
            return joystick;
        }
    }
    return nullptr;
}

bool InputHelper::IsJoystickConnected(int playerId) const {
    return GetConnectedJoystick(playerId) != nullptr;
}

std::string InputHelper::GetJoystickName(int playerId) const {
    const InputDevice* joystick = GetConnectedJoystick(playerId);
    return joystick == nullptr ? std::string() : joystick->Name;
}

// Two passes run over one list, so a map that passes FirstTest late in the list beats an earlier
// one that passes only SecondTest. On the pad, MoveHorizontal has the stick and then DpadRight:
// asked two-way and positive, the first pass skips the stick and returns DpadRight. The result
// points at a map this class does not own, and is null when neither pass finds one.
const Engine::ElementMap* InputHelper::GetActionElementMapForAction(const Engine::InputDevice* controller,
                                                                    int playerId, int action, bool isDualAxis,
                                                                    bool isPositive) {
    // Cleared before the null checks, so that a query that fails leaves no pointers from the
    // previous one in this public list.
    ElementMaps.clear();
    Player* player = GetPlayer(playerId);
    if (controller == nullptr || player == nullptr) {
        return nullptr;
    }
    for (const ElementMap* map : player->ElementMapsForAction(*controller, action)) {
        ElementMaps.push_back(map);
    }
    for (const ElementMap* map : ElementMaps) {
        if (FirstTest(*map, isDualAxis, isPositive)) {
            return map;
        }
    }
    for (const ElementMap* map : ElementMaps) {
        if (SecondTest(*map, isDualAxis, isPositive)) {
            return map;
        }
    }
    return nullptr;
}

std::string InputHelper::GetKeyTextForAction(int playerId, int action, bool isDualAxis, bool isPositive) {
    // The keyboard may be null when the player is unknown; the query turns a null controller into
    // a null map, which the next check catches.
    const ElementMap* map = GetActionElementMapForAction(GetKeyboardForPlayer(playerId), playerId, action,
                                                         isDualAxis, isPositive);
    if (map == nullptr) {
        return {};
    }
    const std::string name(EnumName(map->Code));
    // Length alone decides: a two-character name such as F1 is returned as it is, while F10, with
    // three, goes to the translator when there is one.
    if (name.size() < 3) {
        return name;
    }
    const auto* translator = TranslationManager::Instance().Translator();
    return translator == nullptr ? name : translator->Translate("INPUT", name, 0, 0);
}

std::string InputHelper::GetJoystickNameForAction(int playerId, int action, bool isDualAxis,
                                                  bool isPositive) {
    const InputDevice* joystick = GetConnectedJoystick(playerId);
    const ElementMap* map = GetActionElementMapForAction(joystick, playerId, action, isDualAxis, isPositive);
    if (map == nullptr) {
        return {};
    }
    // The joystick needs no check of its own here: with a null one the query returned null and the
    // method has already left.
    return joystick->ElementName(map->Type, map->ElementId, map->Range);
}

Engine::InputConfiguration InputHelper::DefaultConfiguration() {
    InputConfiguration configuration;
    // Going through the enum registers a new action without further work, but as a Button. A new
    // two-way action must also join the list below to become an Axis.
    for (const auto action : EnumValues<GameAction>()) {
        const bool axis = action == GameAction::MoveHorizontal || action == GameAction::MoveVertical ||
                          action == GameAction::ScrollTextVertical ||
                          action == GameAction::ScrollTextHorizontal ||
                          action == GameAction::MoveHorizontalMenu || action == GameAction::MoveVerticalMenu;
        configuration.Actions.push_back(
            {ActionId(action), std::string(EnumName(action)), axis ? ActionKind::Axis : ActionKind::Button});
    }
    configuration.DefaultMaps = {KeyboardDefaults(), MouseDefaults(), PadDefaults()};
    return configuration;
}

void InputHelper::ApplyDefaultBindings() {
    Engine::Input::Instance().Configure(DefaultConfiguration());
}

void InputHelper::BeginTextEntry() {
    Player* player = GetPlayer(PLAYER_0_ID);
    // The flag protects the saved copy. A second run would save the maps already stripped of their
    // typing keys, and EndTextEntry would then bring back maps without them.
    if (TextEntry || player == nullptr) {
        return;
    }
    TextEntry = true;
    auto& maps = player->Maps(player->Keyboard());
    // A whole copy, taken before anything is removed; KeyboardMapsSetAside hands it out while the
    // live maps are short of keys.
    SetAside = maps;
    for (auto& map : maps) {
        // The ids are gathered first and removed afterwards, because removing during the walk
        // could change the list being walked.
        std::vector<int> typing;
        for (const auto& element : map.Elements()) {
            if (IsTypingKey(element.Code)) {
                typing.push_back(element.Id);
            }
        }
        for (const int id : typing) {
            map.Remove(id);
        }
    }
}

void InputHelper::EndTextEntry() {
    Player* player = GetPlayer(PLAYER_0_ID);
    if (!TextEntry) {
        return;
    }
    TextEntry = false;
    if (player != nullptr) {
        // The saved maps replace the live ones whole, so changes made to the live maps since
        // BeginTextEntry do not outlast it.
        player->Maps(player->Keyboard()) = std::move(SetAside);
    }
    // A moved-from vector has no promised content, and without a player nothing was moved at all;
    // clearing leaves it empty in both cases.
    SetAside.clear();
}

void InputHelper::Reset() {
    // The saved maps are dropped, not written back to the player as EndTextEntry does. Initialize
    // must run again before the next lookup can succeed.
    Players.clear();
    ElementMaps.clear();
    TextEntry = false;
    SetAside.clear();
}

} // namespace Brindlemoor::Managers
