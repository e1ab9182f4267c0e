/*
 * Places a sprite by its node's world transform: Bounds measures the upright box around it, and
 * Draw passes it to the draw list. Both read the transform afresh on each call, so neither depends
 * on the other having run.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>

namespace Brindlemoor::Engine {

Rect SpriteRenderer::Bounds() const {
    // Without a picture the box has no size but still sits at the node.
    if (!Image.IsValid()) {
        return {GetNode().WorldPosition().X, GetNode().WorldPosition().Y, 0, 0};
    }
    const Affine transform = GetNode().WorldTransform();
    const Rect local = Image.LocalBounds();
    const std::array<Vec2, 4> corners{
        transform.Apply({local.X, local.Y}), transform.Apply({local.Right(), local.Y}),
        transform.Apply({local.Right(), local.Top()}), transform.Apply({local.X, local.Top()})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    // A turned sprite's extremes may lie at any corner, so all four count: a unit square turned by
    // 45 degrees measures about 1.41 each way.
    for (const Vec2& corner : corners) {
        low = {std::min(low.X, corner.X), std::min(low.Y, corner.Y)};
        high = {std::max(high.X, corner.X), std::max(high.Y, corner.Y)};
    }
    return {low.X, low.Y, high.X - low.X, high.Y - low.Y};
}

void SpriteRenderer::Draw(DrawList& list) {
    // The determinant below is the sprite's area scale; mirroring makes it negative, not zero, so
    // mirrored sprites are drawn.
    const Affine transform = GetNode().WorldTransform();
    // A zero scale leaves nothing to see.
    if (!Image.IsValid() || transform.A * transform.D - transform.B * transform.C == 0 || Tint.A <= 0) {
        return;
    }
    list.AddSprite(Image, transform, Tint,
                   {.Space = Space, .SortingOrder = SortingOrder, .Lit = Lit, .Blend = Blend});
}

} // namespace Brindlemoor::Engine
