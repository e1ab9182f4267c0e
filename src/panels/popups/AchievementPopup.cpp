/*
 * Announces reached achievements one at a time in a pop-up that hides by a zero X scale. The
 * manager's Achieved event leads to SetAchievement, which fills in the texts and badge or queues
 * the achievement, and then to Open, which shows the panel and enters it in the overlay stack. The
 * dismiss button calls Close, which brings up the next waiting achievement or starts a short
 * countdown. OnFrame runs that countdown out and keeps the shown pop-up on top. A separate updater
 * calls the manager when the reincarnation history changes.
 */
#include "panels/popups/AchievementPopup.h"

#include "combat_view/hud/HudTextGameObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/achievements/AchievementTexts.h"
#include "rules/AchievementManager.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/input/MenuPanel.h"
#include "simulation/state/Achievement.h"
#include "simulation/state/GameWorld.h"

#include <algorithm>
#include <set>

namespace Brindlemoor::GameObjects {
namespace {

using Managers::OverlayManager;

// The shown pop-ups of the running scenes, so that other panels can let them stay on top.
std::set<const AchievementPanelGameObject*>& LivePanels() {
    // The set owns nothing: OnCreated enters a panel and OnDestroyed must remove it, or a dangling
    // pointer would be read by IsShownAnnouncement.
    static std::set<const AchievementPanelGameObject*> panels;
    return panels;
}

// The shared record behind an announced achievement, so that it outlives a change of the list.
std::shared_ptr<Simulation::Achievement> Shared(Simulation::Achievement* achievement) {
    for (const auto& held : Managers::AchievementManager::Instance().Achievements()) {
        if (held.get() == achievement) {
            return held;
        }
    }
    // An achievement outside the manager's list gets a pointer with an empty owner: it can be read
    // like the others but neither keeps the object alive nor deletes it.
    return {std::shared_ptr<void>{}, achievement};
}

} // namespace

// ---- the updater ----

void AchievementUpdaterGameObject::AddEvents(Simulation::GameWorld& world) {
    WorldSubscriptions += world.ReincarnationHistoryChanged.Connect(
        [this](Simulation::GameWorld& sender) { GameWorld_ValueChanged(sender); });
}

void AchievementUpdaterGameObject::DoUpdate(Simulation::GameWorld& world) {
    Managers::AchievementManager::Instance().UpdateAchievements(world);
}

// ---- the pop-up ----

void AchievementPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    WaitingAchievements.clear();
    LivePanels().insert(this);
    Achieved = Managers::AchievementManager::Instance().Achieved.Connect(
        [this](auto&, const Simulation::AchievementEventArgs& e) {
            if (e.Achievement != nullptr) {
                // The event carries a raw pointer, so it is matched to its shared record before
                // being stored or queued. Open follows even for a queued one, and then does
                // nothing because the pop-up is already shown.
                SetAchievement(Shared(e.Achievement));
                Open();
            }
        });
}

void AchievementPanelGameObject::OnDestroyed() {
    // Disconnected first, so that no announcement reaches a panel being torn down. One destroyed
    // while shown must also leave the overlay stack, which would otherwise still list its image.
    Achieved.Disconnect();
    LivePanels().erase(this);
    if (IsShown()) {
        OverlayManager::Instance().ClosePanel(PanelImage(), true);
    }
}

Engine::Image* AchievementPanelGameObject::PanelImage() const {
    return GetNode().Get<Engine::Image>();
}

bool AchievementPanelGameObject::IsShown() const {
    // The X scale alone is the shown state: the pop-up is built with 0, and Show switches it
    // between 0 and 1 while Y stays as it is.
    return GetNode().LocalScale.X != 0;
}

bool AchievementPanelGameObject::IsShownAnnouncement(const Engine::Image* panel) {
    // LivePanels holds hidden pop-ups as well, so a matching image is not enough and IsShown must
    // hold too.
    return panel != nullptr && std::any_of(LivePanels().begin(), LivePanels().end(), [panel](auto* popup) {
               return popup->PanelImage() == panel && popup->IsShown();
           });
}

void AchievementPanelGameObject::Show(bool shown) {
    Engine::Vec2& scale = GetNode().LocalScale;
    scale.X = shown ? 1.0F : 0.0F;
    if (shown) {
        // Drawn over whatever opened since the canvas was made (the phone moves itself up when it opens).
        GetNode().SetSiblingIndex(100000);
    }
}

void AchievementPanelGameObject::SetAchievement(std::shared_ptr<Simulation::Achievement> achievement) {
    if (achievement == nullptr) {
        return;
    }
    // A current achievement, not IsShown, marks the panel as busy. During the close delay the
    // panel is still shown but has none, so a new achievement is displayed at once instead of
    // queued.
    if (CurrentAchievement != nullptr) {
        WaitingAchievements.push_back(std::move(achievement));
        return;
    }
    // An achievement reached while the panel is about to close keeps it open: without this it would
    // be hidden until the next announcement brought it back.
    CloseCountdown = 0;
    CurrentAchievement = std::move(achievement);
    // Read through the member, because the parameter has just been moved from.
    const Simulation::Achievement& shown = *CurrentAchievement;
    if (NameText != nullptr) {
        NameText->SetText(Panels::AchievementTitle(shown));
    }
    if (DescriptionText != nullptr) {
        DescriptionText->SetText(Panels::AchievementDescription(shown));
    }
    // The badge is two pictures, one over the other, and only the background is tinted.
    const auto [background, foreground] = Panels::AchievementSprites(shown);
    if (BackgroundImage != nullptr) {
        BackgroundImage->Picture = background;
        BackgroundImage->Tint = Panels::AchievementTint(shown);
    }
    if (AchievementImage != nullptr) {
        AchievementImage->Picture = foreground;
    }
}

