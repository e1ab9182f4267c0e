#pragma once

#include "simulation/characters/Construct.h"

namespace Brindlemoor::Simulation {

// Keeps a place behind the hero and shoots from there.
class SkeletonArcher : public Construct {
public:
    SkeletonArcher();
    explicit SkeletonArcher(Simulation::GameWorld& world);

    void Update(float dt) override;
    MazeEntity* GetWalkingBlocker(float newPosition) override;
    virtual void DecideWalkingDirection();
};

} // namespace Brindlemoor::Simulation
