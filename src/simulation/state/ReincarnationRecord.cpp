/*
 * Closes a life's record by copying from the hero, whose vices are appended, not swapped in.
 */
#include "simulation/state/ReincarnationRecord.h"

#include "simulation/characters/Hero.h"

namespace Brindlemoor::Simulation {

void ReincarnationRecord::Finalize(const Hero& hero) {
    EndDate = Clock::now();
    Face = hero.Face;
    Vices.insert(Vices.end(), hero.Vices.begin(), hero.Vices.end());
}

} // namespace Brindlemoor::Simulation
