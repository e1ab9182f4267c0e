/*
 * Decides for an archer, on the steps where Skeleton::Update asks, whom it fights, whether it
 * shoots and where it stands. Without a world or a hero it changes nothing.
 */
#include "simulation/characters/SkeletonArcher.h"

#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"

namespace Brindlemoor::Simulation {

SkeletonArcher::SkeletonArcher() : Skeleton("SkeletonArcher") {}

SkeletonArcher::SkeletonArcher(Simulation::GameWorld& world) : Skeleton(world, "SkeletonArcher") {}

void SkeletonArcher::DecideWalkingDirection() {
    const Hero* hero = GameWorld != nullptr ? GameWorld->Hero.get() : nullptr;
    if (hero == nullptr) {
        return;
    }
    Battler* target = ClosestEnemy(*hero);
    InFrontOpponent = target;
    // The archer shoots from its place behind the hero; an enemy never draws it forward.
    ShouldAttack =
        target != nullptr && Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(target), AttackRange,
                                                               Extensions::RangeTolerance);
    // Order spaces the archers 1.25 apart, starting 3.5 behind the hero. With the hero at 10 and
    // Order 2 the distance is 6: the place is 4 when the direction is 1 and 16 when it is -1.
    const float point = hero->TransformedPosition - (static_cast<float>(Order) * 1.25F + 3.5F) *
                                                        static_cast<float>(hero->WalkingDirection);
    WalkToPlace(*hero, point);
}

} // namespace Brindlemoor::Simulation
