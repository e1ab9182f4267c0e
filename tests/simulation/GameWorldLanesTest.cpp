#include "simulation/characters/Construct.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/SkeletonWarrior.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillEffectLogic.h"

#include "CorridorFixture.h"
#include "SeededRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace Brindlemoor::Testing {
namespace {

class IdleLogic : public SkillEffectLogic {
public:
    void Update(Battler&, SkillEffect&, GameWorld&, float) override {}
};

// Rows of the thick grid, '.' floor and '#' wall:
//   #######
//   #.....#   one horizontal lane along row 1
//   #.#.#.#   three vertical lanes down columns 1, 3 and 5
//   #.#...#   (1, 3) is a dead end with no horizontal lane; row 3 from x 3 to 5 is one
//   #######
const char* const Grid[] = {"#######", "#.....#", "#.#.#.#", "#.#...#", "#######"};

class GameWorldLanesTest : public ::testing::Test, public CorridorFixture {
protected:
    GameWorldLanesTest() : Random(11) {
        std::vector<std::vector<int>> cells(7, std::vector<int>(5, Maze::Wall));
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x) {
                cells[x][y] = Grid[y][x] == '.' ? Maze::Floor : Maze::Wall;
            }
        }
        QuestPtr->Maze = std::make_unique<Maze>();
        QuestPtr->Maze->SetThickCells(cells);
        World.TransformedEntities.clear();
        StandHeroAt(70, 30);
        Idle.SkillEffectLogic = std::make_shared<IdleLogic>();
        Placed = Idle;
        Placed.IsPlaced = true;
    }

    void StandHeroAt(float x, float y) {
        World.Hero->WorldX = x;
        World.Hero->WorldY = y;
        World.Hero->CalculateMazeCell();
    }

    std::shared_ptr<Enemy> AddEnemy(float x, float y) {
        auto enemy = std::make_shared<Enemy>(World);
        enemy->WorldX = x;
        enemy->WorldY = y;
        enemy->Health = enemy->MaxHealth = 10;
        QuestPtr->AllEnemies.push_back(enemy);
        return enemy;
    }

    // A live effect in the world bound to a summoned construct.
    template <class T> T& Summon(const SkillDefinition& definition) {
        auto effect = World.AddSkillEffect(*World.Hero, definition, 0, 0, 1);
        auto construct = std::make_shared<T>(World);
        construct->Health = construct->MaxHealth = 10;
        T& raw = *construct;
        effect->SetSummoned(construct);
        World.SkillEffects.push_back(effect);
        World.SkillEffectsToAdd.clear();
        return raw;
    }

    bool InAnyLane(const MazeEntity& entity) const {
        for (const auto& lane : World.MazeLanes) {
            if (lane->Contains(entity)) {
                return true;
            }
        }
        return false;
    }
    bool InCorridor(const MazeEntity& entity) const {
        return std::find(World.TransformedEntities.begin(), World.TransformedEntities.end(), &entity) !=
               World.TransformedEntities.end();
    }

    SeededRandom Random;
    SkillDefinition Idle;
    SkillDefinition Placed;
};

TEST_F(GameWorldLanesTest, LanesAreTheStraightRunsOfTwoOrMoreFloorCells) {
    World.MakeMazeLanes();
    std::vector<std::string> lanes;
    for (const auto& lane : World.MazeLanes) {
        lanes.push_back(lane->ToString());
    }
    EXPECT_EQ(lanes, (std::vector<std::string>{
                         "Start: 1, 1 End: 5, 1 IsHorizontal: True",
                         "Start: 3, 3 End: 5, 3 IsHorizontal: True",
                         "Start: 1, 1 End: 1, 3 IsHorizontal: False",
                         "Start: 3, 1 End: 3, 3 IsHorizontal: False",
                         "Start: 5, 1 End: 5, 3 IsHorizontal: False",
                     }));
    EXPECT_EQ(World.MazeLanes[0]->Length(), 5);
    // The dead end lies only on its vertical lane, whatever direction is asked for.
    EXPECT_EQ(World.MazeCoordinateToMazeLaneMap.at({1, 3}).size(), 1U);
    EXPECT_EQ(World.GetLaneForCoordinate({1, 3}, true), World.MazeLanes[2].get());
    // A corner has one lane each way.
    EXPECT_EQ(World.GetLaneForCoordinate({1, 1}, true), World.MazeLanes[0].get());
    EXPECT_EQ(World.GetLaneForCoordinate({1, 1}, false), World.MazeLanes[2].get());
    EXPECT_EQ(World.GetLaneForCoordinate({0, 0}, false), nullptr);
}

