// Each hero skill and enemy ability at work in a small corridor: the scene's calls at the effect frame
// and the logic frame are made as the clips would make them, then the world is stepped.

#include "QuestWorld.h"
#include "simulation/characters/Construct.h"
#include "simulation/characters/SkeletonWarrior.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/mazes/Maze.h"
#include "simulation/skills/EffectLogic.h"
#include "simulation/skills/SkillCalculator.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillLogic.h"
#include "simulation/stats/ConstantFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace Brindlemoor::Testing {
namespace {

using Managers::StatsManager;
using namespace Simulation::Skills::EffectLogic;

// The corridor of the quest world, with skill bonus rows set for one test and put back afterwards.
class SkillWorld : public QuestWorld {
public:
    // The bonus tables belong to the one StatsManager that all tests share, so both are copied
    // before a test can overwrite a row.
    SkillWorld() : SavedHero(Stats().SkillBonusFunctions), SavedEnemy(Stats().EnemySkillBonusFunctions) {
        Hero().WalkingDirection = 1;
        Hero().Health = Hero().MaxHealth;
    }
    ~SkillWorld() {
        // The reset runs first, while this test's rows are still in place. The tables are put back
        // only once the world has let go of its effects.
        World.ResetBetweenScenes();
        Stats().SkillBonusFunctions = SavedHero;
        Stats().EnemySkillBonusFunctions = SavedEnemy;
    }
    SkillWorld(const SkillWorld&) = delete;
    SkillWorld& operator=(const SkillWorld&) = delete;

    static StatsManager& Stats() { return StatsManager::Instance(); }

    // Owns the skill at level 1 with these bonus values.
    void Learn(SkillType skill, std::initializer_list<double> values) {
        // The row is found by the enum's value, and the order of the given values is the order of
        // the skill's bonus indices. Clearing first drops the game's own row, so an empty list
        // leaves the skill without bonus values.
        auto& row = Stats().SkillBonusFunctions[static_cast<std::size_t>(skill)];
        row.clear();
        for (const double value : values) {
            row.push_back(std::make_shared<ConstantFunction>(value));
        }
        // The order matters: the stats are computed from the new level and row, and only then are
        // health and mana filled, because the maxima may have moved. Values that a test sets by
        // hand, such as SkillPower, must come after this call.
        Hero().SkillLevels[skill] = 1;
        Hero().CalculateAllStats();
        Hero().Health = Hero().MaxHealth;
        Hero().Mana = Hero().MaxMana;
    }
    // Changes the row only. No enemy is recalculated, and the row goes back with the destructor of
    // the SkillWorld that is alive at the time.
    static void SetAbility(EnemySkill ability, std::initializer_list<double> values) {
        auto& row = Stats().EnemySkillBonusFunctions[static_cast<std::size_t>(ability)];
        row.clear();
        for (const double value : values) {
            row.push_back(std::make_shared<ConstantFunction>(value));
        }
    }
    static const SkillDefinition& Definition(SkillType skill) { return *Stats().GetSkillDefinition(skill); }
    static const SkillDefinition& Definition(EnemySkill ability) {
        return Stats().EnemySkillDefinitions[static_cast<std::size_t>(ability)];
    }

    // A target that holds still: it has no speed and practically never attacks, so damage in a
    // test comes from the skill under test. Health and maximum are the same round number, which
    // lets expectations read as 1000 minus the blow. Tests of moving enemies set MoveSpeed again
    // afterwards.
    std::shared_ptr<Enemy> Foe(float position, EnemySkill ability = EnemySkill::HeavyAttack,
                               double health = 1000) {
        auto enemy = AddEnemy(position, ability);
        enemy->Health = enemy->MaxHealth = health;
        enemy->State = CharacterState::Idle;
        enemy->IsTargetable = true;
        enemy->MoveSpeed = 0;
        enemy->AttacksPerSecond = 0.001;
        enemy->AttackDelay = 1000;
        return enemy;
    }

    // The hero view's effect frame.
    std::shared_ptr<SkillEffect> Effect(SkillType skill, std::optional<double> placed = std::nullopt) {
        const SkillDefinition& definition = Definition(skill);
        const double x = placed.value_or(Hero().TransformedPosition);
        if (definition.IsSingular) {
            if (const auto old = World.GetSkillEffect(skill)) {
                old->Die();
            }
        }
        if (definition.MaxSimultaneous > 0) {
            World.GetSkillEffects(skill, Scratch);
            // Dead effects remain listed until the next world step, so they are left out of the
            // count. Otherwise a skill could lose a live effect although it was below its limit.
            std::size_t live = 0;
            for (const auto& effect : Scratch) {
                live += effect->IsDead ? 0 : 1;
            }
            if (live >= static_cast<std::size_t>(Hero().GetMaxSimultaneous(definition))) {
                // Only the first live entry is ended. The list keeps the order of arrival, so that
                // is the oldest: with a limit of five and five live traps, the first dies and the
                // new one makes five again.
                for (const auto& effect : Scratch) {
                    if (!effect->IsDead) {
                        effect->Die();
                        break;
                    }
                }
            }
        }
        return World.AddSkillEffect(Hero(), definition, x, 0, Hero().GetSkillLevel(skill));
    }
    // The hero view's logic frame.
    void Logic(SkillType skill, std::optional<double> placed = std::nullopt) {
        // Goes straight to the skill's logic, with no check of mana, cooldown or target. The skill
        // must have a logic part, since the pointer is used without a test for null.
        Definition(skill).SkillLogic->PerformSkill(Hero(), Definition(skill),
                                                   placed.value_or(Hero().TransformedPosition));
    }
    // Enemy effects take the enemy's own level and skip the singular and limit rules that the
    // hero's version applies.
    std::shared_ptr<SkillEffect> Effect(Enemy& enemy, EnemySkill ability) {
        return World.AddSkillEffect(enemy, Definition(ability), enemy.TransformedPosition, 0, enemy.Level);
    }
    static void Logic(Enemy& enemy, EnemySkill ability) {
        Definition(ability).SkillLogic->PerformSkill(enemy, Definition(ability), enemy.TransformedPosition);
    }
    // The first step after adding an effect only joins it to the live list, so an effect needs at
    // least two steps to do any work.
    void Step(float dt = 0.02F, int times = 1) {
        for (int i = 0; i < times; ++i) {
            World.Update(dt);
        }
    }
    // Stays at zero unless CountHits was called before the skill was used.
    int Hits(SkillType skill) {
        int count = 0;
        for (const SkillType hit : SkillHits) {
            count += hit == skill ? 1 : 0;
        }
        return count;
    }
    void CountHits() {
        // The handler writes to SkillHits through this. Links is declared after SkillHits and is
        // therefore destroyed before it, and both go before the hero in the base class.
        Links += Hero().SkillHit.Connect(
            [this](Simulation::Hero&, const SkillTypeEventArgs& e) { SkillHits.push_back(e.SkillType); });
    }

