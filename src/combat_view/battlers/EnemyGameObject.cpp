/*
 * Shows one simulated enemy and carries its fights both ways between simulation and animation.
 * SetEnemy binds the enemy, subscribes to its events and loads its controller; simulation events
 * then set animator triggers, sounds and floating texts, while events in the clips call back to
 * land attacks, perform abilities and return the enemy to Idle. OrderedUpdate moves the view,
 * keeps the walking and idle flags current and notices when health has run out. SetEnemy needs the
 * puppet that OnCreated finds or adds, so creation comes first.
 */
#include "combat_view/battlers/EnemyGameObject.h"

#include "combat_view/battlers/BattlerParts.h"
#include "combat_view/battlers/EnemyPuppets.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "engine/animation/Puppet.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillLogic.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::GameObjects::CombatScene {

using Simulation::CharacterState;
using Simulation::EnemySkill;

namespace {

// The hero view's channel numbers are reused, so each must stay below SOUND_PLAYER_COUNT, the
// number of channels OnCreated makes.
constexpr int CHANNEL_VOICE = HeroGameObject::CHANNEL_VOICE;
constexpr int CHANNEL_IMPACT = HeroGameObject::CHANNEL_IMPACT;
constexpr int CHANNEL_WALKING = HeroGameObject::CHANNEL_WALKING;
constexpr int CHANNEL_SKILL = HeroGameObject::CHANNEL_SKILL;
constexpr int CHANNEL_SKILL_EFFECT = HeroGameObject::CHANNEL_SKILL_EFFECT;

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

std::string NameOf(EnemySkill skill) {
    return std::string(EnumName(skill));
}

// Abilities whose start is the enemy's attack cry; the others announce themselves as a skill.
bool StartsWithVoice(EnemySkill skill) {
    // An ability not listed here falls to the attack cry, so a new one that should announce itself
    // by its own sound key needs a case.
    switch (skill) {
    case EnemySkill::ChangeSides:
    case EnemySkill::TankMode:
    case EnemySkill::Reviver:
    case EnemySkill::Healer:
        return false;
    default:
        return true;
    }
}

// These abilities get a projectile drawn per enemy: CreateSkillEffect appends the enemy's name to
// their prefab path.
bool HasOwnProjectile(EnemySkill skill) {
    return skill == EnemySkill::RangedAttack || skill == EnemySkill::RangedBomber ||
           skill == EnemySkill::PreciseAttackRanged || skill == EnemySkill::PoisonAttackRanged;
}

} // namespace

const Simulation::SkillDefinition* EnemyGameObject::DefinitionOf(EnemySkill skill) {
    const auto& definitions = Managers::StatsManager::Instance().EnemySkillDefinitions;
    // The table is indexed by the enum's value. A value past its end gives null instead of a bad
    // read, so callers test the result before using it.
    const auto index = static_cast<std::size_t>(skill);
    return index < definitions.size() ? &definitions[index] : nullptr;
}

bool EnemyGameObject::IsEnemyDead() const {
    // Tests State, not the IsDead flag that OrderedUpdate uses. Clip events that arrive after
    // death are dropped by this test.
    return Enemy == nullptr || Enemy->State == CharacterState::Dead;
}

// ---- creation and binding ----

void EnemyGameObject::OnCreated() {
    BaseCombatGameObject::OnCreated();
    // The enemy art faces left at a positive x scale, so walking direction -1 leaves it
    // unmirrored.
    BaseWalkingDirection = -1;
    Renderer = GetNode().Get<Engine::Puppet>();
    if (Renderer == nullptr) {
        Renderer = &GetNode().Add<Engine::Puppet>();
    }
    SoundPlayerGameObjects.Create(GetNode(), SOUND_PLAYER_COUNT);
    if (GetNode().Get<FloatingUISpawnerGameObject>() == nullptr) {
        GetNode().Add<FloatingUISpawnerGameObject>();
    }
}

void EnemyGameObject::OnEnabled() {
    BaseCombatGameObject::OnEnabled();
    Animator = GetNode().Get<Engine::Animator>();
    if (Animator == nullptr) {
        Animator = &GetNode().Add<Engine::Animator>();
    }
    // No enemy may be bound yet at this point; SetEnemy then does the same setup. On a later
    // enabling this restores size, facing and the corpse pose, which needs the Animator fetched
    // above.
    if (Enemy != nullptr) {
        SetScale();
        SetDirection(Enemy->WalkingDirection);
        if (Enemy->IsDead) {
            SetDeadState();
        }
    }
}

