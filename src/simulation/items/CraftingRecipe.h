#pragma once
// What crafting an item of one equipment slot costs in materials.

#include "simulation/Types.h"

#include <vector>

namespace Brindlemoor::Simulation {

struct MaterialQuantity {
    CraftingMaterial Material{};
    int Quantity = 0;
};

struct CraftingRecipe {
    std::vector<MaterialQuantity> Materials;
    EquipSlot Result{};
};

} // namespace Brindlemoor::Simulation
