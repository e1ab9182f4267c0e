// The shipped quest list, read from the baked assets: its shape, its map, and whether the roster's
// assignment and the vice quests find what they need in it.

#include "rules/ItemsManager.h"
#include "rules/QuestManager.h"
#include "rules/StatsManager.h"
#include "rules/ViceManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/vices/Vice.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"
#include "translation/TranslationContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;

// Map units between the centres of two icons of one rank; the icons are drawn about 32 units wide.
constexpr double MinimumIconDistance = 40;
// Size of each rank in the shipped list, with orders 0 to 5. It is also the size of a full batch
// in the vice test.
constexpr int QuestsPerRank = 6;

// Loads the shipped list anew for each test into a QuestManager of its own, so the shared
// manager's list is left alone.
class QuestListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        StatsManager::Instance().CreateStatFunctions();
        ItemsManager::Instance().Initialize();
    }
    void SetUp() override {
        CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(120); });
        RandomManager::Instance().Initialize();
        // The asset root is process-wide, so the old one is remembered here and put back once the
        // list has been loaded.
        const std::filesystem::path previous = TextAssets::Root();
        TextAssets::SetRoot(BRINDLEMOOR_TEST_ASSET_DIR);
        const std::size_t logged = ErrorLog::Instance().Count();
        ASSERT_TRUE(Quests.LoadResources()) << "no baked quest list in " << BRINDLEMOOR_TEST_ASSET_DIR;
        // Initialize parses the text that LoadResources has read, so the order matters. It returns
        // nothing, which is why the error log is compared before and after to notice a refused
        // list.
        Quests.Initialize();
        TextAssets::SetRoot(previous);
        ASSERT_EQ(ErrorLog::Instance().Count(), logged);
    }
    void TearDown() override { CryptoRandom::UseSourceFactory({}); }

    QuestManager Quests;
};

// Twenty ranks of six quests make the 120 entries.
TEST_F(QuestListTest, SixQuestsARankWithEveryTerrainAndDistinctKeys) {
    const auto& list = Quests.QuestAvailabilities;
    ASSERT_EQ(list.size(), 120U);
    std::map<int, std::set<int>> orders;
    std::set<std::string> keys;
    std::set<QuestLocation> locations;
    for (const QuestAvailability& quest : list) {
        EXPECT_TRUE(quest.IsActive) << quest.Key;
        // Insert reports false when the order is already taken in this rank, so two quests cannot
        // share a slot; the same check is used for keys.
        EXPECT_TRUE(orders[quest.ArmyRank].insert(quest.Order).second) << quest.Key;
        EXPECT_TRUE(keys.insert(quest.Key).second) << quest.Key;
        EXPECT_NE(quest.QuestLocation, QuestLocation::Savanna) << quest.Key;
        locations.insert(quest.QuestLocation);
        EXPECT_FALSE(quest.Zone.empty()) << quest.Key;
        EXPECT_FALSE(quest.Music.empty()) << quest.Key;
    }
    ASSERT_EQ(orders.size(), 20U);
    EXPECT_EQ(orders.begin()->first, 0);
    // Twenty different ranks, the first 0 and the last 19, leave no room for a gap.
    EXPECT_EQ(orders.rbegin()->first, StatsManager::MAXIMUM_ARMY_RANK);
    for (const auto& [rank, rankOrders] : orders) {
        EXPECT_EQ(rankOrders, (std::set<int>{0, 1, 2, 3, 4, 5})) << "rank " << rank;
    }
    // Every location but the savanna has a terrain.
    EXPECT_EQ(locations.size(), EnumValues<QuestLocation>().size() - 1);
}

TEST_F(QuestListTest, EveryQuestHasAPlaceName) {
    const std::filesystem::path previous = TextAssets::Root();
    TextAssets::SetRoot(BRINDLEMOOR_TEST_ASSET_DIR);
    const auto json = TextAssets::LoadText("Data/translations_en-US");
    // Put back before the assertion below, because a failed ASSERT leaves the test at once and
    // would skip the restore.
    TextAssets::SetRoot(previous);
    ASSERT_TRUE(json);
    const TranslationContainer tables = TranslationContainer::Parse(*json);
    // The result points into the tables, so they have to stay alive for the whole loop.
    const TranslationCategory* quests = tables.FindCategory("QUESTS");
    ASSERT_NE(quests, nullptr);
    for (const QuestAvailability& quest : Quests.QuestAvailabilities) {
        // The name of a place is found by the quest's key behind a fixed prefix, so renaming a key
        // in the list needs the same change in the translations.
        const TranslationRecord* name = quests->Records.Find("Location_" + quest.Key);
        ASSERT_NE(name, nullptr) << quest.Key;
        ASSERT_FALSE(name->Values.empty()) << quest.Key;
        EXPECT_FALSE(name->Values.front().Texts.at(0).empty()) << quest.Key;
    }
}

