#pragma once

#include "simulation/characters/Construct.h"

namespace Brindlemoor::Simulation {

// Keeps a place in front of the hero and leaves it to meet an enemy that comes near the hero.
class SkeletonWarrior : public Construct {
public:
    SkeletonWarrior();
    explicit SkeletonWarrior(Simulation::GameWorld& world);

    void Update(float dt) override;
    MazeEntity* GetWalkingBlocker(float newPosition) override;
    virtual void DecideWalkingDirection();
};

} // namespace Brindlemoor::Simulation
