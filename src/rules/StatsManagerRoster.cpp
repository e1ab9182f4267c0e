// The roster of the 147 enemy kinds, in the order that the assignment to quests walks.

#include "rules/StatsManager.h"

#include <string_view>
#include <vector>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

struct RosterRow {
    std::string_view Key;
    bool SuperBoss = false;
    TimeOfDay Times{};
    int Face = 0;
    EnemyCategory Category{};
    EnemySkill Ability{};
    float Size = 0;
    EnemySpecial Species{};
    std::vector<QuestLocation> Locations;
    std::vector<std::string_view> Zones;
};

// The times of day a kind keeps to.
constexpr TimeOfDay Always = TimeOfDay::Dawn | TimeOfDay::SunRise | TimeOfDay::MidDay | TimeOfDay::SunSet |
                             TimeOfDay::Dusk | TimeOfDay::Midnight;
constexpr TimeOfDay NotMidDay = Always & ~TimeOfDay::MidDay;
constexpr TimeOfDay NotMidnight = Always & ~TimeOfDay::Midnight;
constexpr TimeOfDay Daytime = TimeOfDay::SunRise | TimeOfDay::MidDay | TimeOfDay::SunSet;
constexpr TimeOfDay Twilight = TimeOfDay::Dawn | TimeOfDay::SunRise | TimeOfDay::SunSet | TimeOfDay::Dusk;
constexpr TimeOfDay DawnToSunSet =
    TimeOfDay::Dawn | TimeOfDay::SunRise | TimeOfDay::MidDay | TimeOfDay::SunSet;

