#pragma once
// One row of the enemy roster: a kind of enemy, where and when it may appear and what it is.

#include "simulation/Types.h"
#include "support/OrderedMap.h"

#include <string>

namespace Brindlemoor::Simulation {

struct EnemyAvailability {
    std::string Name;
    // Where the kind may appear; empty would mean everywhere.
    OrderedSet<QuestLocation> Locations;
    // Quest key to the times of day at which the kind is assigned to that quest.
    OrderedMap<std::string, OrderedSet<Simulation::TimeOfDay>> Quests;
    bool SuperBoss = false;
    // The times of day at which the kind may appear, as flags.
    Simulation::TimeOfDay TimeOfDay{};
    // Musics and zones the kind is limited to; empty limits nothing.
    OrderedSet<std::string> Musics;
    OrderedSet<std::string> Zones;
    int FaceIndex = 0;
    EnemyCategory Category{};
    EnemySkill Ability{};
    float Size = 0;
    Simulation::EnemySpecial EnemySpecial{};

    // How many of the six times of day the kind may appear at.
    [[nodiscard]] int TimeOfDayCount() const;
};

} // namespace Brindlemoor::Simulation
