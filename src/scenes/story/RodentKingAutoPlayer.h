#pragma once
// The rodent king's introduction's auto-player: moves on to the rodent selection when told to skip
// the scene.

#include "autoplay/AutoPlayerGameObject.h"

namespace Brindlemoor::GameObjects::AutoPlayers {

class RodentKingAutoPlayerGameObject : public AutoPlayerGameObject {
public:
    void DoUpdate() override {
        if (GetOptionValue(Simulation::AutoPlayerOption::SkipKingRodentScene)) {
            PressTaggedButton(ContinueTag);
        }
    }
};

} // namespace Brindlemoor::GameObjects::AutoPlayers
