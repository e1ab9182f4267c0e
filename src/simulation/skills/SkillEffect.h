#pragma once
// One lasting effect of a skill, living in the world from its creation until it dies.

#include "simulation/mazes/EntityRef.h"
#include "support/Events.h"

#include <memory>

namespace Brindlemoor::Simulation {

class Battler;
class GameWorld;
struct SkillDefinition;

class SkillEffect : public std::enable_shared_from_this<SkillEffect> {
public:
    SkillEffect(Simulation::GameWorld& world, Simulation::Battler& owner);
    virtual ~SkillEffect() = default;
    SkillEffect(const SkillEffect&) = delete;
    SkillEffect& operator=(const SkillEffect&) = delete;

    Simulation::GameWorld* GameWorld = nullptr;
    const Simulation::SkillDefinition* SkillDefinition = nullptr;
    bool IsDead = false;
    double OldX = 0;
    double X = 0;
    double Y = 0;
    // The battler the effect is bound to: target, marked corpse or summoned construct.
    EntityRef<Simulation::Battler> Battler;
    // Keeps a summoned construct alive while the effect lives; Battler points at it too.
    std::shared_ptr<Simulation::Battler> Summoned;
    EntityRef<Simulation::Battler> Target;
    double TimeAlive = 0;
    double TimeToLive = 0;
    double Level = 0;
    float Counter = 0;
    int Integer = 0;
    bool IsBlockingMovement = false;
    // The owner's walking direction when the effect began.
    int Direction = 0;
    EntityRef<Simulation::Battler> Owner;
    double VerticalVelocity = 0;
    double HorizontalVelocity = 0;
    double ImpactX = 0;

    Event<SkillEffect&> Died;

    virtual void AddEvents();
    virtual void RemoveEvents();
    virtual void Initialize(Simulation::GameWorld& world);
    virtual void Die();
    // Binds a summoned construct: the effect keeps it and points at it.
    void SetSummoned(std::shared_ptr<Simulation::Battler> construct);
    // Steps the lasting part unless the effect is dead or its owner is gone.
    void Update(float dt);

private:
    Connections Subscriptions;
};

} // namespace Brindlemoor::Simulation
