/*
 * Crafts items against a small set of made-up translation tables, then checks which table
 * positions each item remembers for its name and story and what text these give. The helpers build
 * the tables as JSON, and the fixture parses them into a new translator for each test. An item
 * stores indices and not finished text, so what is rendered depends on the translator in place at
 * that moment. The managers, the random source and the error log are shared by the whole process,
 * so the fixture sets them up before each test and clears what it installed afterwards.
 */
#include "rules/ItemsManager.h"

#include "rules/StatsManager.h"
#include "simulation/items/EquippableItem.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"
#include "translation/TranslationContainer.h"
#include "translation/TranslationManager.h"
#include "translation/TranslationState.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;

// Appended piece by piece: one long chain of + trips a false warning of the compiler's.
std::string Entry(const std::vector<std::string>& texts, int index) {
    // Two texts a and b with index 1 give {"Texts":["a","b"],"Index":1}. Texts go in without
    // escaping, so they must hold no quotes or backslashes.
    std::string json = R"({"Texts":[)";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        json += i == 0 ? "\"" : ",\"";
        json += texts[i];
        json += '"';
    }
    json += R"(],"Index":)";
    json += std::to_string(index);
    json += '}';
    return json;
}

// The entries must already be JSON objects, as made by Entry. They are joined with commas and no
// quotes, while the key is quoted here without escaping.
std::string Record(const std::string& key, const std::vector<std::string>& entries) {
    std::string json = R"({"Key":")";
    json += key;
    json += R"(","Values":[)";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        json += i == 0 ? "" : ",";
        json += entries[i];
    }
    json += "]}";
    return json;
}

// The ITEMS tables in the baked form: a noun per image, two or three wordings per plain quality and
// one name and story per named row of the first ten families.
std::string ItemTables() {
    std::vector<std::string> nouns;
    // Each noun carries its own position, so a rendered "noun40" shows which value was picked.
    for (int image = 0; image < 120; ++image) {
        nouns.push_back("noun" + std::to_string(image));
    }
    // The index of an entry matches the item quality: the tests below expect 2 for High and 3 for
    // Exceptional.
    const std::vector<std::string> names{
        Entry({"Broken {Item_Noun}", "Cracked {Item_Noun}"}, 0),
        Entry({"{Item_Noun}", "Plain {Item_Noun}"}, 1),
        Entry({"Fine {Item_Noun}", "Good {Item_Noun}", "{Item_Noun} of note"}, 2),
        Entry({"Rare {Item_Noun}", "Grand {Item_Noun}"}, 3)};
    std::vector<std::string> epic;
    std::vector<std::string> story;
    for (int family = 0; family < 10; ++family) {
        std::vector<std::string> epicNames;
        std::vector<std::string> stories;
        // The first eight families get 6 values and the last two 24. Each text names its family
        // and value, so "Epic 9.3" can come from one place only.
        for (int value = 0; value < (family < 8 ? 6 : 24); ++value) {
            std::string place = std::to_string(family);
            place += '.';
            place += std::to_string(value);
            epicNames.push_back("Epic " + place);
            stories.push_back("Story " + place);
        }
        epic.push_back(Entry(epicNames, family));
        story.push_back(Entry(stories, family));
    }
    // The records go into a single ITEMS category. The separating commas are added by hand, so
    // another record needs its own.
    std::string json = R"({"_categories":[{"Header":"ITEMS","_records":[)";
    json += Record("Item_Noun", {Entry(nouns, 0)});
    json += ',';
    json += Record("Item_Name", names);
    json += ',';
    json += Record("Item_Epic_Name", epic);
    json += ',';
    json += Record("Item_Story", story);
    json += "]}]}";
    return json;
}

