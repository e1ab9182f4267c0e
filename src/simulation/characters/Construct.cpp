/*
 * Supplies the state rules and attack roll of allies raised for the hero, and the step that
 * skeletons share. BeginSkeletonStep runs the battler's own step and sets the speed; after it, a
 * skeleton can settle its direction with WalkToPlace and set ShouldAttack. EndSkeletonStep then
 * starts the attack or walks, so it has to come last.
 */
#include "simulation/characters/Construct.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/QuestObjectiveItem.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Simulation {

namespace {
// A skeleton walks this much faster than the hero until it reaches its place.
constexpr double CatchUpFactor = 1.1;
// Within this gap of its place a skeleton keeps pace with the hero.
constexpr float PlaceReach = 0.5F;
} // namespace

Construct::Construct() = default;

Construct::Construct(Simulation::GameWorld& world) : Battler(world) {}

bool Construct::IsStateTransitionAllowed(CharacterState from, CharacterState to) {
    switch (to) {
    case CharacterState::PreQuest:
    case CharacterState::PickingUp:
    case CharacterState::CompletedQuest:
    case CharacterState::DoingSkill:
    case CharacterState::ExitMazePlane:
    case CharacterState::EnterMazePlane:
        return false;
    case CharacterState::Walking:
        return CanWalk();
    case CharacterState::Idle:
        return from != CharacterState::Dead;
    case CharacterState::Attacking:
        return CanAttack();
    case CharacterState::Hurt:
        return CanBeHurt();
    default:
        return true;
    }
}

Attack Construct::GetAttackResult(Battler* other, bool guaranteedHit, double attackModifier,
                                  double defenseModifier, double damageModifier) {
    Attack attack(this, other);
    attack.Range = AttackRange;
    attack.AttackResult = AttackResult::Missed;
    auto& random = Extensions::Rnd();
    // A guaranteed hit still draws the random number, because the roll is the left operand. Damage
    // is rounded up and is at least 1: a WeaponDamage of 10 with modifier 1 gives about 8 to 13.
    if (GetHitChance(other, attackModifier, defenseModifier) >= random.NextDouble() || guaranteedHit) {
        attack.AttackResult = AttackResult::Hit;
        attack.Damage = std::max(
            1.0, std::ceil(WeaponDamage * damageModifier * Extensions::NextDouble(random, 0.75, 1.25)));
    }
    return attack;
}

void Construct::SetUpSkeleton(const char* name) {
    IsGood = true;
    // With both flags off, the scans in Battler::Update pass over a skeleton, so it neither holds
    // up other battlers nor becomes their opponent.
    IsTargetable = false;
    IsBlocking = false;
    Size = Managers::StatsManager::DEFAULT_SIZE + 0.2F;
    Name = name;
}

bool Construct::BeginSkeletonStep(float dt, bool& isAttacking) {
    Battler::Update(dt);
    const Hero* hero = GameWorld != nullptr ? GameWorld->Hero.get() : nullptr;
    if (State == CharacterState::Dead || hero == nullptr) {
        return false;
    }
    MoveSpeed = hero->MoveSpeed;
    isAttacking = State == CharacterState::Attacking;
    if (!isAttacking) {
        // Outside an attack the skeleton starts each step faster, 2.2 for a hero speed of 2;
        // WalkToPlace brings it back to the hero's speed once it is in place.
        MoveSpeed = hero->MoveSpeed * CatchUpFactor;
    }
    return true;
}

void Construct::EndSkeletonStep(float dt, bool wasAttacking) {
    if (State == CharacterState::Dead) {
        return;
    }
    if (!wasAttacking && ShouldAttack && CanAttack()) {
        if (const Battler* opponent = InFrontOpponent.Get()) {
            // Turns to face the opponent before the attack starts; an equal position counts as
            // facing higher positions.
            SetWalkingDirection(opponent->TransformedPosition >= TransformedPosition ? 1 : -1);
        }
        StartAttack();
    }
    const auto step = static_cast<float>(MoveSpeed * dt);
    // The way is tested before the step because UpdateTransformedPosition would switch a blocked
    // skeleton to Idle.
    if (GetWalkingBlocker(TransformedPosition + static_cast<float>(WalkingDirection) * step) == nullptr &&
        State == CharacterState::Walking) {
        UpdateTransformedPosition(step);
    }
}

MazeEntity* Construct::SkeletonWalkingBlocker(float newPosition) {
    MazeEntity* blocker = MazeEntity::GetWalkingBlocker(newPosition);
    if (dynamic_cast<TreasureChest*>(blocker) != nullptr ||
        dynamic_cast<QuestObjectiveItem*>(blocker) != nullptr) {
        return blocker;
    }
    return nullptr;
}

void Construct::WalkToPlace(const Battler& hero, float point) {
    if (Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(point), PlaceReach,
                                          Extensions::RangeTolerance)) {
        // Within reach of its place it takes over the hero's speed and direction, so the gap
        // between them holds.
        MoveSpeed = hero.MoveSpeed;
        const bool walkOn = State != CharacterState::Walking || hero.State == CharacterState::Walking;
        SetStateDelayed(walkOn ? CharacterState::Walking : CharacterState::Idle, hero.WalkingDirection);
    } else {
        SetStateDelayed(CharacterState::Walking, point >= TransformedPosition ? 1 : -1);
    }
}

} // namespace Brindlemoor::Simulation
