// The hero view's set-up, per-frame step, state reactions, damage texts, plane change and scene exits.

#include "combat_view/battlers/HeroGameObject.h"

#include "combat_view/battlers/BattlerParts.h"
#include "combat_view/battlers/SkeletonGameObject.h"
#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "engine/animation/Puppet.h"
#include "engine/core/Runtime.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "shell/objects/FadePanelGameObject.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"

#include <algorithm>

namespace Brindlemoor::GameObjects::CombatScene {

using Simulation::CharacterState;
using Simulation::SkillType;

namespace {

// Null while the manager holds no world, so callers check it before use.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

Engine::Vec2 LerpVec(Engine::Vec2 from, Engine::Vec2 to, float t) {
    t = Engine::Clamp01(t);
    return {Engine::Lerp(from.X, to.X, t), Engine::Lerp(from.Y, to.Y, t)};
}

} // namespace

// Returns the first effect of the skill that is not dead, or null; an effect without a definition
// is passed over. The shared pointer keeps the effect alive while the caller looks at it.
std::shared_ptr<Simulation::SkillEffect> LiveSkillEffect(const Simulation::GameWorld& world,
                                                         SkillType skill) {
    for (const auto& effect : world.SkillEffects) {
        if (!effect->IsDead && effect->SkillDefinition != nullptr &&
            effect->SkillDefinition->SkillType == skill) {
            return effect;
        }
    }
    return nullptr;
}

// Null until OnCreated has bound a hero, and whenever the handle no longer leads to one; methods
// that touch the hero test for this first.
Simulation::Hero* HeroGameObject::GetHero() const {
    return dynamic_cast<Simulation::Hero*>(Battler.Get());
}

void HeroGameObject::ChangeAlpha(float alpha) {
    BaseCombatGameObject::ChangeAlpha(alpha);
    if (auto* puppet = GetNode().Get<Engine::Puppet>()) {
        puppet->Alpha = alpha;
    }
}

float HeroGameObject::Alpha() const {
    const auto* puppet = GetNode().Get<Engine::Puppet>();
    return puppet != nullptr ? puppet->Alpha : 1;
}

int HeroGameObject::SortingOrder() const {
    const auto* puppet = GetNode().Get<Engine::Puppet>();
    return puppet != nullptr ? puppet->SortingOrder : 0;
}

void HeroGameObject::SetSortingOrder(int order) {
    if (auto* puppet = GetNode().Get<Engine::Puppet>()) {
        puppet->SortingOrder = order;
    }
}

bool HeroGameObject::IsQuestOver() const {
    const auto* hero = GetHero();
    return hero == nullptr || hero->State == CharacterState::CompletedQuest;
}

// ---- set-up ----

void HeroGameObject::OnCreated() {
    BaseCombatGameObject::OnCreated();
    // The templates of what the battler views make: the skeletons and the floating texts.
    SkillEffects::RegisterSkeletonTemplates();
    // Templates are kept by the runtime and not by this view, so they are registered just when the
    // name is not yet known.
    if (!Engine::Runtime::Instance().HasTemplate(
            std::string("Prefabs/UI/") + CombatScene::FloatingUISpawnerGameObject::DamageTextPrefab)) {
        RegisterFloatingTextTemplates();
    }
    SoundPlayerGameObjects.Create(GetNode(), SOUND_PLAYER_COUNT);
    // The texts that rise over the hero come from a spawner on the view's own object.
    if (GetNode().Get<CombatScene::FloatingUISpawnerGameObject>() == nullptr) {
        GetNode().Add<CombatScene::FloatingUISpawnerGameObject>();
    }
    // Taken before a turn can move the node: SwapWorldMazePlane measures its starting points from
    // here, and StopChangingMazePlane snaps back to it.
    RestingPosition = GetNode().LocalPosition;
    // The animator has to exist before ListenToClips and SelectRodentType, which use TheAnimator
    // without a test for null.
    TheAnimator = GetNode().Get<Engine::Animator>();
    if (TheAnimator == nullptr) {
        TheAnimator = &GetNode().Add<Engine::Animator>();
    }
    // 200 lies above the default orders of the enemy views, 160 to 184, and is the value restored
    // after a turn.
    if (GetNode().Get<Engine::Puppet>() == nullptr) {
        GetNode().Add<Engine::Puppet>().SortingOrder = 200;
    }
    ListenToClips();

    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || world->Hero == nullptr) {
        return;
    }
    // Remembered for the quest's end, where OrderedUpdate tells a victory that overcame the last
    // vice from one won when none was left.
    WereAllVicesOvercome = world->AreAllVicesOvercome;
    world->EquipAncientRelics(false);
    UnPauseGame();

