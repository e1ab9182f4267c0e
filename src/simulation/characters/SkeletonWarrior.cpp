/*
 * Decides whom a warrior fights, whether it strikes and where it goes, when Skeleton::Update asks.
 * Its place mirrors the archer's, ahead of the hero instead of behind.
 */
#include "simulation/characters/SkeletonWarrior.h"

#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"

namespace Brindlemoor::Simulation {

namespace {
// A warrior meets an enemy that comes this near the hero.
constexpr float MeetReach = 5;
} // namespace

SkeletonWarrior::SkeletonWarrior() : Skeleton("SkeletonWarrior") {}

SkeletonWarrior::SkeletonWarrior(Simulation::GameWorld& world) : Skeleton(world, "SkeletonWarrior") {}

void SkeletonWarrior::DecideWalkingDirection() {
    const Hero* hero = GameWorld != nullptr ? GameWorld->Hero.get() : nullptr;
    if (hero == nullptr) {
        return;
    }
    Battler* target = ClosestEnemy(*hero);
    InFrontOpponent = target;
    // Cleared first, so that an earlier decision to attack does not outlive its target.
    ShouldAttack = false;
    float point = hero->TransformedPosition +
                  (static_cast<float>(Order) * 1.25F + 3.5F) * static_cast<float>(hero->WalkingDirection);
    if (target != nullptr) {
        // Measured from the hero, not the warrior, so warriors are not lured off by distant
        // enemies. The attack test below uses the warrior's own distance and can hold even when
        // the enemy is beyond MeetReach.
        if (Extensions::NearlyEqualOrLessThan(hero->TransformedDistanceTo(target), MeetReach,
                                              Extensions::RangeTolerance)) {
            point = target->TransformedPosition;
        }
        ShouldAttack = Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(target), AttackRange,
                                                         Extensions::RangeTolerance);
    }
    WalkToPlace(*hero, point);
}

} // namespace Brindlemoor::Simulation
