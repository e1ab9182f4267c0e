#pragma once
// Sound: clips by asset path, two groups (music and effects) with a gain in decibels, and the output
// device. Whether a sound is playing is kept by the engine's unscaled clock and the clip's length, so it
// holds without a device and when time is simulated; the device, when there is one, only makes it heard.
//
//     auto clip = Audio::Instance().LoadClip("Sounds/Enemies/Fox/hurt");   // none, silently, if missing
//     Audio::Instance().SetGroupGain(AudioGroup::Music, -80);               // silent

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Engine {

enum class AudioGroup { Music, Effects };

class AudioSource;

class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file, double length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    [[nodiscard]] const std::string& Path() const { return AssetPath; }
    [[nodiscard]] const std::filesystem::path& File() const { return SourceFile; }
    // Seconds, read from the file's header without decoding it.
    [[nodiscard]] double Length() const { return Seconds; }

private:
    friend class Audio;
    friend class AudioSource;
    std::string AssetPath;
    std::filesystem::path SourceFile;
    double Seconds = 0;
    mutable void* Decoded = nullptr; // the device's copy of an effect, made when first played
};

// The length in seconds of an Ogg Vorbis or WAV file from its headers; 0 when it cannot be told.
[[nodiscard]] double ReadSoundLength(const std::filesystem::path& file);

// The linear factor of a gain in decibels: 0 at -80 and below, 1 at 0.
[[nodiscard]] float DecibelsToFactor(float decibels);

class Audio {
public:
    static Audio& Instance();

    // Whether to open the sound device when first needed (on by default). Off, everything runs silently.
    void UseDevice(bool use);
    [[nodiscard]] bool HasDevice();

    // A clip by asset path ("Sounds/UI/click", "Music/title_theme"), from .ogg or .wav. Misses are
    // remembered: asking again for a missing sound costs a look-up in a short list and writes nothing.
    [[nodiscard]] std::shared_ptr<const AudioClip> LoadClip(std::string_view path);

    void SetGroupGain(AudioGroup group, float decibels);
    [[nodiscard]] float GroupGain(AudioGroup group) const;
    [[nodiscard]] float GroupFactor(AudioGroup group) const;

    // Stops every source, forgets every clip and closes the device (the end of the process, tests).
    void Shutdown();

    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    // False once the process's audio has been torn down at exit (sources in static scenes may outlive it).
    static bool IsAlive();

private:
    friend class AudioSource;
    Audio() = default;
    bool OpenDevice();
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Refresh();

    bool DeviceWanted = true;
    bool DeviceTried = false;
    bool DeviceOpen = false;
    float MusicGain = 0;
    float EffectsGain = 0;
    std::vector<std::pair<std::string, std::shared_ptr<const AudioClip>>> Clips;
    std::vector<AudioSource*> Sources;
    std::vector<AudioSource*> ChannelOwners;
    AudioSource* MusicOwner = nullptr;
};

} // namespace Brindlemoor::Engine
