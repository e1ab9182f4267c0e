/*
 * Moves enemies in two settings and gives them their abilities. While IsTransformed is unset an
 * enemy wanders along its maze lane between its neighbours; once set, it acts in the hero's
 * corridor, where it spots an opponent, picks a direction, tries its ability and then an ordinary
 * attack. Starting a skill sets timers and raises events, while attacks are rolled in
 * GetAttackResult and applied later through PerformAttack. Cool-downs run in both settings, and
 * ResetForMazePlane returns a living enemy to its wandering state.
 */
#include "simulation/characters/Enemy.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Brindlemoor::Simulation {

namespace {

using Managers::StatsManager;

constexpr float ChangeSidesReach = 7;
constexpr float ChargeMinimumGap = 5;
constexpr float BomberMinimumGap = 2;
// Ranged attacks start from a gap of 0.5 and melee needs less than 0.1; at a gap between the two,
// UpdateOnLane starts neither.
constexpr float RangedMinimumGap = 0.5F;
constexpr float MeleeMaximumGap = 0.1F;
constexpr float RangedStandFrom = 2;
constexpr float RangedStandTo = 6;
// Drawn once per step while no enemy is spotted, so the number of turns per second grows with the
// step rate.
constexpr double ChanceToTurn = 0.01;

std::size_t SkillIndex(EnemySkill skill) {
    return static_cast<std::size_t>(skill);
}

// Gives null for a skill beyond the end of the definitions; callers then skip the cool-down or
// refuse the skill.
const SkillDefinition* DefinitionOf(EnemySkill skill) {
    const auto& definitions = StatsManager::Instance().EnemySkillDefinitions;
    const auto index = SkillIndex(skill);
    return index < definitions.size() ? &definitions[index] : nullptr;
}

// The hero's effect that raises damage against an enemy of this category.
SpecialEffectCategory CategoryEffect(EnemyCategory category) {
    // Relies on the enum order: the damage effects of the categories must sit two apart, starting
    // at TankyDamage, in the order of EnemyCategory. Category value 3 lands on TankyDamage + 6.
    return static_cast<SpecialEffectCategory>(static_cast<int>(SpecialEffectCategory::TankyDamage) +
                                              2 * static_cast<int>(category));
}

// Expects a single species flag; a combination of flags matches no case and gives no effect, which
// is why TakeDamage asks for them one by one.
std::optional<SpecialEffectCategory> SpeciesEffect(EnemySpecial species) {
    switch (species) {
    case EnemySpecial::Deer:
        return SpecialEffectCategory::DeerDamage;
    case EnemySpecial::Canine:
        return SpecialEffectCategory::CanineDamage;
    case EnemySpecial::Reptile:
        return SpecialEffectCategory::ReptileDamage;
    case EnemySpecial::Bug:
        return SpecialEffectCategory::BugDamage;
    case EnemySpecial::Bird:
        return SpecialEffectCategory::BirdDamage;
    case EnemySpecial::Flying:
        return SpecialEffectCategory::FlyingDamage;
    case EnemySpecial::Swine:
        return SpecialEffectCategory::SwineDamage;
    case EnemySpecial::Rodent:
        return SpecialEffectCategory::RodentDamage;
    case EnemySpecial::Feline:
        return SpecialEffectCategory::FelineDamage;
    case EnemySpecial::Vermin:
        return SpecialEffectCategory::VerminDamage;
    case EnemySpecial::Human:
        return SpecialEffectCategory::HumanDamage;
    case EnemySpecial::Domesticated:
        return SpecialEffectCategory::DomesticatedDamage;
    case EnemySpecial::Wild:
        return SpecialEffectCategory::WildDamage;
    case EnemySpecial::Invertebrate:
        return SpecialEffectCategory::InvertebrateDamage;
    default:
        return std::nullopt;
    }
}

// The abilities whose effect keeps acting along the corridor the enemy stood in.
bool IsCorridorAbility(EnemySkill skill) {
    return skill == EnemySkill::Charge || skill == EnemySkill::ChangeSides ||
           skill == EnemySkill::RangedBomber;
}

} // namespace

