// The lasting parts of the hero's ranged and area skills: projectiles, zones, the plague, the curse,
// the trap and the bomb.

#include "rules/StatsManager.h"
#include "simulation/skills/EffectLogic.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillMechanics.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Simulation::Skills::EffectLogic {

using Managers::StatsManager;

namespace {

// The distance at which the plague and the curse count as having arrived; they then snap to the
// goal's exact position instead of jittering around it.
constexpr float Tenth = 0.1F;
// How fast a plague cloud sinks to strike or rises again when no view drives its height.
constexpr double PlagueAirY = 1.5;
constexpr double PlagueSinkSpeed = 6;

// Compares addresses, so it answers whether this very entity is in the list, not one like it.
bool Contains(const std::vector<const MazeEntity*>& set, const MazeEntity* entity) {
    return std::find(set.begin(), set.end(), entity) != set.end();
}

// Starts the flight step of a projectile; false when its flight is over (the caller dies). A shot
// without a direction would hang in the air, so it ends too.
bool Fly(SkillEffect& effect, float dt, float flySpeed, float flightRange) {
    // effect.Y is the launch position of a projectile, not a height. The range is tested before
    // moving, so the last step may go slightly past it.
    if (effect.Direction == 0 || std::fabs(static_cast<float>(effect.Y - effect.X)) > flightRange) {
        return false;
    }
    effect.OldX = effect.X;
    effect.X += flySpeed * dt * effect.Direction;
    return true;
}

// Checks the stretch covered in this step rather than just its end, so it must follow Fly, which
// sets OldX and X.
bool IsHitBy(const SkillEffect& effect, const MazeEntity& entity, float hitRange) {
    return entity.HitByBullet(static_cast<float>(effect.OldX), static_cast<float>(effect.X), hitRange);
}

// The hero's bonus is a fraction added to 1: a base time of 10 with a bonus of 0.2 lasts 12.
double ActiveTime(const Hero& hero, SkillType skill) {
    return StatsManager::Instance().GetSkillActiveTime(skill) * (1 + hero.GetSkillActiveTimeBonus());
}

// Uses the level stored in the effect, whereas hero->GetSkillBonus goes through the hero. Swapping
// one for the other can change the figures of a running effect.
SkillBonusValues LevelBonus(SkillType skill, const SkillEffect& effect) {
    return StatsManager::Instance().GetSkillBonus(skill, effect.Level, {});
}

void DieIfLive(SkillEffect& effect) {
    if (!effect.IsDead) {
        effect.Die();
    }
}

// Drains a channelled skill's mana; false when it ran dry (mana set to 0; the caller dies).
bool DrainMana(Hero& hero, double perSecond, float dt) {
    // Mana is taken first and tested afterwards, and less than 1 counts as empty: 1.2 mana, 20 per
    // second and a step of 0.016 leave 0.88, which becomes 0 and ends the skill.
    hero.Mana -= perSecond * dt;
    if (hero.Mana < 1) {
        hero.Mana = 0;
        return false;
    }
    return true;
}

// Moves x towards goal by at most step.
double Towards(double x, double goal, double step) {
    // Returning the goal itself when it is within one step prevents overshooting: from 0.5 towards
    // 0.55 with a step of 0.1 gives 0.55, not 0.6.
    if (std::fabs(goal - x) <= step) {
        return goal;
    }
    return x + (goal > x ? step : -step);
}

} // namespace

// ---- Fire ----

void FireSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    // Hit is kept in this logic object, not in the effect, so enemies left over from an earlier
    // shot would be immune if it were not emptied.
    Hit.clear();
    effect.X = effect.OldX = effect.Y =
        owner.TransformedPosition + 0.5F * static_cast<float>(owner.WalkingDirection);
    // Counter is the share of damage the fire still carries; it begins at full strength and
    // shrinks with each enemy pierced.
    effect.Counter = 1;
    effect.Direction = owner.WalkingDirection;
}

void FireSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world, float dt) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    const SkillBonusValues bonus = hero->GetSkillBonus(SkillType::Fire);
    if (!Fly(effect, dt, FLY_SPEED, static_cast<float>(Bonus(bonus, 1)))) {
        effect.Die();
        return;
    }
    // Strikes at most one enemy per step and returns at once, since DoDamage may have ended the
    // effect. The Hit list keeps an enemy from burning again while the fire is still passing
    // through it.
    for (std::size_t i = 0; i < world.TransformedEntities.size(); ++i) {
        auto* enemy = dynamic_cast<Enemy*>(world.TransformedEntities[i]);
        if (enemy != nullptr && !Contains(Hit, enemy) &&
            IsHitBy(effect, *enemy, effect.SkillDefinition->Range)) {
            DoDamage(effect, *enemy);
            return;
        }
    }
}

// Damages one enemy and then decides whether the fire goes on. The owner is looked up through the
// effect, so without a living effect and a hero nothing happens.
void FireSkillEffectLogic::DoDamage(SkillEffect& effect, Enemy& enemy) {
    auto* hero = dynamic_cast<Hero*>(effect.Owner.Get());
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    Hit.push_back(&enemy);
    hero->DoSkillHit(SkillType::Fire);
    TriggerTankMode(enemy);
    const SkillBonusValues bonus = hero->GetSkillBonus(SkillType::Fire);
    // Percentage times remaining strength times skill power: 150, 0.8 and 40 give 48.
    enemy.TakeDamage(hero, Bonus(bonus, 0) * 0.01 * effect.Counter * hero->SkillPower, false, false);
    // An enemy with the TankMode ability stops the fire; others are pierced.
    if (enemy.Ability == EnemySkill::TankMode) {
        effect.Die();
        return;
    }
    // Bonus 2 is the percentage lost per enemy pierced: with 20, the strength goes from 1 to 0.8
    // and then to 0.64.
    effect.Counter = static_cast<float>(effect.Counter * (1 + Bonus(bonus, 2) * static_cast<double>(-0.01F)));
}

void FireSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                             const CharacterStateEventArgs& e) {
    // Entering a maze plane ends the fire through the owner's state as well as through
    // MazePlaneChanged; whichever comes second finds it dead and does nothing.
    if (e.NewState == CharacterState::EnterMazePlane) {
        DieIfLive(effect);
    }
}

void FireSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect, GameWorld& /*world*/) {
    DieIfLive(effect);
}

// ---- MagicBolt ----

void MagicBoltSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    // Launch point, old and present position start equal, half a unit ahead of the hero. Direction
    // is not set here and must be nonzero by the first update, or Fly ends the bolt.
    effect.X = effect.OldX = effect.Y =
        owner.TransformedPosition + 0.5F * static_cast<float>(owner.WalkingDirection);
}

void MagicBoltSkillEffectLogic::Update(Battler& /*owner*/, SkillEffect& effect, GameWorld& world, float dt) {
    if (effect.IsDead) {
        return;
    }
    const SkillBonusValues bonus = LevelBonus(SkillType::MagicBolt, effect);
    if (!Fly(effect, dt, FLY_SPEED, static_cast<float>(Bonus(bonus, 1)))) {
        effect.Die();
        return;
    }
    for (std::size_t i = 0; i < world.TransformedEntities.size(); ++i) {
        auto* enemy = dynamic_cast<Enemy*>(world.TransformedEntities[i]);
        // The bolt does not pierce: the first enemy in list order that lies in this step's stretch
        // takes it, even if another in the same stretch is nearer.
        if (enemy != nullptr && IsHitBy(effect, *enemy, effect.SkillDefinition->Range)) {
            DoDamage(effect, *enemy);
            return;
        }
    }
}

