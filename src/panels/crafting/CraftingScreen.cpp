/*
 * Builds the crafting screen once as a tree of nodes and components, and leaves its behaviour to
 * the components it adds. The panel component is created first on a root node, because the
 * ingredient area, the rune strip and the result view each receive a reference or pointer to it.
 * Two of those builders also write back into it: the rune slot and the details of both item cards
 * are stored there as plain pointers. Start and ingredient panels share one rectangle beside the
 * slot grid, while the result view stretches over the whole root and starts inactive.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/crafting/CraftingPanelGameObjects.h"
#include "panels/items/ItemCard.h"
#include "panels/items/ItemDetailsPanelGameObject.h"
#include "panels/items/ItemSprites.h"
#include "panels/overlay/MobileOverlay.h"
#include "panels/symbols/SymbolPanelGameObjects.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/input/MenuPanel.h"
#include "support/EnumInfo.h"

#include <array>
#include <string>

namespace Brindlemoor::Panels {

namespace {

using namespace GameObjects::CombatScene::CraftingPanel;
using Simulation::EquipSlot;

// Gap kept at the screen edges, between the slot grid and the area, and between the area and the
// rune strip.
constexpr float Margin = 24;
// Used twice, as the height handed to the rune strip and as the height taken off the area above
// it, so a change here moves both together.
constexpr float StripHeight = 200;
// The right-hand area beside the slot grid, above the rune strip.
constexpr float GridWidth = 3 * 128 + 2 * 16;
// One margin lies left of the grid and one right of it: 24 + 416 + 24 puts the area's left edge at
// 464.
constexpr float AreaLeft = Margin * 2 + GridWidth;
constexpr float AreaWidth = ScreenSize.X - AreaLeft - Margin;
// Three margins are taken off: above the area, between area and strip, and below the strip. The
// area therefore ends 248 units above the screen's foot, 24 above a strip that reaches from 24 to
// 224.
constexpr float AreaHeight = ScreenSize.Y - 3 * Margin - StripHeight;

// The pictures of the slots whose button keeps the picture it was given (weapon and shield follow the
// rodent type).
constexpr std::array<int, 9> SlotPictures{6, 111, 76, 37, 29, 100, 49, 86, 64};

// Keeps the new item's card compared with the worn one's.
class CompareCardsGameObject final : public GameObjects::BaseGameObject {
public:
    // Both cards must outlive this component, since only their addresses are kept.
    void Setup(ItemCardGameObject& worn, ItemCardGameObject& crafted) {
        Worn = &worn;
        Crafted = &crafted;
    }

protected:
    // Polls both cards every frame but calls CompareWith only when one of the two items has
    // changed, so an unchanged pair costs two pointer comparisons.
    void OnFrame(const Engine::FrameTime& /*time*/) override {
        if (Worn == nullptr || Crafted == nullptr) {
            return;
        }
        // An inactive worn card counts as no item even if it still holds one, so hiding it drops
        // the comparison from the new card.
        auto other = Worn->GetNode().IsActive() ? Worn->Item() : nullptr;
        if (other != Compared || Crafted->Item() != ComparedFor) {
            // Both halves of the pair are stored before the call, otherwise the next frame would
            // see a difference again and repeat the comparison.
            Compared = other;
            ComparedFor = Crafted->Item();
            Crafted->CompareWith(other);
        }
    }

private:
    ItemCardGameObject* Worn = nullptr;
    ItemCardGameObject* Crafted = nullptr;
    // The last compared pair is held by shared ownership, so neither item can be freed and its
    // address reused by a new item that would then look unchanged.
    std::shared_ptr<Simulation::EquippableItem> Compared;
    std::shared_ptr<Simulation::EquippableItem> ComparedFor;
};

// Shared by the start and ingredient panels so that they cover exactly the same rectangle. It
// hangs from the top left corner, so the vertical offset is negative to go down.
Theme::Box AreaBox() {
    return {
        .Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {AreaLeft, -Margin}, .Size = {AreaWidth, AreaHeight}};
}

