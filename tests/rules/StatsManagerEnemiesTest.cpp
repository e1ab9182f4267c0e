/*
 * Checks the StatsManager lookups that start from an Enemy and pick their answer by its flags. One
 * test reads a skill bonus at the enemy's level from the ordinary or the boss table; the other
 * draws a kind assigned to the enemy's quest and time.
 */
#include "rules/StatsManager.h"

#include "simulation/characters/Enemy.h"
#include "simulation/quests/Quest.h"
#include "simulation/stats/ConstantFunction.h"
#include "support/CryptoRandom.h"

#include <gtest/gtest.h>

#include <memory>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;

TEST(StatsManagerEnemiesTest, AnEnemyReadsTheRowOfItsRankAtItsLevel) {
    StatsManager stats;
    // The tables must be filled before the boss row is replaced below. A row is a list of
    // functions, hence at(0) on the result.
    stats.CreateStatFunctions();
    // A boss row that differs from the ordinary one shows which row is read.
    stats.BossSkillBonusFunctions[static_cast<std::size_t>(EnemySkill::Charge)] = {
        std::make_shared<ConstantFunction>(3)};
    Enemy enemy;
    enemy.Level = 1000;
    EXPECT_DOUBLE_EQ(stats.GetEnemySkillBonus(enemy, EnemySkill::Charge).at(0), 349.75);
    enemy.IsBoss = true;
    // Only the flag has changed, so the new value comes from the other table; a constant function
    // stays at 3 even at level 1000.
    EXPECT_DOUBLE_EQ(stats.GetEnemySkillBonus(enemy, EnemySkill::Charge).at(0), 3);
}

TEST(StatsManagerEnemiesTest, AnEnemyTakesAKindAssignedToItsQuestAndTime) {
    Simulation::CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(3); });
    RandomManager::Instance().Initialize();
    StatsManager stats;
    EnemyAvailability boss;
    boss.Name = "Boss";
    boss.SuperBoss = true;
    // The assignment is written by hand, so no pass is needed, and before the kinds are copied
    // into the roster below. Both share quest and time, which leaves IsSuperBoss to tell them
    // apart.
    boss.Quests["Harbour"].Add(TimeOfDay::Dusk);
    EnemyAvailability gull;
    gull.Name = "Gull";
    gull.Quests["Harbour"].Add(TimeOfDay::Dusk);
    stats.EnemyAvailabilities = {boss, gull};

    Quest quest;
    quest.Availability.Key = "Harbour";
    quest.TimeOfDay = TimeOfDay::Dusk;
    Enemy enemy;
    EXPECT_EQ(stats.GetEnemyAvailability(quest, enemy)->Name, "Gull");
    enemy.IsSuperBoss = true;
    EXPECT_EQ(stats.GetEnemyAvailability(quest, enemy)->Name, "Boss");
    Simulation::CryptoRandom::UseSourceFactory({});
}

} // namespace
} // namespace Brindlemoor::Managers
