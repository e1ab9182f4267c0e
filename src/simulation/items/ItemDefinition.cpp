/*
 * Fills one catalogue row through chained calls: the constructor sets slot, quality, level range
 * and image range, and the other methods append bonuses or set a group of fields on the same
 * object. Bonus ranges live in paired lists, where the same index in the minimum and the maximum
 * list describes the same bonus.
 */
#include "simulation/items/ItemDefinition.h"

namespace Brindlemoor::Simulation {

ItemDefinition::ItemDefinition(EquipSlot slot, ItemQuality quality, double minLevel, double maxLevel,
                               int minImageIndex, int maxImageIndex)
    : Slot(slot), Quality(quality), MinCraftingLevel(minLevel), MaxCraftingLevel(maxLevel),
      MinImageIndex(minImageIndex), MaxImageIndex(maxImageIndex) {}

ItemDefinition& ItemDefinition::DefineRodentType(Simulation::RodentType rodentType) {
    // RodentType starts as Mouse, so this flag is what tells a row made for mice from a row with
    // no type set.
    IsRodentTypeSpecific = true;
    RodentType = rodentType;
    return *this;
}

ItemDefinition& ItemDefinition::AddMainBonus(EquipSlot category, double averageValue) {
    // An average of 50 stores 45 here and 55 in the maximum list. Keep the two pushes together, or
    // the indices of the lists stop matching.
    MinMainBonuses.push_back({.Category = category, .Amount = averageValue - averageValue * 0.1});
    MaxMainBonuses.push_back({.Category = category, .Amount = averageValue + averageValue * 0.1});
    return *this;
}

ItemDefinition& ItemDefinition::AddSecondaryBonus(SecondaryBonusCategory category, double averageValue) {
    MinSpecificSecondaryBonuses.push_back(
        {.Category = category, .Amount = averageValue - averageValue * 0.1});
    MaxSpecificSecondaryBonuses.push_back(
        {.Category = category, .Amount = averageValue + averageValue * 0.1});
    return *this;
}

ItemDefinition& ItemDefinition::AddSpecialEffect(SpecialEffectCategory category, double minValue,
                                                 double maxValue) {
    // The two ends are stored as given, with no 10 % spread.
    MinSpecialEffects.push_back({.Category = category, .Amount = minValue, .Max = 0});
    MaxSpecialEffects.push_back({.Category = category, .Amount = maxValue, .Max = 0});
    return *this;
}

ItemDefinition& ItemDefinition::DefineRandomBonuses(int minCount, int maxCount, double averageValue) {
    // These are single values, so a second call replaces the first instead of adding to it.
    MinRandomSecondaryBonusCount = minCount;
    MaxRandomSecondaryBonusCount = maxCount;
    MinRandomSecondaryBonusAmount = averageValue - averageValue * 0.1;
    MaxRandomSecondaryBonusAmount = averageValue + averageValue * 0.1;
    return *this;
}

ItemDefinition& ItemDefinition::DefineTranslationIndices(int entryIndex, int valueIndex) {
    TranslationEntryIndex = entryIndex;
    TranslationValueIndex = valueIndex;
    return *this;
}

} // namespace Brindlemoor::Simulation
