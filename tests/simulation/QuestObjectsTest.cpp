/*
 * Checks how quest objectives count progress and how objective items are found by the hero. Each
 * world-based item test spawns items through the quest, sets the distance between hero and item by
 * hand and calls the item's Update. That one call carries the effects under test: the item's
 * state, its Found event, the hero's FoundQuestItem event, the objective's progress and, with the
 * last item, the completion of the quest.
 */
#include "QuestWorld.h"

#include "simulation/quests/QuestObjectiveItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace Brindlemoor::Testing {
namespace {

constexpr float Frame = 0.016F;
// The hero and an item, both of size 0.7, touch at this distance of their positions.
constexpr float Touching = 1.4F;

TEST(QuestObjectiveTest, CompletionAndPercentage) {
    struct Case {
        double Progress;
        double Required;
        double Percentage;
        bool Completed;
    };
    // Progress past the requirement is not capped: 4 of 3 gives about 133.3 percent. A requirement
    // of zero gives 0 percent yet counts as completed, so neither result can be derived from the
    // other.
    for (const Case c :
         {Case{4, 3, 400.0 / 3, true}, Case{0, 0, 0, true}, Case{1, 2, 50, false}, Case{3, 3, 100, true}}) {
        QuestObjective objective;
        objective.Progress = c.Progress;
        objective.Required = c.Required;
        EXPECT_DOUBLE_EQ(objective.PercentageCompleted(), c.Percentage);
        EXPECT_EQ(objective.IsCompleted(), c.Completed);
    }
}

// One objective of the given kind and one item of it, on the hero's corridor.
struct ItemWorld {
    // The spawn raises Required by one, so starting at required - 1 leaves it at the given number:
    // 4 becomes 5. With the default of 5, a single find does not complete the quest.
    explicit ItemWorld(QuestObjectiveCategory category, int required = 5) {
        QuestObjective objective;
        objective.Category = category;
        objective.Key = "Cheese";
        objective.Required = required - 1;
        W.TheQuest().Objectives.push_back(objective);
        W.TheQuest().SpawnQuestObjectiveItem(W.World, W.TheQuest().Objectives[0], 2, 0);
        Item = W.TheQuest().QuestObjectiveItems[0].get();
        W.World.TransformedEntities.push_back(Item);
        Found = Item->Found.Connect([this](QuestObjectiveItem&) { ++FoundCount; });
        HeroFound = W.Hero().FoundQuestItem.Connect(
            [this](Hero&, const QuestObjectiveItemEventArgs& e) { HeroFoundItem = e.Item; });
    }
    // Declared before the connections, so it is destroyed after them and the item and hero outlive
    // the connections to their events.
    QuestWorld W;
    QuestObjectiveItem* Item = nullptr;
    int FoundCount = 0;
    QuestObjectiveItem* HeroFoundItem = nullptr;
    ScopedConnection Found;
    ScopedConnection HeroFound;
};

TEST(QuestObjectiveItemTest, IsFoundWithinItsReachUnderTheRangeTolerance) {
    struct Case {
        QuestObjectiveCategory Category;
        float Gap;
        bool Found;
    };
    using enum QuestObjectiveCategory;
    // Gap is the space left beyond touching. Collecting reaches 0.255 but not 0.256, finding
    // reaches 1.02 but not 1.021, and a negative gap, an overlap, still counts. For 0.255 the item
    // stands at 30 + 1.4 + 0.255 = 31.655.
    const Case cases[] = {{CollectAllItems, 0.255F, true}, {CollectAllItems, 0.256F, false},
                          {FindAllItems, 1.02F, true},     {FindAllItems, 1.021F, false},
                          {FindAllItems, 0.5F, true},      {CollectAllItems, -0.3F, true}};
    for (const Case& c : cases) {
        ItemWorld w(c.Category);
        QuestWorld::Place(*w.Item, 30 + Touching + c.Gap);
        w.Item->Update(Frame);
        const auto label = testing::Message() << EnumName(c.Category) << " at " << c.Gap;
        EXPECT_EQ(w.W.TheQuest().Objectives[0].Progress, c.Found ? 1 : 0) << label;
        EXPECT_EQ(w.Item->State, c.Found ? CharacterState::Attacking : CharacterState::Idle) << label;
        EXPECT_EQ(w.FoundCount, c.Found ? 1 : 0) << label;
        EXPECT_EQ(w.HeroFoundItem, c.Found ? w.Item : nullptr) << label;
    }
}

TEST(QuestObjectiveItemTest, AFoundItemIsNeverFoundAgainAndAnItemOfAnotherKeyCountsNothing) {
    ItemWorld w(QuestObjectiveCategory::FindAllItems);
    QuestWorld::Place(*w.Item, 30 + Touching);
    w.Item->Update(Frame);
    w.Item->Update(Frame);
    EXPECT_EQ(w.FoundCount, 1);
    EXPECT_EQ(w.W.TheQuest().Objectives[0].Progress, 1);

    ItemWorld stray(QuestObjectiveCategory::FindAllItems);
    stray.Item->Key = "Marble";
    QuestWorld::Place(*stray.Item, 30 + Touching);
    stray.Item->Update(Frame);
    EXPECT_EQ(stray.W.TheQuest().Objectives[0].Progress, 0);
    EXPECT_EQ(stray.FoundCount, 1) << "it is still found";

    // Without a quest under way the item is found and counts nothing.
    ItemWorld away(QuestObjectiveCategory::FindAllItems);
    // The QuestWorld still holds the quest through QuestPtr, so the item stays alive after the
    // hero lets go of it.
    away.W.Hero().CurrentQuest = nullptr;
    QuestWorld::Place(*away.Item, 30 + Touching);
    away.Item->Update(Frame);
    EXPECT_EQ(away.FoundCount, 1);
}

TEST(QuestObjectiveItemTest, ADeadItemCannotChangeState) {
    QuestObjectiveItem item;
    EXPECT_TRUE(item.IsGood && item.IsBlocking && item.IsStationary && !item.IsTargetable);
    EXPECT_TRUE(item.IsStateTransitionAllowed(CharacterState::Attacking, CharacterState::Dead));
    EXPECT_FALSE(item.IsStateTransitionAllowed(CharacterState::Dead, CharacterState::Idle));
}

TEST(QuestObjectiveItemTest, TheLastItemCollectedCompletesTheQuestAtOnce) {
    QuestWorld w;
    Quest& quest = w.TheQuest();
    QuestObjective objective;
    objective.Category = QuestObjectiveCategory::CollectAllItems;
    objective.Key = "Scroll";
    quest.Objectives.push_back(objective);
    for (int cell = 2; cell <= 4; ++cell) {
        quest.SpawnQuestObjectiveItem(w.World, quest.Objectives[0], cell, 0);
    }
    ASSERT_EQ(quest.Objectives[0].Required, 3);
    int superBosses = 0;
    auto subscription =
        w.World.SuperBossSpawned.Connect([&](GameWorld&, const EnemyEventArgs&) { ++superBosses; });
    // Items go to 50, 60 and 70 with the hero 1.4 before each, so each update has its own item
    // within reach. The check before the update shows that the quest is still open even ahead of
    // the third.
    for (std::size_t i = 0; i < 3; ++i) {
        QuestObjectiveItem& item = *quest.QuestObjectiveItems[i];
        QuestWorld::Place(item, 50 + 10 * static_cast<float>(i));
        QuestWorld::Place(w.Hero(), item.TransformedPosition - Touching);
        EXPECT_FALSE(quest.IsCompleted) << "before item " << i;
        item.Update(Frame);
    }
    EXPECT_TRUE(quest.IsCompleted);
    EXPECT_EQ(superBosses, 1);
}

} // namespace
} // namespace Brindlemoor::Testing
