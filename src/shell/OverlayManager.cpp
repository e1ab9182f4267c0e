/*
 * Tracks which panels are open and turns that into the world's pause flag and the engine's time
 * scale. OverlaySwapButtonGameObject changes a panel's visibility through ShowPanelNode and,
 * unless bypassed, reports the same change to OverlayManager, so the two stay in step. The message
 * panel, OverlayPanelGameObject, works apart from that bookkeeping: it is instantiated from a
 * template, which must be registered first, and reached through one shared handle. Its static
 * calls, ShowPanel aside, do nothing while no panel exists.
 */
#include "shell/OverlayManager.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "shell/Theme.h"
#include "simulation/state/GameWorld.h"

#include <algorithm>

namespace Brindlemoor::Managers {
namespace {

Simulation::GameWorld* LoadedWorld() {
    return GameWorldManager::Instance().GameWorld.get();
}

} // namespace

// Both containers are emptied together, because IsTopPanel reads the order while the pause check
// reads the map.
void OverlayManager::Initialize() {
    OpenPanels = {};
    OpenPanelsOrder.clear();
}

void OverlayManager::Clear() {
    Initialize();
}

// A panel that is already open is left alone: it keeps its place in the order and its first pause
// wish.
void OverlayManager::OpenPanel(const Engine::Image* panel, bool pauseGame) {
    // Once a switch has begun no panel opens, and nothing pauses the fade before it ends.
    if (OpenPanels.Contains(panel) || GameObjects::BaseGameObject::IsAnySceneSwitching()) {
        return;
    }
    if (pauseGame) {
        // Without a loaded world nothing is paused here, yet the wish is still recorded below and
        // counts in later ClosePanel calls.
        if (auto* world = LoadedWorld()) {
            world->IsPaused = true;
            Engine::GameClock::Instance().SetTimeScale(0);
        }
    }
    OpenPanels.Insert(panel, pauseGame);
    OpenPanelsOrder.push_back(panel);
}

// Erases the panel before asking AnyPanelWantsPause, so its own wish no longer counts. Say A
// opened with a pause and B without: closing B with unPauseGame leaves the world paused because of
// A, and closing A the same way resumes it. A panel that was not open can still trigger the
// resume.
void OverlayManager::ClosePanel(const Engine::Image* panel, bool unPauseGame) {
    if (OpenPanels.Erase(panel)) {
        std::erase(OpenPanelsOrder, panel);
    }
    if (!unPauseGame || LoadedWorld() == nullptr || AnyPanelWantsPause()) {
        return;
    }
    LoadedWorld()->IsPaused = false;
    Engine::GameClock::Instance().SetTimeScale(1);
}

bool OverlayManager::AnyPanelWantsPause() const {
    return std::any_of(OpenPanels.begin(), OpenPanels.end(), [](const auto& entry) { return entry.second; });
}

// With no panel open everything counts as on top, null included. Once one is open, null never
// does.
bool OverlayManager::IsTopPanel(const Engine::Image* panel) const {
    if (OpenPanelsOrder.empty()) {
        return true;
    }
    if (panel == nullptr) {
        return false;
    }
    return OpenPanelsOrder.back() == panel;
}

} // namespace Brindlemoor::Managers

