// The music player (volumes, fades, mutes, a missing track, surviving scene changes) and the fight's
// fanfares: which fanfare wins, the muted music, and the themes after victory, the super boss and death.

#include "AudioFixture.h"

#include "persistence/GameWorldManager.h"
#include "rules/AchievementManager.h"
#include "rules/StatsManager.h"
#include "shell/SceneKit.h"
#include "shell/audio/FanfareSoundsGameObject.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Brindlemoor::GameObjects {
namespace {

using Simulation::CharacterState;
using Testing::AudioTest;

// Drives the music player directly in the first group of tests, and through the hero's, world's
// and achievements' events in the second. A fanfare sounds on its own channel while the music is
// muted, and when it ends the music is brought back or another theme takes over. The clips have
// fixed lengths and time passes only by stepping frames, so a test can stop in the middle of a
// fanfare or just after it. The fanfare fixture installs its world and creates the music player
// before it builds the fanfares, which start the location theme during set-up.
class MusicPlayerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Added after the base set-up because Root needs the running scene. The node owns the
        // player; this pointer only observes it.
        Music = &Root().AddChild("Music").Add<MusicPlayerGameObject>();
    }
    MusicPlayerGameObject* Music = nullptr;
};

TEST_F(MusicPlayerTest, StartsEachTrackAtItsClampedVolumeAndFadesFromIt) {
    struct Case {
        std::optional<float> Volume;
        double Fade;
        float Expected;
    };
    // The starting volume is clamped to 0 to 1, with 1 when none is given, and a fade takes its
    // share of it: 0.8 at fade 0.5 is 0.8 * (1 - 0.5) = 0.4. A fade of -1 counts as 0 and leaves
    // the full 0.8.
    const Case cases[] = {
        {std::nullopt, 0, 1}, {1.5F, 0, 1}, {0.8F, 0.5, 0.4F}, {0.8F, 1, 0}, {0.8F, -1, 0.8F}, {-0.5F, 0, 0},
    };
    for (const Case& c : cases) {
        // -99 marks the case without a volume in a failure message.
        SCOPED_TRACE(c.Volume.value_or(-99));
        Music->PlayMusic("Music/title_theme", true, c.Volume);
        // Checked before the fade, since each new track must reset both values; otherwise the fade
        // to 0 of an earlier case would carry over.
        EXPECT_FLOAT_EQ(Music->MaxVolume, Music->Volume);
        Music->SetFadeValue(c.Fade);
        EXPECT_FLOAT_EQ(Music->Volume, c.Expected);
        EXPECT_FLOAT_EQ(Music->AudioSource->Volume(), c.Expected);
    }
    EXPECT_EQ(Music->AudioSource->Group, Engine::AudioGroup::Music);
}

TEST_F(MusicPlayerTest, AMuteKeepsTheVolumeAndTheTrackPlaying) {
    Music->PlayMusic("Music/title_theme", false, 0.6F);
    Music->Mute();
    EXPECT_FLOAT_EQ(Music->AudioSource->Volume(), 0);
    // A mute silences the audio source alone. Volume keeps its 0.6, which is where UnMute gets the
    // level to restore.
    EXPECT_FLOAT_EQ(Music->Volume, 0.6F);
    EXPECT_TRUE(Music->IsPlaying());
    Music->UnMute();
    EXPECT_FLOAT_EQ(Music->AudioSource->Volume(), 0.6F);
    // A fade sets the volume outright, which also lifts a mute.
    Music->Mute();
    // Half of the starting 0.6, applied to the source as if it had not been muted.
    Music->SetFadeValue(0.5);
    EXPECT_FLOAT_EQ(Music->AudioSource->Volume(), 0.3F);

    // The track was started without looping, so two seconds of frames run it to its end. Stopping
    // it after that must do no harm.
    StepFor(ThemeSeconds);
    EXPECT_FALSE(Music->IsPlaying());
    Music->Stop();
    EXPECT_FALSE(Music->IsPlaying());
}

TEST_F(MusicPlayerTest, ATrackThatIsMissingLeavesThePlayerAsItWas) {
    Music->PlayMusic("Music/title_theme", true, 0.5F);
    // Every argument differs from the track before, so a partial change of clip, volume or looping
    // would show in the checks below.
    Music->PlayMusic("Music/no_such_theme", false, 1.0F);
    EXPECT_TRUE(Music->IsPlaying());
    EXPECT_EQ(Music->AudioSource->Clip->Path(), "Music/title_theme");
    EXPECT_FLOAT_EQ(Music->Volume, 0.5F);
    EXPECT_TRUE(Music->AudioSource->Loop);
}