TEST_F(QuestListTest, IconsOfARankDoNotOverlap) {
    const auto& list = Quests.QuestAvailabilities;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Longitude and latitude at four units a degree.
        EXPECT_LE(std::abs(list[i].WorldX), 720.0) << list[i].Key;
        EXPECT_LE(std::abs(list[i].WorldY), 360.0) << list[i].Key;
        // Comparing only with earlier entries visits each pair once and never pairs a quest with
        // itself.
        for (std::size_t j = 0; j < i; ++j) {
            // Distance matters only within a rank: six icons give 15 pairs, so 300 pairs are
            // measured over the twenty ranks.
            if (list[i].ArmyRank != list[j].ArmyRank) {
                continue;
            }
            const double distance =
                std::hypot(list[i].WorldX - list[j].WorldX, list[i].WorldY - list[j].WorldY);
            // The limit is inclusive: icons 24 units apart one way and 32 the other are exactly 40
            // apart and pass.
            EXPECT_GE(distance, MinimumIconDistance) << list[i].Key << " and " << list[j].Key;
        }
    }
}

TEST_F(QuestListTest, RosterCoversEveryQuestAndEveryKindFindsAQuest) {
    // A local instance, so that assigning enemies to this list does not alter the shared
    // StatsManager.
    StatsManager stats;
    stats.Initialize(Quests.QuestAvailabilities);
    ASSERT_EQ(stats.EnemyAvailabilities.size(), 147U);
    // Starts above any expected count so that the first real size replaces it.
    std::size_t fewestOrdinary = 99;
    for (const QuestAvailability& quest : Quests.QuestAvailabilities) {
        for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
            const auto ordinary = stats.GetPossibleEnemyAvailabilities(false, quest.Key, time);
            // The first argument selects bosses. Each quest must have exactly one at each time of
            // day, while ordinary enemies may be several but not none.
            const auto bosses = stats.GetPossibleEnemyAvailabilities(true, quest.Key, time);
            EXPECT_FALSE(ordinary.empty()) << quest.Key << " " << EnumName(time);
            EXPECT_EQ(bosses.size(), 1U) << quest.Key << " " << EnumName(time);
            fewestOrdinary = std::min(fewestOrdinary, ordinary.size());
        }
    }
    EXPECT_GE(fewestOrdinary, 1U);
    for (const EnemyAvailability& kind : stats.EnemyAvailabilities) {
        // The reverse of the loop above: each of the 147 kinds must have been given at least one
        // quest, or it would never be met.
        EXPECT_FALSE(kind.Quests.empty()) << kind.Name;
    }
}

TEST_F(QuestListTest, EveryViceCanBeOffered) {
    ViceManager vices;
    vices.CreateVices();
    const int viceCount = static_cast<int>(vices.ViceDefinitions.size());
    // Twenty ranks with 19 vices each.
    ASSERT_EQ(viceCount, 380);
    GameWorld world;
    world.Hero = std::make_unique<Hero>();
    world.AncientRelicSlots = 1;
    std::set<int> offered;
    for (int rank = 0; rank <= StatsManager::MAXIMUM_ARMY_RANK; ++rank) {
        // Below the top rank one slot holds the army-rank quest; the rest can hold vice quests.
        const int room = rank < StatsManager::MAXIMUM_ARMY_RANK ? QuestsPerRank - 1 : QuestsPerRank;
        std::vector<int> ofRank;
        // The remainder of a vice's index by 20 is its rank, so rank 3 has the vices 3, 23, 43 and
        // so on up to 363.
        for (int index = rank; index < viceCount; index += 20) {
            ofRank.push_back(index);
        }
        // A rank has more vices than one batch can hold, so they are offered in groups. Below the
        // top rank the 19 split into 5, 5, 5 and 4; at the top into 6, 6, 6 and 1.
        for (std::size_t first = 0; first < ofRank.size(); first += room) {
            world.Hero->ArmyRank = rank;
            // Vices of the previous group are removed, since they are still open and would take up
            // the slots again.
            world.Hero->Vices.clear();
            for (std::size_t i = first; i < std::min(ofRank.size(), first + room); ++i) {
                world.Hero->Vices.push_back({.Index = ofRank[i], .Amount = 6});
            }
            const auto batch = Quests.CreateQuestsForArmyRank(world, rank, 1);
            // The batch is full even when the last group has fewer vices than slots; other quests
            // fill the rest.
            EXPECT_EQ(batch.size(), static_cast<std::size_t>(QuestsPerRank)) << "rank " << rank;
            for (const auto& quest : batch) {
                for (const QuestReward& reward : quest->Rewards) {
                    if (reward.Category == QuestRewardCategory::OvercomeWeakness) {
                        offered.insert(reward.ViceIndex);
                    }
                }
            }
        }
    }
    // A set counts each index once, so 380 means that every vice has been offered and none was
    // covered up by a repeat.
    EXPECT_EQ(offered.size(), 380U);
}

} // namespace
} // namespace Brindlemoor::Managers
