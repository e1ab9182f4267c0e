/*
 * Puts enemies into small quest worlds and checks how they notice, fight, flee, wander the maze
 * and change state. Most tests place an enemy on the x axis relative to the hero at 30, set public
 * fields to the situation wanted, then run one Update step or call one method and read the fields
 * back. Events are caught by lambdas connected before the step that raises them. Where chance
 * matters, NextDraws has to be filled before the call that draws. Expected skill figures are
 * mostly read from the shared StatsManager tables instead of being written out, so those checks
 * follow the balance data.
 */
#include "QuestWorld.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/ReincarnationRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Brindlemoor::Testing {
namespace {

using Managers::StatsManager;

// Seconds per step, about a sixtieth of a second. Expected timer values are written in terms of
// it, so changing it also changes how many steps the run-down test needs.
constexpr float Frame = 0.016F;
// Two entities of the default size 0.7 touch when their positions are this far apart.
constexpr float Touching = 1.4F;

// Hands out a reference into the StatsManager table, indexed by the enum's value. It must stay a
// reference: a later test stores the address of the result in a SkillEffect, which would dangle if
// this returned a copy.
const SkillDefinition& EnemyDefinition(EnemySkill skill) {
    return StatsManager::Instance().EnemySkillDefinitions[static_cast<std::size_t>(skill)];
}

// The category is given twice, as the key of the entry and inside the effect itself, and the two
// have to agree.
void GiveHero(Hero& hero, SpecialEffectCategory category, double amount) {
    hero.SpecialEffects.Insert(category, SpecialEffect{.Category = category, .Amount = amount, .Max = 0});
}

TEST(EnemyTest, NoticesTheHeroWithinTheAgroRangeAndKeepsNoticingIt) {
    struct Case {
        float Gap;
        bool Notices;
    };
    // The gap is measured between the edges, so the enemy's centre stands at 30 + 1.4 + gap. The
    // limit lies between 12.6 and 12.8: an enemy at 44.0 notices the hero, one at 44.2 does not.
    // Each case gets its own world, so a sighting cannot carry over.
    for (const Case c : {Case{13, false}, Case{12.5F, true}, Case{12.6F, true}, Case{12.8F, false}}) {
        QuestWorld w;
        auto enemy = w.AddEnemy(30 + Touching + c.Gap);
        enemy->Update(Frame);
        EXPECT_EQ(enemy->HasSpottedEnemy, c.Notices) << "gap " << c.Gap;
        if (c.Notices) {
            // Only the hero moves here. The second step shows that the sighting is kept once made,
            // not worked out again from the distance.
            QuestWorld::Place(w.Hero(), QuestWorld::LowEnd);
            enemy->Update(Frame);
            EXPECT_TRUE(enemy->HasSpottedEnemy) << "after the hero retreats";
        }
    }
}

TEST(EnemyTest, AnArcherStandsAndShootsAtMidRangeAndClosesInWhenNear) {
    QuestWorld w;
    // The archer's edge is 4 from the hero's with a range of 8, far enough to stand and shoot. The
    // second half puts another archer at a gap of 1, also within range, and that one walks
    // instead, so range alone does not decide.
    auto archer = w.AddEnemy(30 + Touching + 4, EnemySkill::RangedAttack);
    archer->AttackRange = 8;
    std::vector<EnemySkill> started;
    auto subscription = archer->SkillStarted.Connect(
        [&](Enemy&, const EnemySkillTypeEventArgs& e) { started.push_back(e.SkillType); });
    archer->Update(Frame);
    // StateToChangeTo holds the movement the enemy asks for, while State is what it is really
    // doing. Here they differ: it asks to stand still and is already busy with the shot.
    EXPECT_EQ(archer->StateToChangeTo, CharacterState::Idle);
    EXPECT_EQ(archer->DirectionToChangeTo, -1);
    ASSERT_EQ(started, std::vector{EnemySkill::RangedAttack});
    EXPECT_EQ(archer->State, CharacterState::DoingSkill);
    // Starting the skill sets the delay to a full 1, and the same step does not count it down. The
    // skill's cooldown behaves otherwise, as the side-changing test shows.
    EXPECT_DOUBLE_EQ(archer->AttackDelay, 1);

    QuestWorld near;
    auto closing = near.AddEnemy(30 + Touching + 1, EnemySkill::RangedAttack);
    closing->AttackRange = 8;
    closing->Update(Frame);
    EXPECT_EQ(closing->StateToChangeTo, CharacterState::Walking);
    // The enemy stands at the higher x, so -1 leads towards the hero.
    EXPECT_EQ(closing->DirectionToChangeTo, -1);
}

TEST(EnemyTest, AFrightenedEnemyWalksAwayWithoutAttackingUntilAHitEndsTheFear) {
    // This half is the control: the same position without fear leads to an attack at once. Without
    // it, the missing attack below could be put down to the distance.
    QuestWorld brave;
    auto fighter = brave.AddEnemy(30 + Touching + 0.05F);
    fighter->Update(Frame);
    EXPECT_EQ(fighter->State, CharacterState::DoingSkill) << "unafraid, it uses its heavy attack";

    QuestWorld w;
    auto enemy = w.AddEnemy(30 + Touching + 0.05F);
    // The sighting is set by hand, so that the enemy holding back cannot be explained by its not
    // having noticed the hero.
    enemy->HasSpottedEnemy = true;
    enemy->FearSeconds = 2;
    int started = 0;
    auto subscription =
        enemy->SkillStarted.Connect([&](Enemy&, const EnemySkillTypeEventArgs&) { ++started; });
    enemy->Update(Frame);
    EXPECT_EQ(started, 0);
    // The walk is only requested in this step; State itself is still Idle afterwards.
    EXPECT_EQ(enemy->State, CharacterState::Idle);
    EXPECT_EQ(enemy->StateToChangeTo, CharacterState::Walking);
    EXPECT_EQ(enemy->DirectionToChangeTo, 1) << "away from the hero";
    EXPECT_FLOAT_EQ(enemy->FearSeconds, 2 - Frame);

    // A hit clears the whole remaining fear, here 1.984 seconds, instead of shortening it.
    enemy->TakeDamage(&w.Hero(), 5, false, false);
    EXPECT_EQ(enemy->FearSeconds, 0);
}

// Three enemies stand left of the hero, at 25, 27 and 28, and one stands right at 33. Both
// changers have the same skill and get the same step, so only the crowding on their side tells
// them apart.
TEST(EnemyTest, ASideChangerCrossesOnlyFromTheCrowdedSide) {
    QuestWorld w;
    auto leftChanger = w.AddEnemy(25, EnemySkill::ChangeSides);
    // The changer on the left has to be turned towards higher x, where the hero is.
    leftChanger->SetWalkingDirection(1);
    w.AddEnemy(27);
    w.AddEnemy(28);
    auto rightChanger = w.AddEnemy(33, EnemySkill::ChangeSides);
    leftChanger->Update(Frame);
    rightChanger->Update(Frame);
    EXPECT_EQ(leftChanger->State, CharacterState::ChangingSides);
    // The cooldown starts, and the same step counts it down once.
    EXPECT_NEAR(leftChanger->SkillCoolDowns[static_cast<std::size_t>(EnemySkill::ChangeSides)],
                EnemyDefinition(EnemySkill::ChangeSides).BaseCooldown - Frame, 1e-6);
    EXPECT_NE(rightChanger->State, CharacterState::ChangingSides);
}

TEST(EnemyTest, HeroEffectsBlockTheAbilitiesTheyNameAndNoOther) {
    QuestWorld w;
    auto healer = w.AddEnemy(40, EnemySkill::Healer);
    auto patient = w.AddEnemy(42);
    patient->Health = 50;
    EXPECT_TRUE(healer->CanPerformSkill(EnemySkill::Healer));
    EXPECT_FALSE(healer->CanPerformSkill(EnemySkill::Reviver)) << "only its own ability";

    // An effect against reviving must leave healing alone. It is added first and checked by
    // itself, so the refusal further down can come only from EnemiesNoHeal.
    GiveHero(w.Hero(), SpecialEffectCategory::DefeatedEnemiesNoRevive, 1);
    EXPECT_TRUE(healer->CanPerformSkill(EnemySkill::Healer));
    GiveHero(w.Hero(), SpecialEffectCategory::EnemiesNoHeal, 1);
    EXPECT_FALSE(healer->CanPerformSkill(EnemySkill::Healer));
    int started = 0;
    auto subscription =
        healer->SkillStarted.Connect([&](Enemy&, const EnemySkillTypeEventArgs&) { ++started; });
    // CanPerformSkill gives the answer, and this step shows that the enemy's own decision making
    // respects it.
    healer->Update(Frame);
    EXPECT_EQ(started, 0);

    patient->Health = 100;
    // States the premise of the next check: the hero carries two other blocking effects but not
    // this one, so changing sides must stay open.
    EXPECT_FALSE(w.Hero().GetSpecialEffect(SpecialEffectCategory::BlockSneakyEnemies));
    EXPECT_FALSE(healer->IsSkillBlockedByHero(EnemySkill::ChangeSides));
}

// Each case deals 100 and expects the matching percentages to be multiplied: 100 * 1.2 * 1.1 =
// 132, where adding them would give 130. The lists also hold effects that must not count. A super
// boss ignores BossDamage even though IsBoss is set, a plain boss ignores EpicBossDamage, and a
// species bonus needs its own flag. A blow from another enemy gets no bonus at all.
TEST(EnemyTest, TheHerosDamageBonusesMultiplyOneAfterAnother) {
    struct Case {
        const char* Name;
        bool IsSuperBoss;
        bool IsBoss;
        EnemyCategory Category;
        EnemySpecial Species;
        std::vector<std::pair<SpecialEffectCategory, double>> Effects;
        bool ByHero;
        double Expected;
    };
    using enum SpecialEffectCategory;
    const Case cases[] = {
        {"super boss, tanky",
         true,
         true,
         EnemyCategory::Tanky,
         EnemySpecial::None,
         {{EpicBossDamage, 20}, {TankyDamage, 10}, {BossDamage, 50}},
         true,
         132},
        {"boss",
         false,
         true,
         EnemyCategory::Hyper,
         EnemySpecial::None,
         {{EpicBossDamage, 20}, {BossDamage, 50}, {TankyDamage, 10}},
         true,
         150},
        {"species",
         false,
         false,
         EnemyCategory::Accurate,
         EnemySpecial::Reptile | EnemySpecial::Wild,
         {{ReptileDamage, 10}, {WildDamage, 20}, {BugDamage, 90}},
         true,
         132},
        {"not by the hero",
         true,
         true,
         EnemyCategory::Tanky,
         EnemySpecial::Wild,
         {{EpicBossDamage, 20}, {TankyDamage, 10}, {WildDamage, 20}},
         false,
         100},
    };
    for (const Case& c : cases) {
        QuestWorld w;
        auto enemy = w.AddEnemy(40);
        auto other = w.AddEnemy(50);
        // Enough health that the largest blow, 150, neither kills the enemy nor is limited by what
        // it has left.
        enemy->Health = enemy->MaxHealth = 1000;
        enemy->IsSuperBoss = c.IsSuperBoss;
        enemy->IsBoss = c.IsBoss;
        enemy->Category = c.Category;
        enemy->EnemySpecial = c.Species;
        for (const auto& [category, amount] : c.Effects) {
            GiveHero(w.Hero(), category, amount);
        }
        // The record is compared before and after the blow, so the check does not depend on the
        // value it starts with.
        const double dealtBefore = w.World.CurrentReincarnationRecord->DamageDealt;
        // The cast gives both branches the type Battler*. Without it the conditional would mix a
        // Hero pointer with an Enemy pointer and not compile.
        Battler* attacker = c.ByHero ? static_cast<Battler*>(&w.Hero()) : other.get();
        EXPECT_NEAR(enemy->TakeDamage(attacker, 100, false, false), c.Expected, 1e-9) << c.Name;
        // The record takes the damage after the bonuses, and only when the hero dealt it.
        EXPECT_NEAR(w.World.CurrentReincarnationRecord->DamageDealt - dealtBefore, c.ByHero ? c.Expected : 0,
                    1e-9)
            << c.Name;
        // No Update has run, so the hit itself sets the sighting, even in the case where another
        // enemy struck.
        EXPECT_TRUE(enemy->HasSpottedEnemy);
    }
}

TEST(EnemyTest, TankModeTakesItsShareOffEveryBlow) {
    QuestWorld w;
    auto tank = w.AddEnemy(40, EnemySkill::TankMode);
    // The level is set before the bonus is looked up, so that the expected value and the blow use
    // the same one.
    tank->Level = 20;
    const double reduction = StatsManager::Instance().GetEnemySkillBonus(*tank, EnemySkill::TankMode)[0];
    // With a reduction of 0 the check below would pass even if tank mode did nothing.
    ASSERT_GT(reduction, 0);
    // The bonus is a percentage of the blow: a reduction of 20 would turn 50 into 50 - 20 * 0.5 =
    // 40.
    EXPECT_NEAR(tank->TakeDamage(&w.Hero(), 50, false, false), 50 - reduction * 0.5, 1e-9);
}

TEST(EnemyTest, ALivingParryTurnsOneHitBackAndDies) {
    QuestWorld w;
    auto enemy = w.AddEnemy(30 + Touching);
    // With no chance to block, the hero cannot stop the blow in any way but the parry.
    ASSERT_EQ(w.Hero().GetBlockChance(), 0);
    // The effect is built by hand and put straight into the active list, so no skill has to be
    // cast and no step has to run before it counts.
    auto parry = std::make_shared<SkillEffect>(w.World, w.Hero());
    parry->SkillDefinition = StatsManager::Instance().GetSkillDefinition(SkillType::Parry);
    parry->Level = 3;
    w.World.SkillEffects.push_back(parry);
    std::vector<SkillType> heroHits;
    auto subscription = w.Hero().SkillHit.Connect(
        [&](Hero&, const SkillTypeEventArgs& e) { heroHits.push_back(e.SkillType); });

    // Hit, damage factor 1, no block.
    w.NextDraws({0.1, 0.5, 0.5});
    const Attack first = enemy->GetAttackResult(&w.Hero(), false, 1, 1, 1);
    const double share = StatsManager::Instance().GetSkillBonus(SkillType::Parry, 3)[0];
    EXPECT_EQ(first.AttackResult, AttackResult::Parried);
    // The parry deals back a percentage of the enemy's blow of 10, but at least 1: a share of 50
    // gives 5, a share of 5 gives 0.5 and is raised to 1.
    EXPECT_DOUBLE_EQ(first.Damage, std::max(1.0, share * 0.01 * 10));
    EXPECT_TRUE(parry->IsDead);
    // The event comes from the hero, who owns the parry, although the attack was the enemy's.
    EXPECT_EQ(heroHits, std::vector{SkillType::Parry});

    // The same three draws are queued again, so the parry having died is what changes the result.
    // No world update has run in between.
    w.NextDraws({0.1, 0.5, 0.5});
    EXPECT_EQ(enemy->GetAttackResult(&w.Hero(), false, 1, 1, 1).AttackResult, AttackResult::Hit)
        << "one parry per effect";
}

TEST(EnemyTest, EnemyAttacksAreNeverCriticalAndAtLeastOne) {
    QuestWorld w;
    auto enemy = w.AddEnemy(30 + Touching);
    enemy->WeaponDamage = 0.1;
    // No draws are fixed here, so the result varies from one attack to the next. Fifty tries give
    // a critical hit many chances to show up, and the damage is checked only for those that land.
    for (int i = 0; i < 50; ++i) {
        const Attack attack = enemy->GetAttackResult(&w.Hero(), true, 1, 1, 1);
        EXPECT_NE(attack.AttackResult, AttackResult::CriticalHit);
        if (attack.AttackResult == AttackResult::Hit) {
            // A weapon damage of 0.1 is raised to the minimum of 1.
            EXPECT_EQ(attack.Damage, 1);
        }
    }
}

// Two enemies on one horizontal lane from x 30 to x 70, off the hero's corridor.
class WanderingTest : public ::testing::Test {
protected:
    // Cell n has its centre at 10 + 20 * n, so the lane from cell 1 to cell 3 runs from x 30 to
    // 70. The walker starts right at its low end, which leaves it nowhere to go but east.
    WanderingTest() : Lane(MazeCoordinate(1, 1), MazeCoordinate(3, 1)) {
        Walker = W.AddEnemy(30);
        Neighbour = W.AddEnemy(40);
        for (Enemy* enemy : {Walker.get(), Neighbour.get()}) {
            // An enemy outside the corridor wanders through the maze in Update instead of
            // following the fight with the hero.
            enemy->IsTransformed = false;
            Lane.AddEntity(*enemy);
        }
        // The indices must match the order in which the enemies were added and their order along
        // the lane, since the neighbour is what limits the walker's way.
        Walker->LaneIndex = 0;
        Neighbour->LaneIndex = 1;
    }
    QuestWorld W;
    MazeLane Lane;
    std::shared_ptr<Enemy> Walker;
    std::shared_ptr<Enemy> Neighbour;
};

TEST_F(WanderingTest, AnEnemyBetweenTheLaneEndAndItsNeighbourStandsStill) {
    W.NextDraws({0.9});
    Walker->SetNewMazeDirection(Frame);
    EXPECT_EQ(Walker->CurrentMazeDirection, MazeDirection::East) << "the only way with room";

    // The lane's end is on one side and the neighbour 0.01 away on the other, which is too little
    // room for either direction.
    Neighbour->WorldX = 30.01F;
    Walker->SetNewMazeDirection(Frame);
    EXPECT_EQ(Walker->CurrentMazeDirection, MazeDirection::Surrounded);
    Walker->Update(Frame);
    EXPECT_EQ(Walker->WorldX, 30);
}

TEST_F(WanderingTest, AWanderingEnemyNeverPassesItsNeighbour) {
    // A step of 10 * 0.1 = 1 would take the walker from 30 to 31, past the neighbour at 30.5. The
    // whole step is taken back; it is not shortened to end in front of the neighbour.
    Neighbour->WorldX = 30.5F;
    Walker->CurrentMazeDirection = MazeDirection::East;
    Walker->MoveSpeed = 10;
    W.NextDraws({0.9});
    Walker->Update(0.1F);
    EXPECT_EQ(Walker->WorldX, 30) << "the step is undone";
    EXPECT_EQ(Walker->CurrentMazeDirection, MazeDirection::Surrounded);

    Neighbour->WorldX = 40;
    // The blocked step left the direction at Surrounded, so it has to be set again before the
    // walker can move.
    Walker->CurrentMazeDirection = MazeDirection::East;
    W.NextDraws({0.9});
    Walker->Update(0.1F);
    EXPECT_FLOAT_EQ(Walker->WorldX, 31);
    // At 31 the walker is still in the cell centred on 30.
    EXPECT_EQ(Walker->CellX, 1);
}

TEST(EnemyTest, IsOnALaneWithinOneUnitOfItsCentreLine) {
    // No world is needed, because the check uses only the coordinates set here.
    Enemy enemy;
    enemy.WorldX = 50;
    // The lane's centre is y 10 and the enemy is 1.005 off it, which still counts. At 11.1 it is
    // 1.1 off and no longer does, so there is a little slack beyond the one unit.
    enemy.WorldY = 11.005F;
    EXPECT_TRUE(enemy.IsInPlane(MazePlane::Horizontal, 30, 70, 0, 10));
    enemy.WorldY = 11.1F;
    EXPECT_FALSE(enemy.IsInPlane(MazePlane::Horizontal, 30, 70, 0, 10));
    // For a vertical lane the fourth argument is the centre x, which fits exactly here; the
    // position along the lane is what fails.
    EXPECT_FALSE(enemy.IsInPlane(MazePlane::Vertical, 30, 70, 50, 0)) << "y 11.1 is outside 30..70";
    enemy.WorldY = 50;
    enemy.WorldX = 9.2F;
    EXPECT_TRUE(enemy.IsInPlane(MazePlane::Vertical, 30, 70, 10, 0));
}

TEST(EnemyTest, APlaneChangeSettlesTheLivingTheDeadAndTheEaten) {
    QuestWorld w;
    auto living = w.AddEnemy(40, EnemySkill::Healer);
    // Each field is set to something other than its resting value, so every check after the reset
    // proves a change.
    living->State = CharacterState::DoingSkill;
    living->HasSpottedEnemy = true;
    living->IsStealthed = true;
    living->IsBeingConsumed = true;
    living->AttackDelay = 0.5;
    living->IsTargetable = false;
    living->SkillCoolDowns[static_cast<std::size_t>(EnemySkill::Healer)] = 3;
    auto dead = w.AddEnemy(45);
    // State says dead while health is still 20. The reset has to bring IsDead and Health into line
    // with it.
    dead->State = CharacterState::Dead;
    dead->Health = 20;
    auto eaten = w.AddEnemy(50);
    // The eaten enemy is marked by this flag alone. The reset must turn it into an ordinary dead
    // one, not back to Idle as it does for the living.
    eaten->HasBeenConsumed = true;

    for (Enemy* enemy : {living.get(), dead.get(), eaten.get()}) {
        enemy->ResetForMazePlane();
        EXPECT_FALSE(enemy->IsTransformed);
        EXPECT_EQ(enemy->InFrontOpponent.Get(), nullptr);
    }
    EXPECT_EQ(living->State, CharacterState::Idle);
    EXPECT_FALSE(living->HasSpottedEnemy || living->IsStealthed || living->IsBeingConsumed || living->IsDead);
    EXPECT_TRUE(living->IsTargetable && living->IsBlocking);
    EXPECT_EQ(living->AttackDelay, 0);
    EXPECT_EQ(living->SkillCoolDowns[static_cast<std::size_t>(EnemySkill::Healer)], 0);
    EXPECT_TRUE(dead->IsDead);
    EXPECT_EQ(dead->Health, 0);
    EXPECT_EQ(eaten->State, CharacterState::Dead);
    EXPECT_TRUE(eaten->IsDead);
    EXPECT_EQ(eaten->Health, 0);
}

TEST(EnemyTest, APlaneChangeEndsTheDashesAndBombsOfTheCorridorLeftBehind) {
    QuestWorld w;
    auto charger = w.AddEnemy(40, EnemySkill::Charge);
    charger->State = CharacterState::Charging;
    auto other = w.AddEnemy(50, EnemySkill::Charge);
    // Builds an effect owned by the given enemy and adds it to the list passed in, so that one
    // helper can fill both the active effects and the queue.
    const auto effect = [&](Enemy& owner, EnemySkill skill, std::vector<std::shared_ptr<SkillEffect>>& list) {
        auto made = std::make_shared<SkillEffect>(w.World, owner);
        made->SkillDefinition = &EnemyDefinition(skill);
        list.push_back(made);
        return made;
    };
    auto charge = effect(*charger, EnemySkill::Charge, w.World.SkillEffects);
    auto sideChange = effect(*charger, EnemySkill::ChangeSides, w.World.SkillEffects);
    auto poison = effect(*charger, EnemySkill::PoisonAttack, w.World.SkillEffects);
    auto othersCharge = effect(*other, EnemySkill::Charge, w.World.SkillEffects);
    // Thrown in this very step: it still waits in the queue.
    auto bomb = effect(*charger, EnemySkill::RangedBomber, w.World.SkillEffectsToAdd);

    // Two things decide which effects end: who owns them and which skill they belong to. The other
    // enemy's charge has the right skill but another owner, the poison has the right owner but
    // another skill, and both live on.
    charger->ResetForMazePlane();
    EXPECT_TRUE(charge->IsDead);
    EXPECT_TRUE(sideChange->IsDead);
    EXPECT_TRUE(bomb->IsDead);
    EXPECT_FALSE(poison->IsDead) << "the poison follows the hero";
    EXPECT_FALSE(othersCharge->IsDead);
    EXPECT_EQ(charger->State, CharacterState::Idle);
    EXPECT_TRUE(charger->IsTargetable);
}

TEST(EnemyTest, SkillTimesRunDownAndTheEndOfAnActiveTimeIsRaisedOnce) {
    QuestWorld w;
    // At 60 the enemy is 28.6 from the hero, beyond its range of notice, so nothing but the timers
    // is at work.
    auto enemy = w.AddEnemy(60, EnemySkill::BuffedMode);
    const std::size_t buffed = static_cast<std::size_t>(EnemySkill::BuffedMode);
    // The first step leaves 0.02 - 0.016 = 0.004. The second would go to -0.012 but stops at 0 and
    // raises the event. The third finds the time already at 0 and must not raise it again.
    enemy->SkillActiveTimes[buffed] = 0.02;
    enemy->SkillCoolDowns[buffed] = 0.02;
    std::vector<EnemySkill> ended;
    auto subscription = enemy->SkillActiveTimeEnded.Connect(
        [&](Enemy&, const EnemySkillTypeEventArgs& e) { ended.push_back(e.SkillType); });
    enemy->Update(Frame);
    EXPECT_TRUE(ended.empty());
    enemy->Update(Frame);
    enemy->Update(Frame);
    EXPECT_EQ(ended, std::vector{EnemySkill::BuffedMode});
    EXPECT_EQ(enemy->SkillActiveTimes[buffed], 0);
    EXPECT_EQ(enemy->SkillCoolDowns[buffed], 0);
}

TEST(EnemyTest, ARefusedSkillStartKeepsItsCooldownAndRaisesNothing) {
    QuestWorld w;
    auto enemy = w.AddEnemy(60, EnemySkill::HeavyAttack);
    // An attacking enemy may not change to DoingSkill, which is what makes the unforced start
    // fail.
    enemy->State = CharacterState::Attacking;
    int started = 0;
    auto subscription =
        enemy->SkillStarted.Connect([&](Enemy&, const EnemySkillTypeEventArgs&) { ++started; });
    enemy->StartSkill(EnemySkill::HeavyAttack, 30, 0, false);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(enemy->State, CharacterState::Attacking);
    // The refused start has already set the cooldown and the attack delay, so the enemy cannot try
    // again in the next step. Both are at their full values because no Update has run.
    EXPECT_DOUBLE_EQ(enemy->SkillCoolDowns[static_cast<std::size_t>(EnemySkill::HeavyAttack)],
                     EnemyDefinition(EnemySkill::HeavyAttack).BaseCooldown);
    EXPECT_DOUBLE_EQ(enemy->AttackDelay, 1);

    // The last argument forces the start past the state rule that refused it above.
    enemy->StartSkill(EnemySkill::HeavyAttack, 30, 0, true);
    EXPECT_EQ(enemy->State, CharacterState::DoingSkill) << "forced";
    EXPECT_EQ(started, 1);

    enemy->IsDead = true;
    // Forcing overrides the state rule but not death.
    enemy->StartSkill(EnemySkill::HeavyAttack, 30, 0, true);
    EXPECT_EQ(started, 1) << "nothing for the dead";
}

TEST(EnemyTest, StateRulesOfAnEnemy) {
    QuestWorld w;
    auto enemy = w.AddEnemy(60);
    struct Case {
        CharacterState From;
        CharacterState To;
        bool Allowed;
    };
    using enum CharacterState;
    // The quest's own states are closed to enemies, a dead one leaves death by Reviving and not by
    // Idle, and only a dead one may revive.
    const Case cases[] = {
        {Idle, PreQuest, false},
        {Idle, CompletedQuest, false},
        {Idle, ExitMazePlane, false},
        {Dead, Idle, false},
        {Hurt, Idle, true},
        {Walking, DoingSkill, true},
        {Attacking, DoingSkill, false},
        {Dead, Reviving, true},
        {Idle, Reviving, false},
        {DoingSkill, ChangingSides, true},
        {Hurt, ChangingSides, false},
        {Idle, Dead, true},
        {Charging, StopCharging, true},
    };
    for (const Case& c : cases) {
        // The enemy is really put into the starting state as well as having it passed in, so the
        // answer is the same whichever of the two is consulted.
        enemy->State = c.From;
        EXPECT_EQ(enemy->IsStateTransitionAllowed(c.From, c.To), c.Allowed)
            << EnumName(c.From) << " to " << EnumName(c.To);
    }
    // The last case left the enemy Charging. From here on only the hero's state changes, which
    // shows that an enemy's permission to walk depends on it.
    enemy->State = Idle;
    w.Hero().State = PreQuest;
    EXPECT_FALSE(enemy->CanWalk()) << "not before the quest has begun";
    w.Hero().State = CompletedQuest;
    EXPECT_FALSE(enemy->CanWalk());
    w.Hero().State = Walking;
    EXPECT_TRUE(enemy->CanWalk());
}

} // namespace
} // namespace Brindlemoor::Testing