void EnemyGameObject::OnDestroyed() {
    RemoveBattlerLight(LightFollower);
    // The handlers capture this view, and the enemy is shared and may outlive it. Dropping the
    // connections here keeps later events from reaching a destroyed view.
    Subscriptions.Clear();
    ClipEvents.Clear();
    BaseCombatGameObject::OnDestroyed();
}

void EnemyGameObject::SetEnemy(std::shared_ptr<Simulation::Enemy> enemy, int sortOrder) {
    // A null enemy is ignored and leaves an earlier binding as it was.
    if (enemy == nullptr) {
        return;
    }
    Enemy = std::move(enemy);
    Battler = Enemy.get();
    OriginalSortOrder = sortOrder;
    Renderer->SortingOrder = sortOrder;
    Subscribe(*Enemy);
    // Binding can come before OnEnabled has set the Animator, and the controller needs one to load
    // into.
    if (Animator == nullptr) {
        Animator = &GetNode().Add<Engine::Animator>();
    }
    Animator->LoadController(EnemyAnimationPath(*Enemy));
    ListenToClips();
    // SetScale writes a positive x scale and so loses the facing; SetDirection must follow it to
    // mirror the view again.
    SetScale();
    SetDirection(Enemy->WalkingDirection);
    if (Enemy->IsDead) {
        SetDeadState();
    }
    SetAnimationSpeed();
}

void EnemyGameObject::Subscribe(Simulation::Enemy& enemy) {
    // Dropping the old connections first means that binding again neither doubles the reactions
    // nor keeps listening to the former enemy.
    Subscriptions.Clear();
    Subscriptions += enemy.DamageTaken.Connect(
        [this](Simulation::Battler&, const Simulation::DamageEventArgs& e) { Battler_DamageTaken(e); });
    Subscriptions +=
        enemy.HealthGained.Connect([this](Simulation::Battler&, const Simulation::DamageEventArgs& e) {
            RequestFloatingText(GetNode(), {.Type = FloatingTextKind::Healing,
                                            .ToFollow = &GetNode(),
                                            .Y = 2.25F,
                                            .Amount = e.DamageTaken,
                                            .IsCritical = e.IsCritial});
        });
    Subscriptions += enemy.Missed.Connect([this](Simulation::Battler&) {
        RequestFloatingText(GetNode(),
                            {.Type = FloatingTextKind::Missed, .ToFollow = &GetNode(), .Y = 2.25F});
    });
    // A consumed enemy leaves no corpse: the effect is started from the view while it still
    // exists, then the node is destroyed without the dying clip.
    Subscriptions += enemy.Consumed.Connect([this](Simulation::Battler&) {
        PlayVisualEffectAt(*this, "damage/consume");
        Subscriptions.Clear();
        GetNode().Destroy();
    });
    Subscriptions += enemy.WalkingDirectionChanged.Connect(
        [this](Simulation::MazeEntity& sender) { SetDirection(sender.WalkingDirection); });
    Subscriptions += enemy.StateChanged.Connect(
        [this](Simulation::MazeEntity&, const Simulation::CharacterStateEventArgs& e) {
            Battler_StateChanged(e);
        });
    Subscriptions +=
        enemy.SkillStarted.Connect([this](Simulation::Enemy&, const Simulation::EnemySkillTypeEventArgs& e) {
            StartSkill(e.SkillType, e.SkillX, e.SkillY);
        });
    Subscriptions += enemy.SkillStartedNoAnimation.Connect(
        [this](Simulation::Enemy&, const Simulation::EnemySkillTypeEventArgs& e) {
            StartSkillNoAnimation(e.SkillType, e.SkillX, e.SkillY);
        });
    Subscriptions +=
        enemy.SkillHit.Connect([this](Simulation::Enemy&, const Simulation::EnemySkillTypeEventArgs& e) {
            PlaySound(CHANNEL_IMPACT, SoundCategory::Skill, "Enemy_Skill_Hit_" + NameOf(e.SkillType));
        });
    Subscriptions +=
        enemy.SkillMissed.Connect([this](Simulation::Enemy&, const Simulation::EnemySkillTypeEventArgs& e) {
            PlaySound(CHANNEL_IMPACT, SoundCategory::Skill, "Enemy_Skill_Missed_" + NameOf(e.SkillType));
        });
}

