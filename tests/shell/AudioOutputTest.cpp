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
#include <functional>
#include <string>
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
    void Run(Harness& game, double seconds, const std::function<void()>& everyFrame = {}) {
        const auto frame = std::chrono::duration<double>(game.Settings().FrameSeconds / Speed);
        auto next = std::chrono::steady_clock::now();
        for (double done = 0; done < seconds; done += game.Settings().FrameSeconds) {
            game.Step();
            if (everyFrame) {
                everyFrame();
            }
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

struct Measure {
    double Seconds = 0;
    // Loudness in dB below full scale; -200 for digital silence.
    double Loudness = -200;
    float Peak = 0;
};

Measure Measured(const std::vector<float>& samples) {
    Measure measure{.Seconds = double(samples.size()) / DiskRecording::Rate};
    double sum = 0;
    for (const float sample : samples) {
        sum += double(sample) * sample;
        measure.Peak = std::max(measure.Peak, std::abs(sample));
    }
    const double rms = samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
    measure.Loudness = rms > 0 ? 20 * std::log10(rms) : -200;
    return measure;
}

class AudioOutputTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        Managers::SoundManager::Instance().Initialize();
        Engine::Runtime::Instance().RegisterScene("Quiet", [](Engine::Scene&) {});
        Engine::Runtime::Instance().LoadSceneNow("Quiet");
    }

    // Records `seconds` of the game with the given stored volumes, after `start` has set it going.
    Measure Record(const char* name, Simulation::SoundOptions volumes, double seconds,
                   const std::function<void()>& start, const std::function<void()>& everyFrame = {}) {
        DiskRecording recording(Game().DataDirectory() / (std::string(name) + ".raw"));
        EXPECT_TRUE(recording.IsOpen());
        Audio::ApplySoundOptions(volumes);
        start();
        recording.Run(Game(), seconds, everyFrame);
        const Measure measure = Measured(recording.Finish());
        std::printf("%s: %.1f s recorded, %.1f dB, peak %.2f\n", name, measure.Seconds, measure.Loudness,
                    double(measure.Peak));
        return measure;
    }
};

TEST_F(AudioOutputTest, MusicAndEffectsReachTheSpeakersAndVolumeZeroSilencesThem) {
    Engine::Node& root = Engine::Runtime::Instance().Current()->Root();
    auto& music = root.AddChild("Music").Add<GameObjects::MusicPlayerGameObject>();
    auto& channel = root.AddChild("Channel").Add<GameObjects::SoundPlayerGameObject>();
    auto theme = [&music] { music.PlayMusic("Music/title_theme", true); };
    auto strikes = [&channel] {
        if (!channel.IsPlaying()) {
            channel.Play(SoundCategory::UI, "Lightning");
        }
    };

    const Measure musicAlone = Record("music", {.SoundVolume = 0, .MusicVolume = 1}, 8, theme, strikes);
    EXPECT_GT(musicAlone.Seconds, 4);
    EXPECT_GT(musicAlone.Loudness, -30);
    EXPECT_LT(musicAlone.Peak, 1.0F);

    const Measure effectsAlone = Record("effects", {.SoundVolume = 1, .MusicVolume = 0}, 8, theme, strikes);
    EXPECT_GT(effectsAlone.Loudness, -35);
    EXPECT_LT(effectsAlone.Peak, 1.0F);

    const Measure silent = Record("silent", {.SoundVolume = 0, .MusicVolume = 0}, 4, theme, strikes);
    EXPECT_GT(silent.Seconds, 2);
    EXPECT_EQ(silent.Peak, 0);
}

TEST(BakedAudioTest, SoundsAndMusicFitTheirBudget) {
    const std::filesystem::path assets = BRINDLEMOOR_TEST_ASSET_DIR;
    if (!std::filesystem::exists(assets / "Music")) {
        GTEST_SKIP() << "the assets are not baked in this build";
    }
    std::uintmax_t bytes = 0;
    for (const char* folder : {"Sounds", "Music"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
            if (entry.is_regular_file()) {
                bytes += entry.file_size();
            }
        }
    }
    EXPECT_LE(bytes, 35u * 1024 * 1024);
}

} // namespace
} // namespace Brindlemoor::Testing
