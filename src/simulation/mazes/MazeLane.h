#pragma once
// A straight run of two or more floor cells of the thick grid, one row or one column, with the
// entities standing on it.

#include "simulation/mazes/MazeCoordinate.h"

#include <string>
#include <vector>

namespace Brindlemoor::Simulation {

class MazeEntity;

class MazeLane {
public:
    MazeLane() = default;
    MazeLane(MazeCoordinate start, MazeCoordinate end) : Start(start), End(end) {}
    MazeLane(const MazeLane&) = delete;
    MazeLane& operator=(const MazeLane&) = delete;

    // Start is the end with the smaller coordinate.
    MazeCoordinate Start;
    MazeCoordinate End;
    // The entities on the lane, ordered by position once the world has sorted it. Not owned: an entity
    // leaves its lane before it goes away.
    std::vector<MazeEntity*> Entities;

    [[nodiscard]] bool IsHorizontal() const { return Start.CellY == End.CellY; }
    [[nodiscard]] int Length() const;
    // Appends it unless it is already there, and makes this its lane.
    void AddEntity(MazeEntity& entity);
    // Removes it if it is there, and leaves it without a lane.
    void RemoveEntity(MazeEntity& entity);
    [[nodiscard]] bool Contains(const MazeEntity& entity) const;
    [[nodiscard]] std::string ToString() const;
};

} // namespace Brindlemoor::Simulation
