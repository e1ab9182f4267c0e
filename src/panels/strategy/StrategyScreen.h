#pragma once
// The strategy screen of the fight's phone: one power button for the auto-player's master switch and
// one row with a check box for each option the player may set. Changes go straight into the save
// game's strategy plan and are saved with the game at its next save; the screen itself does not save.
// In a hardcore game a notice covers the screen, since no option is in force there.

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/Types.h"

namespace Brindlemoor::Engine {
class Button;
class Image;
class Node;
class Text;
class Toggle;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene::StrategyPanel {

class StrategyScreenGameObject : public BaseGameObject {
public:
    // Shown exactly in a hardcore game.
    Engine::Node* NoHardcorePanel = nullptr;

protected:
    void OnCreated() override;
};

class StrategyPowerButtonGameObject : public BaseGameObject, public ITranslatedText {
public:
    Engine::Button* Button = nullptr;
    Engine::Text* Text = nullptr;
    // The lamp on the button: lit green while the auto-player is on, red while it is off.
    Engine::Image* Lamp = nullptr;

    void TogglePower();
    void SetButtonColor();
    void DoTranslation() override { SetButtonColor(); }

protected:
    void OnEnabled() override;
};

class AutoPlayerOptionPanelGameObject : public BaseGameObject, public ITranslatedText {
public:
    Engine::Text* LabelText = nullptr;
    Engine::Toggle* Toggle = nullptr;
    Simulation::AutoPlayerOption AutoPlayerOption = Simulation::AutoPlayerOption::AutoAttack;

    void DoTranslation() override;
    // Stores the toggle's state as the option's flag.
    void SetValue();

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    ScopedConnection ToggleChanged;
};

} // namespace Brindlemoor::GameObjects::CombatScene::StrategyPanel

namespace Brindlemoor::Panels {

// Fills a phone screen with the strategy screen.
void BuildStrategyScreen(Engine::Node& screen);
// Registers it as the phone's strategy screen.
void RegisterStrategyScreen();

} // namespace Brindlemoor::Panels
