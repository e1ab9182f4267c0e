#pragma once
// The game's mixer "MasterMixer": music goes through its group "Music", effects through "Sound
// Effects", and the exposed values "MusicVolume" and "SoundEffectsVolume" set the two groups' gains in
// decibels (-80 is silent).
//
//     AudioMixer::Load("MasterMixer")->SetFloat("MusicVolume", -80);
//     ApplySoundOptions(AppStateManager::Instance().AppState.SoundOptions);

#include "engine/audio/Audio.h"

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

    // Sets an exposed value in decibels; false for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float decibels);
    [[nodiscard]] std::optional<float> GetFloat(std::string_view name) const;
};

// Sets both exposed volumes from stored options (0 to 1 each).
void ApplySoundOptions(const Simulation::SoundOptions& options);

} // namespace Brindlemoor::Audio
