#pragma once
// The book of challenges: every vice, a kind to a page. Each row names a vice and, once the hero has
// carried it in some life, says whether it is overcome or what it does.

#include "shell/objects/BaseGameObject.h"
#include "simulation/vices/Vice.h"

#include <vector>

namespace Brindlemoor::Engine {
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene::ChallengesPanel {

class ChallengeDetailsPanelGameObject : public BaseGameObject {
public:
    Engine::Text* NameText = nullptr;
    Engine::Text* EffectText = nullptr;
    void SetChallenge(const Simulation::Vice& vice, bool wasHad);
};

class ChallengesPanelGameObject : public BaseGameObject {
public:
    Engine::UiRect* RecordList = nullptr;
    std::vector<ChallengeDetailsPanelGameObject*> ChallengeDetailsPanels;
    int CurrentPage = 0;
    int TotalPages = 19;
    int PageSize = 20;
    // Names the page's kind of vice, when the scene gives one.
    Engine::Text* PageTitle = nullptr;

    void ChangePage(int direction);
    void ShowPage(int pageNumber);

protected:
    void OnCreated() override;
    void OnEnabled() override;
};

} // namespace Brindlemoor::GameObjects::CombatScene::ChallengesPanel
