// The hero view: attacks and hurts landing at their clip ends, the stuck-state protector, death and
// victory leading out of the scene, stealth, animation speed and step sounds.

#include "BattlerFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "rules/StatsManager.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"

namespace Brindlemoor::Testing {
namespace {

using GameObjects::CombatScene::LiveSkillEffect;
using Simulation::AttackResult;
using Simulation::CharacterState;
using Simulation::SkillType;

// Plays the view against a real hero and world in two ways. Whole game frames let the animator
// reach its clip ends, which is how attacks, hurts and death take effect, while direct calls to
// OrderedUpdate or to the finish methods test one reaction without a clip. Random outcomes are
// fixed by queueing draws just before the attack is rolled. Tests with a table of cases call
// Restart for a new world, and whatever the view must find on set-up has to be in place before
// Load.
class HeroViewTest : public BattlerFixture {};

TEST_F(HeroViewTest, SetUpBindsTheHeroIdleFacingRightWithItsRodentsAnimations) {
    // The pause and the turn to the left are made before Load, so the checks below show that
    // setting up the view undoes both.
    World->World.IsPaused = true;
    Hero().SetWalkingDirection(-1);
    Load();
    EXPECT_FALSE(World->World.IsPaused);
    EXPECT_EQ(View->Battler.Get(), &Hero());
    EXPECT_EQ(Hero().State, CharacterState::Idle);
    EXPECT_EQ(Hero().WalkingDirection, 1);
    EXPECT_GT(View->GetNode().LocalScale.X, 0);
    ASSERT_NE(View->GetAnimator()->GetController(), nullptr);
    EXPECT_EQ(View->SoundPlayerGameObjects.Count(), HeroGameObject::SOUND_PLAYER_COUNT);
    EXPECT_TRUE(View->GetAnimator()->GetBool("IsIdle"));
}

// The roll is made by GetAttackResult before the swing starts. StartAttack carries the finished
// result through the clip, and the enemy loses health when the clip ends.
TEST_F(HeroViewTest, AnAttackLandsAtTheEndOfItsClipAndTheImpactFollowsTheRoll) {
    struct Case {
        double HitDraw;
        bool Lands;
    };
    // The first draw decides the hit: 0.0 falls under the hero's hit chance and lands, 0.99999
    // lies above it and misses.
    for (const Case c : {Case{0.0, true}, Case{0.99999, false}}) {
        Restart();
        auto enemy = World->AddEnemy(31);
        Load();
        Frame();
        ASSERT_EQ(Hero().InFrontOpponent.Get(), enemy.get());
        // Queued after the frame, so that nothing the frame itself rolls can use up the draws
        // meant for the attack.
        World->NextDraws({c.HitDraw, 0.99, 0.5});
        const Simulation::Attack attack = Hero().GetAttackResult(enemy.get(), false, 1, 1, 1);
        // Loading and the first frame may have played sounds. Clearing them leaves the keys of
        // this attack alone in the history.
        View->SoundPlayerGameObjects.ClearHistory();
        View->StartAttack(attack);
        EXPECT_EQ(Hero().State, CharacterState::Attacking);
        EXPECT_DOUBLE_EQ(enemy->Health, 100) << "nothing lands before the clip ends";
        ASSERT_TRUE(FramesUntil([&] { return Hero().State == CharacterState::Idle; }, 60));
        const auto keys = SoundKeys(View->SoundPlayerGameObjects);
        EXPECT_TRUE(Contains(keys, "Mouse_Start_Voice"));
        EXPECT_TRUE(Contains(keys, "Mouse_Start_Weapon"));
        // The starting voice and weapon sounds come with a miss too, but the finishing weapon
        // sound belongs to a hit.
        EXPECT_EQ(Contains(keys, "Mouse_Finish_Weapon"), c.Lands);
        EXPECT_EQ(enemy->Health < 100, c.Lands) << "draw " << c.HitDraw;
    }
}

TEST_F(HeroViewTest, AnAttackWhoseClipIsCutOffDoesNothing) {
    auto enemy = World->AddEnemy(31);
    Load();
    Frame();
    // This is the draw that lands in the test above, so an unhurt enemy here can be put down to
    // the interruption and not to a miss.
    World->NextDraws({0.0, 0.99, 0.5});
    View->StartAttack(Hero().GetAttackResult(enemy.get(), false, 1, 1, 1));
    Frame();
    // The hero falls in mid-swing: the die clip takes over from the attack's.
    Hero().Health = 0.2;
    // An attack left alone is back to idle within 60 frames, so 90 would be enough for a late blow
    // to show.
    Frames(90);
    EXPECT_EQ(Hero().State, CharacterState::Dead);
    EXPECT_DOUBLE_EQ(enemy->Health, 100);
}

TEST_F(HeroViewTest, BlockedAndPoisonHitsHurtNobody) {
    struct Case {
        bool Blocked;
        bool Poison;
        bool Hurts;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        Restart();
        auto enemy = World->AddEnemy(31);
        Load();
        View->SoundPlayerGameObjects.ClearHistory();
        // Raised by hand with the same 3 points of damage in each case, so that the two flags
        // alone make the difference between a hurt hero and an untouched one.
        Hero().DamageTaken.Raise(
            Hero(), {.From = enemy.get(), .DamageTaken = 3, .WasBlocked = c.Blocked, .IsPoison = c.Poison});
        EXPECT_EQ(Hero().State == CharacterState::Hurt, c.Hurts);
        EXPECT_EQ(Contains(SoundKeys(View->SoundPlayerGameObjects), "Mouse"), c.Hurts);
        EXPECT_EQ(View->ActiveTrigger == "Hurt", c.Hurts);
    }
}

TEST_F(HeroViewTest, AStateWhoseClipNeverEndsFallsBackToIdleWithoutAnEvent) {
    struct Case {
        CharacterState State;
        float Limit;
    };
    for (const Case c : {Case{CharacterState::Attacking, 1}, Case{CharacterState::Hurt, 1},
                         Case{CharacterState::DoingSkill, 5}}) {
        Restart();
        Load();
        // Assigned directly instead of through SetState, so that the hero is in the state without
        // the clip that would normally lead out of it.
        Hero().State = c.State;
        int changes = 0;
        auto watch = Hero().StateChanged.Connect([&](auto&, auto&) { ++changes; });
        // Stepped by the view alone, so that no clip can end the state.
        float elapsed = 0;
        // With a limit of 1 the loop stops at about 0.9 seconds, still inside the state. The step
        // of 0.15 after it reaches about 1.05, past the limit, and the hero falls back to idle.
        while (elapsed < c.Limit - 0.1F) {
            View->OrderedUpdate(0.05F);
            elapsed += 0.05F;
        }
        EXPECT_EQ(Hero().State, c.State);
        View->OrderedUpdate(0.15F);
        EXPECT_EQ(Hero().State, CharacterState::Idle);
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(HeroViewTest, DeathLeadsToTheNextLifeWhenItsClipEndsButNotAfterAVictory) {
    Load();
    // Less than half a point of health already counts as death: the frame turns 0.3 into exactly
    // 0.
    Hero().Health = 0.3;
    Frame();
    EXPECT_EQ(Hero().State, CharacterState::Dead);
    EXPECT_DOUBLE_EQ(Hero().Health, 0);
    EXPECT_EQ(View->ActiveTrigger, "Die");
    // The view goes with its scene, so it is asked about only while it is there.
    ASSERT_TRUE(FramesUntil([&] { return !ViewAlive || View->IsSceneSwitching; }, 240))
        << "the die clip ends";
    Frames(400);
    EXPECT_EQ(Engine::Runtime::Instance().Current()->Name(), "ReincarnationScene");

    Restart();
    Load();
    Hero().SetState(CharacterState::CompletedQuest);
    // Called by hand, as a die clip ending after the victory would do. The won quest must keep it
    // from starting the switch to the next life.
    View->DieAnimationFinished();
    EXPECT_FALSE(View->IsSceneSwitching);
}

TEST_F(HeroViewTest, AVictoryShowsThePanelAfterASecondAndLeavesOnceItIsClosed) {
    struct Case {
        bool AllOvercomeAtStart;
        bool AllOvercomeNow;
        const char* Next;
    };
    // The last scene is due just when the final vice fell during this fight: not overcome at the
    // start, overcome now. A world already free of vices at the start goes back to quest
    // selection.
    for (const Case c : {Case{false, false, "QuestSelectScene"}, Case{true, true, "QuestSelectScene"},
                         Case{false, true, "NoMoreVicesScene"}}) {
        Restart();
        World->World.AreAllVicesOvercome = c.AllOvercomeAtStart;
        Engine::Node* panel = nullptr;
        Load(false, [&panel](Engine::Scene& scene) {
            panel = &scene.Root().AddChild("Victory");
            panel->SetActive(false);
        });
        View->QuestVictoryPanelGameObject = panel;
        // Changed after Load, so that the view has already taken note of how things stood at the
        // start.
        World->World.AreAllVicesOvercome = c.AllOvercomeNow;
        Hero().SetState(CharacterState::CompletedQuest);
        // Frames run at 60 a second, so after 50 the panel is still closed, and the 15 that follow
        // take it past the full second.
        Frames(50);
        EXPECT_FALSE(panel->IsSelfActive());
        ASSERT_TRUE(FramesUntil([&] { return panel->IsSelfActive(); }, 15));
        // The panel pauses the game as it opens.
        World->World.IsPaused = true;
        // The pause is what tells the view that the panel is still open, so half a second of
        // paused frames must not start the way out.
        Frames(30);
        EXPECT_FALSE(View->IsSceneSwitching);
        World->World.IsPaused = false;
        Frame();
        EXPECT_TRUE(!ViewAlive || View->IsSceneSwitching) << "the first frame after the panel leaves";
        Frames(300);
        EXPECT_EQ(Engine::Runtime::Instance().Current()->Name(), c.Next);
    }
}

TEST_F(HeroViewTest, NoClipEventActsOnceTheQuestIsWon) {
    auto enemy = World->AddEnemy(31);
    Load();
    Frame();
    World->NextDraws({0.0, 0.99, 0.5});
    View->StartAttack(Hero().GetAttackResult(enemy.get(), false, 1, 1, 1));
    Hero().SetState(CharacterState::CompletedQuest);
    // Both finish methods are called by hand, as clip events arriving late would do. Neither may
    // strike the enemy, change the state or start a cooldown.
    View->AttackAnimationFinished();
    View->SkillAnimationFinished(SkillType::DoubleStrike);
    EXPECT_DOUBLE_EQ(enemy->Health, 100);
    EXPECT_EQ(Hero().State, CharacterState::CompletedQuest);
    EXPECT_DOUBLE_EQ(Hero().SkillCoolDowns[SkillType::DoubleStrike], 0);
}

TEST_F(HeroViewTest, NaturesGuiseHidesTheHeroAtHalfOpacity) {
    Load();
    Hero().SkillActiveTimeStarted.Raise(Hero(), {.SkillType = SkillType::NaturesGuise});
    Frame();
    EXPECT_FLOAT_EQ(View->Alpha(), 0.5F);
    EXPECT_FALSE(Hero().IsTargetable);
    EXPECT_FALSE(Hero().IsBlocking);
    Hero().SkillActiveTimeEnded.Raise(Hero(), {.SkillType = SkillType::NaturesGuise});
    Frame();
    EXPECT_FLOAT_EQ(View->Alpha(), 1);
    EXPECT_TRUE(Hero().IsTargetable);
}

TEST_F(HeroViewTest, DexteritySpeedsTheAnimationsUpToHalfAgain) {
    Load();
    // The pairs fit 1 + (dexterity - 1) / 1750: 351 gives 1.2 and 876 gives 1.5. For 3000 the sum
    // would be about 2.7, and the cap holds it at 1.5.
    for (const auto& [dexterity, speed] :
         {std::pair{1.0, 1.0F}, std::pair{351.0, 1.2F}, std::pair{876.0, 1.5F}, std::pair{3000.0, 1.5F}}) {
        Hero().PowerLevels[Simulation::HeroPowerType::Dexterity] = dexterity;
        // No frame follows, so the animator's speed has to change with the recalculation itself.
        Hero().CalculateAllStats();
        EXPECT_NEAR(View->GetAnimator()->Speed, speed, 0.001F) << dexterity;
    }
}

TEST_F(HeroViewTest, StepsSoundAtOnceAndThenByTheWalkingSpeedButNotFasterThanFourASecond) {
    Load();
    for (const auto& [moveSpeed, interval] : {std::pair{5.0, 0.5F}, std::pair{20.0, 0.25F}}) {
        // One update while idle puts the timer back to 0, which makes the first step sound as soon
        // as walking begins, also in the second case.
        View->OrderedUpdate(0.1F);
        EXPECT_FLOAT_EQ(View->WalkingSoundTimer, 0) << "a hero standing still keeps the timer at 0";
        Hero().State = CharacterState::Walking;
        Hero().MoveSpeed = moveSpeed;
        View->SoundPlayerGameObjects.ClearHistory();
        int steps = 0;
        for (int i = 0; i < 100; ++i) { // two seconds
            const std::size_t before = View->SoundPlayerGameObjects.History().size();
            View->OrderedUpdate(0.02F);
            // Set again after each update, so that the pace being measured holds for the whole two
            // seconds.
            Hero().MoveSpeed = moveSpeed;
            steps += static_cast<int>(View->SoundPlayerGameObjects.History().size() - before);
        }
        // An interval of 0.5 gives 4 steps in two seconds and 0.25 gives 8. The sound at once
        // counts as the first of them.
        EXPECT_EQ(steps, static_cast<int>(2 / interval)) << moveSpeed;
        Hero().State = CharacterState::Idle;
    }
}

// An effect that died in this step is still in the world's list until the next: finishing an action
// then must not take up a channelling pose that nothing would stop.
TEST_F(HeroViewTest, AChannelWhoseEffectDiedThisStepIsNotTakenUpAgain) {
    Hero().RodentType = Simulation::RodentType::Beaver;
    Load();
    const auto* beam = Managers::StatsManager::Instance().GetSkillDefinition(SkillType::MagicBeam);
    ASSERT_NE(beam, nullptr);
    ASSERT_TRUE(beam->IsChanneled);
    auto effect = World->World.AddSkillEffect(Hero(), *beam, Hero().TransformedPosition, 0, 1);
    World->World.Update(Dt);
    ASSERT_NE(LiveSkillEffect(World->World, SkillType::MagicBeam), nullptr);
    // Set by hand in place of casting the beam through the view. FinishAnimation goes by the
    // current skill when it looks for a channel to resume.
    View->CurrentSkill = SkillType::MagicBeam;

    View->FinishAnimation();
    EXPECT_TRUE(Hero().IsChanneling) << "a live channel is taken up again after an interruption";
    EXPECT_EQ(View->ActiveTrigger, "StartChannelingMagicBeam");

    // Drops the channelling pose taken up above. Without this the checks below could be reading
    // what the first FinishAnimation left behind.
    View->FixStuckState();
    effect->Die();
    View->FinishAnimation();
    EXPECT_FALSE(Hero().IsChanneling);
    EXPECT_NE(View->ActiveTrigger, "StartChannelingMagicBeam");
}

} // namespace
} // namespace Brindlemoor::Testing
