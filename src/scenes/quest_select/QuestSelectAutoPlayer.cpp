/*
 * Lets the auto-player pick a quest on the world map and set off without a player. An update first
 * makes sure that a quest is selected, handing the layout's listed flags and the strategy plan's
 * reward weights to the scoring function, and then presses the button tagged for continuing.
 * Nothing is pressed until a selection has succeeded.
 */
#include "scenes/quest_select/QuestSelectAutoPlayer.h"

#include "engine/core/Runtime.h"
#include "persistence/GameWorldManager.h"
#include "scenes/quest_select/QuestSelectScene.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"

#include <cmath>

namespace Brindlemoor::GameObjects::AutoPlayers {

std::optional<int>
QuestSelectAutoPlayerGameObject::ChooseQuest(const std::vector<std::shared_ptr<Simulation::Quest>>& quests,
                                             const std::vector<bool>& listed,
                                             const std::vector<double>& weights) {
    std::optional<int> best;
    double bestScore = 0;
    for (std::size_t i = 0; i < quests.size(); ++i) {
        // A quest that the map hides is never started: the player could not have chosen it.
        if (i >= listed.size() || !listed[i] || !quests[i]) {
            continue;
        }
        double score = 0;
        for (const auto& reward : quests[i]->Rewards) {
            const int category = static_cast<int>(reward.Category);
            if (category >= 0 && category < static_cast<int>(weights.size())) {
                // Weights are exponents, so one step up doubles a reward's worth: rewards weighted
                // 3 and 1 give 8 + 2 = 10. A weight of 0 still adds 1, and a category without a
                // weight adds nothing.
                score += std::pow(2.0, weights[static_cast<std::size_t>(category)]);
            }
        }
        // Testing best as well lets a first quest that scores 0 be chosen; the strict comparison
        // keeps the earlier of two equals.
        if (!best || score > bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

void QuestSelectAutoPlayerGameObject::DoUpdate() {
    if (!GetOptionValue(Simulation::AutoPlayerOption::AutoSelectQuest)) {
        return;
    }
    if (!HasSelectedQuest) {
        auto* layout =
            Engine::Runtime::Instance().FindObjectOfType<QuestSelectScene::ScreenLayoutGameObject>();
        Simulation::GameWorld* world = Managers::GameWorldManager::Instance().GameWorld.get();
        if (layout == nullptr || world == nullptr || world->PotentialQuests.empty()) {
            return;
        }
        std::vector<bool> listed;
        for (std::size_t i = 0; i < world->PotentialQuests.size(); ++i) {
            listed.push_back(layout->IsListed(static_cast<int>(i)));
        }
        const auto chosen =
            ChooseQuest(world->PotentialQuests, listed,
                        world->GetOrCreateStrategyPlan().QuestSelectStrategy.QuestRewardScores);
        // With no quest listed yet the flag stays false, so the next update tries again.
        if (!chosen) {
            return;
        }
        layout->SetSelectedQuest(*chosen, true);
        HasSelectedQuest = true;
    }
    PressTaggedButton(ContinueTag);
}

} // namespace Brindlemoor::GameObjects::AutoPlayers
