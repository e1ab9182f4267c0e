#pragma once
// One cell of a maze's cell grid.

#include "simulation/Types.h"

namespace Brindlemoor::Simulation {

struct MazeCell {
    // Despite the name, the directions in which a passage has been carved; Surrounded while uncarved.
    MazeDirection Walls = MazeDirection::Surrounded;
    int X = 0;
    int Y = 0;

    MazeCell() = default;
    MazeCell(int x, int y) : X(x), Y(y) {}

    [[nodiscard]] bool IsVisited() const { return Walls != MazeDirection::Surrounded; }
};

} // namespace Brindlemoor::Simulation
