#pragma once
// The game's side of input: its one player, the element bound to an action on a controller, the short
// text of a keyboard binding, whether a controller is connected, and events when bindings or
// controllers change. The bindings themselves and the reading of input belong to the engine.
//
//     auto text = InputHelper::Instance().GetKeyTextForAction(InputHelper::PLAYER_0_ID,
//     ActionId(GameAction::Attack), false, false);

#include "engine/input/Input.h"
#include "shell/input/GameAction.h"
#include "support/Events.h"
#include "support/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace Brindlemoor::Managers {

class InputHelper : public Singleton<InputHelper> {
public:
    static constexpr int PLAYER_0_ID = 0;

    std::map<int, Engine::Player*> Players;
    // Refilled by every element-map query; it holds nothing between calls.
    std::vector<const Engine::ElementMap*> ElementMaps;

    Event<InputHelper&> KeyMappingsChanged;
    Event<InputHelper&> JoystickMappingChanged;

    // Registers the engine's player 0. Failures are reported under "InputHelper.Initialize".
    void Initialize();
    void LoadResources() {}

    [[nodiscard]] Engine::Player* GetPlayer(int playerId) const;
    [[nodiscard]] Engine::InputDevice* GetKeyboardForPlayer(int playerId) const;
    [[nodiscard]] Engine::InputDevice* GetConnectedJoystick(int playerId) const;
    [[nodiscard]] bool IsJoystickConnected(int playerId) const;
    [[nodiscard]] std::string GetJoystickName(int playerId) const;

    [[nodiscard]] const Engine::ElementMap*
    GetActionElementMapForAction(const Engine::InputDevice* controller, int playerId, int action,
                                 bool isDualAxis, bool isPositive);
    [[nodiscard]] std::string GetKeyTextForAction(int playerId, int action, bool isDualAxis, bool isPositive);
    [[nodiscard]] std::string GetJoystickNameForAction(int playerId, int action, bool isDualAxis,
                                                       bool isPositive);

    void OnKeyMappingsChanged() { KeyMappingsChanged.Raise(*this); }
    void OnJoystickMappingChanged() { JoystickMappingChanged.Raise(*this); }

    // The actions and default maps of keyboard, mouse and game controller.
    [[nodiscard]] static Engine::InputConfiguration DefaultConfiguration();
    // Hands the default configuration to the engine (main thread, before any scene reads input).
    static void ApplyDefaultBindings();

    // While a name is typed, letter and digit keys only type: their bindings to actions are set aside
    // until EndTextEntry. Nesting is not supported; a second Begin does nothing.
    void BeginTextEntry();
    void EndTextEntry();
    [[nodiscard]] bool IsTextEntryActive() const { return TextEntry; }
    // The keyboard's whole maps while a name is typed (the live ones lack the typing keys); else none.
    [[nodiscard]] const std::vector<Engine::ControllerMap>* KeyboardMapsSetAside() const {
        return TextEntry ? &SetAside : nullptr;
    }

    // Forgets the player and any set-aside bindings (tests).
    void Reset();

private:
    bool TextEntry = false;
    std::vector<Engine::ControllerMap> SetAside;
};

} // namespace Brindlemoor::Managers
