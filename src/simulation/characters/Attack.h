#pragma once
// One attack in flight: rolled when it starts, resolved at the hit frame.

#include "simulation/Types.h"
#include "simulation/mazes/EntityRef.h"

namespace Brindlemoor::Simulation {

class Battler;

class Attack {
public:
    Attack() = default;
    Attack(Battler* attacker, Battler* attackee);

    // The attacker's reach when the attack was rolled.
    double Range = 0;
    double Damage = 0;
    Simulation::AttackResult AttackResult = Simulation::AttackResult::UnDecided;

    // Both read as none once the battler is gone.
    [[nodiscard]] Battler* Attacker() const { return AttackerRef.Get(); }
    [[nodiscard]] Battler* Attackee() const { return AttackeeRef.Get(); }
    void SetAttacker(Battler* attacker) { AttackerRef = attacker; }
    void SetAttackee(Battler* attackee) { AttackeeRef = attackee; }

private:
    EntityRef<Battler> AttackerRef;
    EntityRef<Battler> AttackeeRef;
};

} // namespace Brindlemoor::Simulation
