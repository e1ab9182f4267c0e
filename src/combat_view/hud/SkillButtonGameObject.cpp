/*
 * Binds one HUD button to one hero skill. Creation picks the skill from the hero's rodent type and
 * Index, the hero's level event leads to a redraw, and OnFrame polls cooldown, outline, usability
 * and input. A click and the input action both end in DoSkill, which stops what is running or
 * hands the start to the HeroGameObject callback. Ready holds back redraws and frame work until
 * the skill is known. DoUpdate sets TextGrowDirection on a level change, and OnFrame uses it to
 * animate the number.
 */
#include "combat_view/hud/SkillButtonGameObject.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"

#include <cmath>
#include <stdexcept>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

const Engine::Color ChannelBlue{0.25F, 0.55F, 1, 1};

} // namespace

Engine::Button* SkillButtonGameObject::OwnButton() const {
    return GetNode().Get<Engine::Button>();
}

void SkillButtonGameObject::OnCreated() {
    HeroEventGameObject::OnCreated();
    if (ActiveOutline != nullptr) {
        ActiveOutline->Tint = Engine::Color::White();
    }
    Simulation::Hero* hero = CurrentHero();
    // Without a hero, Ready stays false, so redraws and frames do nothing.
    if (hero == nullptr) {
        return;
    }
    RodentType = hero->RodentType;
    SkillType = Managers::StatsManager::Instance().SkillForRodentAndIndex(RodentType, Index);
    // Stored before the DoUpdate below, so the first redraw sees no change and the number does not
    // swell on creation.
    CurrentSkillLevel = hero->GetSkillLevel(SkillType);
    const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/skills_active");
    if (!sheet || sheet->Count() == 0) {
        throw std::runtime_error("Could not find skill icon sprite");
    }
    if (auto* image = GetNode().Get<Engine::Image>()) {
        // The sheet holds six icons in a row for each rodent type: type value 1 with Index 2 takes
        // frame 8.
        image->Picture = sheet->Frame(static_cast<std::size_t>(Index + static_cast<int>(RodentType) * 6));
    }
    if (Engine::Button* button = OwnButton()) {
        button->SetInteractable(false);
        button->SetListener([this] { DoSkill(); });
    }
    // Must precede DoUpdate, which returns at once while this is false.
    Ready = true;
    DoUpdate(*hero);
}

void SkillButtonGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.SkillLevelChanged.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
}

void SkillButtonGameObject::DoUpdate(Simulation::Hero& hero) {
    // The base redraws once before the button knows its skill.
    if (!Ready) {
        return;
    }
    const float scale = hero.OwnsSkill(SkillType) ? 1.0F : 0.0F;
    GetNode().LocalScale = {scale, scale};
    const double level = hero.GetSkillLevel(SkillType);
    if (LevelText != nullptr) {
        LevelText->SetText(level > 0 ? Extensions::ToGameStringFormat(level) : "");
    }
    // Any difference starts the swell, a drop in level as much as a rise.
    if (level != CurrentSkillLevel) {
        TextGrowDirection = 1;
        CurrentSkillLevel = level;
    }
}

void SkillButtonGameObject::OnFrame(const Engine::FrameTime& time) {
    Simulation::GameWorld* world = CurrentWorld();
    Simulation::Hero* hero = CurrentHero();
    if (!Ready || world == nullptr || hero == nullptr || world->IsPaused) {
        return;
    }
    const double cooldown = hero->GetCooldownAmount(SkillType);
    if (CooldownImage != nullptr) {
        // The fill is the share still to wait: 3 left of 12 gives 0.25. A cooldown of 0 skips the
        // division and shows an empty overlay.
        CooldownImage->SetFillAmount(
            cooldown > 0 ? static_cast<float>(hero->SkillCoolDowns[SkillType] / cooldown) : 0);
    }
    if (ActiveOutline != nullptr) {
        ActiveOutline->Tint = hero->SkillActiveTime[SkillType] > 0 ? OutlineColor : Engine::Color::White();
    }
    bool usable = hero->CanPerformSkill(SkillType);
    const Simulation::SkillDefinition* definition =
        Managers::StatsManager::Instance().GetSkillDefinition(SkillType);
    // A running channel keeps the button pressable whatever CanPerformSkill says, because the next
    // press is what ends it. The blue replaces the tint set just above, so this must come after
    // it.
    if (definition != nullptr && definition->IsChanneled && world->GetSkillEffect(SkillType)) {
        if (ActiveOutline != nullptr) {
            ActiveOutline->Tint = ChannelBlue;
        }
        usable = true;
    }
    if (SkillType == Simulation::SkillType::ShieldCharge &&
        hero->State == Simulation::CharacterState::Charging) {
        usable = true;
    }
    if (Engine::Button* button = OwnButton()) {
        button->SetInteractable(usable);
    }
    if (usable && Engine::Input::Instance().GetPlayer().GetButtonDown(InputAction)) {
        DoSkill();
    }
    if (TextGrowDirection != 0 && LevelText != nullptr) {
        // The step is cut to whole units: speed 240 and a Delta of 0.02 make 4.8, so the size
        // moves by 4.
        double size = LevelText->FontSize + std::trunc(TextGrowSpeed * time.Delta * TextGrowDirection);
        // The number grows to the maximum, turns round there, and stops with direction 0 at the
        // minimum. The lower bound is tested only while shrinking, since growth may start from
        // that very size.
        if (size >= MaxTextSize) {
            size = std::trunc(MaxTextSize);
            TextGrowDirection = -1;
        }
        if (TextGrowDirection == -1 && size <= MinTextSize) {
            size = std::trunc(MinTextSize);
            TextGrowDirection = 0;
        }
        LevelText->FontSize = static_cast<float>(size);
    }
}

void SkillButtonGameObject::DoSkill() {
    Simulation::GameWorld* world = CurrentWorld();
    Simulation::Hero* hero = CurrentHero();
    const Simulation::SkillDefinition* definition =
        Managers::StatsManager::Instance().GetSkillDefinition(SkillType);
    if (world == nullptr || hero == nullptr || definition == nullptr) {
        return;
    }
    // Stopping comes before starting: a press that ends a channel or a charge returns, so it
    // cannot start the skill again.
    if (definition->IsChanneled) {
        if (auto effect = world->GetSkillEffect(definition->SkillType)) {
            effect->Die();
            return;
        }
    }
    if (SkillType == Simulation::SkillType::ShieldCharge &&
        hero->State == Simulation::CharacterState::Charging) {
        hero->SetState(Simulation::CharacterState::StopCharging);
        return;
    }
    // A placed skill lands Range ahead of the hero: position 100, Range 5 and direction -1 give
    // 95.
    if (definition->IsPlaced) {
        SkillY = 0;
        SkillX = hero->TransformedPosition + definition->Range * static_cast<float>(hero->WalkingDirection);
    }
    // Checked again because a click reaches this method without passing OnFrame's test. An empty
    // callback would throw if called.
    if (hero->CanPerformSkill(SkillType) && HeroGameObject) {
        HeroGameObject(SkillType, Index, SkillX, SkillY);
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene
