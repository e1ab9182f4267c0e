/*
 * Parses hex colours and builds and inverts 2D affine transforms. A and B hold the image of the x
 * axis, C and D that of the y axis, and E and F the translation.
 */
#include "engine/core/Math.h"

#include <cstring>
#include <numbers>

namespace Brindlemoor::Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

// Accepts # with six or eight digits, and anything else gives white. Alpha stays 1 with six:
// #FF8000 gives 1, 128 / 255 = 0.502, 0, 1.
Color Color::FromHex(const char* hex) {
    if (hex == nullptr || hex[0] != '#') {
        return White();
    }
    const std::size_t length = std::strlen(hex + 1);
    if (length != 6 && length != 8) {
        return White();
    }
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < length / 2; ++i) {
        const int high = HexDigit(hex[1 + 2 * i]);
        const int low = HexDigit(hex[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return White();
        }
        channels[i] = static_cast<float>(high * 16 + low) / 255.0F;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Affine Affine::Inverse() const {
    const float determinant = A * D - B * C;
    // A transform flattened by a zero scale has no inverse; all zeros avoids dividing by 0.
    if (determinant == 0) {
        return {0, 0, 0, 0, 0, 0};
    }
    const float inverse = 1.0F / determinant;
    const float a = D * inverse;
    const float b = -B * inverse;
    const float c = -C * inverse;
    const float d = A * inverse;
    // The translation is undone through the inverted axes: scale 2 with E = 10 gives scale 0.5 and
    // E = -5.
    return {a, b, c, d, -(a * E + c * F), -(b * E + d * F)};
}

// Scales first, then rotates, then moves: 90 degrees with scale (2, 1) sends (1, 0) to about (0,
// 2) before the position is added.
Affine Affine::Compose(Vec2 position, float rotationDegrees, Vec2 scale) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0F;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.X, sine * scale.X, -sine * scale.Y, cosine * scale.Y, position.X, position.Y};
}

} // namespace Brindlemoor::Engine
