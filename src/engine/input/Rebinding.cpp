/*
 * Turns the next fresh press on one device into a binding in the player's map. Start checks the
 * request, notes what is already down and puts the object on Input's Rebindings list, which the
 * two classes share. Step works on one frame's input: it forgets ignored elements that were let
 * go, looks for a new press and hands it to Bind, or else adds to the waiting time. However
 * listening ends, apart from destruction, Listening is cleared, the object leaves the list and
 * Stopped is raised last.
 */
#include "engine/input/Rebinding.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Engine {

Rebinding::Rebinding(Input& input) : Owner(&input) {}

// Leaves Input's list so that no pointer to a dead object stays there. No event is raised, and
// Owner must still be alive.
Rebinding::~Rebinding() {
    std::erase(Owner->Rebindings, this);
}

bool Rebinding::Start(const RebindRequest& request) {
    // A rebinding still under way ends first with its own Stopped, before Request is overwritten.
    if (Listening) {
        Stop();
    }
    Request = request;
    Player& player = Owner->GetPlayer();
    std::string problem;
    if (request.Device == nullptr || !request.Device->Connected) {
        problem = "no connected controller to bind on";
    } else if (player.Map(*request.Device, request.CategoryId, request.LayoutId) == nullptr) {
        problem = "the controller has no map for this category and layout";
    }
    if (!problem.empty()) {
        Failed(problem);
        Stopped();
        return false;
    }
    Listening = true;
    Waited = 0;
    StartFrame = Owner->FrameNumber();
    Ignored.clear();
    const InputDevice& device = *request.Device;
    if (device.Type == ControllerType::Keyboard) {
        for (KeyCode key : Owner->KeysHeld) {
            Ignored.emplace_back(ElementType::Button, static_cast<int>(key));
        }
    } else {
        for (std::size_t i = 0; i < device.Held.size(); ++i) {
            if (device.Held[i]) {
                Ignored.emplace_back(ElementType::Button, static_cast<int>(i));
            }
        }
        for (std::size_t i = 0; i < device.Axes.size(); ++i) {
            // An axis counts as held from AxisRelease, not AxisThreshold: a stick resting at 0.5
            // is noted here and must drop below 0.3 before a push to 0.7 can bind.
            if (std::abs(device.Axes[i]) > AxisRelease) {
                Ignored.emplace_back(ElementType::Axis, static_cast<int>(i));
            }
        }
    }
    // Erasing before adding keeps the object on the list once at most.
    std::erase(Owner->Rebindings, this);
    Owner->Rebindings.push_back(this);
    return true;
}

void Rebinding::Cancel() {
    if (Listening) {
        Finish(&Cancelled);
    }
}

void Rebinding::Stop() {
    if (Listening) {
        Finish(nullptr);
    }
}

// The shared ending for everything but a successful Bind. State is settled before any event is
// raised, so handlers already see IsListening false. A null outcome means there is no event of its
// own, or that Failed has been raised by the caller.
void Rebinding::Finish(Event<>* outcome) {
    Listening = false;
    std::erase(Owner->Rebindings, this);
    if (outcome != nullptr) {
        outcome->Raise();
    }
    Stopped();
}

bool Rebinding::IsIgnored(ElementType type, int id) const {
    return std::find(Ignored.begin(), Ignored.end(), std::pair{type, id}) != Ignored.end();
}

