// Building every balance table at start-up: recipes, skill definitions, the enemy roster, its
// assignment to a full world map of quest slots, the stat curves, the item catalogue with the rune
// recipes, and the vice catalogue.

#include "rules/ItemsManager.h"
#include "rules/StatsManager.h"
#include "rules/ViceManager.h"
#include "simulation/quests/QuestAvailability.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace Brindlemoor;
using namespace Brindlemoor::Simulation;

// Six slots for each of the twenty army ranks, spread over the locations and zones.
std::vector<QuestAvailability> WorldMap() {
    constexpr std::array zones{"NAN", "NAC", "NAS", "NAW",  "SAN", "SAC", "SAS", "AFN", "AFE",
                               "AFC", "AFW", "AFS", "MDE",  "RUS", "EUS", "EUC", "EUE", "EUN",
                               "EUW", "ASE", "ASS", "ASSE", "GRE", "PSW", "AUS", "ICE"};
    std::vector<QuestAvailability> slots;
    for (int rank = 0; rank < 20; ++rank) {
        for (int order = 0; order < 6; ++order) {
            const auto index = static_cast<std::size_t>(rank * 6 + order);
            QuestAvailability slot;
            slot.Key = "Slot" + std::to_string(index);
            slot.QuestLocation = EnumValues<QuestLocation>()[index % EnumCount<QuestLocation>()];
            slot.Zone = zones[(index * 7) % zones.size()];
            slot.ArmyRank = rank;
            slot.Order = order;
            slot.IsActive = true;
            slots.push_back(slot);
        }
    }
    return slots;
}

void BuildCatalogues(benchmark::State& state) {
    const std::vector<QuestAvailability> slots = WorldMap();
    for (auto _ : state) {
        Managers::StatsManager stats;
        stats.Initialize(slots);
        benchmark::DoNotOptimize(stats.EnemyAvailabilities.data());
    }
}
BENCHMARK(BuildCatalogues)->Unit(benchmark::kMillisecond);

void BuildItemCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        Managers::ItemsManager items;
        items.CreateItemDefinitions();
        items.CreateRuneRecipes();
        benchmark::DoNotOptimize(items.ItemDefinitions.data());
    }
}
BENCHMARK(BuildItemCatalogue)->Unit(benchmark::kMillisecond);

void BuildViceCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        Managers::ViceManager vices;
        vices.CreateVices();
        benchmark::DoNotOptimize(vices.ViceDefinitions.data());
    }
}
BENCHMARK(BuildViceCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
