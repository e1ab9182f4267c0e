// The hero's crafting, crafting levels, equipment and material stock.

#include "simulation/characters/Hero.h"

#include "rules/StatsManager.h"
#include "simulation/items/CraftingRecipe.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/ItemCatalogue.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"

#include <algorithm>

namespace Brindlemoor::Simulation {

using Managers::StatsManager;

bool Hero::CanCraftItem(EquipSlot slot) const {
    const auto& stats = StatsManager::Instance();
    const double multiplier = stats.GetCraftingMaterialCostMultiplier(slot, GetCraftingLevel(slot));
    const CraftingRecipe& recipe = stats.CraftingRecipes[slot];
    return std::all_of(recipe.Materials.begin(), recipe.Materials.end(),
                       [&](const MaterialQuantity& ingredient) {
                           return CraftingMaterials[ingredient.Material] >= multiplier * ingredient.Quantity;
                       });
}

// Does not check the stock, so ask CanCraftItem first or a material count can fall below zero. The
// new item is returned to the caller and not equipped.
std::shared_ptr<EquippableItem> Hero::CraftItem(EquipSlot slot, bool forceQuality, ItemQuality quality) {
    ItemCatalogue* catalogue = ItemCatalogue::Current();
    if (catalogue == nullptr) {
        return nullptr;
    }
    const double level = GetCraftingLevel(slot);
    auto item = catalogue->CraftItem(slot, level, RodentType, forceQuality, quality, nullptr);
    // Nothing has been paid or counted yet, so a failed craft costs the hero nothing.
    if (item == nullptr) {
        return nullptr;
    }
    const auto& stats = StatsManager::Instance();
    // Uses the level read before crafting. CheckUpgradeCraftLevel may raise it further down, and
    // the price must match the level the item was made at.
    const double multiplier = stats.GetCraftingMaterialCostMultiplier(slot, level);
    for (const MaterialQuantity& ingredient : stats.CraftingRecipes[slot].Materials) {
        CraftingMaterials[ingredient.Material] -= multiplier * ingredient.Quantity;
    }
    CraftingMaterialsChanged.Raise(*this);
    ItemCrafted.Raise(*this, ItemCraftedEventArgs{.Item = item});
    CraftingUses[slot] += 1;
    CheckUpgradeCraftLevel(slot);
    if (GameWorld != nullptr) {
        GameWorld->RecordItemCrafted(item->EquipSlot, item->Quality);
    }
    return item;
}

double Hero::GetCraftingLevel(EquipSlot slot) const {
    // Rounds a fractional level to the nearest whole one, with halves going to the even side, and
    // never gives less than 1: 2.5 becomes 2 and 0 becomes 1.
    return std::max(Extensions::RoundHalfEven(CraftingLevels[slot]), 1.0);
}

// Applies the capped discount first and the vice surcharge to what is left: 100 with a discount of
// 0.2 and a surcharge of 0.1 gives 80, then 88.
double Hero::GetCraftingUpgradeCost(EquipSlot slot, double levelsToUpgrade) const {
    double cost =
        StatsManager::Instance().GetCraftingUpgradeCost(slot, CraftingLevels[slot] + levelsToUpgrade);
    cost = cost - cost * std::min(GetSecondaryItemBonus(SecondaryBonusCategory::ItemLevel),
                                  StatsManager::MAX_CRAFTING_LEVEL_COST_REDUCTION);
    cost = cost + GetViceDamageAmount(Simulation::ViceDamage::ItemLevel) * cost;
    return std::max(1.0, Extensions::RoundHalfEven(cost));
}

// Raises at most one level per call. Surplus uses carry over: 10 uses at a cost of 8 leave 2. The
// cost is read before the level changes because it depends on that level.
void Hero::CheckUpgradeCraftLevel(EquipSlot slot) {
    const double cost = GetCraftingUpgradeCost(slot, 1);
    if (CraftingUses[slot] >= cost) {
        CraftingLevels[slot] += 1;
        CraftingUses[slot] -= cost;
        CraftingLevelChanged.Raise(*this);
        CalculateAllStats();
    }
}

void Hero::EquipItem(const std::shared_ptr<EquippableItem>& item) {
    // Null is ignored, so this cannot empty a slot. The comparison is by object, so an equal but
    // separate item still replaces the old one.
    if (item == nullptr || EquippedItems[item->EquipSlot] == item) {
        return;
    }
    EquippedItems[item->EquipSlot] = item;
    EquipmentChanged.Raise(*this);
    CalculateAllStats();
}

void Hero::GainCraftingMaterials(int craftingItemIndex, double craftingMaterialsCount) {
    // The index is converted without a range check, so it must be the value of an existing
    // CraftingMaterial.
    const auto material = static_cast<CraftingMaterial>(craftingItemIndex);
    CraftingMaterials[material] += craftingMaterialsCount;
    CraftingMaterialsChanged.Raise(*this);
    CraftingMaterialsPickedUp.Raise(
        *this, CraftingMaterialEventArgs{.Material = material, .Amount = craftingMaterialsCount});
}

// Raises the chance by the item bonus, then cuts it by the vice: 0.2 with a bonus of 0.5 and a
// vice of 0.1 gives 0.3, then 0.27. The result is kept from going negative but has no upper limit.
double Hero::GetCraftingMaterialChance(double findChance) const {
    const double chance =
        findChance + findChance * GetSecondaryItemBonus(SecondaryBonusCategory::CraftMaterialFindChance);
    return std::max(0.0,
                    chance - GetViceDamageAmount(Simulation::ViceDamage::CraftMaterialFindChance) * chance);
}

} // namespace Brindlemoor::Simulation
