// The hero's attack, the damage it takes, its per-step update with regeneration and the state changes
// it accepts.

#include "simulation/characters/Hero.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"
#include "simulation/stats/SkillBonusValues.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Brindlemoor::Simulation {

using Managers::StatsManager;

namespace {

// The hero's special effect that lowers damage from an attacker of each species, in flag order.
struct SpeciesReduction {
    // Tested with HasFlag against the attacker's species flags, so an enemy that carries two of
    // these flags meets two rows.
    EnemySpecial Flag;
    SpecialEffectCategory Effect;
};

// TakeDamage walks the whole table and adds up every match instead of stopping at the first, so a
// row listed twice would count twice.
constexpr std::array SpeciesReductions{
    SpeciesReduction{EnemySpecial::Deer, SpecialEffectCategory::DeerDamageReduction},
    SpeciesReduction{EnemySpecial::Canine, SpecialEffectCategory::CanineDamageReduction},
    SpeciesReduction{EnemySpecial::Reptile, SpecialEffectCategory::ReptileDamageReduction},
    SpeciesReduction{EnemySpecial::Bug, SpecialEffectCategory::BugDamageReduction},
    SpeciesReduction{EnemySpecial::Bird, SpecialEffectCategory::BirdDamageReduction},
    SpeciesReduction{EnemySpecial::Flying, SpecialEffectCategory::FlyingDamageReduction},
    SpeciesReduction{EnemySpecial::Swine, SpecialEffectCategory::SwineDamageReduction},
    SpeciesReduction{EnemySpecial::Rodent, SpecialEffectCategory::RodentDamageReduction},
    SpeciesReduction{EnemySpecial::Feline, SpecialEffectCategory::FelineDamageReduction},
    SpeciesReduction{EnemySpecial::Vermin, SpecialEffectCategory::VerminDamageReduction},
    SpeciesReduction{EnemySpecial::Human, SpecialEffectCategory::HumanDamageReduction},
    SpeciesReduction{EnemySpecial::Domesticated, SpecialEffectCategory::DomesticatedDamageReduction},
    SpeciesReduction{EnemySpecial::Wild, SpecialEffectCategory::WildDamageReduction},
    SpeciesReduction{EnemySpecial::Invertebrate, SpecialEffectCategory::InvertebrateDamageReduction},
};

// TankyDamageReduction and the others follow their categories two apart.
SpecialEffectCategory CategoryReduction(EnemyCategory category) {
    // Relies on the order of both enums: a category with value 0 gives TankyDamageReduction
    // itself, and one with value 3 gives the effect six places after it. Inserting or reordering
    // entries in either enum shifts the result without a compile error.
    return static_cast<SpecialEffectCategory>(static_cast<int>(SpecialEffectCategory::TankyDamageReduction) +
                                              2 * static_cast<int>(category));
}

} // namespace

// Random numbers are drawn in a fixed order: the hit, then the critical, then the damage spread,
// which is skipped on a critical. A miss uses one draw, so changing the order changes what later
// draws from the same generator return. The attack is only worked out here; PerformAttack carries
// it out.
Attack Hero::GetAttackResult(Battler* other, bool guaranteedHit, double attackModifier,
                             double defenseModifier, double damageModifier) {
    Attack attack(this, other);
    attack.Range = AttackRange;
    attack.AttackResult = AttackResult::Missed;
    const double chance = GetHitChance(other, attackModifier, defenseModifier);
    // The hit draw is taken even when the hit is guaranteed.
    const double hitDraw = Extensions::Rnd().NextDouble();
    // A draw equal to the chance still hits. With a chance of 0.8, a draw of 0.85 misses unless
    // the hit is guaranteed.
    if (chance < hitDraw && !guaranteedHit) {
        return attack;
    }
    attack.AttackResult = AttackResult::Hit;
    double factor = 0;
    // A guaranteed hit still has to win this draw to become critical.
    if (_criticalHitChance >= Extensions::Rnd().NextDouble()) {
        factor = _criticalDamageMultiplier;
        attack.AttackResult = AttackResult::CriticalHit;
    } else {
        factor = Extensions::NextDouble(Extensions::Rnd(), 0.75, 1.25);
    }
    // Rounding up and the floor of 1 mean that a hit is worth at least one point. Weapon damage 10
    // with modifier 1 and factor 0.75 gives 7.5, which becomes 8.
    attack.Damage = std::max(1.0, std::ceil(WeaponDamage * damageModifier * factor));
    return attack;
}

