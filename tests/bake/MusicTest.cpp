#include "BakeFixture.h"

#include "bake/Audio.h"

#include <cmath>
#include <cstdlib>

namespace Brindlemoor::Bake {
namespace {

bool Installed(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Four bars of 4/4 at 120 crotchets a minute: exactly 8 s. It opens with a rest and ends on a held
// chord, so that in the loop the chord's ringing tail is all that sounds in the first beat.
const std::string Tune = R"(% bake test tune
X:1
T:Test Loop
M:4/4
L:1/4
Q:1/4=120
K:G
V:1
%%MIDI program 0
z B d g | f d B G | A c e a | [GBd]4 |]
V:2
%%MIDI program 32
z2 D,2 | G,2 D,2 | A,2 E,2 | G,4 |]
)";

class MusicTest : public BakeFixture {
protected:
    void SetUp() override {
        BakeFixture::SetUp();
        if (!Installed("abc2midi") || !Installed("fluidsynth") ||
            !std::filesystem::exists("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")) {
            GTEST_SKIP() << "abc2midi, fluidsynth or the FluidR3Mono_GM sound font is not installed";
        }
    }
};

TEST_F(MusicTest, ScoreBakesToALoopOfItsMusicalLength) {
    Put("music/LocationThemes/test.abc", Tune);
    Put("music/fanfare.abc", "% bake: once\n" + Tune);
    const BakeResult result = Bake();
    ASSERT_TRUE(result.Succeeded()) << result.Failures[0];

    const Sound loop = DecodeOgg(Read("Music/LocationThemes/test.ogg"));
    EXPECT_EQ(loop.Channels, 2);
    EXPECT_EQ(loop.Rate, 44100);
    EXPECT_EQ(loop.Frames(), 8u * 44100u);
    EXPECT_LT(Peak(loop), 0.99f);
    EXPECT_GT(Loudness(loop), 0.05);
    // The folded tail sounds in the opening rest, fading.
    auto peakBetween = [&](const Sound& sound, double from, double to) {
        float peak = 0;
        for (auto i = std::size_t(from * 44100) * 2; i < std::size_t(to * 44100) * 2; ++i) {
            peak = std::max(peak, std::abs(sound.Samples[i]));
        }
        return peak;
    };
    EXPECT_GT(peakBetween(loop, 0, 0.1), 0.01f);
    EXPECT_LT(peakBetween(loop, 0.4, 0.5), peakBetween(loop, 0, 0.1));

    // A piece played once keeps its ringing ending.
    const Sound once = DecodeOgg(Read("Music/fanfare.ogg"));
    EXPECT_GT(once.Frames(), 8u * 44100u + 4410u);
    EXPECT_LT(peakBetween(once, 0, 0.1), 0.001f);
    EXPECT_LT(std::abs(once.Samples.back()), 0.01f);
}

TEST_F(MusicTest, AnythingAbc2midiWarnsOfFailsTheBake) {
    Put("music/bad.abc", "X:1\nT:Bad\nM:4/4\nL:1/4\nK:C\nC D E F |\n%%MIDI progrm 3\n");
    const BakeResult result = Bake();
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].rfind(Shown("music/bad.abc:7: abc2midi: Error"), 0), 0u)
        << result.Failures[0];
    EXPECT_FALSE(std::filesystem::exists(Out("Music/bad.ogg")));
}

} // namespace
} // namespace Brindlemoor::Bake
