// The lasting parts of the hero's close-combat and support skills: charges, the blade dance, the shield
// charge, the kidney stab, the double image, the parry and the skeletons.

#include "rules/StatsManager.h"
#include "simulation/characters/Construct.h"
#include "simulation/characters/SkeletonArcher.h"
#include "simulation/characters/SkeletonWarrior.h"
#include "simulation/skills/EffectLogic.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillMechanics.h"

#include <algorithm>
#include <limits>

namespace Brindlemoor::Simulation::Skills::EffectLogic {

using Managers::StatsManager;

namespace {

// Reads the bonus at the level stored in the effect, whereas hero->GetSkillBonus, used elsewhere
// here, asks the hero.
SkillBonusValues LevelBonus(SkillType skill, const SkillEffect& effect) {
    return StatsManager::Instance().GetSkillBonus(skill, effect.Level, {});
}

// The hero's bonus is a fraction added to the base time: a base of 10 with a bonus of 0.2 gives
// 12.
double ActiveTime(const Hero& hero, SkillType skill) {
    return StatsManager::Instance().GetSkillActiveTime(skill) * (1 + hero.GetSkillActiveTimeBonus());
}

// Several endings can reach the same effect, so the check keeps Die() from running again on one
// that is already dead.
void DieIfLive(SkillEffect& effect) {
    if (!effect.IsDead) {
        effect.Die();
    }
}

} // namespace

// ---- AThousandCuts ----

void AThousandCutsSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    // Bonus 0 is the number of charges, and the cast drops any fraction, so 3.7 gives 3.
    // AThousandCutsLogic spends them. The blade dance keeps its charges in the same AttackCount
    // field.
    if (auto* hero = dynamic_cast<Hero*>(&owner)) {
        hero->AttackCount = static_cast<int>(Bonus(LevelBonus(SkillType::AThousandCuts, effect), 0));
    }
}

void AThousandCutsSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& /*world*/,
                                           float /*dt*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    // The effect lives only while charges remain and a living opponent stands in front within the
    // hero's AttackRange. Losing any one of these ends it on the next update, and it does not wait
    // for a new opponent.
    const Battler* opponent = hero->InFrontOpponent.Get();
    if (hero->AttackCount > 0 && opponent != nullptr && opponent->Health > 0 &&
        IsWithin(opponent->TransformedDistanceTo(*hero), hero->AttackRange)) {
        return;
    }
    effect.Die();
}

void AThousandCutsSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                                      const CharacterStateEventArgs& e) {
    if (e.NewState == CharacterState::ExitMazePlane) {
        DieIfLive(effect);
    }
}

void AThousandCutsSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect,
                                                     GameWorld& /*world*/) {
    DieIfLive(effect);
}

// ---- Assassinate: the blade dance ----

void BladeWaltzSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    // Hit belongs to this logic object, which AssassinateLogic reaches through the skill
    // definition and not through the effect. Entries of an earlier dance must therefore go, or
    // those enemies would be passed over in this one.
    Hit.clear();
    if (auto* hero = dynamic_cast<Hero*>(&owner)) {
        hero->AttackCount = static_cast<int>(Bonus(LevelBonus(SkillType::Assassinate, effect), 0));
    }
    // ImpactX holds the place where the dance began. Update measures the range from it, and Die
    // puts the hero back there.
    effect.ImpactX = owner.TransformedPosition;
    owner.IsStealthed = true;
}

// Called by AssassinateLogic after a blow lands, so that the next Update moves on to another
// enemy. The pointers serve only for comparison in the search.
void BladeWaltzSkillEffectLogic::HitEnemy(const Enemy& enemy) {
    Hit.push_back(&enemy);
}

void BladeWaltzSkillEffectLogic::End(Battler& /*owner*/, SkillEffect& effect) {
    // The stealth and the charges are cleared by the effect's death, whoever ends it.
    DieIfLive(effect);
}

// The ending for a dance that has run out of charges or targets: the hero goes back to the start
// before the effect dies. End skips that step and leaves him where he stands, because a position
// saved in one corridor does not fit another.
void BladeWaltzSkillEffectLogic::Die(Battler& owner, SkillEffect& effect) {
    if (effect.IsDead) {
        return;
    }
    owner.TransformedPosition = static_cast<float>(effect.ImpactX);
    effect.Die();
}

