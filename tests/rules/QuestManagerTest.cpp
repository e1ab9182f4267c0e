/*
 * Checks how the quest list is loaded or refused and how batches of quests, with their rewards and
 * difficulties, are built from it. Tests write a small list as JSON text, hand it to a
 * QuestManager and have it parsed by Initialize, then ask for quests for a world whose hero, vices
 * and known recipes they set up. Errors are reported through the shared error log and not to the
 * caller, so the fixture counts its entries around each test. The last test goes through the world
 * instead, which takes its list from the shared QuestManager.
 */
#include "rules/QuestManager.h"

#include "rules/ItemsManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/vices/Vice.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include "simulation/state/NPC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;

// Holds just the fields the tests vary; the other fields of a list entry are fixed in the text
// below. IsActive is false by default, so that a test can show loading switches it on.
struct Slot {
    int Rank = 0;
    int Order = 0;
    bool IsActive = false;
};

// A quest list of the slots, in the form of the data file.
std::string ListText(const std::vector<Slot>& slots) {
    std::string text = R"({"QuestAvailabilities":[)";
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The key is made from the position in the list, so Q1 is the second slot whatever its
        // rank. Each entry after the first is preceded by a comma.
        text += (i == 0 ? "" : ",") + std::string(R"({"QuestLocation":3,"Key":"Q)") + std::to_string(i) +
                R"(","WorldX":1.5,"WorldY":-2,"Music":"Music/desert","Zone":"AFN","ArmyRank":)" +
                std::to_string(slots[i].Rank) + R"(,"IsActive":)" + (slots[i].IsActive ? "true" : "false") +
                R"(,"Order":)" + std::to_string(slots[i].Order) + "}";
    }
    return text + "]}";
}

// `perRank` slots at every army rank, with orders 0 upward.
std::vector<Slot> EveryRank(int perRank) {
    // Slots are ordered by rank and then by order, so with two slots a rank entry 39 belongs to
    // rank 19. The tests use such positions.
    std::vector<Slot> slots;
    for (int rank = 0; rank <= StatsManager::MAXIMUM_ARMY_RANK; ++rank) {
        for (int order = 0; order < perRank; ++order) {
            slots.push_back({.Rank = rank, .Order = order});
        }
    }
    return slots;
}

class QuestManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        StatsManager::Instance().CreateStatFunctions();
        ItemsManager::Instance().Initialize();
    }
    void SetUp() override {
        CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(4120); });
        RandomManager::Instance().Initialize();
        World.Hero = std::make_unique<Hero>();
        World.AncientRelicSlots = 1;
        // Several tests cause errors on purpose, so they are kept off the standard error stream
        // while the tests run.
        ErrorLog::Instance().SetEchoToStandardError(false);
        Logged = ErrorLog::Instance().Count();
    }
    void TearDown() override {
        CryptoRandom::UseSourceFactory({});
        ErrorLog::Instance().SetEchoToStandardError(true);
        // An error that a test did not announce through ExpectedEntries fails it here, even when
        // its own checks pass.
        EXPECT_EQ(ErrorLog::Instance().Count(), Logged + ExpectedEntries);
    }

    // Puts the text where LoadResources would leave it, so tests can use any list without a file.
    void Load(const std::vector<Slot>& slots) {
        Quests.QuestAvailabilityJson = ListText(slots);
        Quests.Initialize();
    }

    QuestManager Quests;
    GameWorld World;
    std::size_t Logged = 0;
    // A test that causes errors sets this to their number of log entries, which is two for each
    // refused list.
    std::size_t ExpectedEntries = 0;
};

