#pragma once
// The gallery's pictures. Each is registered once, by name, on a shelf:
//   screens/  scenes and panels driven through the real game
//   sheets/   contact sheets of baked art and film strips of clips
// A picture gets a fresh harness and writes its PNG to the file it is given:
//
//     static const Gallery::Registration Title{"title_screen", Gallery::Shelf::Screens,
//         [](Testing::Harness& game, const std::filesystem::path& file) {
//             Engine::Runtime::Instance().LoadSceneNow("TitleScene");
//             game.Step(60);
//             return game.DrawPng(file);
//         }};

#include "support/harness/Harness.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor::Gallery {

enum class Shelf { Screens, Sheets };

struct Picture {
    using Maker = std::function<bool(Testing::Harness& game, const std::filesystem::path& file)>;
    std::string Name;
    Shelf Kind = Shelf::Screens;
    Maker Make;
    Testing::HarnessSettings Settings{.Width = 1920, .Height = 1080};
};

// Every registered picture, in the order of registration within a file.
std::vector<Picture>& Pictures();

struct Registration {
    Registration(std::string name, Shelf kind, Picture::Maker make,
                 Testing::HarnessSettings settings = {.Width = 1920, .Height = 1080}) {
        Pictures().push_back({std::move(name), kind, std::move(make), settings});
    }
};

// Draws `frames` pictures side by side into one PNG, stepping `stepsBetween` frames between them; each
// cut to `crop` (canvas units: 1920 x 1080, origin in the centre, y up) when one is given.
bool FilmStrip(Testing::Harness& game, const std::filesystem::path& file, int frames, int stepsBetween,
               std::optional<Engine::Rect> crop = std::nullopt);

} // namespace Brindlemoor::Gallery
