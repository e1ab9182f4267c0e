/*
 * Checks how StatsManager hands enemy kinds out to quest slots and later draws one for a quest and
 * time of day. The tests fill EnemyAvailabilities, by hand or from the full roster, build quest
 * slots, and then run an assignment pass, a candidate count or the whole initialization. A pass
 * records its choices in the Quests of the kinds themselves, so the roster has to be in place
 * first, and results can be read from there or through the manager's lookups. Small rosters and
 * tight limits make the order of visits visible: whoever is served first uses up the kind. The
 * fixture seeds the random source so that draws repeat from run to run.
 */
#include "rules/StatsManager.h"

#include "simulation/quests/QuestAvailability.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;

// All six flags joined. Kinds built with this default fit any time, so a test that leaves it alone
// depends only on location, zone, music and limits.
constexpr TimeOfDay AllDay = TimeOfDay::Dawn | TimeOfDay::SunRise | TimeOfDay::MidDay | TimeOfDay::SunSet |
                             TimeOfDay::Dusk | TimeOfDay::Midnight;

// Builds a roster row with just the fields that assignment looks at. An empty zone list means no
// restriction, not "nowhere"; Musics is left empty too, which lets the kind fit quests of any
// music.
EnemyAvailability Kind(const std::string& name, std::vector<QuestLocation> locations,
                       TimeOfDay times = AllDay, std::vector<std::string> zones = {},
                       bool superBoss = false) {
    EnemyAvailability kind;
    kind.Name = name;
    kind.SuperBoss = superBoss;
    kind.TimeOfDay = times;
    for (const QuestLocation location : locations) {
        kind.Locations.Add(location);
    }
    for (const std::string& zone : zones) {
        kind.Zones.Add(zone);
    }
    return kind;
}

// Slots start out active and in zone EUW, so a test spells out only what it varies. Music keeps
// its default and is set afterwards where it matters.
QuestAvailability Slot(const std::string& key, QuestLocation location, int armyRank, int order,
                       const std::string& zone = "EUW") {
    QuestAvailability quest;
    quest.Key = key;
    quest.QuestLocation = location;
    quest.ArmyRank = armyRank;
    quest.Order = order;
    quest.Zone = zone;
    quest.IsActive = true;
    return quest;
}

// Counts quest and time pairs rather than quests: a kind assigned to two quests at all six times
// has 12 uses. The per-kind limit is measured in the same unit.
int Uses(const EnemyAvailability& kind) {
    int uses = 0;
    for (const auto& [key, times] : kind.Quests) {
        uses += static_cast<int>(times.size());
    }
    return uses;
}

class StatsManagerAssignmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seeded factory goes in before Initialize, so that the random manager starts from
        // known bytes. With another seed the draws differ, but the expectations below leave room
        // for that.
        Simulation::CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(7); });
        RandomManager::Instance().Initialize();
    }
    // The factory is shared by the whole process; clearing it keeps the seeded source from leaking
    // into tests that run later.
    void TearDown() override { Simulation::CryptoRandom::UseSourceFactory({}); }

    // The reference points into Stats.EnemyAvailabilities and is good only until that vector is
    // replaced or cleared. An unknown name throws, which ends the test as a failure, since there
    // is no row to refer to.
    const EnemyAvailability& Find(const std::string& name) const {
        for (const auto& kind : Stats.EnemyAvailabilities) {
            if (kind.Name == name) {
                return kind;
            }
        }
        throw std::out_of_range(name);
    }

    StatsManager Stats;
};

