#pragma once
// Pictures: a texture is a grid of pixels kept in memory and uploaded to the screen's renderer when
// it is first drawn (and again after a change). A sprite is a rectangle of a texture with a pivot and
// a density, which gives its size in world units at once, before anything is drawn.
//
// Pixel coordinates run from the bottom-left corner: row 0 is the bottom row, as everywhere in the
// engine where y runs up.
//
//     auto map = Texture::Create(64, 64);
//     map->SetPixel(0, 0, Color::FromHex("#33252c"));   // the bottom-left pixel
//     map->Apply();                                       // uploaded again before the next draw
//     Sprite whole = Sprite::Whole(map, 108);

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace Brindlemoor::Engine {

// How a texture is sampled when it is drawn larger or smaller than its pixels.
enum class TextureFilter { Linear, Nearest };

class Texture {
public:
    // A fresh texture of transparent pixels.
    static std::shared_ptr<Texture> Create(int width, int height);
    // Copies a surface of any pixel format (text from the font renderer, a decoded image).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface& surface);
    // Decodes a PNG file; none, with an error-log entry, when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);

    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int Width() const { return PixelWidth; }
    [[nodiscard]] int Height() const { return PixelHeight; }

    // Straight (not premultiplied) colour of a pixel; outside the texture reads as clear and writes
    // are ignored.
    [[nodiscard]] Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // One row, left to right, as straight colours (row 0 at the bottom).
    [[nodiscard]] std::vector<Color> ReadRow(int y) const;
    // Fills every pixel with one colour.
    void Fill(Color color);
    // Marks the pixels as changed, so that the next draw uploads them again.
    void Apply() {
        ++Revision;
        DirtyFirstRow = DirtyEndRow = 0;
    }
    // Copies 8-bit straight RGBA pixels, top row first and `rowPixels` apart, into the rectangle whose
    // top-left pixel is (`left`, `top`) counted from the top-left corner; only those rows are uploaded
    // again before the next draw. What falls outside the texture is left out.
    void WritePixels(int left, int top, int width, int height, const std::uint32_t* rgba, int rowPixels);

    // The pixels as 8-bit straight RGBA, top row first (the order of image files and of the screen).
    [[nodiscard]] std::span<const std::uint32_t> RawPixels() const { return Pixels; }

    TextureFilter Filter = TextureFilter::Linear;
    // Where the texture came from, for error messages ("Images/UI/cancel"); empty for run-time ones.
    std::string Name;

    // The renderer's copy, made or refreshed on demand; none without a renderer. Used by the renderer.
    SDL_Texture* GpuTexture(void* renderer);
    // Drops every renderer copy (the renderer is going away).
    static void ReleaseAllGpuCopies();
    // How many textures exist, for tests of asset release.
    static std::size_t LiveCount();

private:
    [[nodiscard]] std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(PixelHeight - 1 - y) * static_cast<std::size_t>(PixelWidth) +
               static_cast<std::size_t>(x);
    }
    void ReleaseGpu();

    int PixelWidth;
    int PixelHeight;
    std::vector<std::uint32_t> Pixels; // RGBA8 in memory order R, G, B, A; top row first
    unsigned Revision = 1;
    unsigned GpuRevision = 0;
    unsigned FailedRevision = 0;
    // Rows (top row first) written since the last upload, when only part of the texture changed.
    int DirtyFirstRow = 0;
    int DirtyEndRow = 0;
    SDL_Texture* Gpu = nullptr;
};

// A rectangle of a texture, shown at a density of `PixelsPerUnit` texture pixels a world unit.
struct Sprite {
    std::shared_ptr<Texture> Source;
    // In texture pixels, from the bottom-left corner of the texture.
    Rect Region;
    // The point that stands at the sprite's position, in pixels from the region's bottom-left corner.
    Vec2 Pivot;
    float PixelsPerUnit = 108;
    // Nine-slice borders in pixels: left, bottom, right, top (all zero: not sliced).
    float BorderLeft = 0;
    float BorderBottom = 0;
    float BorderRight = 0;
    float BorderTop = 0;
    std::string Name;

    [[nodiscard]] bool IsValid() const { return Source != nullptr; }
    // Size in world units.
    [[nodiscard]] Vec2 Size() const { return Vec2{Region.Width, Region.Height} / PixelsPerUnit; }
    // The sprite's rectangle in world units relative to its pivot.
    [[nodiscard]] Rect LocalBounds() const {
        return {-Pivot.X / PixelsPerUnit, -Pivot.Y / PixelsPerUnit, Region.Width / PixelsPerUnit,
                Region.Height / PixelsPerUnit};
    }
    // The region as texture coordinates 0..1, from the bottom-left corner.
    [[nodiscard]] Rect UvRect() const;
    [[nodiscard]] bool HasBorder() const {
        return BorderLeft > 0 || BorderBottom > 0 || BorderRight > 0 || BorderTop > 0;
    }

    // The whole texture, pivot in the centre.
    static Sprite Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit = 108);
};

} // namespace Brindlemoor::Engine
