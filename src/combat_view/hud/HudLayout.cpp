/*
 * Builds the combat screen's interface in code, as nodes under one canvas with the components that
 * later fill them attached and linked. BuildCombatHud makes sure the templates are registered,
 * runs the builders in turn and returns in HudParts the nodes its callers need. Helpers such as
 * Icon, Number and Bar apply common settings and return the widget, so that a builder can store
 * its address in a component or add a component to its node. The buff icon and the reward cards
 * are only registered here, as templates to be instantiated by name.
 */
#include "combat_view/hud/HudLayout.h"

#include "combat_view/battlers/HeroGameObject.h"
#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "combat_view/hud/HealthBarGameObjects.h"
#include "combat_view/hud/HeroBuffsPanelGameObject.h"
#include "combat_view/hud/HudTextGameObjects.h"
#include "combat_view/hud/QuestPanelGameObjects.h"
#include "combat_view/hud/SkillButtonGameObject.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/audio/SoundPlayerGameObject.h"
#include "shell/widgets/Effects.h"
#include "simulation/characters/Hero.h"

#include <string>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

using Theme::Box;

const Engine::Color HealthRed{0.8F, 0.16F, 0.14F, 1};
const Engine::Color ManaBlue{0.2F, 0.5F, 0.85F, 1};

Engine::Sprite HudSprite(std::string_view name) {
    return Engine::Assets::Instance().LoadSprite("Images/hud/" + std::string(name));
}

Engine::Image& Icon(Engine::Node& parent, const Box& box, const Engine::Sprite& sprite, const char* name) {
    Engine::Image& image = Theme::Picture(parent, box, sprite, name);
    // Pictures let the pointer through, so that one lying over a button, such as a skill's
    // outline, does not take its presses.
    image.TakesPointer = false;
    return image;
}

// The text starts empty and is filled by a component. Markup is off, so that what it receives is
// shown character for character.
Engine::Text& Number(Engine::Node& parent, const Box& box, const char* name, Engine::TextAlign align) {
    Engine::Text& text = Theme::Label(parent, box, "", Theme::TextStyle::Number, name);
    text.Align = align;
    text.VerticalAlign = Engine::TextVerticalAlign::Middle;
    text.Markup = false;
    text.OutlineWidth = 3;
    return text;
}

// A bar: a dark well with a coloured fill, and optionally a number over it.
Engine::Image& Bar(Engine::Node& parent, const Box& box, Engine::Color colour, const char* name) {
    // The fill is a child of the well, and the fill is what is returned, since its amount and tint
    // are what change. Callers reach the well through the fill's Parent(), for instance to stretch
    // a number over the whole bar and not just the inset part.
    Engine::Image& well = Theme::Well(parent, box, name);
    well.TakesPointer = false;
    Engine::Node& fillNode = well.GetNode().AddChild("Fill");
    Theme::Place(fillNode, {.Stretch = true, .Inset = 4});
    Engine::Image& fill = fillNode.Add<Engine::Image>();
    fill.Kind = Engine::ImageKind::Filled;
    fill.Fill = Engine::FillMethod::Horizontal;
    fill.Tint = colour;
    fill.TakesPointer = false;
    return fill;
}

