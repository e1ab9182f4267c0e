#include "simulation/stats/PiecewiseFunction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Brindlemoor::Simulation {

namespace {

// Truncation toward zero to a 32-bit integer. Levels stay far inside the range; values outside it
// are held at its ends rather than left undefined.
double TruncateToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<double>(static_cast<std::int32_t>(std::clamp(value, lowest, highest)));
}

} // namespace

double PiecewiseFunction::InitialValue(double x) const {
    const double steps = TruncateToInt32(x / LevelsPerStep);
    const double powered = TruncateToInt32(std::pow(steps, LevelExponent));
    return ConstantValue + ValuePerStep * powered;
}

double PiecewiseFunction::Compute(double x, bool roundToInteger) const {
    return FinalizeStatValue(InitialValue(x), MaxValue, MinValue, roundToInteger);
}

double PiecewiseFunction::Compute(double x, bool roundToInteger, double percentageToAdd) const {
    const double initial = InitialValue(x);
    return FinalizeStatValue(initial + initial * percentageToAdd, MaxValue, MinValue, roundToInteger);
}

} // namespace Brindlemoor::Simulation
