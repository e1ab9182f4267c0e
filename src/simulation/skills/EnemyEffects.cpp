// The lasting parts of the enemies' abilities: the charge, the side change, the shots, the poison and
// the bomb.

#include "rules/StatsManager.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/EffectLogic.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillMechanics.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Simulation::Skills::EffectLogic {

using Managers::StatsManager;

namespace {

// Bonus figures exist only for an Enemy, so for another kind of battler the result is an empty
// SkillBonusValues and StatsManager is not asked.
SkillBonusValues AbilityBonus(const Battler& owner, EnemySkill ability) {
    if (const auto* enemy = dynamic_cast<const Enemy*>(&owner)) {
        return StatsManager::Instance().GetEnemySkillBonus(*enemy, ability);
    }
    return {};
}

// Several endings can meet in one step, such as a hit and a state change that the hit sets off.
// The check keeps Die from running a second time.
void DieIfLive(SkillEffect& effect) {
    if (!effect.IsDead) {
        effect.Die();
    }
}

// Reports the hit on behalf of an owner known only as a Battler; if it is not an Enemy, nothing
// happens.
void DoSkillHit(Battler& owner, EnemySkill ability) {
    if (auto* enemy = dynamic_cast<Enemy*>(&owner)) {
        enemy->DoSkillHit(ability);
    }
}

// As the hero's shots: false when the flight is over or the shot has no direction.
bool Fly(SkillEffect& effect, float dt, float flySpeed, float flightRange) {
    // effect.Y holds the launch position here, not a height. The range is tested before the step,
    // so a shot may end up slightly beyond it: launched at 10 with range 5, it still moves from
    // 14.9 to 15.2, is tested for a hit there, and ends on the next update.
    if (effect.Direction == 0 || std::fabs(static_cast<float>(effect.Y - effect.X)) > flightRange) {
        return false;
    }
    // OldX must be saved before X moves, because the hit test needs both ends of the stretch flown
    // in this step.
    effect.OldX = effect.X;
    effect.X += flySpeed * dt * effect.Direction;
    return true;
}

// Tests the whole stretch from OldX to X, so a fast shot cannot jump over the hero between two
// steps. It makes sense only after Fly has moved the effect.
bool HitsHero(const SkillEffect& effect, const Hero& hero, float hitRange) {
    return hero.HitByBullet(static_cast<float>(effect.OldX), static_cast<float>(effect.X), hitRange);
}

// Sets position, previous position and launch point to the same spot, so the flown distance starts
// at 0. An owner at 10 facing left with ahead 1.5 launches at 8.5. Direction is not set here, and
// Fly ends a shot whose Direction is 0.
void StartShot(Battler& owner, SkillEffect& effect, float ahead) {
    effect.X = effect.OldX = effect.Y =
        owner.TransformedPosition + ahead * static_cast<float>(owner.WalkingDirection);
}

} // namespace

// ---- RangedAttack ----

void EnemyRangedAttackSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect,
                                                   GameWorld& /*world*/) {
    StartShot(owner, effect, 1.5F);
}

// Each step flies first, then tests for contact, then rolls the attack. Flight range comes from
// the ability's bonus 1 and hit range from the definition; the precise shot below takes these two
// the other way round.
void EnemyRangedAttackSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world,
                                               float dt) {
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    Hero* hero = HeroOf(world);
    if (effect.IsDead || enemy == nullptr || hero == nullptr) {
        return;
    }
    const auto flightRange = static_cast<float>(Bonus(AbilityBonus(owner, EnemySkill::RangedAttack), 1));
    if (!Fly(effect, dt, FLY_SPEED, flightRange)) {
        effect.Die();
        return;
    }
    if (!HitsHero(effect, *hero, effect.SkillDefinition->Range)) {
        return;
    }
    // Contact alone does not settle the damage: the attack is still rolled, and the hero resolves
    // the result. The shot is spent on contact whatever the roll gave.
    Attack attack = enemy->GetAttackResult(hero, false, 1, 1, 1);
    hero->ResolveAttackAgainst(attack);
    enemy->DoSkillHit(EnemySkill::RangedAttack);
    DieIfLive(effect);
}

void EnemyRangedAttackSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect,
                                                         GameWorld& /*world*/) {
    // A shot belongs to the plane it was fired in, so it ends without a hit when the plane
    // changes.
    DieIfLive(effect);
}

// ---- PreciseAttackRanged ----

void EnemyPreciseRangedAttackSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect,
                                                          GameWorld& /*world*/) {
    // Unlike the ranged attack, this shot starts at the enemy's own position, so a hero standing
    // very close is not skipped.
    StartShot(owner, effect, 0);
}

