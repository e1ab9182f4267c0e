// One-shot visual effects at an anchor, and the picked-up sprite carried by the hero's clip.

#include "combat_view/CombatViewFixture.h"
#include "combat_view/effects/PickUpObjectGameObject.h"
#include "combat_view/effects/SkillEffectGameObject.h"
#include "combat_view/effects/VisualEffectGameObject.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;

// Checks where spawned effects stand and how a carried sprite is moved by frame numbers. The first
// fixture registers two small effect templates and an anchor at (1, -2), and its tests spawn
// effects through that anchor and compare world positions. The second fixture binds a sprite to a
// rodent and an item, asks for frames and compares the offsets from where the sprite began. Both
// register their templates before Start and make their objects after it.
class EffectVisualTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        Engine::Runtime::Instance().RegisterTemplate("Prefabs/VisualEffects/ahead", [](Engine::Node& node) {
            auto& effect = node.Add<VisualEffectGameObject>();
            effect.IsRelative = true;
            effect.X = 1;
            effect.Y = 0.5F;
        });
        // IsRelative is left at its default here, so X and Y are read as a world position and not
        // as an offset.
        Engine::Runtime::Instance().RegisterTemplate("Prefabs/VisualEffects/fixed", [](Engine::Node& node) {
            auto& effect = node.Add<VisualEffectGameObject>();
            effect.X = 2;
            effect.Y = 3;
        });
        // The test asks for a BaseCombatGameObject, and this SkillEffectGameObject is the concrete
        // component that answers.
        Engine::Runtime::Instance().RegisterTemplate("Prefabs/Combat/anchor", [](Engine::Node& node) {
            node.Add<SkillEffects::SkillEffectGameObject>();
        });
        Start();
        Anchor = Make<BaseCombatGameObject>("Prefabs/Combat/anchor");
        Anchor->GetNode().LocalPosition = {1, -2};
    }
    BaseCombatGameObject* Anchor = nullptr;
};

TEST_F(EffectVisualTest, ARelativeEffectStandsAheadOfItsBattlerAndFollowsItsTurns) {
    auto enemy = AddEnemy(40);
    // The battler must be set before the spawn, since its direction gives the sign of the X
    // offset. Facing left, the effect stands at 1 - 1 = 0, and at height -2 + 0.5 = -1.5. After
    // the turn to 1, one step moves it to 1 + 1 = 2.
    Anchor->Battler = enemy.get();
    VisualEffectGameObject* effect = Anchor->SpawnVisualEffect("ahead");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetNode().WorldPosition(), (Engine::Vec2{0, -1.5F}));
    enemy->WalkingDirection = 1;
    Game().Step();
    EXPECT_EQ(effect->GetNode().WorldPosition(), (Engine::Vec2{2, -1.5F}));
}

TEST_F(EffectVisualTest, WithoutABattlerOnlyTheHeightApplies) {
    // With no direction to follow, the template's X of 1 is dropped: the anchor's 1 stays, and the
    // height is again -2 + 0.5.
    VisualEffectGameObject* effect = Anchor->SpawnVisualEffect("ahead");
    EXPECT_EQ(effect->GetNode().WorldPosition(), (Engine::Vec2{1, -1.5F}));
}

TEST_F(EffectVisualTest, AFixedEffectStandsWhereItsTemplateSays) {
    VisualEffectGameObject* effect = Anchor->SpawnVisualEffect("fixed");
    EXPECT_EQ(effect->GetNode().WorldPosition(), (Engine::Vec2{2, 3}));
}

TEST_F(EffectVisualTest, OutlivesItsAnchorWhereItWasAndReportsItsEndOnce) {
    VisualEffectGameObject* effect = Anchor->SpawnVisualEffect("ahead");
    Engine::Handle<VisualEffectGameObject> handle(effect);
    int died = 0;
    auto listening = effect->Died.Connect([&](VisualEffectGameObject&) { ++died; });
    // The effect must not go down with the anchor's node. It has no battler here, so it is
    // expected to stay at (1, -1.5) through the three steps.
    Anchor->GetNode().Destroy();
    Game().Step(3);
    ASSERT_TRUE(handle);
    EXPECT_EQ(effect->GetNode().WorldPosition(), (Engine::Vec2{1, -1.5F}));
    // The second call stands for a clip that reports its end again. Died must still have been
    // raised only once, and the object is gone after the following step.
    effect->AnimationFinished();
    effect->AnimationFinished();
    Game().Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(died, 1);
}