void AchievementPanelGameObject::Open() {
    // The guard pairs each OpenPanel with one ClosePanel, however many announcements arrive while
    // the pop-up is shown.
    if (!IsShown()) {
        Show(true);
        OverlayManager::Instance().OpenPanel(PanelImage(), true);
        if (Menu != nullptr) {
            Menu->SetActive(true);
        }
    }
}

void AchievementPanelGameObject::Close() {
    // Cleared before the next one is set: with a current achievement still in place,
    // SetAchievement would put the next back at the end of the queue.
    CurrentAchievement.reset();
    if (!WaitingAchievements.empty()) {
        // Taken from the front, so that announcements keep their order: with B and C waiting
        // behind A, dismissing A shows B and leaves C. The panel never closes in between.
        auto next = WaitingAchievements.front();
        WaitingAchievements.erase(WaitingAchievements.begin());
        SetAchievement(std::move(next));
        return;
    }
    // Until OnFrame has counted this down the panel stays shown, and SetAchievement can still call
    // the closing off by setting it to 0.
    CloseCountdown = CloseDelay;
}

void AchievementPanelGameObject::DoActualClose() {
    if (IsShown()) {
        Show(false);
        OverlayManager::Instance().ClosePanel(PanelImage(), true);
    }
}

void AchievementPanelGameObject::OnFrame(const Engine::FrameTime& time) {
    // Zero means that no closing is pending. At 0.016 seconds a frame, the delay of 0.1 has 0.004
    // left after six frames and runs out on the seventh.
    if (CloseCountdown > 0) {
        // Real time: the game's clock stands still while the pop-up pauses it.
        CloseCountdown -= time.UnscaledDelta;
        if (CloseCountdown <= 0) {
            CloseCountdown = 0;
            DoActualClose();
            return;
        }
    }
    auto& overlays = OverlayManager::Instance();
    // Something else has opened above the pop-up. Closing and opening it again renews its place in
    // the stack, and the sibling index renews its place in the drawing order.
    if (IsShown() && !overlays.IsTopPanel(PanelImage())) {
        overlays.ClosePanel(PanelImage(), true);
        overlays.OpenPanel(PanelImage(), true);
        GetNode().SetSiblingIndex(100000);
    }
}

AchievementPanelGameObject& BuildAchievementPopup(Engine::Node& canvas) {
    // A plaque that drops in at the top of the screen, above the fight and its display.
    Engine::Image& plaque = Theme::Panel(
        canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -150}, .Size = {1080, 300}},
        "AchievementPopup");
    Engine::Node& node = plaque.GetNode();
    // Built while inactive, so that every hook finds its links made.
    node.SetActive(false);
    node.Add<OverlayParentGameObject>();
    // Loads the badge sheets before the pop-up first needs them.
    node.Add<CombatScene::AchievementImageGameObject>();

    Engine::Node& badge = Theme::Group(
        node, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {40, 0}, .Size = {220, 220}}, "Badge");
    Engine::Image& background = Theme::Picture(badge, {.Stretch = true}, Engine::Sprite{}, "Background");
    Engine::Image& picture = Theme::Picture(badge, {.Stretch = true}, Engine::Sprite{}, "Picture");

    Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {290, -26}, .Size = {740, 44}},
                 Theme::UiText("Text_Achievement_Reached"), Theme::TextStyle::Subheading, "Heading")
        .Align = Engine::TextAlign::Left;
    Engine::Text& name =
        Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {290, -72}, .Size = {740, 70}}, "",
                     Theme::TextStyle::Heading, "Name");
    name.Align = Engine::TextAlign::Left;
    Engine::Text& description =
        Theme::Label(node, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {290, -146}, .Size = {470, 130}}, "",
                     Theme::TextStyle::Body, "Description");
    description.Align = Engine::TextAlign::Left;
    Engine::Button& close =
        Theme::TextButton(node, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-30, 30}, .Size = {250, 110}},
                          Theme::UiText("Text_Continue"), {.Kind = Theme::ButtonKind::Primary}, "Dismiss");

    auto& panel = node.Add<AchievementPanelGameObject>();
    panel.NameText = &name;
    panel.DescriptionText = &description;
    panel.BackgroundImage = &background;
    panel.AchievementImage = &picture;
    panel.CloseButton = &close;
    close.AddListener([&panel] { panel.Close(); });
    // A controller or the keyboard's confirm dismisses it too.
    auto& item = close.GetNode().Add<JoystickMenu::MenuPanelItemGameObject>();
    auto& menu = node.Add<JoystickMenu::MenuPanelContainerGameObject>();
    menu.MenuObjects = {&item};
    auto& input = node.Add<JoystickMenu::MenuInputGameObject>();
    input.Menu = &menu;
    input.Parent = &plaque;
    panel.Menu = &menu;
    // Hidden by scale before the node is activated, so the pop-up is live but unseen until the
    // first Open.
    node.LocalScale = {0, 1};
    node.SetActive(true);
    return panel;
}

} // namespace Brindlemoor::GameObjects
