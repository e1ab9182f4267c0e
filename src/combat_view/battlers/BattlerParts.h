#pragma once
// The battler views' links to the fight's other views: floating texts, one-shot and lasting effect
// views, lights that follow a battler, pick-up objects, the health bar and the camera shake. Each is
// reached through the node that carries it, so that a view never holds one after it is gone.

#include "combat_view/effects/EffectLights.h"
#include "engine/core/Node.h"
#include "simulation/Types.h"

#include <memory>
#include <string>
#include <string_view>

namespace Brindlemoor::Simulation {
class Hero;
class SkillEffect;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::CombatScene {

class BaseCombatGameObject;

enum class FloatingTextKind { DamageTaken, Healing, Missed, BonesGained };

struct FloatingTextRequest {
    FloatingTextKind Type = FloatingTextKind::DamageTaken;
    Engine::Node* ToFollow = nullptr;
    float X = 0;
    float Y = 0;
    double Amount = 0;
    bool IsCritical = false;
    bool IsHero = false;
    bool WasBlocked = false;
};

// Queues a floating text on the spawner that the node carries; nothing without one.
void RequestFloatingText(Engine::Node& spawnerNode, const FloatingTextRequest& request);

// Makes `count` views of a lasting effect from the template at `path` and hands each the effect.
void SpawnSkillEffectViews(Engine::Node& parent, std::string_view path, int count,
                           const std::shared_ptr<Simulation::SkillEffect>& effect);

// A one-shot effect ("Prefabs/VisualEffects/" + name) played at the view; nothing when it is not made yet.
void PlayVisualEffectAt(BaseCombatGameObject& view, std::string_view name);

// A light made from its template that follows the view; none when the template is not made yet.
Engine::Handle<Engine::Node> CreateBattlerLight(Engine::Node& view, std::string_view path, int direction);
// Hides and destroys the light, and forgets it.
void RemoveBattlerLight(Engine::Handle<Engine::Node>& light);

// A pick-up object made from its template at a scene point, set up for the rodent and item row.
Engine::Node* CreatePickUpObject(Engine::Node& parent, std::string_view path, Engine::Vec2 position,
                                 Simulation::RodentType rodentType, int type, int sortingOrder);
void PickUpDoFrame(Engine::Node& pickUp, int frameNumber);
void PickUpFinished(Engine::Node& pickUp);

void UpdateHeroHealthBar(Engine::Node& bar, const Simulation::Hero& hero);
void ShakeCamera(Engine::Node& shaker, float seconds);

// The lower-case name without spaces, as the animation and template paths spell it.
[[nodiscard]] std::string LowerNoSpaces(std::string_view name);
[[nodiscard]] std::string Lower(std::string_view name);

} // namespace Brindlemoor::GameObjects::CombatScene
