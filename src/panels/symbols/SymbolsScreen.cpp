/*
 * Lays out the symbols screen from theme widgets: an item card with arrows, a recipe book and a
 * strip of rune buttons. BuildSymbolsScreen makes the chooser panel first, because the card, the
 * arrows and the strip all refer to it. BuildRuneStrip also takes a crafting panel, so a strip can
 * serve another place than this screen. RuneButton and RecipeButton are handed to the panels as
 * functions that make one button under a given node. The "nothing here" labels follow the panels'
 * events, through connections kept on the same node as the panel that raises them.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/items/ItemCard.h"
#include "panels/items/ItemSprites.h"
#include "panels/overlay/MobileOverlay.h"
#include "panels/symbols/SymbolPanelGameObjects.h"
#include "shell/Theme.h"

namespace Brindlemoor::Panels {

namespace {

using namespace GameObjects::CombatScene::SymbolPanel;

// Keeps a screen's own subscriptions to its widgets' events for as long as the screen lives.
class ScreenConnections final : public Engine::Component {
public:
    Connections Held;
};

// Adds the holder on the first call and finds it again on later ones, so repeated calls for one
// node share a single list.
Connections& Held(Engine::Node& node) {
    auto* holder = node.Get<ScreenConnections>();
    return (holder != nullptr ? *holder : node.Add<ScreenConnections>()).Held;
}

// One rune button of the strip: the stone with its name, how many are held, and (crafting) the cost.
SymbolInventoryButtonGameObject& RuneButton(Engine::Node& content) {
    Engine::Button& button = Theme::TextButton(
        content, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = RuneButtonSize}, "", {}, "Rune");
    Engine::Node& node = button.GetNode();
    // The name is drawn on the stone instead, so the button's own caption is switched off.
    if (Engine::Text* label = Theme::ButtonLabel(button)) {
        label->GetNode().SetActive(false);
    }
    auto& rune = node.Add<SymbolInventoryButtonGameObject>();
    Engine::Image& stone =
        Theme::Picture(node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -8}, .Size = {96, 96}},
                       RuneStoneSprite(), "Stone");
    // The stone covers part of the button; a press on it has to reach the button beneath.
    stone.TakesPointer = false;
    // A child of the stone, stretched over it, so the name stays centred on the stone wherever
    // that is placed.
    rune.NameText = &Theme::Label(stone.GetNode(), {.Stretch = true}, "", Theme::TextStyle::Number, "Name");
    rune.NameText->Align = Engine::TextAlign::Centre;
    rune.NameText->VerticalAlign = Engine::TextVerticalAlign::Middle;
    rune.NameText->OutlineWidth = 3;
    rune.AmountText =
        &Theme::Label(node, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {10, 6}, .Size = {162, 44}}, "",
                      Theme::TextStyle::Number, "Amount");
    rune.AmountText->FontSize = Theme::Sizes::Small;
    rune.AmountText->Wrap = false;
    rune.AmountText->ShrinkToFit = true;
    rune.AmountText->MinFontSize = Theme::Sizes::Small;
    rune.CraftText =
        &Theme::Label(node, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-8, -4}, .Size = {52, 44}}, "",
                      Theme::TextStyle::Number, "Cost");
    rune.CraftText->Align = Engine::TextAlign::Right;
    rune.CraftText->OutlineWidth = 3;
    MakeSelectable(node);
    // Starts hidden, unlike a recipe button: whoever asks for a rune button has to activate it
    // once it is filled in.
    node.SetActive(false);
    return rune;
}

// The button's own caption serves as the recipe's text, so Text stays null if the button has no
// label. A long name shrinks from Body size down to Small at the least.
SymbolRecipeButtonGameObject& RecipeButton(Engine::Node& content) {
    Engine::Button& button =
        Theme::TextButton(content, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = RecipeButtonSize}, "",
                          {.FontSize = Theme::Sizes::Body}, "Recipe");
    auto& recipe = button.GetNode().Add<SymbolRecipeButtonGameObject>();
    recipe.Button = &button;
    recipe.Text = Theme::ButtonLabel(button);
    if (recipe.Text != nullptr) {
        recipe.Text->ShrinkToFit = true;
        recipe.Text->MinFontSize = Theme::Sizes::Small;
        // Names are shown character by character, not read as formatting.
        recipe.Text->Markup = false;
    }
    MakeSelectable(button.GetNode());
    return recipe;
}

} // namespace

// The strip sits at the bottom centre of the parent, moved by place.Offset. The result belongs to
// the node tree, so a caller may ignore the returned reference.
SymbolInventoryPanelGameObject& BuildRuneStrip(Engine::Node& parent, const RuneStripPlace& place) {
    Engine::Image& well = Theme::Well(
        parent, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = place.Offset, .Size = place.Size},
        "RuneStrip");
    Engine::Node& node = well.GetNode();
    Engine::Node& viewport = node.AddChild("Viewport");
    auto& viewportRect = Theme::Place(viewport, {.Stretch = true});
    viewport.Add<Engine::ClipArea>();
    Engine::Node& content = viewport.AddChild("Content");
    auto& contentRect = content.Add<Engine::UiRect>();
    // Both anchors lie on the left edge, one at the bottom and one at the top: the height follows
    // the viewport while the width is free. With the pivot at the top left, a wider content grows
    // to the right.
    contentRect.SetPlacement({0, 0}, {0, 1}, {32, 0}, {0, 0});
    contentRect.SetPivot({0, 1});
    auto& view = node.Add<Engine::ScrollView>();
    view.Viewport = &viewportRect;
    view.Content = &contentRect;
    view.Vertical = false;

    // Placed beside the viewport, not in the content, so the message neither scrolls nor stands
    // among the buttons.
    Engine::Text& empty = Theme::Label(node, {.Stretch = true, .Inset = 24}, Theme::UiText("Text_No_Symbols"),
                                       Theme::TextStyle::Body, "NoSymbols");
    empty.Align = Engine::TextAlign::Centre;
    empty.VerticalAlign = Engine::TextVerticalAlign::Middle;

    auto& strip = node.Add<SymbolInventoryPanelGameObject>();
    strip.ButtonPrefab = RuneButton;
    strip.ScrollContent = &contentRect;
    strip.ScrollRect = &view;
    strip.SymbolPanel = place.SymbolPanel;
    strip.CraftingPanel = place.CraftingPanel;
    // Both captured references live on this node or below it, as does the connection, so they last
    // as long as it does. The message shows at a ShownCount of 0 and hides from 1 on; until the
    // first event it stays as it was made.
    Held(node) += strip.InventoryUpdated.Connect(
        [&strip, &empty] { empty.GetNode().SetActive(strip.ShownCount() == 0); });
    return strip;
}

void BuildSymbolsScreen(Engine::Node& screen) {
    constexpr float Margin = 24;
    Engine::Node& chooserNode = Theme::Group(screen, {.Stretch = true}, "SymbolPanel");
    auto& chooser = chooserNode.Add<SymbolPanelGameObject>();

    // The item being socketed, on a card with the arrows to the other worn items and relics.
    constexpr Engine::Vec2 CardSize{580, 420};
    // Shares the card's rectangle and is made before it, so the card, a later sibling, is drawn
    // over the message while it is visible.
    Engine::Text& none = Theme::Label(
        chooserNode,
        {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {Margin, -Margin}, .Size = {CardSize.X, CardSize.Y}},
        Theme::UiText("Text_Symbols_No_Items"), Theme::TextStyle::Body, "NoItems");
    none.VerticalAlign = Engine::TextVerticalAlign::Middle;
    none.Align = Engine::TextAlign::Centre;
    ItemCardGameObject& card = BuildItemCard(
        chooserNode, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {Margin, -Margin}, .Size = CardSize}, {});
    card.SetSocketClick([&chooser] { chooser.RemoveSymbol(); });
    chooser.ItemDetailsPanel = card.Details;
    // The pivot is the middle of an arrow's top edge, so the offset gives its centre: 24 + 290 -
    // 150 = 164 and 24 + 290 + 150 = 464. At 260 wide they span 34 to 294 and 334 to 594, within
    // the card's 24 to 604, and start 10 below it.
    for (int direction : {-1, 1}) {
        Engine::Button& arrow =
            Theme::TextButton(chooserNode,
                              {.Anchor = {0, 1},
                               .Pivot = {0.5F, 1},
                               .Offset = {Margin + CardSize.X / 2 + (direction < 0 ? -150.0F : 150.0F),
                                          -Margin - CardSize.Y - 10},
                               .Size = {260, 96}},
                              Theme::UiText(direction < 0 ? "Text_Symbols_Previous" : "Text_Symbols_Next"),
                              {.FontSize = Theme::Sizes::Body}, direction < 0 ? "PreviousItem" : "NextItem");
        // The direction is captured by value, since the loop variable is gone by the time of a
        // click.
        arrow.AddListener([&chooser, direction] { chooser.CycleItem(direction); });
        MakeSelectable(arrow.GetNode());
    }

    // The recipe book: the recipes learned, and the bonuses of the one chosen.
    const float bookLeft = Margin * 2 + CardSize.X;
    // The book starts at 24 * 2 + 580 = 628 and ends one margin before the right edge. If
    // ScreenSize.X were 1920, it would be 1920 - 628 - 24 = 1268 wide.
    const float bookWidth = ScreenSize.X - bookLeft - Margin;
    Engine::Image& book = Theme::ParchmentPanel(
        screen, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {bookLeft, -Margin}, .Size = {bookWidth, 576}},
        "RecipeBook");
    book.Shadow.reset();
    Engine::Node& bookNode = book.GetNode();
    Theme::Label(bookNode,
                 {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {28, -18}, .Size = {bookWidth - 56, 60}},
                 Theme::UiText("Text_Symbols_Recipes"), Theme::TextStyle::InkHeading, "Title");
    // The title ends 78 below the top of the book and the hint covers 80 to 164, which leaves 12
    // before the list and the details begin at 176. A taller hint means moving both of them.
    Engine::Text& hint = Theme::Label(
        bookNode, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {28, -80}, .Size = {bookWidth - 56, 84}},
        Theme::UiText("Text_Symbols_Hint"), Theme::TextStyle::InkBody, "Hint");
    hint.FontSize = Theme::Sizes::Small;
    Engine::Node& listNode = Theme::Group(
        bookNode,
        {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {24, -176}, .Size = {RecipeButtonSize.X + 8, 380}},
        "Recipes");
    // Wholly transparent, it draws nothing but gives the list a graphic over its full area, the
    // gaps between buttons included.
    listNode.Add<Engine::Image>().Tint = Engine::Color::Clear();
    Engine::Node& viewport = listNode.AddChild("Viewport");
    auto& viewportRect = Theme::Place(viewport, {.Stretch = true});
    viewport.Add<Engine::ClipArea>();
    Engine::Node& content = viewport.AddChild("Content");
    auto& contentRect = content.Add<Engine::UiRect>();
    // Here the anchors span the top edge: the width follows the viewport and the content grows
    // downwards, the other way round from the rune strip.
    contentRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    contentRect.SetPivot({0, 1});
    auto& view = listNode.Add<Engine::ScrollView>();
    view.Viewport = &viewportRect;
    view.Content = &contentRect;
    view.Horizontal = false;
    Engine::Text& noRecipes =
        Theme::Label(listNode, {.Stretch = true, .Inset = 8}, Theme::UiText("Text_No_Recipes"),
                     Theme::TextStyle::InkBody, "NoRecipes");
    noRecipes.FontSize = Theme::Sizes::Small;

    // The list starts at 24 and is RecipeButtonSize.X + 8 wide, so 20 remain between it and the
    // details.
    const float detailsLeft = 24 + RecipeButtonSize.X + 28;
    Engine::Node& detailsNode = Theme::Group(bookNode,
                                             {.Anchor = {0, 1},
                                              .Pivot = {0, 1},
                                              .Offset = {detailsLeft, -176},
                                              .Size = {bookWidth - detailsLeft - 24, 330}},
                                             "RecipeDetails");
    auto& details = detailsNode.Add<SymbolRecipeDetailsPanelGameObject>();
    details.NameText = &Theme::Label(
        detailsNode, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {bookWidth - detailsLeft - 24, 60}}, "",
        Theme::TextStyle::InkHeading, "Name");
    details.NameText->FontSize = Theme::Sizes::Body;
    details.NameText->ShrinkToFit = true;
    details.NameText->MinFontSize = Theme::Sizes::Small;
    details.NameText->Markup = false;
    // Starts 70 down, 10 below the name, and with its 260 ends at the group's height of 330.
    details.StatsText = &Theme::Label(
        detailsNode,
        {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {0, -70}, .Size = {bookWidth - detailsLeft - 24, 260}},
        "", Theme::TextStyle::InkBody, "Stats");
    details.StatsText->FontSize = Theme::Sizes::Small;
    details.StatsText->ShrinkToFit = true;
    details.StatsText->MinFontSize = Theme::Sizes::Small;

    auto& recipes = bookNode.Add<SymbolRecipesPanelGameObject>();
    recipes.RecipeDetailsPanel = &details;
    recipes.RecipeButtonPrefab = RecipeButton;
    recipes.Content = &contentRect;
    recipes.ScrollRect = &view;
    // Reads Buttons when the event is raised, so the message is right only if the list is already
    // rebuilt by then.
    Held(bookNode) += recipes.RecipesLoaded.Connect(
        [&recipes, &noRecipes] { noRecipes.GetNode().SetActive(recipes.Buttons.empty()); });

    // Reaches from 24 to 224 above the bottom edge, with a margin at each side. No crafting panel
    // is given, only the chooser.
    BuildRuneStrip(
        screen, {.Offset = {0, Margin}, .Size = {ScreenSize.X - 2 * Margin, 200}, .SymbolPanel = &chooser});
}

} // namespace Brindlemoor::Panels