Enemy::Enemy() {
    IsGood = false;
}

Enemy::Enemy(Simulation::GameWorld& world) : Battler(world) {
    IsGood = false;
    SetState(CharacterState::Idle);
}

// ---- state ----

bool Enemy::IsStateTransitionAllowed(CharacterState from, CharacterState to) {
    switch (to) {
    case CharacterState::PreQuest:
    case CharacterState::PickingUp:
    case CharacterState::CompletedQuest:
    case CharacterState::ExitMazePlane:
    case CharacterState::EnterMazePlane:
        return false;
    case CharacterState::Walking:
        return CanWalk();
    case CharacterState::Idle:
        return from != CharacterState::Dead;
    case CharacterState::DoingSkill:
        return from == CharacterState::Walking || from == CharacterState::Idle;
    case CharacterState::Attacking:
        return CanAttack();
    case CharacterState::Hurt:
        return CanBeHurt();
    case CharacterState::Reviving:
        // Reviving is the way back from Dead, since Idle, Walking and DoingSkill are all refused
        // from there.
        return from == CharacterState::Dead;
    case CharacterState::ChangingSides:
        return from == CharacterState::Idle || from == CharacterState::Walking ||
               from == CharacterState::DoingSkill;
    default:
        return true;
    }
}

// Without a hero, or before and after the quest, enemies stand still: UpdateOnLane then skips the
// direction choice, and the transition to Walking is refused too.
bool Enemy::CanWalk() {
    const Hero* hero = GameWorld != nullptr ? GameWorld->Hero.get() : nullptr;
    if (hero == nullptr || hero->State == CharacterState::PreQuest ||
        hero->State == CharacterState::CompletedQuest) {
        return false;
    }
    return State == CharacterState::Walking || State == CharacterState::Idle;
}

// The position along the plane must lie within the limits, ends included, while the position
// across it may be off by up to 1 plus the tolerance.
bool Enemy::IsInPlane(MazePlane plane, float minPos, float maxPos, float worldX, float worldY) {
    if (plane == MazePlane::Vertical) {
        return WorldY >= minPos && WorldY <= maxPos &&
               Extensions::NearlyEqualOrLessThan(std::abs(WorldX - worldX), 1, Extensions::RangeTolerance);
    }
    return WorldX >= minPos && WorldX <= maxPos &&
           Extensions::NearlyEqualOrLessThan(std::abs(WorldY - worldY), 1, Extensions::RangeTolerance);
}

// ---- the step ----

void Enemy::Update(float dt) {
    if (IsDead || State == CharacterState::Dead) {
        return;
    }
    if (IsTransformed) {
        UpdateOnLane(dt);
    } else {
        UpdateInMaze(dt);
    }
    if (const Hero* hero = GameWorld != nullptr ? GameWorld->Hero.get() : nullptr) {
        const float dx = WorldX - hero->WorldX;
        const float dy = WorldY - hero->WorldY;
        if (dx * dx + dy * dy <= StatsManager::MAZE_VISIBLE_RADIUS) {
            // Follows the enemy only while the hero is near enough; after that it keeps the place
            // where the enemy was last near.
            LastKnownX = WorldX;
            LastKnownY = WorldY;
        }
    }
    // Runs after the movement, so a cool-down set during this step already loses dt.
    CountDownSkillTimes(dt);
}

