// Start-up: the loading figure, the start press, and what the screen says when the game cannot start.

#include "scenes/FrontEndFixture.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioMixer.h"

#include <chrono>
#include <memory>
#include <thread>

namespace Brindlemoor {
namespace {

using Managers::AppStateManager;

// The disk, slowed down: start-up's worker takes a good many frames.
class SlowDisk : public Persistence::FileSystem {
public:
    bool Exists(const std::filesystem::path& path) override {
        // Each existence check blocks its calling thread for 150 ms of real time; the answer
        // itself still comes from the base class.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return FileSystem::Exists(path);
    }
};

class LoadingSceneTest : public Testing::FrontEndTest {
protected:
    void TearDown() override {
        // The manager outlives the test, while a disk lent to it is a local of the test body, so
        // the real one goes back here even when a body is left early.
        AppStateManager::Instance().UseFileSystem(Persistence::DiskFileSystem());
        FrontEndTest::TearDown();
    }
    // Steps long frames until start-up is done, checking the figure at each; a press comes on the third.
    void LoadSlowly(bool& neverAboveTen, bool& pressedTooEarly) {
        Scenes::RegisterAll();
        Engine::Runtime::Instance().LoadSceneNow("LoadingScene");
        // The count bounds the wait: 20000 passes sleep at least 1 ms each, so loading has 20 s or
        // more of real time. Running out reports nothing here and is left to the caller's checks.
        for (int frame = 0; frame < 20000; ++frame) {
            auto* loader = Driver::Loader();
            // The flag can only fall, so the caller passes it in as true. It is updated before the
            // return below, which makes the last frame count too.
            neverAboveTen = neverAboveTen && loader->LoadingPercentage <= 10;
            if (loader->TranslatorIsLoaded) {
                return;
            }
            // Counting begins at 0, so the press comes after three steps, 0.3 s of game time. If
            // loading ended sooner, pressedTooEarly would keep the caller's value.
            if (frame == 3) {
                Game().MouseDown({0, 0});
                Game().MouseUp({0, 0});
                pressedTooEarly = Engine::Runtime::Instance().IsLoadPending() ||
                                  GameObjects::BaseGameObject::IsAnySceneSwitching();
            }
            // The sleep gives the worker real time, while the step gives the game 100 ms for at
            // least 1 ms slept. A figure that rose with game time alone would have ample time to
            // pass 10 before the work is done.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Game().StepSeconds(0.1F);
        }
    }
};

TEST_F(LoadingSceneTest, TheFigureStopsAtTenAndAnEarlyPressDoesNothing) {
    Driver::StoreWindowedSettings(Game());
    GameObjects::GameState::MarkSettingsLoaded(false);
    SlowDisk disk;
    AppStateManager::Instance().UseFileSystem(disk);
    bool neverAboveTen = true;
    bool pressedTooEarly = false;
    LoadSlowly(neverAboveTen, pressedTooEarly);
    AppStateManager::Instance().UseFileSystem(Persistence::DiskFileSystem());
    EXPECT_TRUE(neverAboveTen);
    EXPECT_FALSE(pressedTooEarly);
    Game().Step(40);
    auto* loader = Driver::Loader();
    EXPECT_FLOAT_EQ(loader->LoadingPercentage, 10);
    EXPECT_TRUE(loader->StartButton->GetNode().IsActive());
    EXPECT_EQ(Driver::Current().Name(), "LoadingScene");

    // A press held down counts in the frame the game is ready, and a second press starts no second switch.
    Game().MouseDown({300, 300});
    // The check falls between press and release, so it shows that holding the button is enough to
    // begin the switch.
    Game().Step();
    EXPECT_TRUE(GameObjects::BaseGameObject::IsAnySceneSwitching());
    Game().MouseUp({300, 300});
    Game().Click({300, 300});
    EXPECT_TRUE(Driver::WaitForScene(Game(), "MainMenuScene"));
}

TEST_F(LoadingSceneTest, AnUnknownStoredLanguageFallsBackToTheGamesOwn) {
    auto& settings = AppStateManager::Instance();
    settings.Initialize(Game().DataDirectory());
    settings.AppState.Language = "tlh-KX";
    settings.AppState.VideoOptions.IsFullScreen = false;
    settings.AppState.SoundOptions = {.SoundVolume = 0, .MusicVolume = 0};
    settings.DoSave();

    ASSERT_TRUE(Driver::Boot(Game(), false));
    EXPECT_TRUE(Driver::Loader()->Problem().empty());
    EXPECT_EQ(settings.AppState.Language, "en-US");
    // AppState is the copy in memory; LoadState reads what was stored, so the two lines check
    // different things.
    EXPECT_EQ(settings.LoadState()->Language, "en-US") << "the fallback is stored";
    EXPECT_NE(Managers::TranslationManager::Instance().Translator(), nullptr);
    // Silent settings stay silent once loading has set the volumes.
    auto* mixer = Audio::AudioMixer::Load(Audio::MasterMixer);
    // A stored volume of 0 must reach the mixer as -80, not as 0.
    EXPECT_FLOAT_EQ(*mixer->GetFloat(Audio::MusicVolume), -80);
    EXPECT_FLOAT_EQ(*mixer->GetFloat(Audio::SoundEffectsVolume), -80);
}

TEST_F(LoadingSceneTest, ANewInstallationStartsFullScreen) {
    ASSERT_TRUE(Driver::Boot(Game(), false));
    EXPECT_TRUE(AppStateManager::Instance().AppState.VideoOptions.IsFullScreen);
    EXPECT_TRUE(Engine::Platform::Instance().IsFullScreen()) << "the stored screen mode holds from the start";
}

// The baked assets without some of their data texts.
class MissingDataTest : public Testing::FrontEndTest {
protected:
    Testing::HarnessSettings Settings() const override { return {.AssetDirectory = Assets->Root}; }
    // The folder has to exist before the base SetUp starts the game, which takes its path from
    // Settings(). Missing() is called here and not in a constructor, where a derived class's
    // override could not be reached yet.
    void SetUp() override {
        Assets = std::make_unique<Testing::AssetFolderCopy>(Missing());
        FrontEndTest::SetUp();
    }
    // Reverse order of SetUp: the game is shut down before its asset folder is deleted.
    void TearDown() override {
        FrontEndTest::TearDown();
        Assets.reset();
    }
    [[nodiscard]] virtual std::string Missing() const = 0;

