#pragma once
// The bonus records of items and rune recipes, saved by value.

#include "simulation/Types.h"

namespace Brindlemoor::Simulation {

// The slot stands for the stat that the slot's main bonus raises; for a ring the amount is whole skill
// levels × 100 %.
struct MainItemBonus {
    EquipSlot Category = EquipSlot::Weapon;
    double Amount = 0;
};

struct SecondaryBonus {
    SecondaryBonusCategory Category = SecondaryBonusCategory::StrenghtBonus;
    double Amount = 0;
};

// Max caps a rune recipe's effect after scaling by item level; 0 in an item's own effects.
struct SpecialEffect {
    SpecialEffectCategory Category{};
    double Amount = 0;
    double Max = 0;
};

struct TreasureGem {
    GemCategory Category = GemCategory::Red;
    GemQuality Quality = GemQuality::Weakest;
};

} // namespace Brindlemoor::Simulation