    Simulation::Hero& hero = *world->Hero;
    Battler = &hero;
    SelectRodentType(hero.RodentType);
    // Subscribed before the state and direction are set, so that the view's handlers hear of the
    // changes below.
    Subscribe(hero, *world);

    hero.SetState(CharacterState::Idle);
    hero.SetWalkingDirection(1);
    hero.CalculateAllStats();
    SetAnimationSpeed();
    // A game saved half-way through a turn comes back in the turn's first half, which only the turn
    // itself can leave: start the turn afresh rather than ease towards targets that were never set.
    if (hero.State == CharacterState::ExitMazePlane) {
        StartChangingMazePlane();
    }
}

void HeroGameObject::OnDestroyed() {
    // The handlers capture this while the hero belongs to the game world, so the links must be
    // gone before the view is.
    Subscriptions.Clear();
    ClipEvents.Clear();
    RemoveBattlerLight(LightFollower);
    BaseCombatGameObject::OnDestroyed();
}

void HeroGameObject::Subscribe(Simulation::Hero& hero, Simulation::GameWorld& world) {
    // Clearing first keeps a second call from doubling the reactions.
    Subscriptions.Clear();
    Subscriptions += hero.WalkingDirectionChanged.Connect(
        [this](Simulation::MazeEntity& sender) { SetDirection(sender.WalkingDirection); });
    Subscriptions += hero.StateChanged.Connect(
        [this](Simulation::MazeEntity&, const Simulation::CharacterStateEventArgs& e) {
            Hero_StateChanged(e);
        });
    Subscriptions += hero.DamageTaken.Connect(
        [this](Simulation::Battler&, const Simulation::DamageEventArgs& e) { HeroTakeDamage(e); });
    Subscriptions += hero.HealthGained.Connect(
        [this](Simulation::Battler&, const Simulation::DamageEventArgs& e) { Hero_HealthGained(e); });
    Subscriptions += hero.Missed.Connect([this](Simulation::Battler&) { Hero_Missed(); });
    // NaturesGuise sets just the flag here; OrderedUpdate turns it into transparency and stops the
    // hero from blocking or being targeted.
    Subscriptions += hero.SkillActiveTimeStarted.Connect(
        [](Simulation::Hero& sender, const Simulation::SkillTypeEventArgs& e) {
            if (e.SkillType == SkillType::NaturesGuise) {
                sender.IsStealthed = true;
            }
        });
    Subscriptions += hero.SkillActiveTimeEnded.Connect(
        [](Simulation::Hero& sender, const Simulation::SkillTypeEventArgs& e) {
            if (e.SkillType == SkillType::NaturesGuise) {
                sender.IsStealthed = false;
            }
        });
    // PlaySound puts the rodent type in front, so a hit by MagicBeam asks for the type's name
    // followed by "_Hit_MagicBeam".
    Subscriptions +=
        hero.SkillHit.Connect([this](Simulation::Hero&, const Simulation::SkillTypeEventArgs& e) {
            PlaySound(CHANNEL_IMPACT, SoundCategory::Skill, 1, "Hit_" + std::string(EnumName(e.SkillType)));
        });
    Subscriptions += hero.SkillMissed.Connect([this](Simulation::Hero&,
                                                     const Simulation::SkillTypeEventArgs& e) {
        PlaySound(CHANNEL_IMPACT, SoundCategory::Skill, 1, "Missed_" + std::string(EnumName(e.SkillType)));
    });
    Subscriptions +=
        hero.SkillEffectStopped.Connect([this](Simulation::Hero&, const Simulation::SkillTypeEventArgs&) {
            SoundPlayerGameObjects.Stop(CHANNEL_SKILL_EFFECT, true);
            RemoveBattlerLight(LightFollower);
        });
    Subscriptions += hero.CalculatedStatsChanged.Connect([this](Simulation::Hero&) { SetAnimationSpeed(); });
    static_cast<void>(world);
}

