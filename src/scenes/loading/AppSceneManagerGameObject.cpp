#include "scenes/loading/AppSceneManagerGameObject.h"

#include "combat_view/backdrop/TerrainTypeManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/ItemsManager.h"
#include "rules/QuestManager.h"
#include "rules/StatsManager.h"
#include "rules/StoryManager.h"
#include "rules/TutorialManager.h"
#include "rules/ViceManager.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/audio/AudioMixer.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "shell/audio/SoundManager.h"
#include "shell/audio/SoundPlayerGameObject.h"
#include "shell/audio/VolumeControls.h"
#include "shell/input/BindingStore.h"
#include "shell/input/InputHelper.h"
#include "shell/widgets/Effects.h"
#include "shell/widgets/ShellWidgets.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>

namespace Brindlemoor::SceneManagers {

using namespace Managers;

namespace {

constexpr float MaximumFigure = 10;
constexpr const char* DefaultLanguage = "en-US";

// Without the tables there is nothing to say it in the player's language: this one says it plainly.
constexpr const char* NoTranslations = "The game's texts could not be read, so the game cannot start. "
                                       "Installing the game again should bring them back.";

} // namespace

void AppSceneManagerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    GameObjects::SaveOnExitGameObject::Ensure();
    // The music and the interface sounds go on across scenes; they are made once, here.
    auto& runtime = Engine::Runtime::Instance();
    if (runtime.FindObjectOfType<GameObjects::MusicPlayerGameObject>(true) == nullptr) {
        GetScene().Root().AddChild("MusicPlayer").Add<GameObjects::MusicPlayerGameObject>();
    }
    if (runtime.FindObjectOfType<GameObjects::UISoundPlayerGameObject>(true) == nullptr) {
        GetScene().Root().AddChild("UISoundPlayer").Add<GameObjects::UISoundPlayerGameObject>();
    }
    GameObjects::FullScreenToggleGameObject::FollowScreenMode();
}

void AppSceneManagerGameObject::OnEnabled() {
    // The screen never sleeps: the platform keeps the screen saver off for the whole run.
    auto* mixer = Audio::AudioMixer::Load(Audio::MasterMixer);
    mixer->SetFloat(Audio::MusicVolume, -80);
    mixer->SetFloat(Audio::SoundEffectsVolume, -80);
    if (StartButton != nullptr) {
        StartButton->GetNode().SetActive(false);
    }
    if (auto* music =
            Engine::Runtime::Instance().FindObjectOfType<GameObjects::MusicPlayerGameObject>(true)) {
        music->PlayMusic("Music/title_theme", true, 1.0F);
    }
    // The bindings are the engine's; they are set here, on the main thread, before anything reads them.
    InputHelper::ApplyDefaultBindings();
    Engine::Runtime::Instance().StartTask(*this, LoadTextAssets(),
                                          "AppSceneManagerGameObject.LoadTextAssets");
}

FrameTask AppSceneManagerGameObject::LoadTextAssets() {
    {
        FrameTask quests = QuestManager::Instance().LoadResourcesAsync();
        while (!quests.Step()) {
            co_await NextFrame{};
        }
    }
    UpdateProgressBar(1);
    {
        FrameTask items = ItemsManager::Instance().LoadResourcesAsync();
        while (!items.Step()) {
            co_await NextFrame{};
        }
    }
    UpdateProgressBar(1);
    TextAssetsAreLoaded = true;
}

FrameTask AppSceneManagerGameObject::LoadTranslator() {
    TranslatorIsLoading = true;
    auto& translations = TranslationManager::Instance();
    auto& settings = AppStateManager::Instance();
    std::string language = settings.AppState.Language;
    bool found = false;
    // As the manager's own asynchronous load does, but knowing whether the tables were there.
    co_await NextFrame{};
    found = translations.LoadResources(language);
    if (!found && language != DefaultLanguage) {
        // A language this installation does not ship (an older or newer game wrote it): the game's own.
        settings.AppState.Language = DefaultLanguage;
        settings.SaveState();
        found = translations.LoadResources(DefaultLanguage);
    }
    if (found) {
        translations.Initialize();
    }
    TranslatorIsLoaded = true;
    UpdateProgressBar(1);
    SetSoundVolumes();
}

void AppSceneManagerGameObject::UpdateProgressBar(float amount) {
    LoadingPercentage = std::min(LoadingPercentage + amount, MaximumFigure);
    if (ProgressBar != nullptr) {
        ProgressBar->SetFillAmount(LoadingPercentage / MaximumFigure);
    }
}

