// The skills screen: the six skills as tiles in two columns on the left, and the picked skill's page on
// the right: its name and level, its mana cost, what it does, and the uses to its next level.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/equipment/GearScreens.h"
#include "panels/overlay/MobileOverlay.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/skills/SkillPanelGameObjects.h"
#include "shell/Theme.h"
#include "shell/widgets/ShellWidgets.h"

#include <string>

namespace Brindlemoor::Panels {

namespace {

using namespace GameObjects::CombatScene::SkillPanel;
using Theme::TextStyle;

// With 170 a tile and a gap of 22, the two columns are 362 wide, and the page on the right takes
// its width from what is left, so a change here moves both halves.
constexpr float Tile = 170;
constexpr float TileGap = 22;
constexpr float ColumnWidth = 2 * Tile + TileGap;

// Makes an empty label and adds T to the label's own node. That shared node is why the code below
// can reach the Engine::Text through the game object's GetNode().Get. The label starts
// left-aligned and shrinks long text no further than the Small size.
template <class T> T& PageText(Engine::Node& page, const Theme::Box& box, TextStyle style, std::string name) {
    Engine::Text& text = Theme::Label(page, box, "", style, std::move(name));
    text.Align = Engine::TextAlign::Left;
    text.ShrinkToFit = true;
    text.MinFontSize = Theme::Sizes::Small;
    return text.GetNode().template Add<T>();
}

} // namespace

// Builds the details page before the tiles, because each tile's button object is given a pointer
// to it.
void BuildSkillsScreen(Engine::Node& screen) {

    // The tiles end at 10 + 362 = 372 from the left. The sheet stops 10 short of the right edge,
    // so with this width it begins at 402, which leaves 30 between them.
    const float pageWidth = ScreenSize.X - ColumnWidth - 50;
    Engine::Image& sheet = Theme::Panel(
        screen,
        {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-10, 0}, .Size = {pageWidth, ScreenSize.Y - 20}},
        "Details");
    Engine::Node& page = sheet.GetNode();
    auto& details = page.Add<SkillDetailsPanelGameObject>();
    // Leaves a margin of 40 on each side of the sheet, matching the 40 in the offsets below.
    const float inner = pageWidth - 80;
    // Name and level share the top line: the name gives up 300 of the width, 280 for the level and
    // 20 as a gap.
    details.NameText = &PageText<SkillNameTextGameObject>(
        page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -30}, .Size = {inner - 300, 80}},
        TextStyle::Heading, "Name");
    details.LevelText = &PageText<SkillLevelTextGameObject>(
        page, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-40, -40}, .Size = {280, 64}}, TextStyle::Number,
        "Level");
    // PageText aligns to the left; the level is turned to the right so that it ends at the margin
    // whatever its length.
    if (auto* text = details.LevelText->GetNode().Get<Engine::Text>()) {
        text->Align = Engine::TextAlign::Right;
        text->FontSize = Theme::Sizes::Subheading;
        text->Tint = Theme::Colors::Brass;
    }
    details.ManaCostText = &PageText<SkillManaCostTextGameObject>(
        page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -118}, .Size = {inner, 50}}, TextStyle::Body,
        "ManaCost");
    if (auto* text = details.ManaCostText->GetNode().Get<Engine::Text>()) {
        text->Tint = {0.55F, 0.75F, 1, 1};
    }
    // The vertical offsets are set by hand. The mana cost ends at -118 - 50 = -168, the rule runs
    // from -182 to -186 and the description starts at -210, so a taller line above means moving
    // those below.
    Theme::Picture(page, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -182}, .Size = {inner, 4}},
                   Engine::Sprite{}, "Rule")
        .Tint = Theme::Colors::Brass;
    details.DescriptionText = &PageText<SkillDescriptionTextGameObject>(
        page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -210}, .Size = {inner, 400}},
        TextStyle::Body, "Description");
    // Starts a short description right under the rule, not in the middle of its box of 400.
    details.DescriptionText->GetNode().Get<Engine::Text>()->VerticalAlign = Engine::TextVerticalAlign::Top;

    Engine::Image& uses = Theme::Well(
        page, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 30}, .Size = {inner, 110}}, "UsesWell");
    uses.TakesPointer = false;
    // Both use texts are children of this well, so switching its node off hides them and their
    // background together.
    details.UsesPanel = &uses.GetNode();
    details.MoreTimesText = &PageText<SkillMoreTimesTextGameObject>(
        uses.GetNode(),
        {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {30, 0}, .Size = {inner - 330, 80}},
        TextStyle::Body, "MoreTimes");
    details.UseTimeText = &PageText<SkillUseTimesTextGameObject>(
        uses.GetNode(), {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-30, 0}, .Size = {280, 80}},
        TextStyle::Number, "UsesLeft");
    if (auto* text = details.UseTimeText->GetNode().Get<Engine::Text>()) {
        text->Align = Engine::TextAlign::Right;
        text->FontSize = Theme::Sizes::Heading;
    }
    for (auto* text : {details.MoreTimesText->GetNode().Get<Engine::Text>(),
                       details.UseTimeText->GetNode().Get<Engine::Text>()}) {
        text->VerticalAlign = Engine::TextVerticalAlign::Middle;
    }

    Engine::Node& tiles = Theme::Group(screen,
                                       {.Anchor = {0, 1},
                                        .Pivot = {0, 1},
                                        .Offset = {10, -10},
                                        .Size = {ColumnWidth, 3 * Tile + 2 * TileGap}},
                                       "Skills");
    // The loop number is both the skill's index and its place, filled row by row. Skill 3 has
    // column 1 and row 1 and lies at (192, -192). The division by 2 is done on whole numbers
    // before the cast, which keeps both tiles of a row at one height.
    for (int i = 0; i < 6; ++i) {
        Engine::Button& button =
            Theme::TextButton(tiles,
                              {.Anchor = {0, 1},
                               .Pivot = {0, 1},
                               .Offset = {static_cast<float>(i % 2) * (Tile + TileGap),
                                          -static_cast<float>(i / 2) * (Tile + TileGap)},
                               .Size = {Tile, Tile}},
                              "", {.Kind = Theme::ButtonKind::Secondary}, "Skill" + std::to_string(i));
        Engine::Image& icon =
            Theme::Picture(button.GetNode(), {.Stretch = true, .Inset = 16}, Engine::Sprite{}, "Icon");
        // The icon covers most of the tile, so it must leave the pointer to the button beneath it.
        icon.TakesPointer = false;
        auto& skill = button.GetNode().Add<SkillButtonGameObject>();
        skill.Index = i;
        // All six tiles point to the one details page, so picking another skill changes that page
        // and opens no second one.
        skill.SkillDetailsPanel = &details;
        skill.Icon = &icon;
        MakeSelectable(button.GetNode());
    }
    // The height comes to 800 - 510 - 44 - 50 = 196. The hint therefore reaches 206 up from the
    // bottom, while the tiles end 564 down from the top, so the two stay apart on a screen at
    // least 770 high.
    Engine::Text& hint = Theme::Label(screen,
                                      {.Anchor = {0, 0},
                                       .Pivot = {0, 0},
                                       .Offset = {10, 10},
                                       .Size = {ColumnWidth, 800 - 3 * Tile - 2 * TileGap - 50}},
                                      Theme::UiText("Text_Skills_Hint"), TextStyle::Small, "Hint");
    hint.Align = Engine::TextAlign::Left;
    hint.VerticalAlign = Engine::TextVerticalAlign::Middle;
    // This key must stay the same as the one that gave the label its first text.
    GameObjects::KeepTranslated(hint, "Text_Skills_Hint");
}

} // namespace Brindlemoor::Panels
