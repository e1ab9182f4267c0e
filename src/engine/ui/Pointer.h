#pragma once
// Pointer routing: mouse and fingers reach the topmost graphic under them.
//
// The router finds the last graphic in drawing order (canvases by sorting order, then tree order) that
// takes the pointer and contains the point, inside its clips, not collapsed, under groups that block.
// That graphic blocks everything below it. Each event then goes to the nearest component at or above
// the hit node that wants that kind of event. Every pointer (the mouse, each finger) is routed on
// its own, so one finger may hold a button while another drags elsewhere.

#include "engine/ui/Graphic.h"
#include "support/Events.h"

#include <functional>
#include <map>
#include <vector>

namespace Brindlemoor::Engine {

enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
    int PointerId = MouseId;
    PointerButton Button = PointerButton::Left;
    Vec2 Position;      // canvas units
    Vec2 PressPosition; // where the press began
    Vec2 Delta;         // canvas units since the previous event of this pointer
    Vec2 Scroll;        // wheel steps, y up
    Vec2 LocalPoint;    // the position in the receiving component's rectangle (pivot at 0)
    Node* Hit = nullptr;
    bool Dragging = false;

    static constexpr int MouseId = -1;
};

// The kinds of pointer event a component can take.
enum PointerKind : unsigned {
    PointerEnter = 1,
    PointerExit = 2,
    PointerDown = 4,
    PointerUp = 8,
    PointerClick = 16,
    PointerBeginDrag = 32,
    PointerDrag = 64,
    PointerEndDrag = 128,
    PointerScroll = 256,
};

// Mixed into a component that takes pointer events; it names the kinds it wants.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    [[nodiscard]] virtual unsigned PointerKinds() const = 0;
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    virtual void OnScroll(const PointerEvent& /*event*/) {}
};

// Pointer events of any graphic as events, each with the point in this node's rectangle.
class PointerEvents : public Component, public PointerTarget {
public:
    Event<const PointerEvent&> Entered;
    Event<const PointerEvent&> Exited;
    Event<const PointerEvent&> Pressed;
    Event<const PointerEvent&> Released;
    Event<const PointerEvent&> Clicked;
    Event<const PointerEvent&> DragBegun;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> DragEnded;
    Event<const PointerEvent&> Scrolled;

    [[nodiscard]] unsigned PointerKinds() const override;
    void OnPointerEnter(const PointerEvent& event) override { Entered(event); }
    void OnPointerExit(const PointerEvent& event) override { Exited(event); }
    void OnPointerDown(const PointerEvent& event) override { Pressed(event); }
    void OnPointerUp(const PointerEvent& event) override { Released(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked(event); }
    void OnBeginDrag(const PointerEvent& event) override { DragBegun(event); }
    void OnDrag(const PointerEvent& event) override { Dragged(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded(event); }
    void OnScroll(const PointerEvent& event) override { Scrolled(event); }
};

class PointerRouter {
public:
    // The scenes whose canvases take the pointer; by default the runtime's current and persistent ones.
    using SceneSource = std::function<std::vector<Scene*>()>;

    static PointerRouter& Instance();
    PointerRouter();
    explicit PointerRouter(SceneSource scenes);

    // Canvas units a pointer must move from its press before it drags.
    float DragThreshold = 10;

    // The topmost graphic under a canvas point, or none.
    [[nodiscard]] Graphic* HitTest(Vec2 canvasPoint) const;

    // True when the press landed on the interface (the game should not act on it too).
    bool Press(int pointerId, Vec2 canvasPoint, PointerButton button = PointerButton::Left);
    void Move(int pointerId, Vec2 canvasPoint);
    void Release(int pointerId, Vec2 canvasPoint);
    void Wheel(Vec2 canvasPoint, Vec2 steps);
    // The pointer went away (a finger cancelled, the window lost the mouse): exits, no click.
    void Cancel(int pointerId);

    // Whether the pointer is over a graphic that takes it, or is held after a press on one; the game
    // leaves such a pointer to the interface.
    [[nodiscard]] bool IsOverInterface(int pointerId) const;
    [[nodiscard]] bool IsHeldByInterface(int pointerId) const;

    // Forgets every pointer (tests, scene changes).
    void Reset();

private:
    struct PointerState {
        Vec2 Position;
        Vec2 PressPosition;
        PointerButton Button = PointerButton::Left;
        bool Down = false;
        bool Dragging = false;
        bool PressedOnInterface = false;
        std::vector<Handle<Node>> Hovered; // the hit node and its ancestors
        Handle<Node> Hit;
        Handle<Component> PressTarget;
        Handle<Component> DragTarget;
        Handle<Component> ClickTarget;
    };

    void UpdateHover(int pointerId, PointerState& state, Node* hit, PointerEvent& event);
    PointerEvent MakeEvent(int pointerId, const PointerState& state) const;

    SceneSource Scenes;
    std::map<int, PointerState> Pointers;
};

// The nearest active, enabled component at or above `node` that takes `kind`.
Component* FindPointerTarget(Node* node, PointerKind kind);

} // namespace Brindlemoor::Engine
