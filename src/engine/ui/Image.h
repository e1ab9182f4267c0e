#pragma once
// A picture in the interface: a sprite stretched, nine-sliced or partly filled into its rectangle,
// tinted, optionally grey. Without a sprite it is a plain rectangle of its tint.

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <optional>

namespace Brindlemoor::Engine {

enum class ImageKind { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    Sprite Picture;
    // Shown instead of Picture while set.
    std::optional<Sprite> OverrideSprite;
    ImageKind Kind = ImageKind::Simple;
    FillMethod Fill = FillMethod::Horizontal;
    // Horizontal and vertical fills grow from the left or bottom, or from the right or top; a radial
    // fill starts at the top and runs clockwise, or anticlockwise.
    bool FillFromEnd = false;
    bool Clockwise = true;
    // Keeps the sprite's proportions inside the rectangle (simple images).
    bool PreserveAspect = false;
    // Drawn in shades of grey (a locked or unavailable thing).
    bool Grey = false;
    // A sliced picture drawn behind the image, grown by ShadowGrow on every side and moved by
    // ShadowOffset: a drop shadow that stays out of the layout.
    std::optional<Sprite> Shadow;
    float ShadowGrow = 0;
    Vec2 ShadowOffset;

    [[nodiscard]] float FillAmount() const { return Amount; }
    void SetFillAmount(float amount) { Amount = Clamp01(amount); }

    // The sprite being shown: a widget's look, else the override, else the picture.
    [[nodiscard]] const Sprite* Shown() const;
    // Sizes the rectangle to the sprite's pixels (one canvas unit a pixel).
    void SetNativeSize();

    void SetLookSprite(const Sprite* sprite) override { LookSprite = sprite; }
    void Paint(DrawList& list, const DrawState& state, const Affine& transform, Color color) override;

    // The grey copy of a texture, made once and kept while the texture lives.
    static std::shared_ptr<Texture> GreyVersion(const std::shared_ptr<Texture>& texture);

private:
    void PaintFilled(DrawList& list, const DrawState& state, const Affine& transform, Color color,
                     const Sprite* sprite, const Texture* texture);
    float Amount = 1;
    const Sprite* LookSprite = nullptr;
};

} // namespace Brindlemoor::Engine
