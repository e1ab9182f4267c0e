#pragma once
// How the backdrop of a quest location is built: a terrain type holds its parallax layers in order;
// each layer holds the strips its tiles are drawn from and the kinds of item that now and then fall
// through it. Made once by the terrain table and only read afterwards.

#include "simulation/Types.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Brindlemoor::Simulation::Maps {

// One tile sprite with its rules of use.
struct TerrainStrip {
    // The sprite inside the terrain's folder: "Images/ScrollingBackgrounds/{terrain}/{Filename}".
    std::string Filename;
    // When the strip may be chosen: it is eligible when these flags hold the quest's time of day.
    Simulation::TimeOfDay TimeOfDay{};
    // The tile stands at its layer's height plus the offset times 5; a range is drawn per tile.
    float MinY = 0;
    float MaxY = 0;
    bool IsWall = false;
    bool IsWalkwayUp = false;
    bool IsWalkwayDown = false;
    // Far scenery placed in front of each "up" passage, shifted by OffsetX.
    bool JoinsToWalkwayUp = false;
    float OffsetX = 0;
    bool JoinsToWalkwayDown = false;
    // Weight in the choice among eligible strips.
    float Probability = 1;
    // When not empty, eligible only in quests whose availability key is here.
    std::set<std::string> AvailabilityKeys;
    // When above 0, not eligible within this corridor distance of an "up" passage.
    float MinimumDistanceFromWalkwayUp = 0;
    // An empty gap: it takes its width in the row but is hidden.
    bool IsSpacer = false;

    // Part of the continuous row: none of wall and passages (joined pieces and spacers count).
    [[nodiscard]] bool ExtendsScene() const { return !IsWall && !IsWalkwayUp && !IsWalkwayDown; }
};

// One kind of item that falls through a layer.
struct TerrainAnimatedItem {
    // The template "Prefabs/Combat/AnimatedBackgrounds/" + Filename.
    std::string Filename;
    // Chance, tested once a fight frame, that one new item of this kind appears.
    double Probability = 0;
    // On the layer's scale; y also scales the fall.
    std::pair<float, float> ScaleFactor{1, 1};
    // Added to the item's drawing order: below 0 behind its layer's tiles, above in front.
    int OrderAddition = 0;
};

// One parallax plane.
struct TerrainLayer {
    // Equal to its position in the terrain's layers (scenes select by position).
    int LayerNumber = 0;
    // Empty: the layer draws nothing.
    std::vector<TerrainStrip> Strips;
    std::vector<TerrainAnimatedItem> AnimatedItems;
    // How far the tiles move per corridor unit the hero walks (1 with the corridor, 2 twice as fast).
    float ScrollSpeed = 0;
    // Also drifts by itself, by the frame time every frame.
    bool AlwaysScrolling = false;
    // A foreground layer, faded near the middle of the screen.
    bool IsInFront = false;
    // One tile fixed at scene x 0, never scrolled.
    bool IsCenteredBackground = false;

    // Answered on first use and kept for the life of the record.
    [[nodiscard]] bool HasWalls() const;
    [[nodiscard]] bool HasJoinedUpTiles() const;
    [[nodiscard]] bool HasJoinedDownTiles() const;

    // The kept answers of the three above; empty until first asked.
    mutable std::optional<bool> KeptHasWalls;
    mutable std::optional<bool> KeptHasJoinedUpTiles;
    mutable std::optional<bool> KeptHasJoinedDownTiles;
};

// The backdrop of one location.
struct TerrainType {
    // The folder of its sprites under "Images/ScrollingBackgrounds/": the location's name.
    std::string Name;
    std::vector<TerrainLayer> Layers;
};

} // namespace Brindlemoor::Simulation::Maps
