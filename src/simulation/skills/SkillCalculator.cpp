/*
 * Estimates a skill's damage per use from the hero's current stats, without running the skill. The
 * skill's bonus values scale weapon damage, skill power or maximum health, and some skills are
 * multiplied by their cooldown as well.
 */
#include "simulation/skills/SkillCalculator.h"

#include "simulation/characters/Hero.h"
#include "simulation/skills/SkillMechanics.h"

namespace Brindlemoor::Simulation::Skills::SkillCalculators {

SkillCalculationResult SkillCalculator::EstimateSkill(const Hero& hero, SkillType skillType) {
    SkillCalculationResult result;
    // A skill at level 0 keeps the defaults, damage 0 and cooldown 1, so dividing by the cooldown
    // stays possible.
    if (hero.GetSkillLevel(skillType) == 0) {
        return result;
    }
    result.Cooldown = hero.GetCooldownAmount(skillType);
    const SkillBonusValues bonus = hero.GetSkillBonus(skillType);
    const double b0 = Bonus(bonus, 0);
    const double b1 = Bonus(bonus, 1);
    const double wd = hero.WeaponDamage;
    const double sp = hero.SkillPower;
    const double cooldown = result.Cooldown;
    switch (skillType) {
    case SkillType::DoubleStrike:
        // Weapon damage 100 with a bonus of 120 gives 100 * 120 * 0.01 * 1.75 = 210.
        result.Damage = wd * b0 * 0.01 * 1.75;
        break;
    case SkillType::MouseTrap:
    case SkillType::Vengeance:
    case SkillType::Smash:
    case SkillType::Plunder:
        result.Damage = wd * b0 * 0.01;
        break;
    case SkillType::Assassinate:
        result.Damage = wd * b1 * 0.01;
        break;
    case SkillType::ShieldCharge:
        result.Damage = hero.MaxHealth * b0 * 0.01;
        break;
    case SkillType::QuillStorm:
        // The cooldown factor cancels when damage is divided by cooldown: weapon damage 50, bonus
        // 40 and cooldown 10 give 200, or 20 per unit.
        result.Damage = wd * b0 * 0.01 * cooldown;
        break;
    case SkillType::MagicBolt:
    case SkillType::Fire:
        result.Damage = sp * b0 * 0.01;
        break;
    case SkillType::MagicBeam:
    case SkillType::StarShower:
        result.Damage = cooldown * sp * b0 * 0.01;
        break;
    case SkillType::SkeletonWarrior:
    case SkillType::SkeletonArcher:
        result.Damage = cooldown * b1 * sp * b0 * 0.01;
        break;
    // The plague's estimate has no 0.01 factor; the odds were balanced with it so.
    case SkillType::Plague:
        result.Damage = cooldown * sp * b0 * 0.75;
        break;
    case SkillType::KidneyStab:
        result.Damage = wd * b0 * 0.01 * cooldown * 0.25;
        break;
    case SkillType::AThousandCuts:
        // Here b0 is a plain multiplier and b1 the percentage: b0 = 5, b1 = 20, weapon damage 100
        // and skill power 50 give 5 * (20 + 10) = 150.
        result.Damage = b0 * (wd * b1 * 0.01 + b1 * sp * 0.01);
        break;
    // Other skills report damage 0 with their real cooldown.
    default:
        break;
    }
    return result;
}

} // namespace Brindlemoor::Simulation::Skills::SkillCalculators
