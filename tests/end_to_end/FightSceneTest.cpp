// The fight scene played through the real scene: a quest started from a saved game, stepped frame by
// frame by its own driver.

#include "autoplay/CombatAutoPlayerGameObject.h"
#include "combat_view/backdrop/BackgroundTileLayerGameObject.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "engine/core/Runtime.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/TutorialManager.h"
#include "scenes/combat/GameWorldUpdaterGameObject.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/harness/HarnessTest.h"

#include "Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using Managers::GameWorldManager;

// Each test boots the real game, calls PrepareSave to put a world into GameWorldManager, then
// StartQuestAt to enter the fight. That order matters, because StartQuestAt dereferences the world
// that PrepareSave loads.
class FightSceneTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        // Boot returns once the loading scene has its managers ready, and the helpers below rely
        // on those singletons. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(Driver::Boot(Game()));
    }
    void TearDown() override {
        // The manager is a singleton that outlives the test, so its world is dropped here, while
        // the harness still stands, and the next test starts without one.
        GameWorldManager::Instance().GameWorld.reset();
        HarnessTest::TearDown();
    }

    // A new mouse in slot 0, saved with the quests of the first army rank that offers one at the place,
    // and read back as a player's resumed game would be.
    static void PrepareSave(Simulation::QuestLocation location = Simulation::QuestLocation::Forest) {
        auto& manager = GameWorldManager::Instance();
        auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        // Every tutorial page read: a page would pause the fight.
        for (const auto& page : Managers::TutorialManager::Instance().TutorialItems) {
            world->TutorialsSeen.push_back(page->Index);
        }
        world->Hero->RodentTypeSelected = true;
        world->Hero->CalculateAllStats();
        // Ranks are tried upwards from 0 to 19 and the hero keeps the first that fits: if ranks 0
        // to 2 offer nothing at the location and 3 does, the save holds a hero of rank 3 with that
        // rank's quests.
        for (int rank = 0; rank <= 19; ++rank) {
            world->Hero->ArmyRank = rank;
            // Emptied before each try, so that no quest offered to a lower rank stays in the list
            // that is saved.
            world->PotentialQuests.clear();
            const auto& offered = world->CreatePotentialQuests();
            if (std::any_of(offered.begin(), offered.end(), [location](const auto& quest) {
                    return quest->Availability.QuestLocation == location;
                })) {
                break;
            }
        }
        manager.CurrentSaveSlot = 0;
        manager.GameWorld = world;
        ASSERT_TRUE(manager.SaveState());
        // Dropping the built world makes sure that the tests play what LoadState read from disk,
        // not the object made above.
        manager.GameWorld.reset();
        ASSERT_FALSE(manager.SavedGames.empty());
        ASSERT_TRUE(manager.LoadState(manager.SavedGames.front()));
    }

    // Starts the offered quest at the location, as the quest map's continue button does.
    static Simulation::Quest& StartQuestAt(Simulation::QuestLocation location,
                                           std::optional<Simulation::QuestLocation> shownAs = {}) {
        // With shownAs the quest is still found by its real location and only then relabelled.
        // This comes before it is chosen, saved and loaded into the scene, so all three see the
        // new place.
        Simulation::GameWorld& world = *GameWorldManager::Instance().GameWorld;
        auto& quests = world.PotentialQuests;
        const auto found = std::find_if(quests.begin(), quests.end(), [location](const auto& quest) {
            return quest->Availability.QuestLocation == location;
        });
        EXPECT_NE(found, quests.end());
        // Holds the quest itself, so that the calls below do not depend on the iterator into the
        // list of offers.
        const std::shared_ptr<Simulation::Quest> quest = *found;
        if (shownAs) {
            quest->Availability.QuestLocation = *shownAs;
        }
        world.ChooseCurrentQuest(quest);
        GameWorldManager::Instance().SaveState();
        // The scene's objects exist when this returns; the tests look them up without stepping a
        // frame first.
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
    // At 60 frames to the second, 300 frames are 5 seconds, and 0.001 a second makes 0.005. A
    // clock that stood still would miss by fifty times the tolerance.
    EXPECT_NEAR(world.CurrentTimeOfDay, clock + 300 * 0.001F / 60, 1e-4F) << "the driver stepped the world";
    std::size_t tiles = 0;
    for (auto* layer : runtime.Current()->FindObjectsOfType<BackgroundTileLayerGameObject>()) {
        tiles += layer->BackgroundTiles.size();
    }
    EXPECT_GT(tiles, 20U);
    EXPECT_EQ(world.Hero->State, Simulation::CharacterState::Idle);
}

// The save offers a Forest quest, which is relabelled Savanna before the scene loads; the driver
// must then settle on the Grassland terrain.
TEST_F(FightSceneTest, APlaceWithoutABackdropOfItsOwnIsFoughtOnGrassland) {
    PrepareSave();
    StartQuestAt(Simulation::QuestLocation::Forest, Simulation::QuestLocation::Savanna);
    auto& runtime = Engine::Runtime::Instance();
    const auto* driver = runtime.FindObjectOfType<GameWorldUpdaterGameObject>();
    ASSERT_NE(driver->TerrainType, nullptr);
    EXPECT_EQ(driver->TerrainType->Name, "Grassland");
    Game().Step(60);
    const auto layers = runtime.Current()->FindObjectsOfType<BackgroundTileLayerGameObject>();
    // One filled layer is enough, as this asks only that the substitute terrain draws something.
    EXPECT_TRUE(std::any_of(layers.begin(), layers.end(),
                            [](auto* layer) { return !layer->BackgroundTiles.empty(); }));
}

