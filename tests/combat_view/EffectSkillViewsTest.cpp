// The views of lasting skill effects: sorting, facing, following the effect, and ending with it.

#include "combat_view/CombatViewFixture.h"
#include "combat_view/effects/SkillEffectViews.h"
#include "combat_view/effects/VisualEffectGameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using namespace GameObjects::CombatScene::SkillEffects;

// Each test makes an effect by hand, gives it to a view built from a small template, and then
// changes the effect or raises its Died event. The effects are not run by the world, so a
// position, fuse or death changes just when the test says so.
class EffectSkillViewsTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        auto& runtime = Engine::Runtime::Instance();
        runtime.RegisterTemplate("Prefabs/SkillEffects/plain", [](Engine::Node& node) {
            // A starting order other than zero shows that the view adds its offset to the
            // template's order.
            node.Add<Engine::SpriteRenderer>().SortingOrder = 300;
            node.Add<SkillEffectGameObject>();
        });
        runtime.RegisterTemplate("Prefabs/SkillEffects/bare",
                                 [](Engine::Node& node) { node.Add<SkillEffectGameObject>(); });
        runtime.RegisterTemplate("Prefabs/VisualEffects/boom", [](Engine::Node& node) {
            node.Add<Engine::SpriteRenderer>();
            node.Add<VisualEffectGameObject>();
        });
        runtime.RegisterTemplate("Prefabs/SkillEffects/bomb", [](Engine::Node& node) {
            node.Add<Engine::SpriteRenderer>();
            auto& bomb = node.Add<EnemyBombGameObject>();
            // The explosion is given by its bare name and found under Prefabs/VisualEffects, while
            // the bullseye below is given by its full path.
            bomb.ExplosionName = "boom";
            bomb.BullsEyePrefab = "Prefabs/SkillEffects/bullseye";
        });
        runtime.RegisterTemplate("Prefabs/SkillEffects/bullseye",
                                 [](Engine::Node& node) { node.Add<EnemyBullseyeGameObject>(); });
        // Sets no explosion name, so this projectile has nothing to wait for when it ends.
        runtime.RegisterTemplate("Prefabs/SkillEffects/dud",
                                 [](Engine::Node& node) { node.Add<RangedAttackGameObject>(); });
        runtime.RegisterTemplate("Prefabs/UI/PlunderText", [](Engine::Node& node) {
            node.Add<Engine::UiRect>();
            auto& holder = node.Add<PlunderTextGameObject>();
            holder.Text = &node.Add<Engine::Text>();
        });
        runtime.RegisterTemplate("Prefabs/SkillEffects/plunder", [](Engine::Node& node) {
            auto& plunder = node.Add<PlunderGameObject>();
            // Again a bare name, this time matching the template registered under Prefabs/UI.
            plunder.TextObjectPrefab = "PlunderText";
            plunder.ExplosionLightTime = 0.5F;
        });
        runtime.RegisterTemplate("Prefabs/SkillEffects/star", [](Engine::Node& node) {
            node.Add<Engine::SpriteRenderer>();
            node.Add<StarShowerGameObject>();
        });
        // The counter is static and outlives a test, so without this reset the first offset would
        // depend on the tests run before.
        SkillEffectGameObject::RotatingOrder = 0;
        Start();
    }

    // The effect points to the fixture's own Definition, so a change there reaches the effects
    // already made. Direction 0 means that the effect has none of its own, and there is no battler
    // unless a test sets one.
    std::shared_ptr<Simulation::SkillEffect> Effect(double x, int direction = 0) {
        auto effect = std::make_shared<Simulation::SkillEffect>(*World, Hero());
        effect->SkillDefinition = &Definition;
        effect->X = x;
        effect->Direction = direction;
        effect->Battler = nullptr;
        return effect;
    }

    // The name must belong to a registered template, since the new view is used without a check.
    // Giving it the effect is what ties it to the effect's position and death.
    template <class T>
    T* View(const std::string& name, const std::shared_ptr<Simulation::SkillEffect>& effect) {
        T* view = Make<T>("Prefabs/SkillEffects/" + name);
        view->SetSkillEffect(effect);
        return view;
    }

    Simulation::SkillDefinition Definition{};
};

