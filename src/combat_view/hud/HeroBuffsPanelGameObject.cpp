/*
 * Keeps a grid of buff icons in step with the skills in force. The start and end events of the
 * hero's active skills and of the world's skill effects lead to AddIcon and RemoveIcon, which
 * change the list and call Layout; OnFrame then drains the bars. An icon's MaxValue is the shared
 * reference: AddIcon sets it from the active time, the effect's lifetime or the ally's health,
 * OnFrame fills it in later if it was still 0, and the bar shows the current value divided by it.
 */
#include "combat_view/hud/HeroBuffsPanelGameObject.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Construct.h"
#include "simulation/characters/Hero.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"

#include <algorithm>
#include <stdexcept>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Gives null for an unknown skill as well as for one that is no buff, so callers need only one
// test to ignore both.
const Simulation::SkillDefinition* BuffDefinition(Simulation::SkillType skill) {
    const Simulation::SkillDefinition* definition =
        Managers::StatsManager::Instance().GetSkillDefinition(skill);
    return definition != nullptr && definition->IsBuff ? definition : nullptr;
}

// The live effect of a buff that has an effect logic, if there is one.
std::shared_ptr<Simulation::SkillEffect> LiveEffect(const Simulation::SkillDefinition& definition) {
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || !definition.SkillEffectLogic) {
        return nullptr;
    }
    return world->GetSkillEffect(definition.SkillType);
}

// Null when the effect's battler is not a Construct, in which case health says nothing about how
// long the buff lasts.
Simulation::Construct* Ally(const Simulation::SkillEffect& effect) {
    return dynamic_cast<Simulation::Construct*>(effect.Battler.Get());
}

} // namespace

void HeroBuffsPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    BuffIcons.clear();
    SkillSprites = Engine::Assets::Instance().LoadSheet("Images/UI/skills_active");
    if (!SkillSprites || SkillSprites->Count() == 0) {
        throw std::runtime_error("Could not find skill icon sprite");
    }
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || !world->Hero) {
        return;
    }
    auto add = [this](auto&, const Simulation::SkillTypeEventArgs& args) { AddIcon(args.SkillType); };
    auto remove = [this](auto&, const Simulation::SkillTypeEventArgs& args) { RemoveIcon(args.SkillType); };
    // One skill may be announced by both sources. The second start finds the icon through Find and
    // only refreshes it; the first end takes the icon away, and a second one finds nothing and
    // returns.
    Subscriptions += world->Hero->SkillActiveTimeStarted.Connect(add);
    Subscriptions += world->SkillEffectAdded.Connect(add);
    Subscriptions += world->Hero->SkillActiveTimeEnded.Connect(remove);
    Subscriptions += world->SkillEffectRemoved.Connect(remove);
}

void HeroBuffsPanelGameObject::OnDestroyed() {
    Subscriptions.Clear();
}

HeroBuffIconGameObject* HeroBuffsPanelGameObject::Find(Simulation::SkillType skill) {
    for (auto& handle : BuffIcons) {
        if (HeroBuffIconGameObject* icon = handle.Get(); icon != nullptr && icon->SkillType == skill) {
            return icon;
        }
    }
    return nullptr;
}

void HeroBuffsPanelGameObject::AddIcon(Simulation::SkillType skill) {
    const Simulation::SkillDefinition* definition = BuffDefinition(skill);
    Simulation::GameWorld* world = CurrentWorld();
    if (definition == nullptr || world == nullptr || !world->Hero) {
        return;
    }
    HeroBuffIconGameObject* icon = Find(skill);
    // At most one icon is made for a skill; a repeated start skips this block but still gets a new
    // MaxValue below.
    if (icon == nullptr) {
        Engine::Node* node = Engine::Runtime::Instance().Instantiate(Prefab, GetNode());
        icon = node != nullptr ? node->Get<HeroBuffIconGameObject>() : nullptr;
        if (icon == nullptr) {
            return;
        }
        icon->SkillType = skill;
        if (auto* image = node->Get<Engine::Image>(); image != nullptr && SkillSprites) {
            // The skill's numeric value is its frame in the sheet, so the sheet's order has to
            // follow the enum.
            image->Picture = SkillSprites->Frame(static_cast<std::size_t>(skill));
        }
        BuffIcons.emplace_back(icon);
    }
    icon->MaxValue = world->Hero->SkillActiveTime[skill];
    // An effect's own lifetime takes precedence over the hero's active time. An effect without one
    // is measured by its ally's health, if it has an ally.
    if (auto effect = LiveEffect(*definition)) {
        if (effect->TimeToLive > 0) {
            icon->MaxValue = effect->TimeToLive;
        } else if (Simulation::Construct* ally = Ally(*effect)) {
            icon->MaxValue = ally->Health;
        }
    }
    // Without a full value there is nothing to measure against. OnFrame shows the bar again once
    // MaxValue is no longer 0.
    if (icon->MaxValue == 0 && icon->ProgressBar != nullptr) {
        icon->ProgressBar->GetNode().SetActive(false);
    }
    Layout();
}

