/*
 * Steps a small corridor world by hand and checks what one call of Update does: queued skill
 * effects join, dead ones leave, the clock moves, touching entities are pushed apart and the lane
 * list is sorted. RecordingLogic is the probe inside the step; one shared instance hangs on the
 * definition, so effects made from copies of it add to the same counter. The fixture listens to
 * the world and the hero and collects what they raise. New effects wait in SkillEffectsToAdd until
 * the next Update, so a test has to step the world before it looks in SkillEffects.
 */
#include "simulation/state/GameWorld.h"
#include "simulation/characters/SkeletonArcher.h"
#include "simulation/characters/SkeletonWarrior.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillEffectLogic.h"

#include "CorridorFixture.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

// Counts its steps; may spawn another effect or die from inside a step.
class RecordingLogic : public SkillEffectLogic {
public:
    void Update(Battler& owner, SkillEffect& effect, GameWorld& world, float) override {
        ++Updates;
        if (SpawnDuringUpdate != nullptr) {
            world.AddSkillEffect(owner, *SpawnDuringUpdate, 0, 0, 1);
            // Cleared after one use, because the spawned effect may share this logic and would
            // otherwise spawn another at its own first step.
            SpawnDuringUpdate = nullptr;
        }
        if (DieDuringUpdate && !effect.IsDead) {
            effect.Die();
        }
    }
    int Updates = 0;
    const SkillDefinition* SpawnDuringUpdate = nullptr;
    bool DieDuringUpdate = false;
};

class GameWorldTest : public ::testing::Test, public CorridorFixture {
protected:
    GameWorldTest() {
        Logic = std::make_shared<RecordingLogic>();
        Definition.SkillType = SkillType::Fire;
        Definition.SkillEffectLogic = Logic;
        Stats = World.Hero->CalculatedStatsChanged.Connect([this](Hero&) { ++StatsRecomputed; });
        // The expectation sits in the handler, so it runs at the very moment of a removal, in
        // whichever test one happens. It fails if the event is raised while additions are still
        // queued.
        Removed = World.SkillEffectRemoved.Connect([this](GameWorld&, const SkillTypeEventArgs& e) {
            RemovedTypes.push_back(e.SkillType);
            EXPECT_TRUE(World.SkillEffectsToAdd.empty()); // removals come after the additions
        });
    }

    std::shared_ptr<RecordingLogic> Logic;
    SkillDefinition Definition;
    int StatsRecomputed = 0;
    std::vector<SkillType> RemovedTypes;
    // The connections stand after the counters that the handlers write to. Members are destroyed
    // in reverse order and before the base classes, so both connections go while the counters and
    // the fixture's World still exist.
    ScopedConnection Stats;
    ScopedConnection Removed;
};

TEST_F(GameWorldTest, EffectsJoinAndLeaveAtTheStartOfTheNextStep) {
    World.Hero->SetWalkingDirection(-1);
    auto effect = World.AddSkillEffect(*World.Hero, Definition, 12, 3, 4);
    EXPECT_EQ(effect->Direction, -1); // begins facing the owner's way
    EXPECT_EQ(effect->X, 12);
    EXPECT_EQ(effect->Owner.Get(), World.Hero.get());
    EXPECT_TRUE(World.SkillEffects.empty());

    World.Update(0.016F);
    // The step adds the effect first and runs it afterwards, so Updates is already 1; joining also
    // makes the hero compute its stats once.
    EXPECT_EQ(World.SkillEffects.size(), 1U);
    EXPECT_EQ(Logic->Updates, 1);
    EXPECT_EQ(StatsRecomputed, 1);

    // One created during a step is not stepped in it.
    SkillDefinition spawned = Definition;
    // The copy keeps the Logic pointer, so a step of this effect would show in Logic->Updates.
    spawned.SkillType = SkillType::Plague;
    Logic->SpawnDuringUpdate = &spawned;
    Logic->DieDuringUpdate = true;
    World.Update(0.016F);
    // Goes from 1 to 2 for the Fire effect alone; had the new Plague effect run too, it would be
    // 3.
    EXPECT_EQ(Logic->Updates, 2);
    EXPECT_TRUE(RemovedTypes.empty()); // raised only at the next start
    // Counts the Fire effect, dead but still listed. The Plague effect is waiting in
    // SkillEffectsToAdd.
    EXPECT_EQ(World.SkillEffects.size(), 1U);

    StatsRecomputed = 0;
    Logic->DieDuringUpdate = false;
    World.Update(0.016F);
    EXPECT_EQ(RemovedTypes, std::vector<SkillType>{SkillType::Fire});
    ASSERT_EQ(World.SkillEffects.size(), 1U);
    // Compares addresses: an effect points at the definition it was made from, so that object has
    // to stay alive while the world steps.
    EXPECT_EQ(World.SkillEffects[0]->SkillDefinition, &spawned);
    EXPECT_EQ(StatsRecomputed, 2); // once for the addition, once for the removal
    EXPECT_EQ(World.GetSkillEffect(SkillType::Plague), World.SkillEffects[0]);
    EXPECT_EQ(World.GetSkillEffect(SkillType::Fire), nullptr);
    EXPECT_TRUE(World.GetSkillEffects(SkillType::Fire).empty());
}

