/*
 * Parses animation XML into a Controller and throws a FormatError with file, line and reason at
 * the first problem. ReadAnimationDocument wraps the text in a Reader, chooses the rules by the
 * root element and passes each child to a function that checks its attributes before storing the
 * result. Several documents can be read into one Controller: constants, parameters and states must
 * stay unique across them, while a later clip takes the place of an earlier one with the same
 * name. After a failure the Controller may still hold the elements read before it.
 */
#include "engine/animation/AnimationFormat.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <set>

namespace Brindlemoor::Engine {

// A line of 0 or less means the place is unknown and is left out of the message. The base class is
// initialised first, so the message is formatted before file and reason are moved into the fields.
FormatError::FormatError(std::string file, int line, std::string reason)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, reason)
                                  : fmt::format("{}: {}", file, reason)),
      File(std::move(file)), Line(line), Reason(std::move(reason)) {}

namespace {

// Splits on spaces, tabs, newlines and commas, and runs of them count as one break: "a, b" gives
// "a" and "b". No returned word is empty, and text made only of separators gives an empty list.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == ',')) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != '\n' &&
               text[at] != ',') {
            ++at;
        }
        if (at > start) {
            words.emplace_back(text.substr(start, at - start));
        }
    }
    return words;
}

// Wraps the parsed document with typed attribute readers that end in Fail on bad input, so callers
// need no error paths of their own. It keeps a view of the source text for counting lines, so that
// text must outlive the Reader.
class Reader {
public:
    Reader(std::string_view text, std::string display) : Text(text), Display(std::move(display)) {
        // Naming the encoding as UTF-8 avoids a conversion, so the parser's offsets count the same
        // bytes as Text and LineAt can use them.
        const auto parsed =
            Document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            throw FormatError(Display,
                              LineAt(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, parsed.offset))),
                              parsed.description());
        }
    }

    pugi::xml_node Root() const { return Document.document_element(); }

    int Line(pugi::xml_node node) const {
        // A negative offset means the parser has no position for the node; 0 makes FormatError
        // leave the line out.
        return node.offset_debug() < 0 ? 0 : LineAt(static_cast<std::size_t>(node.offset_debug()));
    }
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& reason) const {
        throw FormatError(Display, Line(node), reason);
    }

    // Refuses repeated attributes and any attribute not listed.
    void Allow(pugi::xml_node node, std::initializer_list<std::string_view> allowed) const {
        std::set<std::string_view> seen;
        for (auto attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            // pugixml keeps repeated attributes, and a lookup by name finds the first, so without
            // this check a second value would be ignored silently.
            if (!seen.insert(name).second) {
                Fail(node, "attribute '" + std::string(name) + "' given twice");
            }
            if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
                Fail(node, "unknown attribute '" + std::string(name) + "' on <" + node.name() + ">");
            }
        }
    }

    std::string Required(pugi::xml_node node, const char* name) const {
        const auto attribute = node.attribute(name);
        // An empty value counts as missing, so callers never get an empty string.
        if (!attribute || attribute.value()[0] == '\0') {
            Fail(node, std::string("<") + node.name() + "> needs '" + name + "'");
        }
        return attribute.value();
    }

    // A missing attribute gives nullopt and leaves the choice to the caller, while a malformed one
    // fails.
    std::optional<double> Number(pugi::xml_node node, const char* name) const {
        const auto attribute = node.attribute(name);
        if (!attribute) {
            return std::nullopt;
        }
        const std::string_view text = attribute.value();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up, so "1.5s" fails. from_chars also accepts "inf" and
        // "nan", which the finite check refuses.
        if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
            !std::isfinite(value)) {
            Fail(node, fmt::format("\'{}\' is not a number: \'{}\'", name, text));
        }
        return value;
    }
    float Float(pugi::xml_node node, const char* name, float fallback) const {
        return static_cast<float>(Number(node, name).value_or(fallback));
    }
    float RequiredFloat(pugi::xml_node node, const char* name) const {
        const auto value = Number(node, name);
        if (!value) {
            Fail(node, std::string("<") + node.name() + "> needs '" + name + "'");
        }
        return static_cast<float>(*value);
    }
    std::optional<int> Integer(pugi::xml_node node, const char* name) const {
        const auto attribute = node.attribute(name);
        if (!attribute) {
            return std::nullopt;
        }
        const std::string_view text = attribute.value();
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // "3.5" fails because parsing stops at the point, and a value too large for int fails
        // through the error code.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            Fail(node, fmt::format("\'{}\' is not a whole number: \'{}\'", name, text));
        }
        return value;
    }
    bool Flag(pugi::xml_node node, const char* name, bool fallback) const {
        const auto attribute = node.attribute(name);
        if (!attribute) {
            return fallback;
        }
        // Only the exact lower-case words count; "1" or "True" is an error rather than the
        // fallback.
        const std::string_view text = attribute.value();
        if (text == "true") {
            return true;
        }
        if (text == "false") {
            return false;
        }
        Fail(node, fmt::format("\'{}\' must be true or false, not \'{}\'", name, text));
    }
    Ease EaseOf(pugi::xml_node node, Ease fallback) const {
        const auto attribute = node.attribute("ease");
        if (!attribute) {
            return fallback;
        }
        if (auto ease = EaseFromName(attribute.value())) {
            return *ease;
        }
        Fail(node, "unknown ease '" + std::string(attribute.value()) +
                       "' (linear, hold, in, out, in-out, anticipate, overshoot)");
    }
    // Both ends of the clip are allowed. The clip's Length must already be set, which is why
    // ReadClip reads it before any child.
    float TimeIn(pugi::xml_node node, const Clip& clip) const {
        const float time = RequiredFloat(node, "t");
        if (time < 0 || time > clip.Length) {
            Fail(node, fmt::format("time {:g} is outside the clip (0 to {:g})", time, clip.Length));
        }
        return time;
    }

    const std::string& Shown() const { return Display; }

