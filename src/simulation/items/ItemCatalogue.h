#pragma once
// What the model's item rules ask of the item catalogue: the crafting roll and the rune recipes.
//
// The catalogue is built after the model's rules, in the rules library's item manager, which installs
// itself here when it is initialised. Until one is installed, crafting yields no item and no rune
// recipe exists. Tests install their own.

#include "simulation/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation {

class EquippableItem;
class ItemDefinition;
class RuneRecipe;

class ItemCatalogue {
public:
    virtual ~ItemCatalogue() = default;

    // A new item of the slot; forceQuality false ignores quality; forcedDefinition may be null.
    virtual std::shared_ptr<EquippableItem> CraftItem(EquipSlot slot, double craftingLevel,
                                                      RodentType rodentType, bool forceQuality,
                                                      ItemQuality quality,
                                                      const ItemDefinition* forcedDefinition) = 0;
    // The key of a run of runes: their names joined by "-".
    [[nodiscard]] virtual std::string RuneKeyFromRunes(const std::vector<RuneCategory>& runes) const = 0;
    // Null for an unknown key.
    [[nodiscard]] virtual const RuneRecipe* GetRuneRecipe(const std::string& key) const = 0;

    // The installed catalogue, or null.
    static ItemCatalogue* Current();
    // Null uninstalls. The catalogue must outlive its installation.
    static void Install(ItemCatalogue* catalogue);
};

} // namespace Brindlemoor::Simulation
