/*
 * Converts between corridor positions and scene x, and gives fight views their shared facing, tint
 * and mapping behaviour. The two free functions hold the arithmetic; the mapping object and the
 * view base both call them and differ in how they get the hero view's x. The hero's corridor
 * position is read from the current game world at each call, so results change as the hero walks.
 * A separate component draws a line to the pointer.
 */
#include "combat_view/CombatView.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Battler.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <cmath>

namespace Brindlemoor::GameObjects::CombatScene {

float QuestToWorldGameObject::HeroPosition() {
    const auto& world = Managers::GameWorldManager::Instance().GameWorld;
    return world != nullptr && world->Hero != nullptr ? world->Hero->TransformedPosition : 0.0F;
}

float QuestToWorldGameObject::HeroViewX() const {
    const Engine::Node* hero = HeroGameObject.Get();
    return hero != nullptr ? hero->WorldPosition().X : 0.0F;
}

namespace {

// With the hero at 100, the hero view at -3 and a world factor of 0.5, position 130 maps to 0.5 *
// 30 - 3 = 12. A scroll factor of 0.5 halves the distance first and gives 4.5.
float ToScene(float transformedPosition, std::optional<float> scrollFactor, float heroViewX) {
    float d = transformedPosition - QuestToWorldGameObject::HeroPosition();
    if (scrollFactor) {
        d *= *scrollFactor;
    }
    return Managers::GameWorldManager::Instance().QuestToWorldFactor * d + heroViewX;
}

// Undoes ToScene step by step, so the same scroll factor must be passed both ways. It holds for
// non-zero factors.
float ToCorridor(float worldPosition, std::optional<float> scrollFactor, float heroViewX) {
    float d = worldPosition - heroViewX;
    if (scrollFactor) {
        d /= *scrollFactor;
    }
    return d / Managers::GameWorldManager::Instance().QuestToWorldFactor +
           QuestToWorldGameObject::HeroPosition();
}

} // namespace

float QuestToWorldGameObject::QuestToWorld(float transformedPosition,
                                           std::optional<float> scrollFactor) const {
    return ToScene(transformedPosition, scrollFactor, HeroViewX());
}

float QuestToWorldGameObject::WorldToQuest(float worldPosition, std::optional<float> scrollFactor) const {
    return ToCorridor(worldPosition, scrollFactor, HeroViewX());
}

void BaseCombatGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    BaseWalkingDirection = 1;
    QuestToWorldGameObject =
        Engine::Runtime::Instance().FindObjectOfType<CombatScene::QuestToWorldGameObject>(true);
}

void BaseCombatGameObject::SetDirection(int direction) {
    Direction = direction;
    if (direction == 0) {
        return;
    }
    const float facing = static_cast<float>(direction * BaseWalkingDirection);
    float& x = GetNode().LocalScale.X;
    // The old sign is dropped before the new one is applied, so repeated calls do not flip the
    // view back and forth. Art that faces left (-1) with x scale 2 and direction -1 gets +2, its
    // unturned pose. A scale of 0 has no size to keep and becomes 1 or -1.
    x = x == 0 ? facing : std::fabs(x) * facing;
}

void BaseCombatGameObject::Battler_WalkingDirectionChanged(Simulation::MazeEntity& sender) {
    // The event hands over a general maze entity; senders that are not battlers leave the facing
    // alone.
    if (dynamic_cast<Simulation::Battler*>(&sender) != nullptr) {
        SetDirection(sender.WalkingDirection);
    }
}

void BaseCombatGameObject::ChangeAlpha(float alpha) {
    if (auto* sprite = GetNode().Get<Engine::SpriteRenderer>()) {
        sprite->Tint.A = alpha;
    }
}

float BaseCombatGameObject::QuestToWorld(float transformedPosition, std::optional<float> scrollFactor) const {
    // Without a mapping object (a view shown outside the fight) the hero view counts as standing at 0.
    const float heroViewX = QuestToWorldGameObject != nullptr ? QuestToWorldGameObject->HeroViewX() : 0.0F;
    return ToScene(transformedPosition, scrollFactor, heroViewX);
}

float BaseCombatGameObject::WorldToQuest(float worldPosition, std::optional<float> scrollFactor) const {
    const float heroViewX = QuestToWorldGameObject != nullptr ? QuestToWorldGameObject->HeroViewX() : 0.0F;
    return ToCorridor(worldPosition, scrollFactor, heroViewX);
}

void LineRendererFollowGameObject::OnFirstFrame() {
    Line = &GetNode().Add<Engine::LineRenderer>();
    Line->WorldSpace = true;
}

void LineRendererFollowGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    auto& input = Engine::Input::Instance();
    if (Line == nullptr || !input.MouseHeld(Engine::MouseElement::Left)) {
        return;
    }
    // The mapping is built from the current window size on each frame, so it follows a resize.
    const Engine::Vec2 window = Engine::Platform::Instance().WindowSize();
    const Engine::Vec2 pointer = Engine::Camera::MainMapping(window).WindowToWorld(input.MousePosition());
    Line->Points = {{0, 0}, pointer};
}

} // namespace Brindlemoor::GameObjects::CombatScene
