// The loading screen: the forest at dusk, the game's name, a hero waiting, the loading bar with a
// joke under it, and the start button once everything is ready.

#include "scenes/loading/LoadingScene.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "scenes/loading/AppSceneManagerGameObject.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/widgets/Effects.h"
#include "shell/widgets/Scenery.h"

namespace Brindlemoor::Scenes {
namespace {

using namespace Engine;

// Creates the manager before the widgets it drives, then hands it a pointer to the bar, the start
// button and the problem text as each is built. The manager tests these pointers for null before
// it uses them.
void BuildLoadingScene(Scene& scene) {
    auto kit = Shell::SceneCanvas(scene, {.Background = Color::FromHex("#41506b")});
    Node& canvas = *kit.Canvas;
    Widgets::Backdrop(canvas, "Forest");

    Node& hero = Widgets::HeroFigure(canvas, "Mouse", 300);
    Theme::Place(hero, {.Anchor = {0.5F, 0.5F}, .Offset = {-760, -250}, .Size = {0, 0}});

    Theme::Label(canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -90}, .Size = {1400, 150}},
                 "Brindlemoor", Theme::TextStyle::Title, "Title")
        .Align = TextAlign::Centre;

    auto& manager = canvas.AddChild("AppSceneManager").Add<SceneManagers::AppSceneManagerGameObject>();

    Image& bar = Theme::Panel(
        canvas, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 150}, .Size = {1040, 190}},
        "LoadingPanel");
    Image& well = Theme::Well(
        bar.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -30}, .Size = {960, 44}});
    Node& fillNode = well.GetNode().AddChild("Fill");
    auto& fill = fillNode.Add<Image>();
    Theme::Place(fillNode, {.Stretch = true, .Inset = 6});
    fill.Tint = Theme::Colors::Brass;
    fill.Kind = ImageKind::Filled;
    fill.Fill = FillMethod::Horizontal;
    // The manager fills the bar by its LoadingPercentage over 10, so a figure of 4 fills 0.4 of
    // it.
    fill.SetFillAmount(0);
    fill.TakesPointer = false;
    manager.ProgressBar = &fill;

    Text& joke = Theme::Label(bar.GetNode(),
                              {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 24}, .Size = {960, 90}},
                              "", Theme::TextStyle::Body, "FunnyText");
    joke.Align = TextAlign::Centre;
    joke.VerticalAlign = TextVerticalAlign::Middle;
    // The label starts empty, as the tables are not loaded yet. The manager's SetSoundVolumes
    // later finds this object, sets GoodToGo and asks it for its translation.
    joke.GetNode().Add<GameObjects::FunnyLoadingTextGameObject>();

    Button& start = Theme::TextButton(
        canvas, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 420}, .Size = {460, 120}}, "",
        {.Kind = Theme::ButtonKind::Primary}, "StartButton");
    manager.StartButton = &start;
    // The manager's OnFrame makes the same call on Confirm, a left press or a touch, so this
    // listener is one of several ways to start.
    start.AddListener([&manager] { manager.SwitchScene("MainMenuScene", false); });
    // Its label is written once the tables are loaded, when the button is first shown.
    start.GetNode().Add<GameObjects::TranslatedTextGameObject>().TranslationKey = "Text_Start";

    Image& problem = Theme::ParchmentPanel(
        canvas, {.Anchor = {0.5F, 0.5F}, .Offset = {0, 40}, .Size = {1200, 360}}, "ProblemPanel");
    Text& problemText = Theme::Label(problem.GetNode(), {.Stretch = true, .Inset = 48}, "",
                                     Theme::TextStyle::InkBody, "ProblemText");
    problemText.Align = TextAlign::Centre;
    problemText.VerticalAlign = TextVerticalAlign::Middle;
    // Only the panel is switched off. ShowProblem climbs from the text and activates nodes until
    // it meets one that is active, which brings the panel back.
    problem.GetNode().SetActive(false);
    manager.ProblemText = &problemText;
}

} // namespace

// The builder sits in the unnamed namespace, so this registration is its only way out of the file.
void RegisterLoadingScene() {
    Runtime::Instance().RegisterScene("LoadingScene", BuildLoadingScene);
}

} // namespace Brindlemoor::Scenes
