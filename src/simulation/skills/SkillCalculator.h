#pragma once
// The damage per use and the cooldown of a hero skill, as the quest success odds estimate them.

#include "simulation/Types.h"

namespace Brindlemoor::Simulation {
class Hero;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Simulation::Skills::SkillCalculators {

struct SkillCalculationResult {
    double Damage = 0;
    double Cooldown = 1;
};

class SkillCalculator {
public:
    [[nodiscard]] static SkillCalculationResult EstimateSkill(const Hero& hero, SkillType skillType);
};

} // namespace Brindlemoor::Simulation::Skills::SkillCalculators
