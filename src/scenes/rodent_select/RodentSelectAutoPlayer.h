#pragma once
// The rodent selection's auto-player: chooses the rodent type of the new life (in the strategy
// plan's order, or the available one with the lowest reincarnation bonus), then presses on through
// the birth panel.

#include "autoplay/AutoPlayerGameObject.h"

namespace Brindlemoor::Simulation {
class GameWorld;
struct RodentSelectStrategy;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::AutoPlayers {

class RodentSelectAutoPlayerGameObject : public AutoPlayerGameObject {
public:
    bool HasSelecteRodent = false;
    Simulation::RodentType SelectedRodentType = Simulation::RodentType::Mouse;

    void DoUpdate() override;

    // The next rodent type by the strategy, advancing its place in the order.
    [[nodiscard]] static Simulation::RodentType ChooseRodentType(Simulation::RodentSelectStrategy& strategy,
                                                                 const Simulation::GameWorld& world);
    // The available rodent type with the lowest reincarnation bonus; the lowest type of equal ones.
    [[nodiscard]] static Simulation::RodentType GetLowest(const Simulation::GameWorld& world);
};

} // namespace Brindlemoor::GameObjects::AutoPlayers
