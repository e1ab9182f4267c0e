/*
 * Checks the JSON text of saved games, summaries and settings in both directions. Most tests write
 * the late game, parse the text, change a few members and read it again, so each shows how the
 * reader treats one kind of departure from a good file. The outcomes fall into three groups:
 * values that are repaired, values that are kept though odd, and values that raise
 * SaveFormatError. Moving a value from one group to another changes which existing saves can be
 * loaded.
 */
#include "persistence/SavedRecords.h"
#include "LateGame.h"
#include "simulation/state/Achievement.h"
#include "simulation/state/AppState.h"
#include "simulation/state/NPC.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Brindlemoor::Persistence {
namespace {

using Json = nlohmann::ordered_json;
using namespace Testing;

// The ordered JSON type keeps members in the order of the text, so the result shows the order in
// which they were written.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(SavedRecords, ALateGameRoundTripsMemberForMember) {
    const auto world = MakeLateGame();
    const std::string written = WriteGameWorld(*world);
    const auto read = ReadGameWorld(written);
    // Every saved member is in the text, so writing the read world again gives the same text.
    EXPECT_EQ(WriteGameWorld(*read), written);

    EXPECT_EQ(read->ReincarnationHistory.size(), 60U);
    // Equal texts cannot show which pointers lead to the same object, so the links are checked on
    // the world that was read: the current record, and the world that the hero and the enemies
    // point back to.
    EXPECT_EQ(read->CurrentReincarnationRecord, read->ReincarnationHistory.back());
    EXPECT_FALSE(read->ReincarnationHistory.back()->EndDate.has_value());
    EXPECT_EQ(read->ReincarnationHistory.front()->EndDate, Day(1));
    EXPECT_EQ(read->AncientRelics.size(), 32U);
    EXPECT_EQ(read->PotentialQuests.size(), 6U);
    for (const auto& quest : read->PotentialQuests) {
        // A quest on offer has to come back without a maze, not with an empty one.
        EXPECT_EQ(quest->Maze, nullptr);
        EXPECT_TRUE(quest->AllEnemies.empty());
    }
    const Quest& underWay = *read->Hero->CurrentQuest;
    ASSERT_NE(underWay.Maze, nullptr);
    EXPECT_EQ(underWay.Maze->ThickCells, world->Hero->CurrentQuest->Maze->ThickCells);
    ASSERT_EQ(underWay.AllEnemies.size(), 24U);
    EXPECT_EQ(underWay.AllEnemies[5]->GameWorld, read.get());
    EXPECT_EQ(underWay.AllEnemies[5]->Size, 1.25F);
    EXPECT_EQ(read->Hero->GameWorld, read.get());
    EXPECT_EQ(read->SavedTime, Day(61));
    // Level 144 is 100 + 44, from the item made for the boots.
    EXPECT_EQ(read->Hero->GetEquippedItem(EquipSlot::Boots)->Level, 144);
}

