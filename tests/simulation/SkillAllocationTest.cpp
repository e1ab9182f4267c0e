// The world step with live skill effects must not allocate once it has settled: every new and delete of
// this test program is counted.

#include "QuestWorld.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by the static initialisers of other files are counted
// correctly too. Only differences between two readings mean something, never the total.
std::atomic<long> Allocations{0};
} // namespace

// Every form of new and delete is replaced, so that the sanitizers see malloc paired with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer null for zero bytes, which would look like a failure here, so an empty
    // request asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards to the single-object form, so an array counts as one allocation, not two.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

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
    // Channelling uses up mana. This much cannot run dry within the 70 steps, so the channelled
    // effects stay alive.
    hero.Mana = 1e9;
    for (float position : {33.0F, 36.0F, 26.0F}) {
        auto enemy = w.AddEnemy(position);
        // Enough health that no blow in the run kills an enemy, since a death would end or
        // redirect effects and bring work of its own.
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
    // Twenty steps of 0.05 make one second of warm-up. The first step moves the new effects into
    // the live list, and containers reach their working size before the count is read.
    for (int i = 0; i < 20; ++i) {
        w.World.Update(0.05F);
    }
    const long before = Allocations.load();
    // Two and a half seconds are measured, long enough for effects that tick every half second to
    // tick several times.
    for (int i = 0; i < 50; ++i) {
        w.World.Update(0.05F);
    }
    EXPECT_EQ(Allocations.load() - before, 0);
    int live = 0;
    for (const auto& effect : w.World.SkillEffects) {
        live += effect->IsDead ? 0 : 1;
        EXPECT_FALSE(effect->IsDead) << EnumName(effect->SkillDefinition->SkillType);
    }
    // The loop above would pass on an empty list, so this floor proves that effects were really
    // running while nothing was allocated.
    EXPECT_GE(live, 5);
    w.World.ResetBetweenScenes();
}

} // namespace
} // namespace Brindlemoor::Testing