TEST_F(GameWorldTest, SkillLookupsTellHeroEffectsFromEnemyEffects) {
    // The first hero skill and the first enemy ability share the value 0 of their types.
    SkillDefinition heroSkill = Definition;
    heroSkill.SkillType = SkillType::DoubleStrike;
    SkillDefinition enemySkill = Definition;
    enemySkill.EnemySkillType = EnemySkill::Charge;
    enemySkill.IsEnemySkill = true;
    const auto heroEffect = World.AddSkillEffect(*World.Hero, heroSkill, 0, 0, 1);
    World.Update(0.016F);
    // heroSkill leaves EnemySkillType as it was, so a lookup by that field alone could hand back
    // the hero's effect. IsEnemySkill has to count as well.
    EXPECT_EQ(World.GetSkillEffect(EnemySkill::Charge), nullptr);
    EXPECT_TRUE(World.GetSkillEffects(EnemySkill::Charge).empty());

    // The hero owns this effect too, so the lookup goes by the definition and not by the owner.
    const auto enemyEffect = World.AddSkillEffect(*World.Hero, enemySkill, 0, 0, 1);
    World.Update(0.016F);
    EXPECT_EQ(World.GetSkillEffect(EnemySkill::Charge), enemyEffect);
    EXPECT_EQ(World.GetSkillEffects(EnemySkill::Charge), std::vector{enemyEffect});
    EXPECT_EQ(World.GetSkillEffect(SkillType::DoubleStrike), heroEffect);
    EXPECT_EQ(World.GetSkillEffects(SkillType::DoubleStrike), std::vector{heroEffect});
}

TEST_F(GameWorldTest, APausedWorldDoesNothing) {
    World.AddSkillEffect(*World.Hero, Definition, 0, 0, 1);
    World.CurrentTimeOfDay = 0.5F;
    World.Pause(true);
    World.Update(1);
    // A running step of 1 would empty the queue and move the clock by 0.001.
    EXPECT_EQ(World.SkillEffectsToAdd.size(), 1U);
    EXPECT_TRUE(World.SkillEffects.empty());
    EXPECT_EQ(World.CurrentTimeOfDay, 0.5F);
}

TEST_F(GameWorldTest, TimeOfDayWrapsAndTheHerosCellIsDiscovered) {
    QuestPtr->Maze = std::make_unique<Maze>(5, 5);
    World.Hero->WorldX = 30;
    World.Hero->WorldY = 30;
    // WorldX and WorldY are written directly, so the cell is brought in line with them before the
    // step marks it.
    World.Hero->CalculateMazeCell();
    World.CurrentTimeOfDay = 0.9995F;
    World.Update(1);
    // A step of 1 adds 0.001: 0.9995 becomes 1.0005 and wraps to 0.0005. The tolerance absorbs
    // float rounding.
    EXPECT_NEAR(World.CurrentTimeOfDay, 0.0005F, 1e-6);
    EXPECT_EQ(QuestPtr->Maze->ThickCells[1][1], 3);
}

TEST_F(GameWorldTest, WithoutAQuestTheStepStillRuns) {
    TestBattler& walker = AddBattler(20);
    World.Hero->CurrentQuest.reset();
    World.CurrentTimeOfDay = 0.25F;
    World.Update(1);
    EXPECT_NEAR(World.CurrentTimeOfDay, 0.251F, 1e-6);
    // Without a quest there are no lane ends and no lanes: a walk is not clamped, a turn does nothing.
    walker.SetWalkingDirection(1);
    walker.UpdateTransformedPosition(100);
    // The whole distance counts: 20 + 100 = 120.
    EXPECT_FLOAT_EQ(walker.WorldX, 120);
    World.MakeMazeLanes();
    World.ChangeMazePlane(MazePlane::Vertical);
    EXPECT_EQ(World.CanChangeMazePlane(*World.Hero), 0);
    EXPECT_TRUE(World.MazeLanes.empty());
}

