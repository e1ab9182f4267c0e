#pragma once
// One slot of the world map: where a quest lies, when it is offered and how hard it is.

#include "simulation/Types.h"

#include <string>

namespace Brindlemoor::Simulation {

struct QuestAvailability {
    Simulation::QuestLocation QuestLocation{};
    std::string Key;
    float WorldX = 0;
    float WorldY = 0;
    std::string Music;
    std::string Zone;
    int ArmyRank = 0;
    bool IsActive = false;
    int Order = 0;
};

} // namespace Brindlemoor::Simulation
