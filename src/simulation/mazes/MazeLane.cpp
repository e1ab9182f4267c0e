/*
 * Keeps membership two-sided: an entity listed in a lane points back to it, so adding and removing
 * change both sides together. Entities are matched by address.
 */
#include "simulation/mazes/MazeLane.h"

#include "simulation/mazes/MazeEntity.h"

#include <algorithm>
#include <cstdlib>

namespace Brindlemoor::Simulation {

int MazeLane::Length() const {
    // Both ends belong to the lane, hence the 1: cells 3 to 7 make 5.
    return IsHorizontal() ? std::abs(Start.CellX - End.CellX) + 1 : std::abs(Start.CellY - End.CellY) + 1;
}

bool MazeLane::Contains(const MazeEntity& entity) const {
    return std::find(Entities.begin(), Entities.end(), &entity) != Entities.end();
}

// Doesn't touch a former lane. Remove the entity there first; doing it afterwards would clear the
// pointer set here.
void MazeLane::AddEntity(MazeEntity& entity) {
    if (!Contains(entity)) {
        Entities.push_back(&entity);
        entity.MazeLane = this;
    }
}

void MazeLane::RemoveEntity(MazeEntity& entity) {
    const auto found = std::find(Entities.begin(), Entities.end(), &entity);
    if (found != Entities.end()) {
        Entities.erase(found);
        entity.MazeLane = nullptr;
    }
}

std::string MazeLane::ToString() const {
    return "Start: " + Start.ToString() + " End: " + End.ToString() +
           " IsHorizontal: " + (IsHorizontal() ? "True" : "False");
}

} // namespace Brindlemoor::Simulation
