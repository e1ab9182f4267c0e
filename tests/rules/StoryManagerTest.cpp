// The story cast: characters with faces and remembered names, hero faces, background stories and the
// king's sayings.

#include "rules/StoryManager.h"

#include "simulation/SeededRandom.h"
#include "simulation/TextTables.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/NPC.h"
#include "support/ErrorLog.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;
using Testing::InstalledTables;
using Testing::TextRecord;

// Each record is a category, a key and its entries, and the strings inside an entry are
// alternatives to draw from. A name in braces stands for another key, so "King {King_Name}" has
// three outcomes. Tests below compare against the full set of outcomes and must change along with
// these lists.
std::vector<TextRecord> StoryTexts() {
    return {
        {"STORIES", "NPC_RODENT_KING", {{"King {King_Name}"}}},
        {"STORIES", "King_Name", {{"Aldo", "Bertram", "Cuthbert"}}},
        {"STORIES", "Story_Intro", {{"Born a RodentType in {Story_Birthplace}."}}},
        {"STORIES", "Story_Birthplace", {{"the moor", "the mill"}}},
        {"STORIES", "Story_Chapter2", {{"Fought."}}},
        {"STORIES", "Story_Ending", {{"Rested."}}},
        {"RODENTKING", "RodentKingQuotes", {{"Bring {Treat}, @@HeroName@@.", "Two.", "Three.", "Four."}}},
        {"RODENTKING", "Treat", {{"cheese", "biscuits"}}},
    };
}

// The error log and the story manager are shared by the whole process, so each test starts and
// ends with an empty log.
class StoryManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
    }
    void TearDown() override {
        // A test that provokes reports has to set ExpectedReports to the number still in the log
        // at its end. For the others, any report at all is a failure.
        EXPECT_EQ(ErrorLog::Instance().Count(), ExpectedReports);
        ErrorLog::Instance().ClearEntries();
        ErrorLog::Instance().SetEchoToStandardError(true);
    }

    // Several tests need each variant to turn up within a fixed number of draws, so a new seed or
    // a change in the order of draws can make them fail.
    Testing::SeededRandom Random{155};
    StoryManager& Stories = StoryManager::Instance();
    std::size_t ExpectedReports = 0;
};

// Twenty worlds of 21 characters give 16 * 20 = 320 non-royal faces, enough to expect all six
// races.
TEST_F(StoryManagerTest, CharactersComeInTableOrderWithFacesOfTheirRace) {
    const InstalledTables tables(StoryTexts());
    int highestRodentEye = 0;
    std::set<int> races;
    for (int world = 0; world < 20; ++world) {
        const auto npcs = Stories.CreateNPCs();
        ASSERT_EQ(npcs.size(), 21U);
        for (std::size_t i = 0; i < npcs.size(); ++i) {
            const NPC& npc = *npcs[i];
            EXPECT_EQ(npc.Key, StoryManager::Characters[i].Key);
            // The five royals come first in the table and share race 6, which no other character
            // may have.
            const bool isRoyal = i < 5;
            EXPECT_EQ(StoryManager::Characters[i].IsRoyal, isRoyal);
            if (isRoyal) {
                EXPECT_EQ(npc.Face.Race, 6);
            } else {
                EXPECT_GE(npc.Face.Race, 0);
                EXPECT_LE(npc.Face.Race, 5);
                races.insert(npc.Face.Race);
            }
            for (std::size_t part = 0; part < npc.Face.Parts.size(); ++part) {
                // A part's category equals its index, so reading Parts[1] as the eye below is
                // valid.
                EXPECT_EQ(npc.Face.Parts[part].Category, static_cast<int>(part));
            }
            const int eye = npc.Face.Parts[1].ImageIndex;
            EXPECT_EQ(npc.Face.Parts[0].ImageIndex, 0);
            EXPECT_GE(eye, 0);
            // Non-royal eyes are drawn from 54 images, royal ones from 9 like the remaining parts.
            EXPECT_LT(eye, isRoyal ? 9 : 54);
            if (!isRoyal) {
                highestRodentEye = std::max(highestRodentEye, eye);
            }
            for (std::size_t part = 2; part < npc.Face.Parts.size(); ++part) {
                EXPECT_LT(npc.Face.Parts[part].ImageIndex, 9);
            }
        }
    }
    // An eye above 8 must turn up, or the draw would be using only the first nine of the 54
    // images.
    EXPECT_GT(highestRodentEye, 8);
    EXPECT_EQ(races.size(), 6U);
}

TEST_F(StoryManagerTest, ACharactersNameIsDrawnOnceAndRemembered) {
    const InstalledTables tables(StoryTexts());
    std::set<std::string> kings;
    for (int world = 0; world < 12; ++world) {
        const auto npcs = Stories.CreateNPCs();
        // The copy is taken before anything is translated. Both copies can agree only if the name
        // was already drawn when the character was created, which is what lets a saved game keep
        // it.
        const TranslationState saved = *npcs[0]->TranslationState;
        const std::string name = InstalledTables::Tables().Translate(saved);
        EXPECT_EQ(name, InstalledTables::Tables().Translate(*npcs[0]->TranslationState));
        kings.insert(name);
        // A character without a text shows its key.
        EXPECT_EQ(InstalledTables::Tables().Translate(*npcs[20]->TranslationState), "NPC_MAJOR_2");
    }
    EXPECT_EQ(kings, (std::set<std::string>{"King Aldo", "King Bertram", "King Cuthbert"}));
}

