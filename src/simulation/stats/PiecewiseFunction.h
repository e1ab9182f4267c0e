/*
 * Describes a stat that stays flat within a step and jumps between steps; both Compute forms pass
 * InitialValue's result through FinalizeStatValue.
 */
#pragma once

#include "simulation/stats/IStatFunction.h"

#include <optional>

namespace Brindlemoor::Simulation {

// A stepped curve: ConstantValue + ValuePerStep × trunc(trunc(x / LevelsPerStep) ^ LevelExponent).
class PiecewiseFunction final : public IStatFunction {
public:
    PiecewiseFunction(double constantValue, double levelExponent, double levelsPerStep, double valuePerStep)
        : ConstantValue(constantValue), LevelExponent(levelExponent), LevelsPerStep(levelsPerStep),
          ValuePerStep(valuePerStep) {}

    [[nodiscard]] double Compute(double x, bool roundToInteger) const override;
    [[nodiscard]] double Compute(double x, bool roundToInteger, double percentageToAdd) const override;

    double ConstantValue = 0;
    double LevelExponent = 0;
    double LevelsPerStep = 0;
    double ValuePerStep = 0;
    std::optional<double> MaxValue;
    std::optional<double> MinValue;

private:
    // With ConstantValue 10, LevelExponent 2, LevelsPerStep 5 and ValuePerStep 3, level 12 gives 2
    // steps, 2^2 = 4, and 10 + 3 × 4 = 22.
    [[nodiscard]] double InitialValue(double x) const;
};

} // namespace Brindlemoor::Simulation
