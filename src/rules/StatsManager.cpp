/*
 * Builds the game's balance tables in one start-up call, then answers queries by evaluating a stat
 * curve at the level the caller gives. A curve query picks its curve by an enum's position, by a
 * boss flag or, where one curve serves all, by index 0, and hands it to one of the small helpers
 * at the top. Whether a result is rounded is decided here, query by query, not by the curve.
 * Initialize has to run first, because until then the lists are empty and the single curves null,
 * and a curve query throws. Skill definitions are looked up separately, by skill or by rodent and
 * slot.
 */
#include "rules/StatsManager.h"

#include "simulation/characters/Hero.h"
#include "simulation/quests/QuestRuleSources.h"
#include "simulation/skills/SkillCalculator.h"
#include "support/ErrorLog.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <stdexcept>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

// Turns an enum value into a list index, so each curve list must be filled in the order of its
// enum. A negative value would become a huge index, which the bounds check at the lookup rejects.
template <class E> std::size_t Position(E value) {
    return static_cast<std::size_t>(ToUnderlying(value));
}

// For lists with one curve per enum value. The checked access makes an unbuilt list or an
// undefined enum value throw std::out_of_range instead of reading past the end.
double Evaluate(const StatsManager::StatFunctionList& list, std::size_t index, double level, bool round) {
    return list.at(index)->Compute(level, round);
}

// For the single curves, where a null pointer is the only sign that the builders have not run.
double Evaluate(const StatsManager::StatFunction& function, double level, bool round) {
    if (!function) {
        throw std::logic_error("StatsManager: the stat curves have not been built");
    }
    return function->Compute(level, round);
}

// Returns a reference to one of the two members, so choosing a curve does not copy a shared
// pointer. Both curves may still be null here; Evaluate does the check.
const StatsManager::StatFunction& Pick(bool isBoss, const StatsManager::StatFunction& boss,
                                       const StatsManager::StatFunction& ordinary) {
    return isBoss ? boss : ordinary;
}

// Computes every parameter of one skill in list order and unrounded, since the values may be
// fractions.
SkillBonusValues EvaluateAll(const std::vector<StatsManager::StatFunction>& functions, double level,
                             std::span<const double> percentagesToAdd) {
    SkillBonusValues values;
    for (std::size_t i = 0; i < functions.size(); ++i) {
        // The additions may be shorter than the curves: with three curves and {0.2}, the first
        // gets 0.2 and the others 0.0. Additions beyond the last curve are ignored.
        const double addition = i < percentagesToAdd.size() ? percentagesToAdd[i] : 0.0;
        values.PushBack(functions[i]->Compute(level, false, addition));
    }
    return values;
}

} // namespace

// The order matters: enemies can be assigned to quests only once the roster exists. Any exception
// ends the sequence at that step, so later tables stay unbuilt and the skill damage source is not
// set.
void StatsManager::Initialize(std::span<const QuestAvailability> questAvailabilities) {
    try {
        CreateCraftingRecipes();
        CreateSkillDefinitions();
        CreateEnemySkillDefinitions();
        CreateEnemyAvailabilities();
        // Two passes, since ordinary enemies and super bosses have their own limits: up to 5 kinds
        // per quest and time of day with 40 quests per kind, against 1 kind and 37 quests for
        // super bosses.
        AssignEnemiesToQuests(questAvailabilities, MAX_DIFFERENT_ENEMIES, MAX_QUESTS_PER_ENEMY, false);
        AssignEnemiesToQuests(questAvailabilities, MAX_DIFFERENT_SUPER_BOSSES, MAX_QUESTS_PER_SUPER_BOSS,
                              true);
        CreateStatFunctions();
        // The quest odds count each skill's damage over its cooldown, estimated from these tables.
        QuestRuleSources::Instance().SkillDamagePerSecond = [](Hero& hero, SkillType skillType) {
            // An estimate of 300 damage on a cooldown of 10 counts as 30. The lambda captures
            // nothing, so it does not depend on the lifetime of the manager that installed it.
            const auto estimate = Skills::SkillCalculators::SkillCalculator::EstimateSkill(hero, skillType);
            return estimate.Damage / estimate.Cooldown;
        };
    } catch (...) {
        ExceptionManager::HandleException("StatsManager.Initialize", std::current_exception());
    }
}

