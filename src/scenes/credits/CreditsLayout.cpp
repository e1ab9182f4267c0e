// The credits: the forest, a dark band in the sky where the names scroll up, the hero walking the
// path below, and the way back to the main menu.

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "scenes/credits/CreditsScene.h"
#include "scenes/story/Scenery.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/widgets/Scenery.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

namespace Brindlemoor::GameObjects {
namespace {

using Theme::TextStyle;

// The credits' own text: who made the game and with what.
constexpr const char* CreditsText = "BRINDLEMOOR\n\n"
                                    "A game about small animals, home-made gear and a very big world\n\n\n"
                                    "DESIGN, CODE, ART AND SOUND\n"
                                    "The Brindlemoor team\n\n\n"
                                    "MADE WITH\n"
                                    "SDL2, SDL2_image, SDL2_ttf and SDL2_mixer\n"
                                    "libsigc++, nlohmann/json, pugixml, fmt, zlib and libcurl\n"
                                    "librsvg, abcMIDI, FluidSynth and the FluidR3 sound font\n"
                                    "Ogg Vorbis\n\n\n"
                                    "FONTS\n"
                                    "Vollkorn by Friedrich Althausen\n"
                                    "Andika by SIL International\n\n\n"
                                    "THE KING WISHES TO THANK\n"
                                    "Himself, mostly\n"
                                    "and every rodent who ever got back up\n\n\n"
                                    "THANK YOU FOR PLAYING";

} // namespace

// Children added later are drawn over earlier ones, so the backdrop comes first, then the band
// with its text, the path and the button. The walker and faker nodes only carry behaviour.
void BuildCreditsScene(Engine::Scene& scene) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    Widgets::Backdrop(canvas, "Forest");
    // The names scroll up over a dark band in the middle of the sky, cut to it.
    Engine::Image& band = Theme::Panel(
        canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -30}, .Size = {1240, 660}}, "Band");
    // The clip is a group inside the band, so lines vanish 20 short of the band's edge while the
    // band itself stays whole. Its width is 1240 - 2 * 20 = 1200, which leaves the 1160 wide text
    // 20 to spare on each side.
    Engine::Node& clip = Theme::Group(band.GetNode(), {.Stretch = true, .Inset = 20}, "Clip");
    clip.Add<Engine::ClipArea>();
    // Anchored to the clip's bottom edge by its own top edge: at height 0 the text hangs just
    // below the visible part, and raising it brings the first line in from below.
    Engine::Text& names = Theme::Label(clip, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 1}, .Size = {1160, 2000}},
                                       CreditsText, TextStyle::Body, "Names");
    names.Align = Engine::TextAlign::Centre;
    names.ShrinkToFit = false;
    names.Markup = false;
    // Text shorter than the 2000 high box must begin at the box's top, or the first line would
    // enter late.
    names.VerticalAlign = Engine::TextVerticalAlign::Top;
    // It must sit on the label's own node, because it looks up its text and rectangle there.
    names.GetNode().Add<ScrollingTextGameObject>();

    const auto* world = Managers::GameWorldManager::Instance().GameWorld.get();
    // Read once while the scene is built; without a world or a hero the figure is a mouse.
    const auto rodent =
        world != nullptr && world->Hero ? world->Hero->RodentType : Simulation::RodentType::Mouse;
    Engine::Node& path = Theme::Group(
        canvas, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 40}, .Size = {1920, 300}}, "Path");
    Engine::Animator& figure = RodentFigure(path, rodent, 230);
    // The walker moves and mirrors this parent node, while the animator stays on the figure below
    // it. The parent must have a UiRect, which the next line uses without a check.
    Engine::Node* holder = figure.GetNode().Parent();
    // The height set here lasts, since the walker changes only the horizontal position.
    BaseGameObject::MoveUIElementToScreenPosition(*holder->Get<Engine::UiRect>(), 0, -20);
    figure.SetBool("IsWalking", true);
    auto& walker = canvas.AddChild("Walker").Add<CreditsWalkerGameObject>();
    walker.Figure = holder;
    walker.Animator = &figure;
    // When this node is destroyed it drops the unsaved world, so its lifetime must match the
    // scene's.
    canvas.AddChild("GameFaker").Add<GameFakerGameObject>();

    NextSceneButton(canvas, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-40, 30}, .Size = {340, 110}},
                    Theme::UiText("Text_MainMenu"), "MainMenuScene");
}

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Scenes {
void RegisterCreditsScene() {
    Engine::Runtime::Instance().RegisterScene("CreditsScene", GameObjects::BuildCreditsScene);
}
} // namespace Brindlemoor::Scenes
