// The skills screen, the power-up panel and the hero's stat texts, pressed with the mouse.

#include "panels/GearFixture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/equipment/GearScreens.h"
#include "panels/powerups/HeroStatTexts.h"
#include "panels/powerups/PowerUpPanelGameObjects.h"
#include "panels/skills/SkillPanelGameObjects.h"
#include "shell/OverlayManager.h"
#include "support/Extensions.h"

#include <gtest/gtest.h>

#include <string>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using Simulation::HeroPowerType;
using Simulation::SkillType;

// Works the skills, power-up and stats screens through mouse presses and direct calls, and
// compares their texts with values taken from the hero, the text tables and the saved game. The
// hero's levels, points and rodent are set before a screen is shown. TextOf answers <hidden> for a
// node that is not found, so a missing text fails its comparison with a readable value instead of
// a null access. Show serves the plain screens, while ShowPowerUps builds a scene of its own,
// because the panel also drives a badge outside itself.
std::string TextOf(std::string_view name) {
    Engine::Node* node = Driver::FindNamed(name);
    return node == nullptr ? std::string("<hidden>") : node->Get<Engine::Text>()->Content();
}

class SkillsAndPowerUpsTest : public GearTest {
protected:
    // The power-up panel over a canvas that also holds a stand-in for the display's badge.
    PowerUpPanel::PowerUpPanelGameObject& ShowPowerUps() {
        Engine::Runtime::Instance().RegisterScene("PowerUps", [](Engine::Scene& scene) {
            Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
            Engine::Node& badge = Theme::Group(canvas, {.Size = {96, 96}}, "Badge");
            auto& pulse = badge.Add<PowerUpPanel::PowerUpPanelButtonGameObject>();
            // The panel gets the badge's object by pointer. BadgeScale later reads the effect: 1
            // while a point waits and 0 when none is left.
            Panels::BuildPowerUpPanel(canvas).PowerUpPanelButton = &pulse;
        });
        Engine::Runtime::Instance().LoadSceneNow("PowerUps");
        EXPECT_TRUE(Driver::WaitForScene(Game(), "PowerUps"));
        return Find<PowerUpPanel::PowerUpPanelGameObject>();
    }
    static float BadgeScale() {
        return Engine::Runtime::Instance().Current()->Root().Find("Canvas/Badge")->LocalScale.X;
    }
    bool Saved() const {
        // The list is loaded again before each look, so a save the panel has just made is counted.
        Managers::GameWorldManager::Instance().LoadSavedGames();
        return !Managers::GameWorldManager::Instance().SavedGames.empty();
    }
};

TEST_F(SkillsAndPowerUpsTest, TheSkillsScreenReadsALearnedSkillAndSaysWhenAnUnlearnedOneComes) {
    // The level is set before Show because the screen opens on skill 0, which the name check below
    // ties to DoubleStrike.
    Hero().SkillLevels[SkillType::DoubleStrike] = 2;
    Show(Panels::BuildSkillsScreen);
    const auto& translator = *Managers::TranslationManager::Instance().Translator();

    // Skill 0 is shown on opening.
    EXPECT_EQ(TextOf("Name"),
              translator.Translate("SKILLS", "Skill_Titles", 0, static_cast<int>(SkillType::DoubleStrike)));
    EXPECT_EQ(TextOf("Level"), "Level 2");
    EXPECT_TRUE(Shown("UsesLeft"));
    EXPECT_NE(TextOf("Description").find('%'), std::string::npos) << TextOf("Description");
    EXPECT_EQ(TextOf("Description").find('{'), std::string::npos) << "every placeholder is filled";

    Press("Skill5");
    // The definition at the same index as the pressed button supplies the level that the text has
    // to name.
    const auto& definition =
        Managers::StatsManager::Instance().GetSkillsForRodent(Simulation::RodentType::Mouse)[5];
    EXPECT_EQ(TextOf("Name"), translator.Translate("UI", "Text_Unknown"));
    EXPECT_EQ(TextOf("Description"),
              "Learned at hero level " + Extensions::ToGameStringFormat(definition.RequiredLevel) + ".");
    EXPECT_FALSE(Shown("UsesLeft"));
    EXPECT_FALSE(Shown("MoreTimes"));
    // The cost is shown for an unlearned skill too. A skill that costs nothing leaves the text
    // empty instead of showing 0.
    const double cost = Hero().GetSkillManaCost(SkillType::Assassinate);
    EXPECT_EQ(TextOf("ManaCost"), cost > 0 ? "Mana: " + Extensions::ToGameStringFormat(cost) : "");
}

TEST_F(SkillsAndPowerUpsTest, EachRodentShowsItsOwnSixSkillIcons) {
    for (const auto rodent : {Simulation::RodentType::Mouse, Simulation::RodentType::Weasel}) {
        Hero().RodentType = rodent;
        Show(Panels::BuildSkillsScreen);
        const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/skills_active");
        for (int i = 0; i < 6; ++i) {
            const auto* icon = Driver::FindNamed("Skill" + std::to_string(i) + "/Icon")->Get<Engine::Image>();
            // The sheet holds six frames for each rodent in the order of the enum's values: the
            // third icon of a rodent with the value 1 is frame 2 + 6 * 1 = 8.
            const auto expected =
                sheet->Frame(static_cast<std::size_t>(i + 6 * static_cast<int>(rodent))).Region;
            EXPECT_EQ(icon->Picture.Region.X, expected.X) << i;
            EXPECT_EQ(icon->Picture.Region.Y, expected.Y) << i;
        }
    }
}

