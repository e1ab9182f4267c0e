// The rodent selection: the Forest behind six rodents standing in two rows on the left, a floating
// arrow over the chosen one, arrows to step through them, the book on the right with three pages
// (the rodent, its skills, the life's vices and relics), and the birth letter over it all.

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/faces/FacePanel.h"
#include "panels/faces/FacePanelLayout.h"
#include "scenes/rodent_select/RodentSelectAutoPlayer.h"
#include "scenes/rodent_select/RodentSelectScene.h"
#include "scenes/story/Scenery.h"
#include "shell/OverlayManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/widgets/Scenery.h"

namespace Brindlemoor::GameObjects::RodentTypeSelectScene {
namespace {

using Simulation::RodentType;
using Theme::Box;
using Theme::TextStyle;

// One figure's place in the scene. Feet is the point on the ground, from which the centre of the
// node, the height of the arrow and the pedestal are worked out; Height sets the width of the node
// as well.
struct Stand {
    RodentType Rodent;
    Engine::Vec2 Feet; // canvas units
    float Height;
};

// Back row smaller, as if further away; the front row on the path.
constexpr std::array<Stand, 6> Stands{{
    {RodentType::Mouse, {-790, -150}, 170},
    {RodentType::Capybara, {-560, -150}, 180},
    {RodentType::Porcupine, {-330, -150}, 170},
    {RodentType::Beaver, {-800, -440}, 220},
    {RodentType::Rat, {-560, -440}, 220},
    {RodentType::Weasel, {-320, -440}, 220},
}};

// Files the animator in the layout field for its rodent. There is no default case, so a type
// without a case leaves the layout unchanged; a new rodent needs a field and a case here as well
// as a row in Stands.
void AssignAnimator(ScreenLayoutGameObject& layout, RodentType rodent, Engine::Animator& animator) {
    switch (rodent) {
    case RodentType::Mouse:
        layout.MouseAnimator = &animator;
        break;
    case RodentType::Capybara:
        layout.CapyabaraAnimator = &animator;
        break;
    case RodentType::Porcupine:
        layout.PorcupineAnimator = &animator;
        break;
    case RodentType::Beaver:
        layout.BeaverAnimator = &animator;
        break;
    case RodentType::Rat:
        layout.RatAnimator = &animator;
        break;
    case RodentType::Weasel:
        layout.WeasalAnimator = &animator;
        break;
    }
}

// The label starts empty and is filled later by the component that holds its pointer. The font
// size is set after creation so that it overrides whatever the style chose.
Engine::Text& InkLabel(Engine::Node& parent, const Box& box, TextStyle style, float size, std::string name) {
    Engine::Text& text = Theme::Label(parent, box, "", style, std::move(name));
    text.FontSize = size;
    text.Align = Engine::TextAlign::Left;
    return text;
}

// The pages are stretched over the whole book without an inset, so they lie on top of each other
// and only their active state decides which one is seen.
Engine::Node& Page(Engine::Node& book, std::string name) {
    return Theme::Group(book, {.Stretch = true, .Inset = 0}, std::move(name));
}

// Anchor, pivot and the sign of the offset change together, so a forward button sits 36 in from
// the lower right corner and a backward one 36 in from the lower left. The callers pass the same
// node as page and hide, which makes the button vanish with the page it turns away from.
void PageButton(Engine::Node& page, bool forward, std::string text, Engine::Node& show, Engine::Node& hide) {
    Engine::Button& button = Theme::TextButton(page,
                                               {.Anchor = {forward ? 1.0F : 0.0F, 0},
                                                .Pivot = {forward ? 1.0F : 0.0F, 0},
                                                .Offset = {forward ? -36.0F : 36.0F, 24},
                                                .Size = {300, 96}},
                                               std::move(text), {.Kind = Theme::ButtonKind::Secondary},
                                               forward ? "Next" : "Previous");
    auto& turn = button.GetNode().Add<ChangeBookPageGameObject>();
    turn.PageToShow = &show;
    turn.PageToHide = &hide;
    // Captures the component by reference; it lives on the button's own node, so the listener
    // relies on the two staying together.
    button.AddListener([&turn] { turn.ChangePage(); });
}

// Creates the labels of the first page and leaves their pointers in the layout. The heading lines
// are measured down from the top of the page, the story up from the bottom.
void BuildRodentPage(Engine::Node& page, ScreenLayoutGameObject& layout) {
    layout.NameText =
        &InkLabel(page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {56, -40}, .Size = {560, 84}},
                  TextStyle::InkHeading, Theme::Sizes::Heading, "Name");
    layout.ClassText =
        &InkLabel(page, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-56, -56}, .Size = {260, 60}},
                  TextStyle::InkHeading, Theme::Sizes::Body, "Class");
    layout.ClassText->Align = Engine::TextAlign::Right;
    layout.LatinText =
        &InkLabel(page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {56, -124}, .Size = {760, 44}},
                  TextStyle::InkBody, Theme::Sizes::Small, "Latin");
    layout.LatinText->Tint = Theme::Colors::InkSoft;
    layout.ReincarnationText =
        &InkLabel(page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {56, -178}, .Size = {760, 44}},
                  TextStyle::InkBody, Theme::Sizes::Body, "Reincarnations");
    layout.BonusText =
        &InkLabel(page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {56, -226}, .Size = {760, 50}},
                  TextStyle::InkBody, Theme::Sizes::Body, "Bonus");
    layout.BonusText->Tint = Theme::Colors::Ink;

    // The story area covers 150 to 580 above the bottom of a book 880 high. That leaves it below
    // the bonus line, which ends 276 from the top, and above the page button, which ends at 120.
    Theme::ScrollArea story = Theme::Scroll(
        page, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 150}, .Size = {780, 430}}, "Story");
    layout.ScrollRect = story.View;
    layout.StoryTextContent = story.Content;
    // The text is a child of the scroll content rather than of the page, so that it moves when the
    // story is scrolled.
    layout.StoryText =
        &Theme::Label(story.Content->GetNode(), {.Anchor = {0, 1}, .Pivot = {0, 1}, .Size = {760, 100}}, "",
                      TextStyle::InkBody, "StoryText");
    // A long story should keep its font size and be scrolled, not be squeezed into the starting
    // height of 100.
    layout.StoryText->ShrinkToFit = false;
}