// Holds one sprite that starts at (-4, -1.8) and is not yet bound to a rodent, so that each test
// chooses the binding and can also look at the sprite without one.
class EffectPickUpTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        // A quest item's one template serves both its standing view and the sprite the hero carries.
        Engine::Runtime::Instance().RegisterTemplate(
            "Prefabs/Combat/thing", [](Engine::Node& node) { node.Add<PickUpObjectGameObject>(); });
        Start();
        Sprite = Make<PickUpObjectGameObject>("Prefabs/Combat/thing");
        Sprite->GetNode().LocalPosition = {-4, -1.8F};
    }
    // Returns the frame's offset from the starting place. Frames do not add up: each is placed
    // from the base again, which is why the same frame can be asked for twice with a different
    // facing.
    Engine::Vec2 At(int frame) {
        Sprite->DoFrame(frame);
        return Sprite->GetNode().LocalPosition - Engine::Vec2{-4, -1.8F};
    }
    PickUpObjectGameObject* Sprite = nullptr;
};

// Adding an offset to the base and subtracting it again leaves float rounding, so exact equality
// would be too strict.
void ExpectNear(Engine::Vec2 actual, Engine::Vec2 expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-5);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-5);
}

TEST_F(EffectPickUpTest, FramesFollowTheRodentsTableAndTheHerosFacing) {
    Sprite->SetRodentAndItem(Simulation::RodentType::Mouse, 0);
    ExpectNear(At(0), {0.9F, -0.5F});
    ExpectNear(At(1), {0.9F, -0.5F});
    ExpectNear(At(2), {1.05F, 0.2F});
    // Turning the hero mirrors X alone: frame 2 goes from (1.05, 0.2) to (-1.05, 0.2).
    Hero().WalkingDirection = -1;
    ExpectNear(At(2), {-1.05F, 0.2F});
    EXPECT_EQ(Sprite->BasePosition, (Engine::Vec2{-4, -1.8F}));
}

TEST_F(EffectPickUpTest, EveryTableKeepsItsFirstTwoFramesAndTheWeaselThrowsFar) {
    // Walks the tables directly, row by row, without a sprite. The bounds would catch a mistyped
    // offset that throws an item far off the hero.
    for (const auto* table : PickUpObjectGameObject::AnimationFrames) {
        for (const auto& row : *table) {
            EXPECT_EQ(row[0], row[1]);
            for (const auto& offset : row) {
                EXPECT_GE(offset.X, -0.6F);
                EXPECT_LE(offset.X, 2);
                EXPECT_GE(offset.Y, -0.7F);
                EXPECT_LE(offset.Y, 2);
            }
        }
    }
    Sprite->SetRodentAndItem(Simulation::RodentType::Weasel, PickUpObjectGameObject::GemOrRune);
    ExpectNear(At(5), {2, 1.8F});
    // Compares two frames of the same binding with each other, so the result does not depend on
    // where the weasel's throw left the sprite.
    Sprite->SetRodentAndItem(Simulation::RodentType::Rat, 3);
    ExpectNear(At(5), At(0));
}

TEST_F(EffectPickUpTest, StaysInertUntilBoundAndReturnsWhenTheHeroFalls) {
    // Without a binding, neither a frame nor the hero's death may move the sprite.
    Sprite->DoFrame(3);
    Hero().SetState(Simulation::CharacterState::Dead);
    EXPECT_EQ(Sprite->GetNode().LocalPosition, (Engine::Vec2{-4, -1.8F}));

    // The hero is already Dead from the first half, so the state is put back by hand to make the
    // second SetState a real change.
    Hero().State = Simulation::CharacterState::PickingUp;
    Sprite->SetRodentAndItem(Simulation::RodentType::Capybara, 1);
    At(3);
    Hero().SetState(Simulation::CharacterState::Dead);
    // The hero's death leaves the sprite at an offset of (0.5, -0.3), that is at (-3.5, -2.1), and
    // not at the bare starting place.
    ExpectNear(Sprite->GetNode().LocalPosition - Engine::Vec2{-4, -1.8F}, {0.5F, -0.3F});
}

} // namespace
} // namespace Brindlemoor::Testing
