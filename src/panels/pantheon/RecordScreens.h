#pragma once
// The record screens of the phone (bestiary, pantheon, achievements, diary) and the record overlays of
// the fight (tutorial pages, achievement announcements), with what they share.

#include <vector>

namespace Brindlemoor::Engine {
class Node;
}

namespace Brindlemoor::GameObjects::JoystickMenu {
class MenuPanelContainerGameObject;
class MenuPanelItemGameObject;
} // namespace Brindlemoor::GameObjects::JoystickMenu

namespace Brindlemoor::Panels {

// Registers the bestiary, pantheon, achievements and diary screens with the phone.
void RegisterRecordScreens();
// Adds the tutorial panel, the achievement pop-up and the achievement updater to a scene's canvas.
void BuildRecordOverlays(Engine::Node& canvas);

// Whether the node is on screen: active, and neither it nor any node above it scaled to nothing.
[[nodiscard]] bool IsShownOnScreen(const Engine::Node& node);

// Gives a controller menu its items in reading order, `columns` to a row: left and right stay in the
// row, up and down move a whole row. One column makes a plain list.
void SetMenuItems(GameObjects::JoystickMenu::MenuPanelContainerGameObject& menu,
                  const std::vector<GameObjects::JoystickMenu::MenuPanelItemGameObject*>& items,
                  int columns = 1);

} // namespace Brindlemoor::Panels
