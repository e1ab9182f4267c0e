// Every equipment icon on a plum panel, in picture-index order, each above the item noun that the
// same index names: a check that the pictures and the nouns stay in step and read at icon size.

#include "Gallery.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "translation/TranslationManager.h"

#include <memory>
#include <string>

namespace Brindlemoor::Gallery {
namespace {

using namespace Engine;

// Lays the icons out in a fixed grid and draws it as one sheet. The registered function makes sure
// that a translator and a complete sprite sheet are there, then loads a scene filled by BuildPage,
// which uses one running index for the cell, the picture and the noun. The grid fills a 1920 by
// 1080 canvas exactly: 15 columns of 128, and 8 rows of 135 for 120 icons. A change to one of
// these numbers needs the others checked.
constexpr std::size_t IconCount = 120;
constexpr int Columns = 15;
constexpr float CellWidth = 128;
constexpr float CellHeight = 135;
constexpr float IconSize = 92;
constexpr float LabelHeight = 38;

UiRect& Place(Node& node, Rect area) {
    auto& rect = node.Add<UiRect>();
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({area.Width, area.Height});
    rect.SetAnchoredPosition({area.X, area.Y});
    return rect;
}

// Uses the translator without a check, so the page may be built only after the registration has
// found one.
std::string Noun(std::size_t index) {
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    return texts->Translate("ITEMS", "Item_Noun", 0, static_cast<int>(index));
}

void BuildPage(Scene& scene, const SpriteSheet& sheet) {
    Node& root = scene.Root();
    root.AddChild("Camera").Add<Camera>().Background = Color::FromHex("#33252c");
    Node& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    const float left = -CellWidth * Columns / 2;
    const float top = 1080.0F / 2;
    for (std::size_t i = 0; i < IconCount; ++i) {
        const float x = left + CellWidth * static_cast<float>(i % Columns);
        // The extra row is there because Place takes a cell's bottom edge. Index 17 is column 2,
        // row 1: x = -960 + 256 = -704 and y = 540 - 270 = 270.
        const float y = top - CellHeight * static_cast<float>(i / Columns + 1);
        auto& icon = canvas.AddChild("Icon").Add<Image>();
        // Centres the icon with 18 units on each side, above the label; 38 + 92 leaves 5 of the
        // cell's 135 units free.
        Place(icon.GetNode(), {x + (CellWidth - IconSize) / 2, y + LabelHeight, IconSize, IconSize});
        icon.Picture = sheet.Frame(i);
        icon.PreserveAspect = true;

        auto& label = canvas.AddChild("Noun").Add<Text>();
        Place(label.GetNode(), {x + 2, y + 2, CellWidth - 4, LabelHeight});
        label.FontSize = 20;
        label.MinFontSize = 12;
        // Long nouns shrink from 20 down to 12 at the least to fit the 124 units of width.
        label.ShrinkToFit = true;
        label.Markup = false;
        label.Align = TextAlign::Centre;
        label.VerticalAlign = TextVerticalAlign::Middle;
        label.Tint = Color::FromHex("#fff6e0");
        label.SetText(std::to_string(i) + " " + Noun(i));
    }
}

const Registration Icons{
    "icons_equipment",
    Shelf::Sheets,
    [](Testing::Harness& game, const auto& file) {
        auto& translations = Managers::TranslationManager::Instance();
        // Texts that are already loaded are kept.
        if (translations.Translator() == nullptr) {
            if (!translations.LoadResources("en-US")) {
                return false;
            }
            translations.Initialize();
        }
        const auto sheet = Assets::Instance().LoadSheet("Images/UI/equipment_2");
        // A short sheet would show the last nouns without pictures; that is a failure, not a picture.
        if (sheet == nullptr || sheet->Count() != IconCount || translations.Translator() == nullptr) {
            return false;
        }
        // The sheet is captured by value because the registered builder outlives this function's
        // local variable.
        Runtime::Instance().RegisterScene("EquipmentIcons",
                                          [sheet](Scene& scene) { BuildPage(scene, *sheet); });
        Runtime::Instance().LoadSceneNow("EquipmentIcons");
        game.Step();
        return game.DrawPng(file);
    },
    {.Width = 2880, .Height = 1620}};

} // namespace
} // namespace Brindlemoor::Gallery
