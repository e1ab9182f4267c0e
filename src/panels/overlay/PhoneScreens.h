#pragma once
// The screens of the fight's phone overlay. The overlay is a ring of dual screens, each with two tabs;
// every screen's content is built by a function registered here under the screen's name, so that each
// panel's folder stands on its own and the overlay only lists names in ring order.
//
//     void BuildCraftingScreen(Engine::Node& screen);  // fills a node of ScreenSize, anchored at its centre
//     Panels::RegisterPhoneScreen(Panels::PhoneScreen::Crafting, BuildCraftingScreen);

#include "engine/core/Math.h"

#include <array>
#include <string_view>

namespace Brindlemoor::Engine {
class Node;
}

namespace Brindlemoor::Panels {

// The area of one screen inside the phone, in pixels of the 1920 x 1080 canvas.
inline constexpr Engine::Vec2 ScreenSize{1480, 800};

// Every screen, in ring order: the two screens of each dual screen follow each other.
enum class PhoneScreen {
    Crafting,
    Symbols,
    Equipment,
    Relics,
    Skills,
    Stats,
    Quest,
    Challenges,
    Reincarnation,
    KingStory,
    Bestiary,
    Pantheon,
    Achievements,
    Diary,
    Strategy,
    Manual,
    Count
};

inline constexpr int PhoneScreenCount = static_cast<int>(PhoneScreen::Count);

// The translation keys (category "UI") of each screen's tab title, in the order of PhoneScreen.
inline constexpr std::array<std::string_view, PhoneScreenCount> PhoneScreenTabKeys{
    "Tab_Crafting",      "Tab_Symbols",   "Tab_Equipment", "Tab_Relics",
    "Tab_Skills",        "Tab_Stats",     "Tab_Quest",     "Tab_Challenges",
    "Tab_Reincarnation", "Tab_KingStory", "Tab_Bestiary",  "Tab_Pantheon",
    "Tab_Achievements",  "Tab_Diary",     "Tab_Strategy",  "Tab_Manual"};

// Builds a screen's content under `screen`, a node of ScreenSize that the overlay shows and hides.
using ScreenBuilder = void (*)(Engine::Node& screen);

// Registers the builder of a screen; registering again replaces it.
void RegisterPhoneScreen(PhoneScreen which, ScreenBuilder build);
// The registered builder, or nullptr when none is registered.
[[nodiscard]] ScreenBuilder FindPhoneScreen(PhoneScreen which);

} // namespace Brindlemoor::Panels