namespace Brindlemoor::GameObjects {

// Hiding only sets the scale and leaves the node active. Showing also activates a node that was
// switched off, since scale alone would not make it visible.
void ShowPanelNode(Engine::Node& node, bool shown) {
    node.LocalScale = shown ? Engine::Vec2{1, 1} : Engine::Vec2{0, 0};
    if (shown && !node.IsSelfActive()) {
        node.SetActive(true);
    }
}

bool IsPanelNodeShown(const Engine::Node& node) {
    return node.IsActive() && node.LocalScale.X != 0 && node.LocalScale.Y != 0;
}

void OverlaySwapButtonGameObject::OnClick() {
    if (IsAnySceneSwitching()) {
        return;
    }
    const auto* world = Managers::GameWorldManager::Instance().GameWorld.get();
    // A button that would pause does nothing while the world is already paused. To swap panels
    // during a pause, a button therefore needs PauseGameWorld off, and UnPauseGameWorld off too if
    // the pause is to last.
    if (world != nullptr && world->IsPaused && PauseGameWorld) {
        return;
    }
    auto& overlays = Managers::OverlayManager::Instance();
    // Closes before opening, so the new panel ends up last in the order and its pause wish cannot
    // hold back the resume asked for by the close.
    if (OverlayToClose != nullptr) {
        ShowPanelNode(OverlayToClose->GetNode(), false);
        if (!BypassOverlayManager) {
            overlays.ClosePanel(OverlayToClose, UnPauseGameWorld);
        }
    }
    if (OverlayToOpen != nullptr) {
        ShowPanelNode(OverlayToOpen->GetNode(), true);
        if (!BypassOverlayManager) {
            overlays.OpenPanel(OverlayToOpen, PauseGameWorld);
        }
    }
}

Engine::Handle<OverlayPanelGameObject>& OverlayPanelGameObject::Current() {
    static Engine::Handle<OverlayPanelGameObject> panel;
    return panel;
}

// A panel whose destruction has begun counts as absent, so ShowPanel can already create its
// successor.
OverlayPanelGameObject* OverlayPanelGameObject::Panel() {
    OverlayPanelGameObject* panel = Current().Get();
    return panel != nullptr && !panel->IsDestroying() ? panel : nullptr;
}

// The builder must fill in Text and ContinueButton, as ShowPanel uses both without a check.
void OverlayPanelGameObject::RegisterTemplate() {
    Engine::Runtime::Instance().RegisterTemplate("Prefabs/UI/OverlayPanelPrefab", [](Engine::Node& node) {
        node.SetName("OverlayPanel");
        Theme::Place(node, {.Stretch = true});
        auto& shade = node.Add<Engine::Image>();
        shade.Tint = Theme::Colors::Shade;
        Engine::Image& panel = Theme::Panel(node, {.Size = {1100, 520}});
        auto& object = node.Add<OverlayPanelGameObject>();
        object.Text =
            &Theme::Label(panel.GetNode(),
                          {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -50}, .Size = {980, 280}},
                          "", Theme::TextStyle::Body, "Text");
        object.Text->Align = Engine::TextAlign::Centre;
        object.ContinueButton =
            &Theme::TextButton(panel.GetNode(), {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 50}},
                               Theme::UiText("Continue"), {.Kind = Theme::ButtonKind::Primary}, "Continue");
    });
}

// If a panel is already up, only its text changes and the new onHide is not stored; SetOnHide
// replaces the callback of a panel on show.
void OverlayPanelGameObject::ShowPanel(const std::string& text, std::function<void()> onHide) {
    if (Panel() != nullptr) {
        SetText(text);
        return;
    }
    Engine::Scene* scene = Engine::Runtime::Instance().Current();
    auto* canvas = scene == nullptr ? nullptr : scene->FindObjectOfType<Engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    Engine::Node* node =
        Engine::Runtime::Instance().Instantiate("Prefabs/UI/OverlayPanelPrefab", canvas->GetNode());
    auto* panel = node == nullptr ? nullptr : node->Get<OverlayPanelGameObject>();
    if (panel == nullptr) {
        return;
    }
    Current() = panel;
    // The button starts hidden, so the player cannot dismiss the message until
    // ShowContinueButton(true) is called.
    panel->ContinueButton->GetNode().SetActive(false);
    panel->ContinueButton->RemoveListeners();
    panel->ContinueButton->AddListener([] { HidePanel(); });
    panel->Text->Markup = true;
    panel->Text->SetText(Theme::UiText(text));
    panel->OnHide = std::move(onHide);
}

void OverlayPanelGameObject::HidePanel() {
    OverlayPanelGameObject* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    // The callback is moved out and the handle cleared before the call, so onHide may itself call
    // ShowPanel and get a fresh panel instead of changing the text of the one going away.
    auto onHide = std::move(panel->OnHide);
    panel->OnHide = {};
    Current().Reset();
    panel->GetNode().SetActive(false);
    panel->GetNode().Destroy();
    if (onHide) {
        onHide();
    }
}

void OverlayPanelGameObject::SetText(const std::string& text) {
    if (auto* panel = Panel()) {
        panel->Text->SetText(Theme::UiText(text));
    }
}

void OverlayPanelGameObject::ShowContinueButton(bool state) {
    if (auto* panel = Panel()) {
        panel->ContinueButton->GetNode().SetActive(state);
    }
}

void OverlayPanelGameObject::SetOnHide(std::function<void()> onHide) {
    if (auto* panel = Panel()) {
        panel->OnHide = std::move(onHide);
    }
}

// The comparison matters when a new panel was shown before this one was destroyed: the handle then
// points to the newer panel and must stay.
void OverlayPanelGameObject::OnDestroyed() {
    if (Current().Get() == this) {
        Current().Reset();
    }
}

} // namespace Brindlemoor::GameObjects
