/*
 * Shows the picture of the controller button that belongs to an action or to a named element, and
 * hides itself when there is none. A table built on first use leads from controller name to
 * element name to sprite name, and SpriteFor turns the result into a frame of one shared sheet.
 * SetImage does the whole choice anew on enabling and on each mapping change. Hiding only scales
 * the node to zero, so the original scale has to be captured before the first hide.
 */
#include "shell/input/ButtonIcons.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "shell/input/InputHelper.h"

#include <utility>
#include <vector>

namespace Brindlemoor::GameObjects::JoystickMenu {
namespace {

using Managers::InputHelper;
using Mapping = std::map<std::string, std::string>;

// The stick and pad elements every model names alike.
constexpr std::array<std::string_view, 20> SharedElements{
    "Left Stick X",    "Left Stick Right", "Left Stick Left",   "Left Stick Y",       "Left Stick Up",
    "Left Stick Down", "Right Stick X",    "Right Stick Right", "Right Stick Left",   "Right Stick Y",
    "Right Stick Up",  "Right Stick Down", "Left Stick Button", "Right Stick Button", "Left Stick",
    "Right Stick",     "D-Pad Up",         "D-Pad Right",       "D-Pad Down",         "D-Pad Left"};

// "D-Pad Up" -> "Dpad_Up", "Left Stick X" -> "Left_Stick_X".
std::string SpriteWords(std::string_view element) {
    std::string words(element);
    // Handled before the spaces, because it also removes the hyphen, which the loop below would
    // leave in place.
    if (words.starts_with("D-Pad")) {
        words.replace(0, 5, "Dpad");
    }
    for (char& c : words) {
        if (c == ' ') {
            c = '_';
        }
    }
    return words;
}

// Prefixes hold both folder and file prefix: "PS4/PS4_" with "D-Pad Up" gives "PS4/PS4_Dpad_Up".
Mapping SharedMapping(const std::string& prefix) {
    Mapping mapping;
    for (const auto element : SharedElements) {
        mapping[std::string(element)] = prefix + SpriteWords(element);
    }
    return mapping;
}

// The same names with the left and right tracks for sticks, and the left track for the pad.
Mapping TrackMapping() {
    const std::string prefix = "Steam/Steam_";
    Mapping mapping;
    for (const auto element : SharedElements) {
        std::string words = SpriteWords(element);
        // The steps depend on their order: "Left Stick Button" becomes "Left_Stick_Button", then
        // "Left_Track_Button", and only then matches the next test, which makes it
        // "Left_Track_Center".
        if (const auto at = words.find("Stick"); at != std::string::npos) {
            words.replace(at, 5, "Track");
        }
        if (words.ends_with("Track_Button")) {
            words.replace(words.size() - 6, 6, "Center");
        }
        if (words.starts_with("Dpad_")) {
            // "D-Pad Up" ends as "Left_Track_Up", the same sprite as "Left Stick Up".
            words = "Left_Track_" + words.substr(5);
        }
        mapping[std::string(element)] = prefix + words;
    }
    return mapping;
}

// Takes the mapping by value, so the caller's copy is untouched. An element already present gets
// the new sprite, and among repeated elements the last one wins.
Mapping With(Mapping mapping, const std::vector<std::pair<std::string, std::string>>& more) {
    for (const auto& [element, sprite] : more) {
        mapping[element] = sprite;
    }
    return mapping;
}

// For elements whose name is also the end of the sprite name: "Cross" with "PS3/PS3_" gives
// "PS3/PS3_Cross". Elements drawn under another name, such as "Left Trigger" as "LT", are written
// out as pairs in BuildTable.
std::vector<std::pair<std::string, std::string>> Named(const std::string& prefix,
                                                       std::initializer_list<const char*> names) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const char* name : names) {
        pairs.emplace_back(name, prefix + name);
    }
    return pairs;
}

