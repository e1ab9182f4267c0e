/*
 * Lists the finished lives in pages of rows and shows the details of the one chosen.
 * BuildPantheonScreen builds the nodes while the screen is inactive and links them;
 * PantheonPanelGameObject then collects the lives and the rows in MakeList and fills the rows in
 * ShowPage. A click on a row goes through its OnClick to the panel's SetRecord, which stores the
 * life and passes it to the details panel. Rows, panel and details share the same
 * ReincarnationRecord objects through shared pointers. The text helpers LifeTitle, LifeStatistics
 * and LifeVices turn a record into display strings.
 */
#include "panels/pantheon/PantheonScreen.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/faces/FacePanel.h"
#include "panels/faces/FacePanelLayout.h"
#include "panels/pantheon/RecordScreens.h"
#include "persistence/GameWorldManager.h"
#include "shell/Theme.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>

namespace Brindlemoor::GameObjects::CombatScene::PantheonPanel {
namespace {

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

const Simulation::TranslationContainer* Translator() {
    return Managers::TranslationManager::Instance().Translator();
}

std::string Translate(std::string_view category, std::string_view key, int valueIndex) {
    const auto* translator = Translator();
    // Without a translator the key itself is shown, and valueIndex then has no effect.
    return translator == nullptr ? std::string(key) : translator->Translate(category, key, 0, valueIndex);
}

// The placeholder is the marker inside the translated sentence that the value replaces. Without a
// translator the line falls back to the key followed by the value, so the number is still
// readable.
std::string StatLine(std::string_view key, std::string placeholder, std::string value) {
    const auto* translator = Translator();
    if (translator == nullptr) {
        return std::string(key) + " " + value;
    }
    return translator->TranslateWithReplacements("RODENT", key, {std::move(placeholder), std::move(value)});
}

// Takes a quarter off each channel and makes the result opaque: a red of 160 / 255 becomes 120 /
// 255. It sets the inner area off from the border of the same hue.
Engine::Color Darker(Engine::Color color) {
    return {color.R * 0.75F, color.G * 0.75F, color.B * 0.75F, 1};
}

Engine::Color BorderFor(const Simulation::ReincarnationRecord& record) {
    // The clamp keeps the index inside the six border colours: a type of 9 takes the last one and
    // -1 the first.
    const auto type = static_cast<std::size_t>(std::clamp(static_cast<int>(record.RodentType), 0, 5));
    return HeroRecordPanelGameObject::BorderColors[type];
}

} // namespace

std::vector<std::shared_ptr<Simulation::ReincarnationRecord>>
FinishedLives(const Simulation::GameWorld& world) {
    std::vector<std::shared_ptr<Simulation::ReincarnationRecord>> lives;
    for (const auto& record : world.ReincarnationHistory) {
        // A life without an end date is still running and stays out of the list; null entries are
        // dropped here too, so later code can dereference each entry.
        if (record != nullptr && record->EndDate) {
            lives.push_back(record);
        }
    }
    // Oldest end first. The sort is stable, so lives with equal end dates keep their order from
    // the history, which also keeps their numbering in MakeList repeatable.
    std::stable_sort(lives.begin(), lives.end(),
                     [](const auto& a, const auto& b) { return *a->EndDate < *b->EndDate; });
    return lives;
}

std::string LifeTitle(const Simulation::ReincarnationRecord& record) {
    // RodentSequence is read as stored. For finished lives MakeList writes it, so the title has to
    // be made after that.
    return Translate("RODENT", "Rodent_Titles", static_cast<int>(record.RodentType)) + " #" +
           std::to_string(record.RodentSequence);
}

std::string LifeStatistics(const Simulation::ReincarnationRecord& record) {
    using Extensions::ToGameStringFormat;
    // The size has to match the number of entries: one entry too many does not compile, while one
    // too few would leave an empty string and so a trailing line break.
    const std::array<std::string, 9> lines{
        StatLine("RodentLevel", "{Level}", ToGameStringFormat(record.Level)),
        StatLine("BonesCollected", "{Bones}", ToGameStringFormat(record.Bones)),
        StatLine("EnemiesDefeated", "{Enemies}", ToGameStringFormat(record.EnemiesKilled)),
        StatLine("BossesDefeated", "{Bosses}", ToGameStringFormat(record.BossesKilled)),
        StatLine("OrbsGained", "{Orbs}", ToGameStringFormat(record.OrbsGained)),
        StatLine("QuestsCompleted", "{Quests}", std::to_string(record.QuestsCompleted)),
        StatLine("DmgDealt", "{Dmg}", ToGameStringFormat(record.DamageDealt)),
        StatLine("CritDmgDealt", "{Dmg}", ToGameStringFormat(record.CriticalDamageDealt)),
        StatLine("DmgReceived", "{Dmg}", ToGameStringFormat(record.DamageReceived)),
    };
    std::string text;
    for (const auto& line : lines) {
        if (!text.empty()) {
            text += "\n";
        }
        text += line;
    }
    return text;
}

// One translated vice per line, in the record's order; a life without vices gives an empty string.
std::string LifeVices(const Simulation::ReincarnationRecord& record) {
    std::string text;
    for (const auto& vice : record.Vices) {
        if (!text.empty()) {
            text += "\n";
        }
        text += Translate("VICES", "Vice_Keys", vice.Index);
    }
    return text;
}

// Indexed by the rodent type through BorderFor. The clamps there and in MakeList use 0 to 5, so a
// change in the number of colours has to be carried into both.
const std::array<Engine::Color, 6> HeroRecordPanelGameObject::BorderColors{{
    {50 / 255.0F, 160 / 255.0F, 50 / 255.0F, 1},
    {120 / 255.0F, 120 / 255.0F, 90 / 255.0F, 1},
    {160 / 255.0F, 50 / 255.0F, 50 / 255.0F, 1},
    {50 / 255.0F, 50 / 255.0F, 160 / 255.0F, 1},
    {120 / 255.0F, 50 / 255.0F, 120 / 255.0F, 1},
    {150 / 255.0F, 150 / 255.0F, 20 / 255.0F, 1},
}};

// ---- a row ----

void HeroRecordPanelGameObject::SetRecord(PantheonPanelGameObject* panel,
                                          std::shared_ptr<Simulation::ReincarnationRecord> record) {
    // A null record leaves the row as it was, including the life it last held; ShowPage hides
    // unused rows instead of clearing them.
    if (record == nullptr) {
        return;
    }
    Panel = panel;
    Record = std::move(record);
    const Engine::Color border = BorderFor(*Record);
    if (Border != nullptr) {
        Border->Tint = border;
    }
    if (InnerPanel != nullptr) {
        InnerPanel->Tint = Darker(border);
    }
    if (Text != nullptr) {
        Text->SetText(LifeTitle(*Record));
    }
}

// A row that has not been filled yet has neither panel nor record, so a click on it does nothing.
void HeroRecordPanelGameObject::OnClick() {
    if (Panel != nullptr && Record != nullptr) {
        Panel->SetRecord(Record);
    }
}

// ---- the details ----

void PantheonDetailsPanelGameObject::SetRecord(
    const std::shared_ptr<Simulation::ReincarnationRecord>& record) {
    if (record == nullptr) {
        return;
    }
    if (FacePanel != nullptr) {
        const auto& face = record->Face;
        // A face counts as present once one part has a nonzero image or category. If all parts are
        // zero the face panel is hidden, so the face of the life shown before does not remain
        // visible.
        const bool hasParts = std::any_of(face.Parts.begin(), face.Parts.end(), [](const auto& part) {
            return part.ImageIndex != 0 || part.Category != 0;
        });
        FacePanel->GetNode().SetActive(hasParts);
        if (hasParts) {
            FacePanel->SetFace(face);
        }
    }
    if (VicesText != nullptr) {
        VicesText->SetText(LifeVices(*record));
    }
    if (StatsText != nullptr) {
        StatsText->SetText(LifeStatistics(*record));
    }
    const Engine::Color border = BorderFor(*record);
    if (Border != nullptr) {
        Border->Tint = border;
    }
    if (Inner != nullptr) {
        Inner->Tint = Darker(border);
    }
    if (HeaderText != nullptr) {
        HeaderText->SetText(LifeTitle(*record));
    }
    // Last, because the vices and statistics set above decide how much room the scrolled content
    // takes.
    if (Content != nullptr) {
        Engine::Layout::Rebuild(*Content);
    }
}

// ---- the panel ----

void PantheonPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // The order matters: MakeList sets the page size, the page count and the rows that ShowPage
    // works with.
    MakeList();
    ShowPage(0);
}

void PantheonPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    Shown();
}

void PantheonPanelGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    const bool shown = Panels::IsShownOnScreen(GetNode());
    // Refreshes once when the screen comes into view, not on each frame it stays there.
    if (shown && !WasShown) {
        Shown();
    }
    WasShown = shown;
}

// Puts back the life and the page that were last chosen. With no life chosen yet, SetRecord
// receives null and shows the hint in place of the details.
void PantheonPanelGameObject::Shown() {
    SetRecord(Record);
    ShowPage(CurrentPage);
}

void PantheonPanelGameObject::MakeList() {
    const Simulation::GameWorld* world = CurrentWorld();
    Lives = world == nullptr ? decltype(Lives){} : FinishedLives(*world);
    // Numbers the lives separately for each rodent type, in order of their end. The increment
    // comes first, so counting starts at 1: types 0, 2, 0 receive 1, 1, 2. The numbers are written
    // into the shared records, where LifeTitle reads them.
    std::array<int, 6> counters{};
    for (const auto& life : Lives) {
        const auto type = static_cast<std::size_t>(std::clamp(static_cast<int>(life->RodentType), 0, 5));
        life->RodentSequence = ++counters[type];
    }
    if (RecordList != nullptr) {
        HeroRecordPanels = RecordList->GetNode().FindAllInDescendants<HeroRecordPanelGameObject>(true);
    }
    PageSize = static_cast<int>(HeroRecordPanels.size());
    const int lives = static_cast<int>(Lives.size());
    // Rounds up: with 5 rows, 10 lives give 9 / 5 + 1 = 2 pages and 11 give 10 / 5 + 1 = 3. With
    // no lives, -1 / 5 truncates to 0, which leaves one empty page. The test for 0 avoids a
    // division by zero when no rows were found.
    TotalPages = PageSize == 0 ? 1 : (lives - 1) / PageSize + 1;
}

