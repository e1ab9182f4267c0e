#pragma once
// A fight without its driver: the real hero view on a corridor with the enemies a test places, the
// mapping object, and optionally the enemy spawner. A frame steps the world, then the views, then the
// engine (whose animators fire the clip events), as the fight's driver does.

#include "combat_view/CombatView.h"
#include "combat_view/battlers/EnemyGameObject.h"
#include "combat_view/battlers/EnemySpawnerGameObject.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "persistence/GameWorldManager.h"
#include "shell/audio/SoundManager.h"
#include "simulation/QuestWorld.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/quests/QuestObjective.h"
#include "simulation/state/GameWorld.h"
#include "support/harness/HarnessTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace Brindlemoor::Testing {

using GameObjects::CombatScene::EnemyGameObject;
using GameObjects::CombatScene::EnemySpawnerGameObject;
using GameObjects::CombatScene::HeroGameObject;

class BattlerFixture : public HarnessTest {
protected:
    static constexpr float Dt = 1.0F / 60.0F;

    void SetUp() override {
        HarnessTest::SetUp();
        Engine::GameClock::Instance().SetTimeScale(1);
        static const bool soundTable = [] {
            Managers::SoundManager::Instance().Initialize();
            return true;
        }();
        static_cast<void>(soundTable);
        World = std::make_unique<QuestWorld>(7);
        World->Hero().Health = World->Hero().MaxHealth = 200;
        // The world is the current save game's for the views; the fixture owns it.
        Managers::GameWorldManager::Instance().GameWorld =
            std::shared_ptr<Simulation::GameWorld>(std::shared_ptr<void>{}, &World->World);
        for (const char* next : {"ReincarnationScene", "QuestSelectScene", "NoMoreVicesScene"}) {
            Engine::Runtime::Instance().RegisterScene(next, [](Engine::Scene&) {});
        }
    }

    void TearDown() override {
        Engine::Runtime::Instance().Reset();
        Managers::GameWorldManager::Instance().GameWorld.reset();
        World.reset();
        HarnessTest::TearDown();
    }

    // A fresh harness and world within one test, for a table of cases that each need their own.
    void Restart() {
        TearDown();
        SetUp();
    }

    // Builds and loads the fight scene; `extra` adds objects after the hero view.
    void Load(bool withSpawner = false, const std::function<void(Engine::Scene&)>& extra = {}) {
        Engine::Runtime::Instance().RegisterScene("Fight", [withSpawner, extra](Engine::Scene& scene) {
            Engine::Node& mapping = scene.Root().AddChild("QuestToWorld");
            auto& questToWorld = mapping.Add<GameObjects::CombatScene::QuestToWorldGameObject>();
            Engine::Node& hero = scene.Root().AddChild("Hero");
            hero.LocalPosition = {-4, -2.8F};
            hero.Add<HeroGameObject>();
            questToWorld.HeroGameObject = &hero;
            if (withSpawner) {
                scene.Root().AddChild("Enemies").Add<EnemySpawnerGameObject>();
            }
            if (extra) {
                extra(scene);
            }
        });
        GameObjects::CombatScene::RegisterFloatingTextTemplates();
        Engine::Runtime::Instance().LoadSceneNow("Fight");
        View = Engine::Runtime::Instance().FindObjectOfType<HeroGameObject>();
        Spawner = Engine::Runtime::Instance().FindObjectOfType<EnemySpawnerGameObject>();
        ASSERT_NE(View, nullptr);
        ViewAlive = View;
        SpawnerAlive = Spawner;
    }

    // One frame as the driver runs it, then the engine's frame (animators and clip events).
    void Frame(float dt = Dt) {
        // Once the fight has left its scene (a death, a victory) only the engine goes on.
        if (!World->World.IsPaused && ViewAlive) {
            World->World.Update(dt);
            View->OrderedUpdate(dt);
            if (SpawnerAlive) {
                Spawner->OrderedUpdate(dt);
            }
        }
        Game().StepSeconds(dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Frames until the condition holds, at most `limit`; whether it came.
    bool FramesUntil(const std::function<bool()>& condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) {
                return true;
            }
            Frame();
        }
        return condition();
    }

    Simulation::Hero& Hero() { return World->Hero(); }

    // Replaces the corridor by a generated quest with its maze, lanes and enemies, the hero in its
    // first cell.
    void UseMazeQuest(Simulation::MazeAlgorithm algorithm = Simulation::MazeAlgorithm::GrowingTree) {
        auto quest = std::make_shared<Simulation::Quest>();
        quest->Maze = Simulation::MazeCreator().CreateMaze(algorithm, 5, 5);
        quest->TimeOfDay = Simulation::TimeOfDay::MidDay;
        quest->FirstZoneDifficulty = 1;
        Simulation::QuestObjective objective;
        objective.Category = Simulation::QuestObjectiveCategory::DefeatAllBosses;
        quest->Objectives.push_back(objective);
        Simulation::GameWorld elsewhere;
        quest->SpawnEnemiesAndItems(elsewhere);
        quest->FinalizeObjectives();
        World->World.ChooseCurrentQuest(quest);
        World->QuestPtr = quest;
    }

    // Keys the view asked its channels for since the last clear, in order.
    std::vector<std::string> SoundKeys(const GameObjects::CombatScene::BattlerSounds& sounds) const {
        std::vector<std::string> keys;
        for (const auto& request : sounds.History()) {
            keys.push_back(request.Key);
        }
        return keys;
    }
    static bool Contains(const std::vector<std::string>& keys, const std::string& key) {
        return std::ranges::find(keys, key) != keys.end();
    }

    std::unique_ptr<QuestWorld> World;
    HeroGameObject* View = nullptr;
    EnemySpawnerGameObject* Spawner = nullptr;
    Engine::Handle<HeroGameObject> ViewAlive;
    Engine::Handle<EnemySpawnerGameObject> SpawnerAlive;
};

} // namespace Brindlemoor::Testing