void EnemyGameObject::ListenToClips() {
    ClipEvents.Clear();
    // Clip events carry the ability as an optional integer. An event without a value is read as 0,
    // the ability whose enum value is 0.
    auto skillOf = [](std::optional<int> value) { return static_cast<EnemySkill>(value.value_or(0)); };
    ClipEvents += Animator->On("AttackAnimationFinished", [this](auto) { AttackAnimationFinished(); });
    ClipEvents += Animator->On("HurtAnimationFinished", [this](auto) { HurtAnimationFinished(); });
    ClipEvents += Animator->On("DyingAnimationFinished", [this](auto) { DyingAnimationFinished(); });
    ClipEvents += Animator->On("RevivingAnimationFinished", [this](auto) { RevivingAnimationFinished(); });
    ClipEvents += Animator->On("PlaySkillSound", [this, skillOf](auto v) { PlaySkillSound(skillOf(v)); });
    ClipEvents += Animator->On("DoSkillLogic", [this, skillOf](auto v) { DoSkillLogic(skillOf(v)); });
    ClipEvents +=
        Animator->On("DoSkillEffectLogic", [this, skillOf](auto v) { DoSkillEffectLogic(skillOf(v)); });
    ClipEvents += Animator->On("SkillAnimationFinished",
                               [this, skillOf](auto v) { SkillAnimationFinished(skillOf(v)); });
    ClipEvents += Animator->On("StartCooldown", [this, skillOf](auto v) { StartCooldown(skillOf(v)); });
}

// ---- sound and animation ----

void EnemyGameObject::PlaySound(int playerIndex, SoundCategory category, const std::string& details) {
    if (!GetNode().IsActive() || Enemy == nullptr) {
        return;
    }
    Simulation::GameWorld* world = CurrentWorld();
    const Simulation::Hero* hero = world != nullptr ? world->Hero.get() : nullptr;
    // Without a hero the gap counts as 20, which gives pan 1 and the lowest volume. A gap of 5
    // gives pan 0.25 and volume 0.75; a gap of -30 is clamped to pan -1 and would be silent but
    // for the floor of 0.05.
    const float gap = hero != nullptr ? Enemy->TransformedDistanceTo(hero) : 20.0F;
    const float pan = std::clamp(gap / 20, -1.0F, 1.0F);
    const float volume = std::max(0.05F, 1 - std::fabs(pan));
    std::string key = details;
    // Empty details ask for a default key: the quest's location for footsteps, the enemy's name
    // for the rest. Footsteps outside a quest keep an empty key and play nothing.
    if (key.empty()) {
        if (category == SoundCategory::Walking) {
            const Simulation::Quest* quest = hero != nullptr ? hero->CurrentQuest.get() : nullptr;
            key = quest != nullptr ? std::string(EnumName(quest->Availability.QuestLocation)) : "";
        } else {
            key = Enemy->Name;
        }
    }
    if (!key.empty()) {
        SoundPlayerGameObjects.Play(playerIndex, category, key, pan, volume);
    }
}

void EnemyGameObject::SetAnimationTrigger(const std::string& trigger) {
    // Clears the trigger set before, so that one the animator has not yet used cannot fire after
    // the new one. A hurt that follows an attack, for example, withdraws "Attack" before setting
    // "Hurt".
    if (!ActiveTrigger.empty()) {
        Animator->ResetTrigger(ActiveTrigger);
    }
    Animator->SetTrigger(trigger);
    ActiveTrigger = trigger;
}

void EnemyGameObject::ResetActiveAnimationTrigger() {
    if (!ActiveTrigger.empty()) {
        Animator->ResetTrigger(ActiveTrigger);
    }
}

void EnemyGameObject::SetBooleans(bool dead, bool walking, bool idle) {
    Animator->SetBool("IsDead", dead);
    Animator->SetBool("IsWalking", walking);
    Animator->SetBool("IsIdle", idle);
}

