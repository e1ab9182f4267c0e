// The options' volume sliders and full-screen switch: what they show, store and apply, and that the
// stored screen mode is honoured by the switch and at start-up.

#include "AudioFixture.h"

#include "engine/platform/Platform.h"
#include "engine/ui/UiRect.h"
#include "persistence/AppStateManager.h"
#include "shell/audio/AudioMixer.h"
#include "shell/audio/VolumeControls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Brindlemoor::GameObjects {
namespace {

using Managers::AppStateManager;
using Testing::AudioTest;

// Builds the options' controls by hand over an engine slider or toggle, changes them, and follows
// the value to the stored AppState, the shown text and the mixer or window. The widget's Changed
// signal is wired to the control's SetValue, so setting the widget in code takes the same path as
// a player's change. The builders finish the wiring before they activate the node, because showing
// a control already loads its stored value. AppState belongs to a shared singleton, so each test
// puts it back afterwards.
class VolumeControlsTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Taken after the base set-up, so that any change made there is part of what is restored.
        Saved = AppStateManager::Instance().AppState;
    }
    void TearDown() override {
        AppStateManager::Instance().AppState = Saved;
        AudioTest::TearDown();
    }

    // A reference to the live state: assigning through it before a builder runs decides what the
    // control will show.
    static Simulation::AppState& Stored() { return AppStateManager::Instance().AppState; }

    // A slider control over a 0 to 1 slider and a value text, shown once built.
    template <class Control> Control& BuildSlider() {
        Engine::Node& node = Root().AddChild("Slider");
        // Kept inactive until the control has its Slider and Text pointers; activated earlier, it
        // would be shown without them.
        node.SetActive(false);
        node.Add<Engine::UiRect>();
        auto& slider = node.Add<Engine::Slider>();
        Engine::Node& label = node.AddChild("Value");
        label.Add<Engine::UiRect>();
        auto& text = label.Add<Engine::Text>();
        auto& control = node.Add<Control>();
        control.Slider = &slider;
        control.Text = &text;
        // Connected before the node is activated, so a change raised by showing the control is
        // handled too.
        Subscriptions += slider.Changed.Connect([&control](float) { control.SetValue(); });
        node.SetActive(true);
        return control;
    }

    // The result is dereferenced unchecked, so the name must be one that the mixer exposes.
    static float Gain(std::string_view exposed) {
        return *Audio::AudioMixer::Load("MasterMixer")->GetFloat(exposed);
    }

    Simulation::AppState Saved;
    Connections Subscriptions;
};

TEST_F(VolumeControlsTest, ShowingASliderShowsTheStoredVolumeWithoutApplyingIt) {
    Stored().SoundOptions.MusicVolume = 0.25F;
    // A marker that the stored volume could not produce: 0.25 applied would give about -24 dB.
    // Finding -7 afterwards proves that showing the slider left the mixer alone.
    Audio::AudioMixer::Load("MasterMixer")->SetFloat(Audio::MusicVolume, -7);
    auto& music = BuildSlider<MusicVolumeSliderGameObject>();
    EXPECT_FLOAT_EQ(music.Slider->Value(), 0.25F);
    EXPECT_EQ(music.Text->Content(), "25%");
    EXPECT_FLOAT_EQ(Gain(Audio::MusicVolume), -7);
    EXPECT_NE(music.Mixer, nullptr);
}

TEST_F(VolumeControlsTest, MovingASliderStoresTheVolumeAndSetsItsGroupInDecibels) {
    auto& sound = BuildSlider<SoundVolumeSliderGameObject>();
    auto& music = BuildSlider<MusicVolumeSliderGameObject>();
    struct Case {
        float Value;
        float Decibels;
    };
    // The curve is 40 times the base-10 logarithm of the value: 0.5 gives -12.04 and 0.1 gives
    // -40. At 0.01 it reaches -80, which is also the floor used for 0, where the logarithm has no
    // finite value.
    for (const Case c :
         {Case{0, -80}, Case{1, 0}, Case{0.5F, -12.0412F}, Case{0.1F, -40}, Case{0.01F, -80}}) {
        SCOPED_TRACE(c.Value);
        sound.Slider->SetValue(c.Value);
        EXPECT_FLOAT_EQ(Stored().SoundOptions.SoundVolume, c.Value);
        EXPECT_NEAR(Gain(Audio::SoundEffectsVolume), c.Decibels, 1e-3);
        // Rounded and not cut off, so a float just under a whole percentage still shows the right
        // number.
        EXPECT_EQ(sound.Text->Content(), std::to_string(std::lround(c.Value * 100)) + "%");
    }
    // Each slider has its own setting and group.
    EXPECT_FLOAT_EQ(Stored().SoundOptions.MusicVolume, 1);
    EXPECT_FLOAT_EQ(Gain(Audio::MusicVolume), 0);
    music.Slider->SetValue(0.5F);
    EXPECT_FLOAT_EQ(Stored().SoundOptions.MusicVolume, 0.5F);
    EXPECT_NEAR(Gain(Audio::MusicVolume), -12.0412F, 1e-3);
    // 0.01 is what the last case above left behind; moving the music slider must not disturb it.
    EXPECT_FLOAT_EQ(Stored().SoundOptions.SoundVolume, 0.01F);
}

