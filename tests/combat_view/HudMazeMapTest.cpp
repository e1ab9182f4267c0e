// The maze map: its fog and visited cells, walls, boss and quest markers, the walking goal, taps,
// and the plane arrows.

#include "combat_view/CombatViewFixture.h"
#include "combat_view/hud/MapLayout.h"
#include "combat_view/hud/MazeOverlayGameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "simulation/mazes/Maze.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using Simulation::QuestLocation;

// Drives the hero's world position, steps the game and reads back the map's nodes, markers and fog
// pixels, then does the same for the two plane arrows. The map fixture prepares the maze first and
// builds the scene only in StartMap, so a test can still move the hero or add a boss beforehand. A
// cell is 20 world units and the map draws 1.5 pixels to a unit, which makes a cell 30 wide and
// the 11-cell map 330. Taps end in a fake auto player that records the ordered walks. The arrow
// fixture has its own cross-shaped maze and starts its scene in SetUp.
class FakeAutoPlayer final : public IMazeAutoPlayer {
public:
    void SetPlayerMazePath(int cellX, int cellY) override { Walks.emplace_back(cellX, cellY); }
    [[nodiscard]] bool IsAutoMoveMazeOn() const override { return On; }
    [[nodiscard]] std::optional<std::pair<int, int>> PathGoal() const override { return Goal; }
    [[nodiscard]] Simulation::MazeEntity* CurrentTarget() const override { return Target; }
    std::vector<std::pair<int, int>> Walks;
    bool On = false;
    std::optional<std::pair<int, int>> Goal;
    Simulation::MazeEntity* Target = nullptr;
};

class HudMazeMapTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        RegisterMazeMapTemplates();
        QuestPtr->Availability.QuestLocation = QuestLocation::Forest;
        QuestPtr->Maze = std::make_unique<Simulation::Maze>();
        // A ring of wall round an open 9 x 9 floor, with one inner wall at (4, 5).
        std::vector<std::vector<int>> cells(11, std::vector<int>(11, 0));
        // Indices 0 and 10 stay 0, which leaves the outer ring as wall. The first index is x and
        // the second is y, the same order as the cell pairs in the walks.
        for (int x = 1; x < 10; ++x) {
            for (int y = 1; y < 10; ++y) {
                cells[x][y] = 1;
            }
        }
        cells[4][5] = 0;
        // Cell (2, 3) is open floor that already counts as visited, so a map started on this maze
        // has something to restore.
        cells[2][3] = 3;
        QuestPtr->Maze->SetThickCells(cells);
        Hero().WorldX = 50;
        Hero().WorldY = 30;
        // The cell is derived from the world position, so this has to follow the two assignments:
        // (50, 30) lies in cell (2, 1).
        Hero().CalculateMazeCell();
    }
    // Call this once the hero, the maze and any bosses are set up. Map points into the running
    // scene and is null until then.
    void StartMap() {
        Start([this](Engine::Scene&) {
            Map = &BuildMazeMap(*Canvas);
            // Wired while the scene is being built, so that the map already has its auto player
            // when the first frame runs.
            Map->CombatAutoPlayerGameObject = &AutoPlayer;
            Map->HeroMarker = nullptr;
        });
    }
    // Reads the computed colour array, not the texture. Rows run against world Y: y = 30 lands in
    // row 329 - 45 = 284, and row 0 belongs to the largest y.
    [[nodiscard]] Engine::Color Fog(int column, int row) const {
        return Map->FogOfWarColors[static_cast<std::size_t>(row * Map->FogOfWarWidth + column)];
    }
    MazeOverlayGameObject* Map = nullptr;
    FakeAutoPlayer AutoPlayer;
};

// Half dark is a whole byte step, 127 of 255 or about 0.498, so an exact float comparison against
// 0.5 would fail.
constexpr float HalfDarkAlpha = 127.0F / 255.0F;

