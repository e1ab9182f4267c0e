#pragma once

#include "simulation/stats/IStatFunction.h"

namespace Brindlemoor::Simulation {

// The same value at every level; a percentage never raises it.
class ConstantFunction final : public IStatFunction {
public:
    explicit ConstantFunction(double value) : Value(value) {}

    [[nodiscard]] double Compute(double x, bool roundToInteger) const override;
    [[nodiscard]] double Compute(double x, bool roundToInteger, double percentageToAdd) const override;

    double Value = 0;
};

} // namespace Brindlemoor::Simulation
