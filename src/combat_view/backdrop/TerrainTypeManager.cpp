#include "combat_view/backdrop/TerrainTypeManager.h"

#include "support/ErrorLog.h"
#include "support/TextAssets.h"

namespace Brindlemoor::Managers {

using Simulation::QuestLocation;
using Simulation::Maps::TerrainType;

// The table itself, in TerrainTable.cpp.
std::map<QuestLocation, TerrainType> BuildTerrainTable();

void TerrainTypeManager::Initialize() {
    try {
        auto table = BuildTerrainTable();
        // Reached only when the build has not thrown. Replacing a table destroys its old entries,
        // so terrain pointers handed out earlier must not be kept across a second Initialize.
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

namespace {

// Until a place is drawn, its fights borrow the drawn place most like it.
QuestLocation StandInFor(QuestLocation questLocation) {
    switch (questLocation) {
    case QuestLocation::Volcano:
        return QuestLocation::Cave;
    default:
        return QuestLocation::Grassland;
    }
}

} // namespace

const TerrainType* TerrainTypeManager::GetTerrainTypeForFight(QuestLocation questLocation) const {
    if (const TerrainType* terrain = GetTerrainType(questLocation); terrain != nullptr && IsDrawn(*terrain)) {
        return terrain;
    }
    if (const TerrainType* standIn = GetTerrainType(StandInFor(questLocation));
        standIn != nullptr && IsDrawn(*standIn)) {
        return standIn;
    }
    // Last resort, returned without asking whether it is drawn.
    return GetTerrainType(QuestLocation::Grassland);
}

bool TerrainTypeManager::IsDrawn(const TerrainType& terrainType) {
    // A place's pictures are baked together: one tile tells for all of them.
    for (const auto& layer : terrainType.Layers) {
        if (!layer.Strips.empty()) {
            return TextAssets::Resolve("Images/ScrollingBackgrounds/" + terrainType.Name + "/" +
                                           layer.Strips.front().Filename,
                                       {".png"})
                .has_value();
        }
    }
    // Without a single strip there is no picture to look for, so the terrain counts as undrawn.
    return false;
}

} // namespace Brindlemoor::Managers
