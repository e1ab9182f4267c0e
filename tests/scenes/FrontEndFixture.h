#pragma once
// A hosted game started from its loading scene, with the managers the front end relies on reset
// between tests (they live as long as the process).

#include "end_to_end/Driver.h"

#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/QuestManager.h"
#include "shell/OverlayManager.h"
#include "support/harness/HarnessTest.h"
#include "translation/TranslationManager.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace Brindlemoor::Testing {

// A copy of the baked assets (linked, not copied) whose data texts a test chooses: every file of
// Data/ but those whose names hold `leaveOut`, and any it adds.
class AssetFolderCopy {
public:
    explicit AssetFolderCopy(const std::string& leaveOut) {
        const std::filesystem::path baked = BRINDLEMOOR_TEST_ASSET_DIR;
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root / "Data");
        for (const auto& entry : std::filesystem::directory_iterator(baked)) {
            if (entry.path().filename() != "Data") {
                std::filesystem::create_directory_symlink(entry.path(), Root / entry.path().filename());
            }
        }
        for (const auto& entry : std::filesystem::directory_iterator(baked / "Data")) {
            if (leaveOut.empty() || entry.path().filename().string().find(leaveOut) == std::string::npos) {
                std::filesystem::create_symlink(entry.path(), Root / "Data" / entry.path().filename());
            }
        }
    }
    ~AssetFolderCopy() {
        std::error_code error;
        std::filesystem::remove_all(Root, error);
    }
    AssetFolderCopy(const AssetFolderCopy&) = delete;
    AssetFolderCopy& operator=(const AssetFolderCopy&) = delete;

    static std::filesystem::path Baked() { return BRINDLEMOOR_TEST_ASSET_DIR; }
    const std::filesystem::path Root =
        std::filesystem::temp_directory_path() / ("brindlemoor-assets-" + std::to_string(::getpid()));
};

class FrontEndTest : public HarnessTest {
protected:
    void SetUp() override {
        Managers::TranslationManager::Instance().SetTranslator(nullptr);
        Managers::QuestManager::Instance().QuestAvailabilities.clear();
        Managers::GameWorldManager::Instance().GameWorld.reset();
        Managers::OverlayManager::Instance().Initialize();
        Engine::GameClock::Instance().SetTimeScale(1);
        HarnessTest::SetUp();
    }
    void TearDown() override {
        GameObjects::BackgroundWork::WaitForAll();
        Managers::GameWorldManager::Instance().GameWorld.reset();
        Engine::GameClock::Instance().SetTimeScale(1);
        HarnessTest::TearDown();
    }

    // Boots and goes on to the main menu, its intro skipped.
    void ToMainMenu() {
        ASSERT_TRUE(Driver::Boot(Game()));
        ASSERT_TRUE(Driver::ClickNamed(Game(), "StartButton"));
        ASSERT_TRUE(Driver::WaitForScene(Game(), "MainMenuScene"));
        Game().Click({-600, 300});
        Game().Step(5);
    }
    void ToSlots() {
        ToMainMenu();
        ASSERT_TRUE(Driver::ClickNamed(Game(), "Play"));
        ASSERT_TRUE(Driver::WaitForScene(Game(), "SelectSaveGameScene"));
    }
    // Names a hero in the chosen empty slot and waits until the new game is saved.
    void NameHero(const std::string& slotCard, const std::string& name) {
        ASSERT_TRUE(Driver::ClickNamed(Game(), slotCard));
        ASSERT_TRUE(Driver::ClickNamed(Game(), "Choose"));
        ASSERT_TRUE(Driver::WaitForScene(Game(), "NameCharacterScene"));
        Driver::Type(Game(), name);
        ASSERT_TRUE(Driver::ClickNamed(Game(), "Start"));
        ASSERT_TRUE(Driver::StepUntil(Game(), [] {
            return !GameObjects::BackgroundWork::AnyRunning() &&
                   Managers::GameWorldManager::Instance().GameWorld != nullptr;
        }));
    }
    // The scene the game has asked for, whether or not it is built yet.
    void ExpectSwitchTo(const std::string& scene) {
        if (Engine::Runtime::Instance().HasScene(scene)) {
            EXPECT_TRUE(Driver::WaitForScene(Game(), scene)) << scene;
            return;
        }
        Game().ExpectLog("Unknown scene: " + scene);
        Game().Step(90);
    }
};

} // namespace Brindlemoor::Testing