private:
    int LineAt(std::size_t offset) const {
        offset = std::min(offset, Text.size());
        return 1 + static_cast<int>(
                       std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    }

    std::string_view Text;
    std::string Display;
    pugi::xml_document Document;
};

void ReadConstant(const Reader& reader, pugi::xml_node node, Controller& into) {
    reader.Allow(node, {"name", "value"});
    const std::string name = reader.Required(node, "name");
    // Tested for presence rather than for zero, so a constant may have the value 0.
    const auto value = reader.Integer(node, "value");
    if (!value) {
        reader.Fail(node, "<constant> needs 'value'");
    }
    if (into.FindConstant(name)) {
        reader.Fail(node, "constant '" + name + "' is declared twice");
    }
    into.Constants.emplace_back(name, *value);
}

void ReadAttachment(const Reader& reader, pugi::xml_node node, Controller& into) {
    reader.Allow(node, {"part", "to"});
    Attachment attachment{.Part = reader.Required(node, "part"),
                          .To = reader.Required(node, "to"),
                          .Origin = reader.Shown(),
                          .Line = reader.Line(node)};
    // A later file (a creature's own clips) may move a part that its plan attached elsewhere.
    std::erase_if(into.Attachments, [&](const Attachment& other) {
        return other.Part == attachment.Part && other.Origin != attachment.Origin;
    });
    into.Attachments.push_back(std::move(attachment));
}

