/*
 * Turns pointer positions into enter, exit, press, drag, click and scroll calls on components.
 * Press, Move, Release and Cancel share one PointerState per pointer id: HitTest finds the
 * graphic, UpdateHover records its node and ancestors, and the targets chosen at Press remain the
 * receivers until Release or Cancel, unless the start of a drag drops them. Press must come before
 * a drag or click, since Release ignores a pointer that isn't down. Wheel works without stored
 * state.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Brindlemoor::Engine {

// Asks for all kinds, so the upward search for a press, click, drag or scroll target ends at this
// component even when nothing listens to the matching event. Ancestors then don't receive it.
unsigned PointerEvents::PointerKinds() const {
    return PointerEnter | PointerExit | PointerDown | PointerUp | PointerClick | PointerBeginDrag |
           PointerDrag | PointerEndDrag | PointerScroll;
}

// Walks from the node to the root and returns the first match, so a child's component wins over
// its parent's. A null node gives null, which lets callers pass the result of a missed hit test.
Component* FindPointerTarget(Node* node, PointerKind kind) {
    for (Node* up = node; up != nullptr; up = up->Parent()) {
        for (PointerTarget* target : up->GetAll<PointerTarget>()) {
            auto* component = dynamic_cast<Component*>(target);
            if (component != nullptr && component->IsActiveAndEnabled() &&
                (target->PointerKinds() & kind) != 0) {
                return component;
            }
        }
    }
    return nullptr;
}

namespace {

// PointerTarget isn't derived from Component, so this is a cast across to a sibling base. It gives
// null for a component that takes no pointer events.
PointerTarget* AsTarget(Component* component) {
    return component == nullptr ? nullptr : dynamic_cast<PointerTarget*>(component);
}

// The event with its point in the receiver's rectangle.
PointerEvent For(const Component& receiver, PointerEvent event) {
    if (const auto* rect = receiver.GetNode().Get<UiRect>()) {
        rect->CanvasToLocal(event.Position, event.LocalPoint);
    } else {
        event.LocalPoint = event.Position;
    }
    return event;
}

// Does nothing for a null receiver, so callers can pass an expired handle's result or a failed
// search directly. Each receiver gets its own copy of the event, because LocalPoint differs
// between them.
template <class Call> void Send(Component* receiver, const PointerEvent& event, Call&& call) {
    if (PointerTarget* target = AsTarget(receiver)) {
        call(*target, For(*receiver, event));
    }
}

} // namespace

PointerRouter& PointerRouter::Instance() {
    static PointerRouter router;
    return router;
}

PointerRouter::PointerRouter()
    : PointerRouter([] {
          // Runs on each hit test rather than once, so a change of current scene is picked up
          // without telling the router. The persistent scene comes last and so wins ties in
          // sorting order.
          std::vector<Scene*> scenes;
          if (Scene* current = Runtime::Instance().Current()) {
              scenes.push_back(current);
          }
          scenes.push_back(&Runtime::Instance().Persistent());
          return scenes;
      }) {}

PointerRouter::PointerRouter(SceneSource scenes) : Scenes(std::move(scenes)) {}

Graphic* PointerRouter::HitTest(Vec2 canvasPoint) const {
    std::vector<Canvas*> canvases;
    for (Scene* scene : Scenes()) {
        for (Canvas* canvas : scene->FindObjectsOfType<Canvas>()) {
            // A canvas inside another canvas is part of it, not a layer of its own.
            Node* parent = canvas->GetNode().Parent();
            // The search starts at the parent so that the canvas can't find itself. Nested
            // canvases are left out because their graphics are reached through the outer canvas's
            // descendants.
            if (parent == nullptr || parent->FindInAncestors<Canvas>() == nullptr) {
                canvases.push_back(canvas);
            }
        }
    }
    // The sort is stable so that canvases with equal SortingOrder keep the order in which the
    // scenes gave them. With orders 1, 0, 1 the second comes first and the other two stay in
    // sequence.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder < b->SortingOrder; });
    Graphic* top = nullptr;
    for (Canvas* canvas : canvases) {
        if (!canvas->IsActiveAndEnabled()) {
            continue;
        }
        for (Graphic* graphic : canvas->GetNode().FindAllInDescendants<Graphic>()) {
            if (!graphic->TakesPointer || !graphic->IsActiveAndEnabled()) {
                continue;
            }
            const Node& node = graphic->GetNode();
            const UiRect* rect = node.Get<UiRect>();
            if (rect == nullptr || rect->IsCollapsed() || !AlphaGroup::BlocksPointerAt(node)) {
                continue;
            }
            if (const auto clip = ClipArea::ClipRectAt(node); clip && !clip->Contains(canvasPoint)) {
                continue;
            }
            Vec2 local;
            if (rect->CanvasToLocal(canvasPoint, local) && graphic->HitTest(local)) {
                // No early exit: later graphics are drawn over earlier ones, so the last match is
                // the topmost.
                top = graphic;
            }
        }
    }
    return top;
}

// Delta and Scroll stay zero here for the caller to set, and LocalPoint is filled in by Send. Hit
// is a snapshot, so an event made before UpdateHover carries the previous hit node.
PointerEvent PointerRouter::MakeEvent(int pointerId, const PointerState& state) const {
    PointerEvent event;
    event.PointerId = pointerId;
    event.Button = state.Button;
    event.Position = state.Position;
    event.PressPosition = state.PressPosition;
    event.Hit = state.Hit.Get();
    event.Dragging = state.Dragging;
    return event;
}

// Compares the old and new chains from hit node to root and notifies only the nodes that differ.
// Moving from child B to child C of the same parent A sends an exit to B and an enter to C, while
// A hears nothing. A null hit empties the chain, so everything hovered gets an exit. Unlike a
// press, which goes to one component, these go to every interested target on a node.
void PointerRouter::UpdateHover(int /*pointerId*/, PointerState& state, Node* hit, PointerEvent& event) {
    std::vector<Handle<Node>> now;
    for (Node* up = hit; up != nullptr; up = up->Parent()) {
        now.emplace_back(up);
    }
    const auto contains = [](const std::vector<Handle<Node>>& list, const Handle<Node>& node) {
        return std::find(list.begin(), list.end(), node) != list.end();
    };
    // Exits from the innermost outwards, then enters from the outermost inwards.
    for (const Handle<Node>& old : state.Hovered) {
        if (Node* node = old.Get(); node != nullptr && !contains(now, old)) {
            for (PointerTarget* target : node->GetAll<PointerTarget>()) {
                auto* component = dynamic_cast<Component*>(target);
                // There is no active or enabled check here, unlike for enters, so a component
                // disabled while hovered still gets its exit.
                if (component != nullptr && (target->PointerKinds() & PointerExit) != 0) {
                    Send(component, event,
                         [](PointerTarget& t, const PointerEvent& e) { t.OnPointerExit(e); });
                }
            }
        }
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (Node* node = it->Get(); node != nullptr && !contains(state.Hovered, *it)) {
            for (PointerTarget* target : node->GetAll<PointerTarget>()) {
                auto* component = dynamic_cast<Component*>(target);
                if (component != nullptr && component->IsActiveAndEnabled() &&
                    (target->PointerKinds() & PointerEnter) != 0) {
                    Send(component, event,
                         [](PointerTarget& t, const PointerEvent& e) { t.OnPointerEnter(e); });
                }
            }
        }
    }
    state.Hovered = std::move(now);
    state.Hit = hit;
}

