#include "BakeFixture.h"

#include "bake/Synth.h"

#include <cmath>

namespace Brindlemoor::Bake {
namespace {

const std::string Recipes = R"(<recipes>
<recipe id="growl" length="0.6">
  <tone wave="saw" freq="120" freq-end="85" gain="3" roughness="0.4">
    <envelope attack="0.04" decay="0.15" sustain="0.7" release="0.25"/>
    <filter type="lowpass" cutoff="1200" cutoff-end="600" q="4"/>
    <formant vowel="o" vowel-end="u"/>
  </tone>
  <noise colour="brown" gain="2"><filter type="bandpass" cutoff="500" q="2"/></noise>
</recipe>
<recipe id="chatter" length="0.05" repeat="5" every="0.08">
  <tone wave="square" freq="900" freq-end="1400" duty="0.3"><envelope attack="0" release="0"/></tone>
</recipe>
<recipe id="buzz" length="0.4">
  <tone wave="triangle" freq="220"><vibrato rate="30" depth="0.1"/><envelope attack="0" release="0"/></tone>
  <noise colour="pink" gain="0.5" start="0.1" length="0.2"><filter type="highpass" cutoff="2000"/></noise>
  <tone wave="sine" freq="40" gain="8"/>
</recipe>
</recipes>
)";

float EdgePeak(const Sound& sound, bool start) {
    // The outermost quarter of a millisecond.
    const std::size_t count =
        static_cast<std::size_t>(sound.Rate / 4000) * static_cast<std::size_t>(sound.Channels);
    float peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        peak = std::max(peak, std::abs(sound.Samples[start ? i : sound.Samples.size() - 1 - i]));
    }
    return peak;
}

class SoundTest : public BakeFixture {};

// Loud, abrupt recipes (no fades of their own, gains far above 1) still come out unclipped, levelled
// and quiet at both ends, both as rendered and as decoded from the baked files.
TEST_F(SoundTest, ClipsAreLevelledUnclippedAndQuietAtTheEnds) {
    Put("sounds/recipes/r.xml", Recipes);
    Put("sounds/Enemies/Fox/voice.xml", R"(<sounds pitch="1.2" roughness="0.1">
<sound name="growl" recipe="growl"/>
<sound name="chatter" recipe="chatter" speed="1.5"/>
<sound name="buzz" recipe="buzz" pitch="0.5"/>
<sound name="soft" recipe="growl" level="-6"/>
</sounds>)");
    const BakeResult result = Bake();
    ASSERT_TRUE(result.Succeeded()) << result.Failures[0];
    std::map<std::string, double> loudness;
    for (const std::string name : {"growl", "chatter", "buzz", "soft"}) {
        SCOPED_TRACE(name);
        const Sound sound = DecodeOgg(Read("Sounds/Enemies/Fox/" + name + ".ogg"));
        ASSERT_GT(sound.Frames(), 1000u);
        EXPECT_EQ(sound.Channels, 1);
        EXPECT_LT(Peak(sound), 0.99f);
        EXPECT_LT(EdgePeak(sound, true), 0.02f);
        EXPECT_LT(EdgePeak(sound, false), 0.02f);
        loudness[name] = Loudness(sound);
    }
    // Even loudness (within 2 dB of the standard), and -6 dB is half as loud.
    for (const std::string name : {"growl", "chatter", "buzz"}) {
        EXPECT_NEAR(20 * std::log10(loudness[name] / StandardRms), 0, 2) << name;
    }
    EXPECT_NEAR(20 * std::log10(loudness["soft"] / loudness["growl"]), -6, 1);
}

TEST_F(SoundTest, ParametersChangePitchRhythmAndRoughness) {
    XmlSource source(Recipes, "r.xml");
    const Recipe chatter = ReadRecipe(source, source.Root().find_child_by_attribute("id", "chatter"));
    const Sound plain = Render(chatter, {});
    // Five bursts 0.08 s apart; at speed 2 the same bursts take half the time.
    EXPECT_EQ(plain.Frames(), static_cast<std::size_t>((0.05 + 4 * 0.08) * EffectRate));
    const Sound fast = Render(chatter, {.Speed = 2});
    EXPECT_NEAR(double(fast.Frames()), plain.Frames() / 2.0, 2);

    // Pitch doubles the zero crossings of a steady tone.
    const std::string toneText = R"(<recipe id="t" length="0.5"><tone wave="sine" freq="200"/></recipe>)";
    XmlSource toneSource(toneText, "t.xml");
    const Recipe tone = ReadRecipe(toneSource, toneSource.Root());
    auto crossings = [](const Sound& sound) {
        int count = 0;
        for (std::size_t i = 1; i < sound.Samples.size(); ++i) {
            count += (sound.Samples[i - 1] < 0) != (sound.Samples[i] < 0);
        }
        return count;
    };
    EXPECT_NEAR(crossings(Render(tone, {})), 200, 4);
    EXPECT_NEAR(crossings(Render(tone, {.Pitch = 2})), 400, 4);

    // Roughness and the seed change the sound; the same seed repeats it exactly.
    const Sound rough = Render(tone, {.Roughness = 0.8, .Seed = 7});
    EXPECT_EQ(rough.Samples, Render(tone, {.Roughness = 0.8, .Seed = 7}).Samples);
    EXPECT_NE(rough.Samples, Render(tone, {.Roughness = 0.8, .Seed = 8}).Samples);
    EXPECT_NE(rough.Samples, Render(tone, {}).Samples);
}

} // namespace
} // namespace Brindlemoor::Bake
