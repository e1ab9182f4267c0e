#pragma once
// The settings shared by all save games.

#include "simulation/state/GameOptions.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Simulation {

class Achievement;

class AppState {
public:
    // The version text shown in the menus.
    static constexpr std::string_view AppVersion = "v0.8.7.5";

    std::string Language = "en-US";
    Simulation::InputOptions InputOptions;
    Simulation::VideoOptions VideoOptions{.IsFullScreen = true};
    Simulation::SoundOptions SoundOptions;
    Simulation::GameplayOptions GameplayOptions;
    // The achievements of all save games, filled by the achievement list on loading.
    std::vector<std::shared_ptr<Achievement>> Achievements;
    // Written by the save code.
    std::chrono::system_clock::time_point SavedTime{};
};

} // namespace Brindlemoor::Simulation