// Runs the hero's side effects around the base attack. Stealth ends and a porcupine gains mana
// before the result is looked at, so both happen on a miss too; lifesteal needs a hit.
void Hero::PerformAttack(Attack& attack) {
    IsStealthed = false;
    CancelSkill(SkillType::NaturesGuise);
    if (RodentType == Simulation::RodentType::Porcupine && Mana < MaxMana) {
        Mana = std::min(Mana + StatsManager::MANA_PER_PORCUPINE_ATTACK, MaxMana);
    }
    // The attack is passed by reference, so the result and damage read below are the ones that
    // stand after the base class has handled it.
    Battler::PerformAttack(attack);
    if (attack.AttackResult != AttackResult::Hit && attack.AttackResult != AttackResult::CriticalHit) {
        return;
    }
    if (const SpecialEffect* lifesteal = GetSpecialEffect(SpecialEffectCategory::Lifesteal)) {
        // Amount is a percentage of the damage, limited to the missing health. Damage 50 with
        // amount 10 heals 5, or 3 if only 3 is missing. The inner max keeps the upper bound from
        // dropping below zero, which std::clamp requires.
        const double heal =
            std::clamp(attack.Damage * lifesteal->Amount * 0.01, 0.0, std::max(MaxHealth - Health, 0.0));
        Health += heal;
        HealthGained.Raise(*this, DamageEventArgs{.DamageTaken = heal});
    }
}

// Works in stages whose order matters: reflect, reduce by percentage, let a double image soak,
// round, pass the rest to the base class, then try an extra life. The returned value is the damage
// left after these stages, also when an extra life has refilled the health.
double Hero::TakeDamage(Battler* attacker, double damage, bool isCritical, bool isPoison) {
    // Reflection, before the hero's own damage is worked out.
    double reflected = 0;
    if (IsSkillInUse(SkillType::Thorns)) {
        const SkillBonusValues thorns = GetSkillBonus(SkillType::Thorns);
        if (!thorns.empty()) {
            // Reflection uses the incoming damage before reductions, so a well protected hero
            // reflects just as much. A bonus of 20 against a blow of 50 sends back 10, and the
            // special effect below is added on top.
            reflected = Extensions::RoundHalfEven(thorns[0] * damage * 0.01);
        }
    }
    if (const SpecialEffect* effect = GetSpecialEffect(SpecialEffectCategory::ReflectDamageThorns)) {
        reflected += Extensions::RoundHalfEven(effect->Amount * damage * 0.01);
    }
    // Damage can arrive without an attacker, in which case there is nobody to reflect to.
    if (reflected > 0 && attacker != nullptr) {
        attacker->TakeDamage(this, reflected, false, false);
    }

    // Reductions are fractions that add up rather than multiply: 10, 5 and 5 percent make 0.20.
    // The cap is applied once, to the sum.
    double reduction = 0;
    // The cast gives null for a missing attacker and for one that is not an Enemy, so the boss,
    // category and species reductions are skipped for both.
    if (const auto* enemy = dynamic_cast<const Enemy*>(attacker)) {
        // The super boss test comes first and excludes the other, so an enemy with both flags set
        // gets only the epic boss reduction.
        if (enemy->IsSuperBoss) {
            reduction += SpecialEffectAmount(SpecialEffectCategory::EpicBossDamageReduction) * 0.01;
        } else if (enemy->IsBoss) {
            reduction += SpecialEffectAmount(SpecialEffectCategory::BossDamageReduction) * 0.01;
        }
        reduction += SpecialEffectAmount(CategoryReduction(enemy->Category)) * 0.01;
        for (const auto& species : SpeciesReductions) {
            if (HasFlag(enemy->EnemySpecial, species.Flag)) {
                reduction += SpecialEffectAmount(species.Effect) * 0.01;
            }
        }
    }
    if (GameWorld != nullptr && GameWorld->GetSkillEffect(SkillType::SkeletonWarrior) != nullptr) {
        reduction += SpecialEffectAmount(SpecialEffectCategory::SkeletonsAbsorb) * 0.01;
    }
    if (isPoison) {
        reduction += SpecialEffectAmount(SpecialEffectCategory::PoisonResistance) * 0.01;
    }
    if (IsSkillInUse(SkillType::ThickSkin)) {
        const SkillBonusValues thickSkin = GetSkillBonus(SkillType::ThickSkin);
        if (!thickSkin.empty()) {
            reduction += thickSkin[0] * 0.01;
        }
    }
    // With a sum of 0.3 that is under the cap, a blow of 50 becomes 35.
    damage = damage - std::min(reduction, StatsManager::MAX_DAMAGE_REDUCTION) * damage;

    // A double image soaks what it can. One that died this step is still listed until the next step
    // and may hold negative health; it must neither soak nor add to the blow.
    if (const Battler* image = LiveDoubleImage()) {
        // An image with 30 health facing a blow of 50 absorbs 30 and leaves 20; one at -5 absorbs
        // 0. The image's own health is only read here.
        const double absorbed = std::clamp(image->Health, 0.0, std::max(damage, 0.0));
        DamageTaken.Raise(*this,
                          DamageEventArgs{.From = attacker, .DamageTaken = absorbed, .WasBlocked = true});
        damage -= absorbed;
    }

    // Rounding comes after the soak, so fractions are dropped once. A remainder of 0.5 rounds to
    // the even 0 and does not reach the base class.
    damage = Extensions::RoundHalfEven(damage);
    if (damage > 0) {
        damage = Battler::TakeDamage(attacker, damage, isCritical, isPoison);
        if (GameWorld != nullptr) {
            GameWorld->RecordDamageReceived(damage);
        }
    }

    if (Health <= 0) {
        if (const SpecialEffect* extraLife = GetSpecialEffect(SpecialEffectCategory::ExtraLife)) {
            // Owning the effect grants at least one life, even if its amount rounds to 0.
            // LivesUsed counts up towards this number, so gaining a larger amount later opens
            // further lives.
            const double lives = std::max(1.0, Extensions::RoundHalfEven(extraLife->Amount));
            if (LivesUsed < lives) {
                LivesUsed += 1;
                Health = MaxHealth;
                ExtraLifeUsed.Raise(*this);
            }
        }
    }
    return damage;
}

