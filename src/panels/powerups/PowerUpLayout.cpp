// The power-up panel over the fight: the hero on the left with a funny saying under it, and on the
// right the level reached, the points to spend and one row a power (its name, its value now, its value
// after one more point and the button that spends the point); the close button at the foot.
//
// The stats screen of the phone: the four powers along the top, the fourteen derived stats in two
// columns, and the gem bonuses along the foot.

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/equipment/GearScreens.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/powerups/HeroStatTexts.h"
#include "panels/powerups/PanelMenu.h"
#include "panels/powerups/PowerUpPanelGameObjects.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/widgets/ShellWidgets.h"
#include "support/EnumInfo.h"

#include <string>

namespace Brindlemoor::Panels {

namespace {

using namespace GameObjects::CombatScene;
using Simulation::HeroPowerType;
using Theme::TextStyle;

// Makes an empty number label; the caller adds a game object to its node that writes the text. It
// is aligned right, and callers that want another alignment set it afterwards.
Engine::Text& Value(Engine::Node& parent, const Theme::Box& box, std::string name, float size) {
    Engine::Text& text = Theme::Label(parent, box, "", TextStyle::Number, std::move(name));
    text.FontSize = size;
    // A long number gets smaller, down to the Small size, rather than spilling out of its box.
    text.ShrinkToFit = true;
    text.MinFontSize = Theme::Sizes::Small;
    text.Align = Engine::TextAlign::Right;
    text.VerticalAlign = Engine::TextVerticalAlign::Middle;
    return text;
}

// Builds one power's row. The row holds no values itself: each part gets a game object that is
// told which power it serves. The index sets both the row's place from the top and its button's
// place in the menu.
void PowerRow(Engine::Node& rows, HeroPowerType power, int index, float width) {
    constexpr float Height = 118;
    // Rows hang from the top at a step of 118 + 16 = 134, so index 2 sits 268 down.
    // BuildPowerUpPanel sizes the group as 4 * 134, so a new height or gap must be carried over
    // there.
    Engine::Image& row = Theme::Well(rows,
                                     {.Anchor = {0, 1},
                                      .Pivot = {0, 1},
                                      .Offset = {0, -static_cast<float>(index) * (Height + 16)},
                                      .Size = {width, Height}},
                                     "Power" + std::string(EnumName(power)));
    row.TakesPointer = false;
    Engine::Node& node = row.GetNode();
    Engine::Text& header =
        Theme::Label(node, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {28, 0}, .Size = {280, 80}},
                     "", TextStyle::Subheading, "Name");
    header.Align = Engine::TextAlign::Left;
    header.VerticalAlign = Engine::TextVerticalAlign::Middle;
    header.ShrinkToFit = true;
    header.MinFontSize = Theme::Sizes::Small;
    header.GetNode().Add<PowerUpPanel::HeroPowerHeaderTextGameObject>().HeroPowerType = power;

    Engine::Text& now =
        Value(node, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {310, 0}, .Size = {200, 80}}, "Now",
              Theme::Sizes::Subheading);
    // Now and Next use the same class and differ only in IsCurrent, which is true here and false
    // below.
    auto& nowText = now.GetNode().Add<PowerUpPanel::HeroPowerTextGameObject>();
    nowText.HeroPowerType = power;
    nowText.IsCurrent = true;
    Engine::Text& arrow =
        Theme::Label(node, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {520, 0}, .Size = {60, 80}},
                     "\u2192", TextStyle::Body, "Arrow");
    arrow.Align = Engine::TextAlign::Centre;
    arrow.VerticalAlign = Engine::TextVerticalAlign::Middle;
    arrow.Tint = Theme::Colors::Brass;
    Engine::Text& next =
        Value(node, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {580, 0}, .Size = {200, 80}}, "Next",
              Theme::Sizes::Subheading);
    // Replaces the right alignment set by Value, so that both numbers sit close to the arrow: Now
    // ends at 510, the arrow spans 520 to 580 and Next starts at 580.
    next.Align = Engine::TextAlign::Left;
    next.Tint = Theme::Colors::Good;
    auto& nextText = next.GetNode().Add<PowerUpPanel::HeroPowerTextGameObject>();
    nextText.HeroPowerType = power;
    nextText.IsCurrent = false;

    // Placed from the right edge: in a row 960 wide the button spans 838 to 948, clear of Next,
    // which ends at 780.
    Engine::Button& raise = Theme::TextButton(
        node, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-12, 0}, .Size = {110, 100}}, "+",
        {.Kind = Theme::ButtonKind::Primary, .FontSize = Theme::Sizes::Heading}, "Raise");
    raise.GetNode().Add<PowerUpPanel::LevelUpHeroButtonGameObject>().HeroPowerType = power;
    PanelMenuItem(raise, index);
}

// One line of the stats screen: what it is on the left, the number on the right.
template <class T> T& StatLine(Engine::Node& column, int row, const char* key, float width) {
    constexpr float Height = 72;
    // Seven lines of 72 make 504, the inner height of the wells in BuildStatsScreen, which repeat
    // the 72. Both must change together.
    Engine::Node& line = Theme::Group(column,
                                      {.Anchor = {0, 1},
                                       .Pivot = {0, 1},
                                       .Offset = {0, -static_cast<float>(row) * Height},
                                       .Size = {width, Height}},
                                      key);
    Engine::Text& label = Theme::Label(
        line, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {0, 0}, .Size = {width * 0.4F, Height}},
        Theme::UiText(key), TextStyle::Small, "Label");
    label.Align = Engine::TextAlign::Left;
    label.VerticalAlign = Engine::TextVerticalAlign::Middle;
    label.ShrinkToFit = true;
    label.MinFontSize = Theme::Sizes::Small;
    GameObjects::KeepTranslated(label, key);
    // The caption takes 40% of the width and the number the rest less 10: at 500 wide the caption
    // ends at 200 and the number starts at 210.
    Engine::Text& value = Value(
        line,
        {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {0, 0}, .Size = {width * 0.6F - 10, Height}},
        "Value", Theme::Sizes::Body);
    // Kept on one line, so that a long text shrinks instead of breaking into the line below.
    value.Wrap = false;
    return value.GetNode().template Add<T>();
}

} // namespace

// Builds the panel closed and returns the object that controls it. The vertical places on the page
// are worked out by hand against its height of 900, so moving one block means checking its
// neighbours.
PowerUpPanel::PowerUpPanelGameObject& BuildPowerUpPanel(Engine::Node& canvas) {
    Engine::Node& root = canvas.AddChild("PowerUps");
    Theme::Place(root, {.Stretch = true});
    // The panel object sits on the root, which stays active, and not on the container, which is
    // inactive while the panel is closed.
    auto& panel = root.Add<PowerUpPanel::PowerUpPanelGameObject>();

    // The container is the shade over the fight, with the panel's body inside it.
    Engine::Image& shade = Theme::Shade(root, "PowerUpContainer");
    Engine::Node& container = shade.GetNode();
    container.Add<GameObjects::OverlayParentGameObject>();
    panel.PowerUpContainerPanel = &shade;

    Engine::Image& body = Theme::Panel(container, {.Size = {1500, 900}}, "PowerUpPanel");
    Engine::Node& page = body.GetNode();
    // The menu belongs on the container because its refresher runs when that node is enabled,
    // which is when the panel is shown. Its one column runs down the four raise buttons to the
    // close button.
    auto& menu = PanelMenu(container, 1);
    (void)menu;

    Engine::Image& well = Theme::Well(
        page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -40}, .Size = {420, 560}}, "HeroWell");
    well.TakesPointer = false;
    // The stand, only 10 by 10, marks a place and not an area; the hero's size is given by Height.
    Engine::Node& stand =
        Theme::Group(well.GetNode(), {.Anchor = {0.5F, 0}, .Offset = {-40, 50}, .Size = {10, 10}}, "Stand");
    auto& hero = well.GetNode().Add<UpgradePanel::HeroImageGameObject>();
    hero.Stand = &stand;
    hero.Height = 370;
    // Placed from the bottom, its upper edge is 900 - 40 - 240 = 620 below the page's top, 20
    // under the hero's well, which ends at 600.
    Engine::Text& saying =
        Theme::Label(page, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {40, 40}, .Size = {420, 240}}, "",
                     TextStyle::Small, "Saying");
    saying.Align = Engine::TextAlign::Centre;
    saying.VerticalAlign = Engine::TextVerticalAlign::Middle;
    saying.Tint = Theme::Colors::Parchment;
    saying.ShrinkToFit = true;
    saying.MinFontSize = Theme::Sizes::Small;
    saying.GetNode().Add<PowerUpPanel::FunnySayingsTextGameObject>();

    // The left edge of the right-hand column, 40 past the hero's well, which ends at 460. The
    // width comes to 1500 - 500 - 40 = 960 and repeats the body's 1500, so a wider panel needs
    // both changed.
    constexpr float Right = 500;
    const float width = 1500 - Right - 40;
    Engine::Text& reached =
        Theme::Label(page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {Right, -36}, .Size = {width, 76}},
                     "", TextStyle::Number, "ReachedLevel");
    reached.FontSize = Theme::Sizes::Heading;
    reached.Align = Engine::TextAlign::Left;
    reached.ShrinkToFit = true;
    reached.MinFontSize = Theme::Sizes::Small;
    reached.GetNode().Add<PowerUpPanel::ReachedLevelTextGameObject>();
    Engine::Text& points =
        Theme::Label(page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {Right, -116}, .Size = {width, 56}},
                     "", TextStyle::Number, "PointsLeft");
    points.FontSize = Theme::Sizes::Body;
    points.Tint = Theme::Colors::BrassLight;
    points.Align = Engine::TextAlign::Left;
    points.ShrinkToFit = true;
    points.MinFontSize = Theme::Sizes::Small;
    points.GetNode().Add<PowerUpPanel::PowerPointsRemainnigTextGameObject>();

    // The group runs from 196 to 732 below the top, and the close button starts at 900 - 36 - 110
    // = 754. A fifth row would run into it.
    Engine::Node& rows = Theme::Group(
        page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {Right, -196}, .Size = {width, 4 * 134}},
        "Powers");
    // The numbers 0 to 3 are cast to the enum, so the order of its values decides the order of the
    // rows.
    for (int i = 0; i < 4; ++i) {
        PowerRow(rows, static_cast<HeroPowerType>(i), i, width);
    }

    Engine::Button& close = Theme::TextButton(
        page, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-40, 36}, .Size = {340, 110}},
        Theme::UiText("Text_Close"),
        {.Kind = Theme::ButtonKind::Secondary, .Sound = Theme::ButtonSound::Cancel}, "Close");
    if (Engine::Text* label = Theme::ButtonLabel(close)) {
        GameObjects::KeepTranslated(*label, "Text_Close");
    }
    // The listener holds the panel by reference; the panel's node is an ancestor of the button's.
    close.SetListener([&panel] { panel.Close(); });
    // Follows the raise buttons, which took 0 to 3. Another row would need this index moved up, or
    // two items would share it.
    PanelMenuItem(close, 4);

    // PanelMenu added the refresher before any button existed, so it is the next activation that
    // lists the buttons made since.
    container.SetActive(false);
    return panel;
}

