// The queries that read a live enemy or quest; kept apart so that the tables do not need them.

#include "rules/StatsManager.h"

#include "simulation/characters/Enemy.h"
#include "simulation/quests/Quest.h"

namespace Brindlemoor::Managers {

using namespace Simulation;

SkillBonusValues StatsManager::GetEnemySkillBonus(const Enemy& enemy, EnemySkill skillType) const {
    return GetEnemySkillBonus(enemy.Level, enemy.IsBoss, skillType);
}

const EnemyAvailability* StatsManager::GetEnemyAvailability(const Quest& quest, const Enemy& enemy) const {
    return GetEnemyAvailability(enemy.IsSuperBoss, quest.Availability.Key, quest.TimeOfDay);
}

} // namespace Brindlemoor::Managers
