#pragma once
// The base of every fight view of something on the corridor, and the corridor-to-scene mapping.
//
// The fight is one-dimensional: an entity's corridor position (TransformedPosition) alone decides
// where it is drawn. The hero view stands still and the world moves past it, so the mapping is
// relative to the hero: the hero's own position maps to the hero view's x. A scroll factor scales
// the distance from the hero, for backdrop layers that move slower or faster than the corridor.
//
//     float x = QuestToWorldGameObject->QuestToWorld(enemy.TransformedPosition);
//     float farX = QuestToWorldGameObject->QuestToWorld(position, layer.ScrollSpeed);

#include "engine/core/Node.h"
#include "shell/objects/BaseGameObject.h"
#include "simulation/mazes/EntityRef.h"

#include <optional>
#include <string_view>

namespace Brindlemoor::Engine {
class LineRenderer;
}

namespace Brindlemoor::Simulation {
class Battler;
class MazeEntity;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::CombatScene {

class VisualEffectGameObject;

// One a fight scene; it must exist before any view is created.
class QuestToWorldGameObject : public BaseGameObject {
public:
    // The hero view's node, whose x the hero's own corridor position maps to.
    Engine::Handle<Engine::Node> HeroGameObject;

    [[nodiscard]] float QuestToWorld(float transformedPosition, std::optional<float> scrollFactor = {}) const;
    [[nodiscard]] float WorldToQuest(float worldPosition, std::optional<float> scrollFactor = {}) const;

    // The hero's corridor position now (0 without a world) and the hero view's x (0 without one).
    [[nodiscard]] static float HeroPosition();
    [[nodiscard]] float HeroViewX() const;
};

class BaseCombatGameObject : public BaseGameObject {
public:
    // The scene's mapping, found when the view is created.
    CombatScene::QuestToWorldGameObject* QuestToWorldGameObject = nullptr;
    // +1 or -1: the way the view's art faces at a positive x scale (enemy art faces left).
    int BaseWalkingDirection = 1;
    // The battler shown, if any; subclasses set it.
    Simulation::EntityRef<Simulation::Battler> Battler;
    // The walking direction last applied: -1, 0 or +1.
    int Direction = 0;

    // Turns the view to face the direction, keeping its size; 0 only records it.
    void SetDirection(int direction);
    // For a battler's WalkingDirectionChanged.
    void Battler_WalkingDirectionChanged(Simulation::MazeEntity& sender);

    // Plays the template "Prefabs/VisualEffects/" + name at this view or at another one. Defined beside
    // VisualEffectGameObject, which it creates.
    VisualEffectGameObject* SpawnVisualEffect(std::string_view name);
    VisualEffectGameObject* SpawnVisualEffect(std::string_view name, BaseCombatGameObject& relativeTo);

    // The alpha of the view's sprite, keeping its colour.
    void ChangeAlpha(float alpha);

    // The mapping of the scene, through the object found at creation.
    [[nodiscard]] float QuestToWorld(float transformedPosition, std::optional<float> scrollFactor = {}) const;
    [[nodiscard]] float WorldToQuest(float worldPosition, std::optional<float> scrollFactor = {}) const;

protected:
    void OnCreated() override;
};

// A tracing aid: while the primary mouse button is held, a line runs from the world's origin to the
// point under the pointer.
class LineRendererFollowGameObject : public Engine::Component {
public:
    Engine::LineRenderer* Line = nullptr;

protected:
    void OnFirstFrame() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

} // namespace Brindlemoor::GameObjects::CombatScene