TEST_F(FightSceneTest, APausedWorldStandsStillButTheAutoPlayerIsStillStepped) {
    PrepareSave(Simulation::QuestLocation::Grassland);
    StartQuestAt(Simulation::QuestLocation::Grassland);
    Simulation::GameWorld& world = *GameWorldManager::Instance().GameWorld;
    auto& runtime = Engine::Runtime::Instance();
    ASSERT_NE(runtime.FindObjectOfType<GameWorldUpdaterGameObject>()->CombatAutoPlayer.Get(), nullptr);
    Game().Step(30);

    // Grassland's farthest layer drifts by itself; its props layer moves only when the hero walks.
    const auto layers = runtime.Current()->FindObjectsOfType<BackgroundTileLayerGameObject>();
    // The number is the layer's position in the search result, 0 for the drifting one and 3 for
    // the props. The layer must have at least one tile, since front() is read anew on each call.
    const auto firstTileX = [&layers](int layerNumber) {
        return layers[static_cast<std::size_t>(layerNumber)]->BackgroundTiles.front()->CentreX();
    };
    const float sky = firstTileX(0);
    const float props = firstTileX(3);
    const float clock = world.CurrentTimeOfDay;
    Game().Step(10);
    EXPECT_EQ(world.Hero->State, Simulation::CharacterState::Idle);
    // Ten frames at 0.0625 * 0.89 units a second move the tile about 0.0093 to the left, far more
    // than the tolerance, so a layer at rest would fail.
    EXPECT_NEAR(firstTileX(0), sky - 10 * 0.0625F * 0.89F / 60, 1e-4F);
    EXPECT_FLOAT_EQ(firstTileX(3), props);

    world.IsPaused = true;
    // The auto-player chooses where to walk in its tick, which the driver runs before its pause test.
    auto* autoPlayer = runtime.FindObjectOfType<GameWorldUpdaterGameObject>()->CombatAutoPlayer.Get();
    world.SetAutoPlayerOption(Simulation::AutoPlayerOption::AutoMoveMaze, true);
    // The target and the delayed state are cleared after the pause begins, so that whatever the
    // check below finds was decided during the paused frames.
    autoPlayer->Target.reset();
    world.Hero->ResetDelayedState();
    const float pausedClock = world.CurrentTimeOfDay;
    const float pausedSky = firstTileX(0);
    Game().Step(10);
    // Near an enemy it asks for a step; with none near it picks a target.
    EXPECT_TRUE(autoPlayer->Target != nullptr || world.Hero->ChangeCounter > 0);
    // Compared exactly, unlike the running clock above: a paused frame must add nothing at all,
    // not even a rounding error.
    EXPECT_EQ(world.CurrentTimeOfDay, pausedClock);
    EXPECT_EQ(firstTileX(0), pausedSky);
    // Shows that the clock did run in the ten frames before the pause, without which standing
    // still would prove nothing.
    EXPECT_GT(pausedClock, clock);
    world.IsPaused = false;
}

TEST_F(FightSceneTest, TheGameIsSavedWhenTheApplicationLosesFocusOrQuits) {
    PrepareSave();
    StartQuestAt(Simulation::QuestLocation::Forest);
    const auto file = GameWorldManager::Instance().SaveGamePath(0);
    // The unary plus turns each captureless lambda into a plain function pointer, giving the three
    // the single type that a braced list in a range-for needs.
    for (const auto& leave : {+[] { Engine::Runtime::Instance().BroadcastFocus(false); },
                              +[] { Engine::Runtime::Instance().BroadcastSuspend(true); },
                              +[] { Engine::Runtime::Instance().BroadcastQuit(); }}) {
        // Starting the quest has already written this file, and so does each earlier round, so it
        // is removed first to make its return the work of this one event.
        std::filesystem::remove(file);
        leave();
        // No frame is stepped in between, so the save has to be finished by the time the broadcast
        // returns.
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    EXPECT_FALSE(Engine::Runtime::Instance().FindObjectOfType<GameWorldUpdaterGameObject>()->IsSaving);
}

// Needs no running game, as ViewportFor works from the window's size alone.
TEST(ScreenUpdaterTest, ThePictureKeeps16By9WithBandsWhereTheWindowDoesNot) {
    struct Case {
        float Width;
        float Height;
        Engine::Rect Viewport;
    };
    // Viewports are fractions of the window. At 1024 by 768 a 16:9 picture is 576 high, which is
    // 0.75 of the height with bands of 0.125 above and below; at 2160 by 1080 it is 1920 wide,
    // 0.8889 of the width, with bands at the sides.
    const Case cases[] = {{1920, 1080, {0, 0, 1, 1}},
                          {1024, 768, {0, 0.125F, 1, 0.75F}},
                          {2160, 1080, {0.0555556F, 0, 0.888889F, 1}}};
    for (const Case& c : cases) {
        const Engine::Rect viewport = ScreenUpdaterGameObject::ViewportFor(c.Width, c.Height);
        EXPECT_NEAR(viewport.X, c.Viewport.X, 1e-4F) << c.Width;
        EXPECT_NEAR(viewport.Y, c.Viewport.Y, 1e-4F) << c.Width;
        EXPECT_NEAR(viewport.Width, c.Viewport.Width, 1e-4F) << c.Width;
        EXPECT_NEAR(viewport.Height, c.Viewport.Height, 1e-4F) << c.Width;
    }
}

} // namespace
} // namespace Brindlemoor::Testing
