// The shipped English tables hold every text the game asks for, in the shape it asks for it (see
// docs/texts.md): the key in its category, enough entries and texts for every index the game reads,
// and in every text the placeholders the game fills and no others.
#include "support/CryptoRandom.h"
#include "support/TextAssets.h"
#include "translation/TranslationContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brindlemoor::Simulation {
namespace {

// How the game reads a key: `Texts` texts in entry 0 when it reads fixed value indexes (0 when it
// draws any variant), and the placeholders that it fills, all of which every text must hold.
// `Optional` placeholders may appear; anything else in braces would be shown as it stands.
struct Lookup {
    // Borrowed, not owned: the rows below give string literals, which live as long as the program.
    const char* Category;
    std::string Key;
    // Compared for equality, not as a minimum, so a surplus text in entry 0 fails as well as a
    // lacking one. Zero skips the count, but each entry must still hold at least one text.
    std::size_t Texts = 0;
    // Names are written with their braces, just as FindPlaceholders returns them. The defaults
    // here and on the neighbouring fields let a row in the table stop after its key.
    std::vector<std::string> Required = {};
    std::vector<std::string> Optional = {};
};

constexpr std::size_t RodentTypes = 6;
// Equal to ViceKinds times twenty levels: 19 × 20 = 380. The tests split an index by that layout,
// so index 45 is kind 2 (45 / 20) at level 6 (45 % 20 + 1).
constexpr std::size_t Vices = 380;
constexpr std::size_t ViceKinds = 19;
// Also sizes SkillParameters, so the two must change together: a surplus initializer there does
// not compile, while a lacking one silently becomes zero parameters.
constexpr std::size_t Skills = 36;

// Each name is a record key of ENEMIES exactly as written, spaces and capitals included, and must
// hold one text. The order has no effect, because each name is looked up on its own.
const char* const EnemyKinds[] = {"Alien",
                                  "ApeMan",
                                  "Aquatic",
                                  "Aquatic2",
                                  "Athlete",
                                  "Badger",
                                  "Bat",
                                  "Bear",
                                  "BeaverEnemy",
                                  "Bee",
                                  "Beetle",
                                  "Bigfoot",
                                  "Birdy",
                                  "BigSlug",
                                  "Black Pig",
                                  "Blob",
                                  "Boar",
                                  "Bull",
                                  "Camel",
                                  "Canary",
                                  "Cat",
                                  "Chicken",
                                  "Chipmunk",
                                  "Chupacabra",
                                  "CityGirl",
                                  "CityGirl2",
                                  "Cobra",
                                  "Cockroach",
                                  "Cow",
                                  "Crab",
                                  "Crocodile",
                                  "Crocodile2",
                                  "CruiseGirl",
                                  "CruiseGirl2",
                                  "Deer",
                                  "Desert Boss",
                                  "Desert Deer",
                                  "Desert Lizard",
                                  "Desert Wolf",
                                  "Dingo",
                                  "Dinosaur",
                                  "Donkey",
                                  "Duck",
                                  "Dude",
                                  "Dude2",
                                  "Elephant",
                                  "Elephant2",
                                  "Executive",
                                  "Executive2",
                                  "Flemish",
                                  "Fly",
                                  "Forest Rabbit",
                                  "Fox",
                                  "Frog",
                                  "Frog2",
                                  "Goat",
                                  "Goat2",
                                  "GoldenEagle",
                                  "Golum",
                                  "Guinea Pig",
                                  "Hamster",
                                  "HermitCrab",
                                  "Hippo",
                                  "Hippo2",
                                  "Horse",
                                  "Hyena",
                                  "IceKing",
                                  "Iguana",
                                  "Jellyfish",
                                  "Kangaroo",
                                  "Koala",
                                  "Lady",
                                  "Lion",
                                  "Lynx",
                                  "Macaque",
                                  "Marsupial",
                                  "Medic",
                                  "Mole",
                                  "Monkey",
                                  "Mushroom",
                                  "Nyala",
                                  "Octopus",
                                  "OldMan",
                                  "OldWoman",
                                  "Ostrich",
                                  "Owl",
                                  "Owl2",
                                  "Ox",
                                  "Ox2",
                                  "Painter",
                                  "Penguin",
                                  "Petaurus",
                                  "Pig",
                                  "Pig2",
                                  "Pig3",
                                  "Pigeon",
                                  "Pitbull",
                                  "PlantMan",
                                  "Polar Deer",
                                  "Polar Fox",
                                  "PorcupineEnemy",
                                  "Puffin",
                                  "Quail",
                                  "Rabbit",
                                  "Raccoon",
                                  "Raccoon2",
                                  "RatEnemy",
                                  "Rattlesnake",
                                  "RedCrab",
                                  "ReptileBoss",
                                  "Rhino",
                                  "Rooster",
                                  "Scarecrow",
                                  "Scorpion",
                                  "Scorpion2",
                                  "Seal",
                                  "Seagull",
                                  "Seagull2",
                                  "Sheep",
                                  "Skelpirate",
                                  "Skunk",
                                  "Sloth",
                                  "Snake",
                                  "Snake2",
                                  "Soldier",
                                  "Spider",
                                  "Spider2",
                                  "Squab",
                                  "Starfish",
                                  "StoneTurtle",
                                  "Terrier",
                                  "Tiger",
                                  "Turkey",
                                  "TurkeyVulture",
                                  "Turtle",
                                  "Turtle2",
                                  "Swimmer",
                                  "VampireBat",
                                  "Vulture",
                                  "Waiter",
                                  "Walrus",
                                  "WeaselEnemy",
                                  "Wolf",
                                  "Worm",
                                  "Yeti",
                                  "Zebra",
                                  "Zombie"};

// Looked up behind the prefix "Special_", which keeps the flag "Deer" apart from the enemy kind
// "Deer" in the same category.
const char* const SpeciesFlags[] = {"Deer",   "Canine",       "Reptile", "Bug",          "Bird",
                                    "Flying", "Swine",        "Rodent",  "Feline",       "Vermin",
                                    "Human",  "Domesticated", "Wild",    "Invertebrate", "None"};

// Looked up behind the prefix "Zone_", so "EVERY" stands for the key "Zone_EVERY" and not for
// "Text_Location_EVERY", which has a row of its own.
const char* const ZoneCodes[] = {"NAN", "NAC", "NAS", "NAW",  "SAN", "SAC", "SAS", "AFN", "AFE",
                                 "AFC", "AFW", "AFS", "MDE",  "RUS", "EUS", "EUC", "EUE", "EUN",
                                 "EUW", "ASE", "ASS", "ASSE", "GRE", "PSW", "AUS", "ICE", "EVERY"};

// The achievement text keys: the checker kind followed by its index where it has one.
const char* const AchievementGroups[] = {
    "CollectBones",      "CollectOrbs",       "CompleteQuest",     "CraftItemQuality0", "CraftItemQuality1",
    "CraftItemQuality2", "CraftItemQuality3", "CraftItemQuality4", "CraftItemQuality5", "CraftItemSlot0",
    "CraftItemSlot1",    "CraftItemSlot2",    "CraftItemSlot3",    "CraftItemSlot4",    "CraftItemSlot5",
    "CraftItemSlot6",    "CraftItemSlot7",    "CraftItemSlot8",    "CollectGems0",      "CollectGems1",
    "CollectGems2",      "CollectGems3",      "CollectSymbols",    "DealDamage",        "DealCriticalDamage",
    "DefeatEnemies",     "DefeatBosses",      "DefeatSuperBosses", "ReachHeroLevel",    "LegacyBonus0",
    "LegacyBonus1",      "LegacyBonus2",      "LegacyBonus3",      "LegacyBonus4",      "LegacyBonus5",
    "VicesOvercome"};

// The keyboard's key names of three or more letters, which the bindings show through their texts.
const char* const LongKeyNames[] = {
    "F10",         "F11",          "F12",          "Backspace",    "Tab",
    "Return",      "Escape",       "Space",        "Minus",        "Equals",
    "LeftBracket", "RightBracket", "Backslash",    "Semicolon",    "Quote",
    "BackQuote",   "Comma",        "Period",       "Slash",        "Less",
    "Greater",     "CapsLock",     "Numlock",      "ScrollLock",   "Print",
    "Pause",       "Insert",       "Delete",       "Home",         "End",
    "PageUp",      "PageDown",     "Keypad0",      "Keypad1",      "Keypad2",
    "Keypad3",     "Keypad4",      "Keypad5",      "Keypad6",      "Keypad7",
    "Keypad8",     "Keypad9",      "KeypadPeriod", "KeypadDivide", "KeypadMultiply",
    "KeypadMinus", "KeypadPlus",   "KeypadEnter",  "KeypadEquals", "LeftShift",
    "RightShift",  "LeftControl",  "RightControl", "LeftAlt",      "RightAlt",
    "LeftCommand", "RightCommand", "Menu"};

// The number of strength parameters of each skill, in skill order.
constexpr int SkillParameters[Skills] = {1, 2, 2, 1, 1, 2, 2, 2, 1, 2, 2, 1, 3, 2, 1, 1, 1, 2,
                                         2, 1, 1, 2, 1, 1, 1, 2, 3, 2, 1, 2, 1, 3, 3, 2, 2, 2};

// Concatenation by appending (the compiler misreads chains of operator+ on short strings).
std::string Joined(std::initializer_list<std::string_view> parts) {
    // No separator is put between the parts; callers pass their own, as in {"VICES", ":",
    // "Overcome"}, which gives "VICES:Overcome". The views are read during the call and not kept,
    // so temporaries such as std::to_string(i) are fine as arguments.
    std::string joined;
    for (const auto part : parts) {
        joined.append(part);
    }
    return joined;
}

// Starts from the rows written out by hand and appends the families of keys that follow a pattern.
// Every text of a record is held to the same placeholder lists, so records whose texts differ in
// what they may hold, such as Skill_Stats, are left to tests of their own.
std::vector<Lookup> FixedLookups() {
    // A row reads category, key, number of texts in entry 0, required placeholders, optional
    // placeholders. Text_Item_Special_Effects gives an empty required list in order to reach the
    // optional one: its 82 texts may hold "{Value}" or "{Rounded}", but none has to.
    std::vector<Lookup> lookups = {
        {"ENEMIES", "Boss_Prefix"},
        {"ENEMIES", "Category_Combat", 6},
        {"ENEMIES", "Category_Details", 6},
        {"ENEMIES", "Ability_Combat", 13},
        {"ENEMIES", "Ability_Details", 13},
        {"ENEMIES", "Category_SuperBoss", 1},
        {"ENEMIES", "Category_Boss", 1},
        {"ENEMIES", "Text_Location_Names", 13},
        {"ENEMIES", "Text_Location_EVERY", 1},
        {"ENEMIES", "Text_Defeated_Count", 1, {"{Value}"}},
        {"ENEMIES", "Text_Defeat_For_Next", 1, {"{Value}"}},
        {"ENEMIES", "Text_Completed", 1},
        {"SKILLS", "Skill_Titles", Skills},
        {"SKILLS", "Skill_Descriptions", Skills},
        {"VICES", "Vice_Keys", Vices},
        {"VICES", "Question_Vice_Keys", Vices},
        {"VICES", "Vice_Damages", ViceKinds, {"{Value}"}},
        {"VICES", "Overcome"},
        {"VICES", "VicesOvercomeTotal", 0, {"{Value0}", "{Value1}"}},
        {"RODENT", "Rodent_Titles", RodentTypes},
        {"RODENT", "Rodent_Classes", RodentTypes},
        {"RODENT", "Rodent_Latins", RodentTypes},
        {"RODENT", "Rodent_BonusStats", RodentTypes, {"{Value}"}},
        {"RODENT", "Rodent_BonusDescriptions", RodentTypes},
        {"RODENT", "ReincarnationTimes", 0, {"{Value}"}},
        {"RODENT", "LegacyBonusGained", 1},
        {"RODENT", "RodentLevel", 0, {"{Level}"}},
        {"RODENT", "BonesCollected", 0, {"{Bones}"}},
        {"RODENT", "EnemiesDefeated", 0, {"{Enemies}"}},
        {"RODENT", "BossesDefeated", 0, {"{Bosses}"}},
        {"RODENT", "OrbsGained", 0, {"{Orbs}"}},
        {"RODENT", "QuestsCompleted", 0, {"{Quests}"}},
        {"RODENT", "DmgDealt", 0, {"{Dmg}"}},
        {"RODENT", "CritDmgDealt", 0, {"{Dmg}"}},
        {"RODENT", "DmgReceived", 0, {"{Dmg}"}},
        {"RODENTKING", "RodentKingQuotes"},
        {"UI", "Text_Unknown"},
        {"UI", "Text_Level_Value", 1, {"{Value}"}},
        {"UI", "Text_ManaCost", 1, {"{Value}"}},
        {"UI", "Text_MoreTimes"},
        {"UI", "Text_Required_Level", 1, {"{Value}"}},
        {"UI", "Text_Reached_Level", 1, {"{Value}"}},
        {"UI", "Text_Level_Points_Remaining", 1, {"{Value}"}},
        {"UI", "Text_Hero_Power_Types", 4},
        {"UI", "Text_Funny_Power_Sayings"},
        {"UI", "Text_PerSeconds", 1, {"{Value}", "{Seconds}"}},
        {"UI", "Text_GemPercent", 1, {"{Value}"}},
        {"UI", "Text_Item_Qualities", 6},
        {"UI", "Text_Item_Level", 0, {"{Level}"}},
        {"UI", "Text_Craft_Item_Names", 9},
        {"UI", "Text_Level_Crafter", 0, {"{Level}", "{Item}"}},
        {"UI", "Text_Craft_For_Next_Level", 0, {"{Value}"}},
        {"UI", "Text_Zone", 1, {"{Zone}"}},
        {"UI", "Text_LevelUpNotification", 1},
        {"UI", "Text_CraftingAvailable", 1},
        {"UI", "Text_BossesRemaining", 0, {"{Bosses}"}},
        {"UI", "Text_Consume_Orbs", 1, {"{NextLevel}"}},
        {"UI", "Text_Slot_Level", 0, {"{Value}"}},
        {"UI", "Text_Slot_Empty"},
        {"UI", "Text_Slot_CreateCharacter"},
        {"UI", "Text_Loading_Funnies"},
        {"QUESTS", "ChanceOfSuccess_Value", 1, {"{Value}"}},
        {"QUESTS", "Objective_Progress", 1, {"{Progress}", "{Required}"}, {"{Percentage}"}},
        {"QUESTS", "Reward_0", 1, {"{ViceName}"}},
        {"QUESTS", "Reward_1", 1, {"{Value}"}},
        {"QUESTS", "Reward_2", 1, {"{Value}", "{GemCategory}"}},
        {"QUESTS", "Reward_3", 1, {"{Value}", "{CraftingMaterial}"}},
        {"QUESTS", "Reward_4", 1, {"{ItemSlot}"}, {"{Quality}"}},
        {"QUESTS", "Reward_5", 1, {"{ArmyRank}"}},
        {"QUESTS", "Reward_6", 1},
        {"QUESTS", "Reward_7", 1},
        {"QUESTS", "Reward_8", 1, {"{Value}", "{RuneCategory}"}},
        {"QUESTSTORY", "ArmyRankTitle", 20},
        {"QUESTSTORY", "Text_OvercomeVice", 0, {"{ViceName}"}},
        {"QUESTSTORY", "Text_ArmyRankChanged", 0, {"{ArmyRank}"}},
        {"QUESTSTORY", "Text_FirstStory"},
        {"QUESTSTORY", "Text_KingRodentIntro"},
        {"QUESTSTORY", "Text_NoMoreVices"},
        {"ITEMS", "Item_Noun", 120},
        {"ITEMS", "Rodent_Specific", RodentTypes},
        {"ITEMS", "Text_Item_Bonus", 9, {"{Value}"}},
        {"ITEMS", "Text_Item_BonusDescription", 9},
        {"ITEMS", "Text_Item_Secondary_Bonus", 19, {"{Value}"}},
        {"ITEMS", "Text_Item_Special_Effects", 82, {}, {"{Value}", "{Rounded}"}},
        {"ITEMS", "Text_Max_Value", 1, {"{Value}"}},
        {"ITEMS", "Item_Epic_Name"},
        {"ITEMS", "Item_Story"},
        {"OPTIONS", "AutoPlayerOptions", 12},
        {"STRATEGY", "StrategyModeOn", 2},
        {"INPUT", "Action_Texts", 27},
        {"INPUT", "Action_Texts_Positive", 27},
        {"INPUT", "Action_Texts_Negative", 27},
    };
    for (const char* group : AchievementGroups) {
        // Each group gives two records: "CollectBones" asks for "CollectBones_Title" with exactly
        // five texts, and for "CollectBones_Description" with one text that must show "{Goal}".
        lookups.push_back({"ACHIEVEMENTS", Joined({group, "_Title"}), 5});
        lookups.push_back({"ACHIEVEMENTS", Joined({group, "_Description"}), 1, {"{Goal}"}});
    }
    for (const char* key : LongKeyNames) {
        // The key name is itself the record key, without a prefix, so a name added to the list
        // needs a record spelled the same way in INPUT.
        lookups.push_back({"INPUT", key, 1});
    }
    for (const char* kind : EnemyKinds) {
        lookups.push_back({"ENEMIES", kind, 1});
    }
    for (const char* flag : SpeciesFlags) {
        // The std::string around the prefix is needed, because two C strings cannot be added with
        // operator+.
        lookups.push_back({"ENEMIES", std::string("Special_") + flag, 1});
    }
    for (const char* zone : ZoneCodes) {
        lookups.push_back({"ENEMIES", std::string("Zone_") + zone, 1});
    }
    // Objectives name an enemy kind (0 to 3) or a quest item (4, 5), with or without the count.
    for (int objective = 0; objective < 6; ++objective) {
        // Objective 3 still asks for "{EnemyName}" and objective 4 is the first to ask for
        // "{ItemName}". The list has one element and serves as the required list of both records
        // below.
        const std::vector<std::string> name{objective < 4 ? "{EnemyName}" : "{ItemName}"};
        lookups.push_back({"QUESTS", "Objective_" + std::to_string(objective), 1, name, {"{Value}"}});
        lookups.push_back({"QUESTS", "ObjectiveNV_" + std::to_string(objective), 1, name, {"{Value}"}});
    }
    for (int gem = 0; gem < 4; ++gem) {
        // Four keys, Gem_0 to Gem_3. The number is part of the key, so each is a record with a
        // single text, not a value index into a shared one.
        lookups.push_back({"QUESTS", "Gem_" + std::to_string(gem), 1});
    }
    for (int material = 0; material < 6; ++material) {
        // Six keys, CraftingMaterial_0 to CraftingMaterial_5, with one text each.
        lookups.push_back({"QUESTS", "CraftingMaterial_" + std::to_string(material), 1});
    }
    for (int slot = 0; slot < 9; ++slot) {
        // Nine keys, EquipSlot_0 to EquipSlot_8, matching the nine texts that
        // Text_Craft_Item_Names must hold.
        lookups.push_back({"QUESTS", "EquipSlot_" + std::to_string(slot), 1});
    }
    return lookups;
}

// What one skill's stat text may hold: the five forms of each of its parameters and its active time.
std::vector<std::string> SkillPlaceholders(int parameters) {
    // The active time belongs to the skill and not to a parameter, so it is allowed once and
    // carries no number. A skill with two parameters ends up with 1 + 2 × 5 = 11 allowed names.
    std::vector<std::string> names = {"{ActiveTime}"};
    for (int i = 0; i < parameters; ++i) {
        for (const char* form : {"Value", "IntValue", "WeaponDamage", "SkillPower", "MaxHealth"}) {
            // Parameters count from zero: the first gives "{Value0}", "{IntValue0}" and so on. A
            // skill with one parameter may therefore not use "{Value1}", and CheckText reports it
            // if it does.
            names.push_back(Joined({"{", form, std::to_string(i), "}"}));
        }
    }
    return names;
}

// The tables are parsed once for the whole suite and shared by its tests through a static member.
// Check and CheckText are the common rules for a record and for a single text; tests with rules of
// their own fetch the record through Record and walk its entries directly.
class TextsTest : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the first test of the suite, so the large table is not
    // read again for every test.
    static void SetUpTestSuite() {
        Managers::RandomManager::Instance().Initialize();
        // The root has to be set before the load below, which names its asset by a path relative
        // to it.
        TextAssets::SetRoot(BRINDLEMOOR_TEST_ASSET_DIR);
        const auto json = TextAssets::LoadText("Data/translations_en-US");
        // A failed assertion returns from this function alone and leaves Tables empty. SetUp
        // asserts on that again, so that no test body dereferences an empty optional.
        ASSERT_TRUE(json) << "the baked tables are missing from " << BRINDLEMOOR_TEST_ASSET_DIR;
        Tables = TranslationContainer::Parse(*json);
    }
    // Empty until the suite's set-up has parsed the file. The pointers and references that the
    // tests take through Record point into this object, so it must not be assigned again while a
    // test runs.
    static inline std::optional<TranslationContainer> Tables;

