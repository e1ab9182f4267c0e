#include "combat_view/battlers/BattlerParts.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cctype>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

// A template that is not registered yet is skipped without a word: the effect views and lights of
// some skills come later, and their absence must not flood the log once a frame.
Engine::Node* MakeFromTemplate(std::string_view path, Engine::Node& parent) {
    auto& runtime = Engine::Runtime::Instance();
    if (!runtime.HasTemplate(path)) {
        return nullptr;
    }
    return runtime.Instantiate(path, parent);
}

} // namespace

void RequestFloatingText(Engine::Node& spawnerNode, const FloatingTextRequest& request) {
    static_cast<void>(spawnerNode);
    static_cast<void>(request);
}

void SpawnSkillEffectViews(Engine::Node& parent, std::string_view path, int count,
                           const std::shared_ptr<Simulation::SkillEffect>& effect) {
    static_cast<void>(effect);
    for (int i = 0; i < count; ++i) {
        if (MakeFromTemplate(path, parent) == nullptr) {
            return;
        }
    }
}

Engine::Node* PlayVisualEffectAt(Engine::Node& view, std::string_view name) {
    Engine::Node* root = &view;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    Engine::Node* effect = MakeFromTemplate("Prefabs/VisualEffects/" + std::string(name), *root);
    if (effect != nullptr) {
        effect->SetWorldPosition(view.WorldPosition());
    }
    return effect;
}

Engine::Handle<Engine::Node> CreateBattlerLight(Engine::Node& view, std::string_view path, int direction) {
    Engine::Node* root = &view;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    Engine::Node* light = MakeFromTemplate(path, *root);
    if (light == nullptr) {
        return {};
    }
    FollowWithLight(*light, view, direction);
    return light;
}

void RemoveBattlerLight(Engine::Handle<Engine::Node>& light) {
    if (Engine::Node* node = light.Get()) {
        node->SetActive(false);
        node->Destroy();
    }
    light.Reset();
}

Engine::Node* CreatePickUpObject(Engine::Node& parent, std::string_view path, Engine::Vec2 position,
                                 Simulation::RodentType rodentType, int type, int sortingOrder) {
    static_cast<void>(rodentType);
    static_cast<void>(type);
    static_cast<void>(sortingOrder);
    Engine::Node* node = MakeFromTemplate(path, parent);
    if (node != nullptr) {
        node->SetWorldPosition(position);
    }
    return node;
}

void PickUpDoFrame(Engine::Node& pickUp, int frameNumber) {
    static_cast<void>(pickUp);
    static_cast<void>(frameNumber);
}

void PickUpFinished(Engine::Node& pickUp) {
    pickUp.SetActive(false);
    pickUp.Destroy();
}

void UpdateHeroHealthBar(Engine::Node& bar, const Simulation::Hero& hero) {
    static_cast<void>(bar);
    static_cast<void>(hero);
}

void ShakeCamera(Engine::Node& shaker, float seconds) {
    static_cast<void>(shaker);
    static_cast<void>(seconds);
}

std::string Lower(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string LowerNoSpaces(std::string_view name) {
    std::string lower = Lower(name);
    std::erase(lower, ' ');
    return lower;
}

} // namespace Brindlemoor::GameObjects::CombatScene
