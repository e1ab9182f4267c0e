/*
 * Drives the shared AppStateManager through starts and saves in a temporary directory, then
 * decrypts the written file and reads it back to see what reached the disk. The manager is a
 * singleton, so the fixture resets its file system, state and error log around each test. A new
 * start is played by clearing AppState and calling Initialize again, so that settings can only
 * come from the file. Damaged files, a blocked directory and failing saves check that a usable
 * state remains.
 */
#include "persistence/AppStateManager.h"
#include "FileFixture.h"
#include "persistence/SaveText.h"
#include "persistence/SavedRecords.h"
#include "rules/AchievementManager.h"
#include "simulation/state/Achievement.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Brindlemoor::Managers {
namespace {

using namespace Testing;

// Binary mode keeps the bytes as they are, which the comparison with a damaged file needs. A file
// that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SharedSettings : public ::testing::Test {
protected:
    SharedSettings() {
        Manager.UseFileSystem(Persistence::DiskFileSystem());
        Manager.AppState = {};
        ErrorLog::Instance().ClearEntries();
    }
    // The manager outlives the test, so a failing file system that a test installed as a local
    // object must not stay in use after it.
    ~SharedSettings() override {
        Manager.UseFileSystem(Persistence::DiskFileSystem());
        ErrorLog::Instance().ClearEntries();
    }

    // Needs a file already written. A half-written one would fail in decryption or reading instead
    // of returning a state.
    [[nodiscard]] Simulation::AppState OnDisk() const {
        return *Persistence::ReadAppState(Extensions::DecryptString(Contents(Manager.StatePath())));
    }

    TemporaryDirectory Directory;
    AppStateManager& Manager = AppStateManager::Instance();
};

TEST_F(SharedSettings, AFirstStartWritesANewStateAtOnce) {
    // A second of slack lets a saved time that lost its fraction in writing still pass.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(1);
    Manager.Initialize(Directory.Path);
    EXPECT_EQ(ErrorLog::Instance().Count(), 0U);
    const auto saved = OnDisk();
    EXPECT_EQ(saved.Language, "en-US");
    EXPECT_EQ(saved.SoundOptions.SoundVolume, 1.0F);
    EXPECT_TRUE(saved.VideoOptions.IsFullScreen);
    EXPECT_GE(saved.SavedTime, before);

    // Settings changed and saved come back on the next start.
    Manager.AppState.Language = "de-DE";
    Manager.AppState.SoundOptions.MusicVolume = 0.25F;
    ASSERT_TRUE(Manager.SaveState());
    // Forgets the settings in memory, so that the values checked next must have come from the
    // file.
    Manager.AppState = {};
    Manager.Initialize(Directory.Path);
    EXPECT_EQ(Manager.AppState.Language, "de-DE");
    EXPECT_EQ(Manager.AppState.SoundOptions.MusicVolume, 0.25F);
}

TEST_F(SharedSettings, EveryStartHasTheWholeAchievementListWithItsCheckers) {
    Manager.Initialize(Directory.Path);
    ASSERT_EQ(Manager.AppState.Achievements.size(), 180U);
    EXPECT_EQ(Manager.AppState.Achievements.front()->ExternalKey, "COLLECT_BONES_0");
    EXPECT_EQ(OnDisk().Achievements.size(), 180U);
    auto& achievements = AchievementManager::Instance();
    // The addresses are compared, as the achievement manager has to work on the very list that is
    // saved and not on a copy.
    EXPECT_EQ(&achievements.Achievements(), &Manager.AppState.Achievements);
    EXPECT_EQ(achievements.Checkers().size(), 180U);
}

TEST_F(SharedSettings, AStoredListOfAnotherLengthKeepsItsProgress) {
    Manager.Initialize(Directory.Path);
    // As written by an older table: one row fewer, and progress on the others.
    auto& stored = Manager.AppState.Achievements;
    // 179 rows remain and "COLLECT_BONES_1" moves to index 0. Each row then gets its index as
    // progress, up to 178 for the last.
    stored.erase(stored.begin());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i]->Progress = static_cast<double>(i);
    }
    ASSERT_TRUE(Manager.SaveState());
    Manager.AppState = {};
    Manager.Initialize(Directory.Path);
    const auto saved = OnDisk();
    ASSERT_EQ(saved.Achievements.size(), 180U);
    EXPECT_EQ(saved.Achievements[0]->ExternalKey, "COLLECT_BONES_1");
    EXPECT_EQ(saved.Achievements[178]->Progress, 178);
    // The missing row is added at the end with no progress, and the stored rows keep their order
    // and values.
    EXPECT_EQ(saved.Achievements[179]->ExternalKey, "COLLECT_BONES_0");
    EXPECT_EQ(saved.Achievements[179]->Progress, 0);
    EXPECT_EQ(ErrorLog::Instance().Count(), 0U);
}

TEST_F(SharedSettings, AnUnreadableFileIsMovedAsideBeforeANewStateIsWritten) {
    for (const std::string& damaged :
         {std::string("not base64!"), Extensions::EncryptString("{\"Language\":"),
          Extensions::EncryptString(R"({"Language":"fr","SavedTime":""})")}) {
        TemporaryDirectory directory;
        std::filesystem::create_directories(directory.Path / "appstate");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Initialize reads it.
        std::ofstream(directory.Path / "appstate" / "appstate.txt", std::ios::binary) << damaged;
        Manager.AppState = {};
        Manager.Initialize(directory.Path);
        // Each round has a directory of its own, so the number in the name is 1 every time.
        EXPECT_EQ(Contents(directory.Path / "appstate" / "appstate.damaged1.txt"), damaged);
        EXPECT_EQ(OnDisk().Language, "en-US");
        EXPECT_GT(ErrorLog::Instance().Count(), 0U);
        ErrorLog::Instance().ClearEntries();
    }
}

TEST_F(SharedSettings, WithoutADirectoryThereIsStillADefaultState) {
    // A plain file takes the directory's name, so no directory can be created below it and nothing
    // can be saved.
    std::ofstream(Directory.Path / "blocker") << "a file where the directory should be";
    Manager.AppState.Language = "xx";
    Manager.AppState = {};
    Manager.Initialize(Directory.Path / "blocker");
    EXPECT_EQ(Manager.AppState.Language, "en-US");
    EXPECT_TRUE(Manager.AppState.VideoOptions.IsFullScreen);
    EXPECT_GT(ErrorLog::Instance().Count(), 0U);
}

TEST_F(SharedSettings, ASaveFailingAtAnyStepLeavesTheOldOrTheNewSettings) {
    Manager.Initialize(Directory.Path);
    // FailAt selects which file operation of the save fails, one further in each round.
    for (int step = 0; step < 3; ++step) {
        Manager.AppState.Language = "old";
        ASSERT_TRUE(Manager.DoSave());
        Manager.AppState.Language = "new";
        FailingFileSystem failing;
        failing.FailAt = step;
        Manager.UseFileSystem(failing);
        EXPECT_FALSE(Manager.DoSave()) << "step " << step;
        Manager.UseFileSystem(Persistence::DiskFileSystem());
        const std::string language = OnDisk().Language;
        // Either state is accepted, since the failure may come before or after the new file takes
        // the old one's place. What counts is that the file can still be read whole.
        EXPECT_TRUE(language == "old" || language == "new") << "step " << step;
    }
}

} // namespace
} // namespace Brindlemoor::Managers