    void SetUp() override { ASSERT_TRUE(Tables.has_value()); }

    // Checks one text against the placeholders it must and may hold.
    static void CheckText(const std::string& where, const std::string& text,
                          const std::vector<std::string>& required,
                          const std::vector<std::string>& optional) {
        // Expectations are used instead of assertions, so one run reports every problem of a text,
        // and the walk goes on to the texts after it.
        EXPECT_FALSE(text.empty()) << where;
        for (const auto& name : required) {
            // The search includes the braces, so a text that holds "{Value0}" does not satisfy a
            // required "{Value}".
            EXPECT_NE(text.find(name), std::string::npos) << where << " lacks " << name << ": " << text;
        }
        // The opposite direction: each placeholder in the text must be on one of the two lists.
        // For Objective_Progress, "{Progress} of {Required}" passes with or without
        // "{Percentage}", while "{Total}" would be reported.
        for (const auto& found : FindPlaceholders(text)) {
            const bool known = std::ranges::find(required, found) != required.end() ||
                               std::ranges::find(optional, found) != optional.end();
            EXPECT_TRUE(known) << where << " holds " << found << ", which nothing fills: " << text;
        }
    }

    // Returns null when the category or the key is absent. Translate would give back the key as if
    // it were a text, which would hide a missing record from these tests. The pointer refers into
    // Tables and is not the caller's to free.
    static const TranslationRecord* Record(const char* category, const std::string& key) {
        const TranslationCategory* found = Tables->FindCategory(category);
        return found == nullptr ? nullptr : found->Records.Find(key);
    }

