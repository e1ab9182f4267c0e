/*
 * Carries out the enemies' abilities that take effect at once, as opposed to those that leave a
 * lasting effect. Attacks are aimed at the opponent in front of the owner and do nothing if it is
 * gone, dead or out of reach; the helping abilities ask the game world for the nearest injured or
 * defeated enemy instead. Each ability reads its figures from StatsManager when it is performed
 * and uses them as percentages. No state is kept here between calls: results go straight to the
 * battlers.
 */
#include "rules/StatsManager.h"
#include "simulation/skills/HeroSkillLogic.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillMechanics.h"

#include <algorithm>

namespace Brindlemoor::Simulation::Skills::Logic::Enemies {

using Managers::StatsManager;

namespace {

// Checked at the moment the blow lands, so an opponent that has died or stepped away since the
// ability began is not hit. Callers must handle null.
Battler* OpponentWithin(Battler& owner, float reach) {
    Battler* opponent = owner.InFrontOpponent.Get();
    if (opponent == nullptr || opponent->Health <= 0 ||
        !IsWithin(opponent->TransformedDistanceTo(owner), reach)) {
        return nullptr;
    }
    return opponent;
}

// The reach of the heal and the revive: a tenth more than the definition's range, in single precision.
float HelpingReach(const SkillDefinition& definition) {
    return definition.Range * 1.1F;
}

// Shared by the abilities that can miss. Without a valid target it returns before the roll, so
// neither a hit nor a miss is reported.
void RolledAttack(Battler& owner, EnemySkill skill, double attackModifier, double damageModifier,
                  float reach) {
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    Battler* opponent = OpponentWithin(owner, reach);
    if (enemy == nullptr || opponent == nullptr) {
        return;
    }
    Attack attack = enemy->GetAttackResult(opponent, false, attackModifier, 1, damageModifier);
    // The outcome is reported before the opponent resolves the attack, so the report precedes any
    // damage.
    if (attack.AttackResult == AttackResult::Hit) {
        enemy->DoSkillHit(skill);
    } else {
        enemy->DoSkillMissed(skill);
    }
    opponent->ResolveAttackAgainst(attack);
}

} // namespace

void EnemyBuffedModeLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition,
                                        double /*skillX*/) {
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    if (enemy == nullptr) {
        return;
    }
    const auto bonus = StatsManager::Instance().GetEnemySkillBonus(*enemy, EnemySkill::BuffedMode);
    // The attack modifier stays at 1; just the damage is scaled, so a bonus of 150 gives a factor
    // of 1.5.
    RolledAttack(owner, EnemySkill::BuffedMode, 1, Bonus(bonus, 0) * 0.01, skillDefinition.Range);
}

void EnemyHeavyAttackLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition,
                                         double /*skillX*/) {
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    if (enemy == nullptr) {
        return;
    }
    const auto bonus = StatsManager::Instance().GetEnemySkillBonus(*enemy, EnemySkill::HeavyAttack);
    // Here bonus 1 scales the attack and bonus 0 the damage: 80 and 200 become 0.8 and 2.
    RolledAttack(owner, EnemySkill::HeavyAttack, Bonus(bonus, 1) * 0.01, Bonus(bonus, 0) * 0.01,
                 skillDefinition.Range);
}

void EnemyPreciseAttackLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition,
                                           double /*skillX*/) {
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    Battler* opponent = OpponentWithin(owner, skillDefinition.Range);
    if (enemy == nullptr || opponent == nullptr) {
        return;
    }
    const auto bonus = StatsManager::Instance().GetEnemySkillBonus(*enemy, EnemySkill::PreciseAttack);
    // Damage is dealt directly, without a roll, so within reach this ability does not miss.
    opponent->TakeDamage(enemy, enemy->WeaponDamage * Bonus(bonus, 0) * 0.01, false, false);
    enemy->DoSkillHit(EnemySkill::PreciseAttack);
}

void EnemyHealLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition, double /*skillX*/) {
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    if (enemy == nullptr || enemy->GameWorld == nullptr) {
        return;
    }
    const auto patient = enemy->GameWorld->GetClosestInjuredEnemy(enemy->TransformedPosition);
    if (patient == nullptr || patient->TransformedDistanceTo(*enemy) > HelpingReach(skillDefinition)) {
        return;
    }
    const auto bonus = StatsManager::Instance().GetEnemySkillBonus(*enemy, EnemySkill::Healer);
    // The share is taken from the patient's maximum health, not the healer's: 20 percent of 150
    // gives 30.
    patient->GainHealth(patient->MaxHealth * Bonus(bonus, 0) * 0.01);
    enemy->DoSkillHit(EnemySkill::Healer);
}

void EnemyReviveLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition,
                                    double /*skillX*/) {
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    if (enemy == nullptr || enemy->GameWorld == nullptr) {
        return;
    }
    const auto corpse = enemy->GameWorld->GetClosestDefeatedEnemy(enemy->TransformedPosition);
    if (corpse == nullptr || corpse->TransformedDistanceTo(*enemy) > HelpingReach(skillDefinition)) {
        return;
    }
    const auto bonus = StatsManager::Instance().GetEnemySkillBonus(*enemy, EnemySkill::Reviver);
    // At least 1 health is given, however small the percentage, and it is set before the state
    // changes so that the enemy does not enter Reviving with none.
    corpse->Health = std::max(corpse->MaxHealth * Bonus(bonus, 0) * 0.01, 1.0);
    corpse->SetState(CharacterState::Reviving);
}

} // namespace Brindlemoor::Simulation::Skills::Logic::Enemies
