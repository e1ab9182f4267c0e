/*
 * Drives the world through whole quest cycles and checks the bookkeeping after each step. A defeat
 * pays the hero, draws for materials or runes and advances objectives; when the objectives are met
 * a super boss appears, and its defeat wins the quest, raises the zone and pays the rewards. Most
 * tests build a QuestWorld, queue the random draws that the next defeat will use, call one world
 * method and compare the hero, the enemy, the world's lists and the current life's record. The
 * draws must be queued before the call, since their order decides what drops.
 */
#include "QuestWorld.h"

#include "rules/StatsManager.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/quests/QuestObjectiveItem.h"
#include "simulation/quests/QuestRuleSources.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillEffectLogic.h"
#include "simulation/vices/Vice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace Brindlemoor::Testing {
namespace {

using Managers::StatsManager;

// Draws that drop nothing from the six crafting materials of a defeated enemy.
constexpr double NoDrop = 0.99999;

// Queues one draw for each of the six materials. A draw that lets a material drop is followed by
// an extra one for the rune, so tests with a drop queue seven values themselves.
void NoDrops(QuestWorld& w) {
    w.NextDraws({NoDrop, NoDrop, NoDrop, NoDrop, NoDrop, NoDrop});
}

// Leaves Progress at its default, which the tests take as zero. The key is an enemy kind or name,
// and stays empty for objectives that count every boss.
QuestObjective Objective(QuestObjectiveCategory category, const std::string& key, double required) {
    QuestObjective objective;
    objective.Category = category;
    objective.Key = key;
    objective.Required = required;
    return objective;
}

// Installs rule sources for one test and takes them away afterwards.
struct SourcesForTest {
    SourcesForTest() = default;
    // The sources are one shared instance for the whole test program. Without this reset a rune
    // source set in one test would still answer in the next, and
    // WithoutARuneSourceTheMaterialDrops would depend on the order of the tests.
    ~SourcesForTest() { QuestRuleSources::Instance() = QuestRuleSources{}; }
    // A copy would clear the shared sources when it is destroyed, while the first object still
    // needs them, so copying is ruled out.
    SourcesForTest(const SourcesForTest&) = delete;
    SourcesForTest& operator=(const SourcesForTest&) = delete;
    QuestRuleSources& operator*() { return QuestRuleSources::Instance(); }
};

// Only the first enemy stands in a lane; the second is defeated without one, so both paths are
// covered. The return value is the number of bones paid, and the hero's total must rise by the
// same amount.
TEST(DefeatEnemyTest, RecordsThePaysTheHeroAndMovesTheBodyOutOfTheCorridor) {
    QuestWorld w;
    MazeLane lane(MazeCoordinate(0, 0), MazeCoordinate(4, 0));
    auto rat = w.AddEnemy(40);
    lane.AddEntity(*rat);
    auto second = w.AddEnemy(50);
    const double bonesBefore = w.Hero().Bones;
    int historyChanges = 0;
    auto subscription = w.World.ReincarnationHistoryChanged.Connect([&](GameWorld&) { ++historyChanges; });

    NoDrops(w);
    EXPECT_EQ(w.World.DefeatEnemy(rat), 5);
    EXPECT_EQ(w.Hero().Bones, bonesBefore + 5);
    // The enemy's own bones are emptied by the payment, which is what keeps a revived enemy from
    // paying again.
    EXPECT_EQ(rat->Bones, 0);
    EXPECT_EQ(rat->State, CharacterState::Dead);
    EXPECT_EQ(rat->MazeLane, nullptr);
    EXPECT_TRUE(lane.Entities.empty());
    // The body leaves the list of entities in play but moves to DefeatedEnemies, where a reviver
    // or a consumer can still find it.
    EXPECT_EQ(std::ranges::count(w.World.TransformedEntities, rat.get()), 0);
    EXPECT_EQ(w.World.DefeatedEnemies, std::vector{rat});
    EXPECT_TRUE(w.World.EnemiesEncountered.Contains("Rat"));
    EXPECT_EQ(w.World.CurrentReincarnationRecord->EnemiesKilled, 1);
    EXPECT_GE(historyChanges, 1);

    NoDrops(w);
    w.World.DefeatEnemy(second);
    // EnemiesDefeated counts by kind across both defeats, while BossesKilled stays at zero because
    // neither rat is a boss.
    EXPECT_EQ(*w.World.EnemiesDefeated.Find("Rat"), 2);
    EXPECT_EQ(w.World.CurrentReincarnationRecord->BossesKilled, 0);
}

TEST(DefeatEnemyTest, ABossPaysOrbsAndEveryDropIsAMaterialOrARune) {
    SourcesForTest sources;
    (*sources).RandomRune = [](double) { return RuneCategory::Awe; };
    // Rune is the expected result. Without the effect the limit is 0.1, so 0.14 misses and 0.099
    // hits. With 50 the limit is 0.1 * 1.5 = 0.15, so 0.14 now hits and 0.151 misses.
    struct Case {
        const char* Name;
        double RuneFindChance;
        double RuneDraw;
        bool Rune;
    };
    // The rune chance is 0.1, raised by half of itself with a rune find chance of 50.
    for (const Case c :
         {Case{"plain", 0, 0.14, false}, Case{"with effect", 50, 0.14, true},
          Case{"with effect, above", 50, 0.151, false}, Case{"plain, below", 0, 0.099, true}}) {
        QuestWorld w;
        if (c.RuneFindChance > 0) {
            // The effect is inserted only for cases that use it, so the plain cases also show that
            // a hero with no such entry gets the unraised chance.
            w.Hero().SpecialEffects.Insert(
                SpecialEffectCategory::RuneFindChance,
                SpecialEffect{.Category = SpecialEffectCategory::RuneFindChance, .Amount = c.RuneFindChance});
        }
        auto boss = w.AddEnemy(40);
        boss->IsBoss = true;
        boss->Level = 12;
        const double orbsBefore = w.Hero().Orbs;
        // The first material drops; the other five do not.
        w.NextDraws({0.0, c.RuneDraw, NoDrop, NoDrop, NoDrop, NoDrop, NoDrop});
        // The 0.0 makes the acorn drop, then the rune draw decides whether a rune takes its place.
        // A rune therefore means zero acorns, both on the body and with the hero, and never a rune
        // on top of the material.
        w.World.DefeatEnemy(boss);
        const auto& record = *w.World.CurrentReincarnationRecord;
        EXPECT_EQ(w.World.RuneInventories[RuneCategory::Awe], c.Rune ? 1 : 0) << c.Name;
        EXPECT_EQ(record.Symbols, c.Rune ? 1 : 0) << c.Name;
        // The expected amount comes from the same balance tables, for level 12 and a boss, so a
        // change in the tables does not break the test.
        const double material = StatsManager::Instance().GetCraftingMaterialAmount(12, true);
        EXPECT_EQ(boss->CraftingMaterials[CraftingMaterial::Acorn], c.Rune ? 0 : material) << c.Name;
        EXPECT_EQ(w.Hero().CraftingMaterials[CraftingMaterial::Acorn], c.Rune ? 0 : material) << c.Name;
        EXPECT_EQ(boss->CraftingMaterials[CraftingMaterial::Twig], 0);

        // Orbs are paid whole: the table's amount is rounded down, but a boss pays at least one.
        // An amount of 0.4 would become 0 and then 1.
        const double orbs = std::max(1.0, std::floor(StatsManager::Instance().GetOrbAmount(12)));
        EXPECT_EQ(w.Hero().Orbs - orbsBefore, orbs) << c.Name;
        EXPECT_EQ(record.OrbsGained, orbs);
        EXPECT_EQ(record.BossesKilled, 1);
    }
}

// The second 0.0 lies below the rune chance, yet with no RandomRune source there is nothing to
// hand out. The drop must then stay a material and not be lost, and no symbol is recorded.
TEST(DefeatEnemyTest, WithoutARuneSourceTheMaterialDrops) {
    QuestWorld w;
    auto enemy = w.AddEnemy(40);
    w.NextDraws({0.0, 0.0, NoDrop, NoDrop, NoDrop, NoDrop, NoDrop});
    w.World.DefeatEnemy(enemy);
    EXPECT_GT(enemy->CraftingMaterials[CraftingMaterial::Acorn], 0);
    EXPECT_EQ(w.World.CurrentReincarnationRecord->Symbols, 0);
}

TEST(DefeatEnemyTest, EachObjectiveCountsItsOwnDefeats) {
    struct Case {
        const char* Name;
        const char* Kind;
        bool IsBoss;
        bool IsSuperBoss;
        // Progress of: type bosses "Rat", type enemies "Rat", all bosses, super bosses "Rat".
        std::array<double, 4> Progress;
    };
    // A rat boss counts for three objectives at once: as a boss of its type, as an enemy of its
    // type and as a boss. The super boss also has IsBoss set but counts only for its own
    // objective, so the super boss check has to come before the others.
    const Case cases[] = {
        {"a rat", "Rat", false, false, {0, 1, 0, 0}},
        {"a rat boss", "Rat", true, false, {1, 1, 1, 0}},
        {"an owl boss", "Owl", true, false, {0, 0, 1, 0}},
        {"the rat super boss", "Rat", true, true, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        QuestWorld w;
        Quest& quest = w.TheQuest();
        using enum QuestObjectiveCategory;
        // The order matches the Progress array of each case. Nine are required so that no single
        // defeat meets an objective; completing them all would replace this list with the super
        // boss objective.
        quest.Objectives = {Objective(DefeatAllTypeBosses, "Rat", 9),
                            Objective(DefeatAllTypeEnemies, "Rat", 9), Objective(DefeatAllBosses, "", 9),
                            Objective(DefeatAllSuperBosses, "Rat", 9)};
        auto enemy = w.AddEnemy(40, EnemySkill::HeavyAttack, c.Kind);
        enemy->IsBoss = c.IsBoss;
        enemy->IsSuperBoss = c.IsSuperBoss;
        NoDrops(w);
        w.World.DefeatEnemy(enemy);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(quest.Objectives[i].Progress, c.Progress[i]) << c.Name << ", objective " << i;
        }
    }
}

// A quest on a one-row maze of eleven floor cells, x 10 to 210, with its lanes built.
struct OneRowQuest {
    // The two keys and the maze are set here because winning looks up the offered quest by its
    // keys, and placing the super boss needs cells to stand in.
    OneRowQuest() {
        Quest& quest = W.TheQuest();
        quest.Maze = std::make_unique<Maze>();
        // Cells are indexed by x first, then y, so this is eleven columns of one open cell. A cell
        // is 20 wide and column i has its centre at 20 * i + 10: column 0 at 10, column 10 at 210.
        quest.Maze->SetThickCells(std::vector<std::vector<int>>(11, std::vector<int>{1}));
        quest.Availability.Key = "Meadow";
        quest.NPCKey = "Owl";
        quest.MaxMazePosition = 210;
    }

