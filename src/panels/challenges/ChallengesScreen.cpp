// The book of challenges on the phone: one kind of vice to a page, its twenty vices in a ledger that
// scrolls, and the page turned with the buttons beside the title (from the last kind back to the first).

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/challenges/ChallengesPanel.h"
#include "panels/quest/ScreenKit.h"
#include "panels/quest/StoryScreens.h"
#include "shell/Theme.h"
#include "shell/widgets/Effects.h"

namespace Brindlemoor::Panels {
namespace {

using Theme::TextStyle;
using namespace GameObjects;
using namespace GameObjects::CombatScene::ChallengesPanel;

// Shared by the row's box, its layout height and both text cells, so they change together. Twenty
// rows of 62 make at least 1240 units, more than the 640 of the ledger's view, hence the
// scrolling.
constexpr float RowHeight = 62;

// The text starts empty; the caller keeps the returned reference so that the panel component can
// fill it later.
Engine::Text& Cell(Engine::Node& row, const Theme::Box& box, std::string name) {
    Engine::Text& text = Theme::Label(row, box, "", TextStyle::InkBody, std::move(name));
    text.FontSize = Theme::Sizes::Small;
    text.VerticalAlign = Engine::TextVerticalAlign::Middle;
    text.Markup = false;
    return text;
}

} // namespace

void BuildChallengesScreen(Engine::Node& screen) {
    // Held as a named local so that it lives until the function returns and spans the whole build.
    const QuietBuild quiet(screen);
    Engine::Image& paper = Theme::ParchmentPanel(screen, {.Stretch = true, .Inset = 12}, "ChallengesBook");
    Engine::Node& book = paper.GetNode();
    Engine::Text& title =
        Theme::Label(book, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -24}, .Size = {1000, 80}},
                     "", TextStyle::InkHeading, "Title");
    title.Align = Engine::TextAlign::Centre;
    title.VerticalAlign = Engine::TextVerticalAlign::Middle;

    Theme::ScrollArea ledger =
        Theme::Scroll(book, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 24}, .Size = {1360, 640}},
                      "RecordList");
    ledger.View->GetNode().Add<TextScrollerGameObject>().ScrollRect = ledger.View;
    Engine::Node& list = ledger.Content->GetNode();
    // The row count matches the panel's default PageSize of 20; change the two together.
    for (int i = 0; i < 20; ++i) {
        Engine::Node& row = list.AddChild("Row" + std::to_string(i));
        Theme::Place(row, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {1360, RowHeight}});
        row.Add<Engine::LayoutElement>().PreferredHeight = RowHeight;
        // Rows 1, 3, 5 and so on get a faint band at 0.12 opacity. It is added before the two
        // cells, so it comes ahead of them among the row's children.
        if (i % 2 == 1) {
            Engine::Image& band = Theme::Picture(row, {.Stretch = true}, Engine::Sprite{}, "Band");
            band.PreserveAspect = false;
            band.Tint = {Theme::Colors::InkSoft.R, Theme::Colors::InkSoft.G, Theme::Colors::InkSoft.B, 0.12F};
        }
        auto& details = row.Add<ChallengeDetailsPanelGameObject>();
        details.NameText =
            &Cell(row, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {24, 0}, .Size = {560, RowHeight}},
                  "Name");
        // The cells must share 1360 units: the name ends at 24 + 560 = 584 and the effect begins
        // at 1360 - 24 - 720 = 616, which leaves a gap of 32.
        details.EffectText = &Cell(
            row, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-24, 0}, .Size = {720, RowHeight}},
            "Effect");
        details.EffectText->Align = Engine::TextAlign::Right;
    }

    // Added once the rows exist, then handed the list that holds them and the title.
    auto& panel = book.Add<ChallengesPanelGameObject>();
    panel.RecordList = ledger.Content;
    panel.PageTitle = &title;

    Engine::Button& previous =
        Theme::TextButton(book, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {24, -16}, .Size = {120, 96}},
                          "<", {.Kind = Theme::ButtonKind::Secondary}, "PreviousPage");
    // The capture refers to the component on the book node, not to a local object, so it stays
    // valid after this function returns. The buttons hang under the same node.
    previous.AddListener([&panel] { panel.ChangePage(-1); });
    Engine::Button& next =
        Theme::TextButton(book, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-24, -16}, .Size = {120, 96}},
                          ">", {.Kind = Theme::ButtonKind::Secondary}, "NextPage");
    next.AddListener([&panel] { panel.ChangePage(1); });

    MakeSelectable({&previous, &next});
}

} // namespace Brindlemoor::Panels
