// The fight scene played through the real scene: a quest started from a saved game, stepped frame by
// frame by its own driver.

#include "combat_view/backdrop/BackgroundTileLayerGameObject.h"
#include "combat_view/backdrop/TerrainTypeManager.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "engine/core/Runtime.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/ItemsManager.h"
#include "rules/QuestManager.h"
#include "rules/StatsManager.h"
#include "rules/StoryManager.h"
#include "rules/ViceManager.h"
#include "scenes/Scenes.h"
#include "scenes/combat/GameWorldUpdaterGameObject.h"
#include "shell/OverlayManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/harness/HarnessTest.h"
#include "translation/TranslationManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using Managers::GameWorldManager;

class FightSceneTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        // What the start-up does before any scene needs the tables.
        static const bool tablesReady = [] {
            Managers::ViceManager::Instance().Initialize();
            Managers::QuestManager::Instance().LoadResources();
            Managers::QuestManager::Instance().Initialize();
            Managers::ItemsManager::Instance().Initialize();
            Managers::StatsManager::Instance().Initialize(Managers::QuestManager::Instance().QuestAvailabilities);
            Managers::TerrainTypeManager::Instance().Initialize();
            Managers::StoryManager::Instance().Initialize();
            return true;
        }();
        (void)tablesReady;
        Managers::AppStateManager::Instance().Initialize(Game().DataDirectory());
        GameWorldManager::Instance().Initialize(Game().DataDirectory());
        Managers::OverlayManager::Instance().Initialize();
        auto& translations = Managers::TranslationManager::Instance();
        ASSERT_TRUE(translations.LoadResources("en-US"));
        translations.Initialize();
        Scenes::RegisterAll();
    }
    void TearDown() override {
        GameWorldManager::Instance().GameWorld.reset();
        HarnessTest::TearDown();
    }

    // A new mouse in slot 0, saved with the quests of its first rank, and read back as a player's
    // resumed game would be.
    static void PrepareSave() {
        auto& manager = GameWorldManager::Instance();
        auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        world->Hero->RodentTypeSelected = true;
        world->Hero->CalculateAllStats();
        world->CreatePotentialQuests();
        manager.CurrentSaveSlot = 0;
        manager.GameWorld = world;
        ASSERT_TRUE(manager.SaveState());
        manager.GameWorld.reset();
        ASSERT_FALSE(manager.SavedGames.empty());
        ASSERT_TRUE(manager.LoadState(manager.SavedGames.front()));
    }

    // Starts the offered quest at the location, as the quest map's continue button does.
    static Simulation::Quest& StartQuestAt(Simulation::QuestLocation location) {
        Simulation::GameWorld& world = *GameWorldManager::Instance().GameWorld;
        auto& quests = world.PotentialQuests;
        const auto found = std::find_if(quests.begin(), quests.end(), [location](const auto& quest) {
            return quest->Availability.QuestLocation == location;
        });
        EXPECT_NE(found, quests.end());
        const std::shared_ptr<Simulation::Quest> quest = *found;
        world.ChooseCurrentQuest(quest);
        GameWorldManager::Instance().SaveState();
        Engine::Runtime::Instance().LoadSceneNow("CombatScene");
        return *quest;
    }
};

TEST_F(FightSceneTest, AQuestStartedFromASavedGameRunsThroughTheRealScene) {
    PrepareSave();
    StartQuestAt(Simulation::QuestLocation::Forest);
    Simulation::GameWorld& world = *GameWorldManager::Instance().GameWorld;
    auto& runtime = Engine::Runtime::Instance();
    ASSERT_NE(runtime.FindObjectOfType<HeroGameObject>(), nullptr);
    auto* driver = runtime.FindObjectOfType<GameWorldUpdaterGameObject>();
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(driver->TerrainType, nullptr);
    EXPECT_EQ(driver->TerrainType->Name, "Forest");

    const float clock = world.CurrentTimeOfDay;
    Game().Step(300);
    EXPECT_NEAR(world.CurrentTimeOfDay, clock + 300 * 0.001F / 60, 1e-4F) << "the driver stepped the world";
    std::size_t tiles = 0;
    for (auto* layer : runtime.Current()->FindObjectsOfType<BackgroundTileLayerGameObject>()) {
        tiles += layer->BackgroundTiles.size();
    }
    EXPECT_GT(tiles, 20U);
    EXPECT_EQ(world.Hero->State, Simulation::CharacterState::Idle);
}

} // namespace
} // namespace Brindlemoor::Testing
