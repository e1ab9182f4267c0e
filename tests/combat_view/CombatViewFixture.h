/*
 * Builds a small world by hand, makes it the current save game's world and registers a scene that
 * shows it. SetUp only prepares: a test first places its enemies or items, then calls Start, which
 * loads the scene and fills in Canvas and Stage. The hero stands at corridor position 30 with its
 * view at x -4, and SceneX repeats the mapping from these two numbers so that tests can state
 * where a view belongs. TearDown drops the scene before it releases the save game's world.
 */
#pragma once
// A combat scene for the tests of the fight's views: a world whose hero stands on a quest's
// horizontal corridor, the scene's camera, canvas and track mapping, and a hero view at x -4.

#include "combat_view/CombatView.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "shell/SceneKit.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/CryptoRandom.h"
#include "support/harness/HarnessTest.h"

#include <functional>
#include <memory>
#include <string>

namespace Brindlemoor::Testing {

class CombatViewTest : public HarnessTest {
protected:
    // Together with the hero's position 30 this anchors SceneX: position 40 gives 0.89 * 10 - 4 =
    // 4.9.
    static constexpr float HeroViewX = -4;

    void SetUp() override {
        HarnessTest::SetUp();
        Managers::RandomManager::Instance().Initialize();
        // A function-local static runs its initializer once per process, so the stats are set up
        // for the first test and shared by the later ones.
        static const bool statsReady = [] {
            Managers::StatsManager::Instance().Initialize({});
            return true;
        }();
        (void)statsReady;

        World = std::make_shared<Simulation::GameWorld>();
        World->Hero = std::make_unique<Simulation::Hero>(*World);
        World->CreateNewReincarnationRecord();
        World->Hero->State = Simulation::CharacterState::Idle;
        World->Hero->WalkingDirection = 1;
        QuestPtr = std::make_shared<Simulation::Quest>();
        QuestPtr->MazePlane = Simulation::MazePlane::Horizontal;
        // The corridor's ends; what a test places should lie between 10 and 90.
        QuestPtr->MinMazePosition = 10;
        QuestPtr->MaxMazePosition = 90;
        World->Hero->CurrentQuest = QuestPtr;
        // The hero goes in first, so a test can cut the list to one entry and keep the hero alone.
        World->TransformedEntities.push_back(World->Hero.get());
        Place(*World->Hero, 30);
        Managers::GameWorldManager::Instance().GameWorld = World;

        // The builder captures the fixture and reads Extra when the scene is loaded, which is why
        // Start stores Extra before loading.
        Engine::Runtime::Instance().RegisterScene("CombatViewTest", [this](Engine::Scene& scene) {
            auto parts = Shell::SceneCanvas(scene);
            Canvas = parts.Canvas;
            Engine::Node& hero = scene.Root().AddChild("Hero");
            hero.LocalPosition = {HeroViewX, -2.8F};
            Engine::Node& mapping = scene.Root().AddChild("QuestToWorld");
            mapping.Add<GameObjects::CombatScene::QuestToWorldGameObject>().HeroGameObject = &hero;
            Stage = &scene.Root().AddChild("Stage");
            if (Extra) {
                Extra(scene);
            }
        });
    }

    void TearDown() override {
        Engine::Runtime::Instance().Reset();
        Managers::GameWorldManager::Instance().GameWorld.reset();
        HarnessTest::TearDown();
    }

    // Builds the scene; `extra` adds more to it before it starts.
    void Start(std::function<void(Engine::Scene&)> extra = {}) {
        Extra = std::move(extra);
        Engine::Runtime::Instance().LoadSceneNow("CombatViewTest");
    }

    // The world coordinates are set before the maze cell is worked out. The old position equals
    // the new one, so the entity does not seem to have just moved.
    static void Place(Simulation::MazeEntity& entity, float position) {
        entity.WorldX = position;
        entity.WorldY = 10;
        entity.CalculateMazeCell();
        entity.TransformedPosition = position;
        entity.OldTransformedPosition = position;
    }

    // The scene x of a corridor position.
    static float SceneX(float position) { return 0.89F * (position - 30) + HeroViewX; }

    // The enemy walks towards -1, which faces the hero when it is placed beyond 30. The quest
    // shares ownership and the world's list holds a bare pointer.
    std::shared_ptr<Simulation::Enemy> AddEnemy(float position) {
        auto enemy = std::make_shared<Simulation::Enemy>(*World);
        enemy->Name = "Rat";
        enemy->Health = enemy->MaxHealth = 100;
        enemy->Level = 1;
        enemy->WalkingDirection = -1;
        Place(*enemy, position);
        World->TransformedEntities.push_back(enemy.get());
        QuestPtr->AllEnemies.push_back(enemy);
        return enemy;
    }

    // Makes a template's node on the stage and returns the component of kind T on it.
    template <class T> T* Make(const std::string& path) {
        Engine::Node* node = Engine::Runtime::Instance().Instantiate(path, *Stage);
        // A missing node is passed on as null, so a caller that is not sure of the path must check
        // the result.
        return node == nullptr ? nullptr : node->Get<T>();
    }

    Simulation::Hero& Hero() { return *World->Hero; }

    std::shared_ptr<Simulation::GameWorld> World;
    std::shared_ptr<Simulation::Quest> QuestPtr;
    // Canvas and Stage stay null until Start has built the scene.
    Engine::Node* Canvas = nullptr;
    Engine::Node* Stage = nullptr;

private:
    std::function<void(Engine::Scene&)> Extra;
};

} // namespace Brindlemoor::Testing