void AppSceneManagerGameObject::SetSoundVolumes() {
    Audio::ApplySoundOptions(AppStateManager::Instance().AppState.SoundOptions);
    // From now on the standard widgets' clicks are heard, through the one interface channel.
    Theme::SetUiSoundHandler([](std::string_view title) {
        if (auto* player =
                Engine::Runtime::Instance().FindObjectOfType<GameObjects::UISoundPlayerGameObject>(true)) {
            player->Play(SoundCategory::UI, title);
        }
    });
    if (auto* funny = GetScene().FindObjectOfType<GameObjects::FunnyLoadingTextGameObject>(true)) {
        funny->GoodToGo = true;
        funny->DoTranslation();
    }
}

void AppSceneManagerGameObject::InitializeManagers(const std::filesystem::path& directory) {
    ExceptionManager::Instance().Initialize();
    RandomManager::Instance().Initialize();
    SoundManager::Instance().Initialize();
    // Sets the choice to 5 to 10 vices and makes them, and tells the quest rules how many there are:
    // without that count, overcoming the last vice would never end the game.
    ViceManager::Instance().Initialize();
    QuestManager::Instance().Initialize();
    ItemsManager::Instance().Initialize();
    StatsManager::Instance().Initialize(QuestManager::Instance().QuestAvailabilities);
    TerrainTypeManager::Instance().Initialize();
    AppStateManager::Instance().Initialize(directory);
    GameObjects::GameState::MarkSettingsLoaded();
    GameWorldManager::Instance().Initialize(directory);
    StoryManager::Instance().Initialize();
    InputHelper::Instance().Initialize();
    OverlayManager::Instance().Initialize();
    TutorialManager::Instance().CreateTutorialItems();
}

void AppSceneManagerGameObject::ShowProblem() {
    if (ProblemText != nullptr) {
        ProblemText->SetText(StartProblem);
        for (Engine::Node* node = &ProblemText->GetNode(); node != nullptr && !node->IsActive();
             node = node->Parent()) {
            node->SetActive(true);
        }
    }
}

void AppSceneManagerGameObject::OnFrame(const Engine::FrameTime& time) {
    if (IsSceneSwitching) {
        return;
    }
    if (!TextAssetsAreLoaded) {
        UpdateProgressBar(time.Delta);
        return;
    }
    if (!AppIsInitializing) {
        AppIsInitializing = true;
        AppIsInitialized->store(false);
        const std::filesystem::path directory = Engine::Platform::Instance().DataDirectory();
        // The worker holds the flag itself, so that it may end after this object is gone.
        GameObjects::BackgroundWork::Start("AppSceneManagerGameObject.InitializeManagers",
                                           [directory, flag = AppIsInitialized] {
                                               InitializeManagers(directory);
                                               flag->store(true, std::memory_order_release);
                                           });
        UpdateProgressBar(1);
        return;
    }
    const bool initialized = AppIsInitialized->load(std::memory_order_acquire);
    if (initialized && !TranslatorIsLoading) {
        AppStateManager::Instance().SetScreenResolution(true);
        // The stored bindings replace the defaults, here on the main thread that reads them.
        GameObjects::PadwiseExtension::JsonUserDataStore::Instance().Attach(
            Engine::Platform::Instance().DataDirectory());
        Engine::Runtime::Instance().StartTask(*this, LoadTranslator(),
                                              "AppSceneManagerGameObject.LoadTranslator");
        return;
    }
    if (initialized && TranslatorIsLoaded) {
        if (StartProblem.empty()) {
            if (TranslationManager::Instance().Translator() == nullptr) {
                StartProblem = NoTranslations;
            } else if (QuestManager::Instance().QuestAvailabilities.empty()) {
                StartProblem = Theme::UiText("Text_Startup_NoQuestList");
            }
            if (!StartProblem.empty()) {
                ShowProblem();
            }
        }
        if (!StartProblem.empty()) {
            return;
        }
        if (StartButton != nullptr && !StartButton->GetNode().IsSelfActive()) {
            StartButton->GetNode().SetActive(true);
            // Ready is full, whatever the figure reached on the way.
            if (ProgressBar != nullptr) {
                ProgressBar->SetFillAmount(1);
            }
        }
        auto& input = Engine::Input::Instance();
        // Keys and controllers start the game too: a player may have nothing else.
        const bool confirmed = input.GetPlayer().ConsumeButtonDown(
            Simulation::Input::ActionId(Simulation::Input::GameAction::Confirm));
        if (confirmed || input.MousePressed(Engine::MouseElement::Left) || !input.Touches().empty()) {
            SwitchScene("MainMenuScene", false);
        }
        return;
    }
    UpdateProgressBar(time.Delta);
}

} // namespace Brindlemoor::SceneManagers