bool PointerRouter::Press(int pointerId, Vec2 canvasPoint, PointerButton button) {
    PointerState& state = Pointers[pointerId];
    Graphic* graphic = HitTest(canvasPoint);
    Node* hit = graphic == nullptr ? nullptr : &graphic->GetNode();
    state.Position = canvasPoint;
    state.PressPosition = canvasPoint;
    state.Button = button;
    PointerEvent event = MakeEvent(pointerId, state);
    // Hover is updated before the press is sent, so a finger that has just touched down enters a
    // component before pressing it.
    UpdateHover(pointerId, state, hit, event);
    state.Down = true;
    state.Dragging = false;
    state.PressedOnInterface = hit != nullptr;
    // Built again because UpdateHover has changed state.Hit.
    event = MakeEvent(pointerId, state);
    Component* down = FindPointerTarget(hit, PointerDown);
    Send(down, event, [](PointerTarget& t, const PointerEvent& e) { t.OnPointerDown(e); });
    state.PressTarget = down;
    // Press, click and drag targets are searched separately and may differ: a button inside a
    // scrolling list can take the press and click while the list takes the drag. The drag search
    // asks for PointerDrag, so wanting only the begin or end kind isn't enough.
    state.ClickTarget = FindPointerTarget(hit, PointerClick);
    state.DragTarget = FindPointerTarget(hit, PointerDrag);
    return hit != nullptr;
}

void PointerRouter::Move(int pointerId, Vec2 canvasPoint) {
    PointerState& state = Pointers[pointerId];
    // Must be taken before Position is overwritten.
    const Vec2 delta = canvasPoint - state.Position;
    state.Position = canvasPoint;
    Graphic* graphic = HitTest(canvasPoint);
    PointerEvent event = MakeEvent(pointerId, state);
    event.Delta = delta;
    UpdateHover(pointerId, state, graphic == nullptr ? nullptr : &graphic->GetNode(), event);
    if (!state.Down) {
        return;
    }
    event = MakeEvent(pointerId, state);
    event.Delta = delta;
    Component* drag = state.DragTarget.Get();
    // Distance is measured straight from the press point, not along the path. With the default
    // threshold of 10, a move of (6, 7) is about 9.2 and doesn't drag, while (6, 8) is exactly 10
    // and does.
    if (!state.Dragging && drag != nullptr && (canvasPoint - state.PressPosition).Length() >= DragThreshold) {
        state.Dragging = true;
        event.Dragging = true;
        Send(drag, event, [](PointerTarget& t, const PointerEvent& e) {
            if ((t.PointerKinds() & PointerBeginDrag) != 0) {
                t.OnBeginDrag(e);
            }
        });
        // A press that turns into a drag of something else is no longer a click.
        if (state.PressTarget.Get() != drag) {
            Send(state.PressTarget.Get(), event,
                 [](PointerTarget& t, const PointerEvent& e) { t.OnPointerUp(e); });
            state.PressTarget.Reset();
        }
        // Cleared even when the pressed component is the one being dragged, so no drag ends in a
        // click. That component keeps its PressTarget and gets its OnPointerUp at release.
        state.ClickTarget.Reset();
    }
    // The move that starts a drag also reaches this, so OnBeginDrag is followed at once by OnDrag
    // with the same Delta. That Delta covers the last move only, not the whole way from the press.
    if (state.Dragging && drag != nullptr) {
        Send(drag, event, [](PointerTarget& t, const PointerEvent& e) { t.OnDrag(e); });
    }
}

