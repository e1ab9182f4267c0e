/*
 * Checks how a quest fills its maze, defines enemies, settles its objectives and rates its odds.
 * PopulationTest builds a new world for each seed, gives the quest one objective and a 5 x 5 maze,
 * keeps a copy of the untouched grid and then lets the quest spawn; its tests compare the entities
 * with that copy. The objective has to be in place before the spawn, since its category decides
 * whether items are placed. The remaining tests work without a maze and call one quest operation
 * at a time on values set up by hand.
 */
#include "QuestWorld.h"

#include "rules/StatsManager.h"
#include "simulation/characters/EnemyAvailability.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/QuestObjectiveItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Brindlemoor::Testing {
namespace {

using Managers::StatsManager;

// A 5 x 5 maze has 49 floor cells: each but the start holds exactly one enemy, chest or item, and
// each is reached across one boundary, which holds an enemy.
constexpr std::size_t FilledCells = 48;

class PopulationTest : public ::testing::Test {
protected:
    void Populate(std::uint64_t seed, QuestObjectiveCategory category, const std::string& key = "") {
        World = std::make_unique<QuestWorld>(seed);
        Quest& quest = World->TheQuest();
        quest.FirstZoneDifficulty = 3;
        QuestObjective objective;
        objective.Category = category;
        objective.Key = key;
        quest.Objectives.push_back(objective);
        quest.Maze = MazeCreator().CreateMaze(MazeAlgorithm::GrowingTree, 5, 5);
        // Has to be copied before the spawn, because filling overwrites each floor value with 2
        // and the tests would then have no untouched grid to compare with.
        Original = quest.Maze->ThickCells;
        quest.SpawnEnemiesAndItems(World->World);
    }

    // Counts the floor cells among the four neighbours, where 1 means a dead end. The indices are
    // not checked, so the cell must lie inside the outer wall: x - 1 and y - 1 have to exist.
    [[nodiscard]] int OpenNeighbours(int x, int y) const {
        int open = 0;
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            open += static_cast<int>(Original[x + dx][y + dy] > 0);
        }
        return open;
    }

    std::unique_ptr<QuestWorld> World;
    std::vector<std::vector<int>> Original;
};

TEST_F(PopulationTest, EnemiesRiseALevelEveryEightAndTheLastOfEachLevelIsItsBoss) {
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        Populate(seed, QuestObjectiveCategory::DefeatAllTypeEnemies);
        const auto& enemies = World->TheQuest().AllEnemies;
        ASSERT_GT(enemies.size(), 16U);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i]->Level, 3 + static_cast<double>(i / 8)) << "enemy " << i;
            // Integer division groups by eight, so enemies 0 to 7 get level 3 and 8 to 15 level 4.
            // The last enemy of all closes its level even when that level is not full: of 20
            // enemies, 7, 15 and 19 are bosses.
            const bool lastOfLevel = i + 1 == enemies.size() || i % 8 == 7;
            EXPECT_EQ(enemies[i]->IsBoss, lastOfLevel) << "enemy " << i;
            EXPECT_FALSE(enemies[i]->IsSuperBoss);
            EXPECT_FALSE(enemies[i]->Name.empty()) << "every enemy is defined";
            EXPECT_GT(enemies[i]->MaxHealth, 0);
            EXPECT_EQ(enemies[i]->Health, enemies[i]->MaxHealth);
            EXPECT_EQ(enemies[i]->State, CharacterState::Idle);
            EXPECT_FALSE(enemies[i]->WorldX == 30 && enemies[i]->WorldY == 30)
                << "never at the start's centre";
        }
    }
}