TEST_F(QuestManagerTest, LoadsTheListInFileOrderWithEverySlotActive) {
    std::vector<Slot> slots = EveryRank(2);
    // One slot is marked active and the others are not, so the final check shows that the flag in
    // the file has no influence.
    slots[1].IsActive = true;
    Load(slots);
    ASSERT_EQ(Quests.QuestAvailabilities.size(), 40U);
    // Initialize uses up the text. A later Initialize therefore needs a new load first.
    EXPECT_TRUE(Quests.QuestAvailabilityJson.empty());
    const QuestAvailability& second = Quests.QuestAvailabilities[1];
    EXPECT_EQ(second.Key, "Q1");
    EXPECT_EQ(second.QuestLocation, QuestLocation::Desert);
    EXPECT_FLOAT_EQ(second.WorldX, 1.5F);
    EXPECT_FLOAT_EQ(second.WorldY, -2);
    EXPECT_EQ(second.Music, "Music/desert");
    EXPECT_EQ(second.Zone, "AFN");
    EXPECT_EQ(second.Order, 1);
    EXPECT_EQ(Quests.QuestAvailabilities[39].ArmyRank, 19);
    EXPECT_TRUE(std::ranges::all_of(Quests.QuestAvailabilities, &QuestAvailability::IsActive));
}

TEST_F(QuestManagerTest, RefusedListsAreReportedAndKeepThePreviousList) {
    Load(EveryRank(1));
    ASSERT_EQ(Quests.QuestAvailabilities.size(), 20U);

    std::vector<Slot> gap = EveryRank(2);
    // One missing rank is enough for the whole list to be refused. The second text goes further
    // and holds rank 0 only, while the others have a wrong type, no JSON at all and no known
    // field.
    std::erase_if(gap, [](const Slot& slot) { return slot.Rank == 7; });
    const std::string texts[] = {ListText(gap), ListText({{.Rank = 0}}), "{\"QuestAvailabilities\": 3}",
                                 "not a list", "{\"Other\": []}"};
    for (const std::string& text : texts) {
        const std::size_t before = ErrorLog::Instance().Count();
        Quests.QuestAvailabilityJson = text;
        Quests.Initialize();
        // A refusal writes two entries, first the place and then the message. This is an ASSERT
        // because the next check reads the second-last entry.
        ASSERT_EQ(ErrorLog::Instance().Count(), before + 2) << text;
        EXPECT_EQ(ErrorLog::Instance().Entries().at(ErrorLog::Instance().Entries().size() - 2),
                  "QuestManager.Initialize");
        // Still the 20 entries loaded at the start: a refused list does not touch the one in use.
        EXPECT_EQ(Quests.QuestAvailabilities.size(), 20U) << text;
    }
    ExpectedEntries = 2 * std::size(texts);
}

TEST_F(QuestManagerTest, LoadsTheAssetAtOnceOrOverTwoFrames) {
    const std::filesystem::path previous = TextAssets::Root();
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "brindlemoor-quest-list";
    std::filesystem::create_directories(root / "Data");
    // The stream is a temporary, so it is closed at the end of the statement and the file is
    // complete before anything reads it.
    std::ofstream(root / "Data" / "questavailabilities.json") << ListText(EveryRank(1));
    TextAssets::SetRoot(root);

    FrameTask task = Quests.LoadResourcesAsync();
    // The first step reports that it is not finished and leaves the text empty; the second brings
    // the text and reports the end.
    EXPECT_FALSE(task.Step());
    EXPECT_TRUE(Quests.QuestAvailabilityJson.empty());
    EXPECT_TRUE(task.Step());
    Quests.Initialize();
    EXPECT_EQ(Quests.QuestAvailabilities.size(), 20U);
    // Initialize has emptied the text by now, so finding it filled again shows that the direct
    // load works on its own.
    EXPECT_TRUE(Quests.LoadResources());
    EXPECT_FALSE(Quests.QuestAvailabilityJson.empty());

    // The root is put back before the directory is deleted, so it does not point at a removed
    // place.
    TextAssets::SetRoot(previous);
    std::filesystem::remove_all(root);
}

TEST_F(QuestManagerTest, InitializeWithoutLoadingFails) {
    // Without loaded text the call reports an error and returns; it does not throw, and the list
    // stays empty.
    Quests.Initialize();
    const auto entries = ErrorLog::Instance().Entries();
    ASSERT_GE(entries.size(), 2U);
    EXPECT_EQ(entries[entries.size() - 2], "QuestManager.Initialize");
    EXPECT_NE(
        entries.back().find("QuestManager: Must call LoadResources or LoadResourcesAsync before Initialize"),
        std::string::npos);
    EXPECT_TRUE(Quests.QuestAvailabilities.empty());
    ExpectedEntries = 2;
}