void Enemy::UpdateOnLane(float dt) {
    Battler::Update(dt);
    if (State == CharacterState::Dead) {
        return;
    }
    // During a charge or a change of sides the enemy can be neither targeted nor bumped into, and
    // the rest of the step is skipped. The first step in another living state sets both flags
    // again.
    if (State == CharacterState::Charging || State == CharacterState::ChangingSides) {
        IsTargetable = false;
        IsBlocking = false;
        return;
    }
    IsTargetable = true;
    IsBlocking = true;

    Battler* closest = ClosestEnemy(*this);
    const float gap = closest != nullptr ? TransformedDistanceTo(closest) : 0;
    if (closest != nullptr &&
        Extensions::NearlyEqualOrLessThan(gap, StatsManager::ENEMY_AGRO_RANGE, Extensions::RangeTolerance)) {
        // The flag is not cleared when the opponent moves out of range again; ResetForMazePlane
        // clears it, and TakeDamage sets it as well.
        HasSpottedEnemy = true;
    }
    if (CanWalk()) {
        DecideWalkingDirection(closest, gap);
    }
    // A frightened enemy uses no ability and starts no attack, but it still walks, away from its
    // opponent if it has spotted one.
    if (FearSeconds > 0) {
        FearSeconds = std::max(0.0F, FearSeconds - dt);
    } else {
        Battler* hero = GameWorld != nullptr ? GameWorld->Hero.get() : nullptr;
        DecideAbility(hero, TransformedDistanceTo(hero));
        const Battler* opponent = InFrontOpponent.Get();
        // The transition is asked for after DecideAbility on purpose: an ability that has just
        // started has changed the state and set AttackDelay, so no ordinary attack follows in the
        // same step.
        if (opponent != nullptr && !opponent->IsDeadInAnyWay() &&
            IsStateTransitionAllowedTo(CharacterState::Attacking)) {
            if (gap >= RangedMinimumGap) {
                StartSkill(EnemySkill::RangedAttack, TransformedPosition, 0, false);
            } else if (gap < MeleeMaximumGap) {
                StartAttack();
            }
        }
    }
    // Tests the state again because a skill or attack started above has ended the walk for this
    // step.
    if (State == CharacterState::Walking) {
        UpdateTransformedPosition(static_cast<float>(MoveSpeed * dt));
    }
}

void Enemy::DecideWalkingDirection(Battler* closest, float gap) {
    if (HasSpottedEnemy && closest != nullptr) {
        // An enemy at 4 with its opponent at 9 gets 1 and walks up; under fear the sign flips and
        // it walks down. Equal positions count as 1.
        const int toward = TransformedPosition <= closest->TransformedPosition ? 1 : -1;
        if (FearSeconds > 0) {
            SetStateDelayed(CharacterState::Walking, -toward);
        } else if (Ability != EnemySkill::RangedAttack && Ability != EnemySkill::RangedBomber) {
            // Enemies without a ranged ability always close in. Ranged ones stand facing the
            // opponent at gaps from 2 to 6 and walk toward it at any other gap.
            SetStateDelayed(CharacterState::Walking, toward);
        } else if (gap >= RangedStandFrom && gap <= RangedStandTo) {
            SetStateDelayed(CharacterState::Idle, toward);
        } else {
            SetStateDelayed(CharacterState::Walking, toward);
        }
        return;
    }
    int direction = WalkingDirection;
    if (Extensions::Rnd().NextDouble() <= ChanceToTurn) {
        direction = -direction;
    }
    SetStateDelayed(CharacterState::Walking, direction);
}

void Enemy::DecideAbility(Battler* hero, float gapToHero) {
    if (hero == nullptr || Health <= 0 || IsDead || State == CharacterState::Dead || FearSeconds > 0) {
        return;
    }
    bool start = false;
    switch (Ability) {
    case EnemySkill::Charge:
        start = CanPerformSkill(Ability) && gapToHero >= ChargeMinimumGap;
        break;
    // Neither is started here: UpdateOnLane starts the ranged attack when an opponent is in front,
    // and TankMode works inside TakeDamage.
    case EnemySkill::RangedAttack:
    case EnemySkill::TankMode:
        return;
    case EnemySkill::ChangeSides:
        // Changes state directly instead of going through StartSkill, so no SkillStarted is raised
        // and AttackDelay stays as it is. An enemy that could attack from where it stands does not
        // cross over.
        if (CanPerformSkill(Ability) && !CanAttack() && State == CharacterState::Idle &&
            ChangeSidesRuleHolds(*hero)) {
            SetState(CharacterState::ChangingSides);
            PutSkillOnCoolDown(Ability);
        }
        return;
    case EnemySkill::RangedBomber:
        start = CanPerformSkill(Ability) && gapToHero >= BomberMinimumGap;
        break;
    default:
        start = CanPerformSkill(Ability);
        break;
    }
    if (start) {
        // The event carries the hero's position at this moment; later movement does not change it.
        StartSkill(Ability, hero->TransformedPosition, 0, false);
    }
}

