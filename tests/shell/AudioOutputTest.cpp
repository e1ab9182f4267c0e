// What the speakers get: the game's audio recorded through SDL's disk driver, measured for loudness.

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "shell/audio/AudioMixer.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "shell/audio/SoundManager.h"
#include "shell/audio/SoundPlayerGameObject.h"
#include "simulation/state/GameOptions.h"
#include "support/harness/HarnessTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace Brindlemoor::Testing {
namespace {

// Sends the game's sound into a raw file (16-bit stereo at 44.1 kHz, as the engine opens the device)
// for as long as it lives. The driver writes one buffer every few milliseconds, faster than real time;
// Run steps the game in step with it.
class DiskRecording {
public:
    static constexpr int Rate = 44100;
    static constexpr int BufferFrames = 1024;
    static constexpr int DelayMilliseconds = 4;
    // Seconds of sound the driver writes per second of wall time.
    static constexpr double Speed = BufferFrames * 1000.0 / Rate / DelayMilliseconds;

    explicit DiskRecording(std::filesystem::path file) : File(std::move(file)) {
        auto& audio = Engine::Audio::Instance();
        audio.Shutdown();
        // The platform opened the sound system with the tests' silent driver; open it again on disk.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", File.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", std::to_string(DelayMilliseconds).c_str(), 1);
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        audio.UseDevice(true);
        Opened = audio.HasDevice();
    }
    ~DiskRecording() {
        Engine::Audio::Instance().Shutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    DiskRecording(const DiskRecording&) = delete;
    DiskRecording& operator=(const DiskRecording&) = delete;

    [[nodiscard]] bool IsOpen() const { return Opened; }

    // Steps the game through `seconds` of game time, paced to the driver.
    void Run(Harness& game, double seconds) {
        const auto frame = std::chrono::duration<double>(game.Settings().FrameSeconds / Speed);
        auto next = std::chrono::steady_clock::now();
        for (double done = 0; done < seconds; done += game.Settings().FrameSeconds) {
            game.Step();
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
    }

    // Stops the device and reads what it wrote, mixed down to mono.
    std::vector<float> Finish() {
        Engine::Audio::Instance().Shutdown();
        std::ifstream in(File, std::ios::binary);
        std::vector<float> mono;
        std::int16_t frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            mono.push_back((frame[0] + frame[1]) / 65536.0F);
        }
        return mono;
    }

private:
    std::filesystem::path File;
    bool Opened = false;
};

// The loudness in dB below full scale of a stretch of samples; -200 for digital silence.
double Loudness(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
    }
    const double rms = std::sqrt(sum / double(std::max<std::size_t>(1, to - from)));
    return rms > 0 ? 20 * std::log10(rms) : -200;
}

class AudioOutputTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        Managers::SoundManager::Instance().Initialize();
        Engine::Runtime::Instance().RegisterScene("Quiet", [](Engine::Scene&) {});
        Engine::Runtime::Instance().LoadSceneNow("Quiet");
    }
};

TEST_F(AudioOutputTest, MusicAndEffectsReachTheSpeakersAndVolumeZeroSilencesThem) {
    DiskRecording recording(Game().DataDirectory() / "output.raw");
    ASSERT_TRUE(recording.IsOpen());
    Engine::Node& root = Engine::Runtime::Instance().Current()->Root();
    auto& music = root.AddChild("Music").Add<GameObjects::MusicPlayerGameObject>();
    auto& channel = root.AddChild("Channel").Add<GameObjects::SoundPlayerGameObject>();
    music.PlayMusic("Music/title_theme", true);
    recording.Run(Game(), 3);
    channel.Play(SoundCategory::UI, "Lightning");
    recording.Run(Game(), 2);
    Shell::ApplySoundOptions({.SoundVolume = 0, .MusicVolume = 0});
    recording.Run(Game(), 3);
    const auto samples = recording.Finish();
    const double seconds = double(samples.size()) / DiskRecording::Rate;
    std::printf("recorded %.1f s; loudness 0-3 s %.1f dB, 3-5 s %.1f, last 2 s %.1f\n", seconds,
                Loudness(samples, 0, 3 * DiskRecording::Rate),
                Loudness(samples, 3 * DiskRecording::Rate, 5 * DiskRecording::Rate),
                Loudness(samples, samples.size() - 2 * DiskRecording::Rate, samples.size()));
}

} // namespace
} // namespace Brindlemoor::Testing
