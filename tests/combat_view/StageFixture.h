#pragma once
// A fight's stage without its fighters: a world whose hero stands on a horizontal corridor of a small
// hand-drawn maze, the terrain table, and a scene with the corridor mapping and the hero view's node.
//
// The corridor runs along thick row 3 from column 1 to 9 (corridor positions 30 to 190); a passage
// opens on the "up" side at column 5 (position 110) and on the "down" side at column 7 (150). The
// hero stands at position 50, and the hero view at scene x 0, so QuestToWorld(p) = 0.89 (p - 50).

#include "combat_view/CombatView.h"
#include "combat_view/backdrop/BackgroundTileLayerGameObject.h"
#include "combat_view/backdrop/TerrainTypeManager.h"
#include "engine/core/Runtime.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/harness/HarnessTest.h"

#include <functional>
#include <memory>
#include <string>

namespace Brindlemoor::Testing {

class StageTest : public HarnessTest {
protected:
    static constexpr float HeroStart = 50;
    static constexpr float UpPassage = 110;
    static constexpr float DownPassage = 150;

    void SetUp() override {
        HarnessTest::SetUp();
        static const bool tablesReady = [] {
            Managers::StatsManager::Instance().Initialize({});
            Managers::TerrainTypeManager::Instance().Initialize();
            return true;
        }();
        (void)tablesReady;
        GameObjects::CombatScene::RegisterBackdropTemplates();

        World = std::make_shared<Simulation::GameWorld>();
        World->Hero = std::make_unique<Simulation::Hero>(*World);
        Quest = std::make_shared<Simulation::Quest>();
        Quest->Availability.QuestLocation = Simulation::QuestLocation::Forest;
        Quest->Availability.Key = "Oxford";
        Quest->TimeOfDay = Simulation::TimeOfDay::MidDay;
        Quest->MazePlane = Simulation::MazePlane::Horizontal;
        Quest->MinMazePosition = 30;
        Quest->MaxMazePosition = 190;
        Quest->Maze = std::make_unique<Simulation::Maze>(5, 5);
        auto& cells = Quest->Maze->ThickCells;
        for (int x = 1; x <= 9; ++x) {
            cells[static_cast<std::size_t>(x)][3] = Simulation::Maze::Floor;
        }
        cells[5][2] = Simulation::Maze::Floor;
        cells[7][4] = Simulation::Maze::Floor;
        Simulation::Hero& hero = *World->Hero;
        hero.CurrentQuest = Quest;
        hero.WorldX = HeroStart;
        hero.WorldY = Simulation::MazeEntity::MiddleOfCell(3);
        hero.CalculateMazeCell();
        hero.TransformedPosition = HeroStart;
        Managers::GameWorldManager::Instance().GameWorld = World;
    }

    void TearDown() override {
        if (auto& table = Managers::TerrainTypeManager::Instance().TerrainTypes) {
            table->erase(Simulation::QuestLocation::Savanna);
        }
        Managers::GameWorldManager::Instance().GameWorld.reset();
        HarnessTest::TearDown();
    }

    // Plays the quest in a made-up terrain, drawn with the Forest's sprites (it stands in for Savanna,
    // which has none of its own).
    void UseTerrain(std::vector<Simulation::Maps::TerrainLayer> layers) {
        auto& table = *Managers::TerrainTypeManager::Instance().TerrainTypes;
        Simulation::Maps::TerrainType terrain{.Name = "Forest", .Layers = std::move(layers)};
        for (std::size_t i = 0; i < terrain.Layers.size(); ++i) {
            terrain.Layers[i].LayerNumber = static_cast<int>(i);
        }
        table.insert_or_assign(Simulation::QuestLocation::Savanna, std::move(terrain));
        Quest->Availability.QuestLocation = Simulation::QuestLocation::Savanna;
    }

    // Builds and starts a scene holding the mapping, the hero view's node and whatever `more` adds.
    void StartScene(const std::function<void(Engine::Node& root)>& more = {}) {
        Engine::Runtime::Instance().RegisterScene("StageTest", [more](Engine::Scene& scene) {
            Engine::Node& root = scene.Root();
            Engine::Node& heroView = root.AddChild("Hero");
            root.AddChild("QuestToWorld")
                .Add<GameObjects::CombatScene::QuestToWorldGameObject>()
                .HeroGameObject = &heroView;
            if (more) {
                more(root);
            }
        });
        Engine::Runtime::Instance().LoadSceneNow("StageTest");
    }

    // Starts a scene with one backdrop layer and returns it.
    GameObjects::CombatScene::BackgroundTileLayerGameObject& StartLayer(int layerNumber,
                                                                        int sortingOrder = 0) {
        GameObjects::CombatScene::BackgroundTileLayerGameObject* layer = nullptr;
        StartScene([&layer, layerNumber, sortingOrder](Engine::Node& root) {
            layer = &root.AddChild("Layer").Add<GameObjects::CombatScene::BackgroundTileLayerGameObject>();
            layer->LayerNumber = layerNumber;
            layer->SortingOrder = sortingOrder;
        });
        return *layer;
    }

    // The hero walks by `amount` along the corridor.
    void Walk(float amount) { World->Hero->TransformedPosition += amount; }

    std::shared_ptr<Simulation::GameWorld> World;
    std::shared_ptr<Simulation::Quest> Quest;
};

} // namespace Brindlemoor::Testing