// Returns the first living double image in the world's effect list, or null. The pointer does not
// own the battler, so use it at once and do not store it.
const Battler* Hero::LiveDoubleImage() const {
    if (GameWorld == nullptr) {
        return nullptr;
    }
    for (const auto& effect : GameWorld->SkillEffects) {
        // The list may hold null entries, dead effects and effects without a definition; each is
        // passed over before its skill type is read.
        if (effect != nullptr && !effect->IsDead && effect->SkillDefinition != nullptr &&
            effect->SkillDefinition->SkillType == SkillType::DoubleImage) {
            return effect->Battler.Get();
        }
    }
    return nullptr;
}

// Advances the hero by dt seconds: movement, then cooldowns and active skills, then regeneration.
// The base update runs first, so the state tested below is the one it leaves behind.
void Hero::Update(float dt) {
    Battler::Update(dt);
    switch (State) {
    case CharacterState::Walking:
    case CharacterState::Charging:
        UpdateTransformedPosition(static_cast<float>(MoveSpeed) * dt);
        break;
    case CharacterState::Idle:
        UpdateTransformedPosition(0);
        break;
    case CharacterState::Dead:
        // Leaves the whole method, not just the switch: a dead hero's cooldowns and skill timers
        // stand still and its health and mana do not regenerate.
        return;
    default:
        break;
    }

    if (State == CharacterState::ExitMazePlane) {
        // While leaving a maze plane the hero is held at the middle of its cell, along Y in a
        // vertical plane and along X otherwise, including when there is no quest. The old position
        // is saved first, or it would equal the new one.
        OldTransformedPosition = TransformedPosition;
        const bool vertical = CurrentQuest != nullptr && CurrentQuest->MazePlane == MazePlane::Vertical;
        TransformedPosition = MiddleOfCell(vertical ? CellY : CellX);
    }

    for (double& cooldown : SkillCoolDowns) {
        if (cooldown > 0) {
            cooldown = std::max(cooldown - dt, 0.0);
        }
    }
    for (const SkillType skill : EnumValues<SkillType>()) {
        double& activeTime = SkillActiveTime[skill];
        // Skipping idle skills is what makes the end event fire once, in the step where the time
        // runs out.
        if (activeTime <= 0) {
            continue;
        }
        activeTime -= dt;
        if (activeTime <= 0) {
            // The time is set to exactly zero before the event and the recalculation, so neither
            // sees a negative remainder.
            activeTime = 0;
            SkillActiveTimeEnded.Raise(*this, SkillTypeEventArgs{.SkillType = skill});
            CalculateAllStats();
        }
    }

    const bool outOfCombat = InCombatTimer <= 0;
    if (Health >= 1) {
        const double percentage = outOfCombat ? _healthRegenPercentage * 25 : _healthRegenPercentage;
        // Regeneration is capped at a tenth of the maximum per second, also with the 25-fold rate
        // outside combat. At the cap, a hero with 200 maximum health gains 10 in half a second.
        const double rate = std::min(percentage / StatsManager::HEALTH_REGEN_SECONDS_PER, 0.1);
        Health = std::min(Health + rate * MaxHealth * dt, MaxHealth);
    }
    // Health between 0 and 1 counts as none: 0.6 does not regenerate above and becomes 0 here.
    if (Health < 1) {
        Health = 0;
    }

    if (MaxMana > 0) {
        if (RodentType == Simulation::RodentType::Porcupine) {
            // A porcupine never regenerates: it fills its mana by attacking and loses it when idle.
            if (InCombatTimer <= StatsManager::PORCUPINE_SECONDS_BEFORE_LOSE_MANA) {
                double loss = StatsManager::MANA_LOST_PER_PORCUPINE_SECOND * dt;
                // The effect is a percentage taken off the loss: an amount of 25 turns a loss of 2
                // into 1.5.
                loss -= SpecialEffectAmount(SpecialEffectCategory::ManaDrainsSlower) * 0.01 * loss;
                Mana = std::max(Mana - loss, 0.0);
            }
        } else {
            const double percentage = outOfCombat ? _manaRegenPercentage * 10 : _manaRegenPercentage;
            const double rate = std::min(percentage / StatsManager::MANA_REGEN_SECONDS_PER, 0.1);
            Mana = std::min(Mana + rate * MaxMana * dt, MaxMana);
        }
    }
}

