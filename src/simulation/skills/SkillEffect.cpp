/*
 * Carries one use of a skill through its life and hands the actual behaviour to the definition's
 * shared SkillEffectLogic, passing itself along as the state. Initialize connects the events and
 * sets up the logic, Update steps it, and Die informs the logic and the listeners before leaving
 * the world. SkillDefinition starts as null and has to be set before Initialize, or the logic's
 * setup is skipped.
 */
#include "simulation/skills/SkillEffect.h"

#include "simulation/characters/Hero.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffectLogic.h"
#include "simulation/state/GameWorld.h"

namespace Brindlemoor::Simulation {

SkillEffect::SkillEffect(Simulation::GameWorld& world, Simulation::Battler& owner)
    : GameWorld(&world), Owner(&owner) {}

void SkillEffect::SetSummoned(std::shared_ptr<Simulation::Battler> construct) {
    // Read before the move below, which leaves construct empty.
    Battler = construct.get();
    Summoned = std::move(construct);
}

// Initialize calls this, so a further call would connect the handlers a second time. They capture
// a bare this and look the owner up again at each event, because it may be gone by then.
void SkillEffect::AddEvents() {
    Simulation::Battler* owner = Owner.Get();
    if (owner == nullptr || GameWorld == nullptr) {
        return;
    }
    Subscriptions += owner->StateChanged.Connect([this](MazeEntity&, const CharacterStateEventArgs& e) {
        Simulation::Battler* current = Owner.Get();
        if (current != nullptr && SkillDefinition != nullptr &&
            SkillDefinition->SkillEffectLogic != nullptr) {
            SkillDefinition->SkillEffectLogic->OwnerStateChanged(*current, *this, e);
        }
    });
    Subscriptions += owner->DamageTaken.Connect([this](Simulation::Battler&, const DamageEventArgs& e) {
        Simulation::Battler* current = Owner.Get();
        if (current != nullptr && SkillDefinition != nullptr &&
            SkillDefinition->SkillEffectLogic != nullptr) {
            SkillDefinition->SkillEffectLogic->OwnerDamageTaken(*current, *this, e);
        }
    });
    Subscriptions += GameWorld->PlaneChanged.Connect([this](Simulation::GameWorld& world) {
        Simulation::Battler* current = Owner.Get();
        if (current != nullptr && SkillDefinition != nullptr &&
            SkillDefinition->SkillEffectLogic != nullptr) {
            SkillDefinition->SkillEffectLogic->MazePlaneChanged(*current, *this, world);
        }
    });
}

void SkillEffect::RemoveEvents() {
    Subscriptions.Clear();
}

void SkillEffect::Initialize(Simulation::GameWorld& world) {
    // Set first, as AddEvents connects nothing without a world. The logic is initialized last, so
    // owner events raised during its setup already reach it.
    GameWorld = &world;
    AddEvents();
    Simulation::Battler* owner = Owner.Get();
    if (owner != nullptr && SkillDefinition != nullptr && SkillDefinition->SkillEffectLogic != nullptr) {
        SkillDefinition->SkillEffectLogic->Initialize(*owner, *this, world);
    }
}

void SkillEffect::Die() {
    // An effect ends once: a second call (an end that triggers another through the owner's state) does
    // nothing.
    if (IsDead) {
        return;
    }
    // The cast gives null for an enemy or a missing owner, which skips the hero's own bookkeeping.
    if (auto* hero = dynamic_cast<Hero*>(Owner.Get())) {
        if (SkillDefinition != nullptr) {
            if (SkillDefinition->IsChanneled) {
                hero->IsChanneling = false;
                hero->SetState(CharacterState::StopChanneling);
            }
            hero->StopSkillEffect(SkillDefinition->SkillType);
        }
    }
    IsDead = true;
    // With the owner gone the logic is not told, but Died is still raised and the effect still
    // leaves the world.
    if (Simulation::Battler* owner = Owner.Get();
        owner != nullptr && SkillDefinition != nullptr && SkillDefinition->SkillEffectLogic != nullptr) {
        SkillDefinition->SkillEffectLogic->EffectDied(*owner, *this);
    }
    Died.Raise(*this);
    RemoveEvents();
    if (GameWorld != nullptr) {
        // Comes last: no member is read afterwards, so the removal may drop the last reference to
        // the effect.
        GameWorld->RemoveSkillEffect(*this);
    }
}

// Does not advance TimeAlive or Counter itself; that is left to the logic.
void SkillEffect::Update(float dt) {
    Simulation::Battler* owner = Owner.Get();
    if (IsDead || owner == nullptr || GameWorld == nullptr || SkillDefinition == nullptr ||
        SkillDefinition->SkillEffectLogic == nullptr) {
        return;
    }
    SkillDefinition->SkillEffectLogic->Update(*owner, *this, *GameWorld, dt);
}

} // namespace Brindlemoor::Simulation
