// The terrain table: every location's backdrop layers, their strips and their falling items.
//
// Rules that hold for every strip, so that the rows give only what departs from them: a name ending
// in "_d" is shown at dawn and dusk, "_a" from sunrise to sunset, "_n" at midnight, any other at
// every time of day; the weight is 1; a single offset means MinY = MaxY. A row may name several
// strips that share their settings.

#include "combat_view/backdrop/TerrainType.h"
#include "support/EnumInfo.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Managers {

namespace {

using Simulation::QuestLocation;
using Simulation::TimeOfDay;
using Simulation::Maps::TerrainAnimatedItem;
using Simulation::Maps::TerrainLayer;
using Simulation::Maps::TerrainStrip;
using Simulation::Maps::TerrainType;

// A row has exactly one kind, so a strip made from it carries at most one of the five flags that
// MakeStrip sets, and Plain sets none of them. A strip that should serve as two kinds needs two
// rows.
enum class Piece { Plain, Spacer, Wall, WalkwayUp, WalkwayDown, JoinedUp };
using enum Piece;

// One line of a layer's table, turned into one strip per name by MakeTerrain. The tables fill it
// with designated initializers, which must follow the order of declaration, so moving a field here
// stops the rows below from compiling.
struct Row {
    // Each name becomes a strip of its own with the full settings of the row. The weight is not
    // shared out: {"2_0", "2_1"} with a weight of 10 gives two strips of 10 each.
    std::vector<const char*> Names;
    // The bottom of the offset range, or the only offset. A row that leaves it out sits at 0, as
    // many spacers and front strips do.
    float Y = 0;
    // The top of the offset range; none: exactly Y.
    std::optional<float> ToY;
    // Rows name a kind only when it differs from Plain, so a wall or passage row that loses this
    // setting turns silently into an ordinary tile.
    Piece Kind = Plain;
    // Becomes the strip's Probability, but it is a weight and not a chance between 0 and 1: the
    // tables go up to 100. The chance given to Falling is a separate figure.
    float Weight = 1;
    // Becomes MinimumDistanceFromWalkwayUp. It is set on Plain rows that should keep clear of an
    // "up" passage; the default of 0 asks for no distance.
    float MinDistance = 0;
    // Used in the tables only by JoinedUp rows, where a negative value such as -2.4 shifts the
    // piece sideways from its passage.
    float OffsetX = 0;
    // Copied into every strip of the row. An empty set, the default, means that the row names no
    // key at all; the stop signs are the rows that fill it.
    std::set<std::string> Keys;
};

// One layer as the tables write it. It has no number of its own: MakeTerrain numbers the layers by
// their position in the list, so the order of the rows is part of the data. Its fields too must
// keep their order for the designated initializers.
struct LayerRow {
    // Every layer with Wall and walkway pieces has a speed of 1. Smaller values belong to layers
    // that move less than the corridor, and 2 to front layers that move twice as much.
    float ScrollSpeed = 0;
    bool AlwaysScrolling = false;
    bool IsInFront = false;
    // Set together with a ScrollSpeed of 0 in the tables, on layers whose strips differ only by
    // time of day.
    bool IsCenteredBackground = false;
    // May stay empty. Such a layer still takes up its number but has nothing to lay, which
    // HasTiles reports as false.
    std::vector<Row> Strips;
    std::vector<TerrainAnimatedItem> AnimatedItems;
};

// The union of the six flags. A time of day added to the enum must be added here as well, or
// strips without a suffix would not cover it.
constexpr TimeOfDay AllDay = TimeOfDay::Dawn | TimeOfDay::SunRise | TimeOfDay::MidDay | TimeOfDay::SunSet |
                             TimeOfDay::Dusk | TimeOfDay::Midnight;

// Only the end of the name counts, and case matters: "6_0_d" gives dawn and dusk, while
// "NewYork_0_0" ends in "_0" and falls through to AllDay. The three suffixes split the six times
// without overlap, so a layer that has one strip of each has exactly one match at any time. A new
// strip must not end in one of them by accident, or it vanishes for part of the day.
TimeOfDay TimeOfDayByName(std::string_view name) {
    if (name.ends_with("_d")) {
        return TimeOfDay::Dawn | TimeOfDay::Dusk;
    }
    if (name.ends_with("_a")) {
        return TimeOfDay::SunRise | TimeOfDay::MidDay | TimeOfDay::SunSet;
    }
    if (name.ends_with("_n")) {
        return TimeOfDay::Midnight;
    }
    return AllDay;
}

// The same kind of item numbered 0 to count - 1: "Forest/falling_item_0" and on.
std::vector<TerrainAnimatedItem> Falling(std::string_view terrain, int count, double chance, float scale,
                                         int orderAddition) {
    // The list keeps the order of the numbers, which matters because the layer stores its item
    // templates at the index of their entry. A count of zero or less gives an empty list.
    std::vector<TerrainAnimatedItem> items;
    // The last number is count - 1: Falling("Snow", 6, ...) ends at "Snow/falling_item_5". Nothing
    // here checks that an item of that name exists, so the count must agree with the items
    // provided.
    for (int i = 0; i < count; ++i) {
        // The chance goes to every kind undivided. Forest's seven kinds at 0.004 together give
        // 0.028 expected items each time all of them get their chance, so a larger count also
        // means more items. The string_view needs the explicit std::string before text can be
        // appended to it. One scale serves both axes, which keeps the item's proportions.
        items.push_back({.Filename = std::string(terrain) + "/falling_item_" + std::to_string(i),
                         .Probability = chance,
                         .ScaleFactor = {scale, scale},
                         .OrderAddition = orderAddition});
    }
    return items;
}

// Combines one name with the settings of its row. Only the time of day depends on the name;
// everything else is the same for all names in the row.
TerrainStrip MakeStrip(const char* name, const Row& row) {
    // ToY is optional so that a top of 0 can be told from no top. Forest's "3_1" gets MinY -0.42
    // and MaxY -0.31, while "0_0" has no ToY and gets 0.29 for both. A row must give Y as the
    // lower value, since nothing here swaps the two.
    return {.Filename = name,
            .TimeOfDay = TimeOfDayByName(name),
            .MinY = row.Y,
            .MaxY = row.ToY.value_or(row.Y),
            .IsWall = row.Kind == Wall,
            .IsWalkwayUp = row.Kind == WalkwayUp,
            .IsWalkwayDown = row.Kind == WalkwayDown,
            .JoinsToWalkwayUp = row.Kind == JoinedUp,
            .OffsetX = row.OffsetX,
            .Probability = row.Weight,
            .AvailabilityKeys = row.Keys,
            .MinimumDistanceFromWalkwayUp = row.MinDistance,
            .IsSpacer = row.Kind == Spacer};
}

// Flattens the rows into layers and strips, keeping the order in which they are written. An empty
// list of rows gives a terrain with a name and no layers.
TerrainType MakeTerrain(QuestLocation location, const std::vector<LayerRow>& rows) {
    // The terrain is named after its enumerator, so renaming a QuestLocation value also changes
    // the name under which its terrain is known.
    TerrainType terrain{.Name = std::string(EnumName(location))};
    for (const LayerRow& row : rows) {
        // The reference is good only until the next emplace_back, which may move the layers; each
        // pass therefore takes a new one and finishes with it before the next layer is added.
        TerrainLayer& layer = terrain.Layers.emplace_back();
        // The new layer is already counted in size(), hence the - 1: the first row gets 0 and the
        // sixth gets 5. A backdrop object picks its layer by such a number, so a row put in the
        // middle renumbers all the later ones and shifts them to other objects.
        layer.LayerNumber = static_cast<int>(terrain.Layers.size()) - 1;
        layer.ScrollSpeed = row.ScrollSpeed;
        layer.AlwaysScrolling = row.AlwaysScrolling;
        layer.IsInFront = row.IsInFront;
        layer.IsCenteredBackground = row.IsCenteredBackground;
        layer.AnimatedItems = row.AnimatedItems;
        for (const Row& strips : row.Strips) {
            // Rows are unrolled here, and their grouping is lost: Forest's first layer is one row
            // with three names and ends up as three independent strips.
            for (const char* name : strips.Names) {
                layer.Strips.push_back(MakeStrip(name, strips));
            }
        }
    }
    return terrain;
}

// The three sets share no city, so each key listed belongs to exactly one stop sign. Berlin,
// Moscow and Rome are listed with the English one. Keys are compared as text and have to be
// spelled exactly, without spaces, as in "LosAngeles". The sets are built during static
// initialization, so BuildTerrainTable must not be called from the static initializer of another
// source file, where they may not exist yet.
const std::set<std::string> EnglishSigns{"Vancouver", "Toronto",  "LosAngeles", "Washington", "NewYork",
                                         "Houston",   "CapeTown", "Sydney",     "Auckland",   "Perth",
                                         "Lagos",     "London",   "Berlin",     "Moscow",     "Rome"};
// A new city with a Spanish sign goes here and in no other set; otherwise two different signs
// would list it.
const std::set<std::string> SpanishSigns{"MexicoCity", "PanamaCity",  "Bogota", "Lima",
                                         "Santiago",   "BuenosAires", "Madrid"};
// A city that is in none of the three sets is listed for no stop sign at all.
const std::set<std::string> ChineseSigns{"Shanghai", "Beijing"};

// Speeds double from layer to layer, 0.0625 up to 2, so that nearer layers pass faster. On the
// first three layers the chance of falling items halves as their scale doubles: 0.004 at 0.25,
// 0.002 at 0.5, 0.001 at 1, which makes small distant items common and large ones rare. The spacer
// in layer 3 weighs 1 of 12, so that layer is densely filled; in layer 5 it weighs 10 of 13 and
// the front stays mostly open.
std::vector<LayerRow> Forest() {
    return {
        {.ScrollSpeed = 0.0625F,
         .Strips = {{.Names = {"0_0", "0_1", "0_2"}, .Y = 0.29F}},
         .AnimatedItems = Falling("Forest", 7, 0.004, 0.25F, 10)},
        {.ScrollSpeed = 0.125F,
         .Strips = {{.Names = {"1_0", "1_1", "1_2", "1_3"}, .Y = 0.29F}},
         .AnimatedItems = Falling("Forest", 7, 0.002, 0.5F, 10)},
        {.ScrollSpeed = 0.25F,
         .Strips = {{.Names = {"2_0", "2_1", "2_2", "2_3"}, .Y = 0.29F}},
         .AnimatedItems = Falling("Forest", 7, 0.001, 1, 10)},
        {.ScrollSpeed = 0.5F,
         .Strips = {{.Names = {"3_0"}, .Kind = Spacer},
                    {.Names = {"3_1"}, .Y = -0.42F, .ToY = -0.31F},
                    {.Names = {"3_2"}, .Y = -0.42F, .ToY = -0.34F},
                    {.Names = {"3_3"}, .Y = -0.42F, .ToY = -0.36F},
                    {.Names = {"3_4"}, .Y = -0.4F, .ToY = -0.38F},
                    {.Names = {"3_5", "3_6"}, .Y = -0.42F, .ToY = -0.34F},
                    {.Names = {"3_7"}, .Y = -0.42F, .ToY = -0.35F},
                    {.Names = {"3_8"}, .Y = -0.46F, .ToY = -0.28F},
                    {.Names = {"3_9"}, .Y = -0.44F, .ToY = -0.32F},
                    {.Names = {"3_10"}, .Y = -0.46F, .ToY = -0.3F},
                    {.Names = {"3_11"}, .Y = -0.48F, .ToY = -0.28F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.69F},
                    {.Names = {"4_1"}, .Y = -0.4F, .Kind = Wall},
                    {.Names = {"4_2"}, .Y = -0.3F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.635F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.305F, .Kind = WalkwayUp},
                    {.Names = {"4_5", "4_6", "4_7"}, .Y = -0.69F}}},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 10}, {.Names = {"5_1", "5_2", "5_3"}}}},
    };
}

