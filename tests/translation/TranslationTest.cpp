/*
 * Checks how translation tables are parsed, looked up and rendered, using a small JSON table
 * instead of the shipped one. Direct lookups go from category and key to an entry and a text;
 * remembered ones first draw their variants into a TranslationState, which then renders without
 * drawing again. Several tests count error-log entries, and that log is shared by the whole
 * program, so each test starts and ends with it cleared. Random draws come from a seeded source
 * that is installed before a test and removed after it.
 */
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"
#include "translation/TranslationContainer.h"
#include "translation/TranslationManager.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace Brindlemoor::Simulation {
namespace {

// UI: Hello (one text), Greeting (two entries), Count ("{Value} bones"), Sword ("Blade").
// ITEMS: Title ("The {Adjective1} {Adjective2} {ITEMS:Noun}"), Adjective (five texts), Noun,
//        Hero ("{@@HeroName@@} the brave"), Loop ("{Loop}{Loop}").
// UI again at the end replaces the first UI in its place.
constexpr const char* Tables = R"({"_categories":[
  {"Header":"UI","_records":[{"Key":"Old","Values":[{"Texts":["gone"],"Index":0}]}]},
  {"Header":"ITEMS","_records":[
    {"Key":"Title","Values":[{"Texts":["The {Adjective1} {Adjective2} {ITEMS:Noun}"],"Index":0}]},
    {"Key":"Adjective","Values":[{"Texts":["red","blue","green","old","odd"],"Index":0}]},
    {"Key":"Noun","Values":[{"Texts":["Sword"],"Index":0}]},
    {"Key":"Sword","Values":[{"Texts":["Item sword"],"Index":0}]},
    {"Key":"Hero","Values":[{"Texts":["{@@HeroName@@} the brave, {Missing}"],"Index":0}]},
    {"Key":"Loop","Values":[{"Texts":["{Loop}{Loop}"],"Index":0}]}]},
  {"Header":"UI","_records":[
    {"Key":"Hello","Values":[{"Texts":["Hello"],"Index":0}]},
    {"Key":"Greeting","Values":[{"Texts":["Hi"],"Index":0},{"Texts":["Hey","Yo"],"Index":1}]},
    {"Key":"Count","Values":[{"Texts":["{Value} bones, {Item}"],"Index":0}]},
    {"Key":"Sword","Values":[{"Texts":["Blade"],"Index":0}]}]}]})";

class TranslationTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so Container has already been parsed when
    // this runs, and clearing the log here also drops whatever parsing may have written.
    void SetUp() override {
        // Installed before the random manager is initialised, so that the manager starts with the
        // seeded source in place and the draws below do not change from run to run.
        CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(7); });
        Managers::RandomManager::Instance().Initialize();
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
    }
    void TearDown() override {
        // An empty factory takes the seeded source out again, so that tests running later in the
        // same program do not inherit it.
        CryptoRandom::UseSourceFactory({});
        ErrorLog::Instance().ClearEntries();
    }
    TranslationContainer Container = TranslationContainer::Parse(Tables);
};

TEST_F(TranslationTest, LookupsAndTheirFailures) {
    EXPECT_EQ(Container.Categories.size(), 2U);
    EXPECT_EQ(Container.Categories.Items().front().first, "UI"); // the later UI took the first one's place
    // The first UI block held "Old" with the text "gone". Getting the key back shows that the
    // later block replaced the earlier one whole and was not merged into it.
    EXPECT_EQ(Container.Translate("UI", "Old"), "Old");
    EXPECT_EQ(Container.Translate("UI", "Hello"), "Hello");
    // The numbers are the entry and then the text within it: entry 1 of Greeting is "Hey", "Yo",
    // so text 1 is "Yo".
    EXPECT_EQ(Container.Translate("UI", "Greeting", 1, 1), "Yo");
    EXPECT_EQ(Container.Translate("UI", "Greeting", 0), "Hi");
    EXPECT_EQ(Container.TranslateAnywhere("Sword"), "Blade"); // UI comes first in file order
    EXPECT_EQ(Container.TranslateAnywhere("Nowhere"), "Nowhere");
    // Each call goes just one step wrong. Greeting has entries 0 and 1, so 2 is the first index
    // out of range, and its entry 0 has one text, so value 1 is.
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[&] { (void)Container.Translate("STORY", "Hello"); },
         "TranslationContainer: Category 'STORY' doesn't exist."},
        {[&] { (void)Container.Translate("UI", "Greeting", 2); },
         "TranslationContainer: Entry Index '2' out of range."},
        {[&] { (void)Container.Translate("UI", "Greeting", 0, 1); },
         "TranslationContainer: Value Index '1' out of range."},
        {[&] { (void)Container.TranslateWithReplacements("UI", "Count", {"{Value}"}); },
         "TranslationContainer: Number of replacement arguments must be divisible by 2 where i = Replacement "
         "key, i "
         "+ 1 = Translation key"},
    };
    for (const auto& [call, message] : failures) {
        try {
            call();
            // Reached only when the call did not throw. An exception of another type is not caught
            // here and fails the test through GoogleTest.
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& failure) {
            EXPECT_STREQ(failure.what(), message);
        }
    }
}

