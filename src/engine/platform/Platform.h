#pragma once
// The game's hold on the machine: SDL, the window, the renderer, the data directory, the error log's
// file and the main loop.
//
// Start-up checks, in order, that the assets are there, that there is a display and that OpenGL
// drawing works; any failure comes back as one line to show. Without a sound device the game plays
// silently. The loop runs at most 60 frames a second: each frame delivers the window's events (input
// systems listen to EventReceived), runs the runtime's frame and draws; a hidden or minimised window is
// stepped ten times a second but not drawn.
//
//     Platform& platform = Platform::Instance();
//     if (auto failure = platform.Start({})) { std::fputs(failure->c_str(), stderr); return 1; }
//     return platform.Run();

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "support/Events.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

union SDL_Event;
struct SDL_Window;

namespace Brindlemoor::Engine {

struct PlatformSettings {
    std::string Title = "Brindlemoor";
    int Width = 1280;
    int Height = 720;
    bool Hidden = false;
    // Empty: the user's data directory for "Brindlemoor".
    std::filesystem::path DataDirectory;
    // Empty: the baked assets beside the program.
    std::filesystem::path AssetDirectory;
};

class Platform {
public:
    static Platform& Instance();

    // Starts everything; the reason in one line when the game cannot run.
    std::optional<std::string> Start(const PlatformSettings& settings);
    // Closes the window and SDL; safe to call twice.
    void Stop();
    [[nodiscard]] bool IsStarted() const { return Window != nullptr; }

    // Frames on the real clock until the window closes or a quit is asked for; the exit code.
    int Run();
    // One frame: events, the runtime's frame of `seconds`, and a draw when `draw` is asked for and the
    // window can be seen (it is not shown yet: Present does that).
    void Step(float seconds, bool draw);
    void RequestQuit() { QuitAsked = true; }
    [[nodiscard]] bool IsQuitRequested() const { return QuitAsked; }

    [[nodiscard]] bool IsWindowVisible() const;
    // In the window's own units, as mouse and touch events give them.
    [[nodiscard]] Vec2 WindowSize() const;
    // How window coordinates of pointer events map onto the world and the canvas.
    [[nodiscard]] ViewportMapping PointerMapping() const;
    void SetFullScreen(bool fullScreen);
    [[nodiscard]] bool IsFullScreen() const;
    [[nodiscard]] SDL_Window* NativeWindow() const { return Window; }
    [[nodiscard]] Engine::Renderer& Renderer() { return Screen; }

    [[nodiscard]] const std::filesystem::path& DataDirectory() const { return DataFolder; }
    [[nodiscard]] const std::filesystem::path& AssetDirectory() const { return AssetFolder; }
    [[nodiscard]] bool HasAudio() const { return AudioReady; }

    // Opens an http or https address in the user's browser; anything else is refused and logged.
    static bool OpenLink(std::string_view url);
    [[nodiscard]] static bool IsOpenableLink(std::string_view url);

    // Raised for every event the window receives, after the platform has seen it.
    Event<const SDL_Event&> EventReceived;
    // Raised at the start of each frame, before its events.
    Event<> FrameStarting;

private:
    Platform() = default;
    void HandleWindowEvent(const SDL_Event& event);

    SDL_Window* Window = nullptr;
    Engine::Renderer Screen;
    std::filesystem::path DataFolder;
    std::filesystem::path AssetFolder;
    bool AudioReady = false;
    bool QuitAsked = false;
    bool SdlStarted = false;
};

} // namespace Brindlemoor::Engine
