#include "scenes/Scenes.h"

#include "engine/core/Runtime.h"
#include "scenes/combat/CombatScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/naming/NameCharacterScene.h"
#include "scenes/options/OptionsPanel.h"
#include "shell/SceneKit.h"

namespace Brindlemoor::Scenes {

void RegisterAll() {
    Shell::RegisterShellTemplates();
    RegisterLoadingScene();
    RegisterMainMenuScenes();
    RegisterNamingScene();
    RegisterOptionsPanel();
    RegisterCombatScene();
}

} // namespace Brindlemoor::Scenes