TEST(SavedRecords, MembersAreWrittenInTheirOrderWithoutNulls) {
    const Json json = Json::parse(WriteGameWorld(*MakeLateGame()));
    // The list is exact, so adding, dropping or moving a saved member means changing it here too.
    // The current life's record is not among the members, because it is the last one in the
    // history.
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"SaveGameId",           "Hero",
                                                    "ReincarnationHistory", "SavedTime",
                                                    "CurrentTimeOfDay",     "RodentsAvailable",
                                                    "OvercomeVices",        "AreAllVicesOvercome",
                                                    "TutorialsSeen",        "Maze",
                                                    "StoryState",           "NPCs",
                                                    "AncientRelics",        "AncientManualFragments",
                                                    "AncientRelicSlots",    "RuneInventories",
                                                    "RuneRecipesKnown",     "StrategyPlan",
                                                    "IsHardcore",           "EnemiesEncountered",
                                                    "EnemiesDefeated",      "PotentialQuests"}));
    EXPECT_EQ(
        Keys(json["Hero"]["CurrentQuest"]),
        (std::vector<std::string>{"Availability", "FirstZoneDifficulty", "TimeOfDay", "Objectives", "Rewards",
                                  "Maze", "MazePlane", "AllEnemies", "TreasureChests", "QuestObjectiveItems",
                                  "NPCKey", "IsCompleted", "ProbabilityOfSuccess"}));
    const Json& enemy = json["Hero"]["CurrentQuest"]["AllEnemies"][0];
    // A flag that is false is still written, and the lists below are written at full length
    // although few of their entries were set: 20 cool downs, and nine item slots with three items
    // worn.
    EXPECT_FALSE(enemy["IsFlying"].get<bool>());
    EXPECT_EQ(enemy["SkillCoolDowns"].size(), 20U);
    EXPECT_EQ(json["Hero"]["EquippedItems"].size(), 9U);
    EXPECT_EQ(json["ReincarnationHistory"][0]["StartDate"], "14-11-2023 22:13:20Z");
    // The life under way has no end. That is written as an empty string, since nulls are not used.
    EXPECT_EQ(json["ReincarnationHistory"][59]["EndDate"], "");
    // The maze's thick cell of column x and row y stands at y * height + x.
    const auto& cells = json["Hero"]["CurrentQuest"]["Maze"]["ThickCells"];
    EXPECT_EQ(cells.size(), 121U);
    // Index 25 is column 3 of row 2. The fixture's rule gives 9 + 10 = 19, remainder 3, so the
    // cell is floor and written as 1.
    EXPECT_EQ(cells[2 * 11 + 3].get<int>(), (3 * 3 + 2 * 5) % 4 == 0 ? 0 : 1);
    // The function calls itself for each element, which it can do only through a named
    // std::function captured by reference.
    std::function<void(const Json&)> noNulls = [&](const Json& value) {
        EXPECT_FALSE(value.is_null());
        if (value.is_structured()) {
            for (const auto& element : value) {
                noNulls(element);
            }
        }
    };
    noNulls(json);
}

TEST(SavedRecords, AWornRelicIsOneObjectWithItsRelic) {
    const auto read = ReadGameWorld(WriteGameWorld(*MakeLateGame()));
    const auto& first = read->AncientRelics[0];
    // The pointers are compared, not the contents. If the worn item were a copy, a change to the
    // relic during play would not reach what the hero wears.
    EXPECT_EQ(read->Hero->GetEquippedItem(first->EquipSlot), first);
    EXPECT_EQ(read->Hero->GetEquippedItem(read->AncientRelics[1]->EquipSlot), read->AncientRelics[1]);
    // The boots are no relic and stay an item of their own.
    for (const auto& relic : read->AncientRelics) {
        EXPECT_NE(read->Hero->GetEquippedItem(EquipSlot::Boots), relic);
    }
}

// The repairs a reader makes to what a file lacks or holds in an older form.
TEST(SavedRecords, ReaderRepairsWhatTheFormatAllows) {
    Json json = Json::parse(WriteGameWorld(*MakeLateGame()));
    json["AncientRelicSlots"] = 0;
    json["RuneInventories"] = Json::array({4, 5});
    json["ReincarnationHistory"] = Json::array();
    json["NPCs"] = Json::array();
    // The reference stays usable because the lines below only replace members that already exist.
    // Adding a member to the hero could move the quest in memory.
    Json& quest = json["Hero"]["CurrentQuest"];
    quest["TreasureChests"][0]["State"] = 8;      // opening
    quest["QuestObjectiveItems"][0]["State"] = 8; // found
    quest["AllEnemies"][0]["Size"] = 0;
    // A list that is too short is accepted and filled up with zeros. The fixture had 1.5 at index
    // 3, so the 0 expected there shows that the shorter list replaced it.
    quest["AllEnemies"][0]["SkillCoolDowns"] = Json::array({1.5});
    // An item whose name has no choices stands for an empty slot and is read as null.
    json["Hero"]["EquippedItems"][0]["NameTranslationState"]["Choices"] = Json::array();

    const auto read = ReadGameWorld(json.dump());
    EXPECT_EQ(read->AncientRelicSlots, 1);
    EXPECT_EQ(read->RuneInventories[RuneCategory{}], 4);
    EXPECT_EQ(read->RuneInventories[static_cast<RuneCategory>(25)], 0);
    // An empty history gets one new record, so that the current record always has something to
    // point to.
    ASSERT_EQ(read->ReincarnationHistory.size(), 1U);
    EXPECT_EQ(read->CurrentReincarnationRecord, read->ReincarnationHistory.front());
    const Quest& underWay = *read->Hero->CurrentQuest;
    EXPECT_EQ(underWay.TreasureChests[0]->State, CharacterState::Idle);
    EXPECT_FALSE(underWay.QuestObjectiveItems[0]->IsBlocking);
    // The second item was not changed and still blocks, which shows that only a found item stops
    // blocking.
    EXPECT_TRUE(underWay.QuestObjectiveItems[1]->IsBlocking);
    // A size of zero is replaced by the size of a newly made enemy.
    EXPECT_EQ(underWay.AllEnemies[0]->Size, Enemy().Size);
    EXPECT_EQ(underWay.AllEnemies[0]->SkillCoolDowns[0], 1.5);
    EXPECT_EQ(underWay.AllEnemies[0]->SkillCoolDowns[3], 0);
    EXPECT_EQ(read->Hero->EquippedItems[0], nullptr);

    // A quest whose availability has no key is no quest.
    json["Hero"]["CurrentQuest"]["Availability"]["Key"] = "";
    EXPECT_EQ(ReadGameWorld(json.dump())->Hero->CurrentQuest, nullptr);
}

