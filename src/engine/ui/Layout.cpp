/*
 * Sizes and places interface rectangles from their contents, first across the whole tree
 * horizontally and then vertically. The outermost group or fitter starts `Layout::Rebuild`; from
 * there sizes are asked for from the bottom up through `PreferredSize`, while positions are set
 * from the top down through `Arrange`. Groups measure and arrange the same list from
 * `LayoutChildren`, so both steps count the same children. Results are written straight into the
 * rectangles, and later steps read them back from there.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Engine {

namespace {

float Along(Vec2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.X : v.Y;
}
void SetAlong(Vec2& v, Axis axis, float value) {
    (axis == Axis::Horizontal ? v.X : v.Y) = value;
}

FitToContent* FitterOf(const Node& node) {
    auto* fitter = node.Get<FitToContent>();
    return fitter != nullptr && fitter->IsEnabled() ? fitter : nullptr;
}

// With several groups on a node the first enabled one is in charge; the others neither measure nor
// arrange.
LayoutGroup* GroupOf(const Node& node) {
    for (LayoutGroup* group : node.GetAll<LayoutGroup>()) {
        if (group->IsEnabled()) {
            return group;
        }
    }
    return nullptr;
}

bool Fits(const Node& node, Axis axis) {
    const FitToContent* fitter = FitterOf(node);
    return fitter != nullptr && (axis == Axis::Horizontal ? fitter->FitWidth : fitter->FitHeight);
}

// How far along the free room a child sits: 0 at the left or top, 1 at the right or bottom.
float AlignmentFraction(Alignment alignment, Axis axis) {
    // Relies on the enum listing three values a row, left to right and top row first. Index 5
    // gives column 2 and row 1, so 1 horizontally and 0.5 vertically.
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;
    return static_cast<float>(axis == Axis::Horizontal ? column : row) / 2.0F;
}

// Puts a child `start` units in from the group's left (or top) edge, `size` long on that axis.
void PlaceOnAxis(UiRect& child, Axis axis, float start, float size) {
    Vec2 min = child.AnchorMin();
    Vec2 max = child.AnchorMax();
    Vec2 delta = child.SizeDelta();
    Vec2 position = child.AnchoredPosition();
    const Vec2 pivot = child.Pivot();
    if (axis == Axis::Horizontal) {
        // Both anchors go to the group's left edge, so `delta` is the size itself and no longer
        // depends on the parent's width. The position is that of the pivot: start 10, size 40 and
        // pivot 0.5 give 30. The other axis keeps its values for its own pass.
        min.X = max.X = 0;
        delta.X = size;
        position.X = start + pivot.X * size;
    } else {
        min.Y = max.Y = 1;
        delta.Y = size;
        // Starts are counted downwards from the top while y runs up, hence the minus sign. Start
        // 10 and size 40 give -30 for a pivot in the middle and -10 for one at the top.
        position.Y = -(start + (1 - pivot.Y) * size);
    }
    child.SetPlacement(min, max, delta, position);
}

float InsetBefore(const Padding& inset, Axis axis) {
    return axis == Axis::Horizontal ? inset.Left : inset.Top;
}
float InsetTotal(const Padding& inset, Axis axis) {
    return axis == Axis::Horizontal ? inset.Left + inset.Right : inset.Top + inset.Bottom;
}

// The size a group counts for a child: its preferred one when the group or the child's own fitter
// decides it, else what it has now.
float ChildSize(const UiRect& child, Axis axis, bool controlled) {
    if (controlled || Fits(child.GetNode(), axis)) {
        return Layout::PreferredSize(child, axis);
    }
    return Along(child.Size(), axis);
}

void FitSelf(UiRect& rect, Axis axis) {
    if (Fits(rect.GetNode(), axis)) {
        Vec2 size = rect.Size();
        SetAlong(size, axis, Layout::PreferredSize(rect, axis));
        rect.SetSize(size);
    }
}

// The order matters: children with fitters take their size first, since a group reads the current
// size of those it does not control. `Arrange` may then resize the children, so their own subtrees
// come last, when the room they have is settled.
void Down(UiRect& rect, Axis axis) {
    Node& node = rect.GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (auto* childRect = child.Get<UiRect>(); childRect != nullptr && child.IsActive()) {
            FitSelf(*childRect, axis);
        }
    }
    if (LayoutGroup* group = GroupOf(node)) {
        group->Arrange(axis);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (auto* childRect = child.Get<UiRect>(); childRect != nullptr && child.IsActive()) {
            Down(*childRect, axis);
        }
    }
}

// Only the outermost layout component of a tree runs the pass, once for the whole of it.
bool IsLayoutRoot(const Component& self) {
    const Node& node = self.GetNode();
    // A fitter beside a group leaves the start to the group, so the node is not laid out twice;
    // its fitting still happens, through `FitSelf`.
    if (dynamic_cast<const FitToContent*>(&self) != nullptr && GroupOf(node) != nullptr) {
        return false;
    }
    // A disabled group, or a second one on the node, is not the one `GroupOf` finds and so starts
    // nothing.
    if (dynamic_cast<const LayoutGroup*>(&self) != nullptr && GroupOf(node) != &self) {
        return false;
    }
    // An enabled group or fitter anywhere above takes over, even when the nodes in between have no
    // layout of their own.
    for (const Node* up = node.Parent(); up != nullptr; up = up->Parent()) {
        if (GroupOf(*up) != nullptr || FitterOf(*up) != nullptr) {
            return false;
        }
    }
    return true;
}

} // namespace

// The first source with an answer wins: a size set on the element, then the node's group, then
// another enabled layout source, and last the size it has now. A group asks its children in turn,
// so the call can run down a whole subtree.
float Layout::PreferredSize(const UiRect& rect, Axis axis) {
    const Node& node = rect.GetNode();
    if (const auto* element = node.Get<LayoutElement>()) {
        const float preferred = axis == Axis::Horizontal ? element->PreferredWidth : element->PreferredHeight;
        // A negative value means not set, while zero is a real answer and hides the sources below.
        if (preferred >= 0) {
            return preferred;
        }
    }
    if (const LayoutGroup* group = GroupOf(node)) {
        return group->PreferredSize(axis);
    }
    for (const LayoutSource* source : node.GetAll<LayoutSource>()) {
        // The enabled flag belongs to `Component`, not to the source interface, so the cast is
        // needed to read it.
        if (const auto* component = dynamic_cast<const Component*>(source);
            component != nullptr && component->IsEnabled()) {
            return source->PreferredSize(axis);
        }
    }
    return Along(rect.Size(), axis);
}

void Layout::Rebuild(UiRect& root) {
    // Widths must be final throughout the tree before heights are asked for: a flexible grid, for
    // one, gets its row count from its width.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        FitSelf(root, axis);
        Down(root, axis);
    }
}

std::vector<UiRect*> LayoutGroup::LayoutChildren() const {
    std::vector<UiRect*> children;
    const Node& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        auto* rect = child.Get<UiRect>();
        const auto* element = child.Get<LayoutElement>();
        // A child being destroyed can still be in the tree; leaving it out closes its gap at once.
        if (rect != nullptr && child.IsActive() && !child.IsDestroying() &&
            (element == nullptr || !element->IgnoreLayout)) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::OnLayout() {
    if (IsLayoutRoot(*this)) {
        if (auto* rect = GetNode().Get<UiRect>()) {
            Layout::Rebuild(*rect);
        }
    }
}

void FitToContent::OnLayout() {
    if (IsLayoutRoot(*this)) {
        if (auto* rect = GetNode().Get<UiRect>()) {
            Layout::Rebuild(*rect);
        }
    }
}

// Along the direction, sizes and gaps add up; across it, the largest child counts. A row of
// children 30 and 50 wide with spacing 10 and insets of 5 on both sides asks for 100. Without
// children just the insets remain.
float LinearLayout::PreferredSize(Axis axis) const {
    const auto children = LayoutChildren();
    const bool controlled = axis == Axis::Horizontal ? ControlWidth : ControlHeight;
    float total = 0;
    for (const UiRect* child : children) {
        const float size = ChildSize(*child, axis, controlled);
        total = axis == Direction ? total + size : std::max(total, size);
    }
    if (axis == Direction && children.size() > 1) {
        total += Spacing * static_cast<float>(children.size() - 1);
    }
    return total + InsetTotal(Inset, axis);
}

void LinearLayout::Arrange(Axis axis) {
    auto children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    // Turns round this local list alone, so the places are swapped while the nodes, and with them
    // the drawing order, stay put.
    if (ReverseOrder) {
        std::reverse(children.begin(), children.end());
    }
    const auto* rect = GetNode().Get<UiRect>();
    const float inner = Along(rect->Size(), axis) - InsetTotal(Inset, axis);
    const bool controlled = axis == Axis::Horizontal ? ControlWidth : ControlHeight;
    const bool expand = axis == Axis::Horizontal ? ExpandWidth : ExpandHeight;
    const float align = AlignmentFraction(ChildAlignment, axis);
    const float before = InsetBefore(Inset, axis);
    if (axis == Direction) {
        std::vector<float> sizes;
        float total = Spacing * static_cast<float>(children.size() - 1);
        for (const UiRect* child : children) {
            sizes.push_back(ChildSize(*child, axis, controlled));
            total += sizes.back();
        }
        // Spare room is shared out equally, not in proportion, and only when the group controls
        // the size. With 300 inside, children of 50 and 100 and spacing 10, the total is 160, each
        // child gains 70 and they end at 120 and 170.
        if (controlled && expand && total < inner) {
            const float share = (inner - total) / static_cast<float>(children.size());
            for (float& size : sizes) {
                size += share;
            }
            total = inner;
        }
        // After expanding, no room is left and the alignment has no effect. When the children are
        // too long the room is negative: 100 inside and a total of 120, centred, starts 10 before
        // the inset, spilling over equally at both ends.
        float at = before + (inner - total) * align;
        for (std::size_t i = 0; i < children.size(); ++i) {
            PlaceOnAxis(*children[i], axis, at, sizes[i]);
            at += sizes[i] + Spacing;
        }
        return;
    }
    for (UiRect* child : children) {
        float size = ChildSize(*child, axis, controlled);
        // Across the direction the children do not share the room, so each one gets all of it,
        // even when that is less than its preferred size.
        if (controlled && expand) {
            size = inner;
        }
        PlaceOnAxis(*child, axis, before + (inner - size) * align, size);
    }
}

int GridLayout::Columns() const {
    const int count = static_cast<int>(LayoutChildren().size());
    const int limit = std::max(1, Count);
    switch (Limit) {
    case Constraint::FixedColumns:
        return limit;
    case Constraint::FixedRows:
        // Rounds up so that every child finds a cell: 7 children in 3 rows need 3 columns.
        return std::max(1, (count + limit - 1) / limit);
    case Constraint::Flexible:
        break;
    }
    const auto* rect = GetNode().Get<UiRect>();
    const float width = rect->Size().X - Inset.Left - Inset.Right;
    // The last column needs no gap after it, so one spacing is added to the width before dividing:
    // 320 wide with cells of 100 and spacing 10 is 330 / 110, three columns. At least one column
    // is returned, since `Rows` and `Arrange` divide by it.
    return std::max(1, static_cast<int>(std::floor((width + Spacing.X) / (CellSize.X + Spacing.X))));
}

int GridLayout::Rows() const {
    const int count = static_cast<int>(LayoutChildren().size());
    const int columns = Columns();
    // Rounds up for a last row that is not full: 7 children in 3 columns take 3 rows. An empty
    // grid has none and is as high as its insets.
    return std::max(count == 0 ? 0 : 1, (count + columns - 1) / columns);
}

// A flexible grid takes its columns from its present width, so the width it asks for is that of
// the whole columns that fit: 350 wide without insets, with cells of 100 and spacing 10, gives
// 320.
float GridLayout::PreferredSize(Axis axis) const {
    const int cells = axis == Axis::Horizontal ? Columns() : Rows();
    const float cell = Along(CellSize, axis);
    const float spacing = Along(Spacing, axis);
    return static_cast<float>(cells) * cell + static_cast<float>(std::max(0, cells - 1)) * spacing +
           InsetTotal(Inset, axis);
}

void GridLayout::Arrange(Axis axis) {
    const auto children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const int columns = Columns();
    const int rows = Rows();
    const auto* rect = GetNode().Get<UiRect>();
    const float inner = Along(rect->Size(), axis) - InsetTotal(Inset, axis);
    const float cell = Along(CellSize, axis);
    const float spacing = Along(Spacing, axis);
    const int cells = axis == Axis::Horizontal ? columns : rows;
    const float used = static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
    // The cells are aligned as one block, so a last row that is not full starts at the same left
    // edge as the rows above it.
    const float start = InsetBefore(Inset, axis) + (inner - used) * AlignmentFraction(ChildAlignment, axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        // Cells fill row by row under every constraint, fixed rows included. With 3 columns, the
        // child at index 4 lands in column 1 and row 1.
        const int slot = axis == Axis::Horizontal ? index % columns : index / columns;
        PlaceOnAxis(*children[i], axis, start + static_cast<float>(slot) * (cell + spacing), cell);
    }
}

} // namespace Brindlemoor::Engine
