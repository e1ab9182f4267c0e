#pragma once
// Two numbers the quest rules take from parts of the game built above them: the rune a defeated enemy
// drops (the item catalogue) and a skill's damage per second (the skill estimate) for a quest's odds.
// The game installs both at start-up. Until then no rune drops, the material drops in its place, and
// skills add nothing to the odds.

#include "simulation/Types.h"

#include <functional>

namespace Brindlemoor::Simulation {

class Hero;

struct QuestRuleSources {
    std::function<RuneCategory(double enemyLevel)> RandomRune;
    // A skill's estimated damage over its cooldown.
    std::function<double(Hero& hero, SkillType skillType)> SkillDamagePerSecond;

    static QuestRuleSources& Instance();
};

} // namespace Brindlemoor::Simulation
