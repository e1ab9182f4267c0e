#pragma once
// Interface rectangles. Every interface node carries a UiRect that places it inside its parent's
// rectangle by anchors (fractions of the parent's size), a pivot (the fraction of its own size that
// stands at its position), an anchored position and a size delta. Rotation and scale are the node's
// own. Interface space is the canvas: 1920 x 1080 units, origin in the centre, y up.
//
//     auto& card = node.Add<UiRect>();
//     card.SetAnchors({0, 1}, {0, 1});          // the parent's top-left corner
//     card.SetPivot({0, 1});
//     card.SetAnchoredPosition({40, -40});      // 40 units in from that corner
//     card.SetSize({520, 640});
//
// The node's LocalPosition follows the rectangle at once, so that anything hung below an interface
// node (a puppet, a plain node) stands where the rectangle says.

#include "engine/core/Node.h"

namespace Brindlemoor::Engine {

class Canvas;

class UiRect : public Component {
public:
    [[nodiscard]] Vec2 AnchorMin() const { return MinAnchor; }
    [[nodiscard]] Vec2 AnchorMax() const { return MaxAnchor; }
    [[nodiscard]] Vec2 Pivot() const { return PivotPoint; }
    [[nodiscard]] Vec2 AnchoredPosition() const { return Anchored; }
    [[nodiscard]] Vec2 SizeDelta() const { return Delta; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    // Sets the size delta so that the rectangle has this size in the parent's current rectangle.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().Y}); }
    void SetHeight(float height) { SetSize({Size().X, height}); }
    // All four at once, with one refresh of the rectangles below.
    void SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition);
    // Fills the parent: anchors at its corners, no size delta, no offset.
    void Stretch();

    // The rectangle's size in its own units.
    [[nodiscard]] Vec2 Size() const;
    // The rectangle in its own space: the pivot is at (0, 0).
    [[nodiscard]] Rect LocalRect() const;
    // From the rectangle's own space to canvas space (rotation and scale of every ancestor included).
    [[nodiscard]] Affine CanvasTransform() const;
    // The axis-aligned bounds of the rectangle in canvas space.
    [[nodiscard]] Rect CanvasBounds() const;
    // A canvas point in the rectangle's own space (pivot at 0); false for a collapsed rectangle.
    bool CanvasToLocal(Vec2 canvasPoint, Vec2& local) const;
    // True when this rectangle or an ancestor is scaled to 0 on either axis: hidden, and it takes no
    // pointer, but it stays active and keeps updating.
    [[nodiscard]] bool IsCollapsed() const;

    // The nearest interface rectangle above this node, if any.
    [[nodiscard]] UiRect* ParentRect() const;
    [[nodiscard]] Canvas* OwnerCanvas() const;

    // Moves the node under another interface node at a sibling index (-1: last). keepScreenPlace keeps
    // where it stands on the canvas (and its rotation and scale there); otherwise its anchors, size
    // delta and anchored position stay as they are and it moves with its new parent.
    void SetParent(Node& parent, bool keepScreenPlace, int siblingIndex = -1);

    // Brings the node's LocalPosition, and those of the rectangles below, up to date with the
    // parent's rectangle. Setters do this already; a parent's change of size reaches its children.
    void Refresh();

protected:
    void OnCreated() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }
    friend class Canvas;

    void RefreshBelow(Node& node);
    [[nodiscard]] Rect ParentLocalRect() const;

private:
    Vec2 MinAnchor{0.5F, 0.5F};
    Vec2 MaxAnchor{0.5F, 0.5F};
    Vec2 PivotPoint{0.5F, 0.5F};
    Vec2 Anchored;
    Vec2 Delta{100, 100};
};

// The root of an interface: a rectangle of 1920 x 1080 units centred on its node.
class Canvas : public UiRect {
public:
    Canvas() { SetFixedSize(); }

    static constexpr float Width = 1920;
    static constexpr float Height = 1080;

    // Canvases draw and take pointers in this order (higher on top); equal orders by creation.
    int SortingOrder = 0;

    // Where the letterboxed picture lies in the window, in the window's units (points, as pointer
    // events give them; origin top-left, y down), and how many device pixels a point has.
    struct Screen {
        Rect Viewport{0, 0, 1920, 1080};
        Vec2 WindowSize{1920, 1080};
        float PixelsPerPoint = 1;
    };
    static void SetScreen(const Screen& screen);
    static const Screen& CurrentScreen();
    // Window points per canvas unit; a high-density screen draws PixelsPerPoint device pixels to each.
    static float PixelScale();
    // A window point to canvas units (centre origin, y up), and back.
    static Vec2 ScreenToCanvas(Vec2 windowPoint);
    static Vec2 CanvasToScreen(Vec2 canvasPoint);

private:
    void SetFixedSize();
};

} // namespace Brindlemoor::Engine
