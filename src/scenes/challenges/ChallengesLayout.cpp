// The choice of challenges: the forest at night behind a letter that explains the challenges and asks how to
// take them, then cards with the challenges on offer, and the book of every challenge over it all.

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "scenes/challenges/ChallengesScene.h"
#include "scenes/story/Scenery.h"
#include "shell/OverlayManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/audio/SoundPlayerGameObject.h"
#include "shell/widgets/Scenery.h"

namespace Brindlemoor::GameObjects::CombatScene::ChooseChallengesScene {
namespace {

using Theme::TextStyle;
using namespace ChallengesPanel;

// The coordinator asks for as many vices as there are cards, so the size of an offer follows this
// number. The horizontal placing of the cards below is centred for three, however, and has to
// change along with it.
constexpr int OfferedAtATime = 3;

// Builds the book under a shade that covers the scene and returns the component that turns its
// pages. The shade is the root: showing or hiding it shows or hides the whole book.
ChallengesPanelGameObject& BuildChallengesBook(Engine::Node& canvas) {
    Engine::Image& shade = Theme::Shade(canvas, "ChallengesShade");
    Engine::Node& root = shade.GetNode();
    Engine::Image& book = Theme::ParchmentPanel(root, {.Size = {1700, 1000}}, "ChallengesBook");
    Engine::Node& node = book.GetNode();
    node.Add<OverlayParentGameObject>();
    Engine::Text& title =
        Theme::Label(node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -28}, .Size = {1000, 80}},
                     "", TextStyle::InkHeading, "Title");
    title.Align = Engine::TextAlign::Centre;
    Engine::Node& list = Theme::Group(
        node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -120}, .Size = {1580, 730}},
        "RecordList");
    // Twenty rows in two columns of ten. Integer division gives the column and the remainder the
    // row: i = 13 is column 1, row 3, so x = 800 and y = -219. Offsets count down from the top,
    // hence the minus. Ten steps of 73 fill the list's height of 730, and 800 + 780 its width of
    // 1580.
    for (int i = 0; i < 20; ++i) {
        const float x = static_cast<float>(i / 10) * 800;
        const float y = -static_cast<float>(i % 10) * 73;
        Engine::Node& row =
            Theme::Group(list, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {x, y}, .Size = {780, 70}},
                         "Row" + std::to_string(i));
        // Each row has its own details component, which holds pointers to its two labels. The name
        // is 470 wide from the left and the effect 300 from the right, which leaves 10 of the
        // row's 780 between them.
        auto& details = row.Add<ChallengeDetailsPanelGameObject>();
        details.NameText = &Theme::Label(row, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Size = {470, 66}},
                                         "", TextStyle::InkBody, "Name");
        details.NameText->FontSize = Theme::Sizes::Small;
        details.NameText->VerticalAlign = Engine::TextVerticalAlign::Middle;
        details.EffectText = &Theme::Label(row, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Size = {300, 66}},
                                           "", TextStyle::InkBody, "Effect");
        details.EffectText->FontSize = Theme::Sizes::Small;
        details.EffectText->Align = Engine::TextAlign::Right;
        details.EffectText->VerticalAlign = Engine::TextVerticalAlign::Middle;
    }
    auto& panel = node.Add<ChallengesPanelGameObject>();
    panel.RecordList = list.Get<Engine::UiRect>();
    panel.PageTitle = &title;

    Engine::Button& previous =
        Theme::TextButton(node, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {50, 36}, .Size = {130, 104}},
                          "<", {.Kind = Theme::ButtonKind::Secondary}, "PreviousPage");
    // The lambda refers to the component itself, not to the local name, so it stays valid after
    // this function returns, for as long as the node keeps the component.
    previous.AddListener([&panel] { panel.ChangePage(-1); });
    Engine::Button& next =
        Theme::TextButton(node, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-50, 36}, .Size = {130, 104}},
                          ">", {.Kind = Theme::ButtonKind::Secondary}, "NextPage");
    next.AddListener([&panel] { panel.ChangePage(1); });
    Engine::Button& close = Theme::TextButton(
        node, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 36}, .Size = {320, 104}},
        Theme::UiText("Text_Close"),
        {.Kind = Theme::ButtonKind::Secondary, .Sound = Theme::ButtonSound::Cancel}, "Close");
    // Closing takes two steps: the overlay manager is told about the book, then the shade above it
    // is hidden. Hiding the book alone would leave the shade over the scene.
    close.AddListener([&book, &root] {
        Managers::OverlayManager::Instance().ClosePanel(&book, false);
        root.SetActive(false);
    });
    // The book starts closed; the button for all challenges switches this root on.
    root.SetActive(false);
    return panel;
}

} // namespace