void Rebinding::Step(Input& input, float unscaledSeconds) {
    if (!Listening) {
        return;
    }
    InputDevice& device = *Request.Device;
    if (!device.Connected) {
        Failed("the controller was disconnected");
        Finish(nullptr);
        return;
    }
    // What was held at the start counts again once it has been let go.
    std::erase_if(Ignored, [&](const std::pair<ElementType, int>& element) {
        if (device.Type == ControllerType::Keyboard) {
            return !input.KeysHeld.contains(static_cast<KeyCode>(element.second));
        }
        // A button released and pressed again within one frame still has ButtonPressed set, so it
        // stays ignored until a later frame.
        if (element.first == ElementType::Button) {
            return !device.ButtonHeld(element.second) && !device.ButtonPressed(element.second);
        }
        return std::abs(device.Axis(element.second)) < AxisRelease;
    });
    if (input.FrameNumber() != StartFrame) {
        const bool half = Request.ActionRange != AxisRange::Full;
        const Contribution pole =
            Request.ActionRange == AxisRange::Negative ? Contribution::Negative : Contribution::Positive;
        ElementMap element;
        element.ActionId = Request.ActionId;
        element.Range = Request.ActionRange;
        element.Pole = pole;
        if (device.Type == ControllerType::Keyboard) {
            // KeysPressed is an ordered set, so of two keys that go down in the same frame the one
            // with the lower code is bound.
            for (KeyCode key : input.KeysPressed) {
                if (!IsIgnored(ElementType::Button, static_cast<int>(key))) {
                    element.Type = ElementType::Button;
                    element.ElementId = static_cast<int>(key);
                    element.Code = key;
                    Bind(element);
                    return;
                }
            }
        } else {
            // Buttons are searched before axes, so a button wins over a stick pushed in the same
            // frame.
            for (std::size_t i = 0; i < device.Pressed.size(); ++i) {
                if (device.Pressed[i] && !IsIgnored(ElementType::Button, static_cast<int>(i))) {
                    element.Type = ElementType::Button;
                    element.ElementId = static_cast<int>(i);
                    Bind(element);
                    return;
                }
            }
            for (std::size_t i = 0; i < device.Axes.size(); ++i) {
                const float value = device.Axes[i];
                if (std::abs(value) >= AxisThreshold && !IsIgnored(ElementType::Axis, static_cast<int>(i))) {
                    element.Type = ElementType::Axis;
                    element.ElementId = static_cast<int>(i);
                    const ActionInfo* action = input.Configuration().Action(Request.ActionId);
                    const bool axisAction = action != nullptr && action->Kind == ActionKind::Axis;
                    // A whole axis for a whole axis action; otherwise the half that was pushed.
                    if (axisAction && !half) {
                        element.Range = AxisRange::Full;
                    } else {
                        // Range is the half of the stick that was pushed, while Pole keeps the
                        // half of the action that was asked for. Asked for Negative and pushed to
                        // 0.9, the binding gets Range Positive and Pole Negative.
                        element.Range = value > 0 ? AxisRange::Positive : AxisRange::Negative;
                    }
                    Bind(element);
                    return;
                }
            }
        }
    }
    // Reached only when nothing was bound, so a press in the very frame the time runs out still
    // counts.
    Waited += unscaledSeconds;
    if (Waited >= TimeOut) {
        Finish(&TimedOut);
    }
}

void Rebinding::Bind(ElementMap element) {
    ControllerMap* map = Owner->GetPlayer().Map(*Request.Device, Request.CategoryId, Request.LayoutId);
    if (map == nullptr) {
        Failed("the controller's map is gone");
        Finish(nullptr);
        return;
    }
    // One element cannot push the same action both ways: drop its other bindings to that action.
    std::vector<int> doubles;
    // Ids are gathered first and removed afterwards, because removing inside the loop would change
    // the list being walked. The binding to be replaced is spared, as Replace needs it.
    for (const ElementMap& bound : map->Elements()) {
        if (bound.Id != Request.ReplaceId && bound.ActionId == element.ActionId &&
            bound.SameElement(element)) {
            doubles.push_back(bound.Id);
        }
    }
    for (int id : doubles) {
        map->Remove(id);
    }
    int id = Request.ReplaceId;
    // With ReplaceId 0, or when Replace returns false, the binding is added instead, and id then
    // names the new entry for Find below.
    if (id == 0 || !map->Replace(id, element)) {
        id = map->Add(element).Id;
    }
    Listening = false;
    std::erase(Owner->Rebindings, this);
    // The press is the rebinding's: it acts on nothing else in this frame.
    if (Request.Device->Type == ControllerType::Keyboard) {
        Owner->KeysConsumed.insert(element.Code);
    } else if (element.Type == ElementType::Button) {
        Request.Device->Pressed[static_cast<std::size_t>(element.ElementId)] = false;
    }
    // A copy, so that a handler of Mapped may change the map without pulling the binding from
    // under the next handler.
    const ElementMap bound = *map->Find(id);
    Mapped(bound);
    Stopped();
}

} // namespace Brindlemoor::Engine
