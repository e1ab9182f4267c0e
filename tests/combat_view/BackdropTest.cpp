// The backdrop's tile layers and falling items, on the hand-drawn corridor of the stage fixture.

#include "StageFixture.h"
#include "combat_view/backdrop/AnimatedBackgroundItems.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Brindlemoor::Testing {
namespace {

using GameObjects::CombatScene::BackgroundTileGameObject;
using GameObjects::CombatScene::BackgroundTileLayerGameObject;
using Simulation::TimeOfDay;
using Simulation::Maps::TerrainLayer;
using Simulation::Maps::TerrainStrip;

// Screen units per corridor unit for a layer of scroll speed 1. A layer at half speed moves 0.5 *
// 0.89 = 0.445 for each unit the hero walks.
constexpr float Factor = 0.89F;

float Left(const BackgroundTileGameObject& tile) {
    return tile.CentreX() - tile.Width() / 2;
}
float Right(const BackgroundTileGameObject& tile) {
    return tile.CentreX() + tile.Width() / 2;
}
// Anything that is not a wall, a passage or a piece joined to one belongs to the repeating row.
// Spacers count as plain, because they take up room in the row.
bool IsPlain(const BackgroundTileGameObject& tile) {
    const auto& s = *tile.Strip;
    return !s.IsWall && !s.IsWalkwayUp && !s.IsWalkwayDown && !s.JoinsToWalkwayUp && !s.JoinsToWalkwayDown;
}

// The plain tiles of the row, in list order, checked to join up with the overlap.
std::vector<BackgroundTileGameObject*> Row(const BackgroundTileLayerGameObject& layer) {
    std::vector<BackgroundTileGameObject*> row;
    for (const auto& handle : layer.BackgroundTiles) {
        if (IsPlain(*handle)) {
            row.push_back(handle.Get());
        }
    }
    // Neighbours must overlap by 0.02. The check relies on the list running from left to right,
    // and a row of one tile or none has nothing to compare.
    for (std::size_t i = 1; i < row.size(); ++i) {
        EXPECT_NEAR(Left(*row[i]), Right(*row[i - 1]) - 0.02F, 1e-3F) << "tile " << i;
    }
    return row;
}

// Compared before and after scrolling to tell newly made tiles from reused ones, which works only
// if hidden tiles are counted as well.
std::size_t LiveTiles() {
    return Engine::Runtime::Instance().Current()->FindObjectsOfType<BackgroundTileGameObject>(true).size();
}

class BackdropTest : public StageTest {};

TEST_F(BackdropTest, TheGroundIsLaidWithWallsBeyondTheCorridorsEndsAndAPieceAtEachPassage) {
    // The second argument is the layer's base drawing order; the row's tiles are spread over 40 to
    // 48 below.
    auto& ground = StartLayer(4, 40);
    const auto& tiles = ground.BackgroundTiles;
    ASSERT_GE(tiles.size(), 6U);
    EXPECT_EQ(ground.Walls, (std::vector<float>{30, 190}));
    EXPECT_EQ(ground.WalkwaysUp, (std::vector<float>{UpPassage}));
    EXPECT_EQ(ground.WalkwaysDown, (std::vector<float>{DownPassage}));

    // Walls first, one width beyond each end, anchored in the maze.
    ASSERT_TRUE(tiles[0]->Strip->IsWall && tiles[1]->Strip->IsWall);
    EXPECT_NEAR(tiles[0]->CentreX(), Factor * (30 - HeroStart) - tiles[0]->Width(), 1e-3F);
    EXPECT_NEAR(tiles[1]->CentreX(), Factor * (190 - HeroStart) + tiles[1]->Width(), 1e-3F);
    // Walls are drawn in front of the row, whose order goes no higher than 48.
    EXPECT_GE(tiles[0]->SpriteRenderer->SortingOrder, 90);
    // Then the passages, "up" before "down", centred on their cells.
    ASSERT_TRUE(tiles[2]->Strip->IsWalkwayUp && tiles[3]->Strip->IsWalkwayDown);
    EXPECT_NEAR(tiles[2]->CentreX(), Factor * (UpPassage - HeroStart), 1e-3F);
    // Passages remember their corridor position, while plain tiles have none, as the loop below
    // checks.
    EXPECT_EQ(tiles[3]->TransformedPosition, DownPassage);
    // Then the plain row from -11.25 past 11.25.
    const auto row = Row(ground);
    // Two walls and two passages come first, so the plain row must be everything after them.
    ASSERT_EQ(row.size(), tiles.size() - 4);
    EXPECT_NEAR(Left(*row.front()), -11.25F, 1e-3F);
    EXPECT_GE(Right(*row.back()), 11.25F);
    for (const auto* tile : row) {
        EXPECT_FALSE(tile->TransformedPosition);
        EXPECT_GE(tile->SpriteRenderer->SortingOrder, 40);
        EXPECT_LE(tile->SpriteRenderer->SortingOrder, 48);
    }
}

TEST_F(BackdropTest, WalkingScrollsTheRowByTheLayersSpeedWhileWallsAndPassagesKeepTheirPlaceInTheMaze) {
    auto& hills = StartLayer(3);
    auto& first = *Row(hills).front();
    const float start = first.CentreX();
    // The hero moves first and the layer is then told the same distance; the tests keep the two in
    // step, because fixed pieces are checked against the hero's position.
    Walk(2);
    hills.ScrollBackground(2);
    EXPECT_NEAR(first.CentreX(), start - 0.5F * 2 * Factor, 1e-4F) << "layer 3 scrolls at half speed";

    auto& ground = StartLayer(4);
    // Index 2 is the "up" passage, after the two walls.
    BackgroundTileGameObject& passage = *ground.BackgroundTiles[2];
    // Thirty steps of 1.5 move the row about 40 screen units, well over the 22.5 it covers at
    // first, so new tiles must be laid for the band to stay covered.
    for (int i = 0; i < 30; ++i) {
        Walk(1.5F);
        ground.ScrollBackground(1.5F);
        EXPECT_NEAR(passage.CentreX(), Factor * (UpPassage - World->Hero->TransformedPosition), 1e-3F);
        const auto row = Row(ground);
        ASSERT_FALSE(row.empty());
        EXPECT_LE(Left(*row.front()), -9.0F) << "the band stays covered, step " << i;
        EXPECT_GE(Right(*row.back()), 9.0F) << "step " << i;
    }
}

TEST_F(BackdropTest, TilesThatLeaveTheViewAreHiddenOneAFrameAndReusedOnTheirSide) {
    auto& ground = StartLayer(4);
    // Counted before any scrolling, as the base for seeing that the walk forward makes new tiles.
    const std::size_t created = LiveTiles();
    std::size_t hiddenBefore = 0;
    for (int i = 0; i < 40; ++i) {
        Walk(1);
        ground.ScrollBackground(1);
        // Hiding is spread over calls: however many tiles are out of view, the hidden list may
        // grow by one a call at most.
        EXPECT_LE(ground.DeactivatedTiles.size(), hiddenBefore + 1) << "at most one a call";
        hiddenBefore = ground.DeactivatedTiles.size();
        for (const auto& hidden : ground.DeactivatedTiles) {
            EXPECT_FALSE(hidden->GetNode().IsActive());
        }
    }
    ASSERT_FALSE(ground.DeactivatedTiles.empty());
    const std::size_t afterForward = LiveTiles();
    EXPECT_GT(afterForward, created);
    // Walking back lays tiles on the left from those that left on the left: nothing new is made.
    const std::size_t hidden = ground.DeactivatedTiles.size();
    Walk(-1);
    ground.ScrollBackground(-1);
    Walk(-1);
    ground.ScrollBackground(-1);
    EXPECT_EQ(LiveTiles(), afterForward);
    // Over the two calls back the hidden list may grow by one tile at most.
    EXPECT_LT(ground.DeactivatedTiles.size(), hidden + 2);
}

TEST_F(BackdropTest, SpacersTakeTheirPlaceInTheRowButAreHidden) {
    // Each strip needs a time of day here, since one without it is never chosen and the row would
    // lack it.
    UseTerrain({{.Strips = {{.Filename = "3_0", .TimeOfDay = static_cast<TimeOfDay>(63), .IsSpacer = true},
                            {.Filename = "3_1", .TimeOfDay = static_cast<TimeOfDay>(63)}},
                 .ScrollSpeed = 0.5F}});
    auto& layer = StartLayer(0);
    int spacers = 0;
    for (auto* tile : Row(layer)) {
        // A spacer only has its renderer switched off; it still has a width, and `Row` has already
        // checked that its neighbours join up with it.
        EXPECT_EQ(tile->SpriteRenderer->IsEnabled(), !tile->Strip->IsSpacer);
        spacers += tile->Strip->IsSpacer ? 1 : 0;
    }
    // Strips are picked by chance, so this makes sure that the loop really met a spacer.
    EXPECT_GT(spacers, 0);
}

TEST_F(BackdropTest, AForegroundLayerFadesNearTheMiddleOfTheScreen) {
    auto& front = StartLayer(5);
    for (const auto& tile : front.BackgroundTiles) {
        const float x = std::fabs(tile->CentreX());
        // Opacity depends on the distance from the middle: 0.5 at the centre, 0.75 at 2 units and
        // full from 4 units outwards, with no jump at the edge.
        EXPECT_FLOAT_EQ(tile->SpriteRenderer->Tint.A, x >= 4 ? 1 : 0.5F + x * 0.125F) << x;
    }
}

TEST_F(BackdropTest, StripsAreChosenByTimeOfDayKeyAndDistanceFromAnUpPassage) {
    Quest->Availability.QuestLocation = Simulation::QuestLocation::Cave;
    // Place and time are set before the layer starts, because the tiles are picked while it is
    // being laid.
    Quest->TimeOfDay = TimeOfDay::Midnight;
    for (auto* tile : Row(StartLayer(0))) {
        EXPECT_TRUE(tile->Strip->Filename.ends_with("_n")) << tile->Strip->Filename;
    }

    struct Case {
        std::string Key;
        float MinimumDistance;
        bool KeyedOrLimitedSeen;
    };
    // The row spans corridor positions 37 to 63; the up passage is at 110.
    const Case cases[] = {
        {"Madrid", 0, true}, {"Paris", 0, false}, {"Madrid", 80, false}, {"Madrid", 40, true}};
    // The row lies 47 to 73 units from the up passage. A minimum of 40 therefore allows the keyed
    // strip everywhere, 80 allows it nowhere, and a quest key that is not in its list rules it out
    // at any distance.
    for (const Case& c : cases) {
        UseTerrain(
            {{.Strips = {{.Filename = "3_2", .TimeOfDay = static_cast<TimeOfDay>(63)},
                         {.Filename = "3_1",
                          .TimeOfDay = static_cast<TimeOfDay>(63),
                          .Probability = 5,
                          .AvailabilityKeys = {"Madrid"},
                          .MinimumDistanceFromWalkwayUp = c.MinimumDistance},
                         {.Filename = "4_1", .TimeOfDay = static_cast<TimeOfDay>(63), .IsWall = true},
                         {.Filename = "4_4", .TimeOfDay = static_cast<TimeOfDay>(63), .IsWalkwayUp = true},
                         {.Filename = "4_3", .TimeOfDay = static_cast<TimeOfDay>(63), .IsWalkwayDown = true},
                         {.Filename = "3_3"}},
              .ScrollSpeed = 1}});
        Quest->Availability.Key = c.Key;
        Quest->TimeOfDay = TimeOfDay::Dusk;
        bool seen = false;
        // Each case starts a fresh layer, so the strips laid come from this case's terrain, key
        // and time.
        for (auto* tile : Row(StartLayer(0))) {
            seen = seen || tile->Strip->Filename == "3_1";
            EXPECT_NE(tile->Strip->Filename, "3_3") << "a strip without a time of day is never chosen";
        }
        EXPECT_EQ(seen, c.KeyedOrLimitedSeen) << c.Key << " " << c.MinimumDistance;
    }
}

TEST_F(BackdropTest, JoinedPiecesStandBeforeUpPassagesAndMoveWithTheirLayer) {
    UseTerrain({{.Strips = {{.Filename = "3_1", .TimeOfDay = static_cast<TimeOfDay>(63)},
                            {.Filename = "3_5",
                             .TimeOfDay = static_cast<TimeOfDay>(63),
                             .JoinsToWalkwayUp = true,
                             .OffsetX = -2.4F}},
                 .ScrollSpeed = 0.5F}});
    auto& layer = StartLayer(0);
    // Joined pieces are listed after the plain row, so this one is the last.
    BackgroundTileGameObject& joined = *layer.BackgroundTiles.back();
    ASSERT_TRUE(joined.Strip->JoinsToWalkwayUp);
    // The parallax distance is scaled by the layer's speed, but the strip's offset is added in
    // plain screen units.
    EXPECT_NEAR(joined.CentreX(), 0.5F * Factor * (UpPassage - HeroStart) - 2.4F, 1e-3F);
    // It has no fixed corridor position, so it moves with the row's scrolling, unlike the passage
    // it stands by.
    EXPECT_FALSE(joined.TransformedPosition);
    const float start = joined.CentreX();
    for (int i = 0; i < 20; ++i) {
        Walk(5);
        layer.ScrollBackground(5);
    }
    // Twenty steps of 5 add up to 100 corridor units, or 44.5 on the screen. The tolerance is
    // wider than elsewhere because rounding builds up over the steps.
    EXPECT_NEAR(joined.CentreX(), start - 0.5F * 100 * Factor, 1e-2F);
    EXPECT_TRUE(joined.GetNode().IsActive()) << "joined pieces are never hidden by scrolling";
    EXPECT_FALSE(Row(layer).empty());
}

TEST_F(BackdropTest, ACentredLayerHasOneTileAtTheMiddle) {
    UseTerrain({{.Strips = {{.Filename = "0_1", .TimeOfDay = static_cast<TimeOfDay>(63)}},
                 .IsCenteredBackground = true}});
    auto& layer = StartLayer(0);
    // One tile is laid in the middle, with no row around it to cover the band.
    ASSERT_EQ(layer.BackgroundTiles.size(), 1U);
    EXPECT_FLOAT_EQ(layer.BackgroundTiles.front()->CentreX(), 0);
}

TEST_F(BackdropTest, ALayerWithNothingToLayStaysEmptyAndUnsubscribed) {
    for (const int layerNumber : {6, 9}) {
        Quest->Availability.QuestLocation = Simulation::QuestLocation::Cave;
        auto& layer = StartLayer(layerNumber);
        // Scrolling and updating an empty layer must do nothing and must not lay tiles late.
        layer.ScrollBackground(3);
        layer.OrderedUpdate(0.016F);
        EXPECT_TRUE(layer.BackgroundTiles.empty()) << layerNumber;
        EXPECT_EQ(LiveTiles(), 0U);
        // With no tiles to replace, the layer must not listen for plane changes.
        EXPECT_FALSE(World->PlaneChanged.HasHandlers());
    }
}

TEST_F(BackdropTest, APlaneChangeThrowsTheTilesAwayAndLaysTheNewCorridor) {
    auto& ground = StartLayer(4);
    // The handles are copied first, because the layer's own list is refilled when the plane
    // changes.
    std::vector<Engine::Handle<BackgroundTileGameObject>> old(ground.BackgroundTiles.begin(),
                                                              ground.BackgroundTiles.end());
    // The hero now stands in a corridor without side passages.
    Quest->Maze->ThickCells[5][2] = Simulation::Maze::Wall;
    Quest->Maze->ThickCells[7][4] = Simulation::Maze::Wall;
    // Raised by hand after the maze is edited, so the layer reads the new cells when it lays its
    // tiles again.
    World->PlaneChanged.Raise(*World);
    for (const auto& tile : old) {
        // Destruction is only marked at this point; the old tiles still exist until the game
        // steps.
        EXPECT_TRUE(tile->GetNode().IsDestroying());
    }
    EXPECT_TRUE(ground.WalkwaysUp.empty());
    EXPECT_TRUE(ground.BackgroundTiles[0]->Strip->IsWall && ground.BackgroundTiles[1]->Strip->IsWall);
    // Without passages the plain row starts right after the two walls.
    EXPECT_TRUE(IsPlain(*ground.BackgroundTiles[2]));
    // The step completes the destruction, after which only the new tiles may be left.
    Game().Step();
    EXPECT_EQ(LiveTiles(), ground.BackgroundTiles.size());
}

TEST_F(BackdropTest, AMissingTileSpriteIsReportedWithItsPath) {
    // The weight of 1000 makes the missing strip almost certain to be picked, so the fault shows
    // up while the layer is laid.
    UseTerrain({{.Strips = {{.Filename = "0_1", .TimeOfDay = static_cast<TimeOfDay>(63)},
                            {.Filename = "no_such_tile",
                             .TimeOfDay = static_cast<TimeOfDay>(63),
                             .Probability = 1000}},
                 .ScrollSpeed = 0.25F}});
    // Expected reports are registered before the layer starts, since they come up while it is
    // being created.
    Game().ExpectMissingAsset("Images/ScrollingBackgrounds/Forest/no_such_tile");
    Game().ExpectLog(
        "Could not find background tile sprite with name: Images/ScrollingBackgrounds/Forest/no_such_tile");
    Game().ExpectLog("BackgroundTileLayerGameObject.OnCreated");
    auto& layer = StartLayer(0);
    Game().Step();
    for (const auto& tile : layer.BackgroundTiles) {
        // The strip without a sprite leaves no tile behind, only those of the good strip.
        EXPECT_EQ(tile->Strip->Filename, "0_1");
    }
}

// ---- falling items ----

using GameObjects::CombatScene::AnimatedBackgroundItems::AnimatedBackgroundItemGameObject;
using GameObjects::CombatScene::AnimatedBackgroundItems::AshBackgroundItemGameObject;
using GameObjects::CombatScene::AnimatedBackgroundItems::FallingBackgroundItemGameObject;

class FallingItemTest : public StageTest {};

TEST_F(FallingItemTest, ALayerSpawnsItsItemsAtTheirChanceWithARotatingOrderAndTheirScale) {
    UseTerrain({{.Strips = {{.Filename = "0_1", .TimeOfDay = static_cast<TimeOfDay>(63)}},
                 .AnimatedItems = {{.Filename = "Cave/falling_item_0",
                                    .Probability = 1,
                                    .ScaleFactor = {0.5F, 0.25F},
                                    .OrderAddition = 30},
                                   {.Filename = "Cave/falling_item_1", .Probability = 0}},
                 .ScrollSpeed = 0.25F}});
    auto& layer = StartLayer(0, 100);
    for (int i = 0; i < 10; ++i) {
        // A frame time of 0 still spawns, so the chance counts per call and not per second.
        layer.OrderedUpdate(0);
    }
    const auto items =
        Engine::Runtime::Instance().Current()->FindObjectsOfType<FallingBackgroundItemGameObject>();
    ASSERT_EQ(items.size(), 10U) << "chance 1 spawns each call, chance 0 never";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The order is base plus addition plus a counter that wraps after nine: 130 to 138, then
        // 130 again for the tenth item.
        EXPECT_EQ(items[i]->SpriteRenderer->SortingOrder, 100 + 30 + static_cast<int>(i % 9));
        EXPECT_EQ(items[i]->GetNode().LocalScale, (Engine::Vec2{0.5F, 0.25F}));
        // An item keeps its own corridor position, and its place on screen follows from it: 0.25 *
        // 0.89 = 0.2225 units for each corridor unit from the hero.
        EXPECT_NEAR(items[i]->GetNode().LocalPosition.X,
                    0.25F * Factor * (items[i]->QuestPosition - HeroStart), 1e-3F);
    }
}

