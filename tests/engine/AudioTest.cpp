/*
 * Checks sound lengths, playing state, volume and pan, mostly without a sound device. The fixture
 * writes small WAV and Ogg files into a temporary folder, makes it the asset root and turns the
 * device off, so that whether a source is playing depends on the game clock alone. Tests move that
 * clock by hand with Advance, and no real time has to pass. Clock, audio and asset root are shared
 * by the process, so TearDown puts them back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
namespace {

// Writes the lowest byte first, as WAV and Ogg fields require, whatever the machine's own order:
// 22050 is 0x5622 and goes out in two bytes as 0x22, 0x56.
void PutLittle(std::string& out, std::uint64_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) {
        out.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
    }
}

// A quiet mono 16-bit WAV of the given length.
void WriteWav(const std::filesystem::path& file, double seconds) {
    constexpr int Rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * Rate);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own 8 bytes, so it is the 36 header bytes that follow plus the
    // data. For 0.5 s that is 11025 samples, 22050 bytes of data and a size of 22086.
    PutLittle(bytes, 36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    PutLittle(bytes, 16, 4);
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, Rate, 4);
    // Bytes per second and bytes per sample frame follow from one channel of 16 bits; they must be
    // changed together with the format.
    PutLittle(bytes, Rate * 2, 4);
    PutLittle(bytes, 2, 2);
    PutLittle(bytes, 16, 2);
    bytes += "data";
    PutLittle(bytes, samples * 2, 4);
    bytes.append(samples * 2, '\0');
    std::ofstream(file, std::ios::binary) << bytes;
}

// The pages of an Ogg Vorbis file that its length is read from: the identification header and a last
// page whose granule position counts the samples.
void WriteOggHeaders(const std::filesystem::path& file, std::uint32_t rate, std::uint64_t samples) {
    auto page = [](std::uint64_t granule, const std::string& packet) {
        std::string bytes = "OggS";
        bytes.push_back('\0');
        bytes.push_back('\2');
        PutLittle(bytes, granule, 8);
        PutLittle(bytes, 1, 4);
        PutLittle(bytes, 0, 4);
        PutLittle(bytes, 0, 4);
        bytes.push_back('\1');
        // A single byte holds the packet's length, so a packet must stay below 255 bytes; a longer
        // one would need more segments.
        bytes.push_back(static_cast<char>(packet.size()));
        return bytes + packet;
    };
    std::string id = "\1vorbis";
    PutLittle(id, 0, 4);
    id.push_back('\2');
    PutLittle(id, rate, 4);
    id.append(12, '\0');
    // The filler between the pages belongs to neither, so the last page does not directly follow
    // the first and has to be searched for.
    std::ofstream(file, std::ios::binary) << page(0, id) + std::string(300, 'x') + page(samples, "audio");
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
        // The process id keeps test programs running at the same time from deleting each other's
        // files.
        root = std::filesystem::temp_directory_path() / ("brindlemoor-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Sounds");
        std::filesystem::create_directories(root / "Music");
        WriteWav(root / "Sounds/click.wav", 0.5);
        WriteWav(root / "Music/theme.wav", 2.0);
        WriteWav(root / "Music/fanfare.wav", 1.0);
        WriteOggHeaders(root / "Sounds/growl.ogg", 44100, 66150);
        TextAssets::SetRoot(root);
        GameClock::Instance().Reset();
        Audio::Instance().UseDevice(false);
        scene.Activate();
    }
    void TearDown() override {
        EXPECT_EQ(ErrorLog::Instance().Count(), 0U);
        // The scene with its sources goes before the audio system they play through, and the files
        // go last.
        scene.Teardown();
        Audio::Instance().Shutdown();
        Audio::Instance().UseDevice(true);
        GameClock::Instance().Reset();
        TextAssets::SetRoot({});
        std::filesystem::remove_all(root);
    }
    // The scene owns the source, so the reference is good until Teardown.
    AudioSource& Source(AudioGroup group = AudioGroup::Effects) {
        auto& source = scene.Root().AddChild().Add<AudioSource>();
        source.Group = group;
        return source;
    }
    static void Advance(float seconds) {
        for (float done = 0; done < seconds - 1e-4F; done += 0.05F) {
            GameClock::Instance().Advance(0.05F);
        }
    }

    std::filesystem::path root;
    Scene scene{"s"};
};

TEST_F(AudioTest, LengthsComeFromTheFilesHeaders) {
    EXPECT_NEAR(Audio::Instance().LoadClip("Sounds/click")->Length(), 0.5, 1e-3);
    // 66150 samples at 44100 per second make 1.5 s. Clips are named without an extension, and both
    // .wav and .ogg are found.
    EXPECT_NEAR(Audio::Instance().LoadClip("Sounds/growl")->Length(), 1.5, 1e-6);
    EXPECT_EQ(ReadSoundLength(root / "Sounds/none.ogg"), 0);
}

TEST_F(AudioTest, IsPlayingFollowsTheUnscaledClockWithoutADevice) {
    ASSERT_FALSE(Audio::Instance().HasDevice());
    auto& source = Source();
    source.Clip = Audio::Instance().LoadClip("Sounds/click");
    GameClock::Instance().SetTimeScale(0); // a paused game: sounds still end
    source.Play();
    // Click lasts 0.5 s: at 0.45 it still plays, and at 0.55 it is over.
    Advance(0.45F);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.1F);
    EXPECT_FALSE(source.IsPlaying());

    source.Play(); // again from the start
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    Advance(3);
    EXPECT_TRUE(source.IsPlaying());
    source.GetNode().SetActive(false); // a disabled source falls silent
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, GroupGainsAreInDecibelsAndSilentAtMinus80) {
    auto& effect = Source();
    auto& music = Source(AudioGroup::Music);
    effect.SetVolume(0.8F);
    music.SetVolume(1);
    // About -6.02 dB halves the amplitude, so a volume of 0.8 becomes 0.4. The music source
    // belongs to another group and keeps its full volume.
    Audio::Instance().SetGroupGain(AudioGroup::Effects, -6.0206F);
    EXPECT_NEAR(effect.EffectiveVolume(), 0.4F, 1e-4);
    EXPECT_NEAR(music.EffectiveVolume(), 1, 1e-6);
    Audio::Instance().SetGroupGain(AudioGroup::Music, -80);
    // By the formula -80 dB would still leave a factor of 0.0001; it is cut to exactly 0 there and
    // below, while -79.9 stays audible.
    EXPECT_EQ(music.EffectiveVolume(), 0);
    EXPECT_EQ(DecibelsToFactor(-79.9F) > 0, true);
    EXPECT_EQ(DecibelsToFactor(-200), 0);
    effect.SetPan(-3);
    EXPECT_EQ(effect.Pan(), -1);
}

TEST_F(AudioTest, AMissingSoundIsSilentAndWritesNothingHoweverOftenItIsAsked) {
    auto& source = Source();
    // That nothing is written is checked by the log count in TearDown.
    for (int request = 0; request < 2000; ++request) {
        source.Clip = Audio::Instance().LoadClip("Sounds/Enemies/Nobody/hurt");
        source.Play();
    }
    EXPECT_EQ(source.Clip, nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Audio::Instance().LoadClip("../Sounds/click"), nullptr);
}

TEST_F(AudioTest, WithADeviceEffectsMixAndOneMusicStreamPlaysAtATime) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1); // the mixing happens, unheard
    // SDL reads the driver's name when it opens the device, so the variable has to be set before
    // this call.
    Audio::Instance().UseDevice(true);
    ASSERT_TRUE(Audio::Instance().HasDevice()) << "the dummy sound driver should always open";
    auto& effect = Source();
    effect.Clip = Audio::Instance().LoadClip("Sounds/click");
    effect.Play();
    auto& theme = Source(AudioGroup::Music);
    theme.Clip = Audio::Instance().LoadClip("Music/theme");
    theme.Loop = true;
    theme.Play();
    EXPECT_TRUE(theme.IsPlaying());
    auto& fanfare = Source(AudioGroup::Music);
    fanfare.Clip = Audio::Instance().LoadClip("Music/fanfare");
    // The theme loops and would not end by itself; starting other music is what stops it.
    fanfare.Play();
    EXPECT_FALSE(theme.IsPlaying());
    EXPECT_TRUE(fanfare.IsPlaying());
    // This moves the clock only, while the mixer gets almost no real time. The fanfare of 1 s and
    // the click of 0.5 s must still both count as over.
    Advance(1.05F);
    // The end of the fanfare is known by the clock, so the theme can come back.
    EXPECT_FALSE(fanfare.IsPlaying());
    theme.Play();
    EXPECT_TRUE(theme.IsPlaying());
    EXPECT_FALSE(effect.IsPlaying());
}

} // namespace
} // namespace Brindlemoor::Engine