    std::vector<SkillType> SkillHits;
    Brindlemoor::Connections Links;

private:
    StatsManager::StatFunctionArrays SavedHero;
    StatsManager::StatFunctionArrays SavedEnemy;
    std::vector<std::shared_ptr<SkillEffect>> Scratch;
};

// Name becomes part of the test's name, so it must be unique within its suite and hold only
// letters, digits and underscores.
struct SkillCase {
    std::string Name;
    std::function<void(SkillWorld&)> Run;
};

class SkillCases : public ::testing::TestWithParam<SkillCase> {};

TEST_P(SkillCases, DoesItsJob) {
    // Each case gets a world of its own, which puts the bonus rows back even when an ASSERT leaves
    // the case early.
    SkillWorld world;
    GetParam().Run(world);
}

// ---- Mouse ----

const SkillCase MouseCases[] = {
    {"DoubleStrikeRollsAndMultiplies",
     [](SkillWorld& w) {
         w.Learn(SkillType::DoubleStrike, {200});
         auto enemy = w.Foe(31.45F);
         // No world step has run that could find the opponent, so the test names it by hand.
         w.Hero().InFrontOpponent = enemy.get();
         w.NextDraws({0, 0.99, 0.5}); // hit, no critical, factor 1
         w.Logic(SkillType::DoubleStrike);
         // The weapon damage is rounded up before the skill's 200 % is applied. A weapon damage of
         // 7.3 becomes 8 and then 16, where rounding last would give 15.
         EXPECT_DOUBLE_EQ(enemy->Health, 1000 - std::ceil(w.Hero().WeaponDamage) * 2);
     }},
    {"DoubleStrikeHitTurnsAMissIntoAnOrdinaryHit",
     [](SkillWorld& w) {
         w.Learn(SkillType::DoubleStrike, {100});
         auto item = std::make_shared<EquippableItem>();
         item->EquipSlot = EquipSlot::Amulet;
         // Amount 1 makes the item's effect certain, so turning the miss into a hit does not hang
         // on a further draw.
         item->SpecialEffects.push_back(
             {.Category = SpecialEffectCategory::DoubleStrikeHit, .Amount = 1, .Max = 0});
         w.Hero().EquipItem(item);
         auto enemy = w.Foe(31.45F);
         w.Hero().InFrontOpponent = enemy.get();
         // Only two draws are queued, because the rescued blow does not roll for a critical hit:
         // the second number is already the damage factor.
         w.NextDraws({0.9999, 0.5}); // a miss, then the ordinary factor 1
         w.CountHits();
         w.Logic(SkillType::DoubleStrike);
         EXPECT_DOUBLE_EQ(enemy->Health, 1000 - std::ceil(w.Hero().WeaponDamage));
         // The ordinary hit must still be reported as a hit of DoubleStrike, although it deals
         // only plain weapon damage.
         EXPECT_EQ(w.Hits(SkillType::DoubleStrike), 1);
     }},
    {"FearReachesBothSidesAndNotBeyondEvenWithAStaleLaneIndex",
     [](SkillWorld& w) {
         w.Learn(SkillType::Fear, {0, 100});
         // The hero stands at 30, so these two are six units away on either side, and the third is
         // thirty away.
         auto ahead = w.Foe(36);
         auto behind = w.Foe(24);
         auto far = w.Foe(60);
         w.Step();
         // The index points far outside a lane with three enemies, so Fear must find its victims
         // without relying on it.
         w.Hero().LaneIndex = 99; // stale, as after a defeat
         w.Logic(SkillType::Fear);
         EXPECT_GT(ahead->FearSeconds, 0);
         EXPECT_GT(behind->FearSeconds, 0);
         EXPECT_EQ(far->FearSeconds, 0);
     }},
    {"MouseTrapCatchesAFastEnemyAndSnaps",
     [](SkillWorld& w) {
         w.Learn(SkillType::MouseTrap, {100, 0.5});
         auto enemy = w.Foe(45);
         auto trap = w.Effect(SkillType::MouseTrap, 40.0);
         w.Step();
         // The enemy goes from 45 to 35 in one step and is never at 40 when the trap looks. Only a
         // test of the whole stretch between old and new position can catch it. The trap is
         // updated directly, so that a world step cannot overwrite the two positions.
         enemy->OldTransformedPosition = 45;
         enemy->TransformedPosition = 35; // passed over the trap in one step
         trap->Update(0.02F);
         ASSERT_EQ(trap->Battler.Get(), enemy.get());
         // Catching and hurting are separate: the update only takes hold of the victim, and this
         // call deals the 100 % weapon damage and ends the trap.
         TrapSkillEffectLogic::DoDamage(*trap);
         EXPECT_NEAR(enemy->Health, 1000 - w.Hero().WeaponDamage, 1e-9);
         EXPECT_TRUE(trap->IsDead);
     }},
    {"TheSixthTrapKillsTheOldest",
     [](SkillWorld& w) {
         w.Learn(SkillType::MouseTrap, {100, 0.5});
         std::vector<std::shared_ptr<SkillEffect>> traps;
         for (int i = 0; i < 6; ++i) {
             traps.push_back(w.Effect(SkillType::MouseTrap, 40.0 + i));
             // Each trap has to join the live list before the next is placed, because the limit is
             // checked against that list.
             w.Step();
         }
         EXPECT_TRUE(traps[0]->IsDead);
         for (int i = 1; i < 6; ++i) {
             EXPECT_FALSE(traps[static_cast<std::size_t>(i)]->IsDead);
         }
     }},
    {"AssassinateDancesOverEachEnemyOnceAndReturns",
     [](SkillWorld& w) {
         // Three charges at 100 % damage, but only two enemies to spend them on.
         w.Learn(SkillType::Assassinate, {3, 100});
         auto a = w.Foe(33);
         auto b = w.Foe(27);
         auto dance = w.Effect(SkillType::Assassinate);
         EXPECT_TRUE(w.Hero().IsStealthed);
         // A step lets the effect place the hero, then the logic strikes. The bound of four passes
         // keeps a dance that never ends from hanging the test.
         for (int i = 0; i < 4 && !dance->IsDead; ++i) {
             w.Step();
             w.Logic(SkillType::Assassinate);
         }
         w.Step();
         EXPECT_TRUE(dance->IsDead);
         EXPECT_LT(a->Health, 1000);
         EXPECT_LT(b->Health, 1000);
         // Equal health shows that neither was struck more often than the other. Spending the
         // third charge on one of them would leave the two values apart.
         EXPECT_DOUBLE_EQ(a->Health, b->Health);
         // The hero is back at the starting place, not beside the last victim.
         EXPECT_FLOAT_EQ(w.Hero().TransformedPosition, 30);
         EXPECT_FALSE(w.Hero().IsStealthed);
         EXPECT_EQ(w.Hero().AttackCount, 0);
     }},
    {"AssassinateEndedFromOutsideClearsStealthAndCharges",
     [](SkillWorld& w) {
         w.Learn(SkillType::Assassinate, {3, 100});
         w.Foe(33);
         auto dance = w.Effect(SkillType::Assassinate);
         w.Step();
         ASSERT_EQ(w.Hero().AttackCount, 3);
         // No further update will run the effect's normal ending, so Die itself has to take back
         // the stealth and the remaining charges.
         dance->Die(); // as the channel button or a replacement does
         EXPECT_FALSE(w.Hero().IsStealthed);
         EXPECT_EQ(w.Hero().AttackCount, 0);
     }},
};
INSTANTIATE_TEST_SUITE_P(Mouse, SkillCases, ::testing::ValuesIn(MouseCases),
                         [](const auto& info) { return info.param.Name; });

// ---- Capybara and Porcupine ----

const SkillCase FighterCases[] = {
    {"ShieldChargeRamsTwoWeakEnemiesAndStopsAtTheThirdDyingOnce",
     [](SkillWorld& w) {
         w.Learn(SkillType::ShieldCharge, {10, 20});
         // The ram deals 10 % of maximum health and loses 20 % of its force with each enemy it
         // kills.
         const double blow = 0.1 * w.Hero().MaxHealth;
         auto first = w.Foe(31.5F, EnemySkill::HeavyAttack, blow * 0.5);
         // Half a blow of health is little enough to die even from the weakened second blow, which
         // still has 80 % of its force.
         auto second = w.Foe(33, EnemySkill::HeavyAttack, blow * 0.5);
         auto third = w.Foe(40, EnemySkill::HeavyAttack, 1e6);
         auto charge = w.Effect(SkillType::ShieldCharge);
         int died = 0;
         int stopped = 0;
         w.Links += charge->Died.Connect([&](SkillEffect&) { ++died; });
         w.Links += w.Hero().SkillEffectStopped.Connect(
             [&](Simulation::Hero&, const SkillTypeEventArgs&) { ++stopped; });
         EXPECT_EQ(w.Hero().State, CharacterState::Charging);
         // Sets the hero edge to edge with the target, as if he had run there since the last step.
         // The old position is kept, so the charge sees a stretch of movement. Updating the effect
         // directly keeps the world from moving him any further.
         auto step = [&](Enemy& target) {
             w.Hero().OldTransformedPosition = w.Hero().TransformedPosition;
             w.Hero().TransformedPosition = target.TransformedPosition - target.Size - w.Hero().Size;
             charge->Update(0.02F);
         };
         w.Step();
         step(*first);
         EXPECT_LE(first->Health, 0);
         // Without a world step nobody turns the fallen enemy into a corpse, so the test does it
         // before the charge goes on.
         first->State = CharacterState::Dead;
         step(*second);
         EXPECT_LE(second->Health, 0);
         second->State = CharacterState::Dead;
         step(*third);
         // With a maximum health of 500 the blows are 50, 40 and 32. The third enemy survives its
         // blow, and that is what stops the charge.
         EXPECT_NEAR(third->Health, 1e6 - blow * 0.8 * 0.8, 1e-6);
         EXPECT_TRUE(charge->IsDead);
         // The charge ends while it is still dealing damage, so both notifications are counted to
         // show that the ending runs once and not again on the way out.
         EXPECT_EQ(died, 1);
         EXPECT_EQ(stopped, 1);
     }},
    {"ShieldMasterStrengthensTheRam",
     [](SkillWorld& w) {
         w.Learn(SkillType::ShieldCharge, {10, 20});
         // Learning a second skill recalculates the hero, so the expectation below reads MaxHealth
         // afterwards instead of keeping an earlier value.
         w.Learn(SkillType::ShieldMaster, {0, 50});
         w.Hero().ActivateSkill(SkillType::ShieldMaster);
         auto wall = w.Foe(31.45F, EnemySkill::HeavyAttack, 1e6);
         auto charge = w.Effect(SkillType::ShieldCharge);
         w.Step();
         charge->Update(0.02F);
         // The buff's 50 raises the ram by half: 10 % of maximum health becomes 15 %.
         EXPECT_NEAR(1e6 - wall->Health, w.Hero().MaxHealth * 0.1 * 1.5, 1e-6);
         EXPECT_TRUE(charge->IsDead);
     }},
    {"BehemothStartsItsTimeAndHeals",
     [](SkillWorld& w) {
         w.Learn(SkillType::Behemoth, {10, 50});
         // Starting at one health leaves room for the whole heal of half the maximum. The min in
         // the expectation keeps to the rule that healing stops at the maximum.
         w.Hero().Health = 1;
         w.Logic(SkillType::Behemoth);
         EXPECT_TRUE(w.Hero().IsSkillInUse(SkillType::Behemoth));
         EXPECT_NEAR(w.Hero().Health, std::min(w.Hero().MaxHealth, 1 + w.Hero().MaxHealth * 0.5), 1e-9);
     }},
    {"VengeanceAlwaysHits",
     [](SkillWorld& w) {
         w.Learn(SkillType::Vengeance, {300});
         auto enemy = w.Foe(31.45F);
         w.Hero().InFrontOpponent = enemy.get();
         w.NextDraws({0.9999, 0.99, 0.5}); // a miss by the roll, yet guaranteed
         w.Logic(SkillType::Vengeance);
         // The first draw would miss, but a guaranteed blow ignores it. The draw is still taken,
         // so the other two keep their places as no critical and factor 1. The result is the
         // rounded weapon damage times three.
         EXPECT_DOUBLE_EQ(enemy->Health, 1000 - std::ceil(w.Hero().WeaponDamage) * 3);
     }},
    {"SmashForcesTankModeAndSparesWhatStandsBehindIt",
     [](SkillWorld& w) {
         w.Learn(SkillType::Smash, {100, 100, 50});
         // The tank stands between the hero and the sheltered enemy, while the enemy at 27 is on
         // the other side, where the tank gives no cover.
         auto tank = w.Foe(32, EnemySkill::TankMode);
         auto sheltered = w.Foe(33);
         auto otherSide = w.Foe(27);
         w.Step();
         // Smash has to find its victims by position, so it must work without an opponent in
         // front.
         w.Hero().InFrontOpponent = nullptr;
         w.Logic(SkillType::Smash);
         EXPECT_EQ(tank->State, CharacterState::DoingSkill);
         // Only a loss is checked, because the forced tank mode softens the blow. The other side
         // takes the skill's 50 % share exactly.
         EXPECT_LT(tank->Health, 1000);
         EXPECT_DOUBLE_EQ(sheltered->Health, 1000);
         EXPECT_NEAR(otherSide->Health, 1000 - w.Hero().WeaponDamage * 0.5, 1e-9);
     }},
    {"RabiesBitesAndHeals",
     [](SkillWorld& w) {
         w.Learn(SkillType::Rabies, {100, 50});
         auto enemy = w.Foe(31.45F);
         w.Hero().InFrontOpponent = enemy.get();
         // With one health left, the heal cannot be cut off at the maximum. Half of the damage
         // dealt comes back: a bite of 20 heals 10.
         w.Hero().Health = 1;
         w.Logic(SkillType::Rabies);
         EXPECT_NEAR(enemy->Health, 1000 - w.Hero().WeaponDamage, 1e-9);
         EXPECT_NEAR(w.Hero().Health, 1 + w.Hero().WeaponDamage * 0.5, 1e-9);
     }},
    {"QuillStormTicksWhileChannellingAndEndsWhenManaRunsDry",
     [](SkillWorld& w) {
         w.Learn(SkillType::QuillStorm, {100, 1});
         auto near = w.Foe(33);
         auto far = w.Foe(40);
         auto storm = w.Effect(SkillType::QuillStorm);
         w.Hero().IsChanneling = true;
         // Two of the three steps do work, which is half a second at 100 % of weapon damage per
         // second. A weapon damage of 20 therefore costs the near enemy 10.
         w.Step(0.25F, 3); // the first step only joins the effect to the live list
         EXPECT_NEAR(near->Health, 1000 - w.Hero().WeaponDamage * 0.5, 1e-6);
         EXPECT_DOUBLE_EQ(far->Health, 1000);
         // Too little to keep the channel going. The storm must end itself, leave mana at exactly
         // zero and release the hero from channelling.
         w.Hero().Mana = 1.1;
         w.Step(0.25F);
         EXPECT_TRUE(storm->IsDead);
         EXPECT_EQ(w.Hero().Mana, 0);
         EXPECT_FALSE(w.Hero().IsChanneling);
     }},
};
INSTANTIATE_TEST_SUITE_P(CapybaraAndPorcupine, SkillCases, ::testing::ValuesIn(FighterCases),
                         [](const auto& info) { return info.param.Name; });

// ---- Beaver and Rat ----

const SkillCase CasterCases[] = {
    {"MagicBoltFliesToTheFirstEnemyAndEnds",
     [](SkillWorld& w) {
         w.Learn(SkillType::MagicBolt, {100, 20});
         auto enemy = w.Foe(36);
         auto bolt = w.Effect(SkillType::MagicBolt);
         // One second of flight for a distance of six units. The extra steps after the hit also
         // show that a finished bolt deals no second blow.
         w.Step(0.05F, 20);
         EXPECT_TRUE(bolt->IsDead);
         EXPECT_NEAR(enemy->Health, 1000 - w.Hero().SkillPower, 1e-9);
     }},
    {"AShotWithoutDirectionEnds",
     [](SkillWorld& w) {
         w.Learn(SkillType::MagicBolt, {100, 20});
         // A shot takes its direction from the hero. With zero it would hang in place for good, so
         // it has to end itself. The first step joins it to the list and the second ends it.
         w.Hero().WalkingDirection = 0;
         auto bolt = w.Effect(SkillType::MagicBolt);
         w.Step(0.05F, 2);
         EXPECT_TRUE(bolt->IsDead);
     }},
    {"DoubleImageSoaksBlockedBlowsUntilItBreaks",
     [](SkillWorld& w) {
         w.Learn(SkillType::DoubleImage, {100});
         // Set after Learn, which would recalculate it. The image gets 100 % of skill power as
         // health, so it can soak exactly 100.
         w.Hero().SkillPower = 100;
         auto image = w.Effect(SkillType::DoubleImage);
         ASSERT_NE(image->Battler.Get(), nullptr);
         EXPECT_DOUBLE_EQ(image->Battler->Health, 100);
         w.Hero().DamageTaken.Raise(w.Hero(), DamageEventArgs{.DamageTaken = 30, .WasBlocked = true});
         EXPECT_FALSE(image->IsDead);
         // Blows of 30 and 70 add up to exactly 100, so the image has to break on reaching zero,
         // not only below it.
         w.Hero().DamageTaken.Raise(w.Hero(), DamageEventArgs{.DamageTaken = 70, .WasBlocked = true});
         EXPECT_TRUE(image->IsDead);
     }},
    {"MagicOrbInsideTheLaneMovesTheHeroThere",
     [](SkillWorld& w) {
         w.Learn(SkillType::MagicOrb, {});
         // The target is given as a position in the lane. On the horizontal plane this is also the
         // world's x, so both must change together.
         w.Logic(SkillType::MagicOrb, 42.0);
         EXPECT_FLOAT_EQ(w.Hero().TransformedPosition, 42);
         EXPECT_FLOAT_EQ(w.Hero().WorldX, 42);
         EXPECT_EQ(w.TheQuest().MazePlane, MazePlane::Horizontal);
     }},
    {"MagicOrbPastTheLaneEndJumpsThroughTheWallOrStopsAtTheEnd",
     [](SkillWorld& w) {
         w.Learn(SkillType::MagicOrb, {});
         auto maze = std::make_unique<Maze>();
         std::vector<std::vector<int>> thick(10, std::vector<int>(10, Maze::Wall));
         // Everything is wall but three cells of one line. The gap between the first and the other
         // two is the wall to be jumped.
         thick[1][0] = thick[3][0] = thick[4][0] = Maze::Floor;
         maze->SetThickCells(thick);
         w.TheQuest().Maze = std::move(maze);
         w.TheQuest().MaxMazePosition = 30;
         // The lane ends at 30 and the target at 45 is inside the wall. The hero lands in the open
         // at 70, not at the target itself, and stays on the same plane.
         w.Logic(SkillType::MagicOrb, 45.0);
         EXPECT_FLOAT_EQ(w.Hero().TransformedPosition, 70);
         EXPECT_EQ(w.TheQuest().MazePlane, MazePlane::Horizontal);
         // Nothing open beyond: the hero stops at the lane's end.
         w.TheQuest().MinMazePosition = 70;
         w.TheQuest().MaxMazePosition = 90;
         w.Logic(SkillType::MagicOrb, 105.0);
         EXPECT_FLOAT_EQ(w.Hero().TransformedPosition, 90);
     }},
    {"MagicBeamBurnsOnlyOnTheFacingSide",
     [](SkillWorld& w) {
         w.Learn(SkillType::MagicBeam, {100, 1});
         auto ahead = w.Foe(33);
         auto behind = w.Foe(27);
         // The hero turns round, so the enemy called behind, at 27, is now the one he faces. The
         // beam must follow this direction and not the side of the higher positions.
         w.Hero().WalkingDirection = -1;
         w.Effect(SkillType::MagicBeam);
         w.Hero().IsChanneling = true;
         w.Step(0.25F, 3);
         EXPECT_LT(behind->Health, 1000);
         EXPECT_DOUBLE_EQ(ahead->Health, 1000);
     }},
    {"StarShowerRainsForItsActiveTime",
     [](SkillWorld& w) {
         w.Learn(SkillType::StarShower, {100});
         auto enemy = w.Foe(40);
         auto shower = w.Effect(SkillType::StarShower);
         // Thirty quarter-second steps are 7.5 seconds, well past the five of rain, so the
         // expected damage also proves that nothing falls after the end.
         w.Step(0.25F, 30);
         EXPECT_TRUE(shower->IsDead);
         // Five seconds of rain at SP per second, one tick lost to the step that joins the list.
         EXPECT_NEAR(1000 - enemy->Health, w.Hero().SkillPower * 0.5 * 9, 1e-6);
     }},
    {"CursePassesToTheNextEnemyAndIsLiftedWhenKilledFromOutside",
     [](SkillWorld& w) {
         w.Learn(SkillType::Curse, {});
         auto first = w.Foe(32);
         auto second = w.Foe(36);
         auto curse = w.Effect(SkillType::Curse);
         // The first step joins the effect to the list, and the second lets it choose the nearest
         // enemy.
         w.Step(0.02F, 2);
         EXPECT_GT(first->CurseLevel, 0);
         first->Health = 0;
         first->State = CharacterState::Dead;
         // A single step must do both, lifting the curse from the dead enemy and laying it on the
         // next.
         w.Step(0.02F);
         EXPECT_EQ(first->CurseLevel, 0);
         EXPECT_GT(second->CurseLevel, 0);
         // A dead effect is not updated again, so Die has to lift the curse. Otherwise the enemy
         // would keep it for good.
         curse->Die();
         EXPECT_EQ(second->CurseLevel, 0);
     }},
    {"SkeletonWarriorRisesFromACorpseAndTheFifthReplacesTheOldest",
     [](SkillWorld& w) {
         w.Learn(SkillType::SkeletonWarrior, {100, 1});
         std::vector<std::shared_ptr<SkillEffect>> skeletons;
         for (int i = 0; i < 5; ++i) {
             auto corpse = w.Foe(35.0F + static_cast<float>(i));
             corpse->State = CharacterState::Dead;
             // The skill looks for its corpse in this list, so a dead state alone would not be
             // enough. Each pass adds a fresh one, because a consumed corpse cannot be used twice.
             w.World.DefeatedEnemies.push_back(corpse);
             skeletons.push_back(w.Effect(SkillType::SkeletonWarrior));
             ASSERT_NE(dynamic_cast<SkeletonWarrior*>(skeletons.back()->Battler.Get()), nullptr);
             EXPECT_TRUE(corpse->HasBeenConsumed);
             w.Step();
         }
         // Four skeletons may live at once, so the fifth call ends the first. The step in each
         // pass puts them into the live list in order.
         EXPECT_TRUE(skeletons[0]->IsDead);
         EXPECT_FALSE(skeletons[4]->IsDead);
         // The skeleton's weapon damage comes from the hero's skill power, here at 100 %.
         EXPECT_DOUBLE_EQ(skeletons[4]->Battler->WeaponDamage, w.Hero().SkillPower);
     }},
    {"SoulLeechPaysHealthForDamageAboveItsThreshold",
     [](SkillWorld& w) {
         w.Learn(SkillType::SoulLeech, {100, 10, 50});
         auto enemy = w.Foe(35);
         w.Hero().InFrontOpponent = enemy.get();
         const double max = w.Hero().MaxHealth;
         // Just below the threshold of 50 % of maximum health. The skill must then do nothing at
         // all, neither take the price nor deal damage.
         w.Hero().Health = max * 0.5 - 0.01;
         w.Logic(SkillType::SoulLeech);
         EXPECT_DOUBLE_EQ(enemy->Health, 1000);
         w.Hero().Health = max;
         w.Logic(SkillType::SoulLeech);
         // The price is 10 % of maximum health, and the blow is 100 % of skill power. A hero with
         // 200 health would keep 180.
         EXPECT_NEAR(w.Hero().Health, max * 0.9, 1e-9);
         EXPECT_NEAR(enemy->Health, 1000 - w.Hero().SkillPower, 1e-9);
     }},
    {"BloodPactConsumesTheNearestCorpse",
     [](SkillWorld& w) {
         w.Learn(SkillType::BloodPact, {100});
         // Twenty units away, to show that the corpse need not be close.
         auto corpse = w.Foe(50);
         corpse->State = CharacterState::Dead;
         w.World.DefeatedEnemies.push_back(corpse);
         w.Hero().Health = 1;
         w.Logic(SkillType::BloodPact);
         EXPECT_TRUE(corpse->HasBeenConsumed);
         EXPECT_NEAR(w.Hero().Health, 1 + w.Hero().SkillPower, 1e-9);
     }},
    {"PlagueNeverTakesAVictimBelowItsFloorAndStrikesEachOnce",
     [](SkillWorld& w) {
         w.Learn(SkillType::Plague, {1e6, 25});
         auto enemy = w.Foe(33, EnemySkill::HeavyAttack, 100);
         // Only the current health drops to 30, while the maximum stays at 100. The floor of 25 %
         // is taken from the maximum, so it lies at 25, and the huge damage may take only the last
         // 5 above it.
         enemy->Health = 30;
         w.Effect(SkillType::Plague);
         w.Step(0.05F, 60);
         EXPECT_DOUBLE_EQ(enemy->Health, 25);
     }},
};
INSTANTIATE_TEST_SUITE_P(BeaverAndRat, SkillCases, ::testing::ValuesIn(CasterCases),
                         [](const auto& info) { return info.param.Name; });

// ---- Weasel ----

const SkillCase WeaselCases[] = {
    {"ParryTurnsOneBlowBackAndADeadParryDoesNotHideALiveOne",
     [](SkillWorld& w) {
         w.Learn(SkillType::Parry, {200});
         auto enemy = w.Foe(31.45F);
         auto old = w.Effect(SkillType::Parry);
         w.Step();
         auto parry = w.Effect(SkillType::Parry); // the old one dies, still listed until the next step
         // Puts the new parry into the live list without a world step, which would have cleared
         // the dead one away. The list now holds the dead parry ahead of the live one, the order
         // in which a search that stops at the first match would fail. The waiting list is emptied
         // so the parry is not added twice.
         w.World.SkillEffects.push_back(parry);
         w.World.SkillEffectsToAdd.clear();
         ASSERT_TRUE(old->IsDead);
         w.NextDraws({0, 0.5, 0.9999}); // hit, factor 1, no block
         Attack attack = enemy->GetAttackResult(&w.Hero(), false, 1, 1, 1);
         EXPECT_EQ(attack.AttackResult, AttackResult::Parried);
         // The attacker's damage is rounded up first and then turned back at 200 %: 4.2 becomes 5
         // and returns as 10.
         EXPECT_DOUBLE_EQ(attack.Damage, std::ceil(enemy->WeaponDamage) * 2);
         EXPECT_TRUE(parry->IsDead);
     }},
    {"FireShrinksPerVictimAndStopsAtATank",
     [](SkillWorld& w) {
         w.Learn(SkillType::Fire, {100, 30, 20});
         auto a = w.Foe(32);
         auto b = w.Foe(34);
         auto tank = w.Foe(36, EnemySkill::TankMode);
         auto spared = w.Foe(38);
         auto fire = w.Effect(SkillType::Fire);
         w.Step(0.02F, 60);
         const double sp = w.Hero().SkillPower;
         EXPECT_NEAR(1000 - a->Health, sp, 1e-4);
         // Each victim takes 20 % off the flame, so with a skill power of 50 the first loses 50
         // and the second 40.
         EXPECT_NEAR(1000 - b->Health, sp * 0.8, 1e-4);
         // The tank is forced into its tank mode first, which softens the blow.
         EXPECT_EQ(tank->State, CharacterState::DoingSkill);
         EXPECT_GT(1000 - tank->Health, 0);
         // The enemy at 38 is within the fire's path but behind the tank, so untouched health
         // shows that the fire ended there and did not merely weaken.
         EXPECT_DOUBLE_EQ(spared->Health, 1000);
         EXPECT_TRUE(fire->IsDead);
     }},
    {"PlunderBlowsUpACorpseAfterItsFuse",
     [](SkillWorld& w) {
         w.Learn(SkillType::Plunder, {100, 3, 1});
         auto corpse = w.Foe(34);
         corpse->State = CharacterState::Dead;
         w.World.DefeatedEnemies.push_back(corpse);
         // Distances count from the corpse at 34, not from the hero: this enemy is two units away,
         // the other eleven.
         auto near = w.Foe(36);
         auto far = w.Foe(45);
         auto bomb = w.Effect(SkillType::Plunder);
         // The corpse is claimed as soon as the effect starts, but counts as consumed only after
         // the explosion. The claim marks it as taken while the fuse burns.
         EXPECT_TRUE(corpse->IsBeingConsumed);
         w.Step(0.1F, 15);
         EXPECT_TRUE(bomb->IsDead);
         EXPECT_NEAR(near->Health, 1000 - w.Hero().WeaponDamage, 1e-9);
         EXPECT_DOUBLE_EQ(far->Health, 1000);
         EXPECT_TRUE(corpse->HasBeenConsumed);
     }},
    {"KidneyStabKillsOnALuckyDrawElseBleeds",
     [](SkillWorld& w) {
         w.Learn(SkillType::KidneyStab, {100, 50});
         auto lucky = w.Foe(31.45F);
         w.Hero().InFrontOpponent = lucky.get();
         // The draw must be below the chance of 50 %, and 0.49 just is. The kill happens while the
         // effect is being added, so the effect is already dead when it is returned.
         w.NextDraws({0.49});
         auto stab = w.Effect(SkillType::KidneyStab);
         EXPECT_TRUE(stab->IsDead);
         EXPECT_LE(lucky->Health, 0);
         auto boss = w.Foe(32);
         boss->IsSuperBoss = true;
         w.Hero().InFrontOpponent = boss.get();
         // The super boss's 5 % replaces the skill's own 50 %, by which this draw would have
         // killed. The failed stab stays alive as a bleed.
         w.NextDraws({0.051}); // above the super boss's 5 %
         auto bleed = w.Effect(SkillType::KidneyStab);
         EXPECT_FALSE(bleed->IsDead);
         w.Step(0.25F, 5);
         EXPECT_LT(boss->Health, 1000);
     }},
    {"KidneyStabWhoseTargetFallsCancelsTheSkill",
     [](SkillWorld& w) {
         w.Learn(SkillType::KidneyStab, {100, 1});
         auto enemy = w.Foe(31.45F);
         w.Hero().InFrontOpponent = enemy.get();
         // Effect adds only the effect. The skill is marked as in use here, so that there is
         // something to cancel later.
         w.Hero().ActivateSkill(SkillType::KidneyStab);
         auto stab = w.Effect(SkillType::KidneyStab);
         w.Step();
         // The target falls to something other than the stab. The bleed has nothing left to work
         // on and must end the skill along with itself.
         enemy->Health = 0;
         w.Step();
         EXPECT_TRUE(stab->IsDead);
         EXPECT_FALSE(w.Hero().IsSkillInUse(SkillType::KidneyStab));
     }},
    {"AThousandCutsSpendsAChargeEvenOutOfReach",
     [](SkillWorld& w) {
         w.Learn(SkillType::AThousandCuts, {5, 100});
         auto enemy = w.Foe(31.45F);
         w.Hero().InFrontOpponent = enemy.get();
         auto cuts = w.Effect(SkillType::AThousandCuts);
         EXPECT_EQ(w.Hero().AttackCount, 5);
         w.Logic(SkillType::AThousandCuts);
         EXPECT_EQ(w.Hero().AttackCount, 4);
         // One cut deals the full weapon damage plus 100 % of skill power, so 20 and 30 would take
         // 50.
         EXPECT_NEAR(enemy->Health, 1000 - w.Hero().WeaponDamage - w.Hero().SkillPower, 1e-9);
         // Ten units away is out of reach. The swing then hits nothing but still costs its charge,
         // which takes the count from 4 to 3.
         enemy->TransformedPosition = 40;
         w.Logic(SkillType::AThousandCuts);
         EXPECT_EQ(w.Hero().AttackCount, 3);
         // The next update ends the skill although three charges are left.
         cuts->Update(0.02F);
         EXPECT_TRUE(cuts->IsDead);
     }},
};
INSTANTIATE_TEST_SUITE_P(Weasel, SkillCases, ::testing::ValuesIn(WeaselCases),
                         [](const auto& info) { return info.param.Name; });

// ---- enemies ----

const SkillCase EnemyCases[] = {
    {"ChargeRunsIntoTheHeroAndEndsOnce",
     [](SkillWorld& w) {
         SkillWorld::SetAbility(EnemySkill::Charge, {200});
         auto enemy = w.Foe(40, EnemySkill::Charge);
         // Foe sets the speed to zero, and a charge could not get anywhere without one.
         enemy->MoveSpeed = 4;
         enemy->WalkingDirection = -1;
         auto charge = w.Effect(*enemy, EnemySkill::Charge);
         int died = 0;
         w.Links += charge->Died.Connect([&](SkillEffect&) { ++died; });
         EXPECT_EQ(enemy->State, CharacterState::Charging);
         const double health = w.Hero().Health;
         // Only the charge is updated, so nothing else moves meanwhile. The limit of 200 passes,
         // ten seconds of play, makes a charge that never arrives fail instead of hang.
         for (int i = 0; i < 200 && !charge->IsDead; ++i) {
             charge->Update(0.05F);
         }
         EXPECT_TRUE(charge->IsDead);
         EXPECT_EQ(died, 1);
         EXPECT_LT(w.Hero().Health, health);
         EXPECT_EQ(enemy->State, CharacterState::StopCharging);
         // The enemy halts edge to edge with the hero at 30, even though a step of 0.05 seconds
         // would normally carry it past that point.
         EXPECT_NEAR(enemy->TransformedPosition, 30 + enemy->Size + w.Hero().Size, 1e-4);
     }},
    {"ChargeSideChangeAndBombEndOnAPlaneChange",
     [](SkillWorld& w) {
         auto charger = w.Foe(40, EnemySkill::Charge);
         auto sneak = w.Foe(38, EnemySkill::ChangeSides);
         auto bomber = w.Foe(45, EnemySkill::RangedBomber);
         charger->WalkingDirection = -1;
         auto charge = w.Effect(*charger, EnemySkill::Charge);
         auto dash = w.Effect(*sneak, EnemySkill::ChangeSides);
         auto bomb = w.Effect(*bomber, EnemySkill::RangedBomber);
         w.Step();
         // The event is raised without any real change of plane, so all three effects must end
         // because they listen for it, not because a position or lane has changed.
         w.World.PlaneChanged.Raise(w.World);
         EXPECT_TRUE(charge->IsDead);
         EXPECT_TRUE(dash->IsDead);
         EXPECT_TRUE(bomb->IsDead);
     }},
    {"ChangeSidesDashesPastTheHero",
     [](SkillWorld& w) {
         auto enemy = w.Foe(33, EnemySkill::ChangeSides);
         enemy->MoveSpeed = 4;
         auto dash = w.Effect(*enemy, EnemySkill::ChangeSides);
         for (int i = 0; i < 200 && !dash->IsDead; ++i) {
             dash->Update(0.05F);
         }
         EXPECT_TRUE(dash->IsDead);
         // Starting at 33, the enemy has to come out on the far side of the hero at 30, and it
         // goes back to idling rather than attacking.
         EXPECT_LT(enemy->TransformedPosition, 30);
         EXPECT_EQ(enemy->State, CharacterState::Idle);
     }},
    {"RangedAttackIsResolvedAsAnAttack",
     [](SkillWorld& w) {
         SkillWorld::SetAbility(EnemySkill::RangedAttack, {0, 20});
         auto enemy = w.Foe(38, EnemySkill::RangedAttack);
         enemy->WalkingDirection = -1;
         auto shot = w.Effect(*enemy, EnemySkill::RangedAttack);
         // The numbers are used up when the shot lands, so they are queued before the flight is
         // stepped. The hit goes through the same rolls as a blow at close range.
         w.NextDraws({0, 0.5, 0.9999}); // hit, factor 1, not blocked
         for (int i = 0; i < 100 && !shot->IsDead; ++i) {
             shot->Update(0.02F);
         }
         EXPECT_TRUE(shot->IsDead);
         EXPECT_LT(w.Hero().Health, w.Hero().MaxHealth);
     }},
    {"HeavyAndBuffedAttacksRollAndPreciseAttackCannotMiss",
     [](SkillWorld& w) {
         SkillWorld::SetAbility(EnemySkill::HeavyAttack, {300, 100});
         SkillWorld::SetAbility(EnemySkill::BuffedMode, {200});
         SkillWorld::SetAbility(EnemySkill::PreciseAttack, {150});
         auto enemy = w.Foe(31.45F);
         enemy->InFrontOpponent = &w.Hero();
         const double max = w.Hero().MaxHealth;
         // Every rolled attack takes three draws: hit, factor and block. The queue is filled again
         // before the second one, since the first has emptied it.
         w.NextDraws({0, 0.5, 0.9999});
         SkillWorld::Logic(*enemy, EnemySkill::HeavyAttack);
         const double afterHeavy = w.Hero().Health;
         EXPECT_LT(afterHeavy, max);
         w.NextDraws({0, 0.5, 0.9999});
         SkillWorld::Logic(*enemy, EnemySkill::BuffedMode);
         EXPECT_LT(w.Hero().Health, afterHeavy);
         const double afterBuffed = w.Hero().Health;
         // Nothing is queued for this one, because its hit does not depend on a roll. Each attack
         // is compared with the health left by the one before, so the order of the three matters.
         SkillWorld::Logic(*enemy, EnemySkill::PreciseAttack);
         EXPECT_LT(w.Hero().Health, afterBuffed);
     }},
    {"HealerHealsItselfFirst",
     [](SkillWorld& w) {
         SkillWorld::SetAbility(EnemySkill::Healer, {10});
         auto healer = w.Foe(40, EnemySkill::Healer);
         auto ally = w.Foe(41.5F);
         healer->Health = 500;
         ally->Health = 500;
         SkillWorld::Logic(*healer, EnemySkill::Healer);
         // The heal is 10 % of maximum health: 100 on top of 500. The ally beside it is just as
         // badly hurt and still gets nothing.
         EXPECT_DOUBLE_EQ(healer->Health, 600);
         EXPECT_DOUBLE_EQ(ally->Health, 500);
     }},
    {"ReviverReachesATenthBeyondItsRange",
     [](SkillWorld& w) {
         SkillWorld::SetAbility(EnemySkill::Reviver, {50});
         auto reviver = w.Foe(40, EnemySkill::Reviver);
         auto corpse = w.Foe(0);
         corpse->Health = 0;
         corpse->State = CharacterState::Dead;
         w.World.DefeatedEnemies.push_back(corpse);
         // The gap is measured between the edges of the two bodies, hence both sizes are added. At
         // 3.4 units the corpse is out of reach, and at 3.25 it is not, so the limit lies between
         // them.
         corpse->TransformedPosition = 40 + 3.4F + reviver->Size + corpse->Size;
         SkillWorld::Logic(*reviver, EnemySkill::Reviver);
         EXPECT_EQ(corpse->State, CharacterState::Dead);
         corpse->TransformedPosition = 40 + 3.25F + reviver->Size + corpse->Size;
         SkillWorld::Logic(*reviver, EnemySkill::Reviver);
         EXPECT_EQ(corpse->State, CharacterState::Reviving);
         // The corpse comes back with 50 % of its maximum of 1000, counted from zero.
         EXPECT_DOUBLE_EQ(corpse->Health, 500);
     }},
    {"PoisonTicksThreeTimesInFourSeconds",
     [](SkillWorld& w) {
         SkillWorld::SetAbility(EnemySkill::PoisonAttack, {10, 4});
         auto enemy = w.Foe(31.45F, EnemySkill::PoisonAttack);
         int ticks = 0;
         // Only damage marked as poison is counted, so a plain blow that reached the hero would
         // not distort the number.
         w.Links += w.Hero().DamageTaken.Connect(
             [&](Simulation::Battler&, const DamageEventArgs& e) { ticks += e.IsPoison ? 1 : 0; });
         auto poison = w.Effect(*enemy, EnemySkill::PoisonAttack);
         // Up to five seconds of play, more than the poison's four, so a fourth tick at the very
         // end would be noticed.
         for (int i = 0; i < 100 && !poison->IsDead; ++i) {
             poison->Update(0.05F);
         }
         EXPECT_EQ(ticks, 3);
     }},
    {"PoisonShotStartsAPoisonWithoutDamage",
     [](SkillWorld& w) {
         auto enemy = w.Foe(33, EnemySkill::PoisonAttackRanged);
         enemy->WalkingDirection = -1;
         int started = 0;
         w.Links += enemy->SkillStartedNoAnimation.Connect([&](Enemy&, const EnemySkillTypeEventArgs& e) {
             started += e.SkillType == EnemySkill::PoisonAttack ? 1 : 0;
         });
         auto shot = w.Effect(*enemy, EnemySkill::PoisonAttackRanged);
         for (int i = 0; i < 100 && !shot->IsDead; ++i) {
             shot->Update(0.02F);
         }
         EXPECT_EQ(started, 1);
         // The shot only announces the poison attack through the event. No listener here turns
         // this into an effect, so the hero must still have full health.
         EXPECT_DOUBLE_EQ(w.Hero().Health, w.Hero().MaxHealth);
     }},
    {"PreciseShotCannotMiss",
     [](SkillWorld& w) {
         SkillWorld::SetAbility(EnemySkill::PreciseAttackRanged, {100, -1});
         auto enemy = w.Foe(33, EnemySkill::PreciseAttackRanged);
         enemy->WalkingDirection = -1;
         auto shot = w.Effect(*enemy, EnemySkill::PreciseAttackRanged);
         for (int i = 0; i < 100 && !shot->IsDead; ++i) {
             shot->Update(0.05F);
         }
         // No draws are queued, and the damage is the weapon damage without rounding up, unlike an
         // attack that goes through the rolls.
         EXPECT_NEAR(w.Hero().Health, w.Hero().MaxHealth - enemy->WeaponDamage, 1e-9);
     }},
    {"BombLandsAboutEightAndAHalfUnitsAway",
     [](SkillWorld& w) {
         SkillWorld::SetAbility(EnemySkill::RangedBomber, {100, 1});
         auto enemy = w.Foe(39, EnemySkill::RangedBomber);
         auto bomb = w.Effect(*enemy, EnemySkill::RangedBomber);
         int steps = 0;
         // Steps of a millisecond make the count a clock for the flight: about 1700 steps are 1.70
         // seconds. The counter is declared outside the loop because it is read afterwards.
         for (; steps < 5000 && !bomb->IsDead; ++steps) {
             bomb->Update(0.001F);
         }
         EXPECT_NEAR(steps * 0.001, 1.70, 0.01);
         // The bomb comes down near 30.5, half a unit from the hero, who is close enough to be
         // hurt without a direct hit.
         EXPECT_NEAR(39 - bomb->X, 8.5, 0.05);
         EXPECT_LT(w.Hero().Health, w.Hero().MaxHealth);
     }},
    {"TankModeHasNoPartsOfItsOwn",
     [](SkillWorld&) {
         // Both parts are null, so the helpers above that call a skill's logic must not be used
         // with this ability.
         EXPECT_EQ(SkillWorld::Definition(EnemySkill::TankMode).SkillLogic, nullptr);
         EXPECT_EQ(SkillWorld::Definition(EnemySkill::TankMode).SkillEffectLogic, nullptr);
     }},
};
INSTANTIATE_TEST_SUITE_P(Enemies, SkillCases, ::testing::ValuesIn(EnemyCases),
                         [](const auto& info) { return info.param.Name; });

// ---- the framework ----

TEST(SkillFrameworkTest, AnEffectThatDiesInItsInitializeIsAddedAndRemovedAndNeverStepped) {
    SkillWorld w;
    w.Learn(SkillType::Plunder, {100, 3, 1});
    int added = 0;
    int removed = 0;
    w.Links += w.World.SkillEffectAdded.Connect([&](GameWorld&, const SkillTypeEventArgs&) { ++added; });
    w.Links += w.World.SkillEffectRemoved.Connect([&](GameWorld&, const SkillTypeEventArgs&) { ++removed; });
    auto bomb = w.Effect(SkillType::Plunder); // no corpse
    // With no corpse to blow up, the effect ends while it is being set up. It is still announced
    // as added, so that listeners get a removal for each addition.
    EXPECT_TRUE(bomb->IsDead);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 0);
    // The removal is reported by the world step, not by the death itself.
    w.Step();
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(w.World.SkillEffects.empty());
}

