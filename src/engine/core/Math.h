/*
 * Supplies the small value types the engine computes with. Affine ties them together: it maps Vec2
 * points and chains with other transforms, which is how Node turns local placement into world
 * placement. The arithmetic neither clamps nor checks its input; Clamp01 is there for callers that
 * need a bounded value.
 */
#pragma once
// Plain 2D values of the engine: points, sizes, rectangles, colours and affine transforms.

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Engine {

struct Vec2 {
    float X = 0;
    float Y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] constexpr Vec2 Scaled(Vec2 factors) const { return {X * factors.X, Y * factors.Y}; }
    [[nodiscard]] float Length() const { return std::sqrt(X * X + Y * Y); }
};

struct Rect {
    float X = 0; // left
    float Y = 0; // bottom (y runs up)
    float Width = 0;
    float Height = 0;

    [[nodiscard]] constexpr float Right() const { return X + Width; }
    [[nodiscard]] constexpr float Top() const { return Y + Height; }
    [[nodiscard]] constexpr Vec2 Centre() const { return {X + Width / 2, Y + Height / 2}; }
    // Left and bottom edges belong to the rectangle, right and top do not, so neighbours sharing
    // an edge do not both claim a point on it. With X = 0 and Width = 10, x = 0 is inside and x =
    // 10 is outside.
    [[nodiscard]] constexpr bool Contains(Vec2 point) const {
        return point.X >= X && point.X < X + Width && point.Y >= Y && point.Y < Y + Height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color operator*(const Color& other) const {
        return {R * other.R, G * other.G, B * other.B, A * other.A};
    }
    constexpr bool operator==(const Color&) const = default;
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From "#rrggbb" or "#rrggbbaa"; white for anything else.
    static Color FromHex(const char* hex);
};

// A 2D affine transform: [A C E; B D F].
struct Affine {
    // The defaults are the identity. (A, B) is where the x axis lands, (C, D) the y axis and (E,
    // F) the origin.
    float A = 1;
    float B = 0;
    float C = 0;
    float D = 1;
    float E = 0;
    float F = 0;

    [[nodiscard]] constexpr Vec2 Apply(Vec2 p) const {
        return {A * p.X + C * p.Y + E, B * p.X + D * p.Y + F};
    }
    // Leaves out E and F, so an offset is turned and scaled but not shifted.
    [[nodiscard]] constexpr Vec2 ApplyVector(Vec2 v) const { return {A * v.X + C * v.Y, B * v.X + D * v.Y}; }
    // this after other: (this * other)(p) = this(other(p)).
    [[nodiscard]] constexpr Affine operator*(const Affine& o) const {
        // With A = D = 2, E = 10 here and only a shift E = 3 in the other, the new E is 2 * 3 + 10
        // = 16.
        return {A * o.A + C * o.B, B * o.A + D * o.B,     A * o.C + C * o.D,
                B * o.C + D * o.D, A * o.E + C * o.F + E, B * o.E + D * o.F + F};
    }
    [[nodiscard]] Affine Inverse() const;
    static Affine Compose(Vec2 position, float rotationDegrees, Vec2 scale);
};

inline float Lerp(float from, float to, float t) {
    // t is not clamped: Lerp(0, 10, 1.5) gives 15.
    return from + (to - from) * t;
}
inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

} // namespace Brindlemoor::Engine
