/*
 * Packs pictures onto shared pages in shelves. Both Place overloads and Keep reduce their input to
 * rows of 32-bit pixels for PlacePixels, which asks Fit for a slot, copies the picture in and
 * returns a region. A region raises its page's live count while it exists, and PlacePixels empties
 * a page only at a count of zero. Keep stores its regions in the atlas, so their pages are never
 * emptied.
 */
#include "engine/render/Atlas.h"

#include "support/ErrorLog.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Brindlemoor::Engine {

// The counter is shared with the page, so the destructor can lower it even when the page record is
// gone. Copying is deleted, which pairs each increment with one decrement.
AtlasRegion::AtlasRegion(std::shared_ptr<Texture> page, Rect pixels, std::shared_ptr<int> pageLive)
    : PageTexture(std::move(page)), Area(pixels), PageLive(std::move(pageLive)) {
    if (PageLive) {
        ++*PageLive;
    }
}

AtlasRegion::~AtlasRegion() {
    if (PageLive) {
        --*PageLive;
    }
}

Rect AtlasRegion::Uv() const {
    const auto width = static_cast<float>(PageTexture->Width());
    const auto height = static_cast<float>(PageTexture->Height());
    return {Area.X / width, Area.Y / height, Area.Width / width, Area.Height / height};
}

TextureAtlas& TextureAtlas::Interface() {
    // Never destroyed: texts and frames held by static objects may outlive it otherwise.
    static auto* atlas = new TextureAtlas();
    return *atlas;
}

// A limit of zero pages or fewer gives each picture a texture of its own.
TextureAtlas::TextureAtlas(int pageSize, int maxPages)
    : PageSize(std::max(pageSize, 16)), MaxPages(maxPages) {}

