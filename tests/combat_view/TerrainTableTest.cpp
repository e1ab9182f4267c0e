// The terrain table and its records: the whole table's promises to the layers that read it, and the
// baked art of the locations that have theirs.

#include "combat_view/backdrop/TerrainTypeManager.h"
#include "engine/core/Runtime.h"
#include "support/EnumInfo.h"
#include "support/TextAssets.h"
#include "support/harness/HarnessTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Brindlemoor {
namespace {

using Managers::TerrainTypeManager;
using Simulation::QuestLocation;
using Simulation::TimeOfDay;
using Simulation::Maps::TerrainLayer;
using Simulation::Maps::TerrainStrip;

// The lambda's static result makes Initialize run once per process, on the first call; each later
// call returns the same map from the singleton. The tests that read it therefore share one table,
// and whatever one of them adds stays for the next unless it is taken out again.
const auto& Table() {
    static const bool built = [] {
        TerrainTypeManager::Instance().Initialize();
        return true;
    }();
    (void)built;
    return *TerrainTypeManager::Instance().TerrainTypes;
}

// Hands out a reference into the shared table. The location must have a terrain, since the
// looked-up pointer is dereferenced at once, and a layer index past the end throws from at().
const TerrainLayer& LayerOf(QuestLocation location, int layer) {
    return TerrainTypeManager::Instance().GetTerrainType(location)->Layers.at(
        static_cast<std::size_t>(layer));
}

// Keeps the strips in table order, so comparing the result with a list checks their order as well
// as their names.
std::vector<std::string> Names(const TerrainLayer& layer) {
    std::vector<std::string> names;
    for (const auto& strip : layer.Strips) {
        names.push_back(strip.Filename);
    }
    return names;
}

TEST(TerrainTableTest, HoldsEveryLocationButSavannaWithItsLayersStripsAndItems) {
    std::size_t layers = 0;
    std::size_t strips = 0;
    std::size_t items = 0;
    // Counts layers, not items: a layer with five falling items adds 5 to items but 1 here.
    std::size_t layersWithItems = 0;
    for (const auto& [location, terrain] : Table()) {
        EXPECT_EQ(terrain.Name, EnumName(location));
        for (std::size_t i = 0; i < terrain.Layers.size(); ++i) {
            // A layer's number must equal its place in the vector. That is what lets LayerOf take
            // a layer number and use it as an index.
            EXPECT_EQ(terrain.Layers[i].LayerNumber, static_cast<int>(i)) << terrain.Name;
            strips += terrain.Layers[i].Strips.size();
            items += terrain.Layers[i].AnimatedItems.size();
            layersWithItems += terrain.Layers[i].AnimatedItems.empty() ? 0 : 1;
        }
        layers += terrain.Layers.size();
    }
    // These totals run over all locations together, so adding or removing a single strip, item or
    // layer anywhere in the table means changing the matching number here.
    EXPECT_EQ(Table().size(), 12U);
    EXPECT_EQ(layers, 81U);
    EXPECT_EQ(strips, 453U);
    EXPECT_EQ(items, 89U);
    EXPECT_EQ(layersWithItems, 15U);
    // Savanna has no entry, so its lookup yields null. This leaves the key free for a made-up
    // terrain, provided the test that inserts one erases it again.
    EXPECT_EQ(TerrainTypeManager::Instance().GetTerrainType(QuestLocation::Savanna), nullptr);
}

// Every request a layer can make finds a strip: plain keyless strips for every time of day, and on a
// layer with walls, walls and both passages for every time of day; joined pieces keyless where they exist.
TEST(TerrainTableTest, EveryRequestOfALayerFindsAStripAtEveryTimeOfDay) {
    // One and the same strip must meet all four conditions. Strips with availability keys or a
    // minimum distance from the upward passage don't count, because they can't serve every
    // request. A strip for Dawn and Dusk, for example, answers at Dawn but not at Midnight.
    const auto finds = [](const TerrainLayer& layer, TimeOfDay time, auto&& kind) {
        return std::any_of(layer.Strips.begin(), layer.Strips.end(), [&](const TerrainStrip& strip) {
            return kind(strip) && HasFlag(strip.TimeOfDay, time) && strip.AvailabilityKeys.empty() &&
                   strip.MinimumDistanceFromWalkwayUp == 0;
        });
    };
    // ExtendsScene rules out walls and passages but is also true for joined pieces, so those have
    // to be excluded by name.
    const auto plain = [](const TerrainStrip& s) {
        return s.ExtendsScene() && !s.JoinsToWalkwayUp && !s.JoinsToWalkwayDown;
    };
    for (const auto& [location, terrain] : Table()) {
        for (const auto& layer : terrain.Layers) {
            // A layer may be empty on purpose, as layer 6 of the Cave is; without this skip the
            // check for a plain strip would fail on it.
            if (layer.Strips.empty()) {
                continue;
            }
            for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
                const std::string where = terrain.Name + " layer " + std::to_string(layer.LayerNumber) +
                                          " at " + std::string(EnumName(time));
                EXPECT_TRUE(finds(layer, time, plain)) << where;
                // A layer with walls needs all three kinds, since a wall strip can't stand in for
                // a passage in either direction.
                if (layer.HasWalls()) {
                    EXPECT_TRUE(finds(layer, time, [](const TerrainStrip& s) { return s.IsWall; })) << where;
                    EXPECT_TRUE(finds(layer, time, [](const TerrainStrip& s) { return s.IsWalkwayUp; }))
                        << where;
                    EXPECT_TRUE(finds(layer, time, [](const TerrainStrip& s) { return s.IsWalkwayDown; }))
                        << where;
                }
                // Joined pieces are optional, but a layer that has one must have a keyless one for
                // each time of day; a joined strip that carries an availability key does not
                // satisfy this by itself.
                if (layer.HasJoinedUpTiles()) {
                    EXPECT_TRUE(finds(layer, time, [](const TerrainStrip& s) { return s.JoinsToWalkwayUp; }))
                        << where;
                }
            }
        }
    }
}

