/*
 * Runs the shared step and combat rules of everything that fights in a corridor. Update applies a
 * delayed state change, looks for what stands in front, and counts down the attack delay and the
 * combat timer. An attack rolled earlier enters through PerformAttack, which checks life and reach
 * and then hands over to the target's ResolveAttackAgainst, where TakeDamage changes Health.
 * Positions are kept along the corridor and written back to world coordinates after each walking
 * step.
 */
#include "simulation/characters/Battler.h"

#include "rules/StatsManager.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"

#include <algorithm>

namespace Brindlemoor::Simulation {

using Managers::StatsManager;

// The combat timer starts full, so a new battler has to run it down in Update just as it would
// after a blow.
Battler::Battler() : InCombatTimer(StatsManager::SECONDS_OUT_OF_COMBAT_BEFORE_REGEN) {
    WalkingDirection = 0;
    IsTargetable = true;
    IsBlocking = true;
}

Battler::Battler(Simulation::GameWorld& world) : Battler() {
    GameWorld = &world;
}

void Battler::Update(float dt) {
    if (State == CharacterState::Dead) {
        return;
    }
    // The stored state and direction take effect together, in the step where the counter runs out:
    // with 0.02 left and a dt of 0.05 they apply now, ahead of the scans below.
    if (ChangeCounter > 0) {
        ChangeCounter -= dt;
        if (ChangeCounter <= 0) {
            SetState(StateToChangeTo);
            SetWalkingDirection(DirectionToChangeTo);
        }
    }
    MazeEntity* inFront = ClosestInFront([](const MazeEntity& entity) { return entity.IsBlocking; });
    if (inFront != InFront.Get()) {
        InFront = inFront;
        InFrontChanged.Raise(*this);
    }
    // This scan is separate from the one above because an entity can block without being a target.
    // If the nearest match is no battler, the opponent becomes none, even with a battler standing
    // behind it.
    MazeEntity* opponentEntity = ClosestInFront(
        [this](const MazeEntity& entity) { return entity.IsTargetable && entity.IsGood != IsGood; });
    Battler* opponent = opponentEntity != nullptr ? opponentEntity->AsBattler() : nullptr;
    if (opponent != InFrontOpponent.Get()) {
        InFrontOpponent = opponent;
        OnInFrontOpponentChanged();
    }
    if (AttackDelay > 0) {
        AttackDelay = std::max(0.0, AttackDelay - dt);
    }
    if (InCombatTimer > 0) {
        InCombatTimer = std::max(0.0F, InCombatTimer - dt);
    }
}

void Battler::OnInFrontOpponentChanged() {
    InFrontOpponentChanged.Raise(*this);
}

bool Battler::CanBeHurt() {
    return (State == CharacterState::Walking || State == CharacterState::Idle) && !IsStealthed &&
           !IsChanneling;
}

bool Battler::CanWalk() {
    return State == CharacterState::Walking || State == CharacterState::Idle;
}

bool Battler::CanAttack() {
    Battler* opponent = InFrontOpponent.Get();
    return (State == CharacterState::Walking || State == CharacterState::Idle) && !IsChanneling &&
           opponent != nullptr && AttackDelay <= 0 &&
           Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(opponent), AttackRange,
                                             Extensions::RangeTolerance);
}

double Battler::GetHitChance(const Battler* other, double attackModifier, double defenseModifier) {
    if (other == nullptr) {
        return 0;
    }
    return StatsManager::GetHitChance(AttackAccuracy * attackModifier, other->Defense * defenseModifier);
}

double Battler::TakeDamage(Battler* attacker, double damage, bool isCritical, bool isPoison) {
    // Written as a negation so that NaN is turned away along with zero and negative damage; none
    // of these starts a combat timer or raises DamageTaken.
    if (!(damage > 0)) {
        return damage;
    }
    // A blow whose attacker is gone lands on nobody.
    if (attacker == nullptr) {
        return 0;
    }
    InCombatTimer = StatsManager::SECONDS_OUT_OF_COMBAT_BEFORE_REGEN;
    attacker->InCombatTimer = StatsManager::SECONDS_OUT_OF_COMBAT_BEFORE_REGEN;
    if (CurseLevel > 0) {
        const auto bonus = StatsManager::Instance().GetSkillBonus(SkillType::Curse, CurseLevel);
        if (!bonus.empty()) {
            // The bonus is a percentage: 20 damage with a bonus of 15 becomes 23. It has to be
            // added before the cap below, which limits the blow to the health left.
            damage += damage * bonus[0] * 0.01;
        }
    }
    // A blow of 30 against 12 health counts as 12, and that is what the event and the caller get.
    // A remainder below 1 is dropped: 10 health less 9.5 leaves 0, although 9.5 is still reported.
    // State and IsDead are not touched here.
    if (damage >= Health) {
        damage = Health;
        Health = 0;
    } else {
        Health -= damage;
        if (Health < 1) {
            Health = 0;
        }
    }
    DamageTaken.Raise(*this, DamageEventArgs{.From = attacker,
                                             .DamageTaken = damage,
                                             .IsCritial = isCritical,
                                             .WasBlocked = false,
                                             .IsPoison = isPoison});
    return damage;
}

