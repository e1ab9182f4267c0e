#pragma once
// One kind of enemy in the roster: its name, where and when it may appear, and what it is. The
// quests it is assigned to are filled once at start-up and only read afterwards.

#include "simulation/Types.h"
#include "support/OrderedMap.h"

#include <string>

namespace Brindlemoor::Simulation {

struct EnemyAvailability {
    // Also the kind's key among the translated enemy names.
    std::string Name;
    // Empty would mean every location; every kind has at least one.
    OrderedSet<QuestLocation> Locations;
    // Quest key to the times of day at which the kind is assigned to that quest.
    OrderedMap<std::string, OrderedSet<Simulation::TimeOfDay>> Quests;
    bool SuperBoss = false;
    Simulation::TimeOfDay TimeOfDay{};
    // Music names the kind is limited to; empty limits nothing.
    OrderedSet<std::string> Musics;
    // Zone codes of quest slots the kind is limited to; empty means every zone.
    OrderedSet<std::string> Zones;
    int FaceIndex = 0;
    EnemyCategory Category{};
    EnemySkill Ability{};
    float Size = 0;
    Simulation::EnemySpecial EnemySpecial{};

    // How many of the six times of day are set.
    [[nodiscard]] int TimeOfDayCount() const;
};

} // namespace Brindlemoor::Simulation
