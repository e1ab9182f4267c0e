// The yardstick for the game's launch time, memory and idle CPU: an SDL window of the game's size with
// an OpenGL renderer and nothing in it, presented at up to 60 frames a second.
//
//     brindlemoor-empty-window [SECONDS] [--hidden]
//
// Prints the milliseconds from the start of main to the first presented frame, and on leaving the
// peak resident memory; leaves after SECONDS (default 0: after the first frame).

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

std::string PeakMemory() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return line;
        }
    }
    return "VmHWM: unknown";
}

} // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    bool hidden = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--hidden") == 0) {
            hidden = true;
        } else {
            seconds = std::atof(argv[i]);
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    if (hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    SDL_Window* window =
        SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer =
        window != nullptr
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    bool first = true;
    bool quit = false;
    while (!quit) {
        const auto frameStart = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            quit = quit || event.type == SDL_QUIT;
        }
        if (!hidden) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        const auto now = std::chrono::steady_clock::now();
        if (first) {
            std::printf("first frame after %.1f ms\n",
                        std::chrono::duration<double, std::milli>(now - start).count());
            first = false;
        }
        if (std::chrono::duration<double>(now - start).count() >= seconds) {
            break;
        }
        const double spent = std::chrono::duration<double>(now - frameStart).count();
        if (spent < 1.0 / 60) {
            SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
        }
    }
    std::printf("%s\n", PeakMemory().c_str());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
