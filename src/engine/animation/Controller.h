#pragma once
// A controller: the state graph of an animated object (states playing clips, boolean parameters,
// triggers and the transitions between states) together with the clips it plays and the puppet they
// move. Controllers are read from the animation files (AnimationFormat.h) and shared, read-only, by
// every animator that plays them.

#include "engine/animation/Clip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Engine {

struct Parameter {
    std::string Name;
    bool IsTrigger = false;
    bool Default = false; // booleans only
    // A latched trigger stays set until a transition takes it or it is reset; an unlatched one is
    // dropped at the end of the frame's first look at the transitions, taken or not.
    bool Latched = true;
};

struct StateDefinition {
    std::string Name;
    // The clip it plays: the first of these that the controller has (a fallback for creatures that
    // lack a clip of their own).
    std::vector<std::string> ClipNames;
    float Speed = 1;
    // Dropped, with its transitions, when the clips have no clip of that name.
    bool Optional = false;
    int ClipIndex = -1; // resolved by Link
    int Line = 0;       // in its source, for messages
};

struct Condition {
    int Parameter = -1;
    bool Value = true;
};

// Looked at in order; the first that applies is taken.
struct Transition {
    std::vector<int> From;   // empty: any state
    std::vector<int> Except; // states it does not leave
    int To = -1;
    int Trigger = -1; // the trigger it takes, or none
    std::vector<Condition> When;
    bool AtEnd = false; // only once the state's clip has played to its end
    // For a trigger that leads to the state already playing: true restarts the clip, false takes the
    // trigger and changes nothing. Transitions without a trigger never lead to the state they leave.
    bool Restart = true;
    float Blend = -1; // seconds; negative: the controller's
    int Line = 0;
    // Names as written, resolved by Link.
    std::vector<std::string> FromNames, ExceptNames;
    std::string ToName, TriggerName;
    std::vector<std::pair<std::string, bool>> WhenNames;
};

// Makes a part ride on another while this controller plays, as if it were drawn inside it: a puppet
// drawn flat gets its hierarchy from its clips.
struct Attachment {
    std::string Part;
    std::string To;
    std::string Origin;
    int Line = 0;
};

class Controller {
public:
    std::string Name;
    std::string Puppet; // asset path of the puppet the clips move, or empty
    float Blend = 0.08F;
    std::string EntryName; // empty: the first state
    std::vector<Parameter> Parameters;
    std::vector<StateDefinition> States;
    std::vector<Transition> Transitions;
    std::vector<Clip> Clips;
    // Named whole numbers that clip events may carry ("DoubleStrike" for a skill's number).
    std::vector<std::pair<std::string, int>> Constants;
    std::vector<Attachment> Attachments;

    int Entry = 0;
    // Every part named by any clip; poses are indexed by this list.
    std::vector<std::string> Parts;
    // For each clip, for each of its tracks, the index of its part in Parts.
    std::vector<std::vector<int>> TrackParts;

    // Resolves names: drops optional states whose clip is missing (with every transition to or from
    // them), and fails with a FormatError naming the line of anything that does not resolve.
    void Link(const std::string& display);

    [[nodiscard]] int FindParameter(std::string_view name) const;
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindClip(std::string_view name) const;
    [[nodiscard]] int FindPart(std::string_view name) const;
    [[nodiscard]] std::optional<int> FindConstant(std::string_view name) const;
};

// Controllers by asset path ("Animations/Heroes/Mouse/hero_mouse"), loaded once and kept. A path with
// no file gives none without a message (callers use that to hide what has no animation); a file that
// fails to read gives none and one error-log entry.
class ControllerLibrary {
public:
    static ControllerLibrary& Instance();
    [[nodiscard]] std::shared_ptr<const Controller> Load(std::string_view path);
    void Clear();

private:
    std::vector<std::pair<std::string, std::shared_ptr<const Controller>>> Loaded;
};

} // namespace Brindlemoor::Engine
