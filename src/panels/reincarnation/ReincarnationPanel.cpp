/*
 * Reckons how far a hero's points and orbs reach in reincarnation levels, and shows the result in
 * texts and figures that are redrawn when the orbs change. SimulateLevels is the shared core: the
 * bonus text uses the level reached, the orbs text what is missing for the next one. A choice
 * travels from a button's OnClick to the details panel's SetRodentType, which draws its own texts
 * and then passes the type on to ConsumeText. The hero is only read here; no points or orbs are
 * spent.
 */
#include "panels/reincarnation/ReincarnationPanel.h"

#include "engine/animation/Puppet.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <cmath>

namespace Brindlemoor::GameObjects::CombatScene::ReincarnationPanel {
namespace {

using Simulation::RodentType;

const Engine::Color Green{0, 1, 0, 1};
const Engine::Color White{1, 1, 1, 1};
const Engine::Color Black{0, 0, 0, 1};

// Levels the points may pay for in one reckoning. Each level costs a little more than the one before, so
// the orbs of any life end long before; the bound keeps absurd amounts of orbs from stalling a frame.
constexpr int MaximumLevelsReckoned = 1000000;

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// With no world loaded, a type counts as locked.
bool IsAvailable(RodentType rodentType) {
    const auto* world = CurrentWorld();
    return world != nullptr && world->IsRodentAvailable(rodentType);
}

void SetText(Engine::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

Engine::Text* OwnTextOr(Engine::Text* text, const Engine::Node& node) {
    return text != nullptr ? text : FindOwnText(node);
}

} // namespace

// Suppose levels 4, 5 and 6 require 10, 11 and 12, and 25 points start from level 3. Levels 4 and
// 5 are paid, leaving 15 and then 4; level 6 is not, so the result is NextLevel 6, Required 12,
// PointsLeft 4. NextLevel is thus one above the last level paid, even when nothing could be paid.
LevelSimulation SimulateLevels(RodentType rodentType, double level, double points) {
    const auto& stats = Managers::StatsManager::Instance();
    for (int reckoned = 0;; ++reckoned) {
        level += 1;
        const double required = stats.GetReincarnationPointsRequiredForLevel(level, rodentType);
        // A requirement of nothing (or no number at all) would pay for levels without end.
        if (points < required || !(required > 0) || reckoned >= MaximumLevelsReckoned) {
            return {.NextLevel = level, .Required = required, .PointsLeft = points};
        }
        points -= required;
    }
}

// ---- a rodent type's button ----

void ReincarnationPanelGameObject::OnClick() {
    // A click on a locked type changes nothing, so the details keep showing the earlier choice.
    if (ReincarnationDetailsPanel != nullptr && IsAvailable(RodentType)) {
        ReincarnationDetailsPanel->SetRodentType(RodentType);
    }
}

// ---- the figure ----

void HeroImageGameObject::OnCreated() {
    // The figure is looked up before the base class runs, so an update set off from there already
    // finds it.
    if (Image == nullptr) {
        Image = GetNode().FindInDescendants<Engine::Puppet>(true);
    }
    HeroEventGameObject::OnCreated();
}

void HeroImageGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.OrbsChanged.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
}

void HeroImageGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    // The hero is not needed: whether a type is locked is known by the world.
    if (Image != nullptr) {
        Image->Tint = IsAvailable(RodentType) ? White : Black;
    }
}

// ---- the bonus texts ----

void ReincarnationBonusTextGameObject::AddEvents(Simulation::Hero& hero) {
    // The difference counts the hero's orbs, so it goes stale with each change of them.
    HeroSubscriptions +=
        hero.OrbsChanged.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
}

void ReincarnationBonusTextGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    DoTranslation();
}

