/*
 * Pins down what the constant, piecewise and polynomial curves return at the levels, limits and
 * halves where a small change in the arithmetic would show. The main test builds the curves once,
 * pairs deferred calls with expected values and runs them in one loop. Two shorter tests set
 * limits on a piecewise curve and read back how a polynomial stores its input.
 */
#include "simulation/stats/ConstantFunction.h"
#include "simulation/stats/PiecewiseFunction.h"
#include "simulation/stats/PolynomialFunction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation {
namespace {

struct CurveCase {
    std::string Name;
    std::function<double()> Evaluate;
    double Expected;
};

PolynomialFunction Capped(std::initializer_list<double> factors, std::optional<double> maxValue,
                          std::optional<double> minValue = std::nullopt) {
    PolynomialFunction curve(factors);
    curve.MaxValue = maxValue;
    curve.MinValue = minValue;
    return curve;
}

TEST(StatFunctionsTest, CurvesGiveTheirValuesAtTheEdges) {
    // The values are read as factor and exponent pairs, so this is 5 * x^0 + 2 * x^1, or 5 + 20 =
    // 25 at level 10.
    const PolynomialFunction line({5, 0, 2, 1});
    const PolynomialFunction oddTrailing({5, 0, 2});
    const PolynomialFunction single({7});
    const PolynomialFunction empty(std::span<const double>{});
    const PolynomialFunction capped = Capped({0, 0, 3, 1}, 10);
    // The minimum lies above the maximum here, so 12 comes out at both ends only if the minimum is
    // applied last.
    const PolynomialFunction crossed = Capped({0, 0, 3, 1}, 10, 12);
    // At level 4 the curve gives 12, a percentage of 0.5 makes it 18 and the cap cuts it to 15;
    // capping first would let 18 through.
    const PolynomialFunction cappedAt15 = Capped({0, 0, 3, 1}, 15);
    const PolynomialFunction unlimited({0, 0, 3, 1});
    // Gives x + 0.5, so whole levels land on exact halves: 2.5 goes to 2, 3.5 to 4 and -2.5 to -2.
    const PolynomialFunction halves({0.5, 0, 1, 1});
    const ConstantFunction constant(2.5);
    const PiecewiseFunction orbs(1, 1, 12, 1);
    // The second argument is the exponent on the step count: level 35 holds three full steps of
    // 10, and 3 squared is 9.
    const PiecewiseFunction squared(0, 2, 10, 1);

    // The lambdas capture the curves by reference, so the curves must outlive this list.
    const std::vector<CurveCase> cases{
        {"5 + 2x at 1", [&] { return line.Compute(1, false); }, 7},
        {"5 + 2x at 10", [&] { return line.Compute(10, false); }, 25},
        {"x^0 is 1 at level 0", [&] { return line.Compute(0, false); }, 5},
        {"odd trailing value ignored", [&] { return oddTrailing.Compute(10, false); }, 5},
        {"one value is the zero curve", [&] { return single.Compute(3, false); }, 0},
        {"no values is the zero curve", [&] { return empty.Compute(3, true); }, 0},
        {"below the cap", [&] { return capped.Compute(3, false); }, 9},
        {"at the cap", [&] { return capped.Compute(4, false); }, 10},
        {"far above the cap", [&] { return capped.Compute(1000, false); }, 10},
        {"lower limit wins when crossed, low", [&] { return crossed.Compute(0, false); }, 12},
        {"lower limit wins when crossed, high", [&] { return crossed.Compute(100, false); }, 12},
        {"percentage before the cap", [&] { return cappedAt15.Compute(4, false, 0.5); }, 15},
        {"percentage without a cap", [&] { return unlimited.Compute(4, false, 0.5); }, 18},
        {"negative percentage", [&] { return unlimited.Compute(4, false, -0.25); }, 9},
        {"half rounds down to even", [&] { return halves.Compute(2, true); }, 2},
        {"half rounds up to even", [&] { return halves.Compute(3, true); }, 4},
        {"negative half rounds to even", [&] { return halves.Compute(-3, true); }, -2},
        {"rounding after the percentage", [&] { return unlimited.Compute(1, true, 0.5); }, 4},
        {"constant unrounded", [&] { return constant.Compute(99, false); }, 2.5},
        {"constant rounded", [&] { return constant.Compute(99, true); }, 2},
        {"constant ignores a percentage", [&] { return constant.Compute(1, false, 3.0); }, 2.5},
        {"orbs at level 0", [&] { return orbs.Compute(0, true); }, 1},
        {"orbs at 11.99 still step 0", [&] { return orbs.Compute(11.99, true); }, 1},
        {"orbs at 12", [&] { return orbs.Compute(12, true); }, 2},
        {"orbs at 23", [&] { return orbs.Compute(23, true); }, 2},
        {"orbs at 24", [&] { return orbs.Compute(24, true); }, 3},
        {"orbs raised by a half", [&] { return orbs.Compute(24, false, 0.5); }, 4.5},
        {"steps are powered", [&] { return squared.Compute(35, false); }, 9},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.Evaluate(), c.Expected) << c.Name;
    }
}

TEST(StatFunctionsTest, PiecewiseLimitsApplyAfterThePercentage) {
    PiecewiseFunction curve(1, 1, 12, 1);
    curve.MaxValue = 3;
    EXPECT_DOUBLE_EQ(curve.Compute(1000, false), 3);
    // Level 24 gives 3, and a percentage of 10 multiplies that by 11 to 33 before the limit brings
    // it back to 3.
    EXPECT_DOUBLE_EQ(curve.Compute(24, false, 10), 3);
    curve.MinValue = 2;
    EXPECT_DOUBLE_EQ(curve.Compute(0, false), 2);
}

TEST(StatFunctionsTest, PolynomialSplitsPairsIntoFactorsAndExponents) {
    const PolynomialFunction curve({1, 2, 3, 4, 5});
    EXPECT_EQ(curve.Factors, (std::vector<double>{1, 3}));
    EXPECT_EQ(curve.Exponents, (std::vector<double>{2, 4}));
    EXPECT_FALSE(curve.MaxValue.has_value());
    EXPECT_FALSE(curve.MinValue.has_value());
}

} // namespace
} // namespace Brindlemoor::Simulation