// Counts the other living enemies within 7 of the hero on each side, leaving this one out, and
// allows a crossing only from the fuller side to the emptier one. With 3 others on the left and 1
// on the right, an enemy on the left may cross. Equal counts, or standing exactly at the hero's
// position, allow none.
bool Enemy::ChangeSidesRuleHolds(Battler& hero) {
    int left = 0;
    int right = 0;
    for (MazeEntity* entity : CorridorEntities()) {
        auto* other = dynamic_cast<Enemy*>(entity);
        if (other == nullptr || other == this || other->IsDeadInAnyWay() ||
            hero.TransformedDistanceTo(other) > ChangeSidesReach) {
            continue;
        }
        // An enemy already crossing to the left counts as left before it arrives, so that several
        // do not fill the same side at once.
        const bool crossingLeftward =
            other->State == CharacterState::ChangingSides && other->WalkingDirection != 1;
        if (other->TransformedPosition < hero.TransformedPosition || crossingLeftward) {
            ++left;
        } else {
            ++right;
        }
    }
    const bool isLeft = TransformedPosition < hero.TransformedPosition;
    return (right < left && isLeft) ||
           (left < right && !isLeft && TransformedPosition > hero.TransformedPosition);
}

void Enemy::CountDownSkillTimes(float dt) {
    for (std::size_t i = 0; i < SkillSlots; ++i) {
        if (SkillCoolDowns[i] > 0) {
            SkillCoolDowns[i] = std::max(0.0, SkillCoolDowns[i] - dt);
        }
        if (SkillActiveTimes[i] > 0) {
            SkillActiveTimes[i] -= dt;
            if (SkillActiveTimes[i] <= 0) {
                // Set to exactly 0 before the event, so that a listener asking SkillActiveTime
                // reads an ended skill. The check above then keeps the event from being raised
                // again until the skill is reactivated.
                SkillActiveTimes[i] = 0;
                SkillActiveTimeEnded.Raise(*this,
                                           EnemySkillTypeEventArgs{.SkillType = static_cast<EnemySkill>(i)});
            }
        }
    }
}

// ---- the ability ----

bool Enemy::CanPerformSkill(EnemySkill skill) {
    // Only the enemy's own ability passes, and only from Walking or Idle, with health left and
    // with both the attack delay and the cool-down run out.
    if (skill != Ability || (State != CharacterState::Walking && State != CharacterState::Idle) ||
        AttackDelay > 0 || Health <= 0 || SkillCoolDowns[SkillIndex(skill)] > 0) {
        return false;
    }
    const Hero* hero = GameWorld != nullptr ? GameWorld->Hero.get() : nullptr;
    if (hero == nullptr || hero->State == CharacterState::CompletedQuest || IsSkillBlockedByHero(skill)) {
        return false;
    }
    const SkillDefinition* definition = DefinitionOf(skill);
    if (definition == nullptr) {
        return false;
    }
    const MazeEntity* target = nullptr;
    // Holds shared ownership of the enemy found, so that the raw target pointer stays valid until
    // the distance has been measured.
    std::shared_ptr<Enemy> found;
    if (definition->RequiresOpponent) {
        target = InFrontOpponent.Get();
    } else if (definition->RequiresInjuredAlly) {
        found = GameWorld->GetClosestInjuredEnemy(TransformedPosition);
        target = found.get();
    } else if (definition->RequiresDefeatedEnemy) {
        found = GameWorld->GetClosestDefeatedEnemy(TransformedPosition);
        target = found.get();
    } else {
        // A skill that needs no target is allowed at any distance; its Range is not looked at.
        return true;
    }
    return target != nullptr &&
           Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(target), definition->Range,
                                             Extensions::RangeTolerance);
}

