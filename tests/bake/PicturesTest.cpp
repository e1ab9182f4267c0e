/*
 * Checks that SVG drawings come out of the bake as a PNG and a JSON description that agree with
 * each other. Each test puts sources into the fixture's folder, bakes, then reads the JSON and
 * uses its rectangles to find the pixels to compare. A small made-up puppet gives exact numbers
 * for part geometry and body plans, while two of the game's creatures are rebuilt from their parts
 * and held against a plain rendering. The last test covers single pictures and sheets, where
 * density and scale together set the pixel size. Some tests bake repeatedly in one folder, so
 * later bakes must pick up what changed.
 */
#include "BakeFixture.h"

#include "bake/Svg.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace Brindlemoor::Bake {
namespace {

// Square-edged rectangles on whole units, so that every expected number is exact. The body draws
// "back" behind itself (it comes before the body's own rectangle) and the hats in front.
const std::string Puppet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -100 100 100">
<style>.red{fill:#ff0000}</style>
<defs><rect id="block" width="4" height="70"/></defs>
<g id="body" data-pivot="0 -20">
  <g id="back" data-pivot="-10 -30"><rect x="-30" y="-40" width="10" height="10" fill="#0000ff"/></g>
  <rect x="-20" y="-40" width="40" height="40" class="red"/>
  <g id="hat" data-pivot="0 -40" data-slot="hat"><rect x="-5" y="-60" width="10" height="20" fill="#00ff00"/></g>
  <g id="crown" data-pivot="0 -40" data-slot="hat" data-variant="gold"><rect x="-8" y="-50" width="16" height="10" fill="#ffff00"/></g>
</g>
<g id="flag" data-pivot="30 0"><use href="#block" x="30" y="-70" fill="#000000"/></g>
<g id="empty" data-pivot="0 0"><g id="tip" data-pivot="5 5"><rect x="150" y="0" width="2" height="2" fill="#ffffff"/></g></g>
</svg>
)";

// Lengths are in drawing units and do not change with the bake scale. Pivot is measured from the
// parent's pivot, and Offset runs from the part's own pivot to its image's top left corner. For
// the crown, the pivot (0, -40) less the body's (0, -20) gives (0, -20), and its rectangle's
// corner (-8, -50) less (0, -40) gives (-8, -10).
struct ExpectedPart {
    std::string Name;
    // Held as JSON so that it can be either a name or null, the value for a part at the top level.
    nlohmann::json Parent;
    int Order;
    std::array<double, 2> Pivot, Offset, Size;
    std::uint32_t Colour; // at the image's centre
};

class PicturesTest : public BakeFixture {};

TEST_F(PicturesTest, PuppetPartsComeOutWithTheirRectanglesPivotsAndOrder) {
    Put("puppets/Objects/toy.svg", Puppet);
    // The rows follow the document, with a parent before its children, while Order follows the
    // painting. So "body" is listed first but has order 1, because "back" is painted before the
    // body's own rectangle. "empty" has no ink of its own and so has size 0. "tip" starts at x =
    // 150, well outside the viewBox that ends at 50, and must still keep its full size.
    const std::vector<ExpectedPart> expected = {
        {"body", nullptr, 1, {0, -20}, {-20, -20}, {40, 40}, 0xffff0000},
        {"back", "body", 0, {-10, -10}, {-20, -10}, {10, 10}, 0xff0000ff},
        {"hat", "body", 2, {0, -20}, {-5, -20}, {10, 20}, 0xff00ff00},
        {"crown", "body", 3, {0, -20}, {-8, -10}, {16, 10}, 0xffffff00},
        {"flag", nullptr, 4, {30, 0}, {0, -70}, {4, 70}, 0xff000000},
        {"empty", nullptr, 5, {0, 0}, {0, 0}, {0, 0}, 0},
        {"tip", "empty", 6, {5, 5}, {145, -5}, {2, 2}, 0xffffffff},
    };
    // Only the atlas rectangles may grow with the scale: the 40 by 40 body takes 40 pixels a side
    // at 1 and 80 at 2.
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const BakeResult result = Bake(scale);
        ASSERT_TRUE(result.Succeeded()) << result.Failures[0];
        const auto json = nlohmann::json::parse(Read("Animations/Objects/toy/puppet.json"));
        const Image atlas = DecodePng(Read("Animations/Objects/toy/puppet.png"));
        // For a puppet this number stays the same at both scales, since the scale is stored beside
        // it. Sheets differ: in the last test theirs doubles.
        EXPECT_EQ(json["pixelsPerUnit"], 108);
        EXPECT_EQ(json["scale"], scale);
        EXPECT_FALSE(json.contains("bodyPlan"));
        const auto& parts = json["parts"];
        ASSERT_EQ(parts.size(), expected.size());
        // Rectangles already checked. Each new one is compared with these, so every pair is tested
        // once.
        std::vector<std::array<int, 4>> placed;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& part = parts[i];
            const auto& want = expected[i];
            SCOPED_TRACE(want.Name);
            EXPECT_EQ(part["name"], want.Name);
            EXPECT_EQ(part["parent"], want.Parent);
            EXPECT_EQ(part["order"], want.Order);
            EXPECT_EQ(part["pivot"], nlohmann::json(want.Pivot));
            EXPECT_EQ(part["offset"], nlohmann::json(want.Offset));
            EXPECT_EQ(part["size"], nlohmann::json(want.Size));
            // A part without ink has a null atlas entry. It must be skipped here, because
            // converting null to an array would throw.
            if (want.Size[0] == 0) {
                EXPECT_TRUE(part["atlas"].is_null());
                continue;
            }
            const auto rect = part["atlas"].get<std::array<int, 4>>();
            EXPECT_EQ(rect[2], want.Size[0] * scale);
            EXPECT_EQ(rect[3], want.Size[1] * scale);
            // Every pixel of the rectangle is the part's own colour, without its children.
            for (int y = rect[1]; y < rect[1] + rect[3]; ++y) {
                for (int x = rect[0]; x < rect[0] + rect[2]; ++x) {
                    // Pixels are packed with alpha in the top byte, then red, green and blue.
                    // ASSERT ends the test at the first wrong pixel instead of reporting
                    // thousands.
                    ASSERT_EQ(atlas.Pixels[static_cast<std::size_t>(y * atlas.Width + x)], want.Colour)
                        << x << "," << y;
                }
            }
            for (const auto& other : placed) {
                // Two rectangles are apart if one ends where the other begins, or earlier, on
                // either axis. Touching is allowed: columns 0 to 39 and a neighbour starting at 40
                // give 40 <= 40.
                const bool apart = rect[0] + rect[2] <= other[0] || other[0] + other[2] <= rect[0] ||
                                   rect[1] + rect[3] <= other[1] || other[1] + other[3] <= rect[1];
                EXPECT_TRUE(apart);
            }
            placed.push_back(rect);
        }
        // The hat has no data-variant, and its id serves as the variant name. Of the two parts in
        // the slot the first starts visible and the other hidden.
        EXPECT_EQ(parts[2]["slot"], "hat");
        EXPECT_EQ(parts[2]["variant"], "hat");
        EXPECT_EQ(parts[2]["visible"], true);
        EXPECT_EQ(parts[3]["variant"], "gold");
        EXPECT_EQ(parts[3]["visible"], false);
        EXPECT_TRUE(parts[0]["slot"].is_null());
    }
}

