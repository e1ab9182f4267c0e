#pragma once
// The fight's light by the world's day clock: the sun's colour and strength, the hero's own light
// (stronger as the scene gets darker), the lights that walk beside moving views, and the reading of the
// colour ramp from its picture.
//
// The ramp (TimeOfDayManager.TimeOfDayColors) runs from the light at midday to the light at midnight;
// the clock runs 0 to 1 with midday at 0.5, so both ends of the clock are midnight.

#include "rules/TimeOfDayManager.h"
#include "shell/objects/BaseGameObject.h"

#include <string>

namespace Brindlemoor::Engine {
class PointLight;
class SunLight;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene {

// The ramp's colour for a clock value; white while the ramp is unset.
Managers::TimeOfDayManager::Color GetColorForTimeOfDay(float timeOfDay);
// The mean of the colour's red, green and blue.
float Brightness(const Managers::TimeOfDayManager::Color& color);

class SunlightGameObject : public BaseGameObject {
public:
    Engine::SunLight* Sunlight = nullptr;

    // Colours and dims the sun for the world's clock now.
    void SetColorForDayTime();

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

class HeroLightGameObject : public BaseGameObject {
public:
    Engine::PointLight* HeroLight = nullptr;

    // Brighter as the scene gets darker.
    void SetIntensityForTimeOfDay();

protected:
    // Tints the light by the hero's rodent type.
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

// Keeps the light on its own node beside a moving view.
class LightFollowerGameObject : public BaseGameObject {
public:
    float XOffset = 0;
    float YOffset = 0;
    // The light on this node, looked up each time the follower is enabled.
    Engine::PointLight* Light = nullptr;

    // Stands the light at the followed node, XOffset ahead in the walking direction (-1 or 1; 0
    // straight above or below) and YOffset up.
    void Follow(const Engine::Node& toFollow, int walkingDirection);

protected:
    void OnEnabled() override;
};

// Fills the colour ramp from the first row of its picture when enabled, then switches itself off.
class TimeOfDayColorInitGameObject : public BaseGameObject {
public:
    static constexpr int RampWidth = 560;
    std::string ImagePath = "Images/UI/time_of_day_colors";

protected:
    void OnEnabled() override;
};

} // namespace Brindlemoor::GameObjects::CombatScene
