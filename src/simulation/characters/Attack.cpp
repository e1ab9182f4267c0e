/*
 * Binds an attack to its two battlers, leaving range, damage and result at defaults.
 */
#include "simulation/characters/Attack.h"

#include "simulation/characters/Battler.h"

namespace Brindlemoor::Simulation {

Attack::Attack(Battler* attacker, Battler* attackee) : AttackerRef(attacker), AttackeeRef(attackee) {}

} // namespace Brindlemoor::Simulation
