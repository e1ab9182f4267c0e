/*
 * Checks how battlers reach, hit, hurt and heal each other, and how they move along a corridor.
 * The dice are taken out: TestBattler builds each attack from its NextResult and NextDamage, and
 * PerformAttack then decides whether that attack may land. Outcomes are read from Health, from the
 * attack's own result and from the events the battlers raise. Other tests drive Update and
 * UpdateTransformedPosition directly, with time or distance chosen so that the expected numbers
 * are exact.
 */
#include "simulation/characters/Battler.h"

#include "CorridorFixture.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

// GoogleTest builds a new fixture for each test, so each has its own world and battlers. The
// battlers live on the heap in Owned, which keeps references to them valid as more are added. Each
// starts idle with 100 of 100 health.
class BattlerTest : public ::testing::Test, public CorridorFixture {
protected:
    // An attacker at 0 facing up and a target at the given position.
    std::pair<TestBattler*, TestBattler*> Pair(float targetPosition, int direction = 1) {
        // The attacker is on the good side and the target is not, which makes them opponents.
        // Placing does not check the corridor's limits, so 0 is usable although the corridor
        // starts at 10.
        TestBattler& attacker = AddBattler(0, true);
        TestBattler& target = AddBattler(targetPosition);
        attacker.SetWalkingDirection(direction);
        return {&attacker, &target};
    }
};

// The gap must be clearly below 1 under the relative tolerance, and a target may stand at most 2 behind.
TEST_F(BattlerTest, AttackReach) {
    struct Case {
        float Target;
        int Direction;
        bool Lands;
    };
    // 2.37 and 2.39 lie on either side of the edge of reach. With direction -1 a target at a
    // positive position is behind: 2.3 is past the limit of 2 and 1.9 is within it. The last case
    // repeats 2.3 in front, where it lands, so the earlier refusal comes from the side and not
    // from the distance.
    for (const Case c :
         {Case{2.37F, 1, true}, Case{2.39F, 1, false}, Case{2.3F, -1, false}, Case{1.9F, -1, true},
          Case{-2.3F, 1, false}, Case{-1.9F, 1, true}, Case{2.3F, 1, true}}) {
        auto [attacker, target] = Pair(c.Target, c.Direction);
        Attack attack = attacker->GetAttackResult(target, false, 1, 1, 1);
        // Replaces the default damage of 1, so a landed blow leaves 100 - 5 = 95. Each round has a
        // new target, and no damage carries over.
        attack.Damage = 5;
        attacker->PerformAttack(attack);
        SCOPED_TRACE(testing::Message() << "target " << c.Target << " direction " << c.Direction);
        EXPECT_EQ(target->Health, c.Lands ? 95 : 100);
        // The attack was built as a Hit, so UnDecided shows that PerformAttack withdrew the result
        // itself.
        EXPECT_EQ(attack.AttackResult, c.Lands ? AttackResult::Hit : AttackResult::UnDecided);
    }
}

TEST_F(BattlerTest, AttacksOnlyLandFromTheirOwnAttackerOnALivingTarget) {
    auto [attacker, target] = Pair(1.5F);
    // The stranger is on the attacker's side and closer to the target, so distance cannot be the
    // reason for the refusal. What counts is that the attack was rolled by someone else.
    TestBattler& stranger = AddBattler(0.5F, true);
    Attack attack = attacker->GetAttackResult(target, false, 1, 1, 1);
    stranger.PerformAttack(attack);
    EXPECT_EQ(attack.AttackResult, AttackResult::UnDecided);

    Attack noTarget(attacker, nullptr);
    // Set by hand, because an attack built directly has not been through GetAttackResult. Starting
    // from Hit makes the change back to UnDecided visible.
    noTarget.AttackResult = AttackResult::Hit;
    attacker->PerformAttack(noTarget);
    EXPECT_EQ(noTarget.AttackResult, AttackResult::UnDecided);

    target->Health = 0;
    Attack onCorpse = attacker->GetAttackResult(target, false, 1, 1, 1);
    attacker->PerformAttack(onCorpse);
    EXPECT_EQ(onCorpse.AttackResult, AttackResult::UnDecided);
}

TEST_F(BattlerTest, AnAttackWhoseBattlersAreGoneIsDropped) {
    // These two are made outside the fixture's lists so that the test can destroy one. The attack
    // does not keep its target alive: once the target is gone, Attackee() gives null, and
    // performing the attack must cope with that.
    auto attacker = std::make_unique<TestBattler>(World, true);
    auto target = std::make_unique<TestBattler>(World);
    target->Health = 10;
    Attack attack = attacker->GetAttackResult(target.get(), false, 1, 1, 1);
    target.reset();
    EXPECT_EQ(attack.Attackee(), nullptr);
    attacker->PerformAttack(attack);
    EXPECT_EQ(attack.AttackResult, AttackResult::UnDecided);
}

