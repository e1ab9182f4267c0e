#pragma once
// The reincarnation scene's auto-player: moves on to the next life's challenges when told to skip
// the scene.

#include "autoplay/AutoPlayerGameObject.h"

namespace Brindlemoor::GameObjects::AutoPlayers {

class ReincarnationAutoPlayerGameObject : public AutoPlayerGameObject {
public:
    void DoUpdate() override {
        if (GetOptionValue(Simulation::AutoPlayerOption::SkipReincarnationScene)) {
            PressTaggedButton(ContinueTag);
        }
    }
};

} // namespace Brindlemoor::GameObjects::AutoPlayers