// Fills the screen in three bands: the powers from the top, the two wells of stats from 160 below
// it and the gems from the bottom edge. Widths follow ScreenSize.X with a margin of 10 on each
// side, while heights are fixed. The values are written later by the game objects added to the
// labels.
void BuildStatsScreen(Engine::Node& screen) {
    // The powers, each with its name over its value.
    Engine::Node& powers = Theme::Group(
        screen,
        {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -10}, .Size = {ScreenSize.X - 20, 130}},
        "Powers");
    // Four cells and three gaps of 20 fill the row: a screen 1000 wide gives (980 - 60) / 4 = 230,
    // and the last cell runs from 750 to 980.
    const float cell = (ScreenSize.X - 20 - 3 * 20) / 4;
    for (int i = 0; i < 4; ++i) {
        const auto power = static_cast<HeroPowerType>(i);
        Engine::Image& well = Theme::Well(powers,
                                          {.Anchor = {0, 0.5F},
                                           .Pivot = {0, 0.5F},
                                           .Offset = {static_cast<float>(i) * (cell + 20), 0},
                                           .Size = {cell, 130}},
                                          "Power" + std::string(EnumName(power)));
        well.TakesPointer = false;
        Engine::Text& name = Theme::Label(
            well.GetNode(),
            {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -8}, .Size = {cell - 30, 50}}, "",
            TextStyle::Subheading, "Name");
        name.Align = Engine::TextAlign::Centre;
        name.FontSize = Theme::Sizes::Body;
        name.GetNode().Add<PowerUpPanel::HeroPowerHeaderTextGameObject>().HeroPowerType = power;
        Engine::Text& value =
            Value(well.GetNode(),
                  {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 8}, .Size = {cell - 30, 66}},
                  "Value", Theme::Sizes::Heading);
        value.Align = Engine::TextAlign::Centre;
        // IsCurrent is left at its default, as this screen shows a single value for each power.
        value.GetNode().Add<PowerUpPanel::HeroPowerTextGameObject>().HeroPowerType = power;
    }

    // The width of the lines, without the wells' insets. On a screen 1000 wide it is 460, so the
    // wells of 480 span 10 to 490 and 510 to 990 with 20 between them. The 20 added to each well's
    // width and height is the inset of 10 on both sides.
    const float columnWidth = (ScreenSize.X - 20 - 60) / 2;
    Engine::Image& left = Theme::Well(
        screen,
        {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {10, -160}, .Size = {columnWidth + 20, 7 * 72 + 20}},
        "Fighting");
    Engine::Image& right = Theme::Well(
        screen,
        {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-10, -160}, .Size = {columnWidth + 20, 7 * 72 + 20}},
        "Lasting");
    for (Engine::Image* well : {&left, &right}) {
        well->TakesPointer = false;
    }
    Engine::Node& a = Theme::Group(left.GetNode(), {.Stretch = true, .Inset = 10}, "Lines");
    Engine::Node& b = Theme::Group(right.GetNode(), {.Stretch = true, .Inset = 10}, "Lines");
    // The row numbers are set by hand from 0 to 6 in each column. A repeated number would draw two
    // lines over each other, and a 7 would fall below the well.
    StatLine<HeroTexts::HeroHPTextGameObject>(a, 0, "Text_Stat_Health", columnWidth);
    StatLine<HeroTexts::HeroDamageTextGameObject>(a, 1, "Text_Stat_Damage", columnWidth);
    StatLine<HeroTexts::HeroAttacksPerSecondTextGameObject>(a, 2, "Text_Stat_AttacksPerSecond", columnWidth);
    StatLine<HeroTexts::HeroAttackAccuracyTextGameObject>(a, 3, "Text_Stat_HitChance", columnWidth);
    StatLine<HeroTexts::HeroCHCTextGameObject>(a, 4, "Text_Stat_CriticalChance", columnWidth);
    StatLine<HeroTexts::HeroCHDTextGameObject>(a, 5, "Text_Stat_CriticalDamage", columnWidth);
    // Captioned as dodge because the text gives the chance that an enemy misses, not the defense
    // value itself. The accuracy line above is a hit chance in the same way.
    StatLine<HeroTexts::HeroDefenseTextGameObject>(a, 6, "Text_Stat_Dodge", columnWidth);
    StatLine<HeroTexts::HeroManaTextGameObject>(b, 0, "Text_Stat_Mana", columnWidth);
    StatLine<HeroTexts::HeroSkillPowerTextGameObject>(b, 1, "Text_Stat_SkillPower", columnWidth);
    StatLine<HeroTexts::HeroCooldownReductionTextGameObject>(b, 2, "Text_Stat_Cooldown", columnWidth);
    StatLine<HeroTexts::HeroSkillTimeBonusTextGameObject>(b, 3, "Text_Stat_SkillTime", columnWidth);
    StatLine<HeroTexts::HeroMoveTextGameObject>(b, 4, "Text_Stat_MoveSpeed", columnWidth);
    StatLine<HeroTexts::HeroHealthRegenTextGameObject>(b, 5, "Text_Stat_HealthRegen", columnWidth);
    StatLine<HeroTexts::HeroManaRegenTextGameObject>(b, 6, "Text_Stat_ManaRegen", columnWidth);

    // The gems' bonuses, each beside its gem.
    Engine::Node& gems = Theme::Group(
        screen, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 10}, .Size = {ScreenSize.X - 20, 90}},
        "Gems");
    const auto tubes = Engine::Assets::Instance().LoadSheet("Images/Objects/test_tubes_animated");
    // The gem cells have no gaps between them, unlike the powers. On a screen 1000 wide each is
    // 245, and the label, 115 wide from 110, leaves 20 before the next cell.
    const float gemCell = (ScreenSize.X - 20) / 4;
    for (int i = 0; i < 4; ++i) {
        const auto category = static_cast<Simulation::GemCategory>(i);
        Engine::Node& cellNode = Theme::Group(gems,
                                              {.Anchor = {0, 0.5F},
                                               .Pivot = {0, 0.5F},
                                               .Offset = {static_cast<float>(i) * gemCell, 0},
                                               .Size = {gemCell, 90}},
                                              "Gem" + std::string(EnumName(category)));
        // Takes every sixth frame of the sheet: 0, 6, 12 and 18 for the four categories in enum
        // order.
        const auto frame = static_cast<std::size_t>(6 * i);
        // If the sheet is missing or too short, only the picture is left out; the label is still
        // made and keeps its place.
        if (tubes && frame < tubes->Count()) {
            Theme::Picture(cellNode,
                           {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {20, 0}, .Size = {80, 80}},
                           tubes->Frame(frame), "Gem")
                .TakesPointer = false;
        }
        Engine::Text& label = Theme::Label(
            cellNode,
            {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {110, 0}, .Size = {gemCell - 130, 80}}, "",
            TextStyle::Small, "Value");
        label.Align = Engine::TextAlign::Left;
        label.VerticalAlign = Engine::TextVerticalAlign::Middle;
        label.ShrinkToFit = true;
        label.MinFontSize = Theme::Sizes::Small;
        label.FontName = Theme::Fonts::BodyBold;
        // Category starts as Red, so a label left without its own would show the red gems' bonus.
        label.GetNode().Add<HeroTexts::HeroGemPercentTextGameObject>().Category = category;
    }
}

} // namespace Brindlemoor::Panels
