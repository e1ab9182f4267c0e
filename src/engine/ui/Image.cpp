/*
 * Chooses which sprite an image shows and turns it into quads, sliced sprites or a triangle fan
 * for the draw list. `Paint` lays down the shadow first, then branches on whether there is a
 * sprite and on the kind of image; partial fills of either sort go to `PaintFilled`. Sprites are
 * copied before their density or texture is altered, so the image's own settings stay as they
 * were. Grey copies of textures are shared by all images through one static cache.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Brindlemoor::Engine {

// The result points into this image or at the widget's look sprite, so it holds only while that
// sprite stays in place. An invalid look or override falls through to the next choice instead of
// blanking the image.
const Sprite* Image::Shown() const {
    if (LookSprite != nullptr && LookSprite->IsValid()) {
        return LookSprite;
    }
    if (OverrideSprite && OverrideSprite->IsValid()) {
        return &*OverrideSprite;
    }
    return Picture.IsValid() ? &Picture : nullptr;
}

void Image::SetNativeSize() {
    if (const Sprite* sprite = Shown()) {
        Rectangle().SetSize({sprite->Region.Width, sprite->Region.Height});
    }
}

std::shared_ptr<Texture> Image::GreyVersion(const std::shared_ptr<Texture>& texture) {
    struct Kept {
        std::weak_ptr<Texture> Source;
        std::shared_ptr<Texture> Grey;
    };
    static std::map<const Texture*, Kept> cache;
    // The cache holds its sources weakly, so it does not keep them alive. Clearing dead entries
    // before the lookup lets go of their grey copies and keeps a new texture at a reused address
    // from being given the old one's copy.
    std::erase_if(cache, [](const auto& entry) { return entry.second.Source.expired(); });
    auto& kept = cache[texture.get()];
    if (kept.Grey == nullptr || kept.Source.lock() != texture) {
        auto grey = Texture::Create(texture->Width(), texture->Height());
        for (int y = 0; y < texture->Height(); ++y) {
            const std::vector<Color> row = texture->ReadRow(y);
            for (int x = 0; x < texture->Width(); ++x) {
                const Color& c = row[static_cast<std::size_t>(x)];
                // Weighted brightness: pure red (1, 0, 0) becomes 0.299 in all three channels.
                // Alpha is carried over, so the outline stays the same.
                const float luma = 0.299F * c.R + 0.587F * c.G + 0.114F * c.B;
                grey->SetPixel(x, y, {luma, luma, luma, c.A});
            }
        }
        grey->Apply();
        grey->Name = texture->Name + " (grey)";
        kept = {texture, grey};
    }
    return kept.Grey;
}

void Image::Paint(DrawList& list, const DrawState& state, const Affine& transform, Color color) {
    const Rect rect = Rectangle().LocalRect();
    if (Shadow && Shadow->IsValid()) {
        Sprite shadow = *Shadow;
        shadow.PixelsPerUnit = 1;
        // With the rectangle at X 0 and 100 wide, a grow of 10 and an X offset of 4, the shadow
        // starts at -6 and is 120 wide.
        const Rect grown{rect.X - ShadowGrow + ShadowOffset.X, rect.Y - ShadowGrow + ShadowOffset.Y,
                         rect.Width + 2 * ShadowGrow, rect.Height + 2 * ShadowGrow};
        const Vec2 pivotFraction{shadow.Pivot.X / shadow.Region.Width, shadow.Pivot.Y / shadow.Region.Height};
        // The sprite is placed by its pivot, so the transform has to move to where the pivot falls
        // inside the grown rectangle. For X -6, width 120 and a pivot halfway along, that is 54.
        const Vec2 offset{grown.X + pivotFraction.X * grown.Width, grown.Y + pivotFraction.Y * grown.Height};
        // The shadow takes the image's alpha, so the two fade together, but neither its tint nor
        // its grey setting.
        list.AddSprite(shadow, transform * Affine{1, 0, 0, 1, offset.X, offset.Y}, Color{1, 1, 1, color.A},
                       state, Vec2{grown.Width, grown.Height});
    }
    const Sprite* sprite = Shown();
    if (sprite == nullptr) {
        Color shade = color;
        if (Grey) {
            const float luma = 0.299F * color.R + 0.587F * color.G + 0.114F * color.B;
            shade = {luma, luma, luma, color.A};
        }
        if (Kind == ImageKind::Filled) {
            PaintFilled(list, state, transform, shade, nullptr, nullptr);
        } else {
            list.AddRect(rect, transform, shade, state);
        }
        return;
    }
    // The interface counts a sprite's pixels as canvas units, whatever its density in the world.
    Sprite shown = *sprite;
    if (Grey) {
        // The grey copy has the same pixel size as its source, so the region, pivot and borders
        // still apply unchanged.
        shown.Source = GreyVersion(sprite->Source);
    }
    shown.PixelsPerUnit = 1;
    if (Kind == ImageKind::Filled) {
        PaintFilled(list, state, transform, color, &shown, shown.Source.get());
        return;
    }
    Rect target = rect;
    if (Kind == ImageKind::Simple && PreserveAspect && shown.Region.Width > 0 && shown.Region.Height > 0) {
        // The smaller ratio is the one that fits both ways. A 200 x 100 sprite in a 100 x 100
        // rectangle is scaled by 0.5 to 100 x 50 and sits 25 units up, centred.
        const float scale = std::min(rect.Width / shown.Region.Width, rect.Height / shown.Region.Height);
        const Vec2 size{shown.Region.Width * scale, shown.Region.Height * scale};
        target = {rect.X + (rect.Width - size.X) / 2, rect.Y + (rect.Height - size.Y) / 2, size.X, size.Y};
    }
    if (Kind == ImageKind::Simple) {
        // The quad covers the target whatever the sprite's pivot is; the pivot matters just for
        // the sliced path below.
        list.AddQuad(shown.Source.get(), target, shown.UvRect(), transform, color, state);
        return;
    }
    // Sliced: the draw list slices around the sprite's pivot; move that onto the rectangle.
    const Vec2 pivotFraction{shown.Pivot.X / shown.Region.Width, shown.Pivot.Y / shown.Region.Height};
    const Vec2 offset{target.X + pivotFraction.X * target.Width, target.Y + pivotFraction.Y * target.Height};
    list.AddSprite(shown, transform * Affine{1, 0, 0, 1, offset.X, offset.Y}, color, state,
                   Vec2{target.Width, target.Height});
}

void Image::PaintFilled(DrawList& list, const DrawState& state, const Affine& transform, Color color,
                        const Sprite* sprite, const Texture* texture) {
    const Rect rect = Rectangle().LocalRect();
    const Rect uv = sprite != nullptr ? sprite->UvRect() : Rect{0, 0, 1, 1};
    // A fill of zero draws nothing here, though `Paint` has already drawn the shadow.
    if (Amount <= 0) {
        return;
    }
    // Texture coordinates follow a point's place in the full rectangle, so a partial fill uncovers
    // the picture instead of squeezing it. A rectangle without width or height maps to the
    // region's near edge rather than dividing by zero.
    const auto uvAt = [&](Vec2 p) {
        const float u = rect.Width > 0 ? (p.X - rect.X) / rect.Width : 0;
        const float v = rect.Height > 0 ? (p.Y - rect.Y) / rect.Height : 0;
        return Vec2{uv.X + u * uv.Width, uv.Y + v * uv.Height};
    };
    if (Fill == FillMethod::Horizontal || Fill == FillMethod::Vertical) {
        Rect part = rect;
        if (Fill == FillMethod::Horizontal) {
            // An amount of 0.25 on a rectangle 200 wide gives a strip of 50 showing a quarter of
            // the region; filled from the end, the strip starts at 150 from the left edge.
            part.Width = rect.Width * Amount;
            if (FillFromEnd) {
                part.X = rect.Right() - part.Width;
            }
        } else {
            part.Height = rect.Height * Amount;
            if (FillFromEnd) {
                part.Y = rect.Top() - part.Height;
            }
        }
        const Vec2 low = uvAt({part.X, part.Y});
        const Vec2 high = uvAt({part.Right(), part.Top()});
        list.AddQuad(texture, part, {low.X, low.Y, high.X - low.X, high.Y - low.Y}, transform, color, state);
        return;
    }
    // Radial: a fan from the centre, from the top round to the fill amount, cut at the rectangle's edge.
    const Vec2 centre = rect.Centre();
    const auto edgePoint = [&](float turn) {
        // Turn 0 points straight up. A quarter turn gives angle 0, to the right, when clockwise,
        // and pi, to the left, when anticlockwise.
        const float angle =
            std::numbers::pi_v<float> / 2 - (Clockwise ? 1.0F : -1.0F) * turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        // The distance to the edge is the shorter of the distances to the upright and the level
        // sides. A direction with no share on one axis never meets that pair of sides, so a huge
        // number lets the other win. In a 100 x 100 square, 45 degrees gives about 70.7, the
        // corner.
        const float sx = direction.X != 0 ? (rect.Width / 2) / std::abs(direction.X) : 1e30F;
        const float sy = direction.Y != 0 ? (rect.Height / 2) / std::abs(direction.Y) : 1e30F;
        const float reach = std::min(sx, sy);
        return centre + direction * reach;
    };
    constexpr int Steps = 64;
    // The number of segments follows the amount, so they stay about equally fine: 0.25 takes 16 of
    // the 64, and a tiny fill still gets one.
    const int count = std::max(1, static_cast<int>(std::ceil(Amount * Steps)));
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.push_back({centre, uvAt(centre), Color::White()});
    for (int i = 0; i <= count; ++i) {
        const float turn = Amount * static_cast<float>(i) / static_cast<float>(count);
        const Vec2 point = edgePoint(turn);
        vertices.push_back({point, uvAt(point), Color::White()});
        if (i > 0) {
            // The centre is vertex 0 and edge point `i` is vertex `i + 1`, so this joins the
            // centre, the previous point and the new one. The first point has no predecessor and
            // adds no triangle.
            indices.insert(indices.end(), {0, i, i + 1});
        }
    }
    list.AddTriangles(texture, vertices, indices, transform, color, state);
}

} // namespace Brindlemoor::Engine