// The game's own puppets, put back together from their atlas by the JSON, look exactly like the
// whole drawing.
TEST_F(PicturesTest, PuppetReassembledFromItsPartsIsTheWholeDrawing) {
    for (const std::string creature : {"enemies/fox", "heroes/Mouse"}) {
        SCOPED_TRACE(creature);
        std::ifstream in(std::string(BRINDLEMOOR_SOURCE_DIR) + "/assets/creatures/" + creature + ".svg");
        std::ostringstream text;
        text << in.rdbuf();
        std::string svg = text.str();
        // Both creatures are written under the same name, so the second round replaces the sources
        // and must bake them afresh.
        Put("puppets/whole.svg", svg);
        // As a plain picture, without its part attributes (hidden alternatives are drawn too).
        for (const std::string attribute : {" data-pivot=\"", " data-slot=\"", " data-variant=\""}) {
            // The search text includes the opening quote, so the next quote found is the closing
            // one. For a data-pivot of "0 -20" that is 13 characters up to the value, 5 of value
            // and 1 quote, 19 erased in all.
            for (std::size_t at; (at = svg.find(attribute)) != std::string::npos;) {
                svg.erase(at, svg.find('"', at + attribute.size()) + 1 - at);
            }
        }
        Put("images/whole.svg", svg);
        ASSERT_TRUE(Bake().Succeeded());

        const Image whole = DecodePng(Read("Images/whole.png"));
        const auto json = nlohmann::json::parse(Read("Animations/whole/puppet.json"));
        const Image atlas = DecodePng(Read("Animations/whole/puppet.png"));
        std::map<std::string, nlohmann::json> parts;
        for (const auto& part : json["parts"]) {
            parts[part["name"]] = part;
        }
        // The JSON lists parts in document order, so a sorted copy is needed to paint them from
        // back to front. The map above serves the parent lookups.
        std::vector<nlohmann::json> ordered(json["parts"].begin(), json["parts"].end());
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto& a, const auto& b) { return a["order"] < b["order"]; });

        const std::string viewBox = svg.substr(svg.find("viewBox=\"") + 9);
        // Reads only the first two numbers of the viewBox, its top left corner, which must be
        // separated by a space. That corner is pixel (0, 0) of the whole picture.
        std::istringstream box(viewBox);
        double originX = 0, originY = 0;
        box >> originX >> originY;
        // Four values per pixel from 0 to 1, in the order of the packed bytes from the lowest:
        // blue, green, red, alpha. It starts fully transparent.
        std::vector<double> canvas(whole.Pixels.size() * 4, 0.0);
        for (const auto& part : ordered) {
            if (part["atlas"].is_null()) {
                continue;
            }
            double x = part["offset"][0].get<double>(), y = part["offset"][1].get<double>();
            // Adds the pivots of the part and all its ancestors to the offset, which turns it back
            // into drawing coordinates. With the crown of the puppet above, y is -10 - 20 - 20 =
            // -50, where its rectangle was drawn.
            for (const nlohmann::json* at = &part; at;) {
                x += (*at)["pivot"][0].get<double>();
                y += (*at)["pivot"][1].get<double>();
                at = (*at)["parent"].is_null() ? nullptr : &parts[(*at)["parent"]];
            }
            const auto rect = part["atlas"].get<std::array<int, 4>>();
            // This takes one pixel per drawing unit and positions on whole pixels, as the cast
            // drops any fraction.
            const int left = static_cast<int>(x - originX), top = static_cast<int>(y - originY);
            for (int row = 0; row < rect[3]; ++row) {
                for (int column = 0; column < rect[2]; ++column) {
                    const int cx = left + column, cy = top + row;
                    // A part's image may reach beyond the viewBox, where the whole picture has no
                    // pixels to compare.
                    if (cx < 0 || cy < 0 || cx >= whole.Width || cy >= whole.Height) {
                        continue;
                    }
                    const std::uint32_t pixel = atlas.Pixels[static_cast<std::size_t>(
                        (rect[1] + row) * atlas.Width + rect[0] + column)];
                    const double alpha = (pixel >> 24) / 255.0;
                    double* target = &canvas[static_cast<std::size_t>(cy * whole.Width + cx) * 4];
                    // Alpha is blended by the same formula as the colours. An opaque pixel
                    // replaces what is there, and a fully transparent one leaves it unchanged.
                    for (int channel = 0; channel < 4; ++channel) {
                        // Premultiplied "over", channel by channel.
                        const double value = ((pixel >> (8 * channel)) & 255) / 255.0;
                        target[channel] = value + target[channel] * (1 - alpha);
                    }
                }
            }
        }
        int worst = 0;
        for (std::size_t i = 0; i < whole.Pixels.size(); ++i) {
            for (int channel = 0; channel < 4; ++channel) {
                const int expected = static_cast<int>((whole.Pixels[i] >> (8 * channel)) & 255);
                const int got =
                    static_cast<int>(std::lround(canvas[i * 4 + static_cast<std::size_t>(channel)] * 255));
                worst = std::max(worst, std::abs(expected - got));
            }
        }
        // The tolerance is 8 steps of 255. Each part was rounded to 8 bits on its own, and soft
        // edges lying over one another add up such differences.
        EXPECT_LE(worst, 8);
    }
}

