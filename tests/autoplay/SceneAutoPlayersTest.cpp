// The choices of the auto-players between quests: the next quest and the next life's rodent.

#include "scenes/quest_select/QuestSelectAutoPlayer.h"
#include "scenes/rodent_select/RodentSelectAutoPlayer.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Brindlemoor {
namespace {

using GameObjects::AutoPlayers::QuestSelectAutoPlayerGameObject;
using GameObjects::AutoPlayers::RodentSelectAutoPlayerGameObject;
using Simulation::QuestRewardCategory;

// Adds one reward per listed category, in order, and keeps duplicates, so {Runes, Runes} gives two
// rewards. Category alone is set; the rest of each reward keeps its defaults.
std::shared_ptr<Simulation::Quest> QuestWith(std::initializer_list<QuestRewardCategory> rewards) {
    auto quest = std::make_shared<Simulation::Quest>();
    for (const auto category : rewards) {
        Simulation::QuestReward reward;
        reward.Category = category;
        quest->Rewards.push_back(reward);
    }
    return quest;
}

TEST(QuestChoiceTest, TheBestListedQuestIsTakenAndAHiddenOneNever) {
    Simulation::StrategyPlan plan;
    plan.CreateDefaultStrategies();
    // A reference into the plan, which therefore has to live until the last choice is made.
    const auto& weights = plan.QuestSelectStrategy.QuestRewardScores;
    const auto gems = QuestWith({QuestRewardCategory::Gems});
    const auto orbs = QuestWith({QuestRewardCategory::Orbs});
    const auto vice = QuestWith({QuestRewardCategory::OvercomeWeakness});
    const auto runes = QuestWith({QuestRewardCategory::Runes, QuestRewardCategory::Runes});
    // Listed runs parallel to Quests. Chosen is an index into Quests, not a position among the
    // listed ones: with {vice, gems, orbs} and the first hidden, the orbs are expected at 2. With
    // no quest listed the result is nullopt.
    struct Case {
        std::vector<std::shared_ptr<Simulation::Quest>> Quests;
        std::vector<bool> Listed;
        std::optional<int> Chosen;
    };
    for (const Case& c : std::vector<Case>{
             {{gems, orbs, vice}, {true, true, true}, 2},
             // The map hides the vice's quest: the best of the listed ones instead.
             {{gems, orbs, vice}, {true, true, false}, 1},
             {{vice, gems, orbs}, {false, true, true}, 2},
             // Equal scores: the earlier quest; runes count nothing, so gems beat them.
             {{orbs, orbs}, {true, true}, 0},
             {{runes, gems}, {true, true}, 1},
             {{runes}, {true}, 0},
             {{vice}, {false}, std::nullopt},
         }) {
        EXPECT_EQ(QuestSelectAutoPlayerGameObject::ChooseQuest(c.Quests, c.Listed, weights), c.Chosen);
    }
}

TEST(RodentChoiceTest, TheOrderIsFollowedRoundAndAnUnavailableRodentGivesTheMouse) {
    // A function-local static runs its initialiser once, so repeating the test in one process does
    // not initialise the shared manager again.
    static const bool statsReady = [] {
        Managers::StatsManager::Instance().Initialize({});
        return true;
    }();
    (void)statsReady;
    Simulation::GameWorld world;
    world.Hero = std::make_unique<Simulation::Hero>(world);
    // Weasel is not made available, which is what sends the second choice below to the Mouse.
    world.SetRodentAvailable(Simulation::RodentType::Mouse, true);
    world.SetRodentAvailable(Simulation::RodentType::Beaver, true);
    Simulation::RodentSelectStrategy strategy;
    strategy.SelectionOrder = {static_cast<int>(Simulation::RodentType::Beaver),
                               static_cast<int>(Simulation::RodentType::Weasel)};
    EXPECT_EQ(RodentSelectAutoPlayerGameObject::ChooseRodentType(strategy, world),
              Simulation::RodentType::Beaver);
    // The choice moves the index on in the strategy passed to it, so the same strategy object has
    // to be kept from one choice to the next.
    EXPECT_EQ(strategy.CurrentSelectionIndex, 1);
    EXPECT_EQ(RodentSelectAutoPlayerGameObject::ChooseRodentType(strategy, world),
              Simulation::RodentType::Mouse);
    // The index moves past an unavailable entry too and wraps at the end of the order: with two
    // entries it goes 0, 1, 0.
    EXPECT_EQ(strategy.CurrentSelectionIndex, 0);

    // Without an order: the available rodent with the lowest reincarnation bonus, the lowest type of equals.
    strategy.SelectionOrder.clear();
    // Raises the Mouse's level and points while the Beaver's stay untouched, so the Beaver wins by
    // its lower bonus and not by the rule for equals.
    world.Hero->ReincarnationLevels[Simulation::RodentType::Mouse] = 5;
    world.Hero->ReincarnationPoints[Simulation::RodentType::Mouse] = 5;
    EXPECT_EQ(RodentSelectAutoPlayerGameObject::ChooseRodentType(strategy, world),
              Simulation::RodentType::Beaver);
}

} // namespace
} // namespace Brindlemoor
