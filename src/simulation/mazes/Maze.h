#pragma once
// The maze of a quest: a grid of cells and the doubled "thick" grid drawn from it, in which walls and
// passages are cells of their own. Cell (x, y) is thick cell (2x + 1, 2y + 1).

#include "simulation/mazes/MazeCell.h"

#include <vector>

namespace Brindlemoor::Simulation {

class Maze {
public:
    static constexpr int Wall = 0;
    static constexpr int Floor = 1;

    // Empty; the save reader fills the thick grid.
    Maze() = default;
    Maze(int width, int height);

    // Indexed [x][y], Width by Height; empty in a maze read back from a save.
    std::vector<std::vector<MazeCell>> Cells;
    // Indexed [x][y]: 0 wall, 1 floor, MAZE_CELL_DISCOVERED floor the hero has stood on.
    std::vector<std::vector<int>> ThickCells;
    int Width = 0;
    int Height = 0;
    int ThickWidth = 0;
    int ThickHeight = 0;

    [[nodiscard]] bool IsInsideThick(int x, int y) const {
        return x >= 0 && y >= 0 && x < ThickWidth && y < ThickHeight;
    }
    // A floor cell, discovered or not; anything outside the grid is wall.
    [[nodiscard]] bool IsFloor(int x, int y) const {
        return IsInsideThick(x, y) && ThickCells[x][y] >= Floor;
    }
    // Replaces the thick grid, as the save reader does.
    void SetThickCells(std::vector<std::vector<int>> thickCells);
};

} // namespace Brindlemoor::Simulation
