// The hero view's actions, which land at their clip events: attacks, skills with their instant and
// lasting parts, channelling, and pick-ups.

#include "combat_view/battlers/BattlerParts.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillLogic.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"

namespace Brindlemoor::GameObjects::CombatScene {

using Simulation::CharacterState;
using Simulation::SkillType;

namespace {

// Borrowed pointer, looked up afresh on each call rather than kept in the view. It can be null, so
// both callers test it before use.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// May return null for a skill without a definition; every caller checks before reading a flag from
// it.
const Simulation::SkillDefinition* DefinitionOf(SkillType skill) {
    return Managers::StatsManager::Instance().GetSkillDefinition(skill);
}

// The enumerator's spelling becomes part of sound keys, channelling triggers and prefab paths, so
// renaming a SkillType value also changes which assets are looked up.
std::string NameOf(SkillType skill) {
    return std::string(EnumName(skill));
}

} // namespace

// ---- attacks ----

void HeroGameObject::StartAttack(const Simulation::Attack& pendingAttack) {
    Simulation::Hero* hero = GetHero();
    if (IsQuestOver() || hero == nullptr) {
        return;
    }
    PlaySound(CHANNEL_VOICE, SoundCategory::Attack, 1, "Start_Voice");
    PlaySound(CHANNEL_WEAPON, SoundCategory::Attack, 1, "Start_Weapon");
    // The outcome is already in the attack when the swing starts. It is kept here until
    // AttackAnimationFinished applies it, so the damage lands with the end of the clip.
    PendingAttack = pendingAttack;
    SetAnimationTrigger("Attack");
    hero->StartAttack();
}

void HeroGameObject::AttackAnimationFinished() {
    Simulation::Hero* hero = GetHero();
    if (IsQuestOver() || hero == nullptr) {
        return;
    }
    if (PendingAttack.AttackResult == Simulation::AttackResult::Hit ||
        PendingAttack.AttackResult == Simulation::AttackResult::CriticalHit) {
        PlaySound(CHANNEL_IMPACT, SoundCategory::Attack, 1, "Finish_Weapon");
    }
    hero->PerformAttack(PendingAttack);
    // PerformAttack runs first and may change the hero's state. Only a hero still in Attacking
    // goes back to Idle; any other state, such as Hurt or Dead, is left as it is.
    if (hero->State == CharacterState::Attacking) {
        hero->SetState(CharacterState::Idle);
    }
    FinishAnimation();
}

void HeroGameObject::HurtAnimationFinished() {
    Simulation::Hero* hero = GetHero();
    if (IsQuestOver() || hero == nullptr) {
        return;
    }
    if (hero->State == CharacterState::Hurt) {
        hero->SetState(CharacterState::Idle);
    }
    FinishAnimation();
}

// ---- skills ----

void HeroGameObject::StartSkill(SkillType skillType, int index, double skillX, double skillY) {
    Simulation::Hero* hero = GetHero();
    if (IsQuestOver() || hero == nullptr || hero->State == CharacterState::Dead) {
        return;
    }
    PlaySound(CHANNEL_SKILL, SoundCategory::Skill, 1, "Start_" + NameOf(skillType));
    SkillX = skillX;
    SkillY = skillY;
    // SkillAnimationFinished and FinishAnimation read this later to decide on channelling,
    // charging and the light, so it must be set before the clip runs.
    CurrentSkill = skillType;
    hero->SetState(CharacterState::DoingSkill);
    // Mana is paid at the start, not at the clip event that lands the skill, so a clip that is cut
    // short has still cost it.
    hero->SpendSkillMana(skillType);
    // The trigger follows the index passed in, not the skill's name: index 2 fires "Skill2".
    SetAnimationTrigger("Skill" + std::to_string(index));
    const auto* definition = DefinitionOf(skillType);
    // One light at a time. DoSkillEffectLogic makes the same test, so a light made here is not
    // doubled when the effect lands.
    if (!LightFollower && definition != nullptr && definition->HasBattlerLight) {
        CreateLightFollower(skillType);
    }
}

void HeroGameObject::CreateLightFollower(SkillType skill) {
    // Only the skill's name is lowercased: ShieldCharge gives
    // "Prefabs/SkillEffects/shieldchargelighthero".
    LightFollower = CreateBattlerLight(
        GetNode(), "Prefabs/SkillEffects/" + Lower(NameOf(skill)) + "lighthero", Direction);
}

void HeroGameObject::PlaySkillSound(SkillType skill) {
    if (IsQuestOver()) {
        return;
    }
    PlaySound(CHANNEL_SKILL_EFFECT, SoundCategory::Skill, 1, "Play_" + NameOf(skill));
}

void HeroGameObject::DoSkillLogic(SkillType skill) {
    Simulation::Hero* hero = GetHero();
    if (IsQuestOver() || hero == nullptr) {
        return;
    }
    PlaySound(CHANNEL_SKILL_EFFECT, SoundCategory::Skill, 1, "DoLogic_" + NameOf(skill));
    const auto* definition = DefinitionOf(skill);
    if (definition != nullptr && definition->SkillLogic) {
        // A placed skill lands at the spot saved by StartSkill; any other lands where the hero
        // stands when this clip event fires, which may differ from where the clip began.
        const double x = definition->IsPlaced ? SkillX : hero->TransformedPosition;
        definition->SkillLogic->PerformSkill(*hero, *definition, x);
    }
}

void HeroGameObject::DoSkillEffectLogic(SkillType skill) {
    Simulation::Hero* hero = GetHero();
    Simulation::GameWorld* world = CurrentWorld();
    if (IsQuestOver() || hero == nullptr || world == nullptr) {
        return;
    }
    PlaySound(CHANNEL_SKILL_EFFECT, SoundCategory::Skill, 1, "DoEffect_" + NameOf(skill));
    const auto* definition = DefinitionOf(skill);
    if (definition == nullptr || !definition->SkillEffectLogic) {
        return;
    }
    // A singular skill replaces its running effect: the old one dies before the new one is added
    // below.
    if (definition->IsSingular) {
        if (auto live = world->GetSkillEffect(skill)) {
            live->Die();
        }
    }
    // The definition's number only switches the limit on; the limit itself comes from the hero.
    // With a limit of 3 and three effects listed, the first in the list dies to make room for the
    // new one.
    if (definition->MaxSimultaneous > 0) {
        auto effects = world->GetSkillEffects(skill);
        if (!effects.empty() && static_cast<int>(effects.size()) >= hero->GetMaxSimultaneous(*definition)) {
            effects.front()->Die();
        }
    }
    const double x = definition->IsPlaced ? SkillX : hero->TransformedPosition;
    auto effect = world->AddSkillEffect(*hero, *definition, x, 0, hero->GetSkillLevel(skill));
    int count = definition->PrefabsCount;
    // A count of -1 means the number of views depends on the width of the quest's maze. The width
    // is cut to a whole number and then halved, rounding down: positions 0 to 25.8 give 25, then
    // 12 views. Without a quest the count is 0, and the effect runs in the world with no views.
    if (count == -1) {
        const Simulation::Quest* quest = hero->CurrentQuest.get();
        count = quest != nullptr ? static_cast<int>(quest->MaxMazePosition - quest->MinMazePosition) / 2 : 0;
    }
    if (count > 0) {
        // The views are spawned from the topmost node, not from the hero's own, so they are not
        // tied to the hero's place in the tree.
        Engine::Node* root = &GetNode();
        while (root->Parent() != nullptr) {
            root = root->Parent();
        }
        SpawnSkillEffectViews(*root, "Prefabs/SkillEffects/" + Lower(NameOf(skill)), count, effect);
    }
    if (!LightFollower && definition->HasBattlerLight) {
        CreateLightFollower(skill);
    }
}

void HeroGameObject::SkillAnimationFinished(SkillType skill) {
    Simulation::Hero* hero = GetHero();
    if (IsQuestOver() || hero == nullptr) {
        return;
    }
    PlaySound(CHANNEL_SKILL, SoundCategory::Skill, 1, "Finish_" + NameOf(skill));
    if (hero->State == CharacterState::StopCharging || hero->State == CharacterState::DoingSkill) {
        hero->SetState(CharacterState::Idle);
    }
    // Read before CurrentSkill is reassigned below; both the channelling test and the light's
    // removal rely on this earlier value.
    const auto* current = DefinitionOf(CurrentSkill);
    if (current != nullptr && current->IsChanneled) {
        StartChanneling(skill);
    }
    // Behemoth is the exception: it becomes the current skill without ActivateSkill being called
    // here.
    if (skill == SkillType::Behemoth) {
        CurrentSkill = SkillType::Behemoth;
    } else {
        hero->ActivateSkill(skill);
        CurrentSkill = skill;
    }
    // Must follow the assignment of CurrentSkill, which it reads to decide whether a pose or
    // charge resumes.
    FinishAnimation();
    if (current != nullptr && current->HasBattlerLight && LightFollower) {
        RemoveBattlerLight(LightFollower);
    }
}

void HeroGameObject::StartChanneling(SkillType skill) {
    Simulation::Hero* hero = GetHero();
    if (hero == nullptr) {
        return;
    }
    // Reached when a channelled skill's clip ends, and again from FinishAnimation when another
    // clip, such as a hurt one, interrupted the pose. StopChannelAnimationFinished clears the
    // flag.
    hero->IsChanneling = true;
    PlaySound(CHANNEL_CHANNEL, SoundCategory::Skill, 1, "StartChannel_" + NameOf(skill));
    SetAnimationTrigger("StartChanneling" + NameOf(skill));
}

void HeroGameObject::StopChannelAnimationFinished() {
    Simulation::Hero* hero = GetHero();
    if (IsQuestOver() || hero == nullptr) {
        return;
    }
    ResetActiveAnimationTrigger();
    hero->IsChanneling = false;
    hero->SetState(CharacterState::Idle);
    // Comes last because it may set channelling or Charging again while the effect lives; setting
    // Idle after it would undo that.
    FinishAnimation();
}

void HeroGameObject::FinishAnimation() {
    Simulation::Hero* hero = GetHero();
    Simulation::GameWorld* world = CurrentWorld();
    // Runs before the null checks below, so held pick-ups are finished even without a hero or
    // world. Any clip that ends here finishes them, not just the pick-up's own, and after the
    // reset DoPickUpFrame ignores late events.
    if (PickUpGameObjects) {
        for (auto& pickUp : *PickUpGameObjects) {
            if (Engine::Node* node = pickUp.Get()) {
                PickUpFinished(*node);
            }
        }
        PickUpGameObjects.reset();
    }
    if (hero == nullptr || world == nullptr) {
        return;
    }
    const auto* current = DefinitionOf(CurrentSkill);
    if (current == nullptr) {
        return;
    }
    // Only effects that still live count: one that died in this step is gone at the next, and a
    // channelling pose started for it would never be stopped.
    if (current->IsChanneled && LiveSkillEffect(*world, CurrentSkill) != nullptr) {
        StartChanneling(CurrentSkill);
    }
    if (current->SkillType == SkillType::ShieldCharge &&
        LiveSkillEffect(*world, SkillType::ShieldCharge) != nullptr) {
        // Callers have usually just set Idle; this puts a hero whose shield charge still lives
        // back into Charging after the interruption.
        hero->SetState(CharacterState::Charging);
    }
}

// ---- pick-ups ----

void HeroGameObject::StartPickUp(std::vector<Engine::Handle<Engine::Node>> pickUpGameObjects) {
    Simulation::Hero* hero = GetHero();
    if (IsQuestOver() || hero == nullptr) {
        return;
    }
    PickUpGameObjects = std::move(pickUpGameObjects);
    hero->StartPickUp();
    // The channelling sound gives way to the pick-up. If the channelled effect is still alive when
    // the clip ends, FinishAnimation starts sound and pose again.
    SoundPlayerGameObjects.Stop(CHANNEL_CHANNEL, true);
    SetAnimationTrigger("PickUp");
}

void HeroGameObject::DoPickUpFrame(int frameNumber) {
    if (IsQuestOver() || !PickUpGameObjects) {
        return;
    }
    for (auto& pickUp : *PickUpGameObjects) {
        // Destroyed or inactive objects get no frames, but FinishAnimation still finishes the
        // inactive ones.
        if (Engine::Node* node = pickUp.Get(); node != nullptr && node->IsActive()) {
            PickUpDoFrame(*node, frameNumber);
        }
    }
}

void HeroGameObject::DoPickUpSound() {
    if (IsQuestOver()) {
        return;
    }
    PlaySound(CHANNEL_VOICE, SoundCategory::PickUp, 1, "");
}

void HeroGameObject::EndPickUp() {
    Simulation::Hero* hero = GetHero();
    if (IsQuestOver() || hero == nullptr) {
        return;
    }
    PlaySound(CHANNEL_PICKUP, SoundCategory::PickUp, 1, "Finish");
    // The simulation ends its pick-up before FinishAnimation releases the objects and possibly
    // restores channelling or Charging.
    hero->EndPickUp();
    FinishAnimation();
}

} // namespace Brindlemoor::GameObjects::CombatScene
