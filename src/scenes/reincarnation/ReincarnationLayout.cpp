// The epitaph: the forest at dusk behind the fallen rodent on the left, and on the right a
// parchment with the rodent's name, what its death gave, the dates of its life and the life's deeds,
// with the one way on.

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "scenes/reincarnation/ReincarnationAutoPlayer.h"
#include "scenes/reincarnation/ReincarnationScene.h"
#include "scenes/story/Scenery.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/widgets/Scenery.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

namespace Brindlemoor::GameObjects::ReincarnationScene {
namespace {

using Theme::TextStyle;

// Adds an empty label hung from the parent's top left corner, so a more negative offset Y puts it
// lower. The box is 1.35 times the font size, 27 high for a size of 20, and
// ScreenLayoutGameObject::DoTranslation writes the text later.
Engine::Text& Line(Engine::Node& parent, Engine::Vec2 offset, float width, TextStyle style, float size,
                   std::string name) {
    Engine::Text& text = Theme::Label(
        parent, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = offset, .Size = {width, size * 1.35F}}, "",
        style, std::move(name));
    text.FontSize = size;
    text.Align = Engine::TextAlign::Left;
    return text;
}

} // namespace

void BuildReincarnationScene(Engine::Scene& scene) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    Widgets::Backdrop(canvas, "Forest");
    // Evening falls over the field.
    Engine::Image& dusk = Theme::Picture(canvas, {.Stretch = true}, Engine::Sprite{}, "Dusk");
    dusk.PreserveAspect = false;
    // An alpha of 0.35 darkens the forest yet leaves it visible.
    dusk.Tint = {0.2F, 0.1F, 0.25F, 0.35F};

    // The type is read before ScreenLayoutGameObject is added below, because its OnCreated
    // reincarnates the hero, who then has no rodent chosen. Without a world or a hero the figure
    // is a mouse.
    const auto* world = Managers::GameWorldManager::Instance().GameWorld.get();
    const auto rodent =
        world != nullptr && world->Hero ? world->Hero->RodentType : Simulation::RodentType::Mouse;
    Engine::Node& stand = Theme::Group(canvas, {.Offset = {-560, -330}, .Size = {300, 300}}, "Fallen");
    Engine::Animator& figure = RodentFigure(stand, rodent, 260);
    figure.SetTrigger("Die");

    Engine::Image& sheet = Theme::ParchmentPanel(
        canvas, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-60, 40}, .Size = {1020, 940}},
        "Epitaph");
    Engine::Node& page = sheet.GetNode();
    auto& layout = page.Add<ScreenLayoutGameObject>();
    canvas.AddChild("AutoPlayer").Add<AutoPlayers::ReincarnationAutoPlayerGameObject>();

    Theme::Label(page, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -30}, .Size = {900, 60}},
                 Theme::UiText("Text_Epitaph_Title"), TextStyle::InkBody)
        .Align = Engine::TextAlign::Centre;
    // Name and class share the top band: 60 plus 540 ends at 600, where the class box starts, and
    // that one ends at 960, leaving a margin of 60 on a sheet 1020 wide.
    layout.NameText = &Line(page, {60, -96}, 540, TextStyle::InkHeading, Theme::Sizes::Heading, "Name");
    layout.ClassText = &Line(page, {600, -110}, 360, TextStyle::InkHeading, Theme::Sizes::Body, "Class");
    layout.ClassText->Align = Engine::TextAlign::Right;
    layout.LatinText = &Line(page, {60, -180}, 900, TextStyle::InkBody, Theme::Sizes::Small, "Latin");
    layout.LatinText->Tint = Theme::Colors::InkSoft;
    // Holds three lines, the start date, a dash and the day of death. It spans 660 to 960 across
    // the page and so clears the 560 wide lines that begin at 60.
    layout.DateText =
        &Theme::Label(page, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-60, -180}, .Size = {300, 150}},
                      "", TextStyle::InkBody, "Dates");
    layout.DateText->Align = Engine::TextAlign::Right;
    layout.ReincarnationText =
        &Line(page, {60, -236}, 560, TextStyle::InkBody, Theme::Sizes::Body, "Reincarnations");
    layout.BonusText = &Line(page, {60, -290}, 560, TextStyle::InkBody, Theme::Sizes::Body, "Bonus");

    Theme::Picture(page, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -360}, .Size = {900, 6}},
                   Engine::Sprite{}, "Rule")
        .Tint = Theme::Colors::InkSoft;
    // These are the addresses of the layout's own pointers, so the loop fills the fields
    // themselves. Entries pair with the names below by index, and both arrays must keep the nine
    // entries the loop counts on.
    Engine::Text** column[] = {&layout.LevelText,   &layout.BonesText,       &layout.EnemiesText,
                               &layout.BossesText,  &layout.OrbsText,        &layout.QuestsText,
                               &layout.DmgDoneText, &layout.CritDmgDoneText, &layout.DmgReceivedText};
    const char* names[] = {"Level",  "Bones",       "Enemies",        "Bosses",     "Orbs",
                           "Quests", "DamageDealt", "CriticalDamage", "DamageTaken"};
    for (int i = 0; i < 9; ++i) {
        // The first five go left and the other four right, in rows 66 apart. For i = 7, the
        // critical damage, x is 500 and y is -392 - 2 * 66 = -524.
        const bool left = i < 5;
        const float x = left ? 60 : 500;
        const float y = -392 - static_cast<float>(left ? i : i - 5) * 66;
        *column[i] = &Line(page, {x, y}, left ? 420 : 490, TextStyle::InkBody, Theme::Sizes::Small, names[i]);
    }

    Engine::Button& onward = Theme::TextButton(
        page, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 40}, .Size = {520, 116}},
        Theme::UiText("Text_Reincarnation_Continue"), {.Kind = Theme::ButtonKind::Primary}, "Continue");
    auto& next = onward.GetNode().Add<ContinueButtonGameObject>();
    next.Button = &onward;
    // The capture refers to the component, not to the local name, so it stays valid after this
    // function returns for as long as the node keeps the component.
    onward.AddListener([&next] { next.OnClick(); });
    // ReincarnationAutoPlayerGameObject presses by this tag, so skipping the scene depends on it.
    onward.GetNode().SetTag(AutoPlayers::AutoPlayerGameObject::ContinueTag);
}

} // namespace Brindlemoor::GameObjects::ReincarnationScene

namespace Brindlemoor::Scenes {
void RegisterReincarnationScene() {
    Engine::Runtime::Instance().RegisterScene("ReincarnationScene",
                                              GameObjects::ReincarnationScene::BuildReincarnationScene);
}
} // namespace Brindlemoor::Scenes
