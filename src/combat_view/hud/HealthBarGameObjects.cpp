/*
 * Fills the fight's bars from the simulation and flashes notices about the hero. Callers push
 * numbers in through the SetValue methods, while the opponent's bar divides its work: DoUpdate
 * picks the face and shows or hides the card, and OnFrame refreshes the health and the attack
 * gauge. The notice line listens to hero events, and Priority decides which notice may take the
 * line until the blinking ends. A bar may lack parts, since its widget pointers are tested before
 * use.
 */
#include "combat_view/hud/HealthBarGameObjects.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "shell/widgets/Effects.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"
#include "support/ErrorLog.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

// The manager owns the world; the pointer is only borrowed, so it is fetched anew for each use and
// not stored.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

const Engine::Color BarRed{0.8F, 0.16F, 0.14F, 1};
const Engine::Color PoisonGreen{0.1F, 0.8F, 0.1F, 1};

// The share is capped at 1: 150 of 100 gives 1, and 30 of 120 gives 0.25.
float Fill(double value, double maximum) {
    // An empty maximum (a weasel's mana) shows an empty bar, not a division by zero.
    if (maximum <= 0) {
        return 0;
    }
    return static_cast<float>(std::min(value / maximum, 1.0));
}

} // namespace

// ---- the hero's bars ----

std::array<int, 2> HeroHealthBarGameObject::FaceIndices(Simulation::RodentType rodentType) {
    // The rows are indexed by the enum's numeric value, so their order has to follow the enum and
    // a new rodent type needs a row of its own. The type with value 2 gets frames 4 and 6.
    static constexpr std::array<std::array<int, 2>, 6> Faces{
        {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {8, 10}, {9, 11}}};
    return Faces[static_cast<std::size_t>(rodentType)];
}

void HeroHealthBarGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/quest_select/map_icons");
    if (!sheet || sheet->Count() == 0) {
        throw std::runtime_error("Could not find health bar face sprites");
    }
    Simulation::GameWorld* world = CurrentWorld();
    // Without a world or a hero the mouse's faces are used. The choice is made once, at creation.
    const auto rodent =
        world != nullptr && world->Hero ? world->Hero->RodentType : Simulation::RodentType::Mouse;
    const auto indices = FaceIndices(rodent);
    FaceSprites = {sheet->Frame(static_cast<std::size_t>(indices[0])),
                   sheet->Frame(static_cast<std::size_t>(indices[1]))};
}

void HeroHealthBarGameObject::SetValue(const Simulation::Hero& hero) {
    const float health = Fill(hero.Health, hero.MaxHealth);
    if (HealthForeground != nullptr) {
        HealthForeground->SetFillAmount(health);
        Simulation::GameWorld* world = CurrentWorld();
        // The tint is chosen again on each call, so the bar turns red again at the first call
        // after the poison effect has left the world.
        const bool poisoned =
            world != nullptr && world->GetSkillEffect(Simulation::EnemySkill::PoisonAttack) != nullptr;
        HealthForeground->Tint = poisoned ? PoisonGreen : BarRed;
    }
    if (HealthText != nullptr) {
        HealthText->SetText(Extensions::ToGameStringFormat(Extensions::RoundHalfEven(hero.Health)));
    }
    if (ManaForeground != nullptr) {
        ManaForeground->SetFillAmount(Fill(hero.Mana, hero.MaxMana));
    }
    if (ManaText != nullptr) {
        ManaText->SetText(Extensions::ToGameStringFormat(Extensions::RoundHalfEven(hero.Mana)));
    }
    if (Face != nullptr) {
        // Exactly half health already shows the hurt face; the healthy one needs more than half.
        Face->Picture = FaceSprites[health > 0.5F ? 0 : 1];
        Face->SetNativeSize();
    }
}

// ---- the opponent's bar ----

