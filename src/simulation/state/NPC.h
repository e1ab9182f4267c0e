#pragma once
// A story character: its key, face, name state and how the player has treated it.

#include "simulation/state/Face.h"
#include "translation/TranslationState.h"

#include <memory>
#include <string>

namespace Brindlemoor::Simulation {

class NPC {
public:
    std::string Key;
    Simulation::Face Face;
    // The character's name.
    std::shared_ptr<Simulation::TranslationState> TranslationState =
        std::make_shared<Simulation::TranslationState>();
    int ChoicesMade = 0;
    double TotalHappiness = 0;

    // 1 until a choice has been made.
    [[nodiscard]] double AverageHappiness() const {
        return ChoicesMade == 0 ? 1.0 : TotalHappiness / ChoicesMade;
    }
};

} // namespace Brindlemoor::Simulation
