#pragma once

#include "simulation/characters/Skeleton.h"

namespace Brindlemoor::Simulation {

// Keeps a place behind the hero and shoots from there.
class SkeletonArcher : public Skeleton {
public:
    SkeletonArcher();
    explicit SkeletonArcher(Simulation::GameWorld& world);

    void DecideWalkingDirection() override;
};

} // namespace Brindlemoor::Simulation
