// Contact sheets of the baked art: every picture and sheet of Images/, and every puppet of
// Animations/ standing at rest, each labelled with its asset path. More than a page's worth go on
// further pages beside the first (NAME_2.png, ...).

#include "Gallery.h"

#include "engine/animation/Puppet.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TextAssets.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Brindlemoor::Gallery {
namespace {

using namespace Engine;

// A page holds 6 x 3 = 18 cells and measures 1800 x 1020 units. BuildPage centres that grid on the
// canvas origin.
constexpr int Columns = 6;
constexpr int Rows = 3;
constexpr float CellWidth = 300;
constexpr float CellHeight = 340;
// Part of CellHeight, not added to it: the label takes the lowest 80 of the 340 units.
constexpr float LabelHeight = 80;

// One cell of a sheet. The path serves both to load the art and as its label.
struct Entry {
    std::string Path;
    bool IsPuppet = false;
};

// Asset paths of every baked PNG below a kind's folder, without the extension, sorted.
std::vector<Entry> Find(const std::string& kind, bool puppets) {
    std::vector<Entry> found;
    const auto root = TextAssets::Root();
    std::error_code error;
    // A folder that is missing gives an empty list instead of an exception, as the error code
    // overload does not throw.
    if (!std::filesystem::is_directory(root / kind, error)) {
        return found;
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(root / kind, error)) {
        // For puppets only files named puppet.png count, so other pictures in the same folders get
        // no cell.
        if (file.path().extension() != ".png" || (puppets && file.path().stem() != "puppet")) {
            continue;
        }
        // Relative to the asset root, so the kind stays in front: "Images/a/b.png" becomes
        // "Images/a/b".
        auto path = file.path().lexically_relative(root).replace_extension().generic_string();
        found.push_back({std::move(path), puppets});
    }
    // Directory iteration has no fixed order; sorting keeps each picture in the same cell from run
    // to run.
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.Path < b.Path; });
    return found;
}

// With the pivot at {0, 0} the anchored position is the corner of the area with the smallest x and
// y, the way BuildPage computes its rectangles.
UiRect& Place(Node& node, Rect area) {
    auto& rect = node.Add<UiRect>();
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({area.Width, area.Height});
    rect.SetAnchoredPosition({area.X, area.Y});
    return rect;
}

// One page of cells; each shows its art fitted into the cell above its label.
void BuildPage(Scene& scene, const std::vector<Entry>& entries) {
    Node& root = scene.Root();
    root.AddChild("Camera").Add<Camera>().Background = Color::FromHex("#f3e2c6");
    Node& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    const float left = -CellWidth * Columns / 2;
    const float top = CellHeight * Rows / 2;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float x = left + CellWidth * static_cast<float>(i % Columns);
        // Y grows upwards and y is the cell's lower edge, hence the + 1. Entry 7 is in column 1,
        // row 1: x = -900 + 300 = -600 and y = 510 - 680 = -170.
        const float y = top - CellHeight * static_cast<float>(i / Columns + 1);
        // Leaves 20 units at the sides and top, which makes an art area of 260 x 240 above the
        // label.
        const Rect art{x + 20, y + LabelHeight, CellWidth - 40, CellHeight - LabelHeight - 20};
        if (entries[i].IsPuppet) {
            Node& stand = canvas.AddChild("Puppet");
            auto& puppet = stand.Add<Puppet>();
            puppet.Space = DrawSpace::Interface;
            puppet.Lit = false;
            // If loading fails the cell stays without art, but its label is still written, so the
            // sheet shows which puppet it was.
            if (puppet.Load(entries[i].Path)) {
                const Rect bounds = puppet.Bounds();
                // The floor of 1 avoids dividing by zero for a puppet with empty bounds. Unlike
                // pictures, puppets may be enlarged to fill the area.
                const float scale = std::min(art.Width / std::max(bounds.Width, 1.0F),
                                             art.Height / std::max(bounds.Height, 1.0F));
                stand.LocalScale = {scale, scale};
                // The node scales about its own origin, which need not be the middle of the
                // bounds. Subtracting the scaled middle brings the drawn puppet to the centre:
                // bounds from 0 to 100 at scale 2 shift it by 100.
                stand.LocalPosition = {art.Centre().X - (bounds.X + bounds.Width / 2) * scale,
                                       art.Centre().Y - (bounds.Y + bounds.Height / 2) * scale};
            }
        } else {
            const Sprite picture = Sprite::Whole(Assets::Instance().LoadTexture(entries[i].Path), 1);
            // The 1.0 in the list stops small pictures from being enlarged. One of 520 x 240 gets
            // scale 0.5 and is drawn at 260 x 120.
            const float scale =
                std::min({art.Width / picture.Region.Width, art.Height / picture.Region.Height, 1.0F});
            auto& image = canvas.AddChild("Picture").Add<Image>();
            const Vec2 size{picture.Region.Width * scale, picture.Region.Height * scale};
            Place(image.GetNode(),
                  {art.Centre().X - size.X / 2, art.Centre().Y - size.Y / 2, size.X, size.Y});
            image.Picture = picture;
        }
        auto& label = canvas.AddChild("Label").Add<Text>();
        Place(label.GetNode(), {x + 10, y + 10, CellWidth - 20, LabelHeight - 10});
        label.FontSize = 30;
        // Long paths may shrink from size 30 down to 16 to fit the label area.
        label.MinFontSize = 16;
        label.ShrinkToFit = true;
        // A path is shown as plain text, not read as markup.
        label.Markup = false;
        label.Align = TextAlign::Centre;
        label.VerticalAlign = TextVerticalAlign::Middle;
        label.Tint = Color::FromHex("#2b1d24");
        label.SetText(entries[i].Path);
    }
}

bool ContactSheet(Testing::Harness& game, const std::filesystem::path& file,
                  const std::vector<Entry>& entries) {
    constexpr std::size_t PerPage = Columns * Rows;
    // The maximum with 1 makes the loop run once for an empty list, so that a sheet file is still
    // drawn. With 40 entries there are three pages, of 18, 18 and 4.
    for (std::size_t first = 0, page = 1; first < std::max<std::size_t>(entries.size(), 1);
         first += PerPage, ++page) {
        const std::vector<Entry> shown(
            entries.begin() + static_cast<std::ptrdiff_t>(first),
            entries.begin() + static_cast<std::ptrdiff_t>(std::min(entries.size(), first + PerPage)));
        // The page's entries are captured by value because the runtime keeps the builder. Each
        // page registers the same scene name again before loading it.
        Runtime::Instance().RegisterScene("ContactSheet", [shown](Scene& scene) { BuildPage(scene, shown); });
        Runtime::Instance().LoadSceneNow("ContactSheet");
        game.Step();
        auto name = file;
        // The first page keeps the requested name; the second of "a.png" becomes "a_2.png".
        if (page > 1) {
            name.replace_filename(file.stem().string() + "_" + std::to_string(page) + ".png");
        }
        if (!game.DrawPng(name)) {
            return false;
        }
    }
    return true;
}

// The folder is searched when the picture is drawn, not when this object is constructed at program
// start.
const Registration Pictures{"baked_pictures", Shelf::Sheets, [](Testing::Harness& game, const auto& file) {
                                return ContactSheet(game, file, Find("Images", false));
                            }};

const Registration Puppets{"baked_puppets", Shelf::Sheets, [](Testing::Harness& game, const auto& file) {
                               return ContactSheet(game, file, Find("Animations", true));
                           }};

} // namespace
} // namespace Brindlemoor::Gallery