// Handles one child of a graph or controller. Each branch finishes its checks before the push at
// its end, so a refused element is never stored in part.
void ReadGraphElement(const Reader& reader, pugi::xml_node node, Controller& into) {
    const std::string_view kind = node.name();
    // Booleans and triggers share one list, so a name used by one cannot be used by the other.
    auto checkUnique = [&](const std::string& name) {
        if (into.FindParameter(name) >= 0) {
            reader.Fail(node, "parameter '" + name + "' is declared twice");
        }
    };
    if (kind == "bool") {
        reader.Allow(node, {"name", "value"});
        Parameter parameter{.Name = reader.Required(node, "name"),
                            .Default = reader.Flag(node, "value", false)};
        checkUnique(parameter.Name);
        into.Parameters.push_back(std::move(parameter));
    } else if (kind == "trigger") {
        reader.Allow(node, {"name", "latched"});
        Parameter parameter{.Name = reader.Required(node, "name"),
                            .IsTrigger = true,
                            .Latched = reader.Flag(node, "latched", true)};
        checkUnique(parameter.Name);
        into.Parameters.push_back(std::move(parameter));
    } else if (kind == "constant") {
        ReadConstant(reader, node, into);
    } else if (kind == "state") {
        reader.Allow(node, {"name", "clip", "speed", "optional"});
        StateDefinition state{.Name = reader.Required(node, "name")};
        // Without "clip" the state plays the clip that bears its own name. An attribute that is
        // present but empty fails in Required instead of falling back.
        state.ClipNames =
            node.attribute("clip") ? Words(reader.Required(node, "clip")) : std::vector{state.Name};
        state.Speed = reader.Float(node, "speed", 1);
        state.Optional = reader.Flag(node, "optional", false);
        state.Line = reader.Line(node);
        // Speed 0 is allowed.
        if (state.Speed < 0) {
            reader.Fail(node, "a state's speed cannot be negative");
        }
        if (into.FindState(state.Name) >= 0) {
            reader.Fail(node, "state '" + state.Name + "' is declared twice");
        }
        into.States.push_back(std::move(state));
    } else if (kind == "transition") {
        reader.Allow(node, {"from", "except", "to", "on", "when", "at", "restart", "blend"});
        Transition transition;
        transition.ToName = reader.Required(node, "to");
        transition.FromNames = Words(node.attribute("from").value());
        transition.ExceptNames = Words(node.attribute("except").value());
        // A lone "*" becomes an empty list, the same as leaving "from" out. Beside other names the
        // star stays in the list as a plain word.
        if (transition.FromNames.size() == 1 && transition.FromNames.front() == "*") {
            transition.FromNames.clear();
        }
        transition.TriggerName = node.attribute("on").value();
        // Each word becomes a name and the value it must have: "grounded !dead" gives grounded
        // with true and dead with false. Words returns no empty word, so front() has a character
        // to read.
        for (const auto& word : Words(node.attribute("when").value())) {
            const bool negated = word.front() == '!';
            if (negated && word.size() == 1) {
                reader.Fail(node, "'!' must be followed by a boolean's name");
            }
            transition.WhenNames.emplace_back(negated ? word.substr(1) : word, !negated);
        }
        if (node.attribute("at")) {
            if (std::string_view(node.attribute("at").value()) != "end") {
                reader.Fail(node, "'at' can only be 'end'");
            }
            transition.AtEnd = true;
        }
        // At least one cause is required; any of them may be combined.
        if (transition.TriggerName.empty() && transition.WhenNames.empty() && !transition.AtEnd) {
            reader.Fail(node, "a transition needs 'on', 'when' or 'at'");
        }
        transition.Restart = reader.Flag(node, "restart", true);
        // -1 marks a transition that gives no blend of its own. The check below therefore looks
        // for the attribute first, so that only a written negative value is refused.
        transition.Blend = reader.Float(node, "blend", -1);
        if (node.attribute("blend") && transition.Blend < 0) {
            reader.Fail(node, "a blend cannot be negative");
        }
        transition.Line = reader.Line(node);
        into.Transitions.push_back(std::move(transition));
    } else {
        reader.Fail(node, "unknown element <" + std::string(kind) + ">");
    }
}

void AddSwitch(Clip& clip, SwitchKey change) {
    // Kept in time order; equal times keep their written order.
    const auto at = std::upper_bound(clip.Switches.begin(), clip.Switches.end(), change.Time,
                                     [](float time, const SwitchKey& key) { return time < key.Time; });
    clip.Switches.insert(at, std::move(change));
}