TEST_F(GameWorldLanesTest, EntitiesJoinTheLaneTheyStandOn) {
    auto offCentre = AddEnemy(37, 30); // off centre along x, on the row's centre: the horizontal lane
    auto down = AddEnemy(70, 55);      // off centre along y: the vertical lane
    auto centred = AddEnemy(70, 70);   // on a cell centre: the quest's plane decides
    World.MakeMazeLanes();
    EXPECT_EQ(offCentre->MazeLane, World.MazeLanes[0].get());
    EXPECT_EQ(down->MazeLane, World.MazeLanes[3].get());
    EXPECT_EQ(centred->MazeLane, World.MazeLanes[1].get());
    EXPECT_EQ(offCentre->LastKnownX, 37);
    EXPECT_NE(offCentre->WalkingDirection, 0);
    EXPECT_EQ(World.Hero->MazeLane, World.MazeLanes[0].get());
    EXPECT_FALSE(World.MazeLanes[0]->Contains(*World.Hero));
}

TEST_F(GameWorldLanesTest, WaysAcrossAreOfferedNearACrossingsCentre) {
    World.MakeMazeLanes();
    QuestPtr->MazePlane = MazePlane::Vertical;
    int offered = 0;
    auto subscription = World.MazePlaneChangeable.Connect([&](GameWorld&) { ++offered; });
    EXPECT_EQ(World.CanChangeMazePlane(*World.Hero), 3); // (3, 1) in the vertical plane: west and east
    StandHeroAt(70, 32.005F);
    EXPECT_EQ(World.CanChangeMazePlane(*World.Hero), 3); // 2.005 off still counts as 2
    StandHeroAt(70, 32.1F);
    EXPECT_EQ(World.CanChangeMazePlane(*World.Hero), 0);
    QuestPtr->MazePlane = MazePlane::Horizontal;
    StandHeroAt(30, 30);
    EXPECT_EQ(World.CanChangeMazePlane(*World.Hero), 2); // a corner: one way
    StandHeroAt(50, 30);
    EXPECT_EQ(World.CanChangeMazePlane(*World.Hero), 0); // a straight stretch
    EXPECT_EQ(offered, 3);
}

TEST_F(GameWorldLanesTest, TurningRebuildsTheCorridorAlongTheNewPlane) {
    auto onCrossing = AddEnemy(70, 60);
    auto corpse = AddEnemy(70, 50);
    corpse->Health = 0;
    corpse->IsDead = true;
    corpse->State = CharacterState::Dead;
    auto elsewhere = AddEnemy(110, 50);
    World.MakeMazeLanes();
    World.ChangeMazePlane(MazePlane::Horizontal);
    EXPECT_FLOAT_EQ(QuestPtr->MinMazePosition, 30);
    EXPECT_FLOAT_EQ(QuestPtr->MaxMazePosition, 110);
    EXPECT_FALSE(InCorridor(*onCrossing));

    int planeChanges = 0;
    auto subscription = World.PlaneChanged.Connect([&](GameWorld&) { ++planeChanges; });
    World.ChangeMazePlane(MazePlane::Vertical);
    EXPECT_EQ(planeChanges, 1);
    EXPECT_EQ(QuestPtr->MazePlane, MazePlane::Vertical);
    EXPECT_FLOAT_EQ(QuestPtr->MinMazePosition, 30);
    EXPECT_FLOAT_EQ(QuestPtr->MaxMazePosition, 70);
    EXPECT_EQ(World.TransformedEntities.front(), World.Hero.get());
    EXPECT_TRUE(InCorridor(*onCrossing));
    EXPECT_TRUE(onCrossing->IsTransformed);
    EXPECT_FLOAT_EQ(onCrossing->TransformedPosition, 60);
    EXPECT_FALSE(InCorridor(*corpse));
    ASSERT_EQ(World.DefeatedEnemies.size(), 1U);
    EXPECT_EQ(World.DefeatedEnemies[0], corpse);
    EXPECT_FALSE(InCorridor(*elsewhere));
    EXPECT_FALSE(elsewhere->IsTransformed);
}

