/*
 * Keeps pictures as straight-colour RGBA pixels in main memory and makes a premultiplied copy for
 * the renderer on demand. Load and FromSurface fill the pixels, and GpuTexture compares revisions
 * and dirty rows to decide how much to upload. Constructor and destructor keep a register of
 * living textures, through which ReleaseAllGpuCopies drops the copies; that must happen before the
 * renderer is destroyed. Sprite picks a region of such a texture and turns it into texture
 * coordinates.
 */
#include "engine/render/Texture.h"

#include "support/ErrorLog.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace Brindlemoor::Engine {

namespace {

// Every texture alive, so that the renderer's copies can be dropped before the renderer goes.
// Never destroyed, because cached textures may outlive static destruction order.
std::unordered_set<Texture*>& LiveTextures() {
    static auto* live = new std::unordered_set<Texture*>();
    return *live;
}

// Rounds half away from zero, as lround does, without its cost: maps are written pixel by pixel every
// frame. The sum is exact in double precision, so truncating it rounds the float exactly.
std::uint8_t ToByte(float channel) {
    const float scaled = Clamp01(channel) * 255.0F;
    if (!(scaled > 0)) {
        return 0; // also what a not-a-number channel gives
    }
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5));
}

// Copying the bytes fixes their order in memory as R, G, B, A, which is what RGBA32 expects on any
// machine. The number itself differs: bytes 1, 2, 3, 4 read as 0x04030201 on a little-endian one.
std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint8_t bytes[4] = {r, g, b, a};
    std::uint32_t packed = 0;
    std::memcpy(&packed, bytes, sizeof packed);
    return packed;
}

// The exact reverse of Pack with ToByte: byte 128 becomes about 0.502 and is written back as 128.
Color Unpack(std::uint32_t packed) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &packed, sizeof packed);
    return {static_cast<float>(bytes[0]) / 255.0F, static_cast<float>(bytes[1]) / 255.0F,
            static_cast<float>(bytes[2]) / 255.0F, static_cast<float>(bytes[3]) / 255.0F};
}

} // namespace

// Sizes below 1 become 1, so later divisions by width or height cannot meet zero. Pixels is sized
// from the corrected members, so they must stay declared before it. The picture starts fully
// transparent.
Texture::Texture(int width, int height)
    : PixelWidth(std::max(width, 1)), PixelHeight(std::max(height, 1)),
      Pixels(static_cast<std::size_t>(PixelWidth) * static_cast<std::size_t>(PixelHeight), 0) {
    LiveTextures().insert(this);
}

// After ReleaseAllGpuCopies there is no copy left here, so a texture may outlive the renderer.
Texture::~Texture() {
    ReleaseGpu();
    LiveTextures().erase(this);
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

// The caller keeps its surface; only the converted one is freed here. Null, with a log entry, when
// the conversion fails.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface& surface) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (converted == nullptr) {
        ErrorLog::Instance().Write(std::string("Texture: cannot convert a surface: ") + SDL_GetError());
        return nullptr;
    }
    auto texture = Create(converted->w, converted->h);
    SDL_LockSurface(converted);
    const auto rowBytes = static_cast<std::size_t>(converted->w) * 4;
    // Copied row by row because a surface's pitch may include padding after the pixels, while
    // Pixels has none.
    for (int row = 0; row < converted->h; ++row) {
        std::memcpy(texture->Pixels.data() +
                        static_cast<std::size_t>(row) * static_cast<std::size_t>(converted->w),
                    static_cast<const std::uint8_t*>(converted->pixels) +
                        static_cast<std::ptrdiff_t>(row) * converted->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (surface == nullptr) {
        ErrorLog::Instance().Write("Texture: cannot read " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    // May be null, and that is passed on; the loaded surface is freed either way.
    auto texture = FromSurface(*surface);
    SDL_FreeSurface(surface);
    return texture;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= PixelWidth || y >= PixelHeight) {
        return Color::Clear();
    }
    return Unpack(Pixels[Index(x, y)]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= PixelWidth || y >= PixelHeight) {
        return;
    }
    Pixels[Index(x, y)] = Pack(ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A));
}

// A row outside the picture gives an empty vector, not a row of clear pixels.
std::vector<Color> Texture::ReadRow(int y) const {
    std::vector<Color> row;
    if (y < 0 || y >= PixelHeight) {
        return row;
    }
    row.reserve(static_cast<std::size_t>(PixelWidth));
    for (int x = 0; x < PixelWidth; ++x) {
        row.push_back(Unpack(Pixels[Index(x, y)]));
    }
    return row;
}

// Copies a block of packed pixels, cutting off what falls outside. Values must already be in
// Pack's byte order, and rowPixels is the source's row length in pixels, which may exceed width.
void Texture::WritePixels(int left, int top, int width, int height, const std::uint32_t* rgba,
                          int rowPixels) {
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + width, PixelWidth);
    const int y1 = std::min(top + height, PixelHeight);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    for (int row = y0; row < y1; ++row) {
        // The source offset skips what was cut off: with left -2 and width 5, x0 is 0 and x1 is 3,
        // so three pixels are read starting at the source's third.
        std::memcpy(Pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(PixelWidth) +
                        static_cast<std::size_t>(x0),
                    rgba + static_cast<std::ptrdiff_t>(row - top) * rowPixels + (x0 - left),
                    static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
    }
    // The dirty rows are one half-open range, empty when the end is not past the start. Rows 2 to
    // 5 joined with 10 to 12 become 2 to 12, so the untouched rows between are sent as well.
    if (DirtyEndRow > DirtyFirstRow) {
        DirtyFirstRow = std::min(DirtyFirstRow, y0);
        DirtyEndRow = std::max(DirtyEndRow, y1);
    } else {
        DirtyFirstRow = y0;
        DirtyEndRow = y1;
    }
}

void Texture::Fill(Color color) {
    std::fill(Pixels.begin(), Pixels.end(),
              Pack(ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)));
}

