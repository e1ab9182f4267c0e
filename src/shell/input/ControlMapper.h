#pragma once
// The rows of the controls page. A row stands for one action (or one half of a two-way action) on
// the keyboard or on the connected controller; pressing its cell asks the player for a new key,
// button or stick direction, binds it in place of the old one, swaps with the action that had it
// where both are read on one screen, saves every binding and tells the key texts and icons.
//
//     auto& row = rowNode.Add<TextControlMapItemGameObject>();
//     row.GameAction = GameAction::Attack;
//     row.Cell = &cellButton;  row.CellText = &cellLabel;  row.PleaseSelectPanel = &prompt;

#include "engine/input/Rebinding.h"
#include "shell/input/GameAction.h"
#include "shell/objects/BaseGameObject.h"
#include "support/Events.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Button;
class Image;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::GameOptions {

class ControlMapperGameObject : public BaseGameObject {
public:
    Simulation::Input::GameAction GameAction = Simulation::Input::GameAction::Attack;
    bool IsDualAxis = false;
    bool IsPositive = true;
    // Shown while the row listens; its first text is set to ask for the action.
    Engine::Image* PleaseSelectPanel = nullptr;
    // The cell pressed to rebind, and what it shows of the binding.
    Engine::Button* Cell = nullptr;
    Engine::Text* CellText = nullptr;

    [[nodiscard]] Engine::Text* ActionText() const { return ActionLabel; }
    [[nodiscard]] float CloseTimer() const { return Closing; }
    [[nodiscard]] bool IsListening() const;
    // A row listens, or its prompt is still closing: the screen's keys are the rebinding's.
    [[nodiscard]] static bool AnyListening();

    // The action's name: one of "Action_Texts", "Action_Texts_Positive", "Action_Texts_Negative".
    void SetActionText();
    void OnPointerClick();
    void StartListening();
    // Shows the current binding in the cell.
    virtual void Refresh();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;
    // The controller the row binds on, or none.
    [[nodiscard]] virtual Engine::InputDevice* Controller() const = 0;
    // Puts the prompt on the overlay stack.
    virtual void OpenPrompt() = 0;

private:
    void Mapped(const Engine::ElementMap& bound);
    void EndListening();

    Engine::Text* ActionLabel = nullptr;
    float Closing = 0;
    std::unique_ptr<Engine::Rebinding> Listening;
    // The controller's bindings and the replaced one, as they were when listening began.
    std::vector<Engine::ElementMap> Before;
    Engine::ElementMap Old;
    Engine::InputDevice* Device = nullptr;
    ScopedConnection KeyLink;
    ScopedConnection PadLink;
    Connections RebindLinks;
    bool Busy = false;
    static int& BusyRows();
    void SetBusy(bool busy);
};

class TextControlMapItemGameObject : public ControlMapperGameObject {
protected:
    [[nodiscard]] Engine::InputDevice* Controller() const override;
    void OpenPrompt() override;
};

class JoystickControlMapItemGameObject : public ControlMapperGameObject {
public:
    // The picture of the bound element, beside the cell's text.
    Engine::Image* Icon = nullptr;
    void Refresh() override;

protected:
    [[nodiscard]] Engine::InputDevice* Controller() const override;
    void OpenPrompt() override;
};

// The controller page's tab: pressable only while a controller is connected.
class JoystickTabButtonGameObject : public BaseGameObject {
public:
    [[nodiscard]] Engine::Button* Button() const { return OwnButton; }
    void SetButtonState();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Button* OwnButton = nullptr;
    ScopedConnection PadLink;
};

} // namespace Brindlemoor::GameObjects::GameOptions