TEST_F(PicturesTest, CreaturesCarryTheirBodyPlan) {
    // A roster line gives a creature's name and its plan. A # starts a comment, on its own line or
    // after an entry.
    Put("creatures/enemies/roster.txt", "# enemies\nfox four_legged  # a comment\n");
    Put("creatures/enemies/fox.svg", Puppet);
    ASSERT_TRUE(Bake().Succeeded());
    const auto json = nlohmann::json::parse(Read("Animations/Enemies/fox/puppet.json"));
    EXPECT_EQ(json["bodyPlan"], "four_legged");
    EXPECT_EQ(json["parts"].size(), 7u);

    // Changing the plan re-bakes the creature.
    Put("creatures/enemies/roster.txt", "fox hopper\n");
    // The drawing itself is untouched here, so the roster's plan must count as an input of the
    // puppet. The exact list also shows that nothing else was baked again.
    EXPECT_EQ(Bake().Baked, std::vector<std::string>{"puppet creatures/enemies/fox.svg"});
    EXPECT_EQ(nlohmann::json::parse(Read("Animations/Enemies/fox/puppet.json"))["bodyPlan"], "hopper");
}

TEST_F(PicturesTest, PicturesAndSheetsKeepTheirPivotAndDensity) {
    // Density multiplies the scale: 0.5 times 2 is one pixel per unit. So the picture stays 40 by
    // 20, its pivot stays (10, 20), and pixelsPerUnit stays 108.
    Put("images/Backdrops/far.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" data-density="0.5" data-pivot="10 20">
<rect width="40" height="20" fill="#336699"/></svg>)");
    // Without a density the scale of 2 applies in full, so each 16 unit frame becomes 32 pixels
    // and pixelsPerUnit 216. The pivot is the drawing's origin, 8 units in from the left and top,
    // hence (16, 16).
    Put("sheets/UI/items.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-8 -8 16 16">
<style>.a{fill:#ff0000}</style>
<g id="first"><rect x="-8" y="-8" width="16" height="16" class="a"/></g>
<g id="second"><rect x="0" y="0" width="8" height="8" fill="#00ff00"/></g>
<g id="third"><rect x="-8" y="-8" width="4" height="4" fill="#0000ff"/></g>
</svg>)");
    ASSERT_TRUE(Bake(2.0).Succeeded());

    const auto picture = nlohmann::json::parse(Read("Images/Backdrops/far.json"));
    EXPECT_EQ(picture["pixelsPerUnit"], 108);
    EXPECT_EQ(picture["frames"][0]["rect"], nlohmann::json({0, 0, 40, 20}));
    EXPECT_EQ(picture["frames"][0]["pivot"], nlohmann::json({10, 20}));
    const Image far = DecodePng(Read("Images/Backdrops/far.png"));
    EXPECT_EQ(far.Width, 40);
    EXPECT_EQ(far.Pixels[0], 0xff336699);

    const auto sheet = nlohmann::json::parse(Read("Images/UI/items.json"));
    EXPECT_EQ(sheet["pixelsPerUnit"], 216);
    const auto& frames = sheet["frames"];
    ASSERT_EQ(frames.size(), 3u);
    const Image atlas = DecodePng(Read("Images/UI/items.png"));
    // Corners are top left, top right, bottom left, bottom right. "second" fills just the lower
    // right quarter and "third" a small square at the top left, so a frame trimmed to its ink or
    // shifted would show the wrong colours.
    const std::vector<std::pair<std::string, std::array<std::uint32_t, 4>>> corners = {
        {"first", {0xffff0000, 0xffff0000, 0xffff0000, 0xffff0000}},
        {"second", {0, 0, 0, 0xff00ff00}},
        {"third", {0xff0000ff, 0, 0, 0}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i]["name"], corners[i].first);
        EXPECT_EQ(frames[i]["pivot"], nlohmann::json({16, 16}));
        const auto rect = frames[i]["rect"].get<std::array<int, 4>>();
        EXPECT_EQ(rect[2], 32);
        EXPECT_EQ(rect[3], 32);
        // Takes coordinates within the frame and adds the frame's place in the atlas, so the
        // checks hold wherever the frame was packed.
        auto at = [&](int x, int y) {
            return atlas.Pixels[static_cast<std::size_t>((rect[1] + y) * atlas.Width + rect[0] + x)];
        };
        EXPECT_EQ(at(0, 0), corners[i].second[0]);
        EXPECT_EQ(at(31, 0), corners[i].second[1]);
        EXPECT_EQ(at(0, 31), corners[i].second[2]);
        EXPECT_EQ(at(31, 31), corners[i].second[3]);
    }
}

} // namespace
} // namespace Brindlemoor::Bake