TEST_F(MusicPlayerTest, KeepsPlayingAcrossSceneChanges) {
    Music->PlayMusic("Music/title_theme", true);
    Engine::Runtime::Instance().LoadSceneNow("AudioTestScene");
    Game().Step();
    auto* found = Engine::Runtime::Instance().FindObjectOfType<MusicPlayerGameObject>();
    // The same object is expected, not a new player: it has to outlive the scene it was added to.
    EXPECT_EQ(found, Music);
    EXPECT_TRUE(Music->IsPlaying());
}

TEST_F(MusicPlayerTest, FollowsTheFadeOfEachScenesScreen) {
    Music->PlayMusic("Music/title_theme", true, 0.8F);
    // SceneCanvas provides the whole-screen fade panel that the music follows; the fixture's own
    // scene is empty.
    Engine::Runtime::Instance().RegisterScene("FadedScene",
                                              [](Engine::Scene& scene) { Shell::SceneCanvas(scene); });
    Engine::Runtime::Instance().LoadSceneNow("FadedScene");
    // The new scene fades in from black, and the music with it.
    Game().Step(3);
    EXPECT_GT(Music->Volume, 0);
    EXPECT_LT(Music->Volume, 0.4F);
    // A second is enough to finish the fade, which returns to the 0.8 the track was started with
    // and not to 1.
    Game().Step(60);
    EXPECT_FLOAT_EQ(Music->Volume, 0.8F);
    GameObjects::FadePanelGameObject::FindWholeScreen()->FadeOut();
    Game().Step(60);
    EXPECT_FLOAT_EQ(Music->Volume, 0);
    // The starting volume survives a fade to silence, so a later fade in has a level to climb back
    // to.
    EXPECT_FLOAT_EQ(Music->MaxVolume, 0.8F);
}

// A fight: a hero on a quest in the Forest, the music player, and the fanfares with their channel.
class FanfareTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // A static initialiser runs once per process, so the stats are set up for the first of
        // these tests and shared by the rest.
        static const bool statsReady = [] {
            Managers::StatsManager::Instance().Initialize({});
            return true;
        }();
        (void)statsReady;
        World = std::make_shared<Simulation::GameWorld>();
        World->Hero = std::make_unique<Simulation::Hero>(*World);
        World->Hero->State = CharacterState::Idle;
        Quest = std::make_shared<Simulation::Quest>();
        Quest->Availability.QuestLocation = Simulation::QuestLocation::Forest;
        World->Hero->CurrentQuest = Quest;
        // Installed before the fanfares are built, as they take their hero and world from the
        // manager.
        Managers::GameWorldManager::Instance().GameWorld = World;

        Music = &Root().AddChild("Music").Add<MusicPlayerGameObject>();
        Fanfares = &Shell::Fanfares(Root());
        Channel = Fanfares->SoundPlayer.Get();
    }
    void TearDown() override {
        // Clears the shared manager so that no later test finds this world. The fixture's own
        // World pointer keeps it alive while the scene's nodes are torn down.
        Managers::GameWorldManager::Instance().GameWorld.reset();
        AudioTest::TearDown();
    }

    Simulation::Hero& Hero() { return *World->Hero; }
    // As the model changes a state: the event first, then the new state.
    void ChangeState(CharacterState to) {
        const CharacterState from = Hero().State;
        Hero().StateChanged(Hero(), {.OldState = from, .NewState = to});
        Hero().State = to;
    }
    // Raises the event directly with a bare item, so the quality is the one asked for and no
    // crafting rules take part.
    void Craft(Simulation::ItemQuality quality) {
        auto item = std::make_shared<Simulation::EquippableItem>();
        item->Quality = quality;
        Hero().ItemCrafted(Hero(), {.Item = item});
    }
    // CurrentlyPlaying is read only while the channel plays; silence is reported as an empty
    // title.
    [[nodiscard]] std::string Sounding() const {
        return Channel->IsPlaying() ? Channel->CurrentlyPlaying->Title : "";
    }
    [[nodiscard]] std::string Track() const { return Music->AudioSource->Clip->Path(); }
    // Judged by the source's volume, because the player's own Volume does not change under a mute.
    [[nodiscard]] bool MusicMuted() const { return Music->AudioSource->Volume() == 0; }

    std::shared_ptr<Simulation::GameWorld> World;
    std::shared_ptr<Simulation::Quest> Quest;
    MusicPlayerGameObject* Music = nullptr;
    SoundPlayerGameObject* Channel = nullptr;
    FanfareSoundsGameObject* Fanfares = nullptr;
};