void EnemyGameObject::SetScale() {
    if (Enemy != nullptr && Enemy->IsSuperBoss) {
        GetNode().LocalScale = {1.5F, 1.5F};
        GetNode().LocalPosition.Y = -2.8F;
    } else {
        GetNode().LocalScale = {1, 1};
    }
}

void EnemyGameObject::SetAnimationSpeed() {
    if (Enemy == nullptr) {
        return;
    }
    const auto quotient =
        static_cast<float>((Enemy->Level - 1) / Managers::StatsManager::MAX_ENEMY_LEVEL_ACTION_SPEED);
    Animator->Speed = 1 + std::min(0.5F, std::max(0.0F, quotient));
}

float EnemyGameObject::ReachOffset() {
    // The reach is measured once and cached, since later poses would change it and make the enemy
    // shift. Until the puppet has a definition nothing is cached, and the next call tries again.
    if (!FrontReach && Renderer != nullptr) {
        Renderer->FollowAnimator();
        if (Renderer->Definition() != nullptr) {
            // The art faces left, so its front is the left edge of the bounds: an X of -2 means a
            // reach of 2. A drawing that starts right of its origin counts as 0.
            FrontReach = std::max(0.0F, -Renderer->Bounds().X);
        }
    }
    if (!FrontReach || Enemy == nullptr) {
        return 0;
    }
    // The world spaces fighters as if a snout reached QuestToWorldFactor x Size ahead of its origin; a
    // drawing that reaches further stands back by the difference, so that fighters meet, not overlap.
    const float scale = GetNode().LocalScale.X;
    // With reach 2, scale 1 and Size 1, the excess is 2 - 0.89 = 1.11. The offset takes the sign
    // of the scale: an enemy facing left moves right by 1.11, a mirrored one moves left, both away
    // from what they face.
    const float beyond = *FrontReach * std::fabs(scale) - 0.89F * Enemy->Size;
    return beyond <= 0 ? 0 : (scale >= 0 ? beyond : -beyond);
}

void EnemyGameObject::UpdatePosition() {
    if (Enemy == nullptr) {
        return;
    }
    // The knock-back and reach are in scene units, so they are added after the mapping. The light
    // is placed afterwards because it follows the node's new position.
    GetNode().LocalPosition.X = QuestToWorld(Enemy->TransformedPosition) + KnockBack + ReachOffset();
    if (Engine::Node* light = LightFollower.Get()) {
        FollowEffectLight(*light, GetNode(), Direction);
    }
}

// ---- the spawner's step ----

void EnemyGameObject::OrderedUpdate(float dt) {
    Simulation::GameWorld* world = CurrentWorld();
    if (Enemy == nullptr || world == nullptr || world->IsPaused) {
        return;
    }
    // The knock-back shrinks towards 0 from either side at 0.5 a second, so a hit of 0.3 fades in
    // 0.6 seconds. Clamping at 0 keeps a long step from overshooting to the other side.
    if (KnockBack > 0) {
        KnockBack = std::max(0.0F, KnockBack - 0.5F * dt);
    } else if (KnockBack < 0) {
        KnockBack = std::min(0.0F, KnockBack + 0.5F * dt);
    }
    // Runs before the death checks, so corpses keep their place in the corridor as the hero moves
    // on.
    UpdatePosition();
    if (Enemy->IsDead) {
        RemoveBattlerLight(LightFollower);
        return;
    }
    // Health can be fractional: an enemy with 0.5 left already dies. EnemyDie sets IsDead, so the
    // branch above catches the following steps and the defeat is reported once.
    if (Enemy->Health < 1) {
        EnemyDie();
        return;
    }
    // Other states, such as Attacking or Hurt, leave the flags as they were, because triggers
    // drive their clips.
    if (Enemy->State == CharacterState::Walking || Enemy->State == CharacterState::ChangingSides) {
        SetBooleans(false, true, false);
    } else if (Enemy->State == CharacterState::Idle) {
        SetBooleans(false, false, true);
    }
    WalkingSoundTimer -= dt;
    if (Enemy->State == CharacterState::Walking) {
        if (WalkingSoundTimer <= 0) {
            // Faster walkers step more often, up to four times a second: MoveSpeed 2 gives 1.25
            // seconds between steps, while 20 would give 0.125 and is held at 0.25.
            WalkingSoundTimer = static_cast<float>(std::max(0.25, 2.5 / Enemy->MoveSpeed));
            PlayWalkingSound();
        }
    } else {
        // At 0 the first step sounds as soon as walking starts again.
        WalkingSoundTimer = 0;
    }
}

