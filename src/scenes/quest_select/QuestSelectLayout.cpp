// The world map screen: the parchment map filling the screen, the place icons and the hero's face on
// it, a banner with the screen's name, the way back and the button that sets off, and the details
// letter of the selected quest.

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/faces/FacePanel.h"
#include "panels/faces/FacePanelLayout.h"
#include "panels/quest/QuestTexts.h"
#include "scenes/quest_select/QuestSelectAutoPlayer.h"
#include "scenes/quest_select/QuestSelectScene.h"
#include "shell/OverlayManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/input/MenuPanel.h"
#include "shell/widgets/InputWidgets.h"

namespace Brindlemoor::GameObjects::QuestSelectScene {
namespace {

using Theme::Box;
using Theme::TextStyle;

// More than any visit offers: six places of the rank and the vices that can be overcome there.
constexpr int MapIconCount = 40;
// The map is drawn at 4 units a degree and shown a quarter larger, so that its icons can be pressed.
constexpr float MapScale = 1.25F;

// Builds the letter and returns the component that runs it. The writing is placed by offsets from
// the top left corner and keeps a margin of 40 on both sides: full lines are 560 wide at 40, and
// those beside the face are 368 wide at 232, so both end at 600 of 640. The pointers stored in
// details are what DoTranslation later fills with a quest.
QuestAbbreviatedDetailsPanelGameObject& BuildDetails(Engine::Node& canvas) {
    Engine::Image& letter = Theme::ParchmentPanel(
        canvas, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-36, 36}, .Size = {640, 860}},
        "DetailsPanel");
    Engine::Node& node = letter.GetNode();
    node.Add<OverlayParentGameObject>();
    auto& details = node.Add<QuestAbbreviatedDetailsPanelGameObject>();
    // Open, Close and StandAwayFrom return at once while this pointer is null.
    details.PanelImage = &letter;

    // The stamp lies under the writing, faint, as ink stamped on the letter before it was written.
    Engine::Node& stampHolder = Theme::Group(node, {.Anchor = {0.5F, 0.5F}, .Size = {400, 110}}, "TopSecret");
    Engine::Text& stamp = Theme::Label(stampHolder, {.Stretch = true}, Theme::UiText("Text_TopSecret"),
                                       TextStyle::InkHeading, "Stamp");
    // The colour is the theme's with its own alpha: at 0.28 the stamp stays faint enough for the
    // writing over it to be read.
    stamp.Tint = {Theme::Colors::Danger.R, Theme::Colors::Danger.G, Theme::Colors::Danger.B, 0.28F};
    stamp.FontSize = 72;
    stamp.Align = Engine::TextAlign::Centre;
    // Sits on the holder and not on the label, so that moving and turning the holder carries the
    // text along.
    stampHolder.Add<TopSecretTextGameObject>();

