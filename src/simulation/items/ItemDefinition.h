#pragma once
// One row of the item catalogue: the ranges from which the crafting roll makes an item.

#include "simulation/Types.h"
#include "simulation/items/ItemBonuses.h"

#include <vector>

namespace Brindlemoor::Simulation {

class ItemDefinition {
public:
    EquipSlot Slot = EquipSlot::Weapon;
    ItemQuality Quality = ItemQuality::Broken;
    double MinCraftingLevel = 0;
    double MaxCraftingLevel = 0;
    bool IsRodentTypeSpecific = false;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    std::vector<MainItemBonus> MinMainBonuses;
    std::vector<MainItemBonus> MaxMainBonuses;
    std::vector<SecondaryBonus> MinSpecificSecondaryBonuses;
    std::vector<SecondaryBonus> MaxSpecificSecondaryBonuses;
    std::vector<SpecialEffect> MinSpecialEffects;
    std::vector<SpecialEffect> MaxSpecialEffects;
    int MinRandomSecondaryBonusCount = 0;
    int MaxRandomSecondaryBonusCount = 0;
    double MinRandomSecondaryBonusAmount = 0;
    double MaxRandomSecondaryBonusAmount = 0;
    int MinImageIndex = 0;
    int MaxImageIndex = 0;
    int TranslationEntryIndex = 0;
    int TranslationValueIndex = 0;

    ItemDefinition(EquipSlot slot, ItemQuality quality, double minLevel, double maxLevel, int minImageIndex,
                   int maxImageIndex);

    // Each call returns the definition, so that a catalogue row reads as one chain.
    ItemDefinition& DefineRodentType(Simulation::RodentType rodentType);
    // Adds the average less and plus 10 % to the minimum and maximum lists.
    ItemDefinition& AddMainBonus(EquipSlot category, double averageValue);
    ItemDefinition& AddSecondaryBonus(SecondaryBonusCategory category, double averageValue);
    ItemDefinition& AddSpecialEffect(SpecialEffectCategory category, double minValue, double maxValue);
    ItemDefinition& DefineRandomBonuses(int minCount, int maxCount, double averageValue);
    ItemDefinition& DefineTranslationIndices(int entryIndex, int valueIndex);
};

} // namespace Brindlemoor::Simulation