void EnemyGameObject::PlayWalkingSound() {
    if (Enemy != nullptr &&
        (Enemy->EnemySpecial & Simulation::EnemySpecial::Flying) != Simulation::EnemySpecial::Flying) {
        PlaySound(CHANNEL_WALKING, SoundCategory::Walking, "");
    }
}

// ---- death and revival ----

void EnemyGameObject::EnemyDie() {
    RemoveBattlerLight(LightFollower);
    Simulation::GameWorld* world = CurrentWorld();
    if (Enemy == nullptr || Enemy->IsDead) {
        return;
    }
    // The flag goes up before the state change and the report to the world, so a nested or
    // repeated call returns at the guard above.
    Enemy->IsDead = true;
    Enemy->SetState(CharacterState::Dead);
    ResetActiveAnimationTrigger();
    // IsDead stays false in the animator while the dying clip plays; SetDeadState raises it when
    // the clip ends.
    SetBooleans(false, false, true);
    SetAnimationTrigger("Dying");
    // The world decides what the defeat is worth. The text appears only for a gain above 0, and
    // without a world there is none.
    const double bones = world != nullptr ? world->DefeatEnemy(Enemy) : 0;
    if (bones > 0) {
        DoRewards();
    }
}

void EnemyGameObject::DoRewards() {
    RequestFloatingText(GetNode(),
                        {.Type = FloatingTextKind::BonesGained, .ToFollow = &GetNode(), .Y = 2.25F});
}

void EnemyGameObject::DyingAnimationFinished() {
    // The state is checked again because the enemy may have left Dead before the clip ended, for
    // instance to revive; it must not be laid down as a corpse then.
    if (Enemy != nullptr && Enemy->State == CharacterState::Dead) {
        SetDeadState();
    }
}

void EnemyGameObject::SetDeadState() {
    RemoveBattlerLight(LightFollower);
    if (Enemy == nullptr) {
        return;
    }
    // Corpses lie behind the living.
    Renderer->SortingOrder = OriginalSortOrder - 30;
    Enemy->IsDead = true;
    ResetActiveAnimationTrigger();
    SetBooleans(true, false, false);
}

void EnemyGameObject::StartRevive() {
    // Only the picture changes here. The world is told of the revival when the clip ends, in
    // RevivingAnimationFinished.
    Renderer->SortingOrder = OriginalSortOrder;
    ResetActiveAnimationTrigger();
    SetBooleans(false, false, true);
    SetAnimationTrigger("Reviving");
    PlayVisualEffectAt(*this, "enemy/revive");
}

void EnemyGameObject::RevivingAnimationFinished() {
    Simulation::GameWorld* world = CurrentWorld();
    if (Enemy == nullptr || world == nullptr) {
        return;
    }
    world->ReviveEnemy(Enemy);
    PlaySound(CHANNEL_SKILL_EFFECT, SoundCategory::Skill, "Enemy_Skill_Hit_Reviver");
}

// ---- damage and state ----

void EnemyGameObject::Battler_DamageTaken(const Simulation::DamageEventArgs& e) {
    if (Enemy == nullptr) {
        return;
    }
    const Simulation::Battler* opponent = Enemy->InFrontOpponent.Get();
    // The push goes away from the opponent: one at a lower corridor position sends the enemy to
    // higher x. With no opponent in front it goes that way too.
    KnockBack =
        opponent == nullptr || opponent->TransformedPosition < Enemy->TransformedPosition ? 0.3F : -0.3F;
    // The hurt clip and cry play only if the state may change to Hurt; the knock-back and the
    // damage number come with each hit regardless.
    if (Enemy->IsStateTransitionAllowedTo(CharacterState::Hurt)) {
        SetAnimationTrigger("Hurt");
        Enemy->SetState(CharacterState::Hurt);
        PlaySound(CHANNEL_VOICE, SoundCategory::Hurt, "");
    }
    RequestFloatingText(GetNode(), {.Type = FloatingTextKind::DamageTaken,
                                    .ToFollow = &GetNode(),
                                    .Y = 2.25F,
                                    .Amount = e.DamageTaken,
                                    .IsCritical = e.IsCritial});
}