    // The assertions end the check of this one lookup and return to the caller's loop, so a
    // missing record does not keep the later lookups from being checked.
    static void Check(const Lookup& lookup) {
        const std::string where = Joined({lookup.Category, ":", lookup.Key});
        const TranslationRecord* record = Record(lookup.Category, lookup.Key);
        ASSERT_NE(record, nullptr) << where << " is missing";
        // Guards the call to front() below, which needs at least one entry.
        ASSERT_FALSE(record->Values.empty()) << where;
        if (lookup.Texts > 0) {
            // The count applies to entry 0 alone; later entries may hold a different number of
            // texts, but the loop below checks their placeholders all the same.
            EXPECT_EQ(record->Values.front().Texts.size(), lookup.Texts) << where;
        }
        for (const auto& entry : record->Values) {
            ASSERT_FALSE(entry.Texts.empty()) << where;
            for (const auto& text : entry.Texts) {
                CheckText(where, text, lookup.Required, lookup.Optional);
            }
        }
    }
};

TEST_F(TextsTest, EveryLookupFindsItsKeyEntriesAndPlaceholders) {
    // Check returns nothing and its assertions do not leave this loop, so a single run lists the
    // failures of all the lookups.
    for (const auto& lookup : FixedLookups()) {
        Check(lookup);
    }
    const TranslationRecord* stats = Record("SKILLS", "Skill_Stats");
    ASSERT_NE(stats, nullptr);
    // Stops the test on a wrong count, because the loop indexes the texts by skill number up to
    // Skills - 1.
    ASSERT_EQ(stats->Values.front().Texts.size(), Skills);
    for (std::size_t skill = 0; skill < Skills; ++skill) {
        // Text n belongs to skill n and gets the placeholder list of that skill. The required list
        // is empty: a stat text may leave out any of its values, but it may not be empty or name a
        // parameter that its skill lacks.
        CheckText(Joined({"SKILLS:Skill_Stats ", std::to_string(skill)}), stats->Values.front().Texts[skill],
                  {}, SkillPlaceholders(SkillParameters[skill]));
    }
}

