#pragma once

#include "simulation/characters/Skeleton.h"

namespace Brindlemoor::Simulation {

// Keeps a place in front of the hero and leaves it to meet an enemy that comes near the hero.
class SkeletonWarrior : public Skeleton {
public:
    SkeletonWarrior();
    explicit SkeletonWarrior(Simulation::GameWorld& world);

    void DecideWalkingDirection() override;
};

} // namespace Brindlemoor::Simulation