void Enemy::StartSkill(EnemySkill skillType, double skillX, double skillY, bool isForced) {
    if (IsDead || Health <= 0 || State == CharacterState::Dead) {
        return;
    }
    InCombatTimer = StatsManager::SECONDS_OUT_OF_COMBAT_BEFORE_REGEN;
    if (const SkillDefinition* definition = DefinitionOf(skillType)) {
        SkillCoolDowns[SkillIndex(skillType)] = definition->BaseCooldown;
    }
    AttackDelay = 1 / AttacksPerSecond;
    // A forced start writes the state directly and so passes over the transition rules, though not
    // the check for death above. SkillStarted is raised only when the state was taken.
    if (isForced) {
        State = CharacterState::DoingSkill;
    } else if (IsStateTransitionAllowedTo(CharacterState::DoingSkill)) {
        SetState(CharacterState::DoingSkill);
    } else {
        return;
    }
    SkillStarted.Raise(*this,
                       EnemySkillTypeEventArgs{.SkillType = skillType, .SkillX = skillX, .SkillY = skillY});
}

// Leaves the state alone, so the enemy can keep walking while the skill acts. The skill becomes
// active at once, and SkillActiveTimeStarted is therefore raised before SkillStartedNoAnimation.
void Enemy::StartSkillWithoutAnimation(EnemySkill skillType, double skillX, double skillY) {
    AttackDelay = 1 / AttacksPerSecond;
    InCombatTimer = StatsManager::SECONDS_OUT_OF_COMBAT_BEFORE_REGEN;
    ActivateSkill(skillType);
    SkillStartedNoAnimation.Raise(
        *this, EnemySkillTypeEventArgs{.SkillType = skillType, .SkillX = skillX, .SkillY = skillY});
}

void Enemy::ActivateSkill(EnemySkill skill) {
    if (const SkillDefinition* definition = DefinitionOf(skill)) {
        if (definition->BaseActiveTime > 0) {
            SkillActiveTimes[SkillIndex(skill)] = definition->BaseActiveTime;
        }
        // The cool-down starts together with the active time, not after it: a cool-down of 10 with
        // an active time of 4 leaves 6 when the skill ends. The event below is raised even for a
        // skill without active time.
        SkillCoolDowns[SkillIndex(skill)] = definition->BaseCooldown;
    }
    SkillActiveTimeStarted.Raise(*this, EnemySkillTypeEventArgs{.SkillType = skill});
}

void Enemy::PutSkillOnCoolDown(EnemySkill skill) {
    if (const SkillDefinition* definition = DefinitionOf(skill)) {
        SkillCoolDowns[SkillIndex(skill)] = definition->BaseCooldown;
    }
}

void Enemy::ResetSkillCoolDowns() {
    SkillCoolDowns[SkillIndex(Ability)] = 0;
}

double Enemy::SkillActiveTime(EnemySkill skill) const {
    return SkillActiveTimes[SkillIndex(skill)];
}

// Certain effects on the hero switch off a matching ability. CanPerformSkill asks this before
// every start, so an effect gained in mid-quest counts from the next attempt.
bool Enemy::IsSkillBlockedByHero(EnemySkill skill) {
    const Hero* hero = GameWorld != nullptr ? GameWorld->Hero.get() : nullptr;
    if (hero == nullptr) {
        return false;
    }
    switch (skill) {
    case EnemySkill::ChangeSides:
        return hero->GetSpecialEffect(SpecialEffectCategory::BlockSneakyEnemies) != nullptr;
    case EnemySkill::TankMode:
        return hero->GetSpecialEffect(SpecialEffectCategory::DamagePenetratesProtectors) != nullptr;
    case EnemySkill::Reviver:
        return hero->GetSpecialEffect(SpecialEffectCategory::DefeatedEnemiesNoRevive) != nullptr;
    case EnemySkill::Healer:
        return hero->GetSpecialEffect(SpecialEffectCategory::EnemiesNoHeal) != nullptr;
    default:
        return false;
    }
}