TEST_F(TextsTest, LookupsThroughTheContainerFillWhatTheGameFills) {
    // 379 is the last vice index, so this also shows that the container's range check lets the
    // final text through. The expected text is read straight from the record, without using
    // Translate.
    EXPECT_EQ(Tables->Translate("VICES", "Vice_Keys", 0, 379),
              Record("VICES", "Vice_Keys")->Values[0].Texts[379]);
    const std::string defeats =
        Tables->TranslateWithReplacements("ENEMIES", "Text_Defeat_For_Next", 0, 0, {"{Value}", "24"});
    // The number must have arrived in the text. The next check alone would also pass if the
    // placeholder had been dropped and nothing put in its place.
    EXPECT_NE(defeats.find("24"), std::string::npos) << defeats;
    EXPECT_TRUE(FindPlaceholders(defeats).empty()) << defeats;

    // A saying is a remembered text: whatever it draws must render without anything left in braces,
    // and the hero's name is put in literally afterwards.
    for (int draw = 0; draw < 40; ++draw) {
        // A state remembers what was drawn for it, so each round needs a new one to get a new
        // draw. Forty rounds sample the sayings and do not promise to reach every one.
        TranslationState state;
        Tables->DefineTranslationState(state, "RODENTKING", "RodentKingQuotes");
        const std::string saying = Tables->Translate(state);
        EXPECT_FALSE(saying.empty());
        EXPECT_TRUE(FindPlaceholders(saying).empty()) << saying;
    }
}

