#pragma once
// A sprite standing in the world at its node: turned, scaled (a negative scale mirrors it, zero hides
// it), tinted and faded by Tint, drawn in its sorting order. Its size is known as soon as it has a
// sprite, before anything is drawn.

#include "engine/render/DrawList.h"

namespace Brindlemoor::Engine {

class SpriteRenderer : public Drawable {
public:
    Sprite Image;
    Color Tint = Color::White();
    int SortingOrder = 0;
    bool Lit = true;
    DrawSpace Space = DrawSpace::World;
    BlendMode Blend = BlendMode::Normal;

    // The frame of a sheet as the picture (clips step through sheets this way).
    void SetSprite(Sprite sprite) { Image = std::move(sprite); }

    // The axis-aligned rectangle the sprite covers, in world units, with its node's placement.
    [[nodiscard]] Rect Bounds() const;
    [[nodiscard]] float Width() const { return Bounds().Width; }
    [[nodiscard]] float Height() const { return Bounds().Height; }

    void Draw(DrawList& list) override;
};

} // namespace Brindlemoor::Engine