void PantheonPanelGameObject::ShowPage(int pageNumber) {
    CurrentPage = pageNumber;
    // Index of the first life on the page: page 1 with 5 rows starts at life 5. A negative page is
    // read as the first one, since the cast would otherwise turn it into a huge index.
    const std::size_t first =
        static_cast<std::size_t>(std::max(0, pageNumber)) * static_cast<std::size_t>(PageSize);
    // Rows hang from the top of the list, so y runs downwards into negative values.
    float y = -8;
    for (std::size_t i = 0; i < HeroRecordPanels.size(); ++i) {
        HeroRecordPanelGameObject* row = HeroRecordPanels[i];
        const std::size_t life = first + i;
        if (life >= Lives.size()) {
            row->GetNode().SetActive(false);
            // Skips the step in y as well, so hidden rows add nothing to the list height set
            // below.
            continue;
        }
        row->GetNode().SetActive(true);
        row->SetRecord(this, Lives[life]);
        if (row->RectTransform != nullptr) {
            row->RectTransform->SetAnchoredPosition({0, y});
            row->RectTransform->SetSizeDelta({420, 96});
            row->GetNode().LocalScale = {1, 1};
        }
        y -= RowStep;
    }
    if (PageText != nullptr) {
        // Pages count from 0 inside and from 1 on screen.
        PageText->SetText(std::to_string(pageNumber + 1) + " / " + std::to_string(TotalPages));
    }
    if (RecordList != nullptr) {
        // After the loop -y is the used height: the 8 at the top plus one RowStep for each row
        // shown.
        RecordList->SetSizeDelta({RecordList->SizeDelta().X, -y});
    }
    if (HintText != nullptr) {
        // Only the wording is chosen here; SetRecord decides whether the hint is visible.
        HintText->SetText(Theme::UiText(Lives.empty() ? "Text_Pantheon_Empty" : "Text_Pantheon_Choose"));
    }
    // Raised last, so that listeners find the rows and the page number already updated.
    PageShown.Raise();
}

// Wraps at both ends: with 3 pages, -1 from page 0 leads to page 2 and +1 from page 2 leads to
// page 0. With a single page both directions show it again.
void PantheonPanelGameObject::ChangePage(int direction) {
    int target = CurrentPage + direction;
    if (target < 0) {
        target = TotalPages - 1;
    } else if (target >= TotalPages) {
        target = 0;
    }
    ShowPage(target);
}