// Lays out nine slot buttons, three to a row, each with a picture, a level label and the component
// that knows its slot. The loop index serves as grid position, as index into SlotPictures and as
// EquipSlot value, so these three orders must stay in step.
void BuildSlotGrid(Engine::Node& screen) {
    const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/equipment_2");
    for (int i = 0; i < 9; ++i) {
        const auto slot = static_cast<EquipSlot>(i);
        // The step of 144 is a 128 tile plus the 16 gap that GridWidth also counts on. Slot 5 is
        // column 2, row 1: x = 24 + 288 = 312 and y = -24 - 144 = -168.
        const float x = Margin + static_cast<float>(i % 3) * 144;
        const float y = -Margin - static_cast<float>(i / 3) * 144;
        Engine::Button& button = Theme::TextButton(
            screen, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {x, y}, .Size = {128, 128}}, "", {},
            "Slot " + std::string(EnumName(slot)));
        Engine::Node& node = button.GetNode();
        // The tile shows a picture instead of a caption, so the button's own label is switched off
        // where there is one.
        if (Engine::Text* label = Theme::ButtonLabel(button)) {
            label->GetNode().SetActive(false);
        }
        Engine::Sprite picture;
        // A missing sheet or one with too few frames leaves the sprite blank instead of reading
        // past the end; the largest index, 111, needs at least 112 frames.
        if (sheet && static_cast<std::size_t>(SlotPictures[static_cast<std::size_t>(i)]) < sheet->Count()) {
            picture = sheet->Frame(static_cast<std::size_t>(SlotPictures[static_cast<std::size_t>(i)]));
        }
        // The picture ignores the pointer so that it doesn't take presses meant for the button
        // beneath it.
        Theme::Picture(node, {.Offset = {-8, 8}, .Size = {96, 96}}, picture, "Icon").TakesPointer = false;
        auto& select = node.Add<ItemSelectButtonGameObject>();
        select.EquipSlot = slot;
        select.LevelText =
            &Theme::Label(node, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-8, 0}, .Size = {80, 56}}, "",
                          Theme::TextStyle::Number, "Level");
        select.LevelText->Align = Engine::TextAlign::Right;
        select.LevelText->OutlineWidth = 3;
        select.LevelText->FontSize = 34;
        MakeSelectable(node);
    }
}

// Shows fixed texts that are fetched once, while the screen is being built. The panel is left
// active here, as is the ingredient panel that covers the same rectangle.
void BuildStart(Engine::Node& screen) {
    Engine::Image& panel = Theme::ParchmentPanel(screen, AreaBox(), "StartPanel");
    panel.Shadow.reset();
    panel.GetNode().Add<StartPanelGameObject>();
    Theme::Label(panel.GetNode(),
                 {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {AreaWidth - 80, 70}},
                 Theme::UiText("Text_Craft_Start_Title"), Theme::TextStyle::InkHeading, "Title");
    Theme::Label(
        panel.GetNode(),
        {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -130}, .Size = {AreaWidth - 80, 380}},
        Theme::UiText("Text_Craft_Start"), Theme::TextStyle::InkBody, "Explanation");
}