// Fills the layout's three skill arrays at the same index, so that icon, name and description i
// belong to one skill.
void BuildSkillsPage(Engine::Node& page, ScreenLayoutGameObject& layout) {
    // Two columns of three: each skill's icon and name, and its description below them.
    for (std::size_t i = 0; i < ScreenLayoutGameObject::SkillsPerRodent; ++i) {
        // Skills run across and then down: i % 2 is the column and i / 2, a whole-number division
        // made before the cast, is the row. For i = 3, x is 50 + 410 = 460 and y is -34 - 240 =
        // -274.
        const float x = 50 + static_cast<float>(i % 2) * 410;
        const float y = -34 - static_cast<float>(i / 2) * 240;
        layout.SkillImages[i] =
            &Theme::Picture(page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {x, y}, .Size = {80, 80}},
                            Engine::Sprite{}, "SkillIcon" + std::to_string(i));
        layout.SkillNameTexts[i] = &InkLabel(
            page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {x + 92, y - 16}, .Size = {300, 48}},
            TextStyle::InkHeading, Theme::Sizes::Body - 2, "SkillName" + std::to_string(i));
        // The description begins 90 below the icon's top and is 144 high, so it ends at 234, just
        // inside the row spacing of 240. A taller box would run into the next row.
        layout.SkillBonusTexts[i] =
            &InkLabel(page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {x, y - 90}, .Size = {392, 144}},
                      TextStyle::InkBody, Theme::Sizes::Small, "SkillText" + std::to_string(i));
        // Short descriptions then start right under their icon instead of floating in the middle
        // of the box.
        layout.SkillBonusTexts[i]->VerticalAlign = Engine::TextVerticalAlign::Top;
    }
}

