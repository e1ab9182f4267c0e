// The world's frame step during a full quest: a generated maze with its enemies, chests and items,
// the hero standing in its first corridor while the rest of the maze wanders.

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/allocation/CountingAllocator.h"

#include <benchmark/benchmark.h>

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
    const long before = Testing::AllocationCount();
    for (auto _ : state) {
        world.Update(dt);
    }
    const long allocations = Testing::AllocationCount() - before;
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
