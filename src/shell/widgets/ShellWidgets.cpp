/*
 * Holds the shared work behind small menu objects: changing the language, colouring names, running
 * background threads and saving. A language change loads the tables, swaps the translator, stores
 * the choice and then redraws the active views. Background threads are kept in one static list,
 * which SaveEverything joins before it asks whether the settings are loaded. Quitting, suspending
 * and closing all go through SaveEverything, while an achievement saves through AppStateManager
 * alone.
 */
#include "shell/widgets/ShellWidgets.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/AchievementManager.h"
#include "rules/TimeOfDayManager.h"
#include "simulation/characters/Battler.h"
#include "simulation/items/EquippableItem.h"
#include "support/ErrorLog.h"
#include "translation/TranslationManager.h"

#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Brindlemoor::GameObjects {

using Managers::AppStateManager;
using Managers::GameWorldManager;
using Managers::TranslationManager;

void TranslateAllViews() {
    auto& runtime = Engine::Runtime::Instance();
    // The persistent scene is visited too, since its objects stay through scene changes. There may
    // be no current scene.
    for (Engine::Scene* scene : {runtime.Current(), &runtime.Persistent()}) {
        if (scene == nullptr) {
            continue;
        }
        for (auto* object : scene->FindObjectsOfType<BaseGameObject>()) {
            // ITranslatedText is unrelated to BaseGameObject, so the cast goes across the
            // hierarchy at run time. Inactive views are passed over; a TranslatedTextGameObject
            // catches up in OnEnabled.
            if (auto* view = dynamic_cast<ITranslatedText*>(object);
                view != nullptr && object->IsActiveAndEnabled()) {
                view->DoTranslation();
            }
        }
    }
}

Engine::Text* FindOwnText(const Engine::Node& node) {
    if (auto* own = node.Get<Engine::Text>()) {
        return own;
    }
    return node.FindInDescendants<Engine::Text>(true);
}

void QuitGameButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->SetListener([] { QuitGame(); });
    }
}

void QuitGameButtonGameObject::QuitGame() {
    // Saving comes before the request to quit, and its result is not used: the program quits even
    // when nothing was written.
    GameState::SaveEverything();
    Engine::Platform::Instance().RequestQuit();
}

void SaveAppStateGameObject::SaveAppState() {
    AppStateManager::Instance().DoSave();
}

void ChangeLanguageGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->AddListener([this] {
            // Language is read at the press, not when the listener is added, so it may be set
            // after creation.
            if (!IsAnySceneSwitching()) {
                ChangeLanguage(Language);
            }
        });
    }
}

bool ChangeLanguageGameObject::ChangeLanguage(const std::string& language) {
    auto& translations = TranslationManager::Instance();
    // A language whose tables are missing is not stored, so the next start still finds readable tables.
    if (!translations.LoadResources(language)) {
        return false;
    }
    const auto* before = translations.Translator();
    translations.Initialize();
    // An unchanged translator pointer means that no new translator took over, so nothing is stored
    // or redrawn.
    if (translations.Translator() == before) {
        return false;
    }
    AppStateManager::Instance().AppState.Language = language;
    AppStateManager::Instance().SaveState();
    // Redrawn last, because the views read the translator that Initialize has just put in place.
    TranslateAllViews();
    return true;
}

void AppVersionTextGameObject::OnEnabled() {
    if (auto* text = GetNode().Get<Engine::Text>()) {
        text->SetText(std::string(Simulation::AppState::AppVersion));
    }
}

void TranslatedTextGameObject::DoTranslation() {
    Engine::Text* text = FindOwnText(GetNode());
    const auto* translator = TranslationManager::Instance().Translator();
    // Without a text, a translator or a key, whatever is shown stays.
    if (text == nullptr || translator == nullptr || TranslationKey.empty()) {
        return;
    }
    text->SetText(translator->Translate(CategoryKey, TranslationKey, EntryIndex, ValueIndex));
}

void TimeOfDayColorInitGameObject::OnEnabled() {
    const bool read = ReportFailures("TimeOfDayColorInitGameObject", [this] {
        auto* image = GetNode().Get<Engine::Image>();
        const Engine::Sprite* sprite = image == nullptr ? nullptr : image->Shown();
        if (sprite == nullptr || sprite->Source == nullptr) {
            throw std::runtime_error("The colour ramp has no readable texture.");
        }
        const auto& texture = *sprite->Source;
        // Checked before the loop so that it never reads past the row. A wider texture is
        // accepted, and its first 560 pixels are used.
        if (texture.Width() < ColorCount) {
            throw std::runtime_error("The colour ramp is narrower than " + std::to_string(ColorCount) +
                                     " pixels.");
        }
        // The ramp is the texture's row 0, its bottom row.
        const int row = 0;
        std::vector<Managers::TimeOfDayManager::Color> colors;
        colors.reserve(ColorCount);
        for (int x = 0; x < ColorCount; ++x) {
            const Engine::Color c = texture.GetPixel(x, row);
            colors.push_back({c.R, c.G, c.B, c.A});
        }
        // Handed over only after the last pixel was read, so a failure leaves the former colours
        // in place.
        Managers::TimeOfDayManager::Instance().TimeOfDayColors = std::move(colors);
    });
    // After a failure the node stays active.
    if (read) {
        GetNode().SetActive(false);
    }
}