TEST(SavedRecords, ANewGamesEmptyPlanComesBackWholeAndAPlanIsNotFilledTwice) {
    auto world = MakeLateGame();
    world->StrategyPlan.reset();
    Json json = Json::parse(WriteGameWorld(*world));
    // An empty list of rodent strategies marks a plan that was never filled, and the reader then
    // creates the defaults.
    json["StrategyPlan"]["RodentSpecificStrategies"] = Json::array();
    const auto read = ReadGameWorld(json.dump());
    StrategyPlan defaults;
    defaults.CreateDefaultStrategies();
    // The expected plan is built directly from the defaults and compared as text, which covers
    // every saved member at once.
    world->StrategyPlan = std::make_shared<StrategyPlan>(defaults);
    EXPECT_EQ(Json::parse(WriteGameWorld(*read))["StrategyPlan"],
              Json::parse(WriteGameWorld(*world))["StrategyPlan"]);
    EXPECT_TRUE(read->StrategyPlan->IsStrategyModeOn);
    EXPECT_EQ(read->StrategyPlan->AncientRelicStrategy.ItemSelectStrategies.size(), 19U);
    ASSERT_EQ(read->StrategyPlan->RodentSpecificStrategies.size(), 6U);
    EXPECT_EQ(read->StrategyPlan->RodentSpecificStrategies[3].LevelUpStrategy.SelectionOrder,
              (std::vector<int>{0, 3, 2, 3, 1}));

    // As the writer leaves a new game's missing plan: the records of a new plan, without defaults.
    world->StrategyPlan.reset();
    EXPECT_TRUE(ReadGameWorld(WriteGameWorld(*world))->StrategyPlan->IsStrategyModeOn);

    // A filled plan read twice keeps its lists, its options and its round-robin place.
    const auto again = ReadGameWorld(WriteGameWorld(*ReadGameWorld(WriteGameWorld(*MakeLateGame()))));
    EXPECT_EQ(again->StrategyPlan->AncientRelicStrategy.ItemSelectStrategies.size(), 19U);
    EXPECT_TRUE(again->StrategyPlan->AutoPlayOptions[3]);
    EXPECT_EQ(again->StrategyPlan->RodentSpecificStrategies[2].LevelUpStrategy.CurrentSelectionIndex, 2);
}

