// The hero's derived stats: recomputed from powers, items, rune recipes, gems, vices and skills in use.

#include "simulation/characters/Hero.h"

#include "rules/StatsManager.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/RuneRecipe.h"
#include "simulation/state/GameWorld.h"
#include "simulation/stats/SkillBonusValues.h"
#include "support/Extensions.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Simulation {

using Managers::StatsManager;

namespace {

// The rodent whose reincarnation level raises each power.
Simulation::RodentType ReincarnationRodentOf(HeroPowerType type) {
    // Rat and Weasel raise no power; their levels preserve skill and crafting levels in
    // ResetAfterReincarnation instead.
    switch (type) {
    case HeroPowerType::Strength:
        return Simulation::RodentType::Porcupine;
    case HeroPowerType::Vitality:
        return Simulation::RodentType::Capybara;
    case HeroPowerType::Dexterity:
        return Simulation::RodentType::Mouse;
    case HeroPowerType::Intelligence:
        return Simulation::RodentType::Beaver;
    }
    return Simulation::RodentType::Mouse;
}

// Powers, gem colours and the first four secondary bonuses and vice kinds line up by number.
template <class E> E Matching(HeroPowerType type) {
    // Nothing checks that the numbers match. Reordering one of these enums would silently tie a
    // power to the wrong gem colour, bonus or vice.
    return static_cast<E>(static_cast<int>(type));
}

} // namespace

// Rebuilds everything from scratch: first the totals of items, vices and gems, then the stats that
// are worked out from them, then the events. Call it after a change to any of these sources.
// Current Health and Mana are not adjusted to the new maxima here.
void Hero::CalculateAllStats() {
    // 1 to 3: the worn items and their completed rune recipes.
    MainItemBonuses.fill(0);
    // The loops below only add, so without clearing the totals each call would count the same
    // items again.
    SecondaryItemBonuses.fill(0);
    SpecialEffects.Clear();
    for (const auto& item : EquippedItems) {
        if (item == nullptr) {
            continue;
        }
        // Null unless the runes complete a recipe; the item's own bonuses count either way.
        const RuneRecipe* recipe = item->CompletedRecipe();
        for (const auto& bonus : item->MainBonuses) {
            MainItemBonuses[bonus.Category] += bonus.Amount;
        }
        if (recipe != nullptr) {
            for (const auto& bonus : recipe->MainBonuses) {
                // Recipe amounts are per item level, so 0.02 on a level 30 item adds 0.6. For a
                // ring, level 7 with 0.3 gives 2.1, which counts as 2.
                const double amount = item->Level * bonus.Amount;
                // Ring levels are whole skill levels.
                MainItemBonuses[bonus.Category] +=
                    bonus.Category == EquipSlot::Ring ? Extensions::RoundHalfEven(amount) : amount;
            }
        }
        for (const auto& bonus : item->SecondaryBonuses) {
            SecondaryItemBonuses[bonus.Category] += bonus.Amount;
        }
        if (recipe != nullptr) {
            for (const auto& bonus : recipe->SecondaryBonuses) {
                SecondaryItemBonuses[bonus.Category] += item->Level * bonus.Amount;
            }
        }
        for (const auto& effect : item->SpecialEffects) {
            SpecialEffects[effect.Category].Category = effect.Category;
            SpecialEffects[effect.Category].Amount += effect.Amount;
        }
        if (recipe != nullptr) {
            // The cap applies to each item before the sum: level 30 with 0.5 gives 15, cut to 10
            // by a Max of 10, yet two such items still add up to 20.
            for (const auto& effect : recipe->SpecialEffects) {
                SpecialEffects[effect.Category].Category = effect.Category;
                SpecialEffects[effect.Category].Amount += std::min(item->Level * effect.Amount, effect.Max);
            }
        }
    }

    // 4: the vices of the life not yet overcome.
    ViceDamages.fill(0);
    // Several vices of the same kind add up, and one that is overcome stops counting at the next
    // recalculation.
    for (const auto& vice : Vices) {
        if (!vice.Overcome) {
            ViceDamages[vice.ViceDamage] += vice.Amount;
        }
    }

    // 5: a gem of quality q is worth 5 × q percent to its colour.
    GemBonuses.fill(0);
    // The index holds colour in its tens and quality in its units. Four gems at index 23 have
    // colour 2 and quality 3 and add 3 × 5 × 4 = 60 to that colour; quality 0 adds nothing.
    for (std::size_t i = 0; i < Gems.size(); ++i) {
        GemBonuses[static_cast<GemCategory>(i / 10)] += static_cast<double>(i % 10) * 5 * Gems[i];
    }

    WeaponDamage = CalculateWeaponDamage();
    SkillPower = CalculateSkillPower();
    MaxHealth = CalculateMaxHealth();
    MaxMana = CalculateMaxMana();
    _criticalDamageMultiplier = CalculateCriticalDamageMultiplier();
    _criticalHitChance = CalculateCriticalChance();
    AttacksPerSecond = CalculateAttacksPerSecond();
    MoveSpeed = CalculatetMoveSpeed();
    _skillActiveTimeBonus = CalculateSkillActiveTimeBonus();
    _cooldownReduction = CalculateCooldownReduction();
    AttackAccuracy = CalculateAttackAccuracy();
    Defense = CalculateDefense();
    _blockChance = CalculateBlockChance();
    _healthRegenPercentage = CalculateHealthRegen();
    _manaRegenPercentage = CalculateManaRegen();

    // Raised last, so that listeners find every stat already updated. All three are raised on each
    // call, whether or not a value changed.
    CalculatedStatsChanged.Raise(*this);
    SkillLevelChanged.Raise(*this);
    ManaChanged.Raise(*this);
}

