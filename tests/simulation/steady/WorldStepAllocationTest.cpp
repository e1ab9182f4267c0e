// The world's step in the steady state of a quest allocates nothing. A program of its own, because it
// counts every allocation of the process.

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> Allocations{0};

} // namespace

// malloc and free behind new and delete, which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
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

namespace Brindlemoor::Simulation {
namespace {

using Managers::StatsManager;

TEST(WorldStepAllocationTest, AQuestInProgressStepsWithoutAllocating) {
    CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(5); });
    Managers::RandomManager::Instance().Initialize();
    StatsManager::Instance().Initialize({});

    GameWorld world;
    world.Hero = std::make_unique<Hero>(world);
    world.CreateNewReincarnationRecord();
    auto quest = std::make_shared<Quest>();
    quest->Availability.Key = "Forest_1";
    quest->TimeOfDay = TimeOfDay::Dusk;
    quest->FirstZoneDifficulty = 1;
    quest->Objectives.push_back(QuestObjective{.Category = QuestObjectiveCategory::DefeatAllBosses});
    quest->Maze =
        MazeCreator().CreateMaze(MazeAlgorithm::GrowingTree, StatsManager::MAZE_CELL_COUNT_HORIZONTAL,
                                 StatsManager::MAZE_CELL_COUNT_VERTICAL);
    quest->SpawnEnemiesAndItems(world);
    quest->FinalizeObjectives();
    world.ChooseCurrentQuest(quest);
    world.Hero->SetState(CharacterState::Idle);
    world.Hero->MaxHealth = world.Hero->Health = 1e12;

    constexpr float dt = 1.0F / 60;
    for (int i = 0; i < 600; ++i) {
        world.Update(dt);
    }
    const long before = Allocations.load();
    ASSERT_GT(before, 0); // the count sees the allocations of the set-up
    for (int i = 0; i < 3600; ++i) {
        world.Update(dt);
    }
    EXPECT_EQ(Allocations.load() - before, 0);
    EXPECT_GT(quest->AllEnemies.size(), 50U);
    CryptoRandom::UseSourceFactory({});
}

} // namespace
} // namespace Brindlemoor::Simulation