TEST_F(StatsManagerAssignmentTest, PairsGetDistinctKindsUpToTheLimit) {
    Stats.CreateEnemyAvailabilities();
    // Five quests at six times make 30 pairs, and five ordinary kinds for each come to 150 places.
    // That is more than the 147 kinds of the roster, so kinds must be reused between pairs while
    // staying distinct within one.
    const std::vector<QuestAvailability> quests{Slot("Paris", QuestLocation::City, 0, 0),
                                                Slot("Black Forest", QuestLocation::Forest, 0, 1),
                                                Slot("Sahara", QuestLocation::Desert, 1, 0, "AFN"),
                                                Slot("Serengeti", QuestLocation::Savanna, 1, 1, "AFE"),
                                                Slot("Outback", QuestLocation::Grassland, 2, 0, "AUS")};
    // The limits come in two couples, super bosses first and ordinary kinds second: how many
    // different kinds a pair may get, then how many uses one kind may have.
    Stats.AssignEnemiesToQuests(quests, StatsManager::MAX_DIFFERENT_SUPER_BOSSES,
                                StatsManager::MAX_QUESTS_PER_SUPER_BOSS, StatsManager::MAX_DIFFERENT_ENEMIES,
                                StatsManager::MAX_QUESTS_PER_ENEMY);
    for (const QuestAvailability& quest : quests) {
        for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
            const auto ordinary = Stats.GetPossibleEnemyAvailabilities(false, quest.Key, time);
            const auto bosses = Stats.GetPossibleEnemyAvailabilities(true, quest.Key, time);
            // A set drops repeated pointers, so equal sizes prove that no kind was given twice to
            // the same pair.
            EXPECT_EQ(std::set(ordinary.begin(), ordinary.end()).size(), ordinary.size());
            EXPECT_LE(bosses.size(), 1U);
            for (const EnemyAvailability* kind : ordinary) {
                EXPECT_FALSE(kind->SuperBoss);
                EXPECT_TRUE(HasFlag(kind->TimeOfDay, time)) << kind->Name;
                EXPECT_TRUE(kind->Locations.Contains(quest.QuestLocation)) << kind->Name;
                EXPECT_TRUE(kind->Zones.empty() || kind->Zones.Contains(quest.Zone)) << kind->Name;
            }
            if (quest.QuestLocation == QuestLocation::Savanna) {
                // No super boss lives on the savanna; the pass goes on without one.
                EXPECT_TRUE(bosses.empty());
                EXPECT_EQ(ordinary.size(), 5U);
            } else {
                EXPECT_EQ(ordinary.size(), 5U) << quest.Key << " " << EnumName(time);
                EXPECT_EQ(bosses.size(), 1U) << quest.Key << " " << EnumName(time);
            }
        }
    }
    // Zoned kinds are kept to their zones: the outback has dingoes, the Sahara has none.
    const auto outback = Find("Dingo").Quests.Find("Outback");
    // Find yields a null pointer for a quest the kind was never assigned to, so this proves that
    // the dingo, whose one zone is AUS, did get the slot in that zone.
    ASSERT_NE(outback, nullptr);
    EXPECT_FALSE(Find("Dingo").Quests.Contains("Sahara"));
}

TEST_F(StatsManagerAssignmentTest, RarestKindsAreChosenFirst) {
    // Rarity is the number of pairs a kind could fill with these quests, not the length of its
    // location list. Local fits Rome alone, 1 x 6 = 6 pairs. Common fits all three quests, 18
    // pairs. Roaming also has 18, as its extra snow location has no quest here.
    Stats.EnemyAvailabilities = {
        Kind("Common", {QuestLocation::City, QuestLocation::Forest}),
        Kind("Local", {QuestLocation::City}, AllDay, {"EUW"}),
        Kind("Roaming", {QuestLocation::City, QuestLocation::Forest, QuestLocation::Snow})};
    const std::vector<QuestAvailability> quests{Slot("Rome", QuestLocation::City, 0, 0),
                                                Slot("Madrid", QuestLocation::City, 0, 1, "EUS"),
                                                Slot("Woods", QuestLocation::Forest, 0, 2)};
    // One kind per pair makes the first choice the only one, and 100 uses is beyond the 18 pairs
    // on offer, so the use limit plays no part.
    Stats.AssignEnemiesToQuests(quests, 1, 100, false);
    const auto rome = Stats.GetPossibleEnemyAvailabilities(false, "Rome", TimeOfDay::Dawn);
    ASSERT_EQ(rome.size(), 1U);
    EXPECT_EQ(rome[0]->Name, "Local");
    // Madrid lies in EUS, which rules Local out and leaves Common and Roaming.
    const auto madrid = Stats.GetPossibleEnemyAvailabilities(false, "Madrid", TimeOfDay::Dusk);
    ASSERT_EQ(madrid.size(), 1U);
    EXPECT_EQ(madrid[0]->Name, "Common");
    // Common and Roaming tie at 18 pairs, and the tie goes to the one earlier in the roster.
    // Common therefore takes Madrid and the Woods as well, and Roaming is never used.
    EXPECT_EQ(Uses(Stats.EnemyAvailabilities[2]), 0);
}