// The effective level of a power; futureLevels previews extra levels without storing them. The
// modifiers compound in turn: 10 levels and a reincarnation bonus of 0.05 make a base of 15, a gem
// bonus of 0.2 lifts it to 18, an item bonus of 0.1 to 19.8, and a vice of 0.25 lowers it to
// 14.85, rounded to 15. The result is a whole number of at least 1.
double Hero::GetPowerLevel(HeroPowerType type, std::optional<int> futureLevels) const {
    const double future = futureLevels.value_or(0);
    const double reincarnation = GetReincarnationBonus(ReincarnationRodentOf(type));
    const double base = PowerLevels[type] + future + reincarnation * 100;
    double x = base + GetGemBonus(Matching<GemCategory>(type)) * base;
    x = x + GetSecondaryItemBonus(Matching<SecondaryBonusCategory>(type)) * x;
    x = x - GetViceDamageAmount(Matching<Simulation::ViceDamage>(type)) * x;
    return std::max(Extensions::RoundHalfEven(x), 1.0);
}

// The bonus entry is a percentage: 200 with an entry of 15 becomes 230. A skill that is not in
// use, or has no entry at the index, leaves the value as it was.
double Hero::RaiseBySkillInUse(double value, SkillType skill, std::size_t index) const {
    if (!IsSkillInUse(skill)) {
        return value;
    }
    const SkillBonusValues bonus = GetSkillBonus(skill);
    return index < bonus.size() ? value + value * bonus[index] * 0.01 : value;
}

// Each step works on the result of the one before: 100 with a slot bonus of 0.5, a secondary bonus
// of 0.2 and a vice of 0.1 goes to 150, 180 and 162. Pass no slot for a stat that no worn slot
// raises. Nothing is bounded here, so each caller sets its own limits.
double Hero::ApplyModifiers(double value, std::optional<EquipSlot> slot, SecondaryBonusCategory secondary,
                            Simulation::ViceDamage vice) const {
    if (slot) {
        value = value + value * GetItemBonus(*slot);
    }
    value = value + GetSecondaryItemBonus(secondary) * value;
    return value - GetViceDamageAmount(vice) * value;
}

// The pattern of most stats below: a curve by rodent and effective power, then skills in use, then
// modifiers, then limits. With futureLevel it previews the stat after more power levels and stores
// nothing. Two active skills compound rather than add.
double Hero::CalculateWeaponDamage(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Strength, futureLevel);
    double v = StatsManager::Instance().GetHeroWeaponDamage(RodentType, power);
    v = RaiseBySkillInUse(v, SkillType::DaringStance, 0);
    v = RaiseBySkillInUse(v, SkillType::PrimalScream, 0);
    v = ApplyModifiers(v, EquipSlot::Weapon, SecondaryBonusCategory::WeaponDamageBonus,
                       Simulation::ViceDamage::WeaponDamage);
    // The minimum comes before the rounding, so 0.4 becomes 1 rather than 0, while 12.9 becomes
    // 12.
    return std::floor(std::max(v, 1.0));
}