    // The text is empty until DoTranslation fills it for a selected quest.
    details.LocationText =
        &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -36}, .Size = {380, 84}}, "",
                      TextStyle::InkHeading, "Location");
    details.LocationText->Align = Engine::TextAlign::Left;
    details.LocationText->FontSize = Theme::Sizes::Subheading;

    Engine::Button& close = Theme::TextButton(
        node, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-28, -30}, .Size = {180, 96}},
        Theme::UiText("Text_Close"),
        {.Kind = Theme::ButtonKind::Secondary, .Sound = Theme::ButtonSound::Cancel}, "Close");
    // Goes through details, so that the overlay stack is told as well as the node hidden.
    close.AddListener([&details] { details.Close(); });
    // A controller reaches the letter's button while the letter is on top.
    auto& closeItem = close.GetNode().Add<JoystickMenu::MenuPanelItemGameObject>();
    auto& letterMenu = node.Add<JoystickMenu::MenuPanelContainerGameObject>();
    // The letter's menu holds this one item; the map's icons belong to a menu of their own.
    letterMenu.MenuObjects = {&closeItem};
    auto& letterInput = node.Add<JoystickMenu::MenuInputGameObject>();
    letterInput.Menu = &letterMenu;
    letterInput.Parent = &letter;

    details.TimeOfDayImage =
        &Theme::Picture(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -130}, .Size = {96, 96}},
                        "Images/UI/timeofday_symbols", "TimeOfDay");
    // DoTranslation finds this component through the picture's node and passes it the quest's time
    // of day.
    details.TimeOfDayImage->GetNode().Add<TimeOfDayImageGameObject>();
    details.ChanceOfSuccessText =
        &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {156, -136}, .Size = {444, 84}}, "",
                      TextStyle::InkBody, "Chance");
    details.ChanceOfSuccessText->VerticalAlign = Engine::TextVerticalAlign::Middle;

    // From the quest giver, with the face, to the hero.
    Engine::Image& well = Theme::Well(
        node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -246}, .Size = {170, 170}}, "FromFace");
    details.FromFacePanel = &BuildFacePanel(well.GetNode(), {.Stretch = true, .Inset = 8});
    Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {232, -246}, .Size = {368, 44}},
                 Theme::UiText("Text_QuestFrom"), TextStyle::InkBody, "FromLabel")
        .Tint = Theme::Colors::InkSoft;
    details.FromNameText =
        &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {232, -290}, .Size = {368, 60}}, "",
                      TextStyle::InkHeading, "FromName");
    details.FromNameText->FontSize = Theme::Sizes::Body;
    details.FromNameText->Align = Engine::TextAlign::Left;
    Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {232, -350}, .Size = {368, 40}},
                 Theme::UiText("Text_QuestTo"), TextStyle::InkBody, "ToLabel")
        .Tint = Theme::Colors::InkSoft;
    details.HeroNameText =
        &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {232, -386}, .Size = {368, 44}}, "",
                      TextStyle::InkBody, "HeroName");
    // Markup is off so that a name holding markup characters shows them as they are.
    details.HeroNameText->Markup = false;

    Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -444}, .Size = {560, 48}},
                 Theme::UiText("Text_QuestObjective"), TextStyle::InkHeading, "ObjectiveHeading")
        .Align = Engine::TextAlign::Left;
    Engine::Text& objective =
        Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -494}, .Size = {560, 120}}, "",
                     TextStyle::InkBody, "Objective");
    // The component is given the label it belongs to here, so DoTranslation only has to hand it
    // the quest.
    details.QuestObjectiveTextGameObject = &objective.GetNode().Add<QuestObjectiveTextGameObject>();
    details.QuestObjectiveTextGameObject->Text = &objective;

    Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -626}, .Size = {560, 48}},
                 Theme::UiText("Text_QuestRewards"), TextStyle::InkHeading, "RewardsHeading")
        .Align = Engine::TextAlign::Left;
    // The last block ends at 676 + 160 = 836, which leaves 24 of the letter's 860 below it.
    Engine::Text& rewards =
        Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -676}, .Size = {560, 160}}, "",
                     TextStyle::InkBody, "Rewards");
    details.QuestRewardTextGameObject = &rewards.GetNode().Add<QuestRewardTextGameObject>();
    details.QuestRewardTextGameObject->Text = &rewards;

    // The letter is built hidden; Open shows it through the same call with true.
    ShowPanelNode(node, false);
    return details;
}

} // namespace