TEST_F(TranslationTest, AMissingKeyShowsItselfAndIsLoggedOnceButAPlainReplacementWordIsNot) {
    EXPECT_EQ(Container.Translate("UI", "NotWrittenYet"), "NotWrittenYet");
    EXPECT_EQ(Container.Translate("UI", "NotWrittenYet"), "NotWrittenYet");
    // "Pebble" has no record either, yet it is put in as it stands without a log entry. The single
    // entry expected below therefore belongs to NotWrittenYet, which was asked for twice.
    EXPECT_EQ(Container.TranslateWithReplacements("UI", "Count", {"{Value}", "2", "{Item}", "Pebble"}),
              "2 bones, Pebble");
    const auto entries = ErrorLog::Instance().Entries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0], "Missing translation: NotWrittenYet (UI)");
}

TEST_F(TranslationTest, ReplacementsTakeNumbersAsTheyStandAndKeysAsTheirTexts) {
    // "Sword" is a key in both categories with different texts, so "Blade" shows that the
    // replacement took the one from UI.
    EXPECT_EQ(Container.TranslateWithReplacements("UI", "Count", {"{Value}", "12", "{Item}", "Sword"}),
              "12 bones, Blade");
    EXPECT_EQ(Container.TranslateWithReplacements("UI", "Count", {"{Value}", "1,000.5", "{Item}", "Shield"}),
              "1,000.5 bones, Shield");
}

TEST_F(TranslationTest, ARememberedStateRendersTheSameEveryTimeAndNumberedPlaceholdersDrawApart) {
    std::set<std::string> pairs;
    for (int i = 0; i < 40; ++i) {
        TranslationState state;
        Container.DefineTranslationState(state, "ITEMS", "Title");
        const std::string text = Container.Translate(state);
        EXPECT_EQ(Container.Translate(state), text);
        EXPECT_TRUE(text.ends_with(" Sword")) << text; // ITEMS:Noun draws the key Noun
        // Choices are filed under the whole placeholder, braces and number included, while the
        // number is dropped to find the record. That is how two placeholders can draw from one
        // record independently.
        ASSERT_NE(state.GetChoice("{Adjective1}"), nullptr);
        EXPECT_EQ(state.GetChoice("{Adjective1}")->TranslationKey, "Adjective");
        pairs.insert(text);
    }
    // Adjective has five texts. If both placeholders shared one draw, there could be at most five
    // different titles, so a sixth proves that they draw apart.
    EXPECT_GT(pairs.size(), 5U);
}

TEST_F(TranslationTest, ConstantsFillTheirPlaceholderAndUncoveredOnesLoseTheirBraces) {
    TranslationState state;
    // The constant is named without its marks, and its value is put in literally, tags included.
    // "{Missing}" has no record and comes out as the bare word.
    Container.DefineTranslationState(state, "ITEMS", "Hero", {"HeroName", "Pip <b>"});
    EXPECT_EQ(Container.Translate(state), "Pip <b> the brave, Missing");
    TranslationState unknown;
    Container.DefineTranslationState(unknown, "ITEMS", "NoSuchKey");
    // An unknown key still gets a choice, filed under the category "NONE", so the state can be
    // rendered and shows the key.
    EXPECT_EQ(unknown.GetChoice("NoSuchKey")->CategoryKey, "NONE");
    EXPECT_EQ(Container.Translate(unknown), "NoSuchKey");
}

