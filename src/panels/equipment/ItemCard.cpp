/*
 * Builds an item card and fills it with an item. The builder creates one node for each piece of
 * information and puts a display component on it; showing an item then means finding those
 * displays below the card and giving each the same item. The empty text, the picture well and the
 * scrolling body are found by node name, so the names used while building and showing must agree.
 * The widgets have to be built before an item is shown, or there is nothing to fill.
 */
#include "panels/equipment/ItemCard.h"

#include "combat_view/hud/ItemDisplayGameObjects.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "simulation/items/EquippableItem.h"

#include <string>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

using Theme::TextStyle;

// The item widgets write their own sizes for the fight's small item display; on a card every line keeps
// the card's sizes, and the special effects keep their own colour.
class CardSecondaryBonusTextGameObject final : public ItemSecondaryBonusTextGameObject {
protected:
    // The base class draws first and the card's style is put on afterwards; in the other order the
    // base could overwrite it.
    void Draw(Engine::Text& text) override {
        ItemSecondaryBonusTextGameObject::Draw(text);
        // An item without secondary bonuses gets the brass colour for its special effects. With no
        // item this is false and the tint is cream.
        const bool effects = Item && Item->SecondaryBonuses.empty();
        text.FontSize = Theme::Sizes::Small;
        text.LineSpacing = 1.1F;
        text.Tint = effects ? Theme::Colors::BrassLight : Theme::Colors::Cream;
    }
};

class CardStoryTextGameObject final : public ItemStoryTextGameObject {
protected:
    void Draw(Engine::Text& text) override {
        ItemStoryTextGameObject::Draw(text);
        text.Tint = Theme::Colors::Parchment;
    }
};

class CardRecipeTextGameObject final : public ItemSymbolsTextGameObject {
protected:
    void Draw(Engine::Text& text) override {
        ItemSymbolsTextGameObject::Draw(text);
        text.Tint = Theme::Colors::Good;
    }
};

// Creates a label in a fixed box and puts the display component T on the same node, so T finds its
// text there. It returns the component, through which callers reach the text again to adjust it.
template <class T>
T& CardText(Engine::Node& parent, const Theme::Box& box, TextStyle style, std::string name) {
    Engine::Text& text = Theme::Label(parent, box, "", style, std::move(name));
    text.Align = Engine::TextAlign::Left;
    text.Markup = false;
    return text.GetNode().template Add<T>();
}

// A line of the scrolling body: as tall as its text.
template <class T> T& BodyLine(Engine::UiRect& content, TextStyle style, std::string name) {
    Engine::Node& node = content.GetNode().AddChild(std::move(name));
    node.Add<Engine::UiRect>();
    auto& text = node.Add<Engine::Text>();
    Theme::Style(text, style);
    text.Align = Engine::TextAlign::Left;
    text.Markup = false;
    return node.Add<T>();
}

} // namespace

// Accepts null, which clears the displays and brings up the empty text.
void ItemCardGameObject::ShowItemDetails(std::shared_ptr<Simulation::EquippableItem> item) {
    Item = std::move(item);
    for (ItemDisplayGameObject* display : GetNode().FindAllInDescendants<ItemDisplayGameObject>(true)) {
        // Activation comes before SetItem because SetShown(false) may have switched the display
        // off. In this order a display that hides itself while taking the item also stays hidden.
        display->GetNode().SetActive(true);
        display->SetItem(Item);
    }
    ShowEmpty(Item == nullptr);
    if (Engine::Node* body = GetNode().Find("Body")) {
        if (auto* view = body->Get<Engine::ScrollView>()) {
            // Returns the body to its top, so a new item isn't opened at the place where the
            // previous one had been scrolled to.
            view->SetNormalizedPosition({0, 1});
        }
    }
}

// Hiding keeps Item, so showing again restores the same item by running the full ShowItemDetails.
// If there is none, the card comes back in its empty state.
void ItemCardGameObject::SetShown(bool shown) {
    if (shown) {
        ShowItemDetails(Item);
        return;
    }
    for (ItemDisplayGameObject* display : GetNode().FindAllInDescendants<ItemDisplayGameObject>(true)) {
        display->GetNode().SetActive(false);
    }
    ShowEmpty(true);
}

// Text and well are opposites: exactly one is active when both exist. The picture is a child of
// the well and disappears with it. A node that isn't found is skipped.
void ItemCardGameObject::ShowEmpty(bool empty) {
    if (Engine::Node* text = GetNode().Find("Empty")) {
        text->SetActive(empty);
    }
    if (Engine::Node* well = GetNode().Find("PictureWell")) {
        well->SetActive(!empty);
    }
}