TEST_F(HudMazeMapTest, WallsAreDrawnInsideTheOuterRingWithTheirPlacesSprite) {
    EXPECT_EQ(MazeOverlayGameObject::WallSprite(QuestLocation::Forest),
              MazeOverlayGameObject::WallSprite(QuestLocation::Savanna));
    EXPECT_EQ(MazeOverlayGameObject::WallSprite(QuestLocation::City), 11);
    StartMap();
    int walls = 0;
    for (std::size_t i = 0; i < Map->GetNode().ChildCount(); ++i) {
        // Walls are recognised by node name, since the map node may have other children too. The
        // 40 ring cells get no node, which leaves just the inner wall at (4, 5).
        walls += Map->GetNode().Child(i).Name().find("MazeWall") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(walls, 1);
}

TEST_F(HudMazeMapTest, AResumedMapShowsHalfDarkRoundTheCornersOfCellsVisitedBefore) {
    // The hero stands far off, at fog pixel (285, 44), so that his own circle can't touch the
    // pixels checked round the visited cell.
    Hero().WorldX = 190;
    Hero().WorldY = 190;
    StartMap();
    ASSERT_EQ(Map->FogOfWarWidth, 330);
    EXPECT_FLOAT_EQ(Map->FogOfWarScaleFactor, 1.5F);
    // Cell (2, 3) was visited: the circle is round its corner, world (40, 60), pixel (60, 239).
    EXPECT_FLOAT_EQ(Fog(60, 239).A, HalfDarkAlpha);
    // The two probes bracket the radius of 120 pixels, which is 80 world units: 119 to the right
    // is still half dark, 121 is fully dark.
    EXPECT_FLOAT_EQ(Fog(60 + 119, 239).A, HalfDarkAlpha);
    EXPECT_FLOAT_EQ(Fog(60 + 121, 239).A, 1);
    EXPECT_FLOAT_EQ(Fog(0, 0).A, 1);
    // The visited tiles use one entry per cell with y flipped like the fog: cell (2, 3) is at 11 *
    // 7 + 2 = 79.
    EXPECT_EQ(Map->VisitedTilesColors[static_cast<std::size_t>(11 * (11 - 1 - 3) + 2)].B, 1);
}

TEST_F(HudMazeMapTest, TheHerosFogCircleFollowsWholeUnitsOfYButScaledX) {
    StartMap();
    Game().Step();
    // The hero's x of 50 times 1.5.
    const int cx = 75;
    const int cy = static_cast<int>(329 - 1.5F * 30);
    EXPECT_EQ(Fog(cx, cy).A, 0);
    // The clear inner circle still covers 89 pixels, or just under 60 world units; at 100 the
    // half-dark ring has taken over.
    EXPECT_EQ(Fog(cx + 89, cy).A, 0);
    EXPECT_FLOAT_EQ(Fog(cx + 100, cy).A, HalfDarkAlpha);
    // What the map draws is what it computed.
    EXPECT_EQ(Map->FogOfWarTexture->GetPixel(cx, cy).A, 0);
    EXPECT_NEAR(Map->FogOfWarTexture->GetPixel(cx + 100, cy).A, HalfDarkAlpha, 0.01);
    EXPECT_EQ(Map->FogOfWarTexture->GetPixel(300, 10).A, 1);

    // Blackens the whole fog before drawing one circle, so that two results differ only if the
    // circles themselves do.
    auto circle = [this](float x, float y) {
        Map->FogOfWarColors.assign(Map->FogOfWarColors.size(), Engine::Color{0, 0, 0, 1});
        Map->DrawFogCircle(x, y, {0, 0, 0, 0}, {0, 0, 0, 0.5F});
        return Map->FogOfWarColors;
    };
    // Y loses its fraction before scaling, so both circles use 10. Scaling first would give 15.3
    // and 16.35, two different rows.
    EXPECT_EQ(circle(50, 10.2F), circle(50, 10.9F));
    // X is scaled first: 75.3 and 76.35 fall in columns 75 and 76.
    EXPECT_NE(circle(50.2F, 10), circle(50.9F, 10));
}

TEST_F(HudMazeMapTest, TheFogIsRedrawnOnlyOnceTheHeroHasMovedAPixel) {
    StartMap();
    Game().Step();
    const int cx = 75;
    const int cy = static_cast<int>(329 - 1.5F * 30);
    const auto darken = [this](int column, int row) {
        Map->FogOfWarColors[static_cast<std::size_t>(row * Map->FogOfWarWidth + column)] = {0, 0, 0, 1};
    };
    // A dark pixel planted at the circle's centre works as a probe: it survives as long as nothing
    // is redrawn.
    darken(cx, cy);
    Hero().WorldX += 0.5F; // 0.75 of a fog pixel: the same pixel
    Game().Step();
    EXPECT_EQ(Fog(cx, cy).A, 1) << "an unmoved circle is not drawn again";
    // Now x is 51, which scales to 76.5 and so column 76. The new circle still covers the old
    // centre and clears the probe.
    Hero().WorldX += 0.5F;
    Game().Step();
    EXPECT_EQ(Fog(cx, cy).A, 0);
    EXPECT_EQ(Map->FogOfWarTexture->GetPixel(cx, cy).A, 0);
}

TEST_F(HudMazeMapTest, ATapOnOpenFloorOrdersAWalkAndOneOnAWallOrOutsideDoesNothing) {
    StartMap();
    const Engine::Rect local = Map->GetNode().Get<Engine::UiRect>()->LocalRect();
    auto tap = [&](float fromLeft, float fromTop) {
        Engine::PointerEvent event;
        // Local points grow upwards while cell rows count down from the top edge, hence the
        // subtraction.
        event.LocalPoint = {local.X + fromLeft, local.Top() - fromTop};
        Map->OnPointerClick(event);
    };
    // Point (95, 65) divided by 30 gives cell (3, 2). The taps after it hit the inner wall, the
    // outer ring at (0, 0) and a spot beyond the map's width of 330.
    tap(3 * 30 + 5, 2 * 30 + 5);
    tap(4 * 30 + 5, 5 * 30 + 5);
    tap(5, 5);
    tap(400, 5);
    EXPECT_EQ(AutoPlayer.Walks, (std::vector<std::pair<int, int>>{{3, 2}}));
}

TEST_F(HudMazeMapTest, ABossKeepsItsMarkerWhereLastSeenUntilTheHeroComesToLook) {
    auto boss = AddEnemy(40);
    boss->IsBoss = true;
    boss->WorldX = boss->LastKnownX = 170;
    boss->WorldY = boss->LastKnownY = 170;
    StartMap();
    Game().Step();
    ASSERT_EQ(Map->BossMarkers.size(), 1U);
    auto& marker = *Map->BossMarkers[0];
    EXPECT_TRUE(marker.GetNode().IsSelfActive());
    // Markers hang from the map's top left corner, so world Y turns negative.
    EXPECT_EQ(marker.RectTransform->AnchoredPosition(), (Engine::Vec2{170 * 1.5F, -170 * 1.5F}));

    // The boss moves while the hero is far away, so the marker must not give the change away.
    boss->WorldX = 110;
    Game().Step();
    EXPECT_TRUE(marker.GetNode().IsSelfActive());
    // From (150, 150) the hero can see that the last known place at (170, 170) is empty, and the
    // marker goes.
    Hero().WorldX = 150;
    Hero().WorldY = 150;
    Game().Step();
    EXPECT_FALSE(marker.GetNode().IsSelfActive());

    // A dead boss must not get its marker back when the hero walks away again.
    boss->SetState(Simulation::CharacterState::Dead);
    Hero().WorldX = 50;
    Game().Step();
    EXPECT_FALSE(marker.GetNode().IsSelfActive());
}

TEST_F(HudMazeMapTest, TheWalkingGoalShowsOnlyWhileTheAutoPlayerWalksSomewhere) {
    StartMap();
    Engine::Node& goal = Map->AutoPlayerTarget->GetNode();
    Game().Step();
    EXPECT_FALSE(goal.IsSelfActive());
    // Being switched on isn't enough; without a goal there is nothing to mark.
    AutoPlayer.On = true;
    Game().Step();
    EXPECT_FALSE(goal.IsSelfActive());
    AutoPlayer.Goal = std::pair{3, 4};
    Game().Step();
    EXPECT_TRUE(goal.IsSelfActive());
    // The marker sits at the middle of cell (3, 4): 3 * 20 + 10 = 70 and 4 * 20 + 10 = 90, then
    // scaled.
    EXPECT_EQ(Map->AutoPlayerTarget->Rectangle().AnchoredPosition(), (Engine::Vec2{70 * 1.5F, -90 * 1.5F}));
}

} // namespace
} // namespace Brindlemoor::Testing

