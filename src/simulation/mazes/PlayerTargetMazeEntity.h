#pragma once
// The point the combat auto-player walks the hero to; it never changes state.

#include "simulation/mazes/MazeEntity.h"

namespace Brindlemoor::Simulation {

class PlayerTargetMazeEntity : public MazeEntity {
public:
    PlayerTargetMazeEntity();
    explicit PlayerTargetMazeEntity(Simulation::GameWorld& world);

    bool IsStateTransitionAllowed(CharacterState, CharacterState) override { return false; }
    void Update(float) override {}
};

} // namespace Brindlemoor::Simulation
