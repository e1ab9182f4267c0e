/*
 * Limits and rounds a computed stat, as the last step of the curves.
 */
#include "simulation/stats/IStatFunction.h"

#include "support/Extensions.h"

#include <algorithm>

namespace Brindlemoor::Simulation {

double FinalizeStatValue(double value, const std::optional<double>& maxValue,
                         const std::optional<double>& minValue, bool roundToInteger) {
    if (maxValue) {
        value = std::min(value, *maxValue);
    }
    // With maximum 5 and minimum 8, a 6 drops to 5, then rises to 8.
    if (minValue) {
        value = std::max(value, *minValue);
    }
    return roundToInteger ? Extensions::RoundHalfEven(value) : value;
}

} // namespace Brindlemoor::Simulation