// Each of the nine slots takes one unit each of two different materials. No pair occurs twice, and
// each of the six materials is used in exactly three recipes; keep that balance when changing a
// row.
void StatsManager::CreateCraftingRecipes() {
    using enum CraftingMaterial;
    // clang-format off
    const std::pair<EquipSlot, std::array<CraftingMaterial, 2>> recipes[] = {
        {EquipSlot::Weapon, {Acorn,     Twig}},
        {EquipSlot::Shield, {Bottle,    Cigarette}},
        {EquipSlot::Armor,  {Can,       PlasticBag}},
        {EquipSlot::Ring,   {Acorn,     Bottle}},
        {EquipSlot::Amulet, {Twig,      Can}},
        {EquipSlot::Helmet, {Cigarette, PlasticBag}},
        {EquipSlot::Gloves, {Acorn,     PlasticBag}},
        {EquipSlot::Belt,   {Twig,      Bottle}},
        {EquipSlot::Boots,  {Cigarette, Can}},
    };
    // clang-format on
    for (const auto& [slot, materials] : recipes) {
        CraftingRecipe recipe{.Result = slot};
        for (const CraftingMaterial material : materials) {
            recipe.Materials.push_back({.Material = material, .Quantity = 1});
        }
        // The whole recipe is replaced rather than extended, so building the table again does not
        // double the materials.
        CraftingRecipes[slot] = std::move(recipe);
    }
}

// Hero curves.

double StatsManager::GetHeroWeaponDamage(RodentType rodentType, double level) const {
    return Evaluate(HeroWeaponDamageFunctions, Position(rodentType), level, true);
}
double StatsManager::GetHeroSkillPower(RodentType rodentType, double level) const {
    return Evaluate(HeroSkillPowerFunctions, Position(rodentType), level, true);
}
double StatsManager::GetHeroHealth(RodentType rodentType, double level) const {
    return Evaluate(HeroHealthFunctions, Position(rodentType), level, true);
}
double StatsManager::GetHeroMana(RodentType rodentType, double level) const {
    return Evaluate(HeroManaFunctions, Position(rodentType), level, true);
}
// Regeneration is left unrounded: its caps in the header are 0.1 and 0.25, small fractions that
// rounding could wipe out.
double StatsManager::GetHeroHealthRegen(RodentType rodentType, double level) const {
    return Evaluate(HeroHealthRegenFunctions, Position(rodentType), level, false);
}
double StatsManager::GetHeroManaRegen(RodentType rodentType, double level) const {
    return Evaluate(HeroManaRegenFunctions, Position(rodentType), level, false);
}
double StatsManager::GetHeroAttackAccuracy(RodentType rodentType, double level) const {
    return Evaluate(HeroAttackAccuracyFunctions, Position(rodentType), level, false);
}
double StatsManager::GetHeroDefense(RodentType rodentType, double level) const {
    return Evaluate(HeroDefenseFunctions, Position(rodentType), level, false);
}
double StatsManager::GetCriticalDamageMultipler(RodentType rodentType, double level) const {
    return Evaluate(HeroCHDFunctions, Position(rodentType), level, false);
}
double StatsManager::GetCriticalChance(RodentType rodentType, double level) const {
    return Evaluate(HeroCHCFunctions, Position(rodentType), level, false);
}
double StatsManager::GetAttacksPerSecond(RodentType rodentType, double level) const {
    return Evaluate(HeroAttacksPerSecondFunctions, Position(rodentType), level, false);
}
double StatsManager::GetMoveSpeed(RodentType rodentType, double level) const {
    return Evaluate(HeroMoveSpeedFunctions, Position(rodentType), level, false);
}
// Rounded like the other costs, but without the minimum of 1 that skill, crafting and
// reincarnation costs have.
double StatsManager::GetLevelUpgradeCost(RodentType rodentType, double level) const {
    return Evaluate(HeroLevelUpgradeCostFunctions, Position(rodentType), level, true);
}
double StatsManager::GetHeroSkillActiveTimeBonus(RodentType rodentType, double level) const {
    return Evaluate(SkillActiveTimeBonusFunctions, Position(rodentType), level, false);
}
double StatsManager::GetHeroCooldownReductionBonus(RodentType rodentType, double level) const {
    return Evaluate(SkillCooldownReductionBonusFunctions, Position(rodentType), level, false);
}
double StatsManager::GetReincarnationBonus(double level, RodentType rodentType) const {
    return Evaluate(ReincarnationBonusFunctions, Position(rodentType), level, true);
}
// The cost never drops below 1, even where the curve gives 0 at low levels. The level comes first
// in this method and in GetReincarnationBonus, unlike in the other hero queries.
double StatsManager::GetReincarnationPointsRequiredForLevel(double level, RodentType rodentType) const {
    return std::max(1.0, Evaluate(ReincarnationCostFunctions, Position(rodentType), level, true));
}

// Costs, crafting and items.