namespace Brindlemoor::Testing {
namespace {

class HudPlaneArrowTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        // A cross of corridors through thick cell (5, 5).
        std::vector<std::vector<int>> cells(11, std::vector<int>(11, 0));
        for (int i = 1; i < 10; ++i) {
            cells[i][5] = 1;
            cells[5][i] = 1;
        }
        QuestPtr->Maze = std::make_unique<Simulation::Maze>();
        QuestPtr->Maze->SetThickCells(cells);
        // The lanes come from the thick cells, so they are made after the maze is filled and
        // before the scene starts.
        World->MakeMazeLanes();
        Start([this](Engine::Scene&) {
            // The loop's order fixes the indices used below: Arrows[0] is horizontal and Arrows[1]
            // vertical.
            for (auto plane : {Simulation::MazePlane::Horizontal, Simulation::MazePlane::Vertical}) {
                Engine::Node& node = Canvas->AddChild();
                node.Add<Engine::UiRect>();
                auto& arrow = node.Add<MazeDirectionGameObject>();
                arrow.MazePlane = plane;
                arrow.ArrowImage = &node.Add<Engine::Image>();
                // The key picture has a node of its own, so it can be hidden separately from the
                // arrow.
                Engine::Node& key = node.AddChild("Key");
                key.Add<Engine::UiRect>();
                arrow.KeyButton = &key.Add<Engine::Image>();
                Arrows.push_back(&arrow);
            }
        });
    }
    // Keeps the hero in the horizontal corridor, y cell 5; only at x cell 5 does the vertical one
    // cross it.
    void StandAt(float x) {
        Hero().WorldX = x;
        Hero().WorldY = Simulation::MazeEntity::MiddleOfCell(5);
        Hero().CalculateMazeCell();
    }
    std::vector<MazeDirectionGameObject*> Arrows;
};

