/*
 * Checks that pictures packed onto shared atlas pages keep their exact pixels, and what happens
 * when a page is full, too small or emptied. Each atlas is made with a page size and a limit on
 * pages, and placements stay valid through the handles Place returns. Pixels are compared one by
 * one against source pictures whose colours encode their position.
 */
#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Engine {
namespace {

// A picture whose every pixel differs, so that a misplaced row or column shows.
std::shared_ptr<Texture> Numbered(int width, int height) {
    auto picture = Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red carries x and green carries y in steps of 1/255, so pixels stay distinct up to
            // 256 by 256.
            picture->SetPixel(x, y, {static_cast<float>(x) / 255, static_cast<float>(y) / 255, 0.5F, 1});
        }
    }
    return picture;
}

TEST(TextureAtlas, PlacesPicturesExactlyWithTheirEdgesRepeatedAround) {
    TextureAtlas atlas(64, 2);
    auto first = Numbered(5, 3);
    auto second = Numbered(4, 6);
    auto a = atlas.Place(*first);
    auto b = atlas.Place(*second);
    ASSERT_EQ(a->Source(), b->Source()) << "small pictures share a page";
    for (const auto& [placed, picture] : {std::pair{a, first}, std::pair{b, second}}) {
        const Texture& page = *placed->Source();
        const Rect area = placed->Pixels();
        EXPECT_EQ(area.Width, static_cast<float>(picture->Width()));
        EXPECT_EQ(area.Height, static_cast<float>(picture->Height()));
        const int left = static_cast<int>(area.X);
        const int bottom = static_cast<int>(area.Y);
        // The loops run one pixel beyond the picture on each side. Clamping names the edge pixel
        // expected there: for a width of 5, x = -1 maps to 0 and x = 5 to 4. Without this border,
        // filtered drawing would mix in a neighbour's colours.
        for (int y = -1; y <= picture->Height(); ++y) {
            for (int x = -1; x <= picture->Width(); ++x) {
                const int sx = std::clamp(x, 0, picture->Width() - 1);
                const int sy = std::clamp(y, 0, picture->Height() - 1);
                ASSERT_EQ(page.GetPixel(left + x, bottom + y), picture->GetPixel(sx, sy)) << x << "," << y;
            }
        }
        const Rect uv = placed->Uv();
        EXPECT_FLOAT_EQ(uv.X * 64, area.X);
        EXPECT_FLOAT_EQ(uv.Height * 64, area.Height);
    }
}

TEST(TextureAtlas, ReusesAnEmptiedPageAndGivesTheRestTexturesOfTheirOwn) {
    TextureAtlas atlas(32, 1);
    auto picture = Numbered(14, 14);
    // With its border a 14 pixel picture takes 16 by 16, so four fill the only page of 32 exactly.
    auto a = atlas.Place(*picture);
    auto b = atlas.Place(*picture);
    auto c = atlas.Place(*picture);
    auto d = atlas.Place(*picture);
    EXPECT_EQ(a->Source(), d->Source());
    // The page is full and no more may be made: the next picture stands alone, and still shows.
    auto alone = atlas.Place(*picture);
    EXPECT_NE(alone->Source(), a->Source());
    EXPECT_EQ(alone->Uv(), (Rect{0, 0, 1, 1}));
    EXPECT_EQ(alone->Source()->GetPixel(13, 2), picture->GetPixel(13, 2));
    // Too large for a page: alone as well.
    auto large = atlas.Place(*Numbered(40, 3));
    EXPECT_EQ(large->Source()->Width(), 40);
    EXPECT_EQ(atlas.PageCount(), 1U);
    // The page is noted before its four pictures are given up. The two that stand alone are still
    // held, but they do not occupy it. The new picture is smaller, so it does not merely fit an
    // old slot.
    const auto page = a->Source();
    a.reset();
    b.reset();
    c.reset();
    d.reset();
    auto again = atlas.Place(*Numbered(12, 12));
    EXPECT_EQ(again->Source(), page) << "a page no picture uses starts again from empty";
}

TEST(TextureAtlas, KeepsASpriteLookingTheSame) {
    TextureAtlas atlas(64, 1);
    Sprite sprite = Sprite::Whole(Numbered(8, 6), 2);
    sprite.Region = {2, 1, 5, 4};
    sprite.Pivot = {1, 3};
    sprite.BorderLeft = 2;
    const Sprite kept = atlas.Keep(sprite);
    EXPECT_EQ(kept.Region.Width, 5);
    EXPECT_EQ(kept.Pivot, sprite.Pivot);
    EXPECT_EQ(kept.BorderLeft, 2);
    EXPECT_EQ(kept.PixelsPerUnit, 2);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The region may move to another place on the page, so each side is read from its own
            // corner: the kept region's, and (2, 1) in the source.
            EXPECT_EQ(kept.Source->GetPixel(static_cast<int>(kept.Region.X) + x,
                                            static_cast<int>(kept.Region.Y) + y),
                      sprite.Source->GetPixel(2 + x, 1 + y));
        }
    }
}

} // namespace
} // namespace Brindlemoor::Engine
