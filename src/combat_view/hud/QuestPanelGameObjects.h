#pragma once
// The two panels of the quest under way: the quest panel (the life's vices, the bosses still alive,
// the manuscript fragments and the orbs) and the victory panel, which shows who gave the quest and
// reveals its rewards one card at a time while the world stands paused.

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/Types.h"

#include <functional>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Image;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class QuestReward;
class Vice;
struct Face;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects {
class SoundPlayerGameObject;
}

namespace Brindlemoor::GameObjects::CombatScene::QuestPanel {

class QuestPanelGameObject : public BaseGameObject {
public:
    // The vice details widget of the panel, wired by the scene.
    std::function<void(const std::vector<Simulation::Vice>&)> ViceDetailsPanel;

protected:
    void OnEnabled() override;
};

class BossesRemainingTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    [[nodiscard]] static int BossesRemaining(const Simulation::Hero& hero);
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

class ManuscriptTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    Engine::Text* Text = nullptr;
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

class OrbTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    Engine::Text* Text = nullptr;
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

} // namespace Brindlemoor::GameObjects::CombatScene::QuestPanel

namespace Brindlemoor::GameObjects::CombatScene::QuestVictoryPanel {

class QuestVictoryPanelGameObject : public BaseGameObject, public ITranslatedText {
public:
    // The quest giver's face widget, wired by the scene.
    std::function<void(const Simulation::Face&)> FromFacePanel;
    Engine::Text* HeroNameText = nullptr;
    Engine::Text* FromNameText = nullptr;
    void DoTranslation() override;

protected:
    void OnEnabled() override;
};

class VictoryRewardsContainerGameObject : public BaseGameObject {
public:
    static constexpr const char* CardFolder = "Prefabs/UI/QuestRewards/";
    float DelayBetweenReveals = 0.6F;
    float Timer = 0;
    int CurrentReveal = 0;
    SoundPlayerGameObject* SoundPlayer = nullptr;

    void ShowReward();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class VictoryRewardPanelGameObject : public BaseGameObject {
public:
    virtual void SetReward(const Simulation::QuestReward& reward) = 0;
};

class ViceRewardPanelGameObject : public VictoryRewardPanelGameObject {
public:
    Engine::Text* Text = nullptr;
    void SetReward(const Simulation::QuestReward& reward) override;
};
class OrbRewardPanelGameObject : public VictoryRewardPanelGameObject {
public:
    Engine::Text* Text = nullptr;
    void SetReward(const Simulation::QuestReward& reward) override;
};
class GemRewardPanelGameObject : public VictoryRewardPanelGameObject {
public:
    Engine::Image* Image = nullptr;
    Engine::Text* Text = nullptr;
    void SetReward(const Simulation::QuestReward& reward) override;
};
class CraftingMaterialRewardPanelGameObject : public VictoryRewardPanelGameObject {
public:
    Engine::Image* Image = nullptr;
    Engine::Text* Text = nullptr;
    void SetReward(const Simulation::QuestReward& reward) override;
};
class ItemRewardPanelGameObject : public VictoryRewardPanelGameObject {
public:
    Engine::Image* Image = nullptr;
    Engine::Text* NameText = nullptr;
    Engine::Text* StoryText = nullptr;
    void SetReward(const Simulation::QuestReward& reward) override;
};
class ArmyRankRewardPanelGameObject : public VictoryRewardPanelGameObject {
public:
    Engine::Text* Text = nullptr;
    void SetReward(const Simulation::QuestReward& reward) override;
};
class AncientManuscriptRewardPanelGameObject : public VictoryRewardPanelGameObject {
public:
    Engine::Image* Image = nullptr;
    void SetReward(const Simulation::QuestReward& reward) override;
};
class RuneRecipeRewardPanelGameObject : public VictoryRewardPanelGameObject {
public:
    Engine::Text* Text = nullptr;
    void SetReward(const Simulation::QuestReward& reward) override;
};
class RunesRewardPanelGameObject : public VictoryRewardPanelGameObject {
public:
    Engine::Text* CategoryText = nullptr;
    Engine::Text* AmountText = nullptr;
    void SetReward(const Simulation::QuestReward& reward) override;
};

// The crafting material's sprite in the misc-items sheet.
[[nodiscard]] int CraftingMaterialSprite(Simulation::CraftingMaterial material);
// A number as a plain decimal, without the game's K and M.
[[nodiscard]] std::string PlainNumber(double value);

} // namespace Brindlemoor::GameObjects::CombatScene::QuestVictoryPanel