void BossHealthBarGameObject::OnCreated() {
    HeroEventGameObject::OnCreated();
    FaceSprites = Engine::Assets::Instance().LoadSheet("Images/Characters/Enemies/faces/big_faces");
    // Zero width hides the card without deactivating its node. DoUpdate restores the scale once an
    // enemy stands in front.
    GetNode().LocalScale = {0, 1};
}

void BossHealthBarGameObject::AddEvents(Simulation::Hero& hero) {
    // The event hands over a Battler; the cast holds because the subscription is made on a hero.
    HeroSubscriptions += hero.InFrontOpponentChanged.Connect(
        [this](Simulation::Battler& sender) { Hero_ValueChanged(static_cast<Simulation::Hero&>(sender)); });
}

void BossHealthBarGameObject::DoUpdate(Simulation::Hero& hero) {
    auto* enemy = dynamic_cast<Simulation::Enemy*>(hero.InFrontOpponent.Get());
    if (enemy == nullptr) {
        GetNode().LocalScale = {0, 1};
        return;
    }
    GetNode().LocalScale = {1, 1};
    // A sheet that was missing or empty at creation gets another try here.
    if (!FaceSprites || FaceSprites->Count() == 0) {
        FaceSprites = Engine::Assets::Instance().LoadSheet("Images/Characters/Enemies/faces/big_faces");
    }
    if (Face != nullptr && FaceSprites && enemy->FaceIndex >= 0 &&
        static_cast<std::size_t>(enemy->FaceIndex) < FaceSprites->Count()) {
        Face->Picture = FaceSprites->Frame(static_cast<std::size_t>(enemy->FaceIndex));
        Face->SetNativeSize();
    }
    // An image without a sprite would show as a blank square.
    if (Face != nullptr) {
        Face->SetEnabled(Face->Picture.IsValid());
    }
}

void BossHealthBarGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    Simulation::Hero* hero = CurrentHero();
    auto* enemy = hero != nullptr ? dynamic_cast<Simulation::Enemy*>(hero->InFrontOpponent.Get()) : nullptr;
    // With nobody in front the gauge rests full and white, and the health widgets are left alone
    // because the card is collapsed.
    if (enemy == nullptr) {
        if (AttackForeground != nullptr) {
            AttackForeground->SetFillAmount(1);
            AttackForeground->Tint = Engine::Color::White();
        }
        return;
    }
    if (HealthForeground != nullptr) {
        HealthForeground->SetFillAmount(Fill(enemy->Health, enemy->MaxHealth));
    }
    if (HealthText != nullptr) {
        // Rounded down, unlike the hero's number: 12.9 is passed on as 12.
        HealthText->SetText(Extensions::ToGameStringFormat(std::floor(enemy->Health)));
    }
    if (AttackForeground != nullptr) {
        const double perSecond = enemy->AttacksPerSecond;
        // AttackDelay is the time left until the next attack, so the gauge fills as it runs down.
        // At 2 attacks per second the interval is 0.5: a delay of 0.5 gives 0, 0.125 gives 0.75
        // and 0 gives 1. A rate of zero shows a full gauge and avoids the division.
        AttackForeground->SetFillAmount(
            perSecond > 0 ? static_cast<float>((1 / perSecond - enemy->AttackDelay) * perSecond) : 1);
        // The chance moves the tint from red to green: 0.25 gives 0.75 red and 0.25 green. The
        // clamp keeps both parts between 0 and 1.
        const auto chance = static_cast<float>(std::clamp(enemy->GetHitChance(hero, 1, 1), 0.0, 1.0));
        AttackForeground->Tint = {1 - chance, chance, 0, 1};
    }
}

// ---- plain bars ----

void HealthBarGameObject::SetValue(double maxValue, double value) {
    if (Foreground != nullptr) {
        Foreground->SetFillAmount(Fill(value, maxValue));
    }
    if (Text != nullptr) {
        Text->SetText(Extensions::ToGameStringFormat(std::floor(value)));
    }
}

