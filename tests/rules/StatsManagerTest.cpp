/*
 * Checks the numbers StatsManager hands to the rest of the game. After CreateStatFunctions has
 * filled the curve tables, queries for heroes, enemies, items, skills and crafting are compared
 * with worked values at low levels, at caps and just beside steps. Other tests cover the size of
 * the tables, failing indexes, static helpers that need no tables, and the text dump. The last
 * test uses the shared instance instead of a local one, because Initialize installs a hook in the
 * global quest rule sources.
 */
#include "rules/StatsManager.h"

#include "simulation/characters/Hero.h"
#include "simulation/quests/QuestAvailability.h"
#include "simulation/quests/QuestRuleSources.h"
#include "simulation/skills/SkillCalculator.h"
#include "simulation/stats/PolynomialFunction.h"
#include "support/ErrorLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;
using SM = StatsManager;

// The queries read tables that CreateStatFunctions fills, so it has to run before any of them.
// Full initialisation isn't needed, which keeps these tests away from global state.
class StatsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Stats.CreateStatFunctions(); }
    StatsManager Stats;
};

// Some constants are single-precision values widened to double: 0.55F becomes 0.550000011920929.
// The narrow tolerance and the inequality with 0.55 pin that down, so retyping such a constant as
// a plain double literal fails here.
TEST(StatsManagerConstantsTest, HoldTheirSinglePrecisionAndDerivedValues) {
    EXPECT_NEAR(SM::INITIAL_ATTACKS_PER_SECOND, 0.550000011920929, 1e-15);
    EXPECT_NE(SM::INITIAL_ATTACKS_PER_SECOND, 0.55);
    EXPECT_NEAR(SM::MAX_HEALTH_REGEN, 0.100000001490116, 1e-15);
    EXPECT_FLOAT_EQ(SM::MAZE_VISIBLE_RADIUS, 6400);
    EXPECT_FLOAT_EQ(SM::MAZE_CELL_HALF_SIZE, 10);
    EXPECT_FLOAT_EQ(SM::MAZE_CELL_QUARTER_SIZE, 5);
    // These two constants are tied together, so changing one without the other fails.
    EXPECT_DOUBLE_EQ(SM::MAX_DEXTERITY_ACTION_SPEED, SM::HERO_LEVEL_CEILING);
    // The radius is squared: 79 units away is near, 81 is not.
    EXPECT_LE(79.0F * 79.0F, SM::MAZE_VISIBLE_RADIUS);
    // Compare a squared distance with this constant, never a plain one: 79 squared is 6241 and 81
    // squared is 6561, on either side of 6400, so the edge lies at 80 units.
    EXPECT_GT(81.0F * 81.0F, SM::MAZE_VISIBLE_RADIUS);
}

// One row of the table below: a label for failure messages, a call to make and the result it
// should give.
struct QueryCase {
    const char* Name;
    // The manager is passed as const, so a query that changed the manager wouldn't compile here.
    // Each lambda takes "auto&" and so works with the const reference.
    std::function<double(const StatsManager&)> Query;
    double Expected;
};

