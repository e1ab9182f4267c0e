/*
 * Checks the skeletons that accompany the hero, and the attack rolls and state rules of constructs
 * in general. DecideWalkingDirection leaves its choice in StateToChangeTo, DirectionToChangeTo and
 * ShouldAttack, and Update carries the choice out. Tests therefore either read the choice directly
 * or run Update and look at the resulting state, and they call ResetDelayedState before a fresh
 * decision. Attack rolls are made predictable by queuing the random draws with NextDraws.
 */
#include "QuestWorld.h"

#include "simulation/characters/Construct.h"
#include "simulation/characters/SkeletonArcher.h"
#include "simulation/characters/SkeletonWarrior.h"
#include "simulation/mazes/TreasureChest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Brindlemoor::Testing {
namespace {

// The time step in seconds, used for the hero's movement as well as for the skeleton's update so
// that both cover the same time.
constexpr float Frame = 0.016F;

// The hero walks toward higher positions from 30 at speed 5; skeletons stand beside it.
class SkeletonTest : public ::testing::Test {
protected:
    // The hero's pace of 5 is what a skeleton takes over at its place, so the speeds expected
    // below are derived from it.
    SkeletonTest() {
        W.Hero().State = CharacterState::Walking;
        W.Hero().WalkingDirection = 1;
        W.Hero().MoveSpeed = 5;
    }

    // Creates a skeleton of the given kind and enters it in the world. The world gets a plain
    // pointer while Owned holds the skeleton itself, so a returned reference stays valid when more
    // are raised. The order chooses its place in the line, 0 being the one nearest the hero.
    template <class Skeleton> Skeleton& Raise(float position, int order) {
        auto skeleton = std::make_shared<Skeleton>(W.World);
        QuestWorld::Place(*skeleton, position);
        skeleton->Order = order;
        skeleton->State = CharacterState::Idle;
        skeleton->AttacksPerSecond = 1;
        W.World.TransformedEntities.push_back(skeleton.get());
        Owned.push_back(skeleton);
        return *skeleton;
    }