TEST_F(VolumeControlsTest, AnIncrementStaysWithinTheSlidersRange) {
    Stored().SoundOptions.SoundVolume = 0.95F;
    auto& sound = BuildSlider<SoundVolumeSliderGameObject>();
    // 0.95 + 0.1 would be 1.05 and is held at 1. The next step starts from that 1, so taking 0.25
    // away gives 0.75; a kept overshoot would have given 0.8.
    sound.IncrementValue(0.1F);
    EXPECT_FLOAT_EQ(Stored().SoundOptions.SoundVolume, 1);
    EXPECT_FLOAT_EQ(Gain(Audio::SoundEffectsVolume), 0);
    sound.IncrementValue(-0.25F);
    EXPECT_FLOAT_EQ(Stored().SoundOptions.SoundVolume, 0.75F);
    EXPECT_EQ(sound.Text->Content(), "75%");
}

TEST_F(VolumeControlsTest, StoredVolumesSetBothGroupsAndZeroIsSilent) {
    Audio::ApplySoundOptions({.SoundVolume = 0, .MusicVolume = 0.5F});
    EXPECT_FLOAT_EQ(Gain(Audio::SoundEffectsVolume), -80);
    // -80 dB is treated as true silence: the plain conversion would leave a factor of 0.0001,
    // which this comparison would reject.
    EXPECT_FLOAT_EQ(Engine::Audio::Instance().GroupFactor(Engine::AudioGroup::Effects), 0);
    EXPECT_NEAR(Gain(Audio::MusicVolume), -12.0412F, 1e-3);
    // Full volume: the music at 0 dB, the effects under it by their fader.
    Audio::ApplySoundOptions({.SoundVolume = 1, .MusicVolume = 1});
    EXPECT_FLOAT_EQ(Engine::Audio::Instance().GroupGain(Engine::AudioGroup::Music), 0);
    EXPECT_FLOAT_EQ(Engine::Audio::Instance().GroupGain(Engine::AudioGroup::Effects), -6);
    // The exposed value reads 0 while the group's gain is -6, so the fader's part is added
    // separately and does not show up in what the options set.
    EXPECT_FLOAT_EQ(Gain(Audio::SoundEffectsVolume), 0);
    // An unknown mixer gives null and an unknown exposed name gives false, so callers can tell a
    // misspelt name from a value that was applied.
    EXPECT_EQ(Audio::AudioMixer::Load("OtherMixer"), nullptr);
    EXPECT_FALSE(Audio::AudioMixer::Load("MasterMixer")->SetFloat("Volume", 0));
}

// Adds a switch and a record of the screen mode requests, with the flag that tells a player's
// change from a loaded one.
class FullScreenTest : public VolumeControlsTest {
protected:
    FullScreenToggleGameObject& BuildToggle() {
        Engine::Node& node = Root().AddChild("FullScreen");
        node.SetActive(false);
        node.Add<Engine::UiRect>();
        auto& toggle = node.Add<Engine::Toggle>();
        auto& control = node.Add<FullScreenToggleGameObject>();
        control.Toggle = &toggle;
        Subscriptions += toggle.Changed.Connect([&control](bool) { control.SetValue(); });
        // The counter must also be listening before activation, since showing a stored full-screen
        // mode raises the first request.
        Subscriptions +=
            AppStateManager::Instance().ScreenResolutionRequested.Connect([this](bool fromToggle) {
                ++Requests;
                LastRequestFromToggle = fromToggle;
            });
        node.SetActive(true);
        return control;
    }
    static bool WindowIsFullScreen() { return Engine::Platform::Instance().IsFullScreen(); }

    int Requests = 0;
    bool LastRequestFromToggle = false;
};

TEST_F(FullScreenTest, TheSwitchReallyChangesTheWindow) {
    Stored().VideoOptions.IsFullScreen = true;
    auto& control = BuildToggle();
    // Showing loads the stored mode into the switch; that change asks with the flag off.
    EXPECT_TRUE(control.Toggle->IsOn());
    EXPECT_EQ(Requests, 1);
    EXPECT_FALSE(LastRequestFromToggle);
    EXPECT_TRUE(WindowIsFullScreen());

    // Each flip runs through Changed and SetValue, stores the new mode and makes one request. Two
    // flips after the one from showing make the 3 counted below.
    control.ToggleOnOff();
    EXPECT_FALSE(Stored().VideoOptions.IsFullScreen);
    EXPECT_FALSE(WindowIsFullScreen());
    EXPECT_TRUE(LastRequestFromToggle);
    control.ToggleOnOff();
    EXPECT_TRUE(Stored().VideoOptions.IsFullScreen);
    EXPECT_TRUE(WindowIsFullScreen());
    EXPECT_EQ(Requests, 3);

    // A click on the switch goes the same way.
    control.Toggle->SetIsOn(false);
    EXPECT_FALSE(WindowIsFullScreen());
}

TEST_F(FullScreenTest, StartUpAppliesTheStoredMode) {
    // No switch is built in this test, so following the screen mode is set up here, ahead of the
    // requests made in the loop.
    FullScreenToggleGameObject::FollowScreenMode();
    auto& settings = AppStateManager::Instance();
    // Going off, on and off again makes the window change in both directions; a single round could
    // pass because the window already had that mode.
    for (const bool stored : {false, true, false}) {
        SCOPED_TRACE(stored);
        settings.Initialize(Game().DataDirectory());
        settings.AppState.VideoOptions.IsFullScreen = stored;
        ASSERT_TRUE(settings.DoSave());
        // Another start: the state is read from the file, and the screen mode re-applied.
        settings.AppState.VideoOptions.IsFullScreen = !stored;
        settings.Initialize(Game().DataDirectory());
        ASSERT_EQ(settings.AppState.VideoOptions.IsFullScreen, stored);
        settings.SetScreenResolution(false);
        EXPECT_EQ(WindowIsFullScreen(), stored);
    }
}

} // namespace
} // namespace Brindlemoor::GameObjects
