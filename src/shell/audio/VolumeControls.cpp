/*
 * Carries values between the option widgets, the AppState settings and the things they control,
 * the audio mixer or the window. For volumes the base class runs the sequence, and its two
 * subclasses supply only the setting and the mixer parameter to use. The screen mode takes a
 * longer way: the switch stores its state and calls AppStateManager, while ApplyScreenMode runs
 * from that manager's ScreenResolutionRequested signal.
 */
#include "shell/audio/VolumeControls.h"

#include "engine/platform/Platform.h"
#include "persistence/AppStateManager.h"
#include "support/Extensions.h"

#include <cmath>

namespace Brindlemoor::GameObjects {

namespace {

Simulation::AppState& Settings() {
    return Managers::AppStateManager::Instance().AppState;
}

} // namespace

std::string BaseSoundSliderGameObject::FormatPercent(float value) {
    // Rounds instead of truncating: 0.29 held as a float is slightly under 0.29, so times 100 it
    // falls just short of 29 and a plain cast would show "28%".
    return std::to_string(std::lround(static_cast<double>(value) * 100)) + "%";
}

void BaseSoundSliderGameObject::OnEnabled() {
    Mixer = Audio::AudioMixer::Load(Audio::MasterMixer);
    if (Slider) {
        // Showing the stored value is not a change: the mixer is set at start-up and by the player.
        Slider->SetValueWithoutNotify(GetAppStateVolume());
    }
    ShowValue();
}

void BaseSoundSliderGameObject::ShowValue() {
    if (Text && Slider) {
        Text->SetText(FormatPercent(Slider->Value()));
    }
}

void BaseSoundSliderGameObject::SetValue() {
    ShowValue();
    // Must come before SetActualVolume, which reads the stored setting and not the slider;
    // swapped, the mixer would get the previous volume.
    SetAppStateVolume();
    SetActualVolume();
}

void BaseSoundSliderGameObject::IncrementValue(float amount) {
    if (Slider) {
        // Moved silently because SetValue follows in any case; a notifying change would run it a
        // second time through the slider's binding.
        Slider->SetValueWithoutNotify(Slider->Value() + amount);
    }
    SetValue();
}

void BaseSoundSliderGameObject::SetMixerVolume(std::string_view exposedName, float volume) {
    // Without a mixer the volume is still stored and shown, just not applied.
    if (Mixer != nullptr) {
        Mixer->SetFloat(exposedName, Extensions::MapVolumetoDbAttuenation(volume));
    }
}

float MusicVolumeSliderGameObject::GetAppStateVolume() const {
    return Settings().SoundOptions.MusicVolume;
}

void MusicVolumeSliderGameObject::SetAppStateVolume() {
    if (Slider) {
        Settings().SoundOptions.MusicVolume = Slider->Value();
    }
}

void MusicVolumeSliderGameObject::SetActualVolume() {
    SetMixerVolume(Audio::MusicVolume, Settings().SoundOptions.MusicVolume);
}

float SoundVolumeSliderGameObject::GetAppStateVolume() const {
    return Settings().SoundOptions.SoundVolume;
}

void SoundVolumeSliderGameObject::SetAppStateVolume() {
    if (Slider) {
        Settings().SoundOptions.SoundVolume = Slider->Value();
    }
}

void SoundVolumeSliderGameObject::SetActualVolume() {
    SetMixerVolume(Audio::SoundEffectsVolume, Settings().SoundOptions.SoundVolume);
}

void FullScreenToggleGameObject::OnEnabled() {
    // SetIsOn can run SetValue through the toggle's binding, and SetValue passes this flag on, so
    // loading the setting is told apart from a player's change.
    SetResolutuon = false;
    if (Toggle) {
        Toggle->SetIsOn(Settings().VideoOptions.IsFullScreen);
    }
    SetResolutuon = true;
}

void FullScreenToggleGameObject::SetValue() {
    if (Toggle) {
        Settings().VideoOptions.IsFullScreen = Toggle->IsOn();
    }
    Managers::AppStateManager::Instance().SetScreenResolution(SetResolutuon);
}

void FullScreenToggleGameObject::ToggleOnOff() {
    if (Toggle) {
        Toggle->SetIsOnWithoutNotify(!Toggle->IsOn());
    }
    SetValue();
}

void FullScreenToggleGameObject::ApplyScreenMode() {
    auto& platform = Engine::Platform::Instance();
    const bool fullScreen = Settings().VideoOptions.IsFullScreen;
    if (platform.IsStarted() && platform.IsFullScreen() != fullScreen) {
        platform.SetFullScreen(fullScreen);
    }
}

void FullScreenToggleGameObject::FollowScreenMode() {
    // Shared by every control, since each one calls this from OnCreated: the test keeps a second
    // control from adding a second handler.
    static ScopedConnection following;
    if (!following.IsConnected()) {
        following = Managers::AppStateManager::Instance().ScreenResolutionRequested.Connect(
            [](bool) { ApplyScreenMode(); });
    }
}

} // namespace Brindlemoor::GameObjects
