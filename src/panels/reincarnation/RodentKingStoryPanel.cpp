/*
 * Turns the count of overcome vices into a number of readable chapters and shows one of them at a
 * time. PagesReached and ChapterText both read the same translation record through Chapters, so
 * the page limit and the text agree. The buttons' way in is ChangePage, which checks the target
 * and passes it to ShowPage; ShowPage stores the page and refreshes the texts and buttons.
 */
#include "panels/reincarnation/RodentKingStoryPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "shell/Theme.h"
#include "simulation/state/GameWorld.h"
#include "translation/TranslationManager.h"

#include <algorithm>

namespace Brindlemoor::GameObjects::CombatScene::RodentKingStoryPanel {
namespace {

constexpr int VicesPerChapter = 10;

// Each step of the lookup may come up empty, and the result is then nullptr, which both callers
// check for.
const Simulation::TranslationRecord* Chapters() {
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    const auto* category = texts != nullptr ? texts->FindCategory("QUESTSTORY") : nullptr;
    return category != nullptr ? category->Records.Find(std::string("Text_KingRodentIntro")) : nullptr;
}

void ShowButton(Engine::Button* button, bool shown) {
    if (button != nullptr) {
        button->GetNode().SetActive(shown);
    }
}

} // namespace

int RodentKingStoryPanelGameObject::PagesReached() {
    const auto* world = Managers::GameWorldManager::Instance().GameWorld.get();
    const int overcome = world != nullptr ? static_cast<int>(world->OvercomeVices.size()) : 0;
    // Whole-number division: 0 to 9 vices give 1 page, 10 give 2 and 25 give 3. The result stays
    // at least 1, because a record without values skips the cap below; OnEnabled relies on this
    // when it subtracts 1.
    int pages = overcome / VicesPerChapter + 1;
    // A language whose story stops short shows the chapters it has, not empty pages past them.
    if (const auto* chapters = Chapters(); chapters != nullptr && !chapters->Values.empty()) {
        pages = std::min(pages, static_cast<int>(chapters->Values.size()));
    }
    return pages;
}

std::string RodentKingStoryPanelGameObject::ChapterText(int pageNumber) {
    const auto* chapters = Chapters();
    if (chapters == nullptr || pageNumber < 0 ||
        static_cast<std::size_t>(pageNumber) >= chapters->Values.size()) {
        return {};
    }
    std::string text;
    for (const auto& paragraph : chapters->Values[static_cast<std::size_t>(pageNumber)].Texts) {
        text += paragraph;
        text += "\n\n";
    }
    // Drops one of the two closing line breaks, so paragraphs A and B become "A\n\nB\n".
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

void RodentKingStoryPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    ShowPage(0);
}

void RodentKingStoryPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    // Another save game may have reached fewer chapters than the page left open.
    ShowPage(std::min(CurrentPage, PagesReached() - 1));
}

// Takes the page number as given, without a range check; the callers bring it into range first.
void RodentKingStoryPanelGameObject::ShowPage(int pageNumber) {
    CurrentPage = pageNumber;
    TotalPages = PagesReached();
    if (StoryText != nullptr) {
        StoryText->SetText(ChapterText(pageNumber));
    }
    if (PageNumberText != nullptr) {
        std::string chapter = Theme::UiText("Text_KingStory_Chapter");
        Simulation::ReplaceAll(chapter, "{Page}", std::to_string(pageNumber + 1));
        Simulation::ReplaceAll(chapter, "{Pages}", std::to_string(TotalPages));
        PageNumberText->SetText(chapter);
    }
    ShowButton(PrevButton, pageNumber != 0);
    ShowButton(NextButton, pageNumber < TotalPages - 1);
}

void RodentKingStoryPanelGameObject::ChangePage(int direction) {
    // Counted afresh, since more vices may have been overcome since the page was shown.
    TotalPages = PagesReached();
    const int page = CurrentPage + direction;
    if (page >= 0 && page <= TotalPages - 1) {
        ShowPage(page);
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene::RodentKingStoryPanel
