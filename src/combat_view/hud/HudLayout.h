#pragma once
// The fight's heads-up display, laid out for a thumb at 1920 x 1080: the hero's card in the top-left
// corner (face, level, bones, health and mana, zone and orbs, the power-up badge), the card of the
// enemy in front at the top centre, the notice line under it, the buffs down the left, the six skill
// buttons along the bottom, the quest button by the map, the quest panel and the victory panel.

#include "simulation/Types.h"

#include <functional>
#include <vector>

namespace Brindlemoor::Engine {
class Node;
}

namespace Brindlemoor::Simulation {
class Vice;
struct Face;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::CombatScene {

class HeroGameObject;

// What the display needs from widgets of other screens, wired by the scene.
struct HudLinks {
    // The power-up panel's opening, for the badge that shows while power points wait.
    std::function<void()> OpenPowerUps;
    // The vice details of the quest panel.
    std::function<void(const std::vector<Simulation::Vice>&)> ShowVices;
    // The quest giver's face on the victory panel.
    std::function<void(const Simulation::Face&)> ShowGiverFace;
};

// The nodes of the display that the hero view drives.
struct HudParts {
    Engine::Node* HeroHealthBar = nullptr;
    Engine::Node* QuestVictoryPanel = nullptr;
    // Empty places for the widgets of other screens: the quest giver's face on the victory panel
    // (180 x 180) and the vice details on the quest panel (840 x 300).
    Engine::Node* GiverFace = nullptr;
    Engine::Node* QuestVices = nullptr;
};

// Builds the display under the scene's canvas; skills start through `startSkill`.
HudParts BuildCombatHud(Engine::Node& canvas,
                        const std::function<void(Simulation::SkillType, int, double, double)>& startSkill,
                        const HudLinks& links = {});
// The same for the scene's hero view, which is handed its health bar, its text spawner and the
// victory panel.
HudParts BuildCombatHud(Engine::Node& canvas, HeroGameObject& hero, const HudLinks& links = {});
// Registers the buff icon and the reward cards.
void RegisterHudTemplates();

} // namespace Brindlemoor::GameObjects::CombatScene
