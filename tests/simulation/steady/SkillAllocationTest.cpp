// The world step with live skill effects must not allocate once it has settled: every new and delete of
// this test program is counted, which is why it has a program of its own.

#include "simulation/QuestWorld.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"

#include "support/allocation/CountingAllocator.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using Managers::StatsManager;

TEST(SkillAllocationTest, TheWorldStepWithLiveEffectsAllocatesNothing) {
    QuestWorld w;
    auto& hero = w.Hero();
    hero.WalkingDirection = 1;
    const SkillType skills[] = {SkillType::StarShower, SkillType::Curse,      SkillType::QuillStorm,
                                SkillType::Parry,      SkillType::Plague,     SkillType::MagicBeam,
                                SkillType::MouseTrap,  SkillType::DoubleImage};
    for (const SkillType skill : skills) {
        hero.SkillLevels[skill] = 1;
    }
    hero.CalculateAllStats();
    hero.Mana = 1e9;
    for (float position : {33.0F, 36.0F, 26.0F}) {
        auto enemy = w.AddEnemy(position);
        enemy->Health = enemy->MaxHealth = 1e12;
        enemy->State = CharacterState::Idle;
        enemy->IsTargetable = true;
        // They stand and do not strike back, so that nothing ends the effects meanwhile.
        enemy->MoveSpeed = 0;
        enemy->AttacksPerSecond = 0.001;
        enemy->AttackDelay = 1e9;
        enemy->Ability = EnemySkill::TankMode;
    }
    for (const SkillType skill : skills) {
        const SkillDefinition& definition = *StatsManager::Instance().GetSkillDefinition(skill);
        w.World.AddSkillEffect(hero, definition, hero.TransformedPosition + 2, 0, 1);
    }
    hero.IsChanneling = true;
    for (int i = 0; i < 20; ++i) {
        w.World.Update(0.05F);
    }
    const long before = Testing::AllocationCount();
    for (int i = 0; i < 50; ++i) {
        w.World.Update(0.05F);
    }
    EXPECT_EQ(Testing::AllocationCount() - before, 0);
    int live = 0;
    for (const auto& effect : w.World.SkillEffects) {
        live += effect->IsDead ? 0 : 1;
        EXPECT_FALSE(effect->IsDead) << EnumName(effect->SkillDefinition->SkillType);
    }
    EXPECT_GE(live, 5);
    w.World.ResetBetweenScenes();
}

} // namespace
} // namespace Brindlemoor::Testing