void MagicBoltSkillEffectLogic::DoDamage(SkillEffect& effect, Battler& battler) {
    auto* hero = dynamic_cast<Hero*>(effect.Owner.Get());
    // Checked again here because the bolt must strike just once: the method ends the effect
    // itself, so a further call finds it dead.
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    const SkillBonusValues bonus = LevelBonus(SkillType::MagicBolt, effect);
    battler.TakeDamage(hero, Bonus(bonus, 0) * 0.01 * hero->SkillPower, false, false);
    hero->DoSkillHit(SkillType::MagicBolt);
    effect.Die();
}

void MagicBoltSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                                  const CharacterStateEventArgs& e) {
    if (e.NewState == CharacterState::EnterMazePlane) {
        DieIfLive(effect);
    }
}

void MagicBoltSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect,
                                                 GameWorld& /*world*/) {
    DieIfLive(effect);
}

// ---- MagicBeam ----

void MagicBeamSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    // The beam's centre lies one range ahead of the hero, and TestIfHit reaches one range to
    // either side of it. With the hero at 10 facing right and a range of 3, the centre is 13 and
    // the beam covers 10 to 16.
    effect.X = owner.TransformedPosition +
               effect.SkillDefinition->Range * static_cast<float>(owner.WalkingDirection);
}

bool MagicBeamSkillEffectLogic::TestIfHit(const SkillEffect& effect, const Enemy& enemy) {
    return IsWithin(enemy.TransformedDistanceTo(static_cast<float>(effect.X)), effect.SkillDefinition->Range);
}

void MagicBeamSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world, float dt) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    // Recalculated before the channelling test, so the beam stays in front of a hero who moves or
    // turns even while it does no damage.
    effect.X = owner.TransformedPosition +
               effect.SkillDefinition->Range * static_cast<float>(owner.WalkingDirection);
    // Without channelling the effect is merely paused: no mana is drained and the tick does not
    // advance.
    if (!hero->IsChanneling) {
        return;
    }
    const SkillBonusValues bonus = hero->GetSkillBonus(SkillType::MagicBeam);
    // Mana is drained in each channelled step, not per tick, and comes before the damage, so the
    // step in which it runs dry hurts nobody.
    if (!DrainMana(*hero, Bonus(bonus, 1), dt)) {
        effect.Die();
        return;
    }
    if (!DamageTickDue(effect, dt, DamageRate)) {
        return;
    }
    // Scaling by DamageRate keeps the damage over time the same if the tick interval changes:
    // skill power 40, bonus 200 and a rate of 0.25 give 20 per tick.
    const double damage = hero->SkillPower * Bonus(bonus, 0) * DamageRate * 0.01;
    const bool forward = owner.WalkingDirection > 0;
    // The sweep's flags follow the walking direction. The callback returns true only for enemies
    // it damaged, and sets off tank mode before the damage so that the mode can already count.
    SweepEnemies(world, forward, !forward, [&](Enemy& enemy) {
        if (!TestIfHit(effect, enemy)) {
            return false;
        }
        TriggerTankMode(enemy);
        enemy.TakeDamage(hero, damage, false, false);
        return true;
    });
}

void MagicBeamSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                                  const CharacterStateEventArgs& e) {
    if (e.NewState == CharacterState::CompletedQuest || e.NewState == CharacterState::Dead) {
        DieIfLive(effect);
    }
}

// ---- QuillStorm ----

void QuillStormSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world, float dt) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    // Here a pause in channelling comes before everything else, since the storm has no position of
    // its own to keep up to date.
    if (effect.IsDead || hero == nullptr || !hero->IsChanneling) {
        return;
    }
    const SkillBonusValues bonus = LevelBonus(SkillType::QuillStorm, effect);
    if (!DrainMana(*hero, Bonus(bonus, 1), dt)) {
        effect.Die();
        return;
    }
    if (!DamageTickDue(effect, dt, DamageRate)) {
        return;
    }
    // Based on weapon damage, unlike the beam, which uses skill power.
    const double damage = hero->WeaponDamage * Bonus(bonus, 0) * DamageRate * 0.01;
    for (std::size_t i = 0; i < world.TransformedEntities.size(); ++i) {
        auto* enemy = dynamic_cast<Enemy*>(world.TransformedEntities[i]);
        // Distance is measured from the hero's present position, so the storm moves along and hits
        // on both sides.
        if (enemy != nullptr &&
            IsWithin(enemy->TransformedDistanceTo(*hero), effect.SkillDefinition->Range)) {
            enemy->TakeDamage(hero, damage, false, false);
        }
    }
}

void QuillStormSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                                   const CharacterStateEventArgs& e) {
    if (e.NewState == CharacterState::CompletedQuest || e.NewState == CharacterState::Dead) {
        DieIfLive(effect);
    }
}

// ---- StarShower ----

void StarShowerSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    // The place is fixed at the cast; Update does not move it, so enemies can walk out of the
    // shower and the hero can leave it behind.
    effect.X = owner.TransformedPosition;
    if (const auto* hero = dynamic_cast<const Hero*>(&owner)) {
        effect.TimeToLive = ActiveTime(*hero, SkillType::StarShower);
    }
}

void StarShowerSkillEffectLogic::Update(Battler& /*owner*/, SkillEffect& effect, GameWorld& world, float dt) {
    if (effect.IsDead) {
        return;
    }
    // Lifetime is tested before the tick, so a tick due in the very step the shower expires is
    // dropped.
    if (TimedLifeOver(effect, dt)) {
        effect.Die();
        return;
    }
    if (DamageTickDue(effect, dt, DamageRate)) {
        DoDamage(effect, world);
    }
}

void StarShowerSkillEffectLogic::DoDamage(SkillEffect& effect, GameWorld& world) {
    auto* hero = dynamic_cast<Hero*>(effect.Owner.Get());
    if (hero == nullptr) {
        return;
    }
    // Worked out at each tick, so a change in the hero's skill power or bonus counts from the next
    // tick on.
    const double damage =
        hero->SkillPower * Bonus(hero->GetSkillBonus(SkillType::StarShower), 0) * DamageRate * 0.01;
    for (std::size_t i = 0; i < world.TransformedEntities.size(); ++i) {
        auto* enemy = dynamic_cast<Enemy*>(world.TransformedEntities[i]);
        if (enemy != nullptr && IsWithin(enemy->TransformedDistanceTo(static_cast<float>(effect.X)),
                                         effect.SkillDefinition->Range)) {
            enemy->TakeDamage(hero, damage, false, false);
        }
    }
}

void StarShowerSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                                   const CharacterStateEventArgs& e) {
    if (e.NewState == CharacterState::EnterMazePlane) {
        DieIfLive(effect);
    }
}

void StarShowerSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect,
                                                  GameWorld& /*world*/) {
    DieIfLive(effect);
}

// ---- Plague ----

void PlagueSkillEffectLogic::Initialize(Battler& /*owner*/, SkillEffect& effect, GameWorld& world) {
    // Emptied only here and not in Reset, so a change of plane does not make enemies already
    // chosen available again.
    HasBeenAttacked.clear();
    Reset(effect, world);
}

// Lets go of the target and brings the cloud back to the hero, from where the search starts
// afresh.
void PlagueSkillEffectLogic::Reset(SkillEffect& effect, GameWorld& world) {
    effect.Battler = nullptr;
    if (world.Hero != nullptr) {
        effect.X = world.Hero->TransformedPosition;
    }
}

