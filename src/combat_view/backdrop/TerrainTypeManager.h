#pragma once
// The backdrop descriptions of the quest locations, built in code at start-up and only read
// afterwards. Savanna has none; the fight shows Grassland there, and wherever a place's pictures are
// not baked yet.

#include "combat_view/backdrop/TerrainType.h"
#include "simulation/Types.h"
#include "support/Singleton.h"

#include <map>
#include <optional>

namespace Brindlemoor::Managers {

class TerrainTypeManager : public Singleton<TerrainTypeManager> {
public:
    // Absent until Initialize has run.
    std::optional<std::map<Simulation::QuestLocation, Simulation::Maps::TerrainType>> TerrainTypes;

    // Builds the table; a failure is reported and leaves the earlier table in place.
    void Initialize();

    // The location's terrain, or none.
    [[nodiscard]] const Simulation::Maps::TerrainType*
    GetTerrainType(Simulation::QuestLocation questLocation) const;
    // What a fight at the location shows: its terrain, else Grassland's; none only before Initialize.
    // A place whose pictures are not baked yet is fought on Grassland too, rather than on a bare stage.
    [[nodiscard]] const Simulation::Maps::TerrainType*
    GetTerrainTypeForFight(Simulation::QuestLocation questLocation) const;
    // Whether the terrain's tile pictures are among the baked assets.
    [[nodiscard]] static bool IsDrawn(const Simulation::Maps::TerrainType& terrainType);
};

} // namespace Brindlemoor::Managers