double Hero::CalculateSkillPower(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Intelligence, futureLevel);
    double v = StatsManager::Instance().GetHeroSkillPower(RodentType, power);
    // The same first entry of the stance raises weapon damage too; its second entry is the price
    // paid in CalculateDefense.
    v = RaiseBySkillInUse(v, SkillType::DaringStance, 0);
    v = RaiseBySkillInUse(v, SkillType::Genius, 0);
    v = ApplyModifiers(v, EquipSlot::Amulet, SecondaryBonusCategory::SkillDamageBonus,
                       Simulation::ViceDamage::SkillDamage);
    return std::floor(std::max(v, 1.0));
}

// Yields the maximum alone; whoever wants the hero healed sets Health afterwards, as
// ResetAfterReincarnation does.
double Hero::CalculateMaxHealth(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Vitality, futureLevel);
    double v = StatsManager::Instance().GetHeroHealth(RodentType, power);
    v = RaiseBySkillInUse(v, SkillType::Behemoth, 0);
    v = ApplyModifiers(v, EquipSlot::Belt, SecondaryBonusCategory::HealthBonus,
                       Simulation::ViceDamage::HealthBonus);
    return std::floor(std::max(v, 1.0));
}

double Hero::CalculateMaxMana(std::optional<int> futureLevel) const {
    // Returns before the limits below, whose minimum of 1 would otherwise give a Weasel mana.
    if (RodentType == Simulation::RodentType::Weasel) {
        return 0;
    }
    const double power = GetPowerLevel(HeroPowerType::Intelligence, futureLevel);
    double v = StatsManager::Instance().GetHeroMana(RodentType, power);
    // No slot, secondary bonus or vice acts on mana directly; they reach it through the
    // Intelligence level. The special effect is a percentage, so 200 with 25 becomes 250.
    if (const SpecialEffect* effect = GetSpecialEffect(SpecialEffectCategory::IncreaseMaxMana)) {
        v = v + v * effect->Amount * 0.01;
    }
    // Rounds to the nearest whole number, with halves going to the even one, unlike health, which
    // is cut down: 10.5 gives 10 and 11.5 gives 12.
    return Extensions::RoundHalfEven(std::max(v, 1.0));
}

double Hero::CalculateCriticalDamageMultiplier(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Strength, futureLevel);
    double v = StatsManager::Instance().GetCriticalDamageMultipler(RodentType, power);
    v = ApplyModifiers(v, std::nullopt, SecondaryBonusCategory::CriticalDamageMultiplier,
                       Simulation::ViceDamage::CriticalDamageMultiplier);
    // A factor below 1 would make a critical hit weaker than a plain one.
    return std::max(v, 1.0);
}

double Hero::CalculateCriticalChance(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Dexterity, futureLevel);
    double v = StatsManager::Instance().GetCriticalChance(RodentType, power);
    v = ApplyModifiers(v, std::nullopt, SecondaryBonusCategory::CriticalHitChance,
                       Simulation::ViceDamage::CriticalHitChance);
    // Kept within 0 and 1 so that it stays a probability.
    return std::clamp(v, 0.0, 1.0);
}

double Hero::CalculateAttacksPerSecond(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Dexterity, futureLevel);
    double v = StatsManager::Instance().GetAttacksPerSecond(RodentType, power);
    v = RaiseBySkillInUse(v, SkillType::Rage, 0);
    v = ApplyModifiers(v, EquipSlot::Gloves, SecondaryBonusCategory::AttackSpeed,
                       Simulation::ViceDamage::AttackSpeed);
    // The lower bound keeps the time between attacks finite, at most 10 seconds.
    return std::min(std::max(v, 0.1), StatsManager::MAX_ATTACKS_PER_SECOND);
}

double Hero::CalculatetMoveSpeed(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Dexterity, futureLevel);
    double v = StatsManager::Instance().GetMoveSpeed(RodentType, power);
    v = RaiseBySkillInUse(v, SkillType::Fear, 0);
    v = ApplyModifiers(v, EquipSlot::Boots, SecondaryBonusCategory::MoveSpeed,
                       Simulation::ViceDamage::MoveSpeed);
    // The order matters: the minimum is applied before the charge and the cap after it. A speed
    // slowed to 0.3 becomes 0.5 and then 1.5 in a charge, and even a charging hero stays within
    // MAX_MOVE_SPEED.
    v = std::max(v, 0.5);
    if (GameWorld != nullptr && GameWorld->GetSkillEffect(SkillType::ShieldCharge) != nullptr) {
        v *= 3;
    }
    return std::min(v, StatsManager::MAX_MOVE_SPEED);
}