// Many rows probe a curve at level 1 and again at its cap. Critical chance shows why 1751 is asked
// so often: it rises evenly from 0 at level 1, so 876 is 875 of 1750 steps and gives 0.5, and 1751
// gives 1. The shield row pair sits right at a cap: 490 gives 1 + 489 * 0.1 = 49.9, and one level
// more reaches 50.
TEST_F(StatsManagerTest, QueriesGiveTheWorkedValues) {
    using enum RodentType;
    // Orbs step up at each multiple of 12: 11 / 12 is 0 and gives 1, 12 gives 2, 23 still gives 2
    // and 24 gives 3. The skill costs fit half the level with ties rounded to even, at least 1 and
    // at most 10: level 3 gives 1.5 and costs 2, level 5 gives 2.5 and also costs 2. Boss damage
    // at level 1 is four times the enemy's, 4 * 1.1110101 = 4.4440404. Mana depends on the rodent,
    // and the Weasel has none.
    const std::vector<QueryCase> cases{
        {"weapon bonus at 1", [](auto& s) { return s.GetMainItemBonus(EquipSlot::Weapon, 1); }, 2},
        {"weapon bonus at 10", [](auto& s) { return s.GetMainItemBonus(EquipSlot::Weapon, 10); }, 20},
        {"shield bonus at 1", [](auto& s) { return s.GetMainItemBonus(EquipSlot::Shield, 1); }, 1},
        {"shield bonus at 490", [](auto& s) { return s.GetMainItemBonus(EquipSlot::Shield, 490); }, 49.9},
        {"shield bonus capped at 491", [](auto& s) { return s.GetMainItemBonus(EquipSlot::Shield, 491); },
         50},
        {"gloves bonus at 1", [](auto& s) { return s.GetMainItemBonus(EquipSlot::Gloves, 1); }, 1},
        {"gloves bonus cap", [](auto& s) { return s.GetMainItemBonus(EquipSlot::Gloves, 500); },
         363.636355754758},
        {"ring bonus at 5", [](auto& s) { return s.GetMainItemBonus(EquipSlot::Ring, 5); }, 2},
        {"boots bonus cap", [](auto& s) { return s.GetMainItemBonus(EquipSlot::Boots, 900); }, 300},
        {"skill level secondary cap",
         [](auto& s) { return s.GetItemSecondaryBonus(SecondaryBonusCategory::SkillLevel, 800); }, 95},
        {"active time secondary cap",
         [](auto& s) { return s.GetItemSecondaryBonus(SecondaryBonusCategory::SkillActiveTime, 800); }, 500},
        {"health secondary at 3",
         [](auto& s) { return s.GetItemSecondaryBonus(SecondaryBonusCategory::HealthBonus, 3); }, 6},
        {"lifesteal effect",
         [](auto& s) { return s.GetItemSpecialEffect(SpecialEffectCategory::Lifesteal, 9); }, 2.5},
        {"last special effect",
         [](auto& s) {
             // Asking for the final category shows that the table reaches its end, as a table one
             // row short would throw.
             return s.GetItemSpecialEffect(SpecialEffectCategory::InvertebrateDamageReduction, 1);
         },
         5},
        {"porcupine mana", [](auto& s) { return s.GetHeroMana(Porcupine, 700); }, 50},
        {"weasel mana", [](auto& s) { return s.GetHeroMana(Weasel, 700); }, 0},
        {"mouse mana", [](auto& s) { return s.GetHeroMana(Mouse, 3); }, 100},
        {"porcupine mana regen", [](auto& s) { return s.GetHeroManaRegen(Porcupine, 900); }, 0.5},
        {"weasel mana regen", [](auto& s) { return s.GetHeroManaRegen(Weasel, 900); }, 0},
        {"rat mana regen at 1", [](auto& s) { return s.GetHeroManaRegen(Rat, 1); }, 0.05},
        {"rat mana regen cap", [](auto& s) { return s.GetHeroManaRegen(Rat, 3000); }, 0.25},
        {"health regen at 1", [](auto& s) { return s.GetHeroHealthRegen(Mouse, 1); }, 0.05},
        {"health regen cap", [](auto& s) { return s.GetHeroHealthRegen(Mouse, 1751); }, 0.100000001490116},
        {"critical chance at 1", [](auto& s) { return s.GetCriticalChance(Mouse, 1); }, 0},
        {"critical chance at 876", [](auto& s) { return s.GetCriticalChance(Beaver, 876); }, 0.5},
        {"critical chance at 1751", [](auto& s) { return s.GetCriticalChance(Rat, 1751); }, 1},
        {"critical damage at 1", [](auto& s) { return s.GetCriticalDamageMultipler(Mouse, 1); }, 1.5},
        {"attacks per second at 1", [](auto& s) { return s.GetAttacksPerSecond(Mouse, 1); },
         0.550000011920929},
        {"attacks per second cap", [](auto& s) { return s.GetAttacksPerSecond(Mouse, 1751); }, 2},
        {"move speed at 1", [](auto& s) { return s.GetMoveSpeed(Capybara, 1); }, 5},
        {"move speed cap", [](auto& s) { return s.GetMoveSpeed(Capybara, 1751); }, 15},
        {"weapon damage at 3", [](auto& s) { return s.GetHeroWeaponDamage(Mouse, 3); }, 30},
        {"skill power at 3", [](auto& s) { return s.GetHeroSkillPower(Rat, 3); }, 30},
        {"health at 2", [](auto& s) { return s.GetHeroHealth(Weasel, 2); }, 300},
        {"accuracy at 1", [](auto& s) { return s.GetHeroAttackAccuracy(Mouse, 1); }, 50},
        {"defence at 2", [](auto& s) { return s.GetHeroDefense(Mouse, 2); }, 75},
        {"level cost at 1", [](auto& s) { return s.GetLevelUpgradeCost(Mouse, 1); }, 0},
        {"level cost at 3", [](auto& s) { return s.GetLevelUpgradeCost(Mouse, 3); }, 100},
        {"active time bonus cap", [](auto& s) { return s.GetHeroSkillActiveTimeBonus(Mouse, 1751); }, 5},
        {"cooldown reduction cap", [](auto& s) { return s.GetHeroCooldownReductionBonus(Mouse, 1751); },
         0.75},
        {"reincarnation bonus at 7", [](auto& s) { return s.GetReincarnationBonus(7, Rat); }, 7},
        {"reincarnation points at 1",
         [](auto& s) { return s.GetReincarnationPointsRequiredForLevel(1, Mouse); }, 1},
        {"reincarnation points at 10",
         [](auto& s) { return s.GetReincarnationPointsRequiredForLevel(10, Mouse); }, 2},
        {"skill cost at 1", [](auto& s) { return s.GetSkillUpgradeCost(SkillType::Fear, 1); }, 1},
        {"skill cost at 2", [](auto& s) { return s.GetSkillUpgradeCost(SkillType::Fear, 2); }, 1},
        {"skill cost at 3", [](auto& s) { return s.GetSkillUpgradeCost(SkillType::Fear, 3); }, 2},
        {"skill cost at 5", [](auto& s) { return s.GetSkillUpgradeCost(SkillType::Fear, 5); }, 2},
        {"skill cost at 20", [](auto& s) { return s.GetSkillUpgradeCost(SkillType::AThousandCuts, 20); }, 10},
        {"skill cost at 300", [](auto& s) { return s.GetSkillUpgradeCost(SkillType::AThousandCuts, 300); },
         10},
        {"crafting cost at 1", [](auto& s) { return s.GetCraftingUpgradeCost(EquipSlot::Boots, 1); }, 1},
        {"crafting cost at 20", [](auto& s) { return s.GetCraftingUpgradeCost(EquipSlot::Boots, 20); }, 5},
        {"crafting cost at 90", [](auto& s) { return s.GetCraftingUpgradeCost(EquipSlot::Boots, 90); }, 5},
        {"material multiplier",
         [](auto& s) { return s.GetCraftingMaterialCostMultiplier(EquipSlot::Belt, 40); }, 1},
        {"material amount", [](auto& s) { return s.GetCraftingMaterialAmount(40, false); }, 1},
        {"boss material amount", [](auto& s) { return s.GetCraftingMaterialAmount(40, true); }, 2},
        {"material chance", [](auto& s) { return s.GetCraftingMaterialChance(40, false); }, 0.08},
        {"boss material chance", [](auto& s) { return s.GetCraftingMaterialChance(40, true); }, 0.25},
        {"enemy health at 1", [](auto& s) { return s.GetEnemyHealth(1, false); }, 5},
        {"enemy health at 12", [](auto& s) { return s.GetEnemyHealth(12, false); }, 76},
        {"enemy health at 100", [](auto& s) { return s.GetEnemyHealth(100, false); }, 21389},
        {"enemy damage at 1", [](auto& s) { return s.GetEnemyDamage(1, false); }, 1.1110101},
        {"boss damage at 1", [](auto& s) { return s.GetEnemyDamage(1, true); }, 4.4440404},
        {"enemy accuracy at 1", [](auto& s) { return s.GetEnemyAttackAccuracy(1, false); }, 2.77752525},
        {"enemy defence at 1", [](auto& s) { return s.GetEnemyDefense(1, false); }, 2.77752525},
        {"enemy bones at 3", [](auto& s) { return s.GetEnemyBones(3, false); }, 12},
        {"boss bones at 3", [](auto& s) { return s.GetEnemyBones(3, true); }, 66},
        {"enemy attack speed at 1", [](auto& s) { return s.GetEnemyAttacksPerSecond(1, false); },
         0.450000010430813},
        {"enemy attack speed cap", [](auto& s) { return s.GetEnemyAttacksPerSecond(1751, false); }, 1.5},
        {"boss attack speed cap", [](auto& s) { return s.GetEnemyAttacksPerSecond(1751, true); }, 2},
        {"enemy move speed cap", [](auto& s) { return s.GetEnemyMoveSpeed(1751, false); }, 15},
        {"boss move speed at 1", [](auto& s) { return s.GetEnemyMoveSpeed(1, true); }, 5},
        {"orbs at 0", [](auto& s) { return s.GetOrbAmount(0); }, 1},
        {"orbs at 11", [](auto& s) { return s.GetOrbAmount(11); }, 1},
        {"orbs at 12", [](auto& s) { return s.GetOrbAmount(12); }, 2},
        {"orbs at 23", [](auto& s) { return s.GetOrbAmount(23); }, 2},
        {"orbs at 24", [](auto& s) { return s.GetOrbAmount(24); }, 3},
        {"main bonus adjusted", [](auto& s) { return s.GetMainBonusAdjusted(40, EquipSlot::Weapon, 10); }, 2},
        {"secondary bonus adjusted",
         [](auto& s) { return s.GetSecondaryBonusAdjusted(9, SecondaryBonusCategory::Defense, 3); }, 3},
    };
    // All rows run even after one fails, and the label tells which it was. The tolerance grows
    // with the expected value: about 0.00002 for 21389, but never below 1e-9, so rows expecting 0
    // still have some room.
    for (const auto& c : cases) {
        EXPECT_NEAR(c.Query(Stats), c.Expected, 1e-9 * std::max(1.0, std::abs(c.Expected))) << c.Name;
    }
}