TEST(SkillFrameworkTest, EndingAChannelReturnsTheHeroAndStopsOnce) {
    SkillWorld w;
    w.Learn(SkillType::QuillStorm, {100, 1});
    auto storm = w.Effect(SkillType::QuillStorm);
    w.Hero().IsChanneling = true;
    int stopped = 0;
    w.Links +=
        w.Hero().SkillEffectStopped.Connect([&](Simulation::Hero&, const SkillTypeEventArgs&) { ++stopped; });
    storm->Die();
    // A second call has to be harmless, because an effect may be ended both by its own logic and
    // from outside. The counter must stay at one.
    storm->Die();
    EXPECT_FALSE(w.Hero().IsChanneling);
    EXPECT_EQ(w.Hero().State, CharacterState::StopChanneling);
    EXPECT_EQ(stopped, 1);
}

TEST(SkillFrameworkTest, EveryDefinitionCarriesItsParts) {
    SkillWorld w;
    int logics = 0;
    int effects = 0;
    for (const SkillDefinition* definition : SkillWorld::Stats().SkillDefinitionsFlat) {
        logics += definition->SkillLogic != nullptr ? 1 : 0;
        effects += definition->SkillEffectLogic != nullptr ? 1 : 0;
        // The pure buffs carry neither part; their effect is in the hero's stats.
        if (definition->SkillLogic == nullptr && definition->SkillEffectLogic == nullptr) {
            // Such a skill acts only while it is active, so without a duration it would do
            // nothing.
            EXPECT_GT(definition->BaseActiveTime, 0) << EnumName(definition->SkillType);
        }
    }
    for (const SkillDefinition& definition : SkillWorld::Stats().EnemySkillDefinitions) {
        logics += definition.SkillLogic != nullptr ? 1 : 0;
        effects += definition.SkillEffectLogic != nullptr ? 1 : 0;
    }
    // The totals cover hero skills and enemy abilities together. Whoever gives a skill a new part,
    // or takes one away, has to change these numbers as well.
    EXPECT_EQ(logics, 16);
    EXPECT_EQ(effects, 24);
}

