/*
 * Checks the hero's distance on each update while Idle and opens by moving to Attacking, which
 * also stops later updates at the Idle test.
 */
#include "simulation/mazes/TreasureChest.h"

#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"

namespace Brindlemoor::Simulation {

TreasureChest::TreasureChest() {
    IsGood = true;
    IsTargetable = false;
    IsBlocking = true;
    IsStationary = true;
}

TreasureChest::TreasureChest(Simulation::GameWorld& world) : TreasureChest() {
    GameWorld = &world;
}

bool TreasureChest::IsStateTransitionAllowed(CharacterState from, CharacterState /*to*/) {
    return from != CharacterState::Dead;
}

void TreasureChest::Update(float /*dt*/) {
    if (State != CharacterState::Idle || GameWorld == nullptr || GameWorld->Hero == nullptr) {
        return;
    }
    // The tolerance lets a hero who halts at a distance of 1, give or take float rounding, still
    // open the chest.
    if (Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(GameWorld->Hero.get()), OPEN_DISTANCE,
                                          Extensions::RangeTolerance)) {
        SetState(CharacterState::Attacking);
    }
}

} // namespace Brindlemoor::Simulation