// Taken by value because Shown passes the member Record itself; the copy keeps the move below from
// moving Record into itself.
void PantheonPanelGameObject::SetRecord(std::shared_ptr<Simulation::ReincarnationRecord> record) {
    if (HintText != nullptr) {
        // The hint and the details take the same area, so one is shown when the other is hidden.
        HintText->GetNode().SetActive(record == nullptr);
    }
    if (DetailsPanel == nullptr) {
        return;
    }
    // Null hides the details but does not clear Record, so the next Shown brings the last chosen
    // life back.
    if (record == nullptr) {
        DetailsPanel->GetNode().SetActive(false);
        return;
    }
    Record = std::move(record);
    DetailsPanel->GetNode().SetActive(true);
    DetailsPanel->SetRecord(Record);
}

} // namespace Brindlemoor::GameObjects::CombatScene::PantheonPanel

namespace Brindlemoor::Panels {
namespace {

using namespace GameObjects::CombatScene::PantheonPanel;
using Theme::TextStyle;

// The page size follows from this: MakeList counts the rows built. Five rows of 96 take 480 of the
// 760 high well, whose lowest 24 + 110 = 134 belong to the pager.
constexpr int PageRows = 5;

Engine::Text& Block(Engine::Node& content, std::string name) {
    Engine::Text& text = Theme::Label(content, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {700, 44}}, "",
                                      TextStyle::InkBody, std::move(name));
    // These texts stand in a scrolled column, so they keep their font size however long they
    // become.
    text.ShrinkToFit = false;
    text.Align = Engine::TextAlign::Left;
    return text;
}

PantheonDetailsPanelGameObject& BuildDetails(Engine::Node& screen) {
    Engine::Image& page = Theme::ParchmentPanel(
        screen, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-20, 0}, .Size = {900, 760}}, "Details");
    Engine::Node& node = page.GetNode();
    auto& details = node.Add<PantheonDetailsPanelGameObject>();
    Engine::Image& border =
        Theme::Picture(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {36, -36}, .Size = {200, 200}},
                       Engine::Sprite{}, "Border");
    // The picture is a plain area for the tint that SetRecord applies, so it fills its box instead
    // of keeping a sprite's proportions.
    border.PreserveAspect = false;
    Engine::Image& inner =
        Theme::Picture(border.GetNode(), {.Stretch = true, .Inset = 8}, Engine::Sprite{}, "Inner");
    inner.PreserveAspect = false;
    details.Border = &border;
    details.Inner = &inner;
    details.FacePanel = &GameObjects::BuildFacePanel(inner.GetNode(), {.Stretch = true, .Inset = 10});
    // Starts at 264, which is 28 beyond the portrait's right edge at 36 + 200 = 236.
    details.HeaderText =
        &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {264, -60}, .Size = {600, 80}}, "",
                      TextStyle::InkBody, "Name");
    details.HeaderText->Align = Engine::TextAlign::Left;
    // Numbers are written in the text face.
    details.HeaderText->FontName = Theme::Fonts::BodyBold;
    details.HeaderText->FontSize = Theme::Sizes::Heading;

    // The top edge lies at 30 + 470 = 500, clear of the portrait, whose lower edge is at 760 - 36
    // - 200 = 524.
    Theme::ScrollArea scroll = Theme::Scroll(
        node, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 30}, .Size = {820, 470}}, "Life");
    Engine::Node& content = scroll.Content->GetNode();
    auto& column = *content.Get<Engine::ColumnLayout>();
    column.Spacing = 8;
    column.Inset = {.Left = 8, .Right = 8, .Top = 0, .Bottom = 12};
    details.Content = scroll.Content;
    Engine::Text& statsHeading = Block(content, "StatsHeading");
    statsHeading.SetText(Theme::UiText("Text_Pantheon_Deeds"));
    Theme::Style(statsHeading, TextStyle::InkHeading);
    // Size and alignment are set after Style, so they hold whatever the style itself applies.
    statsHeading.FontSize = Theme::Sizes::Body;
    statsHeading.Align = Engine::TextAlign::Left;
    details.StatsText = &Block(content, "Stats");
    Engine::Text& vicesHeading = Block(content, "VicesHeading");
    vicesHeading.SetText(Theme::UiText("Text_Pantheon_Vices"));
    Theme::Style(vicesHeading, TextStyle::InkHeading);
    vicesHeading.FontSize = Theme::Sizes::Body;
    vicesHeading.Align = Engine::TextAlign::Left;
    details.VicesText = &Block(content, "Vices");
    return details;
}

} // namespace