TEST_F(TextsTest, VicesAreWrittenOneByOne) {
    // Names and questions are each the vice's own: no two vices share one.
    for (const char* key : {"Vice_Keys", "Question_Vice_Keys"}) {
        const auto& texts = Record("VICES", key)->Values.front().Texts;
        // A set drops duplicates, so its size equals the number of texts exactly when no two are
        // the same.
        const std::set<std::string> distinct(texts.begin(), texts.end());
        EXPECT_EQ(distinct.size(), texts.size()) << key;
    }
    // A question names the effect of its vice at its level: kind d, level k lowers by 1.5 × k percent.
    const auto& questions = Record("VICES", "Question_Vice_Keys")->Values.front().Texts;
    const auto& damages = Record("VICES", "Vice_Damages")->Values.front().Texts;
    // Walks all the vices in kind-then-level order, so that twenty neighbouring questions share
    // one damage text and differ in the number put into it.
    for (std::size_t index = 0; index < Vices; ++index) {
        // Levels count from one within each kind: index 0 gives 1.5, index 19 gives 30, and index
        // 20 starts the next kind at 1.5 again.
        const double amount = 1.5 * static_cast<double>(index % 20 + 1);
        std::string number = std::to_string(amount);
        // std::to_string writes six decimals, so 1.5 arrives as "1.500000" and is cut to "1.5".
        // For 30 the cut stops at the point and leaves "30.", which keeps the zero that belongs to
        // the number.
        number.erase(number.find_last_not_of('0') + 1);
        // Whole amounts still end in the point here, so "30." becomes "30", the form in which the
        // questions write it.
        if (number.back() == '.') {
            number.pop_back();
        }
        // A copy, because ReplaceAll changes its argument and the same damage text is needed again
        // for the other levels of the kind. The index runs from 0 to 379 / 20 = 18, the last of
        // the 19 kinds.
        std::string effect = damages[index / 20];
        ReplaceAll(effect, "{Value}", number);
        // The effect must fill the parentheses completely and match letter for letter, so a change
        // of wording in Vice_Damages has to be carried into the twenty questions of that kind.
        EXPECT_NE(questions[index].find(Joined({"(", effect, ")"})), std::string::npos)
            << index << ": " << questions[index] << " should name " << effect;
    }
}

