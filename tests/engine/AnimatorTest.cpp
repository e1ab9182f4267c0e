/*
 * Checks the animation state machine by stepping one animator through known times and comparing
 * the events it fires, the state it lands in and the pose it shows. The fixture gives each test a
 * fresh animator running the XML graph below and collects fired events as strings. Tests set
 * booleans or triggers first and then call Step, since the change of state happens there and the
 * step's time already plays in the state entered. The easing curves are checked apart, without the
 * fixture.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationFormat.h"
#include "engine/core/Scene.h"
#include "support/ErrorLog.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
namespace {

// A small hero-like graph: locomotion by booleans, one-shots by trigger that return to it, a death
// that is set every frame, and "Reset".
constexpr const char* Graph = R"(<controller name="test" blend="0.1">
  <bool name="IsIdle" value="true"/>
  <bool name="IsWalking"/>
  <trigger name="Reset" latched="false"/>
  <trigger name="Attack"/>
  <trigger name="Hurt"/>
  <trigger name="Die"/>
  <state name="Idle"/>
  <state name="Walk"/>
  <state name="Attack"/>
  <state name="Hurt"/>
  <state name="Die"/>
  <transition on="Reset" to="Walk" when="IsWalking" except="Die"/>
  <transition on="Reset" to="Idle" restart="false" except="Die"/>
  <transition on="Die" to="Die" restart="false"/>
  <transition on="Attack" to="Attack" except="Die"/>
  <transition on="Hurt" to="Hurt" except="Die"/>
  <transition from="Idle" to="Walk" when="IsWalking"/>
  <transition from="Walk" to="Idle" when="IsIdle !IsWalking"/>
  <transition from="Attack Hurt" at="end" to="Walk" when="IsWalking"/>
  <transition from="Attack Hurt" at="end" to="Idle"/>
  <clip name="Idle" length="2" loop="true">
    <part name="body"><key t="0" y="0"/><key t="1" y="-4"/><key t="2" y="0"/></part>
  </clip>
  <clip name="Walk" length="0.5" loop="true">
    <part name="leg"><key t="0" rot="-20"/><key t="0.25" rot="20"/><key t="0.5" rot="-20"/></part>
    <event t="0" name="Step" int="0"/>
    <event t="0.25" name="Step" int="1"/>
  </clip>
  <clip name="Attack" length="0.6">
    <part name="arm" ease="linear"><key t="0" rot="0"/><key t="0.6" rot="60"/></part>
    <event t="0.1" name="Swing"/>
    <event t="0.3" name="DoSkillLogic" int="7"/>
    <event t="0.6" name="AttackAnimationFinished"/>
  </clip>
  <clip name="Hurt" length="0.4">
    <event t="0.4" name="HurtAnimationFinished"/>
  </clip>
  <clip name="Die" length="1">
    <part name="body"><key t="1" rot="90"/></part>
    <event t="1" name="DieAnimationFinished"/>
  </clip>
</controller>)";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
        animator = &scene.Root().AddChild("hero").Add<Animator>();
        animator->SetController(std::make_shared<const Controller>(ReadController(Graph, "test.xml")));
        // An event with an argument is recorded as name and number, such as "DoSkillLogic:7", and
        // one without as its bare name. The test is for presence, so an argument of 0 still gives
        // "Step:0".
        subscription = animator->EventFired.Connect([this](const ClipEvent& event) {
            heard.push_back(event.Argument ? fmt::format("{}:{}", event.Name, *event.Argument) : event.Name);
        });
    }
    // The log is shared by the whole process, so a test that provokes entries on purpose has to
    // clear them before it ends.
    void TearDown() override { EXPECT_EQ(ErrorLog::Instance().Count(), 0U); }

    // The slack in the bound absorbs float rounding: ten additions of 0.1 may land just under 1.0,
    // and Run(1.0F) could then take an eleventh step.
    void Run(float seconds, float step = 0.1F) {
        for (float done = 0; done < seconds - 1e-4F; done += step) {
            animator->Step(step);
        }
    }

    // The scene owns the animator, so the raw pointer is good while the scene lives. Members are
    // destroyed in reverse order: subscription goes before the list its handler writes to and
    // before the scene.
    Scene scene{"s"};
    Animator* animator = nullptr;
    std::vector<std::string> heard;
    ScopedConnection subscription;
};

// The first step covers 0 to 0.5 of the 0.6 s clip and crosses the events at 0.1 and 0.3. The
// second crosses the one at 0.6, which sits exactly on the end, and leaves for Idle because
// IsWalking is false.
TEST_F(AnimatorTest, OneLongFrameFiresEveryEventItCrossesOnceAndInOrder) {
    animator->SetTrigger("Attack");
    animator->Step(0.5F);
    EXPECT_EQ(animator->StateName(), "Attack");
    EXPECT_EQ(heard, (std::vector<std::string>{"Swing", "DoSkillLogic:7"}));
    animator->Step(0.5F);
    EXPECT_EQ(heard, (std::vector<std::string>{"Swing", "DoSkillLogic:7", "AttackAnimationFinished"}));
    EXPECT_EQ(animator->StateName(), "Idle");
    animator->Step(0.5F);
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(AnimatorTest, ALoopFiresItsEventsEveryCycleEvenAcrossTheWrap) {
    animator->SetBool("IsWalking", true);
    animator->SetBool("IsIdle", false);
    animator->Step(0.1F); // into Walk; the step at 0 fires
    // Walk is 0.5 s long, so this step runs from 0.1 to 0.8 and passes the wrap once. The event at
    // 0 belongs to both cycles and has to fire in each.
    animator->Step(0.7F); // 0.25, 0.5 (the next cycle's 0), 0.75
    EXPECT_EQ(heard, (std::vector<std::string>{"Step:0", "Step:1", "Step:0", "Step:1"}));
}

TEST_F(AnimatorTest, AClipCutMidWayFiresNothingMore) {
    animator->SetTrigger("Attack");
    // Only Swing, at 0.1, has fired by now; the events at 0.3 and 0.6 are cut off, while Hurt
    // reaches its own at 0.4.
    animator->Step(0.2F);
    animator->SetTrigger("Hurt");
    Run(1.0F);
    EXPECT_EQ(heard, (std::vector<std::string>{"Swing", "HurtAnimationFinished"}));
}

TEST_F(AnimatorTest, AHandlerThatSwapsTheControllerStopsTheRestOfTheFramesEvents) {
    // The graph is replaced while the animator is still going through Attack's events. The step of
    // 0.5 also covers DoSkillLogic at 0.3, but that belongs to the state just dropped.
    ScopedConnection swap = animator->On("Swing", [this](std::optional<int>) {
        animator->SetController(std::make_shared<const Controller>(ReadController(Graph, "test.xml")));
    });
    animator->SetTrigger("Attack");
    animator->Step(0.5F);
    EXPECT_EQ(heard, (std::vector<std::string>{"Swing"}));
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerRestartsItsClipFromAnyStateAndWaitsLatchedUntilTaken) {
    animator->SetTrigger("Attack");
    animator->Step(0.45F);
    animator->SetTrigger("Attack");
    // The transition to Attack lacks restart="false", so taking it from Attack itself starts the
    // clip over: the time becomes 0.05 and not 0.5. Being taken also clears the trigger.
    animator->Step(0.05F);
    EXPECT_EQ(animator->StateName(), "Attack");
    EXPECT_NEAR(animator->StateTime(), 0.05, 1e-6);
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    animator->Step(0.6F);
    EXPECT_EQ(heard, (std::vector<std::string>{"Swing", "DoSkillLogic:7", "Swing", "DoSkillLogic:7",
                                               "AttackAnimationFinished"}));

    // Latched: a trigger set while nothing can take it waits; ResetTrigger clears it.
    animator->SetTrigger("Die");
    animator->Step(0.1F);
    animator->SetTrigger("Hurt");
    animator->Step(0.1F);
    EXPECT_EQ(animator->StateName(), "Die");
    EXPECT_TRUE(animator->IsTriggerSet("Hurt"));
    animator->ResetTrigger("Hurt");
    EXPECT_FALSE(animator->IsTriggerSet("Hurt"));
}

TEST_F(AnimatorTest, DieSetEveryFrameDoesNotRestartItsClip) {
    // Fifteen frames of 0.1 s pass the 1 s clip. If each trigger restarted it, the time would
    // never get beyond 0.1 and the finishing event would not fire.
    for (int frame = 0; frame < 15; ++frame) {
        animator->SetTrigger("Die");
        animator->Step(0.1F);
    }
    EXPECT_EQ(animator->StateName(), "Die");
    EXPECT_EQ(heard, (std::vector<std::string>{"DieAnimationFinished"}));
    EXPECT_NEAR(animator->PoseOf("body")->Rotation, 90, 1e-4);
}

TEST_F(AnimatorTest, ResetReturnsToLocomotionAndNeverStaysLatched) {
    animator->SetTrigger("Attack");
    animator->Step(0.1F);
    animator->SetBool("IsWalking", true);
    animator->SetBool("IsIdle", false);
    // Two transitions answer Reset: Walk, if IsWalking holds, and Idle without a condition. Walk
    // is listed first and wins here.
    animator->SetTrigger("Reset");
    animator->Step(0.1F);
    EXPECT_EQ(animator->StateName(), "Walk");
    EXPECT_FALSE(animator->IsTriggerSet("Reset"));

    // Set where no transition takes it, it is gone by the next frame all the same.
    animator->SetTrigger("Die");
    animator->Step(0.1F);
    // Reset is declared with latched="false" and is barred in Die, so unlike Hurt in the test
    // above it does not wait for a later state.
    animator->SetTrigger("Reset");
    animator->Step(0.1F);
    EXPECT_EQ(animator->StateName(), "Die");
    EXPECT_FALSE(animator->IsTriggerSet("Reset"));

    // Reset then a trigger in one frame: both act, in that order.
    animator->SetController(std::make_shared<const Controller>(ReadController(Graph, "test.xml")));
    animator->SetTrigger("Hurt");
    animator->Step(0.1F);
    // Had Attack been taken first, Reset would have led on from it to Idle.
    animator->SetTrigger("Reset");
    animator->SetTrigger("Attack");
    animator->Step(0.1F);
    EXPECT_EQ(animator->StateName(), "Attack");
}

TEST_F(AnimatorTest, BooleansDriveLocomotionAndOneShotsReturnToIt) {
    animator->SetBool("IsWalking", true);
    animator->SetBool("IsIdle", false);
    animator->Step(0.1F);
    EXPECT_EQ(animator->StateName(), "Walk");
    animator->SetTrigger("Hurt");
    Run(0.6F);
    EXPECT_EQ(animator->StateName(), "Walk");
    animator->SetBool("IsWalking", false);
    animator->SetBool("IsIdle", true);
    animator->Step(0.1F);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, AChangeOfClipBlendsBrieflyFromThePoseThatWasShowing) {
    animator->SetTrigger("Attack");
    animator->Step(0.5F);
    ASSERT_NEAR(animator->PoseOf("arm")->Rotation, 50, 1e-3);
    animator->SetTrigger("Hurt"); // Hurt leaves the arm at rest: it blends back over 0.1 s
    // The arm stood at 50, so halfway through the blend it shows 25. The next step reaches 0.11 s,
    // past the blend, where only Hurt's pose counts.
    animator->Step(0.05F);
    EXPECT_NEAR(animator->PoseOf("arm")->Rotation, 25, 1e-3);
    animator->Step(0.06F);
    EXPECT_NEAR(animator->PoseOf("arm")->Rotation, 0, 1e-4);

    // The end of a clip blends from its last pose, even when one long frame crossed it.
    animator->SetTrigger("Attack");
    animator->Step(0.1F);
    // This step runs from 0.1 to 0.65, which is 0.05 beyond the end. The arm must still show 60:
    // counting the time left over towards the blend would already have brought it to 30.
    animator->Step(0.55F);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_NEAR(animator->PoseOf("arm")->Rotation, 60, 1e-3);

    // A new controller starts at once, without a blend.
    animator->SetTrigger("Die");
    Run(1.0F);
    ASSERT_NEAR(animator->PoseOf("body")->Rotation, 90, 1e-4);
    // No Step follows, so the new state and pose have to be in place when SetController returns.
    animator->SetController(std::make_shared<const Controller>(ReadController(Graph, "test.xml")));
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_NEAR(animator->PoseOf("body")->Rotation, 0, 1e-4);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroStopsIt) {
    animator->Speed = 1.5F;
    animator->SetTrigger("Attack");
    // 0.2 s at speed 1.5 is 0.3 s of clip time, where the linear arm stands at 30. The step also
    // outlasts the blend, so no earlier pose is mixed in.
    animator->Step(0.2F);
    EXPECT_NEAR(animator->StateTime(), 0.3, 1e-6);
    EXPECT_NEAR(animator->PoseOf("arm")->Rotation, 30, 1e-3);
    animator->Speed = 0;
    animator->Step(0.2F);
    EXPECT_NEAR(animator->StateTime(), 0.3, 1e-6);
}

TEST_F(AnimatorTest, UnknownParameterNamesAreReportedOnceAndChangeNothing) {
    animator->SetBool("IsFlying", true);
    // The repeated name adds no second entry: the count of 2 is one for IsFlying and one for using
    // a boolean as a trigger.
    animator->SetBool("IsFlying", true);
    animator->SetTrigger("IsIdle"); // a boolean, not a trigger
    EXPECT_FALSE(animator->GetBool("IsFlying"));
    EXPECT_EQ(ErrorLog::Instance().Count(), 2U);
    animator->ResetTrigger("Flourish"); // resetting what a graph lacks is quiet
    EXPECT_EQ(ErrorLog::Instance().Count(), 2U);
    ErrorLog::Instance().ClearEntries();
}

TEST(EaseTest, EndsAreExactAndTheBackEasesSwingPastThem) {
    for (Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::Anticipate, Ease::Overshoot}) {
        EXPECT_NEAR(ApplyEase(ease, 0), 0, 1e-6);
        EXPECT_NEAR(ApplyEase(ease, 1), 1, 1e-6);
    }
    // Code that uses an eased value must not assume it stays between 0 and 1: Anticipate dips
    // below early on and Overshoot rises above late.
    EXPECT_LT(ApplyEase(Ease::Anticipate, 0.2F), 0);
    EXPECT_GT(ApplyEase(Ease::Overshoot, 0.8F), 1);
    EXPECT_EQ(ApplyEase(Ease::Hold, 0.99F), 0);
    EXPECT_LT(ApplyEase(Ease::In, 0.5F), 0.5F);
    EXPECT_GT(ApplyEase(Ease::Out, 0.5F), 0.5F);
}

} // namespace
} // namespace Brindlemoor::Engine
