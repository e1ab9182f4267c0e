// The enemy view: its place with the knock-back, its size, death and revival, sounds by distance,
// attacks at their clip ends, and the stand-in animations of kinds without art.

#include "BattlerFixture.h"

#include "combat_view/battlers/EnemyPuppets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"

namespace Brindlemoor::Testing {
namespace {

using GameObjects::CombatScene::BodyPlanOf;
using GameObjects::CombatScene::EnemyAnimationPath;
using Simulation::CharacterState;
using Simulation::EnemySpecial;

// Puts enemy views into the scene by hand and drives them in small steps, so that a test decides
// which parts run. Show binds a view to an enemy and remembers it, and EnemyFrame then advances
// the world, the views and the engine together. Several tests leave EnemyFrame out and update only
// the view or only the engine, to tell apart what the view notices itself from what a clip brings
// about. Tests that loop over cases call Restart for each one and clear Shown at its end.
class EnemyViewTest : public BattlerFixture {
protected:
    // Traits that the view reads when it is bound, such as the super boss flag, have to be set on
    // the enemy before this call.
    EnemyGameObject& Show(const std::shared_ptr<Simulation::Enemy>& enemy, int sortOrder = 160) {
        Engine::Node& node = Engine::Runtime::Instance().Current()->Root().AddChild("Enemy");
        auto& view = node.Add<EnemyGameObject>();
        view.SetEnemy(enemy, sortOrder);
        Shown.emplace_back(&view);
        return view;
    }
    // The order matters: the world moves first so that the views see the new state, View comes
    // before the enemies because they are placed relative to it, and the engine steps last,
    // playing what the views have chosen.
    void EnemyFrame(float dt = Dt) {
        World->World.Update(dt);
        View->OrderedUpdate(dt);
        for (auto& view : Shown) {
            if (view) {
                view->OrderedUpdate(dt);
            }
        }
        Game().StepSeconds(dt);
    }
    // Handles and not pointers, so that EnemyFrame can pass over a view that has been destroyed in
    // the meantime.
    std::vector<Engine::Handle<EnemyGameObject>> Shown;
};

TEST_F(EnemyViewTest, AHitPushesTheEnemyAwayFromItsOpponentForAMoment) {
    auto enemy = World->AddEnemy(33);
    Load();
    EnemyGameObject& view = Show(enemy);
    EnemyFrame();
    const float resting = view.GetNode().LocalPosition.X;
    EXPECT_NEAR(resting, View->GetNode().LocalPosition.X + 0.89F * 3, 0.01F)
        << "placed by its corridor position";
    // The push goes away from this opponent, so the checks below mean nothing without one. The
    // frame above is what lets the world find it.
    ASSERT_EQ(enemy->InFrontOpponent.Get(), &Hero());
    enemy->TakeDamage(&Hero(), 1, false, false);
    EXPECT_FLOAT_EQ(view.KnockBack, 0.3F) << "its opponent stands at a lower position";
    // Only the view is updated, so the enemy's corridor position stays put and any shift is the
    // knock-back. It fades evenly: of the 0.3, half is left after 0.3 seconds, which gives 0.15,
    // and nothing after 0.6.
    view.OrderedUpdate(0.3F);
    EXPECT_NEAR(view.GetNode().LocalPosition.X, resting + 0.15F, 0.01F);
    view.OrderedUpdate(0.3F);
    EXPECT_FLOAT_EQ(view.KnockBack, 0);
}

TEST_F(EnemyViewTest, ASuperBossIsHalfAgainAsLargeAndKeepsItsSizeWhenItTurns) {
    auto boss = World->AddEnemy(40);
    boss->IsSuperBoss = true;
    boss->WalkingDirection = -1;
    Load();
    EnemyGameObject& view = Show(boss);
    // The sign of the X scale carries the facing, so the size is compared without it.
    EXPECT_FLOAT_EQ(std::fabs(view.GetNode().LocalScale.X), 1.5F);
    EXPECT_FLOAT_EQ(view.GetNode().LocalScale.Y, 1.5F);
    EXPECT_FLOAT_EQ(view.GetNode().LocalPosition.Y, -2.8F);
    EXPECT_GT(view.GetNode().LocalScale.X, 0) << "enemy art faces left";
    // Turning must flip the sign and keep the 1.5. No frame runs in between, so the view has to
    // respond to the change itself.
    boss->SetWalkingDirection(1);
    EXPECT_FLOAT_EQ(view.GetNode().LocalScale.X, -1.5F);
}

TEST_F(EnemyViewTest, AnEnemyBelowOneHealthDiesAtTheNextFrameAndPaysAtOnce) {
    struct Case {
        double Health;
        bool Dies;
    };
    // The limit is strict: 0.7 is below one and dies, while exactly 1.0 lives on.
    for (const Case c : {Case{0.7, true}, Case{1.0, false}}) {
        Restart();
        auto enemy = World->AddEnemy(38);
        Load();
        EnemyGameObject& view = Show(enemy);
        const double bones = Hero().Bones;
        enemy->Health = c.Health;
        // The world is not updated, so it is the view's own update that finds the low health and
        // starts the dying.
        view.OrderedUpdate(Dt);
        EXPECT_EQ(enemy->IsDead, c.Dies);
        EXPECT_EQ(Hero().Bones > bones, c.Dies) << "the defeat is counted when the dying starts";
        if (c.Dies) {
            EXPECT_EQ(view.ActiveTrigger, "Dying");
            EXPECT_EQ(World->World.DefeatedEnemies.size(), 1U);
            // Long enough for the dying clip to end and the view to settle as a corpse: the
            // default order 160 less 30 is 130.
            for (int i = 0; i < 120; ++i) {
                EnemyFrame();
            }
            EXPECT_EQ(view.Renderer->SortingOrder, 130) << "the corpse lies behind the living";
            EXPECT_TRUE(view.Animator->GetBool("IsDead"));
        }
        Shown.clear();
    }
}

TEST_F(EnemyViewTest, ARevivedCorpseRegainsItsPlaceInTheSortingOrder) {
    auto enemy = World->AddEnemy(38);
    Load();
    EnemyGameObject& view = Show(enemy, 170);
    enemy->Health = 0;
    view.OrderedUpdate(Dt);
    // Called directly instead of playing the dying clip to its end. It lowers the order from 170
    // to 140, and the revival has to bring back 170, not the default.
    view.SetDeadState();
    EXPECT_EQ(view.Renderer->SortingOrder, 140);
    // The event is raised by hand, so only its listeners respond and the enemy's own revival does
    // not run.
    enemy->State = CharacterState::Dead;
    enemy->StateChanged.Raise(*enemy,
                              {.OldState = CharacterState::Dead, .NewState = CharacterState::Reviving});
    EXPECT_EQ(view.Renderer->SortingOrder, 170);
    EXPECT_EQ(view.ActiveTrigger, "Reviving");
}

TEST_F(EnemyViewTest, SoundsArePannedAndSoftenedByTheDistanceFromTheHero) {
    struct Case {
        float Gap;
        float Pan;
        float Volume;
    };
    // A gap of 10 gives half of each. At 25 both are at their limits: the pan stops at 1, and the
    // volume stays at 0.05 and does not fall to zero.
    for (const Case c : {Case{0, 0, 1}, Case{10, 0.5F, 0.5F}, Case{25, 1, 0.05F}}) {
        Restart();
        Load();
        // Edge to edge: the hero's and the enemy's half sizes lie between their positions.
        auto enemy = World->AddEnemy(0);
        // Moved only after it was created, because its own size is part of the distance.
        World->Place(*enemy, Hero().TransformedPosition + Hero().Size + enemy->Size + c.Gap);
        EnemyGameObject& view = Show(enemy);
        view.PlaySound(HeroGameObject::CHANNEL_VOICE, Brindlemoor::SoundCategory::Hurt, "");
        const auto& request = view.SoundPlayerGameObjects.LastRequest(HeroGameObject::CHANNEL_VOICE);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->Key, "Rat");
        EXPECT_NEAR(request->Pan, c.Pan, 0.001F) << c.Gap;
        EXPECT_NEAR(request->Volume, c.Volume, 0.001F) << c.Gap;
        Shown.clear();
    }
}

TEST_F(EnemyViewTest, FliersWalkWithoutStepSounds) {
    for (const bool flying : {false, true}) {
        Restart();
        auto enemy = World->AddEnemy(45);
        // Both cases are Wild, so Flying is the only difference between them.
        enemy->EnemySpecial = flying ? EnemySpecial::Flying | EnemySpecial::Wild : EnemySpecial::Wild;
        Load();
        EnemyGameObject& view = Show(enemy);
        // Written without an event: the step sound is started by the view's update, which reads
        // the state.
        enemy->State = CharacterState::Walking;
        view.OrderedUpdate(Dt);
        EXPECT_EQ(view.SoundPlayerGameObjects.LastRequest(HeroGameObject::CHANNEL_WALKING).has_value(),
                  !flying);
        Shown.clear();
    }
}

TEST_F(EnemyViewTest, AnAttackLandsAtItsClipsEndUnlessTheEnemyDiedFirst) {
    for (const bool diesFirst : {false, true}) {
        Restart();
        auto enemy = World->AddEnemy(31);
        // Keeps the enemy's special ability on cooldown, so that it makes a plain attack.
        enemy->SkillCoolDowns[static_cast<std::size_t>(enemy->Ability)] = 1000;
        Load();
        EnemyGameObject& view = Show(enemy);
        // Stepped without the world, so that the enemy attacks only when told.
        enemy->InFrontOpponent = &Hero();
        enemy->SetState(CharacterState::Idle);
        const double health = Hero().Health;
        // Fixes the random draws before the attack begins. The result is decided at that moment
        // and waits in PendingAttack, and the hero loses health only when the clip ends.
        World->NextDraws({0.0, 0.5, 0.99});
        enemy->SetState(CharacterState::Attacking);
        ASSERT_EQ(view.ActiveTrigger, "Attack");
        ASSERT_EQ(view.PendingAttack.AttackResult, Simulation::AttackResult::Hit);
        if (diesFirst) {
            // Below one health, so the first view update in the loop starts the dying long before
            // the attack clip is over, and the waiting hit must be dropped.
            enemy->Health = 0.5;
        }
        for (int i = 0; i < 50; ++i) {
            Game().StepSeconds(Dt);
            if (diesFirst) {
                // Needed only in this case, since it is the view's update that notices the low
                // health. The clip itself advances with the engine step.
                view.OrderedUpdate(Dt);
            }
        }
        EXPECT_EQ(Hero().Health < health, !diesFirst);
        Shown.clear();
    }
}

TEST_F(EnemyViewTest, AKindWithoutArtFightsAsAStandInOfItsBodyPlan) {
    struct Case {
        const char* Name;
        EnemySpecial Species;
        const char* Plan;
    };
    // Combined traits show which one decides: Bird wins over Flying for the hawk, and Flying wins
    // over Bug for the bee, while a bug that cannot fly is a crawler.
    const Case cases[] = {
        {"Fox", EnemySpecial::Canine | EnemySpecial::Wild, "four_legged"},
        {"Athlete", EnemySpecial::Human | EnemySpecial::Domesticated, "two_legged"},
        {"Bee", EnemySpecial::Bug | EnemySpecial::Flying | EnemySpecial::Wild, "flier"},
        {"Hawk", EnemySpecial::Bird | EnemySpecial::Flying | EnemySpecial::Wild, "bird"},
        {"Worm", EnemySpecial::Invertebrate | EnemySpecial::Wild, "serpent"},
        {"Spider", EnemySpecial::Bug | EnemySpecial::Wild, "crawler"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BodyPlanOf(c.Species, c.Name), c.Plan) << c.Name;
    }
    Load();
    auto own = World->AddEnemy(40, Simulation::EnemySkill::HeavyAttack, "Forest Rabbit");
    // A kind with its own art gets a path from its name, in lower case and without the space.
    EXPECT_EQ(EnemyAnimationPath(*own), "Animations/Enemies/forestrabbit/enemy_forestrabbit");
    auto drawnLater = World->AddEnemy(45, Simulation::EnemySkill::HeavyAttack, "Tabby Cat");
    // Set before Show, because the view picks its animations when it is bound. The cat has no art
    // of its own, so its path leads to the fox's.
    drawnLater->EnemySpecial = EnemySpecial::Feline | EnemySpecial::Domesticated;
    EnemyGameObject& view = Show(drawnLater);
    ASSERT_NE(view.Animator->GetController(), nullptr);
    EXPECT_EQ(EnemyAnimationPath(*drawnLater), "Animations/Enemies/fox/enemy_fox");
    for (int i = 0; i < 30; ++i) {
        EnemyFrame();
    }
    // The fixture fails the test on any error-log entry: the stand-in logs nothing, frame after frame.
}

} // namespace
} // namespace Brindlemoor::Testing
