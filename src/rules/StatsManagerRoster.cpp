// The roster of the 147 enemy kinds, in the order that the assignment to quests walks.

#include "rules/StatsManager.h"

#include <string_view>
#include <vector>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

// One line of the table below, in a form that can be written by hand; CreateEnemyAvailabilities
// turns it into an EnemyAvailability. The rows name their fields with designated initializers,
// which must follow the order of declaration, so moving a field here breaks the rows until they
// are reordered too. A field that a row leaves out takes the default given here. The rows use this
// for SuperBoss and Zones.
struct RosterRow {
    // A view of a string literal, which lives as long as the program, so the row need not own the
    // text. A key put together at run time would leave the view dangling. The text becomes the
    // Name of the kind, spaces and trailing digits included, so "Desert Wolf" and "DesertWolf"
    // would be two different names. Nothing here checks that keys are unique.
    std::string_view Key;
    // Decides which of the two passes of AssignEnemiesToQuests handles the kind, and with it which
    // pair of limits applies. Ordinary rows leave it out and get false. The super boss rows of
    // this table are out at all times and name no zones, so their locations are the only
    // restriction that their rows set.
    bool SuperBoss = false;
    // A set of flags, tested one time of day at a time with HasFlag. The number of flags also
    // weighs in the ranking of kinds: with 8 fitting quests, Daytime gives 24 chances, Twilight
    // 32, NotMidDay 40 and Always 48, and the kind with fewer chances is offered first. A row
    // without Times would have no flag set and would not enter a candidate list.
    TimeOfDay Times{};
    // Becomes FaceIndex. It is independent of the place of the row: the first row has 147 and Bat
    // has 0. The numbers in use have gaps, such as 129 to 133, and run up to 152, beyond the
    // number of rows, so neither the row index nor the roster size can stand in for it. No two
    // rows share a number at present, though nothing here enforces that.
    int Face = 0;
    // A single value per kind, unlike Species, which combines several. The assignment to quests
    // does not look at it, so changing it leaves the places and times of a kind as they are.
    EnemyCategory Category{};
    // The one skill of the kind. It belongs to the same enum that indexes the tables of
    // CreateEnemySkillBonusFunctions, so a new skill used here needs a row there as well. Bee, for
    // example, has PoisonAttack, whose first curve gives 25 at level 1 and 30 at level 11.
    EnemySkill Ability{};
    // Copied unchanged into the kind. The rows range from 0.5 for the smallest animals to 1.8 for
    // ReptileBoss. The default of 0 lies outside that range and marks no special case here, so a
    // new row should state its size.
    float Size = 0;
    // Flags joined with |, since a kind can belong to several groups at once: Bee is Bug, Flying,
    // Wild and Invertebrate. Code that reads it has to test single flags, because a comparison
    // with Bug alone would miss Bee.
    EnemySpecial Species{};
    // The kind may be assigned to a quest whose location is any one of these. Qualifies takes an
    // empty list as no restriction, so a row that forgot its locations would fit everywhere, not
    // nowhere. Each present row names at least one. More locations mean more fitting quests, which
    // moves the kind back in the candidate lists.
    std::vector<QuestLocation> Locations;
    // Zone codes compared as text with the zone of the quest. A mistyped code compiles and simply
    // fails to match, which can leave the kind with fewer quests or none. A row without zones fits
    // every zone. The restriction adds to the one by location: Camel needs a Desert quest that
    // also lies in AFN, MDE or ASE.
    std::vector<std::string_view> Zones;
};

// The times of day a kind keeps to.
constexpr TimeOfDay Always = TimeOfDay::Dawn | TimeOfDay::SunRise | TimeOfDay::MidDay | TimeOfDay::SunSet |
                             TimeOfDay::Dusk | TimeOfDay::Midnight;
// The complement alone would also set bits that belong to no time of day; the & with Always keeps
// just the five wanted ones. Kinds with this mask are left out of the candidate lists for MidDay
// and compete at the other five times.
constexpr TimeOfDay NotMidDay = Always & ~TimeOfDay::MidDay;
// Built like NotMidDay, with Midnight as the one time taken out. Both masks count five times, so
// two kinds that fit the same quests and differ only in this mask have equal totals, and roster
// order decides between them.
constexpr TimeOfDay NotMidnight = Always & ~TimeOfDay::Midnight;
// The narrowest of these masks, with three times. Fewer chances put its kinds ahead of others that
// fit the same quests: for 10 quests the total is 30, against 60 for Always.
constexpr TimeOfDay Daytime = TimeOfDay::SunRise | TimeOfDay::MidDay | TimeOfDay::SunSet;
// The four times around night and noon, without MidDay and Midnight. Kinds such as Deer and Quail
// are thus absent from the candidate lists at both extremes of the day.
constexpr TimeOfDay Twilight = TimeOfDay::Dawn | TimeOfDay::SunRise | TimeOfDay::SunSet | TimeOfDay::Dusk;
// Also four times, but it holds MidDay where Twilight holds Dusk. Chicken, Rooster and Turkey use
// it, so they weigh as much as a Twilight kind with the same number of quests while being offered
// at different hours.
constexpr TimeOfDay DawnToSunSet =
    TimeOfDay::Dawn | TimeOfDay::SunRise | TimeOfDay::MidDay | TimeOfDay::SunSet;

