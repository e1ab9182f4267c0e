#pragma once

#include "simulation/stats/IStatFunction.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace Brindlemoor::Simulation {

// A sum of power terms: Factors[i] × x^Exponents[i].
class PolynomialFunction final : public IStatFunction {
public:
    // Pairs of (factor, exponent); an odd trailing value is ignored, fewer than two give the zero curve.
    explicit PolynomialFunction(std::span<const double> factors);
    PolynomialFunction(std::initializer_list<double> factors)
        : PolynomialFunction(std::span<const double>(factors.begin(), factors.size())) {}

    [[nodiscard]] double Compute(double x, bool roundToInteger) const override;
    [[nodiscard]] double Compute(double x, bool roundToInteger, double percentageToAdd) const override;

    std::vector<double> Factors;
    std::vector<double> Exponents;
    std::optional<double> MaxValue;
    std::optional<double> MinValue;

private:
    [[nodiscard]] double InitialValue(double x) const;
};

} // namespace Brindlemoor::Simulation
