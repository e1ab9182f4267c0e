/*
 * Stores and searches the element bindings of a controller map and converts a whole map to and
 * from its line-based text form. Writing goes through ToText; reading goes through FromText, which
 * checks the lines one by one, hands the fields of an element line to ParseElement and adds the
 * result through Add, so a loaded binding gets its id the same way as a new one. The parsers
 * refuse instead of guessing: the first bad field ends the load with a reason and no map. The
 * look-ups at the end scan short lists and return null when nothing matches.
 */
#include "engine/input/Bindings.h"

#include <charconv>
#include <sstream>

namespace Brindlemoor::Engine {

// The action, contribution, invert flag and enabled state are left out of the comparison, so two
// bindings of one key to different actions are still the same element. For an axis, Positive
// against Negative is false, while Full against Negative is true.
bool ElementMap::SameElement(const ElementMap& other) const {
    if (Type != other.Type || ElementId != other.ElementId || Code != other.Code ||
        Modifiers != other.Modifiers) {
        return false;
    }
    // Two halves of one axis are different elements; a full axis overlaps both.
    return Type == ElementType::Button || Range == other.Range || Range == AxisRange::Full ||
           other.Range == AxisRange::Full;
}

// Ids count up from 1 and are not given out again after a Remove. The returned reference points
// into the vector, so it holds only until bindings are next added or removed.
ElementMap& ControllerMap::Add(ElementMap element) {
    element.Id = NextId++;
    ElementMaps.push_back(element);
    return ElementMaps.back();
}

bool ControllerMap::Replace(int id, ElementMap element) {
    ElementMap* old = Find(id);
    if (old == nullptr) {
        return false;
    }
    // The incoming id is overwritten, so a caller may pass a freshly built binding and anything
    // that remembers the id still finds it.
    element.Id = id;
    *old = element;
    return true;
}

bool ControllerMap::Remove(int id) {
    for (auto it = ElementMaps.begin(); it != ElementMaps.end(); ++it) {
        if (it->Id == id) {
            // Erasing ends the walk, because the iterator is no longer valid and ids are unique.
            // Later bindings move down one place, which keeps their order but makes pointers to
            // them stale.
            ElementMaps.erase(it);
            return true;
        }
    }
    return false;
}

ElementMap* ControllerMap::Find(int id) {
    for (ElementMap& element : ElementMaps) {
        if (element.Id == id) {
            return &element;
        }
    }
    return nullptr;
}

// Disabled bindings count too, and so does the binding about to be replaced if it is still in the
// map.
bool ControllerMap::Conflicts(const ElementMap& element) const {
    for (const ElementMap& bound : ElementMaps) {
        if (bound.SameElement(element)) {
            return true;
        }
    }
    return false;
}

// The pointers lead into this map's own storage; use them before the next Add or Remove.
std::vector<const ElementMap*> ControllerMap::ForAction(int actionId) const {
    std::vector<const ElementMap*> found;
    for (const ElementMap& element : ElementMaps) {
        if (element.ActionId == actionId && element.Enabled) {
            found.push_back(&element);
        }
    }
    return found;
}

namespace {

constexpr std::string_view Header = "controller-map 1";

// Writes the flags in a fixed order, so equal sets give equal text: Alt and Shift together become
// "Shift+Alt". No modifiers give an empty string, which ParseModifiers reads back as None.
std::string ModifierText(ModifierKeys modifiers) {
    std::string text;
    for (ModifierKeys flag :
         {ModifierKeys::Shift, ModifierKeys::Control, ModifierKeys::Alt, ModifierKeys::Command}) {
        if (HasFlag(modifiers, flag)) {
            if (!text.empty()) {
                text += '+';
            }
            text += EnumName(flag);
        }
    }
    return text;
}

std::optional<ModifierKeys> ParseModifiers(std::string_view text) {
    ModifierKeys modifiers = ModifierKeys::None;
    while (!text.empty()) {
        const auto plus = text.find('+');
        const auto name = text.substr(0, plus);
        const auto flag = ParseEnum<ModifierKeys>(name);
        // The word "None" is refused although the enum has that name, since the text form
        // expresses it by an empty value.
        if (!flag || *flag == ModifierKeys::None) {
            return std::nullopt;
        }
        modifiers |= *flag;
        text = plus == std::string_view::npos ? std::string_view{} : text.substr(plus + 1);
    }
    return modifiers;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, while "12x", an empty value and a number too
    // large for int all give none.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Returns false so that a parser can record the reason and leave in one statement. A null error
// means the caller does not want the reason.
bool Fail(std::string* error, std::string reason) {
    if (error != nullptr) {
        *error = std::move(reason);
    }
    return false;
}

// One "element" line: key=value pairs, each key once, all of them present.
bool ParseElement(std::string_view line, ElementMap& element, std::string* error) {
    // The order here must match the names array below, because one index serves the name, the seen
    // flag and the switch.
    enum Field { Action, Type, Id, Range, Pole, Invert, KeyField, Modifiers, FieldCount };
    constexpr std::string_view names[FieldCount] = {"action",       "type",   "id",  "range",
                                                    "contribution", "invert", "key", "modifiers"};
    bool seen[FieldCount] = {};
    while (!line.empty()) {
        const auto space = line.find(' ');
        const auto pair = line.substr(0, space);
        line = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
        // Two spaces in a row produce an empty pair, which is skipped and not reported.
        if (pair.empty()) {
            continue;
        }
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) {
            return Fail(error, "a binding field without a value: " + std::string(pair));
        }
        const auto key = pair.substr(0, equals);
        const auto value = pair.substr(equals + 1);
        int field = 0;
        // Stops at FieldCount when no name matches, which is how an unknown key is told from a
        // known one.
        while (field < FieldCount && names[field] != key) {
            ++field;
        }
        if (field == FieldCount) {
            return Fail(error, "an unknown binding field: " + std::string(key));
        }
        if (seen[field]) {
            return Fail(error, "a binding field given twice: " + std::string(key));
        }
        seen[field] = true;
        bool ok = true;
        switch (field) {
        case Action:
            if (auto number = ParseInt(value)) {
                element.ActionId = *number;
            } else {
                ok = false;
            }
            break;
        case Type:
            if (auto type = ParseEnum<ElementType>(value)) {
                element.Type = *type;
            } else {
                ok = false;
            }
            break;
        case Id:
            // Element ids index a device's axes and buttons, so negatives are refused here; action
            // ids may be any int.
            if (auto number = ParseInt(value); number && *number >= 0) {
                element.ElementId = *number;
            } else {
                ok = false;
            }
            break;
        case Range:
            if (auto range = ParseEnum<AxisRange>(value)) {
                element.Range = *range;
            } else {
                ok = false;
            }
            break;
        case Pole:
            if (auto pole = ParseEnum<Contribution>(value)) {
                element.Pole = *pole;
            } else {
                ok = false;
            }
            break;
        case Invert:
            ok = value == "0" || value == "1";
            element.Invert = value == "1";
            break;
        case KeyField:
            if (auto code = ParseEnum<KeyCode>(value)) {
                element.Code = *code;
            } else {
                ok = false;
            }
            break;
        case Modifiers:
            // An empty value is valid and means no modifiers, but the field itself must still be
            // present.
            if (auto modifiers = ParseModifiers(value)) {
                element.Modifiers = *modifiers;
            } else {
                ok = false;
            }
            break;
        default:
            break;
        }
        if (!ok) {
            return Fail(error, "a binding field with a bad value: " + std::string(pair));
        }
    }
    // Names the first missing field in enum order, so a line without its type and its key is
    // reported for the type.
    for (int field = 0; field < FieldCount; ++field) {
        if (!seen[field]) {
            return Fail(error, "a binding without its " + std::string(names[field]));
        }
    }
    return true;
}

} // namespace

std::string ControllerMap::ToText() const {
    std::ostringstream text;
    text << Header << '\n'
         << "type " << EnumName(Type) << '\n'
         << "category " << CategoryId << '\n'
         << "layout " << LayoutId << '\n';
    // Binding ids are not written. FromText numbers the bindings from 1 in line order, so ids can
    // differ after a round trip while the order stays.
    for (const ElementMap& element : ElementMaps) {
        text << "element action=" << element.ActionId << " type=" << EnumName(element.Type)
             << " id=" << element.ElementId << " range=" << EnumName(element.Range)
             << " contribution=" << EnumName(element.Pole) << " invert=" << (element.Invert ? 1 : 0)
             << " key=" << EnumName(element.Code) << " modifiers=" << ModifierText(element.Modifiers) << '\n';
    }
    return text.str();
}

// After the header, the type, category and layout lines may come in any order, even after
// elements, but each exactly once. The map is built locally and returned only when the whole text
// has passed.
std::optional<ControllerMap> ControllerMap::FromText(std::string_view text, std::string* error) {
    ControllerMap map;
    bool header = false;
    bool type = false;
    bool category = false;
    bool layout = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines are skipped, so the number in an error matches the line seen
        // in an editor.
        ++lineNumber;
        // Accepts text saved with Windows line ends, where the carriage return would otherwise
        // become part of the last value.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        const std::string where = " (line " + std::to_string(lineNumber) + ")";
        if (!header) {
            if (line != Header) {
                Fail(error, "not a controller map" + where);
                return std::nullopt;
            }
            header = true;
            continue;
        }
        const auto space = line.find(' ');
        const auto word = line.substr(0, space);
        const auto rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
        // The flag makes a second type line fall through to the unexpected-line error; category
        // and layout work alike.
        if (word == "type" && !type) {
            const auto parsed = ParseEnum<ControllerType>(rest);
            if (!parsed) {
                Fail(error, "an unknown controller type" + where);
                return std::nullopt;
            }
            map.Type = *parsed;
            type = true;
        } else if ((word == "category" && !category) || (word == "layout" && !layout)) {
            const auto number = ParseInt(rest);
            if (!number) {
                Fail(error, "a bad number" + where);
                return std::nullopt;
            }
            (word == "category" ? map.CategoryId : map.LayoutId) = *number;
            (word == "category" ? category : layout) = true;
        } else if (word == "element") {
            ElementMap element;
            std::string reason;
            if (!ParseElement(rest, element, &reason)) {
                Fail(error, reason + where);
                return std::nullopt;
            }
            map.Add(element);
        } else {
            Fail(error, "an unexpected line" + where);
            return std::nullopt;
        }
    }
    if (!header) {
        Fail(error, "not a controller map (empty)");
        return std::nullopt;
    }
    // Checked at the end because the three lines have no fixed place. A map with no element lines
    // is accepted.
    if (!type || !category || !layout) {
        Fail(error, "a controller map without its type, category or layout");
        return std::nullopt;
    }
    return map;
}

const ActionInfo* InputConfiguration::Action(int id) const {
    for (const ActionInfo& action : Actions) {
        if (action.Id == id) {
            return &action;
        }
    }
    return nullptr;
}

// All three values must match; there is no fallback to another layout. The pointer leads into
// DefaultMaps and goes stale when that list changes.
const ControllerMap* InputConfiguration::DefaultMap(ControllerType type, int categoryId, int layoutId) const {
    for (const ControllerMap& map : DefaultMaps) {
        if (map.Type == type && map.CategoryId == categoryId && map.LayoutId == layoutId) {
            return &map;
        }
    }
    return nullptr;
}

} // namespace Brindlemoor::Engine
