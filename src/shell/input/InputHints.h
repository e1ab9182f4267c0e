#pragma once
// The key or controller button that presses a button, shown on the button's corner: the connected
// controller's picture of the element, else a small badge with the bound key's name. It follows
// every rebinding and every controller coming or going, and shows nothing when nothing is bound.
//
//     AddInputHint(closeButton, GameAction::Cancel);
//     AddInputHints(canvas);   // every button that a key widget presses

#include "shell/input/GameAction.h"
#include "shell/objects/BaseGameObject.h"
#include "support/Events.h"

#include <string_view>

namespace Brindlemoor::Engine {
class Button;
class Node;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::JoystickMenu {

class JoysticButtonImageGameObject;

class InputHintGameObject : public BaseGameObject {
public:
    Simulation::Input::GameAction InputAction = Simulation::Input::GameAction::Confirm;
    bool IsDualAxis = false;
    bool IsPositive = true;
    Engine::Node* KeyBadge = nullptr;
    Engine::Text* KeyText = nullptr;
    JoysticButtonImageGameObject* Icon = nullptr;

    void Refresh();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ScopedConnection KeyLink;
    ScopedConnection PadLink;
};

// Adds the hint to a button (once); returns it.
InputHintGameObject& AddInputHint(Engine::Button& button, Simulation::Input::GameAction action);
// The same on any control's node, for one half of a two-way action when `isDualAxis`.
InputHintGameObject& AddInputHint(Engine::Node& node, Simulation::Input::GameAction action,
                                  bool isDualAxis = false, bool isPositive = true);
// The same on the first node under `root` of that name, if there is one.
void AddInputHint(Engine::Node& root, std::string_view name, Simulation::Input::GameAction action,
                  bool isDualAxis = false, bool isPositive = true);
// Adds hints to every button under `root` that a button-press widget presses with its action, and
// the Cancel hint to its ways back.
void AddInputHints(Engine::Node& root);
// The names of the buttons that Cancel presses where a screen has no Cancel widget of its own.
[[nodiscard]] bool IsBackButtonName(std::string_view name);

} // namespace Brindlemoor::GameObjects::JoystickMenu
