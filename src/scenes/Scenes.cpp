/*
 * Gathers the registration of the shell's templates, the panels and the scenes behind a single
 * call, made in a fixed order with templates and panels ahead of the scenes.
 */
#include "scenes/Scenes.h"

#include "engine/core/Runtime.h"
#include "panels/Panels.h"
#include "scenes/challenges/ChallengesScene.h"
#include "scenes/combat/CombatScene.h"
#include "scenes/credits/CreditsScene.h"
#include "scenes/face_preview/FacePreviewScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/naming/NameCharacterScene.h"
#include "scenes/options/OptionsPanel.h"
#include "scenes/quest_select/QuestSelectScene.h"
#include "scenes/reincarnation/ReincarnationScene.h"
#include "scenes/rodent_select/RodentSelectScene.h"
#include "scenes/story/StoryScenes.h"
#include "shell/SceneKit.h"

namespace Brindlemoor::Scenes {

// A Register function has no effect until it is called, so a new scene needs its call added here.
// Scenes are then reached by their registered names, as in "ChooseChallengesScene".
void RegisterAll() {
    Shell::RegisterShellTemplates();
    Panels::RegisterPanels();
    RegisterLoadingScene();
    RegisterMainMenuScenes();
    RegisterNamingScene();
    RegisterOptionsPanel();
    RegisterCombatScene();
    RegisterStoryScenes();
    RegisterChooseChallengesScene();
    RegisterRodentTypeSelectScene();
    RegisterQuestSelectScene();
    RegisterReincarnationScene();
    RegisterCreditsScene();
    RegisterFacePreviewScene();
}

} // namespace Brindlemoor::Scenes
