/*
 * Pins the exact results of the number, geometry and text helpers, the loading of text assets and
 * the logging of failures. The helpers are checked against fixed values. The asset and log cases
 * work on state shared by the whole process, the asset root and the ErrorLog, so the log case
 * empties the log before and after itself.
 */
#include "support/Extensions.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Brindlemoor {
namespace {

using namespace Extensions;

TEST(Extensions, GameStringFormat) {
    // The suffix is chosen before rounding: 999999.999 is 999.999999 thousand, which rounds to
    // 1000 and stays "1000K". Negative and tiny values give "0", trailing zeros are dropped, and
    // 1e18 goes over to scientific notation.
    const std::pair<double, const char*> cases[] = {
        {0.0005, "0"},          {0.001, "0"},          {-5, "0"},        {12.345, "12.34"},
        {1500, "1.5K"},         {999999.999, "1000K"}, {2.5e15, "2.5Q"}, {1000, "1K"},
        {1e18, "1.00e18"},      {1.234e20, "1.23e20"}, {7, "7"},         {0.5, "0.5"},
        {123456789, "123.46M"}, {4.2e12, "4.2T"},      {3e9, "3B"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ToGameStringFormat(value), text) << value;
    }
}

TEST(Extensions, TolerantComparisons) {
    // The tolerance is not a plain difference: with 0.01, 1.015 passes against 1 although it is
    // 0.015 above, while 1.03 fails. Against 0, 0.005 passes and 0.02 fails.
    EXPECT_TRUE(NearlyEqualOrLessThan(1.015F, 1, 0.01F));
    EXPECT_TRUE(NearlyEqualOrLessThan(0.005F, 0, 0.01F));
    EXPECT_FALSE(NearlyEqualOrLessThan(0.02F, 0, 0.01F));
    EXPECT_FALSE(NearlyEqualOrLessThan(1.03F, 1, 0.01F));
    EXPECT_TRUE(NearlyEqualOrGreaterThan(0.99F, 1, 0.01F));
    EXPECT_TRUE(NearlyEqual(-3, -3, 0));
    EXPECT_EQ(Clamp(5, 0, 1), 1);
    EXPECT_EQ(Map(5.0F, 0, 10, 0, 100), 50);
    // Silence has a finite floor of -80, where a logarithm would run to minus infinity.
    EXPECT_EQ(MapVolumetoDbAttuenation(0), -80);
    EXPECT_FLOAT_EQ(MapVolumetoDbAttuenation(0.1F), -40);
}

TEST(Extensions, LineIntersection) {
    const auto crossing = CheckLineIntersection(0, 0, 2, 2, 0, 2, 2, 0);
    EXPECT_FLOAT_EQ(crossing.X, 1);
    EXPECT_FLOAT_EQ(crossing.Y, 1);
    EXPECT_TRUE(crossing.IsOnLine1 && crossing.IsOnLine2);
    const auto parallel = CheckLineIntersection(0, 0, 1, 0, 0, 1, 1, 1);
    // The two flags tell that there is no crossing; the coordinates cannot, since 0 is also a
    // valid place.
    EXPECT_FALSE(parallel.IsOnLine1 || parallel.IsOnLine2);
    EXPECT_EQ(parallel.X, 0);
}

TEST(Extensions, Texts) {
    EXPECT_EQ(FirstLetterToUpperCase("bones"), "Bones");
    EXPECT_EQ(FirstLetterToUpperCase(""), "");
    std::string built = "a\nb\n";
    RemoveLastNewLine(built);
    EXPECT_EQ(built, "a\nb");
    std::vector<std::string> lines;
    // Lines are trimmed, including the carriage return. The blank line in the middle stays as an
    // empty item, but the final line break adds none.
    LoadItems(lines, "  one \n\ntwo\r\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "two"}));
}

TEST(TextAssets, RefusesPathsThatLeaveTheAssetFolder) {
    for (const char* bad :
         {"", "/etc/passwd", "../x", "Data/../../x", "Data//x", "Data/./x", "C:/x", "a\\b"}) {
        EXPECT_FALSE(TextAssets::IsSafeAssetPath(bad)) << bad;
    }
    EXPECT_TRUE(TextAssets::IsSafeAssetPath("Data/translations_en-US"));
}

TEST(TextAssets, LoadsDataTextsByAssetPath) {
    const auto root = std::filesystem::temp_directory_path() / "brindlemoor-text-assets";
    std::filesystem::create_directories(root / "Data");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the text is loaded.
    std::ofstream(root / "Data" / "questavailabilities.json") << "{}";
    TextAssets::SetRoot(root);
    // The asset path carries no extension; the .json file is found by its stem.
    EXPECT_EQ(TextAssets::LoadText("Data/questavailabilities"), "{}");
    EXPECT_FALSE(TextAssets::LoadText("Data/missing"));
    std::filesystem::remove_all(root);
}

TEST(ExceptionManager, WritesTheTagThenTheFailure) {
    ErrorLog::Instance().SetEchoToStandardError(false);
    ErrorLog::Instance().ClearEntries();
    Managers::ExceptionManager::HandleException("StatsManager.Initialize", std::runtime_error("bad curve"));
    const auto entries = ErrorLog::Instance().Entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0], "StatsManager.Initialize");
    EXPECT_EQ(entries[1], "std::runtime_error: bad curve");
    // The throw is caught and turned into false, and it adds a tag and a message as well, which
    // takes the count from 2 to 4.
    EXPECT_FALSE(ReportFailures("Tag", [] { throw std::logic_error("x"); }));
    EXPECT_EQ(ErrorLog::Instance().Count(), 4U);
    ErrorLog::Instance().ClearEntries();
}

} // namespace
} // namespace Brindlemoor
