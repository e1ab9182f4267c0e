/*
 * Moves small sprites down through a backdrop layer and registers the templates they are made
 * from. A template fills in the ranges, Initialize draws the start values from them, and Step then
 * runs once a frame until the item leaves its band and destroys itself. Height is stored in the
 * node and changed by velocity, while x is worked out anew from a corridor anchor. Ash items add
 * wind, gusts and spin around the shared fall, and they read one static wind speed.
 */
#include "combat_view/backdrop/AnimatedBackgroundItems.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "support/CryptoRandom.h"

#include <algorithm>
#include <string>

namespace Brindlemoor::GameObjects::CombatScene::AnimatedBackgroundItems {

namespace {

float Uniform(float min, float max) {
    return static_cast<float>(Extensions::NextDouble(Extensions::Rnd(), min, max));
}

} // namespace

// Shared by all ash items, so they drift the same way; 0 also means that no wind has been drawn
// yet.
float AnimatedBackgroundItemGameObject::WindSpeed = 0;

float AnimatedBackgroundItemGameObject::ScrollSpeed() const {
    return TerrainLayer != nullptr ? TerrainLayer->ScrollSpeed : 1.0F;
}

float AnimatedBackgroundItemGameObject::ScaleY() const {
    return TerrainAnimatedItem != nullptr ? TerrainAnimatedItem->ScaleFactor.second : 1.0F;
}

void AnimatedBackgroundItemGameObject::Initialize(
    const Simulation::Maps::TerrainLayer& terrainLayer,
    const Simulation::Maps::TerrainAnimatedItem& terrainAnimatedItem, int sortingOrder) {
    TerrainLayer = &terrainLayer;
    TerrainAnimatedItem = &terrainAnimatedItem;
    const float x0 = Uniform(MinStartX, MaxStartX);
    // The drawn scene x becomes a corridor anchor, through the layer's own scroll speed.
    // TerrainLayer must be set before this, or the speed would fall back to 1 and the anchor would
    // belong to another parallax.
    QuestPosition = WorldToQuest(x0, ScrollSpeed());
    const float y0 = Uniform(MinStartY, MaxStartY);
    GetNode().LocalPosition = {x0, y0};
    if (SpriteRenderer != nullptr) {
        SpriteRenderer->SortingOrder = sortingOrder + terrainAnimatedItem.OrderAddition;
    }
}

void AnimatedBackgroundItemGameObject::OnFrame(const Engine::FrameTime& time) {
    Step(time.Delta);
}

void AnimatedBackgroundItemGameObject::Step(float /*dt*/) {
    // Recomputing x from the anchor instead of adding to it keeps the item in step with its layer
    // while the hero walks, without summing up rounding errors.
    GetNode().LocalPosition.X = QuestToWorld(QuestPosition, ScrollSpeed());
}

void FallingBackgroundItemGameObject::Initialize(
    const Simulation::Maps::TerrainLayer& terrainLayer,
    const Simulation::Maps::TerrainAnimatedItem& terrainAnimatedItem, int sortingOrder) {
    AnimatedBackgroundItemGameObject::Initialize(terrainLayer, terrainAnimatedItem, sortingOrder);
    Velocity = {0, 0};
    Acceleration = {0, Uniform(MinAcceleration, MaxAcceleration)};
    EndY = Uniform(MinEndY, MaxEndY);
}

bool FallingBackgroundItemGameObject::Fall(float dt) {
    // Acceleration is scaled by time, but Velocity is a distance per frame. With acceleration
    // -0.05, scale 1 and dt 0.02, the velocity changes by -0.001 a frame, so ten frames after a
    // standing start the item moves 0.01 down each frame.
    Velocity += Acceleration * (ScaleY() * dt);
    const Engine::Vec2 next = GetNode().LocalPosition + Velocity;
    // The next height is tested before it is stored. An item at -2.99 with velocity -0.02 and EndY
    // -3 is removed instead of being moved to -3.01.
    if (next.Y <= EndY || next.Y >= MaxStartY) {
        GetNode().SetActive(false);
        GetNode().Destroy();
        return true;
    }
    GetNode().LocalPosition = next;
    // The qualified call picks the base version, which sets x alone. A plain Step(dt) would
    // dispatch to the override, which calls Fall again without end.
    AnimatedBackgroundItemGameObject::Step(dt);
    return false;
}

void FallingBackgroundItemGameObject::Step(float dt) {
    Fall(dt);
}

void AshBackgroundItemGameObject::OnCreated() {
    FallingBackgroundItemGameObject::OnCreated();
    // The first ash item draws the wind; after that each new one has a chance of 1 in 100,000 to
    // change it for everybody. A draw of 0 counts as no wind, so the next ash item draws again.
    if (WindSpeed == 0 || Extensions::Rnd().NextDouble() <= 0.00001) {
        WindSpeed = static_cast<float>(Extensions::Rnd().Next(-6, 6));
    }
}

void AshBackgroundItemGameObject::Initialize(const Simulation::Maps::TerrainLayer& terrainLayer,
                                             const Simulation::Maps::TerrainAnimatedItem& terrainAnimatedItem,
                                             int sortingOrder) {
    FallingBackgroundItemGameObject::Initialize(terrainLayer, terrainAnimatedItem, sortingOrder);
    // Scaled in place, after the base call has set the entry that ScaleY reads. Initialize must
    // therefore run once per item; a second run would scale the limit again.
    MaxVelocity *= ScaleY();
}

void AshBackgroundItemGameObject::Step(float dt) {
    // Falling is negative, so max() limits the speed: -0.05 against a limit of -0.02 becomes
    // -0.02. Fall adds this frame's acceleration afterwards, so the step taken can pass the limit
    // by that little.
    Velocity.Y = std::max(Velocity.Y, MaxVelocity);
    // Wind moves the anchor, not the node; Fall turns it into x. Wind 4, reaction 0.35 and dt 0.02
    // shift it by 0.028 corridor units.
    QuestPosition += WindReaction * WindSpeed * dt;
    // A gust hits about one falling frame in a hundred and pushes upwards. With dt 0.02, a draw of
    // 3, reaction 0.3 and scale 1 it adds 0.018, which nearly stops an item falling at -0.02.
    if (Velocity.Y < 0 && Extensions::Rnd().NextDouble() <= 0.01) {
        Velocity.Y += dt * Uniform(2, 4) * WindReaction * ScaleY();
    }
    // The node is being destroyed here, so the spin below must not touch it.
    if (Fall(dt)) {
        return;
    }
    // The spin is a random walk, not a steady turn. At dt 0.02 the draw lies between -28.8 and
    // 28.8 before WindReaction; at dt 0 there is no range to draw from, so it adds 0.
    const float turn = 1440 * dt;
    RotationZ += WindReaction * (turn > 0 ? Uniform(-turn, turn) : 0.0F);
    GetNode().LocalRotation = RotationZ;
}

// ---- the templates ----

namespace {

enum class Motion { Falling, Ash };

// What an item kind looks like and how it moves. Heights are scene units: the screen runs from -5 to 5
// and the ground's top edge lies near -1.9.
struct ItemKind {
    const char* Terrain;
    int Count;
    Motion Kind;
    float MinStartY;
    float MaxStartY;
    float MinAcceleration;
    float MaxAcceleration;
    float MinEndY;
    float MaxEndY;
    // Used by ash kinds alone; falling kinds leave both values at 0.
    float MaxVelocity = 0;
    float WindReaction = 0;
};

// Leaves, petals, seeds, flakes and ash drift down from above the screen; the Cave's drips and the
// ship's spray fall straight from the roof or the rigging.
constexpr ItemKind ItemKinds[] = {
    {.Terrain = "Forest",
     .Count = 7,
     .Kind = Motion::Ash,
     .MinStartY = 5.3F,
     .MaxStartY = 5.8F,
     .MinAcceleration = -0.06F,
     .MaxAcceleration = -0.03F,
     .MinEndY = -3.4F,
     .MaxEndY = -2.4F,
     .MaxVelocity = -0.022F,
     .WindReaction = 0.35F},
    {.Terrain = "Snow",
     .Count = 6,
     .Kind = Motion::Ash,
     .MinStartY = 5.3F,
     .MaxStartY = 5.8F,
     .MinAcceleration = -0.05F,
     .MaxAcceleration = -0.03F,
     .MinEndY = -3.4F,
     .MaxEndY = -2.4F,
     .MaxVelocity = -0.02F,
     .WindReaction = 0.3F},
    {.Terrain = "CruiseShip",
     .Count = 6,
     .Kind = Motion::Falling,
     .MinStartY = 3.5F,
     .MaxStartY = 5.5F,
     .MinAcceleration = -0.3F,
     .MaxAcceleration = -0.2F,
     .MinEndY = -3.6F,
     .MaxEndY = -2.6F},
    {.Terrain = "Volcano",
     .Count = 5,
     .Kind = Motion::Ash,
     .MinStartY = 5.3F,
     .MaxStartY = 5.8F,
     .MinAcceleration = -0.05F,
     .MaxAcceleration = -0.02F,
     .MinEndY = -3.6F,
     .MaxEndY = -2.4F,
     .MaxVelocity = -0.03F,
     .WindReaction = 0.45F},
    {.Terrain = "Jungle",
     .Count = 6,
     .Kind = Motion::Ash,
     .MinStartY = 5.3F,
     .MaxStartY = 5.8F,
     .MinAcceleration = -0.06F,
     .MaxAcceleration = -0.03F,
     .MinEndY = -3.4F,
     .MaxEndY = -2.4F,
     .MaxVelocity = -0.022F,
     .WindReaction = 0.3F},
    {.Terrain = "Grassland",
     .Count = 5,
     .Kind = Motion::Ash,
     .MinStartY = 5.3F,
     .MaxStartY = 5.8F,
     .MinAcceleration = -0.05F,
     .MaxAcceleration = -0.03F,
     .MinEndY = -3.6F,
     .MaxEndY = -2.6F,
     .MaxVelocity = -0.02F,
     .WindReaction = 0.4F},
    {.Terrain = "Cave",
     .Count = 6,
     .Kind = Motion::Falling,
     .MinStartY = 4.3F,
     .MaxStartY = 4.9F,
     .MinAcceleration = -0.3F,
     .MaxAcceleration = -0.2F,
     .MinEndY = -3.2F,
     .MaxEndY = -2.2F},
};

void Build(Engine::Node& node, const ItemKind& kind, int index) {
    auto& sprite = node.Add<Engine::SpriteRenderer>();
    sprite.SetSprite(Engine::Assets::Instance().LoadSprite(std::string("Images/ScrollingBackgrounds/") +
                                                           kind.Terrain + "/falling_item_" +
                                                           std::to_string(index)));
    // Both branches end in a pointer to the common base, so the shared ranges are filled in once
    // below.
    FallingBackgroundItemGameObject* item = nullptr;
    if (kind.Kind == Motion::Ash) {
        auto& ash = node.Add<AshBackgroundItemGameObject>();
        ash.MaxVelocity = kind.MaxVelocity;
        ash.WindReaction = kind.WindReaction;
        item = &ash;
    } else {
        item = &node.Add<FallingBackgroundItemGameObject>();
    }
    // Initialize sets the drawing order through this pointer and skips it when it is null.
    item->SpriteRenderer = &sprite;
    item->MinStartX = -9.5F;
    item->MaxStartX = 9.5F;
    item->MinStartY = kind.MinStartY;
    item->MaxStartY = kind.MaxStartY;
    item->MinAcceleration = kind.MinAcceleration;
    item->MaxAcceleration = kind.MaxAcceleration;
    item->MinEndY = kind.MinEndY;
    item->MaxEndY = kind.MaxEndY;
}

} // namespace

void RegisterAnimatedBackgroundTemplates() {
    for (const ItemKind& kind : ItemKinds) {
        for (int i = 0; i < kind.Count; ++i) {
            // The lambda runs long after the loop. It may refer to `kind` because the table has
            // static storage, but it must copy `i`. A Count of 7 registers falling_item_0 to
            // falling_item_6.
            Engine::Runtime::Instance().RegisterTemplate(
                std::string("Prefabs/Combat/AnimatedBackgrounds/") + kind.Terrain + "/falling_item_" +
                    std::to_string(i),
                [&kind, i](Engine::Node& node) { Build(node, kind, i); });
        }
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene::AnimatedBackgroundItems
