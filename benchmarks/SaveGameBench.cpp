// Saving and loading a late game: the records written as JSON and packed, and read back with the
// hero's stats computed. The disk is left out; it is the same for any format. A run over its budget
// of processor time per save or load fails.

#include "../tests/persistence/LateGame.h"
#include "persistence/SaveText.h"
#include "persistence/SavedRecords.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace Brindlemoor;

// Processor milliseconds per iteration since `start`.
double CpuMilliseconds(std::clock_t start, benchmark::IterationCount iterations) {
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC /
           static_cast<double>(iterations);
}

void CheckBudget(benchmark::State& state, std::clock_t start, double budgetMs) {
    const double spent = CpuMilliseconds(start, state.iterations());
    state.counters["cpu_ms"] = spent;
    if (spent > budgetMs) {
        state.SkipWithError("over the processor budget");
    }
}

void SaveLateGame(benchmark::State& state) {
    const auto world = Testing::MakeLateGame();
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        std::string packed = Extensions::EncryptString(Persistence::WriteGameWorld(*world));
        benchmark::DoNotOptimize(packed);
    }
    CheckBudget(state, start, 16);
}
BENCHMARK(SaveLateGame)->Unit(benchmark::kMillisecond);

void LoadLateGame(benchmark::State& state) {
    const std::string packed =
        Extensions::EncryptString(Persistence::WriteGameWorld(*Testing::MakeLateGame()));
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        auto world = Persistence::ReadGameWorld(Extensions::DecryptString(packed));
        world->Hero->CalculateAllStats();
        benchmark::DoNotOptimize(world);
    }
    CheckBudget(state, start, 30);
}
BENCHMARK(LoadLateGame)->Unit(benchmark::kMillisecond);

} // namespace
