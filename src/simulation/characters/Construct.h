#pragma once
// An ally raised by a hero skill: the double image, and the base of the two skeletons.

#include "simulation/characters/Battler.h"

namespace Brindlemoor::Simulation {

class Construct : public Battler {
public:
    Construct();
    explicit Construct(Simulation::GameWorld& world);

    // The skeleton's place in the row behind or in front of the hero, 0 for the nearest; set each step.
    int Order = 0;
    // Set by a skeleton's walking decision when its target is within reach.
    bool ShouldAttack = false;

    bool IsStateTransitionAllowed(CharacterState from, CharacterState to) override;
    // Never critical, never blocked or parried.
    Attack GetAttackResult(Battler* other, bool guaranteedHit, double attackModifier, double defenseModifier,
                           double damageModifier) override;

protected:
    // What both skeletons share.
    void SetUpSkeleton(const char* name);
    // The first half of a skeleton's step; false when the step ends here (fallen, or no hero).
    bool BeginSkeletonStep(float dt, bool& isAttacking);
    // The second half: the attack, then the walk.
    void EndSkeletonStep(float dt, bool wasAttacking);
    // Only a chest or a quest item directly in front stops a skeleton.
    MazeEntity* SkeletonWalkingBlocker(float newPosition);
    // Walks to point, or keeps pace with the hero once there.
    void WalkToPlace(const Battler& hero, float point);
};

} // namespace Brindlemoor::Simulation
