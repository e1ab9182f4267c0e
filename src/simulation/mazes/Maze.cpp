/*
 * Sizes the two grids of a maze. The constructor makes uncarved cells and a thick grid of solid
 * wall, while SetThickCells installs a ready thick grid and leaves the cell grid as it was.
 */
#include "simulation/mazes/Maze.h"

#include <utility>

namespace Brindlemoor::Simulation {

Maze::Maze(int width, int height)
    : Width(width), Height(height), ThickWidth(2 * width + 1), ThickHeight(2 * height + 1) {
    Cells.resize(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        auto& column = Cells[static_cast<std::size_t>(x)];
        column.reserve(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            column.emplace_back(x, y);
        }
    }
    ThickCells.assign(static_cast<std::size_t>(ThickWidth),
                      std::vector<int>(static_cast<std::size_t>(ThickHeight), Wall));
}

void Maze::SetThickCells(std::vector<std::vector<int>> thickCells) {
    ThickCells = std::move(thickCells);
    // The sizes must follow the new grid, because IsInsideThick checks against them. The height
    // comes from the first column, so all columns must be equally long.
    ThickWidth = static_cast<int>(ThickCells.size());
    ThickHeight = ThickCells.empty() ? 0 : static_cast<int>(ThickCells.front().size());
}

} // namespace Brindlemoor::Simulation
