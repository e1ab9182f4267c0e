/*
 * Lets the player rebind the controls, one row per action, on a keyboard page and a controller
 * page that share one "press a key" prompt. Open reuses the panel remembered in a single
 * program-wide handle or instantiates it from its template, which must have been registered by
 * then; Close hides it again without destroying it. Between the two, text entry is suspended and a
 * flag on the panel remembers whether to resume it. The builder in the second half makes both
 * pages from the same table of rows and wires the tabs and the close button to the panel's own
 * methods.
 */
#include "scenes/options/ControlsPanel.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/input/ButtonIcons.h"
#include "shell/input/ControlMapper.h"
#include "shell/input/InputHelper.h"
#include "shell/widgets/InputWidgets.h"
#include "shell/widgets/ShellWidgets.h"

#include <array>

namespace Brindlemoor::GameObjects::GameOptions {
namespace {

using Simulation::Input::GameAction;

// Used both to register the builder and to instantiate the panel, so the two names cannot drift
// apart.
constexpr std::string_view Template = "Prefabs/UI/ControlsPanelPrefab";

// One slot for the whole program, created on the first call. Nothing here empties it: Open relies
// on the handle giving null once its panel is gone, and then builds a new one.
Engine::Handle<ControlsPanelGameObject>& Current() {
    static Engine::Handle<ControlsPanelGameObject> panel;
    return panel;
}

} // namespace

ControlsPanelGameObject* ControlsPanelGameObject::Find() {
    return Current().Get();
}

// Every early return comes before text entry or the overlay stack is touched, so a failed call
// leaves typing as it was.
void ControlsPanelGameObject::Open() {
    ControlsPanelGameObject* panel = Find();
    if (panel == nullptr) {
        auto* scene = Engine::Runtime::Instance().Current();
        auto* canvas = scene == nullptr ? nullptr : scene->FindObjectOfType<Engine::Canvas>(false);
        // The panel needs a canvas as its parent; without a running scene or a canvas there is
        // nowhere to put it.
        if (canvas == nullptr) {
            return;
        }
        Engine::Node* node = Engine::Runtime::Instance().Instantiate(Template, canvas->GetNode());
        panel = node == nullptr ? nullptr : node->FindInDescendants<ControlsPanelGameObject>(true);
        if (panel == nullptr) {
            return;
        }
        // Remembered only once the component has been found, so after a failed attempt the next
        // call tries again.
        Current() = panel;
    }
    // A reused panel was deactivated by Close, so it has to be switched on again. It also goes
    // back to the keyboard page, whichever page it was closed on.
    panel->GetNode().SetActive(true);
    panel->ShowPage(false);
    // A name being typed has set the letter keys aside; here they are bound and rebound as they are.
    auto& helper = Managers::InputHelper::Instance();
    // Has to be read before EndTextEntry, or the answer would no longer tell whether a name was
    // being typed.
    panel->ResumeTextEntry = helper.IsTextEntryActive();
    helper.EndTextEntry();
    if (panel->MainPanel != nullptr) {
        Managers::OverlayManager::Instance().OpenPanel(panel->MainPanel, true);
    }
}

// Shows exactly one of the two pages. Asking for the controller page with no controller connected
// shows the keyboard page instead, so the tab needs no check of its own.
void ControlsPanelGameObject::ShowPage(bool controller) {
    const bool connected =
        Managers::InputHelper::Instance().IsJoystickConnected(Managers::InputHelper::PLAYER_0_ID);
    const bool showController = controller && connected;
    if (KeyboardPage != nullptr) {
        KeyboardPage->SetActive(!showController);
    }
    if (ControllerPage != nullptr) {
        ControllerPage->SetActive(showController);
    }
}

// Undoes Open: off the overlay stack, hidden, then typing resumed if it had been interrupted.
void ControlsPanelGameObject::Close() {
    if (MainPanel != nullptr) {
        Managers::OverlayManager::Instance().ClosePanel(MainPanel, false);
    }
    // Only deactivated, so Find still returns it and the next Open reuses the rows already built.
    GetNode().SetActive(false);
    if (ResumeTextEntry) {
        // Cleared before typing resumes, so a second Close without an Open between does not begin
        // text entry again.
        ResumeTextEntry = false;
        Managers::InputHelper::Instance().BeginTextEntry();
    }
}

void ControlsPanelGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // The controller page goes when its controller does.
    if (ControllerPage != nullptr && ControllerPage->IsSelfActive() &&
        !Managers::InputHelper::Instance().IsJoystickConnected(Managers::InputHelper::PLAYER_0_ID)) {
        // Turns the controller page off, so the condition above fails on the next frame and this
        // runs once per disconnection. Plugging the controller back in does not bring the page
        // back; the player has to press the tab again.
        ShowPage(false);
    }
}

} // namespace Brindlemoor::GameObjects::GameOptions

