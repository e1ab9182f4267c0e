/*
 * Spawns short visual effects at combat objects and keeps each one placed against its anchor until
 * it ends. SpawnVisualEffect instantiates the template, stores the anchor as a handle and places
 * the effect; OnFrame then repeats SetPosition with whatever that handle still resolves to. The
 * light and the particles are nodes of their own, so both ways out, AnimationFinished and
 * OnDestroyed, release them explicitly.
 */
#include "combat_view/effects/VisualEffectGameObject.h"

#include "combat_view/effects/EffectLights.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "simulation/characters/Battler.h"

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

// Companions stand beside the effect, not under it, so that turning the effect does not mirror them.
Engine::Node* MakeCompanion(Engine::Node& effect, const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    Engine::Node* parent = effect.Parent() != nullptr ? effect.Parent() : &effect;
    return Engine::Runtime::Instance().Instantiate(path, *parent);
}

} // namespace

VisualEffectGameObject* BaseCombatGameObject::SpawnVisualEffect(std::string_view name) {
    return SpawnVisualEffect(name, *this);
}

VisualEffectGameObject* BaseCombatGameObject::SpawnVisualEffect(std::string_view name,
                                                                BaseCombatGameObject& relativeTo) {
    // The effect becomes a sibling of the spawning object, even when it is anchored to another
    // one.
    Engine::Node* parent = GetNode().Parent() != nullptr ? GetNode().Parent() : &GetNode();
    Engine::Node* node =
        Engine::Runtime::Instance().Instantiate("Prefabs/VisualEffects/" + std::string(name), *parent);
    if (node == nullptr) {
        return nullptr;
    }
    auto* effect = node->Get<VisualEffectGameObject>();
    if (effect == nullptr) {
        node->Destroy();
        return nullptr;
    }
    effect->RelativeTo = &relativeTo;
    // Placed at once, so that it does not wait at the template's position for its first OnFrame.
    effect->SetPosition(&relativeTo);
    return effect;
}

void VisualEffectGameObject::OnCreated() {
    BaseCombatGameObject::OnCreated();
    LightFollower = MakeEffectLight(GetNode(), LightFollowerPrefab);
    ParticleSystem = MakeCompanion(GetNode(), ParticleSystemPrefab);
    if (auto* animator = GetNode().Get<Engine::Animator>()) {
        ClipEnd = animator->On("AnimationFinished", [this](std::optional<int>) { AnimationFinished(); });
    }
}

void VisualEffectGameObject::SetPosition(BaseCombatGameObject* relativeTo) {
    // Once the anchor is gone the effect keeps its last place.
    if (relativeTo == nullptr || relativeTo->IsDestroying() || relativeTo->GetNode().IsDestroying()) {
        return;
    }
    if (Simulation::Battler* battler = relativeTo->Battler.Get()) {
        SetDirection(battler->WalkingDirection);
    }
    const Engine::Vec2 anchor = relativeTo->GetNode().WorldPosition();
    // Direction mirrors only the X offset: with the anchor at 100, X at 12 and Direction at -1 the
    // effect stands at 88. The battler's direction is therefore taken first.
    const Engine::Vec2 place = IsRelative
                                   ? Engine::Vec2{anchor.X + X * static_cast<float>(Direction), anchor.Y + Y}
                                   : Engine::Vec2{X, Y};
    GetNode().SetWorldPosition(place);
    if (Engine::Node* light = LightFollower.Get()) {
        FollowEffectLight(*light, relativeTo->GetNode(), Direction);
    }
    if (auto* particles = ParticleSystem.Get()) {
        particles->SetWorldPosition(place);
    }
}

void VisualEffectGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    SetPosition(RelativeTo.Get());
}

void VisualEffectGameObject::AnimationFinished() {
    GetNode().Destroy();
    ReleaseCompanions();
}

void VisualEffectGameObject::ReleaseCompanions() {
    ReleaseEffectLight(LightFollower);
    if (auto* particles = ParticleSystem.Get()) {
        particles->SetActive(false);
        particles->Destroy();
    }
}

void VisualEffectGameObject::OnDestroyed() {
    // Whatever ended the effect (its clip, the scene), its light and particles go with it.
    ReleaseCompanions();
    // The flag is set before the event, so a listener that leads back here cannot raise it twice.
    if (!DiedRaised) {
        DiedRaised = true;
        Died(*this);
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene
