#pragma once
// The instant part of a skill, run once at the animation's logic frame.

namespace Brindlemoor::Simulation {

class Battler;
struct SkillDefinition;

class SkillLogic {
public:
    SkillLogic() = default;
    virtual ~SkillLogic() = default;

    // skillX is the placed point of a placed skill, else the owner's corridor position.
    virtual void PerformSkill(Battler& owner, const SkillDefinition& skillDefinition, double skillX) = 0;
};

} // namespace Brindlemoor::Simulation
