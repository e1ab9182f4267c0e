#pragma once
// The lasting part of a skill: shared by every use of the skill; per-use state lives in the SkillEffect.

#include "simulation/state/EventArgs.h"

namespace Brindlemoor::Simulation {

class Battler;
class GameWorld;
class SkillEffect;

class SkillEffectLogic {
public:
    SkillEffectLogic() = default;
    virtual ~SkillEffectLogic() = default;

    virtual void Update(Battler& owner, SkillEffect& effect, GameWorld& world, float dt) = 0;
    virtual void Initialize(Battler& /*owner*/, SkillEffect& /*effect*/, GameWorld& /*world*/) {}
    virtual void OwnerStateChanged(Battler& /*owner*/, SkillEffect& /*effect*/,
                                   const CharacterStateEventArgs& /*e*/) {}
    virtual void OwnerDamageTaken(Battler& /*owner*/, SkillEffect& /*effect*/, const DamageEventArgs& /*e*/) {
    }
    virtual void MazePlaneChanged(Battler& /*owner*/, SkillEffect& /*effect*/, GameWorld& /*world*/) {}
    // Called once when the effect dies, whoever ends it, so that what the skill set up on others is undone.
    virtual void EffectDied(Battler& /*owner*/, SkillEffect& /*effect*/) {}
};

} // namespace Brindlemoor::Simulation