// Expands one element into a switch per frame: t 0, from 2, to 4 and every 0.1 show frames 2, 3
// and 4 at 0, 0.1 and 0.2.
void ReadFrames(const Reader& reader, pugi::xml_node node, Clip& clip, const std::string& part) {
    reader.Allow(node, {"t", "sheet", "from", "to", "every"});
    const float start = reader.TimeIn(node, clip);
    const std::string sheet = reader.Required(node, "sheet");
    const int first = reader.Integer(node, "from").value_or(0);
    const auto last = reader.Integer(node, "to");
    if (!last) {
        reader.Fail(node, "<frames> needs 'to'");
    }
    const float every = reader.RequiredFloat(node, "every");
    // A zero interval would put all the frames at one time, and a negative one would run backwards
    // from the start.
    if (every <= 0) {
        reader.Fail(node, "'every' must be more than 0");
    }
    if (first < 0 || *last < 0) {
        reader.Fail(node, "sheet frames start at 0");
    }
    // The range may run downwards: from 4 to 2 shows 4, 3, 2.
    const int step = *last >= first ? 1 : -1;
    for (int frame = first, index = 0;; frame += step, ++index) {
        // Worked out from the index rather than added up, so rounding errors do not build up over
        // a long run.
        const float time = start + every * static_cast<float>(index);
        // The small tolerance keeps a frame that rounding pushes just past the end, and the min
        // below puts it back on Length. Frames that fall later than that are left out without an
        // error.
        if (time > clip.Length + 1e-4F) {
            break;
        }
        AddSwitch(clip, {.Time = std::min(time, clip.Length),
                         .Part = part,
                         .What = SwitchKey::Kind::SheetFrame,
                         .Sheet = sheet,
                         .Frame = frame});
        // Tested after the frame is added, so the last frame is included and equal "from" and "to"
        // give a single frame.
        if (frame == *last) {
            break;
        }
    }
}

// Reads a part's keys into one track per channel, and its show, hide and frames children into the
// clip's switches. Easing narrows step by step: a key uses its own ease, else the part's, else the
// clip's.
void ReadPart(const Reader& reader, pugi::xml_node node, Clip& clip, Ease clipEase) {
    reader.Allow(node, {"name", "ease", "optional"});
    const std::string part = reader.Required(node, "name");
    if (reader.Flag(node, "optional", false)) {
        clip.OptionalParts.push_back(part);
    }
    for (const auto& track : clip.Tracks) {
        if (track.Part == part) {
            reader.Fail(node, "part '" + part + "' appears twice in clip '" + clip.Name + "'");
        }
    }
    // A part with only show, hide or frames leaves no track, so the switches are searched too.
    // Variant switches are passed over because their Part field holds a slot name, which may equal
    // a part's name.
    for (const auto& change : clip.Switches) {
        if (change.Part == part && change.What != SwitchKey::Kind::Variant) {
            reader.Fail(node, "part '" + part + "' appears twice in clip '" + clip.Name + "'");
        }
    }
    const Ease partEase = reader.EaseOf(node, clipEase);
    static constexpr std::pair<const char*, Channel> Channels[] = {{"x", Channel::X},
                                                                   {"y", Channel::Y},
                                                                   {"rot", Channel::Rotation},
                                                                   {"sx", Channel::ScaleX},
                                                                   {"sy", Channel::ScaleY}};
    // Indexed by the Channel value, which the loop at the end turns back into the track's Target.
    std::array<Track, static_cast<std::size_t>(Channel::Count)> tracks;
    // Below any valid time, so a first key at 0 passes the strict test.
    float lastKey = -1;
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view kind = child.name();
        if (kind == "key") {
            reader.Allow(child, {"t", "x", "y", "rot", "sx", "sy", "scale", "ease"});
            const float time = reader.TimeIn(child, clip);
            if (time <= lastKey) {
                reader.Fail(child, "keys of a part must come in time order, each later than the one before");
            }
            lastKey = time;
            const Ease ease = reader.EaseOf(child, partEase);
            // Refused because "scale" stands in for whichever of "sx" and "sy" is absent, so a mix
            // would be unclear.
            if (child.attribute("scale") && (child.attribute("sx") || child.attribute("sy"))) {
                reader.Fail(child, "give either 'scale' or 'sx' and 'sy'");
            }
            bool any = false;
            // A channel gets a key only where the element gives it a value. Keys at 0 and 1 with
            // x, and one at 0.5 with y, make an x track of two keys and a y track of one.
            for (const auto& [name, channel] : Channels) {
                auto value = reader.Number(child, name);
                // "scale" feeds both axes: scale 2 puts a key of 2 on ScaleX and on ScaleY.
                if (!value && (channel == Channel::ScaleX || channel == Channel::ScaleY)) {
                    value = reader.Number(child, "scale");
                }
                if (value) {
                    tracks[static_cast<std::size_t>(channel)].Keys.push_back(
                        {.Time = time, .Value = static_cast<float>(*value), .Ease = ease});
                    any = true;
                }
            }
            if (!any) {
                reader.Fail(child, "a key needs at least one of x, y, rot, sx, sy, scale");
            }
        } else if (kind == "show" || kind == "hide") {
            reader.Allow(child, {"t"});
            // Switches need not follow the time order of the keys; AddSwitch sorts them in.
            AddSwitch(clip, {.Time = reader.TimeIn(child, clip),
                             .Part = part,
                             .What = SwitchKey::Kind::Show,
                             .Visible = kind == "show"});
        } else if (kind == "frames") {
            ReadFrames(reader, child, clip, part);
        } else {
            reader.Fail(child, "unknown element <" + std::string(kind) + "> in <part>");
        }
    }
    for (std::size_t channel = 0; channel < tracks.size(); ++channel) {
        // Channels without keys add no track to the clip.
        if (!tracks[channel].Keys.empty()) {
            tracks[channel].Part = part;
            tracks[channel].Target = static_cast<Channel>(channel);
            clip.Tracks.push_back(std::move(tracks[channel]));
        }
    }
}

