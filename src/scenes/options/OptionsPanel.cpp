/*
 * Builds the options panel, with sound and screen settings, languages, a summary of the main keys
 * and a bottom row of buttons, and holds the logic of the reset button. The builder mostly creates
 * widgets and hands pointers to them to small components that do the work; subscriptions to
 * sliders and the check box are kept on the panel's own node so that they end with it. Reset
 * passes through a question and checks twice that a life is under way before it switches scene.
 * Registering this panel also registers the controls page that one of its buttons opens.
 */
#include "scenes/options/OptionsPanel.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "scenes/options/ControlsPanel.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/audio/VolumeControls.h"
#include "shell/input/InputHelper.h"
#include "shell/widgets/InputWidgets.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/TextAssets.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <filesystem>

namespace Brindlemoor::GameObjects {

// True only for a loaded world that is not an unsaved one on show and whose hero has a chosen
// rodent type. The pointers are tested before they are followed, so a missing world or hero simply
// gives false.
bool ResetCharButtonGameObject::IsOffered() {
    auto& worlds = Managers::GameWorldManager::Instance();
    const auto& world = worlds.GameWorld;
    return world != nullptr && !worlds.IsShowingUnsavedWorld() && world->Hero != nullptr &&
           world->Hero->RodentTypeSelected;
}

void ResetCharButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // Expects to sit on the button's own node. On a node without a button nothing is connected,
    // and no click leads to a reset.
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->AddListener([this] { OnClick(); });
    }
}

// Hides the button by giving it zero width instead of deactivating its node, so the component
// stays in place and can show the button again as soon as IsOffered turns true.
void ResetCharButtonGameObject::OnEnabled() {
    // Between lives there is nothing to end: resetting then would record a life never lived.
    GetNode().LocalScale = IsOffered() ? Engine::Vec2{1, 1} : Engine::Vec2{0, 1};
}

void ResetCharButtonGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // The panel is shown and hidden without being disabled, and a life may begin while it exists.
    OnEnabled();
}

void ResetCharButtonGameObject::OnClick() {
    // Asks nothing while a scene switch is running, and needs the UI root as the parent of the
    // question.
    if (!IsOffered() || IsAnySceneSwitching() || FindUIRoot() == nullptr) {
        return;
    }
    Theme::Ask(
        FindUIRoot()->GetNode(), Theme::UiText("Text_Options_ResetTitle"),
        Theme::UiText("Text_Options_ResetQuestion"), Theme::UiText("Text_Options_ResetYes"),
        Theme::UiText("Text_Options_ResetNo"),
        [handle = Engine::Handle<ResetCharButtonGameObject>(this)] {
            if (handle) {
                handle->Reset();
            }
        },
        {}, Theme::ButtonKind::Danger);
}