TEST_F(FanfareTest, PlaysTheLocationThemeOnceAndAgainWheneverItEnds) {
    EXPECT_EQ(Track(), "Music/LocationThemes/Forest");
    // The track is not looped: it is started anew each time it ends, which is why a mute does not
    // outlast it.
    EXPECT_FALSE(Music->AudioSource->Loop);
    EXPECT_FLOAT_EQ(Music->Volume, 0.75F);
    // A track that ends while muted comes back audible.
    Music->Mute();
    // The two-second theme runs out within these frames, so what plays afterwards is a fresh
    // start, back at 0.75 and not at full volume.
    StepFor(ThemeSeconds);
    EXPECT_TRUE(Music->IsPlaying());
    EXPECT_FLOAT_EQ(Music->AudioSource->Volume(), 0.75F);
}

TEST_F(FanfareTest, AHigherFanfareReplacesALowerOneAndTheMusicComesBackAfter) {
    struct Case {
        const char* Name;
        std::function<void()> First;
        std::function<void()> Second;
        const char* Heard;
        int Level;
    };
    auto level = [this] { Hero().LevelChanged(Hero()); };
    auto item = [this] { Hero().FoundQuestItem(Hero(), {}); };
    auto boss = [this] { World->SuperBossSpawned(*World, {}); };
    auto life = [this] { Hero().ExtraLifeUsed(Hero()); };
    auto achievement = [] {
        auto& achievements = Managers::AchievementManager::Instance();
        achievements.Achieved(achievements, {});
    };
    // The last column is the level that must be in force after both events: 10 for a hero level,
    // 25 for a quest item, 50 for the super boss and 100 for an achievement. A higher level cuts
    // in, so 25 replaces 10, while a 10 arriving under a 25 is dropped and not queued.
    const Case cases[] = {
        {"a quest item over a level", level, item, "Fanfare_QuestItemFound", 25},
        {"a level under a quest item is dropped", item, level, "Fanfare_QuestItemFound", 25},
        {"the super boss over a quest item", item, boss, "Fanfare_EpicBoss", 50},
        {"an extra life under a level is dropped", level, life, "Fanfare_HeroLevel", 10},
        {"an achievement over a level", level, achievement, "Fanfare_Achievement", 100},
        {"a level under an achievement is dropped", achievement, level, "Fanfare_Achievement", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.First();
        EXPECT_TRUE(MusicMuted());
        // A quarter of a second in, so the first fanfare is still sounding when the second event
        // arrives.
        StepFor(FanfareSeconds / 2);
        c.Second();
        EXPECT_EQ(Sounding(), c.Heard);
        EXPECT_EQ(Fanfares->CurrentFanfareLevel, c.Level);
        // Half a second from here covers a replacement that has only just begun, as well as the
        // rest of a first fanfare that was kept.
        StepFor(FanfareSeconds);
        EXPECT_EQ(Sounding(), "");
        // Back to 0, or the next case's first fanfare would be measured against this one's level.
        EXPECT_EQ(Fanfares->CurrentFanfareLevel, 0);
        EXPECT_FALSE(MusicMuted());
        EXPECT_EQ(Track(), "Music/LocationThemes/Forest");
    }
}

TEST_F(FanfareTest, ASecondLevelDuringTheFirstIsDropped) {
    Hero().LevelChanged(Hero());
    // 0.3 seconds into a fanfare of 0.5. After the next 0.3 the first one is over, while one
    // started again here would sound until 0.8.
    StepFor(FanfareSeconds * 0.6);
    Hero().LevelChanged(Hero());
    // Not started again: it ends when the first would.
    StepFor(FanfareSeconds * 0.6);
    EXPECT_EQ(Sounding(), "");
}

TEST_F(FanfareTest, OnlyBrokenEpicAndLegendaryCraftsGetAFanfare) {
    using enum Simulation::ItemQuality;
    const std::pair<Simulation::ItemQuality, const char*> cases[] = {
        {Broken, "Fanfare_ItemCrafted_Broken"},
        {Normal, ""},
        {High, ""},
        {Exceptional, ""},
        {Epic, "Fanfare_ItemCrafted_Epic"},
        {Legendary, "Fanfare_ItemCrafted_Legendary"},
    };
    for (const auto& [quality, heard] : cases) {
        SCOPED_TRACE(heard);
        Craft(quality);
        EXPECT_EQ(Sounding(), heard);
        // The music is muted exactly when a fanfare is heard, so a craft without one must not
        // cause even a short gap.
        EXPECT_EQ(MusicMuted(), std::string(heard) != "");
        // Lets the fanfare finish, so that each quality is tried on a free channel.
        StepFor(FanfareSeconds);
    }
}

TEST_F(FanfareTest, AFanfareThatCannotPlayLeavesTheMusicAlone) {
    // The pick-up fanfare's clip is missing.
    ChangeState(CharacterState::PickingUp);
    EXPECT_EQ(Sounding(), "");
    EXPECT_FALSE(MusicMuted());
    // A level left standing here would block lesser fanfares with no sound ever ending to clear
    // it.
    EXPECT_EQ(Fanfares->CurrentFanfareLevel, 0);
    // A lesser fanfare is then not held back by a level that never sounded.
    ChangeState(CharacterState::Idle);
    Craft(Simulation::ItemQuality::Epic);
    EXPECT_EQ(Sounding(), "Fanfare_ItemCrafted_Epic");
    EXPECT_TRUE(MusicMuted());
}

TEST_F(FanfareTest, VictoryEndsTheFanfaresAndThenPlaysTheVictoryTheme) {
    Hero().LevelChanged(Hero());
    // Cuts off the level fanfare, which started in this same frame.
    Hero().QuestCompleted(Hero());
    EXPECT_TRUE(Fanfares->QuestIsCompleted);
    EXPECT_EQ(Sounding(), "VictoryFanfare");
    EXPECT_TRUE(MusicMuted());
    // Set directly, without the event, so that only the completion is announced.
    Hero().State = CharacterState::CompletedQuest;
    World->SuperBossSpawned(*World, {});
    // Even an achievement, the highest level among the ranked fanfares, may not interrupt the
    // victory.
    Managers::AchievementManager::Instance().Achieved(Managers::AchievementManager::Instance(), {});
    Hero().FoundQuestItem(Hero(), {});
    EXPECT_EQ(Sounding(), "VictoryFanfare");

    StepFor(FanfareSeconds);
    EXPECT_EQ(Track(), "Music/quest_victory_theme");
    // Unlike the location theme, the victory theme loops and plays at full volume.
    EXPECT_TRUE(Music->AudioSource->Loop);
    EXPECT_FLOAT_EQ(Music->AudioSource->Volume(), 1);
    // No fanfare after the victory, and the victory is not celebrated twice.
    Hero().LevelChanged(Hero());
    Hero().QuestCompleted(Hero());
    EXPECT_EQ(Sounding(), "");
}

TEST_F(FanfareTest, OnceTheObjectivesAreMetEachFanfareEndsInTheSuperBossTheme) {
    // Set before the boss appears: with the objectives met, the end of a fanfare leads to the boss
    // theme and not back to the location theme.
    Quest->IsCompleted = true;
    World->SuperBossSpawned(*World, {});
    StepFor(FanfareSeconds);
    EXPECT_EQ(Track(), "Music/epic_boss_theme");
    EXPECT_TRUE(Music->AudioSource->Loop);

    // A later fanfare's end starts the theme again from its beginning.
    StepFor(ThemeSeconds * 0.75);
    Hero().LevelChanged(Hero());
    StepFor(FanfareSeconds);
    EXPECT_EQ(Track(), "Music/epic_boss_theme");
    EXPECT_FALSE(MusicMuted());
    StepFor(ThemeSeconds * 0.75);
    EXPECT_TRUE(Music->IsPlaying());
}

TEST_F(FanfareTest, DeathPlaysTheDefeatFanfareAndThenOnlyBringsTheMusicBack) {
    // Dying to the super boss: the objectives are met and the boss is out.
    Quest->IsCompleted = true;
    // Goes through the event, since the defeat fanfare answers a change of state.
    ChangeState(CharacterState::Dead);
    EXPECT_EQ(Sounding(), "DefeatFanfare");
    EXPECT_TRUE(MusicMuted());
    // The defeat fanfare takes no level: it stands outside the ranking, so 0 is right even while
    // it sounds.
    EXPECT_EQ(Fanfares->CurrentFanfareLevel, 0);
    StepFor(FanfareSeconds);
    // The objectives are met here too, yet the boss theme must not start for a dead hero; the
    // track from before is simply heard again.
    EXPECT_EQ(Track(), "Music/LocationThemes/Forest");
    EXPECT_FALSE(MusicMuted());
}

TEST_F(FanfareTest, NothingIsHeardFromTheWorldOnceTheFanfaresAreGone) {
    Fanfares->GetNode().Destroy();
    // Gives the destroyed node a frame to go before the events are raised. The hero and the world
    // live on in the fixture, so raising them is still valid.
    Game().Step();
    Hero().LevelChanged(Hero());
    Hero().QuestCompleted(Hero());
    ChangeState(CharacterState::Dead);
    // A fanfare answering one of these events would have muted the music, so an audible track
    // shows that nothing was still listening.
    EXPECT_FALSE(Music->AudioSource->Volume() == 0);
}

} // namespace
} // namespace Brindlemoor::GameObjects
