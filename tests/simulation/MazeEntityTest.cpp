/*
 * Checks how entities in a maze corridor change state, measure distances, find each other and
 * collide. The position along the corridor is one number, whichever way the corridor runs, and
 * distances are measured between edges: each test entity reaches 0.7 to either side, so two of
 * them touch when their centres are 1.4 apart. Movement is judged from the old and the new
 * position together, so that a long step cannot jump over something. The tests place entities by
 * hand and then call a single query or update.
 */
#include "simulation/mazes/MazeEntity.h"
#include "simulation/mazes/TreasureChest.h"

#include "CorridorFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace Brindlemoor::Testing {
namespace {

class MazeEntityTest : public ::testing::Test, public CorridorFixture {};

TEST_F(MazeEntityTest, StateChangesAreRaisedBeforeTheyAreStoredAndRefusalsAreSilent) {
    TestEntity& entity = Add(std::make_unique<TestEntity>(World), 20);
    std::vector<std::pair<CharacterState, CharacterState>> seen;
    // Kept in a variable so that the subscription object lives through the state changes below.
    auto subscription =
        entity.StateChanged.Connect([&](MazeEntity& sender, const CharacterStateEventArgs& e) {
            // A handler still reads the old state.
            EXPECT_EQ(sender.State, e.OldState);
            seen.emplace_back(e.OldState, e.NewState);
        });
    entity.SetState(CharacterState::Walking);
    entity.SetState(CharacterState::Walking); // no change, no event
    // From here on the entity refuses to leave Walking, so the next request must neither change
    // the state nor raise an event.
    entity.RefuseFrom = CharacterState::Walking;
    entity.SetState(CharacterState::Idle); // refused
    EXPECT_EQ(entity.State, CharacterState::Walking);
    // Fatal on purpose, since the next line reads the first element.
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0], std::pair(CharacterState::PreQuest, CharacterState::Walking));
}

TEST_F(MazeEntityTest, DelayedStateKeepsTheFirstRequestUntilReset) {
    TestBattler& battler = AddBattler(20);
    battler.SetStateDelayed(CharacterState::Walking, 1);
    // Ignored, because a request is already waiting; its direction is dropped as well.
    battler.SetStateDelayed(CharacterState::Attacking, -1);
    EXPECT_EQ(battler.StateToChangeTo, CharacterState::Walking);
    // The delay has not run out after 0.1 but has after 0.21 in total. State and walking direction
    // then change together.
    battler.Update(0.1F);
    EXPECT_EQ(battler.State, CharacterState::Idle);
    battler.Update(0.11F);
    EXPECT_EQ(battler.State, CharacterState::Walking);
    EXPECT_EQ(battler.WalkingDirection, 1);

    battler.SetStateDelayed(CharacterState::Idle, 0);
    // Dropping the waiting request is what lets the next one be taken.
    battler.ResetDelayedState();
    battler.SetStateDelayed(CharacterState::Attacking, -1);
    EXPECT_EQ(battler.StateToChangeTo, CharacterState::Attacking);
}

TEST_F(MazeEntityTest, CellsAndCorridorDistances) {
    TestEntity& a = Add(std::make_unique<TestEntity>(World), 39.9F);
    // Cells are 20 units long and a boundary belongs to the higher cell: 39.9 lies in cell 1 and
    // 40.0 in cell 2, whose middle is 2 × 20 + 10.
    EXPECT_EQ(a.CellX, 1);
    Place(a, 40.0F);
    EXPECT_EQ(a.CellX, 2);
    EXPECT_FLOAT_EQ(MazeEntity::MiddleOfCell(2), 50);

    TestEntity& b = Add(std::make_unique<TestEntity>(World), 11.4F);
    Place(a, 10);
    EXPECT_NEAR(a.TransformedDistanceTo(b), 0, 1e-5);
    // A bare position has no width, so only the entity's own 0.7 is taken off: 5 - 0.7 = 4.3.
    EXPECT_NEAR(a.TransformedDistanceTo(15.0F), 4.3F, 1e-5);
    // No entity counts as infinitely far, so it loses every comparison for the nearest.
    EXPECT_EQ(a.TransformedDistanceTo(nullptr), std::numeric_limits<float>::max());
}

TEST_F(MazeEntityTest, TransformToPlaneCentresTheEntityAcrossTheCorridor) {
    TestEntity& entity = Add(std::make_unique<TestEntity>(World), 33);
    entity.WorldY = 14;
    entity.TransformToPlane(MazePlane::Horizontal);
    // Across the corridor the entity moves to the middle of its cell, from 14 to 10; along it the
    // position stays at 33.
    EXPECT_FLOAT_EQ(entity.WorldY, 10);
    EXPECT_FLOAT_EQ(entity.TransformedPosition, 33);
    QuestPtr->MazePlane = MazePlane::Vertical;
    entity.WorldY = 47;
    entity.TransformToPlane(MazePlane::Vertical);
    EXPECT_FLOAT_EQ(entity.WorldX, 30);
    EXPECT_FLOAT_EQ(entity.TransformedPosition, 47);
    // The old position is the one held before the turn, measured along the other axis.
    EXPECT_FLOAT_EQ(entity.OldTransformedPosition, 33);
}