TEST(SavedRecords, APlanMadeInPlayKeepsThePlayersChangesAcrossLoads) {
    auto world = MakeLateGame();
    world->StrategyPlan.reset();
    StrategyPlan& plan = world->GetOrCreateStrategyPlan();
    // Each change departs from the defaults, including a selection order of two entries where the
    // default has five. Defaults applied again on loading would undo or lengthen them.
    plan.IsStrategyModeOn = false;
    plan.QuestSelectStrategy.QuestRewardScores[1] = 9;
    plan.RodentSpecificStrategies[0].LevelUpStrategy.SelectionOrder = {1, 1};
    const std::string written = WriteGameWorld(*world);
    const auto again = ReadGameWorld(WriteGameWorld(*ReadGameWorld(written)));
    EXPECT_EQ(WriteGameWorld(*again), written);
    EXPECT_FALSE(again->StrategyPlan->IsStrategyModeOn);
    EXPECT_EQ(again->StrategyPlan->AncientRelicStrategy.ItemSelectStrategies.size(), 19U);
}

TEST(SavedRecords, AWorldWithAtMostOneCharacterGetsANewCast) {
    const Json good = Json::parse(WriteGameWorld(*MakeLateGame()));
    // The count is how many of the four characters stay in the file. Both 0 and 1 lead to a whole
    // new cast of 21, so the one that was left is replaced, not added to; 2 is the first count
    // that is kept.
    for (const std::size_t kept : {0U, 1U, 2U}) {
        Json json = good;
        json["NPCs"].erase(json["NPCs"].begin() + static_cast<std::ptrdiff_t>(kept), json["NPCs"].end());
        const auto read = ReadGameWorld(json.dump());
        if (kept <= 1) {
            ASSERT_EQ(read->NPCs.size(), 21U);
            EXPECT_EQ(read->NPCs.front()->Key, "NPC_RODENT_KING");
            EXPECT_NE(read->StoryState, nullptr);
        } else {
            EXPECT_EQ(read->NPCs.size(), 2U);
        }
    }
}

TEST(SavedRecords, ValuesThatCannotBeHeldAreRefused) {
    const Json good = Json::parse(WriteGameWorld(*MakeLateGame()));
    // Each entry damages one thing: an enum value out of range, a list longer than its array, a
    // maze whose cells do not match its size (121 cells for 12 by 11), a date in another form or
    // on 31 February, a text or a fraction where a whole or plain number belongs, a number of
    // 2^32, a missing hero, a null quest. Lists that are too long are refused because entries
    // would be lost, whereas short ones are filled up.
    const std::vector<std::function<void(Json&)>> damage{
        [](Json& j) { j["Hero"]["RodentType"] = 6; },
        [](Json& j) { j["Hero"]["EquippedItems"][0]["EquipSlot"] = 99; },
        [](Json& j) { j["Hero"]["Gems"] = Json(std::vector<int>(41, 1)); },
        [](Json& j) { j["Hero"]["SkillLevels"] = Json(std::vector<double>(37, 1)); },
        [](Json& j) { j["Hero"]["CurrentQuest"]["Maze"]["ThickCells"].erase(0); },
        [](Json& j) { j["Hero"]["CurrentQuest"]["Maze"]["ThickWidth"] = 12; },
        [](Json& j) {
            // This is one entry more than the 20 that an enemy holds.
            j["Hero"]["CurrentQuest"]["AllEnemies"][0]["SkillActiveTimes"] = Json(std::vector<double>(21, 0));
        },
        [](Json& j) { j["EnemiesDefeated"].erase(0); },
        [](Json& j) { j["ReincarnationHistory"][3]["StartDate"] = "2023-11-14 22:13:20"; },
        [](Json& j) { j["ReincarnationHistory"][3]["EndDate"] = "31-02-2023 10:00:00Z"; },
        [](Json& j) { j["Hero"]["Level"] = "812"; },
        [](Json& j) { j["SaveGameId"] = 1.5; },
        [](Json& j) { j["AncientRelicSlots"] = 4294967296LL; },
        [](Json& j) { j.erase("Hero"); },
        [](Json& j) { j["PotentialQuests"][0] = nullptr; },
    };
    for (std::size_t i = 0; i < damage.size(); ++i) {
        // Every case starts from a fresh copy, so that the damage does not add up and each failure
        // has a single cause.
        Json bad = good;
        damage[i](bad);
        EXPECT_THROW((void)ReadGameWorld(bad.dump()), SaveFormatError) << "case " << i;
    }
    // Text that is nested 200 deep or cut off has to raise the same error type as a bad value, so
    // one handler covers both.
    EXPECT_THROW((void)ReadGameWorld(std::string(200, '[') + std::string(200, ']')), SaveFormatError);
    EXPECT_THROW((void)ReadGameWorld("{\"SaveGameId\":"), SaveFormatError);
}

