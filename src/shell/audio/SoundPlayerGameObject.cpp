/*
 * Turns a sound key into a clip and plays it on a single audio source. Play looks the file up,
 * loads the clip and only then decides whether the running sound gives way; OnFrame later notices
 * the end and raises SoundFinished. The interface channel and the click player build on the same
 * Play.
 */
#include "shell/audio/SoundPlayerGameObject.h"

#include "engine/core/Runtime.h"
#include "shell/Theme.h"
#include "shell/audio/SoundManager.h"

namespace Brindlemoor::GameObjects {

Engine::AudioSource& SoundPlayerGameObject::Source() {
    if (!AudioSource) {
        auto& added = GetNode().Add<Engine::AudioSource>();
        added.Group = Engine::AudioGroup::Effects;
        AudioSource = &added;
    }
    return *AudioSource;
}

void SoundPlayerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // A source that the scene set keeps its own group.
    Source();
}

bool SoundPlayerGameObject::Play(SoundCategory category, std::string_view title, std::optional<int> index,
                                 float pan, float volume) {
    auto file = Managers::SoundManager::Instance().GetSoundFile(category, title, index);
    if (!file) {
        return false;
    }
    auto clip = Engine::Audio::Instance().LoadClip(file->Filename);
    if (!clip) {
        return false;
    }
    Engine::AudioSource& source = Source();
    // CurrentlyPlaying outlives its sound, so the source is asked as well; otherwise a finished
    // sound that is not interruptable would block the channel.
    if (CurrentlyPlaying && source.IsPlaying()) {
        // Equal priorities replace: 2 over 2 starts, 2 over 4 is dropped.
        if (!CurrentlyPlaying->IsInterruptable || file->Priority < CurrentlyPlaying->Priority) {
            return false;
        }
        source.Stop();
    }
    source.Clip = std::move(clip);
    source.SetPan(pan);
    source.SetVolume(volume);
    source.Play();
    CurrentlyPlaying = std::move(file);
    SoundStarted = true;
    return true;
}

void SoundPlayerGameObject::Stop(bool mustInterrupt) {
    if (!mustInterrupt && CurrentlyPlaying && !CurrentlyPlaying->IsInterruptable) {
        return;
    }
    if (IsPlaying()) {
        AudioSource->Stop();
    }
}

void SoundPlayerGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    if (!SoundStarted || IsPlaying()) {
        return;
    }
    // Cleared before the handlers run, because a handler may call Play, which sets it again for
    // the next sound.
    SoundStarted = false;
    if (SoundFinished.HasHandlers()) {
        SoundFinished(*this, SoundFileEventArgs{CurrentlyPlaying});
    }
}

void SoundPlayerGameObject::OnDestroyed() {
    if (AudioSource) {
        AudioSource->Stop();
    }
}

void UISoundPlayerGameObject::OnCreated() {
    SoundPlayerGameObject::OnCreated();
    auto& runtime = Engine::Runtime::Instance();
    if (&GetNode().GetScene() != &runtime.Persistent()) {
        runtime.KeepAcrossScenes(GetNode());
    }
    // The theme's standard widgets sound through this channel from now on.
    Theme::SetUiSoundHandler(
        [player = Engine::Handle<UISoundPlayerGameObject>(this)](std::string_view title) {
            // The handler stays with the theme, so it checks the handle on each call.
            if (player) {
                player->Play(SoundCategory::UI, title);
            }
        });
}

void PlaySoundOnClickGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (!SoundPlayer) {
        SoundPlayer = GetNode().Get<SoundPlayerGameObject>();
    }
    // The fallback may find nothing too; PlayOnClick then does nothing.
    if (!SoundPlayer) {
        SoundPlayer = Engine::Runtime::Instance().FindObjectOfType<UISoundPlayerGameObject>();
    }
}

void PlaySoundOnClickGameObject::PlayOnClick() {
    if (SoundPlayer) {
        SoundPlayer->Play(SoundCategory, SoundName, std::nullopt, Pan, Volume);
    }
}

} // namespace Brindlemoor::GameObjects