TEST_F(MazeEntityTest, ClosestInFrontLooksAlongTheWalkingDirectionAndSkipsTheDying) {
    TestBattler& self = AddBattler(50);
    TestBattler& below = AddBattler(45);
    TestBattler& dying = AddBattler(48);
    // Still above zero, yet it counts as dying. At 48 this battler would otherwise be nearer than
    // the one at 45.
    dying.Health = 0.5;
    TestBattler& above = AddBattler(56);
    self.SetWalkingDirection(0);
    EXPECT_EQ(self.ClosestInFront(), &below); // direction 0 looks toward lower positions
    self.SetWalkingDirection(1);
    EXPECT_EQ(self.ClosestInFront(), &above);
    // With the only candidate ahead filtered out the answer is none; the search does not turn to
    // those behind.
    EXPECT_EQ(self.ClosestInFront([&](const MazeEntity& e) { return &e != &above; }), nullptr);

    // On a tie the earlier in corridor order wins.
    TestBattler& twin = AddBattler(56);
    EXPECT_EQ(self.ClosestInFront(), &above);
    static_cast<void>(twin);
}

TEST_F(MazeEntityTest, ClosestEntityOfAKindSkipsTheDead) {
    auto& opened = Add(std::make_unique<TreasureChest>(World), 12);
    auto& closed = Add(std::make_unique<TreasureChest>(World), 30);
    TestBattler& nearer = AddBattler(11);
    opened.State = CharacterState::Dead;
    EXPECT_EQ(nearer.ClosestEntity<TreasureChest>(*World.Hero), &closed);
    // The searching battler is not left out and can be its own result.
    EXPECT_EQ(nearer.ClosestEntity<TestBattler>(*World.Hero), &nearer);
    closed.State = CharacterState::Dead;
    EXPECT_EQ(nearer.ClosestEntity<TreasureChest>(*World.Hero), nullptr);
}

TEST_F(MazeEntityTest, WalkingBlockerCatchesOverlapsAndCrossings) {
    TestBattler& walker = AddBattler(20);
    // The centres are 1.395 apart, so the two already overlap by 0.005 and even a tiny step
    // forward is blocked.
    TestBattler& wall = AddBattler(21.395F); // distance -0.005
    walker.SetWalkingDirection(1);
    walker.InFront = &wall;
    EXPECT_EQ(walker.GetWalkingBlocker(20.001F), &wall);

    Place(wall, 30);
    // The crossing check starts from the old position. A step from 20 to 35 ends 3.6 clear of the
    // wall, so a test of the end point alone would miss it.
    walker.OldTransformedPosition = 20;
    EXPECT_EQ(walker.GetWalkingBlocker(25), nullptr);
    EXPECT_EQ(walker.GetWalkingBlocker(30), &wall); // reaches its position
    EXPECT_EQ(walker.GetWalkingBlocker(35), &wall); // jumps past it

    // The wall still stands at 30, but only the entity held in InFront is considered.
    walker.InFront.Reset();
    EXPECT_EQ(walker.GetWalkingBlocker(35), nullptr);
}

TEST_F(MazeEntityTest, ProjectilesHitWhatTheyPassThrough) {
    TestBattler& target = AddBattler(7);
    // The arguments are the start, the end and the bullet's reach. The target covers 6.3 to 7.7.
    EXPECT_TRUE(target.HitByBullet(5, 9, 0.1F));     // passes through, ends 2 units beyond
    EXPECT_TRUE(target.HitByBullet(9, 5, 0.1F));     // the same downward
    EXPECT_FALSE(target.HitByBullet(1, 3, 0.1F));    // falls short
    // The bullet's tip is at 6.25 + 0.1 = 6.35, just past the edge at 6.3.
    EXPECT_TRUE(target.HitByBullet(1, 6.25F, 0.1F)); // within reach of its edge
    target.State = CharacterState::Dead;
    EXPECT_FALSE(target.HitByBullet(5, 9, 0.1F));

    TestEntity& bullet = Add(std::make_unique<TestEntity>(World), 9);
    // BulletHit takes the flight from the bullet's own old and current position, the same 5 to 9
    // as above.
    bullet.OldTransformedPosition = 5;
    TestBattler& other = AddBattler(7);
    EXPECT_TRUE(bullet.BulletHit(&other));
    // A target that is being consumed is passed through like a dead one.
    other.IsBeingConsumed = true;
    EXPECT_FALSE(bullet.BulletHit(&other));
    EXPECT_FALSE(bullet.BulletHit(nullptr));
}

TEST_F(MazeEntityTest, ChestOpensWithinReachUnderTheRelativeTolerance) {
    Hero& hero = *World.Hero;
    Place(hero, 10);
    // The two widths of 0.7 are added so that the gap between the edges is 1.005 here and 1.5 for
    // the far chest. The first still counts as within reach.
    auto& near = Add(std::make_unique<TreasureChest>(World), 10 + 0.7F + 0.7F + 1.005F);
    auto& far = Add(std::make_unique<TreasureChest>(World), 10 + 0.7F + 0.7F + 1.5F);
    near.SetState(CharacterState::Idle);
    far.SetState(CharacterState::Idle);
    // The chest itself looks for the hero during its update; Attacking is its opened state here.
    near.Update(0.016F);
    far.Update(0.016F);
    EXPECT_EQ(near.State, CharacterState::Attacking);
    EXPECT_EQ(far.State, CharacterState::Idle);
}

TEST_F(MazeEntityTest, HandlesReadAsNoneOnceTheEntityIsGone) {
    auto owned = std::make_unique<TestEntity>(World);
    EntityRef<MazeEntity> handle(owned.get());
    EXPECT_EQ(handle.Get(), owned.get());
    // The handle does not own the entity. It notices the destruction and reads as none instead of
    // keeping a dangling pointer.
    owned.reset();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace Brindlemoor::Testing
