// The enemy spawner: one view for each enemy and corpse of the line, rebuilt at every turn with
// nothing left behind, the rotating sorting offsets, the super boss's arrival; and the idle sounds.

#include "BattlerFixture.h"

#include "engine/animation/Puppet.h"
#include "engine/core/Scene.h"
#include "simulation/quests/Quest.h"

namespace Brindlemoor::Testing {
namespace {

using GameObjects::CombatScene::EnemyIdleSoundsGameObject;
using Simulation::CharacterState;

// Loads a combat scene with enemies on the line and compares the spawner's views with the world's
// lists of living and defeated enemies. Views gives the views still in use, and NodeCount and
// SceneNodes measure the whole scene tree, so that leftovers show up as a wrong total. Enemies are
// mostly added before Load, so that the spawner finds them when it starts, while the boss test
// loads first and raises the spawn event itself. The idle sound test uses a component of its own
// instead of the spawner.
class EnemySpawnerTest : public BattlerFixture {
protected:
    // Handles can be empty, or still lead to a node that is on its way out. Both are skipped,
    // otherwise views from before a turn would be counted along with the new ones.
    [[nodiscard]] std::vector<EnemyGameObject*> Views() const {
        std::vector<EnemyGameObject*> views;
        for (const auto& handle : Spawner->EnemyGameObjects) {
            if (EnemyGameObject* view = handle.Get(); view != nullptr && !view->GetNode().IsDestroying()) {
                views.push_back(view);
            }
        }
        return views;
    }
    // Counts the node itself and everything below it, so a node with two childless children gives
    // 3.
    static std::size_t NodeCount(const Engine::Node& node) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            count += NodeCount(node.Child(i));
        }
        return count;
    }
    static std::size_t SceneNodes() { return NodeCount(Engine::Runtime::Instance().Current()->Root()); }
    // Lays an enemy down as a corpse of the line, without the world's rewards and their side effects.
    void MakeCorpse(const std::shared_ptr<Simulation::Enemy>& enemy) {
        // The two lists have to change together: the spawner shows both, so an enemy left in
        // TransformedEntities would be shown as living as well as a corpse.
        enemy->IsDead = true;
        enemy->State = CharacterState::Dead;
        std::erase(World->World.TransformedEntities, enemy.get());
        World->World.DefeatedEnemies.push_back(enemy);
    }
};

TEST_F(EnemySpawnerTest, EveryEnemyAndCorpseOfTheLineGetsAViewWithItsOwnSortingOffset) {
    auto first = World->AddEnemy(40);
    auto second = World->AddEnemy(45);
    auto corpse = World->AddEnemy(50);
    MakeCorpse(corpse);
    Load(true);
    const auto views = Views();
    ASSERT_EQ(views.size(), 3U);
    EXPECT_EQ(views[0]->Enemy, first);
    EXPECT_EQ(views[1]->Enemy, second);
    EXPECT_EQ(views[2]->Enemy, corpse);
    // Offsets are handed out in spawning order: 0, 1, 2. A corpse is drawn 30 lower, so with a
    // base of 100 the third view would be at 100 + 2 - 30 = 72.
    EXPECT_EQ(views[0]->OriginalSortOrder, Spawner->BaseSortOrder);
    EXPECT_EQ(views[1]->OriginalSortOrder, Spawner->BaseSortOrder + 1);
    EXPECT_EQ(views[2]->Renderer->SortingOrder, Spawner->BaseSortOrder + 2 - 30)
        << "shown as a corpse at once";

    // 25 offsets, then round again: the 26th view shares the 1st's.
    for (int i = 0; i < 22; ++i) {
        // The three views from loading and these 22 use up offsets 0 to 24. The same enemy serves
        // for all of them, as only the number of spawns matters.
        Spawner->SpawnEnemy(first);
    }
    EXPECT_EQ(Spawner->SpawnEnemy(first)->OriginalSortOrder, Spawner->BaseSortOrder);
}

TEST_F(EnemySpawnerTest, TheSuperBossArrivesWithTheBannerAtItsOwnHeight) {
    Engine::Node* banner = nullptr;
    Load(true, [&banner](Engine::Scene& scene) {
        banner = &scene.Root().AddChild("EpicBoss");
        // Starts hidden, so that finding it active later can only come from the boss's arrival.
        banner->SetActive(false);
    });
    Spawner->EpicBossPanel = banner;
    // Differs from the expected -2.8, so a boss placed at the ordinary height would fail the test.
    Spawner->VerticalSpawnCoordinate = -1;
    auto boss = World->AddEnemy(60);
    boss->IsSuperBoss = true;
    // Raised by hand after loading, when the spawner is already listening. The world's own
    // spawning does not run.
    World->World.SuperBossSpawned.Raise(World->World, {.Enemy = boss});
    EXPECT_TRUE(banner->IsSelfActive());
    ASSERT_EQ(Views().size(), 1U);
    EXPECT_FLOAT_EQ(Views()[0]->GetNode().LocalPosition.Y, -2.8F);
}

// A turn rebuilds every enemy view. Nothing of the old ones may stay: no node, no sound channel, no
// subscription on an enemy, and a corpse consumed later touches no view that is gone.
TEST_F(EnemySpawnerTest, TurningRebuildsTheViewsAndLeavesNothingBehind) {
    UseMazeQuest();
    Load(true);
    Frame();
    ASSERT_FALSE(Views().empty());
    // Splits the scene into a fixed part and a part per view. With 100 nodes and 3 views of 5
    // nodes each, 85 are fixed, and a line with 2 views must then total 95. This relies on the
    // views having equally many nodes.
    const std::size_t perView = NodeCount(Views().front()->GetNode());
    const std::size_t fixedNodes = SceneNodes() - Views().size() * perView;
    int expectedOffset = Spawner->RotatingOrder;
    std::size_t mostShown = 0;

    for (int turn = 0; turn < 6; ++turn) {
        // Both calls together make one turn. The new views are checked right after them, before
        // another frame runs.
        View->SwapWorldMazePlane();
        View->StopChangingMazePlane();
        // The line also holds entities that are not enemies, and the cast leaves those out.
        const auto enemiesOnLine = std::ranges::count_if(World->World.TransformedEntities, [](auto* entity) {
            return dynamic_cast<Simulation::Enemy*>(entity) != nullptr;
        });
        const auto shown = static_cast<long>(World->World.DefeatedEnemies.size()) + enemiesOnLine;
        ASSERT_EQ(static_cast<long>(Views().size()), shown);
        // Moves on by the number of views spawned and wraps at 25: from 23, four views lead to 27
        // % 25 = 2.
        expectedOffset = static_cast<int>((expectedOffset + shown) % 25);
        EXPECT_EQ(Spawner->RotatingOrder, expectedOffset) << "offsets carry on across rebuilds";
        // Gives the destroyed nodes time to leave the tree before it is counted.
        Frame();
        Frame();
        mostShown = std::max(mostShown, Views().size());
        EXPECT_EQ(SceneNodes(), fixedNodes + Views().size() * perView)
            << "views and their channels do not pile up";
    }
    // If no line had shown an enemy, the node counts above would have proved nothing.
    EXPECT_GT(mostShown, 0U);
    // Goes through the whole quest, not just the current line: a shown enemy must have one handler
    // and a hidden one none. A view that was removed but stayed subscribed would make the count
    // too high.
    for (const auto& enemy : World->QuestPtr->AllEnemies) {
        const auto shown = std::ranges::count_if(Views(), [&](auto* view) { return view->Enemy == enemy; });
        EXPECT_EQ(enemy->DamageTaken.HandlerCount(), static_cast<std::size_t>(shown)) << enemy->Name;
    }
}

TEST_F(EnemySpawnerTest, AConsumedCorpseTakesItsViewAwayAndTheRestGoOn) {
    auto corpse = World->AddEnemy(40);
    auto living = World->AddEnemy(45);
    MakeCorpse(corpse);
    Load(true);
    ASSERT_EQ(Views().size(), 2U);
    corpse->Consume();
    Frame();
    Frame();
    ASSERT_EQ(Views().size(), 1U);
    EXPECT_EQ(Views()[0]->Enemy, living);
    // The corpse object outlives its view here, so a subscription left behind would still be
    // counted.
    EXPECT_EQ(corpse->Consumed.HandlerCount(), 0U);
}

TEST_F(EnemySpawnerTest, IdleSoundsComeFromNearbyEnemiesQuieterAndAsideWithDistance) {
    struct Case {
        int Dx;
        int Dy;
        bool Heard;
        float Pan;
        float Volume;
    };
    // With MaxDistance at 4, one cell aside gives a pan of 1/4, its sign showing the side, and the
    // volume is the same on both. The third enemy is about 2.24 cells away in a straight line,
    // still under 4, yet it must be silent.
    for (const Case c :
         {Case{1, 0, true, 0.25F, 0.1875F}, Case{-1, 0, true, -0.25F, 0.1875F}, Case{1, 2, false, 0, 0}}) {
        Restart();
        Load();
        auto enemy = World->AddEnemy(60, Simulation::EnemySkill::HeavyAttack, "Golum");
        enemy->CellX = Hero().CellX + c.Dx;
        enemy->CellY = Hero().CellY + c.Dy;
        auto& sounds =
            Engine::Runtime::Instance().Current()->Root().AddChild("Idle").Add<EnemyIdleSoundsGameObject>();
        sounds.MaxDistance = 4;
        sounds.PlayASound();
        const auto& request = sounds.SoundPlayerGameObject.LastRequest(0);
        // An ASSERT, because the checks below read through the optional and need it to hold a
        // value when a sound is expected.
        ASSERT_EQ(request.has_value(), c.Heard);
        if (c.Heard) {
            EXPECT_EQ(request->Key, "Golum");
            EXPECT_NEAR(request->Pan, c.Pan, 0.0001F);
            EXPECT_NEAR(request->Volume, c.Volume, 0.0001F);
        }
    }
}

} // namespace
} // namespace Brindlemoor::Testing