void HeroGameObject::ListenToClips() {
    ClipEvents.Clear();
    // Skill events carry the SkillType as an integer; an event without one is read as the value 0.
    auto skillOf = [](std::optional<int> value) { return static_cast<SkillType>(value.value_or(0)); };
    // If an attack, hurt or skill clip fails to send its finishing event, the ProtectorCounter in
    // OrderedUpdate ends the state instead.
    ClipEvents += TheAnimator->On("AttackAnimationFinished", [this](auto) { AttackAnimationFinished(); });
    ClipEvents += TheAnimator->On("HurtAnimationFinished", [this](auto) { HurtAnimationFinished(); });
    ClipEvents += TheAnimator->On("DieAnimationFinished", [this](auto) { DieAnimationFinished(); });
    ClipEvents += TheAnimator->On("PlaySkillSound", [this, skillOf](auto v) { PlaySkillSound(skillOf(v)); });
    ClipEvents += TheAnimator->On("DoSkillLogic", [this, skillOf](auto v) { DoSkillLogic(skillOf(v)); });
    ClipEvents +=
        TheAnimator->On("DoSkillEffectLogic", [this, skillOf](auto v) { DoSkillEffectLogic(skillOf(v)); });
    ClipEvents += TheAnimator->On("SkillAnimationFinished",
                                  [this, skillOf](auto v) { SkillAnimationFinished(skillOf(v)); });
    ClipEvents +=
        TheAnimator->On("StopChannelAnimationFinished", [this](auto) { StopChannelAnimationFinished(); });
    ClipEvents +=
        TheAnimator->On("DoPickUpFrame", [this](std::optional<int> v) { DoPickUpFrame(v.value_or(0)); });
    ClipEvents += TheAnimator->On("DoPickUpSound", [this](auto) { DoPickUpSound(); });
    ClipEvents += TheAnimator->On("EndPickUp", [this](auto) { EndPickUp(); });
}

// ---- sound and animation ----

void HeroGameObject::PlaySound(int playerIndex, SoundCategory category, float volume,
                               std::string_view details) {
    const auto* hero = GetHero();
    if (hero == nullptr) {
        return;
    }
    std::string key(EnumName(hero->RodentType));
    if (!details.empty()) {
        key += "_";
        key += details;
    }
    SoundPlayerGameObjects.Play(playerIndex, category, key, 0, volume);
}

void HeroGameObject::SetAnimationTrigger(const std::string& trigger) {
    // At most one trigger set here stays pending: the old one is withdrawn, or it could fire
    // later, once the animator reaches a state that accepts it.
    if (!ActiveTrigger.empty()) {
        TheAnimator->ResetTrigger(ActiveTrigger);
    }
    TheAnimator->SetTrigger(trigger);
    ActiveTrigger = trigger;
}

// Used when an action is cut short: the pending trigger is withdrawn and "Reset" is fired in its
// place. With no active trigger it does nothing, so a second call in a row sends no second
// "Reset".
void HeroGameObject::ResetActiveAnimationTrigger() {
    if (!ActiveTrigger.empty()) {
        TheAnimator->ResetTrigger(ActiveTrigger);
        TheAnimator->SetTrigger("Reset");
        ActiveTrigger.clear();
    }
}

void HeroGameObject::SetAnimationSpeed() {
    const auto* hero = GetHero();
    if (hero == nullptr) {
        return;
    }
    // Dexterity 1 gives speed 1, and the gain stops at 1.5. A dexterity of 1 plus a quarter of
    // MAX_DEXTERITY_ACTION_SPEED gives 1.25; levels below 1 do not slow him.
    const double dexterity = hero->GetPowerLevel(Simulation::HeroPowerType::Dexterity);
    const auto quotient =
        static_cast<float>((dexterity - 1) / Managers::StatsManager::MAX_DEXTERITY_ACTION_SPEED);
    TheAnimator->Speed = 1 + std::min(0.5F, std::max(0.0F, quotient));
}

void HeroGameObject::SelectRodentType(Simulation::RodentType rodentType) {
    const std::string name(EnumName(rodentType));
    TheAnimator->LoadController("Animations/Heroes/" + name + "/hero_" + Lower(name));
    SetBooleans(false, true, false, false);
}

