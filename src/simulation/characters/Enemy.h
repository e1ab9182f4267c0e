#pragma once
// A monster of a quest's maze. On the hero's corridor it fights in one dimension; elsewhere it wanders
// its own corridor of the maze.

#include "simulation/Types.h"
#include "simulation/characters/Battler.h"
#include "simulation/state/EventArgs.h"
#include "support/Events.h"

#include <array>
#include <memory>
#include <vector>

namespace Brindlemoor::Simulation {

class Enemy : public Battler {
public:
    static constexpr double CHANCE_TO_CHANGE_MAZE_DIRECTION = 0.01;
    static constexpr std::size_t SkillSlots = 20;

    Enemy();
    explicit Enemy(Simulation::GameWorld& world);

    int FaceIndex = 0;
    EnemyCategory Category{};
    // Where it wanders off the hero's corridor; Surrounded while it stands.
    MazeDirection CurrentMazeDirection = MazeDirection::Surrounded;
    // Scratch list of the directions with room, reused at every choice.
    std::vector<MazeDirection> PossibleMazeDirections;
    EnemySkill Ability{};
    // Seconds left per ability, indexed by the ability's value.
    std::array<double, SkillSlots> SkillCoolDowns{};
    std::array<double, SkillSlots> SkillActiveTimes{};
    Simulation::EnemySpecial EnemySpecial{};

    GameEvent<Enemy, EnemySkillTypeEventArgs> SkillStartedNoAnimation;
    GameEvent<Enemy, EnemySkillTypeEventArgs> SkillStarted;
    GameEvent<Enemy, EnemySkillTypeEventArgs> SkillHit;
    GameEvent<Enemy, EnemySkillTypeEventArgs> SkillMissed;
    GameEvent<Enemy, EnemySkillTypeEventArgs> SkillActiveTimeStarted;
    GameEvent<Enemy, EnemySkillTypeEventArgs> SkillActiveTimeEnded;
    GameEvent<Enemy, EnemySkillTypeEventArgs> SkillEffectStopped;

    bool IsStateTransitionAllowed(CharacterState from, CharacterState to) override;
    void Update(float dt) override;
    bool IsInPlane(MazePlane plane, float minPos, float maxPos, float worldX, float worldY) override;
    bool CanWalk() override;
    Attack GetAttackResult(Battler* other, bool guaranteedHit, double attackModifier, double defenseModifier,
                           double damageModifier) override;
    double TakeDamage(Battler* attacker, double damage, bool isCritical, bool isPoison) override;

    // ---- the ability ----
    bool CanPerformSkill(EnemySkill skill);
    void StartSkill(EnemySkill skillType, double skillX, double skillY, bool isForced);
    void StartSkillWithoutAnimation(EnemySkill skillType, double skillX, double skillY);
    void ActivateSkill(EnemySkill skill);
    void PutSkillOnCoolDown(EnemySkill skill);
    void ResetSkillCoolDowns();
    [[nodiscard]] double SkillActiveTime(EnemySkill skill) const;
    bool IsSkillBlockedByHero(EnemySkill skill);
    void DoSkillHit(EnemySkill skill);
    void DoSkillMissed(EnemySkill skill);
    void StopSkillEffect(EnemySkill skill);
    // An enemy's numbers are fixed when its quest defines it.
    void CalculateAllStats() {}

    // ---- the maze ----
    // The hero changed plane: the enemy leaves the corridor and settles as living, dead or eaten.
    void ResetForMazePlane();
    void SetNewMazeDirection(float dt);
    float GetMoveConstraintValue(MazeDirection direction);

private:
    void UpdateOnLane(float dt);
    void UpdateInMaze(float dt);
    void DecideWalkingDirection(Battler* closest, float gap);
    void DecideAbility(Battler* hero, float gapToHero);
    bool ChangeSidesRuleHolds(Battler& hero);
    void CountDownSkillTimes(float dt);
    // Ends the dash or lobbed bomb of this enemy when the hero leaves the corridor.
    void EndCorridorAbilities();
};

} // namespace Brindlemoor::Simulation