TEST_F(EffectSkillViewsTest, SortingOffsetsRunFromZeroToNineAndSkipViewsWithoutSprites) {
    auto effect = Effect(40);
    std::vector<int> offsets;
    for (int i = 0; i < 11; ++i) {
        offsets.push_back(View<SkillEffectGameObject>("plain", effect)
                              ->GetNode()
                              .Get<Engine::SpriteRenderer>()
                              ->SortingOrder -
                          300);
        // A view without a sprite is made between the fifth and the sixth; the sixth still gets
        // offset 5, so no number was spent on it. The eleventh starts again at 0.
        if (i == 4) {
            View<SkillEffectGameObject>("bare", effect);
        }
    }
    EXPECT_EQ(offsets, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
}

TEST_F(EffectSkillViewsTest, FacesTheEffectsDirectionOrElseItsBattlersOrElseForward) {
    auto enemy = AddEnemy(50);
    struct Case {
        int EffectDirection;
        bool WithBattler;
        float Facing;
    };
    // The enemy walks towards -1. It decides when the effect has no direction, as in the second
    // case, but in the fourth the effect's own 1 wins over it.
    for (const Case& c : {Case{0, false, 1}, Case{0, true, -1}, Case{-1, false, -1}, Case{1, true, 1}}) {
        auto effect = Effect(40, c.EffectDirection);
        if (c.WithBattler) {
            effect->Battler = enemy.get();
        }
        auto* view = View<SkillEffectGameObject>("plain", effect);
        Game().Step();
        EXPECT_EQ(view->GetNode().LocalScale.X, c.Facing) << c.EffectDirection << " " << c.WithBattler;
    }
}

TEST_F(EffectSkillViewsTest, FollowsTheEffectUntilTheQuestIsWonAndGoesWhenItDies) {
    auto effect = Effect(40);
    auto* view = View<SkillEffectGameObject>("plain", effect);
    Engine::Handle<SkillEffectGameObject> handle(view);
    Game().Step();
    EXPECT_FLOAT_EQ(view->GetNode().LocalPosition.X, SceneX(40));
    effect->X = 45;
    Game().Step();
    EXPECT_FLOAT_EQ(view->GetNode().LocalPosition.X, SceneX(45));

    // Once the hero has completed the quest the view stays where it was, at 45, though the effect
    // moves on to 60.
    Hero().State = Simulation::CharacterState::CompletedQuest;
    effect->X = 60;
    Game().Step();
    EXPECT_FLOAT_EQ(view->GetNode().LocalPosition.X, SceneX(45));

    EXPECT_EQ(effect->Died.HandlerCount(), 1U);
    // The event alone ends the view, as IsDead is not set here. The view must also take its
    // handler off, or the effect would later call into a destroyed object.
    effect->Died(*effect);
    Game().Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(effect->Died.HandlerCount(), 0U);
}

TEST_F(EffectSkillViewsTest, AViewOfAnEffectThatHasAlreadyEndedGoesAtOnce) {
    auto effect = Effect(40);
    // Died will not be raised again for an effect that is already dead, so the view has to check
    // the flag when it is given the effect, and leaves no handler behind.
    effect->IsDead = true;
    Engine::Handle<SkillEffectGameObject> handle(View<SkillEffectGameObject>("plain", effect));
    Game().Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(effect->Died.HandlerCount(), 0U);
}

TEST_F(EffectSkillViewsTest, ABombVanishesAtItsEndAndGoesWithItsExplosion) {
    auto effect = Effect(40);
    // The mark belongs at the point of impact, not at the bomb: 42 against the effect's own 40.
    effect->ImpactX = 42;
    auto* bomb = View<EnemyBombGameObject>("bomb", effect);
    Engine::Handle<EnemyBombGameObject> handle(bomb);
    Engine::Handle<EnemyBullseyeGameObject> mark = bomb->BullsEye;
    ASSERT_TRUE(mark);
    Game().Step();
    EXPECT_FLOAT_EQ(mark->GetNode().LocalPosition.X, SceneX(42));

    effect->IsDead = true;
    effect->Died(*effect);
    Game().Step();
    EXPECT_FALSE(mark);
    ASSERT_TRUE(handle);
    // The bomb is hidden by a scale of 0 but lives on until its explosion is over, while the mark
    // goes at once.
    EXPECT_EQ(bomb->GetNode().LocalScale.X, 0);

    auto* explosion = Stage->FindInDescendants<VisualEffectGameObject>();
    ASSERT_NE(explosion, nullptr);
    // The template has no animator, so the test reports the end of the animation itself.
    explosion->AnimationFinished();
    Game().Step();
    EXPECT_FALSE(handle);
}

TEST_F(EffectSkillViewsTest, AProjectileWithoutAnExplosionGoesAtOnce) {
    auto effect = Effect(40);
    Engine::Handle<RangedAttackGameObject> handle(View<RangedAttackGameObject>("dud", effect));
    effect->Died(*effect);
    Game().Step();
    EXPECT_FALSE(handle);
}

TEST_F(EffectSkillViewsTest, ThePlunderFuseCountsWholeSecondsInColour) {
    auto effect = Effect(40);
    auto* plunder = View<PlunderGameObject>("plunder", effect);
    // The text object is there after the first frame.
    Game().Step();
    ASSERT_TRUE(plunder->TextObject);
    Engine::Text& text = *plunder->TextObject->Text;
    const Engine::Color orange{1, 0.6F, 0.1F, 1};
    struct Case {
        double Fuse;
        const char* Shown;
        Engine::Color Tint;
    };
    // The fuse rounds to the nearest whole second, halves to the even one: 2.5 and 1.5 both show
    // 2. The colour goes by the number shown, from green at 3 through yellow and orange to red at
    // 0.
    for (const Case& c :
         {Case{2.6, "3", {0, 1, 0, 1}}, Case{2.5, "2", {1, 0.92F, 0.016F, 1}},
          Case{1.5, "2", {1, 0.92F, 0.016F, 1}}, Case{1.2, "1", orange}, Case{0.4, "0", {1, 0, 0, 1}}}) {
        effect->TimeToLive = c.Fuse;
        // Called directly, so no frame passes between setting the fuse and reading the text.
        plunder->UpdateTimeText();
        EXPECT_EQ(text.Content(), c.Shown) << c.Fuse;
        EXPECT_EQ(text.Tint, c.Tint) << c.Fuse;
    }
}

TEST_F(EffectSkillViewsTest, ACancelledPlunderFreesItsBodyAndABlastLingersForItsLight) {
    auto body = AddEnemy(40);
    body->IsBeingConsumed = true;
    auto cancelled = Effect(40);
    cancelled->Battler = body.get();
    // Time left on the fuse at death marks a cancelled plunder; the blast below dies with 0 left.
    cancelled->TimeToLive = 2;
    Engine::Handle<PlunderGameObject> first(View<PlunderGameObject>("plunder", cancelled));
    Game().Step();
    Engine::Handle<PlunderTextGameObject> firstText = first->TextObject;
    cancelled->IsDead = true;
    cancelled->Died(*cancelled);
    Game().Step();
    EXPECT_FALSE(body->IsBeingConsumed);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstText);

    auto blast = Effect(40);
    blast->TimeToLive = 0;
    Engine::Handle<PlunderGameObject> second(View<PlunderGameObject>("plunder", blast));
    Game().Step();
    blast->IsDead = true;
    blast->Died(*blast);
    // The light lasts 0.5 seconds, 30 frames: the view is still there after 20 and gone after 32.
    Game().Step(20);
    EXPECT_TRUE(second);
    Game().Step(12);
    EXPECT_FALSE(second);
}

TEST_F(EffectSkillViewsTest, StarsStayInsideTheCorridor) {
    // Around 12 and 88 a range of 50 reaches past the corridor's ends at 10 and 90, so the stars
    // must be held back there. Their places are random, hence the twenty tries at each position.
    Definition.Range = 50;
    for (double x : {12.0, 50.0, 88.0}) {
        auto effect = Effect(x);
        for (int i = 0; i < 20; ++i) {
            auto* star = View<StarShowerGameObject>("star", effect);
            // Despite its name OffsetX is compared here as a place on the corridor, not as a
            // distance from the effect.
            EXPECT_GE(star->OffsetX, 10);
            EXPECT_LE(star->OffsetX, 90);
            EXPECT_GE(star->OffsetY, 0);
            EXPECT_LT(star->OffsetY, 1);
        }
    }
}

} // namespace
} // namespace Brindlemoor::Testing