// Layer 3 mixes three weights: the spacer has 5, "3_1" to "3_4" have 3 each and the eight others 1
// each, 25 in all, so the spacer holds a fifth. In layer 5 it holds 20 of 24. Adding a strip to
// either layer lowers the share of all the others, so the spacer's weight may need to grow with
// it.
std::vector<LayerRow> Mountain() {
    return {
        {.ScrollSpeed = 0.0625F, .Strips = {{.Names = {"0_0", "0_1", "0_2"}, .Y = 0.29F}}},
        {.ScrollSpeed = 0.125F, .Strips = {{.Names = {"1_0", "1_1", "1_2", "1_3"}, .Y = 0.29F}}},
        {.ScrollSpeed = 0.25F, .Strips = {{.Names = {"2_0", "2_1", "2_2", "2_3"}, .Y = 0.29F}}},
        {.ScrollSpeed = 0.5F,
         .Strips = {{.Names = {"3_0"}, .Kind = Spacer, .Weight = 5},
                    {.Names = {"3_1"}, .Y = -0.4F, .ToY = -0.36F, .Weight = 3},
                    {.Names = {"3_2", "3_3", "3_4"}, .Y = -0.41F, .ToY = -0.36F, .Weight = 3},
                    {.Names = {"3_5", "3_6"}, .Y = -0.42F, .ToY = -0.38F},
                    {.Names = {"3_7"}, .Y = -0.42F, .ToY = -0.4F},
                    {.Names = {"3_8", "3_9", "3_10", "3_11", "3_12"}, .Y = -0.42F, .ToY = -0.38F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.7F},
                    {.Names = {"4_1"}, .Y = -0.35F, .Kind = Wall},
                    {.Names = {"4_2"}, .Y = -0.36F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.662F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.352F, .Kind = WalkwayUp},
                    {.Names = {"4_5", "4_6", "4_7"}, .Y = -0.7F}}},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 20},
                    {.Names = {"5_1"}},
                    {.Names = {"5_2"}, .Y = -0.77F},
                    {.Names = {"5_3"}, .Y = -0.63F},
                    {.Names = {"5_4"}, .Y = -0.7F}}},
    };
}

