/*
 * Shows the six skills of the current hero's rodent: icon buttons, texts for single facts and a
 * details panel that ties them together. A skill is named by its index within the rodent, and
 * SkillAt turns that into the skill itself. A click on a button calls SetSkill, which passes the
 * index to each text and has it refreshed. Level and use texts also subscribe to the hero's
 * signals, so they follow changes without a new click.
 */
#include "panels/skills/SkillPanelGameObjects.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/state/GameWorld.h"
#include "simulation/stats/SkillBonusValues.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <cmath>
#include <stdexcept>

namespace Brindlemoor::GameObjects::CombatScene::SkillPanel {

namespace {

using Managers::StatsManager;
using Simulation::SkillType;

const Simulation::TranslationContainer* Translator() {
    return Managers::TranslationManager::Instance().Translator();
}

// Null both without a world and in a world without a hero; callers check before they use it.
Simulation::Hero* CurrentHero() {
    const auto& world = Managers::GameWorldManager::Instance().GameWorld;
    return world == nullptr ? nullptr : world->Hero.get();
}

// The skill at an index of the hero's rodent; an index outside the six is an error.
SkillType SkillAt(const Simulation::Hero& hero, int index) {
    // Throws instead of clamping, so a wrongly wired index shows up at once. Callers that may hold
    // a bad index, such as the button's OnEnabled, test the range first.
    if (index < 0 || index >= 6) {
        throw std::out_of_range("Skill index outside the rodent's six skills: " + std::to_string(index));
    }
    return StatsManager::Instance().SkillForRodentAndIndex(hero.RodentType, index);
}

// Checks against the list's real length, unlike SkillAt with its fixed six, because it indexes the
// list directly.
const Simulation::SkillDefinition& DefinitionAt(const Simulation::Hero& hero, int index) {
    const auto& skills = StatsManager::Instance().GetSkillsForRodent(hero.RodentType);
    if (index < 0 || static_cast<std::size_t>(index) >= skills.size()) {
        throw std::out_of_range("Skill index outside the rodent's six skills: " + std::to_string(index));
    }
    return skills[static_cast<std::size_t>(index)];
}

std::string Number(double value) {
    return Extensions::ToGameStringFormat(value);
}

Engine::Text* OwnText(const BaseGameObject& object) {
    return object.GetNode().Get<Engine::Text>();
}

} // namespace

// Fills the skill's text with the hero's present numbers, or names the level it requires while it
// is still at level 0. Gives an empty string when there is no translator.
std::string SkillDescription(const Simulation::Hero& hero, int index) {
    const auto* translator = Translator();
    if (translator == nullptr) {
        return {};
    }
    const SkillType skill = SkillAt(hero, index);
    const double level = hero.GetSkillLevel(skill);
    // Leaves before any bonus is worked out: a skill at level 0 is described only by its
    // requirement.
    if (level == 0) {
        return translator->TranslateWithReplacements(
            "UI", "Text_Required_Level", 0, 0, {"{Value}", Number(DefinitionAt(hero, index).RequiredLevel)});
    }
    const Simulation::SkillBonusValues bonus = hero.GetSkillBonus(skill);
    Simulation::Replacements pairs;
    // Every bonus value is offered in several forms under its own number, and the translated text
    // uses those it needs. With a weapon damage of 200 and a first bonus of 35.5, {Value0} is
    // 35.5, {IntValue0} is 35 and {WeaponDamage0} is 200 * 35.5 * 0.01 = 71.
    for (std::size_t i = 0; i < bonus.size(); ++i) {
        const double b = bonus[i];
        const std::string n = std::to_string(i);
        pairs.insert(pairs.end(),
                     {"{Value" + n + "}", Number(b), "{IntValue" + n + "}",
                      std::to_string(static_cast<long long>(std::trunc(b))), "{WeaponDamage" + n + "}",
                      Number(Extensions::RoundHalfEven(hero.WeaponDamage * b * 0.01)),
                      "{SkillPower" + n + "}", Number(Extensions::RoundHalfEven(hero.SkillPower * b * 0.01)),
                      "{MaxHealth" + n + "}", Number(Extensions::RoundHalfEven(hero.MaxHealth * b * 0.01))});
    }
    // The bonus is a fraction added on top of the base time: 10 with a bonus of 0.2 becomes 12.
    const double activeTime = StatsManager::Instance().GetSkillActiveTime(skill);
    pairs.insert(pairs.end(),
                 {"{ActiveTime}", Number(activeTime + activeTime * hero.GetSkillActiveTimeBonus())});
    return translator->TranslateWithReplacements("SKILLS", "Skill_Stats", 0, static_cast<int>(skill), pairs);
}

// ---- the buttons ----

void SkillButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        // Reads Index and the panel at the time of the click, so either may be set after this
        // listener is installed.
        button->SetListener([this] {
            if (SkillDetailsPanel != nullptr) {
                SkillDetailsPanel->SetSkill(Index);
            }
        });
    }
    const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/skills_active");
    if (!sheet || sheet->Count() == 0) {
        throw std::runtime_error("Could not find skill icon sprite");
    }
    const Simulation::Hero* hero = CurrentHero();
    // Without a hero the icons of rodent 0 are used, so the button still has a picture.
    const int rodent = hero == nullptr ? 0 : static_cast<int>(hero->RodentType);
    // The sheet holds six icons a rodent, one rodent after the other: index 3 of rodent 2 is frame
    // 3 + 12 = 15. Index has to be set before this runs, as the picture is chosen here once.
    const auto frame = static_cast<std::size_t>(Index + 6 * rodent);
    if (Icon != nullptr && frame < sheet->Count()) {
        Icon->Picture = sheet->Frame(frame);
    }
}

