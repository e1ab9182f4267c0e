/*
 * Resolves the names in a controller into indices and keeps loaded controllers by asset path. Link
 * first removes optional states that have no clip, then takes indices into the states that remain,
 * checks the attachments and last builds the part list that poses are indexed by. That order
 * matters, since removing a state shifts the indices of those behind it. The library hands a
 * file's text to ReadController and remembers the outcome, null included.
 */
#include "engine/animation/Controller.h"
#include "engine/animation/AnimationFormat.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Brindlemoor::Engine {

namespace {

// Gives the first match, so of two entries with the same name the later one is never found. The
// result is a position, good only until the list is reordered or shortened.
template <class List> int IndexByName(const List& list, std::string_view name) {
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index].Name == name) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace

int Controller::FindParameter(std::string_view name) const {
    return IndexByName(Parameters, name);
}
int Controller::FindState(std::string_view name) const {
    return IndexByName(States, name);
}
int Controller::FindClip(std::string_view name) const {
    return IndexByName(Clips, name);
}
// Parts is filled at the end of Link, so before that this finds nothing.
int Controller::FindPart(std::string_view name) const {
    const auto found = std::find(Parts.begin(), Parts.end(), name);
    return found == Parts.end() ? -1 : static_cast<int>(found - Parts.begin());
}

