#pragma once
// The controller menu of a gear screen: an outline over the selected control, moved by the stick and
// pressed by Confirm. The screens list their controls in reading order; hidden ones drop out when the
// screen calls Refresh.

#include "shell/input/MenuPanel.h"

namespace Brindlemoor::Engine {
class Button;
class Node;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene {

// A grid menu of `columns` columns over every menu item below `screen`.
JoystickMenu::MenuPanelContainerGameObject& GearMenu(Engine::Node& screen, int columns);
// Makes the button an item of the menu at `index` (reading order).
JoystickMenu::MenuPanelItemGameObject& GearMenuItem(Engine::Button& button, int index);
// Lists the active items again, after controls were shown or hidden.
void RefreshGearMenu(const Engine::Node& screen);

} // namespace Brindlemoor::GameObjects::CombatScene