void ResetCharButtonGameObject::Reset() {
    // Tested again because the world may have changed between the click and the answer.
    if (!IsOffered()) {
        return;
    }
    // Lifts the pause before leaving, as nothing after the switch in this method would do it.
    UnPauseGame();
    SwitchScene("ReincarnationScene");
}

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Scenes {
namespace {

using namespace Engine;
using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

// Keeps the panel's subscriptions as long as the panel lives.
class HeldLinks : public Component {
public:
    // Holds the connections of the two volume sliders and the full-screen box. Their callbacks
    // refer to components of this panel, so they must not outlive it.
    Connections Links;
};

constexpr float PanelWidth = 1560;
constexpr float PanelHeight = 940;

// The name of a language in its own words, from the current tables.
std::string LanguageName(const std::string& code) {
    // Falls back to the bare code when there is no translator, no "UI" category or no record. For
    // "de" the key is "Text_Language_de"; without that record the button reads "de".
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    const auto* category = translator == nullptr ? nullptr : translator->FindCategory("UI");
    const std::string key = "Text_Language_" + code;
    if (category != nullptr && category->Records.Contains(key)) {
        return translator->Translate("UI", key);
    }
    return code;
}

void Section(Node& parent, const Theme::Box& box, const std::string& titleKey) {
    GameObjects::KeepTranslated(Theme::Label(parent, box, "", Theme::TextStyle::Subheading, "Heading"),
                                titleKey);
}

// In the unnamed namespace, like its namesake on the controls page, so the two do not clash when
// linked.
Button& TranslatedButton(Node& parent, const Theme::Box& box, const std::string& key,
                         Theme::ButtonOptions options, std::string name) {
    Button& button = Theme::TextButton(parent, box, "", options, std::move(name));
    if (auto* label = Theme::ButtonLabel(button)) {
        GameObjects::KeepTranslated(*label, key);
    }
    return button;
}

// Lays the panel out in three columns above a row of buttons. References captured by the listeners
// refer to components held by the nodes, so they remain usable after this function returns.
void BuildOptionsPanel(Node& node) {
    node.SetName("OptionsPanel");
    Theme::Place(node, {.Stretch = true});
    auto& shade = node.Add<Image>();
    shade.Tint = Theme::Colors::Shade;
    auto& options = node.Add<GameObjects::OptionsPanelGameObject>();
    Image& panel = Theme::Panel(node, {.Size = {PanelWidth, PanelHeight}}, "MainPanel");
    panel.GetNode().Add<GameObjects::OverlayParentGameObject>();
    options.MainPanel = &panel;
    Node& body = panel.GetNode();
    auto& held = node.Add<HeldLinks>();

    Text& title =
        Theme::Label(body, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -30}, .Size = {900, 90}},
                     "", Theme::TextStyle::Heading, "Title");
    title.Align = TextAlign::Centre;
    GameObjects::KeepTranslated(title, "Text_Options_Title");

    // Sound and screen, at the left.
    Node& sound = Theme::Group(
        body, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {60, -150}, .Size = {460, 560}}, "Sound");
    Section(sound, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {460, 60}}, "Text_Options_Sound");
    // Generic because the two volume components are different types; each must offer Slider, Text
    // and SetValue. A block takes its name line at y and its bar 60 lower.
    const auto slider = [&](float y, const std::string& key, auto& control) {
        Theme::Label(sound, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {0, y}, .Size = {300, 50}},
                     Theme::UiText(key), Theme::TextStyle::Body, "Name");
        Text& value =
            Theme::Label(sound, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {0, y}, .Size = {150, 50}}, "",
                         Theme::TextStyle::Number, "Value");
        value.Align = TextAlign::Right;
        // The handle stands out past the bar's end by half its width.
        Slider& bar = Theme::SliderBar(
            sound, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {0, y - 60}, .Size = {400, 96}});
        control.Slider = &bar;
        control.Text = &value;
        // Connected after Slider and Text are set, so SetValue finds both. The value sent with the
        // signal is ignored.
        held.Links += bar.Changed.Connect([&control](float) { control.SetValue(); });
    };
    auto& music = sound.AddChild("MusicVolume").Add<GameObjects::MusicVolumeSliderGameObject>();
    slider(-80, "Text_Options_Music", music);
    auto& effects = sound.AddChild("SoundVolume").Add<GameObjects::SoundVolumeSliderGameObject>();
    // The music bar starts at -140 and is 96 high, so it ends at -236 and leaves 14 before this
    // block.
    slider(-250, "Text_Options_Effects", effects);
    Toggle& fullScreen =
        Theme::CheckBox(sound, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {0, -430}, .Size = {460, 96}},
                        Theme::UiText("Text_Options_FullScreen"), "FullScreen");
    auto& screen = fullScreen.GetNode().Add<GameObjects::FullScreenToggleGameObject>();
    screen.Toggle = &fullScreen;
    held.Links += fullScreen.Changed.Connect([&screen](bool) { screen.SetValue(); });

    // Languages, in the middle: one button for each table the game ships.
    Node& languages = Theme::Group(
        body, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {-10, -150}, .Size = {420, 560}},
        "Languages");
    Section(languages, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {420, 60}}, "Text_Options_Language");
    // The buttons are 100 high and 116 apart. The column does not scroll: in its height of 560 the
    // fourth button runs from 428 to 528 and is the last that fits.
    float y = -80;
    for (const auto& code : ShippedLanguages()) {
        Button& button = Theme::TextButton(
            languages, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {0, y}, .Size = {420, 100}},
            LanguageName(code), {}, "Language_" + code);
        button.GetNode().Add<GameObjects::ChangeLanguageGameObject>().Language = code;
        y -= 116;
    }

    // Controls, at the right: what the main keys do.
    Node& controls = Theme::Group(
        body, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-60, -150}, .Size = {520, 560}}, "Controls");
    Section(controls, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {520, 60}}, "Text_Options_Controls");
    Image& well =
        Theme::Well(controls, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {0, -80}, .Size = {520, 340}});
    // Text is the position of the action's name in the translated list. It is kept by hand next to
    // the action, so a change in the order of that list has to be followed here.
    struct Row {
        GameAction Action;
        bool DualAxis;
        bool Positive;
        int Text;
    };
    const std::array rows{Row{GameAction::MoveHorizontal, true, true, 0},
                          Row{GameAction::Attack, false, true, 2}, Row{GameAction::Confirm, false, true, 9},
                          Row{GameAction::Cancel, false, true, 10},
                          Row{GameAction::Options, false, true, 16}};
    float rowY = -20;
    for (const auto& row : rows) {
        Text& label = Theme::Label(
            well.GetNode(), {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {24, rowY}, .Size = {320, 56}}, "",
            Theme::TextStyle::Small, "Action");
        auto& labelText = label.GetNode().Add<GameObjects::TranslatedTextGameObject>();
        labelText.CategoryKey = "INPUT";
        // Two-direction actions take their name from a separate list, so the 0 of MoveHorizontal
        // and the 2 of Attack index different lists.
        labelText.TranslationKey = row.DualAxis ? "Action_Texts_Positive" : "Action_Texts";
        labelText.EntryIndex = 0;
        labelText.ValueIndex = row.Text;
        Text& key = Theme::Label(
            well.GetNode(), {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-24, rowY}, .Size = {160, 56}}, "",
            Theme::TextStyle::Number, "Key");
        key.Align = TextAlign::Right;
        auto& keyText = key.GetNode().Add<GameObjects::InputKeyTextGameObject>();
        // Given the action and direction instead of a fixed key name, because bindings can be
        // changed on the controls page.
        keyText.InputAction = row.Action;
        keyText.IsDualAxis = row.DualAxis;
        keyText.IsPositive = row.Positive;
        // Each line is 56 high with 6 between. The fifth starts at -268 and ends at -324, inside
        // the well's 340.
        rowY -= 62;
    }
    // Every key and button can be changed on the controls page.
    Button& change = TranslatedButton(
        controls, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {0, -440}, .Size = {520, 110}},
        "Text_Options_ChangeControls", {}, "ChangeControls");
    change.AddListener([] { GameObjects::GameOptions::ControlsPanelGameObject::Open(); });

    // The bottom row: reset (only during a life), quit, and close as the obvious way back.
    Button& reset = TranslatedButton(
        body, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {60, 50}, .Size = {440, 110}},
        "Text_Options_Reset", {.Kind = Theme::ButtonKind::Danger, .Sound = Theme::ButtonSound::None},
        "ResetCharacter");
    // The button must already be on the node, since OnCreated looks for it there to connect the
    // click.
    reset.GetNode().Add<GameObjects::ResetCharButtonGameObject>();
    Button& quit = TranslatedButton(
        body, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {-10, 50}, .Size = {420, 110}},
        "Text_Options_Quit", {.Sound = Theme::ButtonSound::Cancel}, "Quit");
    quit.GetNode().Add<GameObjects::QuitGameButtonGameObject>();
    Button& close =
        TranslatedButton(body, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-60, 50}, .Size = {420, 110}},
                         "Text_Options_Close", {.Kind = Theme::ButtonKind::Primary}, "Close");
    close.AddListener([&options] {
        // Settings are saved here, as the panel closes, and not by the listeners on the sliders
        // above.
        GameObjects::SaveAppStateGameObject::SaveAppState();
        options.Close();
    });
    auto& escape = close.GetNode().Add<GameObjects::DoSomethingOnButtonPressGameObject>();
    escape.InputAction = GameAction::Cancel;
    escape.Parent = &panel;
    // Cancel presses the close button instead of calling Close directly, so leaving by key saves
    // the settings too.
    escape.keyPressEvent = [&close] { close.Invoke(); };
}

} // namespace