// Each step first looks for a target if there is none, then adjusts the height, then either
// strikes or moves closer. With no target the cloud trails the hero and keeps searching.
void PlagueSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world, float dt) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    if (effect.Battler.Get() == nullptr) {
        for (std::size_t i = 0; i < world.TransformedEntities.size(); ++i) {
            auto* battler = dynamic_cast<Battler*>(world.TransformedEntities[i]);
            // Takes the first fitting battler in list order within range of the cloud itself, not
            // of the hero.
            if (battler != nullptr && !battler->IsDead && battler->Health > 0 && !battler->IsGood &&
                IsWithin(battler->TransformedDistanceTo(static_cast<float>(effect.X)),
                         effect.SkillDefinition->Range) &&
                std::find(HasBeenAttacked.begin(), HasBeenAttacked.end(), battler) == HasBeenAttacked.end()) {
                effect.Battler = battler;
                // Remembered when chosen, not when struck, so one plague picks each enemy at most
                // once even if the strike never takes place.
                HasBeenAttacked.push_back(battler);
                hero->DoSkillHit(SkillType::Plague);
                break;
            }
        }
    }
    // Read again after the search, so a target found just now is already pursued in this step.
    Battler* target = effect.Battler.Get();
    // Without a view the model drives the cloud's height itself: down to strike, up to search.
    effect.Y = Towards(effect.Y, target != nullptr ? OnGroundY : PlagueAirY, PlagueSinkSpeed * dt);
    Battler* goal = target != nullptr ? target : hero;
    if (IsWithin(goal->TransformedDistanceTo(static_cast<float>(effect.X)), Tenth)) {
        effect.X = goal->TransformedPosition;
        // A strike needs the cloud to be both over the target and down at ground height. The
        // IsGood test matters because the goal may be the hero, whom the cloud also reaches.
        if (!goal->IsGood && IsWithin(static_cast<float>(std::fabs(effect.Y - OnGroundY)), Tenth)) {
            DoDamage(*hero, effect);
            // Freeing the target lets the next step search again, and the cloud rises in the
            // meantime.
            effect.Battler = nullptr;
        }
        return;
    }
    // The cloud travels at the hero's own move speed, so a faster hero also has a faster plague.
    const auto step = static_cast<float>(hero->MoveSpeed * dt);
    effect.X += goal->TransformedPosition > effect.X ? step : -step;
}

void PlagueSkillEffectLogic::DoDamage(Hero& hero, SkillEffect& effect) {
    Battler* target = effect.Battler.Get();
    if (target == nullptr) {
        return;
    }
    const SkillBonusValues bonus = hero.GetSkillBonus(SkillType::Plague);
    // The plague leaves a remainder of health, a percentage of the maximum rounded up: 10 percent
    // of 105 is 10.5 and becomes 11.
    const double floor = std::ceil(Bonus(bonus, 1) * 0.01 * target->MaxHealth);
    // Without this return, a target already below the remainder would get a negative damage value
    // from the subtraction that follows.
    if (target->Health <= floor) {
        return;
    }
    const double damage = Bonus(bonus, 0) * hero.SkillPower * 0.01;
    // Damage is cut so that the remainder is left: with 30 health, a remainder of 11 and damage
    // 25, only 19 is dealt.
    target->TakeDamage(&hero, target->Health - damage < floor ? target->Health - floor : damage, false,
                       false);
    // TakeDamage may take off more than was asked, so health is raised to the remainder again
    // afterwards.
    if (target->Health < floor) {
        target->Health = floor;
    }
}

void PlagueSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect, GameWorld& world) {
    if (!effect.IsDead) {
        Reset(effect, world);
    }
}

// ---- Curse ----

void CurseSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    if (const auto* hero = dynamic_cast<const Hero*>(&owner)) {
        effect.TimeToLive = ActiveTime(*hero, SkillType::Curse);
    }
}

// Resets the level on the cursed battler but leaves effect.Battler as it is; the caller decides
// what comes next.
void CurseSkillEffectLogic::LiftCurse(SkillEffect& effect) {
    if (Battler* target = effect.Battler.Get()) {
        target->CurseLevel = 0;
    }
}

// Takes the mark off whichever way the effect ended. After an expiry in Update this is a second
// lift, which merely writes 0 again.
void CurseSkillEffectLogic::EffectDied(Battler& /*owner*/, SkillEffect& effect) {
    LiftCurse(effect);
}

void CurseSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& /*world*/, float dt) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    if (TimedLifeOver(effect, dt)) {
        LiftCurse(effect);
        effect.Die();
        return;
    }
    Battler* closest = hero->ClosestEnemy(*hero);
    // The curse sits on whichever enemy is closest to the hero. On a change the old target must be
    // released before effect.Battler is replaced, or it would keep its curse level for good.
    if (closest != effect.Battler.Get()) {
        hero->DoSkillHit(SkillType::Curse);
        LiftCurse(effect);
        effect.Battler = closest;
        if (closest != nullptr && !closest->IsGood) {
            closest->CurseLevel = effect.Level;
        }
    }
    // The movement is separate from the curse itself: CurseLevel is set as soon as the target
    // changes, even if effect.X is still on its way.
    Battler* goal = closest != nullptr ? closest : hero;
    if (IsWithin(goal->TransformedDistanceTo(static_cast<float>(effect.X)), Tenth)) {
        effect.X = goal->TransformedPosition;
        return;
    }
    // With nobody to curse, the effect drifts back to the hero at a quarter of its usual speed.
    const double speed = goal == hero ? FLY_SPEED * 0.25 : FLY_SPEED;
    const auto step = static_cast<float>(speed * dt);
    effect.X += goal->TransformedPosition > effect.X ? step : -step;
}

// The curse survives a change of plane: it keeps its remaining time and restarts at the owner, and
// the next Update picks the closest enemy there.
void CurseSkillEffectLogic::MazePlaneChanged(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    if (!effect.IsDead) {
        effect.X = owner.TransformedPosition;
    }
}

// ---- MouseTrap ----

void TrapSkillEffectLogic::Update(Battler& /*owner*/, SkillEffect& effect, GameWorld& world, float /*dt*/) {
    // A set Battler means the trap has already caught someone. Further enemies are then ignored
    // until DoDamage finishes it.
    if (effect.IsDead || effect.Battler.Get() != nullptr) {
        return;
    }
    const auto reach = static_cast<float>(Bonus(LevelBonus(effect.SkillDefinition->SkillType, effect), 1));
    const auto x = static_cast<float>(effect.X);
    for (std::size_t i = 0; i < world.TransformedEntities.size(); ++i) {
        auto* enemy = dynamic_cast<Enemy*>(world.TransformedEntities[i]);
        // A position of 0 is skipped; a span starting from it would run across the corridor and
        // set off traps the enemy never walked over.
        if (enemy == nullptr || enemy->OldTransformedPosition == 0 || enemy->TransformedPosition == 0) {
            continue;
        }
        const float from = std::min(enemy->OldTransformedPosition, enemy->TransformedPosition);
        const float to = std::max(enemy->OldTransformedPosition, enemy->TransformedPosition);
        // The span test catches an enemy that crosses the trap within one step: from 9.5 to 10.6
        // over a trap at 10 with reach 0.3, it ends up 0.6 away but is still caught.
        if (IsWithin(enemy->TransformedDistanceTo(x), reach) || (from <= x && x <= to)) {
            // Update only records the catch. The damage is left to DoDamage, which has to be
            // called separately.
            effect.Battler = enemy;
            return;
        }
    }
}

void TrapSkillEffectLogic::DoDamage(SkillEffect& effect) {
    if (effect.IsDead) {
        return;
    }
    auto* hero = dynamic_cast<Hero*>(effect.Owner.Get());
    // The trap is used up in any case; only the damage and the hit report depend on there being
    // both a victim and a hero.
    if (Battler* caught = effect.Battler.Get(); caught != nullptr && hero != nullptr) {
        caught->TakeDamage(hero,
                           hero->WeaponDamage * Bonus(hero->GetSkillBonus(SkillType::MouseTrap), 0) * 0.01,
                           false, false);
        hero->DoSkillHit(SkillType::MouseTrap);
    }
    effect.Die();
}

void TrapSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                             const CharacterStateEventArgs& e) {
    if (e.NewState == CharacterState::EnterMazePlane) {
        DieIfLive(effect);
    }
}

void TrapSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect, GameWorld& /*world*/) {
    DieIfLive(effect);
}

// ---- Plunder ----

void BombSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& world) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (hero == nullptr) {
        effect.Die();
        return;
    }
    // Bonus 2 is the fuse. Without a hero or a defeated enemy nearby there is nothing to blow up,
    // and the effect ends at once.
    effect.TimeToLive = Bonus(hero->GetSkillBonus(SkillType::Plunder), 2);
    const auto corpse = world.GetClosestDefeatedEnemy(hero->TransformedPosition);
    if (corpse == nullptr) {
        effect.Die();
        return;
    }
    // Marks the body as taken while the fuse burns; it is removed from the world only after the
    // blast.
    corpse->IsBeingConsumed = true;
    effect.Battler = corpse.get();
    effect.X = corpse->TransformedPosition;
}

bool BombSkillEffectLogic::TestIfHit(float blastPoint, float reach, const Enemy& enemy) {
    return IsWithin(enemy.TransformedDistanceTo(blastPoint), reach);
}

void BombSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world, float dt) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    // The fuse test also keeps a bomb that has run down from going off a second time.
    if (effect.IsDead || effect.TimeToLive <= 0 || hero == nullptr) {
        return;
    }
    Battler* corpse = effect.Battler.Get();
    if (corpse != nullptr) {
        // The blast point follows the body; if the body is gone, the last known position is used.
        effect.X = corpse->TransformedPosition;
    }
    effect.TimeToLive -= dt;
    // The blast falls in the step in which the fuse reaches 0 or less: with 0.03 left and steps of
    // 0.016, the first leaves 0.014 and the second sets it off.
    if (effect.TimeToLive > 0) {
        return;
    }
    hero->DoSkillHit(SkillType::Plunder);
    const SkillBonusValues bonus = hero->GetSkillBonus(SkillType::Plunder);
    // Blast point, reach and damage are fixed before the sweep, so every enemy struck by it faces
    // the same figures.
    const auto blastPoint = static_cast<float>(effect.X);
    const auto reach = static_cast<float>(Bonus(bonus, 1));
    const double damage = hero->WeaponDamage * Bonus(bonus, 0) * 0.01;
    // Both flags are true here, while the beam sets one according to its direction: the blast is
    // not tied to the side the hero faces.
    SweepEnemies(world, true, true, [&](Enemy& enemy) {
        if (!TestIfHit(blastPoint, reach, enemy)) {
            return false;
        }
        TriggerTankMode(enemy);
        enemy.TakeDamage(hero, damage, false, false);
        return true;
    });
    // The body is used up only if it is still dead. An enemy that a reviver has put into Reviving
    // while the fuse burned is left in the world.
    if (corpse != nullptr && corpse->State == CharacterState::Dead) {
        for (std::size_t i = 0; i < world.DefeatedEnemies.size(); ++i) {
            if (world.DefeatedEnemies[i].get() == corpse) {
                // The copied shared_ptr keeps the body alive during the call, even if the call
                // removes the list's own entry. The loop must stop afterwards, as the list may
                // have changed.
                const std::shared_ptr<Enemy> body = world.DefeatedEnemies[i];
                world.ConsumeDefeatedEnemy(body);
                break;
            }
        }
    }
    effect.Die();
}

void BombSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                             const CharacterStateEventArgs& e) {
    if (e.NewState == CharacterState::EnterMazePlane) {
        DieIfLive(effect);
    }
}

void BombSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect, GameWorld& /*world*/) {
    // Changing planes before the fuse runs out ends the bomb without a blast.
    DieIfLive(effect);
}

} // namespace Brindlemoor::Simulation::Skills::EffectLogic
