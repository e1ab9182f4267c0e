/*
 * Turns requests from the battler views into work on other nodes of the fight. Each function looks
 * up the component it needs on the node it is given, or in that node's descendants, at the moment
 * of the call, and keeps no state between calls. A missing component or unregistered template
 * makes the step do nothing, so callers need no check of their own. Pick-ups run through three
 * calls: created once, advanced by frame number, then finished.
 */
#include "combat_view/battlers/BattlerParts.h"

#include "combat_view/CombatView.h"
#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "combat_view/effects/PickUpObjectGameObject.h"
#include "combat_view/effects/SkillEffectGameObject.h"
#include "combat_view/effects/VisualEffectGameObject.h"
#include "combat_view/hud/HealthBarGameObjects.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/widgets/Effects.h"

#include <algorithm>
#include <cctype>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

// A template that is not registered yet is skipped without a word: the effect views and lights of
// some skills come later, and their absence must not flood the log once a frame.
Engine::Node* MakeFromTemplate(std::string_view path, Engine::Node& parent) {
    // Asking first is what keeps the miss silent. Callers must handle the null that stands for an
    // unregistered template.
    auto& runtime = Engine::Runtime::Instance();
    if (!runtime.HasTemplate(path)) {
        return nullptr;
    }
    return runtime.Instantiate(path, parent);
}

} // namespace

void RequestFloatingText(Engine::Node& spawnerNode, const FloatingTextRequest& request) {
    auto* spawner = spawnerNode.Get<FloatingUISpawnerGameObject>();
    if (spawner == nullptr) {
        return;
    }
    // The starting value also covers a kind that the switch does not list: it would appear as a
    // missed text.
    FloatingUISpawnType type = FloatingUISpawnType::MissedText;
    switch (request.Type) {
    case FloatingTextKind::DamageTaken:
        type = FloatingUISpawnType::DamageTaken;
        break;
    case FloatingTextKind::Healing:
        type = FloatingUISpawnType::Healing;
        break;
    case FloatingTextKind::Missed:
        type = FloatingUISpawnType::MissedText;
        break;
    case FloatingTextKind::BonesGained:
        type = FloatingUISpawnType::BonesGained;
        break;
    }
    spawner->RequestSpawn({.SpawnType = type,
                           .ToFollow = request.ToFollow,
                           .X = request.X,
                           .Y = request.Y,
                           .Amount = request.Amount,
                           .IsCritical = request.IsCritical,
                           .IsHero = request.IsHero,
                           .WasBlocked = request.WasBlocked});
}

void SpawnSkillEffectViews(Engine::Node& parent, std::string_view path, int count,
                           const std::shared_ptr<Simulation::SkillEffect>& effect) {
    for (int i = 0; i < count; ++i) {
        Engine::Node* node = MakeFromTemplate(path, parent);
        if (node == nullptr) {
            // All views share one path, so when the template is missing for the first it is
            // missing for the rest, and the loop can end.
            return;
        }
        if (auto* view = node->FindInDescendants<SkillEffects::SkillEffectGameObject>(true)) {
            // Every view gets the same shared effect, not one of its own: with a count of 3, three
            // views show a single effect.
            view->SetSkillEffect(effect);
        }
    }
}

void PlayVisualEffectAt(BaseCombatGameObject& view, std::string_view name) {
    // The check needs the full template path, while the view is handed the bare name. The folder
    // prefix here must stay in step with the one the templates are registered under, or effects
    // are silently skipped.
    if (Engine::Runtime::Instance().HasTemplate("Prefabs/VisualEffects/" + std::string(name))) {
        view.SpawnVisualEffect(name);
    }
}

Engine::Handle<Engine::Node> CreateBattlerLight(Engine::Node& view, std::string_view path, int direction) {
    if (!Engine::Runtime::Instance().HasTemplate(path)) {
        return {};
    }
    Engine::Node* light = MakeEffectLight(view, std::string(path));
    if (light != nullptr) {
        FollowEffectLight(*light, view, direction);
    }
    // A null light becomes an empty handle, so callers see the same result as for an unregistered
    // template.
    return light;
}

void RemoveBattlerLight(Engine::Handle<Engine::Node>& light) {
    ReleaseEffectLight(light);
}

Engine::Node* CreatePickUpObject(Engine::Node& parent, std::string_view path, Engine::Vec2 position,
                                 Simulation::RodentType rodentType, int type, int sortingOrder) {
    Engine::Node* node = MakeFromTemplate(path, parent);
    if (node == nullptr) {
        return nullptr;
    }
    node->SetWorldPosition(position);
    if (auto* pickUp = node->FindInDescendants<PickUpObjectGameObject>(true)) {
        pickUp->SetRodentAndItem(rodentType, type);
    }
    if (auto* sprite = node->FindInDescendants<Engine::SpriteRenderer>(true)) {
        // Only the first sprite found gets the order; further sprites in the template keep the one
        // they were made with.
        sprite->SortingOrder = sortingOrder;
    }
    // The node is returned even if it carries neither a pick-up object nor a sprite; null means
    // only that no node was made.
    return node;
}

void PickUpDoFrame(Engine::Node& pickUp, int frameNumber) {
    if (auto* object = pickUp.FindInDescendants<PickUpObjectGameObject>(true)) {
        object->DoFrame(frameNumber);
    }
}

void PickUpFinished(Engine::Node& pickUp) {
    // A pick-up object decides for itself how it ends, so the node must not be destroyed here as
    // well. The lines below serve only nodes without one.
    if (auto* object = pickUp.FindInDescendants<PickUpObjectGameObject>(true)) {
        object->Finished();
        return;
    }
    pickUp.SetActive(false);
    pickUp.Destroy();
}

void UpdateHeroHealthBar(Engine::Node& bar, const Simulation::Hero& hero) {
    if (auto* widget = bar.Get<HeroHealthBarGameObject>()) {
        widget->SetValue(hero);
    }
}

void ShakeCamera(Engine::Node& shaker, float seconds) {
    if (auto* shake = shaker.Get<ShakeGameObject>()) {
        shake->TriggerShake(seconds);
    }
}

std::string Lower(std::string_view name) {
    std::string lower(name);
    // The characters are taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can be.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string LowerNoSpaces(std::string_view name) {
    std::string lower = Lower(name);
    // Only the space character goes; hyphens, underscores and tabs stay. "Giant Rat" becomes
    // "giantrat", while Lower alone gives "giant rat".
    std::erase(lower, ' ');
    return lower;
}

} // namespace Brindlemoor::GameObjects::CombatScene
