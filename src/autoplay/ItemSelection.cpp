/*
 * Reduces an item to one number and finds the rune recipe that scores best on it. Item bonuses and
 * recipe bonuses run through the same two summing templates, so both are judged on one scale.
 * Scoring an item without a completed recipe may start the recipe search, which in turn scores
 * every candidate that can be paid for. The world and the item are read, not changed.
 */
#include "autoplay/ItemSelection.h"

#include "rules/ItemsManager.h"
#include "rules/StatsManager.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/RuneRecipe.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"

#include <cmath>
#include <vector>

namespace Brindlemoor::AutoPlay {

namespace {

using Managers::StatsManager;

// The strategy's number is an exponent: 0 counts a bonus once, 1 doubles it, -1 halves it. Even a
// very low number leaves a small positive weight, so it cannot turn a bonus into a penalty.
double Weight(const std::vector<double>& weights, int category) {
    return std::pow(2.0, weights.at(static_cast<std::size_t>(category)));
}

// The bonuses of an item or a recipe, each amount multiplied by `scale` before it is adjusted.
template <class Bonuses>
double MainScore(const Simulation::ItemSelectStrategy& strategy, const Bonuses& bonuses, double scale,
                 double level) {
    double score = 0;
    for (const auto& bonus : bonuses) {
        score += StatsManager::Instance().GetMainBonusAdjusted(bonus.Amount * scale, bonus.Category, level) *
                 Weight(strategy.MainBonusScores, static_cast<int>(bonus.Category));
    }
    return score;
}

template <class Bonuses>
double SecondaryScore(const Simulation::ItemSelectStrategy& strategy, const Bonuses& bonuses, double scale,
                      double level) {
    double score = 0;
    for (const auto& bonus : bonuses) {
        score +=
            StatsManager::Instance().GetSecondaryBonusAdjusted(bonus.Amount * scale, bonus.Category, level) *
            Weight(strategy.SecondaryBonusScores, static_cast<int>(bonus.Category));
    }
    return score;
}

} // namespace

double GetScoreForItem(const Simulation::ItemSelectStrategy& strategy, const Simulation::EquippableItem& item,
                       const Simulation::GameWorld& world) {
    double score = MainScore(strategy, item.MainBonuses, 1, item.Level) +
                   SecondaryScore(strategy, item.SecondaryBonuses, 1, item.Level);
    const Simulation::RuneRecipe* recipe = item.CompletedRecipe();
    // A completed recipe ends the matter here, even when another known recipe would score higher.
    if (recipe == nullptr && strategy.InsertRunes) {
        recipe = BestRecipeAvailable(strategy, item, world);
    }
    return score + GetScoreForRecipe(strategy, recipe, item);
}

double GetScoreForRecipe(const Simulation::ItemSelectStrategy& strategy, const Simulation::RuneRecipe* recipe,
                         const Simulation::EquippableItem& item) {
    if (recipe == nullptr) {
        return 0;
    }
    // Recipe amounts are per item level: an amount of 2 on a level 30 item enters the adjustment
    // as 60, with 30 as the level.
    return MainScore(strategy, recipe->MainBonuses, item.Level, item.Level) +
           SecondaryScore(strategy, recipe->SecondaryBonuses, item.Level, item.Level);
}

const Simulation::RuneRecipe* BestRecipeAvailable(const Simulation::ItemSelectStrategy& strategy,
                                                  const Simulation::EquippableItem& item,
                                                  const Simulation::GameWorld& world) {
    if (item.RuneSlots <= 0) {
        return nullptr;
    }
    EnumArray<Simulation::RuneCategory, int> held{};
    // Loose runes help to pay for a recipe. Once a recipe is complete its runes are spent, so
    // `held` stays at zero and the inventory alone must cover the cost.
    if (item.CompletedRecipe() == nullptr) {
        for (const Simulation::RuneCategory rune : item.RunesInserted) {
            ++held[rune];
        }
    }
    const Simulation::RuneRecipe* best = nullptr;
    double bestScore = 0;
    for (const std::string& key : world.RuneRecipesKnown) {
        const Simulation::RuneRecipe* recipe = Managers::ItemsManager::Instance().GetRuneRecipe(key);
        // The recipe must fill the sockets exactly; a shorter one is skipped too.
        if (recipe == nullptr || static_cast<int>(recipe->RuneOrder.size()) != item.RuneSlots) {
            continue;
        }
        bool affordable = true;
        for (const auto category : EnumValues<Simulation::RuneCategory>()) {
            if (world.RuneInventories[category] + held[category] < recipe->RunesRequired[category]) {
                affordable = false;
                break;
            }
        }
        if (!affordable) {
            continue;
        }
        const double score = GetScoreForRecipe(strategy, recipe, item);
        // The null test lets the first candidate in even when its score is 0 or below.
        if (best == nullptr || score > bestScore) {
            best = recipe;
            bestScore = score;
        }
    }
    return best;
}

} // namespace Brindlemoor::AutoPlay