TEST_F(StatsManagerAssignmentTest, UseLimitIsTestedAfterAQuestsSixTimes) {
    Stats.EnemyAvailabilities = {Kind("Only", {QuestLocation::Cave})};
    const std::vector<QuestAvailability> quests{Slot("First", QuestLocation::Cave, 0, 0),
                                                Slot("Second", QuestLocation::Cave, 0, 1)};
    // The limit is compared between quests, not between times. Only starts First with 0 uses,
    // below 4, and gets all six times; at Second it stands at 6, no longer below 4, and is passed
    // over.
    Stats.AssignEnemiesToQuests(quests, 5, 4, false);
    // All six times of the first quest, two above the limit; nothing for the next quest.
    EXPECT_EQ(Stats.EnemyAvailabilities[0].Quests.Find("First")->size(), 6U);
    EXPECT_FALSE(Stats.EnemyAvailabilities[0].Quests.Contains("Second"));
}

TEST_F(StatsManagerAssignmentTest, LocationsWithFewerQuestsAreServedFirst) {
    Stats.EnemyAvailabilities = {Kind("Climber", {QuestLocation::City, QuestLocation::Mountain})};
    // The city appears first but has two quests; the mountain, with one, is visited before it.
    const std::vector<QuestAvailability> quests{Slot("Berlin", QuestLocation::City, 0, 0),
                                                Slot("Vienna", QuestLocation::City, 1, 0),
                                                Slot("Alps", QuestLocation::Mountain, 5, 0)};
    // A limit of six is exactly one quest's worth of times. The Alps bring Climber from 0 to 6, so
    // nothing is left for Berlin. The Alps have the highest rank of the three, which shows that
    // the quest count of a location outweighs rank.
    Stats.AssignEnemiesToQuests(quests, 5, 6, false);
    EXPECT_TRUE(Stats.EnemyAvailabilities[0].Quests.Contains("Alps"));
    EXPECT_FALSE(Stats.EnemyAvailabilities[0].Quests.Contains("Berlin"));
}

TEST_F(StatsManagerAssignmentTest, QuestsWithinALocationGoByRankThenOrder) {
    Stats.EnemyAvailabilities = {Kind("Once", {QuestLocation::Beach})};
    const std::vector<QuestAvailability> quests{
        Slot("Late", QuestLocation::Beach, 3, 0), Slot("Second", QuestLocation::Beach, 1, 4),
        Slot("First", QuestLocation::Beach, 1, 2), Slot("Beyond", QuestLocation::Beach, 20, 0)};
    // With a limit of one, the first quest visited is the only one served. Rank 1 beats 3 and 20,
    // then order 2 beats 4, so First wins although it is listed third.
    Stats.AssignEnemiesToQuests(quests, 5, 1, false);
    EXPECT_EQ(Stats.EnemyAvailabilities[0].Quests.size(), 1U);
    EXPECT_TRUE(Stats.EnemyAvailabilities[0].Quests.Contains("First"));
}

TEST_F(StatsManagerAssignmentTest, OnlyQualifyingActiveSlotsAreCandidates) {
    Stats.EnemyAvailabilities = {Kind("Day", {QuestLocation::Jungle}, TimeOfDay::SunRise | TimeOfDay::MidDay),
                                 Kind("Zoned", {QuestLocation::Jungle}, AllDay, {"SAN"})};
    // Musics narrows a kind in the same way as Zones: once it is filled, the quest's music has to
    // be among its entries.
    Stats.EnemyAvailabilities[1].Musics.Add("Drums");
    auto inactive = Slot("Closed", QuestLocation::Jungle, 0, 1, "SAN");
    inactive.IsActive = false;
    auto drums = Slot("Amazon", QuestLocation::Jungle, 0, 0, "SAN");
    drums.Music = "Drums";
    auto flutes = Slot("Orinoco", QuestLocation::Jungle, 0, 2, "SAN");
    flutes.Music = "Flutes";
    const std::vector<QuestAvailability> quests{drums, inactive, flutes};

    // These pointers lead into the roster vector, so it must not grow or be replaced while they
    // are in use.
    std::vector<EnemyAvailability*> kinds{&Stats.EnemyAvailabilities[0], &Stats.EnemyAvailabilities[1]};
    const auto candidates = Stats.CountPosssibleQuestsForEnemies(quests, kinds);
    // Day: two times at two active slots; Zoned: six times at the one slot with its music.
    EXPECT_EQ(candidates.size(), 8U);
    // Candidates are keyed by the address of a quest plus a time, so lookups must use elements of
    // the very vector that was passed in, not copies of them.
    EXPECT_EQ(candidates.Find({&quests[1], TimeOfDay::SunRise}), nullptr);
    const auto* amazonMorning = candidates.Find({&quests[0], TimeOfDay::SunRise});
    ASSERT_NE(amazonMorning, nullptr);
    // Day has four pairs, Zoned six: the rarer comes first.
    EXPECT_EQ(amazonMorning->size(), 2U);
    EXPECT_EQ((*amazonMorning)[0]->Name, "Day");
    // Orinoco is active, yet at midnight it has no entry at all: Day does not come out then, and
    // Zoned wants drums, not flutes. Pairs without a candidate are left out instead of being
    // stored empty.
    EXPECT_EQ(candidates.Find({&quests[2], TimeOfDay::Midnight}), nullptr);
}