TEST_F(FallingItemTest, AnItemFallsByItsVelocityEachFrameHoldsItsParallaxPlaceAndGoesAtItsEnd) {
    StartScene();
    TerrainLayer layer{.ScrollSpeed = 0.5F};
    Simulation::Maps::TerrainAnimatedItem entry{.ScaleFactor = {1, 0.5F}};
    auto& node = Engine::Runtime::Instance().Current()->Root().AddChild("Drip");
    auto& item = node.Add<FallingBackgroundItemGameObject>();
    // Equal limits pin the random choice to one value, so the numbers below can be worked out by
    // hand.
    item.MinStartX = item.MaxStartX = 2;
    item.MinStartY = item.MaxStartY = 4;
    item.MaxStartY = 4.5F;
    item.MinStartY = 4;
    item.MinAcceleration = item.MaxAcceleration = -1;
    item.MinEndY = item.MaxEndY = 3.9F;
    item.Initialize(layer, entry, 0);
    // The start height was drawn between 4 and 4.5; it is set here so that the fall begins at a
    // known place.
    node.LocalPosition.Y = 4.2F;
    item.Step(0.1F);
    EXPECT_NEAR(node.LocalPosition.Y, 4.2F - 0.05F, 1e-5F) << "velocity -1 x 0.5 x 0.1, added once";
    item.Step(0.1F);
    EXPECT_NEAR(node.LocalPosition.Y, 4.2F - 0.05F - 0.1F, 1e-5F)
        << "the velocity grows, the frame time does not scale it";
    Walk(4);
    // Even with no frame time the item falls by its current velocity of -0.1, from 4.05 to 3.95,
    // just above its end at 3.9. The next step adds -0.15, reaches 3.80 and ends it.
    item.Step(0);
    // Walking 4 units moves it 0.5 * 4 * 0.89 = 1.78 to the left, from 2 to 0.22.
    EXPECT_NEAR(node.LocalPosition.X, 2 - 0.5F * 4 * Factor, 1e-4F);
    EXPECT_TRUE(node.IsActive());
    item.Step(0.1F);
    EXPECT_TRUE(node.IsDestroying()) << "below its end height";
}

