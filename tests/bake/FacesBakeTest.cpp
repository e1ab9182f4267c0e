// The face step: one controller per part index from a list of face puppets, and the faults of the list
// reported at their line.

#include "BakeFixture.h"

#include "bake/Modules.h"

namespace Brindlemoor::Bake {
namespace {

// Two parts share the slot "look", with ids v0 and v1. The tests depend on there being exactly
// two: a list count of 2 bakes, while the last faulty case asks for 3 and must fail.
constexpr const char* Ears =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-128 -128 256 256\">\n"
    "<g id=\"v0\" data-pivot=\"0 0\" data-slot=\"look\"><circle r=\"9\"/></g>\n"
    "<g id=\"v1\" data-pivot=\"0 0\" data-slot=\"look\"><rect width=\"9\" height=\"9\"/></g>\n</svg>\n";

class FacesBakeTest : public BakeFixture {};

TEST_F(FacesBakeTest, EachIndexGetsAControllerShowingItsVariant) {
    Put("puppets/Faces/Mouse/ears.svg", Ears);
    // The fields are race, category, count, puppet and life. The first line is a comment, and the
    // other two use the same puppet, one still and one blinking.
    Put("faces/faces.txt", "# ears\n0 2 2 Faces/Mouse/ears still\nCommon 1 2 Faces/Mouse/ears blink\n");
    const BakeResult result = Bake();
    ASSERT_TRUE(result.Succeeded()) << result.Failures.front();
    // The path is race, category, then both again with the part index. Indexes start at 0, so the
    // file ending in _1 is the second of two and shows v1.
    const std::string second = Read("Animations/Faces/0/2/0_2_1.xml");
    EXPECT_NE(second.find("puppet=\"Animations/Faces/Mouse/ears/puppet\""), std::string::npos);
    EXPECT_NE(second.find("variant=\"v1\""), std::string::npos);
    // The eyes blink: their part closes and opens again within the loop.
    const std::string eyes = Read("Animations/Faces/Common/1/Common_1_0.xml");
    EXPECT_NE(eyes.find("<part name=\"v0\">"), std::string::npos);
    EXPECT_NE(eyes.find("sy=\"0.08\""), std::string::npos);
}

TEST_F(FacesBakeTest, FaultsOfTheListNameTheirLine) {
    struct Case {
        std::string List;
        std::string Expected;
    };
    const std::vector<Case> cases{
        {"0 2 2 Faces/Mouse/ears\n", "faces/faces.txt:1: expected 'RACE CATEGORY COUNT PUPPET LIFE'"},
        {"\n7 2 2 Faces/Mouse/ears still\n", "faces/faces.txt:2: race '7' is not 0 to 6 or Common"},
        {"0 9 2 Faces/Mouse/ears still\n", "faces/faces.txt:1: category is 0 to 8"},
        {"0 2 2 Faces/Mouse/ears wink\n", "faces/faces.txt:1: life 'wink'"},
        {"0 2 2 Faces/Mouse/ears still\n0 2 1 Faces/Mouse/ears still\n",
         "faces/faces.txt:2: race 0 category 2 is listed twice"},
        {"0 2 2 Faces/Rat/ears still\n", "faces/faces.txt:1: no puppet puppets/Faces/Rat/ears.svg"},
        {"0 2 3 Faces/Mouse/ears still\n", "faces/faces.txt:1: "},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.List);
        // Sources and output are both cleared, so the single failure expected below can only come
        // from this case's list.
        std::filesystem::remove_all(Root / "src");
        std::filesystem::remove_all(Out());
        Put("puppets/Faces/Mouse/ears.svg", Ears);
        Put("faces/faces.txt", bad.List);
        const BakeResult result = Bake();
        ASSERT_EQ(result.Failures.size(), 1u);
        // rfind from position 0 can match only at the start, so this compares a prefix. The last
        // case uses that to check the place alone and leave the wording open.
        EXPECT_EQ(result.Failures[0].rfind(Shown(bad.Expected), 0), 0u) << result.Failures[0];
    }
}

} // namespace
} // namespace Brindlemoor::Bake
