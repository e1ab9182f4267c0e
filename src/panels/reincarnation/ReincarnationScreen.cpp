// The reincarnation bonuses on the phone: the six rodents side by side, each with its lasting bonus
// and, for the hero's own, what this life's orbs would add to it; below them what the chosen rodent's
// bonus does and how many orbs its next level still needs.

#include "engine/animation/Puppet.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/quest/ScreenKit.h"
#include "panels/quest/StoryScreens.h"
#include "panels/reincarnation/ReincarnationPanel.h"
#include "shell/Theme.h"
#include "shell/widgets/Scenery.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/Types.h"
#include "support/EnumInfo.h"

namespace Brindlemoor::Panels {
namespace {

using Theme::TextStyle;
using namespace GameObjects;
using namespace GameObjects::CombatScene::ReincarnationPanel;
using Simulation::RodentType;

// The loop in BuildReincarnationScreen casts 0 to 5 straight to RodentType, so the six rodents
// must hold those values without a gap.
constexpr int RodentCount = 6;
constexpr float CardWidth = 228;
constexpr float CardGap = 12;
constexpr float CardHeight = 470;

// Sets the translated text at once and also leaves the key with a TranslatedTextGameObject on the
// same node. The key doubles as the node's name.
Engine::Text& Caption(Engine::Node& parent, const Theme::Box& box, std::string_view key, TextStyle style) {
    Engine::Text& text = Theme::Label(parent, box, Theme::UiText(key), style, std::string(key));
    text.GetNode().Add<TranslatedTextGameObject>().TranslationKey = std::string(key);
    return text;
}

// The label starts empty: the caller adds a component to the returned text's node, and that
// component supplies the number. The width leaves 8 units free at each side of the card.
Engine::Text& Figure(Engine::Node& card, float y, float size, std::string name) {
    Engine::Text& text = Theme::Label(
        card, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, y}, .Size = {CardWidth - 16, 50}}, "",
        TextStyle::Number, std::move(name));
    text.FontSize = size;
    text.Align = Engine::TextAlign::Centre;
    text.VerticalAlign = Engine::TextVerticalAlign::Middle;
    return text;
}

// Returns the button of the see-through picture that covers the card, not the card itself. The
// card's click handler keeps a pointer to details, so details must live as long as the row does.
Engine::Button& BuildCard(Engine::Node& row, RodentType rodent,
                          ReincarnationDetailsPanelGameObject& details) {
    const int index = static_cast<int>(rodent);
    // Cards stand in enum order: rodent 2 starts at 2 * (228 + 12) = 480, and rodent 5 starts at
    // 1200 and ends at 1428, the full width of the row.
    const float x = static_cast<float>(index) * (CardWidth + CardGap);
    Engine::Image& well = Theme::Well(
        row, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {x, 0}, .Size = {CardWidth, CardHeight}},
        std::string(EnumName(rodent)));
    Engine::Node& card = well.GetNode();

    // A group without size serves as a bare point for the figure, 250 below the card's top. That
    // is 220 above its bottom, just over the name label, which reaches from 150 to 206.
    Engine::Node& stand = Theme::Group(
        card, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 0}, .Offset = {0, -250}, .Size = {0, 0}}, "Stand");
    Widgets::HeroFigure(stand, EnumName(rodent), 200);
    stand.Add<HeroImageGameObject>().RodentType = rodent;

    Engine::Text& name = Theme::Label(
        card, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 150}, .Size = {CardWidth - 16, 56}}, "",
        TextStyle::Subheading, "Name");
    name.Align = Engine::TextAlign::Centre;
    name.VerticalAlign = Engine::TextVerticalAlign::Middle;
    auto& title = name.GetNode().Add<TranslatedTextGameObject>();
    title.CategoryKey = "RODENT";
    title.TranslationKey = "Rodent_Titles";
    // All the titles share one entry, and the rodent's number picks the value within it.
    title.EntryIndex = 0;
    title.ValueIndex = index;

    Figure(card, 86, Theme::Sizes::Subheading, "Bonus")
        .GetNode()
        .Add<ReincarnationBonusTextGameObject>()
        .RodentType = rodent;
    // Same component as the bonus above it; the IsDifference flag alone makes it show the other
    // number.
    auto& difference =
        Figure(card, 28, Theme::Sizes::Body, "Difference").GetNode().Add<ReincarnationBonusTextGameObject>();
    difference.RodentType = rodent;
    difference.IsDifference = true;

    // The whole card takes the press; it lights up under the pointer.
    Engine::Image& hit = Theme::Picture(card, {.Stretch = true}, Engine::Sprite{}, "Hit");
    // Clear but still taking the pointer, so the picture catches presses over the whole card
    // without hiding it.
    hit.Tint = Engine::Color::Clear();
    hit.TakesPointer = true;
    auto& button = hit.GetNode().Add<Engine::Button>();
    // The hover and pressed looks go to the well, because a tint on the clear picture would not be
    // the card lighting up.
    button.Target = &well;
    button.Looks.Hover = Theme::Colors::BrassLight;
    button.Looks.Pressed = Theme::Colors::Brass;
    auto& panel = hit.GetNode().Add<ReincarnationPanelGameObject>();
    panel.RodentType = rodent;
    panel.ReincarnationDetailsPanel = &details;
    // Capturing the reference is sound after this function returns: the component belongs to the
    // same node as the button that holds the listener.
    button.AddListener([&panel] {
        Theme::PlayUiSound("Confirm");
        panel.OnClick();
    });
    return button;
}

} // namespace

