#pragma once
// Lights of the world. The sun gives every lit world item its colour; point lights add to it around
// their node, fading to nothing at their radius. The interface is never lit. However dark the sun,
// no channel of the light falls below NightFloor, so that a night scene stays readable.

#include "engine/core/Node.h"

namespace Brindlemoor::Engine {

class SunLight : public Component {
public:
    static constexpr float NightFloor = 0.4F;
    Color Tint = Color::White();
    float Intensity = 1;
};

class PointLight : public Component {
public:
    Color Tint = Color::White();
    float Intensity = 1;
    float Radius = 3; // world units
};

} // namespace Brindlemoor::Engine
