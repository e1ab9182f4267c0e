/*
 * Answers a layer's yes-or-no questions about its strips by scanning them once and storing the
 * result in the layer's mutable fields, so later calls only read it.
 */
#include "combat_view/backdrop/TerrainType.h"

#include <algorithm>

namespace Brindlemoor::Simulation::Maps {

namespace {

template <class Test>
bool Remember(std::optional<bool>& kept, const std::vector<TerrainStrip>& strips, Test test) {
    // A stored false counts as answered too, so strips changed after the first question go
    // unnoticed.
    if (!kept) {
        kept = std::any_of(strips.begin(), strips.end(), test);
    }
    return *kept;
}

} // namespace

bool TerrainLayer::HasWalls() const {
    return Remember(KeptHasWalls, Strips, [](const TerrainStrip& strip) { return strip.IsWall; });
}

bool TerrainLayer::HasJoinedUpTiles() const {
    return Remember(KeptHasJoinedUpTiles, Strips,
                    [](const TerrainStrip& strip) { return strip.JoinsToWalkwayUp; });
}

bool TerrainLayer::HasJoinedDownTiles() const {
    return Remember(KeptHasJoinedDownTiles, Strips,
                    [](const TerrainStrip& strip) { return strip.JoinsToWalkwayDown; });
}

} // namespace Brindlemoor::Simulation::Maps