TEST_F(PopulationTest, AnEnemyObjectiveGetsNoItemsAndEveryCellIsFilledOnce) {
    for (const std::uint64_t seed : {4U, 5U, 6U, 7U}) {
        Populate(seed, QuestObjectiveCategory::DefeatAllBosses);
        const Quest& quest = World->TheQuest();
        EXPECT_TRUE(quest.QuestObjectiveItems.empty());
        // Besides the 48 filled cells, the 48 boundaries between 49 floor cells joined without
        // loops hold an enemy each, which gives 96.
        EXPECT_EQ(quest.AllEnemies.size() + quest.TreasureChests.size(), 2 * FilledCells);
        std::size_t onBoundaries = 0;
        std::set<std::pair<int, int>> centres;
        for (const auto& enemy : quest.AllEnemies) {
            // MiddleOfCell gives the centre in world units, 20 to a cell: cell 1 has its centre at
            // 30. An enemy with no offset stands in the middle of its cell, and one that is 10 off
            // stands on a boundary.
            const float dx = enemy->WorldX - MazeEntity::MiddleOfCell(enemy->CellX);
            const float dy = enemy->WorldY - MazeEntity::MiddleOfCell(enemy->CellY);
            if (dx == 0 && dy == 0) {
                centres.emplace(enemy->CellX, enemy->CellY);
            } else {
                ++onBoundaries;
                EXPECT_EQ(std::abs(dx) + std::abs(dy), 10) << "half a cell toward its neighbour";
            }
        }
        EXPECT_EQ(onBoundaries, FilledCells);
        for (const auto& chest : quest.TreasureChests) {
            EXPECT_EQ(OpenNeighbours(chest->CellX, chest->CellY), 1) << "chests stand in dead ends";
            EXPECT_FALSE(centres.contains({chest->CellX, chest->CellY}));
            EXPECT_EQ(chest->Quality, GemQuality::Normal);
            EXPECT_TRUE(chest->ImageIndex == 0 || chest->ImageIndex == 1);
            EXPECT_EQ(chest->State, CharacterState::Idle);
        }
        // Every floor cell was reached by the fill.
        const auto& thick = quest.Maze->ThickCells;
        for (int x = 0; x < quest.Maze->ThickWidth; ++x) {
            for (int y = 0; y < quest.Maze->ThickHeight; ++y) {
                // The fill marks each floor cell with 2, whatever positive value it had, and
                // leaves walls at 0.
                EXPECT_EQ(thick[x][y], Original[x][y] > 0 ? 2 : 0);
            }
        }
    }
}

TEST_F(PopulationTest, ItemObjectivesFillDeadEndsWithTheirItems) {
    struct Case {
        QuestObjectiveCategory Category;
        const char* Key;
        bool IsPickUp;
    };
    for (const Case c : {Case{QuestObjectiveCategory::FindAllItems, "Altar", false},
                         Case{QuestObjectiveCategory::CollectAllItems, "Cheese", true}}) {
        for (const std::uint64_t seed : {8U, 9U, 10U}) {
            Populate(seed, c.Category, c.Key);
            const Quest& quest = World->TheQuest();
            // An empty list would let the loop over the items pass without checking one. Each
            // placed item raises Required by one, so the two numbers agree however many dead ends
            // the maze offers.
            ASSERT_FALSE(quest.QuestObjectiveItems.empty());
            EXPECT_EQ(quest.Objectives[0].Required, static_cast<double>(quest.QuestObjectiveItems.size()));
            EXPECT_EQ(quest.AllEnemies.size() + quest.TreasureChests.size() +
                          quest.QuestObjectiveItems.size(),
                      2 * FilledCells);
            for (const auto& item : quest.QuestObjectiveItems) {
                EXPECT_EQ(item->Key, c.Key);
                EXPECT_EQ(item->IsPickUp, c.IsPickUp);
                EXPECT_EQ(OpenNeighbours(item->CellX, item->CellY), 1);
                EXPECT_TRUE(item->IsGood && item->IsBlocking && item->IsStationary && !item->IsTargetable);
            }
        }
    }
}

