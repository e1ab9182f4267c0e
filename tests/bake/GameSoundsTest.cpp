// Bakes the game's own sound lists and checks that every clip the sound table names is there, decodes,
// and is neither silent, clipped nor clicking at its ends.

#include "BakeFixture.h"

#include "bake/Audio.h"
#include "bake/Synth.h"
#include "shell/audio/SoundManager.h"

#include <cmath>
#include <set>
#include <string_view>

namespace Brindlemoor::Bake {
namespace {

// Every clip the game's sound table names, below Sounds/; several keys may share one.
std::vector<std::string> ExpectedClips() {
    std::set<std::string> clips;
    for (const auto& row : Managers::SoundManager::CreateSoundTable()) {
        clips.insert(row.Filename.substr(std::string_view("Sounds/").size()));
    }
    return {clips.begin(), clips.end()};
}

float EdgePeak(const Sound& sound, bool start) {
    const std::size_t count = static_cast<std::size_t>(sound.Rate / 4000); // a quarter of a millisecond
    float peak = 0;
    for (std::size_t i = 0; i < count && i < sound.Samples.size(); ++i) {
        peak = std::max(peak, std::abs(sound.Samples[start ? i : sound.Samples.size() - 1 - i]));
    }
    return peak;
}

class GameSoundsTest : public BakeFixture {};

TEST_F(GameSoundsTest, EveryClipTheGameNamesIsBakedAndClean) {
    const auto sources = std::filesystem::path(BRINDLEMOOR_SOURCE_DIR) / "assets" / "sounds";
    std::filesystem::copy(sources, Root / "src" / "sounds", std::filesystem::copy_options::recursive);
    const BakeResult result = Bake();
    ASSERT_TRUE(result.Succeeded()) << result.Failures[0];

    const auto clips = ExpectedClips();
    EXPECT_EQ(clips.size(), 652u);
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip);
        const auto path = "Sounds/" + clip + ".ogg";
        ASSERT_TRUE(std::filesystem::exists(Out(path)));
        const Sound sound = DecodeOgg(Read(path));
        ASSERT_GT(sound.Frames(), static_cast<std::size_t>(sound.Rate / 50));
        EXPECT_LT(sound.Frames(), static_cast<std::size_t>(sound.Rate * 4));
        EXPECT_LT(Peak(sound), 0.99f);
        EXPECT_LT(EdgePeak(sound, true), 0.02f);
        EXPECT_LT(EdgePeak(sound, false), 0.02f);
        // Even loudness: nothing far below the softest footstep or above the standard level.
        const double decibels = 20 * std::log10(Loudness(sound) / StandardRms);
        EXPECT_GT(decibels, -16);
        EXPECT_LT(decibels, 2);
    }
}

} // namespace
} // namespace Brindlemoor::Bake
