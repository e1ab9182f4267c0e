#pragma once
// The choice of the rodent for a new life: six rodents, the locked ones dark and still, a floating
// arrow over the chosen one, a book about it (story, lasting bonus, skills, the life's vices and
// relics), and the birth of the new hero.

#include "panels/quest/ViceDetailsPanel.h"
#include "rules/StoryManager.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/Types.h"
#include "simulation/vices/Vice.h"
#include "support/EnumInfo.h"

#include <array>
#include <optional>
#include <vector>

namespace Brindlemoor::Engine {
class Animator;
class Button;
class Image;
class Node;
class Puppet;
class Scene;
class ScrollView;
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects {
class FacePanelGameObject;
}

namespace Brindlemoor::GameObjects::RodentTypeSelectScene {

class ScreenLayoutGameObject : public BaseGameObject, public ITranslatedText {
public:
    static constexpr std::size_t SkillsPerRodent = 6;

    Engine::Text* NameText = nullptr;
    Engine::Text* LatinText = nullptr;
    Engine::Text* ClassText = nullptr;
    Engine::Text* StoryText = nullptr;
    Engine::Text* ReincarnationText = nullptr;
    Engine::Text* BonusText = nullptr;
    std::array<Engine::Image*, SkillsPerRodent> SkillImages{};
    std::array<Engine::Text*, SkillsPerRodent> SkillNameTexts{};
    std::array<Engine::Text*, SkillsPerRodent> SkillBonusTexts{};

    Engine::Animator* BeaverAnimator = nullptr;
    Engine::Animator* MouseAnimator = nullptr;
    Engine::Animator* CapyabaraAnimator = nullptr;
    Engine::Animator* RatAnimator = nullptr;
    Engine::Animator* WeasalAnimator = nullptr;
    Engine::Animator* PorcupineAnimator = nullptr;

    Engine::Image* RodentSelectArrow = nullptr;
    // The arrow's anchored place over each rodent, by rodent type.
    EnumArray<Simulation::RodentType, float> RodentArrowX{};
    EnumArray<Simulation::RodentType, float> RodentArrowY{};
    float ArrowFloatDistance = 40;
    float ArrowFloatSpeed = 60;
    float RodentArrowLowest = 0;
    float RodentArrowCurrentX = 0;
    float RodentArrowCurrentY = 0;
    float RodentArrowDirection = 1;

    float MinAnimateTime = 4;
    float MaxAnimateTime = 9;
    float BeaverAnimateCounter = 0;
    float MouseAnimateCounter = 0;
    float CapybaraAnimateCounter = 0;

    Engine::ScrollView* ScrollRect = nullptr;
    Engine::UiRect* StoryTextContent = nullptr;
    Engine::Image* TextPanel = nullptr;
    Engine::Image* SkillsPanel = nullptr;

    Simulation::RodentType SelectedRodentType = Simulation::RodentType::Mouse;
    std::vector<std::optional<Simulation::HeroBackgroundStory>> Stories;

    void SetSelectedRodentType(Simulation::RodentType rodentType);
    void DoTranslation() override;
    void ChangeScrollRect();
    // The animator of a rodent's portrait.
    [[nodiscard]] Engine::Animator* AnimatorFor(Simulation::RodentType rodentType) const;

protected:
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void Flourish(float& counter, float dt, Simulation::RodentType first, Simulation::RodentType second);
    float DrawAnimateTime() const;
};

class ChangeRodentGameObject : public BaseGameObject {
public:
    RodentTypeSelectScene::ScreenLayoutGameObject* ScreenLayoutGameObject = nullptr;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    Engine::Animator* Animator = nullptr;
    // The figure: white when the rodent is free to choose, black while it is still locked.
    Engine::Puppet* Image = nullptr;

    void ChangeRodentType();

protected:
    void OnCreated() override;
};

class RotateRodentGameObject : public BaseGameObject {
public:
    RodentTypeSelectScene::ScreenLayoutGameObject* ScreenLayoutGameObject = nullptr;
    std::vector<Simulation::RodentType> ScrollOrder;

    void ScrollRodent(int direction);

protected:
    void OnCreated() override;
};

class BirthPanelGameObject;

class ContinueButtonGameObject : public BaseGameObject {
public:
    RodentTypeSelectScene::ScreenLayoutGameObject* ScreenLayoutGameObject = nullptr;
    RodentTypeSelectScene::BirthPanelGameObject* BirthPanelGameObject = nullptr;
    Engine::Button* Button = nullptr;
    void OnClick();
};

class BirthPanelGameObject : public BaseGameObject, public ITranslatedText {
public:
    GameObjects::FacePanelGameObject* FacePanelGameObject = nullptr;
    Engine::Text* ViceText = nullptr;
    // The node shown and hidden as the panel.
    Engine::Node* Panel = nullptr;

    void Show();
    void DoTranslation() override;

protected:
    void OnEnabled() override;
};

// The vices of the life, one per line, joined without a break after the last.
std::string BirthViceText(const std::vector<Simulation::Vice>& vices);

class ChangeBookPageGameObject : public BaseGameObject {
public:
    Engine::Node* PageToShow = nullptr;
    Engine::Node* PageToHide = nullptr;
    void ChangePage();
};

// The relics the hero carries into the life, by name: the game has no item pictures yet.
class AncientRelicsPanelGameObject : public BaseGameObject {
public:
    std::vector<Engine::Text*> Relics;

protected:
    void OnEnabled() override;
};

using GameObjects::ViceDetailsPanelGameObject;

class ViceOvercomeTextGameObject : public HeroCalculcatedStatsGameObject, public ITranslatedText {
public:
    Engine::Text* Text = nullptr;
    void DoTranslation() override;
    void DoUpdate(Simulation::Hero& hero) override;

protected:
    void OnEnabled() override;
};

void BuildRodentTypeSelectScene(Engine::Scene& scene);

} // namespace Brindlemoor::GameObjects::RodentTypeSelectScene

namespace Brindlemoor::Scenes {
void RegisterRodentTypeSelectScene();
}