TEST(SkillFrameworkTest, BuffsRaiseTheHerosStatsWhileActive) {
    SkillWorld w;
    const SkillType buffs[] = {SkillType::NaturesBlessing, SkillType::Inspire, SkillType::Rage,
                               SkillType::PrimalScream,    SkillType::Genius,  SkillType::DaringStance};
    for (const SkillType buff : buffs) {
        // Three values are given to every buff, whether or not it reads them all. Learn also
        // recalculates the stats, so the readings before must be taken after it.
        w.Learn(buff, {50, 50, 50});
        const auto before = std::array{w.Hero().WeaponDamage,
                                       w.Hero().SkillPower,
                                       w.Hero().MaxHealth,
                                       w.Hero().AttacksPerSecond,
                                       w.Hero().MoveSpeed,
                                       w.Hero().AttackAccuracy,
                                       w.Hero().Defense,
                                       w.Hero().GetHealthRegenPercentage(),
                                       w.Hero().GetManaRegenPercentage(),
                                       w.Hero().GetCriticalChance()};
        w.Hero().ActivateSkill(buff);
        const auto after = std::array{w.Hero().WeaponDamage,
                                      w.Hero().SkillPower,
                                      w.Hero().MaxHealth,
                                      w.Hero().AttacksPerSecond,
                                      w.Hero().MoveSpeed,
                                      w.Hero().AttackAccuracy,
                                      w.Hero().Defense,
                                      w.Hero().GetHealthRegenPercentage(),
                                      w.Hero().GetManaRegenPercentage(),
                                      w.Hero().GetCriticalChance()};
        // The whole arrays are compared, so a change in one of the ten values is enough, whichever
        // stat the buff works on.
        EXPECT_NE(before, after) << EnumName(buff);
        // Cancelled before the next pass, so that each buff is measured without the one before it.
        w.Hero().CancelSkill(buff);
    }
}

TEST(SkillFrameworkTest, EstimateOfAnUnlearnedSkill) {
    SkillWorld w;
    const auto result =
        Simulation::Skills::SkillCalculators::SkillCalculator::EstimateSkill(w.Hero(), SkillType::Fire);
    EXPECT_EQ(result.Damage, 0);
    // An unlearned skill still gets a cooldown of one, not zero, next to its zero damage.
    EXPECT_EQ(result.Cooldown, 1);
    w.Learn(SkillType::Plague, {10});
    const auto plague =
        Simulation::Skills::SkillCalculators::SkillCalculator::EstimateSkill(w.Hero(), SkillType::Plague);
    // The bonus value enters as a plain factor, not as a percentage. With a cooldown of 8 and a
    // skill power of 20 the estimate is 8 × 20 × 10 × 0.75 = 1200.
    EXPECT_DOUBLE_EQ(plague.Damage, plague.Cooldown * w.Hero().SkillPower * 10 * 0.75);
}

} // namespace
} // namespace Brindlemoor::Testing
