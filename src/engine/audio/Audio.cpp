/*
 * Reads sound lengths from file headers, keeps the clip list and group gains, and owns the
 * SDL_mixer device that sources play through. The device is opened at the first need, and one
 * attempt is remembered until UseDevice or Shutdown resets it. Sources register themselves here;
 * ChannelOwners and MusicOwner record which of them holds each mixer channel and the music stream,
 * and a gain change is passed on to all of them. Shutdown stops the sources before it drops clips
 * and closes the device.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/TextAssets.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace Brindlemoor::Engine {

namespace {

constexpr int Channels = 32;

// Puts bytes together least significant first, whatever the machine's own order: 44 AC 00 00 (hex)
// gives 0xAC44 = 44100.
std::uint64_t ReadLittle(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int index = count - 1; index >= 0; --index) {
        value = (value << 8) | bytes[index];
    }
    return value;
}

double OggLength(std::ifstream& file, std::uint64_t size) {
    // The first page holds the identification header with the sample rate; the last page's granule
    // position is the number of samples.
    unsigned char head[64] = {};
    file.seekg(0);
    file.read(reinterpret_cast<char*>(head), sizeof head);
    const int segments = head[26];
    // The fixed page header is 27 bytes, and its last byte counts the segment-table entries that
    // follow. With one segment the packet starts at 28 and its sample rate at 28 + 12 = 40.
    const int packet = 27 + segments;
    if (packet + 16 > static_cast<int>(sizeof head) || head[packet] != 1 ||
        std::memcmp(head + packet + 1, "vorbis", 6) != 0) {
        return 0;
    }
    const auto rate = ReadLittle(head + packet + 12, 4);
    if (rate == 0) {
        return 0;
    }
    // An Ogg page is at most 65307 bytes, so a tail of this size has room for the whole last page.
    const std::uint64_t tailSize = std::min<std::uint64_t>(size, 65536);
    std::vector<unsigned char> tail(tailSize);
    file.seekg(static_cast<std::streamoff>(size - tailSize));
    file.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tailSize));
    // Searches backwards so that the last page is met first, starting where the 14 bytes up to the
    // granule's end still fit. A granule of 441000 at 44100 Hz gives 10 seconds.
    for (std::size_t at = tailSize >= 14 ? tailSize - 14 : 0;; --at) {
        if (std::memcmp(tail.data() + at, "OggS", 4) == 0) {
            const auto granule = ReadLittle(tail.data() + at + 6, 8);
            return static_cast<double>(granule) / static_cast<double>(rate);
        }
        // Tested before the decrement, because the unsigned index would wrap below 0.
        if (at == 0) {
            return 0;
        }
    }
}

double WavLength(std::ifstream& file) {
    unsigned char header[12] = {};
    file.seekg(0);
    file.read(reinterpret_cast<char*>(header), sizeof header);
    if (std::memcmp(header + 8, "WAVE", 4) != 0) {
        return 0;
    }
    std::uint64_t byteRate = 0;
    while (file) {
        unsigned char chunk[8] = {};
        if (!file.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
            return 0;
        }
        const auto length = ReadLittle(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char format[16] = {};
            file.read(reinterpret_cast<char*>(format), sizeof format);
            byteRate = ReadLittle(format + 8, 4);
            // Skips what is left of the chunk after the 16 bytes read, plus the pad byte that RIFF
            // puts after an odd length. An 18-byte chunk leaves 2 to skip.
            file.seekg(static_cast<std::streamoff>(length - sizeof format + (length & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // 352800 bytes at 176400 bytes a second last 2 seconds. A data chunk met before any
            // format chunk gives 0.
            return byteRate > 0 ? static_cast<double>(length) / static_cast<double>(byteRate) : 0;
        } else {
            file.seekg(static_cast<std::streamoff>(length + (length & 1)), std::ios::cur);
        }
    }
    return 0;
}

} // namespace

double ReadSoundLength(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The size floor also means that OggLength's tail holds at least 44 bytes.
    if (!file || error || size < 44) {
        return 0;
    }
    char magic[4] = {};
    file.read(magic, 4);
    if (std::memcmp(magic, "OggS", 4) == 0) {
        return OggLength(file, size);
    }
    if (std::memcmp(magic, "RIFF", 4) == 0) {
        return WavLength(file);
    }
    return 0;
}

// Every 20 dB is a factor of ten: -20 gives 0.1 and 20 gives 10.
float DecibelsToFactor(float decibels) {
    if (decibels <= -80) {
        return 0;
    }
    return std::pow(10.0F, decibels / 20);
}

AudioClip::AudioClip(std::string path, std::filesystem::path file, double length)
    : AssetPath(std::move(path)), SourceFile(std::move(file)), Seconds(length) {}

AudioClip::~AudioClip() {
    if (Decoded != nullptr) {
        Mix_FreeChunk(static_cast<Mix_Chunk*>(Decoded));
    }
}

namespace {
// Kept outside Audio so that it can still be read after the singleton is destroyed.
bool AudioGone = false;
} // namespace

Audio& Audio::Instance() {
    static Audio audio;
    return audio;
}

Audio::~Audio() {
    Shutdown();
    // Set only after Shutdown: ReleaseDevice does nothing once this is true, so sources would keep
    // their streams.
    AudioGone = true;
}

bool Audio::IsAlive() {
    return !AudioGone;
}

// Turning the device off goes through Shutdown, so it also stops the sources, forgets the clips
// and resets both gains to 0 dB. Turning it on opens nothing yet; it only allows a new attempt.
void Audio::UseDevice(bool use) {
    DeviceWanted = use;
    if (!use) {
        Shutdown();
    }
    DeviceTried = false;
}

bool Audio::OpenDevice() {
    if (DeviceTried) {
        return DeviceOpen;
    }
    DeviceTried = true;
    if (!DeviceWanted) {
        return false;
    }
    // Without a sound device the game runs on silently; that is not a fault worth a log entry.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Undoes the subsystem start, since Shutdown does so only for a device that opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(Channels);
    ChannelOwners.assign(Channels, nullptr);
    DeviceOpen = true;
    return true;
}

bool Audio::HasDevice() {
    return OpenDevice();
}

std::shared_ptr<const AudioClip> Audio::LoadClip(std::string_view path) {
    for (const auto& [known, clip] : Clips) {
        if (known == path) {
            return clip;
        }
    }
    std::shared_ptr<const AudioClip> clip;
    if (const auto file = TextAssets::Resolve(path, {".ogg", ".wav"})) {
        clip = std::make_shared<const AudioClip>(std::string(path), *file, ReadSoundLength(*file));
    }
    // A null clip is stored as well, which is how a miss is remembered.
    Clips.emplace_back(std::string(path), clip);
    return clip;
}

// Gain is capped at 20 dB, a factor of 10; there is no lower cap, since DecibelsToFactor turns low
// values into 0.
void Audio::SetGroupGain(AudioGroup group, float decibels) {
    (group == AudioGroup::Music ? MusicGain : EffectsGain) = std::min(decibels, 20.0F);
    Refresh();
}

float Audio::GroupGain(AudioGroup group) const {
    return group == AudioGroup::Music ? MusicGain : EffectsGain;
}

float Audio::GroupFactor(AudioGroup group) const {
    return DecibelsToFactor(GroupGain(group));
}

void Audio::Register(AudioSource& source) {
    Sources.push_back(&source);
}

// Clears every place that may hold the pointer, so that no later Refresh or takeover reaches a
// destroyed source.
void Audio::Unregister(AudioSource& source) {
    std::erase(Sources, &source);
    std::replace(ChannelOwners.begin(), ChannelOwners.end(), &source, static_cast<AudioSource*>(nullptr));
    if (MusicOwner == &source) {
        MusicOwner = nullptr;
    }
}

void Audio::Refresh() {
    for (AudioSource* source : Sources) {
        source->ApplyLevels();
    }
}

void Audio::Shutdown() {
    // Stop leaves the Sources list unchanged, so the loop may call it while iterating.
    for (AudioSource* source : Sources) {
        source->Stop();
    }
    Clips.clear();
    if (DeviceOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    DeviceOpen = false;
    DeviceTried = false;
    ChannelOwners.clear();
    MusicOwner = nullptr;
    MusicGain = EffectsGain = 0;
}

} // namespace Brindlemoor::Engine
