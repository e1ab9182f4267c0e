// Closing the game or sending it to the background keeps the world and the settings, in every
// scene, after any work still running, and writes nothing before start-up has read the settings.

#include "scenes/FrontEndFixture.h"

#include "engine/platform/Platform.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

namespace Brindlemoor {
namespace {

using Managers::AppStateManager;
using Managers::GameWorldManager;

// Adds the one step the tests share, which ends the game as the platform would: a quit event, one
// frame, then the quit broadcast.
class QuittingTest : public Testing::FrontEndTest {
protected:
    void Close() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        Game().Push(quit);
        // The event is read during a frame, so without this step the request below would not have
        // been seen yet.
        Game().Step();
        EXPECT_TRUE(Engine::Platform::Instance().IsQuitRequested());
        // What the platform's loop does once it ends.
        Engine::Runtime::Instance().BroadcastQuit();
    }
};

TEST_F(QuittingTest, ClosingBeforeTheSettingsAreReadWritesNothing) {
    // Puts the flag back to how it stands before start-up has read the settings, whatever ran
    // earlier. Saving now would put defaults in place of settings not yet read.
    GameObjects::GameState::MarkSettingsLoaded(false);
    Scenes::RegisterAll();
    Engine::Runtime::Instance().LoadSceneNow("LoadingScene");
    Close();
    EXPECT_FALSE(std::filesystem::exists(Game().DataDirectory() / "appstate" / "appstate.txt"));
}

TEST_F(QuittingTest, ClosingWhileANewGameIsMadeWaitsForItAndKeepsBoth) {
    ToSlots();
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Choose"));
    ASSERT_TRUE(Driver::WaitForScene(Game(), "NameCharacterScene"));
    Driver::Type(Game(), "Hasty");
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Start"));
    // The volume changes after the world's making has begun, so the closing save has two things to
    // keep: the new world and this setting.
    AppStateManager::Instance().AppState.SoundOptions.MusicVolume = 0.25F;
    Close();
    auto& worlds = GameWorldManager::Instance();
    ASSERT_NE(worlds.GameWorld, nullptr) << "the worker had finished before the save";
    EXPECT_TRUE(std::filesystem::exists(worlds.SaveGamePath(0)));
    // Reads the settings back through LoadState instead of looking at the object in memory, which
    // holds the value anyway.
    EXPECT_FLOAT_EQ(AppStateManager::Instance().LoadState()->SoundOptions.MusicVolume, 0.25F);
    Game().Step(90);
}

TEST_F(QuittingTest, GoingToTheBackgroundSavesTheWorldInAMenu) {
    ToSlots();
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Choose"));
    ASSERT_TRUE(Driver::WaitForScene(Game(), "NameCharacterScene"));
    Driver::Type(Game(), "Roamer");
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Start"));
    // The world is made in the background, and the next lines replace the scene and write to the
    // hero, so the work must be over first.
    ASSERT_TRUE(Driver::StepUntil(Game(), [] { return !GameObjects::BackgroundWork::AnyRunning(); }));
    Engine::Runtime::Instance().LoadSceneNow("MainMenuScene");
    auto& worlds = GameWorldManager::Instance();
    // The rank is changed in memory alone, after the new game was made, so a 3 read back later
    // proves that a save took place on suspending.
    worlds.GameWorld->Hero->ArmyRank = 3;
    Engine::Runtime::Instance().BroadcastSuspend(true);
    // Dropping the world makes sure the rank checked below comes from the file. The list of saved
    // games is read again before its first entry is loaded.
    worlds.GameWorld.reset();
    worlds.LoadSavedGames();
    ASSERT_TRUE(worlds.LoadState(worlds.SavedGames.front()));
    EXPECT_EQ(worlds.GameWorld->Hero->ArmyRank, 3);
}

} // namespace
} // namespace Brindlemoor
