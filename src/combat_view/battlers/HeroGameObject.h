#pragma once
// The hero's view in the fight: turns the hero's simulated state into animation, sound, transparency
// and floating texts, plays the two-stage walk into the other maze plane, keeps the hero from hanging
// in a state whose clip never called back, lands attacks and skills at their clip events, and leaves
// the scene when the quest is won or the hero has died. Only the fight driver steps it.

#include "combat_view/CombatView.h"
#include "combat_view/battlers/BattlerSounds.h"
#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "simulation/Types.h"
#include "simulation/characters/Attack.h"
#include "simulation/state/EventArgs.h"
#include "support/Events.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation {
class GameWorld;
class Hero;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Simulation {
class SkillEffect;
}

namespace Brindlemoor::GameObjects {
class FadePanelGameObject;
} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::GameObjects::CombatScene {

class HeroGameObject : public BaseCombatGameObject {
public:
    // The sound channels of battler views: indices into SoundPlayerGameObjects.
    static constexpr int CHANNEL_VOICE = 0;
    static constexpr int CHANNEL_WEAPON = 1;
    static constexpr int CHANNEL_IMPACT = 2;
    static constexpr int CHANNEL_WALKING = 3;
    static constexpr int CHANNEL_SKILL = 4;
    static constexpr int CHANNEL_SKILL_EFFECT = 5;
    static constexpr int CHANNEL_PICKUP = 6;
    static constexpr int CHANNEL_CHANNEL = 7;
    // Two more than the channels in use; the last two are never played.
    static constexpr int SOUND_PLAYER_COUNT = 10;

    // ---- set in the scene ----
    // The heads-up health and mana bar, and the camera's shaker; optional.
    Engine::Handle<Engine::Node> HealthBar;
    Engine::Handle<Engine::Node> CameraShaker;
    FadePanelGameObject* FadePanelEntireScene = nullptr;
    // Covers the scene's objects but not the interface: the plane change fades with it.
    FadePanelGameObject* FadePanelOnlyGameObjects = nullptr;
    // The victory panel's node, inactive until shown; it opens itself in the overlay stack.
    Engine::Handle<Engine::Node> QuestVictoryPanelGameObject;

    // ---- set by the view ----
    BattlerSounds SoundPlayerGameObjects;
    // The pick-up objects in flight, or none.
    std::optional<std::vector<Engine::Handle<Engine::Node>>> PickUpGameObjects;
    Simulation::Attack PendingAttack;
    double SkillX = 0;
    double SkillY = 0;
    Simulation::SkillType CurrentSkill = Simulation::SkillType::DoubleStrike;
    std::string ActiveTrigger;
    Engine::Vec2 RestingPosition;
    Engine::Vec2 TargetPosition;
    Engine::Vec2 TargetScale;
    float TransitionTime = 0;
    float WalkingSoundTimer = 0;
    Engine::Handle<Engine::Node> LightFollower;
    bool ExitingMazePlane = false;
    bool EnteringMazePlane = false;
    float ProtectorCounter = 0;
    bool WereAllVicesOvercome = false;
    float QuestCompletedCountdown = 0;

    // ---- sound and animation ----
    // Plays the rodent's key ("Mouse" or "Mouse_" + details) on a channel.
    void PlaySound(int playerIndex, SoundCategory category, float volume, std::string_view details);
    void SetAnimationTrigger(const std::string& trigger);
    void ResetActiveAnimationTrigger();
    void SetAnimationSpeed();
    void SelectRodentType(Simulation::RodentType rodentType);
    [[nodiscard]] Engine::Animator* GetAnimator() const { return TheAnimator; }

    // ---- the driver's step ----
    void OrderedUpdate(float dt);

    // ---- actions started by the controls, the skill buttons and the pick-up ----
    void StartAttack(const Simulation::Attack& pendingAttack);
    void StartSkill(Simulation::SkillType skillType, int index, double skillX, double skillY);
    void StartPickUp(std::vector<Engine::Handle<Engine::Node>> pickUpGameObjects);

    // ---- clip events ----
    void AttackAnimationFinished();
    void HurtAnimationFinished();
    void DieAnimationFinished();
    void PlaySkillSound(Simulation::SkillType skill);
    void DoSkillLogic(Simulation::SkillType skill);
    void DoSkillEffectLogic(Simulation::SkillType skill);
    void SkillAnimationFinished(Simulation::SkillType skill);
    void StopChannelAnimationFinished();
    void DoPickUpFrame(int frameNumber);
    void DoPickUpSound();
    void EndPickUp();

    // ---- steps ----
    void FixStuckState();
    void StartChangingMazePlane();
    void SwapWorldMazePlane();
    void StopChangingMazePlane();
    void PlayWalkingSound();
    void UpdateHealthBar();
    void FinishAnimation();
    void StartChanneling(Simulation::SkillType skill);

    // The hero is a puppet: its alpha goes there too.
    void ChangeAlpha(float alpha);
    [[nodiscard]] float Alpha() const;

    [[nodiscard]] Simulation::Hero* GetHero() const;
    [[nodiscard]] int SortingOrder() const;
    void SetSortingOrder(int order);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Subscribe(Simulation::Hero& hero);
    void ListenToClips();
    void Hero_StateChanged(const Simulation::CharacterStateEventArgs& e);
    void HeroTakeDamage(const Simulation::DamageEventArgs& e);
    void Hero_HealthGained(const Simulation::DamageEventArgs& e);
    void Hero_Missed();
    void SetBooleans(bool walking, bool idle, bool up, bool down);
    // The light some skills carry with the hero, made from its template under "Prefabs/SkillEffects/".
    void CreateLightFollower(Simulation::SkillType skill);
    // True while the quest is won: every clip event and action start is ignored then.
    [[nodiscard]] bool IsQuestOver() const;

    Engine::Animator* TheAnimator = nullptr;
    Connections Subscriptions;
    Connections ClipEvents;
};

// The first effect of the hero skill that has not died, or none. An effect that died during this step
// is still in the world's list until the next step; it must not restart a pose that nothing will stop.
[[nodiscard]] std::shared_ptr<Simulation::SkillEffect> LiveSkillEffect(const Simulation::GameWorld& world,
                                                                       Simulation::SkillType skill);

} // namespace Brindlemoor::GameObjects::CombatScene
