#pragma once
// The panels that cover the screen (options, help, tutorial, the fight's panels) are opened and closed
// here. Opening a pausing panel pauses the world and the engine's time; closing one resumes them only
// when no other open panel wants a pause. Widgets that react to keys or controller buttons act only
// while their own panel is on top. A panel is known by its background image.

#include "shell/objects/BaseGameObject.h"
#include "support/OrderedMap.h"
#include "support/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Button;
class Image;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Managers {

class OverlayManager : public Singleton<OverlayManager> {
public:
    // The open panels with their pause wish, and their opening order (the last is on top).
    OrderedMap<const Engine::Image*, bool> OpenPanels;
    std::vector<const Engine::Image*> OpenPanelsOrder;

    void Initialize();
    void OpenPanel(const Engine::Image* panel, bool pauseGame);
    void ClosePanel(const Engine::Image* panel, bool unPauseGame);
    [[nodiscard]] bool IsTopPanel(const Engine::Image* panel) const;
    // Forgets every open panel; the pause state stays as it is.
    void Clear();
    [[nodiscard]] bool AnyPanelWantsPause() const;
};

} // namespace Brindlemoor::Managers

namespace Brindlemoor::GameObjects {

// A button that hides one panel and shows another, through the overlay manager unless bypassed.
class OverlaySwapButtonGameObject : public BaseGameObject {
public:
    Engine::Image* OverlayToClose = nullptr;
    Engine::Image* OverlayToOpen = nullptr;
    bool PauseGameWorld = false;
    bool UnPauseGameWorld = false;
    bool BypassOverlayManager = false;
    void OnClick();
};

// Marks the root object of a panel (the one whose image identifies it).
class OverlayParentGameObject : public BaseGameObject {};

// Shows and hides a panel: scale 1 or scale 0 (hidden, no pointer, still updating).
void ShowPanelNode(Engine::Node& node, bool shown);
[[nodiscard]] bool IsPanelNodeShown(const Engine::Node& node);

// The one message panel: a text with a continue button, from the template
// "Prefabs/UI/OverlayPanelPrefab" (a plum panel; the shell registers it).
class OverlayPanelGameObject : public BaseGameObject {
public:
    Engine::Text* Text = nullptr;
    Engine::Button* ContinueButton = nullptr;
    std::function<void()> OnHide;

    // `text` is a key of the "UI" table.
    static void ShowPanel(const std::string& text, std::function<void()> onHide = {});
    static void HidePanel();
    static void SetText(const std::string& text);
    static void ShowContinueButton(bool state);
    static void SetOnHide(std::function<void()> onHide);
    [[nodiscard]] static OverlayPanelGameObject* Panel();

    // Registers the template of the panel.
    static void RegisterTemplate();

protected:
    void OnDestroyed() override;

private:
    static Engine::Handle<OverlayPanelGameObject>& Current();
};

} // namespace Brindlemoor::GameObjects