void KeepTranslated(Engine::Text& text, std::string key, std::string category) {
    // The constructor takes the category first, while this function takes the key first.
    text.GetNode().Add<TranslatedTextGameObject>(std::move(category), std::move(key)).DoTranslation();
}

namespace UIHelpers {

void StyleTextForItem(Engine::Text& text, const Simulation::EquippableItem* item) {
    if (item == nullptr) {
        return;
    }
    using Simulation::ItemQuality;
    switch (item->Quality) {
    case ItemQuality::Broken:
        text.Tint = {0.5F, 0.5F, 0.5F, 1};
        break;
    case ItemQuality::Normal:
        text.Tint = {1, 1, 1, 1};
        break;
    case ItemQuality::High:
        text.Tint = {0, 1, 1, 1};
        break;
    case ItemQuality::Exceptional:
        text.Tint = {1, 0.92156863F, 0.015686275F, 1};
        break;
    case ItemQuality::Epic:
        text.Tint = {0, 1, 0, 1};
        break;
    case ItemQuality::Legendary:
        text.Tint = {1, 0, 1, 1};
        break;
    // Reached only by a number outside the six named qualities.
    default:
        text.Tint = {0, 0, 0, 1};
        break;
    }
}

void StyleTextForEnemy(Engine::Text& text, const Simulation::Battler* enemy) {
    if (enemy == nullptr) {
        return;
    }
    // Tested before IsBoss, so an enemy with both flags gets the super boss colour. The two boss
    // colours equal those of High and Exceptional items.
    if (enemy->IsSuperBoss) {
        text.Tint = {0, 1, 1, 1};
    } else if (enemy->IsBoss) {
        text.Tint = {1, 0.92156863F, 0.015686275F, 1};
    } else {
        text.Tint = {1, 1, 1, 1};
    }
}

} // namespace UIHelpers

namespace BackgroundWork {
namespace {

// Lock guards Threads; Active is atomic and is read without it. The destructor joins because
// destroying a joinable std::thread terminates the program.
struct Running {
    std::mutex Lock;
    std::vector<std::thread> Threads;
    std::atomic<int> Active = 0;

    ~Running() { Join(); }
    void Join() {
        std::vector<std::thread> threads;
        {
            std::lock_guard guard(Lock);
            // The list is emptied under the lock and joined outside it, so a running work can call
            // Start without a deadlock.
            threads.swap(Threads);
        }
        for (auto& thread : threads) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }
};

Running& Work() {
    static Running running;
    return running;
}

} // namespace

void Start(std::string tag, std::function<void()> work) {
    auto& running = Work();
    // Raised before the thread exists, so AnyRunning cannot answer false between Start and the
    // thread's first step.
    running.Active.fetch_add(1);
    std::lock_guard guard(running.Lock);
    // The thread owns its tag and work; `running` may be a reference because it is static and
    // joins its threads on destruction.
    running.Threads.emplace_back([tag = std::move(tag), work = std::move(work), &running] {
        ReportFailures(tag, work);
        // The release pairs with the acquire in AnyRunning: whoever reads 0 also sees what the
        // work wrote.
        running.Active.fetch_sub(1, std::memory_order_release);
    });
}

void WaitForAll() {
    Work().Join();
}

bool AnyRunning() {
    return Work().Active.load(std::memory_order_acquire) > 0;
}

} // namespace BackgroundWork

namespace GameState {
namespace {
std::atomic<bool> SettingsLoaded = false;
}

void MarkSettingsLoaded(bool loaded) {
    SettingsLoaded.store(loaded);
}

bool AreSettingsLoaded() {
    return SettingsLoaded.load();
}

bool SaveEverything() {
    // Start-up may still be reading the settings; once it ends they are known.
    BackgroundWork::WaitForAll();
    if (!AreSettingsLoaded()) {
        return false;
    }
    const bool settings = AppStateManager::Instance().DoSave();
    auto& worlds = GameWorldManager::Instance();
    // Skipped when there is no world or the one shown is unsaved. Both saves are tried before the
    // results are joined, so a successful save of the settings does not skip the world.
    const bool world = worlds.GameWorld != nullptr && !worlds.IsShowingUnsavedWorld() && worlds.SaveState();
    return settings || world;
}

} // namespace GameState

void SaveOnExitGameObject::Ensure() {
    auto& persistent = Engine::Runtime::Instance().Persistent();
    if (persistent.FindObjectOfType<SaveOnExitGameObject>(true) != nullptr) {
        return;
    }
    persistent.Root().AddChild("SaveOnExit").Add<SaveOnExitGameObject>();
}

void SaveOnExitGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // The world is not written here, and background work is not waited for, so reaching an
    // achievement does not block on it.
    Achievements = Managers::AchievementManager::Instance().Achieved.Connect([](auto&, auto&) {
        if (GameState::AreSettingsLoaded()) {
            AppStateManager::Instance().DoSave();
        }
    });
}

void SaveOnExitGameObject::OnApplicationQuit() {
    GameState::SaveEverything();
}

void SaveOnExitGameObject::OnApplicationSuspend(bool suspended) {
    // Coming back from the background saves nothing.
    if (suspended) {
        GameState::SaveEverything();
    }
}

} // namespace Brindlemoor::GameObjects
