/*
 * Brings up SDL, the window and the renderer, drives the frames and takes it all down again. Start
 * returns a line of text on failure and nothing on success; once SDL is running, its failure exits
 * call Stop first. Run paces the loop and calls Step, which empties SDL's event queue, runs the
 * runtime's frame and draws; Run then presents the picture. A quit only sets QuitAsked, which Run
 * tests between frames, so the frame in hand is finished.
 */
#include "engine/platform/Platform.h"

#include "engine/assets/AssetFolder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Camera.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <SDL.h>

#include <SDL_image.h>
#include <cstring>

#include <algorithm>
#include <cctype>

namespace Brindlemoor::Engine {

namespace {

// SDL allocates the text, so it is copied into a path and then given back with SDL_free.
std::filesystem::path ProgramDirectory() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return std::filesystem::current_path();
    }
    std::filesystem::path directory(base);
    SDL_free(base);
    return directory;
}

// Empty when SDL can name no folder; Start then creates nothing and sets no log file.
std::filesystem::path UserDataDirectory() {
    char* path = SDL_GetPrefPath("", "Brindlemoor");
    if (path == nullptr) {
        return {};
    }
    std::filesystem::path directory(path);
    SDL_free(path);
    return directory;
}

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

Platform& Platform::Instance() {
    static Platform platform;
    return platform;
}

std::optional<std::string> Platform::Start(const PlatformSettings& settings) {
    QuitAsked = false;
    DataFolder = settings.DataDirectory.empty() ? UserDataDirectory() : settings.DataDirectory;
    if (!DataFolder.empty()) {
        // The error code keeps create_directories from throwing; its result is not looked at, so a
        // folder that cannot be made does not stop the start.
        std::error_code error;
        std::filesystem::create_directories(DataFolder, error);
        ErrorLog::Instance().SetFile(DataFolder / "errors.log");
    }

    if (settings.AssetDirectory.empty()) {
        const auto program = ProgramDirectory();
        if (auto found = FindAssetFolder(program)) {
            AssetFolder = *found;
        } else {
            std::string places;
            for (const auto& candidate : AssetFolderCandidates(program)) {
                places += (places.empty() ? "" : " or ") + candidate.string();
            }
            return "Brindlemoor cannot start: its assets are missing (looked in " + places + ")";
        }
    } else {
        AssetFolder = settings.AssetDirectory;
    }
    TextAssets::SetRoot(AssetFolder);

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        return std::string("Brindlemoor cannot start: no display was found (") + SDL_GetError() + ")";
    }
    // Set at once, because Stop shuts SDL down only when this is true and the exits below rely on
    // it.
    SdlStarted = true;
    // Without a display SDL falls back to drawing into memory, and the game would run unseen. That is
    // only wanted when it was asked for by name, as tests and tools do.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        // The hint may be a list of drivers, so the name is searched for inside it: with
        // "x11,dummy" a fallback to dummy counts as asked for.
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (asked == nullptr || std::strstr(asked, driver) == nullptr) {
            Stop();
            return std::string("Brindlemoor cannot start: no display was found");
        }
    }
    // Controllers and sound are welcome but not needed.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    Input::Instance().AttachToPlatform();
    AudioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    IMG_Init(IMG_INIT_PNG);

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    if (settings.Hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    Window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.Width, settings.Height, flags);
    if (Window == nullptr) {
        // Copied before Stop, whose SDL calls may replace the error text.
        std::string reason = SDL_GetError();
        Stop();
        return "Brindlemoor cannot start: no window could be opened on the display (" + reason + ")";
    }
    SDL_SetWindowMinimumSize(Window, 320, 180);
    // The window wears the game's medallion where the desktop shows it; without it the desktop's own.
    if (SDL_Surface* icon = IMG_Load((AssetFolder / "Images" / "UI" / "app_icon.png").string().c_str())) {
        SDL_SetWindowIcon(Window, icon);
        SDL_FreeSurface(icon);
    }
    if (auto failure = Screen.Start(*Window)) {
        Stop();
        return "Brindlemoor cannot start: " + *failure;
    }
    // The game is played without touching the keyboard for long stretches.
    SDL_DisableScreenSaver();
    return std::nullopt;
}