class ItemNamesTest : public ::testing::Test {
protected:
    // Runs once for the suite, so the tests share the recipes, stat functions and item definitions
    // and should leave them unchanged.
    static void SetUpTestSuite() {
        StatsManager::Instance().CreateCraftingRecipes();
        StatsManager::Instance().CreateStatFunctions();
        ItemsManager::Instance().Initialize();
    }
    void SetUp() override {
        // Set before the random manager is initialised, so that any source it asks for is already
        // the seeded one. Each source starts from the same seed, which makes the tests repeatable.
        CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(2127); });
        RandomManager::Instance().Initialize();
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
        TranslationManager::Instance().SetTranslator(
            std::make_unique<TranslationContainer>(TranslationContainer::Parse(ItemTables())));
    }
    void TearDown() override {
        // Clears the factory and the translator, so that later suites don't inherit the fixed seed
        // or the made-up tables.
        CryptoRandom::UseSourceFactory({});
        TranslationManager::Instance().SetTranslator(nullptr);
        // Compares the log with what the test announced. With the default of 0, one unexpected
        // report fails the test.
        EXPECT_EQ(ErrorLog::Instance().Count(), ExpectedEntries);
        ErrorLog::Instance().ClearEntries();
        ErrorLog::Instance().SetEchoToStandardError(true);
    }

    // Needs a translator in place, so it can't be used once a test has set it to nullptr.
    static std::string Render(const TranslationState& state) {
        return TranslationManager::Instance().Translator()->Translate(state);
    }

    std::size_t ExpectedEntries = 0;
};

TEST_F(ItemNamesTest, PlainItemsRememberTheirNounAndWording) {
    // The equal pair 40, 40 leaves a single noun to choose, so the noun is known in advance and
    // only the wording varies.
    ItemDefinition ring(EquipSlot::Ring, ItemQuality::High, 0, 1e9, 40, 40);
    ring.AddMainBonus(EquipSlot::Ring, 1);
    std::set<int> variants;
    // Sixty crafts give each of the three wordings ample chance to turn up, and the seed makes the
    // outcome the same on every run.
    for (int n = 0; n < 60; ++n) {
        const auto item = ItemsManager::Instance().CraftItem(ring, 10);
        ASSERT_NE(item->NameTranslationState, nullptr);
        const TranslationState& name = *item->NameTranslationState;
        EXPECT_EQ(name.TranslationKey, "Item_Name");
        // One choice for the noun and one for the wording, both of which are needed to rebuild the
        // same name later.
        ASSERT_EQ(name.Choices().size(), 2U);
        const TranslationChoice* noun = name.GetChoice("{Item_Noun}");
        ASSERT_NE(noun, nullptr);
        EXPECT_EQ(noun->TranslationKey, "Item_Noun");
        EXPECT_EQ(noun->CategoryKey, "ITEMS");
        EXPECT_EQ(noun->EntryIndex, 0);
        EXPECT_EQ(noun->ValueIndex, 40);
        const TranslationChoice* wording = name.GetChoice("Item_Name");
        ASSERT_NE(wording, nullptr);
        EXPECT_EQ(wording->EntryIndex, 2);
        variants.insert(wording->ValueIndex);
        EXPECT_EQ(item->StoryTranslationState, nullptr);
        EXPECT_NE(Render(name).find("noun40"), std::string::npos);
    }
    // Works both ways: each wording was used, and no index beyond the entry's three texts was
    // remembered.
    EXPECT_EQ(variants, (std::set<int>{0, 1, 2}));
}

