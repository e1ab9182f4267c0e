// The sheet of portrait medals: cut from each creature's head, fitted the same way whatever the
// drawing's size, an unknown medal for every face number without a creature, and the game's own
// roster in step with the enemy rows the game looks faces up by.

#include "BakeFixture.h"

#include "bake/Modules.h"
#include "bake/Svg.h"
#include "rules/StatsManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>

namespace Brindlemoor::Bake {
namespace {

// Path under the source root, used both to write the sheet and to recognise it in the bake's
// messages. The test sheets come out as Images/Faces/big.png and big.json.
constexpr const char* SheetSource = "portraits/Faces/big.txt";

// The view box is centred on the origin and the body is pure blue, so a body pixel that strays
// into a medal never counts as red. An empty `head` gives a creature without a head part, which
// the fault cases rely on.
std::string Creature(const std::string& head) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200">
<g id="body" data-pivot="0 0"><rect x="-90" y="-20" width="180" height="20" fill="#0000ff"/></g>
)" + head + "\n</svg>\n";
}

// A red disc as the head, `radius` units across, at (x, y), with a thin antenna reaching far to the
// right that must neither shrink nor shift the face.
std::string DiscHead(double x, double y, double radius) {
    const std::string at = " cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) + "\"";
    // The antenna grows with the radius, so heads of different sizes are the same drawing scaled.
    // For radius 30 it starts at the disc's centre and runs 120 units right, 0.6 high, which
    // leaves 90 units beyond the disc's edge.
    return "<g id=\"head\" data-pivot=\"0 0\"><circle" + at + " r=\"" + std::to_string(radius) +
           "\" fill=\"#ff0000\"/><rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"" + std::to_string(radius * 4) + "\" height=\"" + std::to_string(radius / 50) +
           "\" fill=\"#ff0000\"/></g>";
}

// One entry of the sheet's JSON index together with its pixels cut out of the PNG.
struct Frame {
    std::string Name;
    Image Pixels;
};

// Pixels hold alpha in the top byte and colours already multiplied by it; this divides the alpha
// back out so that colours can be compared with those in the drawing. At alpha 128 a channel of 64
// becomes 64 * 255 / 128 = 127, rounded down.
std::uint32_t Unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // A fully clear pixel has no colour to recover, and the division below would be by zero.
    if (alpha == 0) {
        return 0;
    }
    std::uint32_t out = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        // The cap keeps a channel larger than its alpha from spilling into the next byte.
        out |= std::min<std::uint32_t>(255, ((pixel >> shift) & 0xffU) * 255 / alpha) << shift;
    }
    return out;
}

bool IsRed(std::uint32_t pixel) {
    const std::uint32_t colour = Unpremultiplied(pixel);
    // Only opaque pixels count, so edge pixels blended with the clear corners are left out. The
    // colour limits leave room for slight blending inside the medal.
    return (colour >> 24) == 255 && ((colour >> 16) & 0xffU) > 200 && ((colour >> 8) & 0xffU) < 60 &&
           (colour & 0xffU) < 60;
}

class PortraitsTest : public BakeFixture {
protected:
    // Reads a baked sheet back through its index. `stem` is the output path without extension, and
    // the frames keep the index's order, so a position in the result is the face number the tests
    // look up.
    std::vector<Frame> Frames(const std::string& stem) const {
        const auto json = nlohmann::json::parse(Read(stem + ".json"));
        const Image sheet = DecodePng(Read(stem + ".png"));
        std::vector<Frame> frames;
        for (const auto& frame : json["frames"]) {
            const auto rect = frame["rect"].get<std::array<int, 4>>();
            frames.push_back({frame["name"], Crop(sheet, {rect[0], rect[1], rect[2], rect[3]})});
        }
        return frames;
    }
};

