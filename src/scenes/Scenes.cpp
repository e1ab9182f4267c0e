#include "scenes/Scenes.h"

#include "engine/core/Runtime.h"
#include "scenes/combat/CombatScene.h"
#include "shell/SceneKit.h"

namespace Brindlemoor::Scenes {

void RegisterAll() {
    Shell::RegisterShellTemplates();
    // The start-up scene; the loading screen takes its place.
    Engine::Runtime::Instance().RegisterScene("LoadingScene",
                                              [](Engine::Scene& scene) { Shell::SceneCanvas(scene); });
    RegisterCombatScene();
}

} // namespace Brindlemoor::Scenes
