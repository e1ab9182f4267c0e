#pragma once
// A fighting maze entity: the base of the hero, the enemies and the summoned constructs. It finds the
// opponent in front each step, runs the attack cool-down and the out-of-combat timer, resolves rolled
// attacks, takes damage and gains health.

#include "simulation/Types.h"
#include "simulation/characters/Attack.h"
#include "simulation/mazes/MazeEntity.h"
#include "support/EnumInfo.h"
#include "support/Events.h"

namespace Brindlemoor::Simulation {

class Battler : public MazeEntity {
public:
    Battler();
    explicit Battler(Simulation::GameWorld& world);

    double Health = 0;
    double MaxHealth = 0;
    // An enemy's bones to pay when defeated (cleared when paid); the hero's bones owned.
    double Bones = 0;
    double WeaponDamage = 0;
    double SkillPower = 0;
    double AttackAccuracy = 0;
    double Defense = 0;
    double Level = 0;
    float AttackRange = 0.1F;
    double AttackDelay = 0;
    double AttacksPerSecond = 0;
    double MoveSpeed = 0;
    bool HasBeenConsumed = false;
    EnumArray<CraftingMaterial, double> CraftingMaterials{};
    bool IsSuperBoss = false;
    bool IsBoss = false;
    bool IsDead = false;
    // The nearest targetable battler of the other side ahead; none once it is gone.
    EntityRef<Battler> InFrontOpponent;
    bool HasSpottedEnemy = false;
    double CurseLevel = 0;
    bool IsStealthed = false;
    bool IsChanneling = false;
    float InCombatTimer;
    float FearSeconds = 0;

    Event<Battler&> InFrontChanged;
    Event<Battler&> InFrontOpponentChanged;
    GameEvent<Battler, DamageEventArgs> DamageTaken;
    GameEvent<Battler, DamageEventArgs> HealthGained;
    Event<Battler&> Missed;
    Event<Battler&> Consumed;

    void Update(float dt) override;
    Battler* AsBattler() final { return this; }
    [[nodiscard]] const Battler* AsBattler() const final { return this; }

    virtual void OnInFrontOpponentChanged();
    virtual bool CanBeHurt();
    virtual bool CanWalk();
    virtual bool CanAttack();
    // Rolls an attack on other at once; the result is applied later by PerformAttack.
    virtual Attack GetAttackResult(Battler* other, bool guaranteedHit, double attackModifier,
                                   double defenseModifier, double damageModifier) = 0;
    virtual double GetHitChance(const Battler* other, double attackModifier, double defenseModifier);
    // Returns the damage actually taken; a blow without an attacker (one that is gone) is no hit and gives 0.
    virtual double TakeDamage(Battler* attacker, double damage, bool isCritical, bool isPoison);
    // Applies a rolled attack if its target is still alive and in reach; otherwise it becomes UnDecided.
    virtual void PerformAttack(Attack& attack);

    void StartAttack();
    [[nodiscard]] double GetMaxAttackDelay() const;
    void GainHealth(double amount);
    void Consume();
    // One step of a walk along the corridor.
    void UpdateTransformedPosition(float amount);
    bool ChargeThroughWall();
    int EnemyCountWithinDistance(const Battler& relativeTo, float minDistance);
    Battler* ClosestEnemy(const Battler& relativeTo);
    [[nodiscard]] Battler* ClosestBattler() {
        return ClosestBattler([](const Battler&) { return true; });
    }
    template <class Filter> Battler* ClosestBattler(Filter&& filter);

    // Dead by any of the three marks: no health, the flag or the state.
    [[nodiscard]] bool IsDeadInAnyWay() const {
        return Health <= 0 || IsDead || State == CharacterState::Dead;
    }

    // The attacked side of an attack: misses, blocks, parries and hits. Skills resolve their own attacks.
    void ResolveAttackAgainst(Attack& attack);

protected:
    // Targetable, of the other side, with at least 1 health.
    [[nodiscard]] bool IsTargetableOpponent(const MazeEntity& entity) const;
};

template <class Filter> Battler* Battler::ClosestBattler(Filter&& filter) {
    Battler* best = nullptr;
    float bestDistance = NoDistance;
    for (MazeEntity* entity : CorridorEntities()) {
        Battler* battler = entity->AsBattler();
        if (battler == nullptr || battler == this || !filter(*battler)) {
            continue;
        }
        const float distance = TransformedDistanceTo(battler);
        if (best == nullptr || distance < bestDistance) {
            best = battler;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Brindlemoor::Simulation
