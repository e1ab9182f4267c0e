/*
 * Builds an item card and keeps it in step with the item it shows. Show passes the item to the
 * details panel on the same node, whose ItemShown callback stores it in Shown and calls Redraw;
 * without a details panel, Show does both itself. Redraw chooses between the body and the empty
 * text, tints the quality band and writes the comparison with the item given to CompareWith. The
 * builder fills in the card's widget pointers as it goes and ends with a Redraw, so a new card
 * starts out empty.
 */
#include "panels/items/ItemCard.h"

#include "combat_view/hud/ItemDisplayGameObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "panels/items/ItemDetailsPanelGameObject.h"
#include "panels/items/ItemSprites.h"
#include "simulation/items/EquippableItem.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brindlemoor::Panels {

namespace {

using namespace GameObjects::CombatScene;

// The card's own sizes for the widgets that come with the Part's smaller print: every text on a
// card is at least the theme's least size.
class CardSecondaryBonusText final : public ItemSecondaryBonusTextGameObject {
protected:
    // The size is set after the base class has drawn, so it holds whatever size that drawing left
    // behind.
    void Draw(Engine::Text& text) override {
        ItemSecondaryBonusTextGameObject::Draw(text);
        text.FontSize = Theme::Sizes::Small;
    }
};

// The picture fills its well whatever the sheet's pixel size.
class CardItemImage final : public ItemImageGameObject {
public:
    // The side lengths SetItem forces on the picture; the builder replaces this default with the
    // size of its own well.
    Engine::Vec2 Fit{150, 150};
    // The base class goes first because the size and scale set here must have the last word. A
    // scale of 1 makes Fit the picture's true size within its parent.
    void SetItem(std::shared_ptr<Simulation::EquippableItem> item) override {
        ItemImageGameObject::SetItem(std::move(item));
        if (Image != nullptr) {
            Image->PreserveAspect = true;
            Image->Rectangle().SetSize(Fit);
            Image->GetNode().LocalScale = {1, 1};
        }
    }
};

// A loss beside the worn item: a warm red that reads on plum.
const Engine::Color LossColor{0.93F, 0.42F, 0.36F, 1};

std::string Number(double value) {
    return Extensions::ToGameStringFormat(value);
}

std::string Hex(Engine::Color color) {
    const auto channel = [](float value) {
        return std::clamp(static_cast<int>(std::lround(value * 255)), 0, 255);
    };
    // Room for the hash, six digits and the closing null. The clamp in channel keeps each value to
    // two digits, so the text fits exactly.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", channel(color.R), channel(color.G),
                  channel(color.B));
    return buffer;
}

// One text of the card's column, as tall as it needs to be.
Engine::Text& ColumnText(Engine::Node& column, const char* name, Theme::TextStyle style) {
    Engine::Node& node = column.AddChild(name);
    Theme::Place(node, {.Size = {ItemCardSize.X - 64, 40}});
    auto& text = node.Add<Engine::Text>();
    Theme::Style(text, style);
    text.Markup = true;
    return text;
}

} // namespace

// Expects the item's quality as a number from 0 to 5; other values get brass instead of failing.
Engine::Color QualityColor(int quality) {
    switch (quality) {
    case 0:
        return {0.62F, 0.58F, 0.55F, 1}; // Broken: weathered grey
    case 1:
        return {0.93F, 0.89F, 0.82F, 1}; // Normal: bone
    case 2:
        return {0.36F, 0.78F, 0.85F, 1}; // High: river blue
    case 3:
        return {0.95F, 0.78F, 0.2F, 1}; // Exceptional: gold
    case 4:
        return {0.45F, 0.82F, 0.38F, 1}; // Epic: moss green
    case 5:
        return {0.86F, 0.42F, 0.88F, 1}; // Legendary: foxglove
    default:
        return Theme::Colors::Brass;
    }
}

// With a details panel, Shown is not set here but in the ItemShown callback, so an item given
// straight to that panel can update the card in the same way.
void ItemCardGameObject::Show(std::shared_ptr<Simulation::EquippableItem> item) {
    if (Details != nullptr) {
        Details->SetItem(item);
    } else {
        Shown = std::move(item);
        Redraw();
    }
}

