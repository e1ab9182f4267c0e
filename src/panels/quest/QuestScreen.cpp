// The quest under way on the phone: on the left what the quest asks for, with the progress so far,
// and what it pays; on the right the bosses still alive, the manuscript pages gathered towards the next
// relic slot, the orbs of this life, and the vices the life carries.

#include "combat_view/hud/HudTextGameObjects.h"
#include "combat_view/hud/QuestPanelGameObjects.h"
#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/quest/QuestTexts.h"
#include "panels/quest/ScreenKit.h"
#include "panels/quest/StoryScreens.h"
#include "panels/quest/ViceDetailsPanel.h"
#include "shell/Theme.h"
#include "shell/widgets/Effects.h"
#include "simulation/characters/Hero.h"

namespace Brindlemoor::Panels {
namespace {

using Theme::TextStyle;
using namespace GameObjects;
using namespace GameObjects::CombatScene;

// Shows a note in place of an empty part of the screen: "no quest under way", "no vices this life".
class QuestScreenNotesGameObject : public HeroEventGameObject {
public:
    // These nodes belong to the screen's tree; BuildQuestScreen fills the pointers in after adding
    // the component.
    Engine::Node* NoQuest = nullptr;
    Engine::Node* QuestParts = nullptr;
    Engine::Node* NoVices = nullptr;

    // No signal for quests or vices is connected here. The refresh hangs on CalculatedStatsChanged
    // and goes through Hero_ValueChanged, not straight to DoUpdate.
    void AddEvents(Simulation::Hero& hero) override {
        HeroSubscriptions += hero.CalculatedStatsChanged.Connect(
            [this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
    }
    void DoUpdate(Simulation::Hero& hero) override {
        // An update may arrive before all three pointers are set, so it is all or nothing.
        if (NoQuest == nullptr || QuestParts == nullptr || NoVices == nullptr) {
            return;
        }
        const bool questUnderWay = hero.CurrentQuest != nullptr;
        // The note and the quest parts are exact opposites, so one of them is switched on at any
        // time after an update. The vices note is independent of both.
        NoQuest->SetActive(!questUnderWay);
        QuestParts->SetActive(questUnderWay);
        NoVices->SetActive(hero.Vices.empty());
    }
};

// The key serves three times: for the first wording, as the node's name, and as the TranslationKey
// by which the text is translated again. The size is set after the style and so overrides the
// style's own.
Engine::Text& Heading(Engine::Node& parent, const Theme::Box& box, std::string_view key, TextStyle style) {
    Engine::Text& text = Theme::Label(parent, box, Theme::UiText(key), style, std::string(key));
    text.FontSize = Theme::Sizes::Body;
    text.GetNode().Add<TranslatedTextGameObject>().TranslationKey = std::string(key);
    return text;
}

// Makes an empty label for another component to fill. Its height of 60 is only a start, as the
// length of the text is not known here.
Engine::Text& ScrollText(Engine::Node& content, std::string name) {
    Engine::Text& text = Theme::Label(content, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {540, 60}}, "",
                                      TextStyle::Body, std::move(name));
    text.FontSize = Theme::Sizes::Small;
    // With shrinking off, a long quest keeps its letter size and runs on down the column for the
    // scroll view to handle.
    text.ShrinkToFit = false;
    // Wrapped at the column's width, not laid out as one long line.
    text.GetNode().Add<Engine::LayoutElement>().PreferredWidth = 500;
    text.Align = Engine::TextAlign::Left;
    return text;
}

// Objectives and rewards, one scrolling column in a dark well.
Engine::Node& BuildQuestColumn(Engine::Node& screen) {
    // The function returns the inner group, not this well, so that the caller can add the standing
    // rows to the part that is hidden when no quest is under way.
    Engine::Image& well = Theme::Well(
        screen, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {24, 0}, .Size = {600, 760}}, "Quest");
    Engine::Node& node = well.GetNode();
    // The location hangs on the well itself, outside QuestParts, so hiding the quest parts does
    // not hide it.
    Engine::Text& location =
        Theme::Label(node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -20}, .Size = {640, 70}},
                     "", TextStyle::Subheading, "Location");
    location.Align = Engine::TextAlign::Centre;
    location.GetNode().Add<QuestLocationTextGameObject>();

