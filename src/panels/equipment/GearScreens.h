#pragma once
// The gear screens of the fight's phone: equipment, relics, skills and the hero's stats; and the
// power-up panel, which is a panel of its own over the fight.

namespace Brindlemoor::Engine {
class Node;
}

namespace Brindlemoor::GameObjects::CombatScene::PowerUpPanel {
class PowerUpPanelGameObject;
}

namespace Brindlemoor::Panels {

// Each fills a node of the phone's screen size. A screen reads the hero afresh each time its node
// becomes active, so the phone shows and hides screens by activating them.
void BuildEquipmentScreen(Engine::Node& screen);
void BuildRelicsScreen(Engine::Node& screen);
void BuildSkillsScreen(Engine::Node& screen);
void BuildStatsScreen(Engine::Node& screen);

// The power-up panel under the fight's canvas, closed; `Open` shows it and pauses the fight.
GameObjects::CombatScene::PowerUpPanel::PowerUpPanelGameObject& BuildPowerUpPanel(Engine::Node& canvas);

// Registers the four screens with the phone.
void RegisterGearScreens();

} // namespace Brindlemoor::Panels
