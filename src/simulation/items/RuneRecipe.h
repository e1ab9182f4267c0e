#pragma once
// An ordered sequence of runes whose bonuses an item gains, per item level, when its sockets spell it.

#include "simulation/Types.h"
#include "simulation/items/ItemBonuses.h"
#include "support/EnumInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation {

class TranslationState;

class RuneRecipe {
public:
    // The rune names joined by "-".
    std::string Key;
    std::vector<RuneCategory> RuneOrder;
    std::vector<MainItemBonus> MainBonuses;
    std::vector<SecondaryBonus> SecondaryBonuses;
    std::vector<SpecialEffect> SpecialEffects;
    std::shared_ptr<TranslationState> Story;
    // How many of each rune the recipe holds.
    EnumArray<RuneCategory, int> RunesRequired{};
    int Index = 0;

    RuneRecipe& AddMainBonus(EquipSlot category, double amount);
    RuneRecipe& AddSecondaryBonus(SecondaryBonusCategory category, double amount);
    RuneRecipe& AddSpecialEffect(SpecialEffectCategory category, double amount, double max);

    // The sum of every bonus amount.
    [[nodiscard]] double TotalBonus() const;
};

} // namespace Brindlemoor::Simulation