// Gives an optional instead of -1 because a constant may hold any whole number, -1 included.
std::optional<int> Controller::FindConstant(std::string_view name) const {
    for (const auto& [known, value] : Constants) {
        if (known == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Works on the controller in place, so a FormatError can leave it partly resolved. The names are
// kept beside the indices made from them.
void Controller::Link(const std::string& display) {
    auto fail = [&](int line, const std::string& reason) { throw FormatError(display, line, reason); };
    if (States.empty()) {
        fail(0, "controller '" + Name + "' has no states");
    }
    // Optional states whose clip is missing go, with every transition that names them.
    std::vector<std::string> dropped;
    // With the names "run" and "walk" and a controller whose only match is "walk" at index 3, this
    // gives 3. The order of ClipNames decides, not the order of Clips.
    auto clipOf = [&](const StateDefinition& state) {
        for (const auto& name : state.ClipNames) {
            if (const int clip = FindClip(name); clip >= 0) {
                return clip;
            }
        }
        return -1;
    };
    for (auto state = States.begin(); state != States.end();) {
        if (clipOf(*state) < 0) {
            if (!state->Optional) {
                fail(state->Line, "state '" + state->Name + "' plays clip '" + state->ClipNames.front() +
                                      "', which is missing");
            }
            dropped.push_back(state->Name);
            // erase returns the state that moved into the gap, so the iterator must not advance as
            // well or that state would be skipped.
            state = States.erase(state);
        } else {
            ++state;
        }
    }
    auto isDropped = [&](const std::string& name) {
        return std::find(dropped.begin(), dropped.end(), name) != dropped.end();
    };
    std::erase_if(Transitions, [&](Transition& transition) {
        if (isDropped(transition.ToName)) {
            return true;
        }
        // An empty list means any state. A transition written only for dropped states must
        // therefore go, or it would start to apply everywhere. One from "Swim" and "Walk" that
        // loses "Swim" stays, for "Walk" alone.
        if (!transition.FromNames.empty()) {
            std::erase_if(transition.FromNames, isDropped);
            if (transition.FromNames.empty()) {
                return true;
            }
        }
        // Emptying this list does no harm: the states it excluded no longer exist.
        std::erase_if(transition.ExceptNames, isDropped);
        return false;
    });
    // Checked again because a controller made up of optional states can lose them all above.
    if (States.empty()) {
        fail(0, "controller '" + Name + "' has no state left with a clip");
    }

    for (auto& state : States) {
        state.ClipIndex = clipOf(state);
    }
    // Index 0 is the first state left after the dropping, not necessarily the first one written. A
    // named entry state that was dropped is an error, with no fallback to index 0.
    Entry = 0;
    if (!EntryName.empty()) {
        Entry = FindState(EntryName);
        if (Entry < 0) {
            fail(0, "the entry state '" + EntryName + "' is not a state");
        }
    }
    auto stateIndex = [&](const std::string& name, int line) {
        const int index = FindState(name);
        if (index < 0) {
            fail(line, "'" + name + "' is not a state");
        }
        return index;
    };
    for (auto& transition : Transitions) {
        transition.To = stateIndex(transition.ToName, transition.Line);
        // Cleared so that linking a second time does not append the same indices again.
        transition.From.clear();
        transition.Except.clear();
        for (const auto& name : transition.FromNames) {
            transition.From.push_back(stateIndex(name, transition.Line));
        }
        for (const auto& name : transition.ExceptNames) {
            transition.Except.push_back(stateIndex(name, transition.Line));
        }
        transition.Trigger = -1;
        if (!transition.TriggerName.empty()) {
            transition.Trigger = FindParameter(transition.TriggerName);
            // A boolean cannot serve as a trigger, nor a trigger as a condition further down;
            // either mix-up fails with the transition's line.
            if (transition.Trigger < 0 ||
                !Parameters[static_cast<std::size_t>(transition.Trigger)].IsTrigger) {
                fail(transition.Line, "'" + transition.TriggerName + "' is not a trigger");
            }
        }
        transition.When.clear();
        for (const auto& [name, value] : transition.WhenNames) {
            const int parameter = FindParameter(name);
            if (parameter < 0 || Parameters[static_cast<std::size_t>(parameter)].IsTrigger) {
                fail(transition.Line, "'" + name + "' is not a boolean");
            }
            transition.When.push_back({.Parameter = parameter, .Value = value});
        }
    }

    // Each part rides on one other at most, and never on itself through others.
    for (const auto& attachment : Attachments) {
        const auto fromHere = [&](const Attachment& other) { return other.Part == attachment.Part; };
        if (std::count_if(Attachments.begin(), Attachments.end(), fromHere) > 1) {
            throw FormatError(attachment.Origin, attachment.Line,
                              "part '" + attachment.Part + "' is attached twice");
        }
        std::string up = attachment.To;
        // The step limit ends walks that enter a loop this part is not in. With A on B, B on C and
        // C on B, the walk from A circles between B and C until the limit; the error comes when B
        // is checked and the walk returns to it.
        for (std::size_t steps = 0; steps <= Attachments.size(); ++steps) {
            if (up == attachment.Part) {
                throw FormatError(attachment.Origin, attachment.Line,
                                  "attaching '" + attachment.Part + "' to '" + attachment.To +
                                      "' makes a loop");
            }
            const auto next = std::find_if(Attachments.begin(), Attachments.end(),
                                           [&](const Attachment& other) { return other.Part == up; });
            if (next == Attachments.end()) {
                break;
            }
            up = next->To;
        }
    }

    // Parts are listed in order of first use. If one clip uses body and arm and the next arm and
    // tail, the list is body, arm, tail, and the second clip's tracks for arm and tail get 1 and
    // 2.
    Parts.clear();
    TrackParts.clear();
    for (const auto& clip : Clips) {
        for (const auto& part : clip.PartsUsed()) {
            if (FindPart(part) < 0) {
                Parts.push_back(part);
            }
        }
    }
    for (const auto& clip : Clips) {
        auto& parts = TrackParts.emplace_back();
        for (const auto& track : clip.Tracks) {
            parts.push_back(FindPart(track.Part));
        }
    }
}

ControllerLibrary& ControllerLibrary::Instance() {
    static ControllerLibrary library;
    return library;
}

// Paths are compared as written, so two spellings of one asset are loaded and kept separately.
std::shared_ptr<const Controller> ControllerLibrary::Load(std::string_view path) {
    for (const auto& [known, controller] : Loaded) {
        if (known == path) {
            return controller;
        }
    }
    std::shared_ptr<const Controller> controller;
    if (const auto file = TextAssets::Resolve(path, {".xml"})) {
        std::ifstream stream(*file, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        // A failure leaves the pointer null, and that null is stored below, so the error is logged
        // once and not on each request.
        try {
            controller = std::make_shared<const Controller>(ReadController(text.str(), std::string(path)));
        } catch (const std::exception& failure) {
            Managers::ExceptionManager::HandleException("ControllerLibrary.Load", failure);
        }
    }
    // Misses are remembered too, so that asking again costs nothing.
    Loaded.emplace_back(std::string(path), controller);
    return controller;
}

// Also forgets the misses, so a file added since can be found. Controllers still held elsewhere
// live on through their shared pointers, and the next Load makes a new object.
void ControllerLibrary::Clear() {
    Loaded.clear();
}

} // namespace Brindlemoor::Engine