TEST(TerrainTableTest, StripsFollowTheTablesRules) {
    struct Case {
        QuestLocation Location;
        int Layer;
        const char* Strip;
        TimeOfDay Time;
        float MinY;
        float MaxY;
        float Weight;
    };
    const Case cases[] = {
        {QuestLocation::Cave, 0, "0_2_d", TimeOfDay::Dawn | TimeOfDay::Dusk, 0.166F, 0.166F, 1},
        {QuestLocation::Cave, 0, "0_1_a", TimeOfDay::SunRise | TimeOfDay::MidDay | TimeOfDay::SunSet, 0.166F,
         0.166F, 1},
        {QuestLocation::Cave, 0, "0_3_n", TimeOfDay::Midnight, 0.166F, 0.166F, 1},
        {QuestLocation::Forest, 3, "3_8", static_cast<TimeOfDay>(63), -0.46F, -0.28F, 1},
        {QuestLocation::Mountain, 3, "3_3", static_cast<TimeOfDay>(63), -0.41F, -0.36F, 3},
        {QuestLocation::City, 5, "5_0", static_cast<TimeOfDay>(63), 0, 0, 80},
    };
    // Time is compared as the whole combination of flags, so a strip that gains or loses a single
    // time of day fails its case.
    for (const Case& c : cases) {
        const auto& strips = LayerOf(c.Location, c.Layer).Strips;
        const auto found = std::find_if(strips.begin(), strips.end(), [&c](const TerrainStrip& strip) {
            return strip.Filename == c.Strip;
        });
        // An assertion rather than an expectation, because found is dereferenced next; a missing
        // strip ends the test and leaves the later cases unchecked.
        ASSERT_NE(found, strips.end()) << c.Strip;
        EXPECT_EQ(found->TimeOfDay, c.Time) << c.Strip;
        EXPECT_FLOAT_EQ(found->MinY, c.MinY) << c.Strip;
        EXPECT_FLOAT_EQ(found->MaxY, c.MaxY) << c.Strip;
        EXPECT_FLOAT_EQ(found->Probability, c.Weight) << c.Strip;
    }

    const TerrainLayer& props = LayerOf(QuestLocation::City, 7);
    EXPECT_EQ(Names(props),
              (std::vector<std::string>{"7_0", "7_1", "7_2", "7_3", "7_5", "7_6", "NewYork_7_1",
                                        "NewYork_7_2", "NewYork_7_3", "NewYork_7_4", "StopSign_English",
                                        "StopSign_Spanish", "StopSign_Chinese"}));
    // The indices count along the list compared above: 8 is NewYork_7_3, 10 is StopSign_English
    // and 11 is StopSign_Spanish. A strip inserted earlier in the layer shifts them all.
    EXPECT_TRUE(props.Strips[10].AvailabilityKeys.contains("London"));
    EXPECT_TRUE(props.Strips[11].AvailabilityKeys.contains("Madrid"));
    EXPECT_FLOAT_EQ(props.Strips[8].OffsetX, -2.4F);
    EXPECT_TRUE(LayerOf(QuestLocation::Cave, 6).Strips.empty());
    EXPECT_TRUE(LayerOf(QuestLocation::Beach, 6).IsCenteredBackground);
    EXPECT_TRUE(LayerOf(QuestLocation::Beach, 5).AlwaysScrolling &&
                LayerOf(QuestLocation::Beach, 5).IsInFront);
    const auto& ash = LayerOf(QuestLocation::Volcano, 2).AnimatedItems;
    // The size must be certain before ash[4], the last of the five, is read.
    ASSERT_EQ(ash.size(), 5U);
    EXPECT_EQ(ash[4].Filename, "Volcano/falling_item_4");
    EXPECT_DOUBLE_EQ(ash[4].Probability, 0.05);
    EXPECT_EQ(ash[4].ScaleFactor, (std::pair{0.5F, 0.5F}));
    EXPECT_EQ(ash[4].OrderAddition, -10);
}

