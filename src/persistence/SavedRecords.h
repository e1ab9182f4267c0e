#pragma once
// The JSON of the saved records: the world of a save game, a slot summary and the shared settings.
// Each record's members are described once in SavedRecords.cpp, for writing and reading alike. The
// readers repair what the format allows and refuse, with SaveFormatError, anything that the live
// objects could not hold safely.

#include "simulation/state/SaveGameInfo.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Brindlemoor::Simulation {
class AppState;
class GameWorld;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Persistence {

class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Deeper JSON than this is refused before it is read.
inline constexpr int MaximumNestingDepth = 64;

std::string WriteGameWorld(const Simulation::GameWorld& world);
// The hero is linked to the new world and its quest under way too; derived stats are not computed.
std::unique_ptr<Simulation::GameWorld> ReadGameWorld(std::string_view json);

std::string WriteSaveGameInfo(const Simulation::SaveGameInfo& info);
Simulation::SaveGameInfo ReadSaveGameInfo(std::string_view json);

std::string WriteAppState(const Simulation::AppState& state);
std::unique_ptr<Simulation::AppState> ReadAppState(std::string_view json);

// "dd-MM-yyyy HH:mm:ssZ" in UTC, whole seconds.
std::string FormatSaveDate(std::chrono::system_clock::time_point time);
std::chrono::system_clock::time_point ParseSaveDate(std::string_view text);

} // namespace Brindlemoor::Persistence
