#pragma once
// The logic objects of each skill, made once when the skill definitions are built. None for skills
// whose effect comes only from the hero's stats while they are active.

#include "simulation/Types.h"

#include <memory>

namespace Brindlemoor::Simulation {
class SkillLogic;
class SkillEffectLogic;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Simulation::Skills {

std::shared_ptr<SkillLogic> CreateSkillLogic(SkillType skill);
std::shared_ptr<SkillEffectLogic> CreateSkillEffectLogic(SkillType skill);
std::shared_ptr<SkillLogic> CreateSkillLogic(EnemySkill ability);
std::shared_ptr<SkillEffectLogic> CreateSkillEffectLogic(EnemySkill ability);

} // namespace Brindlemoor::Simulation::Skills