// Finds the languages by file name, so adding a table to the folder is enough to give it a button.
// "translations_de.json" yields "de".
std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> codes;
    std::error_code error;
    const auto folder = TextAssets::Root() / "Data";
    constexpr std::string_view Prefix = "translations_";
    // With the error code, a folder that cannot be opened gives an empty loop and so an empty
    // list, not an exception.
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::string stem = file.path().stem().string();
        // The size test leaves out a file named just "translations_.json", which would yield an
        // empty code.
        if (file.path().extension() == ".json" && stem.starts_with(Prefix) && stem.size() > Prefix.size()) {
            codes.push_back(stem.substr(Prefix.size()));
        }
    }
    // Directory order is unspecified, so sorting keeps the buttons in the same order on every run.
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Gives an existing button its options behaviour and a shortcut. The shortcut toggles the panel
// directly rather than pressing the button.
void OptionsButton(Button& button) {
    button.GetNode().Add<GameObjects::OptionsButtonGameObject>();
    auto& shortcut = button.GetNode().Add<GameObjects::DoSomethingOnButtonPressGameObject>();
    shortcut.InputAction = GameAction::Options;
    shortcut.keyPressEvent = [] { GameObjects::OptionsButtonGameObject::ToggleOptionsPanel(); };
}

void RegisterOptionsPanel() {
    Runtime::Instance().RegisterTemplate("Prefabs/UI/OptionsPanelPrefab", BuildOptionsPanel);
    // Registered together because the panel's change-controls button opens that page, which needs
    // its template by then.
    RegisterControlsPanel();
}

} // namespace Brindlemoor::Scenes
