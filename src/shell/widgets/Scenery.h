#pragma once
// Scenery for the menus: a place's backdrop laid across the whole screen, and a hero standing in the
// interface. Neither takes the pointer, so a press on the scenery counts as a press on the screen.

#include <string_view>

namespace Brindlemoor::Engine {
class Node;
class Animator;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Widgets {

// The far layers and the ground of a place ("Forest"), filling the parent from edge to edge.
Engine::Node& Backdrop(Engine::Node& parent, std::string_view place = "Forest");

// A hero puppet of a rodent type ("Mouse") standing with its feet at the node's position, idling;
// `height` is its height in canvas units.
Engine::Node& HeroFigure(Engine::Node& parent, std::string_view rodentType, float height,
                         bool facingRight = true);

} // namespace Brindlemoor::Widgets
