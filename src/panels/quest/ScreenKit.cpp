#include "panels/quest/ScreenKit.h"

#include "engine/core/Node.h"
#include "engine/ui/Widgets.h"
#include "shell/input/MenuPanel.h"

namespace Brindlemoor::Panels {

QuietBuild::QuietBuild(Engine::Node& screen) : Screen(screen), WasActive(screen.IsSelfActive()) {
    Screen.SetActive(false);
}

QuietBuild::~QuietBuild() {
    Screen.SetActive(WasActive);
}

void ScreenMenu(Engine::Node& node, const std::vector<Engine::Button*>& buttons, bool isRow) {
    using namespace GameObjects::JoystickMenu;
    auto& menu = node.Add<MenuPanelContainerGameObject>();
    for (Engine::Button* button : buttons) {
        menu.MenuObjects.push_back(&button->GetNode().Add<MenuPanelItemGameObject>());
    }
    menu.AreMenuItemsVertical = !isRow;
    node.Add<MenuInputGameObject>().Menu = &menu;
}

} // namespace Brindlemoor::Panels
