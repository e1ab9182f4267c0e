/*
 * Shows the vices one page at a time, each as unknown, suffered or overcome. Creation collects the
 * row components, and ShowPage then works out the state of each vice from the game world and hands
 * it to its row. ChangePage and enabling the panel both lead back to ShowPage, so each view is
 * computed afresh and only CurrentPage is carried over.
 */
#include "panels/challenges/ChallengesPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "rules/ViceManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <set>
#include <stdexcept>

namespace Brindlemoor::GameObjects::CombatScene::ChallengesPanel {
namespace {

// Without a translator the key itself is shown.
std::string Tr(std::string_view category, std::string_view key, std::optional<int> entry = std::nullopt,
               std::optional<int> value = std::nullopt) {
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    return texts != nullptr ? texts->Translate(category, key, entry, value) : std::string(key);
}

const Engine::Color DarkGreen{0, 0.33F, 0, 1};
const Engine::Color DarkRed{0.33F, 0, 0, 1};

} // namespace

void ChallengeDetailsPanelGameObject::SetChallenge(const Simulation::Vice& vice, bool wasHad) {
    if (NameText != nullptr) {
        NameText->SetText(Tr("VICES", "Vice_Keys", 0, vice.Index));
    }
    if (EffectText == nullptr) {
        return;
    }
    if (wasHad && vice.Overcome) {
        EffectText->SetText(Tr("VICES", "Overcome"));
        EffectText->Tint = DarkGreen;
    } else if (wasHad) {
        std::string text = Tr("VICES", "Vice_Damages", 0, static_cast<int>(vice.ViceDamage));
        Simulation::ReplaceAll(text, "{Value}", Extensions::ToGameStringFormat(vice.Amount));
        EffectText->SetText(text);
        EffectText->Tint = DarkRed;
    } else {
        EffectText->SetText("???");
        EffectText->Tint = DarkRed;
    }
}

void ChallengesPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // Emptied first, so that without a RecordList no rows from an earlier creation remain.
    ChallengeDetailsPanels.clear();
    if (RecordList != nullptr) {
        ChallengeDetailsPanels =
            RecordList->GetNode().FindAllInDescendants<ChallengeDetailsPanelGameObject>(true);
    }
    ShowPage(0);
}

void ChallengesPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    ShowPage(CurrentPage);
}

void ChallengesPanelGameObject::ChangePage(int direction) {
    int page = CurrentPage + direction;
    // Wraps at both ends: -1 from page 0 leads to TotalPages - 1, and +1 from there leads back to
    // 0.
    if (page >= TotalPages) {
        page = 0;
    } else if (page < 0) {
        page = TotalPages - 1;
    }
    ShowPage(page);
}

void ChallengesPanelGameObject::ShowPage(int pageNumber) {
    // Stored before the world is checked, so a page chosen without a game world is the one drawn
    // at the next enabling.
    CurrentPage = pageNumber;
    const auto* world = Managers::GameWorldManager::Instance().GameWorld.get();
    if (world == nullptr) {
        return;
    }
    const std::set<int> overcome(world->OvercomeVices.begin(), world->OvercomeVices.end());
    // A vice counts as had if a past reincarnation or the present hero carries it. The set absorbs
    // repeats.
    std::set<int> had;
    for (const auto& record : world->ReincarnationHistory) {
        if (record) {
            for (const auto& vice : record->Vices) {
                had.insert(vice.Index);
            }
        }
    }
    if (world->Hero) {
        for (const auto& vice : world->Hero->Vices) {
            had.insert(vice.Index);
        }
    }
    const auto& definitions = Managers::ViceManager::Instance().ViceDefinitions;
    for (int row = 0; row < PageSize; ++row) {
        // Page p covers the indices from p * PageSize on, and p is also cast to the ViceDamage of
        // its rows. ViceDefinitions must therefore be grouped by damage kind, PageSize entries
        // each, in enum order; at() throws if the list is too short.
        const int index = pageNumber * PageSize + row;
        if (static_cast<std::size_t>(row) >= ChallengeDetailsPanels.size()) {
            throw std::out_of_range("The challenges panel needs " + std::to_string(PageSize) + " rows");
        }
        const auto& definition = definitions.at(static_cast<std::size_t>(index));
        Simulation::Vice vice;
        vice.Index = index;
        vice.Overcome = overcome.contains(index);
        vice.ViceDamage = static_cast<Simulation::ViceDamage>(pageNumber);
        vice.Amount = definition.MaxAmount;
        ChallengeDetailsPanels[static_cast<std::size_t>(row)]->SetChallenge(vice, had.contains(index));
    }
    if (PageTitle != nullptr) {
        PageTitle->SetText(Tr("UI", "Text_Challenges_Kinds", 0, pageNumber));
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene::ChallengesPanel