double StatsManager::GetSkillUpgradeCost(SkillType skillType, double level) const {
    // The minimum is applied after rounding, so a cost that rounds down to 0 still comes out as 1.
    return std::max(1.0, Evaluate(SkillLevelCostFunctions, Position(skillType), level, true));
}
double StatsManager::GetCraftingUpgradeCost(EquipSlot slot, double level) const {
    return std::max(1.0, Evaluate(CraftLevelCostFunctions, Position(slot), level, true));
}
double StatsManager::GetCraftingMaterialCostMultiplier(EquipSlot equipSlot, double level) const {
    return Evaluate(CraftMaterialCostFunctions, Position(equipSlot), level, true);
}
// The boss flag chooses between two lists and the first curve is used, because the amount does not
// depend on the kind of material.
double StatsManager::GetCraftingMaterialAmount(double level, bool isBoss) const {
    return Evaluate(isBoss ? BossCraftMaterialAmountFunctions : CraftMaterialAmountFunctions, 0, level, true);
}
double StatsManager::GetCraftingMaterialChance(double level, bool isBoss) const {
    return Evaluate(isBoss ? BossCraftMaterialChanceFunctions : CraftMaterialChanceFunctions, 0, level,
                    false);
}
double StatsManager::GetMainItemBonus(EquipSlot category, double level) const {
    return Evaluate(ItemBonusFunctions, Position(category), level, false);
}
double StatsManager::GetItemSecondaryBonus(SecondaryBonusCategory category, double level) const {
    return Evaluate(ItemSecondaryBonusFunctions, Position(category), level, false);
}
double StatsManager::GetItemSpecialEffect(SpecialEffectCategory category, double level) const {
    return Evaluate(ItemSpecialEffectFunctions, Position(category), level, false);
}

// Enemies.

double StatsManager::GetEnemyAttacksPerSecond(double level, bool isBoss) const {
    return Evaluate(Pick(isBoss, BossEnemyAttacksPerSecondFunction, EnemyAttacksPerSecondFunction), level,
                    false);
}
double StatsManager::GetEnemyMoveSpeed(double level, bool isBoss) const {
    return Evaluate(Pick(isBoss, BossEnemyMoveSpeedFunction, EnemyMoveSpeedFunction), level, false);
}
// Unrounded, unlike the hero's weapon damage; among the enemy queries here only health and bones
// are rounded.
double StatsManager::GetEnemyDamage(double level, bool isBoss) const {
    return Evaluate(Pick(isBoss, BossEnemyDamageFunction, EnemyDamageFunction), level, false);
}
double StatsManager::GetEnemyHealth(double level, bool isBoss) const {
    return Evaluate(Pick(isBoss, BossEnemyHealthFunction, EnemyHealthFunction), level, true);
}
double StatsManager::GetEnemyAttackAccuracy(double level, bool isBoss) const {
    return Evaluate(Pick(isBoss, BossEnemyAttackAccuracyFunction, EnemyAttackAccuracyFunction), level, false);
}
double StatsManager::GetEnemyDefense(double level, bool isBoss) const {
    return Evaluate(Pick(isBoss, BossEnemyDefenseFunction, EnemyDefenseFunction), level, false);
}
double StatsManager::GetEnemyBones(double level, bool isBoss) const {
    return Evaluate(Pick(isBoss, BossEnemyBonesFunction, EnemyBonesFunction), level, true);
}
// Orbs read the first quest reward curve, with no separate one for bosses.
double StatsManager::GetOrbAmount(double level) const {
    return Evaluate(QuestRewardFunctions, 0, level, true);
}

// Skill strength.

SkillBonusValues StatsManager::GetSkillBonus(SkillType skillType, double level,
                                             std::span<const double> percentagesToAdd) const {
    // Two lookups are involved: the skill selects its row of curves, and every curve in the row
    // yields one value. An undefined skill throws at the row lookup.
    return EvaluateAll(SkillBonusFunctions.at(Position(skillType)), level, percentagesToAdd);
}

SkillBonusValues StatsManager::GetEnemySkillBonus(double level, bool isBoss, EnemySkill skillType) const {
    const auto& table = isBoss ? BossSkillBonusFunctions : EnemySkillBonusFunctions;
    // The empty span means that enemy skills get an addition of 0.0 on every parameter.
    return EvaluateAll(table.at(Position(skillType)), level, {});
}

// Combinations.

double StatsManager::GetHitChance(double accuracy, double defense) {
    // Equal accuracy and defense give 0.5 * 1.1 = 0.55. The factor lets the chance reach
    // certainty: once accuracy is ten times the defense, as with 200 against 20, the result is 1.
    const double chance = accuracy / (accuracy + defense) * 1.1;
    // The factor can push the value above 1, as with 300 against 20, which gives 1.03125, so it is
    // clamped to the range 0 to 1.
    return std::min(std::max(chance, 0.0), 1.0);
}

