// The floating combat texts: one at a time per spawner, in order, held by the pause; their numbers
// and colours; and requests over things that have gone.

#include "combat_view/CombatViewFixture.h"
#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;

// Both spawners write to the same canvas, so one list shows what either has put out. First has a
// known spacing of 0.1 seconds, which the frame counts in the tests are built on.
class EffectFloatingTextTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        // The text templates have to be registered before a spawner serves its first request.
        RegisterFloatingTextTemplates();
        Start([this](Engine::Scene& scene) {
            Target = &scene.Root().AddChild("Target");
            First = &scene.Root().AddChild("FirstSpawner").Add<FloatingUISpawnerGameObject>();
            First->TimeBetweenSpawns = 0.1F;
            Second = &scene.Root().AddChild("SecondSpawner").Add<FloatingUISpawnerGameObject>();
        });
    }
    // The flags are given as critical, blocked, hero, which is not the order of the fields below;
    // the names keep them from being mixed up.
    FloatingUISpawnRequest Damage(double amount, bool critical = false, bool blocked = false,
                                  bool hero = false) {
        return {.SpawnType = FloatingUISpawnType::DamageTaken,
                .ToFollow = Target,
                .Y = 2.25F,
                .Amount = amount,
                .IsCritical = critical,
                .IsHero = hero,
                .WasBlocked = blocked};
    }
    // Finds the texts still alive under the canvas; the tests rely on them coming in the order
    // they were spawned.
    std::vector<DamageTextGameObject*> Texts() const {
        return Canvas->FindAllInDescendants<DamageTextGameObject>();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (auto* text : Texts()) {
            shown.push_back(text->GetNode().Get<Engine::Text>()->Content());
        }
        return shown;
    }
    Engine::Node* Target = nullptr;
    FloatingUISpawnerGameObject* First = nullptr;
    FloatingUISpawnerGameObject* Second = nullptr;
};

TEST_F(EffectFloatingTextTest, RequestsOfOneFrameComeOutInOrderSpacedApartAndSpawnersDoNotWait) {
    for (double amount : {10.0, 20.0, 30.0}) {
        First->RequestSpawn(Damage(amount));
    }
    Second->RequestSpawn(Damage(40));
    // The first request of each queue is served at once, so 10 and 40 appear together.
    Game().Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10", "40"}));
    // Five more frames are about 0.083 seconds, under the spacing of 0.1; two more make about
    // 0.117, and 20 comes out.
    Game().Step(5);
    EXPECT_EQ(Shown().size(), 2U);
    Game().Step(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10", "40", "20"}));
    Game().Step(7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10", "40", "20", "30"}));
}

TEST_F(EffectFloatingTextTest, ThePauseHoldsTheQueueAndServingGoesOnAfterIt) {
    World->IsPaused = true;
    First->RequestSpawn(Damage(10));
    // Thirty frames would serve the request many times over if the queue ran on. It must stay
    // queued, not be dropped, and appear in the first frame after the pause.
    Game().Step(30);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(First->SpawnRequests.size(), 1U);
    World->IsPaused = false;
    Game().Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10"}));
}

TEST_F(EffectFloatingTextTest, AmountsRoundHalvesToEvenAndBelowOneShowNothing) {
    // 0.4 and 0.5 both round to 0 and show nothing, while 1.5 and 2.5 both round to 2. Seven
    // frames between requests pass the spacing, and the run is short enough that the earlier texts
    // are still there at the end.
    for (double amount : {0.4, 0.5, 1.5, 2.5, 1500.0}) {
        First->RequestSpawn(Damage(amount));
        Game().Step(7);
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2", "2", "1.5K"}));
}

TEST_F(EffectFloatingTextTest, ColoursTellBlockedCriticalHeroAndHealing) {
    // This hit is blocked, critical and the hero's all at once: the blocked colour wins over the
    // hero's red, and the text is twice the size of the plain hit's.
    First->RequestSpawn(Damage(10, true, true, true));
    Game().Step(7);
    First->RequestSpawn(Damage(10, false, false, true));
    Game().Step(7);
    auto healing = Damage(10);
    healing.SpawnType = FloatingUISpawnType::Healing;
    First->RequestSpawn(healing);
    Game().Step();
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 3U);
    const auto* blocked = texts[0]->GetNode().Get<Engine::Text>();
    EXPECT_EQ(blocked->Tint, (Engine::Color{0, 1, 1, 1}));
    EXPECT_EQ(blocked->FontSize, 2 * texts[1]->GetNode().Get<Engine::Text>()->FontSize);
    EXPECT_EQ(texts[1]->GetNode().Get<Engine::Text>()->Tint, (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(texts[2]->GetNode().Get<Engine::Text>()->Tint, (Engine::Color{0, 1, 0, 1}));
}

TEST_F(EffectFloatingTextTest, ARequestOverSomethingGoneIsDroppedAndTheNextTakesItsTurn) {
    Engine::Node& doomed = Target->GetScene().Root().AddChild("Doomed");
    auto gone = Damage(10);
    gone.ToFollow = &doomed;
    First->RequestSpawn(gone);
    First->RequestSpawn(Damage(20));
    // Leaves 0.05 seconds, about three frames, to wait, so that the target is destroyed while its
    // request is still queued.
    First->SpawnTimer = 0.05F;
    doomed.Destroy();
    // Four frames suffice only if the dropped request does not use up a spacing of its own;
    // otherwise 20 would come 0.1 seconds later.
    Game().Step(4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"20"}));
}

TEST_F(EffectFloatingTextTest, TextsRiseAndGoWhenTheirTimeRunsOut) {
    First->RequestSpawn(Damage(10));
    Game().Step();
    auto* text = Texts().at(0);
    const float start = text->GetNode().Get<Engine::UiRect>()->AnchoredPosition().Y;
    Game().Step(10);
    EXPECT_GT(text->GetNode().Get<Engine::UiRect>()->AnchoredPosition().Y, start);
    // After 71 frames in all the text has removed itself, so the pointer taken above must not be
    // used any more.
    Game().Step(60);
    EXPECT_TRUE(Texts().empty());
}

} // namespace
} // namespace Brindlemoor::Testing