// Fills the area with the recipe's text lines, two material rows, the rune slot and the craft
// button. Labels that depend on the chosen item are created blank and get a text component on
// their own node. The panel is passed in because it and the rune slot point at each other.
void BuildIngredients(Engine::Node& screen, CraftingPanelGameObject& panel) {
    Engine::Image& back = Theme::ParchmentPanel(screen, AreaBox(), "IngredientPanel");
    back.Shadow.reset();
    Engine::Node& node = back.GetNode();
    node.Add<IngredientDetailsPanelGameObject>();
    const float inner = AreaWidth - 64;

    Engine::Text& title =
        Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {32, -24}, .Size = {inner, 64}}, "",
                     Theme::TextStyle::InkHeading, "LevelCrafter");
    title.FontSize = Theme::Sizes::Subheading;
    title.ShrinkToFit = true;
    title.MinFontSize = Theme::Sizes::Small;
    title.GetNode().Add<LevelCrafterTextGameObject>();
    Engine::Text& bonus =
        Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {32, -92}, .Size = {inner, 44}}, "",
                     Theme::TextStyle::InkBody, "BonusKinds");
    bonus.FontSize = Theme::Sizes::Small;
    bonus.Tint = Theme::Colors::InkSoft;
    bonus.GetNode().Add<CraftItemBonusTextGameObject>();

    // The two materials: the picture, then held against needed.
    for (int i = 0; i < 2; ++i) {
        // Rows are 120 apart and a well is 104 high, which leaves 16 between them: the first
        // starts at -150, the second at -270.
        const float y = -150 - static_cast<float>(i) * 120;
        Engine::Image& well =
            Theme::Well(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {32, y}, .Size = {104, 104}},
                        "Ingredient " + std::to_string(i));
        well.TakesPointer = false;
        Engine::Image& picture =
            Theme::Picture(well.GetNode(), {.Size = {80, 80}}, Engine::Sprite{}, "Picture");
        picture.GetNode().Add<IngredientImageGameObject>().IngredientNumber = i;
        Engine::Image& plate =
            Theme::Well(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {152, y - 18}, .Size = {300, 68}},
                        "Amounts " + std::to_string(i));
        plate.TakesPointer = false;
        // One pass makes the held amount at the plate's left end, the next the needed amount at
        // its right end. On the 300 wide plate the boxes cover 16 to 140 and 160 to 284.
        for (bool onHand : {true, false}) {
            Engine::Text& amount = Theme::Label(plate.GetNode(),
                                                {.Anchor = {onHand ? 0.0F : 1.0F, 0.5F},
                                                 .Pivot = {onHand ? 0.0F : 1.0F, 0.5F},
                                                 .Offset = {onHand ? 16.0F : -16.0F, 0},
                                                 .Size = {124, 52}},
                                                "", Theme::TextStyle::Number, onHand ? "Held" : "Needed");
            // The left number is aligned right and the right number left, so both stay close to
            // the slash however many digits they have.
            amount.Align = onHand ? Engine::TextAlign::Right : Engine::TextAlign::Left;
            amount.OutlineWidth = 3;
            amount.ShrinkToFit = true;
            amount.MinFontSize = Theme::Sizes::Small;
            auto& text = amount.GetNode().Add<IngredientOnHandTextGameObject>();
            // The same component class serves all four amounts; the material number and the held
            // flag tell them apart.
            text.IngredientNumber = i;
            text.IsOnHand = onHand;
        }
        Engine::Text& slash =
            Theme::Label(plate.GetNode(), {.Size = {30, 52}}, "/", Theme::TextStyle::Number, "Slash");
        slash.Align = Engine::TextAlign::Centre;
    }
    Engine::Text& more =
        Theme::Label(node, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {32, 28}, .Size = {470, 84}}, "",
                     Theme::TextStyle::InkBody, "CraftMore");
    more.FontSize = Theme::Sizes::Small;
    more.GetNode().Add<CraftMoreTextGameObject>();

    // The rune slot, and the craft button under it.
    const float right = AreaWidth - 32;
    // The pivot is the slot's top centre, placed at AreaWidth - 192. The craft button is 320 wide
    // and ends 32 from the right edge, so its middle is also at AreaWidth - 192 and the two line
    // up.
    Engine::Node& slotNode = Theme::Group(
        node, {.Anchor = {0, 1}, .Pivot = {0.5F, 1}, .Offset = {right - 160, -150}, .Size = {132, 132}},
        "RuneSlot");
    auto& slotImage = slotNode.Add<Engine::Image>();
    auto& slot = slotNode.Add<CraftingSlotGameObject>();
    // The slot gets its panel, image, both socket pictures and its text here, and the panel gets
    // the slot back. These are plain pointers into the same node tree, so none of these nodes may
    // be removed alone.
    slot.CraftingPanel = &panel;
    slot.SlotImage = &slotImage;
    slot.Empty = SocketSprite(false);
    slot.Filled = SocketSprite(true);
    slot.SlotText = &Theme::Label(slotNode, {.Stretch = true}, "", Theme::TextStyle::Number, "Rune");
    slot.SlotText->Align = Engine::TextAlign::Centre;
    slot.SlotText->VerticalAlign = Engine::TextVerticalAlign::Middle;
    slot.SlotText->OutlineWidth = 3;
    panel.CraftingSlotGameObject = &slot;
    Engine::Text& slotHint = Theme::Label(
        node, {.Anchor = {0, 1}, .Pivot = {0.5F, 1}, .Offset = {right - 160, -272}, .Size = {360, 90}},
        Theme::UiText("Text_Craft_Symbol_Slot"), Theme::TextStyle::InkBody, "RuneSlotHint");
    slotHint.FontSize = Theme::Sizes::Small;
    slotHint.Align = Engine::TextAlign::Centre;

    Engine::Button& craft = Theme::TextButton(
        node, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-32, 28}, .Size = {320, 110}},
        Theme::UiText("Text_Craft_Button"), {.Kind = Theme::ButtonKind::Primary}, "CraftButton");
    craft.GetNode().Add<DoCraftButtonGameObject>();
    MakeSelectable(craft.GetNode());
}