// A whole number, or the name of a constant declared before.
std::optional<int> EventArgument(const Reader& reader, pugi::xml_node node, const Controller& into) {
    const auto attribute = node.attribute("int");
    if (!attribute) {
        return std::nullopt;
    }
    const std::string_view text = attribute.value();
    // The first character decides: a letter or underscore means a constant, and anything else goes
    // to Integer, which accepts "-3" and refuses empty text.
    if (!text.empty() &&
        (std::isalpha(static_cast<unsigned char>(text.front())) != 0 || text.front() == '_')) {
        if (auto value = into.FindConstant(text)) {
            return value;
        }
        reader.Fail(node, fmt::format("'{}' is not a whole number nor a declared constant", text));
    }
    return reader.Integer(node, "int");
}

// Builds the clip apart from the Controller, which is used here only to look up constants, so a
// clip that fails leaves the stored ones untouched.
Clip ReadClip(const Reader& reader, pugi::xml_node node, const Controller& into) {
    reader.Allow(node, {"name", "length", "loop", "ease"});
    Clip clip;
    clip.Name = reader.Required(node, "name");
    clip.Origin = reader.Shown();
    clip.Line = reader.Line(node);
    // Length and the clip's ease must be read before the children: their times are checked against
    // the one, and their keys fall back on the other.
    clip.Length = reader.RequiredFloat(node, "length");
    if (clip.Length <= 0) {
        reader.Fail(node, "a clip's length must be more than 0");
    }
    clip.Loop = reader.Flag(node, "loop", false);
    const Ease clipEase = reader.EaseOf(node, Ease::InOut);
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view kind = child.name();
        if (kind == "part") {
            ReadPart(reader, child, clip, clipEase);
        } else if (kind == "event") {
            reader.Allow(child, {"t", "name", "int"});
            ClipEvent event{.Time = reader.TimeIn(child, clip),
                            .Name = reader.Required(child, "name"),
                            .Argument = EventArgument(reader, child, into)};
            // upper_bound lands after events of the same time, so those keep their written order.
            const auto at =
                std::upper_bound(clip.Events.begin(), clip.Events.end(), event.Time,
                                 [](float time, const ClipEvent& other) { return time < other.Time; });
            clip.Events.insert(at, std::move(event));
        } else if (kind == "swap") {
            reader.Allow(child, {"t", "slot", "variant"});
            // The slot's name is stored in Part; the Variant kind tells it apart from a real part.
            AddSwitch(clip, {.Time = reader.TimeIn(child, clip),
                             .Part = reader.Required(child, "slot"),
                             .What = SwitchKey::Kind::Variant,
                             .Variant = reader.Required(child, "variant")});
        } else if (kind == "frames") {
            // An empty part name marks frames given for the clip as a whole. No <part> can clash
            // with it, since its name must not be empty.
            ReadFrames(reader, child, clip, {});
        } else {
            reader.Fail(child, "unknown element <" + std::string(kind) + "> in <clip>");
        }
    }
    return clip;
}

