/*
 * Collects triangles in one shared vertex array and one index array, with commands as ranges over
 * the indices. AddQuad and AddSprite end in AddTriangles, which transforms and premultiplies the
 * vertices and extends the last command where it can. Sorted returns pointers into the stored
 * commands, so they hold only until the list is changed. BatchEnd groups neighbours in that order
 * by SameBatch, and CountDrawCalls walks the groups.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>

namespace Brindlemoor::Engine {

namespace {

Color Premultiply(Color color) {
    // Clamping comes first, so no channel ends above alpha: red 1 at alpha 0.5 becomes 0.5, 0, 0,
    // 0.5.
    const float alpha = Clamp01(color.A);
    return {Clamp01(color.R) * alpha, Clamp01(color.G) * alpha, Clamp01(color.B) * alpha, alpha};
}

} // namespace

void DrawList::Clear() {
    // The three arrays are emptied together, since commands point into Order and Order into
    // Points.
    Items.clear();
    Points.clear();
    Order.clear();
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices, const Affine& transform, Color tint,
                            const DrawState& state) {
    if (indices.empty() || vertices.empty()) {
        return;
    }
    // Indices are shifted to the shared array: with 4 vertices already stored, index 2 becomes 6.
    const auto base = static_cast<int>(Points.size());
    for (const Vertex& vertex : vertices) {
        Points.push_back({transform.Apply(vertex.Position), vertex.Uv, Premultiply(vertex.Tint * tint)});
    }
    DrawState stored = state;
    if (stored.Space == DrawSpace::Interface) {
        // Clearing the flag here also lets interface items that differ only in Lit join below.
        stored.Lit = false;
    }
    // Joins the previous command when nothing about it differs, so that a puppet's parts or a run of
    // glyphs become one call to the screen.
    const auto sequence = static_cast<std::uint32_t>(Items.size());
    const auto firstIndex = static_cast<std::uint32_t>(Order.size());
    for (int index : indices) {
        if (index >= 0 && static_cast<std::size_t>(index) < vertices.size()) {
            Order.push_back(base + index);
        }
    }
    const auto count = static_cast<std::uint32_t>(Order.size()) - firstIndex;
    if (count == 0) {
        return;
    }
    if (!Items.empty()) {
        DrawCommand& last = Items.back();
        const DrawState& previous = last.State;
        // Only the last command is a candidate, so joining never changes the drawing order. Its
        // range must end where the new indices begin, as one command covers a single unbroken run.
        if (last.Source == texture && previous.Space == stored.Space &&
            previous.SortingOrder == stored.SortingOrder && previous.Lit == stored.Lit &&
            previous.Clip == stored.Clip && previous.Blend == stored.Blend &&
            last.FirstIndex + last.IndexCount == firstIndex) {
            last.IndexCount += count;
            return;
        }
    }
    Items.push_back({texture, stored, firstIndex, count, sequence});
}

void DrawList::AddQuad(const Texture* texture, const Rect& local, const Rect& uv, const Affine& transform,
                       Color tint, const DrawState& state) {
    const std::array<Vertex, 4> corners{{
        {{local.X, local.Y}, {uv.X, uv.Y}},
        {{local.Right(), local.Y}, {uv.Right(), uv.Y}},
        {{local.Right(), local.Top()}, {uv.Right(), uv.Top()}},
        {{local.X, local.Top()}, {uv.X, uv.Top()}},
    }};
    // Two triangles share the diagonal from corner 0, bottom-left, to corner 2, top-right.
    static constexpr std::array<int, 6> Quad{0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, Quad, transform, tint, state);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& transform, Color tint, const DrawState& state,
                         std::optional<Vec2> size) {
    // An empty region is turned away here because the pivot fraction below divides by its width
    // and height.
    if (!sprite.IsValid() || sprite.Region.Width <= 0 || sprite.Region.Height <= 0) {
        return;
    }
    const Rect uv = sprite.UvRect();
    const Rect natural = sprite.LocalBounds();
    if (!size) {
        AddQuad(sprite.Source.get(), natural, uv, transform, tint, state);
        return;
    }
    // The pivot keeps its place as a fraction of the rectangle.
    const Vec2 pivotFraction{sprite.Pivot.X / sprite.Region.Width, sprite.Pivot.Y / sprite.Region.Height};
    // With a size of 4 by 2 and a pivot at the middle of the bottom edge, the rectangle starts at
    // -2, 0.
    const Rect target{-pivotFraction.X * size->X, -pivotFraction.Y * size->Y, size->X, size->Y};
    if (!sprite.HasBorder()) {
        AddQuad(sprite.Source.get(), target, uv, transform, tint, state);
        return;
    }
    // Nine-slice: the corners keep their size, the edges stretch along one axis, the middle along both.
    // Borders shrink together when the rectangle is smaller than they are.
    const float ppu = sprite.PixelsPerUnit;
    float left = sprite.BorderLeft / ppu;
    float right = sprite.BorderRight / ppu;
    float bottom = sprite.BorderBottom / ppu;
    float top = sprite.BorderTop / ppu;
    // Borders of 3 and 1 in a width of 2 shrink by 0.5 to 1.5 and 0.5, so they meet without
    // overlapping. The sum is tested against zero to keep the division valid.
    if (left + right > target.Width && left + right > 0) {
        const float shrink = target.Width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > target.Height && bottom + top > 0) {
        const float shrink = target.Height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const std::array<float, 4> xs{target.X, target.X + left, target.Right() - right, target.Right()};
    const std::array<float, 4> ys{target.Y, target.Y + bottom, target.Top() - top, target.Top()};
    const auto width = static_cast<float>(sprite.Source->Width());
    const auto height = static_cast<float>(sprite.Source->Height());
    // Texture coordinates use the full borders even when the drawn ones shrank, so a corner is
    // squeezed and not cropped.
    const std::array<float, 4> us{uv.X, uv.X + sprite.BorderLeft / width,
                                  uv.Right() - sprite.BorderRight / width, uv.Right()};
    const std::array<float, 4> vs{uv.Y, uv.Y + sprite.BorderBottom / height,
                                  uv.Top() - sprite.BorderTop / height, uv.Top()};
    std::array<Vertex, 16> grid{};
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            grid[row * 4 + column] = {{xs[column], ys[row]}, {us[column], vs[row]}};
        }
    }
    std::array<int, 54> indices{};
    std::size_t next = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int corner = row * 4 + column;
            // In a grid four vertices wide, +1 is the next column, +4 the next row and +5 both.
            // The middle cell starts at corner 5 and gives 5, 6, 10 and 5, 10, 9. Nine cells of
            // six indices fill the 54.
            for (int offset : {0, 1, 5, 0, 5, 4}) {
                indices[next++] = corner + offset;
            }
        }
    }
    AddTriangles(sprite.Source.get(), grid, indices, transform, tint, state);
}

std::vector<const DrawCommand*> DrawList::Sorted() const {
    std::vector<const DrawCommand*> sorted;
    sorted.reserve(Items.size());
    for (const DrawCommand& command : Items) {
        sorted.push_back(&command);
    }
    // The sort must be stable: the comparison ignores Sequence, and items of equal order keep the
    // order of adding only through it.
    std::stable_sort(sorted.begin(), sorted.end(), [](const DrawCommand* a, const DrawCommand* b) {
        if (a->State.Space != b->State.Space) {
            return a->State.Space == DrawSpace::World;
        }
        return a->State.SortingOrder < b->State.SortingOrder;
    });
    return sorted;
}

// SortingOrder is left out because sorted neighbours are drawn in turn anyway. Lit is left out
// too, so a caller that draws lit and unlit items differently must split the batch itself, as
// CountDrawCalls does.
bool SameBatch(const DrawCommand& a, const DrawCommand& b) {
    return a.Source == b.Source && a.State.Blend == b.State.Blend && a.State.Space == b.State.Space &&
           a.State.Clip == b.State.Clip;
}

std::size_t BatchEnd(std::span<const DrawCommand* const> commands, std::size_t first) {
    // The result is at least first + 1, so a loop that steps from batch to batch always advances.
    // The caller must pass a valid first.
    std::size_t end = first + 1;
    while (end < commands.size() && SameBatch(*commands[first], *commands[end])) {
        ++end;
    }
    return end;
}

std::size_t CountDrawCalls(const DrawList& list) {
    const auto sorted = list.Sorted();
    std::size_t calls = 0;
    for (std::size_t first = 0; first < sorted.size();) {
        std::size_t end = BatchEnd(sorted, first);
        const bool world = sorted[first]->State.Space == DrawSpace::World;
        for (std::size_t i = first + 1; world && i < end; ++i) {
            if (sorted[i]->State.Lit != sorted[first]->State.Lit) {
                // Shortening end also stops the loop. Lit, lit, unlit in one batch counts as two
                // calls, the second starting at the unlit item.
                end = i;
            }
        }
        ++calls;
        first = end;
    }
    return calls;
}

} // namespace Brindlemoor::Engine
