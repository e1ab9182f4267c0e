#pragma once
// Where the model gets a new face for a hero: the story catalogue, built after the model's rules,
// installs itself here when it is initialised. Until one is installed a new face is blank but for its
// race. Tests install their own.

#include "simulation/Types.h"
#include "simulation/state/Face.h"

namespace Brindlemoor::Simulation {

class FaceCatalogue {
public:
    virtual ~FaceCatalogue() = default;

    // A random face of the rodent type.
    virtual Face CreateFace(RodentType rodentType) = 0;

    // The installed catalogue, or null.
    static FaceCatalogue* Current();
    // Null uninstalls. The catalogue must outlive its installation.
    static void Install(FaceCatalogue* catalogue);
};

} // namespace Brindlemoor::Simulation
