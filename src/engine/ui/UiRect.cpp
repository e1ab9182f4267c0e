/*
 * Places rectangles relative to their parents and converts between local, canvas and screen
 * coordinates. Sizes are worked out on demand by walking up the parents, while positions are
 * stored in the nodes, so a setter that changes a value calls Refresh, which rewrites the node's
 * position and descends through the child rectangles. Canvas space has its origin in the centre
 * with Y upwards; device pixels run downwards, and one screen record shared by all canvases links
 * the two.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Engine {

namespace {

Canvas::Screen& ScreenState() {
    static Canvas::Screen screen;
    return screen;
}

constexpr float RadiansToDegrees = 180.0F / 3.14159265358979F;

} // namespace

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (MinAnchor == min && MaxAnchor == max) {
        return;
    }
    MinAnchor = min;
    MaxAnchor = max;
    Refresh();
}

void UiRect::SetPivot(Vec2 pivot) {
    if (PivotPoint == pivot) {
        return;
    }
    PivotPoint = pivot;
    Refresh();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    if (Anchored == position) {
        return;
    }
    Anchored = position;
    Refresh();
}

void UiRect::SetSizeDelta(Vec2 delta) {
    if (Delta == delta) {
        return;
    }
    Delta = delta;
    Refresh();
}

// The inverse of Size: the part the anchors already span is taken off. With a parent 400 wide and
// anchors at 0 and 1, a width of 300 stores a delta of -100. The anchors stay, so the size still
// follows the parent afterwards.
void UiRect::SetSize(Vec2 size) {
    const Rect parent = ParentLocalRect();
    const Vec2 spread = (MaxAnchor - MinAnchor).Scaled({parent.Width, parent.Height});
    SetSizeDelta(size - spread);
}

void UiRect::SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition) {
    if (MinAnchor == anchorMin && MaxAnchor == anchorMax && Delta == sizeDelta &&
        Anchored == anchoredPosition) {
        return;
    }
    MinAnchor = anchorMin;
    MaxAnchor = anchorMax;
    Delta = sizeDelta;
    Anchored = anchoredPosition;
    Refresh();
}

void UiRect::Stretch() {
    MinAnchor = {0, 0};
    MaxAnchor = {1, 1};
    Anchored = {};
    Delta = {};
    Refresh();
}

UiRect* UiRect::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent == nullptr ? nullptr : parent->Get<UiRect>();
}

Canvas* UiRect::OwnerCanvas() const {
    return GetNode().FindInAncestors<Canvas>();
}

// Only the immediate parent node counts. Without a rectangle there the result is empty, so anchors
// add nothing and Size equals the delta.
Rect UiRect::ParentLocalRect() const {
    const UiRect* parent = ParentRect();
    return parent == nullptr ? Rect{} : parent->LocalRect();
}

Vec2 UiRect::Size() const {
    const Rect parent = ParentLocalRect();
    return Delta + (MaxAnchor - MinAnchor).Scaled({parent.Width, parent.Height});
}

// The pivot is the local origin: a 200 by 100 rectangle with pivot (0.5, 0) starts at (-100, 0).
Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return {-PivotPoint.X * size.X, -PivotPoint.Y * size.Y, size.X, size.Y};
}

Affine UiRect::CanvasTransform() const {
    const Node* node = &GetNode();
    Affine transform = node->LocalTransform();
    if (node->Get<Canvas>() != nullptr) {
        return {};
    }
    // Each ancestor is multiplied on the left, so the innermost transform applies first. The walk
    // stops below the canvas, whose own transform is not part of canvas space.
    for (const Node* up = node->Parent(); up != nullptr && up->Get<Canvas>() == nullptr; up = up->Parent()) {
        transform = up->LocalTransform() * transform;
    }
    return transform;
}

Rect UiRect::CanvasBounds() const {
    const Rect local = LocalRect();
    const Affine transform = CanvasTransform();
    const Vec2 corners[4] = {transform.Apply({local.X, local.Y}), transform.Apply({local.Right(), local.Y}),
                             transform.Apply({local.X, local.Top()}),
                             transform.Apply({local.Right(), local.Top()})};
    float left = corners[0].X;
    float right = left;
    float bottom = corners[0].Y;
    float top = bottom;
    for (const Vec2& corner : corners) {
        left = std::min(left, corner.X);
        right = std::max(right, corner.X);
        bottom = std::min(bottom, corner.Y);
        top = std::max(top, corner.Y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool UiRect::CanvasToLocal(Vec2 canvasPoint, Vec2& local) const {
    const Affine transform = CanvasTransform();
    if (transform.A * transform.D - transform.B * transform.C == 0) {
        return false;
    }
    local = transform.Inverse().Apply(canvasPoint);
    return true;
}

bool UiRect::IsCollapsed() const {
    for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
        // Tested before the check for a canvas, so a canvas scaled to zero also collapses what it
        // holds.
        if (node->LocalScale.X == 0 || node->LocalScale.Y == 0) {
            return true;
        }
        if (node->Get<Canvas>() != nullptr) {
            break;
        }
    }
    return false;
}

void UiRect::SetParent(Node& parent, bool keepScreenPlace, int siblingIndex) {
    Node& node = GetNode();
    // The transform and the size both depend on the parent, so they must be read before the node
    // moves.
    const Affine before = CanvasTransform();
    const Vec2 size = Size();
    node.SetParent(parent, siblingIndex, false);
    if (!keepScreenPlace) {
        Refresh();
        return;
    }
    // Keep the size on the canvas and the pivot's place: anchors stay, the size delta and the anchored
    // position absorb the change, and rotation and scale become relative to the new parent.
    Affine parentTransform;
    if (const UiRect* above = ParentRect()) {
        parentTransform = above->CanvasTransform();
    } else if (parent.Get<Canvas>() == nullptr) {
        for (const Node* up = &parent; up != nullptr && up->Get<Canvas>() == nullptr; up = up->Parent()) {
            parentTransform = up->LocalTransform() * parentTransform;
        }
    }
    const Affine local = parentTransform.Inverse() * before;
    // (A, B) and (C, D) are the images of the X and Y axes, and their lengths are the scales. A =
    // 0 and B = 2 give an X scale of 2 and a rotation of 90 degrees. Lengths lose the sign, so a
    // negative determinant, meaning a mirrored rectangle, is put back on Y.
    node.LocalScale = {std::sqrt(local.A * local.A + local.B * local.B),
                       std::sqrt(local.C * local.C + local.D * local.D)};
    if (local.A * local.D - local.B * local.C < 0) {
        node.LocalScale.Y = -node.LocalScale.Y;
    }
    node.LocalRotation = std::atan2(local.B, local.A) * RadiansToDegrees;
    const Rect parentRect = ParentLocalRect();
    const Vec2 spread = (MaxAnchor - MinAnchor).Scaled({parentRect.Width, parentRect.Height});
    Delta = size - spread;
    const Vec2 reference =
        Vec2{parentRect.X, parentRect.Y} + (MinAnchor + (MaxAnchor - MinAnchor).Scaled(PivotPoint))
                                               .Scaled({parentRect.Width, parentRect.Height});
    // Solves Refresh's sum, reference plus Anchored, for Anchored, so the Refresh below puts the
    // pivot back at its earlier place.
    Anchored = Vec2{local.E, local.F} - reference;
    Refresh();
}

void UiRect::Refresh() {
    const Rect parent = ParentLocalRect();
    // The point between the anchors that corresponds to the pivot. With a parent from -200 to 200
    // and both X anchors at 1 it is 200, and an anchored X of -20 puts the node at 180. A canvas
    // node keeps its own position.
    const Vec2 reference =
        Vec2{parent.X, parent.Y} +
        (MinAnchor + (MaxAnchor - MinAnchor).Scaled(PivotPoint)).Scaled({parent.Width, parent.Height});
    Node& node = GetNode();
    if (node.Get<Canvas>() == nullptr) {
        node.LocalPosition = reference + Anchored;
    }
    RefreshBelow(node);
}

void UiRect::RefreshBelow(Node& node) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        // A child without a rectangle ends the descent: rectangles below it see an empty parent,
        // so nothing changed here affects them.
        if (auto* rect = child.Get<UiRect>()) {
            rect->Refresh();
        }
    }
}

void Canvas::SetFixedSize() {
    Delta = {Width, Height};
}

void Canvas::SetScreen(const Screen& screen) {
    ScreenState() = screen;
}

const Canvas::Screen& Canvas::CurrentScreen() {
    return ScreenState();
}

float Canvas::PixelScale() {
    const Rect& viewport = ScreenState().Viewport;
    // The fallback of 1 keeps the conversions below from dividing by zero while no viewport is
    // set. This one scale, taken from the width, serves both axes.
    return viewport.Width > 0 ? viewport.Width / Width : 1.0F;
}

Vec2 Canvas::ScreenToCanvas(Vec2 devicePixels) {
    const Rect& viewport = ScreenState().Viewport;
    const float scale = PixelScale();
    // The viewport's top left corner maps to (-Width / 2, Height / 2). With the viewport at X 100
    // and a scale of 2, device X 300 lies 100 units from the canvas's left edge.
    return {(devicePixels.X - viewport.X) / scale - Width / 2,
            Height / 2 - (devicePixels.Y - viewport.Y) / scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) {
    const Rect& viewport = ScreenState().Viewport;
    const float scale = PixelScale();
    return {viewport.X + (canvasPoint.X + Width / 2) * scale,
            viewport.Y + (Height / 2 - canvasPoint.Y) * scale};
}

} // namespace Brindlemoor::Engine
