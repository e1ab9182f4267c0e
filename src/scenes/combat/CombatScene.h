#pragma once
// The fight scene, "CombatScene": the stage (backdrop, sun and hero's light), the fighters and their
// spawners, the heads-up widgets and the driver that steps them all.

namespace Brindlemoor::Engine {
class Scene;
}

namespace Brindlemoor::Scenes {

void BuildCombatScene(Engine::Scene& scene);
// The scene and the templates its objects make.
void RegisterCombatScene();

} // namespace Brindlemoor::Scenes
