#pragma once
// What the battler views share of the combat view base: the battler shown, facing by walking
// direction, transparency, and the corridor-to-scene mapping relative to the hero view.

#include "shell/objects/BaseGameObject.h"
#include "simulation/mazes/EntityRef.h"

#include <optional>

namespace Brindlemoor::Simulation {
class Battler;
}

namespace Brindlemoor::GameObjects::CombatScene {

class HeroGameObject;

class BattlerViewBase : public BaseGameObject {
public:
    // +1 or -1: the way the art faces at a positive x scale.
    int BaseWalkingDirection = 1;
    Simulation::EntityRef<Simulation::Battler> Battler;
    // The walking direction last applied: -1, 0 or +1.
    int Direction = 0;

    // Turns the view, keeping its size; 0 only records the direction.
    void SetDirection(int direction);
    // The alpha of the view's picture, keeping its colour.
    void ChangeAlpha(float alpha);
    [[nodiscard]] float Alpha() const;

    // Scene x of a corridor position, and back: relative to the hero, whose own position maps to the
    // hero view's x.
    [[nodiscard]] float QuestToWorld(float transformedPosition, std::optional<float> scrollFactor = {}) const;
    [[nodiscard]] float WorldToQuest(float worldPosition, std::optional<float> scrollFactor = {}) const;

protected:
    void OnCreated() override;

private:
    mutable Engine::Handle<HeroGameObject> HeroView;
};

} // namespace Brindlemoor::GameObjects::CombatScene
