#pragma once
// The controller menu of a panel of its own (the phone's screens join the phone's menu instead): an
// outline over the selected control, moved by the stick and pressed by Confirm. The panel lists its
// controls in reading order; the menu takes those shown each time the panel is shown.

#include "shell/input/MenuPanel.h"

namespace Brindlemoor::Engine {
class Button;
class Node;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene {

// A menu of `columns` columns (one: a column) over every menu item below `screen`.
JoystickMenu::MenuPanelContainerGameObject& PanelMenu(Engine::Node& screen, int columns);
// Makes the button an item of the menu at `index` (reading order).
JoystickMenu::MenuPanelItemGameObject& PanelMenuItem(Engine::Button& button, int index);
// Lists the active items again, after controls were shown or hidden.
void RefreshPanelMenu(const Engine::Node& screen);

} // namespace Brindlemoor::GameObjects::CombatScene
