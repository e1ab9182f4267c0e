#include "combat_view/effects/EffectLights.h"

#include "engine/core/Runtime.h"

namespace Brindlemoor::GameObjects::CombatScene {

Engine::Node* MakeEffectLight(Engine::Node& view, const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    Engine::Node* parent = view.Parent() != nullptr ? view.Parent() : &view;
    Engine::Node* light = Engine::Runtime::Instance().Instantiate(path, *parent);
    if (light != nullptr) {
        FollowEffectLight(*light, view, 1);
    }
    return light;
}

void FollowEffectLight(Engine::Node& light, const Engine::Node& toFollow, int walkingDirection) {
    // A point light shines all round: standing on the followed view is enough for every direction.
    (void)walkingDirection;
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
