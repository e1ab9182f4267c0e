/*
 * Advances an animation graph step by step and turns the current clip into one pose per part. Step
 * drives it: TryTransitions picks a state from Values, play time moves on, the events passed on
 * the way are raised, and Sample writes Pose, which PoseOf reads. The visibility, variant and
 * sheet frame queries look up the clip's switches directly at the current clip time. Until
 * SetController has supplied a controller, Step does nothing and these queries return none. Enter
 * resets what belongs to the running state and raises StateChanges, by which Step notices that an
 * event handler changed what is playing.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ErrorLog.h"

#include <algorithm>

namespace Brindlemoor::Engine {

namespace {
// A state may lead through a few transitions in one step (a one-shot's end to idle, then to walking);
// the limit stops two states that lead to each other from spinning.
constexpr int MaximumTransitionsPerStep = 4;
} // namespace

// A failed load is passed on as null, so it also stops and clears whatever controller was playing
// before.
bool Animator::LoadController(std::string_view path) {
    auto controller = ControllerLibrary::Instance().Load(path);
    SetController(controller);
    return controller != nullptr;
}

// Everything indexed by the old controller's parameters, parts or states is dropped before the new
// one is read. A null controller leaves State at -1 and the vectors empty, which the other methods
// check for.
void Animator::SetController(std::shared_ptr<const Controller> controller) {
    Current = std::move(controller);
    ++ControllerChanges;
    // Counted here as well as in Enter, because a null controller never reaches Enter and a Step
    // in the middle of raising events must still see the change.
    ++StateChanges;
    Complained.clear();
    // Forgetting the shown frame makes the next sheet frame reach the sprite even if it equals the
    // last one.
    ShownSheet.clear();
    ShownFrame = -1;
    Values.clear();
    Pose.clear();
    BlendFrom.clear();
    BlendElapsed = BlendLength = 0;
    State = -1;
    if (!Current) {
        return;
    }
    for (const auto& parameter : Current->Parameters) {
        // Values runs parallel to Parameters. A trigger starts unset whatever its Default says.
        Values.push_back(!parameter.IsTrigger && parameter.Default);
    }
    // Pose needs one entry per part before Sample writes into it by part index. The blend of 0
    // passed to Enter keeps this rest pose from being blended into the entry clip.
    Pose.assign(Current->Parts.size(), PartPose{});
    Enter(Current->Entry, 0);
    Sample();
    // The puppet on this node shows the controller's puppet from now on, so its size is known at once.
    if (auto* puppet = GetNode().Get<Puppet>()) {
        puppet->FollowAnimator();
    }
}

// Returns the parameter's index, or -1 if there is no controller, no such name, or the name
// belongs to the other kind. A trigger can therefore not be set through SetBool, nor a boolean
// through SetTrigger.
int Animator::Parameter(std::string_view name, bool trigger) const {
    if (!Current) {
        return -1;
    }
    const int index = Current->FindParameter(name);
    if (index < 0 || Current->Parameters[static_cast<std::size_t>(index)].IsTrigger != trigger) {
        return -1;
    }
    return index;
}

void Animator::Complain(std::string_view name) const {
    // Once a name and controller: a view sets its parameters every frame.
    if (!Current || std::find(Complained.begin(), Complained.end(), name) != Complained.end()) {
        return;
    }
    Complained.emplace_back(name);
    ErrorLog::Instance().Write("Animator: controller '" + Current->Name + "' has no parameter '" +
                               std::string(name) + "' of that kind");
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = Parameter(name, false);
    if (index < 0) {
        Complain(name);
        return;
    }
    Values[static_cast<std::size_t>(index)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(name, false);
    return index >= 0 && Values[static_cast<std::size_t>(index)];
}

// Only marks the trigger; the state changes when a later TryTransitions finds a transition that
// uses it.
void Animator::SetTrigger(std::string_view name) {
    const int index = Parameter(name, true);
    if (index < 0) {
        Complain(name);
        return;
    }
    Values[static_cast<std::size_t>(index)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    // Resetting a trigger the graph does not have is harmless: views reset what they may have set.
    if (const int index = Parameter(name, true); index >= 0) {
        Values[static_cast<std::size_t>(index)] = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int index = Parameter(name, true);
    return index >= 0 && Values[static_cast<std::size_t>(index)];
}

bool Animator::HasParameter(std::string_view name) const {
    return Current && Current->FindParameter(name) >= 0;
}

// The view points into the controller's own string, so it must not outlive that controller.
std::string_view Animator::StateName() const {
    return Current && State >= 0 ? std::string_view(Current->States[static_cast<std::size_t>(State)].Name)
                                 : std::string_view();
}

const Clip* Animator::CurrentClip() const {
    if (!Current || State < 0) {
        return nullptr;
    }
    return &Current
                ->Clips[static_cast<std::size_t>(Current->States[static_cast<std::size_t>(State)].ClipIndex)];
}

std::string_view Animator::ClipName() const {
    const Clip* clip = CurrentClip();
    return clip ? std::string_view(clip->Name) : std::string_view();
}

float Animator::ClipTime() const {
    const Clip* clip = CurrentClip();
    return clip ? clip->LocalTime(PlayTime) : 0.0F;
}

// The handler is connected to every event and filters by exact name; it receives an empty optional
// when the event carries no argument.
ScopedConnection Animator::On(std::string name, std::function<void(std::optional<int>)> handler) {
    return EventFired.Connect([name = std::move(name), handler = std::move(handler)](const ClipEvent& event) {
        if (event.Name == name) {
            handler(event.Argument);
        }
    });
}

void Animator::Enter(int state, float blend) {
    // The copy of Pose is the start of the blend, so an interrupted blend continues from the mixed
    // pose on screen instead of jumping. A blend of 0 cuts straight to the new clip.
    if (blend > 0 && !Pose.empty()) {
        BlendFrom = Pose;
        BlendElapsed = 0;
        BlendLength = blend;
    } else {
        BlendLength = 0;
    }
    State = state;
    PlayTime = 0;
    // A negative cursor lets events at time 0 fire in the first step, since CollectEvents takes
    // only times strictly after the cursor.
    EventCursor = -1;
    Ended = false;
    ++StateChanges;
}

// Takes at most one transition, the first in the controller's order whose checks all pass, so that
// order is the priority. Returns true only if a state was entered, which tells the loops in Step
// whether to look again. An empty From matches every state, and Except then rules some out.
bool Animator::TryTransitions(bool& firstPass) {
    const Controller& controller = *Current;
    bool taken = false;
    for (const auto& transition : controller.Transitions) {
        if (!transition.From.empty() &&
            std::find(transition.From.begin(), transition.From.end(), State) == transition.From.end()) {
            continue;
        }
        if (std::find(transition.Except.begin(), transition.Except.end(), State) != transition.Except.end()) {
            continue;
        }
        if (transition.AtEnd && !Ended) {
            continue;
        }
        if (transition.Trigger >= 0 && !Values[static_cast<std::size_t>(transition.Trigger)]) {
            continue;
        }
        const bool conditionsHold =
            std::all_of(transition.When.begin(), transition.When.end(), [&](const Condition& c) {
                return Values[static_cast<std::size_t>(c.Parameter)] == c.Value;
            });
        if (!conditionsHold) {
            continue;
        }
        // Without a trigger to spend, a transition to the current state would hold again on every
        // pass and keep restarting the clip.
        if (transition.To == State && transition.Trigger < 0) {
            continue;
        }
        // The trigger is spent only after all other checks passed, so a latched one blocked by a
        // condition or by AtEnd stays set for a later step.
        if (transition.Trigger >= 0) {
            Values[static_cast<std::size_t>(transition.Trigger)] = false;
        }
        if (transition.To == State && !transition.Restart) {
            break; // the trigger is spent and nothing changes
        }
        // The pose still showing is the last step's, so a chain of transitions blends from it once.
        Enter(transition.To, transition.Blend >= 0 ? transition.Blend : controller.Blend);
        taken = true;
        break;
    }
    if (firstPass) {
        firstPass = false;
        // Unlatched triggers (such as "Reset") get one look and never wait for a later frame.
        for (std::size_t index = 0; index < controller.Parameters.size(); ++index) {
            if (controller.Parameters[index].IsTrigger && !controller.Parameters[index].Latched) {
                Values[index] = false;
            }
        }
    }
    return taken;
}

void Animator::Step(float seconds) {
    if (!Current || State < 0) {
        return;
    }
    // Held for the whole step: a handler may swap the controller away.
    const std::shared_ptr<const Controller> controller = Current;
    // A negative Speed counts as 0, so it cannot run play time backwards.
    const float animationSeconds = std::max(0.0F, seconds * Speed);
    bool firstPass = true;
    // Transitions come before time moves, so a trigger set since the last step acts now and the
    // new clip already plays for this step's seconds.
    for (int count = 0; count < MaximumTransitionsPerStep && TryTransitions(firstPass); ++count) {
    }

    // Looked up after the transitions, since State may just have changed. Both references point
    // into the controller held above, so they outlive a swap by a handler.
    const auto& state = controller->States[static_cast<std::size_t>(State)];
    const Clip& clip = controller->Clips[static_cast<std::size_t>(state.ClipIndex)];
    const double from = EventCursor;
    PlayTime += static_cast<double>(animationSeconds * state.Speed);
    // The cursor moves before any handler runs: a handler that swaps the controller resets it to
    // -1, and writing it afterwards would lose the new clip's events at time 0.
    EventCursor = PlayTime;
    if (!clip.Events.empty()) {
        std::vector<const ClipEvent*> due;
        CollectEvents(clip, from, PlayTime, due);
        const auto changes = StateChanges;
        // Step may be called directly on an inactive animator, so only becoming inactive during
        // the handlers cuts the remaining events.
        const bool wasActive = IsActiveAndEnabled();
        for (const ClipEvent* event : due) {
            EventFired.Raise(*event);
            if (StateChanges != changes || IsDestroying() || GetNode().IsDestroying() ||
                (wasActive && !IsActiveAndEnabled())) {
                break;
            }
        }
        if (StateChanges != changes) {
            // The handlers moved the animator on; what it now plays starts with the next step.
            Sample();
            return;
        }
    }
    if (BlendLength > 0) {
        // Blends run at the animator's speed but ignore the state's own. With Speed 2, a state
        // speed of 0.5 and 0.1 seconds, the blend moves on by 0.2 and the clip by 0.1.
        BlendElapsed += animationSeconds;
    }
    // Ended stays true until Enter clears it, so a transition with AtEnd whose conditions fail now
    // can still be taken in a later step.
    if (!clip.Loop && PlayTime >= clip.Length) {
        Ended = true;
        Sample(); // so that what follows blends from the clip's last pose
        // firstPass is already false here, so an unlatched trigger set by an event handler can be
        // used now or gets its one look in the next step.
        for (int count = 0; count < MaximumTransitionsPerStep && TryTransitions(firstPass); ++count) {
        }
    }
    Sample();
}

void Animator::OnAnimate(const FrameTime& time) {
    Step(UseUnscaledTime ? time.UnscaledDelta : time.Delta);
}

void Animator::ShowSheetFrame() {
    const auto frame = SheetFrameOf({});
    // Sample runs at least once a step, so an unchanged frame returns before the sheet is loaded
    // again. Where the clip names no frame, the sprite keeps what it shows.
    if (!frame || (frame->Sheet == ShownSheet && frame->Frame == ShownFrame)) {
        return;
    }
    ShownSheet = std::string(frame->Sheet);
    ShownFrame = frame->Frame;
    if (auto* sprite = GetNode().Get<SpriteRenderer>()) {
        sprite->SetSprite(
            Assets::Instance().LoadSheet(ShownSheet)->Frame(static_cast<std::size_t>(ShownFrame)));
    }
}

void Animator::Sample() {
    const Clip* clip = CurrentClip();
    if (!clip) {
        return;
    }
    // The clip's position in Clips selects its row in TrackParts, which gives a part index for
    // each track.
    const std::size_t clipIndex = static_cast<std::size_t>(clip - Current->Clips.data());
    const float time = clip->LocalTime(PlayTime);
    // Starting from the rest pose keeps channels without a track in this clip from holding the
    // previous clip's values.
    std::fill(Pose.begin(), Pose.end(), PartPose{});
    const auto& parts = Current->TrackParts[clipIndex];
    for (std::size_t index = 0; index < clip->Tracks.size(); ++index) {
        const Track& track = clip->Tracks[index];
        PartPose& pose = Pose[static_cast<std::size_t>(parts[index])];
        const float value = track.Sample(time);
        switch (track.Target) {
        case Channel::X:
            pose.X = value;
            break;
        case Channel::Y:
            pose.Y = value;
            break;
        case Channel::Rotation:
            pose.Rotation = value;
            break;
        case Channel::ScaleX:
            pose.ScaleX = value;
            break;
        case Channel::ScaleY:
            pose.ScaleY = value;
            break;
        case Channel::Count:
            break;
        }
    }
    ShowSheetFrame();
    if (BlendLength > 0) {
        // A finished blend leaves the clip's own pose untouched. The size check protects the loop
        // below, which indexes both vectors by part.
        if (BlendElapsed >= BlendLength || BlendFrom.size() != Pose.size()) {
            BlendLength = 0;
            BlendFrom.clear();
        } else {
            // The weight runs from the old pose to the new: a quarter of the way through the blend
            // it is 0.0625, so the change starts gently.
            const float weight = ApplyEase(Ease::InOut, BlendElapsed / BlendLength);
            for (std::size_t index = 0; index < Pose.size(); ++index) {
                const PartPose& a = BlendFrom[index];
                PartPose& b = Pose[index];
                b = {Lerp(a.X, b.X, weight), Lerp(a.Y, b.Y, weight), Lerp(a.Rotation, b.Rotation, weight),
                     Lerp(a.ScaleX, b.ScaleX, weight), Lerp(a.ScaleY, b.ScaleY, weight)};
            }
        }
    }
}

std::optional<PartPose> Animator::PoseOf(std::string_view part) const {
    if (!Current) {
        return std::nullopt;
    }
    const int index = Current->FindPart(part);
    if (index < 0 || static_cast<std::size_t>(index) >= Pose.size()) {
        return std::nullopt;
    }
    return Pose[static_cast<std::size_t>(index)];
}

namespace {
// The last switch of that kind and part at or before the time.
const SwitchKey* LastSwitch(const Clip& clip, float time, SwitchKey::Kind kind, std::string_view part) {
    // The break needs switches in time order; of several matches at the same time the last one
    // wins.
    const SwitchKey* found = nullptr;
    for (const auto& change : clip.Switches) {
        if (change.Time > time) {
            break;
        }
        if (change.What == kind && change.Part == part) {
            found = &change;
        }
    }
    return found;
}
} // namespace

// In a looping clip the time wraps, so each cycle starts afresh: before the first matching switch
// the answer is none again, whatever the last cycle ended with.
std::optional<bool> Animator::VisibilityOf(std::string_view part) const {
    const Clip* clip = CurrentClip();
    if (!clip) {
        return std::nullopt;
    }
    const SwitchKey* change = LastSwitch(*clip, ClipTime(), SwitchKey::Kind::Show, part);
    return change ? std::optional<bool>(change->Visible) : std::nullopt;
}

std::optional<std::string_view> Animator::VariantOf(std::string_view slot) const {
    const Clip* clip = CurrentClip();
    if (!clip) {
        return std::nullopt;
    }
    const SwitchKey* change = LastSwitch(*clip, ClipTime(), SwitchKey::Kind::Variant, slot);
    return change ? std::optional<std::string_view>(change->Variant) : std::nullopt;
}

std::optional<Animator::SheetFrame> Animator::SheetFrameOf(std::string_view part) const {
    const Clip* clip = CurrentClip();
    if (!clip) {
        return std::nullopt;
    }
    const SwitchKey* change = LastSwitch(*clip, ClipTime(), SwitchKey::Kind::SheetFrame, part);
    return change ? std::optional<SheetFrame>(SheetFrame{change->Sheet, change->Frame}) : std::nullopt;
}

} // namespace Brindlemoor::Engine
