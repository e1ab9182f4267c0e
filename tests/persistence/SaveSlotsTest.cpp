/*
 * Drives the game world manager through saving, loading, deleting and listing save slots on a real
 * directory. The manager is a singleton shared by all tests, so the fixture points it at a fresh
 * directory before each test and puts the disk file system back afterwards. Most tests save a
 * made-up late game, initialize the manager again to drop what is in memory, and then look at what
 * the files alone bring back. Damage is done by writing over files directly, and failed writes
 * come from a file system that throws at a chosen step.
 */
#include "FileFixture.h"
#include "LateGame.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "persistence/SaveText.h"
#include "persistence/SavedRecords.h"
#include "rules/AchievementManager.h"
#include "simulation/state/Achievement.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Brindlemoor::Managers {
namespace {

using namespace Testing;
using Slot = GameWorldManager::SlotState;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream truncates the file and closes it at the end of the statement, so the
    // text is on hand for the next read. A failed write is not reported.
    std::ofstream(path, std::ios::binary) << text;
}

class SaveSlots : public ::testing::Test {
protected:
    SaveSlots() {
        Manager.UseFileSystem(Persistence::DiskFileSystem());
        Manager.Initialize(Directory.Path);
        // Some tests expect a count of zero at their end, so entries from earlier tests are
        // dropped here.
        ErrorLog::Instance().ClearEntries();
    }
    // This body runs before the members are destroyed, so the directory still exists while the
    // manager is initialized again. A test may therefore end with its own failing file system
    // installed.
    ~SaveSlots() override {
        Manager.UseFileSystem(Persistence::DiskFileSystem());
        Manager.Initialize(Directory.Path);
    }

    // Saves a late game into its slot and forgets it, as after a restart.
    void SaveGameInSlot(int slot, double level = 812) {
        Manager.GameWorld = MakeLateGame(slot);
        Manager.GameWorld->Hero->Level = level;
        // A fatal assertion leaves only this helper, not the test that called it, and needs a
        // function returning void.
        ASSERT_TRUE(Manager.SaveState());
        Manager.Initialize(Directory.Path);
    }

    // Only the slot number is filled in, so loading has to manage without the rest of the summary.
    [[nodiscard]] bool LoadSlot(int slot) {
        Simulation::SaveGameInfo info;
        info.SaveGameId = slot;
        return Manager.LoadState(info);
    }

    TemporaryDirectory Directory;
    GameWorldManager& Manager = GameWorldManager::Instance();
};

TEST_F(SaveSlots, AWorldIsSavedToItsOwnSlotAndLoadsBackWithStatsRecomputed) {
    EXPECT_TRUE(Manager.SavedGames.empty());
    EXPECT_FLOAT_EQ(Manager.QuestToWorldFactor, 0.89F);
    // The current slot and the world's own slot differ on purpose: the save has to follow the
    // world, and slot 0 must stay without a file.
    Manager.CurrentSaveSlot = 0;
    Manager.GameWorld = MakeLateGame(1);
    ASSERT_TRUE(Manager.SaveState());
    EXPECT_FALSE(std::filesystem::exists(Manager.SaveGamePath(0)));
    ASSERT_EQ(Manager.SavedGames.size(), 1U);
    EXPECT_EQ(Manager.SavedGames[0].SaveGameId, 1);
    EXPECT_EQ(Manager.SavedGames[0].CharactarName, "Brisk Whiskers");
    EXPECT_EQ(Manager.SavedGames[0].RodentType, Simulation::RodentType::Beaver);
    // The derived stats are not saved but computed on loading.
    Manager.GameWorld->Hero->CalculateAllStats();
    const std::string saved = Persistence::WriteGameWorld(*Manager.GameWorld);

    Manager.Initialize(Directory.Path);
    ASSERT_TRUE(LoadSlot(1));
    EXPECT_EQ(Persistence::WriteGameWorld(*Manager.GameWorld), saved);
    EXPECT_EQ(Manager.GameWorld->AppState, &AppStateManager::Instance().AppState);
    EXPECT_GT(Manager.GameWorld->Hero->WeaponDamage, 0);
    EXPECT_EQ(ErrorLog::Instance().Count(), 0U);
}

TEST_F(SaveSlots, LoadingAGameCountsItsLivesTowardsTheAchievements) {
    TemporaryDirectory settings;
    auto& appState = AppStateManager::Instance();
    appState.Initialize(settings.Path);
    SaveGameInSlot(2);
    // The counter is declared before the connection that refers to it and so outlives it.
    // Connecting after the save means that only loading is counted.
    int announced = 0;
    const ScopedConnection counting = AchievementManager::Instance().Achieved.Connect(
        [&](AchievementManager&, const Simulation::AchievementEventArgs&) { ++announced; });
    ASSERT_TRUE(LoadSlot(2));
    const auto& bones = *appState.AppState.Achievements.at(4);
    // The key is checked first, so that a reordered achievement list shows up as such and not as a
    // goal that was missed.
    EXPECT_EQ(bones.ExternalKey, "COLLECT_BONES_4");
    EXPECT_TRUE(bones.IsAchieved());
    EXPECT_GT(announced, 0);
    EXPECT_EQ(ErrorLog::Instance().Count(), 0U);
}

