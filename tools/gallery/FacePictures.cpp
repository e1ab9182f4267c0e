// The faces of the story's characters and heroes, as the face panel stacks them: a page of random faces
// of every race (a row a race, the royal family last), and every drawing of each part category laid
// over one plain face, so that each index can be judged on its own.

#include "Gallery.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "panels/faces/FacePanel.h"
#include "panels/faces/FacePanelLayout.h"
#include "rules/StoryManager.h"

#include <functional>
#include <string>
#include <vector>

namespace Brindlemoor::Gallery {
namespace {

using namespace Engine;

constexpr int Races = 7;

// A grid of face panels, `columns` wide, each cell `cell` canvas units square, centred on the screen.
void BuildGrid(Scene& scene, const std::vector<Simulation::Face>& faces, int columns, float cell) {
    Node& root = scene.Root();
    root.AddChild("Camera").Add<Camera>().Background = Color::FromHex("#5b4a52");
    Node& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    const int rows = (static_cast<int>(faces.size()) + columns - 1) / columns;
    const float left = -cell * static_cast<float>(columns) / 2;
    const float top = cell * static_cast<float>(rows) / 2;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const float x = left + cell * (static_cast<float>(i % static_cast<std::size_t>(columns)) + 0.5F);
        const float y = top - cell * (static_cast<float>(i / static_cast<std::size_t>(columns)) + 0.5F);
        Node& place = canvas.AddChild("Cell");
        auto& rect = place.Add<UiRect>();
        rect.SetSizeDelta({cell - 6, cell - 6});
        rect.SetAnchoredPosition({x, y});
        GameObjects::BuildFacePanel(place, {.Stretch = true}).SetFace(faces[i]);
    }
}

bool Draw(Testing::Harness& game, const std::filesystem::path& file, std::vector<Simulation::Face> faces,
          int columns, float cell) {
    Runtime::Instance().RegisterScene("FaceSheet", [faces = std::move(faces), columns, cell](Scene& scene) {
        BuildGrid(scene, faces, columns, cell);
    });
    Runtime::Instance().LoadSceneNow("FaceSheet");
    game.Step(2);
    return game.DrawPng(file);
}

// A plain face of a race: every part at index 0, one category at `index`.
Simulation::Face PlainFace(int race, int category, int index) {
    Simulation::Face face{.Race = race};
    for (int part = 0; part < 9; ++part) {
        face.Parts[static_cast<std::size_t>(part)] = {.Category = part,
                                                      .ImageIndex = part == category ? index : 0};
    }
    return face;
}

const Registration RandomFaces{
    "faces_random", Shelf::Sheets, [](Testing::Harness& game, const std::filesystem::path& file) {
        std::vector<Simulation::Face> faces;
        for (int race = 0; race < Races; ++race) {
            for (int i = 0; i < 12; ++i) {
                faces.push_back(Managers::StoryManager::Instance().CreateFace(race));
            }
        }
        return Draw(game, file, std::move(faces), 12, 150);
    }};

// Close up, as the hero card and the king's audience show them: a face of each race, twice.
const Registration CloseFaces{"faces_close", Shelf::Sheets,
                              [](Testing::Harness& game, const std::filesystem::path& file) {
                                  std::vector<Simulation::Face> faces;
                                  for (int race = 0; race < Races; ++race) {
                                      faces.push_back(Managers::StoryManager::Instance().CreateFace(race));
                                  }
                                  faces.push_back(Managers::StoryManager::Instance().CreateFace(Races - 1));
                                  return Draw(game, file, std::move(faces), 4, 440);
                              }};

// Each category's drawings in turn, over the mouse (the eyes over every rodent's own head).
struct Category {
    const char* Name;
    int Race;
    int Part;
    int Count;
};
const Registration Parts{
    "faces_parts", Shelf::Sheets, [](Testing::Harness& game, const std::filesystem::path& file) {
        const std::vector<Category> categories{
            {"eyes", 0, 1, 54},      {"royal_eyes", 6, 1, 9}, {"mouths", 0, 4, 9},    {"hair", 3, 5, 9},
            {"whiskers", 4, 6, 9},   {"hats", 5, 7, 9},       {"trinkets", 1, 8, 9},  {"crowns", 6, 5, 9},
            {"moustaches", 6, 6, 9}, {"jewels", 6, 7, 9},     {"adornments", 6, 8, 9}};
        std::vector<Simulation::Face> faces;
        for (const auto& category : categories) {
            for (int index = 0; index < category.Count; ++index) {
                const int race = category.Part == 1 && category.Race == 0 ? index / 9 : category.Race;
                faces.push_back(PlainFace(race, category.Part, index));
            }
        }
        for (int race = 0; race < 6; ++race) {
            for (const int part : {2, 3}) {
                for (int index = 0; index < 9; ++index) {
                    faces.push_back(PlainFace(race, part, index));
                }
            }
        }
        return Draw(game, file, std::move(faces), 24, 78);
    }};

} // namespace
} // namespace Brindlemoor::Gallery
