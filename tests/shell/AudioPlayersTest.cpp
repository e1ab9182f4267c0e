// Sound channels: which request may cut off the playing sound, when the end is told, stopping, and the
// interface channel that outlives scene changes.

#include "AudioFixture.h"

#include "engine/ui/Widgets.h"
#include "shell/Theme.h"
#include "shell/audio/SoundPlayerGameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Brindlemoor::GameObjects {
namespace {

using Testing::AudioTest;

// Plays sounds on channels while stepping the game, and checks which requests are accepted, when
// the end of a sound is told and which channel a click sound uses. The fixture adds one channel to
// the scene and writes a title into Finished for each SoundFinished signal, so tests can compare
// the number and order of ends. The end is told while the game steps, so a test has to step before
// it looks at Finished. The tests on the plain audio fixture build their own interface channel and
// buttons.
class SoundPlayerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        Player = &Root().AddChild("Channel").Add<SoundPlayerGameObject>();
        Subscription = Player->SoundFinished.Connect(
            [this](SoundPlayerGameObject& sender, const SoundFileEventArgs& args) {
                EXPECT_EQ(&sender, Player);
                // An end told without a sound is recorded as "(none)", which shows up as a
                // mismatch instead of a null dereference.
                Finished.push_back(args.SoundFile ? args.SoundFile->Title : "(none)");
            });
    }

    // Points at a component owned by the scene; a test that destroys the channel sets it back to
    // null.
    SoundPlayerGameObject* Player = nullptr;
    ScopedConnection Subscription;
    std::vector<std::string> Finished;
};

TEST_F(SoundPlayerTest, PriorityAndInterruptabilitySettleWhetherANewSoundCutsIn) {
    struct Case {
        const char* Name;
        SoundCategory FirstCategory;
        const char* First;
        SoundCategory SecondCategory;
        const char* Second;
        bool Replaced;
    };
    using enum SoundCategory;
    // The results rest on the priority and the IsInterruptable flag that the sound table gives
    // each key; VictoryFanfare, for one, has priority 10 and may not be interrupted.
    const Case cases[] = {
        {"lower priority is dropped", Attack, "Mouse_Finish_Weapon", Attack, "Mouse_Start_Voice", false},
        {"equal priority replaces", Attack, "Mouse_Finish_Weapon", Skill, "Mouse_Hit_Assassinate", true},
        {"higher priority replaces", Attack, "Mouse_Start_Voice", Attack, "Mouse_Finish_Weapon", true},
        {"nothing cuts off what may not be cut", UI, "VictoryFanfare", UI, "DefeatFanfare", false},
        {"the same key starts again", Attack, "Mouse_Finish_Weapon", Attack, "Mouse_Finish_Weapon", true},
    };
    // The cases share one channel, so each has to run until its sound has ended; a sound still
    // playing could refuse the first request of the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Player->Play(c.FirstCategory, c.First));
        // With E for EffectSeconds, the second request comes at E/2. A dropped request leaves the
        // first sound to end at E, while a replacement runs until 1.5 E. The check at E therefore
        // tells the two apart, and at 2 E both would be over.
        StepFor(EffectSeconds / 2);
        EXPECT_EQ(Player->Play(c.SecondCategory, c.Second), c.Replaced);
        EXPECT_EQ(Player->CurrentlyPlaying->Title, c.Replaced ? c.Second : c.First);
        // A replacement starts from its beginning, so it still sounds when the first would have ended.
        StepFor(EffectSeconds / 2);
        EXPECT_EQ(Player->IsPlaying(), c.Replaced);
        StepFor(EffectSeconds);
        EXPECT_FALSE(Player->IsPlaying());
        EXPECT_FALSE(Player->SoundStarted);
        // One entry even after a replacement: the sound that was cut off is not reported as
        // finished.
        EXPECT_EQ(Finished, std::vector<std::string>{c.Replaced ? c.Second : c.First});
        Finished.clear();
    }
}

TEST_F(SoundPlayerTest, AChainOfReplacementsEndsOnceWithItsLastSound) {
    Player->Play(SoundCategory::Attack, "Mouse_Start_Voice");
    Game().Step();
    Player->Play(SoundCategory::Attack, "Mouse_Finish_Weapon");
    Game().Step();
    Player->Play(SoundCategory::Skill, "Mouse_Hit_Assassinate");
    // Counted from the last Play, so it covers the full length of the third sound; the two before
    // it were cut off after a frame each and leave no entry.
    StepFor(EffectSeconds);
    EXPECT_EQ(Finished, std::vector<std::string>{"Mouse_Hit_Assassinate"});
    // The ended sound is kept, but no longer holds the channel against lesser ones.
    EXPECT_EQ(Player->CurrentlyPlaying->Title, "Mouse_Hit_Assassinate");
    EXPECT_TRUE(Player->Play(SoundCategory::Attack, "Mouse_Start_Voice"));
}

TEST_F(SoundPlayerTest, OnlyAForcedStopEndsASoundThatMayNotBeCut) {
    Player->Play(SoundCategory::UI, "VictoryFanfare");
    // Without force the stop respects the sound's flag, so the fanfare plays on and no end is
    // told.
    Player->Stop(false);
    Game().Step();
    EXPECT_TRUE(Player->IsPlaying());
    EXPECT_TRUE(Finished.empty());

    Player->Stop(true);
    EXPECT_FALSE(Player->IsPlaying());
    // Stopping changes neither the sound nor the flag; the next frame's check tells the end.
    EXPECT_TRUE(Player->SoundStarted);
    Game().Step();
    EXPECT_EQ(Finished, std::vector<std::string>{"VictoryFanfare"});

    Player->Play(SoundCategory::Attack, "Mouse_Start_Voice");
    // This sound may be interrupted, so the unforced stop is enough.
    Player->Stop(false);
    EXPECT_FALSE(Player->IsPlaying());
}