TEST_F(FallingItemTest, AshSetsTheSharedWindAndDriftsWithItAtNoMoreThanItsTerminalSpeed) {
    StartScene();
    // The wind is shared by all items, so a value from an earlier test would otherwise carry over.
    AnimatedBackgroundItemGameObject::WindSpeed = 0;
    TerrainLayer layer{.ScrollSpeed = 1};
    Simulation::Maps::TerrainAnimatedItem entry{.ScaleFactor = {1, 0.5F}};
    auto& node = Engine::Runtime::Instance().Current()->Root().AddChild("Ash");
    auto& ash = node.Add<AshBackgroundItemGameObject>();
    // Adding the ash has already set the wind, before `Initialize`: a whole number from -6 to 5.
    const float wind = AnimatedBackgroundItemGameObject::WindSpeed;
    EXPECT_GE(wind, -6);
    EXPECT_LE(wind, 5);
    EXPECT_EQ(wind, std::floor(wind));
    ash.MinStartY = 0;
    ash.MaxStartY = 5;
    ash.MinAcceleration = ash.MaxAcceleration = -10;
    // So far down that the ash cannot reach its end and be destroyed within the twenty steps.
    ash.MinEndY = ash.MaxEndY = -100;
    ash.MaxVelocity = -0.02F;
    ash.WindReaction = 0.5F;
    ash.Initialize(layer, entry, 0);
    // `Initialize` scales the terminal speed by the item's height factor: -0.02 * 0.5 = -0.01.
    EXPECT_FLOAT_EQ(ash.MaxVelocity, -0.01F);
    const float anchor = ash.QuestPosition;
    for (int i = 0; i < 20; ++i) {
        ash.Step(0.1F);
        // The extra 0.5 is one step's gain, 10 * 0.5 * 0.1, so the speed may pass the limit by one
        // step's acceleration but may not keep building up.
        EXPECT_GE(ash.Velocity.Y, -0.01F - 0.5F);
    }
    // Twenty steps of 0.1 at half reaction multiply to 1, so the ash drifts by exactly the wind's
    // value: 3 units for a wind of 3. The drift changes its corridor position, so it adds to the
    // parallax.
    EXPECT_NEAR(ash.QuestPosition, anchor + 20 * 0.5F * wind * 0.1F, 1e-3F);
}

} // namespace
} // namespace Brindlemoor::Testing
