#pragma once
// Many small pictures on a few large textures, so that the interface's texts and frames, drawn one
// after another, go to the screen in one call instead of one each.
//
// Each picture gets a rectangle of a page with its edge pixels repeated once around it, so that a
// picture drawn smaller or larger samples exactly what it would as a texture of its own. A placed
// picture keeps its rectangle while its handle lives; a page whose pictures are all gone is emptied
// and filled again. A picture too large for a page, or one that finds no room, gets a texture of
// its own: a handle always shows the picture. Like all drawing, it is used from the main thread only.
//
//     auto placed = TextureAtlas::Interface().Place(*surface);
//     list.AddQuad(placed->Source().get(), local, placed->Uv(), transform, tint, state);

#include "engine/render/Texture.h"

#include <memory>
#include <vector>

struct SDL_Surface;

namespace Brindlemoor::Engine {

// A picture's place: the texture it lies on and its rectangle there, in pixels from the bottom-left.
class AtlasRegion {
public:
    AtlasRegion(std::shared_ptr<Texture> page, Rect pixels, std::shared_ptr<int> pageLive);
    ~AtlasRegion();
    AtlasRegion(const AtlasRegion&) = delete;
    AtlasRegion& operator=(const AtlasRegion&) = delete;

    [[nodiscard]] const std::shared_ptr<Texture>& Source() const { return PageTexture; }
    [[nodiscard]] const Rect& Pixels() const { return Area; }
    // The rectangle as texture coordinates 0..1.
    [[nodiscard]] Rect Uv() const;

private:
    std::shared_ptr<Texture> PageTexture;
    Rect Area;
    std::shared_ptr<int> PageLive; // none for a picture on a texture of its own
};

class TextureAtlas {
public:
    // The atlas shared by the interface's texts and the theme's frames.
    static TextureAtlas& Interface();

    explicit TextureAtlas(int pageSize = 1024, int maxPages = 8);
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies the picture onto a page (a surface of any pixel format).
    [[nodiscard]] std::shared_ptr<AtlasRegion> Place(SDL_Surface& surface);
    [[nodiscard]] std::shared_ptr<AtlasRegion> Place(const Texture& picture);
    // The sprite's picture moved onto a page for good, keeping its pivot, density and borders.
    [[nodiscard]] Sprite Keep(const Sprite& sprite);

    [[nodiscard]] std::size_t PageCount() const { return Pages.size(); }

private:
    struct Shelf {
        int Y;
        int Height;
        int NextX;
    };
    struct Page {
        std::shared_ptr<Texture> Pixels;
        std::vector<Shelf> Shelves;
        int NextShelfY = 0;
        std::shared_ptr<int> Live = std::make_shared<int>(0);
    };
    // `rgba` top row first, `rowPixels` apart.
    std::shared_ptr<AtlasRegion> PlacePixels(const std::uint32_t* rgba, int width, int height, int rowPixels);
    static bool Fit(Page& page, int width, int height, int& x, int& y, int pageSize);

    int PageSize;
    int MaxPages;
    std::vector<Page> Pages;
    std::vector<std::shared_ptr<AtlasRegion>> Kept;
};

} // namespace Brindlemoor::Engine
