#pragma once
// A vice carried by a life, and the catalogue definition it is drawn from. Both are saved by value.

#include "simulation/Types.h"

namespace Brindlemoor::Simulation {

class Vice {
public:
    // The index of its definition in the vice catalogue.
    int Index = 0;
    Simulation::ViceDamage ViceDamage = Simulation::ViceDamage::StrenghtPercentage;
    // A percentage.
    double Amount = 0;
    bool Overcome = false;
};

class ViceDefinition {
public:
    int Index = 0;
    Simulation::ViceDamage ViceDamage = Simulation::ViceDamage::StrenghtPercentage;
    double MinAmount = 0;
    double MaxAmount = 0;
};

} // namespace Brindlemoor::Simulation