// Takes no layout, unlike the other two pages: the components added to the nodes here hold the
// pointers to their own labels.
void BuildLifePage(Engine::Node& page) {
    Theme::Label(page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {56, -40}, .Size = {760, 80}},
                 Theme::UiText("Text_LifeVices"), TextStyle::InkHeading)
        .Align = Engine::TextAlign::Left;
    Engine::Text& overcome =
        InkLabel(page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {56, -120}, .Size = {760, 44}},
                 TextStyle::InkBody, Theme::Sizes::Small, "Overcome");
    overcome.Tint = Theme::Colors::InkSoft;
    auto& overcomeText = overcome.GetNode().Add<ViceOvercomeTextGameObject>();
    overcomeText.Text = &overcome;

    Engine::Node& list = Theme::Group(
        page, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {56, -170}, .Size = {780, 430}}, "Vices");
    auto& vices = list.Add<ViceDetailsPanelGameObject>();
    // Two columns of five, the most vices a life carries.
    for (int i = 0; i < 10; ++i) {
        const float x = static_cast<float>(i / 5) * 400;
        const float y = -static_cast<float>(i % 5) * 80;
        // The name and the detail are appended in the same pass, so that one index serves both
        // lists.
        vices.Names.push_back(
            &InkLabel(list, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {x, y}, .Size = {380, 42}},
                      TextStyle::InkBody, Theme::Sizes::Small, "ViceName" + std::to_string(i)));
        vices.Details.push_back(
            &InkLabel(list, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {x, y - 38}, .Size = {380, 40}},
                      TextStyle::InkBody, Theme::Sizes::Small, "ViceDetail" + std::to_string(i)));
    }
    Theme::Label(page, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {56, 236}, .Size = {760, 52}},
                 Theme::UiText("Text_AncientRelics"), TextStyle::InkHeading)
        .FontSize = Theme::Sizes::Body;
    // The relics are anchored to the bottom of the page, directly under their heading, which
    // starts at 236 where this group ends at 232.
    Engine::Node& relics = Theme::Group(
        page, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {56, 136}, .Size = {780, 96}}, "Relics");
    auto& relicPanel = relics.Add<AncientRelicsPanelGameObject>();
    // Four slots in two rows of two: the last one, i = 3, sits at 390, -46 and ends at 90, within
    // the group's height of 96.
    for (int i = 0; i < 4; ++i) {
        relicPanel.Relics.push_back(
            &InkLabel(relics,
                      {.Anchor = {0, 1},
                       .Pivot = {0, 1},
                       .Offset = {static_cast<float>(i % 2) * 390, -static_cast<float>(i / 2) * 46},
                       .Size = {380, 44}},
                      TextStyle::InkBody, Theme::Sizes::Small, "Relic" + std::to_string(i)));
    }
    // Turned on only after all ten pairs of labels are in place.
    vices.FollowHeroVices = true;
}

// Builds the letter on top of a shade that covers the canvas and returns it hidden. The caller
// gives the returned component to the continue button and later moves its node to the front.
BirthPanelGameObject& BuildBirthPanel(Engine::Node& canvas) {
    Engine::Image& shade = Theme::Shade(canvas, "BirthShade");
    Engine::Node& root = shade.GetNode();
    root.Add<OverlayParentGameObject>();
    auto& birth = root.Add<BirthPanelGameObject>();
    // The panel is the shade itself, not the letter, so switching it on or off takes the darkening
    // and the letter together.
    birth.Panel = &root;
    Engine::Image& letter = Theme::ParchmentPanel(root, {.Size = {980, 820}}, "Letter");
    Engine::Node& node = letter.GetNode();
    Theme::Label(node, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {880, 90}},
                 Theme::UiText("Text_Birth_Title"), TextStyle::InkHeading)
        .Align = Engine::TextAlign::Centre;
    Engine::Image& well = Theme::Well(
        node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {60, -150}, .Size = {300, 300}}, "Face");
    birth.FacePanelGameObject = &BuildFacePanel(well.GetNode(), {.Stretch = true, .Inset = 14});
    Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {400, -150}, .Size = {520, 50}},
                 Theme::UiText("Text_Birth_Vices"), TextStyle::InkHeading)
        .FontSize = Theme::Sizes::Body;
    // The vices start at 400, clear of the face that ends at 360, and stop at 920, which leaves 60
    // on the right of a letter 980 wide, the same as on the left of the face.
    birth.ViceText =
        &Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {400, -210}, .Size = {520, 420}},
                      "", TextStyle::InkBody, "Vices");
    birth.ViceText->FontSize = Theme::Sizes::Small;
    birth.ViceText->VerticalAlign = Engine::TextVerticalAlign::Top;
    Engine::Button& onward = Theme::TextButton(
        node, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 40}, .Size = {420, 116}},
        Theme::UiText("Text_Birth_Continue"), {.Kind = Theme::ButtonKind::Primary}, "Onward");
    auto& next = onward.GetNode().Add<ChangeSceneOnClickGameObject>();
    next.SceneName = "QuestSelectScene";
    onward.AddListener([&next] { next.OnClick(); });
    // A different tag from that of the scene's own continue button, because the auto-player has to
    // tell the two apart: it presses this one only while the panel is active.
    onward.GetNode().SetTag(AutoPlayers::AutoPlayerGameObject::StartTag);
    // Hidden once everything has been attached. The auto-player reads this state to decide which
    // button comes next.
    root.SetActive(false);
    return birth;
}

} // namespace