TEST_F(QuestManagerTest, BatchHoldsOrdinaryThenViceThenArmyRankQuests) {
    Load(EveryRank(5));
    World.Hero->ArmyRank = 3;
    // A vice belongs to the rank given by its index modulo 20: 23, 43 and 63 are of rank 3 and 24
    // is of rank 4. Only open vices of the batch's rank are offered, so 23 and 63 remain.
    World.Hero->Vices = {
        {.Index = 23, .Amount = 6},                   // rank 3: offered
        {.Index = 43, .Amount = 6, .Overcome = true}, // overcome
        {.Index = 24, .Amount = 7.5},                 // rank 4
        {.Index = 63, .Amount = 6},                   // rank 3: offered
    };
    const auto batch = Quests.CreateQuestsForArmyRank(World, 3, 1);
    ASSERT_EQ(batch.size(), 5U);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const Quest& quest = *batch[i];
        EXPECT_EQ(quest.Availability.Order, static_cast<int>(i));
        EXPECT_EQ(quest.Availability.ArmyRank, 3);
        // 15 slots below the rank: the first zone is 12 × 15 + 1, each order 12 further.
        EXPECT_EQ(quest.FirstZoneDifficulty, 181 + 12.0 * static_cast<double>(i));
        ASSERT_EQ(quest.Objectives.size(), 1U);
    }
    EXPECT_EQ(batch[4]->Rewards.size(), 1U);
    EXPECT_EQ(batch[4]->Rewards[0].Category, QuestRewardCategory::ArmyRank);
    EXPECT_EQ(batch[3]->Rewards.at(0).Category, QuestRewardCategory::OvercomeWeakness);
    // Slots are given out from the end: the army-rank quest takes order 4, the first open vice
    // order 3 and the next one order 2. What is left at the front becomes ordinary quests.
    EXPECT_EQ(batch[3]->Rewards[0].ViceIndex, 23);
    EXPECT_EQ(batch[2]->Rewards.at(0).ViceIndex, 63);
    for (const std::size_t ordinary : {0U, 1U}) {
        std::set<QuestRewardCategory> categories;
        for (const QuestReward& reward : batch[ordinary]->Rewards) {
            categories.insert(reward.Category);
        }
        // Three different categories, so an ordinary quest does not offer the same kind of reward
        // twice.
        EXPECT_EQ(categories.size(), 3U);
    }
}

TEST_F(QuestManagerTest, TopRankAndShortRanks) {
    std::vector<Slot> slots = EveryRank(2);
    slots.push_back({.Rank = 19, .Order = 2});
    Load(slots);
    // No army-rank quest at the top rank: all three slots are ordinary.
    World.Hero->ArmyRank = 19;
    const auto top = Quests.CreateQuestsForArmyRank(World, 19, 1);
    ASSERT_EQ(top.size(), 3U);
    for (const auto& quest : top) {
        EXPECT_EQ(quest->Rewards.size(), 3U);
    }
    // More open vices than slots: the batch stops when the slots run out.
    World.Hero->ArmyRank = 5;
    // Three open vices meet two slots. The last slot goes to the army-rank quest, so only vice 5
    // finds room.
    World.Hero->Vices = {{.Index = 5}, {.Index = 25}, {.Index = 45}};
    const auto short_ = Quests.CreateQuestsForArmyRank(World, 5, 1);
    ASSERT_EQ(short_.size(), 2U);
    EXPECT_EQ(short_[0]->Rewards.at(0).ViceIndex, 5);
    EXPECT_EQ(short_[1]->Rewards.at(0).Category, QuestRewardCategory::ArmyRank);
    // A rank without slots gives an empty batch and no error; the log count in TearDown would show
    // one.
    EXPECT_TRUE(Quests.CreateQuestsForArmyRank(World, 25, 1).empty());
}

