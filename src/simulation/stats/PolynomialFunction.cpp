/*
 * Evaluates a sum of powers from two lists of equal length, which the constructor splits from flat
 * pairs and InitialValue walks with one index.
 */
#include "simulation/stats/PolynomialFunction.h"

#include <cmath>

namespace Brindlemoor::Simulation {

PolynomialFunction::PolynomialFunction(std::span<const double> factors) {
    // Comparing i + 1 avoids size() - 1, which would wrap around for an empty span.
    for (std::size_t i = 0; i + 1 < factors.size(); i += 2) {
        Factors.push_back(factors[i]);
        Exponents.push_back(factors[i + 1]);
    }
}

double PolynomialFunction::InitialValue(double x) const {
    double value = 0;
    for (std::size_t i = 0; i < Factors.size(); ++i) {
        // The factors {2, 1, 5, 0} at x = 3 give 2 × 3 + 5 × 1 = 11.
        value += Factors[i] * std::pow(x, Exponents[i]);
    }
    return value;
}

double PolynomialFunction::Compute(double x, bool roundToInteger) const {
    return FinalizeStatValue(InitialValue(x), MaxValue, MinValue, roundToInteger);
}

double PolynomialFunction::Compute(double x, bool roundToInteger, double percentageToAdd) const {
    const double initial = InitialValue(x);
    return FinalizeStatValue(initial + initial * percentageToAdd, MaxValue, MinValue, roundToInteger);
}

} // namespace Brindlemoor::Simulation
