#pragma once
// The rat's summoned skeletons: their spawn, walk, attack and death played from the construct's
// states, a bar with the time they have left, their sounds, and their blows landing at clip events.
// The warrior strikes with its own roll; the archer looses an arrow that flies along the corridor and
// deals the damage where it meets its target.

#include "combat_view/CombatView.h"
#include "combat_view/battlers/BattlerSounds.h"
#include "combat_view/effects/SkillEffectGameObject.h"
#include "simulation/characters/Attack.h"
#include "simulation/state/EventArgs.h"
#include "support/Events.h"

#include <memory>
#include <string>

namespace Brindlemoor::Engine {
class Animator;
class Image;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene::SkillEffects {

class SkeletonGameObject : public SkillEffectGameObject {
public:
    // The skeleton's one sound channel.
    BattlerSounds SoundPlayer;
    // The life bar under the interface root, made when the spawn ends.
    Engine::Handle<Engine::Node> TimerBar;
    Engine::Image* TimerFill = nullptr;
    float WalkingSoundTimer = 0;

    void SetSkillEffect(std::shared_ptr<Simulation::SkillEffect> skillEffect) override;
    void AddEvents() override;
    void RemoveEvents() override;
    void SkillEffect_Died(Simulation::SkillEffect& sender) override;
    void PositionUpdater() override;

    virtual void AttackAnimationFinished() = 0;
    virtual void Battler_StateChanged(const Simulation::CharacterStateEventArgs& e) = 0;
    virtual void ResetAllTriggers() = 0;

    void SpawnAnimationFinished();
    void DieAnimationFinished();
    void UpdateTimeBar();
    void PlaySound(SoundCategory category, const std::string& details);
    // One frame of the view (its own per-frame call; tests step it directly).
    void Step(float dt);

    [[nodiscard]] Engine::Animator* GetAnimator() const;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;

    void SetTrigger(const char* trigger);
    void ResetTrigger(const char* trigger);

private:
    Connections ConstructEvents;
    Connections ClipEvents;
};

class SkeletonArcherGameObject : public SkeletonGameObject {
public:
    void AttackAnimationFinished() override;
    void Battler_StateChanged(const Simulation::CharacterStateEventArgs& e) override;
    void ResetAllTriggers() override;
};

class SkeletonWarriorGameObject : public SkeletonGameObject {
public:
    Simulation::Attack PendingAttack;

    void AttackAnimationFinished() override;
    void Battler_StateChanged(const Simulation::CharacterStateEventArgs& e) override;
    void ResetAllTriggers() override;
    void HurtAnimationFinished();
};

class SkeletonArcherArrowGameObject : public BaseCombatGameObject {
public:
    static float ArrowFlySpeed;
    static float HitRange;

    // The template of a light that flies with the arrow; empty: none.
    std::string LightFollowerPrefab;
    Simulation::EntityRef<Simulation::Battler> Enemy;
    float TransformedPosition = 0;
    float OldTransformedPosition = 0;
    float StartPosition = 0;
    Engine::Handle<Engine::Node> LightFollower;

    void SetBattler(Simulation::Battler& battler);
    void UpdatePosition();
    // One frame of flight.
    virtual void Step(float dt);

protected:
    void OnFirstFrame() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;

private:
    void Hit(Simulation::Battler& target);
    ScopedConnection PlaneChanged;
};

// Registers the templates of the skeletons ("Prefabs/SkillEffects/skeletonwarrior", "skeletonarcher")
// and of the archer's arrow ("Prefabs/SkillEffects/skeletonarcherarrow"); asking twice changes nothing.
void RegisterSkeletonTemplates();

} // namespace Brindlemoor::GameObjects::CombatScene::SkillEffects
