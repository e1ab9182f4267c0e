#pragma once
// The day clock's values and the light colour ramp. The world sets its clock from a quest's time of
// day; the fight's lights read the ramp, which the shell fills from an image. Plain data: nothing here
// knows a screen.

#include "simulation/Types.h"
#include "support/Singleton.h"

#include <optional>
#include <vector>

namespace Brindlemoor::Managers {

class TimeOfDayManager : public Singleton<TimeOfDayManager> {
public:
    // Straight colour, each channel 0 to 1.
    struct Color {
        float R = 1;
        float G = 1;
        float B = 1;
        float A = 1;

        bool operator==(const Color&) const = default;
    };

    TimeOfDayManager() = default;

    void Initialize() {}

    // The clock value (0 to 1) at which a quest of that time of day starts; 0.5 for no flag or several.
    [[nodiscard]] static float GetFloatForTimeOfDay(Simulation::TimeOfDay timeOfDay);

    // The ramp from the light at midday (first) to the light at midnight (last); unset until the shell
    // has read it.
    std::optional<std::vector<Color>> TimeOfDayColors;
};

} // namespace Brindlemoor::Managers
