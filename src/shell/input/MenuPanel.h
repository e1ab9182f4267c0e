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
class Selectable;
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

// The one focus of a screen for keys and controllers. It gathers every button, toggle and slider
// that can be pressed on the top of the screen (the last open modal panel, else the whole canvas),
// moves the focus to the nearest control in the direction pushed (again and again while held), keeps
// a focused control of a scrolled list in view, draws a clear outline over it, presses it on Confirm
// and goes back on Cancel (the screen's own Cancel widget, else its button named "Back", "Close",
// "No" or "Cancel"). A mouse or a touch hides the outline until the next key. When the focus lands on
// an item of a menu container, the container selects it, so that its select events still run.
// Every scene's canvas has one (Shell::SceneCanvas).
class ScreenFocusGameObject : public BaseGameObject {
public:
    // Seconds a held direction waits before it repeats, and then between repeats.
    float FirstRepeatDelay = 0.4F;
    float RepeatDelay = 0.12F;
    // Only inside panels: the screen itself is played with the same keys (the fight).
    bool OnlyInPanels = false;

    [[nodiscard]] static ScreenFocusGameObject* OfScene();
    // The control the focus is on, and whether the outline shows.
    [[nodiscard]] Engine::Selectable* Focused() const;
    [[nodiscard]] bool IsShown() const { return Shown; }
    // What the focus ranges over now: the top modal node, or the canvas.
    [[nodiscard]] Engine::Node* FocusRoot() const;
    // The controls it can reach now, in reading order (top to bottom, then left to right).
    [[nodiscard]] std::vector<Engine::Selectable*> Controls() const;
    void Focus(Engine::Selectable* control);
    // Moves as a push of that direction would (x right, y up); false when nothing lies that way.
    bool Move(Engine::Vec2 direction);
    // The menu of the panel on top, when that panel drives its own controller menu: the focus then
    // leaves the keys to it. None on the screen itself, whose menus the focus drives.
    [[nodiscard]] const MenuInputGameObject* PanelMenu() const { return LeftTo.Get(); }

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void ShowOutline();
    void HideOutline();
    void ScrollIntoView(Engine::Selectable& control);
    bool GoBack(Engine::Node& root);
    [[nodiscard]] Engine::Selectable* DefaultControl(const std::vector<Engine::Selectable*>& controls) const;

    Engine::Handle<Engine::Selectable> Current;
    Engine::Handle<MenuInputGameObject> LeftTo;
    Engine::Node* Outline = nullptr;
    Engine::Node* LastRoot = nullptr;
    bool Shown = false;
    float RepeatTimer = 0;
    Engine::Vec2 HeldDirection;
    Engine::Vec2 LastMouse;
};

} // namespace Brindlemoor::GameObjects::JoystickMenu
