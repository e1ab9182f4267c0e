/*
 * Stateless helpers for numbers and text: linear mapping, tolerant float comparison, line
 * crossing, number display and line splitting. The two "or equal" comparisons fall back on
 * NearlyEqual, and ToGameStringFormat rounds through RoundHalfEven. The functions keep nothing
 * between calls, so they can be called in any order.
 */
#include "support/Extensions.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <limits>

namespace Brindlemoor::Extensions {

// The source range must not be empty, since its width is the divisor. Mapping 5 from 0..10 to
// 0..100 gives 50, and 15 gives 150.
float Map(float from, float fromMin, float fromMax, float toMin, float toMax) {
    return (from - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

float Clamp(float value, float min, float max) {
    if (value <= min) {
        return min;
    }
    if (value >= max) {
        return max;
    }
    return value;
}

bool NearlyEqual(float a, float b, float epsilon) {
    // Also settles equal infinities, whose difference would be NaN.
    if (a == b) {
        return true;
    }
    float diff = std::fabs(a - b);
    // Dividing by the sum makes the tolerance relative: 100 and 101 differ by 1/201, about 0.005,
    // and pass at 0.01. With one side at 0 the quotient would always be 1, so the plain difference
    // is kept.
    if (a != 0 && b != 0 && diff >= std::numeric_limits<float>::denorm_min()) {
        diff /= std::fabs(a) + std::fabs(b);
    }
    return diff < epsilon;
}

bool NearlyEqualOrLessThan(float a, float b, float epsilon) {
    return a <= b || NearlyEqual(a, b, epsilon);
}

bool NearlyEqualOrGreaterThan(float a, float b, float epsilon) {
    return a >= b || NearlyEqual(a, b, epsilon);
}

LineIntersection CheckLineIntersection(float start1X, float start1Y, float end1X, float end1Y, float start2X,
                                       float start2Y, float end2X, float end2Y) {
    LineIntersection result;
    const float d1x = end1X - start1X;
    const float d1y = end1Y - start1Y;
    const float d2x = end2X - start2X;
    const float d2y = end2Y - start2Y;
    const float denominator = d1x * d2y - d1y * d2x;
    if (std::fabs(denominator) < 1e-5F) {
        return result;
    }
    const float t = ((start1Y - start2Y) * d2x - (start1X - start2X) * d2y) / denominator;
    const float u = (d1x * (start1Y - start2Y) - d1y * (start1X - start2X)) / denominator;
    result.X = start1X + t * d1x;
    result.Y = start1Y + t * d1y;
    // The bounds are strict, so a crossing exactly at an end point counts as off that line. X and
    // Y are filled in either way.
    result.IsOnLine1 = t > 0 && t < 1;
    result.IsOnLine2 = u > 0 && u < 1;
    return result;
}

float MapVolumetoDbAttuenation(float volume) {
    // The logarithm of 0 is minus infinity, hence the fixed value. A volume of 0.1 gives -40.
    return volume == 0 ? -80.0F : 40.0F * std::log10(volume);
}

double Map(double from, double fromMin, double fromMax, double toMin, double toMax) {
    return (from - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

double RoundHalfEven(double value) {
    // Relies on the default rounding mode of the floating-point environment: 2.5 becomes 2 and 3.5
    // becomes 4.
    return std::nearbyint(value);
}

std::string ToGameStringFormat(double value) {
    // Negative values end here as well, so the logarithm below sees only positive ones.
    if (value <= 0.001) {
        return "0";
    }
    if (value >= Quintillion) {
        // "0.00e0": two decimals, then the exponent without sign or leading zeros.
        auto exponent = static_cast<int>(std::floor(std::log10(value)));
        double mantissa = std::round(value / std::pow(10.0, exponent) * 100.0) / 100.0;
        // Rounding can carry into a new digit: 9.996e18 gives 10.00, which becomes 1.00e19.
        if (mantissa >= 10.0) {
            mantissa /= 10.0;
            ++exponent;
        }
        return fmt::format("{:.2f}e{}", mantissa, exponent);
    }
    struct Scale {
        double Divisor;
        const char* Suffix;
    };
    static constexpr Scale Scales[] = {
        {Quadrillion, "Q"}, {Trillion, "T"}, {Billion, "B"}, {Million, "M"}, {Thousand, "K"}};
    const char* suffix = "";
    // The scales run from largest to smallest, so the first that fits is the right one.
    for (const auto& scale : Scales) {
        if (value >= scale.Divisor) {
            value /= scale.Divisor;
            suffix = scale.Suffix;
            break;
        }
    }
    // Scaled by 100 and rounded halves to even: 12.345 becomes 12.34.
    const double hundredths = RoundHalfEven(value * 100.0);
    std::string text = fmt::format("{:.2f}", hundredths / 100.0);
    // The text has a decimal point at this stage, so the loop stops there at the latest and zeros
    // of the whole part survive: "10.00" becomes "10.", then "10".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text + suffix;
}

void RemoveLastNewLine(std::string& text) {
    if (!text.empty()) {
        text.pop_back();
    }
}

std::string FirstLetterToUpperCase(std::string_view text) {
    std::string result(text);
    if (!result.empty()) {
        result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    }
    return result;
}

void LoadItems(std::vector<std::string>& list, std::string_view text) {
    auto trim = [](std::string_view line) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) {
            line.remove_prefix(1);
        }
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
            line.remove_suffix(1);
        }
        return std::string(line);
    };
    // A final line break adds no extra item, but blank lines between others do: "a\n\nb\n" appends
    // "a", "" and "b".
    while (!text.empty()) {
        const auto end = text.find('\n');
        list.push_back(trim(text.substr(0, end)));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
}

} // namespace Brindlemoor::Extensions
