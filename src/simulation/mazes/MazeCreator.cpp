/*
 * Carves passages between the cells of a new maze, then draws them into its thick grid. Both
 * carving methods step from a reached cell into unvisited neighbours only, which is why no loop
 * can form. Carving records directions in the cells, and MakeThickCells reads them, so it has to
 * run last.
 */
#include "simulation/mazes/MazeCreator.h"

#include "support/CryptoRandom.h"

#include <array>
#include <vector>

namespace Brindlemoor::Simulation {

namespace {

MazeCell& CellAt(Maze& maze, int x, int y) {
    return maze.Cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

bool IsInside(const Maze& maze, int x, int y) {
    return x >= 0 && y >= 0 && x < maze.Width && y < maze.Height;
}

void SetThick(Maze& maze, int x, int y) {
    maze.ThickCells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = Maze::Floor;
}

} // namespace

int MazeCreator::DX(MazeDirection direction) {
    switch (direction) {
    case MazeDirection::East:
        return 1;
    case MazeDirection::West:
        return -1;
    default:
        return 0;
    }
}

// Y grows southward, so North is the step to the smaller row.
int MazeCreator::DY(MazeDirection direction) {
    switch (direction) {
    case MazeDirection::North:
        return -1;
    case MazeDirection::South:
        return 1;
    default:
        return 0;
    }
}

MazeDirection MazeCreator::Opposite(MazeDirection direction) {
    switch (direction) {
    case MazeDirection::East:
        return MazeDirection::West;
    case MazeDirection::West:
        return MazeDirection::East;
    case MazeDirection::North:
        return MazeDirection::South;
    case MazeDirection::South:
        return MazeDirection::North;
    default:
        return MazeDirection::Surrounded;
    }
}

std::unique_ptr<Maze> MazeCreator::CreateMaze(MazeAlgorithm algorithm, int width, int height) {
    auto maze = std::make_unique<Maze>(width, height);
    if (algorithm == MazeAlgorithm::GrowingTree) {
        DoGrowingTree(*maze);
    } else {
        // Any algorithm value other than GrowingTree ends up here, starting from the corner cell
        // (0, 0).
        DoRecursiveBacktrack(0, 0, *maze);
    }
    MakeThickCells(*maze);
    return maze;
}

int MazeCreator::GrowingTreeChooseIndex(int count) {
    return Extensions::Rnd().Next(0, count);
}

void MazeCreator::Carve(Maze& /*maze*/, MazeCell& from, MazeDirection direction, MazeCell& to) {
    // Both ends record the passage. That marks both cells as visited, and it lets MakeThickCells
    // find each passage while looking in two directions only.
    from.Walls |= direction;
    to.Walls |= Opposite(direction);
}

void MazeCreator::DoGrowingTree(Maze& maze) {
    // One list, shuffled again at every step, so each shuffle starts from the order the last one left.
    std::array directions{MazeDirection::North, MazeDirection::South, MazeDirection::East,
                          MazeDirection::West};
    // Needs a maze of at least one cell, since the start cell is looked up at once.
    const int startX = Extensions::Rnd().Next(0, maze.Width);
    const int startY = Extensions::Rnd().Next(0, maze.Height);
    std::vector<MazeCell*> active{&CellAt(maze, startX, startY)};
    while (!active.empty()) {
        const auto index = static_cast<std::size_t>(GrowingTreeChooseIndex(static_cast<int>(active.size())));
        // The reference is to the cell in the maze's own grid, not to the slot in the list, so the
        // push_back below can't invalidate it.
        MazeCell& cell = *active[index];
        Extensions::Shuffle(directions);
        for (const MazeDirection direction : directions) {
            const int nx = cell.X + DX(direction);
            const int ny = cell.Y + DY(direction);
            // A neighbour is visited as soon as it is carved into, so it can't enter the list a
            // second time.
            if (!IsInside(maze, nx, ny) || CellAt(maze, nx, ny).IsVisited()) {
                continue;
            }
            MazeCell& neighbour = CellAt(maze, nx, ny);
            Carve(maze, cell, direction, neighbour);
            active.push_back(&neighbour);
        }
        // New cells were appended behind it, so the index still names the cell just handled. It
        // has no unvisited neighbour left and can go; the loop ends after one round per cell.
        active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void MazeCreator::DoRecursiveBacktrack(int cx, int cy, Maze& maze) {
    // Each call has its own list, so the shuffles of deeper calls don't disturb the loop running
    // here.
    std::array directions{MazeDirection::North, MazeDirection::South, MazeDirection::East,
                          MazeDirection::West};
    Extensions::Shuffle(directions);
    for (const MazeDirection direction : directions) {
        const int nx = cx + DX(direction);
        const int ny = cy + DY(direction);
        // Test each neighbour only when its turn comes: the recursion for an earlier direction may
        // have reached it in the meantime, and carving into it again would close a loop.
        if (IsInside(maze, nx, ny) && !CellAt(maze, nx, ny).IsVisited()) {
            Carve(maze, CellAt(maze, cx, cy), direction, CellAt(maze, nx, ny));
            DoRecursiveBacktrack(nx, ny, maze);
        }
    }
}

void MazeCreator::DoKruskals(Maze& /*maze*/) {}

// Only turns wall into floor, so the thick grid must start as solid wall. Cell (1, 0) opens (3,
// 1); a passage east opens (4, 1), which joins it to cell (2, 0) at (5, 1). Passages north and
// west are drawn by the neighbour on that side, as its south or east.
void MazeCreator::MakeThickCells(Maze& maze) {
    for (int y = 0; y < maze.Height; ++y) {
        for (int x = 0; x < maze.Width; ++x) {
            const MazeDirection walls = CellAt(maze, x, y).Walls;
            SetThick(maze, 2 * x + 1, 2 * y + 1);
            if (HasFlag(walls, MazeDirection::South)) {
                SetThick(maze, 2 * x + 1, 2 * y + 2);
            }
            if (HasFlag(walls, MazeDirection::East)) {
                SetThick(maze, 2 * x + 2, 2 * y + 1);
            }
        }
    }
}

} // namespace Brindlemoor::Simulation