// In layer 3 the spacer has 10, five strips have 5 each and five have 1 each, which makes 40 and
// gives the spacer a quarter. In layer 5 it has 15 of 20. Falling items use an order addition of
// -10 where Forest uses 10, and keep the same chance at both scales.
std::vector<LayerRow> Snow() {
    return {
        {.ScrollSpeed = 0.0625F, .Strips = {{.Names = {"0_0", "0_1", "0_2", "0_3"}, .Y = 0.29F}}},
        {.ScrollSpeed = 0.125F,
         .Strips = {{.Names = {"1_0", "1_1", "1_2", "1_3"}, .Y = 0.29F}},
         .AnimatedItems = Falling("Snow", 6, 0.003, 0.5F, -10)},
        {.ScrollSpeed = 0.25F,
         .Strips = {{.Names = {"2_0", "2_1", "2_2", "2_3"}, .Y = 0.29F}},
         .AnimatedItems = Falling("Snow", 6, 0.003, 1, -10)},
        {.ScrollSpeed = 0.5F,
         .Strips = {{.Names = {"3_0"}, .Kind = Spacer, .Weight = 10},
                    {.Names = {"3_1"}, .Y = -0.46F, .ToY = -0.35F, .Weight = 5},
                    {.Names = {"3_2"}, .Y = -0.42F, .ToY = -0.385F, .Weight = 5},
                    {.Names = {"3_3"}, .Y = -0.44F, .ToY = -0.37F, .Weight = 5},
                    {.Names = {"3_4"}, .Y = -0.42F, .ToY = -0.375F, .Weight = 5},
                    {.Names = {"3_5"}, .Y = -0.44F, .ToY = -0.355F, .Weight = 5},
                    {.Names = {"3_6"}, .Y = -0.44F, .ToY = -0.26F},
                    {.Names = {"3_7"}, .Y = -0.44F, .ToY = -0.355F},
                    {.Names = {"3_8"}, .Y = -0.44F, .ToY = -0.35F},
                    {.Names = {"3_9"}, .Y = -0.44F, .ToY = -0.32F},
                    {.Names = {"3_10"}, .Y = -0.44F, .ToY = -0.365F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.69F},
                    {.Names = {"4_1"}, .Y = -0.5F, .Kind = Wall},
                    {.Names = {"4_2"}, .Y = -0.27F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.66F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.342F, .Kind = WalkwayUp},
                    {.Names = {"4_5", "4_6", "4_7"}, .Y = -0.69F}}},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 15},
                    {.Names = {"5_1", "5_2", "5_3", "5_4", "5_5"}}}},
    };
}

