/*
 * Checks the built-in roster of enemy kinds as CreateEnemyAvailabilities produces it, before any
 * quest is assigned. The fixture builds it afresh for each test. One test covers size, order and
 * unique names, one tallies the whole roster and compares the totals, and one looks at single rows
 * in detail. Changing a row can therefore fail the totals as well as its own check.
 */
#include "rules/StatsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;

class StatsManagerRosterTest : public ::testing::Test {
protected:
    void SetUp() override { Stats.CreateEnemyAvailabilities(); }

    const EnemyAvailability& Kind(const std::string& name) const {
        const auto found = std::find_if(Stats.EnemyAvailabilities.begin(), Stats.EnemyAvailabilities.end(),
                                        [&name](const EnemyAvailability& kind) { return kind.Name == name; });
        EXPECT_NE(found, Stats.EnemyAvailabilities.end()) << name;
        return *found;
    }

    StatsManager Stats;
};

TEST_F(StatsManagerRosterTest, HoldsTheKindsInRosterOrder) {
    const auto& roster = Stats.EnemyAvailabilities;
    // A wrong size ends the test here, since the fixed positions below, up to 136, rely on it.
    ASSERT_EQ(roster.size(), 147U);
    EXPECT_EQ(roster.front().Name, "Alien");
    EXPECT_EQ(roster.back().Name, "Zombie");
    EXPECT_EQ(roster[14].Name, "Black Pig");
    EXPECT_EQ(roster[136].Name, "Swimmer");
    std::set<std::string> names;
    for (const EnemyAvailability& kind : roster) {
        EXPECT_TRUE(names.insert(kind.Name).second) << kind.Name;
        // Quests are filled by assignment, so a newly built roster must not carry any.
        EXPECT_TRUE(kind.Quests.empty());
        EXPECT_TRUE(kind.Musics.empty());
    }
    EXPECT_TRUE(Kind("Golum").SuperBoss);
    EXPECT_FALSE(Kind("Penguin").SuperBoss);
}

// Walks the roster once, counting as it goes, and compares the tallies afterwards. A moved
// category, ability or time mask shows up as two wrong totals, one too low and one too high.
TEST_F(StatsManagerRosterTest, MeetsTheMakeUpOfTheRoster) {
    std::map<EnemyCategory, int> categories;
    std::map<EnemySkill, int> abilities;
    std::map<int, int> ordinaryTimes;
    std::set<int> faces;
    int superBosses = 0;
    int zoned = 0;
    // Both start beyond the expected range of 0.5 to 1.8, so real sizes replace them.
    float smallest = 10;
    float largest = 0;
    const std::set<std::string> zoneCodes{"NAN", "NAC", "NAS", "NAW",  "SAN", "SAC", "SAS", "AFN", "AFE",
                                          "AFC", "AFW", "AFS", "MDE",  "RUS", "EUS", "EUC", "EUE", "EUN",
                                          "EUW", "ASE", "ASS", "ASSE", "GRE", "PSW", "AUS", "ICE"};
    std::set<std::string> zonesUsed;
    for (const EnemyAvailability& kind : Stats.EnemyAvailabilities) {
        ++categories[kind.Category];
        ++abilities[kind.Ability];
        // A face belongs to one kind only. The range 0 to 152 has 153 places for 147 kinds, so six
        // stay unused and gaps are no error.
        EXPECT_TRUE(faces.insert(kind.FaceIndex).second) << kind.Name;
        EXPECT_GE(kind.FaceIndex, 0);
        EXPECT_LE(kind.FaceIndex, 152);
        EXPECT_FALSE(kind.Locations.empty()) << kind.Name;
        EXPECT_NE(kind.EnemySpecial, EnemySpecial::None) << kind.Name;
        smallest = std::min(smallest, kind.Size);
        largest = std::max(largest, kind.Size);
        if (kind.SuperBoss) {
            ++superBosses;
            // Six time flags add up to 63. Super bosses have no gaps in time or zone, so location
            // alone limits where they can be assigned.
            EXPECT_EQ(ToUnderlying(kind.TimeOfDay), 63) << kind.Name;
            EXPECT_EQ(kind.TimeOfDayCount(), 6);
            EXPECT_TRUE(kind.Zones.empty()) << kind.Name;
            // The assignment test counts on this when it expects savanna quests to go without a
            // super boss.
            EXPECT_FALSE(kind.Locations.Contains(QuestLocation::Savanna)) << kind.Name;
        } else {
            ++ordinaryTimes[ToUnderlying(kind.TimeOfDay)];
        }
        if (!kind.Zones.empty()) {
            ++zoned;
        }
        for (const std::string& zone : kind.Zones) {
            EXPECT_TRUE(zoneCodes.contains(zone)) << kind.Name << " " << zone;
            zonesUsed.insert(zone);
        }
    }
    EXPECT_EQ(superBosses, 23);
    EXPECT_EQ(zoned, 54);
    // Equality works in both directions: no kind uses an unlisted code, and each of the 26 listed
    // codes is used at least once.
    EXPECT_EQ(zonesUsed, zoneCodes);
    EXPECT_FLOAT_EQ(smallest, 0.5F);
    EXPECT_FLOAT_EQ(largest, 1.8F);

    using enum EnemyCategory;
    // Comparing whole maps also catches a category that is missing or unexpected. The counts add
    // up to 147, so a new kind means raising one here and one among the abilities.
    const std::map<EnemyCategory, int> expectedCategories{{Vicious, 29},   {Tanky, 28},    {Hyper, 23},
                                                          {Speedster, 23}, {Hardened, 22}, {Accurate, 22}};
    EXPECT_EQ(categories, expectedCategories);

    using enum EnemySkill;
    const std::map<EnemySkill, int> expectedAbilities{
        {HeavyAttack, 16},      {Healer, 15},        {BuffedMode, 14},         {ChangeSides, 13},
        {Charge, 13},           {TankMode, 12},      {RangedAttack, 11},       {PoisonAttack, 10},
        {Reviver, 10},          {PreciseAttack, 10}, {PreciseAttackRanged, 9}, {RangedBomber, 8},
        {PoisonAttackRanged, 6}};
    EXPECT_EQ(abilities, expectedAbilities);

    // Keys are time masks, values are numbers of kinds. 59 is 63 without the bit 4, so those 34
    // kinds miss one time of six; 14 is 8 + 4 + 2, three times. The counts sum to 124, which with
    // the 23 super bosses makes 147.
    const std::map<int, int> expectedTimes{{63, 40}, {59, 34}, {31, 24}, {14, 18}, {27, 5}, {15, 3}};
    EXPECT_EQ(ordinaryTimes, expectedTimes);
}

