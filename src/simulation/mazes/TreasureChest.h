#pragma once
// A stationary chest holding one gem; it opens when the hero comes within OPEN_DISTANCE.

#include "simulation/mazes/MazeEntity.h"

namespace Brindlemoor::Simulation {

class TreasureChest : public MazeEntity {
public:
    static constexpr float OPEN_DISTANCE = 1;

    TreasureChest();
    explicit TreasureChest(Simulation::GameWorld& world);

    GemQuality Quality = GemQuality::Weakest;
    GemCategory Category = GemCategory::Red;
    // Which chest picture the view shows.
    int ImageIndex = 0;

    // Any change but out of Dead.
    bool IsStateTransitionAllowed(CharacterState from, CharacterState to) override;
    void Update(float dt) override;
};

} // namespace Brindlemoor::Simulation