// The outer keys are compared exactly with the name InputHelper reports for the joystick, and the
// inner ones with its element names. A changed spelling on either side does not fail loudly; the
// icon just stays hidden.
std::map<std::string, Mapping> BuildTable() {
    std::map<std::string, Mapping> table;
    table["OUYA Gamepad"] = With(SharedMapping("Ouya/Ouya_"),
                                 Named("Ouya/Ouya_", {"O", "A", "U", "Y", "L1", "L2", "R1", "R2", "Menu"}));
    table["Gamepad"] = With(SharedMapping("Generic/Generic_"), {{"Button 1", "Generic/Generic_1"},
                                                                {"Button 2", "Generic/Generic_2"},
                                                                {"Button 3", "Generic/Generic_3"},
                                                                {"Button 4", "Generic/Generic_4"},
                                                                {"L1", "Generic/Generic_LB"},
                                                                {"L2", "Generic/Generic_LT"},
                                                                {"R1", "Generic/Generic_RB"},
                                                                {"R2", "Generic/Generic_RT"}});
    table["Sony DualShock 3"] =
        With(SharedMapping("PS3/PS3_"), Named("PS3/PS3_", {"Cross", "Circle", "Square", "Triangle", "L1",
                                                           "L2", "R1", "R2", "Select", "Start"}));
    auto dualShock4 = Named(
        "PS4/PS4_", {"Cross", "Circle", "Square", "Triangle", "L1", "L2", "R1", "R2", "Share", "Options"});
    // Added apart from the list because element and sprite are spelled differently, "Touchpad
    // Button" against "Touch_Pad".
    dualShock4.emplace_back("Touchpad Button", "PS4/PS4_Touch_Pad");
    table["Sony DualShock 4"] = With(SharedMapping("PS4/PS4_"), dualShock4);
    auto steam = Named("Steam/Steam_", {"A", "B", "X", "Y"});
    steam.insert(steam.end(), {{"Left Trigger", "Steam/Steam_LT"},
                               {"Left Shoulder", "Steam/Steam_LB"},
                               {"Right Trigger", "Steam/Steam_RT"},
                               {"Right Shoulder", "Steam/Steam_RB"},
                               {"Select", "Steam/Steam_Back"},
                               {"Start", "Steam/Steam_Start"}});
    table["Steam Controller"] = With(TrackMapping(), steam);
    auto xbox360 = Named("Xbox 360/360_", {"A", "B", "X", "Y"});
    xbox360.insert(xbox360.end(), {{"Left Trigger", "Xbox 360/360_LT"},
                                   {"Left Shoulder", "Xbox 360/360_LB"},
                                   {"Right Trigger", "Xbox 360/360_RT"},
                                   {"Right Shoulder", "Xbox 360/360_RB"},
                                   {"Start", "Xbox 360/360_Start"},
                                   {"Back", "Xbox 360/360_Back"}});
    table["Xbox 360 Controller"] = With(SharedMapping("Xbox 360/360_"), xbox360);
    auto xboxOne = Named("XboxOne/XboxOne_", {"A", "B", "X", "Y"});
    xboxOne.insert(xboxOne.end(), {{"View", "XboxOne/XboxOne_Menu"},
                                   {"Left Trigger", "XboxOne/XboxOne_LT"},
                                   {"Left Shoulder", "XboxOne/XboxOne_LB"},
                                   {"Right Trigger", "XboxOne/XboxOne_RT"},
                                   {"Right Shoulder", "XboxOne/XboxOne_RB"}});
    table["Xbox One Controller"] = With(SharedMapping("XboxOne/XboxOne_"), xboxOne);
    return table;
}

} // namespace

const std::map<std::string, std::map<std::string, std::string>>&
JoysticButtonImageGameObject::PadwiseJoystickIconMappings() {
    // Built on the first call and then constant, so the returned reference stays valid and later
    // lookups cost no rebuilding.
    static const auto table = BuildTable();
    return table;
}

