#pragma once
// Drives the real game through the harness: starts it from the loading scene, waits for scenes, and
// finds and presses the interface's buttons by name, with real input events.
//
//     Testing::Harness game;
//     Driver::Boot(game);                          // the loading scene, ready for its start press
//     Driver::ClickNamed(game, "StartButton");
//     ASSERT_TRUE(Driver::WaitForScene(game, "MainMenuScene"));

#include "support/harness/Harness.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "persistence/AppStateManager.h"
#include "rules/TutorialManager.h"
#include "scenes/Scenes.h"
#include "scenes/loading/AppSceneManagerGameObject.h"
#include "shell/objects/FadePanelGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/state/GameWorld.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace Brindlemoor::Driver {

// Marks every tutorial page read, for tests of a fight that are not about the tutorial.
inline void MarkTutorialsSeen(Simulation::GameWorld& world) {
    world.TutorialsSeen.clear();
    for (int i = 0; i < static_cast<int>(Managers::TutorialManager::Instance().TutorialItems.size()); ++i) {
        world.TutorialsSeen.push_back(i);
    }
}

inline Engine::Scene& Current() {
    return *Engine::Runtime::Instance().Current();
}

// Steps until the test holds, at most `frames` frames; whether it came to hold. While work runs
// beside the main thread the frames wait for it a little, as real frames would.
inline bool StepUntil(Testing::Harness& game, const std::function<bool()>& test, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
        if (test()) {
            return true;
        }
        if (GameObjects::BackgroundWork::AnyRunning()) {
            --i;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game.Step();
    }
    return test();
}

// The running scene is `name` and has faded in.
inline bool WaitForScene(Testing::Harness& game, std::string_view name, int frames = 600) {
    return StepUntil(
        game,
        [name] {
            auto* scene = Engine::Runtime::Instance().Current();
            if (scene == nullptr || scene->Name() != name) {
                return false;
            }
            auto* fade = GameObjects::FadePanelGameObject::FindWholeScreen();
            return fade == nullptr || (!fade->IsFadingIn && !fade->IsFadingOut);
        },
        frames);
}

inline SceneManagers::AppSceneManagerGameObject* Loader() {
    return Current().FindObjectOfType<SceneManagers::AppSceneManagerGameObject>(true);
}

// Stored settings that keep the window as the harness made it (a new installation plays full screen).
inline void StoreWindowedSettings(const Testing::Harness& game) {
    auto& settings = Managers::AppStateManager::Instance();
    settings.Initialize(game.DataDirectory());
    settings.AppState.VideoOptions.IsFullScreen = false;
    settings.DoSave();
}

// Registers the game's scenes, loads the first one and steps until it offers the start (or shows why
// it cannot); whether it got there.
inline bool Boot(Testing::Harness& game, bool windowed = true) {
    if (windowed) {
        StoreWindowedSettings(game);
    }
    GameObjects::GameState::MarkSettingsLoaded(false);
    Scenes::RegisterAll();
    Engine::Runtime::Instance().LoadSceneNow("LoadingScene");
    // The managers are made on a worker thread in real time, however fast the frames are stepped.
    for (int frame = 0; frame < 30000; ++frame) {
        auto* loader = Loader();
        if (loader != nullptr && loader->TranslatorIsLoaded &&
            (!loader->Problem().empty() ||
             (loader->StartButton != nullptr && loader->StartButton->GetNode().IsActive()))) {
            return WaitForScene(game, "LoadingScene");
        }
        if (GameObjects::BackgroundWork::AnyRunning()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game.Step();
    }
    return false;
}

// The first active node of that name in the running scene, in tree order; "Slot1/HardcoreSwitch" is
// the first "HardcoreSwitch" below the first "Slot1".
inline Engine::Node* FindNamed(std::string_view path) {
    Engine::Node* found = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        Engine::Node* within = found;
        found = nullptr;
        Current().ForEachActive([&](Engine::Node& node) {
            if (found != nullptr || node.Name() != name) {
                return;
            }
            for (const Engine::Node* up = &node; within != nullptr && up != nullptr; up = up->Parent()) {
                if (up == within) {
                    found = &node;
                    return;
                }
            }
            if (within == nullptr) {
                found = &node;
            }
        });
        if (found == nullptr) {
            return nullptr;
        }
        start = end + 1;
    }
    return found;
}

inline Engine::Vec2 CentreOf(const Engine::Node& node) {
    const auto* rect = node.Get<Engine::UiRect>();
    const Engine::Rect bounds = rect == nullptr ? Engine::Rect{} : rect->CanvasBounds();
    return {bounds.X + bounds.Width / 2, bounds.Y + bounds.Height / 2};
}

// Clicks the middle of the named node with the mouse; false when there is no such node.
inline bool ClickNamed(Testing::Harness& game, std::string_view name) {
    Engine::Node* node = FindNamed(name);
    if (node == nullptr) {
        return false;
    }
    game.Click(CentreOf(*node));
    return true;
}

// Types a text on the keyboard, letter by letter.
inline void Type(Testing::Harness& game, std::string_view text) {
    for (const char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        const auto key = static_cast<SDL_Keycode>(upper ? c - 'A' + 'a' : c);
        if (upper) {
            game.KeyDown(SDLK_LSHIFT, KMOD_LSHIFT);
            game.PressKey(key, KMOD_LSHIFT);
            game.KeyUp(SDLK_LSHIFT);
        } else {
            game.PressKey(key);
        }
    }
}

} // namespace Brindlemoor::Driver
