#include "scenes/Scenes.h"

#include "engine/core/Runtime.h"
#include "scenes/challenges/ChallengesScene.h"
#include "scenes/credits/CreditsScene.h"
#include "scenes/face_preview/FacePreviewScene.h"
#include "scenes/quest_select/QuestSelectScene.h"
#include "scenes/reincarnation/ReincarnationScene.h"
#include "scenes/rodent_select/RodentSelectScene.h"
#include "shell/SceneKit.h"

namespace Brindlemoor::Scenes {

void RegisterAll() {
    Shell::RegisterShellTemplates();
    RegisterChooseChallengesScene();
    RegisterRodentTypeSelectScene();
    RegisterQuestSelectScene();
    RegisterReincarnationScene();
    RegisterCreditsScene();
    RegisterFacePreviewScene();
    // The start-up scene; the loading screen takes its place.
    Engine::Runtime::Instance().RegisterScene("LoadingScene",
                                              [](Engine::Scene& scene) { Shell::SceneCanvas(scene); });
}

} // namespace Brindlemoor::Scenes
