#pragma once
// The game's mixer "MasterMixer": music goes through its group "Music", effects through "Sound
// Effects", and the exposed values "MusicVolume" and "SoundEffectsVolume" set the two groups' gains in
// decibels (-80 is silent).
//
//     AudioMixer::Load("MasterMixer")->SetFloat("MusicVolume", -80);
//     ApplySoundOptions(AppStateManager::Instance().AppState.SoundOptions);

#include "engine/audio/Audio.h"

#include <array>
#include <optional>
#include <string_view>

namespace Brindlemoor::Simulation {
struct SoundOptions;
}

namespace Brindlemoor::Audio {

inline constexpr std::string_view MasterMixer = "MasterMixer";
inline constexpr std::string_view MusicGroup = "Music";
inline constexpr std::string_view SoundEffectsGroup = "Sound Effects";
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view SoundEffectsVolume = "SoundEffectsVolume";

class AudioMixer {
public:
    // The mixer of that name; there is one, "MasterMixer".
    static AudioMixer* Load(std::string_view name);

    // The group of that name: "Music" or "Sound Effects".
    [[nodiscard]] static std::optional<Engine::AudioGroup> FindGroup(std::string_view name);

    // Sets an exposed value in decibels; false for a name the mixer does not expose. The group then
    // plays at that value plus its fader.
    bool SetFloat(std::string_view name, float decibels);
    // The exposed value last set.
    [[nodiscard]] std::optional<float> GetFloat(std::string_view name) const;

    // The groups' own faders, below the exposed values: the effects stay under the music, and several
    // at once stay clear of clipping.
    static constexpr float EffectsFader = -6;
    [[nodiscard]] static float Fader(Engine::AudioGroup group);

private:
    // Music, then effects.
    std::array<float, 2> Exposed{};
};

// Sets both exposed volumes from stored options (0 to 1 each).
void ApplySoundOptions(const Simulation::SoundOptions& options);

} // namespace Brindlemoor::Audio