void HeroGameObject::SetBooleans(bool walking, bool idle, bool up, bool down) {
    // All four flags are written together, so a Top_Down flag left from a turn cannot linger
    // beside walking or idling.
    TheAnimator->SetBool("IsWalking", walking);
    TheAnimator->SetBool("IsIdle", idle);
    TheAnimator->SetBool("Top_Down_Up", up);
    TheAnimator->SetBool("Top_Down_Down", down);
}

// ---- the driver's step ----

void HeroGameObject::OrderedUpdate(float dt) {
    // The order matters: the quest's end and a scene switch leave early, before the turn, the time
    // limits, the footsteps and the death check run. A paused world returns first, so no timer
    // here advances in a pause.
    Simulation::GameWorld* world = CurrentWorld();
    Simulation::Hero* hero = GetHero();
    if (world == nullptr || hero == nullptr || world->IsPaused) {
        return;
    }

    // Hero_StateChanged sets the countdown to 1 when the quest is completed, so the victory panel
    // appears a second later.
    if (QuestCompletedCountdown > 0) {
        QuestCompletedCountdown -= dt;
        if (QuestCompletedCountdown <= 0) {
            QuestCompletedCountdown = 0;
            if (Engine::Node* panel = QuestVictoryPanelGameObject.Get()) {
                panel->SetActive(true);
            }
            // The countdown is now 0 and would pass the test below at once; returning puts the
            // scene switch off to a later step.
            return;
        }
    }
    if (QuestCompletedCountdown == 0 && hero->State == CharacterState::CompletedQuest && !IsSceneSwitching) {
        if (FadePanelEntireScene != nullptr) {
            FadePanelEntireScene->FadeSpeed = 0.25F;
        }
        // WereAllVicesOvercome is the state at the view's creation, so this holds for the quest
        // that changed it and not for victories won afterwards.
        const bool overcameLast = !WereAllVicesOvercome && world->AreAllVicesOvercome;
        SwitchScene(overcameLast ? "NoMoreVicesScene" : "QuestSelectScene", false);
        return;
    }
    if (IsSceneSwitching) {
        return;
    }

    if (hero->IsStealthed) {
        hero->IsTargetable = false;
        hero->IsBlocking = false;
        ChangeAlpha(0.5F);
    } else {
        hero->IsTargetable = true;
        hero->IsBlocking = true;
        ChangeAlpha(1);
    }

    if (hero->State == CharacterState::ExitMazePlane || hero->State == CharacterState::EnterMazePlane) {
        TransitionTime += dt;
        // The step starts from the current value and covers a share of what remains: at 0.4 s that
        // share is 0.05, at 1 s 0.125. The node thus nears its target without quite reaching it,
        // and the end of the half sets exact values.
        const float t = TransitionTime * 0.125F;
        GetNode().LocalScale = LerpVec(GetNode().LocalScale, TargetScale, t);
        GetNode().LocalPosition = LerpVec(GetNode().LocalPosition, TargetPosition, t);
        // True for a turn into the screen, whose target lies 0.75 above the resting position; the
        // hero then drops from order 130 to 100. In the second half the target is the resting
        // position itself, so the test fails.
        if (TransitionTime >= 0.4F && TargetPosition.Y > RestingPosition.Y) {
            SetSortingOrder(100);
        }
        if (TransitionTime >= 1) {
            if (hero->State == CharacterState::ExitMazePlane) {
                SwapWorldMazePlane();
            } else {
                StopChangingMazePlane();
            }
        }
    }

    // Channelling hangs on a live effect: once none of these three is left, the flag is dropped,
    // so a skill that has ended does not hold the hero.
    if (hero->IsChanneling && LiveSkillEffect(*world, SkillType::MagicBeam) == nullptr &&
        LiveSkillEffect(*world, SkillType::QuillStorm) == nullptr &&
        LiveSkillEffect(*world, SkillType::Assassinate) == nullptr) {
        hero->IsChanneling = false;
    }

    // A time limit for states that a clip event normally ends. Hero_StateChanged zeroes the
    // counter at a change of state, so the new state gets its full second before the hero is
    // freed.
    if (hero->State == CharacterState::Attacking || hero->State == CharacterState::Hurt ||
        hero->State == CharacterState::StopChanneling) {
        ProtectorCounter += dt;
        if (ProtectorCounter >= 1) {
            FixStuckState();
        }
    }
    if (hero->State == CharacterState::DoingSkill) {
        ProtectorCounter += dt;
        if (ProtectorCounter >= 5) {
            FixStuckState();
        }
    }
    // Goes by the two flags and not by the state, so a turn is finished even if something else
    // changed the state on the way. A normal half takes 1 second; after 4 it is forced on to the
    // next stage.
    if (ExitingMazePlane || EnteringMazePlane) {
        ProtectorCounter += dt;
        if (ProtectorCounter >= 4) {
            ProtectorCounter = 0;
            if (ExitingMazePlane) {
                SwapWorldMazePlane();
            } else {
                StopChangingMazePlane();
            }
        }
    }

    if (hero->State == CharacterState::Walking || hero->State == CharacterState::Charging) {
        SetBooleans(true, false, false, false);
    } else if (hero->State == CharacterState::Idle) {
        SetBooleans(false, true, false, false);
    }

    WalkingSoundTimer -= dt;
    const bool moving = hero->State == CharacterState::Walking || hero->State == CharacterState::Charging ||
                        hero->State == CharacterState::ExitMazePlane ||
                        hero->State == CharacterState::EnterMazePlane;
    if (moving) {
        if (WalkingSoundTimer <= 0) {
            // At a speed of 5 the steps are 2.5 / 5 = 0.5 s apart; from 10 up they stay at 0.25 s.
            // Standing still sets the timer to 0, so the first step of a walk sounds at once.
            WalkingSoundTimer = static_cast<float>(std::max(0.25, 2.5 / hero->MoveSpeed));
            PlayWalkingSound();
        }
    } else {
        WalkingSoundTimer = 0;
    }

    // Health below half a point counts as death, so 0.4 becomes 0. The end of the "Die" clip then
    // leads through DieAnimationFinished out of the scene.
    if (hero->Health < 0.5) {
        hero->Health = 0;
        hero->SetState(CharacterState::Dead);
        SetAnimationTrigger("Die");
    }

    UpdateHealthBar();
    if (auto* light = LightFollower.Get()) {
        FollowEffectLight(*light, GetNode(), Direction);
    }
}

