// The story screens. Each is a place's backdrop with a parchment that the story's paragraphs fade in
// on, one by one, and the one way on: the opening tale, the king's audience with his portrait and a
// saying, and the ending with the hero's own rodent.

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/faces/FacePanel.h"
#include "panels/faces/FacePanelLayout.h"
#include "persistence/GameWorldManager.h"
#include "scenes/story/RodentKingAutoPlayer.h"
#include "scenes/story/Scenery.h"
#include "scenes/story/StoryScenes.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/widgets/Scenery.h"
#include "simulation/Types.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

namespace Brindlemoor::GameObjects {
namespace {

using Theme::TextStyle;

// A column of paragraph texts on a parchment, for an appearing text to fill.
template <class Texts>
Texts& Paragraphs(Engine::Node& parchment, const Theme::Box& box, int count, float fontSize, float spacing) {
    Engine::Node& column = Theme::Group(parchment, box, "Paragraphs");
    auto& layout = column.Add<Engine::ColumnLayout>();
    layout.ControlWidth = true;
    layout.ControlHeight = true;
    layout.ExpandWidth = true;
    layout.Spacing = spacing;
    // Texts may be any component that offers TextsToAppear, the two colours, AppearDelay and
    // FadeInSpeed. It shares the column's node with the layout.
    auto& texts = column.Add<Texts>();
    for (int i = 0; i < count; ++i) {
        Engine::Text& text = Theme::Label(column, {.Size = {box.Size.X, 60}}, "", TextStyle::InkBody,
                                          "Paragraph" + std::to_string(i));
        text.FontSize = fontSize;
        // Without shrinking, a long paragraph keeps the same letter size as its neighbours.
        text.ShrinkToFit = false;
        // Stored in the order the labels are created, so the list matches the paragraphs from top
        // to bottom. The pointers are borrowed from labels that live under the same column.
        texts.TextsToAppear.push_back(&text);
    }
    // The start colour is the ink itself with zero alpha, so only the opacity differs between
    // start and end and no other tint shows during the fade.
    texts.StartColor = {Theme::Colors::Ink.R, Theme::Colors::Ink.G, Theme::Colors::Ink.B, 0};
    texts.FinalColor = Theme::Colors::Ink;
    texts.AppearDelay = 0.6F;
    texts.FadeInSpeed = 1.2F;
    return texts;
}

// Hangs 40 below the parchment's top and is 90 high, so it ends at 130. The screens with a title
// start their paragraphs at 160, which leaves a gap of 30; a taller title has to move them too.
Engine::Text& Title(Engine::Node& parent, std::string text) {
    Engine::Text& title = Theme::Label(
        parent, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {1100, 90}},
        std::move(text), TextStyle::InkHeading, "Title");
    title.Align = Engine::TextAlign::Centre;
    return title;
}

} // namespace

void BuildFirstStoryScene(Engine::Scene& scene) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    Widgets::Backdrop(canvas, "Forest");
    // Ending above the Continue button, which keeps clear of its corner.
    Engine::Image& scroll = Theme::ParchmentPanel(canvas, {.Offset = {0, 60}, .Size = {1480, 900}}, "Story");
    // The column starts 60 below the top of the 900 high parchment and is 800 high, leaving 40
    // free at the bottom.
    auto& texts = Paragraphs<FirstStoryTextsGameObject>(
        scroll.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -60}, .Size = {1340, 800}},
        6, Theme::Sizes::Body, 18);
    // The texts component is given the button so that it can act on it; the king's and the ending
    // screens keep theirs independent of the paragraphs.
    texts.ContinueButton =
        &NextSceneButton(canvas, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-40, 16}, .Size = {380, 110}},
                         Theme::UiText("Text_Continue"), "ChooseChallengesScene");
}

