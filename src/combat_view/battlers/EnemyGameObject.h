#pragma once
// One enemy of the hero's corridor, living or dead: placed from its corridor position with a short
// knock-back when hit, animated by its kind, playing its attacks, hurts, abilities, death and revival
// from the simulation's events and its clip events, with its sounds panned by its distance from the
// hero. It reports the enemy's defeat to the world. The enemy spawner makes, steps and drops it.

#include "combat_view/CombatView.h"
#include "combat_view/battlers/BattlerSounds.h"
#include "engine/animation/Animator.h"
#include "simulation/Types.h"
#include "simulation/characters/Attack.h"
#include "simulation/state/EventArgs.h"
#include "support/Events.h"

#include <memory>
#include <optional>
#include <string>

namespace Brindlemoor::Engine {
class Puppet;
}

namespace Brindlemoor::Simulation {
class Enemy;
struct SkillDefinition;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::CombatScene {

class EnemyGameObject : public BaseCombatGameObject {
public:
    static constexpr int SOUND_PLAYER_COUNT = 10;

    float KnockBack = 0;
    // How far the drawing reaches ahead of its origin at rest, once its puppet is known.
    std::optional<float> FrontReach;
    float ReachOffset();
    Simulation::Attack PendingAttack;
    float WalkingSoundTimer = 0;
    int OriginalSortOrder = 0;
    Engine::Animator* Animator = nullptr;
    double SkillX = 0;
    double SkillY = 0;
    std::string ActiveTrigger;
    Engine::Puppet* Renderer = nullptr;
    Engine::Handle<Engine::Node> LightFollower;
    BattlerSounds SoundPlayerGameObjects;
    // The enemy shown; kept while the view lives, because the view may outlive the world's hold on it.
    std::shared_ptr<Simulation::Enemy> Enemy;

    void SetEnemy(std::shared_ptr<Simulation::Enemy> enemy, int sortOrder);
    void OrderedUpdate(float dt);

    void PlaySound(int playerIndex, SoundCategory category, const std::string& details);
    void SetAnimationTrigger(const std::string& trigger);
    void ResetActiveAnimationTrigger();
    void SetScale();
    void SetAnimationSpeed();
    void UpdatePosition();
    void EnemyDie();
    void SetDeadState();
    void StartRevive();
    void DoRewards();
    void PlayWalkingSound();
    void StartSkill(Simulation::EnemySkill skillType, double skillX, double skillY);
    void StartSkillNoAnimation(Simulation::EnemySkill skillType, double skillX, double skillY);
    void CreateSkillEffect(Simulation::EnemySkill skillType);

    // ---- clip events ----
    void AttackAnimationFinished();
    void HurtAnimationFinished();
    void DyingAnimationFinished();
    void RevivingAnimationFinished();
    void PlaySkillSound(Simulation::EnemySkill skill);
    void DoSkillLogic(Simulation::EnemySkill skill);
    void DoSkillEffectLogic(Simulation::EnemySkill skill);
    void SkillAnimationFinished(Simulation::EnemySkill skill);
    void StartCooldown(Simulation::EnemySkill skill);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void Subscribe(Simulation::Enemy& enemy);
    void ListenToClips();
    void Battler_DamageTaken(const Simulation::DamageEventArgs& e);
    void Battler_StateChanged(const Simulation::CharacterStateEventArgs& e);
    void SetBooleans(bool dead, bool walking, bool idle);
    void CreateLight(Simulation::EnemySkill skill);
    [[nodiscard]] bool IsEnemyDead() const;
    [[nodiscard]] static const Simulation::SkillDefinition* DefinitionOf(Simulation::EnemySkill skill);

    Connections Subscriptions;
    Connections ClipEvents;
};

} // namespace Brindlemoor::GameObjects::CombatScene