namespace Brindlemoor::Scenes {
namespace {

using namespace Engine;
using GameObjects::GameOptions::ControlMapperGameObject;
using Simulation::Input::GameAction;

// One line of the list. An action with two directions takes two rows that differ in Positive:
// MoveHorizontal appears once with false and once with true. Single-button actions have DualAxis
// false and Positive true.
struct Row {
    GameAction Action;
    bool DualAxis;
    bool Positive;
    // Not bound on the keyboard by default (it types instead), so not offered there.
    bool PadOnly = false;
};

// In the order a player meets them: the fight, the menus, the naming, the device.
constexpr std::array Rows{Row{GameAction::MoveHorizontal, true, false},
                          Row{GameAction::MoveHorizontal, true, true},
                          Row{GameAction::MoveVertical, true, true},
                          Row{GameAction::MoveVertical, true, false},
                          Row{GameAction::Attack, false, true},
                          Row{GameAction::Skill0, false, true},
                          Row{GameAction::Skill1, false, true},
                          Row{GameAction::Skill2, false, true},
                          Row{GameAction::Skill3, false, true},
                          Row{GameAction::Skill4, false, true},
                          Row{GameAction::Skill5, false, true},
                          Row{GameAction::OpenPowerUpPanel, false, true},
                          Row{GameAction::OpenMobileDevice, false, true},
                          Row{GameAction::Confirm, false, true},
                          Row{GameAction::Cancel, false, true},
                          Row{GameAction::MoveVerticalMenu, true, true},
                          Row{GameAction::MoveVerticalMenu, true, false},
                          Row{GameAction::MoveHorizontalMenu, true, false},
                          Row{GameAction::MoveHorizontalMenu, true, true},
                          Row{GameAction::Help, false, true},
                          Row{GameAction::Options, false, true},
                          Row{GameAction::DeleteSaveFile, false, true},
                          Row{GameAction::ScrollTextVertical, true, true},
                          Row{GameAction::ScrollTextVertical, true, false},
                          Row{GameAction::EnterLetter, false, true, true},
                          Row{GameAction::DeleteLetter, false, true},
                          Row{GameAction::ConfirmName, false, true},
                          Row{GameAction::NextMobileScreen, false, true},
                          Row{GameAction::PreviousMobileScreen, false, true},
                          Row{GameAction::MobileTabRight, false, true},
                          Row{GameAction::MobileTabLeft, false, true}};

constexpr float PanelWidth = 1500;
constexpr float PanelHeight = 980;
// The step from row to row. The cells are 96 high, which leaves 16 between one and the next.
constexpr float RowHeight = 112;
constexpr float ListWidth = 1360;

// The label is made empty and then handed to KeepTranslated with its key, rather than given a
// fixed string, because the language can be changed from the options panel while this page exists.
Button& TranslatedButton(Node& parent, const Theme::Box& box, const std::string& key,
                         Theme::ButtonOptions options, std::string name) {
    Button& button = Theme::TextButton(parent, box, "", options, std::move(name));
    if (auto* label = Theme::ButtonLabel(button)) {
        GameObjects::KeepTranslated(*label, key);
    }
    return button;
}

// One page: a scrolled list of rows, each the action's name and the cell that rebinds it.
template <class Mapper> Node& Page(Node& body, Image& prompt, bool controller, std::string name) {
    // Both pages are placed at the same spot in the body, which works because ShowPage keeps one
    // of them hidden.
    Node& page = Theme::Group(
        body, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -250}, .Size = {ListWidth, 580}},
        std::move(name));
    Theme::Well(page, {.Stretch = true});
    const Theme::ScrollArea list = Theme::Scroll(page, {.Stretch = true, .Inset = 12}, "List");
    float y = -10;
    // Counts rows made, not table entries, so the names stay consecutive. DeleteLetter is Row24 on
    // the keyboard page, where EnterLetter is left out, and Row25 on the controller page.
    int index = 0;
    for (const Row& row : Rows) {
        if (row.PadOnly && !controller) {
            continue;
        }
        Node& line = Theme::Group(
            list.Content->GetNode(),
            {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {0, y}, .Size = {ListWidth - 24, RowHeight}},
            "Row" + std::to_string(index++));
        Theme::Label(line, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {40, 0}, .Size = {700, 70}},
                     "", Theme::TextStyle::Body, "Action");
        Button& cell = Theme::TextButton(
            line, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-40, 0}, .Size = {460, 96}}, "",
            {.FontSize = Theme::Sizes::Body}, "Cell");
        Text* label = Theme::ButtonLabel(cell);
        Theme::Style(*label, Theme::TextStyle::Body); // key names read as text, in the text face
        // The fields set here are the same for both mapper types, so any type used for Mapper must
        // have all of them.
        auto& mapper = line.Add<Mapper>();
        mapper.GameAction = row.Action;
        mapper.IsDualAxis = row.DualAxis;
        mapper.IsPositive = row.Positive;
        // Both pages point to the same prompt, so it has to exist before either page is built.
        mapper.PleaseSelectPanel = &prompt;
        mapper.Cell = &cell;
        mapper.CellText = label;
        // Decided at compile time: the keyboard mapper needs no Icon member, because this branch
        // is dropped for it.
        if constexpr (std::is_same_v<Mapper, GameObjects::GameOptions::JoystickControlMapItemGameObject>) {
            Image& icon =
                Theme::Picture(cell.GetNode(), {.Anchor = {0.5F, 0.5F}, .Size = {80, 80}}, Sprite{}, "Icon");
            // The icon lies over the cell and must leave presses to it, or the row could not be
            // rebound by clicking there.
            icon.TakesPointer = false;
            auto& picture = icon.GetNode().Add<GameObjects::JoystickMenu::JoysticButtonImageGameObject>();
            picture.InputAction = row.Action;
            picture.IsDualAxis = row.DualAxis;
            picture.IsPositive = row.Positive;
            mapper.Icon = &icon;
        }
        y -= RowHeight;
    }
    // Sets the scroll height from where the rows ended, plus 10 below to match the 10 above. The
    // 31 rows of the controller page bring y to -3482 and the height to 3492; the keyboard page
    // has 30 rows and gets 3380.
    list.Content->SetSizeDelta({list.Content->SizeDelta().X, -y + 10});
    return page;
}