// A null item takes the comparison away. The details panel has no part in this, so the card
// redraws itself.
void ItemCardGameObject::CompareWith(std::shared_ptr<Simulation::EquippableItem> other) {
    Other = std::move(other);
    Redraw();
}

void ItemCardGameObject::SetEmptyText(std::string text) {
    if (Empty != nullptr) {
        Empty->SetText(std::move(text));
    }
}

void ItemCardGameObject::SetCaption(std::string caption) {
    if (Caption != nullptr) {
        // The caption is tested before the next line moves it away; the other way round, the test
        // would read a moved-from string.
        Caption->GetNode().SetActive(!caption.empty());
        Caption->SetText(std::move(caption));
    }
}

void ItemCardGameObject::SetSocketClick(std::function<void()> click) {
    if (Sockets != nullptr) {
        Sockets->SymbolPanel = std::move(click);
    }
}

// Works from Shown and Other alone, so it can be repeated freely. The null checks let it run on a
// card whose widgets are not all there.
void ItemCardGameObject::Redraw() {
    if (Body != nullptr) {
        Body->SetActive(Shown != nullptr);
    }
    if (Empty != nullptr) {
        Empty->GetNode().SetActive(Shown == nullptr);
    }
    if (Frame != nullptr) {
        Frame->Tint = Shown ? QualityColor(static_cast<int>(Shown->Quality)) : Theme::Colors::PlumLight;
    }
    if (Comparison == nullptr) {
        return;
    }
    // One line a main bonus of the shown item: how much more or less it gives than the other.
    std::string lines;
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    // An item compared with itself, as when the worn item is the one on show, gets no comparison
    // rather than a list of zeros.
    if (Shown && Other && Other != Shown && translator != nullptr) {
        for (const auto& bonus : Shown->MainBonuses) {
            // Worn bonuses of the same category are added up first: against worn amounts of 3 and
            // 4, a shown 5 gives 5 - 7 = -2.
            double before = 0;
            for (const auto& worn : Other->MainBonuses) {
                if (worn.Category == bonus.Category) {
                    before += worn.Amount;
                }
            }
            const double change = bonus.Amount - before;
            // No change counts as a gain and is shown in the good colour.
            const bool gain = change >= 0;
            // The bonus texts carry their own plus sign; a loss turns it into a minus.
            const std::string amount = Number(std::abs(change));
            std::string line = translator->TranslateWithReplacements(
                "ITEMS", "Text_Item_Bonus", 0, static_cast<int>(bonus.Category), {"{Value}", amount});
            if (!gain) {
                // For a change of -2 the translated line holds "+2", since the amount went in
                // without its sign. Looking for the plus together with the amount avoids touching
                // another plus in the text; if the pair is not found, the minus goes at the front
                // of the line.
                std::string withSign = amount;
                withSign.insert(withSign.begin(), '+');
                const std::size_t plus = line.find(withSign);
                if (plus != std::string::npos) {
                    line[plus] = '-';
                } else {
                    line.insert(line.begin(), '-');
                }
            }
            lines += "<color=";
            lines += Hex(gain ? Theme::Colors::Good : LossColor);
            lines += ">";
            // The line is escaped before the closing tag is added, so the colour tags written here
            // are the ones that act as markup.
            lines += Engine::Text::EscapeMarkup(line);
            lines += "</color>\n";
        }
        Extensions::RemoveLastNewLine(lines);
        // The heading is added only when there are lines below it, so an empty string still means
        // there is nothing to compare and hides the text.
        if (!lines.empty()) {
            lines = Theme::UiText("Text_Compared_With_Worn") + "\n" + lines;
        }
    }
    Comparison->SetText(lines);
    Comparison->GetNode().SetActive(!lines.empty());
}

