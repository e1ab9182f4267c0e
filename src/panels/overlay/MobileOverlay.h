#pragma once
// The fight's phone: a ring of dual screens over the paused fight. Each dual screen has two screens
// reached by two tabs; the slide arrows (or the shoulder buttons) slide to the next or previous dual
// screen, wrapping round, and the tabs (or the tab actions) switch between its two screens. The phone
// opens through the overlay stack with a pause, from its button on the fight's display, and closes by
// its close button or Cancel. Reopened, it shows the screen it was left on.
//
//     auto& phone = Panels::BuildPhoneOverlay(canvas);   // every registered screen is built inside
//     phone.Open(Panels::PhoneScreen::Quest);            // straight at one screen

#include "engine/core/Math.h"
#include "panels/overlay/PhoneScreens.h"
#include "shell/Theme.h"
#include "shell/input/MenuPanel.h"
#include "shell/objects/BaseGameObject.h"

#include <array>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Button;
class Image;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects {

// A tab's highlight: its own image takes one colour or the other.
class MobileTabButtonGameObject : public BaseGameObject {
public:
    Engine::Color HighlightedColor = Engine::Color::White();
    Engine::Color NotHighlightedColor{0.6F, 0.55F, 0.58F, 1};
    void Highlight();
    void Unhighlight();
};

// One screen of a dual screen: a marker, the node the screen's builder fills.
class MobileOverlayScreenGameObject : public BaseGameObject {};

// One page of the ring with its two screens.
class MobileOverlayDualScreenGameObject : public BaseGameObject {
public:
    std::array<MobileTabButtonGameObject*, 2> Tabs{};
    // Translation keys ("UI") of the two tab titles.
    std::string TabText0;
    std::string TabText1;
    std::array<MobileOverlayScreenGameObject*, 2> Screens{};
    int CurrentScreenIndex = 0;
    MobileOverlayScreenGameObject* ActiveScreen = nullptr;

    void ShowScreen(int index);
    void ShowOtherScreen() { ShowScreen(1 - CurrentScreenIndex); }

protected:
    void OnCreated() override;
};

// The ring and its sliding; also the phone's opening and closing.
class MobileOverlayScreenContainerGameObject : public BaseGameObject {
public:
    // The distance a dual screen starts from the middle when it slides in.
    static constexpr float SLIDE_DISTANCE = 1528;

    std::vector<MobileOverlayDualScreenGameObject*> DualScreens;
    // Pixels a second of unscaled time.
    float SlideSpeed = 4800;
    Engine::Text* TabDisplayText0 = nullptr;
    Engine::Text* TabDisplayText1 = nullptr;
    MobileTabButtonGameObject* TabButton0 = nullptr;
    MobileTabButtonGameObject* TabButton1 = nullptr;
    int CurrentScreenIndex = 0;
    int NewScreenIndex = 0;
    MobileOverlayDualScreenGameObject* SlidingOldScreen = nullptr;
    MobileOverlayDualScreenGameObject* SlidingNewScreen = nullptr;
    int SlideDirection = 0;
    bool IsSliding = false;

    // The phone's body: the image that stands for it on the overlay stack, and the node shown while open.
    Engine::Image* Overlay = nullptr;
    Engine::Node* Root = nullptr;
    // The menu of every control of the phone and of the screen shown, for controllers.
    JoystickMenu::MenuPanelContainerGameObject* Menu = nullptr;

    void StartSlide(int direction);
    void ShowOtherTab();
    void SwapScreen(int index);
    void ShowCurrentScreen();

    // Opens the phone where it was left, or at one screen; pauses the fight.
    void Open();
    void Open(Panels::PhoneScreen which);
    // Closes the phone and gives the pause back.
    void Close();
    void Toggle();
    [[nodiscard]] bool IsOpen() const;
    // The screen shown (when no slide runs).
    [[nodiscard]] Panels::PhoneScreen CurrentScreen() const;
    // The phone of the running scene, or none.
    static MobileOverlayScreenContainerGameObject* Find();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void RefreshMenu();
    void KeepSelectedInView();
    std::vector<JoystickMenu::MenuPanelItemGameObject*> MenuSeen;
};

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Panels {

// Builds the phone, closed, on top of the canvas; every registered screen is built into it.
GameObjects::MobileOverlayScreenContainerGameObject& BuildPhoneOverlay(Engine::Node& canvas);
// The phone's button for the fight's display: it opens the phone, also by the phone action.
Engine::Button& BuildPhoneButton(Engine::Node& canvas, const Theme::Box& box);
// Makes a button of a screen selectable by the phone's controller menu.
void MakeSelectable(Engine::Node& control);

} // namespace Brindlemoor::Panels