// Reads the raw curve behind GetEnemyHealth. Together with the rows above it shows that the query
// rounds to the nearest whole number: 4.555 becomes 5, 76.397 becomes 76 and 21388.8 becomes
// 21389.
TEST_F(StatsManagerTest, EnemyHealthBeforeRounding) {
    EXPECT_NEAR(Stats.EnemyHealthFunction->Compute(1, false), 4.5550505, 1e-12);
    EXPECT_NEAR(Stats.EnemyHealthFunction->Compute(12, false), 76.397, 0.001);
    EXPECT_NEAR(Stats.EnemyHealthFunction->Compute(100, false), 21388.8, 0.1);
}

// GetSkillBonus returns one number per curve of the skill. The optional additions are matched to
// curves by position, so callers must keep them in curve order.
TEST_F(StatsManagerTest, SkillBonusRaisesOnlyTheCurvesThatTakeAFraction) {
    const auto doubleStrike = Stats.GetSkillBonus(SkillType::DoubleStrike, 3);
    ASSERT_EQ(doubleStrike.size(), 1U);
    EXPECT_DOUBLE_EQ(doubleStrike[0], 80);

    // One addition for three curves: a list shorter than the curves is accepted, and the curves
    // beyond it are computed without a fraction.
    const double fireAdditions[] = {0.1};
    const auto fire = Stats.GetSkillBonus(SkillType::Fire, 10, fireAdditions);
    ASSERT_EQ(fire.size(), 3U);
    EXPECT_DOUBLE_EQ(fire[0], 67.375);
    EXPECT_DOUBLE_EQ(fire[1], 8);
    EXPECT_DOUBLE_EQ(fire[2], 74.1);

    // A constant written as a polynomial takes the fraction; a constant curve does not.
    const double plunderAdditions[] = {0, 0, -0.25};
    // The two leading zeros are placeholders that put the fraction on the third curve. A negative
    // fraction lowers the result.
    EXPECT_DOUBLE_EQ(Stats.GetSkillBonus(SkillType::Plunder, 4, plunderAdditions).at(2), 1.5);
    const double boltAdditions[] = {0, 5, 7, 9};
    const auto bolt = Stats.GetSkillBonus(SkillType::MagicBolt, 4, boltAdditions);
    // Four additions still give two results, since the number of curves sets the size and surplus
    // entries are ignored. The 5 in second place leaves the constant 8 as it is.
    EXPECT_EQ(bolt.size(), 2U);
    EXPECT_DOUBLE_EQ(bolt[1], 8);

    // Falling curves stop at their minimum; capped ones at their cap.
    EXPECT_DOUBLE_EQ(Stats.GetSkillBonus(SkillType::ShieldCharge, 1000).at(1), 10);
    // Level 1000 is far enough along to show the limit instead of the slope. Using at() makes a
    // missing curve throw instead of reading past the end.
    EXPECT_DOUBLE_EQ(Stats.GetSkillBonus(SkillType::Plague, 1000).at(1), 25);
    // Asking at both ends shows the direction: this curve falls from 10 to 1, while the Fear curve
    // below rises from 50 to 300.
    EXPECT_DOUBLE_EQ(Stats.GetSkillBonus(SkillType::MagicBeam, 1).at(1), 10);
    EXPECT_DOUBLE_EQ(Stats.GetSkillBonus(SkillType::MagicBeam, 1000).at(1), 1);
    EXPECT_DOUBLE_EQ(Stats.GetSkillBonus(SkillType::Fear, 1).at(0), 50);
    EXPECT_DOUBLE_EQ(Stats.GetSkillBonus(SkillType::Fear, 600).at(0), 300);
    // The expected number is 1.1F widened to double, so a curve built from the double 1.1 would
    // miss this tolerance.
    EXPECT_NEAR(Stats.GetSkillBonus(SkillType::MouseTrap, 1).at(1), 1.10000002384186, 1e-14);
    EXPECT_EQ(Stats.GetSkillBonus(SkillType::Smash, 1).size(), 3U);
}

// The boss flag chooses between two tables, and the kind chooses the row within one. Both tables
// need a row for each enemy skill, which the size checks at the end enforce.
TEST_F(StatsManagerTest, EnemySkillBonusReadsTheRowOfItsKind) {
    const auto charge = Stats.GetEnemySkillBonus(1, false, EnemySkill::Charge);
    ASSERT_EQ(charge.size(), 1U);
    EXPECT_DOUBLE_EQ(charge[0], 100);
    // The size is asserted first because the entries are then read by plain index.
    const auto tank = Stats.GetEnemySkillBonus(1000, true, EnemySkill::TankMode);
    ASSERT_EQ(tank.size(), 2U);
    EXPECT_DOUBLE_EQ(tank[0], 75);
    EXPECT_DOUBLE_EQ(tank[1], 60);
    EXPECT_DOUBLE_EQ(Stats.GetEnemySkillBonus(1000, false, EnemySkill::HeavyAttack).at(1), 95);
    EXPECT_DOUBLE_EQ(Stats.GetEnemySkillBonus(1, false, EnemySkill::Healer).at(0), 10);
    const auto poisonShot = Stats.GetEnemySkillBonus(1, true, EnemySkill::PoisonAttackRanged);
    ASSERT_EQ(poisonShot.size(), 3U);
    EXPECT_DOUBLE_EQ(poisonShot[0], 25);
    EXPECT_DOUBLE_EQ(poisonShot[1], 4);
    // A bonus may be negative, so callers can't assume that these values are zero or more.
    EXPECT_DOUBLE_EQ(poisonShot[2], -10);
    EXPECT_EQ(Stats.EnemySkillBonusFunctions.size(), EnumCount<EnemySkill>());
    EXPECT_EQ(Stats.BossSkillBonusFunctions.size(), EnumCount<EnemySkill>());
}