TEST(QuestTest, DefiningASuperBossMultipliesItsNumbers) {
    QuestWorld w;
    const auto& stats = StatsManager::Instance();
    Enemy boss(w.World);
    boss.Level = 30;
    boss.IsSuperBoss = true;
    w.TheQuest().DefineEnemy(boss);
    EXPECT_TRUE(boss.IsBoss);
    // The category is chosen by DefineEnemy, so the expected health and damage include the
    // category bonus only where that category favours the stat. A Tanky super boss has the base
    // health times 5 times the bonus, while its damage is just the base times 2.
    const double tanky = boss.Category == EnemyCategory::Tanky ? StatsManager::ENEMY_CATEGORY_BONUS : 1;
    const double vicious = boss.Category == EnemyCategory::Vicious ? StatsManager::ENEMY_CATEGORY_BONUS : 1;
    EXPECT_DOUBLE_EQ(boss.MaxHealth, stats.GetEnemyHealth(30, true) * 5 * tanky);
    EXPECT_DOUBLE_EQ(boss.Health, boss.MaxHealth);
    EXPECT_DOUBLE_EQ(boss.Bones, stats.GetEnemyBones(30, true) * 5);
    EXPECT_DOUBLE_EQ(boss.WeaponDamage, stats.GetEnemyDamage(30, true) * 2 * vicious);
    EXPECT_FALSE(boss.Name.empty());
}

TEST(QuestTest, EachCategoryFavoursOneStat) {
    QuestWorld w;
    const auto& stats = StatsManager::Instance();
    std::set<EnemyCategory> seen;
    // Defines enemies until each of the six categories has turned up, giving up after 200; the
    // count after the loop fails the test if one is missing.
    for (int i = 0; i < 200 && seen.size() < 6; ++i) {
        Enemy enemy(w.World);
        enemy.Level = 10;
        w.TheQuest().DefineEnemy(enemy);
        seen.insert(enemy.Category);
        // The order matches the numeric values of EnemyCategory, as the favoured stat is found by
        // its index; a new or moved category needs the same change in both arrays.
        const double plain[] = {
            stats.GetEnemyHealth(10, false),    stats.GetEnemyDamage(10, false),
            stats.GetEnemyMoveSpeed(10, false), stats.GetEnemyAttacksPerSecond(10, false),
            stats.GetEnemyDefense(10, false),   stats.GetEnemyAttackAccuracy(10, false),
        };
        const double actual[] = {enemy.MaxHealth,        enemy.WeaponDamage, enemy.MoveSpeed,
                                 enemy.AttacksPerSecond, enemy.Defense,      enemy.AttackAccuracy};
        for (std::size_t stat = 0; stat < 6; ++stat) {
            // Move speed and attack speed have their own rules besides the category.
            if (stat == 2 || stat == 3) {
                continue;
            }
            const bool favoured = stat == static_cast<std::size_t>(enemy.Category);
            EXPECT_DOUBLE_EQ(actual[stat], plain[stat] * (favoured ? 1.75 : 1)) << EnumName(enemy.Category);
        }
        EXPECT_LE(enemy.MoveSpeed, StatsManager::MAX_MOVE_SPEED);
        EXPECT_LE(enemy.AttacksPerSecond, StatsManager::MAX_ATTACKS_PER_SECOND);
        EXPECT_GE(enemy.AttackDelay, 0);
        // The delay is shorter than one attack interval at the plain rate: with 2 attacks per
        // second it would stay under 0.5 seconds.
        EXPECT_LT(enemy.AttackDelay, 1 / stats.GetEnemyAttacksPerSecond(10, false));
        if (enemy.Ability == EnemySkill::RangedAttack) {
            EXPECT_FLOAT_EQ(enemy.AttackRange,
                            static_cast<float>(stats.GetEnemySkillBonus(enemy, EnemySkill::RangedAttack)[1]));
        } else {
            EXPECT_FLOAT_EQ(enemy.AttackRange, 0.1F);
        }
    }
    EXPECT_EQ(seen.size(), 6U);
}

struct ObjectiveCase {
    const char* Name;
    QuestObjectiveCategory Category;
    // Kinds in spawn order: name, count, bosses among them, whether they are super bosses, level.
    std::vector<std::tuple<std::string, int, int, bool, double>> Kinds;
    double Required;
    std::string Key;
};

class ObjectiveCountTest : public ::testing::TestWithParam<ObjectiveCase> {};

