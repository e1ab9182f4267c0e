#pragma once
// The help of a screen: a round "?" button in a corner that opens a pausing help layer, which shows
// notes beside the things they explain; the close button takes the help button's place.

#include "shell/Theme.h"

#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Node;
}

namespace Brindlemoor::Scenes {

struct HelpNote {
    // A key of the "UI" table.
    std::string Key;
    Theme::Box Place;
};

// Adds the help button at `button` and the help layer with its notes to the canvas.
void HelpOverlay(Engine::Node& canvas, const Theme::Box& button, const std::vector<HelpNote>& notes);

} // namespace Brindlemoor::Scenes
