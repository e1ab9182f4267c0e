/*
 * Plays a clip by noting the clock time and then, if a device opens, handing the sound to
 * SDL_mixer. Play starts with Stop, so a source holds at most one channel or stream. Timing and
 * output are separate: a failure to open, load or find a channel leaves the source playing by the
 * clock. Channel and Stream count only while Audio's owner records name this source, and both
 * level changes and halting check that first.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Engine {

AudioSource::AudioSource() {
    Audio::Instance().Register(*this);
}

// ReleaseDevice must come before Unregister, which wipes the ownership that ReleaseDevice checks
// before halting anything.
AudioSource::~AudioSource() {
    if (Audio::IsAlive()) {
        ReleaseDevice();
        Audio::Instance().Unregister(*this);
    }
}

void AudioSource::SetVolume(float volume) {
    Level = std::clamp(volume, 0.0F, 1.0F);
    ApplyLevels();
}

void AudioSource::SetPan(float pan) {
    Balance = std::clamp(pan, -1.0F, 1.0F);
    ApplyLevels();
}

float AudioSource::EffectiveVolume() const {
    return Level * Audio::Instance().GroupFactor(Group);
}

void AudioSource::Play() {
    Stop();
    if (!Clip) {
        return;
    }
    // Set before the device is tried, so every early return below still leaves a timed sound.
    Playing = true;
    StartedAt = GameClock::Instance().Now().UnscaledTime;
    Audio& audio = Audio::Instance();
    if (!audio.OpenDevice()) {
        return;
    }
    if (Group == AudioGroup::Music) {
        // One stream at a time: whoever held it stops.
        if (audio.MusicOwner != nullptr && audio.MusicOwner != this) {
            audio.MusicOwner->Stop();
        }
        Mix_Music* music = Mix_LoadMUS(Clip->File().string().c_str());
        if (music == nullptr) {
            return;
        }
        Stream = music;
        audio.MusicOwner = this;
        Mix_VolumeMusic(static_cast<int>(std::lround(EffectiveVolume() * MIX_MAX_VOLUME)));
        // The counts differ: Mix_PlayMusic takes the number of plays, so 1 is once, while
        // Mix_PlayChannel below takes extra repeats, so 0 is once. In both, -1 loops for good.
        Mix_PlayMusic(music, Loop ? -1 : 1);
        return;
    }
    // The decoded chunk is stored in the shared clip, so other sources playing it skip the
    // decoding.
    if (Clip->Decoded == nullptr) {
        Clip->Decoded = Mix_LoadWAV(Clip->File().string().c_str());
        if (Clip->Decoded == nullptr) {
            return;
        }
    }
    const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(Clip->Decoded), Loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= audio.ChannelOwners.size()) {
        return; // every channel is busy: the sound is not heard, but it is timed all the same
    }
    Channel = channel;
    // Replaces the owner of a sound that finished here; that source's old channel number is then
    // ignored. Ownership must be set before ApplyLevels, which skips channels this source does not
    // own.
    audio.ChannelOwners[static_cast<std::size_t>(channel)] = this;
    ApplyLevels();
}

void AudioSource::Stop() {
    Playing = false;
    ReleaseDevice();
}

void AudioSource::ReleaseDevice() {
    if (!Audio::IsAlive()) {
        return;
    }
    Audio& audio = Audio::Instance();
    if (Channel >= 0) {
        // Only the channel's current owner may halt it: a finished channel may be playing someone else's
        // sound.
        if (static_cast<std::size_t>(Channel) < audio.ChannelOwners.size() &&
            audio.ChannelOwners[static_cast<std::size_t>(Channel)] == this) {
            Mix_HaltChannel(Channel);
            audio.ChannelOwners[static_cast<std::size_t>(Channel)] = nullptr;
        }
        Channel = -1;
    }
    if (Stream != nullptr) {
        if (audio.MusicOwner == this) {
            Mix_HaltMusic();
            audio.MusicOwner = nullptr;
        }
        Mix_FreeMusic(static_cast<Mix_Music*>(Stream));
        Stream = nullptr;
    }
}

bool AudioSource::IsPlaying() const {
    if (!Playing || !Clip) {
        return false;
    }
    if (Loop) {
        return true;
    }
    // When time runs out nothing is released; the channel or stream is held until the next Stop or
    // Play. A clip of length 0 counts as finished at once unless it loops.
    return GameClock::Instance().Now().UnscaledTime - StartedAt < Clip->Length();
}

void AudioSource::ApplyLevels() {
    Audio& audio = Audio::Instance();
    if (Stream != nullptr && audio.MusicOwner == this) {
        Mix_VolumeMusic(static_cast<int>(std::lround(EffectiveVolume() * MIX_MAX_VOLUME)));
    }
    if (Channel >= 0 && static_cast<std::size_t>(Channel) < audio.ChannelOwners.size() &&
        audio.ChannelOwners[static_cast<std::size_t>(Channel)] == this) {
        Mix_Volume(Channel,
                   static_cast<int>(std::lround(std::min(1.0F, EffectiveVolume()) * MIX_MAX_VOLUME)));
        // Panning only lowers the far side: a balance of 0.5 gives left 128 and right 255, and 0
        // gives 255 on both.
        const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0F, 1 - Balance)));
        const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0F, 1 + Balance)));
        Mix_SetPanning(Channel, left, right);
    }
}

} // namespace Brindlemoor::Engine