TEST_F(BattlerTest, ResultsOfAResolvedAttack) {
    auto [attacker, target] = Pair(1.5F);
    std::vector<DamageEventArgs> onTarget;
    std::vector<DamageEventArgs> onAttacker;
    int misses = 0;
    auto s1 = target->DamageTaken.Connect([&](Battler&, const DamageEventArgs& e) { onTarget.push_back(e); });
    auto s2 =
        attacker->DamageTaken.Connect([&](Battler&, const DamageEventArgs& e) { onAttacker.push_back(e); });
    auto s3 = target->Missed.Connect([&](Battler&) { ++misses; });
    attacker->Health = 100;

    // Sets the next outcome, then rolls and performs it. The copy returned shows what
    // PerformAttack left in the attack. The event lists grow from call to call, so the sizes and
    // indexes below depend on the order of the rolls.
    const auto roll = [&](AttackResult result, double damage) {
        attacker->NextResult = result;
        attacker->NextDamage = damage;
        Attack attack = attacker->GetAttackResult(target, false, 1, 1, 1);
        attacker->PerformAttack(attack);
        return attack;
    };
    EXPECT_EQ(roll(AttackResult::Missed, 4).Damage, 4);
    EXPECT_EQ(misses, 1);

    // The single event so far proves that the miss before it reported no damage. A block does
    // report its 6 as damage taken, flagged as blocked, yet the health stays at 100.
    roll(AttackResult::Blocked, 6);
    ASSERT_EQ(onTarget.size(), 1U);
    EXPECT_TRUE(onTarget[0].WasBlocked);
    EXPECT_EQ(onTarget[0].DamageTaken, 6);
    EXPECT_EQ(target->Health, 100);

    // A parry turns the blow round: the attacker loses the 7, 100 - 7 = 93, and the event names
    // the target as its source.
    roll(AttackResult::Parried, 7);
    ASSERT_EQ(onAttacker.size(), 1U);
    EXPECT_EQ(onAttacker[0].From, target);
    EXPECT_EQ(attacker->Health, 93);

    roll(AttackResult::CriticalHit, 9);
    ASSERT_EQ(onTarget.size(), 2U);
    EXPECT_TRUE(onTarget[1].IsCritial);
    EXPECT_EQ(onTarget[1].From, attacker);
    EXPECT_EQ(target->Health, 91);
}

TEST_F(BattlerTest, TakeDamageReportsWhatWasLost) {
    TestBattler& attacker = AddBattler(0, true);
    TestBattler& target = AddBattler(1);
    std::vector<double> reported;
    auto s = target.DamageTaken.Connect(
        [&](Battler&, const DamageEventArgs& e) { reported.push_back(e.DamageTaken); });

    // 10.5 - 10 leaves 0.5, which is less than one point and is dropped to 0. The returned and
    // reported loss is still 10, without the dropped half.
    target.Health = 10.5;
    EXPECT_EQ(target.TakeDamage(&attacker, 10, false, false), 10);
    EXPECT_EQ(target.Health, 0); // the remainder below 1 goes

    target.Health = 10;
    // The result is capped by the health that was there: a blow of 12 against 10 counts as 10.
    EXPECT_EQ(target.TakeDamage(&attacker, 12, false, false), 10);
    EXPECT_EQ(target.Health, 0);

    target.Health = 10;
    // The earlier blows have started the combat timers, so they are cleared to show that a blow of
    // zero or less does not start them. Such an amount is returned unchanged, raises no event and
    // leaves the health alone.
    attacker.InCombatTimer = 0;
    target.InCombatTimer = 0;
    EXPECT_EQ(target.TakeDamage(&attacker, 0, false, false), 0);
    EXPECT_EQ(target.TakeDamage(&attacker, -3, false, false), -3);
    EXPECT_EQ(target.InCombatTimer, 0);
    EXPECT_EQ(reported, (std::vector<double>{10, 10}));

    // A blow whose attacker is gone lands on nobody.
    EXPECT_EQ(target.TakeDamage(nullptr, 5, false, false), 0);
    EXPECT_EQ(target.Health, 10);

    target.TakeDamage(&attacker, 1, false, true);
    EXPECT_EQ(attacker.InCombatTimer, 10);
    EXPECT_EQ(target.InCombatTimer, 10);
}

TEST_F(BattlerTest, ACurseAddsItsBonusToEveryBlow) {
    TestBattler& attacker = AddBattler(0, true);
    TestBattler& target = AddBattler(1);
    target.CurseLevel = 1; // the curse's first bonus is 20 at level 1
    // The bonus is a percentage: 10 * 1.20 = 12, which leaves 100 - 12 = 88.
    EXPECT_DOUBLE_EQ(target.TakeDamage(&attacker, 10, false, false), 12);
    EXPECT_DOUBLE_EQ(target.Health, 88);
}