HeroHealthBarGameObject& BuildHeroCard(Engine::Node& canvas, const HudLinks& links) {
    Engine::Image& card = Theme::Panel(
        canvas, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {24, -24}, .Size = {600, 196}}, "HeroCard");
    Engine::Node& node = card.GetNode();
    // The component goes on the card's own node, and its widget pointers are filled in as the
    // widgets are built below. SetValue skips those that are still null.
    auto& bar = node.Add<HeroHealthBarGameObject>();
    Engine::Image& ring = Theme::Well(
        node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {14, -14}, .Size = {168, 168}}, "FaceRing");
    ring.TakesPointer = false;
    // The picture starts without a sprite; HeroHealthBarGameObject::SetValue puts in the healthy
    // or the hurt face and resets the size to the sprite's own.
    bar.Face = &Icon(ring.GetNode(), {.Size = {64, 64}}, {}, "Face");
    // The face sheet is drawn small; shown at its native size, it is scaled up to fill the ring.
    bar.Face->GetNode().LocalScale = {2.2F, 2.2F};

    // Centred at (150, 34) from the card's lower left corner, the badge covers x from 108 to 192.
    // It overlaps the face ring, which ends at 182, and stays clear of the bars, which begin at
    // 198.
    Engine::Image& badge = Theme::Panel(
        node, {.Anchor = {0, 0}, .Pivot = {0.5F, 0.5F}, .Offset = {150, 34}, .Size = {84, 60}}, "LevelBadge");
    badge.TakesPointer = false;
    Number(badge.GetNode(), {.Stretch = true}, "Level", Engine::TextAlign::Centre)
        .GetNode()
        .Add<HeroLevelTextGameObject>();

    Icon(node, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-214, -16}, .Size = {64, 38}},
         Engine::Assets::Instance().LoadSprite("Images/effects/bone"), "BoneIcon");
    Number(node, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-20, -10}, .Size = {190, 50}}, "Bones",
           Engine::TextAlign::Right)
        .GetNode()
        .Add<HeroBonesTextGameObject>();

    // The bars start 16 right of the face ring and end at 584, 16 short of the card's edge. Health
    // covers 66 to 116 below the top and mana 118 to 156, so a taller health bar means moving the
    // mana bar as well.
    bar.HealthForeground =
        &Bar(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {198, -66}, .Size = {386, 50}}, HealthRed,
             "HealthBar");
    // The number hangs from the well, not from the fill, so it is centred on the full bar.
    bar.HealthText = &Number(*bar.HealthForeground->GetNode().Parent(), {.Stretch = true}, "Value",
                             Engine::TextAlign::Centre);
    bar.ManaForeground =
        &Bar(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {198, -118}, .Size = {386, 38}}, ManaBlue,
             "ManaBar");
    bar.ManaText = &Number(*bar.ManaForeground->GetNode().Parent(), {.Stretch = true}, "Value",
                           Engine::TextAlign::Centre);

    // The bones still needed for the next level, as a thin brass line along the card's foot.
    Engine::Node& progressNode = node.AddChild("BonesProgress");
    // The holder is stretched over the whole card, which lets the bar inside it use the same
    // offsets as its neighbours.
    Theme::Place(progressNode, {.Stretch = true});
    auto& progress = progressNode.Add<HeroBonesProgressGameObject>();
    progress.Foreground =
        &Bar(progress.GetNode(), {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {198, 12}, .Size = {250, 22}},
             Theme::Colors::Brass, "Progress");
    // The progress bar ends at 448 and this box begins at 456, so the cost stands to the right of
    // the line and not on it.
    Number(node, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {456, 4}, .Size = {130, 44}}, "UpgradeCost",
           Engine::TextAlign::Right)
        .GetNode()
        .Add<UpgradeCostTextGameObject>();

    // Under the card's right end, below the orbs: beside the card it would sit under the opponent's.
    Engine::Button& powerUp =
        Theme::IconButton(node, {.Anchor = {1, 0}, .Pivot = {1, 1}, .Offset = {-8, -66}, .Size = {96, 96}},
                          HudSprite("plus"), {.Kind = Theme::ButtonKind::Primary}, "PowerUp");
    powerUp.GetNode().Add<ChooseUpgradePanelGameObject>();
    // An empty callback is not installed; the button is then built without a listener from here.
    if (links.OpenPowerUps) {
        powerUp.SetListener(links.OpenPowerUps);
    }

    Engine::Node& line = node.AddChild("ZoneLine");
    // The line hangs from the card's foot and covers 10 to 60 below it. The power-up button starts
    // at 66 below, so a taller line would run into it.
    Theme::Place(line, {.Anchor = {0, 0}, .Pivot = {0, 1}, .Offset = {0, -10}, .Size = {600, 50}});
    Engine::Text& zone =
        Theme::Label(line, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {14, 0}, .Size = {300, 50}},
                     "", Theme::TextStyle::Small, "Zone");
    zone.OutlineWidth = 3;
    zone.GetNode().Add<HeroZoneTextGameObject>();
    Icon(line, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {330, 0}, .Size = {44, 44}},
         Engine::Assets::Instance().LoadSprite("Images/effects/orb"), "OrbIcon");
    Number(line, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {382, 0}, .Size = {200, 50}}, "Orbs",
           Engine::TextAlign::Left)
        .GetNode()
        .Add<HeroOrbsTextGameObject>();
    return bar;
}