TEST_F(StatsManagerAssignmentTest, AKindIsDrawnAmongThoseAssignedElseFromTheWholeRoster) {
    Stats.EnemyAvailabilities = {Kind("Boss", {QuestLocation::Snow}, AllDay, {}, true),
                                 Kind("Night", {QuestLocation::Snow}, TimeOfDay::Midnight),
                                 Kind("Morning", {QuestLocation::Snow}, TimeOfDay::Dawn),
                                 Kind("Dawn too", {QuestLocation::Snow}, TimeOfDay::Dawn)};
    const std::vector<QuestAvailability> quests{Slot("Tundra", QuestLocation::Snow, 0, 0)};
    // Limits of 40 lie well above the six pairs of the single quest, so location and time alone
    // decide which kinds are assigned.
    Stats.AssignEnemiesToQuests(quests, 1, 40, 5, 40);

    std::map<std::string, int> drawn;
    for (int i = 0; i < 200; ++i) {
        ++drawn[Stats.GetEnemyAvailability(false, "Tundra", TimeOfDay::Dawn)->Name];
    }
    // Two kinds share dawn, so an even draw gives about 100 of 200 to each. The bound of 50
    // rejects a strongly lopsided draw without depending on the exact sequence.
    EXPECT_EQ(drawn.size(), 2U);
    EXPECT_GT(drawn["Morning"], 50);
    EXPECT_GT(drawn["Dawn too"], 50);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Stats.GetEnemyAvailability(false, "Tundra", TimeOfDay::Midnight)->Name, "Night");
        EXPECT_EQ(Stats.GetEnemyAvailability(true, "Tundra", TimeOfDay::MidDay)->Name, "Boss");
    }

    // A slot with nothing assigned draws from the whole roster, super bosses included.
    std::set<std::string> fallback;
    // Neither time nor the super boss flag filters this fallback: only Boss is out at dusk, yet
    // all four kinds must turn up.
    for (int i = 0; i < 200; ++i) {
        fallback.insert(Stats.GetEnemyAvailability(false, "Unknown", TimeOfDay::Dusk)->Name);
    }
    EXPECT_EQ(fallback.size(), 4U);

    // With no roster left there is nothing to fall back on, and the result is null, which callers
    // have to expect.
    Stats.EnemyAvailabilities.clear();
    EXPECT_EQ(Stats.GetEnemyAvailability(false, "Tundra", TimeOfDay::Dawn), nullptr);
}

TEST_F(StatsManagerAssignmentTest, InitializeBuildsEveryTableWithoutAFailure) {
    // The log is shared by the process and may already hold entries from earlier tests, so the
    // count is compared with this starting value and not with zero.
    const std::size_t logged = ErrorLog::Instance().Count();
    const std::vector<QuestAvailability> quests{Slot("Paris", QuestLocation::City, 0, 0),
                                                Slot("Alps", QuestLocation::Mountain, 0, 1)};
    Stats.Initialize(quests);
    EXPECT_EQ(ErrorLog::Instance().Count(), logged);
    EXPECT_EQ(Stats.CraftingRecipes[EquipSlot::Boots].Materials.size(), 2U);
    EXPECT_EQ(Stats.SkillDefinitionsFlat.size(), 36U);
    EXPECT_EQ(Stats.EnemySkillDefinitions.size(), 13U);
    EXPECT_EQ(Stats.EnemyAvailabilities.size(), 147U);
    EXPECT_EQ(Stats.GetPossibleEnemyAvailabilities(false, "Paris", TimeOfDay::Dusk).size(), 5U);
    EXPECT_EQ(Stats.GetPossibleEnemyAvailabilities(true, "Alps", TimeOfDay::Dusk).size(), 1U);
    EXPECT_DOUBLE_EQ(Stats.GetEnemyHealth(1, false), 5);
}

} // namespace
} // namespace Brindlemoor::Managers