// Only announces the hit; damage and timers are left to the code that calls it or listens.
void Enemy::DoSkillHit(EnemySkill skill) {
    SkillHit.Raise(*this, EnemySkillTypeEventArgs{.SkillType = skill});
}

void Enemy::DoSkillMissed(EnemySkill skill) {
    SkillMissed.Raise(*this, EnemySkillTypeEventArgs{.SkillType = skill});
}

void Enemy::StopSkillEffect(EnemySkill skill) {
    SkillEffectStopped.Raise(*this, EnemySkillTypeEventArgs{.SkillType = skill});
}

// ---- damage and the attack roll ----

double Enemy::TakeDamage(Battler* attacker, double damage, bool isCritical, bool isPoison) {
    if (Ability == EnemySkill::TankMode) {
        const auto bonus = StatsManager::Instance().GetEnemySkillBonus(*this, EnemySkill::TankMode);
        if (!bonus.empty()) {
            // The reduction is a percentage and comes before the hero's bonuses: 50 damage with a
            // bonus of 40 becomes 30.
            damage -= bonus[0] * damage * 0.01;
        }
    }
    const Hero* hero = GameWorld != nullptr ? GameWorld->Hero.get() : nullptr;
    // Only the hero's own blows get the bonuses below and are recorded; those of a construct get
    // neither.
    const bool byHero = hero != nullptr && attacker == hero;
    if (byHero) {
        const auto raise = [&](SpecialEffectCategory category) {
            if (const SpecialEffect* effect = hero->GetSpecialEffect(category)) {
                // Each effect multiplies what the earlier ones left: 100 damage with effects of 20
                // and 10 becomes 132, not 130.
                damage *= 1 + effect->Amount * 0.01;
            }
        };
        // The two boss bonuses exclude each other, so a super boss that is also marked as a boss
        // gets only the first.
        if (IsSuperBoss) {
            raise(SpecialEffectCategory::EpicBossDamage);
        } else if (IsBoss) {
            raise(SpecialEffectCategory::BossDamage);
        }
        raise(CategoryEffect(Category));
        for (const Simulation::EnemySpecial species : EnumValues<Simulation::EnemySpecial>()) {
            // EnemySpecial holds flags, so an enemy marked both Wild and Canine collects both
            // bonuses.
            if (species != Simulation::EnemySpecial::None && HasFlag(EnemySpecial, species)) {
                if (const auto effect = SpeciesEffect(species)) {
                    raise(*effect);
                }
            }
        }
    }
    // The base adds the curse and caps the blow at the health left, so the damage recorded below
    // leaves out any excess.
    const double taken = Battler::TakeDamage(attacker, damage, isCritical, isPoison);
    HasSpottedEnemy = true;
    if (taken > 0) {
        // Only damage that was really taken ends the fear, whereas a blow of 0 still makes the
        // enemy aware of its opponent.
        FearSeconds = 0;
        if (byHero) {
            GameWorld->RecordDamageDealt(taken, isCritical);
        }
    }
    return taken;
}