double Hero::CalculateSkillActiveTimeBonus(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Intelligence, futureLevel);
    double v = StatsManager::Instance().GetHeroSkillActiveTimeBonus(RodentType, power);
    v = ApplyModifiers(v, std::nullopt, SecondaryBonusCategory::SkillActiveTime,
                       Simulation::ViceDamage::SkillActiveTime);
    // Vices can shrink the bonus to nothing but not turn it into a penalty.
    return std::clamp(v, 0.0, StatsManager::MAX_SKILL_ACTIVE_TIME_BONUS);
}

double Hero::CalculateCooldownReduction(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Intelligence, futureLevel);
    double v = StatsManager::Instance().GetHeroCooldownReductionBonus(RodentType, power);
    // The modifiers act on the reduction itself, so here a vice makes cooldowns longer by
    // shrinking it.
    v = ApplyModifiers(v, std::nullopt, SecondaryBonusCategory::SkillCooldownReduction,
                       Simulation::ViceDamage::SkillCooldownReduction);
    return std::clamp(v, 0.0, StatsManager::MAX_COOLDOWN_REDUCTION);
}

double Hero::CalculateAttackAccuracy(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Dexterity, futureLevel);
    double v = StatsManager::Instance().GetHeroAttackAccuracy(RodentType, power);
    // Inspire holds two percentages: entry 1 is for accuracy and entry 0 for defence.
    v = RaiseBySkillInUse(v, SkillType::Inspire, 1);
    v = ApplyModifiers(v, EquipSlot::Helmet, SecondaryBonusCategory::AttackAccuracy,
                       Simulation::ViceDamage::AttackAccuracy);
    return std::max(v, 0.0);
}

double Hero::CalculateDefense(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Dexterity, futureLevel);
    double v = StatsManager::Instance().GetHeroDefense(RodentType, power);
    v = RaiseBySkillInUse(v, SkillType::Inspire, 0);
    // The steps of ApplyModifiers are written out so that the stance can take its share before the
    // vice does.
    v = v + v * GetItemBonus(EquipSlot::Armor);
    v = v + GetSecondaryItemBonus(SecondaryBonusCategory::Defense) * v;
    // A daring stance trades defence for damage.
    if (IsSkillInUse(SkillType::DaringStance)) {
        const SkillBonusValues bonus = GetSkillBonus(SkillType::DaringStance);
        // The second entry is the percentage lost, so 20 turns a defence of 100 into 80. A shorter
        // bonus list costs nothing.
        if (bonus.size() > 1) {
            v = v - v * bonus[1] * 0.01;
        }
    }
    v = v - GetViceDamageAmount(Simulation::ViceDamage::Defense) * v;
    return std::max(v, 0.0);
}

double Hero::CalculateHealthRegen(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Vitality, futureLevel);
    double v = StatsManager::Instance().GetHeroHealthRegen(RodentType, power);
    v = RaiseBySkillInUse(v, SkillType::NaturesBlessing, 0);
    v = ApplyModifiers(v, std::nullopt, SecondaryBonusCategory::HealthRegen,
                       Simulation::ViceDamage::HealthRegen);
    // The cap holds for items and Nature's Blessing together, as it comes after both.
    return std::clamp(v, 0.0, StatsManager::MAX_HEALTH_REGEN);
}

// Only the curve counts: items, gems and vices matter here just as far as they change the
// Intelligence level.
double Hero::CalculateManaRegen(std::optional<int> futureLevel) const {
    const double power = GetPowerLevel(HeroPowerType::Intelligence, futureLevel);
    const double v = StatsManager::Instance().GetHeroManaRegen(RodentType, power);
    return std::clamp(v, 0.0, StatsManager::MAX_MANA_REGEN);
}

double Hero::CalculateBlockChance() const {
    // There is no base curve: without a shield the block chance is 0.
    double v = GetItemBonus(EquipSlot::Shield);
    // The skill scales the shield's own chance, so 0.2 with an entry of 50 becomes 0.3, and
    // without a shield it adds nothing.
    if (IsSkillInUse(SkillType::ShieldMaster)) {
        const SkillBonusValues bonus = GetSkillBonus(SkillType::ShieldMaster);
        if (!bonus.empty()) {
            v = v + v * bonus[0] * 0.01;
        }
    }
    return std::min(v, StatsManager::MAX_BLOCK_CHANCE);
}

// Lets a caller tell a skill that is not in use, which gives no value, from one in use whose bonus
// list may be empty.
std::optional<SkillBonusValues> Hero::GetActiveSkillBonus(SkillType skill) const {
    if (!IsSkillInUse(skill)) {
        return std::nullopt;
    }
    return GetSkillBonus(skill);
}

} // namespace Brindlemoor::Simulation
