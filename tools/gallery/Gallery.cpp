/*
 * Makes the registered pictures from the command line, one after another, each with a harness of
 * its own. Registrations elsewhere fill a shared list before main starts, and main reads it to
 * print the names, check the requested ones and run each maker. A picture fails if its maker
 * returns false or throws, or if the harness logged something unexpected, and one failure does not
 * stop the rest. The strip function is a helper for makers that want several moments of a clip in
 * one PNG.
 */
#include "Gallery.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>

namespace Brindlemoor::Gallery {

// The list is created on the first call, so registrations at file level can add to it whichever
// source file is initialised first.
std::vector<Picture>& Pictures() {
    static std::vector<Picture> pictures;
    return pictures;
}

// Takes all the shots first, then copies the same rectangle out of each into one wide surface. At
// least one frame is required, because the size is read from the first shot.
bool FilmStrip(Testing::Harness& game, const std::filesystem::path& file, int frames, int stepsBetween,
               std::optional<Engine::Rect> crop) {
    std::vector<std::shared_ptr<Engine::Texture>> shots;
    for (int i = 0; i < frames; ++i) {
        // The first shot is taken without stepping, so 4 frames with 5 steps between them advance
        // the game by 15 steps.
        if (i > 0) {
            game.Step(stepsBetween);
        }
        auto shot = game.DrawPixels();
        if (!shot) {
            return false;
        }
        shots.push_back(std::move(shot));
    }
    const int fullWidth = shots.front()->Width();
    const int fullHeight = shots.front()->Height();
    // The crop in window pixels, from the top-left corner.
    int left = 0;
    int top = 0;
    int width = fullWidth;
    int height = fullHeight;
    if (crop) {
        // Canvas y points up and window y down, so the top-left corner uses Top() and the
        // bottom-right one uses Y. Corners landing at (100, 50) and (400, 250) give left 100, top
        // 50, width 300 and height 200.
        const Engine::Vec2 topLeft = game.CanvasToWindow({crop->X, crop->Top()});
        const Engine::Vec2 bottomRight = game.CanvasToWindow({crop->Right(), crop->Y});
        // Left and top stop one pixel short of the far edge. That leaves room for a width and
        // height of at least 1, and keeps the bounds of the next two clamps in order.
        left = std::clamp(static_cast<int>(topLeft.X), 0, fullWidth - 1);
        top = std::clamp(static_cast<int>(topLeft.Y), 0, fullHeight - 1);
        width = std::clamp(static_cast<int>(bottomRight.X) - left, 1, fullWidth - left);
        height = std::clamp(static_cast<int>(bottomRight.Y) - top, 1, fullHeight - top);
    }
    SDL_Surface* strip =
        SDL_CreateRGBSurfaceWithFormat(0, width * frames, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (strip == nullptr) {
        return false;
    }
    for (int i = 0; i < frames; ++i) {
        const auto pixels = shots[static_cast<std::size_t>(i)]->RawPixels();
        for (int row = 0; row < height; ++row) {
            // The target is counted in bytes and uses the surface's pitch, which may exceed the
            // row's own length; the source is counted in whole pixels. With a width of 300, frame
            // 2 starts 2400 bytes into each row and 1200 bytes are copied.
            std::memcpy(
                static_cast<std::uint8_t*>(strip->pixels) + static_cast<std::ptrdiff_t>(row) * strip->pitch +
                    static_cast<std::ptrdiff_t>(i) * width * 4,
                pixels.data() + static_cast<std::size_t>(top + row) * static_cast<std::size_t>(fullWidth) +
                    static_cast<std::size_t>(left),
                static_cast<std::size_t>(width) * 4);
        }
    }
    std::filesystem::create_directories(file.parent_path());
    const bool saved = IMG_SavePNG(strip, file.string().c_str()) == 0;
    SDL_FreeSurface(strip);
    return saved;
}

} // namespace Brindlemoor::Gallery

int main(int argc, char** argv) {
    using namespace Brindlemoor;
    if (argc < 2) {
        std::cerr << "usage: brindlemoor-gallery OUT_DIR [NAME...]\n";
        for (const auto& picture : Gallery::Pictures()) {
            std::cerr << "  " << picture.Name << '\n';
        }
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // With just the folder given the set is empty, which means every picture. A name given twice
    // is made once.
    std::set<std::string> wanted(argv + 2, argv + argc);
    // All names are checked before anything is drawn, so a mistyped one ends the run with code 2
    // at once.
    for (const auto& name : wanted) {
        const auto& all = Gallery::Pictures();
        if (std::none_of(all.begin(), all.end(),
                         [&name](const auto& picture) { return picture.Name == name; })) {
            std::cerr << "brindlemoor-gallery: no picture is called " << name << '\n';
            return 2;
        }
    }
    int failures = 0;
    for (const auto& picture : Gallery::Pictures()) {
        if (!wanted.empty() && !wanted.contains(picture.Name)) {
            continue;
        }
        const auto file =
            out / (picture.Kind == Gallery::Shelf::Screens ? "screens" : "sheets") / (picture.Name + ".png");
        std::filesystem::create_directories(file.parent_path());
        Testing::Harness game(picture.Settings);
        if (game.StartFailure()) {
            std::cerr << picture.Name << ": " << *game.StartFailure() << '\n';
            ++failures;
            continue;
        }
        bool made = false;
        // An exception leaves made false, so the picture is counted as failed below and the loop
        // goes on.
        try {
            made = picture.Make(game, file);
        } catch (const std::exception& failure) {
            std::cerr << picture.Name << ": " << failure.what() << '\n';
        }
        // A picture that logs an error shows something broken, however good it looks.
        const auto problems = game.UnexpectedEntries();
        for (const auto& problem : problems) {
            std::cerr << picture.Name << ": " << problem << '\n';
        }
        if (!made || !problems.empty()) {
            std::cerr << picture.Name << ": failed\n";
            ++failures;
            continue;
        }
        std::cout << file.string() << '\n';
    }
    return failures == 0 ? 0 : 1;
}
