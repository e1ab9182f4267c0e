// The equipment screen: the nine slots as a grid of tiles on the left, the picked item's card on the
// right, and under it the offer to keep the item as a relic with the relic places still free.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/equipment/EquipPanelGameObjects.h"
#include "panels/equipment/GearScreens.h"
#include "panels/items/ItemCard.h"
#include "panels/overlay/MobileOverlay.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/relics/RelicsPanelGameObjects.h"
#include "shell/Theme.h"
#include "shell/widgets/ShellWidgets.h"
#include "support/EnumInfo.h"

#include <string>

namespace Brindlemoor::Panels {

namespace {

using namespace GameObjects::CombatScene;
using Theme::TextStyle;

// Three tiles and two gaps make the grid 3 * 190 + 2 * 20 = 610 units wide and high; the hint and
// the card's width are derived from the same two values.
constexpr float Tile = 190;
constexpr float TileGap = 20;

// A tile that shows the item worn in one slot, with the slot's name along its foot.
void SlotTile(Engine::Node& grid, Simulation::EquipSlot slot, int index) {
    const int column = index % 3;
    const int row = index / 3;
    Engine::Button& button =
        Theme::TextButton(grid,
                          {.Anchor = {0, 1},
                           .Pivot = {0, 1},
                           .Offset = {static_cast<float>(column) * (Tile + TileGap),
                                      -static_cast<float>(row) * (Tile + TileGap)},
                           .Size = {Tile, Tile}},
                          "", {.Kind = Theme::ButtonKind::Secondary, .FontSize = Theme::Sizes::Small},
                          "Slot" + std::string(EnumName(slot)));
    Engine::Node& node = button.GetNode();
    if (Engine::Text* label = Theme::ButtonLabel(button)) {
        Theme::Place(label->GetNode(),
                     {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 10}, .Size = {Tile - 20, 40}});
        label->FontSize = Theme::Sizes::Small;
        label->ShrinkToFit = true;
        label->MinFontSize = Theme::Sizes::Small;
        // The slot names are one list: the tile shows its own.
        auto& translated =
            label->GetNode().Add<GameObjects::TranslatedTextGameObject>("UI", "Text_Craft_Item_Names");
        translated.EntryIndex = 0;
        // The slot's enum value picks the name, so the translated list must keep the order of
        // EquipSlot. Both indices are set before DoTranslation, which would otherwise work with
        // their defaults.
        translated.ValueIndex = static_cast<int>(slot);
        translated.DoTranslation();
    }
    Engine::Node& picture = node.AddChild("Picture");
    Theme::Place(picture, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -12}, .Size = {130, 130}});
    auto& image = picture.Add<Engine::Image>();
    image.PreserveAspect = true;
    // Presses on the picture have to reach the button behind it.
    image.TakesPointer = false;
    // This component is what ImagesPanelGameObject searches for below the grid; it matches items
    // to tiles by the slot set here.
    auto& itemImage = picture.Add<ItemImageGameObject>();
    itemImage.EquipSlot = slot;
    itemImage.Image = &image;
    itemImage.ScaleFactor = 1;
    node.Add<EquipPanel::ShowItemDetailsButtonGameObject>().EquipSlot = slot;
    MakeSelectable(button.GetNode());
}

} // namespace

// Wires the screen through its node tree: the panel component sits on the screen node itself, so
// slot buttons find it among their ancestors and it finds the details component among its
// descendants. Only the card and the relic button are linked by explicit pointers.
void BuildEquipmentScreen(Engine::Node& screen) {
    auto& panel = screen.Add<EquipPanel::EquipPanelGameObject>();

    Engine::Node& grid = Theme::Group(screen,
                                      {.Anchor = {0, 1},
                                       .Pivot = {0, 1},
                                       .Offset = {10, -10},
                                       .Size = {3 * Tile + 2 * TileGap, 3 * Tile + 2 * TileGap}},
                                      "Slots");
    // Can be added before the tiles exist, because it searches for their pictures at each update
    // and keeps no list.
    grid.Add<EquipPanel::ImagesPanelGameObject>();
    for (int i = 0; i < 9; ++i) {
        SlotTile(grid, static_cast<Simulation::EquipSlot>(i), i);
    }
    Engine::Text& hint = Theme::Label(
        screen,
        {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {10, 10}, .Size = {3 * Tile + 2 * TileGap, 130}},
        Theme::UiText("Text_Equipment_Hint"), TextStyle::Small, "Hint");
    hint.Align = Engine::TextAlign::Left;
    hint.VerticalAlign = Engine::TextVerticalAlign::Middle;
    GameObjects::KeepTranslated(hint, "Text_Equipment_Hint");

    // The 50 units are 10 at each screen edge and 30 between grid and card: the grid ends at 620
    // and the card begins at 650.
    const float cardWidth = ScreenSize.X - (3 * Tile + 2 * TileGap) - 50;
    ItemCardGameObject& card = BuildItemCard(
        screen,
        {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-10, -10}, .Size = {cardWidth, ScreenSize.Y - 160}},
        {.EmptyText = Theme::UiText("Text_Equipment_Empty")});
    auto& details = card.GetNode().Add<EquipPanel::ItemDetailsPanelGameObject>();
    // Without this link the details component would still remember the item but show nothing.
    details.Card = &card;

    Engine::Button& keep = Theme::TextButton(
        screen, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-10, 10}, .Size = {440, 120}},
        Theme::UiText("Text_Keep_Relic"), {.Kind = Theme::ButtonKind::Primary}, "KeepRelic");
    if (Engine::Text* label = Theme::ButtonLabel(keep)) {
        GameObjects::KeepTranslated(*label, "Text_Keep_Relic");
        label->ShrinkToFit = true;
        label->MinFontSize = Theme::Sizes::Small;
    }
    // The listener holds a reference to the panel, so the panel must exist for as long as the
    // button can be pressed.
    keep.AddListener([&panel] { panel.AddRelic(); });
    // Lets the panel show or hide the button as the selection changes; the button's visibility
    // isn't set here.
    panel.AddRelicButton = &keep;
    MakeSelectable(keep.GetNode());

    // How many relic places are still free, beside the offer.
    Engine::Text& freeCount =
        Theme::Label(screen, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-470, 10}, .Size = {110, 120}},
                     "", TextStyle::Number, "FreePlaces");
    freeCount.Align = Engine::TextAlign::Centre;
    freeCount.VerticalAlign = Engine::TextVerticalAlign::Middle;
    freeCount.FontSize = Theme::Sizes::Heading;
    freeCount.GetNode().Add<RelicsPanel::RelicSlotTextGameObject>().IsTotal = false;
    Engine::Text& freeLabel = Theme::Label(
        screen, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-590, 10}, .Size = {cardWidth - 590, 120}},
        Theme::UiText("Text_Relic_Places_Free"), TextStyle::Small, "FreePlacesLabel");
    freeLabel.Align = Engine::TextAlign::Right;
    freeLabel.VerticalAlign = Engine::TextVerticalAlign::Middle;
    GameObjects::KeepTranslated(freeLabel, "Text_Relic_Places_Free");
}

} // namespace Brindlemoor::Panels