void BuildKingRodentIntroScene(Engine::Scene& scene) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    Widgets::Backdrop(canvas, "Forest");

    // The king's portrait in a brass frame, with one of his sayings below it.
    Engine::Image& frame = Theme::Panel(
        canvas, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {60, 60}, .Size = {560, 820}},
        "Portrait");
    Engine::Image& well = Theme::Well(
        frame.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {440, 440}},
        "Face");
    auto& face = BuildFacePanel(well.GetNode(), {.Stretch = true, .Inset = 20});
    // The face panel is built first because this component needs a pointer to it.
    frame.GetNode().Add<KingRodentFaceGameObject>().FacePanel = &face;
    // The saying reaches 36 + 280 = 316 above the frame's bottom, while the portrait well ends at
    // 820 - 40 - 440 = 340. Only 24 separates them, so neither can grow much without an overlap.
    Engine::Text& saying = Theme::Label(
        frame.GetNode(), {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 36}, .Size = {480, 280}}, "",
        TextStyle::Body, "Saying");
    saying.Align = Engine::TextAlign::Centre;
    saying.FontSize = Theme::Sizes::Small;
    // The label is created empty and handed to the component on its own node, which is the one to
    // supply the words.
    saying.GetNode().Add<KingRodentTextGameObject>().Text = &saying;

    Engine::Image& letter = Theme::ParchmentPanel(
        canvas, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-60, 60}, .Size = {1160, 820}},
        "Letter");
    Title(letter.GetNode(), Theme::UiText("Text_KingIntro_Title"));
    Paragraphs<KingRodentIntroTextsGamObject>(
        letter.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -160}, .Size = {1040, 600}},
        2, Theme::Sizes::Body, 28);
    // The tag is how RodentKingAutoPlayerGameObject finds this button when the skip option is set.
    // Without it the auto-player would have nothing to press here, so the tag must stay on the
    // button that leads on.
    NextSceneButton(canvas, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-60, 20}, .Size = {480, 110}},
                    Theme::UiText("Text_KingIntro_Continue"), "RodentTypeSelectScene")
        .GetNode()
        .SetTag(AutoPlayers::AutoPlayerGameObject::ContinueTag);
    canvas.AddChild("AutoPlayer").Add<AutoPlayers::RodentKingAutoPlayerGameObject>();
}

void BuildNoMoreVicesScene(Engine::Scene& scene) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    Widgets::Backdrop(canvas, "Forest");
    auto& select = canvas.AddChild("Rodents").Add<EndGameRodentSelectGameObject>();
    Engine::Node& stage = Theme::Group(
        canvas, {.Anchor = {0, 0}, .Pivot = {0.5F, 0}, .Offset = {360, 120}, .Size = {420, 420}}, "Stage");
    // Every rodent gets a figure at the same spot on the stage, where they would overlap. The
    // select component therefore receives a handle on each, filed by type, to tell them apart.
    for (const auto rodent : EnumValues<Simulation::RodentType>()) {
        Engine::Animator& figure = RodentFigure(stage, rodent, 380);
        // RodentFigure returns the animator, not the node that holds the figure, so the holder is
        // reached through the parent. This relies on the animator sitting directly beneath that
        // node; nested deeper, the entry would name an inner node instead.
        select.RodentTypes[rodent] = figure.GetNode().Parent();
    }
    Engine::Image& letter = Theme::ParchmentPanel(
        canvas, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-60, 60}, .Size = {1160, 860}},
        "Letter");
    Title(letter.GetNode(), Theme::UiText("Text_NoMoreVices_Title"));
    Paragraphs<EndGameTextsGameObject>(
        letter.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -160}, .Size = {1040, 660}},
        4, Theme::Sizes::Body, 22);
    NextSceneButton(canvas, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-60, 20}, .Size = {380, 110}},
                    Theme::UiText("Text_Credits_Title"), "CreditsScene");
}

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Scenes {

// Hands over the builder functions without running them. The names are the keys by which scenes
// are asked for, as in the SceneName given to NextSceneButton, so renaming one means changing
// every place that leads to it.
void RegisterStoryScenes() {
    auto& runtime = Engine::Runtime::Instance();
    runtime.RegisterScene("FirstStoryScene", GameObjects::BuildFirstStoryScene);
    runtime.RegisterScene("KingRodentIntroScene", GameObjects::BuildKingRodentIntroScene);
    runtime.RegisterScene("NoMoreVicesScene", GameObjects::BuildNoMoreVicesScene);
}

} // namespace Brindlemoor::Scenes
