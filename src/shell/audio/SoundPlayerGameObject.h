#pragma once
// A sound channel: plays one sound effect at a time, asked for by category and title. A new sound
// replaces the playing one only if that one may be interrupted and the new one's priority is at least
// as high, so that important sounds are not cut off by minor ones. The end of the sound it started is
// told through SoundFinished, noticed by polling once a frame.
//
//     auto& voice = node.Add<SoundPlayerGameObject>();
//     voice.Play(SoundCategory::Attack, "Mouse_Start_Voice");
//     auto subscription = voice.SoundFinished.Connect([](auto& player, auto& args) { ... });

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "shell/audio/SoundFile.h"
#include "shell/objects/BaseGameObject.h"
#include "support/Events.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Brindlemoor::GameObjects {

class SoundPlayerGameObject : public BaseGameObject {
public:
    // Set by the scene, or added to the object when the player is created (or first plays).
    Engine::Handle<Engine::AudioSource> AudioSource;
    // The sound last started; kept after it ends, until the next sound starts.
    std::shared_ptr<const SoundFile> CurrentlyPlaying;
    // From a sound's start until the per-frame check sees the source stopped.
    bool SoundStarted = false;
    GameEvent<SoundPlayerGameObject, SoundFileEventArgs> SoundFinished;

    [[nodiscard]] bool IsPlaying() const { return AudioSource && AudioSource->IsPlaying(); }

    // Starts the sound of the key; true when it started. A key without a file, a missing clip, or a
    // playing sound that may not be cut off by this one drops the request and changes nothing.
    bool Play(SoundCategory category, std::string_view title, std::optional<int> index = std::nullopt,
              float pan = 0, float volume = 1);
    // Stops the playing sound; one that may not be interrupted only with mustInterrupt.
    void Stop(bool mustInterrupt = false);

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;

private:
    Engine::AudioSource& Source();
};

// The channel of interface sounds: it moves into the scene that survives scene changes when it is
// created, and lives to the end of the process. The theme's buttons, toggles and questions play their
// sounds through it.
class UISoundPlayerGameObject : public SoundPlayerGameObject {
protected:
    void OnCreated() override;
};

// Plays one configured sound when its button is clicked (bind PlayOnClick to the click).
class PlaySoundOnClickGameObject : public BaseGameObject {
public:
    // When the scene leaves it empty: the channel on the same object, or else the interface channel.
    Engine::Handle<SoundPlayerGameObject> SoundPlayer;
    Brindlemoor::SoundCategory SoundCategory = Brindlemoor::SoundCategory::UI;
    std::string SoundName;
    float Volume = 1;
    float Pan = 0;

    void PlayOnClick();

protected:
    void OnCreated() override;
};

} // namespace Brindlemoor::GameObjects
