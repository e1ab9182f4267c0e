#pragma once
// The soak run: the real game under the harness, played by the auto-player for a stretch of game time.

#include "simulation/Types.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Brindlemoor::Soak {

struct SoakSettings {
    Simulation::RodentType Rodent = Simulation::RodentType::Mouse;
    double Minutes = 1;
    std::uint64_t Seed = 1;
    std::filesystem::path DataDirectory;
    // Game minutes between a save, a return to the main menu and the resumption of the slot.
    double MinutesBetweenReloads = 10;
};

struct SoakResult {
    int QuestsWon = 0;
    int Deaths = 0;
    double Level = 0;
    int ArmyRank = 0;
    int Errors = 0;
    int Stalls = 0;
    // Game seconds a wall-clock second.
    double Speed = 0;
    double PeakMib = 0;
    bool StartFailed = false;
};

// Frames in which nothing that matters changes before the run counts a stall: two minutes of game.
constexpr long long StallFrames = 7200;

[[nodiscard]] bool ParseRodent(std::string_view name, Simulation::RodentType& rodent);
SoakResult Run(const SoakSettings& settings);
[[nodiscard]] std::string ToJson(const SoakResult& result);

} // namespace Brindlemoor::Soak