// Builds the panel in its closed-over state: the prompt and the controller page start hidden, and
// Open does the rest. Listeners capture components by reference; these refer to the objects held
// by the nodes, not to locals of this function.
void BuildControlsPanel(Node& node) {
    node.SetName("ControlsPanel");
    Theme::Place(node, {.Stretch = true});
    auto& shade = node.Add<Image>();
    shade.Tint = Theme::Colors::Shade;
    auto& controls = node.Add<GameObjects::GameOptions::ControlsPanelGameObject>();
    Image& panel = Theme::Panel(node, {.Size = {PanelWidth, PanelHeight}}, "MainPanel");
    panel.GetNode().Add<GameObjects::OverlayParentGameObject>();
    controls.MainPanel = &panel;
    Node& body = panel.GetNode();

    Text& title =
        Theme::Label(body, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -30}, .Size = {900, 90}},
                     "", Theme::TextStyle::Heading, "Title");
    title.Align = TextAlign::Centre;
    GameObjects::KeepTranslated(title, "Text_Controls_Title");

    // The two tabs meet at the middle of the body: this one ends 20 to the left of it, the other
    // begins 20 to the right.
    Button& keys = TranslatedButton(
        body, {.Anchor = {0.5F, 1}, .Pivot = {1, 1}, .Offset = {-20, -130}, .Size = {420, 100}},
        "Text_Controls_Keyboard", {}, "KeyboardTab");
    Button& pad = TranslatedButton(
        body, {.Anchor = {0.5F, 1}, .Pivot = {0, 1}, .Offset = {20, -130}, .Size = {420, 100}},
        "Text_Controls_Controller", {}, "ControllerTab");
    pad.GetNode().Add<GameObjects::GameOptions::JoystickTabButtonGameObject>();

    // The prompt covers the page while a row listens; it is shown and hidden by the rows.
    Node& promptRoot = node.AddChild("PleaseSelect");
    Theme::Place(promptRoot, {.Stretch = true});
    Image& prompt = promptRoot.Add<Image>();
    prompt.Tint = Theme::Colors::Shade;
    Image& promptPanel = Theme::Panel(promptRoot, {.Size = {960, 340}}, "Panel");
    Text& ask = Theme::Label(promptPanel.GetNode(), {.Stretch = true, .Inset = 50}, "",
                             Theme::TextStyle::Subheading, "Prompt");
    ask.Align = TextAlign::Centre;
    Text& hint = Theme::Label(promptPanel.GetNode(),
                              {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 24}, .Size = {860, 50}},
                              "", Theme::TextStyle::Small, "Hint");
    hint.Align = TextAlign::Centre;
    GameObjects::KeepTranslated(hint, "Text_Controls_Wait");
    // Hidden until a row starts listening, since it would otherwise cover the panel from the
    // start.
    promptRoot.SetActive(false);

    controls.KeyboardPage =
        &Page<GameObjects::GameOptions::TextControlMapItemGameObject>(body, prompt, false, "KeyboardPage");
    controls.ControllerPage = &Page<GameObjects::GameOptions::JoystickControlMapItemGameObject>(
        body, prompt, true, "ControllerPage");
    // Matches the state ShowPage(false) gives, so one page shows from the beginning.
    controls.ControllerPage->SetActive(false);
    keys.AddListener([&controls] { controls.ShowPage(false); });
    pad.AddListener([&controls] { controls.ShowPage(true); });

    Button& close = TranslatedButton(
        body, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 40}, .Size = {420, 110}},
        "Text_Options_Close", {.Kind = Theme::ButtonKind::Primary, .Sound = Theme::ButtonSound::Cancel},
        "Close");
    close.AddListener([&controls] { controls.Close(); });
    auto& escape = close.GetNode().Add<GameObjects::DoSomethingOnButtonPressGameObject>();
    escape.InputAction = GameAction::Cancel;
    // The same Image that Open and Close hand to the overlay manager.
    escape.Parent = &panel;
    // Cancel presses the close button, so both ways out run Close and with it bring back suspended
    // typing.
    escape.keyPressEvent = [&close] { close.Invoke(); };
}

} // namespace

void RegisterControlsPanel() {
    // Has to run before the first Open, which instantiates the template by this name.
    Runtime::Instance().RegisterTemplate(std::string(GameObjects::GameOptions::Template), BuildControlsPanel);
}

} // namespace Brindlemoor::Scenes
