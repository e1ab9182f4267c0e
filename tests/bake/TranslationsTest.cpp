/*
 * Bakes translation category files written into the fixture's source tree and checks the single
 * table made for each language. The good case reads the baked JSON back with the game's own
 * parser, so writer and reader must agree on its shape. The bad cases check that a faulty category
 * gives exactly one failure with its line.
 */
#include "BakeFixture.h"

#include "translation/TranslationContainer.h"

namespace Brindlemoor::Bake {
namespace {

class TranslationsTest : public BakeFixture {};

TEST_F(TranslationsTest, CategoryFilesMergeIntoOneTableInTheLoadedShape) {
    Put("data/translations/en-US/QUESTS.json", R"({"Location_Perth": "Perth"})");
    Put("data/translations/en-US/UI.json", R"({
  "Play": "Play",
  "Loading": ["Counting whiskers", "Oiling the door"],
  "Intro": [["First words"], ["Second words", "Other second words"]]
})");
    Put("data/translations/de-DE/UI.json", R"({"Play": "Spielen"})");
    ASSERT_TRUE(Bake().Succeeded());
    const auto tables = Simulation::TranslationContainer::Parse(Read("Data/translations_en-US.json"));
    // The category takes its name from the file name, without the extension.
    EXPECT_EQ(tables.Categories.Items().front().first, "QUESTS");
    EXPECT_EQ(tables.Translate("UI", "Play"), "Play");
    // The numbers pick the entry, then the variant. A flat list is one entry with several
    // variants, so its second text is 0, 1; in a nested list each inner list is an entry.
    EXPECT_EQ(tables.Translate("UI", "Loading", 0, 1), "Oiling the door");
    EXPECT_EQ(tables.Translate("UI", "Intro", 1, 1), "Other second words");
    EXPECT_EQ(tables.FindCategory("UI")->Records.Find("Intro")->Values[1].Index, 1);
    EXPECT_EQ(
        Simulation::TranslationContainer::Parse(Read("Data/translations_de-DE.json")).Translate("UI", "Play"),
        "Spielen");
}

TEST_F(TranslationsTest, BadCategoriesFailWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"A\": \"a\",\n  \"A\": \"b\"\n}", "UI.json:3: key 'A' given twice"},
        {"{\n  \"A\": \"a\",\n  \"B\": 3\n}",
         "UI.json:3: 'B' needs a text, a list of variants or a list of entries"},
        {"{\n  \"A\": [[\"a\"], []]\n}", "UI.json:2: 'A': each entry is a non-empty list of texts"},
        {"{\n  \"A\": [\"a\", 2]\n}", "UI.json:2: 'A': a list of variants holds only texts"},
        {"[\"A\"]", "UI.json:1: a category is an object from keys to texts"},
    };
    for (const auto& [text, message] : cases) {
        Put("data/translations/en-US/UI.json", text);
        const auto result = Bake();
        ASSERT_EQ(result.Failures.size(), 1U) << text;
        // Looks for the message anywhere in the failure, since the file's path may come before it.
        EXPECT_NE(result.Failures.front().find(message), std::string::npos) << result.Failures.front();
    }
}

} // namespace
} // namespace Brindlemoor::Bake