TEST_F(StatsManagerRosterTest, RowsHoldTheirValues) {
    const EnemyAvailability& badger = Kind("Badger");
    EXPECT_EQ(badger.FaceIndex, 21);
    // Midday is the one time left out, which gives the count of five below.
    EXPECT_EQ(badger.TimeOfDay, TimeOfDay::Dawn | TimeOfDay::SunRise | TimeOfDay::SunSet | TimeOfDay::Dusk |
                                    TimeOfDay::Midnight);
    EXPECT_EQ(badger.TimeOfDayCount(), 5);
    EXPECT_EQ(badger.Category, EnemyCategory::Hyper);
    EXPECT_EQ(badger.Ability, EnemySkill::Reviver);
    EXPECT_FLOAT_EQ(badger.Size, 0.85F);
    EXPECT_EQ(badger.EnemySpecial, EnemySpecial::Vermin | EnemySpecial::Wild);
    const std::vector<QuestLocation> badgerLocations{QuestLocation::Cave, QuestLocation::Desert,
                                                     QuestLocation::Snow, QuestLocation::Mountain,
                                                     QuestLocation::Sewer};
    // Items is compared as a sequence, so the order in which a row lists its locations matters
    // here, not just which ones it has.
    EXPECT_EQ(badger.Locations.Items(), badgerLocations);
    EXPECT_EQ(badger.Zones.size(), 15U);
    EXPECT_EQ(badger.Zones.Items().front(), "NAN");
    EXPECT_EQ(badger.Zones.Items().back(), "ASS");

    const EnemyAvailability& skelpirate = Kind("Skelpirate");
    EXPECT_TRUE(skelpirate.SuperBoss);
    EXPECT_EQ(skelpirate.Locations.size(), 3U);
    EXPECT_EQ(skelpirate.EnemySpecial, EnemySpecial::Human | EnemySpecial::Domesticated);
    EXPECT_FLOAT_EQ(Kind("PlantMan").Size, 1.125F);
    EXPECT_EQ(Kind("Tiger").TimeOfDayCount(), 3);

    for (const char* name : {"Dingo", "Kangaroo", "Koala", "Petaurus"}) {
        // Comparing the full list shows that these four have no second zone, which keeps them out
        // of quests elsewhere.
        EXPECT_EQ(Kind(name).Zones.Items(), std::vector<std::string>{"AUS"}) << name;
    }
    // A few creatures checked for their nature.
    EXPECT_FALSE(HasFlag(Kind("Penguin").EnemySpecial, EnemySpecial::Flying));
    // Bird and Flying are separate flags, and neither stands for the other: the penguin is a bird
    // that does not fly, the bee flies, and the owl has both.
    EXPECT_TRUE(HasFlag(Kind("Penguin").EnemySpecial, EnemySpecial::Bird | EnemySpecial::Wild));
    EXPECT_TRUE(Kind("Penguin").Locations.Contains(QuestLocation::Snow));
    EXPECT_TRUE(HasFlag(Kind("Bee").EnemySpecial, EnemySpecial::Flying));
    EXPECT_TRUE(HasFlag(Kind("Owl").EnemySpecial, EnemySpecial::Bird | EnemySpecial::Flying));
    EXPECT_FALSE(HasFlag(Kind("Owl").TimeOfDay, TimeOfDay::MidDay));
    EXPECT_TRUE(HasFlag(Kind("RatEnemy").EnemySpecial, EnemySpecial::Rodent));
}

} // namespace
} // namespace Brindlemoor::Managers
