// The strategy screen of the fight's phone, on the phone's glass: a game whose auto-player walks,
// attacks and chooses quests, and the same screen of a hardcore game under its notice.

#include "Gallery.h"

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/strategy/StrategyScreen.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <memory>

namespace Brindlemoor::Gallery {
namespace {

using Simulation::AutoPlayerOption;

// Does the whole job for both pictures below, which differ only in the hardcore flag. Everything
// is set on the world before the scene is built, so the screen opens in its final state.
bool ShowStrategy(Testing::Harness& game, const std::filesystem::path& file, bool hardcore) {
    if (!Driver::Boot(game)) {
        return false;
    }
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    world->IsHardcore = hardcore;
    // Turns on just these four options; the rest stay as CreateNewWorld leaves them, so the screen
    // shows a mixture.
    for (const auto option : {AutoPlayerOption::AutoAttack, AutoPlayerOption::AutoMoveMaze,
                              AutoPlayerOption::AutoSelectQuest, AutoPlayerOption::AutoCompleteQuest}) {
        world->SetAutoPlayerOption(option, true);
    }
    Managers::GameWorldManager::Instance().GameWorld = world;
    // The builder captures nothing, so the world must already be in the manager when the scene
    // loads, and neither the flag nor the file can be used in here.
    Engine::Runtime::Instance().RegisterScene("StrategyGallery", [](Engine::Scene& scene) {
        Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
        // With the aspect ratio released, the backdrop stretches over the whole canvas whatever
        // its own shape.
        Theme::Picture(canvas, {.Stretch = true}, Theme::Sprites::Well(), "Backdrop").PreserveAspect = false;
        // The phone's glass round the screen.
        Engine::Image& phone =
            Theme::Panel(canvas, {.Size = {Panels::ScreenSize.X + 40, Panels::ScreenSize.Y + 40}}, "Phone");
        Panels::BuildStrategyScreen(Theme::Group(phone.GetNode(), {.Size = Panels::ScreenSize}, "Screen"));
    });
    Engine::Runtime::Instance().LoadSceneNow("StrategyGallery");
    game.Step(30);
    // Drawing must come before the reset, since the scene on show was built for this world.
    const bool drawn = game.DrawPng(file);
    Managers::GameWorldManager::Instance().GameWorld.reset();
    return drawn;
}

const Registration Strategy{"strategy_screen", Shelf::Screens,
                            [](Testing::Harness& game, const std::filesystem::path& file) {
                                return ShowStrategy(game, file, false);
                            }};

// The same game with the hardcore flag set, which is what brings up the notice.
const Registration Hardcore{
    "strategy_screen_hardcore", Shelf::Screens,
    [](Testing::Harness& game, const std::filesystem::path& file) { return ShowStrategy(game, file, true); }};

} // namespace
} // namespace Brindlemoor::Gallery