TEST_F(HudPlaneArrowTest, TheOtherPlanesArrowBlinksRedOnlyWhereTheHeroCanTurn) {
    StandAt(Simulation::MazeEntity::MiddleOfCell(3));
    Game().Step(20);
    EXPECT_EQ(Arrows[0]->GetNode().LocalScale.X, 1);
    EXPECT_EQ(Arrows[1]->GetNode().LocalScale.X, 0);
    EXPECT_FALSE(Arrows[1]->KeyButton->GetNode().IsSelfActive());

    StandAt(Simulation::MazeEntity::MiddleOfCell(5));
    // Collecting the widths over 40 frames makes the check independent of the blink's phase. The
    // set also proves that the arrow jumps between 0 and 1 with no width in between.
    std::set<float> widths;
    for (int i = 0; i < 40; ++i) {
        Game().Step();
        widths.insert(Arrows[1]->GetNode().LocalScale.X);
    }
    EXPECT_EQ(widths, (std::set<float>{0, 1}));
    EXPECT_EQ(Arrows[1]->ArrowImage->Tint, (Engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(Arrows[1]->KeyButton->GetNode().IsSelfActive());
    EXPECT_EQ(Arrows[0]->ArrowImage->Tint, Engine::Color::White());
}

} // namespace
} // namespace Brindlemoor::Testing
