#pragma once
// Numbers the quest rules take from parts of the game built above them: the rune a defeated enemy
// drops (the item catalogue), a skill's damage per second for a quest's odds (the skill estimate) and
// the number of vice definitions (the vice catalogue). The game installs them at start-up. Without
// them no rune drops (the material drops in its place), skills add nothing to the odds and overcoming
// vices never completes the game.

#include "simulation/Types.h"

#include <cstddef>
#include <functional>

namespace Brindlemoor::Simulation {

class Hero;

struct QuestRuleSources {
    std::function<RuneCategory(double enemyLevel)> RandomRune;
    // A skill's estimated damage over its cooldown.
    std::function<double(Hero& hero, SkillType skillType)> SkillDamagePerSecond;
    std::function<std::size_t()> ViceDefinitionCount;

    static QuestRuleSources& Instance();
};

} // namespace Brindlemoor::Simulation