// The builder is static and needs no filled tables.
TEST(StatsManagerBuilderTest, EnemySkillCurveGrowsLikeTheEnemyStats) {
    const auto curve = StatsManager::CreateEnemySkillFunction(100, 10);
    // 90 + 10 + 1 + 0.1 + 0.001 + 0.0001 at level 1.
    EXPECT_NEAR(curve->Compute(1, false), 101.1011, 1e-12);
    // At level 0 the level terms vanish and only the constant is left, the first argument less the
    // second: 100 - 10 = 90.
    EXPECT_NEAR(curve->Compute(0, false), 90, 1e-12);
}

// Equal ratings give 0.55. The result stays between 0 and 1 even when the first rating is ten
// times the second, and a second rating of zero has to give a certain hit instead of a failed
// division.
TEST(StatsManagerHitChanceTest, IsClampedToACertainty) {
    EXPECT_DOUBLE_EQ(SM::GetHitChance(100, 100), 0.55);
    EXPECT_DOUBLE_EQ(SM::GetHitChance(1000, 100), 1);
    EXPECT_DOUBLE_EQ(SM::GetHitChance(100, 0), 1);
    EXPECT_DOUBLE_EQ(SM::GetHitChance(0, 100), 0);
}

// The tables are indexed by enum value, so a new skill, slot, bonus category or rodent needs a new
// row in each table that it keys. These counts fail until that is done.
TEST_F(StatsManagerTest, TablesHaveARowForEveryKey) {
    EXPECT_EQ(Stats.SkillLevelCostFunctions.size(), 36U);
    EXPECT_EQ(Stats.SkillBonusFunctions.size(), 36U);
    EXPECT_EQ(Stats.CraftLevelCostFunctions.size(), 9U);
    EXPECT_EQ(Stats.CraftMaterialCostFunctions.size(), 9U);
    EXPECT_EQ(Stats.ItemBonusFunctions.size(), 9U);
    EXPECT_EQ(Stats.ItemSecondaryBonusFunctions.size(), 19U);
    EXPECT_EQ(Stats.ItemSpecialEffectFunctions.size(), 82U);
    // The lists are gathered by address so that one loop can check them without copying their
    // curves.
    for (const auto* list : {&Stats.HeroWeaponDamageFunctions, &Stats.HeroManaFunctions,
                             &Stats.HeroManaRegenFunctions, &Stats.ReincarnationCostFunctions}) {
        EXPECT_EQ(list->size(), 6U);
    }
    // A skill has between one and three curves, so code that reads a second or third must know
    // that the skill has it.
    for (const auto& curves : Stats.SkillBonusFunctions) {
        EXPECT_GE(curves.size(), 1U);
        EXPECT_LE(curves.size(), 3U);
    }
}