void BuildPantheonScreen(Engine::Node& phoneScreen) {
    // Built while inactive, so that every hook finds its links made.
    Engine::Node& screen = Theme::Group(phoneScreen, {.Stretch = true}, "Pantheon");
    screen.SetActive(false);
    // The details cover 560 to 1460 of the 1480 wide screen and the well of lives 20 to 540, which
    // leaves 20 between them.
    PantheonDetailsPanelGameObject& details = BuildDetails(screen);
    // Centred on the details page: 1480 - 120 - 350 and 1480 - 20 - 450 both give 1010.
    Engine::Text& hint = Theme::Label(
        screen, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-120, 0}, .Size = {700, 300}}, "",
        TextStyle::Body, "Hint");
    hint.Align = Engine::TextAlign::Centre;

    Engine::Image& well = Theme::Well(
        screen, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {20, 0}, .Size = {520, 760}}, "Lives");
    Engine::Node& list = Theme::Group(
        well.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -12}, .Size = {440, 8}},
        "RecordList");
    // The links below and the rows are added after the component, which works only because the
    // screen is still inactive.
    auto& panel = screen.Add<PantheonPanelGameObject>();
    panel.DetailsPanel = &details;
    panel.RecordList = list.Get<Engine::UiRect>();
    panel.HintText = &hint;

    for (int i = 0; i < PageRows; ++i) {
        Engine::Node& row = list.AddChild("Life" + std::to_string(i));
        auto& rect = Theme::Place(row, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Size = {420, 96}});
        auto& border = row.Add<Engine::Image>();
        border.Picture = Theme::Sprites::Parchment();
        border.Kind = Engine::ImageKind::Sliced;
        auto& button = row.Add<Engine::Button>();
        button.Target = &border;
        Engine::Image& inner =
            Theme::Picture(row, {.Stretch = true, .Inset = 6}, Theme::Sprites::Parchment(), "Inner");
        inner.Kind = Engine::ImageKind::Sliced;
        inner.PreserveAspect = false;
        // The inner picture covers most of the row; it lets the pointer through so that the row's
        // button receives the click.
        inner.TakesPointer = false;
        Engine::Text& name = Theme::Label(row, {.Stretch = true, .Inset = 14}, "", TextStyle::Number, "Name");
        name.FontSize = Theme::Sizes::Subheading;
        name.Align = Engine::TextAlign::Centre;
        name.VerticalAlign = Engine::TextVerticalAlign::Middle;
        auto& record = row.Add<HeroRecordPanelGameObject>();
        record.Border = &border;
        record.InnerPanel = &inner;
        record.RectTransform = &rect;
        record.Text = &name;
        // The captured row component sits on the same node as the button. The life is not
        // captured, because ShowPage gives the row another one on each page.
        button.AddListener([&record] { record.OnClick(); });
        MakeRecordSelectable(row);
    }

    // Paging below the rows: previous, the page, next.
    const Theme::Box pager{.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 24}, .Size = {480, 110}};
    Engine::Node& paging = Theme::Group(well.GetNode(), pager, "Paging");
    // The arrow points down as drawn: turned a quarter either way it points back and on.
    const Engine::Sprite arrow = Engine::Assets::Instance().LoadSprite("Images/UI/rodent_select/arrow");
    // The one value anchorX serves as anchor and pivot, so 0 sets the button flush left and 1
    // flush right. The two buttons of 110 leave 260 of the 480 for the page number, which is 180
    // wide.
    const auto pageButton = [&](float anchorX, float turn, const char* name) -> Engine::Button& {
        Engine::Button& button = Theme::IconButton(
            paging, {.Anchor = {anchorX, 0.5F}, .Pivot = {anchorX, 0.5F}, .Size = {110, 110}}, arrow, {},
            name);
        if (Engine::Node* icon = button.GetNode().Find("Icon")) {
            icon->LocalRotation = turn;
        }
        return button;
    };
    Engine::Button& previous = pageButton(0, -90, "Previous");
    Engine::Button& next = pageButton(1, 90, "Next");
    panel.PageText = &Theme::Label(paging, {.Size = {180, 60}}, "", TextStyle::Number, "Page");
    panel.PageText->Align = Engine::TextAlign::Centre;
    previous.AddListener([&panel] { panel.ChangePage(-1); });
    next.AddListener([&panel] { panel.ChangePage(+1); });
    MakeRecordSelectable(previous.GetNode());
    MakeRecordSelectable(next.GetNode());
    // Has to stay last: MakeList finds the rows through RecordList, and rows added later would not
    // be counted in the page size.
    screen.SetActive(true);
}

} // namespace Brindlemoor::Panels
