// The rodent king's story on the phone: his face beside the chapter's title, the chapter on parchment,
// scrolling when it is long, and the buttons that turn to the chapters reached before or since.

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/faces/FacePanel.h"
#include "panels/faces/FacePanelLayout.h"
#include "panels/quest/ScreenKit.h"
#include "panels/quest/StoryScreens.h"
#include "panels/reincarnation/RodentKingStoryPanel.h"
#include "shell/Theme.h"
#include "shell/widgets/Effects.h"
#include "shell/widgets/ShellWidgets.h"

namespace Brindlemoor::Panels {

using Theme::TextStyle;
using namespace GameObjects;
using namespace GameObjects::CombatScene::RodentKingStoryPanel;

void BuildKingStoryScreen(Engine::Node& screen) {
    // Needs a name: an unnamed object would be destroyed at the end of this statement and wake the
    // screen at once. As the first local it is destroyed last, after the panel has its texts and
    // buttons.
    const QuietBuild quiet(screen);
    Engine::Image& paper = Theme::ParchmentPanel(screen, {.Stretch = true, .Inset = 12}, "KingStory");
    Engine::Node& book = paper.GetNode();

    // The face covers 36 to 206 from the left edge, so the title and page number at 236 stand 30
    // clear of it.
    Engine::Image& frame = Theme::Well(
        book, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {36, -28}, .Size = {170, 170}}, "KingFace");
    frame.GetNode().Add<KingRodentFaceGameObject>().FacePanel =
        &BuildFacePanel(frame.GetNode(), {.Stretch = true, .Inset = 8});
    Engine::Text& title =
        Theme::Label(book, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {236, -40}, .Size = {900, 76}},
                     Theme::UiText("Text_KingStory_Title"), TextStyle::InkHeading, "Title");
    title.Align = Engine::TextAlign::Left;
    // The same key is given twice, for the words shown now and for the component that translates
    // them again, so change both together.
    title.GetNode().Add<TranslatedTextGameObject>().TranslationKey = "Text_KingStory_Title";
    Engine::Text& pageNumber =
        Theme::Label(book, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {236, -118}, .Size = {600, 50}}, "",
                     TextStyle::InkBody, "PageNumber");
    pageNumber.Align = Engine::TextAlign::Left;
    pageNumber.Tint = Theme::Colors::InkSoft;

    // The chapter's lower edge lies at 140, while the buttons below reach up to 24 + 100 = 124,
    // which leaves a gap of 16.
    Theme::ScrollArea chapter = Theme::Scroll(
        book, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 140}, .Size = {1320, 440}}, "Chapter");
    chapter.View->GetNode().Add<TextScrollerGameObject>().ScrollRect = chapter.View;
    Engine::Text& story =
        Theme::Label(chapter.Content->GetNode(), {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {1300, 100}}, "",
                     TextStyle::InkBody, "StoryText");
    // The text keeps its size and runs on past the label's height of 100, which is what gives the
    // reader something to scroll.
    story.ShrinkToFit = false;
    // Wrapped at the page's width, not laid out as one long line.
    story.GetNode().Add<Engine::LayoutElement>().PreferredWidth = 1260;
    story.Align = Engine::TextAlign::Left;

    auto& panel = book.Add<RodentKingStoryPanelGameObject>();
    panel.StoryText = &story;
    panel.PageNumberText = &pageNumber;
    Engine::Button& previous = Theme::TextButton(
        book, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {36, 24}, .Size = {380, 100}},
        Theme::UiText("Text_KingStory_Previous"), {.Kind = Theme::ButtonKind::Secondary}, "Previous");
    // The listener outlives this function. That works because `panel` refers to the component on
    // the book node, not to a local object, and the buttons hang under that same node.
    previous.AddListener([&panel] { panel.ChangePage(-1); });
    Engine::Button& next = Theme::TextButton(
        book, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-36, 24}, .Size = {380, 100}},
        Theme::UiText("Text_KingStory_Next"), {.Kind = Theme::ButtonKind::Secondary}, "Next");
    next.AddListener([&panel] { panel.ChangePage(1); });
    // The panel holds the buttons as well as being called by them. Both pointers are set before
    // `quiet` lets the screen wake.
    panel.PrevButton = &previous;
    panel.NextButton = &next;
    MakeSelectable({&previous, &next});
}

} // namespace Brindlemoor::Panels