    QuestWorld W;
    std::vector<std::shared_ptr<Construct>> Owned;
};

TEST_F(SkeletonTest, WarriorsKeepPlacesAheadOfTheHeroAndArchersBehindIt) {
    struct Case {
        bool IsWarrior;
        int Order;
        float Position;
        // 0: at its place, keeping pace with the hero; otherwise the way it walks to reach it.
        int Walk;
    };
    // Places: warriors at 33.5 and 34.75, archers at 26.5 and 25.25. A skeleton of size 0.9 is at its
    // place within 1.4 of it.
    const Case cases[] = {
        {true, 0, 35.0F, -1}, {true, 1, 35.0F, 0},  {true, 0, 32.2F, 0},   {true, 1, 32.9F, 1},
        {false, 0, 25.0F, 1}, {false, 1, 25.0F, 0}, {false, 0, 28.1F, -1}, {false, 1, 27.0F, -1},
    };
    // Warrior 0 at 35.0 is 1.5 past its place at 33.5, more than 1.4, so it walks back. At 32.2 it
    // is 1.3 short, which still counts as being there. Archer 1 at 25.0 is 0.25 from 25.25 and
    // keeps pace, while at 27.0 it is 1.75 too far forward and walks back.
    for (const Case& c : cases) {
        Construct& skeleton = c.IsWarrior
                                  ? static_cast<Construct&>(Raise<SkeletonWarrior>(c.Position, c.Order))
                                  : static_cast<Construct&>(Raise<SkeletonArcher>(c.Position, c.Order));
        // Differs from the hero's 5, so the speed afterwards tells whether the skeleton took over
        // the hero's pace. Away from its place it keeps the 1: this decision alone does not make
        // it hurry.
        skeleton.MoveSpeed = 1;
        if (c.IsWarrior) {
            static_cast<SkeletonWarrior&>(skeleton).DecideWalkingDirection();
        } else {
            static_cast<SkeletonArcher&>(skeleton).DecideWalkingDirection();
        }
        const auto label = testing::Message()
                           << (c.IsWarrior ? "warrior " : "archer ") << c.Order << " at " << c.Position;
        EXPECT_EQ(skeleton.StateToChangeTo, CharacterState::Walking) << label;
        EXPECT_EQ(skeleton.DirectionToChangeTo, c.Walk == 0 ? 1 : c.Walk) << label;
        EXPECT_EQ(skeleton.MoveSpeed, c.Walk == 0 ? 5 : 1) << label;
    }
}

TEST_F(SkeletonTest, AtItsPlaceASkeletonStopsWhenTheHeroStops) {
    auto& warrior = Raise<SkeletonWarrior>(33.5F, 0);
    // The warrior is walking and exactly at its place, so the wish for Idle can only come from the
    // hero's standing still.
    warrior.State = CharacterState::Walking;
    W.Hero().State = CharacterState::Idle;
    warrior.DecideWalkingDirection();
    EXPECT_EQ(warrior.StateToChangeTo, CharacterState::Idle);
}

TEST_F(SkeletonTest, SkeletonsHurryToTheirPlaceAndThenMatchTheHerosSpeed) {
    auto& warrior = Raise<SkeletonWarrior>(31, 0);
    Hero& hero = W.Hero();
    // The hero is moved by hand, 5 * 0.016 = 0.08 per step, and before the warrior, so that the
    // warrior reacts to the hero's new position.
    const auto step = [&] {
        QuestWorld::Place(hero, hero.TransformedPosition + 5 * Frame);
        warrior.Update(Frame);
    };
    step();
    // From 31 the place at 33.5 is about 2.5 away, outside the 1.4, so the warrior hurries at 5.5,
    // a tenth faster than the hero.
    EXPECT_DOUBLE_EQ(warrior.MoveSpeed, 5 * 1.1);
    // At 5.5 against 5 the warrior gains 0.5 * 0.016 = 0.008 per step. It has about 1.1 to make up
    // before it is within 1.4 of its place, which takes some 140 steps, so 300 leave room to
    // settle.
    for (int i = 0; i < 300; ++i) {
        step();
    }
    // The tolerance is the same 1.4 that counts as being at the place: the hurry ends at its edge,
    // not at the exact spot.
    EXPECT_NEAR(warrior.TransformedPosition, hero.TransformedPosition + 3.5F, 1.4F);
    EXPECT_DOUBLE_EQ(warrior.MoveSpeed, 5);
    EXPECT_EQ(warrior.State, CharacterState::Walking);
}

TEST_F(SkeletonTest, AWarriorMeetsAnEnemyNearTheHeroAndReturnsWhenItIsGone) {
    auto& warrior = Raise<SkeletonWarrior>(33.5F, 0);
    warrior.AttackRange = 0.1F;
    auto enemy = W.AddEnemy(35.9F);
    warrior.DecideWalkingDirection();
    EXPECT_EQ(warrior.InFrontOpponent.Get(), enemy.get());
    EXPECT_EQ(warrior.DirectionToChangeTo, 1) << "toward the enemy";
    EXPECT_FALSE(warrior.ShouldAttack);

    // Next to it, it attacks, facing it.
    QuestWorld::Place(warrior, 35.9F - 1.6F);
    // Clears the decision made above, so that what follows comes from the new position.
    warrior.ResetDelayedState();
    // Turned away from the enemy on purpose, so the direction checked after the update shows that
    // the warrior turned to face it.
    warrior.SetWalkingDirection(-1);
    warrior.Update(Frame);
    EXPECT_TRUE(warrior.ShouldAttack);
    EXPECT_EQ(warrior.State, CharacterState::Attacking);
    EXPECT_EQ(warrior.WalkingDirection, 1);

    enemy->Health = 0;
    warrior.State = CharacterState::Idle;
    warrior.ResetDelayedState();
    // At 36 the warrior is 2.5 beyond its place at 33.5. With the enemy dead nothing holds it
    // there, so it has to turn back.
    QuestWorld::Place(warrior, 36);
    warrior.DecideWalkingDirection();
    EXPECT_EQ(warrior.DirectionToChangeTo, -1) << "back to its place";
    EXPECT_EQ(warrior.InFrontOpponent.Get(), nullptr);

    // An enemy farther than 5 from the hero does not draw it out.
    enemy->Health = 100;
    // The enemy stands at 37.4, which is 7.4 from the hero, or 6 with the 1.4 taken off: beyond
    // the limit of 5 either way.
    QuestWorld::Place(*enemy, 30 + 1.4F + 6);
    QuestWorld::Place(warrior, 33.5F);
    warrior.ResetDelayedState();
    warrior.DecideWalkingDirection();
    EXPECT_EQ(warrior.DirectionToChangeTo, 1) << "at its place, with the hero";
}

TEST_F(SkeletonTest, AnArcherShootsFromItsPlace) {
    auto& archer = Raise<SkeletonArcher>(26.5F, 0);
    archer.AttackRange = 10;
    auto enemy = W.AddEnemy(33);
    archer.DecideWalkingDirection();
    EXPECT_TRUE(archer.ShouldAttack);
    EXPECT_EQ(archer.InFrontOpponent.Get(), enemy.get());
    // Attacking and walking are decided separately: the archer wants to shoot and still follows
    // the walking hero.
    EXPECT_EQ(archer.StateToChangeTo, CharacterState::Walking);
    EXPECT_EQ(archer.DirectionToChangeTo, 1) << "it keeps its place behind the hero";

    // The enemy is 6.5 away, out of a range of 4, and the archer does not leave its place to get
    // closer.
    archer.AttackRange = 4;
    archer.ResetDelayedState();
    archer.DecideWalkingDirection();
    EXPECT_FALSE(archer.ShouldAttack);
}

TEST_F(SkeletonTest, OnlyAChestOrAQuestItemStopsASkeleton) {
    auto& warrior = Raise<SkeletonWarrior>(40, 0);
    warrior.WalkingDirection = 1;
    auto enemy = W.AddEnemy(41.6F);
    // Set by hand, since no update looks for neighbours here. The chest below stands at the very
    // same position, so the different answers come from what the entity is and not from where it
    // is.
    warrior.InFront = enemy.get();
    EXPECT_EQ(warrior.GetWalkingBlocker(40.1F), nullptr);

    TreasureChest chest(W.World);
    QuestWorld::Place(chest, 41.6F);
    warrior.InFront = &chest;
    EXPECT_EQ(warrior.GetWalkingBlocker(40.1F), &chest);
}

TEST(ConstructTest, SkeletonsAreAlliesThatNothingTargets) {
    QuestWorld w;
    SkeletonWarrior warrior(w.World);
    SkeletonArcher archer;
    EXPECT_EQ(warrior.Name, "SkeletonWarrior");
    EXPECT_EQ(archer.Name, "SkeletonArcher");
    // The two kinds are cast to their common base because the elements of such a list must share
    // one type.
    for (Construct* skeleton : {static_cast<Construct*>(&warrior), static_cast<Construct*>(&archer)}) {
        EXPECT_TRUE(skeleton->IsGood);
        EXPECT_FALSE(skeleton->IsTargetable);
        EXPECT_FALSE(skeleton->IsBlocking);
        EXPECT_FLOAT_EQ(skeleton->Size, 0.9F);
    }
    EXPECT_EQ(warrior.GameWorld, &w.World);
}

TEST(ConstructTest, AConstructRollsPlainHitsAndMisses) {
    QuestWorld w;
    Construct image(w.World);
    image.WeaponDamage = 7.2;
    image.AttackAccuracy = 10;
    auto enemy = w.AddEnemy(40);
    // A hit at damage factor 1.
    w.NextDraws({0.0, 0.5});
    const Attack hit = image.GetAttackResult(enemy.get(), false, 1, 1, 1);
    EXPECT_EQ(hit.AttackResult, AttackResult::Hit);
    // Damage is rounded up: 7.2 * 1 becomes 8.
    EXPECT_EQ(hit.Damage, 8);
    EXPECT_EQ(hit.Attacker(), &image);

    // With an accuracy of 0 the same draw of 0.5 must miss, whereas the guaranteed attack after it
    // hits in spite of that accuracy.
    image.AttackAccuracy = 0;
    w.NextDraws({0.5});
    EXPECT_EQ(image.GetAttackResult(enemy.get(), false, 1, 1, 1).AttackResult, AttackResult::Missed);
    w.NextDraws({0.5, 0.0});
    const Attack guaranteed = image.GetAttackResult(enemy.get(), true, 1, 1, 2);
    EXPECT_EQ(guaranteed.AttackResult, AttackResult::Hit);
    // The last argument doubles the damage, and the draw of 0.0 gives the factor 0.75: 7.2 * 2 *
    // 0.75 = 10.8, rounded up to 11. As a draw of 0.5 stands for factor 1, the 0.75 comes from the
    // second draw, so a guaranteed hit still uses up the first.
    EXPECT_EQ(guaranteed.Damage, std::ceil(7.2 * 2 * 0.75));

    // A construct never does skills, and never begins or ends a quest.
    for (const CharacterState refused : {CharacterState::DoingSkill, CharacterState::PreQuest,
                                         CharacterState::CompletedQuest, CharacterState::EnterMazePlane}) {
        EXPECT_FALSE(image.IsStateTransitionAllowed(CharacterState::Idle, refused));
    }
    EXPECT_FALSE(image.IsStateTransitionAllowed(CharacterState::Dead, CharacterState::Idle));
    EXPECT_TRUE(image.IsStateTransitionAllowed(CharacterState::Idle, CharacterState::Spawning));
}

} // namespace
} // namespace Brindlemoor::Testing