    // Sets a position and a level only. Lane membership comes from BuildLanes, which has to run
    // after the enemies have been added.
    std::shared_ptr<Enemy> AddOnLane(float position, double level) {
        auto enemy = W.AddEnemy(position);
        enemy->Level = level;
        return enemy;
    }

    // Lets the world assign lanes, then moves each transformed enemy from its own lane into the
    // hero's. It is removed from the old lane first, so that no enemy is listed in two lanes. The
    // hero must have a lane by then.
    void BuildLanes() {
        W.World.MakeMazeLanes();
        for (const auto& enemy : W.TheQuest().AllEnemies) {
            if (enemy->MazeLane != nullptr && enemy->IsTransformed) {
                enemy->MazeLane->RemoveEntity(*enemy);
                W.World.Hero->MazeLane->AddEntity(*enemy);
            }
        }
    }

    QuestWorld W;
};

// The single objective is met by one boss, so one defeat runs the whole chain: progress,
// completion, spawning and the new objective.
TEST(QuestCycleTest, CompletingTheObjectivesSpawnsOneSuperBossBesideTheHero) {
    OneRowQuest row;
    QuestWorld& W = row.W;
    Quest& quest = W.TheQuest();
    row.AddOnLane(60, 5);
    auto boss = row.AddOnLane(70, 7);
    boss->IsBoss = true;
    quest.Objectives = {Objective(QuestObjectiveCategory::DefeatAllBosses, "", 1)};
    std::vector<std::shared_ptr<Enemy>> spawned;
    auto subscription = W.World.SuperBossSpawned.Connect(
        [&](GameWorld&, const EnemyEventArgs& e) { spawned.push_back(e.Enemy); });

    NoDrops(W);
    W.World.DefeatEnemy(boss);
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(spawned.size(), 1U);
    const auto& super = spawned[0];
    EXPECT_TRUE(quest.IsCompleted);
    EXPECT_TRUE(super->IsSuperBoss && super->IsBoss && super->HasSpottedEnemy);
    // One level above the strongest enemy of the quest: 7 + 1 = 8. The level 7 boss still counts
    // although it has just been defeated.
    EXPECT_EQ(super->Level, 8);
    EXPECT_EQ(super->State, CharacterState::Idle);
    EXPECT_EQ(super, quest.AllEnemies.back());
    EXPECT_TRUE(super->IsTransformed);
    EXPECT_EQ(std::ranges::count(W.World.TransformedEntities, super.get()), 1);
    // The hero at 30 is nearer the low end: the boss stands in the next cell up, at its centre.
    EXPECT_FLOAT_EQ(super->WorldX, 50);
    EXPECT_FLOAT_EQ(super->WorldY, 10);
    // The old objectives are replaced, not extended. The new one names the super boss and needs
    // one defeat, so the quest is won only through that fight.
    ASSERT_EQ(quest.Objectives.size(), 1U);
    EXPECT_EQ(quest.Objectives[0].Category, QuestObjectiveCategory::DefeatAllSuperBosses);
    EXPECT_EQ(quest.Objectives[0].Key, super->Name);
    EXPECT_EQ(quest.Objectives[0].Required, 1);
    EXPECT_EQ(quest.Objectives[0].Progress, 0);

    // A repeated check on a quest already marked as completed must not bring in a second super
    // boss.
    W.World.CheckIfQuestCompleted();
    EXPECT_EQ(spawned.size(), 1U) << "once";

    // Near the high end it stands on the other side.
    QuestWorld::Place(W.Hero(), 190);
    // Called directly, without the objectives. From 190 the free side is downwards, one cell away:
    // 190 - 20 = 170.
    W.World.SpawnSuperBoss();
    EXPECT_FLOAT_EQ(quest.AllEnemies.back()->WorldX, 170);
}

// The strongest ordinary enemy has level 7, so the zone becomes 8. A hero already in zone 9 stays
// there, as winning never lowers the zone. Counting the super boss of level 8 would give 9 in the
// first case.
TEST(QuestCycleTest, WinningRaisesTheZoneToOneAboveTheStrongestEnemyAndPaysTheRewards) {
    struct Case {
        double Zone;
        double ZoneAfter;
    };
    for (const Case c : {Case{5, 8}, Case{9, 9}}) {
        OneRowQuest fresh;
        QuestWorld& w = fresh.W;
        Quest& quest = w.TheQuest();
        w.Hero().Zone = c.Zone;
        fresh.AddOnLane(60, 7);
        fresh.AddOnLane(70, 3);
        QuestReward gems;
        gems.Category = QuestRewardCategory::Gems;
        gems.GemCategory = GemCategory::Blue;
        gems.GemQuality = GemQuality::Normal;
        // A fractional amount is rounded down when paid, so 2.9 gives two gems.
        gems.Amount = 2.9;
        quest.Rewards = {gems};
        // A separate object with the same two keys as the quest being played. Comparing pointers
        // would leave it among the offers. The other quest shares only the first key and has to
        // stay, which shows that both keys are compared.
        auto copy = std::make_shared<Quest>();
        copy->Availability.Key = "Meadow";
        copy->NPCKey = "Owl";
        auto other = std::make_shared<Quest>();
        other->Availability.Key = "Meadow";
        other->NPCKey = "Cat";
        w.World.PotentialQuests = {other, copy};
        int completed = 0;
        auto subscription = w.Hero().QuestCompleted.Connect([&](Hero&) { ++completed; });

        // With no objectives left the quest counts as completed, so the check goes straight to the
        // super boss.
        quest.Objectives.clear();
        w.World.CheckIfQuestCompleted();
        auto super = quest.AllEnemies.back();
        ASSERT_TRUE(super->IsSuperBoss);
        ASSERT_EQ(super->Level, 8);
        NoDrops(w);
        // This defeat meets the super boss objective, and that alone completes the quest: no
        // separate call to CompleteQuest is needed.
        w.World.DefeatEnemy(super);

        EXPECT_EQ(w.Hero().Zone, c.ZoneAfter) << "the super boss's own level does not count";
        const auto& record = *w.World.CurrentReincarnationRecord;
        EXPECT_EQ(record.Zone, c.ZoneAfter);
        EXPECT_EQ(record.QuestsCompleted, 1);
        EXPECT_EQ(record.SuperBossesKilled, 1);
        EXPECT_EQ(quest.Objectives[0].Progress, 1);
        // Gems lie in one flat array with ten places for each category; normal quality is the
        // place at offset 5 within blue.
        EXPECT_EQ(w.Hero().Gems[static_cast<std::size_t>(GemCategory::Blue) * 10 + 5], 2);
        EXPECT_EQ(w.World.PotentialQuests, std::vector{other}) << "the won quest leaves the offers, by keys";
        EXPECT_EQ(w.Hero().State, CharacterState::CompletedQuest);
        EXPECT_EQ(completed, 1);
    }
}

// Follows one enemy through defeat, revival and a second defeat. The lanes are built first so that
// the enemy has a lane to leave and to return to.
TEST(QuestCycleTest, ARevivedEnemyComesBackWeakerAndPaysNothingTheSecondTime) {
    OneRowQuest row;
    QuestWorld& W = row.W;
    auto enemy = row.AddOnLane(60, 4);
    enemy->Ability = EnemySkill::Healer;
    row.BuildLanes();
    // Revival cuts the maximum health to 80 percent but not below 10. Here 11 * 0.8 = 8.8 is
    // lifted to 10, and further down 100 becomes 80.
    enemy->MaxHealth = 11;
    NoDrops(W);
    W.World.DefeatEnemy(enemy);
    ASSERT_EQ(enemy->MazeLane, nullptr);
    // Taken after the first defeat, so that the second one can be shown to add nothing to either
    // number.
    const double bones = W.Hero().Bones;
    const double killed = W.World.CurrentReincarnationRecord->EnemiesKilled;

    // What the reviver does before the revival animation ends.
    enemy->SetState(CharacterState::Reviving);
    enemy->Health = 5;
    enemy->IsDead = true;
    enemy->HasBeenConsumed = true;
    int stateChanges = 0;
    auto subscription =
        enemy->StateChanged.Connect([&](MazeEntity&, const CharacterStateEventArgs&) { ++stateChanges; });
    EXPECT_EQ(W.World.GetClosestDefeatedEnemy(60), nullptr) << "a body being revived is no body";
    W.World.ReviveEnemy(enemy);
    // Revival puts the enemy back to Idle without raising StateChanged, so listeners do not see
    // this step.
    EXPECT_EQ(stateChanges, 0);
    EXPECT_EQ(enemy->State, CharacterState::Idle);
    EXPECT_FALSE(enemy->IsDead || enemy->HasBeenConsumed || enemy->IsBeingConsumed);
    EXPECT_TRUE(enemy->IsTransformed);
    EXPECT_EQ(enemy->MaxHealth, 10) << "not 8.8";
    // The skill starts on its full base cooldown, so a revived healer cannot use it at once.
    EXPECT_EQ(enemy->SkillCoolDowns[static_cast<std::size_t>(EnemySkill::Healer)],
              StatsManager::Instance()
                  .EnemySkillDefinitions[static_cast<std::size_t>(EnemySkill::Healer)]
                  .BaseCooldown);
    EXPECT_TRUE(W.World.DefeatedEnemies.empty());
    // Exactly one entry: the enemy is back in play and is not listed twice.
    EXPECT_EQ(std::ranges::count(W.World.TransformedEntities, enemy.get()), 1);
    ASSERT_NE(enemy->MazeLane, nullptr);
    EXPECT_TRUE(enemy->MazeLane->Contains(*enemy));

    enemy->MaxHealth = 100;
    W.World.ReviveEnemy(enemy);
    EXPECT_EQ(enemy->MaxHealth, 80);

    EXPECT_EQ(W.World.DefeatEnemy(enemy), 0);
    EXPECT_EQ(W.Hero().Bones, bones);
    // The life's record does not count the same enemy again, while the count by kind goes from 1
    // to 2.
    EXPECT_EQ(W.World.CurrentReincarnationRecord->EnemiesKilled, killed);
    EXPECT_EQ(*W.World.EnemiesDefeated.Find("Rat"), 2) << "the defeat itself is still counted";
    EXPECT_EQ(W.World.DefeatedEnemies, std::vector{enemy});
}

TEST(CorpseTest, TheClosestUsableBodyAndTheClosestInjuredEnemy) {
    QuestWorld w;
    // Builds a body directly, without DefeatEnemy, so that no draws, payments or objectives take
    // part.
    const auto body = [&](float position) {
        auto enemy = w.AddEnemy(position);
        enemy->State = CharacterState::Dead;
        w.World.DefeatedEnemies.push_back(enemy);
        return enemy;
    };
    // These three are nearer to 40 than any other body but cannot be used: a super boss, one being
    // eaten and one already eaten. The search has to go on to 50, at distance 10.
    body(40)->IsSuperBoss = true;
    body(41)->IsBeingConsumed = true;
    body(42)->HasBeenConsumed = true;
    auto near = body(50);
    auto tied = body(50);
    body(70);
    EXPECT_EQ(w.World.GetClosestDefeatedEnemy(40), near) << "the earlier of two at the same distance";
    w.World.ConsumeDefeatedEnemy(near);
    EXPECT_TRUE(near->HasBeenConsumed);
    EXPECT_EQ(w.World.GetClosestDefeatedEnemy(40), tied);
    // Six bodies were added. Consuming one both marks it and takes it out of the list, which
    // leaves five; the unusable bodies stay listed.
    EXPECT_EQ(w.World.DefeatedEnemies.size(), 5U);

    QuestWorld lane;
    const auto injured = [&](float position, double health) {
        auto enemy = lane.AddEnemy(position);
        enemy->Health = health;
        return enemy;
    };
    // The first four are nearer but do not qualify: unhurt, at zero health, dead or being
    // consumed. The enemy at 50 with 99 health then wins over the one at 60 with 10, because
    // distance decides and not how badly it is hurt.
    injured(40, 100);
    injured(41, 0);
    injured(42, 50)->IsDead = true;
    injured(43, 50)->IsBeingConsumed = true;
    auto patient = injured(50, 99);
    injured(60, 10);
    EXPECT_EQ(lane.World.GetClosestInjuredEnemy(40), patient);
    // The enemies are looked up through the hero's current quest, so without a quest there is no
    // one to find.
    lane.Hero().CurrentQuest = nullptr;
    EXPECT_EQ(lane.World.GetClosestInjuredEnemy(40), nullptr);
}

TEST(QuestRewardTest, EachRewardPaysItsKind) {
    SourcesForTest sources;
    (*sources).ViceDefinitionCount = [] { return std::size_t{2}; };
    QuestWorld w;
    Hero& hero = w.Hero();
    const auto reward = [&](QuestRewardCategory category, double amount = 0) {
        QuestReward r;
        r.Category = category;
        r.Amount = amount;
        return r;
    };
    w.World.OvercomeVices = {3};
    Vice vice;
    vice.Index = 7;
    hero.Vices = {vice};
    QuestReward weakness = reward(QuestRewardCategory::OvercomeWeakness);
    // A vice the hero does not carry changes neither the hero nor the list, which afterwards holds
    // 3 and 7 but no 8.
    weakness.ViceIndex = 8;
    w.World.GiveQuestReward(weakness);
    EXPECT_FALSE(hero.Vices[0].Overcome) << "a vice the hero does not carry";
    weakness.ViceIndex = 7;
    w.World.GiveQuestReward(weakness);
    EXPECT_TRUE(hero.Vices[0].Overcome);
    EXPECT_EQ(w.World.OvercomeVices, (std::vector{3, 7}));
    EXPECT_TRUE(w.World.AreAllVicesOvercome);

    QuestReward runes = reward(QuestRewardCategory::Runes, 3.7);
    runes.RuneCategory = RuneCategory::Bad;
    w.World.GiveQuestReward(runes);
    // Runes are paid whole as well: 3.7 gives three.
    EXPECT_EQ(w.World.RuneInventories[RuneCategory::Bad], 3);

    QuestReward material = reward(QuestRewardCategory::CraftingMaterials, 4);
    material.CraftingMaterial = CraftingMaterial::Can;
    w.World.GiveQuestReward(material);
    EXPECT_EQ(hero.CraftingMaterials[CraftingMaterial::Can], 4);

    QuestReward recipe = reward(QuestRewardCategory::RuneRecipe, 1);
    recipe.RuneRecipe = "It-Bad";
    w.World.GiveQuestReward(recipe);
    EXPECT_EQ(w.World.RuneRecipesKnown, std::vector<std::string>{"It-Bad"});

    w.World.AncientRelicSlots = 1;
    w.World.GiveQuestReward(reward(QuestRewardCategory::AncientManuscript, 1));
    EXPECT_EQ(w.World.AncientRelicSlots, 2);

    const double orbs = hero.Orbs;
    w.World.GiveQuestReward(reward(QuestRewardCategory::Orbs, 6));
    EXPECT_EQ(hero.Orbs, orbs + 6);
    // An item reward must not be paid as orbs, even though it has an amount.
    w.World.GiveQuestReward(reward(QuestRewardCategory::Item, 6));
    EXPECT_EQ(hero.Orbs, orbs + 6);
}

// The reward raises the rank by one and ignores the amount, which is not set here. The offers go
// even at rank 19, where the rank itself does not move.
TEST(QuestRewardTest, AnArmyRankRewardStopsAtNineteenAndAlwaysClearsTheOffers) {
    for (const auto& [rank, after] : {std::pair{18, 19}, std::pair{19, 19}, std::pair{0, 1}}) {
        QuestWorld w;
        w.Hero().ArmyRank = rank;
        w.World.PotentialQuests = {std::make_shared<Quest>()};
        QuestReward reward;
        reward.Category = QuestRewardCategory::ArmyRank;
        w.World.GiveQuestReward(reward);
        EXPECT_EQ(w.Hero().ArmyRank, after);
        EXPECT_TRUE(w.World.PotentialQuests.empty());
    }
}

TEST(QuestLifecycleTest, ChoosingAQuestStartsTheHeroInTheCornerOfItsMaze) {
    std::set<MazePlane> planes;
    for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        QuestWorld w(seed);
        auto quest = std::make_shared<Quest>();
        quest->Maze = MazeCreator().CreateMaze(MazeAlgorithm::GrowingTree, 5, 5);
        quest->TimeOfDay = TimeOfDay::Dusk;
        quest->Objectives.push_back(Objective(QuestObjectiveCategory::DefeatAllBosses, "", 0));
        GameWorld elsewhere;
        // The enemies are created for a different world. Choosing the quest has to point each of
        // them to the world that plays it, which the loop over AllEnemies checks.
        quest->SpawnEnemiesAndItems(elsewhere);
        quest->FinalizeObjectives();
        w.World.ChooseCurrentQuest(quest);

        Hero& hero = w.Hero();
        EXPECT_EQ(hero.CurrentQuest, quest);
        EXPECT_EQ(hero.CellX, 1);
        EXPECT_EQ(hero.CellY, 1);
        // The centre of cell 1 on each axis: 1 * 20 + 10 = 30.
        EXPECT_FLOAT_EQ(hero.WorldX, 30);
        EXPECT_FLOAT_EQ(hero.WorldY, 30);
        EXPECT_FLOAT_EQ(w.World.CurrentTimeOfDay, 0.85F);
        // The cell to the east of the start. If it is open the hero first moves along x, otherwise
        // along y, so the hero never starts facing a wall.
        const bool eastOpen = quest->Maze->ThickCells[2][1] != 0;
        EXPECT_EQ(quest->MazePlane, eastOpen ? MazePlane::Horizontal : MazePlane::Vertical);
        planes.insert(quest->MazePlane);
        ASSERT_FALSE(w.World.TransformedEntities.empty());
        EXPECT_EQ(w.World.TransformedEntities.front(), &hero);
        for (const auto& enemy : quest->AllEnemies) {
            EXPECT_EQ(enemy->GameWorld, &w.World);
        }

        // A resumed quest starts its day again and keeps its plane.
        const MazePlane plane = quest->MazePlane;
        // Time and state are changed first, so that the checks can pass only if resuming really
        // sets them again.
        w.World.CurrentTimeOfDay = 0.1F;
        hero.State = CharacterState::Walking;
        w.World.PrepareToResumeQuest();
        EXPECT_FLOAT_EQ(w.World.CurrentTimeOfDay, 0.85F);
        EXPECT_EQ(hero.State, CharacterState::Idle);
        EXPECT_EQ(quest->MazePlane, plane);
    }
    EXPECT_EQ(planes.size(), 2U) << "the seeds cover both first planes";
}