void HeroGameObject::PlayWalkingSound() {
    const auto* hero = GetHero();
    const Simulation::Quest* quest = hero != nullptr ? hero->CurrentQuest.get() : nullptr;
    if (quest == nullptr) {
        return;
    }
    const float volume = hero->State == CharacterState::Charging ? 1.0F : 0.25F;
    // The sound goes by the quest's location and not by the rodent type, so it does not pass
    // through PlaySound.
    SoundPlayerGameObjects.Play(CHANNEL_WALKING, SoundCategory::Walking,
                                std::string(EnumName(quest->Availability.QuestLocation)), 0, volume);
}

void HeroGameObject::UpdateHealthBar() {
    if (Engine::Node* bar = HealthBar.Get(); bar != nullptr && GetHero() != nullptr) {
        UpdateHeroHealthBar(*bar, *GetHero());
    }
}

// Frees a hero whose clip never reported its end. State is assigned directly and not through
// SetState, so no transition rule can refuse it; the animator is reset as well, so that picture
// and state agree.
void HeroGameObject::FixStuckState() {
    ProtectorCounter = 0;
    ResetActiveAnimationTrigger();
    if (auto* hero = GetHero()) {
        hero->IsChanneling = false;
        hero->State = CharacterState::Idle;
    }
}

// ---- reactions to the hero's events ----

void HeroGameObject::Hero_StateChanged(const Simulation::CharacterStateEventArgs& e) {
    ProtectorCounter = 0;
    switch (e.NewState) {
    case CharacterState::CompletedQuest:
        SetBooleans(false, true, false, false);
        QuestCompletedCountdown = 1;
        break;
    case CharacterState::Charging:
        SetAnimationTrigger("StartCharging");
        break;
    case CharacterState::StopCharging:
        PlaySound(CHANNEL_CHANNEL, SoundCategory::Skill, 1, "StopCharging");
        SetAnimationTrigger("StopCharging");
        break;
    case CharacterState::StopChanneling: {
        if (auto* hero = GetHero()) {
            hero->IsChanneling = false;
        }
        RemoveBattlerLight(LightFollower);
        // CurrentSkill must still name the channelled skill at this point. Its running sound is
        // stopped before the closing one starts, as both use CHANNEL_CHANNEL.
        const auto* definition = Managers::StatsManager::Instance().GetSkillDefinition(CurrentSkill);
        if (definition != nullptr && definition->IsChanneled) {
            const std::string name(EnumName(CurrentSkill));
            SoundPlayerGameObjects.Stop(CHANNEL_CHANNEL, true);
            PlaySound(CHANNEL_CHANNEL, SoundCategory::Skill, 1, "StopChannel_" + name);
            SetAnimationTrigger("StopChanneling" + name);
        }
        break;
    }
    case CharacterState::ExitMazePlane:
        StartChangingMazePlane();
        break;
    default:
        break;
    }
}

