/*
 * Builds a blocking marker that cannot be targeted, assigning State directly because the class's
 * own transition rule refuses every change, even one to Idle.
 */
#include "simulation/mazes/PlayerTargetMazeEntity.h"

#include "rules/StatsManager.h"

namespace Brindlemoor::Simulation {

PlayerTargetMazeEntity::PlayerTargetMazeEntity() {
    State = CharacterState::Idle;
    WalkingDirection = 0;
    IsTargetable = false;
    IsBlocking = true;
    Size = Managers::StatsManager::DEFAULT_SIZE;
}

PlayerTargetMazeEntity::PlayerTargetMazeEntity(Simulation::GameWorld& world) : PlayerTargetMazeEntity() {
    GameWorld = &world;
}

} // namespace Brindlemoor::Simulation
