#pragma once
// Automatic layout: rows, columns, grids and rectangles that fit their content.
//
// A layout pass works one axis at a time, widths first, so that wrapped text knows its width before
// it is asked for its height: preferred sizes are gathered from the leaves up, then sizes and places
// are handed down. Rebuild does that at once for a part of the tree; the frame's layout pass does it
// for every part whose root is a layout component.

#include "engine/ui/UiRect.h"

namespace Brindlemoor::Engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

// Something with a size of its own that layout asks for (text, a group's content).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    [[nodiscard]] virtual float PreferredSize(Axis axis) const = 0;
};

// Overrides what layout sees of one child.
class LayoutElement : public Component {
public:
    // Negative: not set.
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    // Left alone by groups (placed and sized by its own anchors).
    bool IgnoreLayout = false;
};

struct Padding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

// Where a group's children sit when they don't fill it: the nine corners, edges and centre.
enum class Alignment {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};

class LayoutGroup : public Component, public LayoutSource {
public:
    Padding Inset;
    Alignment ChildAlignment = Alignment::UpperLeft;

    // The active children that take part (UiRect, not ignoring layout), in sibling order.
    [[nodiscard]] std::vector<UiRect*> LayoutChildren() const;
    // Sizes and places the children along one axis; their preferred sizes are known by then.
    virtual void Arrange(Axis axis) = 0;

    [[nodiscard]] unsigned Passes() const override { return static_cast<unsigned>(Pass::Layout); }

protected:
    void OnLayout() override;
};

// A row (left to right) or a column (top to bottom).
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(Axis direction = Axis::Vertical) : Direction(direction) {}
    Axis Direction;
    float Spacing = 0;
    // Set each child's size on that axis to its preferred size (else its own size is kept).
    bool ControlWidth = false;
    bool ControlHeight = false;
    // Share the spare room among the children on that axis (only for controlled sizes), or stretch
    // them across the group.
    bool ExpandWidth = false;
    bool ExpandHeight = false;
    bool ReverseOrder = false;

    [[nodiscard]] float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(Axis::Horizontal) {}
};
class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(Axis::Vertical) {}
};

// Cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };
    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    Constraint Limit = Constraint::Flexible;
    int Count = 2;

    [[nodiscard]] int Columns() const;
    [[nodiscard]] int Rows() const;
    [[nodiscard]] float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
};

// Sets the rectangle's size to its content's preferred size on the chosen axes.
class FitToContent : public Component {
public:
    bool FitWidth = false;
    bool FitHeight = true;

    [[nodiscard]] unsigned Passes() const override { return static_cast<unsigned>(Pass::Layout); }

protected:
    void OnLayout() override;
};

namespace Layout {

// Lays out the tree from `root` down at once: fitters and groups below take their sizes and places
// before this returns, so that a caller can read them straight away.
void Rebuild(UiRect& root);
// The size layout uses for a rectangle on one axis: a LayoutElement's, a source's, or its own.
float PreferredSize(const UiRect& rect, Axis axis);

} // namespace Layout

} // namespace Brindlemoor::Engine