void BuildOpponentCard(Engine::Node& canvas) {
    Engine::Image& card = Theme::Panel(
        canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -24}, .Size = {640, 150}},
        "OpponentCard");
    Engine::Node& node = card.GetNode();
    // This component collapses its node to zero width while no enemy is in front. All that belongs
    // to the opponent, the details below included, is therefore built under this node and
    // disappears with it.
    auto& bar = node.Add<BossHealthBarGameObject>();
    Engine::Image& ring = Theme::Well(
        node, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {12, 0}, .Size = {124, 124}}, "FaceRing");
    ring.TakesPointer = false;
    bar.Face = &Icon(ring.GetNode(), {.Stretch = true, .Inset = 6}, {}, "Face");
    // Enemy faces may differ in shape; they are fitted into the ring without being stretched.
    bar.Face->PreserveAspect = true;

    Engine::Text& name =
        Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {150, -8}, .Size = {300, 56}}, "",
                     Theme::TextStyle::Heading, "Name");
    // A long name is made smaller, down to the Small size, before it runs out of its box. Markup
    // is off, so a name is shown literally.
    name.ShrinkToFit = true;
    name.MinFontSize = Theme::Sizes::Small;
    name.Markup = false;
    name.GetNode().Add<EnemyNameTextGameObject>();
    Engine::Text& level =
        Theme::Label(node, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-16, -12}, .Size = {180, 50}}, "",
                     Theme::TextStyle::Small, "Level");
    level.Align = Engine::TextAlign::Right;
    level.GetNode().Add<EnemyLevelTextGameObject>();

    // From the card's foot upwards the gauge takes 14 to 36 and the health bar 44 to 84. The
    // name's box ends at 86, so the three rows fit the height of 150 with little to spare.
    bar.HealthForeground =
        &Bar(node, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {150, 44}, .Size = {474, 40}}, HealthRed,
             "HealthBar");
    bar.HealthText = &Number(*bar.HealthForeground->GetNode().Parent(), {.Stretch = true}, "Value",
                             Engine::TextAlign::Centre);
    bar.AttackForeground =
        &Bar(node, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {150, 14}, .Size = {474, 22}},
             Engine::Color::White(), "AttackGauge");

    // Details under the card: what kind of enemy, its ability and rank, and how far away it stands.
    Engine::Node& details = node.AddChild("Details");
    // Anchored to the card's foot with the pivot at its own top, so the block hangs outside the
    // card, 6 below it.
    Theme::Place(details, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 1}, .Offset = {0, -6}, .Size = {640, 110}});
    Engine::Text& category =
        Theme::Label(details, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {16, 0}, .Size = {440, 110}}, "",
                     Theme::TextStyle::Small, "Category");
    category.OutlineWidth = 3;
    category.GetNode().Add<EnemyCategoryTextGameObject>();
    Engine::Text& distance =
        Theme::Label(details, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-16, 0}, .Size = {180, 44}}, "",
                     Theme::TextStyle::Small, "Distance");
    distance.Align = Engine::TextAlign::Right;
    distance.OutlineWidth = 3;
    // The component sits on the details node and not on the text, so the text has to be handed to
    // it.
    details.Add<EnemyDistanceTextGameObject>().TextObject = &distance;
}

void BuildNotice(Engine::Node& canvas) {
    Engine::Text& text = Theme::Label(
        canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -300}, .Size = {1100, 80}}, "",
        Theme::TextStyle::Title, "Notice");
    text.Align = Engine::TextAlign::Centre;
    text.Tint.A = 0;
    // The blinker and the notice logic share the text's node. The blinker comes first because the
    // notice needs its address, and MobileNotificationGameObject::AddEvents connects to the
    // blinker's end only if FlashingText is already set by then.
    auto& flashing = text.GetNode().Add<FlashingTextGameObject>();
    flashing.Text = &text;
    text.GetNode().Add<MobileNotificationGameObject>().FlashingText = &flashing;
}

void BuildBuffs(Engine::Node& canvas) {
    Engine::Node& node = canvas.AddChild("Buffs");
    // The node is only an origin, so its size of 10 does not matter. Its right edge is at 214 and
    // the panel lays its icons out to the left: the first column covers 129 to 204, the second 44
    // to 119.
    Theme::Place(node, {.Anchor = {0, 1}, .Pivot = {1, 1}, .Offset = {214, -300}, .Size = {10, 10}});
    node.Add<HeroBuffsPanelGameObject>();
}

