// The achievements: the built-in table, bringing stored lists up to date, the progress rules and
// the single announcement of each achievement.

#include "rules/AchievementManager.h"

#include "simulation/HeroTestSupport.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/Achievement.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/ErrorLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;
using AchievementList = AchievementManager::AchievementList;

// Reads through each pointer unchecked, so the list must hold no null entry, which is what
// UpdateAchievementList leaves behind. Order and repeats are preserved, so comparing the result
// with TableKeys also checks the place of each row.
std::vector<std::string> KeysOf(const AchievementList& list) {
    std::vector<std::string> keys;
    for (const auto& achievement : list) {
        keys.push_back(achievement->ExternalKey);
    }
    return keys;
}

// Copies each row's key into a std::string, so that the result compares directly with that of
// KeysOf.
std::vector<std::string> TableKeys() {
    std::vector<std::string> keys;
    for (const auto& row : AchievementManager::Table) {
        keys.emplace_back(row.ExternalKey);
    }
    return keys;
}

// Returns the first match, or nullptr when the key is absent. Entries before the match are
// dereferenced, so a null among them is not allowed.
std::shared_ptr<Achievement> Find(const AchievementList& list, std::string_view key) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& a) { return a->ExternalKey == key; });
    return found != list.end() ? *found : nullptr;
}

class AchievementManagerTest : public ::testing::Test {
protected:
    // The error log is shared by the whole process, so it is emptied here before the test can add
    // to it. The world needs a hero and a first life before any update. The handler stores plain
    // pointers to the announced achievements, which the shared pointers in List keep alive.
    AchievementManagerTest() {
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
        World.Hero = std::make_unique<Hero>();
        World.CreateNewReincarnationRecord();
        Announced = Manager.Achieved.Connect([this](AchievementManager&, const AchievementEventArgs& e) {
            Announcements.push_back(e.Achievement);
        });
    }
    // Runs even when an ASSERT ends the test body early. Because ExpectedReports starts at 0, a
    // test that doesn't set it also proves that nothing was reported. The log is then emptied and
    // echoing turned on again for the tests that follow.
    ~AchievementManagerTest() override {
        EXPECT_EQ(ErrorLog::Instance().Count(), ExpectedReports);
        ErrorLog::Instance().ClearEntries();
        ErrorLog::Instance().SetEchoToStandardError(true);
    }

    // A full list, adopted with its checkers.
    void Adopt() {
        // The order matters: the first call fills the empty list from the table, and the second
        // builds checkers for the rows it finds there.
        Manager.UpdateAchievementList(List);
        Manager.SetAchievementList(List);
    }
    // Gives the life at this index, adding records until it exists. The constructor already made
    // one, so Life(0) adds nothing and the first Life(1) adds a second. The loop ends only because
    // each call makes the history longer.
    ReincarnationRecord& Life(std::size_t index) {
        while (World.ReincarnationHistory.size() <= index) {
            World.CreateNewReincarnationRecord();
        }
        return *World.ReincarnationHistory[index];
    }
    // The key must be in List, since the result of Find is dereferenced unchecked. Call it only
    // once the list has been filled.
    Achievement& Get(std::string_view key) { return *Find(List, key); }

    AchievementManager Manager;
    AchievementList List;
    GameWorld World;
    // Compared by address with the rows in List, to show that the announced object is the list's
    // own and not a copy.
    std::vector<Achievement*> Announcements;
    // Declared after the objects its handler relies on, so it is destroyed before them.
    ScopedConnection Announced;
    // The number of error log entries the destructor demands. A test that provokes reports sets
    // it.
    std::size_t ExpectedReports = 0;
};

