#include "simulation/characters/EnemyAvailability.h"

#include "support/EnumInfo.h"

namespace Brindlemoor::Simulation {

int EnemyAvailability::TimeOfDayCount() const {
    int count = 0;
    for (const Simulation::TimeOfDay time : EnumValues<Simulation::TimeOfDay>()) {
        if ((static_cast<int>(TimeOfDay) & static_cast<int>(time)) != 0) {
            ++count;
        }
    }
    return count;
}

} // namespace Brindlemoor::Simulation
