#pragma once
// Carves a perfect maze (one path between any two cells) and draws its thick grid.

#include "simulation/Types.h"
#include "simulation/mazes/Maze.h"

#include <memory>

namespace Brindlemoor::Simulation {

enum class MazeAlgorithm : int {
    RecursiveBacktrack = 0,
    GrowingTree = 1,
};

class MazeCreator {
public:
    [[nodiscard]] std::unique_ptr<Maze> CreateMaze(MazeAlgorithm algorithm, int width, int height);

    void DoGrowingTree(Maze& maze);
    // Depth first from (cx, cy); the recursion can be as deep as the maze has cells.
    void DoRecursiveBacktrack(int cx, int cy, Maze& maze);
    void DoKruskals(Maze& maze);
    static void MakeThickCells(Maze& maze);

    static int DX(MazeDirection direction);
    static int DY(MazeDirection direction);
    static MazeDirection Opposite(MazeDirection direction);

private:
    static int GrowingTreeChooseIndex(int count);
    static void Carve(Maze& maze, MazeCell& from, MazeDirection direction, MazeCell& to);
};

} // namespace Brindlemoor::Simulation
