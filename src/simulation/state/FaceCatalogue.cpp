#include "simulation/state/FaceCatalogue.h"

#include <atomic>

namespace Brindlemoor::Simulation {

namespace {
// Installed on the start-up worker and read on the main thread afterwards.
std::atomic<FaceCatalogue*> installed{nullptr};
} // namespace

FaceCatalogue* FaceCatalogue::Current() {
    return installed.load(std::memory_order_acquire);
}

void FaceCatalogue::Install(FaceCatalogue* catalogue) {
    installed.store(catalogue, std::memory_order_release);
}

} // namespace Brindlemoor::Simulation