TEST_F(GameWorldTest, TouchingEntitiesArePushedApartAwayFromTheHerosNearerEnd) {
    // Both start at 50; the one added first counts as the lower.
    TestBattler& lower = AddBattler(50);
    TestBattler& upper = AddBattler(50);
    World.Update(0.1F);
    // The hero stands at the low end, so the upper one moves up by 6 units per second.
    EXPECT_FLOAT_EQ(upper.TransformedPosition, 50.6F);
    EXPECT_FLOAT_EQ(lower.TransformedPosition, 50);
    for (int i = 0; i < 10; ++i) {
        World.Update(0.1F);
    }
    // At 0.6 a step the upper one goes to 50.6, then 51.2, and would reach 51.8, but it stops at
    // 51.4: entities touch at a distance of 1.4, and the remaining steps change nothing.
    EXPECT_FLOAT_EQ(upper.TransformedPosition, 51.4F); // just touching

    // With no room up, the lower one gives way downward.
    Place(lower, 89.5F);
    Place(upper, 89.9F);
    World.Update(0.1F);
    // 89.5 − 0.6 = 88.9, one step at the same speed the other way.
    EXPECT_FLOAT_EQ(lower.TransformedPosition, 88.9F);
    EXPECT_FLOAT_EQ(upper.TransformedPosition, 89.9F);
}

TEST_F(GameWorldTest, StationaryAndDeadEntitiesAreNotPushed) {
    auto& chest = Add(std::make_unique<TreasureChest>(World), 50);
    TestBattler& walker = AddBattler(50.5F);
    TestBattler& corpse = AddBattler(70);
    TestBattler& other = AddBattler(70);
    // Zero health is enough to count as dead here; the state is not touched.
    corpse.Health = 0;
    for (int i = 0; i < 20; ++i) {
        World.Update(0.1F);
    }
    EXPECT_FLOAT_EQ(chest.TransformedPosition, 50);
    EXPECT_FLOAT_EQ(walker.TransformedPosition, 51.4F); // the far side as seen from the hero's end
    EXPECT_FLOAT_EQ(corpse.TransformedPosition, 70);
    // A corpse neither moves nor makes the one sharing its place move.
    EXPECT_FLOAT_EQ(other.TransformedPosition, 70);
}

TEST_F(GameWorldTest, SkeletonsAreNumberedAgainstTheHerosWay) {
    std::vector<Construct*> warriors;
    std::vector<Construct*> archers;
    for (int i = 0; i < 3; ++i) {
        warriors.push_back(
            &Add(std::make_unique<SkeletonWarrior>(World), 20.0F + 10.0F * static_cast<float>(i)));
        archers.push_back(
            &Add(std::make_unique<SkeletonArcher>(World), 25.0F + 10.0F * static_cast<float>(i)));
    }
    for (Construct* skeleton : warriors) {
        skeleton->Health = skeleton->MaxHealth = 10;
    }
    for (Construct* skeleton : archers) {
        skeleton->Health = skeleton->MaxHealth = 10;
    }
    World.Hero->SetWalkingDirection(-1);
    World.Update(0.016F);
    // Each kind has its own count. With the hero facing the low end, the warriors at 20, 30 and 40
    // get 2, 1 and 0, while the archers at 25, 35 and 45 count the other way, from 0 to 2.
    EXPECT_EQ(warriors[0]->Order, 2);
    EXPECT_EQ(warriors[1]->Order, 1);
    EXPECT_EQ(warriors[2]->Order, 0);
    EXPECT_EQ(archers[0]->Order, 0);
    EXPECT_EQ(archers[2]->Order, 2);
}

TEST_F(GameWorldTest, SweepFindsTheHeroAfreshWhateverItsLaneIndex) {
    TestBattler& behind = AddBattler(5);
    TestBattler& ahead1 = AddBattler(20);
    TestBattler& ahead2 = AddBattler(30);
    World.Update(0.016F); // sorted: behind, hero, ahead1, ahead2
    EXPECT_EQ(World.Hero->LaneIndex, 1);
    // Entities leave the list after the numbering, as a defeat does: the stored index goes stale.
    World.TransformedEntities.erase(World.TransformedEntities.begin());
    // 7 lies past the end of the three entries left, so a sweep that used it would read outside
    // the list.
    World.Hero->LaneIndex = 7;
    std::vector<MazeEntity*> visited;
    World.SweepCorridorFromHero([&](MazeEntity& entity) { visited.push_back(&entity); });
    EXPECT_EQ(visited, (std::vector<MazeEntity*>{&ahead1, &ahead2}));
    EXPECT_EQ(World.HeroCorridorIndex(), 0U);

    // Now the hero itself is the first entry and leaves. The index then has no value and the sweep
    // calls its visitor for nobody.
    World.TransformedEntities.erase(World.TransformedEntities.begin());
    visited.clear();
    World.SweepCorridorFromHero([&](MazeEntity& entity) { visited.push_back(&entity); });
    EXPECT_TRUE(visited.empty());
    EXPECT_FALSE(World.HeroCorridorIndex().has_value());
    // Only its place in the lane matters; the cast keeps the compiler from warning about an unused
    // variable.
    static_cast<void>(behind);
}

} // namespace
} // namespace Brindlemoor::Testing