TEST_F(SoundPlayerTest, ARequestThatCannotPlayChangesNothing) {
    ASSERT_TRUE(Player->Play(SoundCategory::Attack, "Mouse_Start_Voice"));
    // Kept to compare the very same table entry afterwards, which is stricter than comparing
    // titles.
    const auto playing = Player->CurrentlyPlaying;
    // No such key; a key whose clip is missing; a bad index (reported by the table).
    EXPECT_FALSE(Player->Play(SoundCategory::PickUp, "Mouse_Finish"));
    EXPECT_FALSE(Player->Play(SoundCategory::UI, "Fanfare_PickUp"));
    Game().ExpectLog("SoundManager.GetSoundFile");
    Game().ExpectLog("has no variant 7");
    // An index matters only for a key with several files. This key has two, so 7 is out of range
    // and is reported, whereas a key with one file would have given that file.
    EXPECT_FALSE(Player->Play(SoundCategory::Attack, "Mouse_Finish_Weapon", 7));
    EXPECT_EQ(Player->CurrentlyPlaying, playing);
    EXPECT_TRUE(Player->IsPlaying());
    StepFor(EffectSeconds);
    // The refused requests neither shortened the sound nor added an end of their own.
    EXPECT_EQ(Finished, std::vector<std::string>{"Mouse_Start_Voice"});
}

TEST_F(SoundPlayerTest, PlaysWithTheAskedPanAndVolumeInTheEffectsGroup) {
    // Index 2 asks for the third variant by position, which makes the clip's path predictable;
    // without an index the variant would be drawn at random.
    Player->Play(SoundCategory::UI, "Cancel", 2, -0.5F, 0.25F);
    ASSERT_TRUE(Player->AudioSource);
    EXPECT_EQ(Player->AudioSource->Clip->Path(), "Sounds/UI/cancel_2");
    EXPECT_FLOAT_EQ(Player->AudioSource->Pan(), -0.5F);
    EXPECT_FLOAT_EQ(Player->AudioSource->Volume(), 0.25F);
    EXPECT_EQ(Player->AudioSource->Group, Engine::AudioGroup::Effects);

    // Destroying the channel silences it.
    Player->GetNode().Destroy();
    // Destroy takes effect in the next step, so the channel can still be read here and its source
    // still plays. The handle is copied because it is checked after the channel has gone, when it
    // has to read as empty.
    auto source = Player->AudioSource;
    EXPECT_TRUE(source->IsPlaying());
    Game().Step();
    EXPECT_FALSE(source);
    Player = nullptr;
}

TEST_F(AudioTest, TheInterfaceChannelOutlivesSceneChangesAndServesButtonsWithoutOne) {
    Engine::Node& button = Root().AddChild("Button");
    Root().AddChild("Interface").Add<UISoundPlayerGameObject>();
    auto& click = button.Add<PlaySoundOnClickGameObject>();
    click.SoundName = "Cancel";
    ASSERT_TRUE(click.SoundPlayer);

    Engine::Runtime::Instance().LoadSceneNow("AudioTestScene");
    // Looked up afresh after the scene change, since the test must not rely on references into the
    // scene it left.
    auto* channel = Engine::Runtime::Instance().FindObjectOfType<UISoundPlayerGameObject>();
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(&channel->GetNode().GetScene(), &Engine::Runtime::Instance().Persistent());

    auto& again = Root().AddChild("Button").Add<PlaySoundOnClickGameObject>();
    again.SoundName = "Cancel";
    again.Volume = 0.5F;
    // The new scene has no interface channel of its own, so the click component must have found
    // the one in the persistent scene.
    EXPECT_EQ(again.SoundPlayer.Get(), channel);
    again.PlayOnClick();
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->CurrentlyPlaying->Title, "Cancel");
    EXPECT_FLOAT_EQ(channel->AudioSource->Volume(), 0.5F);
}

TEST_F(AudioTest, TheThemesWidgetsSoundThroughTheInterfaceChannel) {
    auto& channel = Root().AddChild("Interface").Add<UISoundPlayerGameObject>();
    // The button is given no channel; invoking it has to reach the interface channel added above.
    Engine::Button& button = Theme::TextButton(Root(), {}, "Play");
    button.Invoke();
    ASSERT_TRUE(channel.IsPlaying());
    EXPECT_EQ(channel.CurrentlyPlaying->Title, "Confirm");
    // Once the channel is gone the widgets are silent, and nothing breaks.
    channel.GetNode().Destroy();
    Game().Step();
    button.Invoke();
}

TEST_F(AudioTest, AClickSoundPrefersTheChannelOnItsOwnObject) {
    // The interface channel is there first, so the result shows a preference and not just the only
    // channel to be found.
    Root().AddChild("Interface").Add<UISoundPlayerGameObject>();
    Engine::Node& button = Root().AddChild("Button");
    // Added before the click component, whose SoundPlayer is read as soon as that component
    // exists.
    auto& own = button.Add<SoundPlayerGameObject>();
    auto& click = button.Add<PlaySoundOnClickGameObject>();
    EXPECT_EQ(click.SoundPlayer.Get(), &own);
}

} // namespace
} // namespace Brindlemoor::GameObjects