void EnemyGameObject::HurtAnimationFinished() {
    // Another state may have replaced Hurt before the clip ended, and it must not be overwritten
    // with Idle.
    if (Enemy != nullptr && Enemy->State == CharacterState::Hurt) {
        Enemy->SetState(CharacterState::Idle);
    }
}

void EnemyGameObject::Battler_StateChanged(const Simulation::CharacterStateEventArgs& e) {
    if (Enemy == nullptr) {
        return;
    }
    switch (e.NewState) {
    case CharacterState::Attacking:
        // The attack's result is settled as the swing starts and held until
        // AttackAnimationFinished hands it to PerformAttack, so the blow lands when the clip ends.
        PendingAttack = Enemy->GetAttackResult(Enemy->InFrontOpponent.Get(), false, 1, 1, 1);
        SetAnimationTrigger("Attack");
        PlaySound(CHANNEL_VOICE, SoundCategory::Attack, "");
        break;
    case CharacterState::Charging:
        SetAnimationTrigger("StartCharging");
        break;
    case CharacterState::StopCharging:
        RemoveBattlerLight(LightFollower);
        PlaySound(CHANNEL_SKILL, SoundCategory::Skill, "Enemy_Skill_Stopped_Charge");
        SetAnimationTrigger("StopCharging");
        break;
    case CharacterState::Reviving:
        StartRevive();
        break;
    case CharacterState::ChangingSides:
        // Changing sides creates its effect straight from the state change, without waiting for a
        // clip event.
        DoSkillEffectLogic(EnemySkill::ChangeSides);
        break;
    default:
        break;
    }
}

void EnemyGameObject::AttackAnimationFinished() {
    if (IsEnemyDead()) {
        return;
    }
    Enemy->PerformAttack(PendingAttack);
    // Goes to Idle only if the enemy is still Attacking, so a state that PerformAttack brought
    // about is kept.
    if (Enemy->State == CharacterState::Attacking) {
        Enemy->SetState(CharacterState::Idle);
    }
}

// ---- abilities ----

void EnemyGameObject::StartSkill(EnemySkill skillType, double skillX, double skillY) {
    if (Enemy == nullptr) {
        return;
    }
    if (StartsWithVoice(skillType)) {
        PlaySound(CHANNEL_VOICE, SoundCategory::Attack, "");
    } else {
        PlaySound(CHANNEL_SKILL, SoundCategory::Skill, "Enemy_Skill_Started_" + NameOf(skillType));
    }
    // The target is stored because the clip events that later perform the ability carry only its
    // type. DoSkillLogic and CreateSkillEffect read SkillX for placed abilities.
    SkillX = skillX;
    SkillY = skillY;
    // The controller must name its triggers after the enum: TankMode sets "SkillTankMode".
    SetAnimationTrigger("Skill" + NameOf(skillType));
    if (skillType == EnemySkill::TankMode) {
        PlayVisualEffectAt(*this, "enemy/tankmode");
    }
    const auto* definition = DefinitionOf(skillType);
    if (!LightFollower && definition != nullptr && definition->HasBattlerLight) {
        CreateLight(skillType);
    }
}

void EnemyGameObject::StartSkillNoAnimation(EnemySkill skillType, double skillX, double skillY) {
    SkillX = skillX;
    SkillY = skillY;
    // With no clip to send events, the effect is created at once; the target must be stored before
    // this call.
    CreateSkillEffect(skillType);
}

void EnemyGameObject::CreateLight(EnemySkill skill) {
    // LightFollower tracks a single light, so callers check that it is empty first; overwriting it
    // would lose hold of the earlier one.
    LightFollower = CreateBattlerLight(
        GetNode(), "Prefabs/SkillEffects/" + Lower(NameOf(skill)) + "lightbattler", Direction);
}

void EnemyGameObject::PlaySkillSound(EnemySkill skill) {
    if (IsEnemyDead()) {
        return;
    }
    PlaySound(CHANNEL_SKILL, SoundCategory::Skill, "Enemy_Skill_Play_" + NameOf(skill));
}

