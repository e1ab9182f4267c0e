#pragma once
// The one way tests and tools host the game's libraries: a temporary data directory, a seeded random
// source, a fixed frame time, input as real SDL events delivered through the engine, and drawing only
// on request, to a PNG. It runs on SDL's offscreen video driver with the OpenGL renderer, so it needs
// no display, and reads the baked assets of the build.
//
// Every error-log entry counts. An entry that the test declared beforehand (ExpectLog,
// ExpectMissingAsset, ExpectMissingTranslation) is fine, and each declared one must come; any other
// is reported by UnexpectedEntries, which the test fixture turns into a failure.
//
//     Harness game;
//     Runtime::Instance().LoadSceneNow("LoadingScene");
//     game.Click({0, -200});
//     game.Step(30);
//     game.DrawPng(out / "loading.png");

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor::Testing {

struct HarnessSettings {
    // The window's size in pixels; small by default, because every drawn pixel costs CPU here.
    int Width = 960;
    int Height = 540;
    std::uint64_t Seed = 1;
    float FrameSeconds = 1.0F / 60.0F;
    // Empty: the build's baked assets.
    std::filesystem::path AssetDirectory;
    // Empty: a temporary folder, removed afterwards. A folder given here is made if need be and kept.
    std::filesystem::path DataDirectory;
};

class Harness {
public:
    explicit Harness(HarnessSettings settings = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Why the platform did not start, if it did not.
    [[nodiscard]] const std::optional<std::string>& StartFailure() const { return Failure; }
    [[nodiscard]] const std::filesystem::path& DataDirectory() const { return DataFolder; }
    [[nodiscard]] const HarnessSettings& Settings() const { return Chosen; }

    // Frames of the fixed frame time, not drawn.
    void Step(int frames = 1);
    // One frame of a chosen length.
    void StepSeconds(float seconds);

    // Input, queued as SDL events and delivered by the next Step. Pointer places are canvas units
    // (1920 x 1080, origin in the centre, y up).
    void Push(SDL_Event event);
    void KeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);
    void KeyUp(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);
    // Down, a frame, up, a frame.
    void PressKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);
    void MouseMove(Engine::Vec2 canvas);
    void MouseDown(Engine::Vec2 canvas, Uint8 button = SDL_BUTTON_LEFT);
    void MouseUp(Engine::Vec2 canvas, Uint8 button = SDL_BUTTON_LEFT);
    // Moves there, presses and releases, with a frame after each.
    void Click(Engine::Vec2 canvas);
    void Wheel(float x, float y);
    // Where a canvas point falls in the window, in the window's units.
    [[nodiscard]] Engine::Vec2 CanvasToWindow(Engine::Vec2 canvas) const;

    // Draws the running scenes now and reads the picture back.
    std::shared_ptr<Engine::Texture> DrawPixels();
    // Draws the running scenes now into a PNG; false when it could not be written.
    bool DrawPng(const std::filesystem::path& file);

    // Declares an error-log entry that must come, matched by a part of its text.
    void ExpectLog(std::string fragment);
    void ExpectMissingAsset(std::string_view path) { ExpectLog("Missing asset: " + std::string(path)); }
    void ExpectMissingTranslation(std::string_view key) {
        ExpectLog("Missing translation: " + std::string(key));
    }
    // The entries that nobody declared, and each declared entry that never came; clears both.
    std::vector<std::string> UnexpectedEntries();

private:
    HarnessSettings Chosen;
    std::filesystem::path DataFolder;
    std::optional<std::string> Failure;
    std::vector<std::string> Expected;
    std::vector<bool> Seen;
    std::size_t EntriesChecked = 0;
};

} // namespace Brindlemoor::Testing