void BuildSkillBar(Engine::Node& canvas, const SkillButtonGameObject::SkillStarter& startSkill) {
    constexpr float Side = 120;
    constexpr float Step = 148;
    const Engine::Sprite lock = HudSprite("lock");
    const Engine::Sprite frame = HudSprite("skill_frame");
    for (int i = 0; i < 6; ++i) {
        // The shift of 2.5 steps centres six buttons: the first stands at -370, the last at 370. A
        // step of 148 with a side of 120 leaves 28 between neighbours. Changing the number of
        // buttons means changing the 2.5 too, which is half of one less than their number.
        const Box place{.Anchor = {0.5F, 0},
                        .Pivot = {0.5F, 0},
                        .Offset = {(static_cast<float>(i) - 2.5F) * Step, 28},
                        .Size = {Side, Side}};
        // The empty slot shows a lock while the hero lacks the skill; the button covers it once learned.
        Engine::Image& slot = Theme::Well(canvas, place, "SkillSlot " + std::to_string(i));
        slot.TakesPointer = false;
        Icon(slot.GetNode(), {.Size = {56, 64}}, lock, "Lock");

        // The button is a sibling of the slot, added after it and given the same box. As it is not
        // a child, hiding the button leaves the lock in view.
        Engine::Node& node = canvas.AddChild("SkillButton " + std::to_string(i));
        Theme::Place(node, place);
        node.Add<Engine::Image>();
        node.Add<Engine::Button>();
        auto& button = node.Add<SkillButtonGameObject>();
        button.Index = i;
        // The six buttons take the consecutive input actions 3 to 8, in the same order as their
        // indices.
        button.InputAction = 3 + i;
        button.HeroGameObject = startSkill;
        // The cooldown veil covers the whole button, so it must not take the pointer. It starts at
        // 0, which leaves the picture clear until a cooldown fills it.
        Engine::Node& cooldown = node.AddChild("Cooldown");
        Theme::Place(cooldown, {.Stretch = true});
        button.CooldownImage = &cooldown.Add<Engine::Image>();
        button.CooldownImage->Kind = Engine::ImageKind::Filled;
        button.CooldownImage->Fill = Engine::FillMethod::Radial;
        button.CooldownImage->Tint = {0.08F, 0.05F, 0.07F, 0.65F};
        button.CooldownImage->TakesPointer = false;
        button.CooldownImage->SetFillAmount(0);
        button.ActiveOutline = &Icon(node, {.Stretch = true}, frame, "Outline");
        button.LevelText =
            &Number(node, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-6, 2}, .Size = {70, 50}}, "Level",
                    Engine::TextAlign::Right);
        button.LevelText->FontSize = 40;
        button.MinTextSize = 40;
        button.MaxTextSize = 60;
    }
}

Engine::Node& BuildQuestPanel(Engine::Node& canvas, const HudLinks& links, HudParts& parts) {
    Engine::Image& panel = Theme::ParchmentPanel(canvas, {.Size = {960, 720}}, "QuestPanel");
    Engine::Node& node = panel.GetNode();
    // The vice details callback is passed on to the panel's component; the builder itself never
    // calls it.
    node.Add<QuestPanel::QuestPanelGameObject>().ViceDetailsPanel = links.ShowVices;
    Theme::Label(node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -36}, .Size = {860, 80}}, "",
                 Theme::TextStyle::InkHeading, "Location")
        .GetNode()
        .Add<QuestLocationTextGameObject>();
    Engine::Text& bosses =
        Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {60, -150}, .Size = {840, 60}}, "",
                     Theme::TextStyle::InkBody, "Bosses");
    bosses.GetNode().Add<QuestPanel::BossesRemainingTextGameObject>();
    Icon(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {60, -230}, .Size = {72, 72}},
         HudSprite("manuscript"), "ManuscriptIcon");
    Engine::Text& pages =
        Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {150, -236}, .Size = {300, 60}}, "",
                     Theme::TextStyle::InkBody, "Manuscripts");
    // The component gets a node of its own and is linked to the label through Text. The orb text
    // further down is built in the same way.
    node.AddChild("ManuscriptText").Add<QuestPanel::ManuscriptTextGameObject>().Text = &pages;
    Icon(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {500, -230}, .Size = {72, 72}},
         Engine::Assets::Instance().LoadSprite("Images/effects/orb"), "OrbIcon");
    Engine::Text& orbs =
        Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {590, -236}, .Size = {300, 60}}, "",
                     Theme::TextStyle::InkBody, "Orbs");
    node.AddChild("OrbText").Add<QuestPanel::OrbTextGameObject>().Text = &orbs;
    Engine::Node& vices = node.AddChild("Vices");
    Theme::Place(vices, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -330}, .Size = {840, 300}});
    // The node is left empty here and handed out through HudParts, so that the caller can put the
    // vices into it.
    parts.QuestVices = &vices;
    Engine::Button& close =
        Theme::TextButton(node, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 40}},
                          Theme::UiText("Text_Continue"), {.Kind = Theme::ButtonKind::Primary});
    // A pointer to the node, copied into both listeners: capturing the local names by reference
    // would leave the listeners with references into a finished call.
    Engine::Node* panelNode = &node;
    close.SetListener([panelNode] { ShowPanelNode(*panelNode, false); });
    // Hidden once it is complete; the quest button is what brings it up.
    ShowPanelNode(node, false);

    Engine::Button& open = Theme::IconButton(
        // Beside the map, clear of the walk arrow on the right edge.
        canvas, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-410, -30}, .Size = {96, 96}},
        HudSprite("quest"), {}, "QuestButton");
    // This button is a child of the canvas, not of the panel, so it stays available while the
    // panel is hidden. It asks for the current state on each press, and so stays right after the
    // panel was closed by its own button.
    open.SetListener([panelNode] { ShowPanelNode(*panelNode, !IsPanelNodeShown(*panelNode)); });
    return node;
}