// Returns the renderer's copy, brought up to date, or null when there is none. The pointer must be
// an SDL_Renderer, and the copy belongs to the one it was made with, so it has to be released
// before another is passed.
SDL_Texture* Texture::GpuTexture(void* renderer) {
    if (renderer == nullptr) {
        return nullptr;
    }
    if (Gpu == nullptr) {
        // A texture the renderer refused is not asked for again until its pixels change.
        if (FailedRevision == Revision) {
            return nullptr;
        }
        Gpu = SDL_CreateTexture(static_cast<SDL_Renderer*>(renderer), SDL_PIXELFORMAT_RGBA32,
                                SDL_TEXTUREACCESS_STATIC, PixelWidth, PixelHeight);
        if (Gpu == nullptr) {
            // Remembering the revision also keeps the log to one entry per change instead of one
            // per frame.
            FailedRevision = Revision;
            ErrorLog::Instance().Write("Texture: cannot create " +
                                       (Name.empty() ? std::string("a texture") : Name) + ": " +
                                       SDL_GetError());
            return nullptr;
        }
        // A new copy holds no picture yet; 0 makes it differ from any non-zero revision, so
        // everything is uploaded below.
        GpuRevision = 0;
    }
    // The screen blends premultiplied colour, so the copy is premultiplied once here.
    const auto upload = [this](int firstRow, int endRow) {
        const std::size_t first = static_cast<std::size_t>(firstRow) * static_cast<std::size_t>(PixelWidth);
        const std::size_t end = static_cast<std::size_t>(endRow) * static_cast<std::size_t>(PixelWidth);
        std::vector<std::uint32_t> premultiplied(end - first);
        for (std::size_t i = first; i < end; ++i) {
            std::uint8_t bytes[4];
            std::memcpy(bytes, &Pixels[i], sizeof bytes);
            const unsigned alpha = bytes[3];
            for (int c = 0; c < 3; ++c) {
                // Adding 127 rounds to the nearest value: 3 at alpha 220 is 660 / 255 = 2.59 and
                // gives 3, where plain division gives 2. The result cannot exceed 255.
                bytes[c] = static_cast<std::uint8_t>((bytes[c] * alpha + 127) / 255);
            }
            std::memcpy(&premultiplied[i - first], bytes, sizeof bytes);
        }
        const SDL_Rect rows{0, firstRow, PixelWidth, endRow - firstRow};
        SDL_UpdateTexture(Gpu, &rows, premultiplied.data(), PixelWidth * 4);
    };
    // A changed revision sends the whole picture, dirty rows included; otherwise only the dirty
    // rows go. Filter is applied with the full upload only, so a new filter needs a new revision
    // to show.
    if (GpuRevision != Revision) {
        upload(0, PixelHeight);
        SDL_SetTextureScaleMode(Gpu,
                                Filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        GpuRevision = Revision;
    } else if (DirtyEndRow > DirtyFirstRow) {
        upload(DirtyFirstRow, DirtyEndRow);
    }
    DirtyFirstRow = DirtyEndRow = 0;
    return Gpu;
}

// Clearing the pointer lets GpuTexture build a new copy later, as the pixels in main memory are
// untouched.
void Texture::ReleaseGpu() {
    if (Gpu != nullptr) {
        SDL_DestroyTexture(Gpu);
        Gpu = nullptr;
    }
}

void Texture::ReleaseAllGpuCopies() {
    for (Texture* texture : LiveTextures()) {
        texture->ReleaseGpu();
    }
}

std::size_t Texture::LiveCount() {
    return LiveTextures().size();
}

// Region is in pixels: (16, 32, 16, 16) of a 64 by 64 texture gives (0.25, 0.5, 0.25, 0.25).
// Without a texture the whole unit square is returned.
Rect Sprite::UvRect() const {
    if (!Source) {
        return {0, 0, 1, 1};
    }
    const auto width = static_cast<float>(Source->Width());
    const auto height = static_cast<float>(Source->Height());
    return {Region.X / width, Region.Y / height, Region.Width / width, Region.Height / height};
}

// The texture must not be null. Its size and name are read before the pointer is moved into the
// sprite. The pivot is the middle: (16, 8) for 32 by 16 pixels.
Sprite Sprite::Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    Sprite sprite;
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    sprite.Region = {0, 0, width, height};
    sprite.Pivot = {width / 2, height / 2};
    sprite.PixelsPerUnit = pixelsPerUnit;
    sprite.Name = texture->Name;
    sprite.Source = std::move(texture);
    return sprite;
}

} // namespace Brindlemoor::Engine
