/*
 * Checks generated mazes in both of their forms: cells with flags for their open sides, and a
 * thick grid in which walls take up squares of their own. Cell (x, y) lies at (2x + 1, 2y + 1) in
 * the thick grid, and a passage is the square between two cells. The helpers count floor,
 * reachable floor and passages, and the tests compare these counts with what a maze without loops
 * must have. The coordinate type that the flood fill stores in its set is tested at the end.
 */
#include "simulation/mazes/MazeCreator.h"
#include "simulation/mazes/MazeCoordinate.h"

#include "SeededRandom.h"

#include <gtest/gtest.h>

#include <queue>
#include <unordered_set>

namespace Brindlemoor::Simulation {
namespace {

int CountFloor(const Maze& maze) {
    int count = 0;
    for (const auto& column : maze.ThickCells) {
        for (const int cell : column) {
            // Values above Floor count as floor too.
            count += cell >= Maze::Floor ? 1 : 0;
        }
    }
    return count;
}

// A flood fill in four directions. The start is counted without being checked, so the result is at
// least 1 and the caller must start on floor.
int CountReachable(const Maze& maze, int x, int y) {
    std::unordered_set<MazeCoordinate> seen{{x, y}};
    std::queue<MazeCoordinate> open;
    open.push({x, y});
    while (!open.empty()) {
        const MazeCoordinate c = open.front();
        open.pop();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const MazeCoordinate next(c.CellX + dx, c.CellY + dy);
            // Only floor enters the set, and a square is queued only when the insert is new, so
            // the loop ends even if the maze has rings.
            if (maze.IsFloor(next.CellX, next.CellY) && seen.insert(next).second) {
                open.push(next);
            }
        }
    }
    return static_cast<int>(seen.size());
}

int CountPassages(const Maze& maze) {
    int flags = 0;
    for (const auto& column : maze.Cells) {
        for (const MazeCell& cell : column) {
            for (const auto direction :
                 {MazeDirection::North, MazeDirection::South, MazeDirection::East, MazeDirection::West}) {
                flags += HasFlag(cell.Walls, direction) ? 1 : 0;
            }
        }
    }
    return flags / 2; // every passage is marked on both of its cells
}

TEST(MazeCreatorTest, OneCellMazeOpensOnlyItsCentre) {
    Testing::SeededRandom random(7);
    const auto maze = MazeCreator().CreateMaze(MazeAlgorithm::GrowingTree, 1, 1);
    // A side of n cells takes 2n + 1 squares, here 3, with the only cell at (1, 1).
    ASSERT_EQ(maze->ThickWidth, 3);
    ASSERT_EQ(maze->ThickHeight, 3);
    EXPECT_EQ(CountFloor(*maze), 1);
    EXPECT_TRUE(maze->IsFloor(1, 1));
}

// Both carvers make perfect mazes: 24 passages join the 25 cells, the 49 floor cells are all reachable,
// and the outer ring and every cell with two even coordinates stay wall.
TEST(MazeCreatorTest, GeneratedMazesArePerfect) {
    for (const auto algorithm : {MazeAlgorithm::GrowingTree, MazeAlgorithm::RecursiveBacktrack}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            // A new source for each maze, created before the maze is carved, makes a failing seed
            // repeatable on its own.
            Testing::SeededRandom random(seed);
            const auto maze = MazeCreator().CreateMaze(algorithm, 5, 5);
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " algorithm " << static_cast<int>(algorithm));
            // Fatal on purpose: the loops below index columns 0 to 10 directly.
            ASSERT_EQ(maze->ThickWidth, 11);
            // 24 is the least number of passages that can join 25 cells. With everything reachable
            // as well, no loop is possible. The floor is the 25 cells plus the 24 passages.
            EXPECT_EQ(CountPassages(*maze), 24);
            EXPECT_EQ(CountFloor(*maze), 49);
            EXPECT_EQ(CountReachable(*maze, 1, 1), 49);
            for (int x = 0; x < 11; ++x) {
                for (int y = 0; y < 11; ++y) {
                    const bool ring = x == 0 || y == 0 || x == 10 || y == 10;
                    // Squares with two even coordinates, such as (2, 2), are the corners between
                    // four cells, where no passage can lie.
                    if (ring || (x % 2 == 0 && y % 2 == 0)) {
                        EXPECT_EQ(maze->ThickCells[x][y], Maze::Wall) << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST(MazeCreatorTest, GrowingTreeVariesWithTheRandomSource) {
    std::vector<std::vector<int>> first;
    bool differs = false;
    // Stops at the first maze that differs from that of seed 1. Two seeds may happen to give the
    // same maze, so a single pair would prove less.
    for (std::uint64_t seed = 1; seed <= 5 && !differs; ++seed) {
        Testing::SeededRandom random(seed);
        const auto maze = MazeCreator().CreateMaze(MazeAlgorithm::GrowingTree, 5, 5);
        if (first.empty()) {
            first = maze->ThickCells;
        } else {
            differs = maze->ThickCells != first;
        }
    }
    EXPECT_TRUE(differs);
}

TEST(MazeCreatorTest, SouthAndEastPassagesOpenTheThickCellsBelowAndRight) {
    Maze maze(2, 2);
    // The neighbours' matching north and west flags are left unset, so the passages must open from
    // this cell's flags alone.
    maze.Cells[0][0].Walls = MazeDirection::South | MazeDirection::East;
    MazeCreator::MakeThickCells(maze);
    EXPECT_TRUE(maze.IsFloor(1, 2));
    EXPECT_TRUE(maze.IsFloor(2, 1));
    EXPECT_FALSE(maze.IsFloor(0, 1));
    EXPECT_FALSE(maze.IsFloor(1, 0));
    // Four cells and the two passages.
    EXPECT_EQ(CountFloor(maze), 4 + 2);
}

TEST(MazeCoordinateTest, EqualityHashAndText) {
    const MazeCoordinate a(3, 5);
    EXPECT_EQ(a, MazeCoordinate(3, 5));
    EXPECT_NE(a, MazeCoordinate(5, 3));
    EXPECT_EQ(a.Hash(), MazeCoordinate(3, 5).Hash());
    // The sum is 31603 for (3, 5) and 31675 for (5, 3); the factor 37 on one coordinate is what
    // tells the swapped pair apart.
    EXPECT_EQ(a.Hash(), 31487 + 37 * 3 + 5);
    EXPECT_NE(a.Hash(), MazeCoordinate(5, 3).Hash());
    EXPECT_EQ(a.ToString(), "3, 5");
    // The hash wraps in 32 bits instead of overflowing.
    EXPECT_EQ(MazeCoordinate(2147483647, 0).Hash(), static_cast<std::int32_t>(31487U + 37U * 2147483647U));
}

} // namespace
} // namespace Brindlemoor::Simulation
