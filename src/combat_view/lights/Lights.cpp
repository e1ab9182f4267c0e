/*
 * Turns the world's clock into light. Each frame the clock picks a ramp colour, whose brightness
 * raises the sun's intensity and lowers the hero light's. The lookups read the ramp held by the
 * shared TimeOfDayManager, which TimeOfDayColorInitGameObject fills from a picture; before that
 * they get the default colour. The hero light's tint is chosen on enabling, and a follower light
 * moves when Follow is called.
 */
#include "combat_view/lights/Lights.h"

#include "engine/assets/Assets.h"
#include "engine/render/Lights.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/ErrorLog.h"
#include "support/Extensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

using RampColor = Managers::TimeOfDayManager::Color;

Simulation::GameWorld* World() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

Engine::Color ToEngine(const RampColor& color) {
    return {color.R, color.G, color.B, color.A};
}

// The ramp's colour at the world's clock now; white without a world.
RampColor ColorNow() {
    const Simulation::GameWorld* world = World();
    return world != nullptr ? GetColorForTimeOfDay(world->CurrentTimeOfDay) : RampColor{};
}

} // namespace

RampColor GetColorForTimeOfDay(float timeOfDay) {
    const auto& ramp = Managers::TimeOfDayManager::Instance().TimeOfDayColors;
    if (!ramp || ramp->empty()) {
        return {};
    }
    const float t = std::clamp(timeOfDay, 0.0F, 1.0F);
    // Folds the day around midday, so 0.25 and 0.75 both give 0.5. With 560 colours that is
    // position 279.5, which rounds to index 280.
    const float d = std::fabs(t - 0.5F) * 2;
    const auto n = static_cast<float>(ramp->size());
    const float x = Engine::Lerp(0, n - 1, Engine::Clamp01(d));
    // Halves go to even, as the default rounding does.
    const auto i = static_cast<long>(std::nearbyint(x));
    if (i < 0) {
        return ramp->front();
    }
    if (static_cast<std::size_t>(i) >= ramp->size()) {
        return ramp->back();
    }
    return (*ramp)[static_cast<std::size_t>(i)];
}

float Brightness(const RampColor& color) {
    return (color.R + color.G + color.B) / 3;
}

void SunlightGameObject::SetColorForDayTime() {
    if (Sunlight == nullptr) {
        return;
    }
    // Read once, so intensity and tint come from the same colour.
    const RampColor color = ColorNow();
    // The darkest expected brightness, 0.325, gives intensity 0.2, and full white gives 0.8.
    Sunlight->Intensity = Extensions::Map(Brightness(color), 0.325F, 1.0F, 0.2F, 0.8F);
    Sunlight->Tint = ToEngine(color);
}

void SunlightGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    SetColorForDayTime();
}

void HeroLightGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    const Simulation::GameWorld* world = World();
    // The tint is set only here, so a hero who appears later leaves it unchanged until the light
    // is enabled again.
    if (HeroLight == nullptr || world == nullptr || world->Hero == nullptr) {
        return;
    }
    switch (world->Hero->RodentType) {
    case Simulation::RodentType::Beaver:
        HeroLight->Tint = {0.725F, 1, 1, 1};
        break;
    case Simulation::RodentType::Rat:
        HeroLight->Tint = {1, 1, 0.666F, 1};
        break;
    default:
        HeroLight->Tint = Engine::Color::White();
        break;
    }
}

void HeroLightGameObject::SetIntensityForTimeOfDay() {
    if (HeroLight != nullptr) {
        // Subtracting from 1.25 turns the scale round: brightness 0.325 maps to 0.25 and gives
        // 1.0, while white maps to 1.0 and gives 0.25.
        HeroLight->Intensity = 1.25F - Extensions::Map(Brightness(ColorNow()), 0.325F, 1.0F, 0.25F, 1.0F);
    }
}

void HeroLightGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    SetIntensityForTimeOfDay();
}

void LightFollowerGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    Light = GetNode().Get<Engine::PointLight>();
}

void LightFollowerGameObject::Follow(const Engine::Node& toFollow, int walkingDirection) {
    const Engine::Vec2 target = toFollow.WorldPosition();
    GetNode().SetWorldPosition(
        {target.X + XOffset * static_cast<float>(walkingDirection), target.Y + YOffset});
}

void TimeOfDayColorInitGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    ReportFailures("TimeOfDayColorInitGameObject", [this] {
        const auto texture = Engine::Assets::Instance().LoadTexture(ImagePath);
        // A narrower picture is refused; a wider one is used up to its first RampWidth pixels.
        if (texture == nullptr || texture->Width() < RampWidth) {
            throw std::runtime_error("Could not read the time of day colours from " + ImagePath);
        }
        // Built locally and stored as the last step, so a failed load leaves the earlier ramp in
        // place.
        std::vector<RampColor> ramp;
        ramp.reserve(RampWidth);
        for (const Engine::Color& pixel : texture->ReadRow(0)) {
            if (ramp.size() == static_cast<std::size_t>(RampWidth)) {
                break;
            }
            ramp.push_back({pixel.R, pixel.G, pixel.B, pixel.A});
        }
        Managers::TimeOfDayManager::Instance().TimeOfDayColors = std::move(ramp);
    });
    GetNode().SetActive(false);
}

} // namespace Brindlemoor::GameObjects::CombatScene
