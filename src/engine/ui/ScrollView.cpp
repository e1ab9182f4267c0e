/*
 * Slides a content rectangle behind a viewport in response to drags, the wheel or a position set
 * by the caller. Every move goes through MoveContent, which also reports a changed normalized
 * position. Drags and wheel steps pass through ScrollBy, which then calls ClampContent to keep the
 * content against the viewport's edges; layout runs the same clamp. Both rectangles must be set
 * before anything moves.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace Brindlemoor::Engine {

// Applies the content node's own scale and position but no rotation. With a local X of -50, width
// 100, scale 2 and position 20, the result starts at -80 and is 200 wide.
Rect ScrollView::ContentInViewport() const {
    const Rect local = Content->LocalRect();
    const Node& node = Content->GetNode();
    const Vec2 scale = node.LocalScale;
    return {node.LocalPosition.X + local.X * scale.X, node.LocalPosition.Y + local.Y * scale.Y,
            local.Width * scale.X, local.Height * scale.Y};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (Viewport == nullptr || Content == nullptr) {
        return {0, 1};
    }
    const Rect view = Viewport->LocalRect();
    const Rect content = ContentInViewport();
    const float spareX = content.Width - view.Width;
    const float spareY = content.Height - view.Height;
    const float x = spareX > 0 ? (view.X - content.X) / spareX : 0;
    // 1 is the top and 0 the bottom. For a view from 0 to 100 and content 300 high, a content Y of
    // -200 gives 200 / 200 = 1. Content that fits counts as being at the top.
    const float y = spareY > 0 ? (view.Y - content.Y) / spareY : 1;
    return {Clamp01(x), Clamp01(y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (Viewport == nullptr || Content == nullptr) {
        return;
    }
    const Rect view = Viewport->LocalRect();
    const Rect content = ContentInViewport();
    Vec2 offset;
    const float spareX = std::max(0.0F, content.Width - view.Width);
    const float spareY = std::max(0.0F, content.Height - view.Height);
    // Where the content's left and bottom edges must be for this position.
    const float left = view.X - Clamp01(position.X) * spareX;
    // Content shorter than the view is hung from the top edge, as in ClampContent.
    const float bottom = spareY > 0 ? view.Y - Clamp01(position.Y) * spareY : view.Top() - content.Height;
    offset.X = left - content.X;
    offset.Y = bottom - content.Y;
    MoveContent(offset);
}

void ScrollView::ScrollBy(Vec2 distance) {
    if (Viewport == nullptr || Content == nullptr) {
        return;
    }
    MoveContent({Horizontal ? distance.X : 0, Vertical ? distance.Y : 0});
    ClampContent();
}

void ScrollView::MoveContent(Vec2 offset) {
    if (offset.X != 0 || offset.Y != 0) {
        Content->SetAnchoredPosition(Content->AnchoredPosition() + offset);
    }
    // Checked even for a zero offset, because a change of size alone can alter the normalized
    // position. LastReported is stored before the call so that a listener setting the same
    // position again doesn't cause another report.
    const Vec2 now = NormalizedPosition();
    if (now != LastReported) {
        LastReported = now;
        Changed(now);
    }
}

void ScrollView::ClampContent() {
    const Rect view = Viewport->LocalRect();
    const Rect content = ContentInViewport();
    Vec2 offset;
    if (content.Width <= view.Width) {
        offset.X = view.X - content.X;
    } else {
        // The content is wider than the view here, so the lower bound is below the upper one, as
        // std::clamp requires. A view from 0 to 100 with content 300 wide allows X from -200 to 0.
        offset.X = std::clamp(content.X, view.Right() - content.Width, view.X) - content.X;
    }
    if (content.Height <= view.Height) {
        offset.Y = view.Top() - content.Top();
    } else {
        offset.Y = std::clamp(content.Y, view.Top() - content.Height, view.Y) - content.Y;
    }
    MoveContent(offset);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (Viewport == nullptr || Content == nullptr) {
        return;
    }
    // The drag in the viewport's units, which may be scaled against the canvas.
    const Affine toViewport = Viewport->CanvasTransform().Inverse();
    // Transformed as a vector, so the viewport's position has no effect. At a scale of 2, a drag
    // of 10 canvas units moves the content by 5.
    ScrollBy(toViewport.ApplyVector(event.Delta));
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (Viewport == nullptr || Content == nullptr) {
        return;
    }
    // Wheel up shows what lies above: the content moves down. A view that only scrolls sideways
    // takes the wheel sideways.
    Vec2 steps = event.Scroll;
    // A wheel that already reports sideways steps is left as it is.
    if (!Vertical && Horizontal && steps.X == 0) {
        steps.X = -steps.Y;
        steps.Y = 0;
    }
    ScrollBy({-steps.X * WheelStep, -steps.Y * WheelStep});
}

// Sizes may have changed since the last scroll, leaving a gap at an edge that the clamp closes.
void ScrollView::OnLayout() {
    if (Viewport != nullptr && Content != nullptr) {
        ClampContent();
    }
}

} // namespace Brindlemoor::Engine