void ReincarnationBonusTextGameObject::DoTranslation() {
    Engine::Text* text = OwnTextOr(Text, GetNode());
    const Simulation::Hero* hero = CurrentHero();
    // Without a hero the text keeps what it showed before.
    if (text == nullptr || hero == nullptr) {
        return;
    }
    text->GetNode().LocalScale = {1, 1};
    text->Tint = Green;
    const auto& stats = Managers::StatsManager::Instance();
    const double level = hero->GetReincarnationLevel(RodentType);
    const double bonus = stats.GetReincarnationBonus(level, RodentType);
    if (RodentType == hero->RodentType) {
        // The orbs count only towards the hero's own type, which is why this branch alone adds
        // them to the points.
        const double points = hero->GetReincarnationPoints(RodentType) + hero->Orbs;
        // The highest level the points pay for is the one below where the reckoning stops.
        const double reached = SimulateLevels(RodentType, level, points).NextLevel - 1;
        // Starting at level 3 with NextLevel 6, the level reached is 5, and the difference is the
        // bonus at 5 less the bonus at 3. If no level is paid, both levels are the same and the
        // difference is zero.
        const double grown = stats.GetReincarnationBonus(reached, RodentType);
        text->SetText(Extensions::ToGameStringFormat(IsDifference ? grown - bonus : bonus));
        return;
    }
    text->Tint = White;
    if (!IsAvailable(RodentType)) {
        text->SetText("???");
    } else {
        // Another unlocked type gains nothing from this life's orbs in this reckoning, so its
        // difference stays blank rather than showing a zero.
        text->SetText(IsDifference ? "" : Extensions::ToGameStringFormat(bonus));
    }
}

// ---- the orbs still needed ----

void ConsumeOrbsTextGameObject::SetRodentType(Simulation::RodentType rodentType) {
    RodentType = rodentType;
    RodentTypeSelected = true;
    DoTranslation();
}

void ConsumeOrbsTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.OrbsChanged.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
}

void ConsumeOrbsTextGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    DoTranslation();
}

void ConsumeOrbsTextGameObject::DoTranslation() {
    Engine::Text* text = OwnTextOr(Text, GetNode());
    // Cleared first, so that the early return below leaves an empty line and not an old number.
    SetText(text, "");
    const Simulation::Hero* hero = CurrentHero();
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    if (!RodentTypeSelected || hero == nullptr || translator == nullptr) {
        return;
    }
    const double points = hero->GetReincarnationPoints(RodentType) + hero->Orbs;
    const LevelSimulation next = SimulateLevels(RodentType, hero->GetReincarnationLevel(RodentType), points);
    std::string line = translator->TranslateWithReplacements("UI", "Text_Consume_Orbs", 0, 0, {});
    // Despite its name, {NextLevel} receives the number of orbs still missing, not a level. With
    // 12 required and 4 points left over, the line says 8.
    Simulation::ReplaceAll(line, "{NextLevel}",
                           Extensions::ToGameStringFormat(next.Required - next.PointsLeft));
    SetText(text, std::move(line));
}

// ---- the details ----

void ReincarnationDetailsPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // Drawn once at creation, so the title can ask for a choice before any type is selected.
    DoTranslation();
}

void ReincarnationDetailsPanelGameObject::SetRodentType(Simulation::RodentType rodentType) {
    RodentType = rodentType;
    RodentTypeSelected = true;
    DoTranslation();
    if (ConsumeText != nullptr) {
        // The same steps as ConsumeText's own SetRodentType. Type and flag must both be set before
        // the redraw, since without the flag the line stays empty.
        ConsumeText->RodentType = rodentType;
        ConsumeText->RodentTypeSelected = true;
        ConsumeText->DoTranslation();
    }
}

void ReincarnationDetailsPanelGameObject::SetRodentType(int index) {
    // The index is taken as the enum's own number, so the caller's numbering has to match
    // RodentType.
    SetRodentType(static_cast<Simulation::RodentType>(index));
}

void ReincarnationDetailsPanelGameObject::DoTranslation() {
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    if (!RodentTypeSelected || translator == nullptr) {
        SetText(TextObject, "");
        // Until a rodent is chosen, the title says how to choose one.
        SetText(TitleText,
                translator != nullptr ? translator->Translate("UI", "Text_Reincarnation_Choose") : "");
        return;
    }
    // The type's number picks both the description and the title, so the order of the translated
    // entries has to follow the enum.
    const int value = static_cast<int>(RodentType);
    SetText(TextObject, translator->Translate("RODENT", "Rodent_BonusDescriptions", 0, value));
    SetText(TitleText, translator->Translate("RODENT", "Rodent_Titles", 0, value));
}

} // namespace Brindlemoor::GameObjects::CombatScene::ReincarnationPanel
