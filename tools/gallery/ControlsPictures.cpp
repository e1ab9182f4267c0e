// The keys and controller buttons as the player sees them: the focus and the key hints on the
// options, the controls page for the keyboard and for each kind of controller, and the fight's
// buttons with their keys.

#include "Gallery.h"

#include "end_to_end/Driver.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "shell/VirtualPad.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <memory>
#include <string>

namespace Brindlemoor::Gallery {
namespace {

using Testing::Harness;
using Testing::VirtualPad;

bool ToOptions(Harness& game) {
    if (!Driver::Boot(game) || !Driver::ClickNamed(game, "StartButton") ||
        !Driver::WaitForScene(game, "MainMenuScene")) {
        return false;
    }
    game.Click({-600, 300});
    game.Step(30);
    return Driver::ClickNamed(game, "Options");
}

bool ToControls(Harness& game) {
    return ToOptions(game) && Driver::ClickNamed(game, "ChangeControls");
}

// What a picture needs kept until it is drawn (a plugged-in pad).
using Kept = std::shared_ptr<void>;

void Screen(const std::string& name, const std::function<bool(Harness&, Kept&)>& make) {
    Pictures().push_back(
        {"controls_" + name, Shelf::Screens, [make](Harness& game, const std::filesystem::path& file) {
             Kept kept;
             if (!make(game, kept)) {
                 return false;
             }
             game.Step(20);
             return game.DrawPng(file);
         }});
}

// The controller page with a pad of one kind plugged in, its focus on the attack's row.
void PadPage(const std::string& name, VirtualPad::Model model) {
    Screen("pad_" + name, [model](Harness& game, Kept& kept) {
        if (!ToControls(game)) {
            return false;
        }
        auto pad = std::make_shared<VirtualPad>(game, model);
        if (!pad->IsPlugged() || !Driver::ClickNamed(game, "ControllerTab")) {
            return false;
        }
        pad->Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        pad->Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        kept = pad;
        return true;
    });
}

[[maybe_unused]] const bool Registered = [] {
    // The menu and the naming board with the keys' focus on them.
    Screen("main_menu_keys", [](Harness& game, Kept&) {
        if (!Driver::Boot(game) || !Driver::ClickNamed(game, "StartButton") ||
            !Driver::WaitForScene(game, "MainMenuScene")) {
            return false;
        }
        game.Click({-600, 300});
        game.Step(30);
        game.PressKey(SDLK_DOWN);
        return true;
    });
    Screen("naming_pad", [](Harness& game, Kept& kept) {
        if (!Driver::Boot(game) || !Driver::ClickNamed(game, "StartButton") ||
            !Driver::WaitForScene(game, "MainMenuScene")) {
            return false;
        }
        game.Click({-600, 300});
        game.Step(30);
        if (!Driver::ClickNamed(game, "Play") || !Driver::WaitForScene(game, "SelectSaveGameScene") ||
            !Driver::ClickNamed(game, "Choose") || !Driver::WaitForScene(game, "NameCharacterScene")) {
            return false;
        }
        auto pad = std::make_shared<VirtualPad>(game, VirtualPad::DualShock4);
        pad->Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        pad->Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        pad->Press(SDL_CONTROLLER_BUTTON_A);
        kept = pad;
        return true;
    });
    // The options with the keys' focus on them: the close button shows its key.
    Screen("options_keys", [](Harness& game, Kept&) {
        if (!ToOptions(game)) {
            return false;
        }
        game.PressKey(SDLK_DOWN);
        game.PressKey(SDLK_DOWN);
        return true;
    });
    Screen("keyboard", [](Harness& game, Kept&) {
        if (!ToControls(game)) {
            return false;
        }
        for (int i = 0; i < 6; ++i) {
            game.PressKey(SDLK_DOWN);
        }
        return true;
    });
    Screen("keyboard_listening", [](Harness& game, Kept&) {
        return ToControls(game) && Driver::ClickNamed(game, "KeyboardPage/Row4/Cell");
    });
    PadPage("xbox360", VirtualPad::Xbox360);
    PadPage("xboxone", VirtualPad::XboxOne);
    PadPage("dualshock3", VirtualPad::DualShock3);
    PadPage("dualshock4", VirtualPad::DualShock4);
    PadPage("steam", VirtualPad::Steam);
    PadPage("generic", VirtualPad::Unknown);
    // The fight's buttons with their keys, and with a controller's buttons.
    for (const bool withPad : {false, true}) {
        Screen(withPad ? "fight_pad" : "fight_keys", [withPad](Harness& game, Kept& kept) {
            if (!Driver::Boot(game)) {
                return false;
            }
            // A new mouse on the first quest it is offered.
            auto world =
                std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
            world->CreateNewWorld(0);
            world->Hero->RodentTypeSelected = true;
            world->Hero->CalculateAllStats();
            const auto offered = world->CreatePotentialQuests();
            if (offered.empty()) {
                return false;
            }
            world->ChooseCurrentQuest(offered.front());
            Managers::GameWorldManager::Instance().GameWorld = world;
            Engine::Runtime::Instance().LoadSceneNow("CombatScene");
            if (!Driver::WaitForScene(game, "CombatScene")) {
                return false;
            }
            if (withPad) {
                kept = std::make_shared<VirtualPad>(game, VirtualPad::XboxOne);
            }
            game.Step(60);
            return true;
        });
    }
    return true;
}();

} // namespace
} // namespace Brindlemoor::Gallery