TEST_F(ItemNamesTest, NamedItemsHaveAFixedNameAndStory) {
    const ItemDefinition* row = nullptr;
    for (const ItemDefinition& definition : ItemsManager::Instance().ItemDefinitions) {
        // Looks the row up by its place in the name tables, 9 and 3, which lies within the 24
        // values of family 9.
        if (definition.Quality == ItemQuality::Legendary && definition.TranslationEntryIndex == 9 &&
            definition.TranslationValueIndex == 3) {
            row = &definition;
        }
    }
    ASSERT_NE(row, nullptr);
    const auto first = ItemsManager::Instance().CraftItem(*row, 60);
    const auto second = ItemsManager::Instance().CraftItem(*row, 80);
    for (const auto& item : {first, second}) {
        const TranslationChoice* name = item->NameTranslationState->GetChoice("Item_Epic_Name");
        ASSERT_NE(name, nullptr);
        // A named item has no noun to fill in, so its name is the only choice.
        EXPECT_EQ(item->NameTranslationState->Choices().size(), 1U);
        EXPECT_EQ(name->EntryIndex, 9);
        EXPECT_EQ(name->ValueIndex, 3);
        ASSERT_NE(item->StoryTranslationState, nullptr);
        EXPECT_EQ(item->StoryTranslationState->TranslationKey, "Item_Story");
    }
    // Compares the states themselves and not their pointers: two crafts with different arguments,
    // 60 and 80, still share one name.
    EXPECT_EQ(*first->NameTranslationState, *second->NameTranslationState);
    EXPECT_EQ(Render(*first->NameTranslationState), "Epic 9.3");
    EXPECT_EQ(Render(*first->StoryTranslationState), "Story 9.3");
}

TEST_F(ItemNamesTest, WithoutTablesThePlainItemKeepsItsNoun) {
    // Undoes the fixture's translator, so that the item is crafted with no tables at all.
    TranslationManager::Instance().SetTranslator(nullptr);
    ItemDefinition boots(EquipSlot::Boots, ItemQuality::Normal, 0, 1e9, 61, 61);
    const auto item = ItemsManager::Instance().CraftItem(boots, 3);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->NameTranslationState, nullptr);
    // No wording can be chosen without tables, so the key stays empty and the noun is the one
    // choice left. Crafting still succeeds and reports the problem in the log.
    EXPECT_TRUE(item->NameTranslationState->TranslationKey.empty());
    ASSERT_EQ(item->NameTranslationState->Choices().size(), 1U);
    EXPECT_NE(item->NameTranslationState->GetChoice("{Item_Noun}"), nullptr);
    ASSERT_EQ(ErrorLog::Instance().Entries().size(), 2U);
    EXPECT_EQ(ErrorLog::Instance().Entries().front(), "ItemsManager.CreateItemTranslation");
    ExpectedEntries = 2;
}

// A save remembers indices of the tables it was made with; a shorter table shows the remembered
// entry's first text.
TEST_F(ItemNamesTest, RememberedIndicesMissingFromTheTablesFallBack) {
    ItemDefinition gloves(EquipSlot::Gloves, ItemQuality::Exceptional, 0, 1e9, 50, 50);
    const auto plain = ItemsManager::Instance().CraftItem(gloves, 3);
    // The entry for this quality has only the values 0 and 1, so 7 stands for an index remembered
    // from a longer table.
    plain->NameTranslationState->GetChoice("Item_Name")->ValueIndex = 7;
    // The tables' own fallback: the entry's first text, with the remembered noun still in place.
    EXPECT_EQ(Render(*plain->NameTranslationState), "Rare noun50");

    const ItemDefinition* boots = nullptr;
    for (const ItemDefinition& definition : ItemsManager::Instance().ItemDefinitions) {
        // Any epic row of family 14 will do, since none of that family is in the tables, so the
        // search stops at the first.
        if (definition.Quality == ItemQuality::Epic && definition.TranslationEntryIndex == 14) {
            boots = &definition;
            break;
        }
    }
    ASSERT_NE(boots, nullptr);
    // The tables end at family 9: the boots' name falls back to the first family's first name.
    const auto named = ItemsManager::Instance().CraftItem(*boots, 3);
    EXPECT_EQ(Render(*named->NameTranslationState), "Epic 0.0");
    EXPECT_EQ(Render(*named->StoryTranslationState), "Story 0.0");
    // Three renders above fall back, for the wording, the name and the story, and three log
    // entries are expected.
    ExpectedEntries = 3;
}

} // namespace
} // namespace Brindlemoor::Managers
