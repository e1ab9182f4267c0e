/*
 * Builds a recipe's bonus lists through chained calls and sums them. The Add methods append
 * without looking for an earlier entry of the same category, so duplicates stay separate and all
 * count in the total.
 */
#include "simulation/items/RuneRecipe.h"

namespace Brindlemoor::Simulation {

RuneRecipe& RuneRecipe::AddMainBonus(EquipSlot category, double amount) {
    MainBonuses.push_back({.Category = category, .Amount = amount});
    return *this;
}

RuneRecipe& RuneRecipe::AddSecondaryBonus(SecondaryBonusCategory category, double amount) {
    SecondaryBonuses.push_back({.Category = category, .Amount = amount});
    return *this;
}

RuneRecipe& RuneRecipe::AddSpecialEffect(SpecialEffectCategory category, double amount, double max) {
    SpecialEffects.push_back({.Category = category, .Amount = amount, .Max = max});
    return *this;
}

// Amounts are added whatever their category, and an effect's Max is left out: a main bonus of 5, a
// secondary of 3 and an effect of 2 with Max 10 give 10.
double RuneRecipe::TotalBonus() const {
    double total = 0;
    for (const auto& bonus : MainBonuses) {
        total += bonus.Amount;
    }
    for (const auto& bonus : SecondaryBonuses) {
        total += bonus.Amount;
    }
    for (const auto& effect : SpecialEffects) {
        total += effect.Amount;
    }
    return total;
}

} // namespace Brindlemoor::Simulation
