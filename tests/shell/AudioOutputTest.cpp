// What the speakers get: the game's audio recorded through SDL's disk driver, measured for loudness.

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "shell/AudioRecording.h"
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

// Records the running game to a raw file and measures what was written, with music alone, with
// effects alone and with both volumes at zero. Record joins the steps: it opens a DiskRecording,
// applies the volumes, calls `start`, steps the game and measures the samples read back. The scene
// loaded in SetUp is empty, so the test adds the objects that play. The second test needs no game:
// it adds up the sizes of the baked sound files.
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
        // Opened first because its constructor shuts the audio engine down and opens it again on
        // the disk driver; what `start` sets going then plays on the device being recorded.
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
    // Runs after each frame and strikes again once the last strike has ended, so effects fill the
    // whole recording even when their volume is 0.
    auto strikes = [&channel] {
        if (!channel.IsPlaying()) {
            channel.Play(SoundCategory::UI, "Lightning");
        }
    };

    const Measure musicAlone = Record("music", {.SoundVolume = 0, .MusicVolume = 1}, 8, theme, strikes);
    // Half the asked length is enough, since it depends on the driver's thread keeping pace: at
    // 1024 * 1000 / 44100 / 4, about 5.8 times real time, 8 seconds pass in some 1.4.
    EXPECT_GT(musicAlone.Seconds, 4);
    EXPECT_GT(musicAlone.Loudness, -30);
    EXPECT_LT(musicAlone.Peak, 1.0F);

    const Measure effectsAlone = Record("effects", {.SoundVolume = 1, .MusicVolume = 0}, 8, theme, strikes);
    EXPECT_GT(effectsAlone.Loudness, -35);
    EXPECT_LT(effectsAlone.Peak, 1.0F);

    const Measure silent = Record("silent", {.SoundVolume = 0, .MusicVolume = 0}, 4, theme, strikes);
    // An empty recording would have a peak of 0 as well, so the length is checked before the
    // silence.
    EXPECT_GT(silent.Seconds, 2);
    EXPECT_EQ(silent.Peak, 0);
}

TEST(BakedAudioTest, SoundsAndMusicFitTheirBudget) {
    const std::filesystem::path assets = BRINDLEMOOR_TEST_ASSET_DIR;
    // Iterating a folder that does not exist would throw, so a build without baked assets is
    // skipped here.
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
