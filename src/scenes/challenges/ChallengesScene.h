#pragma once
// Before each new life the player takes on challenges: the vices the life will carry. The scene draws
// how many this life gets, offers a few at a time, and stores the picks on the hero; the player may
// also let the rest be drawn at random.

#include "panels/challenges/ChallengesPanel.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/vices/Vice.h"

#include <vector>

namespace Brindlemoor::Engine {
class Image;
class Node;
class Scene;
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects {
class MusicPlayerGameObject;
class SoundPlayerGameObject;
} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::GameObjects::CombatScene::ChooseChallengesScene {

class SceneCoordinatorGameObject : public BaseGameObject {
public:
    Engine::Node* IntroPanel = nullptr;
    Engine::Node* ChoicePanel = nullptr;
    // One per vice offered at a time.
    std::vector<Engine::Node*> ChoicePanels;
    std::vector<Engine::Text*> ChoiceTexts;
    GameObjects::SoundPlayerGameObject* SoundPlayer = nullptr;
    std::vector<Simulation::Vice> VicesSelectedSoFar;
    std::vector<Simulation::Vice> VicesToChooseFrom;
    int VicesToChoose = 0;
    GameObjects::MusicPlayerGameObject* MusicPlayer = nullptr;
    // How many challenges the life takes, on the letter; how many picks are left, over the cards.
    Engine::Text* IntroCountText = nullptr;
    Engine::Text* CountText = nullptr;

    void StartMakingChoices();
    void ChooseChallenge(int index);
    void SkipMakingChoices();
    void AllVicesChosen();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void GetRandomVices();
    [[nodiscard]] std::vector<int> Excluded() const;
    void StartMusic();
    void ShowCount();
    ScopedConnection FanfareEnded;
    bool Finished = false;
};

} // namespace Brindlemoor::GameObjects::CombatScene::ChooseChallengesScene

namespace Brindlemoor::GameObjects::CombatScene::ChooseChallengesScene {
void BuildChooseChallengesScene(Engine::Scene& scene);
}

namespace Brindlemoor::Scenes {
void RegisterChooseChallengesScene();
}