TEST_F(SaveSlots, NothingToSaveAndASaveUnderWayWriteNothing) {
    EXPECT_FALSE(Manager.DoSave());
    Manager.GameWorld = MakeLateGame(0);
    Manager.IsSaving = true;
    EXPECT_FALSE(Manager.SaveState());
    // The refused call must leave the flag set, since it belongs to the save under way. The test
    // then clears it itself because the manager outlives the test.
    EXPECT_TRUE(Manager.IsSaving);
    Manager.IsSaving = false;
    EXPECT_FALSE(std::filesystem::exists(Manager.SaveGamePath(0)));
}

TEST_F(SaveSlots, AShownDemonstrationWorldIsNeverSavedAndGoesWhenDropped) {
    SaveGameInSlot(0);
    ASSERT_TRUE(LoadSlot(0));
    const auto game = Manager.GameWorld;
    const std::string before = Contents(Manager.SaveGamePath(0));
    // The demonstration world has the same slot number as the real game, so the number alone
    // cannot protect the file.
    Manager.ShowUnsavedWorld(MakeLateGame(0));
    EXPECT_TRUE(Manager.IsShowingUnsavedWorld());
    EXPECT_FALSE(Manager.SaveState());
    EXPECT_EQ(Contents(Manager.SaveGamePath(0)), before);
    Manager.DropUnsavedWorld();
    EXPECT_EQ(Manager.GameWorld, game);
    EXPECT_TRUE(Manager.SaveState());
}

TEST_F(SaveSlots, ALostSummaryIsRebuiltFromTheWorld) {
    SaveGameInSlot(0, 11);
    SaveGameInSlot(2, 33);
    // One summary is missing and the other is not base64. The levels 11 and 33 tell which world
    // each rebuilt summary came from.
    std::filesystem::remove(Manager.SaveInfoPath(0));
    Put(Manager.SaveInfoPath(2), "not base64 at all!");
    Manager.LoadSavedGames();
    ASSERT_EQ(Manager.SavedGames.size(), 2U);
    EXPECT_EQ(Manager.SavedGames[0].Level, 11);
    // The list skips the empty slot 1, so index 1 holds slot 2. An index into this list is not a
    // slot number.
    EXPECT_EQ(Manager.SavedGames[1].Level, 33);
    EXPECT_EQ(Manager.SavedGames[1].SaveGameId, 2);
    EXPECT_EQ(Manager.GetSlotState(0), Slot::Saved);
    EXPECT_EQ(Manager.GetSlotState(1), Slot::Empty);
    // The rebuilt summary is on the disk again.
    EXPECT_EQ(
        Persistence::ReadSaveGameInfo(Extensions::DecryptString(Contents(Manager.SaveInfoPath(2)))).Level,
        33);
    ErrorLog::Instance().ClearEntries();
}

TEST_F(SaveSlots, ASlotWhoseFilesCannotBeReadStaysUntilDeleted) {
    SaveGameInSlot(1);
    Put(Manager.SaveInfoPath(1), "damaged");
    // This text unpacks and parses, but it has no hero, which the reader refuses. With the summary
    // damaged too, nothing is left to rebuild the slot from.
    Put(Manager.SaveGamePath(1), Extensions::EncryptString("{\"SaveGameId\":1}"));
    Manager.LoadSavedGames();
    EXPECT_TRUE(Manager.SavedGames.empty());
    EXPECT_EQ(Manager.GetSlotState(1), Slot::Damaged);
    // A new game for that slot does not go over the files.
    Manager.GameWorld = MakeLateGame(1);
    EXPECT_FALSE(Manager.SaveState());
    EXPECT_EQ(Contents(Manager.SaveInfoPath(1)), "damaged");
    // Deleting goes by the manager's current slot, not by the world's number.
    Manager.CurrentSaveSlot = 1;
    Manager.DeleteSaveGame();
    EXPECT_EQ(Manager.GetSlotState(1), Slot::Empty);
    Manager.GameWorld = MakeLateGame(1);
    EXPECT_TRUE(Manager.SaveState());
    ErrorLog::Instance().ClearEntries();
}

TEST_F(SaveSlots, ACopiedSlotSavesToTheSlotOfItsFileName) {
    SaveGameInSlot(1, 11);
    // The copied text still says slot 1 inside. The file name has to win, or saving the copy would
    // go over the original.
    std::filesystem::copy_file(Manager.SaveGamePath(1), Manager.SaveGamePath(2));
    std::filesystem::copy_file(Manager.SaveInfoPath(1), Manager.SaveInfoPath(2));
    Manager.LoadSavedGames();
    ASSERT_EQ(Manager.SavedGames.size(), 2U);
    EXPECT_EQ(Manager.SavedGames[1].SaveGameId, 2);
    ASSERT_TRUE(Manager.LoadState(Manager.SavedGames[1]));
    EXPECT_EQ(Manager.GameWorld->SaveGameId, 2);
    Manager.GameWorld->Hero->Level = 22;
    ASSERT_TRUE(Manager.SaveState());
    EXPECT_EQ(Manager.SavedGames[0].Level, 11);
    EXPECT_EQ(Manager.SavedGames[1].Level, 22);
}

