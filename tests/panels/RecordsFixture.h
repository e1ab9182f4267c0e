#pragma once
// A scene with an interface canvas and a world, for the record screens and overlays: the real
// translation tables, the game's input bindings, the tutorial triggers and a shared achievement list.

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "persistence/GameWorldManager.h"
#include "rules/AchievementManager.h"
#include "rules/StatsManager.h"
#include "rules/TutorialManager.h"
#include "shell/OverlayManager.h"
#include "shell/SceneKit.h"
#include "shell/input/InputHelper.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/Achievement.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/CryptoRandom.h"
#include "support/harness/HarnessTest.h"
#include "translation/TranslationManager.h"

#include <functional>
#include <memory>
#include <string>

namespace Brindlemoor::Testing {

class RecordsTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        Managers::RandomManager::Instance().Initialize();
        static const bool ready = [] {
            Managers::StatsManager::Instance().Initialize({});
            return true;
        }();
        (void)ready;
        auto& translations = Managers::TranslationManager::Instance();
        ASSERT_TRUE(translations.LoadResources("en-US"));
        translations.Initialize();
        Managers::InputHelper::ApplyDefaultBindings();
        Managers::InputHelper::Instance().Reset();
        Managers::InputHelper::Instance().Initialize();
        Managers::OverlayManager::Instance().Initialize();
        Managers::TutorialManager::Instance().CreateTutorialItems();
        Engine::GameClock::Instance().SetTimeScale(1);

        World = std::make_shared<Simulation::GameWorld>();
        World->Hero = std::make_unique<Simulation::Hero>(*World);
        World->CreateNewReincarnationRecord();
        // Every page seen but those a test clears, so that no page fires unasked.
        for (int page = 0; page < 18; ++page) {
            World->TutorialsSeen.push_back(page);
        }
        Managers::GameWorldManager::Instance().GameWorld = World;

        // The manager keeps the very list it adopts, so the list outlives every test.
        static Managers::AchievementManager::AchievementList shared;
        shared.clear();
        Achievements = &shared;
        Managers::AchievementManager::Instance().UpdateAchievementList(*Achievements);
        Managers::AchievementManager::Instance().SetAchievementList(*Achievements);

        Engine::Runtime::Instance().RegisterScene("RecordsTest", [this](Engine::Scene& scene) {
            Canvas = Shell::SceneCanvas(scene).Canvas;
            if (Build) {
                Build(*Canvas);
            }
        });
    }

    void TearDown() override {
        Engine::Runtime::Instance().Reset();
        Managers::GameWorldManager::Instance().GameWorld.reset();
        Managers::OverlayManager::Instance().Initialize();
        Managers::InputHelper::Instance().Reset();
        Engine::GameClock::Instance().SetTimeScale(1);
        HarnessTest::TearDown();
    }

    // Loads the scene with `build` run on its canvas, and lets its fade-in finish.
    void Start(std::function<void(Engine::Node&)> build) {
        Build = std::move(build);
        Engine::Runtime::Instance().LoadSceneNow("RecordsTest");
        Game().Step(60);
    }

    // The achievement of a composite key at a level.
    std::shared_ptr<Simulation::Achievement> Find(std::string_view compositeKey, int level) const {
        for (const auto& achievement : *Achievements) {
            if (achievement->CompositeKey() == compositeKey && achievement->Level == level) {
                return achievement;
            }
        }
        return nullptr;
    }

    static void Announce(Simulation::Achievement& achievement) {
        auto& manager = Managers::AchievementManager::Instance();
        achievement.Progress = achievement.Goal;
        manager.Achieved.Raise(manager, Simulation::AchievementEventArgs{&achievement});
    }

    static std::string Translate(std::string_view category, std::string_view key, int valueIndex = 0) {
        return Managers::TranslationManager::Instance().Translator()->Translate(category, key, 0, valueIndex);
    }

    std::shared_ptr<Simulation::GameWorld> World;
    Managers::AchievementManager::AchievementList* Achievements = nullptr;
    Engine::Node* Canvas = nullptr;

private:
    std::function<void(Engine::Node&)> Build;
};

} // namespace Brindlemoor::Testing
