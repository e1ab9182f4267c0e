#pragma once
// What the phone's screens of the quest and the life share in their building.

#include "shell/Theme.h"

#include <vector>

namespace Brindlemoor::Engine {
class Button;
class Node;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Panels {

// Holds a screen inactive while it is built, so that its components wake only once they are wired,
// and gives it back its own state after.
class QuietBuild {
public:
    explicit QuietBuild(Engine::Node& screen);
    ~QuietBuild();
    QuietBuild(const QuietBuild&) = delete;
    QuietBuild& operator=(const QuietBuild&) = delete;

private:
    Engine::Node& Screen;
    bool WasActive;
};

// Makes the buttons selectable by the phone's controller menu.
void MakeSelectable(const std::vector<Engine::Button*>& buttons);

} // namespace Brindlemoor::Panels