TEST_P(ObjectiveCountTest, CountsTheEnemiesTheObjectiveNames) {
    const ObjectiveCase& c = GetParam();
    Quest quest;
    for (const auto& [name, count, bosses, isSuper, level] : c.Kinds) {
        for (int i = 0; i < count; ++i) {
            auto enemy = std::make_shared<Enemy>();
            enemy->Name = name;
            // The first enemies of a kind are its bosses, and a super boss is a boss as well: a
            // count of 9 with 3 bosses makes enemies 0 to 2 bosses.
            enemy->IsBoss = i < bosses || isSuper;
            enemy->IsSuperBoss = isSuper;
            enemy->Level = level;
            quest.AllEnemies.push_back(enemy);
        }
    }
    QuestObjective objective;
    objective.Category = c.Category;
    // This key shows whether FinalizeObjectives wrote a new one or left the old one in place.
    objective.Key = "unchanged";
    quest.Objectives.push_back(objective);
    quest.FinalizeObjectives();
    EXPECT_EQ(quest.Objectives[0].Required, c.Required);
    EXPECT_EQ(quest.Objectives[0].Key, c.Key);
}

using enum QuestObjectiveCategory;
// For type enemies the largest kind is chosen, but a crowded one gives way to a small one: 25 A
// and 3 B give 3 of B, while 25 A and 21 B give 25 of A. On a tie the later kind wins. For type
// bosses only bosses are counted, so A with 1 boss among 9 loses to B with 2 of 2. Super bosses
// are left out of the kinds and of the plain boss count; among them the level decides, so one S of
// level 9 beats two T of level 5.
INSTANTIATE_TEST_SUITE_P(
    Objectives, ObjectiveCountTest,
    ::testing::Values(
        ObjectiveCase{"EqualCountsTheLaterKind",
                      DefeatAllTypeEnemies,
                      {{"A", 3, 0, false, 1}, {"B", 3, 1, false, 1}},
                      3,
                      "B"},
        ObjectiveCase{"BossesCountAsTheirKind",
                      DefeatAllTypeEnemies,
                      {{"A", 2, 2, false, 1}, {"B", 1, 0, false, 1}},
                      2,
                      "A"},
        ObjectiveCase{
            "FewerThanTwenty", DefeatAllTypeEnemies, {{"A", 25, 0, false, 1}, {"B", 3, 0, false, 1}}, 3, "B"},
        ObjectiveCase{
            "AllCrowded", DefeatAllTypeEnemies, {{"A", 25, 0, false, 1}, {"B", 21, 0, false, 1}}, 25, "A"},
        ObjectiveCase{"SuperBossesAreNoKind",
                      DefeatAllTypeEnemies,
                      {{"A", 2, 0, false, 1}, {"S", 4, 0, true, 9}},
                      2,
                      "A"},
        ObjectiveCase{"TypeBosses",
                      DefeatAllTypeBosses,
                      {{"A", 9, 1, false, 1}, {"B", 2, 2, false, 1}, {"C", 3, 0, false, 1}},
                      2,
                      "B"},
        ObjectiveCase{"AllBossesKeepsItsKey",
                      DefeatAllBosses,
                      {{"A", 9, 3, false, 1}, {"S", 1, 0, true, 9}},
                      3,
                      "unchanged"},
        ObjectiveCase{"TheStrongestSuperBoss",
                      DefeatAllSuperBosses,
                      {{"S", 1, 0, true, 9}, {"T", 2, 0, true, 5}},
                      1,
                      "S"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(QuestTest, TheOddsFallFromNinetyFiveTowardFiveAsTheTestBossGrows) {
    QuestWorld w;
    Quest& quest = w.TheQuest();
    std::vector<double> odds;
    // The test boss stands 12 levels above the first enemies: here from level 1 to level 32.
    for (const double difficulty : {-11.0, -10.0, -9.0, -7.0, 1.0, 20.0}) {
        quest.FirstZoneDifficulty = difficulty;
        quest.CalculateProbabilityOfSuccess(w.World);
        odds.push_back(quest.ProbabilityOfSuccess);
        EXPECT_GE(quest.ProbabilityOfSuccess, 5);
        EXPECT_LE(quest.ProbabilityOfSuccess, 95);
    }
    // Read backwards the odds must rise or stay equal, so neighbours that are both held at a
    // limit, such as 95 and 95, are accepted.
    EXPECT_TRUE(std::is_sorted(odds.rbegin(), odds.rend())) << "harder quests never have better odds";
    EXPECT_GT(odds.front(), 90) << "a new hero beats a level 1 boss";
    EXPECT_EQ(odds.back(), 5) << "the ratio is past 100";
}

TEST(QuestTest, ObjectivesPointAtTheirLivingEntitiesOnce) {
    QuestWorld w;
    Quest& quest = w.TheQuest();
    auto rat = w.AddEnemy(40, EnemySkill::Healer, "Rat");
    auto ratBoss = w.AddEnemy(42, EnemySkill::Healer, "Rat");
    ratBoss->IsBoss = true;
    auto deadRat = w.AddEnemy(44, EnemySkill::Healer, "Rat");
    deadRat->State = CharacterState::Dead;
    auto owl = w.AddEnemy(46, EnemySkill::Healer, "Owl");
    owl->IsBoss = true;
    auto super = w.AddEnemy(48, EnemySkill::Healer, "Rat");
    super->IsBoss = super->IsSuperBoss = true;
    QuestObjective objective;
    objective.Category = QuestObjectiveCategory::FindAllItems;
    objective.Key = "Altar";
    quest.SpawnQuestObjectiveItem(w.World, objective, 3, 1);
    objective.Key = "Cheese";
    quest.SpawnQuestObjectiveItem(w.World, objective, 4, 1);

    // The same objective goes in twice, so an entity listed once per objective would break the
    // comparison. Replacing the objectives leaves the quest's enemies and items as they were.
    const auto pointedAt = [&](QuestObjectiveCategory category, const std::string& key) {
        quest.Objectives.clear();
        QuestObjective o;
        o.Category = category;
        o.Key = key;
        quest.Objectives.push_back(o);
        quest.Objectives.push_back(o);
        return quest.GetEntitiesForObjectives();
    };
    using Entities = std::vector<std::shared_ptr<MazeEntity>>;
    // A super boss is left out here and from all bosses, but counts as a type boss of its name;
    // the dead Rat appears in none of the lists.
    EXPECT_EQ(pointedAt(DefeatAllTypeEnemies, "Rat"), (Entities{rat, ratBoss}));
    EXPECT_EQ(pointedAt(DefeatAllTypeBosses, "Rat"), (Entities{ratBoss, super}));
    EXPECT_EQ(pointedAt(DefeatAllBosses, ""), (Entities{ratBoss, owl}));
    EXPECT_EQ(pointedAt(DefeatAllSuperBosses, "Rat"), (Entities{super}));
    EXPECT_EQ(pointedAt(FindAllItems, "Altar"), (Entities{quest.QuestObjectiveItems[0]}));
    EXPECT_EQ(objective.Required, 2) << "each item placed raises the count";
}

TEST(QuestTest, BindingToAWorldReachesEveryEntity) {
    QuestWorld w;
    Quest& quest = w.TheQuest();
    auto enemy = w.AddEnemy(40);
    quest.SpawnTreasureChest(w.World, 2, 1);
    QuestObjective objective;
    quest.SpawnQuestObjectiveItem(w.World, objective, 3, 1);
    GameWorld other;
    // Enemies, chests and items each keep their own pointer to the world, so a quest bound to
    // another world has to update all three lists.
    quest.SetGameWorld(other);
    EXPECT_EQ(enemy->GameWorld, &other);
    EXPECT_EQ(quest.TreasureChests[0]->GameWorld, &other);
    EXPECT_EQ(quest.QuestObjectiveItems[0]->GameWorld, &other);
    // Cell (2, 1) has its middle at 2 * 20 + 10 = 50 and 1 * 20 + 10 = 30; the change of world
    // leaves the position alone.
    EXPECT_FLOAT_EQ(quest.TreasureChests[0]->WorldX, 50);
    EXPECT_FLOAT_EQ(quest.TreasureChests[0]->WorldY, 30);
}

} // namespace
} // namespace Brindlemoor::Testing
