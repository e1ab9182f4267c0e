// The world's frame step during a full quest: a generated maze with its enemies, chests and items,
// the hero standing in its first corridor while the rest of the maze wanders.

#include "support/CryptoRandom.h"
#include "support/allocation/CountingAllocator.h"
#include "support/allocation/SteadyQuest.h"

#include <benchmark/benchmark.h>

namespace Brindlemoor {
namespace {

using namespace Simulation;

void WorldStep(benchmark::State& state) {
    auto steady = Testing::MakeSteadyQuest(96, TimeOfDay::MidDay);
    GameWorld& world = *steady.World;
    const auto& quest = steady.Quest;
    constexpr float dt = Testing::SteadyQuest::FrameSeconds;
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
