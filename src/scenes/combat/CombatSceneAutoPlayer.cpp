/*
 * Creates the auto-player under the canvas and links it both ways: it receives the victory panel,
 * the attack control and the skill buttons, and the driver and the maze map receive it. The skill
 * buttons are found by searching the canvas, so the display must be built first.
 */
#include "scenes/combat/CombatSceneAutoPlayer.h"

#include "autoplay/CombatAutoPlayerGameObject.h"
#include "combat_view/battlers/HeroControls.h"
#include "combat_view/hud/HudLayout.h"
#include "combat_view/hud/MazeOverlayGameObject.h"
#include "combat_view/hud/SkillButtonGameObject.h"
#include "scenes/combat/GameWorldUpdaterGameObject.h"

#include <algorithm>

namespace Brindlemoor::GameObjects::CombatScene {

void BuildCombatAutoPlayer(Engine::Node& canvas, GameWorldUpdaterGameObject& driver,
                           MazeOverlayGameObject& map, const HeroControls& controls, const HudParts& parts) {
    auto& autoPlayer = canvas.AddChild("CombatAutoPlayer").Add<AutoPlayers::CombatAutoPlayerGameObject>();
    autoPlayer.QuestVictoryPanel = parts.QuestVictoryPanel;
    autoPlayer.HeroAttackGameObject = controls.Attack;
    for (SkillButtonGameObject* button : canvas.FindAllInDescendants<SkillButtonGameObject>(true)) {
        // Each button goes to the slot of its own index, whatever the tree order; an index outside
        // the array is passed over.
        if (button->Index >= 0 && button->Index < static_cast<int>(autoPlayer.SkillButtons.size())) {
            autoPlayer.SkillButtons[static_cast<std::size_t>(button->Index)] = button;
        }
    }
    driver.CombatAutoPlayer = &autoPlayer;
    map.CombatAutoPlayerGameObject = &autoPlayer;
}

} // namespace Brindlemoor::GameObjects::CombatScene