TEST_F(TextsTest, StoryScenesHaveAnEntryForEveryMoment) {
    // One introduction per ten vices overcome (0 to 380), one ending per rodent, 18 tutorial pages.
    const std::pair<const char*, const char*> keys[] = {{"QUESTSTORY", "Text_KingRodentIntro"},
                                                        {"QUESTSTORY", "Text_NoMoreVices"},
                                                        {"TUTORIALS", "TutorialTexts"}};
    // Paired with keys by position, so both arrays must keep the same order and length. The first
    // is 380 / 10 + 1 = 39, because the moments at 0 and at 380 vices both count.
    const std::size_t expected[] = {Vices / 10 + 1, RodentTypes, 18};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        const TranslationRecord* record = Record(keys[i].first, keys[i].second);
        ASSERT_NE(record, nullptr) << keys[i].second;
        // Counts entries, not texts: an entry stands for a moment or a page, and its texts are
        // what is shown there.
        EXPECT_EQ(record->Values.size(), expected[i]) << keys[i].second;
    }
    // Story scenes put in no hero's name: a constant in them would be shown as it stands.
    for (const char* key : {"Text_FirstStory", "Text_KingRodentIntro", "Text_NoMoreVices"}) {
        for (const auto& entry : Record("QUESTSTORY", key)->Values) {
            for (const auto& text : entry.Texts) {
                EXPECT_EQ(text.find("@@"), std::string::npos) << key << ": " << text;
            }
        }
    }
}