TEST(SavedRecords, ToleratedValuesLoadAsTheyAre) {
    Json json = Json::parse(WriteGameWorld(*MakeLateGame()));
    json["PotentialQuests"][0]["Availability"]["QuestLocation"] = 10;
    // Image and face indexes are not checked against a range on reading. Code that uses them after
    // a load cannot assume that they point to an existing image.
    json["Hero"]["Face"]["Parts"][2]["ImageIndex"] = 9999;
    json["Hero"]["CurrentQuest"]["AllEnemies"][0]["FaceIndex"] = -4;
    json["RuneRecipesKnown"].push_back("NO_SUCH_RECIPE");
    const auto read = ReadGameWorld(json.dump());
    EXPECT_EQ(read->PotentialQuests[0]->Availability.QuestLocation, QuestLocation::Savanna);
    EXPECT_EQ(read->Hero->Face.Parts[2].ImageIndex, 9999);
    EXPECT_EQ(read->RuneRecipesKnown.back(), "NO_SUCH_RECIPE");
}

TEST(SavedRecords, SummaryAndSettingsRecords) {
    const SaveGameInfo info{.CharactarName = "Nib",
                            .Level = 3.5,
                            .SaveGameId = 2,
                            .IsHardcore = true,
                            .RodentType = RodentType::Rat};
    const std::string text = WriteSaveGameInfo(info);
    // The text is compared whole, which fixes the order, the spelling of each key and the rodent
    // type as a number. Changing any of them changes the file format.
    EXPECT_EQ(text, R"({"CharactarName":"Nib","Level":3.5,"SaveGameId":2,"IsHardcore":true,"RodentType":4})");
    const SaveGameInfo read = ReadSaveGameInfo(text);
    EXPECT_EQ(read.CharactarName, "Nib");
    EXPECT_EQ(read.RodentType, RodentType::Rat);

    AppState state;
    state.SavedTime = Day(3);
    auto withModifier = std::make_shared<Achievement>();
    withModifier->Key = "KILLS";
    // Zero is chosen because it is easily mistaken for no modifier. The separate HasModifier flag
    // in the text keeps the two apart, as the checks on both achievements show.
    withModifier->Modifier = 0;
    auto without = std::make_shared<Achievement>();
    without->Key = "LIVES";
    without->Progress = 2.5;
    state.Achievements = {withModifier, without};
    const Json json = Json::parse(WriteAppState(state));
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"Language", "InputOptions", "VideoOptions",
                                                    "SoundOptions", "GameplayOptions", "Achievements",
                                                    "Email", "Password", "SavedTime"}));
    // Options without members are written as an empty object, not left out.
    EXPECT_EQ(json["InputOptions"], Json::object());
    EXPECT_TRUE(json["Achievements"][0]["HasModifier"].get<bool>());
    const auto back = ReadAppState(json.dump());
    EXPECT_EQ(back->Language, "en-US");
    EXPECT_TRUE(back->VideoOptions.IsFullScreen);
    EXPECT_EQ(back->SoundOptions.MusicVolume, 1.0F);
    EXPECT_EQ(back->SavedTime, Day(3));
    ASSERT_EQ(back->Achievements.size(), 2U);
    EXPECT_EQ(back->Achievements[0]->Modifier, std::optional<int>(0));
    EXPECT_FALSE(back->Achievements[1]->Modifier.has_value());
    EXPECT_EQ(back->Achievements[1]->Progress, 2.5);

    Json noDate = json;
    // An empty date means no end for a life, but the settings need a saved time, so here it is
    // refused.
    noDate["SavedTime"] = "";
    EXPECT_THROW((void)ReadAppState(noDate.dump()), SaveFormatError);
}

} // namespace
} // namespace Brindlemoor::Persistence