// Puts the scene together in an order set by its pointers: the layout comes first because stands,
// arrows and pages write to it or refer to it, and the birth panel comes before the continue
// button that needs its address.
void BuildRodentTypeSelectScene(Engine::Scene& scene) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    Widgets::Backdrop(canvas, "Forest");
    auto& layout = canvas.Add<ScreenLayoutGameObject>();

    Engine::Image& banner = Theme::Panel(
        canvas, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -30}, .Size = {820, 110}}, "Banner");
    Theme::Label(banner.GetNode(), {.Stretch = true, .Inset = 14}, Theme::UiText("Text_RodentSelect_Title"),
                 TextStyle::Heading)
        .Align = Engine::TextAlign::Centre;

    for (const Stand& stand : Stands) {
        // Offsets go to the node's centre, so half the height is added to the feet. The mouse,
        // with feet at -150 and height 170, is centred at -65; the extra 20 in the size makes the
        // node reach 10 below the feet.
        Engine::Node& spot = Theme::Group(canvas,
                                          {.Offset = {stand.Feet.X, stand.Feet.Y + stand.Height / 2},
                                           .Size = {stand.Height, stand.Height + 20}},
                                          std::string(EnumName(stand.Rodent)));
        // The pedestal under the feet lights up under the pointer and takes the click for the figure.
        Engine::Image& pedestal =
            Theme::Picture(spot, {.Anchor = {0.5F, 0}, .Offset = {0, 6}, .Size = {stand.Height * 1.1F, 46}},
                           Theme::Sprites::Round(), "Pedestal");
        // The round sprite has to flatten into an ellipse, 187 by 46 for a figure 170 high.
        pedestal.PreserveAspect = false;
        pedestal.Tint = {Theme::Colors::PlumDeep.R, Theme::Colors::PlumDeep.G, Theme::Colors::PlumDeep.B,
                         0.45F};
        Engine::Animator& animator = RodentFigure(spot, stand.Rodent, stand.Height);
        // Moves the figure's parent node to the lower edge of the spot as measured from its
        // centre: for a height of 170 that is -85 - 10 = -95, half of the spot's 190.
        BaseGameObject::MoveUIElementToScreenPosition(*animator.GetNode().Parent()->Get<Engine::UiRect>(), 0,
                                                      -stand.Height / 2 - 10);
        // A clear image over the whole spot catches the pointer, so a click counts anywhere on it
        // and not just on the drawn parts of the figure. It is added after the pedestal and the
        // figure.
        Engine::Image& hit = Theme::Picture(spot, {.Stretch = true}, Engine::Sprite{}, "Hit");
        hit.Tint = Engine::Color::Clear();
        hit.TakesPointer = true;
        auto& button = hit.GetNode().Add<Engine::Button>();
        // The hit image is invisible, so the hover and pressed colours are sent to the pedestal.
        button.Target = &pedestal;
        button.Looks.Hover = Theme::Colors::BrassLight;
        button.Looks.Pressed = Theme::Colors::Brass;
        auto& change = hit.GetNode().Add<ChangeRodentGameObject>();
        change.ScreenLayoutGameObject = &layout;
        // The auto-player looks for its chosen type in this field, so it must agree with the
        // figure on the stand.
        change.RodentType = stand.Rodent;
        change.Animator = &animator;
        change.Image = animator.GetNode().Get<Engine::Puppet>();
        // The sound belongs to the click alone; the auto-player calls ChangeRodentType directly
        // and bypasses this listener.
        button.AddListener([&change] {
            Theme::PlayUiSound("Confirm");
            change.ChangeRodentType();
        });
        AssignAnimator(layout, stand.Rodent, animator);
        // Keeps the arrow's place for each rodent, 70 above the top of its height. For the mouse
        // that is x -790 and y -150 + 170 + 70 = 90.
        layout.RodentArrowX[stand.Rodent] = stand.Feet.X;
        layout.RodentArrowY[stand.Rodent] = stand.Feet.Y + stand.Height + 70;
    }
    layout.RodentSelectArrow =
        &Theme::Picture(canvas, {.Size = {72, 88}}, "Images/UI/rodent_select/arrow", "Arrow");

    // Both arrow buttons share this one component and differ only in the step they pass, -1 or 1.
    auto& rotate = canvas.AddChild("Rotate").Add<RotateRodentGameObject>();
    rotate.ScreenLayoutGameObject = &layout;
    Engine::Button& previous =
        Theme::TextButton(canvas, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {60, 36}, .Size = {130, 110}},
                          "<", {.Kind = Theme::ButtonKind::Secondary}, "PreviousRodent");
    previous.AddListener([&rotate] { rotate.ScrollRodent(-1); });
    Engine::Button& next = Theme::TextButton(
        canvas, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {750, 36}, .Size = {130, 110}}, ">",
        {.Kind = Theme::ButtonKind::Secondary}, "NextRodent");
    next.AddListener([&rotate] { rotate.ScrollRodent(1); });

    Engine::Image& book = Theme::ParchmentPanel(
        canvas, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-40, 70}, .Size = {900, 880}}, "Book");
    layout.TextPanel = &book;
    // All three pages must exist before any page button is made, since each button refers to the
    // page it shows and the page it hides.
    Engine::Node& rodentPage = Page(book.GetNode(), "RodentPage");
    Engine::Node& skillsPage = Page(book.GetNode(), "SkillsPage");
    Engine::Node& lifePage = Page(book.GetNode(), "LifePage");
    BuildRodentPage(rodentPage, layout);
    BuildSkillsPage(skillsPage, layout);
    BuildLifePage(lifePage);
    // The buttons form a chain, story to skills to vices and back again, and each caption names
    // the page it opens.
    PageButton(rodentPage, true, Theme::UiText("Text_Skills"), skillsPage, rodentPage);
    PageButton(skillsPage, false, Theme::UiText("Text_Story"), rodentPage, skillsPage);
    PageButton(skillsPage, true, Theme::UiText("Text_LifeVices"), lifePage, skillsPage);
    PageButton(lifePage, false, Theme::UiText("Text_Skills"), skillsPage, lifePage);
    // Just the first page may start active. A page button switches only its own two pages, so a
    // third one left on would stay visible over or under them.
    skillsPage.SetActive(false);
    lifePage.SetActive(false);

    auto& birth = BuildBirthPanel(canvas);
    Engine::Button& born = Theme::TextButton(
        canvas, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-40, 8}, .Size = {460, 116}},
        Theme::UiText("Text_RodentSelect_Continue"), {.Kind = Theme::ButtonKind::Primary}, "Continue");
    auto& goOn = born.GetNode().Add<ContinueButtonGameObject>();
    goOn.ScreenLayoutGameObject = &layout;
    goOn.BirthPanelGameObject = &birth;
    goOn.Button = &born;
    born.AddListener([&goOn] { goOn.OnClick(); });
    // Pressed by the auto-player after it has picked a rodent, until the birth panel is active.
    born.GetNode().SetTag(AutoPlayers::AutoPlayerGameObject::ContinueTag);
    canvas.AddChild("AutoPlayer").Add<AutoPlayers::RodentSelectAutoPlayerGameObject>();
    // The panel was created before the continue button, so it is moved behind it in sibling order
    // to cover it; the index is simply far above the number of children the canvas has here.
    birth.GetNode().SetSiblingIndex(1000);
}

} // namespace Brindlemoor::GameObjects::RodentTypeSelectScene

namespace Brindlemoor::Scenes {
// Hands over the builder without calling it, under the name by which the scene is registered.
void RegisterRodentTypeSelectScene() {
    Engine::Runtime::Instance().RegisterScene("RodentTypeSelectScene",
                                              GameObjects::RodentTypeSelectScene::BuildRodentTypeSelectScene);
}
} // namespace Brindlemoor::Scenes