// Expresses a bonus as a multiple of what the slot's curve gives at that level: 30 where the curve
// gives 20 becomes 1.5. This makes bonuses from different levels comparable.
double StatsManager::GetMainBonusAdjusted(double bonusAmount, EquipSlot category, double level) const {
    return bonusAmount / GetMainItemBonus(category, level);
}

double StatsManager::GetSecondaryBonusAdjusted(double bonusAmount, SecondaryBonusCategory category,
                                               double level) const {
    return bonusAmount / GetItemSecondaryBonus(category, level);
}

// Definitions.

const SkillDefinition* StatsManager::GetSkillDefinition(SkillType skillType) const {
    // A linear search by the skill stored in each definition, so it does not rely on the position
    // in the flat list.
    const auto found =
        std::find_if(SkillDefinitionsFlat.begin(), SkillDefinitionsFlat.end(),
                     [skillType](const SkillDefinition* d) { return d->SkillType == skillType; });
    // An unknown skill gives null, which callers must check; the active time and cooldown queries
    // below turn it into an exception.
    return found == SkillDefinitionsFlat.end() ? nullptr : *found;
}

const std::vector<SkillDefinition>& StatsManager::GetSkillsForRodent(RodentType rodentType) const {
    // Checked before indexing, so an undefined rodent type never reaches the array. The result is
    // a reference into the manager's own table, not a copy.
    if (!IsDefined(rodentType)) {
        throw std::out_of_range("StatsManager: no such rodent type");
    }
    return SkillDefinitions[rodentType];
}

// The index is the skill's slot, counted from 0. A negative index becomes a huge one in the cast,
// so it throws std::out_of_range just like one past the last skill.
SkillType StatsManager::SkillForRodentAndIndex(RodentType rodentType, int index) const {
    return GetSkillsForRodent(rodentType).at(static_cast<std::size_t>(index)).SkillType;
}

// Gives the base time from the definition; the hero's active time bonus is a separate curve and is
// not included.
double StatsManager::GetSkillActiveTime(SkillType skillType) const {
    const SkillDefinition* definition = GetSkillDefinition(skillType);
    if (definition == nullptr) {
        throw std::out_of_range("StatsManager: no such skill");
    }
    return definition->BaseActiveTime;
}

double StatsManager::GetSkillCooldown(SkillType skillType) const {
    const SkillDefinition* definition = GetSkillDefinition(skillType);
    if (definition == nullptr) {
        throw std::out_of_range("StatsManager: no such skill");
    }
    return definition->BaseCooldown;
}

// Diagnostics.

void StatsManager::ShowFunctionValues(std::string_view header, const IStatFunction& function,
                                      std::string& sb) {
    sb += "*** ";
    sb += header;
    sb += " ***\n";
    // Samples 17 levels: 1, 51, 101 and so on up to 801.
    for (int level = 1; level <= 801; level += 50) {
        // Rounding is on for every curve here, so the figures can differ from queries that ask for
        // unrounded values, such as move speed.
        sb += "LEVEL [" + std::to_string(level) + "] => AMOUNT => " +
              std::to_string(function.Compute(level, true)) + "\n";
    }
    sb += std::string(66, '=') + "\n\n";
}

std::string StatsManager::TestStatFunctions() const {
    // Holds pointers to the members, so building the table copies no shared pointers; hence the
    // double dereference below.
    const std::pair<std::string_view, const StatFunction*> curves[] = {
        {"ENEMY HEALTH", &EnemyHealthFunction},
        {"BOSS HEALTH", &BossEnemyHealthFunction},
        {"ENEMY DAMAGE", &EnemyDamageFunction},
        {"BOSS DAMAGE", &BossEnemyDamageFunction},
        {"ENEMY ATTACK", &EnemyAttackAccuracyFunction},
        {"BOSS ATTACK", &BossEnemyAttackAccuracyFunction},
        {"ENEMY DEFENSE", &EnemyDefenseFunction},
        {"BOSS DEFENSE", &BossEnemyDefenseFunction},
        {"ENEMY ATTACKS PER SECOND", &EnemyAttacksPerSecondFunction},
        {"BOSS ATTACKS PER SECOND", &BossEnemyAttacksPerSecondFunction},
        {"ENEMY MOVE SPEED", &EnemyMoveSpeedFunction},
        {"BOSS MOVE SPEED", &BossEnemyMoveSpeedFunction},
    };
    std::string sb;
    for (const auto& [header, curve] : curves) {
        // Curves not yet built are skipped, so calling this before Initialize gives an empty
        // string instead of an exception.
        if (*curve) {
            ShowFunctionValues(header, **curve, sb);
        }
    }
    std::clog << sb;
    return sb;
}

} // namespace Brindlemoor::Managers
