#pragma once
// The stored description of how the auto-player decides: a master switch, one flag per option and
// the strategy records. Plain data, saved by value with the world.

#include "simulation/Types.h"

#include <array>
#include <limits>
#include <vector>

namespace Brindlemoor::Simulation {

struct ItemSelectStrategy {
    bool IsStrategyActive = false;
    // Lower values are served first.
    int Priority = 0;
    Simulation::EquipSlot EquipSlot = Simulation::EquipSlot::Weapon;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    bool IsRodentTypeSpecific = false;
    bool InsertRunes = false;
    bool UseRunesToCraft = false;
    // A weight per EquipSlot; a weight w counts as 2^w.
    std::vector<double> MainBonusScores;
    // A weight per SecondaryBonusCategory.
    std::vector<double> SecondaryBonusScores;
};

struct RodentSelectStrategy {
    bool IsStrategyActive = false;
    bool IsSelectWithLowestBonus = false;
    // RodentType values.
    std::vector<int> SelectionOrder;
    int CurrentSelectionIndex = 0;
};

struct QuestSelectStrategy {
    bool IsStrategyActive = false;
    // A weight per QuestRewardCategory, by position.
    std::vector<double> QuestRewardScores;

    void CreateDefaultStrategies();
};

struct AncientRelicStrategy {
    bool IsStrategyActive = false;
    std::vector<ItemSelectStrategy> ItemSelectStrategies;

    void CreateDefaultStrategies();
};

struct LevelUpOverride {
    // The lowest double, which no ratio reaches, means the rule does not look at that ratio.
    double HealthRatio = std::numeric_limits<double>::lowest();
    double ManaRatio = std::numeric_limits<double>::lowest();
    HeroPowerType PowerType = HeroPowerType::Strength;
};

struct LevelUpStrategy {
    bool IsStrategyActive = false;
    bool IsSelectWithLowestBonus = false;
    // HeroPowerType values.
    std::vector<int> SelectionOrder;
    int CurrentSelectionIndex = 0;
    std::vector<LevelUpOverride> Overrides;
};

struct CraftItemStrategy {
    bool IsStrategyActive = false;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    std::vector<ItemSelectStrategy> ItemSelectStrategies;

    void CreateDefaultStrategies();
};

struct CombatStrategy {
    bool IsStrategyActive = false;
};

struct RodentSpecificStrategy {
    RodentSpecificStrategy() = default;
    explicit RodentSpecificStrategy(Simulation::RodentType rodentType);

    bool IsStrategyActive = false;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    Simulation::LevelUpStrategy LevelUpStrategy;
    Simulation::CraftItemStrategy CraftItemStrategy;
    Simulation::CombatStrategy CombatStrategy;

    void CreateDefaultStrategies();
};

class StrategyPlan {
public:
    static constexpr std::size_t AutoPlayOptionCount = 20;

    // Six rodent-specific records, one per rodent type in order, and nothing else filled.
    StrategyPlan();

    bool IsStrategyModeOn = false;
    std::array<bool, AutoPlayOptionCount> AutoPlayOptions{};
    bool IsFinalized = false;
    Simulation::RodentSelectStrategy RodentSelectStrategy;
    Simulation::QuestSelectStrategy QuestSelectStrategy;
    Simulation::AncientRelicStrategy AncientRelicStrategy;
    std::vector<RodentSpecificStrategy> RodentSpecificStrategies;

    // Turns the plan on, fills the weights and the strategy lists and marks the plan finalised; the option
    // flags stay as they are.
    void CreateDefaultStrategies();
};

} // namespace Brindlemoor::Simulation
