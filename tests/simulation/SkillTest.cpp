// Each hero skill and enemy ability at work in a small corridor: the scene's calls at the effect frame
// and the logic frame are made as the clips would make them, then the world is stepped.

#include "QuestWorld.h"
#include "simulation/characters/Construct.h"
#include "simulation/characters/SkeletonWarrior.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/skills/EffectLogic.h"
#include "simulation/skills/SkillCalculator.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillLogic.h"
#include "simulation/stats/ConstantFunction.h"

#include <gtest/gtest.h>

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
    SkillWorld() : SavedHero(Stats().SkillBonusFunctions), SavedEnemy(Stats().EnemySkillBonusFunctions) {
        Hero().WalkingDirection = 1;
        Hero().Health = Hero().MaxHealth;
    }
    ~SkillWorld() {
        World.ResetBetweenScenes();
        Stats().SkillBonusFunctions = SavedHero;
        Stats().EnemySkillBonusFunctions = SavedEnemy;
    }
    SkillWorld(const SkillWorld&) = delete;
    SkillWorld& operator=(const SkillWorld&) = delete;

    static StatsManager& Stats() { return StatsManager::Instance(); }

    // Owns the skill at level 1 with these bonus values.
    void Learn(SkillType skill, std::initializer_list<double> values) {
        auto& row = Stats().SkillBonusFunctions[static_cast<std::size_t>(skill)];
        row.clear();
        for (const double value : values) {
            row.push_back(std::make_shared<ConstantFunction>(value));
        }
        Hero().SkillLevels[skill] = 1;
        Hero().CalculateAllStats();
        Hero().Health = Hero().MaxHealth;
        Hero().Mana = Hero().MaxMana;
    }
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
            std::size_t live = 0;
            for (const auto& effect : Scratch) {
                live += effect->IsDead ? 0 : 1;
            }
            if (live >= static_cast<std::size_t>(Hero().GetMaxSimultaneous(definition))) {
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
        Definition(skill).SkillLogic->PerformSkill(Hero(), Definition(skill),
                                                   placed.value_or(Hero().TransformedPosition));
    }
    std::shared_ptr<SkillEffect> Effect(Enemy& enemy, EnemySkill ability) {
        return World.AddSkillEffect(enemy, Definition(ability), enemy.TransformedPosition, 0, enemy.Level);
    }
    static void Logic(Enemy& enemy, EnemySkill ability) {
        Definition(ability).SkillLogic->PerformSkill(enemy, Definition(ability), enemy.TransformedPosition);
    }
    void Step(float dt = 0.02F, int times = 1) {
        for (int i = 0; i < times; ++i) {
            World.Update(dt);
        }
    }
    int Hits(SkillType skill) {
        int count = 0;
        for (const SkillType hit : SkillHits) {
            count += hit == skill ? 1 : 0;
        }
        return count;
    }
    void CountHits() {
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

struct SkillCase {
    std::string Name;
    std::function<void(SkillWorld&)> Run;
};

class SkillCases : public ::testing::TestWithParam<SkillCase> {};

TEST_P(SkillCases, DoesItsJob) {
    SkillWorld world;
    GetParam().Run(world);
}

// ---- Mouse ----

const SkillCase MouseCases[] = {
    {"DoubleStrikeRollsAndMultiplies",
     [](SkillWorld& w) {
         w.Learn(SkillType::DoubleStrike, {200});
         auto enemy = w.Foe(31.45F);
         w.Hero().InFrontOpponent = enemy.get();
         w.NextDraws({0, 0.99, 0.5}); // hit, no critical, factor 1
         w.Logic(SkillType::DoubleStrike);
         EXPECT_DOUBLE_EQ(enemy->Health, 1000 - std::ceil(w.Hero().WeaponDamage) * 2);
     }},
    {"DoubleStrikeHitTurnsAMissIntoAnOrdinaryHit",
     [](SkillWorld& w) {
         w.Learn(SkillType::DoubleStrike, {100});
         auto item = std::make_shared<EquippableItem>();
         item->EquipSlot = EquipSlot::Amulet;
         item->SpecialEffects.push_back(
             {.Category = SpecialEffectCategory::DoubleStrikeHit, .Amount = 1, .Max = 0});
         w.Hero().EquipItem(item);
         auto enemy = w.Foe(31.45F);
         w.Hero().InFrontOpponent = enemy.get();
         w.NextDraws({0.9999, 0.5}); // a miss, then the ordinary factor 1
         w.CountHits();
         w.Logic(SkillType::DoubleStrike);
         EXPECT_DOUBLE_EQ(enemy->Health, 1000 - std::ceil(w.Hero().WeaponDamage));
         EXPECT_EQ(w.Hits(SkillType::DoubleStrike), 1);
     }},
    {"FearReachesBothSidesAndNotBeyondEvenWithAStaleLaneIndex",
     [](SkillWorld& w) {
         w.Learn(SkillType::Fear, {0, 100});
         auto ahead = w.Foe(36);
         auto behind = w.Foe(24);
         auto far = w.Foe(60);
         w.Step();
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
         enemy->OldTransformedPosition = 45;
         enemy->TransformedPosition = 35; // passed over the trap in one step
         trap->Update(0.02F);
         ASSERT_EQ(trap->Battler.Get(), enemy.get());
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
             w.Step();
         }
         EXPECT_TRUE(traps[0]->IsDead);
         for (int i = 1; i < 6; ++i) {
             EXPECT_FALSE(traps[static_cast<std::size_t>(i)]->IsDead);
         }
     }},
    {"AssassinateDancesOverEachEnemyOnceAndReturns",
     [](SkillWorld& w) {
         w.Learn(SkillType::Assassinate, {3, 100});
         auto a = w.Foe(33);
         auto b = w.Foe(27);
         auto dance = w.Effect(SkillType::Assassinate);
         EXPECT_TRUE(w.Hero().IsStealthed);
         for (int i = 0; i < 4 && !dance->IsDead; ++i) {
             w.Step();
             w.Logic(SkillType::Assassinate);
         }
         w.Step();
         EXPECT_TRUE(dance->IsDead);
         EXPECT_LT(a->Health, 1000);
         EXPECT_LT(b->Health, 1000);
         EXPECT_DOUBLE_EQ(a->Health, b->Health);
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
         dance->Die(); // as the channel button or a replacement does
         EXPECT_FALSE(w.Hero().IsStealthed);
         EXPECT_EQ(w.Hero().AttackCount, 0);
     }},
};
INSTANTIATE_TEST_SUITE_P(Mouse, SkillCases, ::testing::ValuesIn(MouseCases),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace Brindlemoor::Testing