void BuildReincarnationScreen(Engine::Node& screen) {
    // Named so that it lives until the function returns; an unnamed temporary would already be
    // gone on the next line.
    const QuietBuild quiet(screen);
    Caption(screen, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -12}, .Size = {1420, 56}},
            "Text_Reincarnation_Intro", TextStyle::Small)
        .Align = Engine::TextAlign::Centre;

    Engine::Image& paper = Theme::ParchmentPanel(
        screen, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 16}, .Size = {1428, 220}}, "Details");
    Engine::Node& detailsNode = paper.GetNode();
    // Made before the cards, since BuildCard hands its address to each of them.
    auto& details = detailsNode.Add<ReincarnationDetailsPanelGameObject>();
    details.TitleText = &Theme::Label(
        detailsNode, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {36, -18}, .Size = {560, 60}}, "",
        TextStyle::InkHeading, "Title");
    details.TitleText->FontSize = Theme::Sizes::Subheading;
    details.TitleText->Align = Engine::TextAlign::Left;
    Engine::Text& orbs = Theme::Label(
        detailsNode, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-36, -18}, .Size = {780, 60}}, "",
        TextStyle::InkBody, "ConsumeOrbs");
    orbs.Align = Engine::TextAlign::Right;
    orbs.VerticalAlign = Engine::TextVerticalAlign::Middle;
    // The orbs text is wired in two steps: the component gets the label it writes to, and the
    // details panel gets the component rather than the label.
    auto& consume = orbs.GetNode().Add<ConsumeOrbsTextGameObject>();
    consume.Text = &orbs;
    details.ConsumeText = &consume;
    details.TextObject = &Theme::Label(
        detailsNode, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 18}, .Size = {1356, 116}}, "",
        TextStyle::InkBody, "Description");
    details.TextObject->Align = Engine::TextAlign::Left;

    // The width is 6 * 228 + 5 * 12 = 1428, the same as the parchment below, so both edges line
    // up. Changing a card's width or gap means changing the parchment too.
    Engine::Node& row =
        Theme::Group(screen,
                     {.Anchor = {0.5F, 1},
                      .Pivot = {0.5F, 1},
                      .Offset = {0, -80},
                      .Size = {RodentCount * CardWidth + (RodentCount - 1) * CardGap, CardHeight}},
                     "Rodents");
    std::vector<Engine::Button*> cards;
    for (int i = 0; i < RodentCount; ++i) {
        cards.push_back(&BuildCard(row, static_cast<RodentType>(i), details));
    }
    // The buttons are passed together, in order from left to right.
    MakeSelectable(cards);
}

} // namespace Brindlemoor::Panels