TEST_F(SkillsAndPowerUpsTest, SpendingTheLastPointClosesThePanelResumesTheFightAndSaves) {
    // With a single point, one press is enough to reach the end of the points.
    Hero().LevelPoints = 1;
    Hero().Level = 5;
    auto& panel = ShowPowerUps();
    EXPECT_EQ(BadgeScale(), 1.0F) << "a point waits";
    panel.Open();
    Game().Step();
    EXPECT_TRUE(World->IsPaused);
    EXPECT_EQ(TextOf("ReachedLevel"), "You have reached level 5.");
    EXPECT_EQ(TextOf("PointsLeft"), "Power points to spend: 1");
    // The strength is copied before the press, so the checks compare with the old number and not
    // with the raised one.
    const double strength = Hero().PowerLevels[HeroPowerType::Strength];
    EXPECT_EQ(TextOf("PowerStrength/Next"),
              Extensions::ToGameStringFormat(Hero().GetPowerLevel(HeroPowerType::Strength, 1)));

    Press("PowerStrength/Raise");
    EXPECT_EQ(Hero().PowerLevels[HeroPowerType::Strength], strength + 1);
    EXPECT_EQ(Hero().LevelPoints, 0);
    EXPECT_FALSE(panel.IsOpen());
    // Opening the panel paused the world, so spending the last point has to lift the pause and
    // leave the clock running at full speed, or the fight would not go on.
    EXPECT_FALSE(World->IsPaused);
    EXPECT_EQ(Engine::GameClock::Instance().TimeScale(), 1.0F);
    EXPECT_EQ(BadgeScale(), 0.0F);
    ASSERT_TRUE(Saved());
    auto& worlds = Managers::GameWorldManager::Instance();
    ASSERT_TRUE(worlds.LoadState(worlds.SavedGames.front()));
    // The fixture's own hero already has the raised strength in memory, so the value is read
    // through the manager after loading, which shows that it reached the save.
    EXPECT_EQ(worlds.GameWorld->Hero->PowerLevels[HeroPowerType::Strength], strength + 1);
}

TEST_F(SkillsAndPowerUpsTest, ARaiseWithNoPointLeftChangesNothingStaysDisabledAndStillSaves) {
    auto& panel = ShowPowerUps();
    EXPECT_EQ(BadgeScale(), 0.0F);
    panel.Open();
    Game().Step();
    auto* button = Find<PowerUpPanel::LevelUpHeroButtonGameObject>().GetNode().Get<Engine::Button>();
    EXPECT_FALSE(button->IsInteractable());
    // This is a copy, so the comparison after the press is with the levels as they were before it.
    const auto powers = Hero().PowerLevels;
    // Invoke goes to the button directly and not through the mouse, so the powers have to stay as
    // they are even when the raise is asked for without a point.
    button->Invoke();
    EXPECT_EQ(Hero().PowerLevels, powers);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(Saved());
}

TEST_F(SkillsAndPowerUpsTest, StatTextsFormatTheirNumbersAndLookAPointAhead) {
    using HeroTexts::Percent;
    // The first argument is a fraction and the second the number of decimals: 0.0125 with 3
    // decimals gives 1.250%.
    EXPECT_EQ(Percent(0.25, 2), "25.00%");
    EXPECT_EQ(Percent(7.5 / 15, 1), "50.0%");
    EXPECT_EQ(Percent(0.0125, 3), "1.250%");

    Show(Panels::BuildStatsScreen);
    // Both texts are used without a node, since Value takes the hero as an argument. FutureLevels
    // is the number of points to look ahead: now keeps its default and matches 0, ahead matches 1.
    HeroTexts::HeroHPTextGameObject now;
    HeroTexts::HeroHPTextGameObject ahead;
    ahead.FutureLevels = 1;
    // If an extra point left the maximum unchanged, the checks below could not tell a text that
    // looks ahead from one that ignores FutureLevels.
    EXPECT_LT(Hero().CalculateMaxHealth(0), Hero().CalculateMaxHealth(1)) << "vitality drives health";
    EXPECT_EQ(now.Value(Hero()), Extensions::ToGameStringFormat(Hero().CalculateMaxHealth(0)));
    EXPECT_EQ(ahead.Value(Hero()), Extensions::ToGameStringFormat(Hero().CalculateMaxHealth(1)));
    EXPECT_EQ(HeroTexts::HeroCHDTextGameObject().Value(Hero()),
              Extensions::ToGameStringFormat(Hero().CalculateCriticalDamageMultiplier(0)) + "x");
    EXPECT_EQ(TextOf("Text_Stat_Health/Value"), now.Value(Hero()));
    EXPECT_EQ(TextOf("Text_Stat_HealthRegen/Value").find("every 10 seconds") != std::string::npos, true);
}

} // namespace
} // namespace Brindlemoor::Testing
