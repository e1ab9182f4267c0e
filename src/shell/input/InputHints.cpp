/*
 * Builds a small hint on a control's top-right corner and keeps it in step with the binding of its
 * action. AddInputHint finds or builds the hint's nodes, fills in its fields and calls Refresh,
 * which prefers the controller's picture and turns to the key badge when no controller is
 * connected. While a hint is enabled, its two connections to InputHelper call Refresh again when
 * key or controller mappings change. AddInputHints covers a whole tree, first the buttons with a
 * press widget and then the ways back that still have no hint.
 */
#include "shell/input/InputHints.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "shell/Theme.h"
#include "shell/input/ButtonIcons.h"
#include "shell/input/InputHelper.h"
#include "shell/widgets/InputWidgets.h"

#include <algorithm>

namespace Brindlemoor::GameObjects::JoystickMenu {
namespace {

using Managers::InputHelper;
using Simulation::Input::ActionId;

constexpr float BadgeHeight = 52;
constexpr float IconSize = 68;
// How far the hint stands over the button's top-right corner.
constexpr Engine::Vec2 Overhang{18, 18};

} // namespace

void InputHintGameObject::OnEnabled() {
    auto& helper = InputHelper::Instance();
    KeyLink = helper.KeyMappingsChanged.Connect([this](InputHelper&) { Refresh(); });
    PadLink = helper.JoystickMappingChanged.Connect([this](InputHelper&) { Refresh(); });
    // Changes raised while the hint was disabled did not reach it, so it catches up here.
    Refresh();
}

void InputHintGameObject::OnDisabled() {
    KeyLink.Disconnect();
    PadLink.Disconnect();
}

void InputHintGameObject::Refresh() {
    auto& helper = InputHelper::Instance();
    bool pictured = false;
    // The icon gets this hint's action and direction before SetImage, and IsShown is asked after
    // it, so the answer belongs to the present binding.
    if (Icon != nullptr) {
        Icon->InputAction = InputAction;
        Icon->IsDualAxis = IsDualAxis;
        Icon->IsPositive = IsPositive;
        Icon->SetImage();
        pictured = Icon->IsShown();
    }
    // A connected controller rules out the badge even if the icon has no picture for the element;
    // the hint then shows nothing.
    const bool padOnly = helper.IsJoystickConnected(InputHelper::PLAYER_0_ID);
    std::string key;
    if (!pictured && !padOnly) {
        key = helper.GetKeyTextForAction(InputHelper::PLAYER_0_ID, ActionId(InputAction), IsDualAxis,
                                         IsPositive);
    }
    if (KeyBadge != nullptr) {
        KeyBadge->SetActive(!key.empty());
        if (!key.empty() && KeyText != nullptr) {
            KeyText->SetText(key);
            // Twenty units a character plus 28, but no narrower than the badge is high: "E" comes
            // to 48 and is raised to 52, "F10" comes to 88.
            const float width = std::max(BadgeHeight, 20.0F * static_cast<float>(key.size()) + 28);
            if (auto* rect = KeyBadge->Get<Engine::UiRect>()) {
                rect->SetSizeDelta({width, BadgeHeight});
            }
        }
    }
}

InputHintGameObject& AddInputHint(Engine::Button& button, Simulation::Input::GameAction action) {
    return AddInputHint(button.GetNode(), action);
}

InputHintGameObject& AddInputHint(Engine::Node& node, Simulation::Input::GameAction action, bool isDualAxis,
                                  bool isPositive) {
    // A hint from an earlier call is updated in place, so running this again over the same tree
    // adds no second one.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (auto* existing = node.Child(i).Get<InputHintGameObject>()) {
            existing->InputAction = action;
            existing->IsDualAxis = isDualAxis;
            existing->IsPositive = isPositive;
            existing->Refresh();
            return *existing;
        }
    }
    // The group has no size of its own; it is a point 18 units out from the corner. Badge and
    // picture hang from it by their top-right corners, so a longer key name widens the badge to
    // the left.
    Engine::Node& hint = Theme::Group(
        node, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = Overhang, .Size = {0, 0}}, "InputHint");
    Engine::Image& badge = Theme::Well(
        hint, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Size = {BadgeHeight, BadgeHeight}}, "KeyBadge");
    badge.TakesPointer = false;
    Engine::Text& text =
        Theme::Label(badge.GetNode(), {.Stretch = true, .Inset = 4}, "", Theme::TextStyle::Small, "Key");
    text.Align = Engine::TextAlign::Centre;
    text.Markup = false;
    Engine::Image& picture = Theme::Picture(
        hint, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {8, 8}, .Size = {IconSize, IconSize}},
        Engine::Sprite{}, "PadIcon");
    picture.TakesPointer = false;
    auto& icon = picture.GetNode().Add<JoysticButtonImageGameObject>();
    auto& shown = hint.Add<InputHintGameObject>();
    shown.InputAction = action;
    shown.IsDualAxis = isDualAxis;
    shown.IsPositive = isPositive;
    shown.KeyBadge = &badge.GetNode();
    shown.KeyText = &text;
    shown.Icon = &icon;
    // The fields are filled after the component was added, so a Refresh run by enabling it would
    // have seen the defaults and null pointers. This one shows the real action.
    shown.Refresh();
    return shown;
}

namespace {
// Searches depth first and does not test the starting node: a match deep inside the first child
// comes before one that is the second child itself.
Engine::Node* FindBelow(Engine::Node& node, std::string_view name) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Engine::Node& child = node.Child(i);
        if (child.Name() == name) {
            return &child;
        }
        if (Engine::Node* found = FindBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

void AddInputHint(Engine::Node& root, std::string_view name, Simulation::Input::GameAction action,
                  bool isDualAxis, bool isPositive) {
    if (Engine::Node* node = FindBelow(root, name)) {
        AddInputHint(*node, action, isDualAxis, isPositive);
    }
}

bool IsBackButtonName(std::string_view name) {
    // The match is exact: a button named "BackButton" gets no Cancel hint, and GoBack does not
    // press it.
    return name == "Back" || name == "Close" || name == "No" || name == "Cancel";
}

void AddInputHints(Engine::Node& root) {
    for (auto* widget : root.FindAllInDescendants<DoSomethingOnButtonPressGameObject>(true)) {
        if (auto* button = widget->GetNode().Get<Engine::Button>()) {
            AddInputHint(*button, widget->InputAction);
        }
    }
    // The ways back that Cancel presses.
    for (auto* button : root.FindAllInDescendants<Engine::Button>(true)) {
        // A button that got a hint from its own widget above is left alone; AddInputHint would
        // otherwise overwrite that hint's action with Cancel.
        if (IsBackButtonName(button->GetNode().Name()) &&
            button->GetNode().FindInDescendants<InputHintGameObject>(true) == nullptr) {
            AddInputHint(*button, Simulation::Input::GameAction::Cancel);
        }
    }
}

} // namespace Brindlemoor::GameObjects::JoystickMenu
