/*
 * Checks how a DrawList turns rectangles, quads and sprites into vertices, indices and sorted
 * commands, and how a Texture stores its pixels. Each drawing test fills a fresh list and reads
 * the result straight from it, so nothing has to reach a screen. The counts follow from a quad
 * having four vertices and six indices.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Engine {
namespace {

TEST(DrawList, SortsWorldThenInterfaceBySortingOrderThenOrderAdded) {
    DrawList list;
    const Affine none;
    auto texture = Texture::Create(2, 2);
    // Each call gets a distinct texture or state so that none is merged into its neighbour.
    list.AddRect({0, 0, 1, 1}, none, Color::White(), {.Space = DrawSpace::Interface, .SortingOrder = 0});
    list.AddRect({0, 0, 1, 1}, none, Color::White(), {.SortingOrder = 5});
    list.AddQuad(texture.get(), {0, 0, 1, 1}, {0, 0, 1, 1}, none, Color::White(), {.SortingOrder = -3});
    list.AddRect({0, 0, 1, 1}, none, Color::White(), {.SortingOrder = 5, .Lit = false});
    list.AddRect({0, 0, 1, 1}, none, Color::White(), {.Space = DrawSpace::Interface, .SortingOrder = -1});
    std::vector<std::uint32_t> order;
    // Sequence counts the commands from 0 in the order added. The world comes first: -3 is command
    // 2, and the two at 5 keep their order as 1 and 3. The interface follows, with -1 as command 4
    // and 0 as command 0.
    for (const DrawCommand* command : list.Sorted()) {
        order.push_back(command->Sequence);
    }
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 1, 3, 4, 0}));
    EXPECT_FALSE(list.Commands()[0].State.Lit) << "the interface is never lit";
}

TEST(DrawList, MergesNeighboursThatShareTextureAndState) {
    DrawList list;
    const Affine none;
    for (int i = 0; i < 3; ++i) {
        list.AddRect({static_cast<float>(i), 0, 1, 1}, none, Color::White(), {.SortingOrder = 1});
    }
    list.AddRect({0, 0, 1, 1}, none, Color::White(), {.SortingOrder = 2});
    // Three rectangles in one command give 3 x 6 = 18 indices. The fourth differs only in sorting
    // order, which is enough to start a new command.
    ASSERT_EQ(list.Commands().size(), 2U);
    EXPECT_EQ(list.Commands()[0].IndexCount, 18U);
}

TEST(DrawList, PremultipliesTintAndPlacesByTransform) {
    DrawList list;
    list.AddRect({0, 0, 1, 1}, Affine::Compose({10, 0}, 90, {2, 2}), {1, 0.5F, 0, 0.5F}, {});
    const auto& points = list.Vertices();
    ASSERT_EQ(points.size(), 4U);
    // The colour parts are multiplied by the alpha of 0.5 and the alpha itself is kept: green 0.5
    // becomes 0.25.
    EXPECT_FLOAT_EQ(points[0].Premultiplied.R, 0.5F);
    EXPECT_FLOAT_EQ(points[0].Premultiplied.G, 0.25F);
    EXPECT_FLOAT_EQ(points[0].Premultiplied.A, 0.5F);
    // (1, 0) turned a quarter left and doubled lands at (10, 2).
    EXPECT_NEAR(points[1].Position.X, 10, 1e-5);
    EXPECT_NEAR(points[1].Position.Y, 2, 1e-5);
}

TEST(DrawList, NineSliceKeepsCornersAndStretchesTheMiddle) {
    DrawList list;
    Sprite sprite = Sprite::Whole(Texture::Create(30, 30), 10);
    sprite.BorderLeft = sprite.BorderRight = sprite.BorderBottom = sprite.BorderTop = 10;
    list.AddSprite(sprite, {}, Color::White(), {}, Vec2{8, 4});
    const auto& points = list.Vertices();
    // Four columns by four rows make 16 points, and nine cells of six indices make 54.
    ASSERT_EQ(points.size(), 16U);
    EXPECT_EQ(list.Indices().size(), 54U);
    // Corners 1 unit (10 px at 10 px a unit) wide, around the centre pivot.
    EXPECT_FLOAT_EQ(points[0].Position.X, -4);
    // The 8 x 4 size spans -4 to 4 and -2 to 2, so the columns lie at -4, -3, 3 and 4. Point 4
    // opens the second row, one unit up from -2.
    EXPECT_FLOAT_EQ(points[1].Position.X, -3);
    EXPECT_FLOAT_EQ(points[2].Position.X, 3);
    EXPECT_FLOAT_EQ(points[4].Position.Y, -1);
    EXPECT_NEAR(points[1].Uv.X, 1.0 / 3, 1e-6);
}

TEST(Texture, RowZeroIsTheBottomRowAndRowsReadBack) {
    auto texture = Texture::Create(3, 2);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(2, 1, {0, 0, 1, 0.5F});
    texture->SetPixel(5, 5, {1, 1, 1, 1}); // outside: ignored
    // Memory runs top row first, as image files do: the bottom-left pixel is the first of the last row.
    const auto raw = texture->RawPixels();
    // The texture is three wide, so index 3 opens the second row in memory; red is in the lowest
    // byte.
    EXPECT_EQ(raw[3] & 0xFFU, 255U);
    const auto bottom = texture->ReadRow(0);
    ASSERT_EQ(bottom.size(), 3U);
    EXPECT_EQ(bottom[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(bottom[2], Color::Clear());
    EXPECT_NEAR(texture->GetPixel(2, 1).A, 0.5F, 1.0F / 255);
    EXPECT_EQ(texture->GetPixel(-1, 0), Color::Clear());
    // A row outside gives an empty result, whereas a pixel outside reads as clear.
    EXPECT_TRUE(texture->ReadRow(2).empty());
}

} // namespace
} // namespace Brindlemoor::Engine