Engine::Node& BuildVictoryPanel(Engine::Node& canvas, const HudLinks& links, HudParts& parts) {
    // The shade is the panel's root and its key in the overlay stack; the parchment sits on it.
    Engine::Image& shade = Theme::Shade(canvas, "QuestVictoryPanel");
    Engine::Node& root = shade.GetNode();
    root.Add<OverlayParentGameObject>();
    auto& victory = root.Add<QuestVictoryPanel::QuestVictoryPanelGameObject>();
    // The callback belongs to the caller, as does the content of the GiverFace node filled in
    // below; this builder only places the node and passes both on.
    victory.FromFacePanel = links.ShowGiverFace;
    Engine::Image& panel = Theme::ParchmentPanel(root, {.Size = {1200, 880}}, "Parchment");
    Engine::Node& node = panel.GetNode();
    Engine::Node& face = node.AddChild("FromFace");
    Theme::Place(face, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -30}, .Size = {180, 180}});
    parts.GiverFace = &face;
    // The giver's name ends at 760 and the hero's box begins at 780 of the 1200 across, so the two
    // names cannot run into each other inside their boxes. Markup is off for both, so that names
    // are shown literally.
    victory.FromNameText =
        &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {240, -50}, .Size = {520, 70}}, "",
                      Theme::TextStyle::InkHeading, "FromName");
    victory.FromNameText->Markup = false;
    victory.HeroNameText =
        &Theme::Label(node, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-40, -50}, .Size = {380, 70}}, "",
                      Theme::TextStyle::InkHeading, "HeroName");
    victory.HeroNameText->Markup = false;
    victory.HeroNameText->Align = Engine::TextAlign::Right;
    // Three cards at 100, -60 and -220 from the middle clear the button below.
    Engine::Node& cards = node.AddChild("Rewards");
    Theme::Place(cards, {.Offset = {0, 70}, .Size = {1000, 560}});
    // The panel's own player: the interface's player is kept across scenes, and would take the cards along.
    cards.Add<SoundPlayerGameObject>();
    cards.Add<QuestVictoryPanel::VictoryRewardsContainerGameObject>().DelayBetweenReveals = 0.6F;

    Engine::Button& next =
        Theme::TextButton(node, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 36}},
                          Theme::UiText("Text_Continue"), {.Kind = Theme::ButtonKind::Primary});
    next.GetNode().SetTag("Auto Player Continue");
    auto& swap = next.GetNode().Add<OverlaySwapButtonGameObject>();
    // The overlay to close is the shade and not the parchment: the root carries the
    // OverlayParentGameObject, and closing only the inner panel would leave the shade over the
    // fight.
    swap.OverlayToClose = &shade;
    swap.UnPauseGameWorld = true;
    // The reference stays good after this function returns, because it refers to the component on
    // the button's own node and not to a local object.
    next.SetListener([&swap] { swap.OnClick(); });
    // Deactivated last, when the tree is complete; the panel waits in this state until it is
    // wanted.
    root.SetActive(false);
    return root;
}

