#pragma once
// The statistics of one life of the hero. The world keeps the current one up to date; closed records
// never change again, but for the pantheon's numbering and the reincarnation scene's move of StartDate.

#include "simulation/Types.h"
#include "simulation/state/Face.h"
#include "simulation/vices/Vice.h"
#include "support/EnumInfo.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace Brindlemoor::Simulation {

class Hero;

class ReincarnationRecord {
public:
    using Clock = std::chrono::system_clock;

    Clock::time_point StartDate = Clock::now();
    // Empty while the life runs.
    std::optional<Clock::time_point> EndDate;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    double Level = 0;
    double Zone = 0;
    double Bones = 0;
    double EnemiesKilled = 0;
    double BossesKilled = 0;
    double SuperBossesKilled = 0;
    double DamageDealt = 0;
    // The part of DamageDealt dealt by critical hits.
    double CriticalDamageDealt = 0;
    double DamageReceived = 0;
    std::int64_t QuestsCompleted = 0;
    // Orbs from defeated bosses; quest orb rewards are not counted.
    double OrbsGained = 0;
    double ReincarnationPoints = 0;
    double ReincarnationLevels = 0;
    EnumArray<EquipSlot, double> ItemsCraftedPerSlot{};
    EnumArray<ItemQuality, double> ItemsCraftedPerQuality{};
    EnumArray<GemCategory, double> GemsFound{};
    // Runes found on defeated enemies.
    double Symbols = 0;
    // The hero's face at the end of the life.
    Simulation::Face Face;
    std::vector<Vice> Vices;

    // Not saved: the pantheon numbers the finished lives of each rodent type 1, 2, 3, ... by end date.
    int RodentSequence = 0;

    // Closes the life: the end date, the hero's face and the vices it carried.
    void Finalize(const Hero& hero);
};

} // namespace Brindlemoor::Simulation