TEST_F(SaveSlots, AFailedLoadChangesNothingAndAFailedSaveSaysSo) {
    SaveGameInSlot(0);
    ASSERT_TRUE(LoadSlot(0));
    const auto current = Manager.GameWorld;
    const std::size_t reported = ErrorLog::Instance().Count();
    // Three loads fail in different ways: slot 1 has a game without a hero, slot 2 has no file,
    // and 7 was never saved. Each must add to the error log and leave the loaded world in place.
    Put(Manager.SaveGamePath(1), Extensions::EncryptString("{\"SaveGameId\":1}"));
    EXPECT_FALSE(LoadSlot(1));
    EXPECT_FALSE(LoadSlot(2));
    EXPECT_FALSE(LoadSlot(7));
    EXPECT_EQ(Manager.GameWorld, current);
    EXPECT_GE(ErrorLog::Instance().Count(), reported + 3);
    const std::size_t reportedLoads = ErrorLog::Instance().Count();

    FailingFileSystem full;
    // The first step already throws. The manager has to turn that into a false result and a log
    // entry.
    full.FailAt = 0;
    Manager.UseFileSystem(full);
    EXPECT_FALSE(Manager.SaveState());
    EXPECT_GT(ErrorLog::Instance().Count(), reportedLoads);
    ErrorLog::Instance().ClearEntries();
}

TEST_F(SaveSlots, DeletingASlotDropsItsLoadedWorld) {
    SaveGameInSlot(2);
    ASSERT_TRUE(LoadSlot(2));
    Manager.CurrentSaveSlot = 2;
    Manager.DeleteSaveGame();
    EXPECT_EQ(Manager.GameWorld, nullptr);
    EXPECT_TRUE(Manager.SavedGames.empty());
    EXPECT_FALSE(Manager.SaveState());
    EXPECT_FALSE(std::filesystem::exists(Manager.SaveGamePath(2)));
    // Deleting an empty slot is no error.
    Manager.DeleteSaveGame();
}

// A save that fails at any step, or is cut off there, leaves the old game or the new one readable.
TEST_F(SaveSlots, ASaveFailingAtAnyStepLeavesAReadableGame) {
    // Each round fails one step, from 0 to 5. Since every save is expected to fail, a save with
    // fewer than six steps would break this test, and one with more needs a higher limit to stay
    // fully covered.
    for (int step = 0; step < 6; ++step) {
        SaveGameInSlot(0, 100);
        ASSERT_TRUE(LoadSlot(0));
        Manager.GameWorld->Hero->Level = 200;
        FailingFileSystem failing;
        failing.FailAt = step;
        Manager.UseFileSystem(failing);
        EXPECT_FALSE(Manager.SaveState()) << "step " << step;
        // The disk file system returns before the failing one goes out of scope and before the
        // files are read as after a restart.
        Manager.UseFileSystem(Persistence::DiskFileSystem());

        Manager.Initialize(Directory.Path);
        ASSERT_EQ(Manager.SavedGames.size(), 1U) << "step " << step;
        ASSERT_TRUE(LoadSlot(0)) << "step " << step;
        const double level = Manager.GameWorld->Hero->Level;
        // Either level is right: 100 if the step failed before the new game took the old one's
        // place, 200 if after.
        EXPECT_TRUE(level == 100 || level == 200) << "step " << step;
        EXPECT_FALSE(std::filesystem::exists(Manager.SaveGamePath(0).string() + ".new")) << "step " << step;
    }
    ErrorLog::Instance().ClearEntries();
}

TEST_F(SaveSlots, AReadOnlyDirectoryKeepsTheOldGame) {
    if (RunsAsRoot()) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    SaveGameInSlot(0, 100);
    ASSERT_TRUE(LoadSlot(0));
    Manager.GameWorld->Hero->Level = 200;
    // Files can still be listed and read but none can be created, renamed or removed in the
    // directory.
    std::filesystem::permissions(Directory.Path / "savedgames",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // This check does not end the test, so the permissions below are given back even when it
    // fails. Without them the directory's contents could not be removed.
    EXPECT_FALSE(Manager.SaveState());
    std::filesystem::permissions(Directory.Path / "savedgames", std::filesystem::perms::owner_all);
    Manager.Initialize(Directory.Path);
    ASSERT_TRUE(LoadSlot(0));
    EXPECT_EQ(Manager.GameWorld->Hero->Level, 100);
    ErrorLog::Instance().ClearEntries();
}

} // namespace
} // namespace Brindlemoor::Managers