Attack Enemy::GetAttackResult(Battler* other, bool guaranteedHit, double attackModifier,
                              double defenseModifier, double damageModifier) {
    Attack attack(this, other);
    attack.Range = AttackRange;
    attack.AttackResult = AttackResult::Missed;
    auto& random = Extensions::Rnd();
    if (GetHitChance(other, attackModifier, defenseModifier) >= random.NextDouble() || guaranteedHit) {
        attack.AttackResult = AttackResult::Hit;
        // A WeaponDamage of 8 with modifier 1.5 gives 12, spread from 9 to 15; the result is
        // rounded up and is at least 1.
        attack.Damage = std::max(
            1.0, std::ceil(Extensions::NextDouble(random, 0.75, 1.25) * WeaponDamage * damageModifier));
    }
    Hero* hero = GameWorld != nullptr ? GameWorld->Hero.get() : nullptr;
    if (hero != nullptr && other == hero) {
        // Only the hero can block or parry. The block is drawn first and overrides even a
        // guaranteed hit; a parry is looked for only when the block has failed and the attack
        // would land.
        if (hero->GetBlockChance() >= random.NextDouble()) {
            attack.AttackResult = AttackResult::Blocked;
        } else if (attack.AttackResult == AttackResult::Hit) {
            // A parry replaced this frame is dead but still listed before the new one: look for a live one.
            std::shared_ptr<SkillEffect> parry;
            for (const auto& effect : GameWorld->SkillEffects) {
                if (effect != nullptr && !effect->IsDead && effect->Owner.Get() == hero &&
                    effect->SkillDefinition != nullptr &&
                    effect->SkillDefinition->SkillType == SkillType::Parry) {
                    parry = effect;
                    break;
                }
            }
            if (parry != nullptr) {
                const auto bonus = StatsManager::Instance().GetSkillBonus(SkillType::Parry, parry->Level);
                const double share = bonus.empty() ? 0 : bonus[0];
                attack.AttackResult = AttackResult::Parried;
                // The damage becomes the share thrown back: 20 rolled with a bonus of 150 gives
                // 30, which ResolveAttackAgainst later deals to this enemy.
                attack.Damage = std::max(1.0, share * 0.01 * attack.Damage);
                hero->DoSkillHit(SkillType::Parry);
                // Ending the effect at the roll, not at the hit frame, keeps one parry from
                // answering a second attack.
                parry->Die();
            }
        }
    }
    return attack;
}

// ---- the maze ----

void Enemy::ResetForMazePlane() {
    EndCorridorAbilities();
    IsTransformed = false;
    InFront = nullptr;
    InFrontOpponent = nullptr;
    // The dead stay dead and a consumed enemy becomes dead, so neither wanders again. A living one
    // keeps its current Health, wounds included.
    if (State == CharacterState::Dead) {
        Health = 0;
        IsDead = true;
    } else if (HasBeenConsumed) {
        Health = 0;
        State = CharacterState::Dead;
        IsDead = true;
    } else {
        SkillCoolDowns[SkillIndex(Ability)] = 0;
        AttackDelay = 0;
        IsDead = false;
        IsBeingConsumed = false;
        HasSpottedEnemy = false;
        HasBeenConsumed = false;
        IsGood = false;
        // Written directly, so the transition rules are not asked and the enemy leaves whatever
        // living state it was in.
        State = CharacterState::Idle;
        IsTargetable = true;
        IsBlocking = true;
        IsStealthed = false;
    }
}

void Enemy::EndCorridorAbilities() {
    if (GameWorld == nullptr) {
        return;
    }
    // Effects made during this step still wait in the queue; they would start in the old corridor.
    const auto end = [this](const std::vector<std::shared_ptr<SkillEffect>>& effects) {
        for (const auto& effect : effects) {
            if (effect != nullptr && !effect->IsDead && effect->Owner.Get() == this &&
                effect->SkillDefinition != nullptr &&
                IsCorridorAbility(effect->SkillDefinition->EnemySkillType)) {
                effect->Die();
            }
        }
    };
    end(GameWorld->SkillEffects);
    end(GameWorld->SkillEffectsToAdd);
}