// A reward card: a parchment slip with a picture and one or two texts.
Engine::Image& Card(Engine::Node& node) {
    // The slip sets the measures that the helpers below rely on: CardText works out its width from
    // the same 560, and the picture and text heights fit within 150. Change them together.
    Theme::Place(node, {.Size = {560, 150}});
    Engine::Image& slip = node.Add<Engine::Image>();
    slip.Picture = Theme::Sprites::Parchment();
    slip.Kind = Engine::ImageKind::Sliced;
    slip.TakesPointer = false;
    return slip;
}

// The sprite may be left out. Cards whose picture depends on the reward do so and keep the image's
// address in their component; the others pass a fixed sprite.
Engine::Image& CardPicture(Engine::Node& node, const Engine::Sprite& sprite = {}) {
    Engine::Image& image =
        Icon(node, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {20, 0}, .Size = {110, 110}}, sprite,
             "Picture");
    image.PreserveAspect = true;
    return image;
}

Engine::Text& CardText(Engine::Node& node, float left = 150, const char* name = "Text") {
    Engine::Text& text = Theme::Label(
        node, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {left, 0}, .Size = {560 - left - 20, 130}},
        "", Theme::TextStyle::InkBody, name);
    text.VerticalAlign = Engine::TextVerticalAlign::Middle;
    text.ShrinkToFit = true;
    text.MinFontSize = Theme::Sizes::Small;
    return text;
}

void RegisterRewardCards() {
    using namespace QuestVictoryPanel;
    auto& runtime = Engine::Runtime::Instance();
    // Each name is this folder plus the card's own name, so all nine follow the constant when it
    // changes. The builders capture nothing and work only on the node they are given, so they do
    // not depend on this call or on a particular canvas.
    const std::string folder = VictoryRewardsContainerGameObject::CardFolder;
    runtime.RegisterTemplate(folder + "OvercomeWeakness", [](Engine::Node& node) {
        Card(node);
        CardPicture(node, HudSprite("vice"));
        node.Add<ViceRewardPanelGameObject>().Text = &CardText(node);
    });
    runtime.RegisterTemplate(folder + "Orbs", [](Engine::Node& node) {
        Card(node);
        CardPicture(node, Engine::Assets::Instance().LoadSprite("Images/effects/orb"));
        node.Add<OrbRewardPanelGameObject>().Text = &CardText(node);
    });
    runtime.RegisterTemplate(folder + "Gems", [](Engine::Node& node) {
        Card(node);
        auto& card = node.Add<GemRewardPanelGameObject>();
        // The picture and the text are linked by address, and both live in nodes below the card's
        // own, so they share the card's lifetime.
        card.Image = &CardPicture(node);
        card.Text = &CardText(node);
    });
    runtime.RegisterTemplate(folder + "CraftingMaterials", [](Engine::Node& node) {
        Card(node);
        auto& card = node.Add<CraftingMaterialRewardPanelGameObject>();
        card.Image = &CardPicture(node);
        card.Text = &CardText(node);
    });
    runtime.RegisterTemplate(folder + "Item", [](Engine::Node& node) {
        Card(node);
        auto& card = node.Add<ItemRewardPanelGameObject>();
        card.Image = &CardPicture(node);
        // This card has two texts in place of CardText: the name covers 10 to 60 below the top and
        // the story 60 to 140, so they meet without overlapping. The story shrinks to fit its box.
        card.NameText =
            &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {150, -10}, .Size = {390, 50}},
                          "", Theme::TextStyle::InkHeading, "Name");
        card.StoryText =
            &Theme::Label(node, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {150, 10}, .Size = {390, 80}},
                          "", Theme::TextStyle::Small, "Story");
        card.StoryText->Tint = Theme::Colors::InkSoft;
        card.StoryText->ShrinkToFit = true;
    });
    runtime.RegisterTemplate(folder + "ArmyRank", [](Engine::Node& node) {
        Card(node);
        CardPicture(node, HudSprite("rank"));
        node.Add<ArmyRankRewardPanelGameObject>().Text = &CardText(node);
    });
    runtime.RegisterTemplate(folder + "AncientManuscript", [](Engine::Node& node) {
        Card(node);
        node.Add<AncientManuscriptRewardPanelGameObject>().Image =
            &CardPicture(node, HudSprite("manuscript"));
    });
    runtime.RegisterTemplate(folder + "RuneRecipe", [](Engine::Node& node) {
        Card(node);
        CardPicture(node, Engine::Assets::Instance().LoadSprite("Images/effects/Scroll"));
        node.Add<RuneRecipeRewardPanelGameObject>().Text = &CardText(node);
    });
    runtime.RegisterTemplate(folder + "Runes", [](Engine::Node& node) {
        Card(node);
        CardPicture(node, Engine::Assets::Instance().LoadSprite("Images/effects/rune"));
        auto& card = node.Add<RunesRewardPanelGameObject>();
        // The amount is set apart from the category at the right edge, so that its figures line up
        // there from card to card.
        card.CategoryText = &CardText(node, 150, "Category");
        card.AmountText = &Theme::Label(
            node, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-24, 0}, .Size = {140, 60}}, "",
            Theme::TextStyle::InkHeading, "Amount");
        card.AmountText->Align = Engine::TextAlign::Right;
    });
}

} // namespace