TEST_F(TextsTest, TutorialLinesUseOnlyTheMarksAndBindingsThePanelKnows) {
    // These need a direction at the end, "_0" or "_1", when a tutorial line names them.
    const std::set<std::string> twoWay = {"MoveHorizontal",     "MoveVertical",     "ScrollTextVertical",
                                          "MoveHorizontalMenu", "MoveVerticalMenu", "ScrollTextHorizontal"};
    // These stand without a direction. "Skill0" ends in a digit but not in "_0", so the suffix
    // test below leaves it whole.
    const std::set<std::string> oneWay = {"Attack",           "Skill0",
                                          "Skill1",           "Skill2",
                                          "Skill3",           "Skill4",
                                          "Skill5",           "Confirm",
                                          "Cancel",           "DeleteSaveFile",
                                          "EnterLetter",      "DeleteLetter",
                                          "ConfirmName",      "Help",
                                          "Options",          "OpenMobileDevice",
                                          "NextMobileScreen", "PreviousMobileScreen",
                                          "MobileTabRight",   "MobileTabLeft",
                                          "OpenPowerUpPanel"};
    const auto& pages = Record("TUTORIALS", "TutorialTexts")->Values;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        ASSERT_FALSE(pages[page].Texts.empty()) << page;
        // Each text of a page is one line, and a mark applies to its own line only, so lines are
        // checked separately.
        for (const auto& line : pages[page].Texts) {
            const std::string where = Joined({"page ", std::to_string(page), ": ", line});
            EXPECT_TRUE(FindPlaceholders(line).empty()) << where;
            // A mark is "KB#" or "JS#" at the start and the only "#" of the line.
            const auto hash = line.find('#');
            if (hash != std::string::npos) {
                EXPECT_TRUE(line.starts_with("KB#") || line.starts_with("JS#")) << where;
                // The first "#" is the one just found, so the search for another begins one
                // character later.
                EXPECT_EQ(line.find('#', hash + 1), std::string::npos) << where;
            }
            // A binding names an action, with the direction for the two-way ones, and the device
            // that its line is marked for.
            for (auto at = line.find("@@"); at != std::string::npos; at = line.find("@@", at)) {
                // Skips the two opening characters, which would otherwise be found again as the
                // closing pair.
                const auto end = line.find("@@", at + 2);
                // Has to stop the test: with no closing pair, the position computed from npos
                // would wrap round to the start of the line, and the loop could find the same
                // opening again without end.
                ASSERT_NE(end, std::string::npos) << where;
                const std::string name = line.substr(at + 2, end - at - 2);
                at = end + 2;
                const bool key = name.starts_with("Key_");
                EXPECT_TRUE(key || name.starts_with("Joy_")) << where;
                // The device in the name and the mark of the line must agree: "@@Key_Attack@@"
                // belongs on a "KB#" line and "@@Joy_Attack@@" on a "JS#" line. A binding on an
                // unmarked line fails here too.
                EXPECT_TRUE(line.starts_with(key ? "KB#" : "JS#")) << where;
                // Both device prefixes are four characters long, so one cut serves for either.
                std::string action = name.substr(4);
                if (action.ends_with("_0") || action.ends_with("_1")) {
                    // Takes the direction off before the lookup: "MoveHorizontal_1" becomes
                    // "MoveHorizontal". A one-way action written with a direction fails just
                    // below, and a two-way action without one fails in the other branch.
                    action.resize(action.size() - 2);
                    EXPECT_TRUE(twoWay.contains(action)) << where;
                } else {
                    EXPECT_TRUE(oneWay.contains(action)) << where;
                }
            }
        }
    }
}

