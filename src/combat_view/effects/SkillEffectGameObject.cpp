/*
 * Ties a view node to a simulated skill effect, following its X each frame and going when it dies.
 * SetSkillEffect takes the effect and subscribes to its death; the first frame settles the facing,
 * and UpdatePosition then turns the view with the hero if asked, moves it and brings the light
 * along. OnDestroyed lets go of the subscription and the light.
 */
#include "combat_view/effects/SkillEffectGameObject.h"

#include "combat_view/effects/EffectLights.h"
#include "engine/core/Runtime.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"

namespace Brindlemoor::GameObjects::CombatScene::SkillEffects {

int SkillEffectGameObject::RotatingOrder = 0;

void SkillEffectGameObject::HideAndDestroy(Engine::Node& node) {
    node.SetActive(false);
    node.Destroy();
}

void SkillEffectGameObject::OnCreated() {
    BaseCombatGameObject::OnCreated();
    LightFollower = MakeEffectLight(GetNode(), LightFollowerPrefab);
    if (auto* sprite = Sprite()) {
        // The counter is shared by all effect views: ten sprites in a row get 0 to 9 added to
        // their order, and the eleventh starts at 0 again. Views without a sprite do not advance
        // it.
        sprite->SortingOrder += RotatingOrder;
        ++RotatingOrder;
    }
    if (RotatingOrder >= 10) {
        RotatingOrder = 0;
    }
}

void SkillEffectGameObject::SetSkillEffect(std::shared_ptr<Simulation::SkillEffect> skillEffect) {
    SkillEffect = std::move(skillEffect);
    AddEvents();
    // An effect that ended before its view was made would never tell the view to go.
    if (SkillEffect && SkillEffect->IsDead) {
        SkillEffect_Died(*SkillEffect);
    }
}

void SkillEffectGameObject::AddEvents() {
    if (SkillEffect) {
        // The effect is shared and may outlive this view, so RemoveEvents has to cut the handler,
        // which captures this.
        EffectDied =
            SkillEffect->Died.Connect([this](Simulation::SkillEffect& sender) { SkillEffect_Died(sender); });
    }
}

void SkillEffectGameObject::RemoveEvents() {
    EffectDied.Disconnect();
}

void SkillEffectGameObject::SkillEffect_Died(Simulation::SkillEffect& /*sender*/) {
    Die();
}

void SkillEffectGameObject::Die() {
    HideAndDestroy(GetNode());
}

Simulation::Hero* SkillEffectGameObject::CurrentHero() const {
    // The effect's own world comes first; the manager's is used only when the effect has none.
    if (SkillEffect && SkillEffect->GameWorld != nullptr) {
        return SkillEffect->GameWorld->Hero.get();
    }
    auto& world = Managers::GameWorldManager::Instance().GameWorld;
    return world ? world->Hero.get() : nullptr;
}

void SkillEffectGameObject::OnFirstFrame() {
    int direction = 1;
    if (SkillEffect) {
        direction = SkillEffect->Direction;
        // A direction of 0 is replaced by the battler's walking direction, or by 1 when the
        // battler is gone.
        if (direction == 0) {
            Simulation::Battler* battler = SkillEffect->Battler.Get();
            direction = battler != nullptr ? battler->WalkingDirection : 1;
        }
    }
    SetDirection(direction);
    UpdatePosition();
}

void SkillEffectGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    if (SkillEffect && !SkillEffect->IsDead) {
        UpdatePosition();
    }
}

void SkillEffectGameObject::UpdatePosition() {
    Simulation::Hero* hero = CurrentHero();
    // Once the hero has completed the quest, the view and its light stay where they are.
    if (!SkillEffect || (hero != nullptr && hero->State == Simulation::CharacterState::CompletedQuest)) {
        return;
    }
    if (DirectionChangesWithHero && hero != nullptr) {
        SetDirection(hero->WalkingDirection);
    }
    PositionUpdater();
    // Last, so that the light gets this frame's place and direction.
    if (Engine::Node* light = LightFollower.Get()) {
        FollowEffectLight(*light, GetNode(), Direction);
    }
}

void SkillEffectGameObject::PositionUpdater() {
    if (QuestToWorldGameObject != nullptr) {
        GetNode().LocalPosition.X = QuestToWorldGameObject->QuestToWorld(static_cast<float>(SkillEffect->X));
    }
}

void SkillEffectGameObject::OnDestroyed() {
    RemoveEvents();
    ReleaseEffectLight(LightFollower);
}

} // namespace Brindlemoor::GameObjects::CombatScene::SkillEffects