TEST(TerrainRecordsTest, ExtendsSceneAndTheLayersAnswersAreKeptOnceRead) {
    EXPECT_TRUE((TerrainStrip{.IsSpacer = true}.ExtendsScene()));
    EXPECT_TRUE((TerrainStrip{.JoinsToWalkwayUp = true}.ExtendsScene()));
    EXPECT_FALSE((TerrainStrip{.IsWall = true}.ExtendsScene()));
    EXPECT_FALSE((TerrainStrip{.IsWalkwayDown = true}.ExtendsScene()));
    EXPECT_EQ(TerrainStrip{}.Probability, 1);

    TerrainLayer layer;
    // Asking now is what fixes both answers at false; the expectations after the strips are added
    // depend on these two calls.
    EXPECT_FALSE(layer.HasWalls());
    EXPECT_FALSE(layer.HasJoinedUpTiles());
    layer.Strips.push_back({.IsWall = true});
    layer.Strips.push_back({.JoinsToWalkwayUp = true});
    // The layer now holds a wall, yet still gives its first answer. Code that builds a layer must
    // therefore add all its strips before anything asks these questions.
    EXPECT_FALSE(layer.HasWalls()) << "answered before the strips came";
    EXPECT_FALSE(layer.HasJoinedUpTiles());
}

// The locations whose art is baked.
constexpr std::array DrawnLocations{QuestLocation::Forest, QuestLocation::Grassland, QuestLocation::Cave,
                                    QuestLocation::City,   QuestLocation::Jungle,    QuestLocation::Mountain,
                                    QuestLocation::Sewer,  QuestLocation::Snow};

// Every picture a location's layers can ask for: its strips and its falling items.
std::vector<std::string> PicturesOf(const Simulation::Maps::TerrainType& terrain) {
    std::vector<std::string> paths;
    for (const auto& layer : terrain.Layers) {
        for (const auto& strip : layer.Strips) {
            // A strip's file name is bare, so the terrain's name supplies the folder: "3_8" in the
            // Forest becomes Images/ScrollingBackgrounds/Forest/3_8. The extension is left to the
            // lookup.
            paths.push_back("Images/ScrollingBackgrounds/" + terrain.Name + "/" + strip.Filename);
        }
        for (const auto& item : layer.AnimatedItems) {
            // An item's file name already contains its folder, as in "Volcano/falling_item_4", so
            // the terrain's name must not be added again.
            paths.push_back("Images/ScrollingBackgrounds/" + item.Filename);
        }
    }
    return paths;
}

// The decoded size of a baked PNG, from the width and height of its header.
std::optional<std::uint64_t> DecodedBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    // A file that can't be opened or holds fewer than 24 bytes fails this read and gives no size.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return std::nullopt;
    }
    // PNG stores its numbers with the highest byte first. Each byte is widened to 64 bits before
    // shifting; 00 00 08 00 gives 8 << 8 = 2048.
    const auto word = [&header](std::size_t at) {
        return (std::uint64_t{header[at]} << 24) | (std::uint64_t{header[at + 1]} << 16) |
               (std::uint64_t{header[at + 2]} << 8) | std::uint64_t{header[at + 3]};
    };
    // Width is at byte 16 and height at byte 20, after the signature and the first chunk's length
    // and type. At four bytes a pixel, 2048 by 1024 takes 8,388,608 bytes, or 8 MiB.
    return word(16) * word(20) * 4;
}

