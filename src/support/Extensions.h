#pragma once
// Small numeric and text helpers used throughout the game.

#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Extensions {

// ---- floats: the fight's range tests ----

// Not clamped.
float Map(float from, float fromMin, float fromMax, float toMin, float toMax);
float Clamp(float value, float min, float max);

// The tolerance is relative, and absolute only when one side is 0.
bool NearlyEqual(float a, float b, float epsilon);
bool NearlyEqualOrLessThan(float a, float b, float epsilon);
bool NearlyEqualOrGreaterThan(float a, float b, float epsilon);

// The tolerance of every range test of the fight.
inline constexpr float RangeTolerance = 0.01F;

struct LineIntersection {
    float X = 0;
    float Y = 0;
    bool IsOnLine1 = false;
    bool IsOnLine2 = false;
};
// Parallel lines (|denominator| < 1e-5) leave everything at 0 and false.
LineIntersection CheckLineIntersection(float start1X, float start1Y, float end1X, float end1Y, float start2X,
                                       float start2Y, float end2X, float end2Y);

// A mixer level in decibels for a volume 0..1: -80 for exactly 0, else 40 log10(volume).
float MapVolumetoDbAttuenation(float volume);

// ---- doubles ----

inline constexpr double Thousand = 1e3;
inline constexpr double Million = 1e6;
inline constexpr double Billion = 1e9;
inline constexpr double Trillion = 1e12;
inline constexpr double Quadrillion = 1e15;
inline constexpr double Quintillion = 1e18;

double Map(double from, double fromMin, double fromMax, double toMin, double toMax);

// The text of every displayed number: 1500 is "1.5K", 12.345 is "12.34", 1e18 is "1.00e18".
std::string ToGameStringFormat(double value);

// Rounds to the nearest whole number, halves to even.
double RoundHalfEven(double value);

// ---- texts ----

// Drops the last character, if any: the line break after a built list's last line.
void RemoveLastNewLine(std::string& text);
std::string FirstLetterToUpperCase(std::string_view text);

// Appends each line of the text, trimmed of surrounding white space.
void LoadItems(std::vector<std::string>& list, std::string_view text);

} // namespace Brindlemoor::Extensions
