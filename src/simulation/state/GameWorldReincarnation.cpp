// The world's side of reincarnation: close the life, reset the hero, open the next life.

#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"

namespace Brindlemoor::Simulation {

void GameWorld::Reincarnate() {
    if (CurrentReincarnationRecord != nullptr && Hero != nullptr) {
        CurrentReincarnationRecord->Finalize(*Hero);
    }
    PotentialQuests.clear();
    if (Hero != nullptr) {
        Hero->Reincarnate();
        Hero->ResetAfterReincarnation();
    }
    ReincarnationHistoryChanged.Raise(*this);
    CreateNewReincarnationRecord();
    CreateStory();
}

} // namespace Brindlemoor::Simulation