class BakedTerrainTest : public Testing::HarnessTest {};

TEST_F(BakedTerrainTest, EveryStripAndFallingItemOfTheDrawnLocationsHasItsPicture) {
    for (const QuestLocation location : DrawnLocations) {
        for (const std::string& path : PicturesOf(Table().at(location))) {
            EXPECT_TRUE(TextAssets::Resolve(path, {".png"})) << path;
        }
    }
}

// A fight holds one location's textures at a time; each location's must stay within 60 MiB.
TEST_F(BakedTerrainTest, EachDrawnLocationsTexturesFitTheirBudget) {
    constexpr std::uint64_t Budget = 60ULL << 20U;
    for (const QuestLocation location : DrawnLocations) {
        // Strips or items that name the same picture count once towards the budget.
        std::set<std::string> distinct;
        for (const std::string& path : PicturesOf(Table().at(location))) {
            distinct.insert(path);
        }
        std::uint64_t bytes = 0;
        for (const std::string& path : distinct) {
            const auto file = TextAssets::Resolve(path, {".png"});
            ASSERT_TRUE(file) << path;
            const auto decoded = DecodedBytes(*file);
            ASSERT_TRUE(decoded) << path;
            bytes += *decoded;
        }
        // The comparison uses exact bytes, with a limit of 62,914,560, while the message rounds
        // down: one byte over the limit fails but still prints 60 MiB.
        EXPECT_LE(bytes, Budget) << EnumName(location) << ": " << (bytes >> 20U) << " MiB";
    }
}

// A place whose pictures are not baked yet is fought in the drawn place most like it; a drawn place in its
// own.
TEST_F(BakedTerrainTest, AnUndrawnPlaceBorrowsTheDrawnPlaceMostLikeIt) {
    auto& manager = TerrainTypeManager::Instance();
    struct Case {
        QuestLocation Place;
        QuestLocation Shown;
    };
    for (const Case c :
         {Case{QuestLocation::Volcano, QuestLocation::Cave},
          Case{QuestLocation::Beach, QuestLocation::Grassland},
          Case{QuestLocation::Forest, QuestLocation::Forest}, Case{QuestLocation::City, QuestLocation::City},
          Case{QuestLocation::Jungle, QuestLocation::Jungle},
          Case{QuestLocation::Mountain, QuestLocation::Mountain},
          Case{QuestLocation::Sewer, QuestLocation::Sewer}, Case{QuestLocation::Snow, QuestLocation::Snow}}) {
        // Only borrowing pairs can be skipped. Where Place and Shown are equal the check always
        // runs, so a drawn place must be given its own terrain.
        if (c.Place != c.Shown && TerrainTypeManager::IsDrawn(Table().at(c.Place))) {
            continue; // drawn by now: it is fought in its own place
        }
        // Compares addresses: the manager must return the table's own entry, not an equal copy.
        EXPECT_EQ(manager.GetTerrainTypeForFight(c.Place), &Table().at(c.Shown)) << EnumName(c.Place);
    }
}

// A place without a terrain of its own, or whose pictures are not baked, is fought on Grassland.
TEST_F(BakedTerrainTest, AFightWhereNoDrawnTerrainIsKnownShowsGrassland) {
    auto& manager = TerrainTypeManager::Instance();
    const auto* grassland = &Table().at(QuestLocation::Grassland);
    // Here Savanna has no entry at all; further down it has one whose pictures don't exist. Both
    // ways must lead to the same Grassland entry.
    EXPECT_EQ(manager.GetTerrainTypeForFight(QuestLocation::Savanna), grassland);
    EXPECT_EQ(manager.GetTerrainTypeForFight(QuestLocation::Cave), &Table().at(QuestLocation::Cave));
    TerrainLayer undrawn{.Strips = {{.Filename = "0_0"}}};
    manager.TerrainTypes->insert_or_assign(
        QuestLocation::Savanna, Simulation::Maps::TerrainType{.Name = "Nowhere", .Layers = {undrawn}});
    EXPECT_EQ(manager.GetTerrainTypeForFight(QuestLocation::Savanna), grassland);
    // Puts the shared table back to its 12 locations, which the counting test expects if it runs
    // later in the same process.
    manager.TerrainTypes->erase(QuestLocation::Savanna);
}

} // namespace
} // namespace Brindlemoor
