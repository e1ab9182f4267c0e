#pragma once
// The scenes of a life hosted for real: the game's rules and texts as the start-up makes them, a new
// save game in slot 0 of the harness's data directory, and every scene registered. Tests drive the
// scenes by pointer events and read their objects and the world.

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/ItemsManager.h"
#include "rules/QuestManager.h"
#include "rules/StatsManager.h"
#include "rules/StoryManager.h"
#include "rules/ViceManager.h"
#include "scenes/Scenes.h"
#include "shell/OverlayManager.h"
#include "shell/SceneKit.h"
#include "shell/audio/SoundManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/harness/HarnessTest.h"
#include "translation/TranslationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Brindlemoor::Testing {

class LifeScenesTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        static const bool rulesReady = [] {
            auto& quests = Managers::QuestManager::Instance();
            quests.LoadResources();
            quests.Initialize();
            Managers::StatsManager::Instance().Initialize(quests.QuestAvailabilities);
            Managers::ItemsManager::Instance().Initialize();
            Managers::ViceManager::Instance().Initialize();
            Managers::StoryManager::Instance().Initialize();
            Managers::SoundManager::Instance().Initialize();
            return true;
        }();
        (void)rulesReady;
        Managers::RandomManager::Instance().Initialize();
        auto& texts = Managers::TranslationManager::Instance();
        ASSERT_TRUE(texts.LoadResources("en-US"));
        texts.Initialize();
        Managers::AppStateManager::Instance().Initialize(Game().DataDirectory());
        Managers::GameWorldManager::Instance().Initialize(Game().DataDirectory());
        Managers::OverlayManager::Instance().Initialize();
        Engine::GameClock::Instance().SetTimeScale(1);
        Scenes::RegisterAll();
        // The scenes these lead to that are built elsewhere stand in as empty screens where missing;
        // the fight always does, as these tests only follow the way into it.
        auto& runtime = Engine::Runtime::Instance();
        const auto empty = [](Engine::Scene& scene) { Shell::SceneCanvas(scene); };
        runtime.RegisterScene("CombatScene", empty);
        for (const char* name : {"MainMenuScene", "FirstStoryScene", "KingRodentIntroScene",
                                 "NoMoreVicesScene", "ChooseChallengesScene"}) {
            if (!runtime.HasScene(name)) {
                runtime.RegisterScene(name, empty);
            }
        }
    }

    void TearDown() override {
        Managers::GameWorldManager::Instance().GameWorld.reset();
        HarnessTest::TearDown();
    }

    // A new save game in slot 0, made current (and saved, as naming does).
    Simulation::GameWorld& NewWorld() {
        auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        world->Hero->Name = "Pip";
        auto& manager = Managers::GameWorldManager::Instance();
        manager.CurrentSaveSlot = 0;
        manager.GameWorld = world;
        return *world;
    }
    static Simulation::GameWorld& World() { return *Managers::GameWorldManager::Instance().GameWorld; }
    static Simulation::Hero& Hero() { return *World().Hero; }

    // Loads the scene and lets it settle (first frames run, the fade-in ends).
    void Open(std::string_view scene, int frames = 40) {
        Engine::Runtime::Instance().LoadSceneNow(scene);
        Game().Step(frames);
    }
    static std::string CurrentScene() { return Engine::Runtime::Instance().Current()->Name(); }

    // The first object of a kind in the running scenes.
    template <class T> static T& Find() {
        T* found = Engine::Runtime::Instance().FindObjectOfType<T>(true);
        if (found == nullptr) {
            throw std::runtime_error("not in the scene");
        }
        return *found;
    }
    // A node by its path of names below the scene's root canvas ("Book/RodentPage/Name").
    static Engine::Node& Node(std::string_view path) {
        Engine::Node& root = Engine::Runtime::Instance().Current()->Root();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (Engine::Node* found = root.Child(i).Find(path)) {
                return *found;
            }
        }
        throw std::runtime_error("no node " + std::string(path));
    }
    static std::string TextAt(std::string_view path) { return Node(path).Get<Engine::Text>()->Content(); }
    // Clicks the middle of a node's rectangle, as a player would.
    void ClickOn(std::string_view path) { ClickOn(Node(path)); }
    void ClickOn(Engine::Node& node) {
        Game().Click(node.Get<Engine::UiRect>()->CanvasBounds().Centre());
        Game().Step();
    }
};

} // namespace Brindlemoor::Testing