void SkillButtonGameObject::OnEnabled() {
    const Simulation::Hero* hero = CurrentHero();
    // The range test comes before SkillAt, which would throw for a button without a valid index.
    if (Icon != nullptr && hero != nullptr && Index >= 0 && Index < 6) {
        // Grey marks a skill at level 0. It is worked out anew each time the button is enabled.
        Icon->Grey = hero->GetSkillLevel(SkillAt(*hero, Index)) == 0;
    }
}

// ---- the texts ----

void SkillNameTextGameObject::DoTranslation() {
    const auto* translator = Translator();
    const Simulation::Hero* hero = CurrentHero();
    Engine::Text* text = OwnText(*this);
    if (translator == nullptr || hero == nullptr || text == nullptr) {
        return;
    }
    const SkillType skill = SkillAt(*hero, Index);
    // The name stays hidden behind the "unknown" text until the skill has a level.
    text->SetText(hero->GetSkillLevel(skill) == 0
                      ? translator->Translate("UI", "Text_Unknown")
                      : translator->Translate("SKILLS", "Skill_Titles", 0, static_cast<int>(skill)));
}

void SkillMoreTimesTextGameObject::DoTranslation() {
    const auto* translator = Translator();
    const Simulation::Hero* hero = CurrentHero();
    Engine::Text* text = OwnText(*this);
    if (translator == nullptr || hero == nullptr || text == nullptr) {
        return;
    }
    const bool learned = hero->GetSkillLevel(SkillAt(*hero, Index)) != 0;
    text->SetText(translator->Translate("UI", learned ? "Text_MoreTimes" : "Text_Unknown"));
}

// The subscription is kept in HeroSubscriptions, since the handler holds a bare pointer to this
// object and must not be called after it is gone.
void SkillLevelTextBase::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.SkillLevelChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
}

// The texts contain translated words, so a translation pass simply repeats the hero update.
// SetSkill depends on this too, as its way to refresh a text after changing the index.
void SkillLevelTextBase::DoTranslation() {
    if (Simulation::Hero* hero = CurrentHero()) {
        DoUpdate(*hero);
    }
}

void SkillLevelTextGameObject::DoUpdate(Simulation::Hero& hero) {
    const auto* translator = Translator();
    Engine::Text* text = OwnText(*this);
    if (translator == nullptr || text == nullptr) {
        return;
    }
    text->SetText(translator->TranslateWithReplacements(
        "UI", "Text_Level_Value", 0, 0, {"{Value}", Number(hero.GetSkillLevel(SkillAt(hero, Index)))}));
}

void SkillManaCostTextGameObject::DoUpdate(Simulation::Hero& hero) {
    const auto* translator = Translator();
    Engine::Text* text = OwnText(*this);
    if (translator == nullptr || text == nullptr) {
        return;
    }
    const double cost = hero.GetSkillManaCost(SkillAt(hero, Index));
    // A cost of zero or less clears the text rather than showing a cost of 0.
    text->SetText(cost <= 0 ? std::string()
                            : translator->TranslateWithReplacements("UI", "Text_ManaCost", 0, 0,
                                                                    {"{Value}", Number(cost)}));
}

void SkillDescriptionTextGameObject::DoUpdate(Simulation::Hero& hero) {
    if (Engine::Text* text = OwnText(*this)) {
        text->SetText(SkillDescription(hero, Index));
    }
}

// Listens for uses of a skill, as the number shown falls with each use counted.
void SkillUseTimesTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions += hero.SkillUseChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
}

// Changes the index and redraws in one go; without a hero the index is still kept for the next
// update.
void SkillUseTimesTextGameObject::SetIndex(int index) {
    Index = index;
    if (Simulation::Hero* hero = CurrentHero()) {
        DoUpdate(*hero);
    }
}

void SkillUseTimesTextGameObject::DoUpdate(Simulation::Hero& hero) {
    Engine::Text* text = OwnText(*this);
    if (text == nullptr) {
        return;
    }
    const SkillType skill = SkillAt(hero, Index);
    // Uses still needed for one more level, rounded down: a cost of 25.5 with 10 uses made shows
    // 15.
    text->SetText(Number(std::floor(hero.GetSkillUpgradeCost(skill, 1) - hero.SkillUses[skill])));
}

// ---- the details ----

void SkillDetailsPanelGameObject::SetSkill(int index) {
    Simulation::Hero* hero = CurrentHero();
    if (hero == nullptr) {
        return;
    }
    Index = index;
    (void)DefinitionAt(*hero, index);
    // Generic because the texts are of different classes that share an Index and DoTranslation.
    // The index must be set first, as DoTranslation reads it; a text the screen doesn't have is
    // skipped.
    const auto show = [index](auto* text) {
        if (text != nullptr) {
            text->Index = index;
            text->DoTranslation();
        }
    };
    show(NameText);
    show(LevelText);
    show(DescriptionText);
    show(ManaCostText);
    // Decides only about the use counters: name, level, description and mana cost are shown for
    // skills the hero doesn't own as well.
    const bool owned = hero->OwnsSkill(SkillAt(*hero, index));
    if (UsesPanel != nullptr) {
        UsesPanel->SetActive(owned);
    }
    if (MoreTimesText != nullptr) {
        MoreTimesText->GetNode().SetActive(owned);
        if (owned) {
            show(MoreTimesText);
        }
    }
    // Hidden along with the rest for a skill not owned, and its index is then left as it was. When
    // owned, SetIndex takes the place of the helper above.
    if (UseTimeText != nullptr) {
        UseTimeText->GetNode().SetActive(owned);
        if (owned) {
            UseTimeText->SetIndex(index);
        }
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene::SkillPanel
