// The real game's sound, recorded through SDL's disk driver from the first start: the menu holds music,
// and at volume 0 the game is silent.

#include "end_to_end/Driver.h"

#include "shell/AudioRecording.h"
#include "shell/audio/AudioMixer.h"
#include "simulation/state/GameOptions.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace Brindlemoor {
namespace {

using Testing::DiskRecording;
using Testing::Measure;
using Testing::Measured;

class AudioRecordingTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameObjects::BackgroundWork::WaitForAll();
        for (const auto& entry : Game.UnexpectedEntries()) {
            ADD_FAILURE() << entry;
        }
    }

    // Records `seconds` of play; the stretch of the recording they fill, less a margin at each end.
    std::pair<std::size_t, std::size_t> Play(DiskRecording& recording, double seconds) {
        const std::size_t from = recording.Mark();
        recording.Run(Game, seconds);
        const std::size_t margin = DiskRecording::Rate / 2;
        return {from + margin, recording.Mark() - margin};
    }

    static Measure Report(const char* name, const Measure& measure) {
        std::printf("%s: %.1f s, %.1f dB, peak %.2f\n", name, measure.Seconds, measure.Loudness,
                    double(measure.Peak));
        return measure;
    }

    Testing::Harness Game;
};

TEST_F(AudioRecordingTest, TheMenuHoldsMusicAndVolumeZeroIsSilent) {
    DiskRecording recording(Game.DataDirectory() / "game.raw");
    ASSERT_TRUE(recording.IsOpen());
    ASSERT_TRUE(Driver::Boot(Game));
    ASSERT_TRUE(Driver::ClickNamed(Game, "StartButton"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "MainMenuScene"));

    const auto menu = Play(recording, 30);
    // The stored volumes, as the options' sliders set them.
    auto& stored = Managers::AppStateManager::Instance().AppState.SoundOptions;
    stored = {.SoundVolume = 0, .MusicVolume = 0};
    Audio::ApplySoundOptions(stored);
    const auto silence = Play(recording, 10);

    const auto samples = recording.Finish();
    const Measure heard = Report("menu", Measured(samples, menu.first, menu.second));
    EXPECT_GT(heard.Seconds, 20);
    EXPECT_GT(heard.Loudness, -30);
    EXPECT_LT(heard.Loudness, -8);
    EXPECT_LT(heard.Peak, 1.0F);
    const Measure quiet = Report("volume 0", Measured(samples, silence.first, silence.second));
    EXPECT_GT(quiet.Seconds, 5);
    EXPECT_EQ(quiet.Peak, 0);
}

} // namespace
} // namespace Brindlemoor
