#pragma once
// The controls page, opened from the options panel: one row per action the player may rebind, on
// the keyboard page or on the controller page (which opens only while a controller is connected).
// Pressing a row's cell asks for the new key, button or stick direction.

#include "shell/objects/BaseGameObject.h"

namespace Brindlemoor::Engine {
class Image;
class Node;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::GameOptions {

class ControlsPanelGameObject : public BaseGameObject {
public:
    // The panel on the overlay stack, and the two pages of rows.
    Engine::Image* MainPanel = nullptr;
    Engine::Node* KeyboardPage = nullptr;
    Engine::Node* ControllerPage = nullptr;
    // Typing was under way when the page opened, and goes on when it closes.
    bool ResumeTextEntry = false;

    // Makes the scene's controls page if it has none, shows it and puts it on top.
    static void Open();
    // The page of the running scene, or none.
    static ControlsPanelGameObject* Find();
    void ShowPage(bool controller);
    void Close();

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

} // namespace Brindlemoor::GameObjects::GameOptions

namespace Brindlemoor::Scenes {

void RegisterControlsPanel();

} // namespace Brindlemoor::Scenes