void BuildChooseChallengesScene(Engine::Scene& scene) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    // The forest by night: the challenges are taken on in the dark before a birth.
    Widgets::Backdrop(canvas, "Forest");
    Engine::Image& night = Theme::Picture(canvas, {.Stretch = true}, Engine::Sprite{}, "Night");
    // The layer has to cover the whole canvas whatever its shape. Its alpha of 0.55 lets the
    // forest show through.
    night.PreserveAspect = false;
    night.Tint = {0.08F, 0.06F, 0.18F, 0.55F};

    Engine::Node& sounds = canvas.AddChild("Fanfare");
    auto& fanfare = sounds.Add<SoundPlayerGameObject>();

    Engine::Node& coordinatorNode = canvas.AddChild("Coordinator");
    // Created ahead of the panels so that the button listeners below can refer to it. Its
    // OnCreated uses SoundPlayer and the two count texts, and passes over those that are null, so
    // a pointer left unset shows up as a missing fanfare or an empty text, not as an error.
    auto& coordinator = coordinatorNode.Add<SceneCoordinatorGameObject>();
    coordinator.SoundPlayer = &fanfare;

    // The letter that explains the challenges.
    Engine::Image& intro =
        Theme::ParchmentPanel(canvas, {.Offset = {0, 30}, .Size = {1160, 800}}, "IntroPanel");
    Engine::Node& introNode = intro.GetNode();
    Theme::Label(introNode,
                 {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -44}, .Size = {1040, 100}},
                 Theme::UiText("Text_Challenges_Title"), TextStyle::InkHeading)
        .Align = Engine::TextAlign::Centre;
    Theme::Label(introNode,
                 {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -160}, .Size = {1040, 330}},
                 Theme::UiText("Text_Challenges_Intro"), TextStyle::InkBody, "Explanation");
    // Left empty here, because the number is drawn by the coordinator, whose ShowCount writes the
    // text.
    Engine::Text& introCount = Theme::Label(
        introNode, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -500}, .Size = {1040, 60}}, "",
        TextStyle::InkHeading, "Count");
    introCount.FontSize = Theme::Sizes::Body;
    introCount.Align = Engine::TextAlign::Centre;
    // Both buttons are anchored at the middle of the bottom edge. This one hangs by its right edge
    // 20 to the left, the next by its left edge 20 to the right, so a gap of 40 stays centred
    // whatever their widths.
    Engine::Button& choose = Theme::TextButton(
        introNode, {.Anchor = {0.5F, 0}, .Pivot = {1, 0}, .Offset = {-20, 50}, .Size = {460, 116}},
        Theme::UiText("Text_Challenges_Choose"), {.Kind = Theme::ButtonKind::Primary}, "Choose");
    choose.AddListener([&coordinator] { coordinator.StartMakingChoices(); });
    Engine::Button& random = Theme::TextButton(
        introNode, {.Anchor = {0.5F, 0}, .Pivot = {0, 0}, .Offset = {20, 50}, .Size = {460, 116}},
        Theme::UiText("Text_Challenges_Random"), {.Kind = Theme::ButtonKind::Secondary}, "Random");
    random.AddListener([&coordinator] { coordinator.SkipMakingChoices(); });
    // The letter stays active from the start; StartMakingChoices hides it through this pointer.
    coordinator.IntroPanel = &introNode;

    // The cards on offer, one pick at a time.
    Engine::Node& choices = Theme::Group(canvas, {.Stretch = true}, "ChoicePanel");
    Engine::Image& heading = Theme::Panel(
        choices, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {1160, 150}},
        "Heading");
    Theme::Label(heading.GetNode(),
                 {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -14}, .Size = {1100, 70}},
                 Theme::UiText("Text_Challenges_Question"), TextStyle::Heading)
        .Align = Engine::TextAlign::Centre;
    Engine::Text& count = Theme::Label(
        heading.GetNode(), {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 12}, .Size = {1100, 50}},
        "", TextStyle::Subheading, "Count");
    count.FontSize = Theme::Sizes::Body;
    count.Align = Engine::TextAlign::Centre;
    coordinator.CountText = &count;
    for (int i = 0; i < OfferedAtATime; ++i) {
        // Gives -560, 0 and 560. The cards are 500 wide, so 60 is left between neighbours.
        const float x = (static_cast<float>(i) - 1) * 560;
        Engine::Button& card =
            Theme::TextButton(choices, {.Offset = {x, 20}, .Size = {500, 520}}, "",
                              {.Kind = Theme::ButtonKind::Secondary}, "Choice" + std::to_string(i));
        Engine::Text* label = Theme::ButtonLabel(card);
        label->FontSize = Theme::Sizes::Body;
        label->MinFontSize = Theme::Sizes::Small;
        label->VerticalAlign = Engine::TextVerticalAlign::Middle;
        // The position is captured by value, since the loop variable is gone by the time of a
        // click. It is the card's place in the current offer, not the vice's index in the
        // catalogue.
        card.AddListener([&coordinator, i] { coordinator.ChooseChallenge(i); });
        // Card and label are appended in the same pass, so one position in both lists, and in the
        // coordinator's VicesToChooseFrom, means the same offer. Adding to one list alone would
        // put texts on the wrong cards.
        coordinator.ChoicePanels.push_back(&card.GetNode());
        coordinator.ChoiceTexts.push_back(label);
    }
    Engine::Button& rest = Theme::TextButton(
        choices, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 44}, .Size = {560, 116}},
        Theme::UiText("Text_Challenges_RandomRest"), {.Kind = Theme::ButtonKind::Secondary}, "Skip");
    // The same action as the letter's random button. Pressed after some picks, it keeps them and
    // draws only the rest.
    rest.AddListener([&coordinator] { coordinator.SkipMakingChoices(); });
    // Hidden until the player decides to choose; the cards have no texts before the first draw.
    choices.SetActive(false);
    coordinator.ChoicePanel = &choices;

    Engine::Button& all = Theme::TextButton(
        canvas, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-40, 40}, .Size = {470, 110}},
        Theme::UiText("Text_Challenges_All"), {.Kind = Theme::ButtonKind::Secondary}, "AllChallenges");
    // Built last, so that the open book covers everything else.
    auto& book = BuildChallengesBook(canvas);
    all.AddListener([&book] {
        // The component sits on the book's node, and the node that was switched off is its parent,
        // the shade. Activating the book itself would not show it under an inactive parent.
        book.GetNode().Parent()->SetActive(true);
        Managers::OverlayManager::Instance().OpenPanel(book.GetNode().Get<Engine::Image>(), false);
    });
    coordinator.IntroCountText = &introCount;
}

} // namespace Brindlemoor::GameObjects::CombatScene::ChooseChallengesScene

namespace Brindlemoor::Scenes {
void RegisterChooseChallengesScene() {
    Engine::Runtime::Instance().RegisterScene(
        "ChooseChallengesScene", GameObjects::CombatScene::ChooseChallengesScene::BuildChooseChallengesScene);
}
} // namespace Brindlemoor::Scenes