    Engine::Node& parts = Theme::Group(node, {.Stretch = true}, "QuestParts");
    // The heights fit together: the area starts 100 below the top and is 420 high, so it ends at
    // 520. The standing group, 216 high and 24 above the foot of the 760 well, begins at 760 - 24
    // - 216 = 520. Changing one means changing the other.
    Theme::ScrollArea scroll = Theme::Scroll(
        parts, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -100}, .Size = {560, 420}}, "Details");
    scroll.View->GetNode().Add<TextScrollerGameObject>().ScrollRect = scroll.View;
    Engine::Node& content = scroll.Content->GetNode();
    // The four children of the content share one anchor and have no offsets, so their places come
    // from the content's layout and their reading order from the order in which they are added.
    Heading(content, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {540, 56}}, "Text_QuestObjective",
            TextStyle::Heading)
        .Align = Engine::TextAlign::Left;
    Engine::Text& objectives = ScrollText(content, "Objectives");
    auto& objective = objectives.GetNode().Add<QuestObjectiveTextGameObject>();
    // Selects the wording that adds a coloured progress line under each objective.
    objective.IsProgress = true;
    objective.Text = &objectives;
    Heading(content, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {540, 76}}, "Text_QuestRewards",
            TextStyle::Heading)
        .Align = Engine::TextAlign::Left;
    Engine::Text& rewards = ScrollText(content, "Rewards");
    rewards.GetNode().Add<QuestRewardTextGameObject>().Text = &rewards;
    return parts;
}

// A figure in a row with its icon and, where the figure is a bare number, the words that say what it
// counts: bosses, manuscripts, orbs.
Engine::Text& Figure(Engine::Node& parent, float y, const Engine::Sprite& icon, std::string name,
                     std::string_view caption = {}) {
    // The offset y is measured from the top of the parent, so lower rows take negative values.
    // Rows 64 high at 0, -84 and -168 have gaps of 20 between them.
    Engine::Node& row = Theme::Group(
        parent, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {0, y}, .Size = {540, 64}}, name + "Row");
    auto& layout = row.Add<Engine::RowLayout>();
    layout.Spacing = 12;
    // The layout now sets the widths, so the icon has to ask for its 64 through a LayoutElement;
    // its own box size is not enough.
    layout.ControlWidth = true;
    layout.ChildAlignment = Engine::Alignment::MiddleLeft;
    Theme::Picture(row, {.Size = {64, 64}}, icon, name + "Icon")
        .GetNode()
        .Add<Engine::LayoutElement>()
        .PreferredWidth = 64;
    // Caption and figure are built alike, so they line up in the row. Wrapping is off to keep each
    // on one line.
    const auto label = [&row](std::string content, std::string labelName) -> Engine::Text& {
        Engine::Text& text =
            Theme::Label(row, {.Size = {200, 64}}, std::move(content), TextStyle::Body, std::move(labelName));
        text.Align = Engine::TextAlign::Left;
        text.VerticalAlign = Engine::TextVerticalAlign::Middle;
        text.Wrap = false;
        return text;
    };
    // The caption is added before the figure and so stands to its left. Without a caption the row
    // has a single label, whose component must write the whole wording.
    if (!caption.empty()) {
        Engine::Text& words = label(Theme::UiText(caption), name + "Caption");
        words.GetNode().Add<TranslatedTextGameObject>().TranslationKey = std::string(caption);
    }
    // The name is moved only here, because the row, the icon and the caption have built their own
    // names from it above.
    return label("", std::move(name));
}

} // namespace

