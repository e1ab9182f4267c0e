#pragma once
// What both summoned skeletons share: their step and what blocks them. Each kind decides where it
// stands and whom it fights.

#include "simulation/characters/Construct.h"

namespace Brindlemoor::Simulation {

class Skeleton : public Construct {
public:
    void Update(float dt) override;
    MazeEntity* GetWalkingBlocker(float newPosition) override;
    // Chooses the skeleton's place, its opponent and whether it attacks.
    virtual void DecideWalkingDirection() = 0;

protected:
    explicit Skeleton(const char* name);
    Skeleton(Simulation::GameWorld& world, const char* name);
};

} // namespace Brindlemoor::Simulation
