// The rat's skeletons: raised from a corpse with a spawn, a life bar of the time left, blows and
// arrows landing at their clip events, a death played to its end before leaving the line.

#include "BattlerFixture.h"

#include "combat_view/battlers/SkeletonGameObject.h"
#include "engine/animation/Puppet.h"
#include "engine/ui/Image.h"
#include "rules/StatsManager.h"
#include "shell/SceneKit.h"
#include "simulation/characters/Construct.h"
#include "simulation/skills/SkillEffect.h"

namespace Brindlemoor::Testing {
namespace {

using GameObjects::CombatScene::SkillEffects::SkeletonArcherArrowGameObject;
using GameObjects::CombatScene::SkillEffects::SkeletonArcherGameObject;
using GameObjects::CombatScene::SkillEffects::SkeletonGameObject;
using GameObjects::CombatScene::SkillEffects::SkeletonWarriorGameObject;
using Simulation::CharacterState;
using Simulation::SkillType;

// Raises a skeleton through the hero's view as the game does, then steps frames or calls the
// clip's end directly to follow its rise, blows, arrows and death. The view holds what is seen,
// and the Construct behind it holds state, health and place in the row; tests change the construct
// and watch the view, or the other way round. Raise must come first in each test, since it
// prepares the corpse, loads the scene and casts the skill. The arrow tests reuse it to get an
// archer and then shoot arrows by hand.
class SkeletonViewTest : public BattlerFixture {
protected:
    // A rat with a corpse at hand raises a skeleton through the hero view's effect frame.
    template <class Skeleton> Skeleton& Raise(SkillType skill) {
        Hero().RodentType = Simulation::RodentType::Rat;
        Hero().SkillLevels[skill] = 1;
        auto corpse = World->AddEnemy(33);
        corpse->IsDead = true;
        corpse->State = CharacterState::Dead;
        // The corpse leaves the line of living entities and joins the defeated ones, so the skill
        // finds it there and nobody in the line bumps into it.
        std::erase(World->World.TransformedEntities, corpse.get());
        World->World.DefeatedEnemies.push_back(corpse);
        // The scene is loaded after hero and corpse are ready.
        Load(false, [](Engine::Scene& scene) { Shell::SceneCanvas(scene); });
        View->DoSkillEffectLogic(skill);
        auto* view = Engine::Runtime::Instance().FindObjectOfType<Skeleton>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The battler is held by its base type; these views must have a Construct behind them, as the
    // result of the cast is used directly.
    Simulation::Construct& ConstructOf(SkeletonGameObject& view) {
        return *dynamic_cast<Simulation::Construct*>(view.Battler.Get());
    }
};

TEST_F(SkeletonViewTest, ASkeletonRisesThenShowsItsTimeLeftAndSortsByItsPlaceInTheRow) {
    auto& view = Raise<SkeletonWarriorGameObject>(SkillType::SkeletonWarrior);
    Simulation::Construct& construct = ConstructOf(view);
    EXPECT_EQ(construct.State, CharacterState::Spawning);
    EXPECT_FALSE(view.TimerBar) << "no bar while it rises";
    // The rise takes a number of frames that the test doesn't fix; it must merely be over within
    // 90.
    ASSERT_TRUE(FramesUntil([&] { return construct.State != CharacterState::Spawning; }, 90));
    ASSERT_TRUE(view.TimerBar);

    view.SkillEffect->TimeToLive = 20;
    view.SkillEffect->TimeAlive = 5;
    construct.Order = 3;
    // A step of no length refreshes the view without adding to TimeAlive, so the bar shows exactly
    // 1 - 5 / 20 = 0.75.
    view.Step(0);
    EXPECT_FLOAT_EQ(view.TimerFill->FillAmount(), 0.75F);
    EXPECT_EQ(view.GetNode().Get<Engine::Puppet>()->SortingOrder, 196);
}

TEST_F(SkeletonViewTest, AWarriorsBlowSoundsAsItsResultAtTheEndOfTheClip) {
    auto& view = Raise<SkeletonWarriorGameObject>(SkillType::SkeletonWarrior);
    Simulation::Construct& warrior = ConstructOf(view);
    auto enemy = World->AddEnemy(0);
    // Both sizes plus 0.1 leave a small gap between the two, close enough for the blow to land.
    World->Place(*enemy, warrior.TransformedPosition + warrior.Size + enemy->Size + 0.1F);
    warrior.WalkingDirection = 1;
    warrior.InFrontOpponent = enemy.get();
    struct Case {
        bool Hits;
        const char* Sound;
    };
    for (const Case c :
         {Case{true, "SkeletonWarrior_Attack_Hit"}, Case{false, "SkeletonWarrior_Attack_Missed"}}) {
        const double health = enemy->Health;
        // The result is normally decided when the blow starts and kept until the clip ends;
        // setting it here lets the test skip the clip and choose the outcome.
        view.PendingAttack = warrior.GetAttackResult(enemy.get(), c.Hits, 1, 1, 1);
        if (!c.Hits) {
            view.PendingAttack.AttackResult = Simulation::AttackResult::Missed;
        }
        view.AttackAnimationFinished();
        EXPECT_EQ(view.SoundPlayer.LastRequest(0)->Key, c.Sound);
        // Damage is dealt at the clip's end together with the sound, so the health falls in the
        // hit case and stays as it was in the miss.
        EXPECT_EQ(enemy->Health < health, c.Hits);
    }
    // A blow whose target has gone out of reach falls back to undecided, and sounds as a miss.
    World->Place(*enemy, warrior.TransformedPosition + 10);
    view.PendingAttack = warrior.GetAttackResult(enemy.get(), true, 1, 1, 1);
    view.AttackAnimationFinished();
    EXPECT_EQ(view.SoundPlayer.LastRequest(0)->Key, "SkeletonWarrior_Attack_Missed");
}

TEST_F(SkeletonViewTest, ASkeletonStaysInSightThroughItsDeathClip) {
    auto& view = Raise<SkeletonWarriorGameObject>(SkillType::SkeletonWarrior);
    Simulation::Construct& construct = ConstructOf(view);
    Frames(60);
    // The handle turns empty when the view is destroyed, where a plain pointer would dangle.
    Engine::Handle<SkeletonWarriorGameObject> handle(&view);
    view.SkillEffect->Die();
    // The construct is dead at once, while its view stays on to play the clip.
    EXPECT_EQ(construct.State, CharacterState::Dead);
    Frames(20);
    ASSERT_TRUE(handle) << "still shown while its death clip plays";
    ASSERT_TRUE(FramesUntil([&] { return !handle; }, 120)) << "the death clip ends";
    // Just the address of the construct is compared, so this holds even if the object has gone
    // with its view.
    EXPECT_EQ(std::ranges::find(World->World.TransformedEntities, &construct),
              World->World.TransformedEntities.end());
}

class ArrowTest : public SkeletonViewTest {
protected:
    // Makes the arrow straight from its prefab, without waiting for the archer's clip. The archer
    // must have its range, damage and opponent set before the arrow is stepped.
    SkeletonArcherArrowGameObject& Shoot(Simulation::Battler& archer) {
        Engine::Node* node = Engine::Runtime::Instance().Instantiate(
            "Prefabs/SkillEffects/skeletonarcherarrow", Engine::Runtime::Instance().Current()->Root());
        auto* arrow = node->Get<SkeletonArcherArrowGameObject>();
        arrow->SetBattler(archer);
        return *arrow;
    }
};

TEST_F(ArrowTest, AnArrowThatFliesPastTheArchersRangeIsGoneWithoutDamage) {
    auto& view = Raise<SkeletonArcherGameObject>(SkillType::SkeletonArcher);
    Simulation::Construct& archer = ConstructOf(view);
    archer.AttackRange = 6;
    // At 20 units the target is well outside the range of 6, so the arrow has to give up before it
    // gets there.
    auto far = World->AddEnemy(archer.TransformedPosition + 20);
    archer.InFrontOpponent = far.get();
    Engine::Handle<SkeletonArcherArrowGameObject> arrow(&Shoot(archer));
    // The handle is checked before each pass, as the arrow may have been destroyed in the one
    // before. Thirty passes are the upper limit.
    for (int i = 0; i < 30 && arrow; ++i) {
        arrow->Step(Dt);
        Game().Step();
    }
    EXPECT_FALSE(arrow);
    EXPECT_DOUBLE_EQ(far->Health, 100);
}

TEST_F(ArrowTest, AnEnemyThatWalksThroughTheArrowBetweenTwoFramesIsHit) {
    auto& view = Raise<SkeletonArcherGameObject>(SkillType::SkeletonArcher);
    Simulation::Construct& archer = ConstructOf(view);
    archer.AttackRange = 15;
    archer.WeaponDamage = 7;
    auto enemy = World->AddEnemy(archer.TransformedPosition + 5);
    archer.InFrontOpponent = enemy.get();
    auto& arrow = Shoot(archer);
    arrow.Step(Dt);
    // The enemy rushes from ahead of the arrow to behind it within one step.
    enemy->OldTransformedPosition = arrow.TransformedPosition + 0.8F;
    enemy->TransformedPosition = arrow.TransformedPosition - 1.5F;
    arrow.Step(Dt);
    // One hit for the weapon damage: 100 - 7 = 93.
    EXPECT_DOUBLE_EQ(enemy->Health, 93);
}

} // namespace
} // namespace Brindlemoor::Testing
