#pragma once
// The fixed record of one hero skill or enemy ability, built once by the skill tables. The logic
// objects are shared by every use of the skill; what belongs to one use lives in its effect.

#include "simulation/Types.h"

#include <memory>

namespace Brindlemoor::Simulation {

class SkillLogic;
class SkillEffectLogic;

struct SkillDefinition {
    double RequiredLevel = 0;
    Simulation::RodentType RodentType{};
    Simulation::SkillType SkillType{};
    EnemySkill EnemySkillType{};
    // Which of the two types names the skill: the other keeps its first value.
    bool IsEnemySkill = false;
    float BaseActiveTime = 0;
    float BaseCooldown = 0;
    float ManaCost = 0;
    bool RequiresOpponent = false;
    bool IsPlaced = false;
    // Views made for each new effect; -1 means one per 2 units of the current lane's length.
    int PrefabsCount = 0;
    bool IsChanneled = false;
    bool IsSingular = false;
    float Range = 0;
    bool HasBattlerLight = false;
    bool RequiresDefeatedEnemy = false;
    bool RequiresInjuredAlly = false;
    bool IsBuff = false;
    std::shared_ptr<Simulation::SkillLogic> SkillLogic;
    std::shared_ptr<Simulation::SkillEffectLogic> SkillEffectLogic;
    // 0 means no limit.
    int MaxSimultaneous = 0;
};

} // namespace Brindlemoor::Simulation