// The order of the early checks sets priority. Death is final, a completed quest leads only to
// PreQuest, completion is then open from every other state, and leaving a maze plane may only be
// followed by entering one. Some cases below judge the hero's current State instead of the from
// argument, so callers should pass the current state as from.
bool Hero::IsStateTransitionAllowed(CharacterState from, CharacterState to) {
    if (from == CharacterState::Dead) {
        return false;
    }
    if (from == CharacterState::CompletedQuest) {
        return to == CharacterState::PreQuest;
    }
    if (to == CharacterState::CompletedQuest) {
        return true;
    }
    if (from == CharacterState::ExitMazePlane) {
        return to == CharacterState::EnterMazePlane;
    }
    const bool walkingOrIdle = from == CharacterState::Walking || from == CharacterState::Idle;
    switch (to) {
    case CharacterState::Walking:
        return CanWalk();
    case CharacterState::Idle:
        return State != CharacterState::Dead;
    case CharacterState::PickingUp:
        return walkingOrIdle || from == CharacterState::Charging;
    case CharacterState::DoingSkill:
        return walkingOrIdle && !IsChanneling;
    case CharacterState::Attacking:
        return CanAttack();
    case CharacterState::Hurt:
        return CanBeHurt();
    case CharacterState::StopChanneling:
        return walkingOrIdle;
    case CharacterState::ExitMazePlane:
        return walkingOrIdle || from == CharacterState::StopChanneling;
    // The one way into this state is from ExitMazePlane, which has already been answered above.
    case CharacterState::EnterMazePlane:
        return false;
    // States without a case of their own, such as Charging or Dead, can be entered freely once the
    // checks above have passed.
    default:
        return true;
    }
}

MazeEntity* Hero::GetWalkingBlocker(float newPosition) {
    // A charging or hidden hero walks through everything.
    if (State == CharacterState::Charging || IsStealthed) {
        return nullptr;
    }
    return Battler::GetWalkingBlocker(newPosition);
}

void Hero::OnInFrontOpponentChanged() {
    // Facing an opponent can only raise the zone. In zone 12, a level 10 opponent changes nothing
    // and a level 15 one moves the zone to 15.
    if (const Battler* opponent = InFrontOpponent.Get(); opponent != nullptr && opponent->Level > Zone) {
        SetZone(opponent->Level);
    }
    Battler::OnInFrontOpponentChanged();
}

// Stores the value as given, so the rule that a zone only rises lives in the caller above and not
// here.
void Hero::SetZone(double zone) {
    Zone = zone;
    if (GameWorld != nullptr) {
        GameWorld->RecordHeroZone(zone);
    }
    ZoneChanged.Raise(*this);
}

// The boss heal and the general heal add up. With 1000 maximum health and amounts of 5 and 2, a
// boss gives 70 and an ordinary enemy 20.
void Hero::DefeatEnemy(const Enemy& enemy) {
    double heal = 0;
    if (enemy.IsBoss) {
        heal += MaxHealth * SpecialEffectAmount(SpecialEffectCategory::HealthOnDefeatBoss) * 0.01;
    }
    heal += MaxHealth * SpecialEffectAmount(SpecialEffectCategory::HealthOnDefeatEnemy) * 0.01;
    if (heal > 0) {
        // The event carries the health really gained, which is 0 for a hero already at full
        // health.
        const double gained = std::clamp(heal, 0.0, std::max(MaxHealth - Health, 0.0));
        Health += gained;
        HealthGained.Raise(*this, DamageEventArgs{.DamageTaken = gained});
    }
}

} // namespace Brindlemoor::Simulation
