#pragma once
// What a quest asks for, and what it pays when it is won.

#include "simulation/Types.h"

#include <memory>
#include <string>

namespace Brindlemoor::Simulation {

class EquippableItem;

class QuestObjective {
public:
    QuestObjectiveCategory Category{};
    // The enemy kind's name for the enemy objectives by kind, the item key for the item objectives.
    std::string Key;
    double Required = 0;
    double Progress = 0;

    // Not capped at 100; 0 when nothing is required.
    [[nodiscard]] double PercentageCompleted() const { return Required == 0 ? 0 : Progress / Required * 100; }
    // An objective that requires nothing counts as met.
    [[nodiscard]] bool IsCompleted() const { return Required <= Progress; }
};

class QuestReward {
public:
    QuestRewardCategory Category{};
    int ViceIndex = 0;
    double Amount = 0;
    Simulation::GemCategory GemCategory{};
    Simulation::GemQuality GemQuality{};
    Simulation::CraftingMaterial CraftingMaterial{};
    Simulation::ItemQuality ItemQuality{};
    Simulation::EquipSlot EquipSlot{};
    std::shared_ptr<EquippableItem> CreatedItem;
    std::string RuneRecipe;
    Simulation::RuneCategory RuneCategory{};
};

} // namespace Brindlemoor::Simulation
