/*
 * Hosts the engine for tests: the constructor sets up the environment, the random source and the
 * platform, and the destructor takes them down again. Input methods build SDL events and queue
 * them through Push, and the next Step delivers them. The engine objects are process-wide
 * singletons, so one Harness should live at a time. ExpectLog and UnexpectedEntries compare the
 * shared error log with what a test declared.
 */
#include "support/harness/Harness.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace Brindlemoor::Testing {

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs this writable string. On failure
    // the path stays empty, and the destructor then has nothing to remove.
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

// Keeps every shared library loaded so far in memory for good. The OpenGL driver is unloaded when the
// window closes while memory it allocated is still held by its own globals: once unloaded, the leak
// checker sees that memory as lost. Pinned, it stays reachable.
void PinLoadedLibraries() {
    std::ifstream maps("/proc/self/maps");
    // A library is mapped in several segments and so appears on several lines; the set keeps one
    // path for each.
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) {
            libraries.insert(line.substr(slash));
        }
    }
    for (const auto& library : libraries) {
        // RTLD_NOLOAD loads nothing new and only finds what is resident, while RTLD_NODELETE marks
        // it to stay. The handle is therefore not needed.
        dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

// DataFolder is initialized from Chosen, so Chosen must stay declared before it in the class.
Harness::Harness(HarnessSettings settings)
    : Chosen(std::move(settings)),
      DataFolder(Chosen.DataDirectory.empty() ? MakeTemporaryFolder() : Chosen.DataDirectory) {
    if (!Chosen.DataDirectory.empty()) {
        // With an error code a failure does not throw; it is left for the platform's start to
        // meet.
        std::error_code error;
        std::filesystem::create_directories(DataFolder, error);
    }
    // The offscreen driver needs no display and draws the same pixels as a screen would.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Both variables must be set before the platform starts, as SDL picks its drivers when it
    // initializes. The 1 overrides whatever the environment holds.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (Chosen.AssetDirectory.empty()) {
        Chosen.AssetDirectory = BRINDLEMOOR_TEST_ASSET_DIR;
    }
    // Cleared before the start, so entries of an earlier harness do not count but those of this
    // start do.
    ErrorLog::Instance().ClearEntries();
    const std::uint64_t seed = Chosen.Seed;
    // The factory comes before Initialize, so that the shared generator draws from the seeded
    // source.
    Simulation::CryptoRandom::UseSourceFactory([seed] { return std::make_shared<SeededByteSource>(seed); });
    Managers::RandomManager::Instance().Initialize();
    Engine::Runtime::Instance().Reset();
    Engine::Assets::Instance().Clear();
    Failure = Engine::Platform::Instance().Start({.Width = Chosen.Width,
                                                  .Height = Chosen.Height,
                                                  .DataDirectory = DataFolder,
                                                  .AssetDirectory = Chosen.AssetDirectory});
    PinLoadedLibraries();
}

Harness::~Harness() {
    // Pins again, because more libraries may have been loaded since the constructor, and Stop may
    // unload them.
    PinLoadedLibraries();
    Engine::Runtime::Instance().Reset();
    Engine::Assets::Instance().Clear();
    Engine::Platform::Instance().Stop();
    // Detaches the log from its file before the data folder is deleted.
    ErrorLog::Instance().SetFile({});
    Simulation::CryptoRandom::UseSourceFactory({});
    Managers::RandomManager::Instance().RND.reset();
    // An empty setting means the folder was made here; a folder named by the caller is kept. The
    // error code keeps remove_all from throwing, which would end the program in a destructor.
    if (!DataFolder.empty() && Chosen.DataDirectory.empty()) {
        std::error_code error;
        std::filesystem::remove_all(DataFolder, error);
    }
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine::Platform::Instance().Step(Chosen.FrameSeconds, false);
    }
}

void Harness::StepSeconds(float seconds) {
    Engine::Platform::Instance().Step(seconds, false);
}

void Harness::Push(SDL_Event event) {
    if (SDL_Window* window = Engine::Platform::Instance().NativeWindow()) {
        // Keyboard, mouse and wheel events hold their window id in the same place of the union, so
        // one assignment serves them all. Other kinds of event may keep something else there.
        // SDL_PushEvent copies the event, so a local one is enough.
        event.window.windowID = SDL_GetWindowID(window);
    }
    SDL_PushEvent(&event);
}