void Enemy::UpdateInMaze(float dt) {
    if (MazeLane == nullptr || IsDead || State == CharacterState::Dead) {
        return;
    }
    // Besides turning at obstacles, an enemy may choose again at random in any step. This also
    // lets a surrounded one try again, since it has no movement case below.
    if (Extensions::Rnd().NextDouble() <= CHANCE_TO_CHANGE_MAZE_DIRECTION) {
        SetNewMazeDirection(dt);
    }
    const auto step = static_cast<float>(MoveSpeed * dt);
    switch (CurrentMazeDirection) {
    case MazeDirection::North:
        WorldY -= step;
        // The move is made first and taken back if it passes the limit; the new direction is used
        // from the next step on. The other three directions work the same way.
        if (WorldY < GetMoveConstraintValue(MazeDirection::North)) {
            WorldY += step;
            SetNewMazeDirection(dt);
        }
        break;
    case MazeDirection::South:
        WorldY += step;
        if (WorldY > GetMoveConstraintValue(MazeDirection::South)) {
            WorldY -= step;
            SetNewMazeDirection(dt);
        }
        break;
    case MazeDirection::East:
        WorldX += step;
        if (WorldX > GetMoveConstraintValue(MazeDirection::East)) {
            WorldX -= step;
            SetNewMazeDirection(dt);
        }
        break;
    case MazeDirection::West:
        WorldX -= step;
        if (WorldX < GetMoveConstraintValue(MazeDirection::West)) {
            WorldX += step;
            SetNewMazeDirection(dt);
        }
        break;
    default:
        break;
    }
    CalculateMazeCell();
}

float Enemy::GetMoveConstraintValue(MazeDirection direction) {
    if (MazeLane == nullptr) {
        // Without a lane the limit is the enemy's own position, which leaves no room to move.
        return direction == MazeDirection::North || direction == MazeDirection::South ? WorldY : WorldX;
    }
    const auto& entities = MazeLane->Entities;
    const bool before = direction == MazeDirection::North || direction == MazeDirection::West;
    const bool alongY = direction == MazeDirection::North || direction == MazeDirection::South;
    // Expects the lane's entities sorted from north to south or west to east, with LaneIndex as
    // this enemy's own slot. Stopping at the neighbour keeps enemies from walking past each other,
    // which would break that order.
    const int neighbour = before ? LaneIndex - 1 : LaneIndex + 1;
    if (neighbour >= 0 && neighbour < static_cast<int>(entities.size())) {
        const MazeEntity* next = entities[static_cast<std::size_t>(neighbour)];
        return alongY ? next->WorldY : next->WorldX;
    }
    const MazeCoordinate& end = before ? MazeLane->Start : MazeLane->End;
    // With no neighbour on that side, the middle of the lane's end cell is the limit.
    return MiddleOfCell(alongY ? end.CellY : end.CellX);
}

void Enemy::SetNewMazeDirection(float dt) {
    const auto step = static_cast<float>(MoveSpeed * dt);
    PossibleMazeDirections.clear();
    if (MazeLane != nullptr) {
        if (MazeLane->IsHorizontal()) {
            // A direction is offered only if a whole step fits. With the western limit at 3.0, an
            // enemy at 3.1 with a step of 0.2 would reach 2.9, so west is left out.
            if (GetMoveConstraintValue(MazeDirection::East) >= WorldX + step) {
                PossibleMazeDirections.push_back(MazeDirection::East);
            }
            if (GetMoveConstraintValue(MazeDirection::West) <= WorldX - step) {
                PossibleMazeDirections.push_back(MazeDirection::West);
            }
        } else {
            if (GetMoveConstraintValue(MazeDirection::South) >= WorldY + step) {
                PossibleMazeDirections.push_back(MazeDirection::South);
            }
            if (GetMoveConstraintValue(MazeDirection::North) <= WorldY - step) {
                PossibleMazeDirections.push_back(MazeDirection::North);
            }
        }
    }
    if (PossibleMazeDirections.empty()) {
        // With no room on either side the enemy stands still instead of keeping a direction it
        // cannot follow.
        CurrentMazeDirection = MazeDirection::Surrounded;
        return;
    }
    // The drawn number is used directly as an index, so Next has to exclude its upper bound: two
    // directions give 0 or 1.
    const int index = Extensions::Rnd().Next(0, static_cast<int>(PossibleMazeDirections.size()));
    CurrentMazeDirection = PossibleMazeDirections[static_cast<std::size_t>(index)];
}

} // namespace Brindlemoor::Simulation