void BuildItemCardWidgets(Engine::Node& card) {
    // The card must already have a rectangle with its final size: it is read without a check, and
    // the widths below are computed from it once.
    const Engine::Vec2 size = card.Get<Engine::UiRect>()->Size();
    constexpr float PictureSide = 170;

    // What the card says while it holds no item; the screens set its text.
    Theme::Label(card, {.Stretch = true, .Inset = 40}, "", TextStyle::Body, "Empty").VerticalAlign =
        Engine::TextVerticalAlign::Middle;

    Engine::Image& well = Theme::Well(
        card, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {24, -24}, .Size = {PictureSide, PictureSide}},
        "PictureWell");
    well.TakesPointer = false;
    Engine::Node& picture = well.GetNode().AddChild("Picture");
    Theme::Place(picture, {.Size = {PictureSide, PictureSide}});
    auto& image = picture.Add<Engine::Image>();
    image.PreserveAspect = true;
    image.TakesPointer = false;
    auto& itemImage = picture.Add<ItemImageGameObject>();
    itemImage.Image = &image;
    if (const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/equipment_2");
        sheet && sheet->Count() > 0) {
        // Scales pictures to 150 units, 10 less than the well on each side, judged by the width of
        // the first frame: a frame 100 wide gives 1.5. Without a sheet or frames the default
        // factor stays.
        itemImage.ScaleFactor = (PictureSide - 20) / sheet->Frame(0).Region.Width;
    }

    // The 72 is three gaps of 24: left of the picture, between picture and text, and at the right
    // edge. On a card 800 wide this leaves 558, from 218 to 776.
    const float right = size.X - PictureSide - 72;
    auto& name = CardText<ItemNameTextGameObject>(
        card, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {PictureSide + 48, -20}, .Size = {right, 112}},
        TextStyle::Heading, "Name");
    if (auto* text = name.GetNode().Get<Engine::Text>()) {
        text->FontSize = Theme::Sizes::Subheading;
        text->ShrinkToFit = true;
        text->MinFontSize = Theme::Sizes::Small;
        text->OutlineWidth = 3;
    }
    CardText<ItemQualityTextGameObject>(
        card,
        {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {PictureSide + 48, -136}, .Size = {right * 0.45F, 46}},
        TextStyle::Small, "Quality");
    auto& level = CardText<ItemLevelTextGameObject>(
        card, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-24, -136}, .Size = {right * 0.55F - 12, 46}},
        TextStyle::Small, "Level");
    if (auto* text = level.GetNode().Get<Engine::Text>()) {
        text->Align = Engine::TextAlign::Right;
        text->ShrinkToFit = true;
        text->MinFontSize = Theme::Sizes::Small;
    }

    // The sockets under the picture, centred on the card.
    Engine::Node& sockets = card.AddChild("Sockets");
    Theme::Place(sockets, {.Anchor = {0.5F, 1},
                           .Pivot = {0.5F, 1},
                           .Offset = {0, -PictureSide - 44},
                           .Size = {size.X - 48, 60}});
    sockets.Add<Engine::Image>().Tint = Engine::Color::Clear();
    auto& socketPanel = sockets.Add<ItemSymbolsPanelGameObject>();
    socketPanel.Empty = Theme::Sprites::Round();
    socketPanel.Filled = Theme::Sprites::Round();
    // Makes six sockets, all inactive and without an offset. Image and text are appended in the
    // same pass, so one index means the same socket in both lists.
    for (int i = 0; i < 6; ++i) {
        Engine::Node& slot = sockets.AddChild("Socket" + std::to_string(i));
        Theme::Place(slot, {.Size = {58, 58}});
        auto& ring = slot.Add<Engine::Image>();
        ring.Tint = Theme::Colors::PlumDeep;
        ring.TakesPointer = false;
        socketPanel.SlotImages.push_back(&ring);
        Engine::Text& rune = Theme::Label(slot, {.Stretch = true}, "", TextStyle::Small, "Rune");
        rune.Align = Engine::TextAlign::Centre;
        rune.VerticalAlign = Engine::TextVerticalAlign::Middle;
        rune.ShrinkToFit = true;
        rune.MinFontSize = 20;
        rune.FontName = Theme::Fonts::BodyBold;
        rune.Tint = Theme::Colors::BrassLight;
        socketPanel.SlotTexts.push_back(&rune);
        slot.SetActive(false);
    }

    // The rest scrolls: bonuses, the recipe's bonuses and the story.
    const float top = PictureSide + 116;
    Theme::ScrollArea body = Theme::Scroll(card,
                                           {.Anchor = {0.5F, 1},
                                            .Pivot = {0.5F, 1},
                                            .Offset = {0, -top},
                                            .Size = {size.X - 48, size.Y - top - 20}},
                                           "Body");
    // Only the spacing depends on the column layout being found; the lines are added either way.
    if (auto* column = body.Content->GetNode().Get<Engine::ColumnLayout>()) {
        column->Spacing = 14;
    }
    // The four lines are added in reading order. The last three use the card's own subclasses,
    // which restore its colours after each draw.
    BodyLine<ItemStatsTextGameObject>(*body.Content, TextStyle::Body, "Bonuses");
    BodyLine<CardSecondaryBonusTextGameObject>(*body.Content, TextStyle::Small, "SecondaryBonuses");
    BodyLine<CardRecipeTextGameObject>(*body.Content, TextStyle::Small, "RecipeBonuses");
    BodyLine<CardStoryTextGameObject>(*body.Content, TextStyle::Small, "Story");
}

} // namespace Brindlemoor::GameObjects::CombatScene