void HeroGameObject::HeroTakeDamage(const Simulation::DamageEventArgs& e) {
    Simulation::Hero* hero = GetHero();
    if (hero == nullptr || hero->State == CharacterState::CompletedQuest) {
        return;
    }
    // Blocked hits and poison show their number below but cause no flinch, voice or camera shake.
    if (!e.WasBlocked && !e.IsPoison) {
        // If the rules refuse Hurt, the hero's present action goes on and just the flinch and its
        // voice are left out; a boss still shakes the camera.
        if (hero->IsStateTransitionAllowedTo(CharacterState::Hurt)) {
            SetAnimationTrigger("Hurt");
            PlaySound(CHANNEL_VOICE, SoundCategory::Hurt, 1, "");
            hero->SetState(CharacterState::Hurt);
        }
        const auto* from = dynamic_cast<const Simulation::Enemy*>(e.From);
        if (from != nullptr && (from->IsBoss || from->IsSuperBoss) && CameraShaker) {
            ShakeCamera(*CameraShaker.Get(), 1);
        }
    }
    RequestFloatingText(GetNode(), {.Type = FloatingTextKind::DamageTaken,
                                    .ToFollow = &GetNode(),
                                    .Y = 2.25F,
                                    .Amount = e.DamageTaken,
                                    .IsCritical = e.IsCritial,
                                    .IsHero = true,
                                    .WasBlocked = e.WasBlocked});
}

void HeroGameObject::Hero_HealthGained(const Simulation::DamageEventArgs& e) {
    // For a healing event the DamageTaken field holds the amount healed.
    RequestFloatingText(GetNode(), {.Type = FloatingTextKind::Healing,
                                    .ToFollow = &GetNode(),
                                    .Y = 2.25F,
                                    .Amount = e.DamageTaken,
                                    .IsCritical = e.IsCritial,
                                    .IsHero = true});
}

void HeroGameObject::Hero_Missed() {
    RequestFloatingText(
        GetNode(), {.Type = FloatingTextKind::Missed, .ToFollow = &GetNode(), .Y = 2.25F, .IsHero = true});
}

// ---- the plane change ----

void HeroGameObject::StartChangingMazePlane() {
    // First half of the turn. It runs from Hero_StateChanged, or from OnCreated for a game saved
    // during a turn, and sets the targets that OrderedUpdate eases towards.
    Simulation::Hero* hero = GetHero();
    Simulation::GameWorld* world = CurrentWorld();
    if (hero == nullptr || world == nullptr) {
        return;
    }
    ProtectorCounter = 0;
    ExitingMazePlane = true;
    EnteringMazePlane = false;
    if (auto* light = LightFollower.Get()) {
        // Hidden, not removed: StopChangingMazePlane shows the same light again.
        light->SetActive(false);
    }
    if (FadePanelOnlyGameObjects != nullptr) {
        FadePanelOnlyGameObjects->FadeSpeed = 1;
        FadePanelOnlyGameObjects->FadeOut();
    }
    TransitionTime = 0;
    hero->IsChanneling = false;
    SoundPlayerGameObjects.Stop(CHANNEL_CHANNEL, true);

    ResetActiveAnimationTrigger();
    TheAnimator->SetBool("IsIdle", false);
    TheAnimator->SetBool("IsWalking", false);
    // Set to 1 before the targets are derived from it, so the target scale is 0.66 or 1.75
    // whatever the node had before.
    GetNode().LocalScale = {1, 1};

    const int turns = world->CanChangeMazePlane(*hero);
    // Bit 1 sends him into the screen: smaller, 0.75 higher and at order 130, below the enemies'
    // default 160. Otherwise he comes towards the viewer: larger, 1.15 lower and at 250, above
    // them. The second branch also serves when no turn is reported.
    if ((turns & 1) != 0) {
        TheAnimator->SetBool("Top_Down_Up", true);
        SetSortingOrder(130);
        TargetScale = GetNode().LocalScale * 0.66F;
        TargetPosition = GetNode().LocalPosition + Engine::Vec2{0, 0.75F};
    } else {
        TheAnimator->SetBool("Top_Down_Down", true);
        SetSortingOrder(250);
        TargetScale = GetNode().LocalScale * 1.75F;
        TargetPosition = GetNode().LocalPosition + Engine::Vec2{0, -1.15F};
    }
}

