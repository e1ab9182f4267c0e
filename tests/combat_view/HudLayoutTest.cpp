// The laid-out display: every widget finds its art and its wiring, and a skill button starts its skill.

#include "combat_view/hud/HudLayout.h"
#include "combat_view/CombatViewFixture.h"
#include "combat_view/hud/HealthBarGameObjects.h"
#include "combat_view/hud/SkillButtonGameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;

// Builds the whole fight display with BuildCombatHud and tests it through the parts it hands back
// and the widgets found on the canvas. The templates are registered before the scene starts, so
// that they are there when the layout is built. One test follows a press from the button to the
// start callback, and the other opens the victory panel and looks at which scene its cards end up
// in.
class HudLayoutTest : public CombatViewTest {};

TEST_F(HudLayoutTest, TheLaidOutDisplayStartsALearnedSkillAndHidesTheVictoryPanel) {
    RegisterHudTemplates();
    Hero().SkillLevels[Simulation::SkillType::MouseTrap] = 1;
    Hero().CalculateAllStats();
    // Filled up after the recalculation, so that a lack of mana cannot refuse the press.
    Hero().Mana = Hero().MaxMana;
    std::vector<Simulation::SkillType> started;
    HudParts parts;
    Start([&](Engine::Scene&) {
        parts = BuildCombatHud(
            *Canvas, [&](Simulation::SkillType skill, int, double, double) { started.push_back(skill); });
    });
    Game().Step(3);
    ASSERT_NE(parts.HeroHealthBar, nullptr);
    EXPECT_NE(parts.HeroHealthBar->Get<HeroHealthBarGameObject>(), nullptr);
    EXPECT_FALSE(parts.QuestVictoryPanel->IsSelfActive());
    EXPECT_NE(parts.GiverFace, nullptr);
    EXPECT_NE(parts.QuestVices, nullptr);

    const auto buttons = Canvas->FindAllInDescendants<SkillButtonGameObject>();
    ASSERT_EQ(buttons.size(), 6U);
    for (auto* button : buttons) {
        // Six buttons exist whatever the hero knows. Those without a learned skill have a scale of
        // 0.
        EXPECT_EQ(button->GetNode().LocalScale.X, button->Index == 2 ? 1 : 0) << button->Index;
    }
    buttons[2]->GetNode().Get<Engine::Button>()->Invoke();
    EXPECT_EQ(started, (std::vector<Simulation::SkillType>{Simulation::SkillType::MouseTrap}));
}

TEST_F(HudLayoutTest, TheShownVictoryPanelKeepsItsCardsInTheFight) {
    RegisterHudTemplates();
    HudParts parts;
    Start([&](Engine::Scene&) {
        parts = BuildCombatHud(*Canvas, [](Simulation::SkillType, int, double, double) {});
    });
    Game().Step();
    // Counted before the panel opens: cards moved to the persistent scene would raise this number.
    const std::size_t kept = Engine::Runtime::Instance().Persistent().Root().ChildCount();
    parts.QuestVictoryPanel->SetActive(true);
    Game().Step();
    Engine::Node* cards = parts.QuestVictoryPanel->Find("Parchment")->Find("Rewards");
    ASSERT_NE(cards, nullptr) << "the reward cards stay on the panel";
    EXPECT_EQ(&cards->GetScene(), Engine::Runtime::Instance().Current());
    EXPECT_EQ(Engine::Runtime::Instance().Persistent().Root().ChildCount(), kept);
    // The manager is shared through Instance, so the panel is closed here and not left open in it.
    Managers::OverlayManager::Instance().ClosePanel(parts.QuestVictoryPanel->Get<Engine::Image>(), true);
}

} // namespace
} // namespace Brindlemoor::Testing
