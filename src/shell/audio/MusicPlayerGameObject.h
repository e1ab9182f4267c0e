#pragma once
// The one music player: made in the first scene, it moves into the scene that survives scene changes
// and plays whatever track a scene asks for. Scenes find it as the only object of its kind; the
// shell's fade panel fades it with the screen.
//
//     if (auto* music = Engine::Runtime::Instance().FindObjectOfType<MusicPlayerGameObject>()) {
//         music->PlayMusic("Music/title_theme", true);
//     }

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/objects/FadePanelGameObject.h"

#include <optional>
#include <string_view>

namespace Brindlemoor::GameObjects {

class MusicPlayerGameObject : public BaseGameObject, public IMusicFade {
public:
    // Found on the object, or added when the player is created (or first plays).
    Engine::Handle<Engine::AudioSource> AudioSource;
    // The volume the music should have now; a mute leaves it, so that UnMute can restore it.
    float Volume = 1;
    // The volume the current track was started with; fades scale it.
    float MaxVolume = 1;

    // A muted track still counts as playing.
    [[nodiscard]] bool IsPlaying() const { return AudioSource && AudioSource->IsPlaying(); }

    // Replaces the current track; the volume (1 when none is given) is clamped to 0..1. A path with no
    // clip leaves the player as it was.
    void PlayMusic(std::string_view clipPath, bool loop, std::optional<float> volume = std::nullopt);
    void Stop();
    void Mute();
    void UnMute();
    // 0 for no fade, 1 for faded out; the volume follows at once, which also lifts a mute.
    void SetFadeValue(double fadeValue) override;

protected:
    void OnCreated() override;

private:
    Engine::AudioSource& Source();
};

} // namespace Brindlemoor::GameObjects
