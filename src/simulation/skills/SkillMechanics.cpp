/*
 * Advances the clocks stored in an effect, so each function should run once per step.
 */
#include "simulation/skills/SkillMechanics.h"

#include "simulation/skills/SkillEffect.h"

namespace Brindlemoor::Simulation::Skills {

bool TimedLifeOver(SkillEffect& effect, float dt) {
    effect.TimeAlive += dt;
    return effect.TimeAlive >= effect.TimeToLive;
}

bool DamageTickDue(SkillEffect& effect, float dt, float damageRate) {
    effect.Counter += dt;
    // The remainder carries over: 0.45 + 0.1 at rate 0.5 leaves 0.05. One call yields at most one
    // tick.
    if (effect.Counter >= damageRate) {
        effect.Counter -= damageRate;
        return true;
    }
    return false;
}

} // namespace Brindlemoor::Simulation::Skills