// The arguments come in the opposite order to HealthBarGameObject::SetValue. Both are doubles, so
// the compiler does not notice a swap.
void ProgressBarGameObject::SetValue(double value, double maxValue) {
    try {
        if (Foreground == nullptr) {
            // Thrown only to reach the handler below, so that a missing foreground is logged and
            // the caller carries on.
            throw std::logic_error("a progress bar without its foreground");
        }
        Foreground->SetFillAmount(Fill(value, maxValue));
    } catch (const std::exception& failure) {
        Managers::ExceptionManager::HandleException("ProgressBarGameObject.SetValue", failure);
    }
}

// ---- notices ----

bool MobileNotificationGameObject::IsLegacyBonusReached(const Simulation::Hero& hero) {
    // Banked points and carried orbs count together, and an exact match is enough: if the next
    // level requires 500, then 420 points and 80 orbs reach it.
    const double level = hero.GetReincarnationLevel(hero.RodentType);
    const double points = hero.GetReincarnationPoints(hero.RodentType);
    // The next legacy level is the one reincarnating pays for.
    return Managers::StatsManager::Instance().GetReincarnationPointsRequiredForLevel(
               level + 1, hero.RodentType) <= points + hero.Orbs;
}

bool MobileNotificationGameObject::CanCraftSomething(const Simulation::Hero& hero) {
    for (const auto slot : EnumValues<Simulation::EquipSlot>()) {
        if (hero.CanCraftItem(slot)) {
            return true;
        }
    }
    return false;
}

void MobileNotificationGameObject::AddEvents(Simulation::Hero& hero) {
    // A level-up outranks the other notices and has no condition. The other two look at Priority
    // before calling their checks, which spares the work while an equal or higher notice holds the
    // line; Notify tests it again.
    HeroSubscriptions += hero.LevelChanged.Connect(
        [this](Simulation::Hero&) { Notify(LevelUpPriority, true, "UI", "Text_LevelUpNotification"); });
    HeroSubscriptions += hero.OrbsChanged.Connect([this](Simulation::Hero& sender) {
        if (Priority < LegacyPriority) {
            Notify(LegacyPriority, IsLegacyBonusReached(sender), "RODENT", "LegacyBonusGained");
        }
    });
    HeroSubscriptions += hero.CraftingMaterialsPickedUp.Connect(
        [this](Simulation::Hero& sender, const Simulation::CraftingMaterialEventArgs&) {
            if (Priority < CraftingPriority) {
                Notify(CraftingPriority, CanCraftSomething(sender), "UI", "Text_CraftingAvailable");
            }
        });
    if (FlashingText != nullptr) {
        // Back at 0, the line is open to every notice again.
        FlashEnded = FlashingText->FlashingFinished.Connect([this] { Priority = 0; });
    }
}

void MobileNotificationGameObject::RemoveEvents(Simulation::Hero& hero) {
    HeroEventGameObject::RemoveEvents(hero);
    FlashEnded.Disconnect();
}

void MobileNotificationGameObject::Notify(float priority, bool condition, const char* category,
                                          const char* key) {
    // A notice that has nothing to say leaves the priority alone, so that later notices still show.
    if (Priority >= priority || !condition) {
        return;
    }
    Priority = priority;
    if (FlashingText == nullptr) {
        return;
    }
    if (FlashingText->Text != nullptr) {
        if (const auto* translator = Managers::TranslationManager::Instance().Translator()) {
            FlashingText->Text->SetText(translator->Translate(category, key, 0, 0));
        }
    }
    // The text is shown at once and hidden five times, a quarter of a second per step: the last
    // hiding comes after about 2.25 seconds and FlashingFinished after 2.5. Flash ignores a call
    // during a blinking, so a higher notice takes over the text for the blinks that remain.
    FlashingText->Flash(0.25F, 5);
}

} // namespace Brindlemoor::GameObjects::CombatScene