// Drops the folder: "Xbox 360/360_LT" becomes "360_LT", and a name without a slash is returned
// whole. Since all models share one sheet, the prefix left in the name is what keeps their frames
// apart.
std::string JoysticButtonImageGameObject::FrameName(const std::string& spriteName) {
    const auto slash = spriteName.rfind('/');
    return slash == std::string::npos ? spriteName : spriteName.substr(slash + 1);
}

// An unknown controller, an unknown element and a sheet that does not load all end in a default
// Sprite, which SetImage checks with IsValid. Both lookups come before the sheet is requested, so
// an unmapped button never asks for it.
Engine::Sprite JoysticButtonImageGameObject::SpriteFor(const std::string& controllerName,
                                                       const std::string& elementName) {
    const auto& table = PadwiseJoystickIconMappings();
    const auto model = table.find(controllerName);
    if (model == table.end()) {
        return {};
    }
    const auto sprite = model->second.find(elementName);
    if (sprite == model->second.end()) {
        return {};
    }
    const auto sheet = Engine::Assets::Instance().LoadSheet(SheetPath);
    return sheet == nullptr ? Engine::Sprite{} : sheet->Frame(FrameName(sprite->second));
}

void JoysticButtonImageGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    KeepScale();
    // An image assigned beforehand is kept; otherwise the one on the same node is used. If there
    // is none yet, SetImage looks again.
    if (Image == nullptr) {
        Image = GetNode().Get<Engine::Image>();
    }
}

void JoysticButtonImageGameObject::KeepScale() {
    // Once: a widget asked to hide before it woke must not take the hidden scale for its own.
    if (!ScaleKept) {
        Scale = GetNode().LocalScale;
        ScaleKept = true;
    }
}

void JoysticButtonImageGameObject::OnEnabled() {
    Mappings = InputHelper::Instance().JoystickMappingChanged.Connect([this](InputHelper&) { SetImage(); });
    // Mapping changes are not heard while the widget is disabled, so the picture is brought up to
    // date at once and not at the next change.
    SetImage();
}

void JoysticButtonImageGameObject::OnDisabled() {
    Mappings.Disconnect();
}

// The node is scaled to nothing and not switched off: OnDisabled would drop the subscription, and
// the widget would miss the change that should bring it back.
void JoysticButtonImageGameObject::Hide() {
    KeepScale();
    Shown = false;
    GetNode().LocalScale = {0, 0};
}

void JoysticButtonImageGameObject::SetImage() {
    KeepScale();
    if (Image == nullptr) {
        Image = GetNode().Get<Engine::Image>();
    }
    auto& helper = InputHelper::Instance();
    const std::string controller = helper.GetJoystickName(InputHelper::PLAYER_0_ID);
    // No name means there is no joystick to draw for; without an Image there is nowhere to draw.
    if (controller.empty() || Image == nullptr) {
        Hide();
        return;
    }
    // A fixed element name takes precedence, and the action is looked up only when none is set.
    // IsDualAxis and IsPositive matter only for that lookup.
    const std::string element =
        !SpecificString.empty() ? SpecificString
                                : helper.GetJoystickNameForAction(InputHelper::PLAYER_0_ID,
                                                                  Simulation::Input::ActionId(InputAction),
                                                                  IsDualAxis, IsPositive);
    // Nothing on the joystick is bound to the action.
    if (element.empty()) {
        Hide();
        return;
    }
    Engine::Sprite sprite = SpriteFor(controller, element);
    if (!sprite.IsValid()) {
        Hide();
        return;
    }
    // Set only once the sprite is known to be valid; Hide leaves the old sprite in the image,
    // invisible at zero scale. For example, "Sony DualShock 4" with "Cross" finds "PS4/PS4_Cross"
    // and shows the frame "PS4_Cross".
    Image->OverrideSprite = std::move(sprite);
    // Undoes an earlier Hide with the scale KeepScale captured; without it a widget hidden once
    // would stay invisible.
    GetNode().LocalScale = Scale;
    Shown = true;
}

} // namespace Brindlemoor::GameObjects::JoystickMenu