// Resets what Initialize set on the owner. AttackCount is zeroed because a dance can end with
// charges left, for instance when no enemy is in range.
void BladeWaltzSkillEffectLogic::EffectDied(Battler& owner, SkillEffect& /*effect*/) {
    owner.IsStealthed = false;
    if (auto* hero = dynamic_cast<Hero*>(&owner)) {
        hero->AttackCount = 0;
    }
}

// Picks the nearest enemy not yet hit and places the hero beside it, but deals no damage.
// AssassinateLogic strikes the chosen enemy, spends a charge and records the hit. Until then each
// update chooses afresh, so the hero keeps up with a moving target.
void BladeWaltzSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world, float /*dt*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    Battler* chosen = nullptr;
    if (hero->AttackCount > 0) {
        float best = 0;
        // Distance counts from the start and not from the hero's present spot, so the dance cannot
        // wander off from enemy to enemy. With a Range of 5, enemies at distances 2 and 6 from the
        // start give the first as target, and the second is never reached.
        const auto start = static_cast<float>(effect.ImpactX);
        for (std::size_t i = 0; i < world.TransformedEntities.size(); ++i) {
            auto* battler = dynamic_cast<Battler*>(world.TransformedEntities[i]);
            if (battler == nullptr || battler == hero || battler->IsGood || !battler->IsTargetable ||
                battler->Health < 1 || std::find(Hit.begin(), Hit.end(), battler) != Hit.end()) {
                continue;
            }
            const float distance = battler->TransformedDistanceTo(start);
            // The null test lets the first candidate in, since best starts at 0 and no distance
            // would be below it. On a tie the earlier entity in the list stays chosen.
            if (distance <= effect.SkillDefinition->Range && (chosen == nullptr || distance < best)) {
                chosen = battler;
                best = distance;
            }
        }
    }
    // With no charges left the search is skipped and chosen stays null, so spent charges and a
    // lack of targets share this one exit.
    auto* enemy = dynamic_cast<Enemy*>(chosen);
    if (enemy == nullptr) {
        Die(owner, effect);
        return;
    }
    // AssassinateLogic takes its target from this field, so it must be set before the blow.
    effect.Battler = enemy;
    // The hero lands one enemy size away, on the side he came from, and faces the enemy. For an
    // enemy at 20 with size 2, a hero at 30 goes to 22 facing -1, and a hero at 10 goes to 18
    // facing 1.
    if (enemy->TransformedPosition < hero->TransformedPosition) {
        hero->TransformedPosition = enemy->TransformedPosition + enemy->Size;
        hero->SetWalkingDirection(-1);
    } else {
        hero->TransformedPosition = enemy->TransformedPosition - enemy->Size;
        hero->SetWalkingDirection(1);
    }
}

void BladeWaltzSkillEffectLogic::OwnerStateChanged(Battler& owner, SkillEffect& effect,
                                                   const CharacterStateEventArgs& e) {
    // These states use End, so the hero is not moved back to the start.
    if (e.NewState == CharacterState::CompletedQuest || e.NewState == CharacterState::Dead ||
        e.NewState == CharacterState::ExitMazePlane) {
        End(owner, effect);
    }
}

void BladeWaltzSkillEffectLogic::MazePlaneChanged(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    End(owner, effect);
}

// ---- ShieldCharge ----

void ShieldChargeSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    // The state is set before the recalculation so that the stats are worked out for a charging
    // hero.
    owner.SetState(CharacterState::Charging);
    if (auto* hero = dynamic_cast<Hero*>(&owner)) {
        hero->CalculateAllStats();
    }
    // Counter is the damage multiplier of this charge. It starts at full strength and shrinks with
    // each enemy the charge kills and runs through.
    effect.Counter = 1;
}

void ShieldChargeSkillEffectLogic::Die(SkillEffect& effect, GameWorld& /*world*/) {
    if (effect.IsDead) {
        return;
    }
    auto* hero = dynamic_cast<Hero*>(effect.Owner.Get());
    if (hero != nullptr) {
        // Entering StopCharging ends the effect through OwnerStateChanged.
        hero->SetState(CharacterState::StopCharging);
        hero->CalculateAllStats();
    }
    // For a hero the state change has normally ended the effect already, and this call then does
    // nothing. It is needed when the owner is not a hero.
    DieIfLive(effect);
}

void ShieldChargeSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& world,
                                          float /*dt*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    MazeEntity* obstacle = nullptr;
    // The closest enemy is tested before whatever stands in front, so an enemy takes precedence
    // over another obstacle when the hero touches both.
    if (Battler* closest = hero->ClosestEnemy(*hero); closest != nullptr && hero->BulletHit(closest)) {
        obstacle = closest;
    } else if (MazeEntity* front = hero->InFront.Get(); front != nullptr && hero->BulletHit(front)) {
        obstacle = front;
    } else {
        return;
    }
    hero->DoSkillHit(SkillType::ShieldCharge);
    if (auto* enemy = dynamic_cast<Enemy*>(obstacle)) {
        const SkillBonusValues bonus = hero->GetSkillBonus(SkillType::ShieldCharge);
        // Damage is a share of the hero's MaxHealth, and ShieldMaster raises that share by a
        // percentage of itself. With bonus 0 at 50 and ShieldMaster at 20, the factor goes from
        // 0.5 to 0.6, so 1000 MaxHealth deals 600 at a Counter of 1.
        double factor = Bonus(bonus, 0) * 0.01;
        if (const auto master = hero->GetActiveSkillBonus(SkillType::ShieldMaster)) {
            factor += factor * Bonus(*master, 1) * 0.01;
        }
        TriggerTankMode(*enemy);
        enemy->TakeDamage(hero, factor * effect.Counter * hero->MaxHealth, false, false);
        // A killed enemy does not stop the charge: the method returns with the effect alive, and
        // the next hit is weaker. With bonus 1 at 20, Counter goes from 1 to 0.8 and then 0.64. An
        // enemy whose ability is TankMode stops the charge even when it dies.
        if (enemy->Health <= 0 && enemy->Ability != EnemySkill::TankMode) {
            effect.Counter =
                static_cast<float>(effect.Counter * (1 + Bonus(bonus, 1) * static_cast<double>(-0.01F)));
            return;
        }
    }
    // Sets the hero back on the side he came from, clear of the obstacle by both sizes. With the
    // obstacle at 30 and sizes 1 and 2, he stops at 27 when walking in direction 1 and at 33 in
    // direction -1.
    hero->TransformedPosition = obstacle->TransformedPosition -
                                (hero->Size + obstacle->Size) * static_cast<float>(hero->WalkingDirection);
    Die(effect, world);
}

void ShieldChargeSkillEffectLogic::OwnerStateChanged(Battler& owner, SkillEffect& effect,
                                                     const CharacterStateEventArgs& e) {
    if (effect.IsDead) {
        return;
    }
    // Die sets StopCharging, which comes back into this method and takes the branch below. That
    // branch must call effect.Die() directly, since going through Die would set the state again
    // from inside its own notification.
    if (e.NewState == CharacterState::ExitMazePlane && effect.GameWorld != nullptr) {
        Die(effect, *effect.GameWorld);
    } else if (e.NewState == CharacterState::StopCharging) {
        if (auto* hero = dynamic_cast<Hero*>(&owner)) {
            hero->CalculateAllStats();
        }
        effect.Die();
    }
}

void ShieldChargeSkillEffectLogic::MazePlaneChanged(Battler& /*owner*/, SkillEffect& effect,
                                                    GameWorld& world) {
    Die(effect, world);
}

// ---- KidneyStab ----

void KidenyStabSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& /*world*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    auto* enemy = dynamic_cast<Enemy*>(owner.InFrontOpponent.Get());
    if (hero == nullptr || enemy == nullptr) {
        effect.Die();
        return;
    }
    const double b1 = Bonus(hero->GetSkillBonus(SkillType::KidneyStab), 1);
    if (b1 > 1) {
        // The cap applies before the super boss reduction, so such a boss faces at most a tenth of
        // MAX_ONE_SHOT_KILL_CHANCE. A bonus of 30 gives 0.3 if the cap allows it, and 0.03 against
        // a super boss.
        double chance = std::min(b1 * 0.01, StatsManager::MAX_ONE_SHOT_KILL_CHANCE);
        if (enemy->IsSuperBoss) {
            chance *= 0.1;
        }
        if (chance >= Extensions::Rnd().NextDouble()) {
            // On an instant kill the effect ends before the damage is dealt, so no target or
            // duration is ever set and the damage ticks never start.
            effect.Die();
            enemy->TakeDamage(hero, enemy->MaxHealth, true, false);
            return;
        }
    }
    effect.Battler = enemy;
    effect.X = enemy->TransformedPosition;
    effect.TimeToLive = ActiveTime(*hero, SkillType::KidneyStab);
}

void KidenyStabSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& /*world*/, float dt) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (effect.IsDead || hero == nullptr) {
        return;
    }
    // Time is checked before the damage tick, so the update in which the effect expires deals no
    // damage.
    if (TimedLifeOver(effect, dt)) {
        effect.Die();
        return;
    }
    Battler* target = effect.Battler.Get();
    if (target == nullptr || target->Health <= 0) {
        // The target died early, so the skill is cancelled on the hero as well as the effect being
        // ended.
        hero->CancelSkill(SkillType::KidneyStab);
        effect.Die();
        return;
    }
    effect.X = target->TransformedPosition;
    // DamageRate goes into both the tick check and the amount. Changing it alters the size of each
    // tick along with the timing.
    if (DamageTickDue(effect, dt, DamageRate)) {
        const double b0 = Bonus(hero->GetSkillBonus(SkillType::KidneyStab), 0);
        target->TakeDamage(hero, hero->WeaponDamage * b0 * DamageRate * 0.01, false, false);
    }
}

// ---- DoubleImage ----

void DoubleImageSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& world) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (hero == nullptr) {
        effect.Die();
        return;
    }
    auto image = std::make_shared<Construct>(world);
    image->IsGood = true;
    image->IsTargetable = false;
    image->IsBlocking = false;
    // The image's health is a percentage of SkillPower: bonus 0 at 50 with 400 SkillPower gives
    // 200. This is the pool that OwnerDamageTaken drains.
    image->Health = image->MaxHealth =
        Bonus(hero->GetSkillBonus(SkillType::DoubleImage), 0) * hero->SkillPower * 0.01;
    effect.SetSummoned(std::move(image));
    effect.X = owner.TransformedPosition + 0.1;
}

void DoubleImageSkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& /*world*/,
                                         float /*dt*/) {
    if (effect.IsDead) {
        return;
    }
    // Draws a new random offset of up to half a unit on every update, so the image flickers around
    // the owner instead of trailing him.
    effect.X = owner.TransformedPosition + Extensions::NextDouble(Extensions::Rnd(), -0.5, 0.5);
}

void DoubleImageSkillEffectLogic::OwnerDamageTaken(Battler& /*owner*/, SkillEffect& effect,
                                                   const DamageEventArgs& e) {
    Battler* image = effect.Battler.Get();
    // Only damage flagged as blocked wears the image down. Other hits on the owner leave its
    // health alone.
    if (effect.IsDead || image == nullptr || !e.WasBlocked) {
        return;
    }
    image->Health -= e.DamageTaken;
    if (image->Health <= 0) {
        effect.Die();
    }
}

// ---- Parry ----

void ParrySkillEffectLogic::Update(Battler& owner, SkillEffect& effect, GameWorld& /*world*/, float /*dt*/) {
    if (effect.IsDead) {
        return;
    }
    // Position and direction are copied on each update, so the parry stays with the owner when he
    // moves or turns.
    effect.X = owner.TransformedPosition;
    effect.Direction = owner.WalkingDirection;
}

// ---- the skeletons ----