void PointerRouter::Release(int pointerId, Vec2 canvasPoint) {
    auto found = Pointers.find(pointerId);
    if (found == Pointers.end() || !found->second.Down) {
        return;
    }
    // Brings hit, hover and drag up to date first. A release far from the press with no Move
    // between can therefore start a drag here and lose its click.
    if (found->second.Position != canvasPoint) {
        Move(pointerId, canvasPoint);
    }
    PointerState& state = Pointers[pointerId];
    state.Down = false;
    PointerEvent event = MakeEvent(pointerId, state);
    Send(state.PressTarget.Get(), event, [](PointerTarget& t, const PointerEvent& e) { t.OnPointerUp(e); });
    Component* click = state.ClickTarget.Get();
    // A click needs the search from the current hit to end at the component chosen at Press, so
    // pressing one button and releasing over another clicks neither.
    if (click != nullptr && click == FindPointerTarget(state.Hit.Get(), PointerClick)) {
        Send(click, event, [](PointerTarget& t, const PointerEvent& e) { t.OnPointerClick(e); });
    }
    if (state.Dragging) {
        Send(state.DragTarget.Get(), event, [](PointerTarget& t, const PointerEvent& e) {
            if ((t.PointerKinds() & PointerEndDrag) != 0) {
                t.OnEndDrag(e);
            }
        });
    }
    // Cleared only after the calls above, so their events still report Dragging as it was.
    state.Dragging = false;
    state.PressedOnInterface = false;
    state.PressTarget.Reset();
    state.ClickTarget.Reset();
    state.DragTarget.Reset();
    // The mouse keeps its record, since it goes on hovering with no button held.
    if (pointerId != PointerEvent::MouseId) {
        // A lifted finger hovers nothing.
        event = MakeEvent(pointerId, state);
        UpdateHover(pointerId, state, nullptr, event);
        Pointers.erase(pointerId);
    }
}

void PointerRouter::Wheel(Vec2 canvasPoint, Vec2 steps) {
    Graphic* graphic = HitTest(canvasPoint);
    if (graphic == nullptr) {
        return;
    }
    // PointerId keeps its default, MouseId.
    PointerEvent event;
    event.Position = canvasPoint;
    event.Scroll = steps;
    event.Hit = &graphic->GetNode();
    Send(FindPointerTarget(event.Hit, PointerScroll), event,
         [](PointerTarget& t, const PointerEvent& e) { t.OnScroll(e); });
}

// Ends a press with OnPointerUp and, during a drag, OnEndDrag, then sends the exits. The record is
// erased for the mouse too, so its next Move starts afresh.
void PointerRouter::Cancel(int pointerId) {
    auto found = Pointers.find(pointerId);
    if (found == Pointers.end()) {
        return;
    }
    PointerState& state = found->second;
    PointerEvent event = MakeEvent(pointerId, state);
    if (state.Down) {
        Send(state.PressTarget.Get(), event,
             [](PointerTarget& t, const PointerEvent& e) { t.OnPointerUp(e); });
        if (state.Dragging) {
            Send(state.DragTarget.Get(), event, [](PointerTarget& t, const PointerEvent& e) {
                if ((t.PointerKinds() & PointerEndDrag) != 0) {
                    t.OnEndDrag(e);
                }
            });
        }
    }
    UpdateHover(pointerId, state, nullptr, event);
    Pointers.erase(found);
}

// Answers from the last routed position, without a new hit test. Unknown pointers, including
// lifted fingers, give false.
bool PointerRouter::IsOverInterface(int pointerId) const {
    const auto found = Pointers.find(pointerId);
    return found != Pointers.end() && found->second.Hit.Get() != nullptr;
}

// PressedOnInterface is fixed at Press, so this stays true when the held pointer slides off the
// graphic, and stays false when a press outside slides onto one.
bool PointerRouter::IsHeldByInterface(int pointerId) const {
    const auto found = Pointers.find(pointerId);
    return found != Pointers.end() && found->second.Down && found->second.PressedOnInterface;
}

// Sends no exit, up or end-drag calls, unlike Cancel.
void PointerRouter::Reset() {
    Pointers.clear();
}

} // namespace Brindlemoor::Engine