// Builds the nodes and wires them together without reading any quest. The layout component
// receives the icons, menu, face, letter and continue item as pointers, and its OnFirstFrame turns
// them into the map of the current world, so they all have to be set by the end of this function.
// The letter is built before the start button because the button's component keeps a pointer to
// it.
void BuildQuestSelectScene(Engine::Scene& scene) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    Theme::Picture(canvas, {.Stretch = true}, Theme::Sprites::Well(), "Backdrop").PreserveAspect = false;

    // At 4 units a degree, 1440 by 720 is 360 by 180 degrees; scaled by 1.25 it covers 1800 by 900
    // of the canvas. Children are scaled along with it, so an icon 64 wide shows at 80.
    Engine::Node& map = Theme::Group(canvas, {.Offset = {0, -10}, .Size = {1440, 720}}, "Map");
    map.LocalScale = {MapScale, MapScale};
    Theme::Picture(map, {.Stretch = true}, "Images/UI/quest_select/world_map", "Parchment").PreserveAspect =
        false;

    auto& layout = canvas.Add<ScreenLayoutGameObject>();
    // The icons form the screen's controller menu, walked from west to east.
    auto& menu = map.Add<JoystickMenu::MenuPanelContainerGameObject>();
    menu.AreMenuItemsVertical = false;
    map.Add<JoystickMenu::MenuInputGameObject>().Menu = &menu;
    layout.MenuPanelContainer = &menu;
    const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/quest_select/map_icons");
    // Every icon starts with frame 24, which savanna quests keep because MapIconFrame has no frame
    // for them. A missing sheet only gives an empty sprite here; OnFirstFrame is where it raises
    // an error.
    const Engine::Sprite savanna = sheet ? sheet->Frame(std::size_t{24}) : Engine::Sprite{};
    // The icons are a fixed pool: OnFirstFrame hides them all and then shows those of listed
    // quests. A quest at index 40 or above has no icon.
    for (int i = 0; i < MapIconCount; ++i) {
        Engine::Image& icon = Theme::Picture(map, {.Size = {64, 64}}, savanna, "Icon" + std::to_string(i));
        icon.PreserveAspect = false;
        icon.TakesPointer = true;
        auto& button = icon.GetNode().Add<Engine::Button>();
        button.Looks.Hover = Theme::Colors::BrassLight;
        auto& change = icon.GetNode().Add<ChangeQuestGameObject>();
        change.ScreenLayoutGameObject = &layout;
        // The index ties the icon to its quest and to its place in AllMapIcons: icon 3 selects
        // potential quest 3 and is AllMapIcons[3].
        change.Index = i;
        // The capture refers to this icon's own component, so each button keeps its own index. A
        // click selects the quest and opens its letter.
        button.AddListener([&change] {
            Theme::PlayUiSound("Confirm");
            change.ChangeQuest();
        });
        auto& item = icon.GetNode().Add<JoystickMenu::MenuPanelItemGameObject>();
        // Walking onto the icon with a controller selects the quest but leaves the letter closed,
        // so that the map stays in view. The connection is kept in the same component that the
        // handler calls.
        change.MenuSelection = item.OnSelect.Connect([&change] { change.ChangeQuestNoOpen(); });
        layout.AllMapIcons.push_back(&icon);
    }
    // The face has no picture until OnFirstFrame asks for the hero's.
    layout.RodentFace = &Theme::Picture(map, {.Size = {84, 84}}, Engine::Sprite{}, "RodentFace");

    Engine::Image& banner = Theme::Panel(
        canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -18}, .Size = {560, 104}}, "Banner");
    Theme::Label(banner.GetNode(), {.Stretch = true, .Inset = 12}, Theme::UiText("Text_QuestSelect_Title"),
                 TextStyle::Heading)
        .Align = Engine::TextAlign::Centre;

    Engine::Button& back = Theme::TextButton(
        canvas, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {36, 30}, .Size = {300, 104}},
        Theme::UiText("Text_MainMenu"),
        {.Kind = Theme::ButtonKind::Secondary, .Sound = Theme::ButtonSound::Cancel}, "Back");
    auto& backScene = back.GetNode().Add<ChangeSceneOnClickGameObject>();
    backScene.SceneName = "MainMenuScene";
    back.AddListener([&backScene] { backScene.OnClick(); });

    auto& details = BuildDetails(canvas);
    layout.AbbreviatedDetailsPanel = &details;

    Engine::Button& go = Theme::TextButton(
        canvas, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-36, 30}, .Size = {420, 116}},
        Theme::UiText("Text_StartQuest"), {.Kind = Theme::ButtonKind::Primary}, "Continue");
    auto& start = go.GetNode().Add<ContinueButtonGameObject>();
    start.ScreenLayoutGameObject = &layout;
    start.QuestAbbreviatedDetailsPanelGameObject = &details;
    // OnClick needs the button to disable it after the first accepted press.
    start.Button = &go;
    go.AddListener([&start] { start.OnClick(); });
    // The auto-player finds the button by this tag; without it, it would select a quest and never
    // set off.
    go.GetNode().SetTag(AutoPlayers::AutoPlayerGameObject::ContinueTag);
    // Not added to the menu here, because OnFirstFrame empties the menu's list and puts this item
    // behind the icons.
    layout.ContinueItem = &go.GetNode().Add<JoystickMenu::MenuPanelItemGameObject>();
    // The auto-player looks the layout up by type, so it needs no pointer to it.
    canvas.AddChild("AutoPlayer").Add<AutoPlayers::QuestSelectAutoPlayerGameObject>();
}

} // namespace Brindlemoor::GameObjects::QuestSelectScene

namespace Brindlemoor::Scenes {
// Only hands over the builder under the scene's name; nothing is built by this call.
void RegisterQuestSelectScene() {
    Engine::Runtime::Instance().RegisterScene("QuestSelectScene",
                                              GameObjects::QuestSelectScene::BuildQuestSelectScene);
}
} // namespace Brindlemoor::Scenes