// Counts what reaches the lasting part of a test skill.
class CountingLogic : public SkillEffectLogic {
public:
    void Update(Battler&, SkillEffect&, GameWorld&, float) override {}
    // All three effects of the test share one logic object, so one state change of the hero adds
    // one for each effect that is still listening.
    void OwnerStateChanged(Battler&, SkillEffect&, const CharacterStateEventArgs&) override {
        ++StateChanges;
    }
    int StateChanges = 0;
};

TEST(ResetBetweenScenesTest, EffectsLeaveSilentlyAndNoQueueOutlivesTheQuest) {
    QuestWorld w;
    Hero& hero = w.Hero();
    auto logic = std::make_shared<CountingLogic>();
    SkillDefinition definition;
    definition.SkillType = SkillType::Parry;
    definition.SkillEffectLogic = logic;
    // AddSkillEffect puts each effect in the queue of additions. Moving them by hand leaves one
    // effect in each of the three lists: live, waiting to be added and waiting to be removed.
    auto live = w.World.AddSkillEffect(hero, definition, 30, 0, 1);
    w.World.SkillEffects.push_back(live);
    w.World.SkillEffectsToAdd.clear();
    auto queued = w.World.AddSkillEffect(hero, definition, 30, 0, 1);
    auto ending = w.World.AddSkillEffect(hero, definition, 30, 0, 1);
    w.World.SkillEffectsToAdd.pop_back();
    w.World.SkillEffectsToRemove.push_back(ending);
    int died = 0;
    std::vector<ScopedConnection> subscriptions;
    for (const auto& effect : {live, queued, ending}) {
        subscriptions.push_back(effect->Died.Connect([&](SkillEffect&) { ++died; }));
    }
    hero.SetState(CharacterState::Walking);
    const int before = logic->StateChanges;
    // Shows that all three are listening before the reset; otherwise the last check of the test
    // would prove nothing.
    ASSERT_EQ(before, 3);

    auto enemy = w.AddEnemy(40);
    w.World.DefeatedEnemies.push_back(enemy);
    // Gives the hero leftovers of a fight that the reset has to clear: low health, an opponent in
    // front and a walking direction.
    hero.Health = 1;
    hero.InFront = enemy.get();
    hero.InFrontOpponent = enemy.get();
    hero.WalkingDirection = 1;
    w.World.ResetBetweenScenes();

    EXPECT_TRUE(w.World.SkillEffects.empty());
    EXPECT_TRUE(w.World.SkillEffectsToAdd.empty());
    EXPECT_TRUE(w.World.SkillEffectsToRemove.empty());
    EXPECT_TRUE(w.World.TransformedEntities.empty());
    EXPECT_TRUE(w.World.DefeatedEnemies.empty());
    EXPECT_EQ(died, 0);
    EXPECT_EQ(hero.State, CharacterState::PreQuest);
    EXPECT_EQ(hero.Health, hero.MaxHealth);
    EXPECT_EQ(hero.InFront.Get(), nullptr);
    EXPECT_EQ(hero.InFrontOpponent.Get(), nullptr);
    EXPECT_EQ(hero.WalkingDirection, 0);

    // Assigning State directly tells no one, so the SetState call after it is a real change. The
    // test still holds the effects, so they must have been disconnected by the reset and not
    // merely destroyed.
    hero.State = CharacterState::Idle;
    hero.SetState(CharacterState::Walking);
    EXPECT_EQ(logic->StateChanges, before) << "no effect still listens to the hero";
}