// In layer 3 the strips "3_2", "3_7", "3_10" and "3_11" have ranges between -0.3 and -0.2, well
// above the rest, which start at -0.4 or lower; a new strip needs its own range and cannot simply
// join a neighbour's row. The spacer there weighs 5 of 16, and in layer 5 it weighs 10 of 14.
std::vector<LayerRow> Desert() {
    return {
        {.ScrollSpeed = 0.0625F, .Strips = {{.Names = {"0_0", "0_1", "0_2"}, .Y = 0.29F}}},
        {.ScrollSpeed = 0.125F, .Strips = {{.Names = {"1_0", "1_1", "1_2", "1_3"}, .Y = -0.19F}}},
        {.ScrollSpeed = 0.25F, .Strips = {{.Names = {"2_0", "2_1", "2_2"}, .Y = -0.255F}}},
        {.ScrollSpeed = 0.5F,
         .Strips = {{.Names = {"3_0"}, .Kind = Spacer, .Weight = 5},
                    {.Names = {"3_1"}, .Y = -0.44F, .ToY = -0.37F},
                    {.Names = {"3_2"}, .Y = -0.3F, .ToY = -0.2F},
                    {.Names = {"3_3"}, .Y = -0.4F, .ToY = -0.365F},
                    {.Names = {"3_4"}, .Y = -0.4F, .ToY = -0.315F},
                    {.Names = {"3_5"}, .Y = -0.4F, .ToY = -0.35F},
                    {.Names = {"3_6"}, .Y = -0.4F, .ToY = -0.36F},
                    {.Names = {"3_7"}, .Y = -0.28F, .ToY = -0.2F},
                    {.Names = {"3_8"}, .Y = -0.42F, .ToY = -0.35F},
                    {.Names = {"3_9"}, .Y = -0.43F, .ToY = -0.37F},
                    {.Names = {"3_10"}, .Y = -0.3F, .ToY = -0.22F},
                    {.Names = {"3_11"}, .Y = -0.3F, .ToY = -0.23F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.69F},
                    {.Names = {"4_1"}, .Y = -0.4F, .Kind = Wall},
                    {.Names = {"4_2"}, .Y = -0.275F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.635F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.335F, .Kind = WalkwayUp},
                    {.Names = {"4_5", "4_6", "4_7"}, .Y = -0.69F}}},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 10},
                    {.Names = {"5_1", "5_2", "5_3", "5_4"}}}},
    };
}

// The first four layers share a speed of 0.25, so they keep their places relative to each other
// and read as one distant wall; changing one speed alone would make them slide apart. In layer 3
// the plain strips and the spacer weigh 14 together, 8 of it the spacer's. "3_5" is a JoinedUp
// piece for the "up" passages and stands outside that sum. The corridor layer has a single plain
// strip, "4_0".
std::vector<LayerRow> Sewer() {
    return {
        {.ScrollSpeed = 0.25F, .Strips = {{.Names = {"0_0"}, .Y = 0.355F}}},
        {.ScrollSpeed = 0.25F, .Strips = {{.Names = {"1_0"}, .Y = -0.358F}}},
        {.ScrollSpeed = 0.25F,
         .Strips = {{.Names = {"2_0"}, .Y = 0.29F, .Kind = Spacer, .Weight = 8},
                    {.Names = {"2_1"}, .Y = -0.22F},
                    {.Names = {"2_2"}, .Y = -0.18F},
                    {.Names = {"2_3"}, .Y = -0.07F}}},
        {.ScrollSpeed = 0.25F,
         .Strips = {{.Names = {"3_0"}, .Kind = Spacer, .Weight = 8},
                    {.Names = {"3_1", "3_2"}, .Y = 0.45F},
                    {.Names = {"3_3", "3_4"}, .Y = 0.33F, .Weight = 2},
                    {.Names = {"3_5"}, .Y = 0.038F, .Kind = JoinedUp}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.696F},
                    {.Names = {"4_1", "4_2"}, .Y = -0.3F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.635F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.366F, .Kind = WalkwayUp}}},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 10}, {.Names = {"5_1", "5_2", "5_3"}}}},
    };
}