ItemCardGameObject& BuildItemCard(Engine::Node& parent, const Theme::Box& box, ItemCardOptions options) {
    Engine::Image& panel = Theme::Panel(parent, box, "ItemCard");
    Engine::Node& node = panel.GetNode();
    auto& card = node.Add<ItemCardGameObject>();
    card.Details = &node.Add<CraftingPanel::ItemDetailsPanelGameObject>();
    // The callback refers to the card by reference; card and details panel are components of the
    // same node. It has to be in place before the first item is shown, or Shown would stay null.
    card.Details->ItemShown = [&card](const std::shared_ptr<Simulation::EquippableItem>& item) {
        card.Shown = item;
        card.Redraw();
    };

    // The rarity frame: a band of the quality's colour along the top and around the picture.
    Engine::Image& band = Theme::ParchmentPanel(node,
                                                {.Anchor = {0.5F, 1},
                                                 .Pivot = {0.5F, 1},
                                                 .Offset = {0, options.Caption.empty() ? -10.0F : -30.0F},
                                                 .Size = {box.Size.X - 20, 14}},
                                                "QualityBand");
    band.Shadow.reset();
    band.TakesPointer = false;
    // This band is what Redraw tints with the quality's colour.
    card.Frame = &band;

    card.Caption = &Theme::Label(
        node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 0.5F}, .Offset = {0, 0}, .Size = {box.Size.X - 120, 56}},
        options.Caption, Theme::TextStyle::Subheading, "Caption");
    card.Caption->Align = Engine::TextAlign::Centre;
    card.Caption->OutlineWidth = 4;
    // The label is made even without a caption so that SetCaption can show one later. The offsets
    // of the band and the head are settled from the options here, and SetCaption does not move
    // them.
    card.Caption->GetNode().SetActive(!options.Caption.empty());

    card.Empty = &Theme::Label(node, {.Size = {box.Size.X - 80, box.Size.Y - 160}}, options.EmptyText,
                               Theme::TextStyle::Body, "EmptyText");
    card.Empty->Align = Engine::TextAlign::Centre;
    card.Empty->VerticalAlign = Engine::TextVerticalAlign::Middle;

    // Everything that needs an item goes under this node, so Redraw can hide it all with one
    // switch.
    Engine::Node& body = Theme::Group(node, {.Stretch = true}, "Body");
    card.Body = &body;

    // The head of the card: the picture in a frame of its quality, the name, quality and level.
    constexpr float PictureSide = 176;
    const float headTop = options.Caption.empty() ? -36 : -52;
    Engine::Image& frame = Theme::ParchmentPanel(
        body,
        {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {28, headTop}, .Size = {PictureSide, PictureSide}},
        "PictureFrame");
    frame.Shadow.reset();
    frame.TakesPointer = false;
    Engine::Image& well = Theme::Well(frame.GetNode(), {.Stretch = true, .Inset = 8}, "PictureWell");
    well.TakesPointer = false;
    Engine::Node& picture = well.GetNode().AddChild("Picture");
    Theme::Place(picture, {.Size = {PictureSide - 32, PictureSide - 32}});
    auto& image = picture.Add<Engine::Image>();
    image.TakesPointer = false;
    image.PreserveAspect = true;
    auto& itemImage = picture.Add<CardItemImage>();
    itemImage.Image = &image;
    // Must match the size placed above, because SetItem resizes the picture to Fit: 176 - 32 =
    // 144.
    itemImage.Fit = {PictureSide - 32, PictureSide - 32};

    // The text column starts at 28 + 176 + 20 = 224; in a box 700 wide that leaves 700 - 224 - 24
    // = 452 for the name.
    const float textLeft = 28 + PictureSide + 20;
    const float textWidth = box.Size.X - textLeft - 24;
    Engine::Text& name = Theme::Label(
        body, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {textLeft, headTop}, .Size = {textWidth, 100}},
        "", Theme::TextStyle::Heading, "Name");
    name.FontSize = Theme::Sizes::Subheading;
    // A long name shrinks from the subheading size, but not below the small one.
    name.ShrinkToFit = true;
    name.MinFontSize = Theme::Sizes::Small;
    name.OutlineWidth = 3;
    name.GetNode().Add<ItemNameTextGameObject>();
    Engine::Text& quality = Theme::Label(
        body,
        {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {textLeft, headTop - 104}, .Size = {textWidth, 40}}, "",
        Theme::TextStyle::Small, "Quality");
    quality.GetNode().Add<ItemQualityTextGameObject>();
    Engine::Text& level = Theme::Label(
        body,
        {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {textLeft, headTop - 142}, .Size = {textWidth, 40}}, "",
        Theme::TextStyle::Small, "Level");
    level.GetNode().Add<ItemLevelTextGameObject>();

    // The rest scrolls when an item has more to say than the card can hold.
    const float listTop = -headTop + PictureSide + 16;
    Theme::ScrollArea scroll = Theme::Scroll(body,
                                             {.Anchor = {0.5F, 0},
                                              .Pivot = {0.5F, 0},
                                              .Offset = {0, 20},
                                              .Size = {box.Size.X - 40, box.Size.Y - listTop - 20}},
                                             "Details");
    Engine::Node& column = scroll.Content->GetNode();
    column.Get<Engine::ColumnLayout>()->Spacing = 10;
    column.Get<Engine::ColumnLayout>()->Inset = {.Left = 12, .Right = 12, .Top = 4, .Bottom = 12};

    // The sockets, one click anywhere on the row to take out the last loose rune.
    Engine::Node& sockets = column.AddChild("Sockets");
    Theme::Place(sockets, {.Size = {box.Size.X - 64, 84}});
    // An invisible image gives the whole row, gaps included, something to be clicked on; the
    // socket images let the pointer through to it.
    auto& socketsCatcher = sockets.Add<Engine::Image>();
    socketsCatcher.Tint = Engine::Color::Clear();
    auto& socketPanel = sockets.Add<ItemSymbolsPanelGameObject>();
    socketPanel.Empty = SocketSprite(false);
    socketPanel.Filled = SocketSprite(true);
    // The image and text of a socket are added in the same pass, so one index means the same
    // socket in both lists. Sockets start hidden.
    for (int i = 0; i < 6; ++i) {
        Engine::Node& socket = sockets.AddChild("Socket " + std::to_string(i));
        Theme::Place(socket, {.Size = {62, 62}});
        auto& socketImage = socket.Add<Engine::Image>();
        socketImage.TakesPointer = false;
        socketPanel.SlotImages.push_back(&socketImage);
        Engine::Text& runeName =
            Theme::Label(socket, {.Stretch = true}, "", Theme::TextStyle::Number, "Rune");
        runeName.FontSize = Theme::Sizes::Small;
        runeName.Align = Engine::TextAlign::Centre;
        runeName.VerticalAlign = Engine::TextVerticalAlign::Middle;
        runeName.OutlineWidth = 3;
        socketPanel.SlotTexts.push_back(&runeName);
        socket.SetActive(false);
    }
    card.Sockets = &socketPanel;
    ColumnText(column, "Bonuses", Theme::TextStyle::Body).GetNode().Add<ItemStatsTextGameObject>();
    ColumnText(column, "SecondaryBonuses", Theme::TextStyle::Small).GetNode().Add<CardSecondaryBonusText>();

    Engine::Text& recipe = ColumnText(column, "RecipeBonuses", Theme::TextStyle::Small);
    recipe.Tint = Theme::Colors::BrassLight;
    recipe.GetNode().Add<ItemSymbolsTextGameObject>();
    // Unlike its neighbours this text has no item widget, because Redraw writes it from two items.
    card.Comparison = &ColumnText(column, "Comparison", Theme::TextStyle::Small);
    card.Comparison->GetNode().SetActive(false);
    Engine::Text& story = ColumnText(column, "Story", Theme::TextStyle::Small);
    story.Tint = Engine::Color{0.85F, 0.78F, 0.7F, 1};
    // Turns off the markup that ColumnText switches on, so the story is shown letter for letter.
    story.Markup = false;
    story.GetNode().Add<ItemStoryTextGameObject>();

    // Read first: what the item gives and how that compares with the worn one, then its sockets.
    if (Engine::Node* bonuses = column.Find("Bonuses")) {
        bonuses->SetSiblingIndex(0);
    }
    card.Comparison->GetNode().SetSiblingIndex(1);
    sockets.SetSiblingIndex(2);

    // Comes last, when the widget pointers are filled in: with no item yet, it hides the body and
    // shows the empty text.
    card.Redraw();
    return card;
}

} // namespace Brindlemoor::Panels
