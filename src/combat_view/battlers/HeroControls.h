#pragma once
// The fight's controls: attacking on a touch or the attack button (with a readiness meter), walking by
// touches at the screen's edges or the horizontal axis, turning into the other maze plane by the
// vertical axis or a tap, and the pick-up animation when the hero gains something.
//
// The walk zones are marked by arrows at the screen's edges, and the turn control shows, while the
// hero stands where the maze turns, which way the turn leads.

#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "shell/objects/BaseGameObject.h"
#include "simulation/Types.h"
#include "support/Events.h"

#include <string>

namespace Brindlemoor::Engine {
class Image;
struct PointerEvent;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class GameWorld;
}

namespace Brindlemoor::GameObjects::CombatScene {

class HeroGameObject;

// Whether the auto-player walks the hero: never in a hardcore game, else when the strategy plan is on
// and its option to walk the maze is set.
[[nodiscard]] bool IsAutoMoveInForce(Simulation::GameWorld& world);

class HeroAttackGameObject : public BaseGameObject {
public:
    CombatScene::HeroGameObject* HeroGameObject = nullptr;
    // The readiness meter: empty right after an attack, full when the next may start.
    Engine::Image* FillImage = nullptr;

    // The attack order, also given by the combat auto-player.
    void DoAattack();

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

class HeroWalkGameObject : public BaseGameObject {
public:
    static constexpr float DEAD_ZONE_MAX = 0.3F;
    // Where the walk zones end and begin, in canvas units from the canvas's left edge.
    static constexpr float LEFT_ZONE_END = 200;
    static constexpr float RIGHT_ZONE_START = 1000;

    bool IsWalking = false;
    bool WalkLeft = false;
    bool WalkRight = false;

    // A press at a canvas point (origin in the centre, as pointer events give it), and its release.
    void PointerPressed(Engine::Vec2 canvasPoint);
    void PointerReleased();
    // One frame of walking and turning.
    void Step();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    Connections PointerLinks;
};

class HeroChangeMazePlaneGameObject : public BaseGameObject {
public:
    // The arrow that says which way the turn leads; shown only where the hero can turn.
    Engine::Node* Arrow = nullptr;

    void OnClick();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    Connections ClickLinks;
};

class HeroPickupGameObject : public BaseGameObject {
public:
    CombatScene::HeroGameObject* HeroGameObject = nullptr;

    [[nodiscard]] bool ShouldDoPickUp() const;
    void DoPickUp(const std::string& prefabeName, int type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Connections Subscriptions;
};

// A chevron pointing right, cream with an ink edge; turned by its node for the other directions.
const Engine::Sprite& ChevronSprite();

// Builds the controls on the fight's canvas: the walk zones with their arrows behind everything, the
// turn control and the attack button with its meter at the bottom right, and the pick-up.
struct HeroControls {
    HeroAttackGameObject* Attack = nullptr;
    HeroWalkGameObject* Walk = nullptr;
    HeroChangeMazePlaneGameObject* ChangePlane = nullptr;
    HeroPickupGameObject* PickUp = nullptr;
};
HeroControls BuildHeroControls(Engine::Node& canvas, HeroGameObject& hero);

} // namespace Brindlemoor::GameObjects::CombatScene