namespace {

// Shared by both skeleton skills, which differ in skeleton type, skill and attack range. It needs
// an unconsumed corpse, and without one the effect dies at once and the world is left as it was.
template <class Skeleton>
void RaiseSkeleton(Battler& owner, SkillEffect& effect, GameWorld& world, SkillType skill,
                   float attackRange) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    // An owner that is not a hero also yields a null corpse, so the one test below covers both
    // cases and hero can be used freely after it.
    const auto corpse = hero != nullptr ? world.GetClosestDefeatedEnemy(hero->TransformedPosition) : nullptr;
    if (corpse == nullptr || corpse->HasBeenConsumed) {
        effect.Die();
        return;
    }
    const SkillBonusValues bonus = LevelBonus(skill, effect);
    auto skeleton = std::make_shared<Skeleton>(world);
    skeleton->WeaponDamage = hero->SkillPower * Bonus(bonus, 0) * 0.01;
    skeleton->AttacksPerSecond = Bonus(bonus, 1);
    // The highest finite accuracy, so the skeleton's attacks do not depend on the hero's own
    // accuracy.
    skeleton->AttackAccuracy = std::numeric_limits<double>::max();
    skeleton->Defense = 0;
    skeleton->MoveSpeed = hero->MoveSpeed;
    skeleton->AttackRange = attackRange;
    skeleton->WorldX = corpse->WorldX;
    skeleton->WorldY = corpse->WorldY;
    // The cell is derived from WorldX and WorldY, so it must follow their assignment and come
    // before the skeleton joins the world.
    skeleton->CalculateMazeCell();
    // Joins the corridor and the hero's lane, as the skeletons do that follow the hero to a new plane.
    world.AddTransformedEntity(*skeleton);
    effect.X = skeleton->TransformedPosition;
    skeleton->SetState(CharacterState::Spawning);
    // The pointer is moved away here, so everything that uses skeleton has to come before this
    // line.
    effect.SetSummoned(std::move(skeleton));
    effect.TimeToLive = ActiveTime(*hero, skill);
    // The corpse is used up only once the skeleton stands, and one corpse cannot serve a second
    // skill.
    world.ConsumeDefeatedEnemy(corpse);
}

// Shared update of both skeleton skills: it counts down the lifetime and keeps the effect's X on
// the skeleton. Without a battler the last X stays.
void FollowSkeleton(SkillEffect& effect, float dt) {
    if (effect.IsDead) {
        return;
    }
    if (TimedLifeOver(effect, dt)) {
        effect.Die();
        return;
    }
    if (const Battler* skeleton = effect.Battler.Get()) {
        effect.X = skeleton->TransformedPosition;
    }
}

} // namespace

void SkeletonWarriorSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& world) {
    RaiseSkeleton<SkeletonWarrior>(owner, effect, world, SkillType::SkeletonWarrior, 0.1F);
}

void SkeletonWarriorSkillEffectLogic::Update(Battler& /*owner*/, SkillEffect& effect, GameWorld& /*world*/,
                                             float dt) {
    FollowSkeleton(effect, dt);
}

void SkeletonWarriorSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                                        const CharacterStateEventArgs& e) {
    // The skeleton's effect does not outlast the hero, even with time left.
    if (e.NewState == CharacterState::Dead) {
        effect.Die();
    }
}

void SkeletonArcherSkillEffectLogic::Initialize(Battler& owner, SkillEffect& effect, GameWorld& world) {
    // The archer's reach comes from the skill definition, while the warrior has a fixed short one.
    RaiseSkeleton<SkeletonArcher>(owner, effect, world, SkillType::SkeletonArcher,
                                  effect.SkillDefinition->Range);
}

void SkeletonArcherSkillEffectLogic::Update(Battler& /*owner*/, SkillEffect& effect, GameWorld& /*world*/,
                                            float dt) {
    FollowSkeleton(effect, dt);
}

void SkeletonArcherSkillEffectLogic::OwnerStateChanged(Battler& /*owner*/, SkillEffect& effect,
                                                       const CharacterStateEventArgs& e) {
    if (e.NewState == CharacterState::Dead) {
        effect.Die();
    }
}

} // namespace Brindlemoor::Simulation::Skills::EffectLogic
