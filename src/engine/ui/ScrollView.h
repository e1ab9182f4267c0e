#pragma once
// A clipped view onto content larger than itself, moved by drag, wheel or code.
//
// The viewport (a child with a ClipArea) shows part of the content (a child of the viewport). The
// normalised position runs 0..1 on each axis with (0, 1) at the top left: x 0 shows the content's
// left edge, y 1 its top edge. The content never moves past its edges; content smaller than the
// viewport stays at the top left.

#include "engine/ui/Pointer.h"
#include "support/Events.h"

namespace Brindlemoor::Engine {

class ScrollView : public Component, public PointerTarget {
public:
    UiRect* Viewport = nullptr;
    UiRect* Content = nullptr;
    bool Horizontal = true;
    bool Vertical = true;
    // Canvas units a wheel step moves.
    float WheelStep = 60;

    // Raised with the normalised position whenever the content moves.
    Event<Vec2> Changed;

    [[nodiscard]] Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().Y}); }
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().X, y}); }
    // Moves the content by a distance in the viewport's units, within the edges.
    void ScrollBy(Vec2 distance);

    [[nodiscard]] unsigned PointerKinds() const override {
        return PointerBeginDrag | PointerDrag | PointerScroll;
    }
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    [[nodiscard]] unsigned Passes() const override { return static_cast<unsigned>(Pass::Layout); }

protected:
    // The content's size may have changed: keep it within its edges.
    void OnLayout() override;

private:
    // The content's rectangle in the viewport's space.
    [[nodiscard]] Rect ContentInViewport() const;
    void MoveContent(Vec2 offset);
    void ClampContent();
    Vec2 LastReported{-1, -1};
};

} // namespace Brindlemoor::Engine