void RegisterHudTemplates() {
    // The name has to equal HeroBuffsPanelGameObject::Prefab. AddIcon looks for the image and the
    // icon component on the root node itself, and gives up on the icon if the component is not
    // there.
    Engine::Runtime::Instance().RegisterTemplate("Prefabs/UI/HeroBuffIcon", [](Engine::Node& node) {
        Theme::Place(node, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Size = {75, 75}});
        node.Add<Engine::Image>().TakesPointer = false;
        auto& icon = node.Add<HeroBuffIconGameObject>();
        Engine::Node& well = node.AddChild("Bar");
        // The bar hangs below the icon, from 2 to 14 under its foot. The panel's rows are 95 apart
        // and the icons 75 high, so the bar fits into the 20 between them.
        Theme::Place(well, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 1}, .Offset = {0, -2}, .Size = {75, 12}});
        Engine::Image& fill = well.Add<Engine::Image>();
        fill.Kind = Engine::ImageKind::Filled;
        fill.Tint = Theme::Colors::Brass;
        fill.TakesPointer = false;
        icon.ProgressBar = &fill;
    });
    RegisterRewardCards();
}

HudParts BuildCombatHud(Engine::Node& canvas, const SkillButtonGameObject::SkillStarter& startSkill,
                        const HudLinks& links) {
    HudParts parts;
    // The buff icon stands for the whole set, since RegisterHudTemplates registers it together
    // with the reward cards. Building the interface a second time therefore does not register them
    // again.
    if (!Engine::Runtime::Instance().HasTemplate("Prefabs/UI/HeroBuffIcon")) {
        RegisterHudTemplates();
    }
    parts.HeroHealthBar = &BuildHeroCard(canvas, links).GetNode();
    BuildOpponentCard(canvas);
    BuildBuffs(canvas);
    BuildSkillBar(canvas, startSkill);
    BuildNotice(canvas);
    // These two builders also write into parts: the quest panel sets QuestVices and the victory
    // panel GiverFace. The victory panel is built last, so its shade is the last of these children
    // of the canvas.
    BuildQuestPanel(canvas, links, parts);
    parts.QuestVictoryPanel = &BuildVictoryPanel(canvas, links, parts);
    return parts;
}

HudParts BuildCombatHud(Engine::Node& canvas, HeroGameObject& hero, const HudLinks& links) {
    // The skill buttons keep the callback, and it may be called after the hero's view has gone.
    // The handle then resolves to null and the press does nothing, where a captured reference
    // would dangle.
    Engine::Handle<HeroGameObject> view(&hero);
    const HudParts parts = BuildCombatHud(
        canvas,
        [view](Simulation::SkillType skill, int index, double x, double y) {
            if (HeroGameObject* heroView = view.Get()) {
                heroView->StartSkill(skill, index, x, y);
            }
        },
        links);
    // The view learns of its bar and its victory panel only here; the overload that takes just a
    // callback leaves this link to its caller.
    hero.HealthBar = parts.HeroHealthBar;
    hero.QuestVictoryPanelGameObject = parts.QuestVictoryPanel;
    // Added only if missing, so that building the interface again for the same hero does not leave
    // two spawners on its node.
    if (hero.GetNode().Get<FloatingUISpawnerGameObject>() == nullptr) {
        hero.GetNode().Add<FloatingUISpawnerGameObject>();
    }
    return parts;
}

} // namespace Brindlemoor::GameObjects::CombatScene
