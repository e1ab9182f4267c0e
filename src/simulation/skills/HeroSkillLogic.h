/*
 * Declares, through one macro, a final SkillLogic subclass for each instant skill, with hero
 * skills in Logic and enemy abilities in Logic::Enemies. The classes have no fields, so one shared
 * object can serve every use: whatever PerformSkill needs comes in through its arguments.
 * CreateSkillLogic picks the class for a skill.
 */
#pragma once
// The instant parts of the hero's skills, run at the logic frame of the skill's animation.

#include "simulation/skills/SkillLogic.h"

namespace Brindlemoor::Simulation::Skills::Logic {

// The expansion already ends in a semicolon, so the lines that use the macro carry none. It is
// undefined at the end to keep it out of the including files.
#define BRINDLEMOOR_SKILL_LOGIC(Name)                                                                        \
    class Name final : public SkillLogic {                                                                   \
    public:                                                                                                  \
        void PerformSkill(Battler& owner, const SkillDefinition& skillDefinition, double skillX) override;   \
    };

BRINDLEMOOR_SKILL_LOGIC(DoubleStrikeLogic)
BRINDLEMOOR_SKILL_LOGIC(VengeanceLogic)
BRINDLEMOOR_SKILL_LOGIC(SmashLogic)
BRINDLEMOOR_SKILL_LOGIC(RabiesLogic)
BRINDLEMOOR_SKILL_LOGIC(SoulLeechLogic)
BRINDLEMOOR_SKILL_LOGIC(BehemothLogic)
BRINDLEMOOR_SKILL_LOGIC(BloodPactLogic)
BRINDLEMOOR_SKILL_LOGIC(FearLogic)
BRINDLEMOOR_SKILL_LOGIC(MagicOrbLogic)
BRINDLEMOOR_SKILL_LOGIC(AssassinateLogic)
BRINDLEMOOR_SKILL_LOGIC(AThousandCutsLogic)

} // namespace Brindlemoor::Simulation::Skills::Logic

namespace Brindlemoor::Simulation::Skills::Logic::Enemies {

BRINDLEMOOR_SKILL_LOGIC(EnemyBuffedModeLogic)
BRINDLEMOOR_SKILL_LOGIC(EnemyHeavyAttackLogic)
BRINDLEMOOR_SKILL_LOGIC(EnemyPreciseAttackLogic)
BRINDLEMOOR_SKILL_LOGIC(EnemyHealLogic)
BRINDLEMOOR_SKILL_LOGIC(EnemyReviveLogic)

#undef BRINDLEMOOR_SKILL_LOGIC

} // namespace Brindlemoor::Simulation::Skills::Logic::Enemies
