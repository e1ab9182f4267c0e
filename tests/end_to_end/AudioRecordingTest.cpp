// The real game's sound, recorded through SDL's disk driver from the first start: the menu holds music,
// the fight its theme and its effects, and at volume 0 the game is silent.

#include "end_to_end/Driver.h"

#include "persistence/GameWorldManager.h"
#include "rules/TutorialManager.h"
#include "shell/AudioRecording.h"
#include "shell/audio/AudioMixer.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameOptions.h"
#include "simulation/state/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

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
            // Pictures and texts not made yet are the picture and text tests' business, not the sound's.
            if (entry.find("Missing asset: Images/") == std::string::npos &&
                entry.find("Missing translation: ") == std::string::npos) {
                ADD_FAILURE() << entry;
            }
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
    EXPECT_LT(heard.Peak, 0.99F);
    const Measure quiet = Report("volume 0", Measured(samples, silence.first, silence.second));
    EXPECT_GT(quiet.Seconds, 5);
    EXPECT_EQ(quiet.Peak, 0);
}

TEST_F(AudioRecordingTest, TheFightHoldsItsThemeAndItsEffects) {
    DiskRecording recording(Game.DataDirectory() / "fight.raw");
    ASSERT_TRUE(recording.IsOpen());
    ASSERT_TRUE(Driver::Boot(Game));
    // A new mouse's saved game, resumed on a quest in the Forest.
    auto& manager = Managers::GameWorldManager::Instance();
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    // Every tutorial page read: a page would pause the fight.
    for (const auto& page : Managers::TutorialManager::Instance().TutorialItems) {
        world->TutorialsSeen.push_back(page->Index);
    }
    world->Hero->RodentTypeSelected = true;
    world->Hero->CalculateAllStats();
    world->CreatePotentialQuests();
    const auto quest =
        std::find_if(world->PotentialQuests.begin(), world->PotentialQuests.end(), [](auto& q) {
            return q->Availability.QuestLocation == Simulation::QuestLocation::Forest;
        });
    ASSERT_NE(quest, world->PotentialQuests.end());
    world->ChooseCurrentQuest(*quest);
    manager.CurrentSaveSlot = 0;
    manager.GameWorld = world;
    ASSERT_TRUE(manager.SaveState());
    Engine::Runtime::Instance().LoadSceneNow("CombatScene");
    Game.Step(60);
    auto* player = Engine::Runtime::Instance().FindObjectOfType<GameObjects::MusicPlayerGameObject>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->AudioSource->Clip->Path(), "Music/LocationThemes/Forest");

    auto& stored = Managers::AppStateManager::Instance().AppState.SoundOptions;
    const auto setVolumes = [&stored](float music, float sound) {
        stored = {.SoundVolume = sound, .MusicVolume = music};
        Audio::ApplySoundOptions(stored);
    };
    // The location's theme alone, the hero standing.
    setVolumes(1, 0);
    const auto theme = Play(recording, 20);
    // The effects alone: the hero walks on and fights what he meets.
    setVolumes(0, 1);
    Game.KeyDown(SDLK_RIGHT);
    const std::size_t from = recording.Mark();
    for (int second = 0; second < 30; ++second) {
        recording.Run(Game, 1);
        Game.PressKey(SDLK_SPACE);
    }
    const std::pair<std::size_t, std::size_t> effects{from + DiskRecording::Rate / 2,
                                                      recording.Mark() - DiskRecording::Rate / 2};
    Game.KeyUp(SDLK_RIGHT);
    setVolumes(0, 0);
    const auto silence = Play(recording, 10);

    const auto samples = recording.Finish();
    const Measure music = Report("fight, music", Measured(samples, theme.first, theme.second));
    EXPECT_GT(music.Loudness, -30);
    EXPECT_LT(music.Peak, 0.99F);
    const Measure heard = Report("fight, effects", Measured(samples, effects.first, effects.second));
    EXPECT_GT(heard.Seconds, 20);
    EXPECT_GT(heard.Loudness, -40);
    EXPECT_LT(heard.Loudness, -12);
    EXPECT_LT(heard.Peak, 0.99F);
    const Measure quiet = Report("fight, volume 0", Measured(samples, silence.first, silence.second));
    EXPECT_EQ(quiet.Peak, 0);
    manager.GameWorld.reset();
}

} // namespace
} // namespace Brindlemoor