    void ExpectProblemInsteadOfStart() {
        ASSERT_TRUE(Driver::Boot(Game()));
        auto* loader = Driver::Loader();
        EXPECT_FALSE(loader->Problem().empty());
        EXPECT_FALSE(loader->StartButton->GetNode().IsActive());
        auto* text = Driver::FindNamed("ProblemText");
        ASSERT_NE(text, nullptr) << "the reason is on screen";
        EXPECT_EQ(text->Get<Engine::Text>()->Content(), loader->Problem());
        Game().Click({0, -300});
        Game().Step(60);
        EXPECT_EQ(Driver::Current().Name(), "LoadingScene") << "there is nothing to start";
    }
    std::unique_ptr<Testing::AssetFolderCopy> Assets;
};

class MissingQuestListTest : public MissingDataTest {
    [[nodiscard]] std::string Missing() const override { return "questavailabilities"; }
};
class MissingTranslationsTest : public MissingDataTest {
    // The shared start of the names takes away the table of every language,
    // translations_en-US.json included, so there is no own language to fall back on either.
    [[nodiscard]] std::string Missing() const override { return "translations_"; }
};

TEST_F(MissingQuestListTest, TheScreenSaysWhatIsMissingInsteadOfOfferingTheStart) {
    Game().ExpectLog("QuestManager.Initialize");
    Game().ExpectLog("Must call LoadResources");
    ExpectProblemInsteadOfStart();
}

TEST_F(MissingTranslationsTest, TheScreenSaysWhatIsMissingInsteadOfOfferingTheStart) {
    ExpectProblemInsteadOfStart();
}

} // namespace
} // namespace Brindlemoor
