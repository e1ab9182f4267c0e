// The corridor-to-scene mapping and the combat view base: facing and transparency.

#include "StageFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using GameObjects::CombatScene::BaseCombatGameObject;
using GameObjects::CombatScene::QuestToWorldGameObject;

// Builds on StageTest, not on the class of the same name in CombatViewFixture.h; the unnamed
// namespace keeps the two apart.
class CombatViewTest : public StageTest {
protected:
    // Looks the mapping up in the current scene, so StartScene must have run first.
    QuestToWorldGameObject& Mapping() {
        return *Engine::Runtime::Instance().Current()->FindObjectOfType<QuestToWorldGameObject>();
    }
};

TEST_F(CombatViewTest, PositionsMapRelativeToTheHeroAndItsView) {
    StartScene();
    auto& mapping = Mapping();
    mapping.HeroGameObject->LocalPosition.X = -4;
    World->Hero->TransformedPosition = 100;
    // The hero's view x plus 0.89 units for each step away from the hero: -4 + 0.89 * 10 = 4.9,
    // and five steps behind gives -4 - 4.45 = -8.45. A scroll of 0.5 halves the distance but not
    // the anchor: -4 + 4.45 = 0.45.
    EXPECT_FLOAT_EQ(mapping.QuestToWorld(110), 4.9F);
    EXPECT_FLOAT_EQ(mapping.QuestToWorld(95), -8.45F);
    EXPECT_NEAR(mapping.QuestToWorld(110, 0.5F), 0.45F, 1e-6F);
    EXPECT_FLOAT_EQ(mapping.WorldToQuest(4.9F), 110);
    for (const float scroll : {0.0625F, 0.5F, 1.0F, 2.0F}) {
        EXPECT_FLOAT_EQ(mapping.QuestToWorld(100, scroll), -4) << "the hero's own place, at any scroll";
        // The way there and back must use the same scroll to cancel out; the tolerance allows for
        // float rounding.
        EXPECT_NEAR(mapping.WorldToQuest(mapping.QuestToWorld(137.3F, scroll), scroll), 137.3F, 1e-3F);
    }
    // The hero has now reached 110, so that position maps to the view's own x.
    Walk(10);
    EXPECT_FLOAT_EQ(mapping.QuestToWorld(110), -4) << "read anew at every call";
}

TEST_F(CombatViewTest, AViewTurnsToItsWalkingDirectionKeepingItsSize) {
    BaseCombatGameObject* view = nullptr;
    StartScene([&view](Engine::Node& root) {
        Engine::Node& node = root.AddChild("Enemy");
        node.Add<Engine::SpriteRenderer>().Tint = {0.2F, 0.4F, 0.6F, 1};
        view = &node.Add<BaseCombatGameObject>();
    });
    // The view has found the scene's mapping by itself; the test never sets it.
    ASSERT_EQ(view->QuestToWorldGameObject, &Mapping());
    Engine::Node& node = view->GetNode();
    struct Case {
        int Base;
        float Scale;
        int Direction;
        float Expected;
    };
    // The expected x is the size of the old scale with the sign of base times direction: base -1,
    // scale -1.5 and direction -1 give 1.5. A scale of 0 has no size to keep and counts as 1, and
    // direction 0 leaves the scale as it was.
    const Case cases[] = {{1, 1, -1, -1}, {-1, 1.5F, 1, -1.5F}, {-1, -1.5F, -1, 1.5F},
                          {1, 0, -1, -1}, {-1, 0, -1, 1},       {1, -2, 0, -2}};
    for (const Case& c : cases) {
        view->BaseWalkingDirection = c.Base;
        node.LocalScale = {c.Scale, 0.7F};
        view->SetDirection(c.Direction);
        EXPECT_FLOAT_EQ(node.LocalScale.X, c.Expected) << c.Base << " " << c.Scale << " " << c.Direction;
        EXPECT_FLOAT_EQ(node.LocalScale.Y, 0.7F);
        EXPECT_EQ(view->Direction, c.Direction);
    }

    // Three different colour channels show that the alpha alone is changed.
    view->ChangeAlpha(0.25F);
    EXPECT_EQ(node.Get<Engine::SpriteRenderer>()->Tint, (Engine::Color{0.2F, 0.4F, 0.6F, 0.25F}));
}

TEST_F(CombatViewTest, TheTracingLineRunsFromTheOriginToThePointerWhileTheButtonIsHeld) {
    GameObjects::CombatScene::LineRendererFollowGameObject* tracer = nullptr;
    StartScene([&tracer](Engine::Node& root) {
        root.AddChild("Camera").Add<Engine::Camera>();
        tracer = &root.AddChild("Tracer").Add<GameObjects::CombatScene::LineRendererFollowGameObject>();
    });
    // The tracer has its line after the first frame, so the step must come before the check.
    Game().Step();
    ASSERT_NE(tracer->Line, nullptr);
    Game().MouseMove({432, -216});
    Game().Step();
    EXPECT_TRUE(tracer->Line->Points.empty()) << "nothing while the button is up";
    Game().MouseDown({432, -216});
    Game().Step();
    ASSERT_EQ(tracer->Line->Points.size(), 2U);
    EXPECT_EQ(tracer->Line->Points[0], (Engine::Vec2{0, 0}));
    // The pointer's (432, -216) lands at (4, -2) in the scene, which is 108 pixels to a unit.
    EXPECT_NEAR(tracer->Line->Points[1].X, 4, 0.05F);
    EXPECT_NEAR(tracer->Line->Points[1].Y, -2, 0.05F);
    // Releases the button so that it is not still held when the test ends.
    Game().MouseUp({432, -216});
}

} // namespace
} // namespace Brindlemoor::Testing