TEST_F(PortraitsTest, HeadsOfAnySizeFillTheMedalAlikeAndUnusedFacesGetTheUnknownMedal) {
    // The comment line and the trailing comment check that both are skipped when the sheet is
    // read.
    Put(SheetSource, "# faces\ncreatures critters\nframes 4  # a few spare\n");
    // Faces are given out of order, with 1 and 3 unused. The last creature has a head but no face
    // number, so it must not appear on the sheet at all.
    Put("creatures/critters/roster.txt", "tiny four_legged 2\nhuge four_legged 0\nfaceless four_legged\n");
    Put("creatures/critters/tiny.svg", Creature(DiscHead(-40, -60, 4)));
    // This disc is far larger than the 200-unit view box, so the fit has to follow the head's own
    // shape and not the drawing's bounds.
    Put("creatures/critters/huge.svg", Creature(DiscHead(30, 20, 900)));
    Put("creatures/critters/faceless.svg", Creature(DiscHead(0, -50, 30)));
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const BakeResult result = Bake(scale);
        ASSERT_TRUE(result.Succeeded()) << result.Failures[0];
        const auto json = nlohmann::json::parse(Read("Images/Faces/big.json"));
        // The density grows with the frame, so a medal keeps its size in units: 128 / 108 at scale
        // 1 and 256 / 216 at scale 2.
        EXPECT_EQ(json["pixelsPerUnit"], 108 * scale);
        const auto frames = Frames("Images/Faces/big");
        ASSERT_EQ(frames.size(), 4u);
        const int size = static_cast<int>(128 * scale);
        std::vector<std::string> names;
        std::map<std::string, std::pair<double, std::array<double, 2>>> discs; // red area and centre
        for (const auto& frame : frames) {
            names.push_back(frame.Name);
            ASSERT_EQ(frame.Pixels.Width, size);
            ASSERT_EQ(frame.Pixels.Height, size);
            double area = 0, sumX = 0, sumY = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const std::uint32_t pixel = frame.Pixels.Pixels[static_cast<std::size_t>(y * size + x)];
                    if (IsRed(pixel)) {
                        area += 1;
                        // Half a pixel is added to measure from pixel centres; a disc centred in a
                        // 128-pixel frame then averages exactly 64, or 0.5 of the width.
                        sumX += x + 0.5;
                        sumY += y + 0.5;
                    }
                }
            }
            // Area and centre are stored as shares of the frame, so the same limits serve both
            // scales. A frame without red gets centre 0 instead of a division by zero.
            discs[frame.Name] = {area / (size * size),
                                 {area ? sumX / area / size : 0, area ? sumY / area / size : 0}};
            // Round: the corners stay clear, the rim is ink.
            EXPECT_EQ(frame.Pixels.Alpha(1, 1), 0) << frame.Name;
            // Samples the left rim at half height: column 3 of 128, or column 6 of 256.
            EXPECT_EQ(Unpremultiplied(
                          frame.Pixels.Pixels[static_cast<std::size_t>(size / 2 * size + size * 3 / 128)]),
                      0xff2b1d24u)
                << frame.Name;
        }
        // Frames are ordered by face number, not by roster line, and an unused face is named after
        // its own number.
        EXPECT_EQ(names, (std::vector<std::string>{"huge", "unknown_1", "tiny", "unknown_3"}));
        // The antenna reaches out of the medal; the disc itself fills the same share of every frame,
        // at the centre.
        for (const std::string name : {"huge", "tiny"}) {
            SCOPED_TRACE(name);
            // Without this floor the comparison below would also pass if both heads came out
            // equally small.
            EXPECT_GT(discs[name].first, 0.3);
            EXPECT_NEAR(discs[name].first, discs["huge"].first, 0.02);
            // The part of the antenna inside the medal is red too and lies right of the disc,
            // pulling the average x that way; the sideways tolerance is the wider one.
            EXPECT_NEAR(discs[name].second[0], 0.5, 0.04);
            EXPECT_NEAR(discs[name].second[1], 0.5, 0.02);
        }
        // The unknown medals show no creature, but do show their mark in ink over the parchment.
        for (const std::string name : {"unknown_1", "unknown_3"}) {
            EXPECT_EQ(discs[name].first, 0);
        }
        const Image& unknown = frames[1].Pixels;
        // Samples row 102, column 65 of a 128-pixel frame, scaled with the size. The row is worked
        // out in whole pixels before it is multiplied by the width, or the index would land in
        // another column.
        EXPECT_EQ(Unpremultiplied(
                      unknown.Pixels[static_cast<std::size_t>(size * 102 / 128 * size + size * 65 / 128)]),
                  0xff2b1d24u);
        // The mark does not depend on the face number: both unknown medals match pixel for pixel.
        EXPECT_EQ(frames[1].Pixels.Pixels, frames[3].Pixels.Pixels);
    }
}

