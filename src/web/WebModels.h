#pragma once
// The records of the web service: accounts, players, their saved states and leaderboards. They go over
// the wire as JSON objects with these member names.

#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Simulation::ServerCommunication::Models {

struct AccountModel {
    std::string Username;
    std::string Password;
    std::string ConfirmPassword;
};

struct RegisterModel {
    std::string Email;
    std::string Password;
    std::string ConfirmPassword;
};

struct AuthenticationResult {
    std::string access_token; // NOLINT(readability-identifier-naming): the service's own name
    int expires_in = 0;       // NOLINT(readability-identifier-naming): seconds
};

struct PlayerLeaderboard {
    int LeaderboardTypeId = 0;
    int Number = 0;
    int Zeroes = 0;
};

struct Player {
    std::string Name;
    bool Banned = false;
    std::vector<PlayerLeaderboard> PlayerLeaderboards;
};

struct PlayerState {
    std::string GameState;
    std::string AppState;
    std::string Name;
};

struct LeaderboardEntry {
    std::string PlayerName;
    std::string Score;
    int Position = 0;
};

struct Leaderboard {
    std::string Name;
    std::vector<LeaderboardEntry> Entries;
};

// The JSON text of a record, and a record from JSON text; reading throws std::invalid_argument on text
// that does not parse or does not fit the record.
#define BRINDLEMOOR_WEB_RECORD(Record)                                                                       \
    std::string ToJsonText(const Record& record);                                                            \
    void FromJsonText(std::string_view text, Record& record);
BRINDLEMOOR_WEB_RECORD(AccountModel)
BRINDLEMOOR_WEB_RECORD(RegisterModel)
BRINDLEMOOR_WEB_RECORD(AuthenticationResult)
BRINDLEMOOR_WEB_RECORD(PlayerLeaderboard)
BRINDLEMOOR_WEB_RECORD(Player)
BRINDLEMOOR_WEB_RECORD(PlayerState)
BRINDLEMOOR_WEB_RECORD(LeaderboardEntry)
BRINDLEMOOR_WEB_RECORD(Leaderboard)
#undef BRINDLEMOOR_WEB_RECORD

} // namespace Brindlemoor::Simulation::ServerCommunication::Models
