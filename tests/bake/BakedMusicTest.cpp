// The baked music that the game plays: every track it asks for is there, decodes, and sits with the
// others in loudness; loops join without a jump and pieces played once start and end in silence.

#include "bake/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Brindlemoor::Bake {
namespace {

struct Track {
    std::string Path; // below Music/, without the extension
    bool Loops;
};

std::vector<Track> Tracks() {
    std::vector<Track> tracks{{"title_theme", true},         {"choose_challenge_theme", true},
                              {"select_rodent_theme", true}, {"epic_boss_theme", true},
                              {"end_game_theme", true},      {"quest_victory_theme", false},
                              {"quest_defeat_theme", false}};
    // The fight restarts its location theme itself when it ends, so those are played once.
    for (const char* location : {"Forest", "Mountain", "Snow", "Desert", "Sewer", "City", "CruiseShip",
                                 "Volcano", "Jungle", "Grassland", "Cave", "Beach"}) {
        tracks.push_back({std::string("LocationThemes/") + location, false});
    }
    for (const char* region : {"NorthAmerica", "SouthAmerica", "Europe", "Africa", "Asia", "Oceania"}) {
        tracks.push_back({std::string("QuestSelect/") + region, true});
    }
    return tracks;
}

float FrameLevel(const Sound& sound, std::size_t frame) {
    float level = 0;
    for (int c = 0; c < sound.Channels; ++c) {
        level =
            std::max(level, std::abs(sound.Samples[frame * std::size_t(sound.Channels) + std::size_t(c)]));
    }
    return level;
}

// The largest sample-to-sample change between two frames, over the channels.
float Step(const Sound& sound, std::size_t from, std::size_t to) {
    float step = 0;
    for (int c = 0; c < sound.Channels; ++c) {
        const auto channel = std::size_t(c);
        step = std::max(step, std::abs(sound.Samples[to * std::size_t(sound.Channels) + channel] -
                                       sound.Samples[from * std::size_t(sound.Channels) + channel]));
    }
    return step;
}

TEST(BakedMusicTest, EveryTrackTheGamePlaysIsBakedLevelledAndJoinsCleanly) {
    const std::filesystem::path music = std::filesystem::path(BRINDLEMOOR_TEST_ASSET_DIR) / "Music";
    if (!std::filesystem::exists(music)) {
        GTEST_SKIP() << "the assets are not baked in this build";
    }
    double quietest = 1e9;
    double loudest = 0;
    std::string quietestName, loudestName;
    for (const auto& track : Tracks()) {
        SCOPED_TRACE(track.Path);
        const auto file = music / (track.Path + ".ogg");
        ASSERT_TRUE(std::filesystem::exists(file));
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const Sound sound = DecodeOgg(bytes.str());
        ASSERT_EQ(sound.Channels, 2);
        ASSERT_EQ(sound.Rate, 44100);
        const std::size_t frames = sound.Frames();
        EXPECT_GE(frames, 40u * 44100u);
        EXPECT_LT(Peak(sound), 0.95f);

        const double loudness = Loudness(sound);
        if (loudness < quietest) {
            quietest = loudness;
            quietestName = track.Path;
        }
        if (loudness > loudest) {
            loudest = loudness;
            loudestName = track.Path;
        }

        if (track.Loops) {
            // The join from the last frame to the first is no rougher than the music either side of it.
            float around = 0;
            for (std::size_t i = 1; i < 441; ++i) {
                around = std::max({around, Step(sound, i - 1, i), Step(sound, frames - 1 - i, frames - i)});
            }
            EXPECT_LE(Step(sound, frames - 1, 0), around);
        } else {
            EXPECT_LT(FrameLevel(sound, 0), 0.001f);
            EXPECT_LT(FrameLevel(sound, frames - 1), 0.001f);
        }
    }
    ASSERT_GT(quietest, 0.05) << quietestName << " is nearly silent";
    EXPECT_LT(20 * std::log10(loudest / quietest), 2.0) << loudestName << " against " << quietestName;
}

} // namespace
} // namespace Brindlemoor::Bake