// Of a slot's alternatives only the one shown at the start is drawn, as the game shows the puppet.
TEST_F(PortraitsTest, OnlyTheFirstOfASlotIsDrawn) {
    Put(SheetSource, "creatures critters\nframes 1\n");
    Put("creatures/critters/roster.txt", "mole four_legged 0\n");
    // Both eye parts share a slot and the same spot, and the red one comes later in the drawing,
    // so it would cover the green if it were drawn as well.
    Put("creatures/critters/mole.svg",
        Creature(R"(<g id="head" data-pivot="0 -50"><circle cy="-50" r="30" fill="#0000ff"/>
<g id="eyes" data-pivot="0 -50" data-slot="eyes"><circle cy="-50" r="12" fill="#00ff00"/></g>
<g id="shut" data-pivot="0 -50" data-slot="eyes"><circle cy="-50" r="12" fill="#ff0000"/></g></g>)"));
    const BakeResult result = Bake();
    ASSERT_TRUE(result.Succeeded()) << result.Failures[0];
    const Image face = Frames("Images/Faces/big")[0].Pixels;
    EXPECT_EQ(Unpremultiplied(face.Pixels[64 * 128 + 64]), 0xff00ff00u);
    // The whole face is searched, so even a sliver of the second alternative shows up.
    EXPECT_EQ(std::count_if(face.Pixels.begin(), face.Pixels.end(), IsRed), 0);
}

TEST_F(PortraitsTest, TheSheetRebakesWhenAHeadOrAFaceNumberChanges) {
    Put(SheetSource, "creatures critters\nframes 2\n");
    Put("creatures/critters/roster.txt", "mole four_legged 0\n");
    Put("creatures/critters/mole.svg", Creature(DiscHead(0, -50, 30)));
    ASSERT_TRUE(Bake().Succeeded());
    const std::string portrait = std::string("portrait ") + SheetSource;
    // Nothing has changed since the first bake, so the sheet must not be listed as baked again.
    auto result = Bake();
    EXPECT_EQ(std::count(result.Baked.begin(), result.Baked.end(), portrait), 0);

    // Only the drawing's content changes here; the sheet's source and the roster stay as they
    // were, so the sheet has to depend on the creature files too.
    Put("creatures/critters/mole.svg", Creature(DiscHead(0, -50, 20)));
    result = Bake();
    EXPECT_EQ(std::count(result.Baked.begin(), result.Baked.end(), portrait), 1);

    // Now only the roster changes, moving the same creature from frame 0 to frame 1.
    Put("creatures/critters/roster.txt", "mole four_legged 1\n");
    result = Bake();
    ASSERT_TRUE(result.Succeeded()) << result.Failures[0];
    EXPECT_EQ(std::count(result.Baked.begin(), result.Baked.end(), portrait), 1);
    EXPECT_EQ(Frames("Images/Faces/big")[1].Name, "mole");
}

TEST_F(PortraitsTest, FaultsNameTheirFileAndLine) {
    struct Case {
        // `Expected` is the start of the message, with the file's path relative to the source
        // root.
        std::string Sheet, Roster, Expected;
    };
    // Each case holds one fault. The vole's drawing never has a head, but that is reported only in
    // the last case, where it is given a free face. The blank first line in the `beasts` case
    // checks that empty lines count towards the line number.
    const std::vector<Case> cases = {
        {"creatures critters\nframes 2\n", "mole four_legged 0\nvole four_legged 0\n",
         "creatures/critters/roster.txt:2: face 0 is already 'mole''s"},
        {"creatures critters\nframes 2\n", "mole four_legged 2\nvole four_legged\n",
         "creatures/critters/roster.txt:1: face 2 of 'mole' is beyond the sheet of faces, which has frames 0 "
         "to 1"},
        {"creatures critters\nframes 2\n", "mole four_legged one\nvole four_legged\n",
         "creatures/critters/roster.txt:1: expected 'NAME BODY_PLAN'"},
        {"creatures critters\n", "mole four_legged 0\nvole four_legged\n",
         "portraits/Faces/big.txt: needs the lines 'creatures GROUP' and 'frames COUNT'"},
        {"creatures critters\nframes 0\n", "mole four_legged 0\nvole four_legged\n",
         "portraits/Faces/big.txt:2: frames must be a whole number from 1 to 4096"},
        {"\ncreatures beasts\nframes 2\n", "mole four_legged 0\nvole four_legged\n",
         "portraits/Faces/big.txt:2: no creatures/beasts/roster.txt to take the creatures from"},
        {"creatures critters\nframes 2\n", "mole four_legged\nvole four_legged 1\n",
         "creatures/critters/vole.svg:1: no part 'head' to cut a portrait from"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.Sheet + " / " + bad.Roster);
        std::filesystem::remove_all(Root / "src");
        // Output left by an earlier case would confuse the check below that a failed bake writes
        // no sheet.
        std::filesystem::remove_all(Out());
        Put(SheetSource, bad.Sheet);
        Put("creatures/critters/roster.txt", bad.Roster);
        Put("creatures/critters/mole.svg", Creature(DiscHead(0, -50, 30)));
        Put("creatures/critters/vole.svg", Creature(""));
        const BakeResult result = Bake();
        ASSERT_EQ(result.Failures.size(), 1u) << result.Failures[0];
        // Searching backwards from position 0 can match only at the start, so the message may go
        // on after the expected text.
        EXPECT_EQ(result.Failures[0].rfind(Shown(bad.Expected), 0), 0u) << result.Failures[0];
        EXPECT_FALSE(std::filesystem::exists(Out("Images/Faces/big.png")));
    }
}

// Turns a display name into the form the roster uses: "Giant Rat" would become "giantrat". Only
// spaces are dropped; other punctuation stays.
std::string LowerNoSpaces(std::string_view name) {
    std::string lower;
    for (char c : name) {
        if (c != ' ') {
            // `tolower` is undefined for negative values, which a plain char can hold, hence the
            // cast.
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return lower;
}

// The game's sheet of big faces, baked from the game's own creatures: every face number an enemy
// kind uses has its frame, and each drawn creature sits on its kind's number with its head filling
// the medal.
TEST_F(PortraitsTest, TheGameRosterGivesEachDrawnKindItsOwnFace) {
    Managers::StatsManager stats;
    stats.CreateEnemyAvailabilities();
    std::map<std::string, int> faceOfKind;
    int highest = 0;
    for (const auto& kind : stats.EnemyAvailabilities) {
        // Kinds whose names reduce to the same key overwrite each other, and the last one's face
        // is kept.
        faceOfKind[LowerNoSpaces(kind.Name)] = kind.FaceIndex;
        highest = std::max(highest, kind.FaceIndex);
    }

    const auto assets = std::filesystem::path(BRINDLEMOOR_SOURCE_DIR) / "assets";
    std::filesystem::copy(assets / "portraits", Root / "src" / "portraits",
                          std::filesystem::copy_options::recursive);
    // Copying a directory creates the target itself but not its missing parents, so `creatures` is
    // made first.
    std::filesystem::create_directories(Root / "src" / "creatures");
    std::filesystem::copy(assets / "creatures" / "enemies", Root / "src" / "creatures" / "enemies",
                          std::filesystem::copy_options::recursive);
    std::ifstream rosterFile(Root / "src" / "creatures" / "enemies" / "roster.txt");
    const std::string rosterText{std::istreambuf_iterator<char>(rosterFile), {}};
    const auto roster = ReadRoster(rosterText, "roster.txt");
    // An empty roster would let both loops over it pass without checking anything.
    ASSERT_FALSE(roster.empty());
    for (const auto& creature : roster) {
        SCOPED_TRACE(creature.Name);
        // Checked before the lookup below, because `operator[]` would insert face 0 for a missing
        // name.
        ASSERT_TRUE(faceOfKind.contains(creature.Name)) << "no enemy kind of that name";
        EXPECT_EQ(creature.Face, faceOfKind[creature.Name]);
    }

    const BakeResult result = Bake();
    ASSERT_TRUE(result.Succeeded()) << result.Failures[0];
    const auto frames = Frames("Images/Characters/Enemies/faces/big_faces");
    // Guarantees a frame for each face number the enemy kinds use, not only for those already
    // drawn.
    ASSERT_GT(static_cast<int>(frames.size()), highest);
    // The first frame without a creature serves as the blank medal that the drawn ones are
    // compared with.
    const Image& unknown =
        frames[static_cast<std::size_t>(
                   std::find_if(frames.begin(), frames.end(),
                                [](const Frame& f) { return f.Name.starts_with("unknown_"); }) -
                   frames.begin())]
            .Pixels;
    for (const auto& creature : roster) {
        SCOPED_TRACE(creature.Name);
        const Frame& frame = frames[static_cast<std::size_t>(creature.Face)];
        EXPECT_EQ(frame.Name, creature.Name);
        // Within the medal's window, most pixels are the creature's rather than the bare parchment.
        int differing = 0, window = 0;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                // Skips pixels more than 52 from the centre of the 128-pixel frame, which leaves
                // out the rim that all medals share.
                if (std::hypot(x + 0.5 - 64, y + 0.5 - 64) > 52) {
                    continue;
                }
                ++window;
                const auto at = static_cast<std::size_t>(y * 128 + x);
                differing += frame.Pixels.Pixels[at] != unknown.Pixels[at] ? 1 : 0;
            }
        }
        // The bar is two fifths of the window: about 3,400 of its roughly 8,500 pixels must differ
        // from the unknown medal.
        EXPECT_GT(differing, window * 2 / 5);
    }
}

} // namespace
} // namespace Brindlemoor::Bake
