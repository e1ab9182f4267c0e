/*
 * Keeps one music track on an audio source and steers its loudness. PlayMusic sets Volume and
 * MaxVolume, SetFadeValue derives a new Volume from MaxVolume, and Mute changes only the source,
 * so UnMute can go back to Volume.
 */
#include "shell/audio/MusicPlayerGameObject.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Brindlemoor::GameObjects {

Engine::AudioSource& MusicPlayerGameObject::Source() {
    if (!AudioSource) {
        auto* source = GetNode().Get<Engine::AudioSource>();
        if (source == nullptr) {
            source = &GetNode().Add<Engine::AudioSource>();
        }
        source->Group = Engine::AudioGroup::Music;
        AudioSource = source;
    }
    return *AudioSource;
}

void MusicPlayerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // The game is stepped while its window is hidden, so the music goes on in the background as it is.
    Source();
    auto& runtime = Engine::Runtime::Instance();
    if (&GetNode().GetScene() != &runtime.Persistent()) {
        runtime.KeepAcrossScenes(GetNode());
    }
}

void MusicPlayerGameObject::PlayMusic(std::string_view clipPath, bool loop, std::optional<float> volume) {
    auto clip = Engine::Audio::Instance().LoadClip(clipPath);
    if (!clip) {
        return;
    }
    Engine::AudioSource& source = Source();
    if (source.IsPlaying()) {
        source.Stop();
    }
    Volume = std::clamp(volume.value_or(1.0F), 0.0F, 1.0F);
    // Takes the clamped value, so it is never below 0 and can serve as the upper bound of the
    // clamp in SetFadeValue.
    MaxVolume = Volume;
    source.Loop = loop;
    source.Clip = std::move(clip);
    source.SetVolume(Volume);
    source.Play();
}

void MusicPlayerGameObject::Stop() {
    // IsPlaying also tests the handle, so stopping adds no source.
    if (IsPlaying()) {
        AudioSource->Stop();
    }
}

void MusicPlayerGameObject::Mute() {
    Source().SetVolume(0);
}

void MusicPlayerGameObject::UnMute() {
    Source().SetVolume(Volume);
}

void MusicPlayerGameObject::SetFadeValue(double fadeValue) {
    // With MaxVolume 0.8, a fade of 0.25 gives 0.6; a fade above 1 gives 0.
    Volume = std::clamp(static_cast<float>((1 - fadeValue) * MaxVolume), 0.0F, MaxVolume);
    Source().SetVolume(Volume);
}

} // namespace Brindlemoor::GameObjects