void AddClip(const Reader& reader, pugi::xml_node node, Controller& into, std::set<std::string>& namesHere) {
    Clip clip = ReadClip(reader, node, into);
    // The set covers the current document only. A name repeated within it is an error, while the
    // same name from an earlier document is an override.
    if (!namesHere.insert(clip.Name).second) {
        reader.Fail(node, "clip '" + clip.Name + "' is defined twice");
    }
    const int existing = into.FindClip(clip.Name);
    if (existing >= 0) {
        // Replaced in place, so the clip keeps its index and the others do not shift.
        into.Clips[static_cast<std::size_t>(existing)] = std::move(clip);
    } else {
        into.Clips.push_back(std::move(clip));
    }
}

} // namespace

AnimationDocument ReadAnimationDocument(std::string_view text, const std::string& display, Controller& into) {
    const Reader reader(text, display);
    const auto root = reader.Root();
    const std::string_view kind = root.name();
    std::set<std::string> clipsHere;
    if (kind == "graph" || kind == "controller") {
        if (kind == "graph") {
            reader.Allow(root, {"name", "blend", "entry"});
        } else {
            reader.Allow(root, {"name", "blend", "entry", "puppet"});
            // Overwritten even when the attribute is missing, which leaves it empty. A graph
            // document does not touch it.
            into.Puppet = root.attribute("puppet").value();
        }
        into.Name = reader.Required(root, "name");
        // The fallback is the value already held, so a document without "blend" keeps what an
        // earlier one set.
        into.Blend = reader.Float(root, "blend", into.Blend);
        if (into.Blend < 0) {
            reader.Fail(root, "a blend cannot be negative");
        }
        // Unlike the blend, a missing "entry" clears the name set by an earlier document.
        into.EntryName = root.attribute("entry").value();
        for (auto child : root.children()) {
            // Text between the elements is skipped rather than refused.
            if (child.type() != pugi::node_element) {
                continue;
            }
            // In a graph, "clip" and "attach" fall through to ReadGraphElement, which refuses them
            // as unknown.
            if (kind == "controller" && std::string_view(child.name()) == "clip") {
                AddClip(reader, child, into, clipsHere);
            } else if (kind == "controller" && std::string_view(child.name()) == "attach") {
                ReadAttachment(reader, child, into);
            } else {
                ReadGraphElement(reader, child, into);
            }
        }
        return kind == "graph" ? AnimationDocument::Graph : AnimationDocument::Controller;
    }
    if (kind == "clips") {
        // The empty list means that the root may carry no attributes at all.
        reader.Allow(root, {});
        for (auto child : root.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::string_view(child.name()) == "constant") {
                // Constants are stored as they are met, so an event can name one only if it stands
                // above the event's clip or came from an earlier document.
                ReadConstant(reader, child, into);
                continue;
            }
            if (std::string_view(child.name()) == "attach") {
                ReadAttachment(reader, child, into);
                continue;
            }
            if (std::string_view(child.name()) != "clip") {
                reader.Fail(child, "unknown element <" + std::string(child.name()) + "> in <clips>");
            }
            AddClip(reader, child, into, clipsHere);
        }
        return AnimationDocument::Clips;
    }
    // Fail never returns, so no result is needed after it.
    reader.Fail(root, "unknown document <" + std::string(kind) + "> (graph, clips or controller)");
}

Controller ReadController(std::string_view text, const std::string& display) {
    Controller controller;
    ReadAnimationDocument(text, display, controller);
    // Linked only after the whole document is read: reading keeps names as text, so a transition
    // may name a state declared further down.
    controller.Link(display);
    return controller;
}

} // namespace Brindlemoor::Engine
