/*
 * Places, turns and fades a battler's view. Corridor positions become scene x by measuring from
 * the hero: the distance to the hero's simulated position is scaled and added to the hero view's
 * x, and the reverse mapping undoes those steps. Both directions share one anchor lookup, which
 * reads the live hero view and world at each call, so results shift as the hero moves.
 */
#include "combat_view/battlers/BattlerViewBase.h"

#include "combat_view/battlers/HeroGameObject.h"
#include "engine/animation/Puppet.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <cmath>

namespace Brindlemoor::GameObjects::CombatScene {

void BattlerViewBase::OnCreated() {
    BaseGameObject::OnCreated();
    BaseWalkingDirection = 1;
}

void BattlerViewBase::SetDirection(int direction) {
    Direction = direction;
    if (direction == 0) {
        return;
    }
    Engine::Vec2& scale = GetNode().LocalScale;
    // A zero x scale has no size to keep, so 1 stands in. With scale 1.5, direction -1 and
    // BaseWalkingDirection -1 the result is +1.5, the art unmirrored.
    const float magnitude = scale.X == 0 ? 1.0F : std::fabs(scale.X);
    scale.X = magnitude * static_cast<float>(direction * BaseWalkingDirection);
}

void BattlerViewBase::ChangeAlpha(float alpha) {
    if (auto* puppet = GetNode().Get<Engine::Puppet>()) {
        puppet->Alpha = alpha;
    }
    if (auto* sprite = GetNode().Get<Engine::SpriteRenderer>()) {
        sprite->Tint.A = alpha;
    }
}

float BattlerViewBase::Alpha() const {
    if (const auto* puppet = GetNode().Get<Engine::Puppet>()) {
        return puppet->Alpha;
    }
    if (const auto* sprite = GetNode().Get<Engine::SpriteRenderer>()) {
        return sprite->Tint.A;
    }
    return 1;
}

namespace {

struct Anchor {
    float HeroPosition = 0;
    float HeroViewX = 0;
};

Anchor FindAnchor(Engine::Handle<HeroGameObject>& cache, const Engine::Node& from) {
    Anchor anchor;
    // The handle is searched for again once it no longer resolves. Without a hero view or world
    // hero the matching field stays 0.
    if (!cache) {
        cache = from.GetScene().FindObjectOfType<HeroGameObject>(true);
    }
    if (const auto* view = cache.Get()) {
        anchor.HeroViewX = view->GetNode().WorldPosition().X;
    }
    if (const auto& world = Managers::GameWorldManager::Instance().GameWorld; world && world->Hero) {
        anchor.HeroPosition = world->Hero->TransformedPosition;
    }
    return anchor;
}

} // namespace

float BattlerViewBase::QuestToWorld(float transformedPosition, std::optional<float> scrollFactor) const {
    const Anchor anchor = FindAnchor(HeroView, GetNode());
    // With factor 2, hero at 10, hero view at x 3 and scroll 0.5, position 12 gives 2 * 0.5 * 2 +
    // 3 = 5.
    float d = transformedPosition - anchor.HeroPosition;
    if (scrollFactor) {
        d *= *scrollFactor;
    }
    return Managers::GameWorldManager::Instance().QuestToWorldFactor * d + anchor.HeroViewX;
}

float BattlerViewBase::WorldToQuest(float worldPosition, std::optional<float> scrollFactor) const {
    const Anchor anchor = FindAnchor(HeroView, GetNode());
    float d = worldPosition - anchor.HeroViewX;
    if (scrollFactor) {
        // Divides where QuestToWorld multiplies, so a given scroll factor must not be zero.
        d /= *scrollFactor;
    }
    return d / Managers::GameWorldManager::Instance().QuestToWorldFactor + anchor.HeroPosition;
}

} // namespace Brindlemoor::GameObjects::CombatScene
