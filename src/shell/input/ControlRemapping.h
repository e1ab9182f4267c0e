#pragma once
// What a rebinding does to the other bindings of a controller. One element may drive several actions
// when they are never read on the same screen (the pad's bottom button attacks in the fight and
// confirms in the menus). Where two actions share a screen, the element a player gives to one is
// taken from the other, which gets the first one's old element in exchange: a binding is never lost,
// because an action left with nothing could not be rebound from its row.

#include "engine/input/Bindings.h"
#include "shell/input/GameAction.h"

#include <vector>

namespace Brindlemoor::Managers {

// The screens an action is read on, one bit each.
enum class InputScreen : unsigned { Fight = 1, Menus = 2, Naming = 4, Phone = 8 };
[[nodiscard]] unsigned ScreensOf(Simulation::Input::GameAction action);
// The same action, or two actions read on one screen.
[[nodiscard]] bool ShareAScreen(int actionA, int actionB);

// Whether two bindings listen to the same press: the same element, and for an axis an overlapping part.
[[nodiscard]] bool SamePress(const Engine::ElementMap& a, const Engine::ElementMap& b);

// Pairs of bindings of `map` that share a press and a screen (none for the default maps).
[[nodiscard]] std::vector<std::pair<Engine::ElementMap, Engine::ElementMap>>
Conflicts(const Engine::ControllerMap& map);

// After `rebound` took the place of `old` in `map` (where `before` is the map as it was), gives every
// binding that listened to the new press, for an action sharing a screen with it, the old element.
// Bindings the rebinding removed come back with the old element. Returns how many it changed.
int SwapConflicts(Engine::ControllerMap& map, const std::vector<Engine::ElementMap>& before,
                  const Engine::ElementMap& old, const Engine::ElementMap& rebound);

} // namespace Brindlemoor::Managers
