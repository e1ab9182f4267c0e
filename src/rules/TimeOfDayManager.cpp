/*
 * Maps each single time of day to a fixed point on the clock.
 */
#include "rules/TimeOfDayManager.h"

namespace Brindlemoor::Managers {

float TimeOfDayManager::GetFloatForTimeOfDay(Simulation::TimeOfDay timeOfDay) {
    using enum Simulation::TimeOfDay;
    switch (timeOfDay) {
    case Dawn:
        return 0.15F;
    case SunRise:
        return 0.25F;
    case MidDay:
        return 0.5F;
    case SunSet:
        return 0.75F;
    case Dusk:
        return 0.85F;
    // The end of the day, not 0, so values rise from Dawn on.
    case Midnight:
        return 1.0F;
    default:
        return 0.5F;
    }
}

} // namespace Brindlemoor::Managers
