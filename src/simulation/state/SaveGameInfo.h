#pragma once
// The summary shown for a save slot; the save-slot code fills it from the world when it saves.

#include "simulation/Types.h"

#include <string>

namespace Brindlemoor::Simulation {

struct SaveGameInfo {
    // The hero's name.
    std::string CharactarName;
    double Level = 0;
    // The slot, 0 to 2.
    int SaveGameId = 0;
    bool IsHardcore = false;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
};

} // namespace Brindlemoor::Simulation