TEST_F(StoryManagerTest, WithoutTablesNamesShowTheKeys) {
    // The characters are made before this test installs any tables, and the log must stay empty:
    // creation without texts is allowed and reports nothing.
    const auto npcs = Stories.CreateNPCs();
    ASSERT_EQ(npcs.size(), 21U);
    const InstalledTables tables({});
    EXPECT_EQ(InstalledTables::Tables().Translate(*npcs[3]->TranslationState), "NPC_SON_1");
}

TEST_F(StoryManagerTest, TheHerosStoryIsRememberedAndLaidOutInThreeParts) {
    const InstalledTables tables(StoryTexts());
    std::set<std::string> texts;
    for (int i = 0; i < 12; ++i) {
        const auto story = Stories.CreateStory(RodentType::Capybara);
        // The result is optional, and the lines below dereference it, so the test has to stop here
        // if it is empty.
        ASSERT_TRUE(story.has_value());
        EXPECT_EQ(story->RodentType, RodentType::Capybara);
        const std::string text = Stories.TranslateHeroStory(*story);
        EXPECT_EQ(Stories.TranslateHeroStory(*story), text);
        texts.insert(text);
    }
    // Only the birthplace has alternatives, so exactly two texts can occur. Each part is indented
    // by three spaces and separated from the next by a blank line.
    EXPECT_EQ(texts, (std::set<std::string>{"   Born a Capybara in the moor.\n\n   Fought.\n\n   Rested.",
                                            "   Born a Capybara in the mill.\n\n   Fought.\n\n   Rested."}));
}

TEST_F(StoryManagerTest, AStoryWithoutItsTextsIsNoneAfterOneReport) {
    auto texts = StoryTexts();
    // Taking away one of the three parts is enough to make the whole story fail.
    std::erase_if(texts, [](const TextRecord& record) { return record.Key == "Story_Ending"; });
    {
        const InstalledTables tables(texts);
        EXPECT_FALSE(Stories.CreateStory(RodentType::Mouse).has_value());
        // One failed call leaves two entries in the log, and the first names the method.
        ASSERT_EQ(ErrorLog::Instance().Count(), 2U);
        EXPECT_EQ(ErrorLog::Instance().Entries().front(), "StoryManager.CreateStory");
    }
    // The log is emptied so that the entries of the next two calls start at index 0.
    ErrorLog::Instance().ClearEntries();
    EXPECT_FALSE(Stories.CreateStory(RodentType::Mouse).has_value());
    EXPECT_EQ(Stories.TranslateHeroStory(HeroBackgroundStory{}), "");
    const auto entries = ErrorLog::Instance().Entries();
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[0], "StoryManager.CreateStory");
    EXPECT_EQ(entries[2], "StoryManager.TranslateHeroStory");
    // Two failed calls with two entries each remain in the log when TearDown counts them.
    ExpectedReports = 4;
}

TEST_F(StoryManagerTest, TheKingsSayingIsDrawnAnewAndKeepsItsParts) {
    const InstalledTables tables(StoryTexts());
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) {
        const TranslationState saying = Stories.GetRodentKingSaying();
        EXPECT_EQ(saying.TranslationKey, "RodentKingQuotes");
        // The quote is looked up by its bare key, while a part inside it is stored with its
        // braces, as "{Treat}" below.
        const TranslationChoice* choice = saying.GetChoice("RodentKingQuotes");
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->CategoryKey, "RODENTKING");
        EXPECT_EQ(choice->EntryIndex, 0);
        drawn.insert(choice->ValueIndex);
        // Only the first quote contains a part, so the other three have no further choice to
        // check.
        if (choice->ValueIndex == 0) {
            // The saying's own parts are drawn with it, so a saved saying reads the same after loading.
            ASSERT_NE(saying.GetChoice("{Treat}"), nullptr);
            const TranslationState loaded = saying;
            EXPECT_EQ(InstalledTables::Tables().Translate(loaded),
                      InstalledTables::Tables().Translate(saying));
        }
    }
    // All four quotes must appear within thirty draws, so the saying isn't fixed after the first
    // call.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
}

// Unlike a missing story, missing quotes throw to the caller, and the log stays empty.
TEST_F(StoryManagerTest, NoSayingsIsAnErrorOfTheTables) {
    const InstalledTables tables({{"RODENTKING", "Other", {{"x"}}}});
    EXPECT_THROW((void)Stories.GetRodentKingSaying(), std::out_of_range);
}

TEST_F(StoryManagerTest, InitialisedItGivesTheHeroItsFaces) {
    Stories.Initialize();
    Hero hero;
    hero.SelectRodentType(RodentType::Rat);
    // The catalogue is global, so it is removed before the checks and later tests don't find it.
    // The hero keeps the face it has already been given.
    FaceCatalogue::Install(nullptr);
    EXPECT_EQ(hero.Face.Race, 4);
    for (std::size_t part = 0; part < hero.Face.Parts.size(); ++part) {
        EXPECT_EQ(hero.Face.Parts[part].Category, static_cast<int>(part));
    }
    EXPECT_EQ(hero.Face.Parts[0].ImageIndex, 0);
}

} // namespace
} // namespace Brindlemoor::Managers