// The order of the rows has an effect. It becomes the order of the roster, which settles ties
// between kinds with equal totals in CountPosssibleQuestsForEnemies, so moving a row can change
// which kinds a quest gets. Adding a row can do the same, as the new kind takes places that others
// would have filled. The using enum lines bring four enums into one scope, and an enumerator name
// found in two of them would not compile. Times, locations and zones govern the assignment only:
// the last resort in GetEnemyAvailability draws from the whole roster without looking at them.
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
        {.Key = "Bat",                              .Times = NotMidDay,    .Face = 0,   .Category = Speedster, .Ability = ChangeSides,         .Size = 0.55F,  .Species = Flying | Wild,                       .Locations = {Cave, Forest, Jungle, Sewer, City, Volcano}},
        {.Key = "Bear",                             .Times = Always,       .Face = 15,  .Category = Tanky,     .Ability = HeavyAttack,         .Size = 1.0F,   .Species = Wild,                                .Locations = {Cave, Forest, Snow, Mountain},        .Zones = {"NAN", "NAC", "RUS"}},
        {.Key = "BeaverEnemy",                      .Times = NotMidnight,  .Face = 1,   .Category = Tanky,     .Ability = TankMode,            .Size = 0.9F,   .Species = Rodent | Wild,                       .Locations = {Forest, Mountain, Snow}},
        {.Key = "Bee",                              .Times = Daytime,      .Face = 18,  .Category = Hardened,  .Ability = PoisonAttack,        .Size = 0.55F,  .Species = Bug | Flying | Wild | Invertebrate,  .Locations = {City, CruiseShip, Beach, Grassland, Desert, Volcano, Jungle, Mountain}},
        {.Key = "Beetle",                           .Times = Always,       .Face = 2,   .Category = Hardened,  .Ability = PoisonAttackRanged,  .Size = 0.55F,  .Species = Bug | Wild | Invertebrate,           .Locations = {Forest, Jungle, Desert, Cave, Grassland, Savanna, Volcano}},
        {.Key = "Bigfoot",       .SuperBoss = true, .Times = Always,       .Face = 140, .Category = Tanky,     .Ability = HeavyAttack,         .Size = 1.6F,   .Species = Human | Wild,                        .Locations = {Mountain, Forest}},
        {.Key = "Birdy",         .SuperBoss = true, .Times = Always,       .Face = 138, .Category = Tanky,     .Ability = Charge,              .Size = 0.7F,   .Species = Bird | Wild,                         .Locations = {Jungle, Sewer}},
        {.Key = "BigSlug",       .SuperBoss = true, .Times = Always,       .Face = 141, .Category = Tanky,     .Ability = PoisonAttack,        .Size = 1.3F,   .Species = Bug | Wild | Invertebrate,           .Locations = {Sewer, Cave}},
        {.Key = "Black Pig",                        .Times = NotMidnight,  .Face = 45,  .Category = Hyper,     .Ability = Charge,              .Size = 0.8F,   .Species = Swine | Domesticated,                .Locations = {Grassland, Volcano, Jungle},          .Zones = {"ASS", "ASE", "ASSE"}},
        {.Key = "Blob",          .SuperBoss = true, .Times = Always,       .Face = 146, .Category = Tanky,     .Ability = HeavyAttack,         .Size = 1.4F,   .Species = Human | Wild,                        .Locations = {City, Sewer}},
        {.Key = "Boar",                             .Times = NotMidDay,    .Face = 3,   .Category = Vicious,   .Ability = Charge,              .Size = 0.9F,   .Species = Swine | Wild,                        .Locations = {Forest, Grassland, Mountain},         .Zones = {"EUW", "EUC", "EUE", "EUS", "RUS", "ASE", "ASS"}},
        {.Key = "Bull",                             .Times = NotMidnight,  .Face = 4,   .Category = Vicious,   .Ability = Charge,              .Size = 1.25F,  .Species = Domesticated,                        .Locations = {Grassland, Mountain, City}},
        {.Key = "Camel",                            .Times = Daytime,      .Face = 7,   .Category = Hardened,  .Ability = RangedAttack,        .Size = 1.3F,   .Species = Domesticated,                        .Locations = {Desert},                              .Zones = {"AFN", "MDE", "ASE"}},
        {.Key = "Canary",                           .Times = NotMidnight,  .Face = 8,   .Category = Hyper,     .Ability = Healer,              .Size = 0.5F,   .Species = Bird | Flying | Domesticated,        .Locations = {City, CruiseShip, Cave}},
        {.Key = "Cat",                              .Times = Always,       .Face = 9,   .Category = Speedster, .Ability = PreciseAttack,       .Size = 0.6F,   .Species = Feline | Domesticated,               .Locations = {City, Sewer}},
        {.Key = "Chicken",                          .Times = DawnToSunSet, .Face = 10,  .Category = Accurate,  .Ability = RangedBomber,        .Size = 0.55F,  .Species = Bird | Domesticated,                 .Locations = {Grassland, City, Mountain}},
        {.Key = "Chipmunk",                         .Times = NotMidnight,  .Face = 11,  .Category = Speedster, .Ability = ChangeSides,         .Size = 0.5F,   .Species = Rodent | Wild,                       .Locations = {Forest, Mountain},                    .Zones = {"NAN", "NAC", "NAW", "RUS", "ASE"}},
        {.Key = "Chupacabra",    .SuperBoss = true, .Times = Always,       .Face = 150, .Category = Vicious,   .Ability = BuffedMode,          .Size = 1.4F,   .Species = Reptile | Wild,                      .Locations = {Grassland, Mountain}},
        {.Key = "CityGirl",                         .Times = Always,       .Face = 12,  .Category = Accurate,  .Ability = Healer,              .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, Beach, CruiseShip}},
        {.Key = "CityGirl2",                        .Times = Always,       .Face = 13,  .Category = Speedster, .Ability = BuffedMode,          .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, Beach, CruiseShip}},
        {.Key = "Cobra",         .SuperBoss = true, .Times = Always,       .Face = 135, .Category = Speedster, .Ability = PoisonAttack,        .Size = 1.0F,   .Species = Reptile | Wild,                      .Locations = {Desert, Jungle}},
        {.Key = "Cockroach",                        .Times = NotMidDay,    .Face = 14,  .Category = Hardened,  .Ability = Reviver,             .Size = 0.5F,   .Species = Bug | Vermin | Invertebrate,         .Locations = {Sewer, City, CruiseShip, Cave}},
        {.Key = "Cow",                              .Times = NotMidnight,  .Face = 16,  .Category = Tanky,     .Ability = Healer,              .Size = 1.3F,   .Species = Domesticated,                        .Locations = {Grassland, Mountain}},
        {.Key = "Crab",                             .Times = Always,       .Face = 19,  .Category = Hardened,  .Ability = PreciseAttack,       .Size = 0.6F,   .Species = Wild | Invertebrate,                 .Locations = {Beach, CruiseShip, Sewer}},
        {.Key = "Crocodile",                        .Times = Always,       .Face = 20,  .Category = Vicious,   .Ability = HeavyAttack,         .Size = 1.5F,   .Species = Reptile | Wild,                      .Locations = {Jungle, Grassland, Savanna, Desert},  .Zones = {"AFE", "AFC", "AFW", "AFS", "AFN"}},
        {.Key = "Crocodile2",                       .Times = NotMidDay,    .Face = 22,  .Category = Tanky,     .Ability = TankMode,            .Size = 1.6F,   .Species = Reptile | Wild,                      .Locations = {Jungle, Beach, Sewer},                .Zones = {"ASS", "ASSE", "AUS", "NAS"}},
        {.Key = "CruiseGirl",                       .Times = Always,       .Face = 23,  .Category = Accurate,  .Ability = Healer,              .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {CruiseShip, Beach}},
        {.Key = "CruiseGirl2",                      .Times = Always,       .Face = 24,  .Category = Hyper,     .Ability = RangedBomber,        .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {CruiseShip, Beach, City}},
        {.Key = "Deer",                             .Times = Twilight,     .Face = 26,  .Category = Speedster, .Ability = ChangeSides,         .Size = 0.9F,   .Species = Deer | Wild,                         .Locations = {Forest, Mountain, Grassland}},
        {.Key = "Desert Boss",   .SuperBoss = true, .Times = Always,       .Face = 46,  .Category = Hyper,     .Ability = Reviver,             .Size = 1.35F,  .Species = Wild,                                .Locations = {Desert, Sewer}},
        {.Key = "Desert Deer",                      .Times = NotMidnight,  .Face = 38,  .Category = Speedster, .Ability = Charge,              .Size = 0.8F,   .Species = Deer | Wild,                         .Locations = {Desert},                              .Zones = {"NAC", "NAS"}},
        {.Key = "Desert Lizard",                    .Times = Daytime,      .Face = 27,  .Category = Speedster, .Ability = PreciseAttackRanged, .Size = 0.6F,   .Species = Reptile | Wild,                      .Locations = {Desert, Volcano, Cave}},
        {.Key = "Desert Wolf",                      .Times = NotMidDay,    .Face = 28,  .Category = Vicious,   .Ability = BuffedMode,          .Size = 0.8F,   .Species = Canine | Wild,                       .Locations = {Desert, Mountain},                    .Zones = {"MDE", "AFN", "ASS"}},
        {.Key = "Dingo",                            .Times = Always,       .Face = 41,  .Category = Accurate,  .Ability = BuffedMode,          .Size = 0.8F,   .Species = Canine | Wild,                       .Locations = {Cave, Grassland, Desert, Mountain},   .Zones = {"AUS"}},
        {.Key = "Dinosaur",      .SuperBoss = true, .Times = Always,       .Face = 137, .Category = Vicious,   .Ability = HeavyAttack,         .Size = 0.8F,   .Species = Reptile | Flying | Wild,             .Locations = {Volcano, Jungle}},
        {.Key = "Donkey",                           .Times = NotMidnight,  .Face = 29,  .Category = Vicious,   .Ability = HeavyAttack,         .Size = 1.0F,   .Species = Domesticated,                        .Locations = {Grassland, Mountain, Desert}},
        {.Key = "Duck",                             .Times = NotMidnight,  .Face = 30,  .Category = Hyper,     .Ability = ChangeSides,         .Size = 0.55F,  .Species = Bird | Flying | Wild,                .Locations = {Grassland, Forest, City, Beach}},
        {.Key = "Dude",                             .Times = Always,       .Face = 31,  .Category = Vicious,   .Ability = BuffedMode,          .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, Beach, CruiseShip}},
        {.Key = "Dude2",                            .Times = NotMidDay,    .Face = 32,  .Category = Hyper,     .Ability = RangedAttack,        .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, Sewer, Beach}},
        {.Key = "Elephant",                         .Times = Daytime,      .Face = 33,  .Category = Tanky,     .Ability = HeavyAttack,         .Size = 1.6F,   .Species = Wild,                                .Locations = {Grassland, Savanna, Jungle},          .Zones = {"AFE", "AFC", "AFW", "AFS"}},
        {.Key = "Elephant2",                        .Times = NotMidnight,  .Face = 34,  .Category = Tanky,     .Ability = TankMode,            .Size = 1.5F,   .Species = Domesticated,                        .Locations = {Jungle, Grassland, Forest},           .Zones = {"ASS", "ASSE"}},
        {.Key = "Executive",                        .Times = Always,       .Face = 35,  .Category = Accurate,  .Ability = RangedAttack,        .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, CruiseShip}},
        {.Key = "Executive2",                       .Times = Always,       .Face = 36,  .Category = Hardened,  .Ability = RangedBomber,        .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City}},
        {.Key = "Flemish",                          .Times = NotMidnight,  .Face = 37,  .Category = Tanky,     .Ability = ChangeSides,         .Size = 0.8F,   .Species = Domesticated,                        .Locations = {Grassland, Forest, City},             .Zones = {"EUW", "EUC"}},
        {.Key = "Fly",                              .Times = Always,       .Face = 39,  .Category = Hyper,     .Ability = PoisonAttack,        .Size = 0.5F,   .Species = Bug | Flying | Vermin | Invertebrate, .Locations = {Sewer, City, Jungle, Grassland}},
        {.Key = "Forest Rabbit",                    .Times = Twilight,     .Face = 42,  .Category = Speedster, .Ability = ChangeSides,         .Size = 0.6F,   .Species = Wild,                                .Locations = {Forest, Grassland, Mountain}},
        {.Key = "Fox",                              .Times = NotMidDay,    .Face = 43,  .Category = Accurate,  .Ability = PreciseAttack,       .Size = 0.7F,   .Species = Canine | Wild,                       .Locations = {Forest, Grassland, City, Snow}},
        {.Key = "Frog",                             .Times = NotMidDay,    .Face = 44,  .Category = Accurate,  .Ability = PreciseAttackRanged, .Size = 0.5F,   .Species = Wild,                                .Locations = {Jungle, Forest, Sewer}},
        {.Key = "Frog2",                            .Times = Daytime,      .Face = 47,  .Category = Hyper,     .Ability = PoisonAttackRanged,  .Size = 0.5F,   .Species = Wild,                                .Locations = {Jungle},                              .Zones = {"SAN", "SAC"}},
        {.Key = "Goat",                             .Times = NotMidnight,  .Face = 48,  .Category = Hardened,  .Ability = Charge,              .Size = 0.8F,   .Species = Domesticated,                        .Locations = {Mountain, Grassland}},
        {.Key = "Goat2",                            .Times = Always,       .Face = 49,  .Category = Hardened,  .Ability = ChangeSides,         .Size = 0.85F,  .Species = Wild,                                .Locations = {Mountain, Snow},                      .Zones = {"NAN", "NAW", "EUC", "EUS", "MDE"}},
        {.Key = "GoldenEagle",                      .Times = Daytime,      .Face = 50,  .Category = Accurate,  .Ability = PreciseAttackRanged, .Size = 1.0F,   .Species = Bird | Flying | Wild,                .Locations = {Mountain, Snow, Grassland, Desert},   .Zones = {"NAN", "NAW", "EUN", "EUS", "RUS", "MDE", "ASE"}},
        {.Key = "Golum",         .SuperBoss = true, .Times = Always,       .Face = 152, .Category = Hyper,     .Ability = Charge,              .Size = 0.9F,   .Species = Human | Wild,                        .Locations = {Sewer, Forest}},
        {.Key = "Guinea Pig",                       .Times = Always,       .Face = 51,  .Category = Hyper,     .Ability = Healer,              .Size = 0.55F,  .Species = Rodent | Domesticated,               .Locations = {City, Grassland, Mountain}},
        {.Key = "Hamster",                          .Times = NotMidDay,    .Face = 53,  .Category = Hyper,     .Ability = RangedAttack,        .Size = 0.5F,   .Species = Rodent | Domesticated,               .Locations = {City, Grassland, Desert},             .Zones = {"EUE", "MDE", "ASE"}},
        {.Key = "HermitCrab",                       .Times = Always,       .Face = 54,  .Category = Hardened,  .Ability = TankMode,            .Size = 0.55F,  .Species = Wild | Invertebrate,                 .Locations = {Beach, CruiseShip}},
        {.Key = "Hippo",                            .Times = NotMidDay,    .Face = 55,  .Category = Vicious,   .Ability = HeavyAttack,         .Size = 1.6F,   .Species = Wild,                                .Locations = {Jungle, Grassland},                   .Zones = {"AFE", "AFC", "AFW", "AFS"}},
        {.Key = "Hippo2",                           .Times = NotMidDay,    .Face = 56,  .Category = Tanky,     .Ability = TankMode,            .Size = 1.1F,   .Species = Wild,                                .Locations = {Jungle, Forest},                      .Zones = {"AFW"}},
        {.Key = "Horse",                            .Times = NotMidnight,  .Face = 57,  .Category = Speedster, .Ability = Charge,              .Size = 1.3F,   .Species = Domesticated,                        .Locations = {Grassland, Mountain, Desert}},
        {.Key = "Hyena",                            .Times = NotMidDay,    .Face = 58,  .Category = Vicious,   .Ability = Reviver,             .Size = 0.85F,  .Species = Canine | Wild,                       .Locations = {Grassland, Savanna, Desert},          .Zones = {"AFE", "AFC", "AFW", "AFS", "AFN", "MDE", "ASS"}},
        {.Key = "IceKing",       .SuperBoss = true, .Times = Always,       .Face = 136, .Category = Hyper,     .Ability = PreciseAttack,       .Size = 0.8F,   .Species = Human | Wild,                        .Locations = {Snow, Forest}},
        {.Key = "Iguana",                           .Times = Daytime,      .Face = 59,  .Category = Hardened,  .Ability = PreciseAttack,       .Size = 0.7F,   .Species = Reptile | Wild,                      .Locations = {Jungle, Beach, Volcano},              .Zones = {"SAN", "SAC", "NAS"}},
        {.Key = "Jellyfish",                        .Times = Always,       .Face = 60,  .Category = Hyper,     .Ability = PoisonAttack,        .Size = 0.6F,   .Species = Wild | Invertebrate,                 .Locations = {Beach, CruiseShip}},
        {.Key = "Kangaroo",                         .Times = NotMidnight,  .Face = 61,  .Category = Vicious,   .Ability = HeavyAttack,         .Size = 1.1F,   .Species = Wild,                                .Locations = {Grassland, Desert, Forest},           .Zones = {"AUS"}},
        {.Key = "Koala",                            .Times = NotMidDay,    .Face = 62,  .Category = Tanky,     .Ability = TankMode,            .Size = 0.65F,  .Species = Wild,                                .Locations = {Forest, Grassland},                   .Zones = {"AUS"}},
        {.Key = "Lady",                             .Times = Always,       .Face = 63,  .Category = Accurate,  .Ability = Healer,              .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, CruiseShip, Beach}},
        {.Key = "Lion",                             .Times = NotMidDay,    .Face = 64,  .Category = Vicious,   .Ability = BuffedMode,          .Size = 1.2F,   .Species = Feline | Wild,                       .Locations = {Grassland, Savanna, Desert},          .Zones = {"AFE", "AFC", "AFW", "AFS", "ASS"}},
        {.Key = "Lynx",                             .Times = NotMidDay,    .Face = 65,  .Category = Vicious,   .Ability = PreciseAttack,       .Size = 0.75F,  .Species = Feline | Wild,                       .Locations = {Forest, Snow, Mountain},              .Zones = {"EUN", "EUC", "EUE", "RUS", "NAN"}},
        {.Key = "Macaque",                          .Times = Daytime,      .Face = 66,  .Category = Hyper,     .Ability = RangedAttack,        .Size = 0.65F,  .Species = Wild,                                .Locations = {Jungle, Mountain, Forest, City},      .Zones = {"ASE", "ASS", "ASSE", "AFN"}},
        {.Key = "Marsupial",                        .Times = NotMidDay,    .Face = 67,  .Category = Hardened,  .Ability = Reviver,             .Size = 0.6F,   .Species = Wild,                                .Locations = {Forest, City, Sewer, Grassland},      .Zones = {"AUS", "PSW", "SAN", "SAC", "NAS"}},
        {.Key = "Medic",                            .Times = Always,       .Face = 68,  .Category = Accurate,  .Ability = Healer,              .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, CruiseShip}},
        {.Key = "Mole",                             .Times = Always,       .Face = 69,  .Category = Hardened,  .Ability = ChangeSides,         .Size = 0.55F,  .Species = Vermin | Wild,                       .Locations = {Forest, Grassland, Cave}},
        {.Key = "Monkey",                           .Times = Daytime,      .Face = 70,  .Category = Hyper,     .Ability = RangedAttack,        .Size = 0.7F,   .Species = Wild,                                .Locations = {Jungle, Forest, City}},
        {.Key = "Mushroom",      .SuperBoss = true, .Times = Always,       .Face = 134, .Category = Speedster, .Ability = Healer,              .Size = 0.95F,  .Species = Wild,                                .Locations = {Forest, Volcano}},
        {.Key = "Nyala",                            .Times = Twilight,     .Face = 71,  .Category = Speedster, .Ability = Charge,              .Size = 0.9F,   .Species = Deer | Wild,                         .Locations = {Grassland, Savanna, Forest},          .Zones = {"AFS", "AFE"}},
        {.Key = "Octopus",                          .Times = Always,       .Face = 72,  .Category = Accurate,  .Ability = RangedAttack,        .Size = 0.8F,   .Species = Wild | Invertebrate,                 .Locations = {Beach, CruiseShip}},
        {.Key = "OldMan",                           .Times = NotMidnight,  .Face = 73,  .Category = Hardened,  .Ability = HeavyAttack,         .Size = 0.7F,   .Species = Human | Domesticated,                .Locations = {City, CruiseShip}},
        {.Key = "OldWoman",                         .Times = NotMidnight,  .Face = 74,  .Category = Accurate,  .Ability = Healer,              .Size = 0.7F,   .Species = Human | Domesticated,                .Locations = {City, CruiseShip}},
        {.Key = "Ostrich",                          .Times = Daytime,      .Face = 75,  .Category = Speedster, .Ability = Charge,              .Size = 1.3F,   .Species = Bird | Wild,                         .Locations = {Desert, Grassland, Savanna},          .Zones = {"AFE", "AFS", "AFN"}},
        {.Key = "Owl",                              .Times = NotMidDay,    .Face = 76,  .Category = Accurate,  .Ability = PreciseAttack,       .Size = 0.65F,  .Species = Bird | Flying | Wild,                .Locations = {Forest, Mountain, Cave, Grassland}},
        {.Key = "Owl2",                             .Times = Always,       .Face = 77,  .Category = Accurate,  .Ability = PreciseAttackRanged, .Size = 0.7F,   .Species = Bird | Flying | Wild,                .Locations = {Snow, Mountain},                      .Zones = {"NAN", "GRE", "EUN", "RUS"}},
        {.Key = "Ox",                               .Times = NotMidnight,  .Face = 78,  .Category = Tanky,     .Ability = TankMode,            .Size = 1.3F,   .Species = Domesticated,                        .Locations = {Grassland, Mountain}},
        {.Key = "Ox2",                              .Times = NotMidnight,  .Face = 79,  .Category = Tanky,     .Ability = BuffedMode,          .Size = 1.3F,   .Species = Domesticated,                        .Locations = {Jungle, Grassland},                   .Zones = {"ASS", "ASSE"}},
        {.Key = "Painter",                          .Times = Always,       .Face = 80,  .Category = Accurate,  .Ability = RangedBomber,        .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, Beach}},
        {.Key = "Penguin",                          .Times = Always,       .Face = 81,  .Category = Hardened,  .Ability = ChangeSides,         .Size = 0.6F,   .Species = Bird | Wild,                         .Locations = {Snow, Beach},                         .Zones = {"ICE", "SAS", "AFS", "PSW", "AUS"}},
        {.Key = "Petaurus",                         .Times = NotMidDay,    .Face = 82,  .Category = Speedster, .Ability = ChangeSides,         .Size = 0.5F,   .Species = Flying | Wild,                       .Locations = {Forest, Jungle},                      .Zones = {"AUS"}},
        {.Key = "Pig",                              .Times = NotMidnight,  .Face = 83,  .Category = Tanky,     .Ability = BuffedMode,          .Size = 0.85F,  .Species = Swine | Domesticated,                .Locations = {Grassland, City, Mountain}},
        {.Key = "Pig2",                             .Times = Always,       .Face = 84,  .Category = Tanky,     .Ability = TankMode,            .Size = 0.9F,   .Species = Swine | Domesticated,                .Locations = {Grassland, Sewer, Jungle}},
        {.Key = "Pig3",                             .Times = NotMidnight,  .Face = 85,  .Category = Vicious,   .Ability = Reviver,             .Size = 0.8F,   .Species = Swine | Domesticated,                .Locations = {Grassland, Forest, City}},
        {.Key = "Pigeon",                           .Times = Always,       .Face = 86,  .Category = Speedster, .Ability = RangedBomber,        .Size = 0.5F,   .Species = Bird | Flying | Vermin,              .Locations = {City, Sewer}},
        {.Key = "Pitbull",                          .Times = Always,       .Face = 87,  .Category = Vicious,   .Ability = HeavyAttack,         .Size = 0.75F,  .Species = Canine | Domesticated,               .Locations = {City, Sewer}},
        {.Key = "PlantMan",      .SuperBoss = true, .Times = Always,       .Face = 52,  .Category = Accurate,  .Ability = RangedAttack,        .Size = 1.125F, .Species = Wild,                                .Locations = {Forest, Cave}},
        {.Key = "Polar Deer",                       .Times = Always,       .Face = 88,  .Category = Speedster, .Ability = Charge,              .Size = 1.0F,   .Species = Deer | Wild,                         .Locations = {Snow, Mountain, Forest},              .Zones = {"NAN", "EUN", "RUS", "GRE"}},
        {.Key = "Polar Fox",                        .Times = NotMidDay,    .Face = 25,  .Category = Accurate,  .Ability = BuffedMode,          .Size = 0.8F,   .Species = Canine | Wild,                       .Locations = {Snow, Mountain},                      .Zones = {"NAN", "EUN", "RUS", "GRE"}},
        {.Key = "PorcupineEnemy",                   .Times = NotMidDay,    .Face = 89,  .Category = Hardened,  .Ability = PreciseAttackRanged, .Size = 0.75F,  .Species = Rodent | Wild,                       .Locations = {Forest, Mountain, Desert, Cave}},
        {.Key = "Puffin",                           .Times = Daytime,      .Face = 90,  .Category = Speedster, .Ability = PreciseAttackRanged, .Size = 0.55F,  .Species = Bird | Flying | Wild,                .Locations = {Beach, Snow, CruiseShip},             .Zones = {"EUN", "GRE", "NAN"}},
        {.Key = "Quail",                            .Times = Twilight,     .Face = 91,  .Category = Speedster, .Ability = Reviver,             .Size = 0.5F,   .Species = Bird | Flying | Wild,                .Locations = {Grassland, Desert, Forest}},
        {.Key = "Rabbit",                           .Times = Twilight,     .Face = 92,  .Category = Speedster, .Ability = ChangeSides,         .Size = 0.6F,   .Species = Wild,                                .Locations = {Grassland, Forest, Desert}},
        {.Key = "Raccoon",                          .Times = NotMidDay,    .Face = 93,  .Category = Vicious,   .Ability = BuffedMode,          .Size = 0.7F,   .Species = Vermin | Wild,                       .Locations = {Forest, City, Sewer},                 .Zones = {"NAN", "NAC", "NAS", "NAW", "EUC", "ASE"}},
        {.Key = "Raccoon2",                         .Times = NotMidDay,    .Face = 94,  .Category = Accurate,  .Ability = RangedAttack,        .Size = 0.7F,   .Species = Vermin | Wild,                       .Locations = {City, Sewer, Forest}},
        {.Key = "RatEnemy",                         .Times = Always,       .Face = 95,  .Category = Vicious,   .Ability = PoisonAttack,        .Size = 0.55F,  .Species = Rodent | Vermin | Wild,              .Locations = {Sewer, City, CruiseShip, Cave}},
        {.Key = "Rattlesnake",                      .Times = Daytime,      .Face = 96,  .Category = Vicious,   .Ability = PoisonAttack,        .Size = 0.7F,   .Species = Reptile | Wild,                      .Locations = {Desert, Mountain, Grassland},         .Zones = {"NAC", "NAS", "NAW", "SAN", "SAC"}},
        {.Key = "RedCrab",       .SuperBoss = true, .Times = Always,       .Face = 139, .Category = Hardened,  .Ability = PreciseAttack,       .Size = 1.5F,   .Species = Wild | Invertebrate,                 .Locations = {City, Sewer}},
        {.Key = "ReptileBoss",   .SuperBoss = true, .Times = Always,       .Face = 17,  .Category = Hardened,  .Ability = BuffedMode,          .Size = 1.8F,   .Species = Reptile | Wild,                      .Locations = {Volcano, Sewer}},
        {.Key = "Rhino",                            .Times = NotMidnight,  .Face = 97,  .Category = Tanky,     .Ability = Charge,              .Size = 1.6F,   .Species = Wild,                                .Locations = {Grassland, Savanna, Jungle},          .Zones = {"AFE", "AFS", "ASS", "ASSE"}},
        {.Key = "Rooster",                          .Times = DawnToSunSet, .Face = 98,  .Category = Vicious,   .Ability = BuffedMode,          .Size = 0.6F,   .Species = Bird | Domesticated,                 .Locations = {Grassland, City, Mountain}},
        {.Key = "Scarecrow",     .SuperBoss = true, .Times = Always,       .Face = 142, .Category = Vicious,   .Ability = Reviver,             .Size = 1.0F,   .Species = Wild,                                .Locations = {Grassland, City}},
        {.Key = "Scorpion",                         .Times = NotMidDay,    .Face = 99,  .Category = Vicious,   .Ability = PoisonAttack,        .Size = 0.55F,  .Species = Bug | Wild | Invertebrate,           .Locations = {Desert, Cave, Volcano}},
        {.Key = "Scorpion2",                        .Times = NotMidDay,    .Face = 100, .Category = Hardened,  .Ability = PoisonAttackRanged,  .Size = 0.65F,  .Species = Bug | Wild | Invertebrate,           .Locations = {Jungle, Desert, Cave},                .Zones = {"AFW", "AFC"}},
        {.Key = "Seal",                             .Times = Always,       .Face = 101, .Category = Tanky,     .Ability = ChangeSides,         .Size = 1.1F,   .Species = Wild,                                .Locations = {Beach, Snow, CruiseShip},             .Zones = {"NAN", "GRE", "ICE", "EUN", "RUS", "SAS"}},
        {.Key = "Seagull",                          .Times = Daytime,      .Face = 102, .Category = Speedster, .Ability = RangedBomber,        .Size = 0.6F,   .Species = Bird | Flying | Wild,                .Locations = {Beach, CruiseShip, City}},
        {.Key = "Seagull2",                         .Times = Always,       .Face = 103, .Category = Hyper,     .Ability = PreciseAttackRanged, .Size = 0.6F,   .Species = Bird | Flying | Wild,                .Locations = {Beach, CruiseShip}},
        {.Key = "Sheep",                            .Times = NotMidnight,  .Face = 104, .Category = Tanky,     .Ability = TankMode,            .Size = 0.8F,   .Species = Domesticated,                        .Locations = {Grassland, Mountain}},
        {.Key = "Skelpirate",    .SuperBoss = true, .Times = Always,       .Face = 148, .Category = Accurate,  .Ability = RangedAttack,        .Size = 1.0F,   .Species = Human | Domesticated,                .Locations = {CruiseShip, Beach, Sewer}},
        {.Key = "Skunk",                            .Times = NotMidDay,    .Face = 105, .Category = Hyper,     .Ability = PoisonAttackRanged,  .Size = 0.6F,   .Species = Wild,                                .Locations = {Forest, Grassland, City},             .Zones = {"NAN", "NAC", "NAS", "NAW", "SAN"}},
        {.Key = "Sloth",                            .Times = NotMidnight,  .Face = 106, .Category = Tanky,     .Ability = HeavyAttack,         .Size = 0.7F,   .Species = Wild,                                .Locations = {Jungle, Forest},                      .Zones = {"SAN", "SAC"}},
        {.Key = "Snake",                            .Times = NotMidDay,    .Face = 107, .Category = Vicious,   .Ability = PoisonAttack,        .Size = 0.6F,   .Species = Reptile | Wild,                      .Locations = {Jungle, Forest, Desert, Grassland, Cave, Volcano}},
        {.Key = "Snake2",                           .Times = NotMidDay,    .Face = 108, .Category = Tanky,     .Ability = HeavyAttack,         .Size = 1.1F,   .Species = Reptile | Wild,                      .Locations = {Jungle, Grassland, Savanna},          .Zones = {"AFE", "AFC", "AFW", "AFS", "ASS", "ASSE"}},
        {.Key = "Soldier",                          .Times = Always,       .Face = 110, .Category = Accurate,  .Ability = PreciseAttackRanged, .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, Desert, Jungle, Snow, Mountain, CruiseShip}},
        {.Key = "Spider",                           .Times = NotMidDay,    .Face = 111, .Category = Accurate,  .Ability = PoisonAttackRanged,  .Size = 0.5F,   .Species = Bug | Wild | Invertebrate,           .Locations = {Cave, Forest, Sewer, City, Volcano}},
        {.Key = "Spider2",                          .Times = NotMidDay,    .Face = 112, .Category = Hardened,  .Ability = PoisonAttackRanged,  .Size = 0.6F,   .Species = Bug | Wild | Invertebrate,           .Locations = {Desert, Jungle, Cave},                .Zones = {"NAS", "NAW", "SAN", "SAC", "SAS"}},
        {.Key = "Squab",                            .Times = Always,       .Face = 113, .Category = Hyper,     .Ability = Healer,              .Size = 0.5F,   .Species = Bird | Vermin,                       .Locations = {City, Sewer}},
        {.Key = "Starfish",                         .Times = Always,       .Face = 114, .Category = Hardened,  .Ability = Healer,              .Size = 0.5F,   .Species = Wild | Invertebrate,                 .Locations = {Beach, CruiseShip}},
        {.Key = "StoneTurtle",   .SuperBoss = true, .Times = Always,       .Face = 149, .Category = Tanky,     .Ability = TankMode,            .Size = 1.6F,   .Species = Reptile | Wild,                      .Locations = {Sewer, Volcano}},
        {.Key = "Terrier",                          .Times = NotMidnight,  .Face = 115, .Category = Speedster, .Ability = PreciseAttack,       .Size = 0.6F,   .Species = Canine | Domesticated,               .Locations = {City, Grassland, Sewer}},
        {.Key = "Tiger",                            .Times = Daytime,      .Face = 6,   .Category = Vicious,   .Ability = HeavyAttack,         .Size = 0.8F,   .Species = Feline | Wild,                       .Locations = {Grassland, Desert, Volcano, Jungle},  .Zones = {"ASS", "ASSE"}},
        {.Key = "Turkey",                           .Times = DawnToSunSet, .Face = 116, .Category = Tanky,     .Ability = BuffedMode,          .Size = 0.8F,   .Species = Bird | Wild,                         .Locations = {Forest, Grassland},                   .Zones = {"NAC", "NAS", "NAW", "NAN"}},
        {.Key = "TurkeyVulture",                    .Times = Daytime,      .Face = 117, .Category = Vicious,   .Ability = Reviver,             .Size = 0.8F,   .Species = Bird | Flying | Wild,                .Locations = {Desert, Grassland, Mountain, Forest}, .Zones = {"NAN", "NAC", "NAS", "NAW", "SAN", "SAC", "SAS"}},
        {.Key = "Turtle",                           .Times = Always,       .Face = 118, .Category = Tanky,     .Ability = TankMode,            .Size = 0.7F,   .Species = Reptile | Wild,                      .Locations = {Beach, Forest, Jungle, Sewer}},
        {.Key = "Turtle2",                          .Times = Always,       .Face = 119, .Category = Hardened,  .Ability = Healer,              .Size = 1.0F,   .Species = Reptile | Wild,                      .Locations = {Beach, CruiseShip}},
        {.Key = "Swimmer",                          .Times = Daytime,      .Face = 120, .Category = Hyper,     .Ability = RangedAttack,        .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {Beach, CruiseShip}},
        {.Key = "VampireBat",                       .Times = NotMidDay,    .Face = 121, .Category = Vicious,   .Ability = Healer,              .Size = 0.55F,  .Species = Flying | Wild,                       .Locations = {Cave, Jungle},                        .Zones = {"SAN", "SAC", "SAS", "NAS"}},
        {.Key = "Vulture",                          .Times = Daytime,      .Face = 123, .Category = Vicious,   .Ability = Reviver,             .Size = 0.9F,   .Species = Bird | Flying | Wild,                .Locations = {Desert, Grassland, Savanna, Mountain}, .Zones = {"AFN", "AFE", "AFC", "AFW", "AFS", "MDE", "ASS", "EUS"}},
        {.Key = "Waiter",                           .Times = Always,       .Face = 124, .Category = Accurate,  .Ability = RangedBomber,        .Size = 0.75F,  .Species = Human | Domesticated,                .Locations = {City, CruiseShip}},
        {.Key = "Walrus",                           .Times = Always,       .Face = 125, .Category = Tanky,     .Ability = TankMode,            .Size = 1.5F,   .Species = Wild,                                .Locations = {Snow, Beach},                         .Zones = {"NAN", "GRE", "RUS"}},
        {.Key = "WeaselEnemy",                      .Times = NotMidDay,    .Face = 126, .Category = Speedster, .Ability = PreciseAttack,       .Size = 0.6F,   .Species = Vermin | Wild,                       .Locations = {Forest, Grassland, Snow, Mountain}},
        {.Key = "Wolf",                             .Times = NotMidDay,    .Face = 127, .Category = Vicious,   .Ability = BuffedMode,          .Size = 0.85F,  .Species = Canine | Wild,                       .Locations = {Forest, Snow, Mountain},              .Zones = {"NAN", "NAW", "RUS", "EUN", "EUE", "EUC", "ASE"}},
        {.Key = "Worm",                             .Times = NotMidDay,    .Face = 128, .Category = Hardened,  .Ability = Healer,              .Size = 0.5F,   .Species = Wild | Invertebrate,                 .Locations = {Sewer, Forest, Cave, Grassland}},
        {.Key = "Yeti",          .SuperBoss = true, .Times = Always,       .Face = 5,   .Category = Tanky,     .Ability = RangedBomber,        .Size = 1.35F,  .Species = Wild,                                .Locations = {Snow, Mountain}},
        {.Key = "Zebra",                            .Times = Daytime,      .Face = 109, .Category = Speedster, .Ability = Charge,              .Size = 0.85F,  .Species = Wild,                                .Locations = {Grassland, Desert, Jungle, Forest},   .Zones = {"AFS", "AFE", "AFC", "AFW"}},
        {.Key = "Zombie",        .SuperBoss = true, .Times = Always,       .Face = 143, .Category = Vicious,   .Ability = ChangeSides,         .Size = 1.2F,   .Species = Human | Wild,                        .Locations = {City, CruiseShip}},
    };
    // clang-format on
}

} // namespace