// Goes in reverse order of Start: the renderer draws into the window, and the window belongs to
// SDL. The cleared pointer and flag make a second call skip both of those steps.
void Platform::Stop() {
    Screen.Stop();
    if (Window != nullptr) {
        SDL_DestroyWindow(Window);
        Window = nullptr;
    }
    if (SdlStarted) {
        IMG_Quit();
        SDL_Quit();
        SdlStarted = false;
    }
}

int Platform::Run() {
    FramePacer pacer;
    while (!QuitAsked) {
        // Hidden, the loop sleeps until a frame is due or an event comes for the window (shown again, a
        // key); events are then handled at the usual pace.
        if (!IsWindowVisible()) {
            const double hiddenWait = pacer.WaitBefore(Seconds(), true);
            // The null event leaves what arrived in the queue for Step to poll. Milliseconds are
            // cut and one is added, so 99.5 left waits 100 instead of waking just short. A
            // time-out goes round again to look at visibility and time afresh.
            if (hiddenWait > 0 &&
                SDL_WaitEventTimeout(nullptr, static_cast<int>(hiddenWait * 1000) + 1) == 0) {
                continue;
            }
        }
        // SDL_Delay takes whole milliseconds, so 6.7 left sleeps 6 and the loop comes round with
        // shorter delays, down to 0, until the frame is due. No frame starts early.
        const double wait = pacer.WaitBefore(Seconds());
        if (wait > 0) {
            SDL_Delay(static_cast<Uint32>(wait * 1000));
            continue;
        }
        const float elapsed = pacer.BeginFrame(Seconds());
        Step(elapsed, true);
        if (IsWindowVisible()) {
            Screen.Present();
        }
    }
    Runtime::Instance().BroadcastQuit();
    return 0;
}

void Platform::Step(float seconds, bool draw) {
    // The order matters: listeners of FrameStarting clear the way for new events, the events are
    // delivered, and only then does the runtime's frame see them.
    FrameStarting.Raise();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleWindowEvent(event);
        EventReceived.Raise(event);
    }
    Runtime::Instance().Frame(seconds);
    if (draw && IsWindowVisible()) {
        Screen.DrawScenes();
    }
}

void Platform::HandleWindowEvent(const SDL_Event& event) {
    Runtime& runtime = Runtime::Instance();
    switch (event.type) {
    case SDL_QUIT:
        QuitAsked = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        runtime.BroadcastSuspend(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        runtime.BroadcastSuspend(false);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            runtime.BroadcastFocus(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            runtime.BroadcastFocus(false);
        }
        break;
    default:
        break;
    }
}

// Reads the window's flags afresh at each call, so a change made by an event shows within the same
// frame.
bool Platform::IsWindowVisible() const {
    if (Window == nullptr) {
        return false;
    }
    return (SDL_GetWindowFlags(Window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

Vec2 Platform::WindowSize() const {
    int width = 0;
    int height = 0;
    if (Window != nullptr) {
        SDL_GetWindowSize(Window, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

ViewportMapping Platform::PointerMapping() const {
    return Camera::MainMapping(WindowSize());
}

void Platform::SetFullScreen(bool fullScreen) {
    if (Window != nullptr) {
        SDL_SetWindowFullscreen(Window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

bool Platform::IsFullScreen() const {
    // The desktop full-screen flag set above contains the SDL_WINDOW_FULLSCREEN bit, so this test
    // covers it too.
    return Window != nullptr && (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Platform::IsOpenableLink(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
    };
    if (!startsWith("http://") && !startsWith("https://")) {
        return false;
    }
    // Nothing that a browser or the program that starts it could read as more than one address.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        // Codes up to 0x20 are the space and the control characters, line breaks and tabs among
        // them; 0x7F is delete. Bytes above that pass.
        return code <= 0x20 || code == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`';
    });
}

bool Platform::OpenLink(std::string_view url) {
    if (!IsOpenableLink(url)) {
        ErrorLog::Instance().Write("Refused to open link: " + std::string(url));
        return false;
    }
    // SDL starts the desktop's opener directly, without a shell.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        ErrorLog::Instance().Write("Cannot open link " + std::string(url) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Brindlemoor::Engine
