/*
 * Runs the step that summoned skeletons share: BeginSkeletonStep can end it early,
 * DecideWalkingDirection picks place and opponent unless an attack is under way or walking is
 * barred, and EndSkeletonStep finishes it.
 */
#include "simulation/characters/Skeleton.h"

namespace Brindlemoor::Simulation {

Skeleton::Skeleton(const char* name) {
    SetUpSkeleton(name);
}

Skeleton::Skeleton(Simulation::GameWorld& world, const char* name) : Construct(world) {
    SetUpSkeleton(name);
}

void Skeleton::Update(float dt) {
    bool isAttacking = false;
    if (!BeginSkeletonStep(dt, isAttacking)) {
        return;
    }
    if (!isAttacking && CanWalk()) {
        DecideWalkingDirection();
    }
    EndSkeletonStep(dt, isAttacking);
}

MazeEntity* Skeleton::GetWalkingBlocker(float newPosition) {
    return SkeletonWalkingBlocker(newPosition);
}

} // namespace Brindlemoor::Simulation