// Each cast makes a value just outside its enum, or further out, such as 6 for the six rodents and
// -1 for a slot. The lookup has to throw instead of reading beside the table, and this holds for
// negative values too.
TEST_F(StatsManagerTest, IndexOutsideATableFails) {
    EXPECT_THROW((void)Stats.GetHeroHealth(static_cast<RodentType>(6), 1), std::out_of_range);
    EXPECT_THROW((void)Stats.GetSkillUpgradeCost(static_cast<SkillType>(36), 1), std::out_of_range);
    EXPECT_THROW((void)Stats.GetMainItemBonus(static_cast<EquipSlot>(-1), 1), std::out_of_range);
    EXPECT_THROW((void)Stats.GetSkillBonus(static_cast<SkillType>(40), 1), std::out_of_range);
    EXPECT_THROW((void)Stats.GetEnemySkillBonus(1, false, static_cast<EnemySkill>(13)), std::out_of_range);
}

TEST(StatsManagerDumpTest, ListsTheTwelveEnemyCurves) {
    StatsManager stats;
    stats.CreateStatFunctions();
    // The dump goes to the debug log as well; kept here instead of in the test output.
    std::ostringstream log;
    // Redirecting the stream returns its old buffer, which has to be put back before the local
    // string stream is destroyed. Otherwise the global log stream would keep pointing at a buffer
    // that no longer exists.
    std::streambuf* const previous = std::clog.rdbuf(log.rdbuf());
    const std::string text = stats.TestStatFunctions();
    std::clog.rdbuf(previous);
    // The returned text and the logged text must be identical, so a line added to one has to be
    // added to the other.
    EXPECT_EQ(log.str(), text);
    EXPECT_NE(text.find("*** ENEMY HEALTH ***"), std::string::npos);
    EXPECT_NE(text.find("*** BOSS MOVE SPEED ***"), std::string::npos);
    EXPECT_NE(text.find("LEVEL [801] => AMOUNT => "), std::string::npos);
    EXPECT_NE(text.find(std::string(66, '=')), std::string::npos);
}

// The hook lives in a global object that outlasts this test, so its old value is kept and put back
// at the end.
TEST(StatsManagerSourcesTest, QuestOddsCountEachSkillsDamageOverItsCooldown) {
    auto& sources = QuestRuleSources::Instance();
    const auto saved = sources.SkillDamagePerSecond;
    // Clearing the hook first proves that Initialize installs it, rather than finding one left by
    // an earlier test.
    sources.SkillDamagePerSecond = nullptr;
    auto& stats = StatsManager::Instance();
    stats.Initialize({});
    ASSERT_TRUE(sources.SkillDamagePerSecond);

    Hero hero;
    hero.RodentType = RodentType::Mouse;
    // The skill level is set before the stats are calculated, so that the calculation sees it.
    hero.SkillLevels[SkillType::DoubleStrike] = 3;
    hero.CalculateAllStats();
    const auto estimate =
        Skills::SkillCalculators::SkillCalculator::EstimateSkill(hero, SkillType::DoubleStrike);
    EXPECT_GT(estimate.Damage, 0);
    // With a cooldown of exactly 1, damage and damage per second would be equal, and the
    // comparison below couldn't tell whether the division was made.
    EXPECT_GT(estimate.Cooldown, 1);
    EXPECT_DOUBLE_EQ(sources.SkillDamagePerSecond(hero, SkillType::DoubleStrike),
                     estimate.Damage / estimate.Cooldown);
    // An unlearned skill counts as exactly 0 and doesn't raise an error, so quest odds can ask
    // about any skill.
    EXPECT_EQ(sources.SkillDamagePerSecond(hero, SkillType::Fear), 0); // not learned
    sources.SkillDamagePerSecond = saved;
}

} // namespace
} // namespace Brindlemoor::Managers
