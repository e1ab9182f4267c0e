/*
 * Gives a panel its own controller menu. PanelMenu puts the menu, its outline, its input and a
 * refresher on the screen node, and PanelMenuItem makes a button an entry. Whenever the screen is
 * enabled, the refresher has the menu collect its items again.
 */
#include "panels/powerups/PanelMenu.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "shell/Theme.h"

namespace Brindlemoor::GameObjects::CombatScene {

using JoystickMenu::MenuInputGameObject;
using JoystickMenu::MenuPanelContainerGameObject;
using JoystickMenu::MenuPanelItemGameObject;

namespace {

// Lists the screen's controls each time it is shown, so that the menu holds exactly those in view.
class PanelMenuRefreshGameObject final : public BaseGameObject {
protected:
    void OnEnabled() override { RefreshPanelMenu(GetNode()); }
};

} // namespace

MenuPanelContainerGameObject& PanelMenu(Engine::Node& screen, int columns) {
    auto& menu = screen.Add<MenuPanelContainerGameObject>();
    menu.AllChildrenContainer = &screen;
    // The grid and vertical flags are opposites: 1 column is a plain vertical list, 2 or more a
    // grid.
    menu.IsGridLayout = columns > 1;
    menu.GridColumns = columns;
    menu.AreMenuItemsVertical = columns <= 1;
    Engine::Node& outline = screen.AddChild("Outline");
    auto& image = outline.Add<Engine::Image>();
    image.Picture = Theme::Sprites::Button(Theme::ButtonKind::Quiet);
    image.Kind = Engine::ImageKind::Sliced;
    image.Tint = {1, 0.8F, 0.47F, 0.5F};
    // The outline lies over the selected button and would otherwise take the presses meant for it.
    image.TakesPointer = false;
    Theme::Place(outline, {.Size = {120, 120}});
    menu.SelectedOutline = &image;
    screen.Add<MenuInputGameObject>().Menu = &menu;
    screen.Add<PanelMenuRefreshGameObject>();
    return menu;
}

MenuPanelItemGameObject& PanelMenuItem(Engine::Button& button, int index) {
    auto& item = button.GetNode().Add<MenuPanelItemGameObject>();
    item.Index = index;
    return item;
}

void RefreshPanelMenu(const Engine::Node& screen) {
    // A screen without a menu is left as it is.
    if (auto* menu = screen.Get<MenuPanelContainerGameObject>()) {
        menu->AddAllChildren();
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene
