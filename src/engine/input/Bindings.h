#pragma once
// Bindings: which element of which controller drives which action.
//
// An element map binds one element (a key, a button, an axis) to one action, with the part of the
// axis it drives (its range), the direction it pushes the action (its contribution), an invert flag
// and, for keys, modifier keys that must be held. A controller map holds the element maps of one
// controller for one map category and layout, and has a text form for storing a player's bindings:
//
//     controller-map 1
//     type Keyboard
//     category 0
//     layout 0
//     element action=0 type=Button id=68 range=Positive contribution=Positive invert=0 key=D modifiers=
//
// Actions are plain integers; the game gives them their meaning.

#include "engine/input/KeyCode.h"
#include "support/EnumInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Engine {

enum class ControllerType { Keyboard, Mouse, Joystick };
enum class ElementType { Axis, Button };
enum class AxisRange { Full, Positive, Negative };
enum class Contribution { Positive, Negative };
enum class ModifierKeys : unsigned { None = 0, Shift = 1, Control = 2, Alt = 4, Command = 8 };
// The flag operators live one namespace up, where engine operators of the same name would hide them.
using Brindlemoor::operator|;
using Brindlemoor::operator&;
using Brindlemoor::operator|=;
using Brindlemoor::HasFlag;

struct ElementMap {
    int Id = 0; // unique within its controller map
    int ActionId = 0;
    ElementType Type = ElementType::Button;
    int ElementId = 0;
    AxisRange Range = AxisRange::Full;
    Contribution Pole = Contribution::Positive;
    bool Invert = false;
    KeyCode Code = KeyCode::None;
    ModifierKeys Modifiers = ModifierKeys::None;
    bool Enabled = true;

    // The same element (and, for keys, the same modifiers) on the same part of its axis.
    [[nodiscard]] bool SameElement(const ElementMap& other) const;
    bool operator==(const ElementMap&) const = default;
};

class ControllerMap {
public:
    ControllerType Type = ControllerType::Keyboard;
    int CategoryId = 0;
    int LayoutId = 0;

    [[nodiscard]] const std::vector<ElementMap>& Elements() const { return ElementMaps; }
    // Adds a binding (its id is assigned here) and returns it.
    ElementMap& Add(ElementMap element);
    // Replaces the binding with that id, keeping the id; false when there is none.
    bool Replace(int id, ElementMap element);
    bool Remove(int id);
    [[nodiscard]] ElementMap* Find(int id);
    // Whether an element is already bound here (to any action).
    [[nodiscard]] bool Conflicts(const ElementMap& element) const;
    // The enabled bindings of an action, in order.
    [[nodiscard]] std::vector<const ElementMap*> ForAction(int actionId) const;

    [[nodiscard]] std::string ToText() const;
    // Reads the text form; none, with the reason in `error`, for anything malformed.
    static std::optional<ControllerMap> FromText(std::string_view text, std::string* error = nullptr);

private:
    std::vector<ElementMap> ElementMaps;
    int NextId = 1;
};

enum class ActionKind { Axis, Button };

struct ActionInfo {
    int Id = 0;
    std::string Name;
    ActionKind Kind = ActionKind::Button;
};

struct MapCategory {
    int Id = 0;
    std::string Name;
    bool UserAssignable = true;
};

// The actions, map categories and default maps; the game fills it in once at start-up.
struct InputConfiguration {
    std::vector<ActionInfo> Actions;
    std::vector<MapCategory> Categories{{0, "Default", true}};
    // Layout ids of each controller type (every type has layout 0).
    std::vector<int> Layouts{0};
    std::vector<ControllerMap> DefaultMaps;

    [[nodiscard]] const ActionInfo* Action(int id) const;
    [[nodiscard]] const ControllerMap* DefaultMap(ControllerType type, int categoryId, int layoutId) const;
};

} // namespace Brindlemoor::Engine

namespace Brindlemoor {

template <> struct EnumInfo<Engine::ControllerType> {
    static constexpr std::array Entries{EnumEntry{Engine::ControllerType::Keyboard, "Keyboard"},
                                        EnumEntry{Engine::ControllerType::Mouse, "Mouse"},
                                        EnumEntry{Engine::ControllerType::Joystick, "Joystick"}};
};
template <> struct EnumInfo<Engine::ElementType> {
    static constexpr std::array Entries{EnumEntry{Engine::ElementType::Axis, "Axis"},
                                        EnumEntry{Engine::ElementType::Button, "Button"}};
};
template <> struct EnumInfo<Engine::AxisRange> {
    static constexpr std::array Entries{EnumEntry{Engine::AxisRange::Full, "Full"},
                                        EnumEntry{Engine::AxisRange::Positive, "Positive"},
                                        EnumEntry{Engine::AxisRange::Negative, "Negative"}};
};
template <> struct EnumInfo<Engine::Contribution> {
    static constexpr std::array Entries{EnumEntry{Engine::Contribution::Positive, "Positive"},
                                        EnumEntry{Engine::Contribution::Negative, "Negative"}};
};
template <> struct EnumInfo<Engine::ModifierKeys> {
    static constexpr bool IsFlags = true;
    static constexpr std::array Entries{
        EnumEntry{Engine::ModifierKeys::None, "None"}, EnumEntry{Engine::ModifierKeys::Shift, "Shift"},
        EnumEntry{Engine::ModifierKeys::Control, "Control"}, EnumEntry{Engine::ModifierKeys::Alt, "Alt"},
        EnumEntry{Engine::ModifierKeys::Command, "Command"}};
};

} // namespace Brindlemoor
