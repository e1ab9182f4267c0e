/*
 * Makes a light from a template next to its view, moves it when asked and finally hides, destroys
 * and forgets it. Nothing here runs by itself, so the light's owner has to make the follow and
 * release calls.
 */
#include "combat_view/effects/EffectLights.h"

#include "combat_view/lights/Lights.h"
#include "engine/core/Runtime.h"

namespace Brindlemoor::GameObjects::CombatScene {

Engine::Node* MakeEffectLight(Engine::Node& view, const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    Engine::Node* parent = view.Parent() != nullptr ? view.Parent() : &view;
    Engine::Node* light = Engine::Runtime::Instance().Instantiate(path, *parent);
    // Placed at once, facing 1, so the light does not wait at its template's position for the
    // owner's first follow call.
    if (light != nullptr) {
        FollowEffectLight(*light, view, 1);
    }
    return light;
}

void FollowEffectLight(Engine::Node& light, const Engine::Node& toFollow, int walkingDirection) {
    if (auto* follower = light.Get<LightFollowerGameObject>()) {
        follower->Follow(toFollow, walkingDirection);
        return;
    }
    // A bare light template: a point light shines all round, so standing on the view is enough.
    light.SetWorldPosition(toFollow.WorldPosition());
}

void ReleaseEffectLight(Engine::Handle<Engine::Node>& light) {
    if (Engine::Node* node = light.Get()) {
        node->SetActive(false);
        node->Destroy();
    }
    light.Reset();
}

} // namespace Brindlemoor::GameObjects::CombatScene