TEST_F(AchievementManagerTest, TheTableHoldsThirtySixGroupsOfFiveLevels) {
    std::set<std::string_view> keys;
    for (std::size_t i = 0; i < AchievementManager::Table.size(); ++i) {
        const auto& row = AchievementManager::Table[i];
        EXPECT_TRUE(keys.insert(row.ExternalKey).second) << row.ExternalKey;
        // Five consecutive rows form a group, so the position alone gives the level: row 7 must
        // have level 7 % 5 = 2.
        EXPECT_EQ(row.Level, static_cast<int>(i % 5));
        // Builds the ending as a terminated string, "_2" for level 2, so the external key has to
        // agree with the level column.
        const char suffix[] = {'_', static_cast<char>('0' + row.Level), '\0'};
        EXPECT_TRUE(row.ExternalKey.ends_with(suffix)) << row.ExternalKey;
        const auto checkerKey = std::find(AchievementManager::CheckerKeys.begin(),
                                          AchievementManager::CheckerKeys.end(), row.Key);
        EXPECT_NE(checkerKey, AchievementManager::CheckerKeys.end()) << row.Key;
        // These four keys each serve several groups, and the modifier tells those apart. Any other
        // key must have no modifier.
        const bool isIndexed = row.Key == "CraftItemQuality" || row.Key == "CraftItemSlot" ||
                               row.Key == "CollectGems" || row.Key == "LegacyBonus";
        EXPECT_EQ(row.Modifier.has_value(), isIndexed) << row.ExternalKey;
        EXPECT_NE(AchievementManager::CreateChecker(row.Key, row.Modifier), nullptr) << row.ExternalKey;
        // Goals must rise within a group. Level 0 is left out because the row before it belongs to
        // another group, or doesn't exist when i is 0.
        if (row.Level > 0) {
            EXPECT_GT(row.Goal, AchievementManager::Table[i - 1].Goal) << row.ExternalKey;
        }
    }
    struct Sample {
        std::string_view ExternalKey;
        std::string_view Key;
        double Goal;
        std::optional<int> Modifier;
    };
    // Spot checks against values written out by hand, as the loop above only tests the table
    // against its own pattern. The goals are whole numbers that a double holds exactly, so
    // comparing with == is sound.
    for (const Sample& sample : {
             Sample{"COLLECT_BONES_0", "CollectBones", 10'000, std::nullopt},
             Sample{"COMPLETE_QUESTS_4", "CompleteQuest", 10'000, std::nullopt},
             Sample{"CRAFT_EPIC_3", "CraftItemQuality", 5'000, 4},
             Sample{"CRAFT_OFFHAND_1", "CraftItemSlot", 50, 1},
             Sample{"COLLECT_BLUE_JUICE_2", "CollectGems", 500, 3},
             Sample{"DEAL_CRIT_DAMAGE_4", "DealCriticalDamage", 625'000'000'000.0, std::nullopt},
             Sample{"LEGACY_BONUS_RAT_0", "LegacyBonus", 10, 4},
             Sample{"VICES_OVERCOME_4", "VicesOvercome", 380, std::nullopt},
         }) {
        const auto row = std::find_if(AchievementManager::Table.begin(), AchievementManager::Table.end(),
                                      [&](const auto& r) { return r.ExternalKey == sample.ExternalKey; });
        // Has to be an ASSERT: the lines below dereference the iterator, which must not be the
        // end.
        ASSERT_NE(row, AchievementManager::Table.end()) << sample.ExternalKey;
        EXPECT_EQ(row->Key, sample.Key);
        EXPECT_EQ(row->Goal, sample.Goal);
        EXPECT_EQ(row->Modifier, sample.Modifier);
    }
}

TEST_F(AchievementManagerTest, ANewListGetsEveryRowInTableOrderWithoutProgress) {
    const AchievementList* object = &List;
    Adopt();
    EXPECT_EQ(KeysOf(List), TableKeys());
    EXPECT_TRUE(std::all_of(List.begin(), List.end(), [](const auto& a) { return a->Progress == 0; }));
    // The manager refers to the caller's list itself rather than to a copy, so progress can be
    // read straight from List.
    EXPECT_EQ(&Manager.Achievements(), object);
    // One checker for each row: 36 groups of 5 levels make 180.
    EXPECT_EQ(Manager.Checkers().size(), 180U);
    // A row with a modifier gets a suffix after its key, while one without has the key alone.
    EXPECT_EQ(Get("CRAFT_HIGH_2").CompositeKey(), "CraftItemQuality_2");
    EXPECT_EQ(Get("DEFEAT_BOSSES_0").CompositeKey(), "DefeatBosses");
}

// A stored list keeps the progress and place of every row the table knows, whatever its length.
TEST_F(AchievementManagerTest, AStoredListKeepsItsProgressAndTakesTheRestFromTheTable) {
    struct Case {
        const char* Name;
        // Spoils an up-to-date list in place, before it is brought up to date a second time.
        std::function<void(AchievementList&)> Damage;
        // Keys expected at the front and at the back of the merged list.
        std::string First;
        std::string Last;
    };
    const std::vector<Case> cases{
        {"goals and order changed",
         [](AchievementList& list) {
             // The stored order wins over that of the table, so COLLECT_BONES_1 stays in front.
             // The changed goal, however, is replaced by the table's.
             std::swap(list[0], list[1]);
             list[5]->Goal = 1;
         },
         "COLLECT_BONES_1", "VICES_OVERCOME_4"},
        {"one row missing", [](AchievementList& list) { list.erase(list.begin()); }, "COLLECT_BONES_1",
         "COLLECT_BONES_0"},
        {"one row unknown",
         [](AchievementList& list) {
             // The table has no such row, so the merge drops it and the list is back to 180
             // entries.
             auto extra = std::make_shared<Achievement>();
             extra->ExternalKey = "COLLECT_CHEESE_0";
             extra->Key = "CollectCheese";
             list.insert(list.begin(), extra);
         },
         "COLLECT_BONES_0", "VICES_OVERCOME_4"},
        {"one row repeated and one empty",
         [](AchievementList& list) {
             // The first of two rows with the same key wins: row 7 keeps its 7.5 and the copy with
             // 99 is dropped, as is the null entry.
             auto copy = std::make_shared<Achievement>(*list[7]);
             copy->Progress = 99;
             list.push_back(nullptr);
             list.push_back(std::move(copy));
         },
         "COLLECT_BONES_0", "VICES_OVERCOME_4"},
        {"a row with a bad key and modifier",
         [](AchievementList& list) {
             // A row is recognised by its external key alone. Key, modifier and level are
             // therefore restored from the table, and the progress survives.
             list[20]->Key = "Nonsense";
             list[20]->Modifier = 77;
             list[20]->Level = 9;
         },
         "COLLECT_BONES_0", "VICES_OVERCOME_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AchievementList stored;
        Manager.UpdateAchievementList(stored);
        // Gives each row a different progress that is never 0, so a mixed-up row can't pass for
        // the right one, nor a reset row for a kept one.
        for (std::size_t i = 0; i < stored.size(); ++i) {
            stored[i]->Progress = static_cast<double>(i) + 0.5;
        }
        // Taken before the damage and stored by key, since the damage moves, adds and removes
        // rows.
        const auto progressOf = [&] {
            std::map<std::string, double> progress;
            for (const auto& a : stored) {
                progress[a->ExternalKey] = a->Progress;
            }
            return progress;
        }();
        c.Damage(stored);
        Manager.UpdateAchievementList(stored);

        // Checked first, because front and back need a list that isn't empty.
        ASSERT_EQ(stored.size(), 180U);
        EXPECT_EQ(stored.front()->ExternalKey, c.First);
        EXPECT_EQ(stored.back()->ExternalKey, c.Last);
        std::set<std::string> keys;
        // Each row must match the table in everything but progress. The set shows that the 180
        // entries are 180 different keys.
        for (const auto& a : stored) {
            keys.insert(a->ExternalKey);
            const auto& row =
                *std::find_if(AchievementManager::Table.begin(), AchievementManager::Table.end(),
                              [&](const auto& r) { return r.ExternalKey == a->ExternalKey; });
            EXPECT_EQ(a->Key, row.Key);
            EXPECT_EQ(a->Level, row.Level);
            EXPECT_EQ(a->Goal, row.Goal);
            EXPECT_EQ(a->Modifier, row.Modifier);
        }
        EXPECT_EQ(keys.size(), 180U);
        // Every row kept from the stored list has its own progress; an appended one starts at 0.
        const bool missing = std::string(c.Name) == "one row missing";
        // COLLECT_BONES_0 had 0.5 before it was erased. Its new row at the end of the list has to
        // start from 0 again.
        for (const auto& a : stored) {
            const double expected =
                missing && a->ExternalKey == "COLLECT_BONES_0" ? 0 : progressOf.at(a->ExternalKey);
            EXPECT_EQ(a->Progress, expected) << a->ExternalKey;
        }
    }
}

TEST_F(AchievementManagerTest, RowsWithoutAUsableCheckerAreSkippedAlone) {
    Manager.UpdateAchievementList(List);
    // The rows are spoiled after the update, which would otherwise have repaired them from the
    // table.
    List[0]->Key = "CollectCheese";
    List[15]->Modifier.reset(); // CRAFT_BROKEN_0 needs its quality
    List[150]->Modifier = 6;    // LEGACY_BONUS_*: no seventh rodent
    Manager.SetAchievementList(List);
    // Three rows out of 180 get no checker, which leaves 177. The last checker still belongs to
    // the last row, so a skipped row doesn't shift the pairing of those after it.
    EXPECT_EQ(Manager.Checkers().size(), 177U);
    EXPECT_EQ(Manager.Checkers().back()->Achievement, List.back());
    // Set before the ASSERT, so that the destructor has the right number even if the test stops
    // there.
    ExpectedReports = 4;
    ASSERT_EQ(ErrorLog::Instance().Count(), 4U);
    EXPECT_EQ(ErrorLog::Instance().Entries()[0], "AchievementManager.SetAchievementList");

    // Enough bones for both rows. The first has no checker and stays at 0, while its neighbour
    // still counts and is clamped to its goal.
    Life(0).Bones = 1'000'000;
    Manager.UpdateAchievements(World);
    EXPECT_EQ(List[0]->Progress, 0);
    EXPECT_EQ(Get("COLLECT_BONES_1").Progress, Get("COLLECT_BONES_1").Goal);
}

// The sums of very long games used to be taken in whole numbers, which overflowed and went negative.
TEST_F(AchievementManagerTest, SumsOverLivesPastTheRangeOfWholeNumbersStayTrue) {
    Adopt();
    // Twice this maximum would wrap round to -2 in 64 bits. A double only rounds it, and clamping
    // to the goal makes the comparison exact all the same.
    Life(0).QuestsCompleted = std::numeric_limits<std::int64_t>::max();
    Life(1).QuestsCompleted = std::numeric_limits<std::int64_t>::max();
    Manager.UpdateAchievements(World);
    EXPECT_EQ(Get("COMPLETE_QUESTS_1").Progress, Get("COMPLETE_QUESTS_1").Goal)
        << "reached, not wrapped round";
}

TEST_F(AchievementManagerTest, CheckersCountOverEveryLife) {
    Adopt();
    Life(0).Bones = 4'000;
    Life(1).Bones = 7'000;
    Life(0).QuestsCompleted = 20;
    Life(1).QuestsCompleted = 3;
    Life(0).ItemsCraftedPerQuality[ItemQuality::Epic] = 30;
    Life(1).ItemsCraftedPerQuality[ItemQuality::Epic] = 40;
    Life(1).ItemsCraftedPerSlot[EquipSlot::Boots] = 12;
    Life(0).GemsFound[GemCategory::Yellow] = 6;
    Life(1).GemsFound[GemCategory::Blue] = 600;
    // Levels are not added up over the lives: the expected progress is 30, not 42.
    Life(0).Level = 30;
    Life(1).Level = 12;
    Life(1).Symbols = 30;
    Life(0).DamageDealt = 600'000;
    Life(0).CriticalDamageDealt = 9'000;
    Life(1).EnemiesKilled = 150;
    Life(1).BossesKilled = 24;
    Life(0).SuperBossesKilled = 5;
    Life(0).OrbsGained = 2'000;
    Life(1).OrbsGained = 600;
    World.OvercomeVices = std::vector<int>(55, 1);
    Manager.UpdateAchievements(World);

    // Progress short of the goal is the plain total, such as 30 + 40 = 70 epic items or 2,000 +
    // 600 = 2,600 orbs. Counters that nothing has raised stay at 0.
    const std::vector<std::pair<std::string_view, double>> progress{
        {"COLLECT_BONES_1", 11'000},   {"COMPLETE_QUESTS_1", 23},     {"CRAFT_EPIC_1", 70},
        {"CRAFT_LEGENDARY_0", 0},      {"CRAFT_BOOTS_1", 12},         {"CRAFT_GLOVES_0", 0},
        {"COLLECT_YELLOW_JUICE_0", 6}, {"COLLECT_BLUE_JUICE_4", 600}, {"REACH_HERO_LEVEL_2", 30},
        {"COLLECT_SYMBOLS_1", 30},     {"DEAL_DAMAGE_2", 600'000},    {"DEAL_CRIT_DAMAGE_0", 9'000},
        {"DEFEAT_ENEMIES_1", 150},     {"DEFEAT_BOSSES_0", 24},       {"COLLECT_ORBS_2", 2'600},
        {"VICES_OVERCOME_2", 55},      {"LEGACY_BONUS_RAT_0", 0},
    };
    for (const auto& [key, value] : progress) {
        EXPECT_EQ(Get(key).Progress, value) << key;
    }
    // Reached goals are clamped and announced.
    for (const auto& [key, value] :
         std::vector<std::pair<std::string_view, double>>{{"COLLECT_BONES_0", 10'000},
                                                          {"COMPLETE_QUESTS_0", 1},
                                                          {"REACH_HERO_LEVEL_1", 25},
                                                          {"DEFEAT_SUPER_BOSSES_0", 5},
                                                          {"VICES_OVERCOME_1", 50},
                                                          {"DEAL_DAMAGE_1", 500'000}}) {
        // The total of 11,000 bones shows as 10,000 here and 55 vices as 50, because progress
        // stops at the goal.
        EXPECT_EQ(Get(key).Progress, value) << key;
        EXPECT_TRUE(Get(key).IsAchieved()) << key;
    }
}

TEST_F(AchievementManagerTest, TheLegacyBonusReadsTheLiveHero) {
    Simulation::Testing::BalanceTables tables; // reincarnation bonus 5 a level
    Adopt();
    // Written to the hero and to no life record. Three levels at 5 each give 15, which is cut to
    // the goal of 10 at level 0 and shown in full at level 1. The mouse has no levels and stays at
    // 0.
    World.Hero->ReincarnationLevels[RodentType::Rat] = 3;
    Manager.UpdateAchievements(World);
    EXPECT_EQ(Get("LEGACY_BONUS_RAT_0").Progress, 10);
    EXPECT_EQ(Get("LEGACY_BONUS_RAT_1").Progress, 15);
    EXPECT_EQ(Get("LEGACY_BONUS_MOUSE_0").Progress, 0);
}

TEST_F(AchievementManagerTest, AnAchievementIsAnnouncedOnceAndKeepsItsClampedProgress) {
    Adopt();
    // The entries are all 0, so a progress of 380 can come only from how many there are, not from
    // their values.
    World.OvercomeVices = std::vector<int>(380, 0);
    Life(0).Bones = 150'000;
    Manager.UpdateAchievements(World);
    EXPECT_TRUE(Get("VICES_OVERCOME_4").IsAchieved());
    EXPECT_EQ(Get("COLLECT_BONES_1").Progress, 100'000);
    EXPECT_EQ(Get("COLLECT_BONES_2").Progress, 150'000);
    // A fraction, not a number out of a hundred: 150,000 of 1,000,000 is 0.15.
    EXPECT_EQ(Get("COLLECT_BONES_2").Percentage(), 0.15);
    const auto announced = Announcements.size();
    EXPECT_EQ(announced, 7U); // five vice levels and two of bones
    EXPECT_NE(std::find(Announcements.begin(), Announcements.end(), &Get("COLLECT_BONES_1")),
              Announcements.end());

    // Another save game with fewer bones: sums go down, achieved rows stay as they were.
    Life(0).Bones = 50'000;
    World.OvercomeVices.clear();
    // Progress is worked out afresh and not added on, so the unreached COLLECT_BONES_2 falls from
    // 150,000 to 50,000. Rows already achieved are neither lowered nor announced again.
    Manager.UpdateAchievements(World);
    EXPECT_EQ(Announcements.size(), announced);
    EXPECT_EQ(Get("COLLECT_BONES_1").Progress, 100'000);
    EXPECT_EQ(Get("COLLECT_BONES_2").Progress, 50'000);
    EXPECT_EQ(Get("VICES_OVERCOME_4").Progress, 380);

    // Nobody listening: the goal still clamps.
    Announced.Disconnect();
    Life(0).Bones = 5'000'000;
    Manager.UpdateAchievements(World);
    // The goal is newly reached here, yet the count of announcements stays put because the handler
    // is disconnected.
    EXPECT_EQ(Get("COLLECT_BONES_2").Progress, 1'000'000);
    EXPECT_EQ(Announcements.size(), announced);
}

} // namespace
} // namespace Brindlemoor::Managers
