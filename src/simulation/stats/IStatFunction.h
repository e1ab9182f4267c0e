#pragma once
// A balance number that grows with a level: hero and enemy stats, costs, item bonuses, skill
// strengths, orb rewards. Curves are built once at start-up and only evaluated afterwards.

#include <optional>

namespace Brindlemoor::Simulation {

class IStatFunction {
public:
    virtual ~IStatFunction() = default;

    // The curve at level x, rounded half to even when asked.
    [[nodiscard]] virtual double Compute(double x, bool roundToInteger) const = 0;
    // The same, with the value raised by a fraction (0.25 adds a quarter) before the limits apply.
    [[nodiscard]] virtual double Compute(double x, bool roundToInteger, double percentageToAdd) const = 0;

protected:
    IStatFunction() = default;
    IStatFunction(const IStatFunction&) = default;
    IStatFunction& operator=(const IStatFunction&) = default;
};

// The upper limit first and the lower one last, so the lower one wins when they cross; then the
// rounding, halves to even.
double FinalizeStatValue(double value, const std::optional<double>& maxValue,
                         const std::optional<double>& minValue, bool roundToInteger);

} // namespace Brindlemoor::Simulation
