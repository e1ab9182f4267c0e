#pragma once
// The map panel of the fight's heads-up display, its marker and wall templates, and the plane arrows.

namespace Brindlemoor::Engine {
class Node;
}

namespace Brindlemoor::GameObjects::CombatScene {

class MazeOverlayGameObject;

// The map: a parchment frame in the top-right corner holding the maze, 330 units square.
MazeOverlayGameObject& BuildMazeMap(Engine::Node& canvas);
// Registers "Prefabs/UI/MazeWall", "Prefabs/UI/MazeBossMarker" and "Prefabs/UI/MazeQuestMarker".
void RegisterMazeMapTemplates();

} // namespace Brindlemoor::GameObjects::CombatScene