// Layers 6 and 7 follow the front layer 5 because a row's position sets only its number; the
// drawing order comes from the SortingOrder of the scene object. Layer 6 stands still and has one
// strip for each part of the day. Layer 3 holds a spacer of 40 beside ten strips of 1, so
// buildings there are sparse even before MinDistance applies. In layer 7 every JoinedUp row has
// the same OffsetX of -2.4, which keeps the pieces interchangeable at a passage. Strip numbers may
// have gaps: there is no "7_4".
std::vector<LayerRow> City() {
    return {
        {.ScrollSpeed = 0.0625F,
         .Strips = {{.Names = {"0_0", "0_1", "0_2", "0_3", "NewYork_0_0"}, .Y = 0.02F}}},
        {.ScrollSpeed = 0.125F, .Strips = {{.Names = {"1_0"}, .Y = 0.337F}}},
        {.ScrollSpeed = 0.25F, .Strips = {{.Names = {"2_0", "2_1", "2_2", "2_3"}, .Y = 0.337F}}},
        {.ScrollSpeed = 0.5F,
         .Strips = {{.Names = {"3_0"}, .Kind = Spacer, .Weight = 40},
                    {.Names = {"3_1", "3_4", "3_7"}, .Y = 0.14F, .MinDistance = 15},
                    {.Names = {"3_2", "3_5", "3_8"}, .Y = 0.285F, .MinDistance = 15},
                    {.Names = {"3_3", "3_6", "3_9"}, .Y = 0.34F, .MinDistance = 15},
                    {.Names = {"NewYork_3_1"}, .Y = 0.14F, .MinDistance = 15}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.665F},
                    {.Names = {"4_1"}, .Y = -0.45F, .Kind = Wall},
                    {.Names = {"4_2"}, .Y = -0.32F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.635F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.25F, .Kind = WalkwayUp},
                    {.Names = {"4_5", "4_6", "4_7"}, .Y = -0.665F}}},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 80},
                    {.Names = {"5_1"}, .Y = -0.36F},
                    {.Names = {"5_2", "5_3"}, .Y = -0.37F},
                    {.Names = {"5_4", "5_5"}}}},
        {.ScrollSpeed = 0,
         .IsCenteredBackground = true,
         .Strips = {{.Names = {"6_0_d", "6_0_a", "6_0_n"}, .Y = 0.337F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"7_0"}, .Kind = Spacer, .Weight = 80},
                    {.Names = {"7_1"}, .Y = 0.01F, .Kind = JoinedUp, .OffsetX = -2.4F},
                    {.Names = {"7_2"}, .Y = -0.25F, .MinDistance = 8},
                    {.Names = {"7_3"}, .Y = -0.18F, .MinDistance = 8},
                    {.Names = {"7_5"}, .Y = 0.015F, .MinDistance = 8},
                    {.Names = {"7_6"}, .Y = 0.22F, .Kind = JoinedUp, .OffsetX = -2.4F},
                    {.Names = {"NewYork_7_1"}, .Y = 0.1F, .MinDistance = 8},
                    {.Names = {"NewYork_7_2"}, .Y = 0.22F, .MinDistance = 8},
                    {.Names = {"NewYork_7_3"}, .Y = 0.03F, .Kind = JoinedUp, .OffsetX = -2.4F},
                    {.Names = {"NewYork_7_4"}, .Y = 0.1F, .MinDistance = 4},
                    {.Names = {"StopSign_English"},
                     .Y = 0.12F,
                     .Kind = JoinedUp,
                     .OffsetX = -2.4F,
                     .Keys = EnglishSigns},
                    {.Names = {"StopSign_Spanish"},
                     .Y = 0.12F,
                     .Kind = JoinedUp,
                     .OffsetX = -2.4F,
                     .Keys = SpanishSigns},
                    {.Names = {"StopSign_Chinese"},
                     .Y = 0.12F,
                     .Kind = JoinedUp,
                     .OffsetX = -2.4F,
                     .Keys = ChineseSigns}}},
    };
}