TEST_F(QuestManagerTest, HeroZoneRaisesTheStartingZone) {
    // Three slots below rank 1 and a hero already at zone 40.
    std::vector<Slot> slots = EveryRank(1);
    slots.push_back({.Rank = 0, .Order = 1});
    slots.push_back({.Rank = 0, .Order = 2});
    slots.push_back({.Rank = 1, .Order = 2});
    Load(slots);
    const auto batch = Quests.CreateQuestsForArmyRank(World, 1, 40);
    ASSERT_EQ(batch.size(), 2U);
    EXPECT_EQ(batch[1]->Availability.Order, 2);
    // The slots give 12 × 3 + 1 = 37 as the start of rank 1, but the hero's zone 40 is higher and
    // takes its place. Order 2 adds 24, which makes 64. The order counts, not the position, which
    // is 1 here.
    EXPECT_EQ(batch[1]->FirstZoneDifficulty, 64);
    // With zone 30 the 37 from the slots is the higher value, so the result is 37 + 24 = 61.
    EXPECT_EQ(Quests.CreateQuestsForArmyRank(World, 1, 30)[1]->FirstZoneDifficulty, 61);
}

TEST_F(QuestManagerTest, RewardsFollowTheirMakers) {
    Load(EveryRank(1));
    // With every relic slot open there is no use for a manuscript, which lets the test check that
    // none is offered.
    World.AncientRelicSlots = StatsManager::MAX_ANCIENT_RELIC_SLOTS;
    std::map<QuestRewardCategory, int> seen;
    std::map<QuestObjectiveCategory, int> objectives;
    for (int n = 0; n < 300; ++n) {
        // An ordinary quest: it is not the army-rank quest and has no vice. The difficulty rises
        // from 1 to 300, so the rune limits are tested at many levels.
        const auto quest =
            Quests.CreateQuest(World, Quests.QuestAvailabilities[2], 1 + n, false, std::nullopt);
        ASSERT_EQ(quest->Rewards.size(), 3U);
        for (const QuestReward& reward : quest->Rewards) {
            ++seen[reward.Category];
            switch (reward.Category) {
            case QuestRewardCategory::Gems:
                EXPECT_EQ(reward.GemQuality, GemQuality::Normal);
                EXPECT_TRUE(reward.Amount >= 2 && reward.Amount <= 4);
                break;
            case QuestRewardCategory::Runes:
                EXPECT_TRUE(reward.Amount >= 2 && reward.Amount <= 4);
                // Kinds are numbered from 0, so with 10 kinds open the highest allowed is 9.
                EXPECT_LT(static_cast<int>(reward.RuneCategory),
                          ItemsManager::RuneKindsForLevel(quest->FirstZoneDifficulty));
                break;
            case QuestRewardCategory::Orbs:
                EXPECT_GE(reward.Amount, 1);
                EXPECT_EQ(reward.Amount, std::round(reward.Amount));
                break;
            default:
                break;
            }
        }
        const QuestObjective& objective = quest->Objectives.at(0);
        ++objectives[objective.Category];
        EXPECT_EQ(objective.Required, 0);
        // Only the two objectives about items name a key; for the others it has to stay empty.
        EXPECT_EQ(objective.Key.empty(), objective.Category != QuestObjectiveCategory::FindAllItems &&
                                             objective.Category != QuestObjectiveCategory::CollectAllItems);
        EXPECT_TRUE(objective.Category != QuestObjectiveCategory::FindAllItems || objective.Key == "Altar");
    }
    // No manuscript once every relic slot is open, and a recipe only while some are unknown.
    EXPECT_EQ(seen.count(QuestRewardCategory::AncientManuscript), 0U);
    EXPECT_EQ(seen.count(QuestRewardCategory::CraftingMaterials), 0U);
    // The world learns no recipe here, so the count stops at the 56 in the table only because an
    // offered recipe is taken out of the choice.
    EXPECT_EQ(seen[QuestRewardCategory::RuneRecipe], 56);
    EXPECT_EQ(objectives.size(), 5U);
    EXPECT_EQ(objectives.count(QuestObjectiveCategory::DefeatAllSuperBosses), 0U);
}

