#include "combat_view/backdrop/TerrainTypeManager.h"

#include "support/ErrorLog.h"

namespace Brindlemoor::Managers {

using Simulation::QuestLocation;
using Simulation::Maps::TerrainType;

// The table itself, in TerrainTable.cpp.
std::map<QuestLocation, TerrainType> BuildTerrainTable();

void TerrainTypeManager::Initialize() {
    try {
        auto table = BuildTerrainTable();
        TerrainTypes = std::move(table);
    } catch (const std::exception& failure) {
        ExceptionManager::HandleException("TerrainTypeManager.Initialize", failure);
    }
}

const TerrainType* TerrainTypeManager::GetTerrainType(QuestLocation questLocation) const {
    if (!TerrainTypes) {
        return nullptr;
    }
    const auto found = TerrainTypes->find(questLocation);
    return found == TerrainTypes->end() ? nullptr : &found->second;
}

const TerrainType* TerrainTypeManager::GetTerrainTypeForFight(QuestLocation questLocation) const {
    if (const TerrainType* terrain = GetTerrainType(questLocation)) {
        return terrain;
    }
    return GetTerrainType(QuestLocation::Grassland);
}

} // namespace Brindlemoor::Managers