// Layers 0 to 3 and 6 are always scrolling, while the corridor layer 4, the front layer 5 and
// layer 7 are not; those must stay in step with the hero's walk. In layer 7 the spacer's 100
// stands against eighteen strips of 1, or 100 of 118, about 85 percent. In layer 2 "2_0" and "2_1"
// have 10 each against 1 for "2_2", so the last is the rare one at 1 in 21.
std::vector<LayerRow> CruiseShip() {
    return {
        {.ScrollSpeed = 0.0625F, .AlwaysScrolling = true, .Strips = {{.Names = {"0_0"}, .Y = 0.15F}}},
        {.ScrollSpeed = 0.125F, .AlwaysScrolling = true, .Strips = {{.Names = {"1_0"}}}},
        {.ScrollSpeed = 0.25F,
         .AlwaysScrolling = true,
         .Strips = {{.Names = {"2_0", "2_1"}, .Y = 0.16F, .Weight = 10}, {.Names = {"2_2"}, .Y = 0.16F}}},
        {.ScrollSpeed = 0.5F,
         .AlwaysScrolling = true,
         .Strips = {{.Names = {"3_0", "3_1", "3_2", "3_3"}, .Y = -0.37F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.628F},
                    {.Names = {"4_1"}, .Y = -0.34F, .Kind = Wall},
                    {.Names = {"4_2"}, .Y = -0.02F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.66F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.293F, .Kind = WalkwayUp}},
         .AnimatedItems = Falling("CruiseShip", 6, 0.005, 1, 30)},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 30},
                    {.Names = {"5_1"}},
                    {.Names = {"5_2", "5_3", "5_4", "5_5", "5_6", "5_7"}, .Y = -0.432F}}},
        {.ScrollSpeed = 0.03125F,
         .AlwaysScrolling = true,
         .Strips = {{.Names = {"6_0_d", "6_0_a", "6_0_n"}, .Y = 0.45F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"7_0"}, .Kind = Spacer, .Weight = 100},
                    {.Names = {"7_1", "7_2", "7_3", "7_4", "7_5", "7_6", "7_7", "7_8", "7_9", "7_10", "7_11",
                               "7_12", "7_13", "7_14", "7_15", "7_16", "7_17", "7_18"},
                     .Y = -0.167F,
                     .MinDistance = 2}}},
    };
}

std::vector<LayerRow> Volcano() {
    return {
        {.ScrollSpeed = 0.0625F,
         .AlwaysScrolling = true,
         .Strips = {{.Names = {"0_0", "0_1", "0_2"}, .Y = 0.29F}}},
        {.ScrollSpeed = 0.125F, .Strips = {{.Names = {"1_0", "1_1", "1_2"}, .Y = 0.29F}}},
        {.ScrollSpeed = 0.25F,
         .Strips = {{.Names = {"2_0", "2_1", "2_2", "2_3"}, .Y = 0.29F}},
         .AnimatedItems = Falling("Volcano", 5, 0.05, 0.5F, -10)},
        {.ScrollSpeed = 0.5F,
         .Strips = {{.Names = {"3_0"}, .Kind = Spacer},
                    {.Names = {"3_1"}, .Y = -0.5F, .ToY = -0.28F},
                    {.Names = {"3_2"}, .Y = -0.46F, .ToY = -0.32F},
                    {.Names = {"3_3"}, .Y = -0.44F, .ToY = -0.36F},
                    {.Names = {"3_4"}, .Y = -0.5F, .ToY = -0.28F},
                    {.Names = {"3_5"}, .Y = -0.5F, .ToY = -0.29F},
                    {.Names = {"3_6"}, .Y = -0.46F, .ToY = -0.32F},
                    {.Names = {"3_7"}, .Y = -0.44F, .ToY = -0.36F},
                    {.Names = {"3_8"}, .Y = -0.5F, .ToY = -0.3F},
                    {.Names = {"3_9"}, .Y = -0.44F, .ToY = -0.38F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.7F},
                    {.Names = {"4_1", "4_2"}, .Y = -0.31F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.66F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.34F, .Kind = WalkwayUp},
                    {.Names = {"4_5", "4_6", "4_7"}, .Y = -0.7F}},
         .AnimatedItems = Falling("Volcano", 5, 0.05, 1, 30)},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 20},
                    {.Names = {"5_1", "5_2", "5_3", "5_4", "5_5"}, .Y = -0.49F}}},
    };
}