std::shared_ptr<AtlasRegion> TextureAtlas::Place(SDL_Surface& surface) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (converted == nullptr) {
        ErrorLog::Instance().Write(std::string("Texture: cannot convert a surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_LockSurface(converted);
    // The pitch is in bytes and may include padding, so the row step comes from it and not from
    // the width.
    auto placed = PlacePixels(static_cast<const std::uint32_t*>(converted->pixels), converted->w,
                              converted->h, converted->pitch / 4);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return placed;
}

std::shared_ptr<AtlasRegion> TextureAtlas::Place(const Texture& picture) {
    return PlacePixels(picture.RawPixels().data(), picture.Width(), picture.Height(), picture.Width());
}

Sprite TextureAtlas::Keep(const Sprite& sprite) {
    // A moved sprite is drawn with its page's filter, so one whose source is not linear stays
    // where it is.
    if (!sprite.IsValid() || sprite.Source->Filter != TextureFilter::Linear) {
        return sprite;
    }
    const Texture& source = *sprite.Source;
    const int left = static_cast<int>(sprite.Region.X);
    const int width = static_cast<int>(sprite.Region.Width);
    const int height = static_cast<int>(sprite.Region.Height);
    // Regions count from the bottom, rows from the top: in a source 100 high, a region at Y 10 of
    // height 30 starts at row 60.
    const int top = source.Height() - static_cast<int>(sprite.Region.Y) - height;
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > source.Width()) {
        return sprite;
    }
    const auto pixels = source.RawPixels();
    auto placed = PlacePixels(pixels.data() + static_cast<std::ptrdiff_t>(top) * source.Width() + left, width,
                              height, source.Width());
    // Holding the region keeps the page's live count above zero. Each call takes a new place, even
    // for a sprite kept before.
    Kept.push_back(placed);
    Sprite moved = sprite;
    moved.Source = placed->Source();
    moved.Region = placed->Pixels();
    return moved;
}

bool TextureAtlas::Fit(Page& page, int width, int height, int& x, int& y, int pageSize) {
    // The lowest shelf that takes the picture without wasting more than half its own height.
    for (Shelf& shelf : page.Shelves) {
        // For a height of 20, shelves from 20 to 32 pixels high qualify; a taller one is passed
        // over.
        if (shelf.Height >= height && shelf.Height <= height + height / 2 + 2 &&
            shelf.NextX + width <= pageSize) {
            x = shelf.NextX;
            y = shelf.Y;
            shelf.NextX += width;
            return true;
        }
    }
    // Only the height is checked for a new shelf, so the caller must pass a width that fits the
    // page. PlacePixels does, by its limit of half a page.
    if (page.NextShelfY + height > pageSize) {
        return false;
    }
    page.Shelves.push_back({page.NextShelfY, height, width});
    x = 0;
    y = page.NextShelfY;
    page.NextShelfY += height;
    return true;
}

std::shared_ptr<AtlasRegion> TextureAtlas::PlacePixels(const std::uint32_t* rgba, int width, int height,
                                                       int rowPixels) {
    // The slot holds the picture and a one-pixel frame of its repeated edge.
    const int slotWidth = width + 2;
    const int slotHeight = height + 2;
    int x = 0;
    int y = 0;
    Page* chosen = nullptr;
    // On a 1024-pixel page the largest picture is 510 a side, as its frame makes the slot 512.
    // Empty pictures are kept off the pages too.
    const bool small = width > 0 && height > 0 && slotWidth <= PageSize / 2 && slotHeight <= PageSize / 2;
    if (small) {
        for (Page& page : Pages) {
            if (Fit(page, slotWidth, slotHeight, x, y, PageSize)) {
                chosen = &page;
                break;
            }
        }
        // A page no picture uses any more starts again from empty.
        for (auto it = Pages.begin(); chosen == nullptr && it != Pages.end(); ++it) {
            if (*it->Live == 0) {
                // Only the shelf records are reset; old pixels stay until new slots overwrite
                // them.
                it->Shelves.clear();
                it->NextShelfY = 0;
                if (Fit(*it, slotWidth, slotHeight, x, y, PageSize)) {
                    chosen = &*it;
                }
            }
        }
        if (chosen == nullptr && static_cast<int>(Pages.size()) < MaxPages) {
            // Growing the vector can move its pages, so a pointer to a page is taken only after
            // this.
            Page& page = Pages.emplace_back();
            page.Pixels = Texture::Create(PageSize, PageSize);
            page.Pixels->Name = "interface atlas";
            if (Fit(page, slotWidth, slotHeight, x, y, PageSize)) {
                chosen = &page;
            }
        }
    }
    if (chosen == nullptr) {
        auto alone = Texture::Create(width, height);
        alone->WritePixels(0, 0, width, height, rgba, rowPixels);
        return std::make_shared<AtlasRegion>(
            alone, Rect{0, 0, static_cast<float>(alone->Width()), static_cast<float>(alone->Height())},
            nullptr);
    }
    // The slot's rows, the first and last row and column repeating the picture's edge.
    std::vector<std::uint32_t> slot(static_cast<std::size_t>(slotWidth) *
                                    static_cast<std::size_t>(slotHeight));
    for (int row = 0; row < slotHeight; ++row) {
        // For a height of 3, slot rows 0 to 4 read picture rows 0, 0, 1, 2, 2.
        const int from = std::clamp(row - 1, 0, height - 1);
        const std::uint32_t* source = rgba + static_cast<std::ptrdiff_t>(from) * rowPixels;
        std::uint32_t* target = slot.data() + static_cast<std::ptrdiff_t>(row) * slotWidth;
        std::memcpy(target + 1, source, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
        target[0] = source[0];
        target[slotWidth - 1] = source[width - 1];
    }
    chosen->Pixels->WritePixels(x, y, slotWidth, slotHeight, slot.data(), slotWidth);
    // Regions count from the bottom-left corner; the page's rows from the top.
    const Rect area{static_cast<float>(x + 1), static_cast<float>(PageSize - (y + 1) - height),
                    static_cast<float>(width), static_cast<float>(height)};
    return std::make_shared<AtlasRegion>(chosen->Pixels, area, chosen->Live);
}

} // namespace Brindlemoor::Engine
