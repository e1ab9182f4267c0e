#pragma once
// The mechanics the skill families share: bonus reads, reach tests, the tank-mode trigger, timed life,
// damage ticks and lane sweeps. None of them allocates, so effects may use them every frame.

#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "simulation/stats/SkillBonusValues.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"

namespace Brindlemoor::Simulation::Skills {

// Value i of a bonus array, 0 when the array is shorter.
inline double Bonus(const SkillBonusValues& values, std::size_t index) {
    return index < values.size() ? values[index] : 0.0;
}

// A distance within a reach, under the relative tolerance of the corridor.
inline bool IsWithin(float distance, float reach) {
    return Extensions::NearlyEqualOrLessThan(distance, reach, Extensions::RangeTolerance);
}

// The world's hero, or none.
inline Hero* HeroOf(const GameWorld& world) {
    return world.Hero.get();
}

// Before an area blow of the hero: a tank-mode enemy shields itself first.
inline void TriggerTankMode(Enemy& enemy) {
    if (enemy.Health > 0 && enemy.Ability == EnemySkill::TankMode &&
        !enemy.IsSkillBlockedByHero(EnemySkill::TankMode)) {
        enemy.StartSkill(EnemySkill::TankMode, enemy.TransformedPosition, 0, true);
    }
}

// The timed life of an effect: true when it has run out (the caller then dies).
bool TimedLifeOver(SkillEffect& effect, float dt);

// One damage tick: true when a tick falls in this step.
bool DamageTickDue(SkillEffect& effect, float dt, float damageRate);

// A lane sweep from the hero: enemies ahead (upward in the corridor) then behind. visit(enemy) returns
// true when the enemy was in reach; the walk in one direction stops after a tank-mode enemy in reach.
// The hero is looked up in the corridor afresh, as its LaneIndex may be stale.
template <class Visit> void SweepEnemies(GameWorld& world, bool forward, bool backward, Visit&& visit) {
    const auto found = world.HeroCorridorIndex();
    if (!found) {
        return;
    }
    const auto& entities = world.TransformedEntities;
    if (forward) {
        for (std::size_t i = *found + 1; i < entities.size(); ++i) {
            auto* enemy = dynamic_cast<Enemy*>(entities[i]);
            if (enemy != nullptr && visit(*enemy) && enemy->Ability == EnemySkill::TankMode) {
                break;
            }
        }
    }
    if (backward) {
        for (std::size_t i = *found; i-- > 0;) {
            if (i >= entities.size()) {
                continue;
            }
            auto* enemy = dynamic_cast<Enemy*>(entities[i]);
            if (enemy != nullptr && visit(*enemy) && enemy->Ability == EnemySkill::TankMode) {
                break;
            }
        }
    }
}

} // namespace Brindlemoor::Simulation::Skills
