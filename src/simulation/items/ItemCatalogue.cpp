#include "simulation/items/ItemCatalogue.h"

#include <atomic>

namespace Brindlemoor::Simulation {

namespace {
// Installed on the start-up worker and read on the main thread afterwards.
std::atomic<ItemCatalogue*> installed{nullptr};
} // namespace

ItemCatalogue* ItemCatalogue::Current() {
    return installed.load(std::memory_order_acquire);
}

void ItemCatalogue::Install(ItemCatalogue* catalogue) {
    installed.store(catalogue, std::memory_order_release);
}

} // namespace Brindlemoor::Simulation
