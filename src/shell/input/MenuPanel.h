#pragma once
// Controller menus: the selectable elements of a screen in one ordered list (or grid), one of them
// selected and marked by an outline drawn over it, with links saying where a stick movement leads.
// The container moves the selection on request; MenuInputGameObject feeds it from the menu actions and
// presses the selected element's button on Confirm, so every menu of the game is driven the same way.
//
//     auto& menu = panel.Add<MenuPanelContainerGameObject>();
//     menu.MenuObjects = {&playItem, &optionsItem, &creditsItem};
//     menu.AreMenuItemsVertical = true;
//     panel.Add<MenuInputGameObject>().Menu = &menu;

#include "engine/core/Math.h"
#include "shell/input/GameAction.h"
#include "shell/objects/BaseGameObject.h"
#include "support/Events.h"

#include <vector>

namespace Brindlemoor::Engine {
class Image;
class UiRect;
struct Sprite;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::JoystickMenu {

class MenuPanelItemGameObject : public BaseGameObject {
public:
    bool OverrideSelectColor = false;
    Engine::Color OverriddenSelectColor = Engine::Color::White();
    const Engine::Sprite* OveriddenSelectSprite = nullptr;
    Engine::Vec2 SelectionPadding{24, 24};
    Event<> OnSelect;
    Event<> OnUnselect;
    Event<> OnDecValueHorizontal;
    Event<> OnIncValueHorizontal;
    Engine::Handle<MenuPanelItemGameObject> ItemUp;
    Engine::Handle<MenuPanelItemGameObject> ItemDown;
    Engine::Handle<MenuPanelItemGameObject> ItemRight;
    Engine::Handle<MenuPanelItemGameObject> ItemLeft;
    int JumpLeft = 0;
    int JumpRight = 0;
    int JumpUp = 0;
    int JumpDown = 0;
    bool NoNextItem = false;
    bool NoPreviousItem = false;
    bool OverrideJoystickButton = false;
    bool ShowJoystickButton = false;
    Simulation::Input::GameAction JoystickActionToShow = Simulation::Input::GameAction::Confirm;
    int Index = 0;
};

class MenuPanelContainerGameObject : public BaseGameObject {
public:
    static constexpr float DEAD_ZONE_MAX = 0.75F;

    std::vector<MenuPanelItemGameObject*> MenuObjects;
    Engine::Image* SelectedOutline = nullptr;
    const Engine::Sprite* DefaultSelectSprite = nullptr;
    int SelectedIndex = 0;
    MenuPanelItemGameObject* Selected = nullptr;
    bool DontResizeOverlay = false;
    bool DontHideOverlay = false;
    bool AreMenuItemsVertical = true;
    float DelayBetweenMoves = 0.25F;
    Engine::Node* AllChildrenContainer = nullptr;
    bool IsGridLayout = false;
    int GridColumns = 1;
    int GridRows = 0;
    bool AutoOrder = false;
    float MoveTimer = 0;
    bool IsActive = false;
    Event<Engine::Vec2> IndexScrollChanged;

    void SetSelectedIndex(int index);
    void CheckHorizontal(float horizontal);
    void CheckVertical(float vertical);
    void ScrollSelectedItem(int direction);
    void MoveColumnLeft();
    void MoveColumnRight();
    void MoveRowUp();
    void MoveRowDown();
    void SetActive(bool isActive);
    void AddAllChildren();
    void SetSelectedIndexSlider(Engine::Vec2 scrollVector);
    void InitializeOutline();
    void MoveSelectedOutlineToSelected();

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void Follow(const Engine::Handle<MenuPanelItemGameObject>& link, int jump);
    void HideOutline();
};

// Drives a container from the menu actions of player 0: a pushed stick or arrow moves the selection
// (again every DelayBetweenMoves seconds of real time while held) and Confirm clicks the selected
// element's button. It acts only while its panel is on top and no scene switch is under way.
class MenuInputGameObject : public BaseGameObject {
public:
    MenuPanelContainerGameObject* Menu = nullptr;
    // The panel the menu belongs to; found above the object when not set.
    Engine::Image* Parent = nullptr;
    // The action that clicks the selected element.
    Simulation::Input::GameAction PressAction = Simulation::Input::GameAction::Confirm;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    float RepeatTimer = 0;
};

} // namespace Brindlemoor::GameObjects::JoystickMenu