TEST_F(GameWorldLanesTest, OnlyLivingSkeletonsFollowTheHeroAcrossATurn) {
    World.MakeMazeLanes();
    World.ChangeMazePlane(MazePlane::Horizontal);
    auto& first = Summon<SkeletonWarrior>(Idle);
    auto& second = Summon<SkeletonWarrior>(Idle);
    auto& image = Summon<Construct>(Idle);
    auto& ended = Summon<SkeletonWarrior>(Idle);
    first.Order = 0;
    second.Order = 1;
    for (Construct* construct : std::initializer_list<Construct*>{&first, &second, &image, &ended}) {
        World.AddTransformedEntity(*construct);
    }
    auto trap = World.AddSkillEffect(*World.Hero, Placed, 70, 0, 1);
    World.SkillEffects.push_back(trap);
    World.SkillEffectsToAdd.clear();
    World.SkillEffects[3]->Die();

    World.ChangeMazePlane(MazePlane::Vertical);
    // The hero stands at the low end of the new corridor: the row forms on the far side.
    EXPECT_TRUE(InCorridor(first));
    EXPECT_TRUE(InCorridor(second));
    EXPECT_FLOAT_EQ(first.TransformedPosition, 30);
    EXPECT_FLOAT_EQ(second.TransformedPosition, 31.25F);
    EXPECT_EQ(second.WalkingDirection, 1);
    EXPECT_EQ(second.State, CharacterState::Idle);
    EXPECT_EQ(first.MazeLane, World.MazeLanes[3].get());
    EXPECT_FALSE(World.MazeLanes[0]->Contains(first));
    // The double image and the ended skeleton stay behind and are in no lane.
    EXPECT_FALSE(InCorridor(image));
    EXPECT_FALSE(InAnyLane(image));
    EXPECT_FALSE(InCorridor(ended));
    EXPECT_FALSE(InAnyLane(ended));
    // A placed effect ends with the turn.
    EXPECT_TRUE(trap->IsDead);

    // When a skeleton's effect ends, it leaves its lane and the corridor for good.
    const auto firstEffect = World.SkillEffects[0];
    firstEffect->Die();
    World.Update(0.016F);
    EXPECT_FALSE(InCorridor(first));
    EXPECT_FALSE(InAnyLane(first));
    EXPECT_TRUE(InCorridor(second));
}

// Rebuilding the lanes (a quest resumed) leaves a summon pointing at a lane that is gone.
TEST_F(GameWorldLanesTest, ASummonFromEarlierLanesJoinsTheRebuiltOnes) {
    World.MakeMazeLanes();
    auto& skeleton = Summon<SkeletonWarrior>(Idle);
    World.AddTransformedEntity(skeleton);
    World.MakeMazeLanes();
    World.TransformedEntities.clear();
    World.AddTransformedEntity(skeleton);
    EXPECT_EQ(skeleton.MazeLane, World.Hero->MazeLane);
    EXPECT_TRUE(World.Hero->MazeLane->Contains(skeleton));
    World.RemoveTransformedEntity(skeleton);
    EXPECT_EQ(skeleton.MazeLane, nullptr);
    EXPECT_FALSE(InAnyLane(skeleton));
    EXPECT_FALSE(InCorridor(skeleton));
}

} // namespace
} // namespace Brindlemoor::Testing