TEST_F(QuestManagerTest, OneUnknownRecipeGoesToOneQuestOfTheBatch) {
    Load(EveryRank(6));
    for (const auto& [key, recipe] : ItemsManager::Instance().RuneRecipes) {
        // Every recipe but one is known, so index 40 is the only one that can still be offered.
        if (recipe.Index != 40) {
            World.RuneRecipesKnown.push_back(key);
        }
    }
    int offered = 0;
    for (int batch = 0; batch < 20; ++batch) {
        int inBatch = 0;
        // The top rank has no army-rank quest and the hero has no vices, so all six quests are
        // ordinary and each could carry the recipe.
        for (const auto& quest : Quests.CreateQuestsForArmyRank(World, 19, 1)) {
            EXPECT_EQ(quest->Rewards.size(), 3U);
            for (const QuestReward& reward : quest->Rewards) {
                if (reward.Category == QuestRewardCategory::RuneRecipe) {
                    EXPECT_EQ(reward.RuneRecipe, "Awe-So-Me");
                    ++inBatch;
                }
            }
        }
        // The recipe may return in a later batch, as it is still unknown, but not twice within
        // one.
        EXPECT_LE(inBatch, 1);
        offered += inBatch;
    }
    EXPECT_GT(offered, 0);
    World.RuneRecipesKnown.push_back("Awe-So-Me");
    // Called for its effect on the list of recipes to offer, which must be empty once all of them
    // are known.
    Quests.CreateQuestsForArmyRank(World, 19, 1);
    EXPECT_TRUE(Quests.RuneRecipeRewards.empty());
}

TEST_F(QuestManagerTest, SmallestOrbRewardIsOne) {
    Quest quest;
    quest.FirstZoneDifficulty = 1;
    for (int n = 0; n < 50; ++n) {
        // Each call adds one reward to the same quest, so the fifty draws are collected there and
        // compared together.
        QuestManager::DoOrbsReward(quest);
    }
    const double smallest = std::ranges::min(quest.Rewards, {}, &QuestReward::Amount).Amount;
    EXPECT_GE(smallest, 1);
    double sum = 0;
    // The limit comes from the twelve levels beginning at the quest's first zone.
    for (int level = 1; level <= 12; ++level) {
        sum += StatsManager::Instance().GetOrbAmount(level);
    }
    const double largest = std::ranges::max(quest.Rewards, {}, &QuestReward::Amount).Amount;
    // The largest reward is a quarter of that sum, rounded. The lower bound of 1 matters for small
    // sums: a quarter of 1.6 is 0.4, which rounds to 0 and is lifted to 1.
    EXPECT_LE(largest, std::max(1.0, std::round(sum * 0.25)));
}

TEST_F(QuestManagerTest, WorldOffersTheBatchWithMazesOnlyWhenItHasNone) {
    Load(EveryRank(3));
    // The world asks the shared QuestManager, not the fixture's own, so the list is copied there
    // first.
    QuestManager::Instance().QuestAvailabilities = Quests.QuestAvailabilities;
    World.Hero->ArmyRank = 2;
    World.Hero->Zone = 5;
    for (const char* key : {"Baker", "Tinker"}) {
        World.NPCs.push_back(std::make_shared<Simulation::NPC>(Simulation::NPC{.Key = key}));
    }
    auto& offered = World.CreatePotentialQuests();
    ASSERT_EQ(offered.size(), 3U);
    for (const auto& quest : offered) {
        EXPECT_NE(quest->Maze, nullptr);
        EXPECT_EQ(quest->Availability.ArmyRank, 2);
        EXPECT_TRUE(quest->NPCKey == "Baker" || quest->NPCKey == "Tinker") << quest->NPCKey;
    }
    // This copy keeps the first quest alive, so a newly made one could not have the same address
    // and pass the comparison by chance.
    const auto first = offered.front();
    World.CreatePotentialQuests();
    // The same quest is still in front, so a second call leaves existing offers as they are.
    EXPECT_EQ(World.PotentialQuests.front(), first);
    // The shared manager outlives this test, so its list is emptied again for whatever runs next.
    QuestManager::Instance().QuestAvailabilities.clear();
}

} // namespace
} // namespace Brindlemoor::Managers
