/*
 * Fills the auto-player's plan with its default choices. Constructing a plan only creates one
 * record per rodent type; CreateDefaultStrategies then passes down to the quest, relic and
 * per-rodent records, and the last two build their item entries through one shared helper. The
 * item and level-up lists are appended to, so the defaults belong on a freshly built plan. The
 * IsStrategyActive flags are not touched here.
 */
#include "simulation/state/StrategyPlan.h"

#include "support/EnumInfo.h"

namespace Brindlemoor::Simulation {
namespace {

// By EquipSlot.
constexpr std::array<double, 9> DefaultMainBonusScores{4, 0, 2, 4, 4, 2, 0, 4, 0};

// Weights in four tiers above zero; a category without a case here, such as a newly added one,
// scores 0.
double SecondaryScore(SecondaryBonusCategory category) {
    using enum SecondaryBonusCategory;
    switch (category) {
    case StrenghtBonus:
    case VitalityBonus:
    case DexterityBonus:
    case IntelligenceBonus:
    case SkillLevel:
    case ItemLevel:
    case HealthBonus:
        return 4;
    case SkillDamageBonus:
    case WeaponDamageBonus:
    case SkillCooldownReduction:
    case SkillActiveTime:
        return 3;
    case CriticalDamageMultiplier:
        return 2;
    case AttackAccuracy:
    case Defense:
        return 1;
    default:
        return 0;
    }
}

ItemSelectStrategy DefaultItemStrategy(int priority, EquipSlot slot, RodentType rodentType, bool isSpecific,
                                       bool useRunesToCraft) {
    ItemSelectStrategy strategy;
    strategy.Priority = priority;
    strategy.EquipSlot = slot;
    strategy.RodentType = rodentType;
    strategy.IsRodentTypeSpecific = isSpecific;
    strategy.InsertRunes = true;
    strategy.UseRunesToCraft = useRunesToCraft;
    strategy.MainBonusScores.assign(DefaultMainBonusScores.begin(), DefaultMainBonusScores.end());
    // One score is pushed per category in EnumValues order, so a score is found by its category's
    // position in the enumeration.
    for (const SecondaryBonusCategory category : EnumValues<SecondaryBonusCategory>()) {
        strategy.SecondaryBonusScores.push_back(SecondaryScore(category));
    }
    return strategy;
}

} // namespace

void QuestSelectStrategy::CreateDefaultStrategies() {
    // OvercomeWeakness, Orbs, Gems, CraftingMaterials, Item, ArmyRank, AncientManuscript, RuneRecipe.
    QuestRewardScores = {4, 2, 0, 0, 0, 2, 4, 4};
}

void AncientRelicStrategy::CreateDefaultStrategies() {
    // Weapon gets priority 1 and shield 2, each once per rodent type. With six types that makes 12
    // entries, and the loop below adds 7 more, 19 in all.
    for (const int priority : {1, 2}) {
        const EquipSlot slot = priority == 1 ? EquipSlot::Weapon : EquipSlot::Shield;
        for (const RodentType rodentType : EnumValues<RodentType>()) {
            ItemSelectStrategies.push_back(DefaultItemStrategy(priority, slot, rodentType, true, false));
        }
    }
    for (const EquipSlot slot : {EquipSlot::Armor, EquipSlot::Ring, EquipSlot::Amulet, EquipSlot::Helmet,
                                 EquipSlot::Gloves, EquipSlot::Belt, EquipSlot::Boots}) {
        // Priority 0 puts these ahead of weapon and shield. Mouse is just the field's default, as
        // the entry is not rodent-specific.
        ItemSelectStrategies.push_back(DefaultItemStrategy(0, slot, RodentType::Mouse, false, false));
    }
}

void CraftItemStrategy::CreateDefaultStrategies() {
    // By EquipSlot.
    constexpr std::array<int, 9> priorities{0, 1, 5, 3, 4, 6, 7, 2, 8};
    // The index runs in step with EnumValues, so the priorities must keep the enumeration's order:
    // the third slot has priority 5 and is served sixth. at() throws if the enumeration outgrows
    // the nine entries.
    std::size_t index = 0;
    for (const EquipSlot slot : EnumValues<EquipSlot>()) {
        const bool isSpecific = slot == EquipSlot::Weapon || slot == EquipSlot::Shield;
        ItemSelectStrategies.push_back(
            DefaultItemStrategy(priorities.at(index), slot, RodentType, isSpecific, true));
        ++index;
    }
}

RodentSpecificStrategy::RodentSpecificStrategy(Simulation::RodentType rodentType) : RodentType(rodentType) {
    // The nested strategy keeps its own copy of the type and stamps it on its item entries;
    // without this they would all say Mouse.
    CraftItemStrategy.RodentType = rodentType;
}

void RodentSpecificStrategy::CreateDefaultStrategies() {
    CraftItemStrategy.CreateDefaultStrategies();
    LevelUpStrategy.IsSelectWithLowestBonus = false;
    // This rule looks at health alone; the mana rule below is its mirror image.
    LevelUpStrategy.Overrides.push_back({.HealthRatio = 0.66,
                                         .ManaRatio = std::numeric_limits<double>::lowest(),
                                         .PowerType = HeroPowerType::Vitality});
    const bool usesMana = RodentType != RodentType::Porcupine && RodentType != RodentType::Weasel;
    if (usesMana) {
        LevelUpStrategy.Overrides.push_back({.HealthRatio = std::numeric_limits<double>::lowest(),
                                             .ManaRatio = 0.25,
                                             .PowerType = HeroPowerType::Intelligence});
    }
    // Independent of usesMana: Weasel gets no mana rule but still counts as a caster. A caster's
    // order is Strength, Intelligence, Dexterity, Intelligence, Vitality, so Intelligence fills
    // two of five entries; the others get three entries without it.
    const bool isCaster =
        RodentType == RodentType::Beaver || RodentType == RodentType::Rat || RodentType == RodentType::Weasel;
    auto& order = LevelUpStrategy.SelectionOrder;
    order.push_back(ToUnderlying(HeroPowerType::Strength));
    if (isCaster) {
        order.push_back(ToUnderlying(HeroPowerType::Intelligence));
    }
    order.push_back(ToUnderlying(HeroPowerType::Dexterity));
    if (isCaster) {
        order.push_back(ToUnderlying(HeroPowerType::Intelligence));
    }
    order.push_back(ToUnderlying(HeroPowerType::Vitality));
}

StrategyPlan::StrategyPlan() {
    for (const RodentType rodentType : EnumValues<RodentType>()) {
        RodentSpecificStrategies.emplace_back(rodentType);
    }
}

void StrategyPlan::CreateDefaultStrategies() {
    IsStrategyModeOn = true;
    QuestSelectStrategy.CreateDefaultStrategies();
    AncientRelicStrategy.CreateDefaultStrategies();
    // Works on the records made by the constructor, whose RodentType decides the level-up rules.
    for (auto& strategy : RodentSpecificStrategies) {
        strategy.CreateDefaultStrategies();
    }
    // A saved plan that is not finalised is completed on loading; without this every load would turn
    // the plan on again and append a second set of defaults.
    IsFinalized = true;
}

} // namespace Brindlemoor::Simulation
