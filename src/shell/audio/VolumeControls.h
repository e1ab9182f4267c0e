#pragma once
// The options' sound and screen controls: a slider each for the music and the sound effects, and the
// full-screen switch. Each shows the stored setting when it is shown, writes the player's changes back
// into the settings and applies them at once. Saving the settings is the shell's task.
//
//     auto& music = node.Add<MusicVolumeSliderGameObject>();
//     music.Slider = &slider;
//     music.Text = &label;
//     subscriptions += slider.Changed.Connect([&music](float) { music.SetValue(); });

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shell/audio/AudioMixer.h"
#include "shell/objects/BaseGameObject.h"

#include <string>

namespace Brindlemoor::GameObjects {

class BaseSoundSliderGameObject : public BaseGameObject {
public:
    // The value as a whole percentage; set by the scene.
    Engine::Handle<Engine::Text> Text;
    // Set by the scene; its range is the scene's, the stored volumes run from 0 to 1.
    Engine::Handle<Engine::Slider> Slider;
    // Loaded when the control is shown.
    Audio::AudioMixer* Mixer = nullptr;

    // Shows, stores and applies the slider's value; bound to the slider's change.
    virtual void SetValue();
    [[nodiscard]] virtual float GetAppStateVolume() const = 0;
    // Stores the slider's value.
    virtual void SetAppStateVolume() = 0;
    // Applies the stored volume to the mixer.
    virtual void SetActualVolume() = 0;

    // Moves the slider (within its range) and then stores and applies it.
    void IncrementValue(float amount);

    // A volume of 0 to 1 as the value is shown: 0.5 is "50%".
    [[nodiscard]] static std::string FormatPercent(float value);

protected:
    void OnEnabled() override;
    void ShowValue();
    void SetMixerVolume(std::string_view exposedName, float volume);
};

class MusicVolumeSliderGameObject : public BaseSoundSliderGameObject {
public:
    [[nodiscard]] float GetAppStateVolume() const override;
    void SetAppStateVolume() override;
    void SetActualVolume() override;
};

class SoundVolumeSliderGameObject : public BaseSoundSliderGameObject {
public:
    [[nodiscard]] float GetAppStateVolume() const override;
    void SetAppStateVolume() override;
    void SetActualVolume() override;
};

class FullScreenToggleGameObject : public BaseGameObject {
public:
    // Set by the scene.
    Engine::Handle<Engine::Toggle> Toggle;
    // False while the control loads the stored setting into the toggle.
    bool SetResolutuon = true;

    // Stores the toggle's state and re-applies the screen mode; bound to the toggle's change.
    virtual void SetValue();
    void ToggleOnOff();

    // Puts the window into the mode the settings hold.
    static void ApplyScreenMode();
    // From then on, the settings' requests to re-apply the screen mode set the window. Once is enough;
    // the game does it at start-up, before the stored mode is first applied.
    static void FollowScreenMode();

protected:
    void OnCreated() override {
        BaseGameObject::OnCreated();
        FollowScreenMode();
    }
    void OnEnabled() override;
};

} // namespace Brindlemoor::GameObjects
