#pragma once
// The achievements screen of the phone: the 180 achievements of every save game as 36 rows of five
// badges, one row a kind and one badge a level. A badge fills with its progress and takes its level's
// colour once achieved; choosing one shows its title, goal and progress beside the rows.

#include "engine/render/Texture.h"
#include "shell/objects/BaseGameObject.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Brindlemoor::Engine {
class Image;
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class Achievement;
}

namespace Brindlemoor::GameObjects::CombatScene::AchievementPanel {

class AchievementDetailsPanelGameObject : public BaseGameObject {
public:
    Engine::Image* Background = nullptr;
    Engine::Image* Gray = nullptr;
    Engine::Image* Color = nullptr;
    Engine::Text* NameText = nullptr;
    Engine::Text* ProgressText = nullptr;
    Engine::Text* GoalText = nullptr;
    // Shown until a badge is chosen.
    Engine::Node* Hint = nullptr;
    std::shared_ptr<Simulation::Achievement> CurrentAchievement;

    void SetAchievement(std::shared_ptr<Simulation::Achievement> achievement,
                        const Engine::Sprite& foreground, const Engine::Sprite& background);
    void ShowAchievementDetails(const Simulation::Achievement& achievement);

protected:
    void OnEnabled() override;
};

// One badge.
class AchievementButtonGameObject : public Engine::Component {
public:
    Engine::Image* Background = nullptr;
    Engine::Image* Gray = nullptr;
    Engine::Image* Foreground = nullptr;
    Engine::Sprite ForegroundSprite;
    Engine::Sprite BackgroundSprite;
    std::shared_ptr<Simulation::Achievement> Achievement;
    AchievementPanel::AchievementDetailsPanelGameObject* AchievementDetailsPanelGameObject = nullptr;

    void OnClick();
};

// One row: the badges of levels 0 to 4.
class AchievementFiveContainerGameObject : public Engine::Component {
public:
    std::array<AchievementButtonGameObject*, 5> AchievementButtons{};
};

class AchievementPanelGameObject : public BaseGameObject {
public:
    // The composite keys of the rows from the top.
    static const std::array<std::string_view, 36> ShowOrder;

    Engine::UiRect* Content = nullptr;
    AchievementDetailsPanelGameObject* AchievementDetailsPanel = nullptr;
    std::vector<AchievementFiveContainerGameObject*> AchievementFiveContainers;
    // A badge chosen by the controller scrolls its row into view.
    Connections MenuScroll;

    // Binds the rows to the shared achievement list, once.
    void BuildAchievementContainers();
    // Fills every badge with its progress and colours the achieved ones.
    void UpdateAchievementContainers();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    bool Built = false;
    bool WasShown = false;
};

} // namespace Brindlemoor::GameObjects::CombatScene::AchievementPanel

namespace Brindlemoor::Panels {
// Fills a phone screen with the achievements.
void BuildAchievementsScreen(Engine::Node& screen);
} // namespace Brindlemoor::Panels