std::vector<RosterRow> RosterRows() {
    using enum QuestLocation;
    using enum EnemyCategory;
    using enum EnemySkill;
    using enum EnemySpecial;
    // clang-format off
    return {
        {.Key = "Alien",         .SuperBoss = true, .Times = Always,       .Face = 147, .Category = Tanky,     .Ability = PreciseAttackRanged, .Size = 0.8F,   .Species = Wild,                                .Locations = {City, Grassland}},
        {.Key = "ApeMan",        .SuperBoss = true, .Times = Always,       .Face = 40,  .Category = Vicious,   .Ability = HeavyAttack,         .Size = 1.65F,  .Species = Human | Wild,                        .Locations = {City, Jungle}},
        {.Key = "Aquatic",       .SuperBoss = true, .Times = Always,       .Face = 144, .Category = Hyper,     .Ability = PoisonAttack,        .Size = 1.4F,   .Species = Reptile | Wild,                      .Locations = {Beach, CruiseShip}},
        {.Key = "Aquatic2",      .SuperBoss = true, .Times = Always,       .Face = 145, .Category = Hyper,     .Ability = Healer,              .Size = 1.0F,   .Species = Reptile | Human | Wild,              .Locations = {Beach, Jungle}},
        {.Key = "Athlete",                          .Times = Always,       .Face = 122, .Category = Hyper,     .Ability = HeavyAttack,         .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, CruiseShip}},
        {.Key = "Badger",                           .Times = NotMidDay,    .Face = 21,  .Category = Hyper,     .Ability = Reviver,             .Size = 0.85F,  .Species = Vermin | Wild,                       .Locations = {Cave, Desert, Snow, Mountain, Sewer}, .Zones = {"NAN", "NAC", "NAS", "AFE", "AFC", "AFW", "MDE", "RUS", "EUS", "EUC", "EUE", "EUN", "EUW", "ASE", "ASS"}},
        {.Key = "Bear",                             .Times = Always,       .Face = 15,  .Category = Tanky,     .Ability = HeavyAttack,         .Size = 1.0F,   .Species = Wild,                                .Locations = {Cave, Forest, Snow, Mountain},        .Zones = {"NAN", "NAC", "RUS"}},
        {.Key = "Bee",                              .Times = Daytime,      .Face = 18,  .Category = Hardened,  .Ability = PoisonAttack,        .Size = 0.55F,  .Species = Bug | Flying | Wild | Invertebrate,  .Locations = {City, CruiseShip, Beach, Grassland, Desert, Volcano, Jungle, Mountain}},
        {.Key = "Bigfoot",       .SuperBoss = true, .Times = Always,       .Face = 140, .Category = Tanky,     .Ability = HeavyAttack,         .Size = 1.6F,   .Species = Human | Wild,                        .Locations = {Mountain, Forest}},
        {.Key = "Birdy",         .SuperBoss = true, .Times = Always,       .Face = 138, .Category = Tanky,     .Ability = Charge,              .Size = 0.7F,   .Species = Bird | Wild,                         .Locations = {Jungle, Sewer}},
        {.Key = "BigSlug",       .SuperBoss = true, .Times = Always,       .Face = 141, .Category = Tanky,     .Ability = PoisonAttack,        .Size = 1.3F,   .Species = Bug | Wild | Invertebrate,           .Locations = {Sewer, Cave}},
        {.Key = "Black Pig",                        .Times = NotMidnight,  .Face = 45,  .Category = Hyper,     .Ability = Charge,              .Size = 0.8F,   .Species = Swine | Domesticated,                .Locations = {Grassland, Volcano, Jungle},          .Zones = {"ASS", "ASE", "ASSE"}},
        {.Key = "Blob",          .SuperBoss = true, .Times = Always,       .Face = 146, .Category = Tanky,     .Ability = HeavyAttack,         .Size = 1.4F,   .Species = Human | Wild,                        .Locations = {City, Sewer}},
        {.Key = "Chupacabra",    .SuperBoss = true, .Times = Always,       .Face = 150, .Category = Vicious,   .Ability = BuffedMode,          .Size = 1.4F,   .Species = Reptile | Wild,                      .Locations = {Grassland, Mountain}},
        {.Key = "Cobra",         .SuperBoss = true, .Times = Always,       .Face = 135, .Category = Speedster, .Ability = PoisonAttack,        .Size = 1.0F,   .Species = Reptile | Wild,                      .Locations = {Desert, Jungle}},
        {.Key = "Desert Boss",   .SuperBoss = true, .Times = Always,       .Face = 46,  .Category = Hyper,     .Ability = Reviver,             .Size = 1.35F,  .Species = Wild,                                .Locations = {Desert, Sewer}},
        {.Key = "Desert Deer",                      .Times = NotMidnight,  .Face = 38,  .Category = Speedster, .Ability = Charge,              .Size = 0.8F,   .Species = Deer | Wild,                         .Locations = {Desert},                              .Zones = {"NAC", "NAS"}},
        {.Key = "Dingo",                            .Times = Always,       .Face = 41,  .Category = Accurate,  .Ability = BuffedMode,          .Size = 0.8F,   .Species = Canine | Wild,                       .Locations = {Cave, Grassland, Desert, Mountain},   .Zones = {"AUS"}},
        {.Key = "Dinosaur",      .SuperBoss = true, .Times = Always,       .Face = 137, .Category = Vicious,   .Ability = HeavyAttack,         .Size = 0.8F,   .Species = Reptile | Flying | Wild,             .Locations = {Volcano, Jungle}},
        {.Key = "Golum",         .SuperBoss = true, .Times = Always,       .Face = 152, .Category = Hyper,     .Ability = Charge,              .Size = 0.9F,   .Species = Human | Wild,                        .Locations = {Sewer, Forest}},
        {.Key = "IceKing",       .SuperBoss = true, .Times = Always,       .Face = 136, .Category = Hyper,     .Ability = PreciseAttack,       .Size = 0.8F,   .Species = Human | Wild,                        .Locations = {Snow, Forest}},
        {.Key = "Mushroom",      .SuperBoss = true, .Times = Always,       .Face = 134, .Category = Speedster, .Ability = Healer,              .Size = 0.95F,  .Species = Wild,                                .Locations = {Forest, Volcano}},
        {.Key = "PlantMan",      .SuperBoss = true, .Times = Always,       .Face = 52,  .Category = Accurate,  .Ability = RangedAttack,        .Size = 1.125F, .Species = Wild,                                .Locations = {Forest, Cave}},
        {.Key = "Polar Fox",                        .Times = NotMidDay,    .Face = 25,  .Category = Accurate,  .Ability = BuffedMode,          .Size = 0.8F,   .Species = Canine | Wild,                       .Locations = {Snow, Mountain},                      .Zones = {"NAN", "EUN", "RUS", "GRE"}},
        {.Key = "RedCrab",       .SuperBoss = true, .Times = Always,       .Face = 139, .Category = Hardened,  .Ability = PreciseAttack,       .Size = 1.5F,   .Species = Wild | Invertebrate,                 .Locations = {City, Sewer}},
        {.Key = "ReptileBoss",   .SuperBoss = true, .Times = Always,       .Face = 17,  .Category = Hardened,  .Ability = BuffedMode,          .Size = 1.8F,   .Species = Reptile | Wild,                      .Locations = {Volcano, Sewer}},
        {.Key = "Scarecrow",     .SuperBoss = true, .Times = Always,       .Face = 142, .Category = Vicious,   .Ability = Reviver,             .Size = 1.0F,   .Species = Wild,                                .Locations = {Grassland, City}},
        {.Key = "Skelpirate",    .SuperBoss = true, .Times = Always,       .Face = 148, .Category = Accurate,  .Ability = RangedAttack,        .Size = 1.0F,   .Species = Human | Domesticated,                .Locations = {CruiseShip, Beach, Sewer}},
        {.Key = "StoneTurtle",   .SuperBoss = true, .Times = Always,       .Face = 149, .Category = Tanky,     .Ability = TankMode,            .Size = 1.6F,   .Species = Reptile | Wild,                      .Locations = {Sewer, Volcano}},
        {.Key = "Tiger",                            .Times = Daytime,      .Face = 6,   .Category = Vicious,   .Ability = HeavyAttack,         .Size = 0.8F,   .Species = Feline | Wild,                       .Locations = {Grassland, Desert, Volcano, Jungle},  .Zones = {"ASS", "ASSE"}},
        {.Key = "Yeti",          .SuperBoss = true, .Times = Always,       .Face = 5,   .Category = Tanky,     .Ability = RangedBomber,        .Size = 1.35F,  .Species = Wild,                                .Locations = {Snow, Mountain}},
        {.Key = "Zebra",                            .Times = Daytime,      .Face = 109, .Category = Speedster, .Ability = Charge,              .Size = 0.85F,  .Species = Wild,                                .Locations = {Grassland, Desert, Jungle, Forest},   .Zones = {"AFS", "AFE", "AFC", "AFW"}},
        {.Key = "Zombie",        .SuperBoss = true, .Times = Always,       .Face = 143, .Category = Vicious,   .Ability = ChangeSides,         .Size = 1.2F,   .Species = Human | Wild,                        .Locations = {City, CruiseShip}},
    };
    // clang-format on
}

} // namespace

void StatsManager::CreateEnemyAvailabilities() {
    EnemyAvailabilities.clear();
    for (const RosterRow& row : RosterRows()) {
        EnemyAvailability kind;
        kind.FaceIndex = row.Face;
        kind.EnemySpecial = row.Species;
        kind.SuperBoss = row.SuperBoss;
        kind.TimeOfDay = row.Times;
        kind.Name = row.Key;
        for (const QuestLocation location : row.Locations) {
            kind.Locations.Add(location);
        }
        kind.Category = row.Category;
        for (const std::string_view zone : row.Zones) {
            kind.Zones.Add(std::string(zone));
        }
        kind.Ability = row.Ability;
        kind.Size = row.Size;
        EnemyAvailabilities.push_back(std::move(kind));
    }
}

} // namespace Brindlemoor::Managers