// Builds the roster anew from the rows and has to run before AssignEnemiesToQuests, which reads
// the kinds and stores its picks in them. Running it again discards those picks and ends the life
// of the old kinds, so pointers obtained from GetEnemyAvailability or
// GetPossibleEnemyAvailabilities must not be kept across a call, and the assignment has to be
// repeated. Camel, for example, becomes a kind with FaceIndex 7, three times of day, one location
// and three zones; a Desert quest in MDE accepts it at those three times, and one in NAS does not.
void StatsManager::CreateEnemyAvailabilities() {
    // Without this a second call would append every kind again. The copies would have separate use
    // counts, so one name could be picked twice for the same quest and time, and limits would in
    // effect double.
    EnemyAvailabilities.clear();
    // The table is a temporary that lives until the loop ends, so the reference to a row is valid
    // inside the body only. What the kind needs must be taken over here. The keys and zone codes
    // are views of literals and would survive, but the two vectors would not.
    for (const RosterRow& row : RosterRows()) {
        // A new object for each row, so that locations and zones of the row before cannot carry
        // over; the sets below are only added to, never cleared. Musics and Quests are not filled
        // from the table. Quests receives its entries later, when ChooseEnemy picks the kind.
        EnemyAvailability kind;
        // The fields have different names on the two sides, as here Face and FaceIndex, so the
        // copy is written out by hand. A field added to RosterRow has no effect until a line for
        // it is added in this loop.
        kind.FaceIndex = row.Face;
        // The member bears the name of its type. It takes over the whole combination of flags, not
        // one group.
        kind.EnemySpecial = row.Species;
        // Has to be right before the assignment, which sorts the kinds into its two passes by this
        // flag. A change made afterwards would not move the recorded picks, and
        // GetPossibleEnemyAvailabilities would then return them under the other flag.
        kind.SuperBoss = row.SuperBoss;
        // Also a member named like its type. CountPosssibleQuestsForEnemies goes through the
        // single times and asks this mask about each, so a combined value such as Daytime yields
        // up to three candidate entries per quest.
        kind.TimeOfDay = row.Times;
        // A label for the kind. The assignment does not look kinds up by it: it works with their
        // addresses, so a renamed key changes neither the candidate lists nor the picks.
        kind.Name = row.Key;
        // Moves the entries one by one from the vector of the row to the container that Qualifies
        // asks with Contains. If the row had none, the loop would not run and the kind would stay
        // unrestricted by location.
        for (const QuestLocation location : row.Locations) {
            kind.Locations.Add(location);
        }
        kind.Category = row.Category;
        // For a row without zones the loop does nothing, and the empty result means every zone.
        // Bat, for instance, names no zones and fits a Cave quest anywhere, while Bear names NAN,
        // NAC and RUS and is refused for a Cave quest in EUN.
        for (const std::string_view zone : row.Zones) {
            // A string_view does not turn into a std::string by itself, so the conversion is
            // spelled out. It makes a string with its own copy of the code.
            kind.Zones.Add(std::string(zone));
        }
        // Only the name of the skill is stored. Its strength is not part of the roster but comes
        // from the enemy skill curves, which depend on the level, so one kind can serve quests of
        // different levels.
        kind.Ability = row.Ability;
        // Taken over as it stands, with no check or limit, so a zero or negative size in a row
        // would pass through to the kind.
        kind.Size = row.Size;
        // The kind is not used again in this round, so its containers can be moved instead of
        // copied. Adding an element may shift the earlier ones as the list grows, which is why
        // pointers to kinds, such as those that AssignEnemiesToQuests collects, may be taken only
        // after the loop has finished.
        EnemyAvailabilities.push_back(std::move(kind));
    }
}

} // namespace Brindlemoor::Managers