void Battler::PerformAttack(Attack& attack) {
    Battler* attackee = attack.Attackee();
    bool inReach = attack.Attacker() == this && attackee != nullptr && attackee->Health > 0;
    if (inReach) {
        inReach = !Extensions::NearlyEqualOrGreaterThan(TransformedDistanceTo(attackee), 1,
                                                        Extensions::RangeTolerance);
    }
    if (inReach) {
        // Limits how far the target may lie behind the walking direction. Facing lower positions
        // from 10, a target at 12 passes and one at 12.5 does not; direction 0 counts as facing
        // lower.
        inReach = WalkingDirection <= 0 ? !(TransformedPosition < attackee->TransformedPosition - 2)
                                        : !(TransformedPosition > attackee->TransformedPosition + 2);
    }
    if (!inReach) {
        attack.AttackResult = AttackResult::UnDecided;
        return;
    }
    // Called on the target, so inside ResolveAttackAgainst "this" is the defender and the attacker
    // comes from the attack.
    attackee->ResolveAttackAgainst(attack);
}

void Battler::ResolveAttackAgainst(Attack& attack) {
    Battler* attacker = attack.Attacker();
    switch (attack.AttackResult) {
    case AttackResult::Missed:
        Missed.Raise(*this);
        break;
    case AttackResult::Blocked:
        // A blocked blow reports its rolled damage but leaves Health alone.
        DamageTaken.Raise(*this, DamageEventArgs{.From = attacker,
                                                 .DamageTaken = attack.Damage,
                                                 .IsCritial = false,
                                                 .WasBlocked = true,
                                                 .IsPoison = false});
        break;
    case AttackResult::Parried:
        // The attacker takes its own blow; with no attacker left there is nobody to hurt.
        if (attacker != nullptr) {
            attack.Damage = attacker->TakeDamage(this, attack.Damage, false, false);
        }
        break;
    case AttackResult::Hit:
    case AttackResult::CriticalHit:
        // The rolled damage is overwritten with the damage really taken, so the caller can read
        // the outcome from the attack afterwards.
        attack.Damage =
            TakeDamage(attacker, attack.Damage, attack.AttackResult == AttackResult::CriticalHit, false);
        break;
    case AttackResult::UnDecided:
        break;
    }
}

void Battler::StartAttack() {
    // The state goes first because the transition rules of Construct and Enemy ask CanAttack,
    // which needs AttackDelay at 0.
    SetState(CharacterState::Attacking);
    AttackDelay = GetMaxAttackDelay();
    InCombatTimer = StatsManager::SECONDS_OUT_OF_COMBAT_BEFORE_REGEN;
}

double Battler::GetMaxAttackDelay() const {
    return 1 / AttacksPerSecond;
}

void Battler::GainHealth(double amount) {
    // Caps the gain at the missing health: 95 of 100 healed by 10 gains 5, and the event carries
    // 5.
    const double gain = Health + amount > MaxHealth ? MaxHealth - Health : amount;
    Health += gain;
    HealthGained.Raise(*this, DamageEventArgs{.DamageTaken = gain});
}

void Battler::Consume() {
    IsBeingConsumed = false;
    HasBeenConsumed = true;
    Consumed.Raise(*this);
}

void Battler::UpdateTransformedPosition(float amount) {
    OldTransformedPosition = TransformedPosition;
    float position = TransformedPosition + static_cast<float>(WalkingDirection) * amount;
    if (GetWalkingBlocker(position) != nullptr) {
        position = OldTransformedPosition;
        SetState(CharacterState::Idle);
    }
    Quest* quest = CurrentQuest();
    if (quest != nullptr) {
        // Reaching either end of the corridor stops the walk and holds the position inside the
        // limits. A charge passes through StopCharging before it becomes Idle.
        if (position <= quest->MinMazePosition || position >= quest->MaxMazePosition) {
            if (State == CharacterState::Charging) {
                SetState(CharacterState::StopCharging);
            }
            SetState(CharacterState::Idle);
            position = std::clamp(position, quest->MinMazePosition, quest->MaxMazePosition);
        }
    }
    // The corridor position belongs to one world axis, Y in a vertical plane and X otherwise. The
    // world coordinate is set first, since the calls below work out the cell and the corridor
    // position again.
    if (quest != nullptr && quest->MazePlane == MazePlane::Vertical) {
        WorldY = position;
    } else {
        WorldX = position;
    }
    CalculateMazeCell();
    CalculateTransformedPosition();
}

bool Battler::ChargeThroughWall() {
    SetState(CharacterState::StopCharging);
    return true;
}

bool Battler::IsTargetableOpponent(const MazeEntity& entity) const {
    if (!entity.IsTargetable || entity.IsGood == IsGood) {
        return false;
    }
    const Battler* battler = entity.AsBattler();
    // The limit of 1 matches TakeDamage, which turns any smaller remainder into 0.
    return battler != nullptr && battler->Health >= 1;
}

// Sides are judged from this battler, but distance is measured from relativeTo, so the two may be
// different battlers.
int Battler::EnemyCountWithinDistance(const Battler& relativeTo, float minDistance) {
    int count = 0;
    for (MazeEntity* entity : CorridorEntities()) {
        if (entity != this && IsTargetableOpponent(*entity) &&
            relativeTo.TransformedDistanceTo(entity) <= minDistance) {
            ++count;
        }
    }
    return count;
}

Battler* Battler::ClosestEnemy(const Battler& relativeTo) {
    Battler* best = nullptr;
    float bestDistance = NoDistance;
    for (MazeEntity* entity : CorridorEntities()) {
        if (entity == this || !IsTargetableOpponent(*entity)) {
            continue;
        }
        const float distance = relativeTo.TransformedDistanceTo(entity);
        if (best == nullptr || distance < bestDistance) {
            // The cast relies on IsTargetableOpponent having found a battler. On equal distances
            // the entity listed first is kept.
            best = static_cast<Battler*>(entity);
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Brindlemoor::Simulation
