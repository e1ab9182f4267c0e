/*
 * Maps volume names to engine audio groups and sends their gains to the engine. ApplySoundOptions
 * converts stored volumes to decibels and passes them to SetFloat on the one shared mixer, which
 * remembers each value and forwards it with the group's fader added.
 */
#include "shell/audio/AudioMixer.h"

#include "simulation/state/GameOptions.h"
#include "support/Extensions.h"

namespace Brindlemoor::Audio {

namespace {

std::optional<Engine::AudioGroup> ExposedGroup(std::string_view name) {
    if (name == MusicVolume) {
        return Engine::AudioGroup::Music;
    }
    if (name == SoundEffectsVolume) {
        return Engine::AudioGroup::Effects;
    }
    return std::nullopt;
}

} // namespace

AudioMixer* AudioMixer::Load(std::string_view name) {
    static AudioMixer master;
    // Any other name gives null, so a caller that takes its name from elsewhere must check the
    // result before using it.
    return name == MasterMixer ? &master : nullptr;
}

std::optional<Engine::AudioGroup> AudioMixer::FindGroup(std::string_view name) {
    if (name == MusicGroup) {
        return Engine::AudioGroup::Music;
    }
    if (name == SoundEffectsGroup) {
        return Engine::AudioGroup::Effects;
    }
    return std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const auto group = ExposedGroup(name);
    if (!group) {
        return false;
    }
    // The fader is left out of the stored value, so GetFloat returns what was set while the engine
    // gets the sum: effects set to -10 play at -16, music set to -10 stays at -10.
    Exposed[*group == Engine::AudioGroup::Music ? 0 : 1] = decibels;
    Engine::Audio::Instance().SetGroupGain(*group, decibels + Fader(*group));
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto group = ExposedGroup(name);
    if (!group) {
        return std::nullopt;
    }
    return Exposed[*group == Engine::AudioGroup::Music ? 0 : 1];
}

float AudioMixer::Fader(Engine::AudioGroup group) {
    return group == Engine::AudioGroup::Effects ? EffectsFader : 0;
}

void ApplySoundOptions(const Simulation::SoundOptions& options) {
    AudioMixer& mixer = *AudioMixer::Load(MasterMixer);
    mixer.SetFloat(MusicVolume, Extensions::MapVolumetoDbAttuenation(options.MusicVolume));
    mixer.SetFloat(SoundEffectsVolume, Extensions::MapVolumetoDbAttuenation(options.SoundVolume));
}

} // namespace Brindlemoor::Audio
