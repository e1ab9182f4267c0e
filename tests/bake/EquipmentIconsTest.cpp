// The equipment sheet, baked from the project's own source: one frame per item noun, in the nouns'
// order, each a whole drawing inside its frame, and no two pieces of one slot with the same outline.

#include "BakeFixture.h"

#include "bake/Svg.h"
#include "rules/ItemsManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Brindlemoor::Bake {
namespace {

const std::filesystem::path Sources = BRINDLEMOOR_SOURCE_DIR;

std::string ReadSource(const std::filesystem::path& relative) {
    std::ifstream in(Sources / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// "Lantern of Souls" names the frame "lantern_of_souls".
std::string FrameName(const std::string& noun) {
    std::string name;
    for (const char c : noun) {
        name += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

struct Frame {
    std::string Name;
    std::vector<bool> Solid; // alpha above half, row by row
    int Width = 0;
    int Height = 0;
    int EdgePixels = 0; // any ink on the outermost ring of pixels
};

class EquipmentIconsTest : public BakeFixture {
protected:
    void SetUp() override {
        BakeFixture::SetUp();
        Put("sheets/UI/equipment_2.svg", ReadSource("assets/sheets/UI/equipment_2.svg"));
        const BakeResult result = Bake();
        ASSERT_TRUE(result.Succeeded()) << result.Failures[0];
        const auto json = nlohmann::json::parse(Read("Images/UI/equipment_2.json"));
        const Image atlas = DecodePng(Read("Images/UI/equipment_2.png"));
        for (const auto& entry : json["frames"]) {
            const auto rect = entry["rect"].get<std::array<int, 4>>();
            Frame frame{entry["name"].get<std::string>(), {}, rect[2], rect[3], 0};
            for (int y = 0; y < rect[3]; ++y) {
                for (int x = 0; x < rect[2]; ++x) {
                    const auto alpha = atlas.Alpha(rect[0] + x, rect[1] + y);
                    frame.Solid.push_back(alpha > 127);
                    const bool edge = x == 0 || y == 0 || x == rect[2] - 1 || y == rect[3] - 1;
                    frame.EdgePixels += edge && alpha > 0 ? 1 : 0;
                }
            }
            Frames.push_back(std::move(frame));
        }
    }

    std::vector<Frame> Frames;
};

TEST_F(EquipmentIconsTest, OneFramePerItemNounInTheNounsOrder) {
    const auto nouns =
        nlohmann::json::parse(ReadSource("assets/data/translations/en-US/ITEMS.json"))["Item_Noun"];
    ASSERT_EQ(nouns.size(), 120U);
    ASSERT_EQ(Frames.size(), nouns.size());
    for (std::size_t i = 0; i < Frames.size(); ++i) {
        EXPECT_EQ(Frames[i].Name, FrameName(nouns[i].get<std::string>())) << "frame " << i;
    }
}

TEST_F(EquipmentIconsTest, EveryIconIsOneWholeObjectInsideItsFrame) {
    for (const Frame& frame : Frames) {
        SCOPED_TRACE(frame.Name);
        EXPECT_EQ(frame.Width, 128);
        EXPECT_EQ(frame.Height, 128);
        // Ink on the frame's edge means the drawing runs out of the viewBox and is cut off.
        EXPECT_EQ(frame.EdgePixels, 0);
        const auto solid = static_cast<double>(std::count(frame.Solid.begin(), frame.Solid.end(), true));
        const double cover = solid / static_cast<double>(frame.Solid.size());
        EXPECT_GT(cover, 0.12) << "too small to read at icon size";
        EXPECT_LT(cover, 0.85) << "a block, not an object";
    }
}

// The catalogue's image ranges decide which pictures share a slot; within a slot, each outline must
// differ clearly from every other (a recoloured copy shares its outline exactly).
TEST_F(EquipmentIconsTest, PiecesOfOneSlotDifferInOutline) {
    ASSERT_EQ(Frames.size(), 120U);
    Managers::ItemsManager items;
    items.CreateItemDefinitions();
    std::map<Simulation::EquipSlot, std::set<int>> slots;
    for (const auto& definition : items.ItemDefinitions) {
        for (int image = definition.MinImageIndex; image <= definition.MaxImageIndex; ++image) {
            ASSERT_LT(image, 120) << "a catalogue image beyond the sheet";
            slots[definition.Slot].insert(image);
        }
    }
    for (const auto& [slot, images] : slots) {
        for (auto a = images.begin(); a != images.end(); ++a) {
            for (auto b = std::next(a); b != images.end(); ++b) {
                const auto& first = Frames[static_cast<std::size_t>(*a)].Solid;
                const auto& second = Frames[static_cast<std::size_t>(*b)].Solid;
                int both = 0;
                int either = 0;
                for (std::size_t i = 0; i < first.size(); ++i) {
                    both += first[i] && second[i] ? 1 : 0;
                    either += first[i] || second[i] ? 1 : 0;
                }
                EXPECT_LT(static_cast<double>(both) / std::max(either, 1), 0.95)
                    << Frames[static_cast<std::size_t>(*a)].Name << " and "
                    << Frames[static_cast<std::size_t>(*b)].Name << " share an outline";
            }
        }
    }
}

} // namespace
} // namespace Brindlemoor::Bake