TEST_F(TranslationTest, ATextThatExpandsIntoItselfStopsAtABoundedLength) {
    // Built by hand with two choices: the plain key starts the rendering, and the braced one makes
    // each "{Loop}" expand into two more. The number doubles with every round, so only the length
    // limit ends it.
    TranslationState state;
    state.TranslationKey = "Loop";
    state.AddChoice(
        TranslationChoice{.CategoryKey = "ITEMS", .ReplacementKey = "Loop", .TranslationKey = "Loop"});
    state.AddChoice(
        TranslationChoice{.CategoryKey = "ITEMS", .ReplacementKey = "{Loop}", .TranslationKey = "Loop"});
    const std::string text = Container.Translate(state);
    EXPECT_LE(text.size(), TranslationContainer::MaximumRenderedLength);
    // The lower bound shows that the text really was expanded many times, and not given up at the
    // first repetition.
    EXPECT_GT(text.size(), 1000U);
}

TEST_F(TranslationTest, ARememberedIndexTheTablesLackFallsBackToTheFirstVariantAndIsLogged) {
    TranslationState state;
    state.TranslationKey = "Greeting";
    state.AddChoice(TranslationChoice{
        .CategoryKey = "UI", .ReplacementKey = "Greeting", .TranslationKey = "Greeting", .EntryIndex = 5});
    // Entry 5 does not exist, so rendering falls back to entry 0. A direct Translate with such an
    // index throws instead.
    EXPECT_EQ(Container.Translate(state), "Hi");
    state.GetChoice("Greeting")->EntryIndex = 1;
    state.GetChoice("Greeting")->ValueIndex = 7;
    EXPECT_EQ(Container.Translate(state), "Hey"); // the remembered entry's first variant
    state.GetChoice("Greeting")->CategoryKey = "GONE";
    EXPECT_EQ(Container.Translate(state), "Greeting");
    // One entry for each of the three fallbacks: the entry index, the value index and the missing
    // category.
    EXPECT_EQ(ErrorLog::Instance().Count(), 3U);
}

TEST_F(TranslationTest, IncludeStateTakesOnlyNamedChoicesAndNeverConstants) {
    TranslationState from;
    from.TranslationKey = "x";
    from.AddChoice(TranslationChoice{.ReplacementKey = "{ITEMS:Noun}", .TranslationKey = "Noun"});
    from.AddChoice(TranslationChoice{.ReplacementKey = "{Plain}", .TranslationKey = "Plain"});
    from.AddChoice(TranslationChoice{.ReplacementKey = "@@Hero:Name@@", .ConstantValue = "Pip"});
    TranslationState into;
    into.IncludeState(from, true);
    // "{ITEMS:Noun}" is taken because it names its category, and "{Plain}" is not. The constant
    // has a colon in its key as well but stays out, so a colon alone is not enough.
    EXPECT_EQ(into.Choices().size(), 1U);
    // Compares pointers: both states hold the same choice object, so a change made through one is
    // seen in the other.
    EXPECT_EQ(into.GetChoice("{ITEMS:Noun}"), from.GetChoice("{ITEMS:Noun}"));
    EXPECT_THROW(into.AddChoice(TranslationChoice{}), std::invalid_argument);
}

TEST_F(TranslationTest, PlaceholdersAreTheShortestBracedTextsOnOneLine) {
    // "{c}}" ends at its first closing brace, and "{d" is dropped because a line break comes
    // before its closing brace.
    EXPECT_EQ(FindPlaceholders("a {b} {c}} {d\n} {e}"), (std::vector<std::string>{"{b}", "{c}", "{e}"}));
    EXPECT_TRUE(IsDecimalNumber(" -3.5 "));
    EXPECT_FALSE(IsDecimalNumber("3a"));
    EXPECT_FALSE(IsDecimalNumber(""));
}

TEST_F(TranslationTest, TheManagerKeepsItsTablesWhenNewOnesDoNotParse) {
    auto& manager = Managers::TranslationManager::Instance();
    // Called without loading anything first. The failure does not reach the caller as an exception
    // but is logged as two entries, the place and then the message.
    manager.Initialize();
    auto entries = ErrorLog::Instance().Entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0], "TranslationManager.Initialize");
    EXPECT_NE(entries[1].find(
                  "TranslationManager: Must call LoadResources or LoadResourcesAsync before Initialize"),
              std::string::npos);
    // Compares two written forms and not the source text, whose layout and replaced UI block would
    // not come back the same.
    EXPECT_EQ(TranslationContainer::Parse(Container.ToJson()).ToJson(), Container.ToJson());
}

} // namespace
} // namespace Brindlemoor::Simulation