// Falling items follow the same rule as in Forest, half the chance for double the scale, with six
// kinds instead of seven. The offset ranges in layer 3 differ by strip, from 0.055 high for "3_9"
// to 0.12 for "3_5". Its spacer weighs only 1 of 11, so the layer is nearly full.
std::vector<LayerRow> Jungle() {
    return {
        {.ScrollSpeed = 0.0625F,
         .Strips = {{.Names = {"0_0", "0_1", "0_2", "0_3"}, .Y = 0.29F}},
         .AnimatedItems = Falling("Jungle", 6, 0.004, 0.25F, 10)},
        {.ScrollSpeed = 0.125F,
         .Strips = {{.Names = {"1_0", "1_1", "1_2", "1_3", "1_4"}, .Y = 0.29F}},
         .AnimatedItems = Falling("Jungle", 6, 0.002, 0.5F, 10)},
        {.ScrollSpeed = 0.25F,
         .Strips = {{.Names = {"2_0", "2_1", "2_2", "2_3"}, .Y = 0.29F}},
         .AnimatedItems = Falling("Jungle", 6, 0.001, 1, 10)},
        {.ScrollSpeed = 0.5F,
         .Strips = {{.Names = {"3_0"}, .Kind = Spacer},
                    {.Names = {"3_1"}, .Y = -0.44F, .ToY = -0.34F},
                    {.Names = {"3_2"}, .Y = -0.44F, .ToY = -0.37F},
                    {.Names = {"3_3", "3_4"}, .Y = -0.44F, .ToY = -0.35F},
                    {.Names = {"3_5"}, .Y = -0.46F, .ToY = -0.34F},
                    {.Names = {"3_6"}, .Y = -0.44F, .ToY = -0.34F},
                    {.Names = {"3_7", "3_8"}, .Y = -0.44F, .ToY = -0.355F},
                    {.Names = {"3_9"}, .Y = -0.43F, .ToY = -0.375F},
                    {.Names = {"3_10"}, .Y = -0.44F, .ToY = -0.345F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.69F},
                    {.Names = {"4_1"}, .Y = -0.325F, .Kind = Wall},
                    {.Names = {"4_2"}, .Y = -0.35F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.62F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.26F, .Kind = WalkwayUp},
                    {.Names = {"4_5", "4_6", "4_7"}, .Y = -0.69F}}},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 10}, {.Names = {"5_1", "5_2", "5_3"}}}},
    };
}

// The plain ground strips all sit at -0.627, so the corridor stays level whichever of them is
// chosen; the strips "4_0" and "4_5" to "4_7" must be changed together. The spacer in layer 3 has
// 20 of 31. Falling items are arranged as in Volcano, on layers 2 and 4, at a tenth of its chance.
std::vector<LayerRow> Grassland() {
    return {
        {.ScrollSpeed = 0.0625F,
         .AlwaysScrolling = true,
         .Strips = {{.Names = {"0_0", "0_1", "0_2"}, .Y = 0.29F}}},
        {.ScrollSpeed = 0.125F, .Strips = {{.Names = {"1_0", "1_1"}, .Y = 0.29F}}},
        {.ScrollSpeed = 0.25F,
         .Strips = {{.Names = {"2_0", "2_1"}, .Y = 0.29F}},
         .AnimatedItems = Falling("Grassland", 5, 0.005, 0.5F, -10)},
        {.ScrollSpeed = 0.5F,
         .Strips = {{.Names = {"3_0"}, .Kind = Spacer, .Weight = 20},
                    {.Names = {"3_1", "3_2", "3_3", "3_4", "3_5", "3_6", "3_7"}, .Y = -0.4F, .ToY = -0.3F},
                    {.Names = {"3_8", "3_9", "3_10", "3_11"}, .Y = -0.38F, .ToY = -0.34F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.627F},
                    {.Names = {"4_1", "4_2"}, .Y = -0.36F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.662F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.325F, .Kind = WalkwayUp},
                    {.Names = {"4_5", "4_6", "4_7"}, .Y = -0.627F}},
         .AnimatedItems = Falling("Grassland", 5, 0.005, 1, 30)},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 10},
                    {.Names = {"5_1"}, .Y = -0.5F},
                    {.Names = {"5_2"}, .Y = -0.55F},
                    {.Names = {"5_3"}, .Y = -0.54F}}},
    };
}

// Layer 0 has twelve strips, but the suffixes leave four of them for any one time of day. Layer 6
// is deliberately a row with no strips: it lays nothing, yet it keeps the next row at number 7, so
// removing it would hand the "7_" strips to the object for layer 6. In layer 7 the spacer has 30
// of 40, and MinDistance varies from 2 to 4 by strip.
std::vector<LayerRow> Cave() {
    return {
        {.ScrollSpeed = 0.0625F,
         .Strips = {{.Names = {"0_0_d", "0_1_d", "0_2_d", "0_3_d", "0_0_a", "0_1_a", "0_2_a", "0_3_a",
                               "0_0_n", "0_1_n", "0_2_n", "0_3_n"},
                     .Y = 0.166F}}},
        {.ScrollSpeed = 0.125F,
         .Strips = {{.Names = {"1_0", "1_1", "1_2"}, .Y = 0.16F}},
         .AnimatedItems = Falling("Cave", 6, 0.003, 0.5F, -10)},
        {.ScrollSpeed = 0.25F,
         .Strips = {{.Names = {"2_0", "2_1", "2_2"}, .Y = -0.165F}},
         .AnimatedItems = Falling("Cave", 6, 0.003, 1, -10)},
        {.ScrollSpeed = 0.5F, .Strips = {{.Names = {"3_0", "3_1", "3_2", "3_3"}, .Y = 0.64F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.679F},
                    {.Names = {"4_1", "4_2"}, .Y = -0.29F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.65F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.325F, .Kind = WalkwayUp},
                    {.Names = {"4_5", "4_6", "4_7"}, .Y = -0.679F}}},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0"}, .Kind = Spacer, .Weight = 15},
                    {.Names = {"5_1", "5_2", "5_3", "5_4", "5_5"}}}},
        {.ScrollSpeed = 0.03125F},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"7_0"}, .Kind = Spacer, .Weight = 30},
                    {.Names = {"7_1", "7_2"}, .Y = -0.18F, .MinDistance = 2},
                    {.Names = {"7_3"}, .Y = -0.3F, .MinDistance = 3},
                    {.Names = {"7_4"}, .Y = -0.38F, .MinDistance = 4},
                    {.Names = {"7_5"}, .Y = -0.34F, .Weight = 2, .MinDistance = 2},
                    {.Names = {"7_6"}, .Y = -0.35F, .Weight = 2, .MinDistance = 2},
                    {.Names = {"7_7"}, .Y = -0.32F, .Weight = 2, .MinDistance = 2}}},
    };
}

