// The front end's screens from start-up to naming, driven through the real game by real input, each at
// three window sizes: 1920 x 1080, 1280 x 720 and 1024 x 768.

#include "Gallery.h"

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "persistence/GameWorldManager.h"

#include <array>
#include <string>

namespace Brindlemoor::Gallery {
namespace {

using Testing::Harness;

struct Size {
    const char* Name;
    int Width;
    int Height;
};
constexpr std::array Sizes{Size{"1920x1080", 1920, 1080}, Size{"1280x720", 1280, 720},
                           Size{"1024x768", 1024, 768}};

bool ToMainMenu(Harness& game) {
    if (!Driver::Boot(game) || !Driver::ClickNamed(game, "StartButton") ||
        !Driver::WaitForScene(game, "MainMenuScene")) {
        return false;
    }
    // A click ends the intro at once.
    game.Click({-600, 300});
    game.Step(30);
    return true;
}

bool ToSlots(Harness& game) {
    return ToMainMenu(game) && Driver::ClickNamed(game, "Play") &&
           Driver::WaitForScene(game, "SelectSaveGameScene");
}

// A hero named in slot 0, then back on the slot screen, where slot 0 is chosen.
bool ToSlotsWithHero(Harness& game) {
    if (!ToSlots(game) || !Driver::ClickNamed(game, "Choose") ||
        !Driver::WaitForScene(game, "NameCharacterScene")) {
        return false;
    }
    Driver::Type(game, "Whiskerton");
    if (!Driver::ClickNamed(game, "Start")) {
        return false;
    }
    // Once the hero is saved, straight back to the slots (the story that follows has pictures of its own).
    Driver::StepUntil(game, [] {
        return !GameObjects::BackgroundWork::AnyRunning() &&
               Managers::GameWorldManager::Instance().GameWorld != nullptr;
    });
    Engine::Runtime::Instance().LoadSceneNow("SelectSaveGameScene");
    return Driver::WaitForScene(game, "SelectSaveGameScene");
}

void Register(const std::string& name, const std::function<bool(Harness&)>& reach, int settle = 20) {
    for (const auto& size : Sizes) {
        Pictures().push_back({"front_" + name + "_" + size.Name,
                              Shelf::Screens,
                              [reach, settle](Harness& game, const std::filesystem::path& file) {
                                  if (!reach(game)) {
                                      return false;
                                  }
                                  game.Step(settle);
                                  return game.DrawPng(file);
                              },
                              {.Width = size.Width, .Height = size.Height}});
    }
}

[[maybe_unused]] const bool Registered = [] {
    Register("loading", [](Harness& game) { return Driver::Boot(game); });
    Register("main_menu", ToMainMenu, 40);
    Register("main_menu_help",
             [](Harness& game) { return ToMainMenu(game) && Driver::ClickNamed(game, "HelpButton"); });
    Register("options",
             [](Harness& game) { return ToMainMenu(game) && Driver::ClickNamed(game, "Options"); });
    Register("slots", ToSlotsWithHero);
    Register("slot_delete",
             [](Harness& game) { return ToSlotsWithHero(game) && Driver::ClickNamed(game, "Delete"); });
    Register("naming", [](Harness& game) {
        if (!ToSlots(game) || !Driver::ClickNamed(game, "Choose") ||
            !Driver::WaitForScene(game, "NameCharacterScene")) {
            return false;
        }
        Driver::Type(game, "Nibbles");
        return true;
    });
    return true;
}();

} // namespace
} // namespace Brindlemoor::Gallery
