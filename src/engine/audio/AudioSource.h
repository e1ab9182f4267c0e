#pragma once
// A source: plays one clip at a time in its group, with a volume, a pan and a loop flag. Effects are
// decoded and mixed; music is streamed from its file, and one music source sounds at a time (a second
// one takes the stream over, and the first stops).
//
//     auto& source = node.Add<AudioSource>();
//     source.Clip = Audio::Instance().LoadClip("Sounds/UI/click");
//     source.Play();
//     if (!source.IsPlaying()) { ... }   // by the unscaled clock and the clip's length

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"

#include <memory>

namespace Brindlemoor::Engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> Clip;
    AudioGroup Group = AudioGroup::Effects;
    bool Loop = false;

    // 0..1; takes effect at once on a playing sound.
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return Level; }
    // -1 left .. 1 right.
    void SetPan(float pan);
    [[nodiscard]] float Pan() const { return Balance; }

    // Starts the clip from its beginning (again, if it was playing); nothing without a clip.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    // The loudness it plays at: its volume times its group's gain.
    [[nodiscard]] float EffectiveVolume() const;

protected:
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override { Stop(); }

private:
    friend class Audio;
    void ApplyLevels();
    void ReleaseDevice();

    float Level = 1;
    float Balance = 0;
    bool Playing = false;
    double StartedAt = 0;
    int Channel = -1;
    void* Stream = nullptr; // music being streamed
};

} // namespace Brindlemoor::Engine
