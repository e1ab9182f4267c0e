// The world's frame step during a full quest: a generated maze with its enemies, chests and items,
// the hero standing in its first corridor while the rest of the maze wanders.

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> Allocations{0};

} // namespace

// Counts every allocation of the program, so that the step can show it allocates nothing. The pair
// below is malloc and free behind new and delete, which the compiler cannot see through.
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

namespace Brindlemoor {
namespace {

using namespace Simulation;
using Managers::StatsManager;

void WorldStep(benchmark::State& state) {
    CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(96); });
    Managers::RandomManager::Instance().Initialize();
    StatsManager::Instance().Initialize({});

    GameWorld world;
    world.Hero = std::make_unique<Hero>(world);
    world.CreateNewReincarnationRecord();
    auto quest = std::make_shared<Quest>();
    quest->Availability.Key = "Forest_1";
    quest->TimeOfDay = TimeOfDay::MidDay;
    quest->FirstZoneDifficulty = 1;
    quest->Objectives.push_back(QuestObjective{.Category = QuestObjectiveCategory::DefeatAllBosses});
    quest->Maze =
        MazeCreator().CreateMaze(MazeAlgorithm::GrowingTree, StatsManager::MAZE_CELL_COUNT_HORIZONTAL,
                                 StatsManager::MAZE_CELL_COUNT_VERTICAL);
    quest->SpawnEnemiesAndItems(world);
    quest->FinalizeObjectives();
    world.ChooseCurrentQuest(quest);
    world.Hero->SetState(CharacterState::Idle);
    // The hero cannot be hurt here, so the step stays a steady fight-free frame.
    world.Hero->MaxHealth = world.Hero->Health = 1e12;

    constexpr float dt = 1.0F / 60;
    for (int i = 0; i < 600; ++i) {
        world.Update(dt); // settle: lists reach their sizes
    }
    const long before = Allocations.load();
    for (auto _ : state) {
        world.Update(dt);
    }
    const long allocations = Allocations.load() - before;
    state.counters["entities"] = static_cast<double>(
        1 + quest->AllEnemies.size() + quest->TreasureChests.size() + quest->QuestObjectiveItems.size());
    state.counters["corridor"] = static_cast<double>(world.TransformedEntities.size());
    state.counters["allocations_per_step"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    CryptoRandom::UseSourceFactory({});
}
BENCHMARK(WorldStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Brindlemoor
