// The enemies' big faces as the game shows them: every enemy kind's frame of the sheet, at its native
// size, in the order of the face numbers, labelled with the number and the kind. More than a page's
// worth go on further pages beside the first (portraits_2.png, ...).

#include "Gallery.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/StatsManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Brindlemoor::Gallery {
namespace {

using namespace Engine;

// The cell sizes are in canvas units. The label's height is part of the cell's, which leaves 172 -
// 36 = 136 for the face, and a full page is 13 x 146 = 1898 wide and 6 x 172 = 1032 high.
constexpr const char* FacesSheet = "Images/Characters/Enemies/faces/big_faces";
constexpr int Columns = 13;
constexpr int Rows = 6;
constexpr float CellWidth = 146;
constexpr float CellHeight = 172;
constexpr float LabelHeight = 36;

struct Kind {
    int Face = 0;
    std::string Name;
};

// With the pivot at {0, 0} the position names the lower left corner of the area, which is what the
// sums in BuildPage expect.
UiRect& Place(Node& node, Rect area) {
    auto& rect = node.Add<UiRect>();
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({area.Width, area.Height});
    rect.SetAnchoredPosition({area.X, area.Y});
    return rect;
}

void BuildPage(Scene& scene, const std::vector<Kind>& kinds) {
    Node& root = scene.Root();
    root.AddChild("Camera").Add<Camera>().Background = Color::FromHex("#5b4a52");
    Node& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    const auto faces = Assets::Instance().LoadSheet(FacesSheet);
    // The grid is centred on the canvas origin: its left edge is at -949 and its top edge at 516.
    const float left = -CellWidth * Columns / 2;
    const float top = CellHeight * Rows / 2;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const float x = left + CellWidth * static_cast<float>(i % Columns);
        // The row has one added because y is the cell's bottom edge. Kind 0 gets y = 516 - 172 =
        // 344, and kind 13 starts the second row at x = -949, y = 172.
        const float y = top - CellHeight * static_cast<float>(i / Columns + 1);
        const Sprite face = faces ? faces->Frame(static_cast<std::size_t>(kinds[i].Face)) : Sprite{};
        auto& image = canvas.AddChild("Face").Add<Image>();
        const float width = face.Region.Width, height = face.Region.Height;
        // The face keeps its own size and is centred in the space above the label. One of 100 x
        // 100 would stand 23 in from the left and 36 + 18 = 54 above the cell's bottom.
        Place(image.GetNode(), {x + (CellWidth - width) / 2,
                                y + LabelHeight + (CellHeight - LabelHeight - height) / 2, width, height});
        image.Picture = face;
        auto& label = canvas.AddChild("Label").Add<Text>();
        Place(label.GetNode(), {x + 4, y + 2, CellWidth - 8, LabelHeight - 4});
        label.FontSize = 20;
        label.MinFontSize = 12;
        label.ShrinkToFit = true;
        // The name is shown as written, with nothing in it read as markup.
        label.Markup = false;
        label.Align = TextAlign::Centre;
        label.VerticalAlign = TextVerticalAlign::Middle;
        label.Tint = Color::FromHex("#f3e2c6");
        label.SetText(std::to_string(kinds[i].Face) + " " + kinds[i].Name);
    }
}

const Registration Portraits{
    "portraits", Shelf::Sheets, [](Testing::Harness& game, const std::filesystem::path& file) {
        // A manager of its own, so that filling the table leaves the shared instance alone.
        Managers::StatsManager stats;
        stats.CreateEnemyAvailabilities();
        std::vector<Kind> kinds;
        for (const auto& kind : stats.EnemyAvailabilities) {
            kinds.push_back({kind.FaceIndex, kind.Name});
        }
        std::sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) { return a.Face < b.Face; });
        const auto faces = Assets::Instance().LoadSheet(FacesSheet);
        // The sort has put the greatest face number last, so one test covers all kinds. Frames
        // count from 0, so the sheet must hold more frames than that number.
        if (!faces || faces->Count() <= static_cast<std::size_t>(kinds.back().Face)) {
            return false;
        }
        constexpr std::size_t PerPage = Columns * Rows;
        // A page takes 78 kinds: with 100 of them, the first page would show 0 to 77 and the
        // second 78 to 99, the end being cut to the list's size.
        for (std::size_t first = 0, page = 1; first < kinds.size(); first += PerPage, ++page) {
            const std::vector<Kind> shown(
                kinds.begin() + static_cast<std::ptrdiff_t>(first),
                kinds.begin() + static_cast<std::ptrdiff_t>(std::min(kinds.size(), first + PerPage)));
            // Each page registers the scene anew under the same name, with its own copy of the
            // kinds to show.
            Runtime::Instance().RegisterScene("Portraits",
                                              [shown](Scene& scene) { BuildPage(scene, shown); });
            Runtime::Instance().LoadSceneNow("Portraits");
            game.Step();
            auto name = file;
            if (page > 1) {
                name.replace_filename(file.stem().string() + "_" + std::to_string(page) + ".png");
            }
            if (!game.DrawPng(name)) {
                return false;
            }
        }
        return true;
    }};

} // namespace
} // namespace Brindlemoor::Gallery
