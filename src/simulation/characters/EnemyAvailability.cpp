/*
 * Counts a kind's times of day by testing its combined flags against each value of the enumeration
 * in turn.
 */
#include "simulation/characters/EnemyAvailability.h"

namespace Brindlemoor::Simulation {

int EnemyAvailability::TimeOfDayCount() const {
    int count = 0;
    for (const Simulation::TimeOfDay time : EnumValues<Simulation::TimeOfDay>()) {
        if (HasFlag(TimeOfDay, time)) {
            ++count;
        }
    }
    return count;
}

} // namespace Brindlemoor::Simulation