void EnemyGameObject::DoSkillLogic(EnemySkill skill) {
    if (IsEnemyDead()) {
        return;
    }
    if (skill == EnemySkill::BuffedMode) {
        PlaySound(CHANNEL_SKILL, SoundCategory::Attack, "");
    } else {
        PlaySound(CHANNEL_SKILL, SoundCategory::Skill, "Enemy_Skill_Logic_" + NameOf(skill));
    }
    const auto* definition = DefinitionOf(skill);
    if (definition != nullptr && definition->SkillLogic) {
        // A placed ability acts at the stored target, any other at the enemy's position at this
        // moment, which may differ from where the clip began.
        const double x = definition->IsPlaced ? SkillX : Enemy->TransformedPosition;
        definition->SkillLogic->PerformSkill(*Enemy, *definition, x);
    }
}

void EnemyGameObject::DoSkillEffectLogic(EnemySkill skill) {
    if (IsEnemyDead()) {
        return;
    }
    PlaySound(CHANNEL_SKILL, SoundCategory::Skill, "Enemy_Skill_Effect_" + NameOf(skill));
    CreateSkillEffect(skill);
}

void EnemyGameObject::CreateSkillEffect(EnemySkill skill) {
    Simulation::GameWorld* world = CurrentWorld();
    const auto* definition = DefinitionOf(skill);
    if (Enemy == nullptr || world == nullptr || definition == nullptr || !definition->SkillEffectLogic) {
        return;
    }
    // Makes room before adding: with a limit of 3 and 3 effects present, the first in the list
    // dies and the new one takes its place. A limit of 0 means no limit.
    if (definition->MaxSimultaneous > 0) {
        auto effects = world->GetSkillEffects(skill);
        if (!effects.empty() && static_cast<int>(effects.size()) >= definition->MaxSimultaneous) {
            effects.front()->Die();
        }
    }
    const double x = definition->IsPlaced ? SkillX : Enemy->TransformedPosition;
    auto effect = world->AddSkillEffect(*Enemy, *definition, x, 0, Enemy->Level);
    if (definition->PrefabsCount > 0) {
        std::string path = "Prefabs/SkillEffects/" + Lower(NameOf(skill));
        // RangedAttack by an enemy named Fox gives "Prefabs/SkillEffects/rangedattack_fox"; other
        // abilities share one prefab path among all enemies.
        if (HasOwnProjectile(skill)) {
            path.append("_").append(Lower(Enemy->Name));
        }
        // Climbs to the node that has no parent and hands that over, not the enemy's own node,
        // which is scaled, mirrored and knocked back.
        Engine::Node* root = &GetNode();
        while (root->Parent() != nullptr) {
            root = root->Parent();
        }
        SpawnSkillEffectViews(*root, path, definition->PrefabsCount, effect);
    }
    if (!LightFollower && definition->HasBattlerLight) {
        CreateLight(skill);
    }
}

void EnemyGameObject::SkillAnimationFinished(EnemySkill skill) {
    const auto* definition = DefinitionOf(skill);
    // Comes before the death check so that the light goes out even if the enemy died during the
    // clip.
    if (definition != nullptr && definition->HasBattlerLight) {
        RemoveBattlerLight(LightFollower);
    }
    if (IsEnemyDead()) {
        return;
    }
    PlaySound(CHANNEL_SKILL_EFFECT, SoundCategory::Skill, "Enemy_Skill_Finish_" + NameOf(skill));
    // Only the ability's own states end in Idle; if something else took over, such as Hurt, that
    // state stays.
    if (Enemy->State == CharacterState::StopCharging || Enemy->State == CharacterState::DoingSkill) {
        Enemy->SetState(CharacterState::Idle);
    }
    Enemy->ActivateSkill(skill);
}

void EnemyGameObject::StartCooldown(EnemySkill skill) {
    if (IsEnemyDead()) {
        return;
    }
    // Lets a clip activate the ability at a moment of its own, apart from the call
    // SkillAnimationFinished makes at the end.
    Enemy->ActivateSkill(skill);
}

} // namespace Brindlemoor::GameObjects::CombatScene
