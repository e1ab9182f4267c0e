#pragma once
// What the screens of a life share: rodent figures by type and the button that leads on.

#include "shell/Theme.h"

#include <string>
#include <string_view>

namespace Brindlemoor::Engine {
class Animator;
class Button;
class Node;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
enum class RodentType : int;
}

namespace Brindlemoor::GameObjects {

// A rodent's figure standing in the interface (the shell's hero figure), its feet at the place of
// the node that holds it, `height` canvas units tall; its animator is returned.
Engine::Animator& RodentFigure(Engine::Node& parent, Simulation::RodentType rodentType, float height);

// The primary button that leads on to a scene.
Engine::Button& NextSceneButton(Engine::Node& parent, const Theme::Box& box, std::string text,
                                std::string scene);

} // namespace Brindlemoor::GameObjects