// Each entry point is called with no quest, and those that take an enemy or a quest are given
// null. None may crash, spawn a super boss or declare a victory.
TEST(MissingQuestTest, WithoutAQuestOrABodyNothingIsTouched) {
    QuestWorld w;
    auto enemy = w.AddEnemy(40);
    w.Hero().CurrentQuest = nullptr;
    EXPECT_EQ(w.World.DefeatEnemy(nullptr), 0);
    w.World.ReviveEnemy(nullptr);
    w.World.ConsumeDefeatedEnemy(nullptr);
    w.World.ChooseCurrentQuest(nullptr);
    w.World.CheckIfQuestCompleted();
    w.World.SpawnSuperBoss();
    w.World.CompleteQuest();
    w.World.PrepareToResumeQuest();
    EXPECT_EQ(w.Hero().CurrentQuest, nullptr);
    EXPECT_NE(w.Hero().State, CharacterState::CompletedQuest);

    NoDrops(w);
    // Bones and the change to Dead do not depend on a quest; only the quest's own progress does.
    EXPECT_EQ(w.World.DefeatEnemy(enemy), 5) << "the hero is still paid";
    EXPECT_EQ(enemy->State, CharacterState::Dead);
    EXPECT_TRUE(w.TheQuest().Objectives.empty());
    EXPECT_EQ(w.TheQuest().AllEnemies.size(), 1U) << "no super boss";
}

} // namespace
} // namespace Brindlemoor::Testing
