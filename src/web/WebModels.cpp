/*
 * Writes the web records as JSON text and reads them back, with one member list per record serving
 * both directions. A Describe overload hands each member's wire name and reference to an io
 * object: Writer puts the member into a JSON object, Reader looks it up in one. Both call Describe
 * again for records held in vectors, so nested records need no code of their own. Reading ends in
 * std::invalid_argument whether the text does not parse, is nested too deep or holds a member of
 * the wrong kind.
 */
#include "web/WebModels.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace Brindlemoor::Simulation::ServerCommunication::Models {
namespace {

using Json = nlohmann::ordered_json;

// Each record names its members once, in order, for writing and reading.
template <class Io> void Describe(Io& io, AccountModel& r) {
    // These strings are the wire names, matched exactly on reading. Their order is the order in
    // the text, because ordered_json keeps members as they were inserted.
    io("Username", r.Username);
    io("Password", r.Password);
    io("ConfirmPassword", r.ConfirmPassword);
}
template <class Io> void Describe(Io& io, RegisterModel& r) {
    io("Email", r.Email);
    io("Password", r.Password);
    io("ConfirmPassword", r.ConfirmPassword);
}
template <class Io> void Describe(Io& io, AuthenticationResult& r) {
    io("access_token", r.access_token);
    io("expires_in", r.expires_in);
}
template <class Io> void Describe(Io& io, PlayerLeaderboard& r) {
    io("LeaderboardTypeId", r.LeaderboardTypeId);
    io("Number", r.Number);
    io("Zeroes", r.Zeroes);
}
template <class Io> void Describe(Io& io, Player& r) {
    io("Name", r.Name);
    io("Banned", r.Banned);
    io("PlayerLeaderboards", r.PlayerLeaderboards);
}
template <class Io> void Describe(Io& io, PlayerState& r) {
    io("GameState", r.GameState);
    io("AppState", r.AppState);
    io("Name", r.Name);
}
template <class Io> void Describe(Io& io, LeaderboardEntry& r) {
    io("PlayerName", r.PlayerName);
    io("Score", r.Score);
    io("Position", r.Position);
}
template <class Io> void Describe(Io& io, Leaderboard& r) {
    io("Name", r.Name);
    io("Entries", r.Entries);
}

// Lets Encode and Decode pick the element-by-element branch at compile time; std::string does not
// match.
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

struct Writer {
    Json& Out;
    template <class T> static Json Encode(const T& value) {
        // bool counts as arithmetic, so it is written here as true or false.
        if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
            return value;
        } else if constexpr (IsVector<T>::value) {
            // A default Json is null; starting from an array makes an empty vector come out as [].
            Json list = Json::array();
            for (const auto& element : value) {
                list.push_back(Encode(element));
            }
            return list;
        } else {
            Json object = Json::object();
            Writer writer{object};
            // Describe takes a non-const record because Reader fills it through the same list.
            // Writer receives each member as const, so nothing is written through the cast.
            Describe(writer,
                     const_cast<T&>(value)); // NOLINT(cppcoreguidelines-pro-type-const-cast): read only
            return object;
        }
    }
    template <class T> void operator()(const char* name, const T& value) { Out[name] = Encode(value); }
};

// Members the service leaves out keep their empty values; members of the wrong kind refuse the body.
struct Reader {
    const Json& In;
    template <class T> static void Decode(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            value = json.get<std::string>();
        } else if constexpr (std::is_same_v<T, bool>) {
            // bool is also an integral type, so this branch has to stand before the integer one. A
            // number such as 1 is refused here, not converted.
            value = json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            // get would convert without complaint, 2.7 to 2 and true to 1, so the kind is checked
            // first.
            if (!json.is_number_integer()) {
                throw std::invalid_argument("An integer was expected.");
            }
            value = json.get<T>();
        } else if constexpr (IsVector<T>::value) {
            value.clear();
            for (const auto& element : json) {
                // A new element each round, so members missing from one entry do not take over the
                // values of the entry before.
                typename T::value_type one{};
                Decode(element, one);
                value.push_back(std::move(one));
            }
        } else {
            // find on anything but an object reports nothing found, so without this check a bare
            // number or a list would pass as a record of empty values.
            if (!json.is_object()) {
                throw std::invalid_argument("A JSON object was expected.");
            }
            Reader reader{json};
            Describe(reader, value);
        }
    }
    // A null member counts as left out. Names in the JSON that no Describe lists are never looked
    // up, so extra members do no harm.
    template <class T> void operator()(const char* name, T& value) {
        const auto found = In.find(name);
        if (found != In.end() && !found->is_null()) {
            Decode(*found, value);
        }
    }
};

template <class T> std::string Write(const T& record) {
    return Writer::Encode(record).dump();
}

// The service's records nest three deep; an answer far deeper is hostile or broken, and is refused
// before it is built.
constexpr int MaximumNesting = 64;

template <class T> void Read(std::string_view text, T& record) {
    try {
        const Json json = Json::parse(
            text.begin(), text.end(), [](int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
                // The outermost value has depth 0. In a Player, the list is at depth 1, its
                // entries at 2 and their numbers at 3. This exception is not a Json::exception, so
                // it passes the handler below with its own message.
                if (depth > MaximumNesting) {
                    throw std::invalid_argument("The answer is nested more than " +
                                                std::to_string(MaximumNesting) + " deep.");
                }
                // Returning false would drop the value from the result.
                return true;
            });
        // Decoding goes into a new record, so a failure halfway leaves the caller's untouched, and
        // members left out become empty instead of keeping the caller's old values.
        T read{};
        Reader::Decode(json, read);
        record = std::move(read);
    } catch (const Json::exception& failure) {
        // Parse errors, empty text included, and failed conversions by get arrive here, so callers
        // need not know the JSON library's exceptions.
        throw std::invalid_argument(std::string("The answer does not fit: ") + failure.what());
    }
}

} // namespace

// Defines the pair of functions that the header declares for a record. A new record needs a
// Describe overload, a line below and a line in the header's list.
#define BRINDLEMOOR_WEB_RECORD(Record)                                                                       \
    std::string ToJsonText(const Record& record) {                                                           \
        return Write(record);                                                                                \
    }                                                                                                        \
    void FromJsonText(std::string_view text, Record& record) {                                               \
        Read(text, record);                                                                                  \
    }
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