TEST_F(BattlerTest, GainHealthStopsAtTheCeiling) {
    TestBattler& battler = AddBattler(0);
    battler.Health = 80;
    std::vector<DamageEventArgs> gains;
    auto s = battler.HealthGained.Connect([&](Battler&, const DamageEventArgs& e) { gains.push_back(e); });
    // Only 20 of the 50 fit below the maximum of 100. The event carries the 20 really gained, and
    // no source, since no battler did the healing.
    battler.GainHealth(50);
    EXPECT_EQ(battler.Health, 100);
    ASSERT_EQ(gains.size(), 1U);
    EXPECT_EQ(gains[0].DamageTaken, 20);
    EXPECT_EQ(gains[0].From, nullptr);
}

TEST_F(BattlerTest, CanAttackWaitsForTheCoolDownAndReach) {
    auto [attacker, target] = Pair(1.45F);
    attacker->AttackRange = 0.1F;
    attacker->AttacksPerSecond = 2;
    // CanAttack needs an opponent in front, and Update is what finds it.
    attacker->Update(0.016F);
    EXPECT_EQ(attacker->InFrontOpponent.Get(), target);
    EXPECT_TRUE(attacker->CanAttack());
    attacker->StartAttack();
    EXPECT_EQ(attacker->State, CharacterState::Attacking);
    EXPECT_DOUBLE_EQ(attacker->AttackDelay, 0.5);
    // Leaving the attacking state makes the cool-down the one remaining reason to refuse. At 2
    // attacks per second it lasts 1 / 2 = 0.5 s, which the next update uses up exactly.
    attacker->SetState(CharacterState::Idle);
    EXPECT_FALSE(attacker->CanAttack());
    attacker->Update(0.5F);
    EXPECT_EQ(attacker->AttackDelay, 0);
    EXPECT_TRUE(attacker->CanAttack());
    // No update follows the move, so CanAttack has to measure the present distance and cannot rely
    // on what the last update found.
    Place(*target, 3);
    EXPECT_FALSE(attacker->CanAttack());
}

TEST_F(BattlerTest, UpdateTracksWhoStandsInFront) {
    auto [attacker, target] = Pair(5);
    int changes = 0;
    auto s = attacker->InFrontOpponentChanged.Connect([&](Battler&) { ++changes; });
    attacker->Update(0.016F);
    // The second update finds the same opponent and must stay silent: the event tells of a change,
    // not of every look.
    attacker->Update(0.016F);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(attacker->InFront.Get(), target);
    target->IsTargetable = false;
    attacker->Update(0.016F);
    EXPECT_EQ(attacker->InFrontOpponent.Get(), nullptr);
    EXPECT_EQ(changes, 2);
}

TEST_F(BattlerTest, WalkingStopsAtBlockersAndLaneEnds) {
    TestBattler& walker = AddBattler(80);
    walker.SetWalkingDirection(1);
    walker.SetState(CharacterState::Walking);
    walker.UpdateTransformedPosition(5);
    EXPECT_FLOAT_EQ(walker.TransformedPosition, 85);
    EXPECT_FLOAT_EQ(walker.WorldX, 85);
    walker.SetState(CharacterState::Charging);
    // 85 + 10 would be 95, so the step is cut off at the corridor's end at 90 and the charge ends
    // in Idle.
    walker.UpdateTransformedPosition(10);
    EXPECT_FLOAT_EQ(walker.TransformedPosition, 90);
    EXPECT_EQ(walker.State, CharacterState::Idle);

    TestBattler& blocker = AddBattler(60);
    walker.SetWalkingDirection(-1);
    walker.SetState(CharacterState::Walking);
    // Set by hand because no update runs here. A step of 40 down from 90 would end at 50, beyond
    // the blocker at 60. The whole step is refused: the walker stays at 90 and does not move up to
    // the blocker.
    walker.InFront = &blocker;
    walker.UpdateTransformedPosition(40);
    EXPECT_FLOAT_EQ(walker.TransformedPosition, 90);
    EXPECT_EQ(walker.State, CharacterState::Idle);
}

TEST_F(BattlerTest, CorridorCountsOfOpponents) {
    TestBattler& self = AddBattler(20, true);
    TestBattler& near = AddBattler(22);
    AddBattler(30);
    AddBattler(21, true); // same side
    // The nearest opponent of all, but with less than one point of health it counts as dead, so
    // both the counts and the search for the closest pass it over.
    TestBattler& dying = AddBattler(20.5F);
    dying.Health = 0.5;
    // The positions 20 and 22 are 2 apart, yet the opponent counts within 1, so the distance
    // leaves out the space taken up by the bodies.
    EXPECT_EQ(self.EnemyCountWithinDistance(self, 1), 1);
    EXPECT_EQ(self.EnemyCountWithinDistance(self, 10), 2);
    EXPECT_EQ(self.ClosestEnemy(self), &near);
}

} // namespace
} // namespace Brindlemoor::Testing
