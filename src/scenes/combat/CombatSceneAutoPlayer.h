#pragma once
// Puts the combat auto-player into the fight scene: the driver ticks it, the maze map walks it to
// tapped cells, and it presses the attack control, the skill buttons and the victory panel's continue.

namespace Brindlemoor::Engine {
class Node;
}

namespace Brindlemoor::GameObjects::CombatScene {

class GameWorldUpdaterGameObject;
class MazeOverlayGameObject;
struct HeroControls;
struct HudParts;

void BuildCombatAutoPlayer(Engine::Node& canvas, GameWorldUpdaterGameObject& driver,
                           MazeOverlayGameObject& map, const HeroControls& controls, const HudParts& parts);

} // namespace Brindlemoor::GameObjects::CombatScene