void HeroBuffsPanelGameObject::RemoveIcon(Simulation::SkillType skill) {
    if (BuffDefinition(skill) == nullptr) {
        return;
    }
    HeroBuffIconGameObject* icon = Find(skill);
    if (icon == nullptr) {
        return;
    }
    // Deactivated first, so that the icon is out of sight whenever the destruction takes effect.
    icon->GetNode().SetActive(false);
    icon->GetNode().Destroy();
    // Matches the icon whether or not its handle still resolves after Destroy, and sweeps out
    // other dead handles on the way.
    std::erase_if(BuffIcons, [icon](const Engine::Handle<HeroBuffIconGameObject>& handle) {
        return handle.Get() == icon || !handle;
    });
    Layout();
}

void HeroBuffsPanelGameObject::Layout() {
    int i = 0;
    for (auto& handle : BuffIcons) {
        HeroBuffIconGameObject* icon = handle.Get();
        if (icon == nullptr) {
            continue;
        }
        if (auto* rect = icon->GetNode().Get<Engine::UiRect>()) {
            // Two columns filled from right to left, then downwards; i / 2 is meant as a
            // whole-number division. Icon 0 goes to (-10, -10), icon 1 to (-95, -10) and icon 3 to
            // (-95, -105). Dead handles do not advance i, so they leave no gap.
            rect->SetAnchoredPosition(
                {static_cast<float>(i % 2) * -85.0F - 10, static_cast<float>(i / 2) * -95.0F - 10});
            rect->SetSize({75, 75});
        }
        icon->GetNode().LocalScale = {1, 1};
        ++i;
    }
}

void HeroBuffsPanelGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || !world->Hero) {
        return;
    }
    for (auto& handle : BuffIcons) {
        HeroBuffIconGameObject* icon = handle.Get();
        const Simulation::SkillDefinition* definition =
            icon != nullptr ? Managers::StatsManager::Instance().GetSkillDefinition(icon->SkillType)
                            : nullptr;
        if (definition == nullptr) {
            continue;
        }
        const auto effect = LiveEffect(*definition);
        // Covers an effect whose lifetime or ally was not yet known when the icon was added.
        if (icon->MaxValue == 0 && effect) {
            if (effect->TimeToLive > 0) {
                icon->MaxValue = effect->TimeToLive;
            } else if (Simulation::Construct* ally = Ally(*effect)) {
                icon->MaxValue = ally->MaxHealth;
            }
        }
        // The state is compared first, so SetActive is called only on a change.
        if (icon->ProgressBar != nullptr &&
            icon->ProgressBar->GetNode().IsSelfActive() != (icon->MaxValue != 0)) {
            icon->ProgressBar->GetNode().SetActive(icon->MaxValue != 0);
        }
        if (icon->MaxValue <= 0) {
            continue;
        }
        // The remaining active time is the default. A running effect counts down from the full
        // value, so 30 with 12 seconds alive leaves 18 and a bar at 0.6; an ally with 40 of 100
        // health gives 0.4.
        double current = world->Hero->SkillActiveTime[icon->SkillType];
        if (effect) {
            if (effect->TimeAlive > 0) {
                current = icon->MaxValue - effect->TimeAlive;
            } else if (Simulation::Construct* ally = Ally(*effect)) {
                current = ally->Health;
            }
        }
        if (icon->ProgressBar != nullptr) {
            icon->ProgressBar->SetFillAmount(static_cast<float>(std::min(current / icon->MaxValue, 1.0)));
        }
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene
