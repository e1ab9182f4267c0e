/*
 * Builds a world by hand and steps only the auto-player in it, so a test decides where everything
 * stands. SetUp makes the world and hands it to GameWorldManager; the test then calls Start to
 * load the scene and Tick to run the auto-player. Options, enemies and positions may be set before
 * or after Start, but Player and Panel are usable only after it. StandAt and AddEnemy keep an
 * entity's cell, lane and position in step with each other.
 */
#pragma once
// A small fight for the auto-player's tests: a world whose hero stands in a maze of a few lanes, a
// scene holding the combat auto-player and a victory panel whose continue button counts its presses.
//
// The maze's thick grid, '.' floor and '#' wall, cells 20 units wide:
//   #######
//   #.....#   row 1: one horizontal lane from x 1 to 5
//   #.#.#.#   columns 1, 3 and 5: vertical lanes down to row 3
//   #.#...#   row 3: a horizontal lane from x 3 to 5
//   #######

#include "autoplay/CombatAutoPlayerGameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "simulation/state/StrategyPlan.h"
#include "support/CryptoRandom.h"
#include "support/EnumInfo.h"
#include "support/harness/HarnessTest.h"

#include <initializer_list>
#include <memory>

namespace Brindlemoor::Testing {

class AutoPlayerTest : public HarnessTest {
protected:
    using AutoPlayerOption = Simulation::AutoPlayerOption;
    using CharacterState = Simulation::CharacterState;

    void SetUp() override {
        HarnessTest::SetUp();
        Managers::RandomManager::Instance().Initialize();
        // The function-local static runs the initialisation once per test program; later tests
        // reuse the same StatsManager.
        static const bool statsReady = [] {
            Managers::StatsManager::Instance().Initialize({});
            return true;
        }();
        (void)statsReady;

        World = std::make_shared<Simulation::GameWorld>();
        World->Hero = std::make_unique<Simulation::Hero>(*World);
        World->CreateNewReincarnationRecord();
        World->GetOrCreateStrategyPlan();
        QuestPtr = std::make_shared<Simulation::Quest>();
        QuestPtr->MazePlane = Simulation::MazePlane::Horizontal;
        const char* const grid[] = {"#######", "#.....#", "#.#.#.#", "#.#...#", "#######"};
        // Cells are indexed column first, seven columns of five, while the drawing is indexed row
        // first, hence the swap in the loop. The '#' at grid[3][2] becomes cells[2][3].
        std::vector<std::vector<int>> cells(7, std::vector<int>(5, Simulation::Maze::Wall));
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x) {
                cells[x][y] = grid[y][x] == '.' ? Simulation::Maze::Floor : Simulation::Maze::Wall;
            }
        }
        QuestPtr->Maze = std::make_unique<Simulation::Maze>();
        QuestPtr->Maze->SetThickCells(cells);
        Hero().CurrentQuest = QuestPtr;
        Hero().State = CharacterState::Idle;
        Hero().WalkingDirection = 1;
        Hero().Health = Hero().MaxHealth = 100;
        // StandAt looks up the hero's lane in the world, so the lanes must be made before it. With
        // cells 20 units wide, (30, 30) is cell (1, 1), the left end of the top row.
        World->MakeMazeLanes();
        StandAt(Hero(), 30, 30);
        World->TransformedEntities.push_back(&Hero());
        Managers::GameWorldManager::Instance().GameWorld = World;
    }

    void TearDown() override {
        // The scene goes first, while the world is still there for its objects. The manager then
        // gives up its share, so the next test does not find this world.
        Engine::Runtime::Instance().Reset();
        Managers::GameWorldManager::Instance().GameWorld.reset();
        HarnessTest::TearDown();
    }

    // Builds the scene with the auto-player, its wait already served.
    void Start() {
        Engine::Runtime::Instance().RegisterScene("AutoPlayerTest", [this](Engine::Scene& scene) {
            Engine::Node& panel = scene.Root().AddChild("QuestVictoryPanel");
            Engine::Node& next = panel.AddChild("Next");
            next.SetTag(GameObjects::AutoPlayers::AutoPlayerGameObject::ContinueTag);
            next.Add<Engine::Button>().AddListener([this] { ++ContinuePresses; });
            // The panel starts hidden, and a test shows it when the press should become possible.
            panel.SetActive(false);
            Panel = &panel;
            Player = &scene.Root()
                          .AddChild("AutoPlayer")
                          .Add<GameObjects::AutoPlayers::CombatAutoPlayerGameObject>();
            Player->QuestVictoryPanel = &panel;
        });
        Engine::Runtime::Instance().LoadSceneNow("AutoPlayerTest");
        // With the counter at its limit the first Tick already acts; otherwise the first ticks
        // would be spent waiting. Player exists only once the scene is loaded, so this comes last.
        Player->InitialCounter = Player->InitialWaitTime;
    }

    void TurnOn(std::initializer_list<AutoPlayerOption> options) {
        for (const auto option : options) {
            World->SetAutoPlayerOption(option, true);
        }
    }

    // Updates the auto-player alone, a sixtieth of a second at a time. The hero and the enemies
    // are not stepped, so they stay where the test put them, and the auto-player's orders to the
    // hero remain readable.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            Player->OrderedUpdate(1.0F / 60);
        }
    }

    // Puts an entity at a world place, on the lane that runs through it in the quest's plane.
    void StandAt(Simulation::MazeEntity& entity, float x, float y) {
        entity.WorldX = x;
        entity.WorldY = y;
        entity.CalculateMazeCell();
        const bool horizontal = QuestPtr->MazePlane == Simulation::MazePlane::Horizontal;
        entity.MazeLane = World->GetLaneForCoordinate({entity.CellX, entity.CellY}, horizontal);
        entity.TransformedPosition = horizontal ? x : y;
        // Equal old and new positions mean that the entity has not moved since the last step.
        entity.OldTransformedPosition = entity.TransformedPosition;
    }

    // The position is an x on the hero's own row. The quest's list shares ownership of the enemy;
    // the world and the lane hold plain pointers, so the enemy must stay in that list while they
    // are in use.
    std::shared_ptr<Simulation::Enemy> AddEnemy(float position, double health = 100) {
        auto enemy = std::make_shared<Simulation::Enemy>(*World);
        enemy->Health = enemy->MaxHealth = health;
        enemy->State = CharacterState::Idle;
        enemy->IsTargetable = true;
        StandAt(*enemy, position, Hero().WorldY);
        enemy->TransformedPosition = position;
        QuestPtr->AllEnemies.push_back(enemy);
        World->TransformedEntities.push_back(enemy.get());
        // A cell without a lane in this plane gives null, and the enemy is then entered in no
        // lane.
        if (enemy->MazeLane != nullptr) {
            enemy->MazeLane->Entities.push_back(enemy.get());
        }
        return enemy;
    }

    Simulation::Hero& Hero() { return *World->Hero; }

    std::shared_ptr<Simulation::GameWorld> World;
    std::shared_ptr<Simulation::Quest> QuestPtr;
    // Both pointers belong to the loaded scene: null before Start, and no longer valid once
    // TearDown has reset the runtime.
    GameObjects::AutoPlayers::CombatAutoPlayerGameObject* Player = nullptr;
    Engine::Node* Panel = nullptr;
    int ContinuePresses = 0;
};

} // namespace Brindlemoor::Testing
