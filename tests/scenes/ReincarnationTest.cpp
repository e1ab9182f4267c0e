// The end of a life: what it leads to, the epitaph, the save, and who may end a life early.

#include "LifeScenesFixture.h"

#include "rules/StatsManager.h"
#include "scenes/reincarnation/ReincarnationScene.h"
#include "simulation/state/ReincarnationRecord.h"

#include <chrono>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::ReincarnationScene;
using Simulation::RodentType;

class ReincarnationTest : public LifeScenesTest {};

// Calls the prediction directly, without opening the scene: first for a life that earns nothing,
// then for one that pays for several levels.
TEST_F(ReincarnationTest, OrbsHeldAtDeathRaiseTheLevelOneRequirementAtATime) {
    auto& world = NewWorld();
    auto& hero = *world.Hero;
    hero.SelectRodentType(RodentType::Beaver);
    const auto& stats = Managers::StatsManager::Instance();
    hero.ReincarnationLevels[RodentType::Beaver] = 2;
    hero.ReincarnationTimes[RodentType::Beaver] = 4;

    hero.ReincarnationPoints[RodentType::Beaver] = 0;
    hero.Orbs = 0;
    // With neither points nor orbs the level and its bonus stay at 2, but the count of lives still
    // goes from 4 to 5.
    Epitaph kept = PredictEpitaph(hero);
    EXPECT_EQ(kept.EndLevel, 2);
    EXPECT_EQ(kept.EndBonus, stats.GetReincarnationBonus(2, RodentType::Beaver));
    EXPECT_EQ(kept.EndTimes, 5);

    // Points for exactly three more levels, and a little over.
    double needed = 0;
    // The hero is at level 2, so the sum takes in the cost of levels 3, 4 and 5. Each level has
    // its own price, which is why they are asked for one by one.
    for (int level = 3; level <= 5; ++level) {
        needed += stats.GetReincarnationPointsRequiredForLevel(level, RodentType::Beaver);
    }
    // Points already held count together with the orbs: 1 plus the exact sum pays for three levels
    // and leaves 1 over.
    hero.ReincarnationPoints[RodentType::Beaver] = 1;
    hero.Orbs = needed;
    const Epitaph raised = PredictEpitaph(hero);
    EXPECT_EQ(raised.EndLevel, 5);
    EXPECT_EQ(raised.EndBonus, stats.GetReincarnationBonus(5, RodentType::Beaver));
}

TEST_F(ReincarnationTest, ADeadHerosLifeIsClosedAndTheReincarnatedWorldSavedAsTheSceneOpens) {
    auto& world = NewWorld();
    world.Hero->SelectRodentType(RodentType::Mouse);
    world.Hero->State = Simulation::CharacterState::Dead;
    world.Hero->Health = 0;
    // A life counts as reborn only with orbs held at its end.
    world.Hero->Orbs = 1;
    ASSERT_TRUE(Managers::GameWorldManager::Instance().SaveState());
    // Saving and loading first means the scene starts from a world as it comes back from disk.
    // From here on the test asks World() and Hero() again, because loading puts another world in
    // place of the one made above.
    ASSERT_TRUE(Managers::GameWorldManager::Instance().LoadState(
        Managers::GameWorldManager::Instance().SavedGames.at(0)));
    ASSERT_EQ(World().Hero->State, Simulation::CharacterState::Dead);

    // Keeps the record of the ending life, since the world moves on to a new record once the scene
    // opens and the two are compared below.
    const auto life = World().CurrentReincarnationRecord;
    // The start date is copied now because the scene moves it back on this same record; the
    // difference is measured further down.
    const auto born = life->StartDate;
    const auto before = std::chrono::system_clock::now();
    Open("ReincarnationScene");
    auto& layout = Find<ScreenLayoutGameObject>();

    EXPECT_EQ(Hero().State, Simulation::CharacterState::PreQuest);
    EXPECT_EQ(Hero().Health, Hero().MaxHealth);
    EXPECT_FALSE(Hero().RodentTypeSelected) << "the next life chooses its rodent";
    EXPECT_EQ(layout.ReincarnationRecord, life);
    EXPECT_NE(World().CurrentReincarnationRecord, life);
    EXPECT_EQ(layout.EndTimes, 1) << "a mouse never reborn before";
    EXPECT_EQ(Hero().GetReincarnationTimes(RodentType::Mouse), 1);

    // The birth shown lies three months to four years before the real one; the death is today.
    const auto movedBack = std::chrono::duration_cast<std::chrono::seconds>(born - life->StartDate).count();
    EXPECT_EQ(movedBack, layout.SecondsAlive);
    // A year of 365 days has 31,536,000 seconds, and a quarter of that is 7,884,000, about 91
    // days. The upper bound, 126,144,000, still fits an int.
    EXPECT_GE(movedBack, 365 * 24 * 60 * 60 / 4);
    EXPECT_LT(movedBack, 4 * 365 * 24 * 60 * 60);
    EXPECT_GE(layout.Died, before);
    EXPECT_EQ(TextAt("Epitaph/Name"), "Mouse");
    EXPECT_NE(TextAt("Epitaph/Dates").find("\r\n-\r\n"), std::string::npos);

    // What was saved is the reincarnated world: reopened, it goes on to the challenges.
    auto& manager = Managers::GameWorldManager::Instance();
    // The test has not saved since the scene opened, so whatever is read here was written by the
    // scene.
    ASSERT_TRUE(manager.LoadState(manager.SavedGames.at(0)));
    EXPECT_EQ(World().Hero->State, Simulation::CharacterState::PreQuest);
    EXPECT_FALSE(World().Hero->RodentTypeSelected);
    EXPECT_EQ(World().Hero->GetReincarnationTimes(RodentType::Mouse), 1);
}

TEST_F(ReincarnationTest, ALanguageChangeRedrawsTheTextsAndKeepsTheDates) {
    NewWorld().Hero->SelectRodentType(RodentType::Mouse);
    Open("ReincarnationScene");
    auto& layout = Find<ScreenLayoutGameObject>();
    // Texts and time of death are noted before the redraw. Working the dates out again would give
    // a later death, and the comparison below would show it.
    const auto dates = TextAt("Epitaph/Dates");
    const auto died = layout.Died;
    // Another language: the same tables with the rodents' names changed.
    auto& manager = Managers::TranslationManager::Instance();
    // The change is made on a copy, which is then handed to the manager, so the translator in use
    // is replaced as a whole.
    auto other = std::make_unique<Simulation::TranslationContainer>(*manager.Translator());
    // The title at index 0 is the mouse's, the rodent this hero has chosen.
    other->Categories.Find("RODENT")->Records.Find("Rodent_Titles")->Values.at(0).Texts.at(0) = "Souris";
    manager.SetTranslator(std::move(other));
    layout.DoTranslation();
    EXPECT_EQ(TextAt("Epitaph/Name"), "Souris");
    EXPECT_EQ(TextAt("Epitaph/Dates"), dates);
    EXPECT_EQ(layout.Died, died);
}

TEST_F(ReincarnationTest, ContinuingLeadsToTheChoiceOfChallenges) {
    NewWorld().Hero->SelectRodentType(RodentType::Mouse);
    Open("ReincarnationScene");
    ClickOn("Epitaph/Continue");
    // The choice of challenges comes up after the switch has run its course; 80 frames cover it.
    Game().Step(80);
    EXPECT_EQ(CurrentScene(), "ChooseChallengesScene");
}

} // namespace
} // namespace Brindlemoor::Testing