void Harness::KeyDown(SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    // Filled from the current keyboard layout, so that code reading either the key or the scancode
    // sees the press. A pushed event does not change SDL's own keyboard state, so
    // SDL_GetKeyboardState does not show it.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = modifiers;
    Push(event);
}

void Harness::KeyUp(SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = modifiers;
    Push(event);
}

void Harness::PressKey(SDL_Keycode key, Uint16 modifiers) {
    KeyDown(key, modifiers);
    // The frame in between lets the game see the key held; otherwise press and release would
    // arrive in the same frame.
    Step();
    KeyUp(key, modifiers);
    Step();
}

// In the default 960 x 540 window the scale is 0.5, so canvas (0, -200) falls at (480, 370): y is
// flipped and measured from the top.
Engine::Vec2 Harness::CanvasToWindow(Engine::Vec2 canvas) const {
    return Engine::Platform::Instance().PointerMapping().CanvasToWindow(canvas);
}

void Harness::MouseMove(Engine::Vec2 canvas) {
    const Engine::Vec2 place = CanvasToWindow(canvas);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // The cast drops the fraction. The relative motion stays 0, so only the absolute place carries
    // the move.
    event.motion.x = static_cast<Sint32>(place.X);
    event.motion.y = static_cast<Sint32>(place.Y);
    Push(event);
}

// Sends no motion event; a caller that needs the pointer there first uses MouseMove, as Click
// does.
void Harness::MouseDown(Engine::Vec2 canvas, Uint8 button) {
    const Engine::Vec2 place = CanvasToWindow(canvas);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(place.X);
    event.button.y = static_cast<Sint32>(place.Y);
    Push(event);
}

void Harness::MouseUp(Engine::Vec2 canvas, Uint8 button) {
    const Engine::Vec2 place = CanvasToWindow(canvas);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(place.X);
    event.button.y = static_cast<Sint32>(place.Y);
    Push(event);
}

void Harness::Click(Engine::Vec2 canvas) {
    // The move gets a frame of its own, so that what lies under the pointer can react before the
    // press.
    MouseMove(canvas);
    Step();
    MouseDown(canvas);
    Step();
    MouseUp(canvas);
    Step();
}

void Harness::Wheel(float x, float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // The whole steps lose their fraction: 0.5 becomes 0 here and survives in preciseX alone.
    event.wheel.x = static_cast<Sint32>(x);
    event.wheel.y = static_cast<Sint32>(y);
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(event);
}

std::shared_ptr<Engine::Texture> Harness::DrawPixels() {
    auto& renderer = Engine::Platform::Instance().Renderer();
    // Draws without stepping, so no game time passes and queued input stays queued.
    renderer.DrawScenes();
    return renderer.ReadBack();
}

bool Harness::DrawPng(const std::filesystem::path& file) {
    auto& renderer = Engine::Platform::Instance().Renderer();
    renderer.DrawScenes();
    return renderer.SavePng(file);
}

void Harness::ExpectLog(std::string fragment) {
    // Expected and Seen run in parallel by index, so they must grow and be cleared together.
    Expected.push_back(std::move(fragment));
    Seen.push_back(false);
}

std::vector<std::string> Harness::UnexpectedEntries() {
    std::vector<std::string> problems;
    for (const auto& entry : ErrorLog::Instance().Entries()) {
        bool declared = false;
        // Stops at the first fragment that matches, and that fragment may cover several entries.
        // An entry marks just one: with "Missing asset: a" declared before "Missing asset: ab", an
        // entry for "ab" marks the first, and the second is reported as never come.
        for (std::size_t i = 0; i < Expected.size() && !declared; ++i) {
            if (entry.find(Expected[i]) != std::string::npos) {
                declared = true;
                Seen[i] = true;
            }
        }
        if (!declared) {
            problems.push_back("Unexpected error-log entry: " + entry);
        }
    }
    for (std::size_t i = 0; i < Expected.size(); ++i) {
        if (!Seen[i]) {
            problems.push_back("Expected error-log entry never came: " + Expected[i]);
        }
    }
    // Problems are collected before this point. Emptying all three lets the next call judge only
    // what comes after.
    ErrorLog::Instance().ClearEntries();
    Expected.clear();
    Seen.clear();
    return problems;
}

} // namespace Brindlemoor::Testing