// Builds the tree from left to right and connects the notes last, since they need nodes from both
// halves.
void BuildQuestScreen(Engine::Node& screen) {
    // A named local lasts until the function returns and so spans the whole build; an unnamed
    // temporary would already end on this line.
    const QuietBuild quiet(screen);
    auto& assets = Engine::Assets::Instance();
    Engine::Node& questParts = BuildQuestColumn(screen);
    // The quest's standing at the foot of its column.
    Engine::Node& standing = Theme::Group(
        questParts, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {40, 24}, .Size = {540, 216}}, "Standing");
    // No caption is passed, and the component sits on the label's own node, unlike the two rows
    // below.
    Engine::Text& bosses = Figure(standing, 0, assets.LoadSprite("Images/hud/quest"), "Bosses");
    bosses.GetNode().Add<QuestPanel::BossesRemainingTextGameObject>();
    Engine::Text& pages = Figure(standing, -84, assets.LoadSprite("Images/hud/manuscript"), "Manuscripts",
                                 "Text_Quest_Manuscripts");
    // The component lives on a child node of its own and reaches the label through Text. That node
    // is under the standing group, so it is switched off together with the quest parts.
    standing.AddChild("ManuscriptText").Add<QuestPanel::ManuscriptTextGameObject>().Text = &pages;
    Engine::Text& orbs =
        Figure(standing, -168, assets.LoadSprite("Images/effects/orb"), "Orbs", "Text_Quest_Orbs");
    standing.AddChild("OrbText").Add<QuestPanel::OrbTextGameObject>().Text = &orbs;

    // A child of the screen, not of the quest parts: inside them it would be hidden at the very
    // moment it is needed.
    Engine::Text& noQuest =
        Theme::Label(screen, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {74, 0}, .Size = {600, 300}},
                     Theme::UiText("Text_Quest_None"), TextStyle::Body, "NoQuest");
    noQuest.Align = Engine::TextAlign::Centre;
    noQuest.VerticalAlign = Engine::TextVerticalAlign::Middle;
    noQuest.GetNode().Add<TranslatedTextGameObject>().TranslationKey = "Text_Quest_None";

    Engine::Image& paper = Theme::ParchmentPanel(
        screen, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-24, 0}, .Size = {820, 760}},
        "LifeVices");
    Engine::Node& book = paper.GetNode();
    Heading(book, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -20}, .Size = {760, 56}},
            "Text_LifeVices", TextStyle::InkHeading)
        .Align = Engine::TextAlign::Centre;
    // The list starts 92 below the top, 16 under the heading that ends at 20 + 56 = 76, and ends
    // at 742 of the paper's 760. The callback set further down captures this reference, so the
    // list must live as long as the component holding that callback.
    auto& vices = BuildViceList(
        book, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -92}, .Size = {780, 650}}, 2, 5);
    Engine::Text& noVices = Theme::Label(
        book, {.Anchor = {0.5F, 0.5F}, .Pivot = {0.5F, 0.5F}, .Offset = {0, -30}, .Size = {680, 260}},
        Theme::UiText("Text_Quest_NoVices"), TextStyle::InkBody, "NoVices");
    noVices.Align = Engine::TextAlign::Centre;
    noVices.VerticalAlign = Engine::TextVerticalAlign::Middle;
    noVices.GetNode().Add<TranslatedTextGameObject>().TranslationKey = "Text_Quest_NoVices";
    // The panel hands the life's vices to the list each time the screen is shown.
    screen.Add<QuestPanel::QuestPanelGameObject>().ViceDetailsPanel =
        [&vices](const std::vector<Simulation::Vice>& list) { vices.SetVices(list); };

    // Added once all the nodes exist. Until the third pointer is set, DoUpdate returns without
    // switching anything.
    auto& notes = screen.Add<QuestScreenNotesGameObject>();
    notes.NoQuest = &noQuest.GetNode();
    notes.QuestParts = &questParts;
    notes.NoVices = &noVices.GetNode();
}

} // namespace Brindlemoor::Panels