TEST_F(TextsTest, ItemNamesFollowTheCatalogue) {
    // A plain name holds the picture's noun; its other parts are records of the category.
    const auto& patterns = Record("ITEMS", "Item_Name")->Values;
    ASSERT_EQ(patterns.size(), 6U);
    for (const auto& entry : patterns) {
        for (const auto& text : entry.Texts) {
            EXPECT_NE(text.find("{Item_Noun}"), std::string::npos) << text;
            for (const auto& part : FindPlaceholders(text)) {
                // The first and last characters are the braces: "{Item_Noun}" has 11 characters,
                // and 9 of them from position 1 give the record key "Item_Noun".
                EXPECT_NE(Record("ITEMS", part.substr(1, part.size() - 2)), nullptr) << text;
            }
        }
    }
    // Named items: one entry per family, six rows for a rodent's own family and 24 for a shared
    // slot (armour to boots), each with its own name and story.
    for (const char* key : {"Item_Epic_Name", "Item_Story"}) {
        const auto& families = Record("ITEMS", key)->Values;
        ASSERT_EQ(families.size(), 19U) << key;
        // Collected over all the families of one key, so a name repeated in two different families
        // is found as well. Names and stories each get their own set and are not compared with
        // each other.
        std::set<std::string> distinct;
        std::size_t count = 0;
        for (std::size_t family = 0; family < families.size(); ++family) {
            // Families 8 to 14 are the seven shared slots and the other twelve have six rows, so
            // each key holds 7 × 24 + 12 × 6 = 240 texts.
            const std::size_t rows = family >= 8 && family <= 14 ? 24 : 6;
            EXPECT_EQ(families[family].Texts.size(), rows) << key << " " << family;
            distinct.insert(families[family].Texts.begin(), families[family].Texts.end());
            count += families[family].Texts.size();
        }
        // The set falls short of the running count as soon as any text appears twice, whether in
        // one family or in two.
        EXPECT_EQ(distinct.size(), count) << key;
    }
}

TEST_F(TextsTest, CharacterNamesAndHeroStoriesRenderCompletely) {
    const char* const keys[] = {
        "NPC_RODENT_KING",  "NPC_DAUGHTER_1", "NPC_DAUGHTER_2",   "NPC_SON_1",          "NPC_SON_2",
        "NPC_GREAT_SHAMAN", "NPC_SHAMAN_1",   "NPC_SHAMAN_2",     "NPC_HIGH_PRIESTESS", "NPC_PRIESTESS_1",
        "NPC_PRIESTESS_2",  "NPC_GENERAL_1",  "NPC_GENERAL_2",    "NPC_CAPTAIN_1",      "NPC_CAPTAIN_2",
        "NPC_CORPORAL_1",   "NPC_CORPORAL_2", "NPC_LIEUTENANT_1", "NPC_LIEUTENANT_2",   "NPC_MAJOR_1",
        "NPC_MAJOR_2",      "Story_Intro",    "Story_Chapter2",   "Story_Ending"};
    for (const char* key : keys) {
        // One set for each key, so a key with little variety is not covered up by the others.
        std::set<std::string> seen;
        for (int draw = 0; draw < 30; ++draw) {
            TranslationState state;
            Tables->DefineTranslationState(state, "STORIES", key);
            const std::string text = Tables->Translate(state);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_TRUE(FindPlaceholders(text).empty()) << key << ": " << text;
            // Searched for separately, because rendering can take the braces off a placeholder
            // that nothing covers, and the check above would then miss a constant left unfilled.
            EXPECT_EQ(text.find("@@"), std::string::npos) << key << ": " << text;
            seen.insert(text);
        }
        // Names and stories are drawn from parts: thirty draws give more than a handful.
        EXPECT_GT(seen.size(), 3U) << key;
    }
}

} // namespace
} // namespace Brindlemoor::Simulation
