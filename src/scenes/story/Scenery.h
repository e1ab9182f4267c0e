#pragma once
// Scenery for the screens outside the fight: a place's baked backdrop layers laid out across the
// canvas as the fight's camera would show them, and rodent figures standing in the interface.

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

// The place's far layers (0 to 2) and its ground, the whole canvas wide; `variant` picks which tile of
// each layer. Returns the group that holds them, first under the parent so that it stays behind.
Engine::Node& SceneryBackdrop(Engine::Node& parent, std::string_view location, int variant = 0);

// A rodent's figure in the interface, its feet at the node's place, `height` canvas units tall.
Engine::Animator& RodentFigure(Engine::Node& parent, Simulation::RodentType rodentType, float height);

// The primary button that leads on to a scene.
Engine::Button& NextSceneButton(Engine::Node& parent, const Theme::Box& box, std::string text,
                                std::string scene);

} // namespace Brindlemoor::GameObjects