// Builds the view that sets the worn item beside the new one, with a keep and a discard button
// below and a menu for controller input. It hands the details of both cards to the panel, which is
// how the panel reaches them.
void BuildMachine(Engine::Node& screen, CraftingPanelGameObject& panel) {
    Engine::Image& back = Theme::Panel(screen, {.Stretch = true}, "MachinePanel");
    back.Shadow.reset();
    Engine::Node& node = back.GetNode();
    node.Add<MachinePanelGameObject>();
    node.Add<GameObjects::OverlayParentGameObject>();

    // With centres at -340 and 340, cards 620 wide reach from 30 to 650 on either side of the
    // middle, leaving 60 between them.
    constexpr Engine::Vec2 CardSize{620, 600};
    // Sits in the same place as the worn item's card and is slightly smaller, so the message
    // occupies the spot the card would fill.
    Engine::Text& nothing =
        Theme::Label(node,
                     {.Anchor = {0.5F, 1},
                      .Pivot = {0.5F, 1},
                      .Offset = {-340, -40},
                      .Size = {CardSize.X - 60, CardSize.Y - 40}},
                     Theme::UiText("Text_Craft_Nothing_Worn"), Theme::TextStyle::Body, "NothingWorn");
    nothing.Align = Engine::TextAlign::Centre;
    nothing.VerticalAlign = Engine::TextVerticalAlign::Middle;
    ItemCardGameObject& worn = BuildItemCard(
        node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {-340, -36}, .Size = CardSize},
        {.Caption = Theme::UiText("Text_Craft_Caption_Worn")});
    worn.GetNode().SetName("WornItem");
    ItemCardGameObject& crafted =
        BuildItemCard(node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {340, -36}, .Size = CardSize},
                      {.Caption = Theme::UiText("Text_Craft_Caption_New")});
    crafted.GetNode().SetName("CraftedItem");
    panel.ExistingItemPanel = worn.Details;
    panel.CraftedItemPanel = crafted.Details;
    // The new card compares itself with the worn one whenever it is shown.
    node.Add<CompareCardsGameObject>().Setup(worn, crafted);

    auto& menu = node.Add<GameObjects::JoystickMenu::MenuPanelContainerGameObject>();
    // The two choices stand side by side, so the menu is set to run horizontally.
    menu.AreMenuItemsVertical = false;
    for (bool keep : {true, false}) {
        // Each button is centred under a card by using the same 340 offset: keep under the new
        // item, discard under the worn one.
        Engine::Button& button =
            Theme::TextButton(node,
                              {.Anchor = {0.5F, 0},
                               .Pivot = {0.5F, 0},
                               .Offset = {keep ? 340.0F : -340.0F, 24},
                               .Size = {420, 110}},
                              Theme::UiText(keep ? "Text_Craft_Keep" : "Text_Craft_Discard"),
                              {.Kind = keep ? Theme::ButtonKind::Primary : Theme::ButtonKind::Secondary,
                               .Sound = keep ? Theme::ButtonSound::Confirm : Theme::ButtonSound::Cancel},
                              keep ? "KeepButton" : "DiscardButton");
        button.GetNode().Add<KeepOrDiscardButtonGameObject>().IsKeep = keep;
        auto& item = button.GetNode().Add<GameObjects::JoystickMenu::MenuPanelItemGameObject>();
        // The index is read before the item is appended, so it equals the item's place in
        // MenuObjects: keep gets 0 and discard gets 1.
        item.Index = static_cast<int>(menu.MenuObjects.size());
        menu.MenuObjects.push_back(&item);
    }
    Engine::Node& outline = node.AddChild("Outline");
    auto& outlineImage = outline.Add<Engine::Image>();
    outlineImage.Picture = Theme::Sprites::Button(Theme::ButtonKind::Quiet);
    outlineImage.Tint = {1, 0.8F, 0.47F, 0.6F};
    // The outline is only decoration for the selected button and must not catch presses.
    outlineImage.TakesPointer = false;
    menu.SelectedOutline = &outlineImage;
    auto& input = node.Add<GameObjects::JoystickMenu::MenuInputGameObject>();
    input.Menu = &menu;
    input.Parent = &back;
    // Deactivated last, once every part is wired, so the screen opens without the result view.
    node.SetActive(false);
}

} // namespace

// The order matters at the start: the panel component must exist before the builders that take it,
// and the ingredient builder has stored the rune slot in it by the time the rune strip receives
// its pointer.
void BuildCraftingScreen(Engine::Node& screen) {
    Engine::Node& root = Theme::Group(screen, {.Stretch = true}, "CraftingPanel");
    auto& panel = root.Add<CraftingPanelGameObject>();
    BuildSlotGrid(root);
    BuildStart(root);
    BuildIngredients(root, panel);
    BuildRuneStrip(
        root,
        {.Offset = {0, Margin}, .Size = {ScreenSize.X - 2 * Margin, StripHeight}, .CraftingPanel = &panel});
    BuildMachine(root, panel);
}

// Hands over the builder functions without calling them, so no nodes are made at this point.
void RegisterCraftingScreens() {
    RegisterPhoneScreen(PhoneScreen::Crafting, BuildCraftingScreen);
    RegisterPhoneScreen(PhoneScreen::Symbols, BuildSymbolsScreen);
}

} // namespace Brindlemoor::Panels