// There is no attack roll here: touching the hero is enough for damage. The owner need not be cast
// to Enemy first, since the helpers cope with other battlers.
void EnemyPreciseRangedAttackSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world,
                                                      float dt) {
    Hero* hero = HeroOf(world);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    const SkillBonusValues bonus = AbilityBonus(owner, EnemySkill::PreciseAttackRanged);
    // The flight range is twice the definition's range, so a range of 4 lets the shot fly 8.
    if (!Fly(effect, dt, FLY_SPEED, 2 * effect.SkillDefinition->Range)) {
        effect.Die();
        return;
    }
    if (!HitsHero(effect, *hero, static_cast<float>(Bonus(bonus, 1)))) {
        return;
    }
    // Bonus 0 is a percentage of weapon damage, with a minimum of 1: weapon damage 40 at 150 gives
    // 60, while 40 at 2 would give 0.8 and is raised to 1.
    hero->TakeDamage(&owner, std::max(owner.WeaponDamage * Bonus(bonus, 0) * 0.01, 1.0), false, false);
    DoSkillHit(owner, EnemySkill::PreciseAttackRanged);
    DieIfLive(effect);
}

void EnemyPreciseRangedAttackSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect,
                                                                GameWorld& /*world*/) {
    DieIfLive(effect);
}

} // namespace Brindlemoor::Simulation::Skills::EffectLogic

namespace Brindlemoor::Simulation::Skills::EffectLogic::Enemies {

using Managers::StatsManager;

namespace {

// The Enemies namespace has its own set of these three helpers; unqualified calls below find them
// before those of the enclosing namespace.
SkillBonusValues AbilityBonus(const Battler& owner, EnemySkill ability) {
    if (const auto* enemy = dynamic_cast<const Enemy*>(&owner)) {
        return StatsManager::Instance().GetEnemySkillBonus(*enemy, ability);
    }
    return {};
}

void DieIfLive(SkillEffect& effect) {
    if (!effect.IsDead) {
        effect.Die();
    }
}

void DoSkillHit(Battler& owner, EnemySkill ability) {
    if (auto* enemy = dynamic_cast<Enemy*>(&owner)) {
        enemy->DoSkillHit(ability);
    }
}

} // namespace

// ---- Charge ----

void EnemyChargeSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    // During a charge effect.X is the running position and effect.Y is the speed, not a place.
    // Speed is 2.5 times the move speed, capped at MAX_MOVE_SPEED: a move speed of 2 gives 5 if
    // the cap allows it.
    owner.SetState(CharacterState::Charging);
    effect.X = owner.TransformedPosition;
    effect.Y = std::min(owner.MoveSpeed * 2.5, StatsManager::MAX_MOVE_SPEED);
    effect.Direction = owner.WalkingDirection;
}

// A charge that ends by itself must end through this method, because effect.Die() on its own does
// not ask the owner to leave the Charging state here. The early return keeps a finished charge
// from forcing StopCharging again later.
void EnemyChargeSkillEffectLogic::Die(Battler& owner, SkillEffect& effect) {
    if (effect.IsDead) {
        return;
    }
    // Entering StopCharging ends the effect through OwnerStateChanged; it must not end twice.
    owner.SetState(CharacterState::StopCharging);
    DieIfLive(effect);
}

void EnemyChargeSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world, float dt) {
    Hero* hero = HeroOf(world);
    const Quest* quest = world.CurrentQuest();
    if (effect.IsDead || hero == nullptr || quest == nullptr) {
        return;
    }
    // The direction is worked out anew in each step, so the charge turns if the hero gets behind
    // the enemy.
    owner.SetWalkingDirection(hero->TransformedPosition < owner.TransformedPosition ? -1 : 1);
    owner.OldTransformedPosition = owner.TransformedPosition;
    // The movement adds up in effect.X and is then copied to the owner, so a change made to the
    // owner's position elsewhere is overwritten by the next step.
    effect.X += effect.Y * dt * owner.WalkingDirection;
    owner.TransformedPosition = static_cast<float>(effect.X);
    // Reaching either end of the corridor stops the charge before contact is tested, with the
    // enemy put back exactly on the limit.
    if (owner.TransformedPosition <= quest->MinMazePosition ||
        owner.TransformedPosition >= quest->MaxMazePosition) {
        owner.TransformedPosition =
            std::clamp(owner.TransformedPosition, quest->MinMazePosition, quest->MaxMazePosition);
        Die(owner, effect);
        return;
    }
    if (owner.BulletHit(hero)) {
        DoSkillHit(owner, EnemySkill::Charge);
        hero->TakeDamage(&owner,
                         owner.WeaponDamage * Bonus(AbilityBonus(owner, EnemySkill::Charge), 0) * 0.01, false,
                         false);
        // Places the enemy short of the hero by both sizes, on the side it came from. With the
        // hero at 10 and sizes 0.5 and 0.4, it stops at 9.1 when running right and at 10.9 when
        // running left.
        owner.TransformedPosition = hero->TransformedPosition -
                                    (owner.Size + hero->Size) * static_cast<float>(owner.WalkingDirection);
        Die(owner, effect);
    }
}

void EnemyChargeSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                                    const CharacterStateEventArgs& e) {
    // Ends the effect without setting a state, since a dead owner must not be moved on to
    // StopCharging.
    if (e.NewState == CharacterState::Dead || e.NewState == CharacterState::StopCharging) {
        DieIfLive(effect);
    }
}

void EnemyChargeSkillEffectLogic::MazePlaneChanged(Battler& owner, SkillEffect& effect,
                                                   GameWorld& /*world*/) {
    // The corridor it charged along is gone: the charge ends where the enemy stands.
    if (!effect.IsDead && owner.State == CharacterState::Charging) {
        Die(owner, effect);
    }
    // Covers the case where the owner had already left Charging, so its newer state is not
    // overwritten; after Die above it does nothing.
    DieIfLive(effect);
}

// ---- ChangeSides ----

void EnemyChangeSidesEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& world) {
    effect.X = owner.TransformedPosition;
    const Hero* hero = HeroOf(world);
    // The side is chosen once, at the start. If there is no hero, or both stand on the same spot,
    // the enemy runs left.
    effect.Direction = hero != nullptr && hero->TransformedPosition > owner.TransformedPosition ? 1 : -1;
    effect.Y = std::min(owner.MoveSpeed * 2, StatsManager::MAX_MOVE_SPEED);
    DoSkillHit(owner, EnemySkill::ChangeSides);
}

void EnemyChangeSidesEffectLogic::Die(Battler& owner, SkillEffect& effect) {
    if (effect.IsDead) {
        return;
    }
    // OwnerStateChanged below reacts only to Dead, so going Idle does not end the effect; the next
    // line has to.
    owner.SetState(CharacterState::Idle);
    DieIfLive(effect);
}

void EnemyChangeSidesEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world, float dt) {
    Hero* hero = HeroOf(world);
    const Quest* quest = world.CurrentQuest();
    if (effect.IsDead || hero == nullptr || quest == nullptr) {
        return;
    }
    // Repeated on each live step, not just at the start of the run.
    if (auto* enemy = dynamic_cast<Enemy*>(&owner)) {
        enemy->PutSkillOnCoolDown(EnemySkill::ChangeSides);
    }
    // The stored direction is used rather than the hero's present side; otherwise the enemy would
    // turn back as soon as it had passed.
    owner.SetWalkingDirection(effect.Direction);
    owner.OldTransformedPosition = owner.TransformedPosition;
    effect.X += effect.Y * dt * effect.Direction;
    owner.TransformedPosition = static_cast<float>(effect.X);
    // The run is over once the enemy is beyond the hero in its own direction and at least 0.1
    // away. The hero's present position counts, so a retreating hero prolongs the run.
    const bool past = effect.Direction < 0 ? owner.TransformedPosition < hero->TransformedPosition
                                           : owner.TransformedPosition > hero->TransformedPosition;
    if (owner.TransformedDistanceTo(hero) >= 0.1F && past) {
        Die(owner, effect);
        return;
    }
    // The run may go up to half a unit beyond the corridor, which leaves room to pass a hero
    // standing at its very end. With a minimum of 0, -0.4 goes on and -0.5 ends it.
    if (owner.TransformedPosition <= quest->MinMazePosition - 0.5F ||
        owner.TransformedPosition >= quest->MaxMazePosition + 0.5F) {
        Die(owner, effect);
    }
}

void EnemyChangeSidesEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                                    const CharacterStateEventArgs& e) {
    if (e.NewState == CharacterState::Dead) {
        DieIfLive(effect);
    }
}

void EnemyChangeSidesEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect,
                                                   GameWorld& /*world*/) {
    DieIfLive(effect);
}

// ---- PoisonAttackRanged ----

void EnemyPoisonAttackRangedSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect,
                                                         GameWorld& /*world*/) {
    effect.X = effect.OldX = effect.Y =
        owner.TransformedPosition + 0.5F * static_cast<float>(owner.WalkingDirection);
}

void EnemyPoisonAttackRangedSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world,
                                                     float dt) {
    Hero* hero = HeroOf(world);
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    if (effect.IsDead || hero == nullptr || enemy == nullptr) {
        return;
    }
    const float flightRange = 2 * effect.SkillDefinition->Range;
    // The same flight rule as in Fly above: effect.Y is the launch point, and the test comes
    // before the step.
    if (effect.Direction == 0 || std::fabs(static_cast<float>(effect.Y - effect.X)) > flightRange) {
        effect.Die();
        return;
    }
    effect.OldX = effect.X;
    effect.X += FLY_SPEED * dt * effect.Direction;
    // The hit range is read from the precise shot's row, as the balance tables give it.
    const auto hitRange = static_cast<float>(Bonus(AbilityBonus(owner, EnemySkill::PreciseAttackRanged), 1));
    if (!hero->HitByBullet(static_cast<float>(effect.OldX), static_cast<float>(effect.X), hitRange)) {
        return;
    }
    enemy->DoSkillHit(EnemySkill::PoisonAttackRanged);
    // The shot deals no damage itself. It starts PoisonAttack from the point of contact, and that
    // ability does the lasting harm.
    enemy->StartSkillWithoutAnimation(EnemySkill::PoisonAttack, effect.X, 0);
    DieIfLive(effect);
}

void EnemyPoisonAttackRangedSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect,
                                                               GameWorld& /*world*/) {
    DieIfLive(effect);
}

// ---- PoisonAttack ----

void EnemyPoisonAttackSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& world) {
    // The hit is reported once when the poison takes hold, not for each tick. Bonus 1 is the
    // lifetime.
    DoSkillHit(owner, EnemySkill::PoisonAttack);
    effect.TimeAlive = 0;
    effect.TimeToLive = Bonus(AbilityBonus(owner, EnemySkill::PoisonAttack), 1);
    if (const Hero* hero = HeroOf(world)) {
        effect.X = hero->TransformedPosition;
    }
}

void EnemyPoisonAttackSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world,
                                               float dt) {
    Hero* hero = HeroOf(world);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    // Time is counted before the health test, and an expired poison ends without a last tick.
    if (TimedLifeOver(effect, dt) || hero->Health <= 0) {
        effect.Die();
        return;
    }
    // The poison follows the hero and no distance is checked, so it cannot be outrun.
    effect.X = hero->TransformedPosition;
    if (!DamageTickDue(effect, dt, DamageRate)) {
        return;
    }
    // DamageRate is both the tick interval and a damage factor, so changing it alters the size of
    // a tick along with its frequency. With a rate of 0.5, weapon damage 40 and bonus 30, a tick
    // takes 6; the minimum of 1 applies per tick.
    const double b0 = Bonus(AbilityBonus(owner, EnemySkill::PoisonAttack), 0);
    hero->TakeDamage(&owner, std::max(owner.WeaponDamage * b0 * DamageRate * 0.01, 1.0), false, true);
    if (hero->Health <= 0) {
        DieIfLive(effect);
    }
}

// ---- RangedBomber ----

void EnemyBomberSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& world) {
    // Aims at where the hero stands at the throw, so moving away helps. Here effect.Y really is a
    // height, starting at -1.
    const Hero* hero = HeroOf(world);
    const float target = hero != nullptr ? hero->TransformedPosition : owner.TransformedPosition;
    effect.X = owner.TransformedPosition;
    effect.Y = -1;
    effect.VerticalVelocity = 12;
    effect.Direction = target > owner.TransformedPosition ? 1 : -1;
    // The fall to -2.3 takes about 1.7 time units and the divisor is 1.8, so the bomb lands near
    // the target: for 9 units the velocity is 5 and the landing about 8.5 away.
    effect.HorizontalVelocity = (target - owner.TransformedPosition) / 1.8;
    effect.ImpactX = target;
}

void EnemyBomberSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world, float dt) {
    Hero* hero = HeroOf(world);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    // Both positions move with the old velocity before gravity changes it. Swapping these lines
    // would alter the arc, and with it the landing point.
    effect.X += effect.HorizontalVelocity * dt;
    effect.Y += effect.VerticalVelocity * dt;
    effect.VerticalVelocity += -15.0 * dt;
    if (effect.Y > -2.3) {
        return;
    }
    DoSkillHit(owner, EnemySkill::RangedBomber);
    const SkillBonusValues bonus = AbilityBonus(owner, EnemySkill::RangedBomber);
    // The blast is measured from where the bomb actually came down, not from ImpactX. The bomb is
    // spent on landing even if the hero is out of reach.
    if (hero->TransformedDistanceTo(static_cast<float>(effect.X)) <= static_cast<float>(Bonus(bonus, 1))) {
        hero->TakeDamage(&owner, std::max(owner.WeaponDamage * Bonus(bonus, 0) * 0.01, 1.0), false, false);
    }
    DieIfLive(effect);
}

void EnemyBomberSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect,
                                                   GameWorld& /*world*/) {
    DieIfLive(effect);
}

} // namespace Brindlemoor::Simulation::Skills::EffectLogic::Enemies