void HeroGameObject::SwapWorldMazePlane() {
    Simulation::Hero* hero = GetHero();
    Simulation::GameWorld* world = CurrentWorld();
    if (hero == nullptr || world == nullptr) {
        return;
    }
    ExitingMazePlane = false;
    EnteringMazePlane = true;
    ProtectorCounter = 0;
    if (FadePanelOnlyGameObjects != nullptr) {
        FadePanelOnlyGameObjects->FadeSpeed = 1;
        FadePanelOnlyGameObjects->FadeIn();
    }
    TransitionTime = 0;
    // The planes are swapped at the turning point between fade-out and fade-in; the spawner
    // answers PlaneChanged by rebuilding the enemy views. Without a quest nothing is swapped, but
    // the second half still runs.
    if (const Simulation::Quest* quest = hero->CurrentQuest.get()) {
        world->ChangeMazePlane(quest->MazePlane == Simulation::MazePlane::Horizontal
                                   ? Simulation::MazePlane::Vertical
                                   : Simulation::MazePlane::Horizontal);
    }
    hero->SetState(CharacterState::EnterMazePlane);
    hero->CalculateAllStats();

    // Asked again, since the answer is now for the new plane. Bit 2 brings him in from the
    // viewer's side, starting at scale 1.75 and 1.15 below rest; otherwise he comes from the
    // depth, at 0.66 and 0.75 above.
    const int turns = world->CanChangeMazePlane(*hero);
    if ((turns & 2) != 0) {
        TheAnimator->SetBool("Top_Down_Up", true);
        TheAnimator->SetBool("Top_Down_Down", false);
        SetSortingOrder(250);
        GetNode().LocalScale = {1.75F, 1.75F};
        GetNode().LocalPosition = RestingPosition + Engine::Vec2{0, -1.15F};
    } else {
        TheAnimator->SetBool("Top_Down_Down", true);
        TheAnimator->SetBool("Top_Down_Up", false);
        SetSortingOrder(130);
        GetNode().LocalScale = {0.66F, 0.66F};
        GetNode().LocalPosition = RestingPosition + Engine::Vec2{0, 0.75F};
    }
    TargetPosition = RestingPosition;
    TargetScale = {1, 1};
}

void HeroGameObject::StopChangingMazePlane() {
    Simulation::Hero* hero = GetHero();
    if (hero == nullptr) {
        return;
    }
    ExitingMazePlane = false;
    EnteringMazePlane = false;
    ProtectorCounter = 0;
    TransitionTime = 0;
    hero->SetState(CharacterState::Idle);
    // Sets the resting values outright, because the easing stops short of them.
    GetNode().LocalPosition = RestingPosition;
    GetNode().LocalScale = {1, 1};
    SetDirection(hero->WalkingDirection);
    SetSortingOrder(200);
    FinishAnimation();
    if (auto* light = LightFollower.Get()) {
        light->SetActive(true);
    }
}

// ---- scene exit on death ----

void HeroGameObject::DieAnimationFinished() {
    const auto* hero = GetHero();
    // A quest completed before the clip ends counts as won, so the hero does not leave by way of
    // death.
    if (hero == nullptr || hero->State == CharacterState::CompletedQuest) {
        return;
    }
    if (FadePanelEntireScene != nullptr) {
        FadePanelEntireScene->FadeSpeed = 0.4F;
    }
    SwitchScene("ReincarnationScene", false);
}

} // namespace Brindlemoor::GameObjects::CombatScene