// The only terrain with nine layers, so number 8 exists here and an object for that layer shows
// nothing elsewhere. Two layers are in front: 8, which moves at 2, and 5, which always scrolls at
// a slow 0.03125 and spreads its twelve strips over a wide range, 0.2 to 0.8. Layer 6 stands still
// and changes with the time of day. The spacer has 20 of 28 in layer 7 and 20 of 23 in layer 8.
std::vector<LayerRow> Beach() {
    return {
        {.ScrollSpeed = 0.0625F, .Strips = {{.Names = {"0_0", "0_1", "0_2", "0_3"}, .Y = -0.345F}}},
        {.ScrollSpeed = 0.125F, .Strips = {{.Names = {"1_0", "1_1", "1_2"}, .Y = -0.448F}}},
        {.ScrollSpeed = 0.25F, .Strips = {{.Names = {"2_0", "2_1", "2_2"}, .Y = -0.51F}}},
        {.ScrollSpeed = 0.5F,
         .AlwaysScrolling = true,
         .Strips = {{.Names = {"3_0", "3_1", "3_2"}, .Y = -0.568F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"4_0"}, .Y = -0.687F},
                    {.Names = {"4_1", "4_2"}, .Y = -0.244F, .Kind = Wall},
                    {.Names = {"4_3"}, .Y = -0.641F, .Kind = WalkwayDown},
                    {.Names = {"4_4"}, .Y = -0.308F, .Kind = WalkwayUp},
                    {.Names = {"4_5", "4_6"}, .Y = -0.687F}}},
        {.ScrollSpeed = 0.03125F,
         .AlwaysScrolling = true,
         .IsInFront = true,
         .Strips = {{.Names = {"5_0", "5_1", "5_2", "5_3", "5_4", "5_5", "5_6", "5_7", "5_8", "5_9", "5_10",
                               "5_11"},
                     .Y = 0.2F,
                     .ToY = 0.8F}}},
        {.ScrollSpeed = 0,
         .IsCenteredBackground = true,
         .Strips = {{.Names = {"6_0_d", "6_0_a", "6_0_n"}, .Y = 0.45F}}},
        {.ScrollSpeed = 1,
         .Strips = {{.Names = {"7_0"}, .Kind = Spacer, .Weight = 20},
                    {.Names = {"7_1", "7_2"}, .Y = -0.15F, .MinDistance = 2},
                    {.Names = {"7_3", "7_4", "7_5", "7_6", "7_7", "7_8"}, .Y = -0.35F, .MinDistance = 2}}},
        {.ScrollSpeed = 2,
         .IsInFront = true,
         .Strips = {{.Names = {"8_0"}, .Kind = Spacer, .Weight = 20}, {.Names = {"8_1", "8_2", "8_3"}}}},
    };
}

} // namespace

// Builds a new table at every call and hands it to the caller. Backdrop layers and tiles hold bare
// pointers to a TerrainType and its strips, so a table they point into has to outlive them and
// keep its layers and strips unchanged.
std::map<QuestLocation, TerrainType> BuildTerrainTable() {
    std::map<QuestLocation, TerrainType> table;
    // emplace never replaces an entry: if a location is added twice, the first terrain stays and
    // the second is dropped without a sign.
    const auto add = [&table](QuestLocation location, const std::vector<LayerRow>& layers) {
        table.emplace(location, MakeTerrain(location, layers));
    };
    // The order of these calls has no effect, as the map sorts by location. The pairing of
    // location and function is made by hand, and the terrain's name comes from the location, so a
    // mismatched pair would look up one terrain's strips under another's name.
    add(QuestLocation::Forest, Forest());
    add(QuestLocation::Mountain, Mountain());
    add(QuestLocation::Snow, Snow());
    add(QuestLocation::Desert, Desert());
    add(QuestLocation::Sewer, Sewer());
    add(QuestLocation::City, City());
    add(QuestLocation::CruiseShip, CruiseShip());
    add(QuestLocation::Volcano, Volcano());
    add(QuestLocation::Jungle, Jungle());
    add(QuestLocation::Grassland, Grassland());
    add(QuestLocation::Cave, Cave());
    // A new location needs both its function above and a line here; without the line the table
    // simply has no entry for it.
    add(QuestLocation::Beach, Beach());
    return table;
}

} // namespace Brindlemoor::Managers
