/*
 * Shows the running life's deeds and the tutorial notes on two pages, one visible at a time.
 * BuildDiaryScreen makes the nodes while the screen is inactive, hands their pointers to the
 * DiaryScreenGameObject and then activates it. The page buttons call ShowPanel, which only
 * switches visibility. The texts come from Redraw, which reads the current world afresh when the
 * diary is enabled and again on the frame it comes into view.
 */
#include "panels/pantheon/DiaryScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/pantheon/PantheonScreen.h"
#include "panels/pantheon/RecordScreens.h"
#include "panels/tutorial/TutorialPanel.h"
#include "persistence/GameWorldManager.h"
#include "shell/Theme.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <array>

namespace Brindlemoor::GameObjects::CombatScene::DiaryPanel {
namespace {

// The lines of a tutorial page as the player read them; none when the tables lack the page.
std::string PageNotes(int index) {
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    const auto* category = translator == nullptr ? nullptr : translator->FindCategory("TUTORIALS");
    const auto* record = category == nullptr ? nullptr : category->Records.Find("TutorialTexts");
    // A failed lookup above passes nullptr down, so this one test covers a missing translator,
    // category or record as well as a page number outside the table.
    if (record == nullptr || index < 0 || static_cast<std::size_t>(index) >= record->Values.size()) {
        return {};
    }
    std::string notes;
    for (const auto& line : record->Values[static_cast<std::size_t>(index)].Texts) {
        // PrepareLine may yield nothing; such a line is dropped together with its separator and
        // leaves no empty line behind.
        if (auto prepared = TutorialPanelGameObject::PrepareLine(line)) {
            if (!notes.empty()) {
                notes += "\n";
            }
            notes += *prepared;
        }
    }
    return notes;
}

} // namespace

void DiaryScreenGameObject::ShowPanel(int index) {
    // Hiding all pages first leaves at most one visible, and none when the index has no panel.
    for (Engine::Image* panel : Panels) {
        if (panel != nullptr) {
            panel->GetNode().SetActive(false);
        }
    }
    if (index >= 0 && static_cast<std::size_t>(index) < Panels.size() &&
        Panels[static_cast<std::size_t>(index)] != nullptr) {
        Panels[static_cast<std::size_t>(index)]->GetNode().SetActive(true);
    }
}

void DiaryScreenGameObject::Redraw() {
    const Simulation::GameWorld* world = Managers::GameWorldManager::Instance().GameWorld.get();
    // Without a world there is no life either, so a null test on life covers both cases below.
    const auto* life = world == nullptr ? nullptr : world->CurrentReincarnationRecord.get();
    if (LifeHeaderText != nullptr) {
        const auto* translator = Managers::TranslationManager::Instance().Translator();
        LifeHeaderText->SetText(
            life == nullptr || translator == nullptr
                ? std::string{}
                : translator->Translate("RODENT", "Rodent_Titles", 0, static_cast<int>(life->RodentType)));
    }
    if (LifeText != nullptr) {
        LifeText->SetText(life == nullptr ? Theme::UiText("Text_Diary_NoLife")
                                          : PantheonPanel::LifeStatistics(*life));
    }
    if (NotesText != nullptr) {
        std::string notes;
        if (world != nullptr) {
            // Sorted on a copy, so the notes follow page order while the world's own list stays as
            // it is: pages seen as 3, 0, 2 are read as 0, 2, 3.
            std::vector<int> seen = world->TutorialsSeen;
            std::sort(seen.begin(), seen.end());
            for (const int page : seen) {
                const std::string text = PageNotes(page);
                // A page without text adds no separator, so a blank line stands only between two
                // pages that have some.
                if (!text.empty()) {
                    if (!notes.empty()) {
                        notes += "\n\n";
                    }
                    notes += text;
                }
            }
        }
        NotesText->SetText(notes.empty() ? Theme::UiText("Text_Diary_NoNotes") : notes);
    }
    // Comes after SetText, because the layout has to be worked out from the new text.
    if (NotesContent != nullptr) {
        Engine::Layout::Rebuild(*NotesContent);
    }
}

void DiaryScreenGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    Redraw();
}

void DiaryScreenGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // Before :: the name Panels is looked up only as a namespace or type, so the member vector of
    // the same name does not get in the way.
    const bool shown = Panels::IsShownOnScreen(GetNode());
    // Acts on the change from hidden to shown, so the texts are not rebuilt on every frame the
    // diary stays open.
    if (shown && !WasShown) {
        Redraw();
    }
    WasShown = shown;
}

} // namespace Brindlemoor::GameObjects::CombatScene::DiaryPanel

namespace Brindlemoor::Panels {

using GameObjects::CombatScene::DiaryPanel::DiaryScreenGameObject;
using Theme::TextStyle;

void BuildDiaryScreen(Engine::Node& phoneScreen) {
    // Built while inactive, so that every hook finds its links made.
    Engine::Node& screen = Theme::Group(phoneScreen, {.Stretch = true}, "Diary");
    screen.SetActive(false);
    auto& diary = screen.Add<DiaryScreenGameObject>();

    // The page buttons, like bookmarks along the top of the book.
    constexpr std::array<const char*, 2> PageKeys{"Text_Diary_ThisLife", "Text_Diary_Notes"};
    Engine::Node& marks = Theme::Group(
        screen, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -10}, .Size = {1440, 110}},
        "Bookmarks");
    for (std::size_t i = 0; i < PageKeys.size(); ++i) {
        // Marks 380 wide at steps of 400 leave a gap of 20: the first spans 20 to 400, the second
        // starts at 420.
        Engine::Button& mark = Theme::TextButton(
            marks,
            {.Anchor = {0, 0.5F},
             .Pivot = {0, 0.5F},
             .Offset = {20 + static_cast<float>(i) * 400, 0},
             .Size = {380, 100}},
            Theme::UiText(PageKeys[i]), {.Kind = Theme::ButtonKind::Secondary}, "Page" + std::to_string(i));
        // Captured by value, since the loop counter is gone when the button is pressed.
        const int index = static_cast<int>(i);
        mark.AddListener([&diary, index] { diary.ShowPanel(index); });
        MakeRecordSelectable(mark.GetNode());
    }

    // Both pages share this box. Its top lies 20 + 650 = 670 above the bottom of the 800 high
    // screen, and the bookmarks reach down to 800 - 10 - 110 = 680, so the two do not overlap.
    const Theme::Box pageBox{.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 20}, .Size = {1440, 650}};
    // The running life.
    Engine::Image& life = Theme::ParchmentPanel(screen, pageBox, "ThisLife");
    diary.LifeHeaderText = &Theme::Label(
        life.GetNode(), {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {60, -28}, .Size = {1300, 76}}, "",
        TextStyle::InkHeading, "Rodent");
    diary.LifeHeaderText->Align = Engine::TextAlign::Left;
    diary.LifeText = &Theme::Label(
        life.GetNode(), {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {60, -108}, .Size = {1300, 520}}, "",
        TextStyle::InkBody, "Deeds");
    diary.LifeText->Align = Engine::TextAlign::Left;

    // The notes of the pages read, to read again.
    Engine::Image& notes = Theme::ParchmentPanel(screen, pageBox, "Notes");
    Theme::ScrollArea scroll = Theme::Scroll(notes.GetNode(), {.Stretch = true, .Inset = 40}, "NotesScroll");
    diary.NotesContent = scroll.Content;
    scroll.Content->GetNode().Get<Engine::ColumnLayout>()->Inset = {
        .Left = 8, .Right = 32, .Top = 0, .Bottom = 16};
    diary.NotesText =
        &Theme::Label(scroll.Content->GetNode(), {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {1340, 44}}, "",
                      TextStyle::InkBody, "NotesText");
    // The notes can outgrow the visible area, so the text keeps its size and the scroll area takes
    // up the length.
    diary.NotesText->ShrinkToFit = false;
    diary.NotesText->Align = Engine::TextAlign::Left;

    // Same order as PageKeys, because the buttons pass their position as the index into this list.
    diary.Panels = {&life, &notes};
    // The pages lie on top of each other, so one has to be chosen before the screen is first seen.
    diary.ShowPanel(0);
    screen.SetActive(true);
}

} // namespace Brindlemoor::Panels
