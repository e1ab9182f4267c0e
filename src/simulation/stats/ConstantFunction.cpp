/*
 * Returns the stored value whatever the level or percentage, rounded half to even on request, with
 * no limits applied.
 */
#include "simulation/stats/ConstantFunction.h"

#include "support/Extensions.h"

namespace Brindlemoor::Simulation {

double ConstantFunction::Compute(double /*x*/, bool roundToInteger) const {
    return roundToInteger ? Extensions::RoundHalfEven(Value) : Value;
}

double ConstantFunction::Compute(double x, bool roundToInteger, double /*percentageToAdd*/) const {
    return Compute(x, roundToInteger);
}

} // namespace Brindlemoor::Simulation
