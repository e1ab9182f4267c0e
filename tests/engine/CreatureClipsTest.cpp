/*
 * Loads the baked mouse and fox controllers and checks that their clips carry the events, lengths
 * and parameters the fight relies on. The fixture points the asset root at the test data and
 * empties the controller library around each test, so that each starts from a fresh load. Its
 * helpers go from a state's name to its clip and then check where that clip's events fall. The fox
 * is also played through an Animator in a scene, frame by frame, to see that the graph moves
 * between states as it should.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Brindlemoor::Engine {
namespace {

// The fight's rules run from clip events: a clip without its end event leaves a fighter stuck. These
// check the baked creatures against those rules.
class CreatureClipsTest : public ::testing::Test {
protected:
    // The log is emptied before anything loads, so the count taken in TearDown covers this test
    // alone. The library is cleared too, so that no controller loaded earlier is reused.
    void SetUp() override {
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
        TextAssets::SetRoot(BRINDLEMOOR_TEST_ASSET_DIR);
        ControllerLibrary::Instance().Clear();
    }
    void TearDown() override {
        // Checked while the test's controllers are still in place. It catches trouble that breaks
        // no expectation in the body, such as setting a parameter the graph lacks.
        EXPECT_EQ(ErrorLog::Instance().Count(), 0U);
        ControllerLibrary::Instance().Clear();
        TextAssets::SetRoot({});
    }

    // Goes from state name to state index to clip index, and gives null for an unknown state. The
    // pointer leads into the controller's own Clips, so it holds only while the controller lives
    // unchanged.
    static const Clip* ClipOf(const Controller& controller, std::string_view state) {
        const int index = controller.FindState(state);
        return index < 0 ? nullptr
                         : &controller.Clips[static_cast<std::size_t>(
                               controller.States[static_cast<std::size_t>(index)].ClipIndex)];
    }
    // The clip ends with `name` at its very end.
    static void ExpectEndsWith(const Controller& controller, std::string_view state, std::string_view name,
                               float longest) {
        SCOPED_TRACE(std::string(state));
        const Clip* clip = ClipOf(controller, state);
        // A failed ASSERT leaves only this helper; the calling test goes on to its next check.
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->Loop);
        EXPECT_LE(clip->Length, longest);
        ASSERT_FALSE(clip->Events.empty());
        bool found = false;
        // An event of that name anywhere but at the end fails, even if another is in place: in a
        // 0.6 s clip, a second copy at 0.3 s is an error.
        for (const auto& event : clip->Events) {
            if (event.Name == name) {
                EXPECT_FLOAT_EQ(event.Time, clip->Length);
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no " << name;
    }
    // A skill clip's finish comes last; its effect at least 0.1 s before it, or at the same instant after it.
    static void ExpectSkillOrder(const Clip& clip) {
        SCOPED_TRACE(clip.Name);
        const ClipEvent* finish = nullptr;
        for (const auto& event : clip.Events) {
            if (event.Name == "SkillAnimationFinished") {
                finish = &event;
            }
        }
        ASSERT_NE(finish, nullptr);
        EXPECT_FLOAT_EQ(finish->Time, clip.Length);
        bool afterFinish = false;
        // Before and after are judged by place in the list, since two events can share one
        // instant. With a finish at 1.0 s, an effect listed earlier may come at 0.8 s but not at
        // 0.95 s, and one listed later must have exactly the finish's time. Nothing but the effect
        // may be listed after the finish.
        for (const auto& event : clip.Events) {
            if (&event == finish) {
                afterFinish = true;
                continue;
            }
            // Both arguments are optional: an event without one matches only a finish without one.
            EXPECT_EQ(event.Argument, finish->Argument) << event.Name;
            if (event.Name == "DoSkillEffectLogic") {
                EXPECT_TRUE(afterFinish ? event.Time == finish->Time : event.Time <= finish->Time - 0.1F);
            } else {
                EXPECT_FALSE(afterFinish) << event.Name << " after the finish";
            }
        }
    }
};

TEST_F(CreatureClipsTest, TheMouseHasEveryClipTheHeroViewWaitsFor) {
    const auto mouse = ControllerLibrary::Instance().Load("Animations/Heroes/Mouse/hero_mouse");
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->Puppet, "Animations/Heroes/Mouse/puppet");
    for (const char* loop : {"Idle", "Walk", "TopDownUp", "TopDownDown", "ChannelAssassinate"}) {
        ASSERT_NE(ClipOf(*mouse, loop), nullptr) << loop;
        EXPECT_TRUE(ClipOf(*mouse, loop)->Loop) << loop;
    }
    ExpectEndsWith(*mouse, "Attack", "AttackAnimationFinished", 0.7F);
    ExpectEndsWith(*mouse, "Hurt", "HurtAnimationFinished", 0.99F);
    ExpectEndsWith(*mouse, "Die", "DieAnimationFinished", 3);
    ExpectEndsWith(*mouse, "PickUp", "EndPickUp", 3);
    ExpectEndsWith(*mouse, "StopChannelAssassinate", "StopChannelAnimationFinished", 3);
    for (const char* skill : {"Skill0", "Skill1", "Skill2", "Skill3", "Skill4", "Skill5"}) {
        ASSERT_NE(ClipOf(*mouse, skill), nullptr) << skill;
        ExpectSkillOrder(*ClipOf(*mouse, skill));
    }
    // Assassinate ends with the finish and then the effect at one instant; its channel strikes once a cycle.
    const auto& assassinate = ClipOf(*mouse, "Skill5")->Events;
    ASSERT_EQ(assassinate.size(), 2U);
    EXPECT_EQ(assassinate[0].Name, "SkillAnimationFinished");
    EXPECT_EQ(assassinate[1].Name, "DoSkillEffectLogic");
    EXPECT_EQ(ClipOf(*mouse, "ChannelAssassinate")->Events.size(), 1U);
    std::vector<int> frames;
    for (const auto& event : ClipOf(*mouse, "PickUp")->Events) {
        if (event.Name == "DoPickUpFrame") {
            // An event with no argument is kept as -1, so that it shows up in the comparison below
            // instead of being dropped.
            frames.push_back(event.Argument.value_or(-1));
        }
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // Every parameter the hero view sets is in the graph (a missing one would write to the log every frame).
    for (const char* name :
         {"IsWalking", "IsIdle", "Top_Down_Up", "Top_Down_Down", "Attack", "Hurt", "Die", "PickUp", "Reset",
          "StartCharging", "StopCharging", "Skill0", "Skill5", "StartChannelingAssassinate",
          "StopChannelingAssassinate", "StartChannelingQuillStorm", "StartChannelingMagicBeam",
          "StartChannelingAThousandCuts"}) {
        EXPECT_GE(mouse->FindParameter(name), 0) << name;
    }
}

TEST_F(CreatureClipsTest, TheFoxFightsDiesLiesStillAndRevives) {
    const auto fox = ControllerLibrary::Instance().Load("Animations/Enemies/fox/enemy_fox");
    ASSERT_NE(fox, nullptr);
    ExpectEndsWith(*fox, "Attack", "AttackAnimationFinished", 0.7F);
    ExpectEndsWith(*fox, "Hurt", "HurtAnimationFinished", 0.99F);
    ExpectEndsWith(*fox, "Dying", "DyingAnimationFinished", 3);
    ExpectEndsWith(*fox, "Reviving", "RevivingAnimationFinished", 3);
    for (const auto& state : fox->States) {
        if (state.Name.starts_with("Skill")) {
            ExpectSkillOrder(fox->Clips[static_cast<std::size_t>(state.ClipIndex)]);
        }
    }

    // Played as the enemy view plays it: walk, attack, die, lie still, revive.
    Scene scene("s");
    auto& animator = scene.Root().AddChild("fox").Add<Animator>();
    animator.SetController(fox);
    std::vector<std::string> heard;
    ScopedConnection listening =
        animator.EventFired.Connect([&](const ClipEvent& event) { heard.push_back(event.Name); });
    // Steps in whole frames of 1/60 s and cuts off any fraction of a frame: 1.5 s makes 90 steps.
    auto play = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            animator.Step(1.0F / 60);
        }
    };
    animator.SetBool("IsWalking", true);
    animator.SetBool("IsIdle", false);
    play(0.3F);
    EXPECT_EQ(animator.StateName(), "Walk");
    animator.SetTrigger("Attack");
    // Attack is at most 0.7 s long, so 0.8 s covers the clip and the way back to Walk, with
    // IsWalking still set.
    play(0.8F);
    EXPECT_EQ(animator.StateName(), "Walk");
    animator.SetBool("IsWalking", false);
    animator.SetBool("IsIdle", true);
    animator.SetTrigger("Dying");
    play(1.5F);
    EXPECT_EQ(animator.StateName(), "Dying");
    // Dying has played out by now, as its finish is heard once in the list below, yet the state
    // holds until IsDead is set.
    animator.SetBool("IsDead", true);
    play(0.1F);
    EXPECT_EQ(animator.StateName(), "Dead");
    // Cleared before the trigger is given, so that the graph is not told to be dead and to revive
    // at once.
    animator.SetBool("IsDead", false);
    animator.SetTrigger("Reviving");
    play(1.2F);
    EXPECT_EQ(animator.StateName(), "Idle");
    // The whole list is compared, so a finish fired twice or an extra event from a state passed
    // through also fails.
    EXPECT_EQ(heard, (std::vector<std::string>{"AttackAnimationFinished", "DyingAnimationFinished",
                                               "RevivingAnimationFinished"}));
}

} // namespace
} // namespace Brindlemoor::Engine
