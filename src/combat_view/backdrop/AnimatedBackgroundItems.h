#pragma once
// Small sprites that now and then fall through a backdrop layer: leaves, seeds, drips, ash. A layer
// creates one from its entry's template and hands it the layer, the entry and a drawing order; from
// then on the item moves by itself each frame. It keeps its place in its layer's parallax while the
// hero walks, and removes itself when it leaves its band of heights. Ash-like items also drift with
// one wind shared by all of them, spin and catch the odd gust.

#include "combat_view/CombatView.h"
#include "combat_view/backdrop/TerrainType.h"
#include "engine/core/Math.h"

namespace Brindlemoor::Engine {
class SpriteRenderer;
}

namespace Brindlemoor::GameObjects::CombatScene::AnimatedBackgroundItems {

class AnimatedBackgroundItemGameObject : public BaseCombatGameObject {
public:
    // The current wind, in corridor units a second before WindReaction; 0 until the first ash item.
    static float WindSpeed;

    // Set in the template.
    Engine::SpriteRenderer* SpriteRenderer = nullptr;
    float MinStartY = 0;
    // Also the height at which a rising item is removed.
    float MaxStartY = 0;
    float MinStartX = 0;
    float MaxStartX = 0;

    // The item's anchor on the corridor.
    float QuestPosition = 0;
    const Simulation::Maps::TerrainLayer* TerrainLayer = nullptr;
    const Simulation::Maps::TerrainAnimatedItem* TerrainAnimatedItem = nullptr;

    virtual void Initialize(const Simulation::Maps::TerrainLayer& terrainLayer,
                            const Simulation::Maps::TerrainAnimatedItem& terrainAnimatedItem,
                            int sortingOrder);
    // One frame's movement; the engine runs it once a rendered frame.
    virtual void Step(float dt);

protected:
    void OnFrame(const Engine::FrameTime& time) override;
    [[nodiscard]] float ScrollSpeed() const;
    [[nodiscard]] float ScaleY() const;
};

class FallingBackgroundItemGameObject : public AnimatedBackgroundItemGameObject {
public:
    // Set in the template.
    float MinAcceleration = 0;
    float MaxAcceleration = 0;
    float MinEndY = 0;
    float MaxEndY = 0;

    // Scene units added to the position once a frame.
    Engine::Vec2 Velocity;
    // Change of Velocity a second, before the entry's scale.
    Engine::Vec2 Acceleration;
    // At or below this height the item is removed.
    float EndY = 0;

    void Initialize(const Simulation::Maps::TerrainLayer& terrainLayer,
                    const Simulation::Maps::TerrainAnimatedItem& terrainAnimatedItem,
                    int sortingOrder) override;
    void Step(float dt) override;

protected:
    // Whether the item was removed.
    bool Fall(float dt);
};

class AshBackgroundItemGameObject : public FallingBackgroundItemGameObject {
public:
    // Set in the template: the lowest Velocity y may take (scaled by the entry's y at initialisation),
    // and how strongly the item follows the wind, its gusts and its spin.
    float MaxVelocity = 0;
    float WindReaction = 0;

    float RotationZ = 0;

    void Initialize(const Simulation::Maps::TerrainLayer& terrainLayer,
                    const Simulation::Maps::TerrainAnimatedItem& terrainAnimatedItem,
                    int sortingOrder) override;
    void Step(float dt) override;

protected:
    void OnCreated() override;
};

// The templates "Prefabs/Combat/AnimatedBackgrounds/{terrain}/falling_item_{n}" of every terrain.
void RegisterAnimatedBackgroundTemplates();

} // namespace Brindlemoor::GameObjects::CombatScene::AnimatedBackgroundItems
