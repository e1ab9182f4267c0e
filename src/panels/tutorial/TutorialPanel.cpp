/*
 * Takes a tutorial page from its trigger to the last line read. BuildTutorialPanel makes the
 * widgets and links them, and OnCreated then listens to the unseen pages of the current world.
 * Triggered accepts one page at a time, and OpenPanel shows it at once or when the fade-in ends.
 * ShowText and NextText step through the lines until ClosePanel records the page as seen.
 * CurrentTutorialItem ties these steps together: while it is set, waiting or open, other triggers
 * are ignored.
 */
#include "panels/tutorial/TutorialPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/popups/AchievementPopup.h"
#include "persistence/GameWorldManager.h"
#include "rules/TutorialManager.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/input/InputHelper.h"
#include "shell/input/MenuPanel.h"
#include "shell/objects/FadePanelGameObject.h"
#include "simulation/state/GameWorld.h"
#include "translation/TranslationManager.h"

#include <algorithm>

namespace Brindlemoor::GameObjects {
namespace {

using Managers::InputHelper;
using Managers::OverlayManager;
using Simulation::Input::GameAction;

// Null while no world is loaded, so callers check before use.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

bool IsSeen(const Simulation::GameWorld& world, int index) {
    return std::find(world.TutorialsSeen.begin(), world.TutorialsSeen.end(), index) !=
           world.TutorialsSeen.end();
}

// The search goes on behind the inserted text, so a replacement that contains the searched words
// is not replaced again and the loop ends. The searched text must not be empty, as that would be
// found everywhere.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// The actions that read two directions from one axis; their placeholders carry "_0" or "_1".
bool IsTwoDirection(GameAction action) {
    switch (action) {
    case GameAction::MoveHorizontal:
    case GameAction::MoveVertical:
    case GameAction::ScrollTextVertical:
    case GameAction::MoveHorizontalMenu:
    case GameAction::MoveVerticalMenu:
    case GameAction::ScrollTextHorizontal:
        return true;
    default:
        return false;
    }
}

// The page's lines in the current language; none when the tables lack the page.
std::optional<Simulation::TranslationEntry> PageEntry(int index) {
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    // A missing translator or category is passed down as null, so the one check below covers every
    // step. The page's index is its position in Values: index 3 is the fourth record.
    const auto* category = translator == nullptr ? nullptr : translator->FindCategory("TUTORIALS");
    const auto* record = category == nullptr ? nullptr : category->Records.Find("TutorialTexts");
    if (record == nullptr || index < 0 || static_cast<std::size_t>(index) >= record->Values.size()) {
        return std::nullopt;
    }
    return record->Values[static_cast<std::size_t>(index)];
}

} // namespace

std::optional<std::string> TutorialPanelGameObject::PrepareLine(std::string text) {
    auto& input = InputHelper::Instance();
    const std::size_t mark = text.find('#');
    // Exactly two parts: one "#" and no other.
    if (mark != std::string::npos && text.find('#', mark + 1) == std::string::npos) {
        // This view points into the text, so it must not be read again once ReplaceAll has changed
        // it.
        const std::string_view marker = std::string_view(text).substr(0, mark);
        // Everything before the "#" has to be the marker: "KB#Press" becomes "Press", while "Press
        // # now" stays whole, as does "KB#Use #1" with its two signs.
        if (marker == "KB") {
            if (input.GetKeyboardForPlayer(InputHelper::PLAYER_0_ID) == nullptr) {
                return std::nullopt;
            }
            ReplaceAll(text, "KB#", "");
        } else if (marker == "JS") {
            if (input.GetConnectedJoystick(InputHelper::PLAYER_0_ID) == nullptr) {
                return std::nullopt;
            }
            ReplaceAll(text, "JS#", "");
        }
    }
    // Spares lines without placeholders the pass over all actions below.
    if (text.find("@@") == std::string::npos) {
        return text;
    }
    constexpr int Player = InputHelper::PLAYER_0_ID;
    // Placeholders are built from the enum's value names, so renaming a GameAction means changing
    // the texts as well. A placeholder that matches no action stays in the line as written.
    for (const GameAction action : EnumValues<GameAction>()) {
        const std::string name(EnumName(action));
        const int id = Simulation::Input::ActionId(action);
        // These actions are replaced only in the suffixed forms: "_0" asks for the binding with a
        // last argument of false, "_1" with true. A plain "@@Key_MoveVertical@@" would stay as it
        // is.
        if (IsTwoDirection(action)) {
            ReplaceAll(text, "@@Key_" + name + "_0@@", input.GetKeyTextForAction(Player, id, true, false));
            ReplaceAll(text, "@@Key_" + name + "_1@@", input.GetKeyTextForAction(Player, id, true, true));
            ReplaceAll(text, "@@Joy_" + name + "_0@@",
                       input.GetJoystickNameForAction(Player, id, true, false));
            ReplaceAll(text, "@@Joy_" + name + "_1@@",
                       input.GetJoystickNameForAction(Player, id, true, true));
        } else {
            ReplaceAll(text, "@@Key_" + name + "@@", input.GetKeyTextForAction(Player, id, false, false));
            ReplaceAll(text, "@@Joy_" + name + "@@",
                       input.GetJoystickNameForAction(Player, id, false, false));
        }
    }
    return text;
}

void TutorialPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    FadePanel = FadePanelGameObject::FindWholeScreen();
    InputActions = EnumValues<GameAction>();
    if (TutorialPanel != nullptr) {
        TutorialPanel->GetNode().SetActive(false);
    }
    if (NextButton != nullptr) {
        NextButton->SetListener([this] { NextText(); });
    }
    if (TutorialText != nullptr) {
        TutorialText->SetText("");
    }
    // Connected before the pages are hooked below, since one that fires during the hooking may
    // have to wait for this very fade.
    if (FadePanel != nullptr) {
        Subscriptions += FadePanel->FadeInFinished.Connect([this](FadePanelGameObject&) {
            if (CurrentTutorialItem != nullptr) {
                OpenPanel();
            }
        });
    }
    // Without a world the panel exists but listens to no page.
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr) {
        return;
    }
    for (const auto& item : Managers::TutorialManager::Instance().TutorialItems) {
        if (IsSeen(*world, item->Index)) {
            continue;
        }
        Subscriptions +=
            item->Triggered.Connect([this](Simulation::TutorialItem& sender) { Triggered(sender); });
        // The first page fires inside AddEvents, so it may be taken right here.
        item->AddEvents(*world);
    }
}

void TutorialPanelGameObject::OnDestroyed() {
    // Cleared first, so that no trigger reaches this object while the pages are being unhooked.
    Subscriptions.Clear();
    if (Simulation::GameWorld* world = CurrentWorld()) {
        // Goes through all pages, also those OnCreated skipped as seen, so RemoveEvents has to
        // cope with a page that was never hooked.
        for (const auto& item : Managers::TutorialManager::Instance().TutorialItems) {
            item->RemoveEvents(*world);
        }
    }
    // Asks for the panel's own flag, which still tells that a page is open when a parent has
    // already been switched off. The overlay stack must not keep a panel that is going away.
    if (TutorialPanel != nullptr && TutorialPanel->GetNode().IsSelfActive()) {
        OverlayManager::Instance().ClosePanel(TutorialPanel, true);
    }
}

// A trigger that comes while another page waits or is open is dropped, not queued.
void TutorialPanelGameObject::Triggered(Simulation::TutorialItem& item) {
    Simulation::GameWorld* world = CurrentWorld();
    if (world == nullptr || CurrentTutorialItem != nullptr || IsSeen(*world, item.Index)) {
        return;
    }
    item.Shown(*world);
    // Set before the fade is checked: it holds the page until the fade ends and keeps a second one
    // from taking its place.
    CurrentTutorialItem = &item;
    if (FadePanel != nullptr && FadePanel->IsFadingIn) {
        // The fade's end opens the page.
        return;
    }
    OpenPanel();
}

void TutorialPanelGameObject::OpenPanel() {
    if (TutorialPanel == nullptr || CurrentTutorialItem == nullptr) {
        return;
    }
    TutorialPanel->GetNode().SetActive(true);
    OverlayManager::Instance().OpenPanel(TutorialPanel, true);
    // A number far above any real count of siblings, to ask for the last place, which is drawn on
    // top.
    GetNode().SetSiblingIndex(100000);
    if (Menu != nullptr) {
        Menu->SetActive(true);
    }
    CurrentTranslationEntry = PageEntry(CurrentTutorialItem->Index);
    CurrentTextIndex = 0;
    if (!CurrentTranslationEntry || CurrentTranslationEntry->Texts.empty()) {
        // A page without lines has nothing to show.
        ClosePanel();
        return;
    }
    ShowText();
}

void TutorialPanelGameObject::ShowText() {
    if (CurrentTutorialItem == nullptr || !CurrentTranslationEntry) {
        return;
    }
    const auto& texts = CurrentTranslationEntry->Texts;
    if (CurrentTextIndex < 0 || static_cast<std::size_t>(CurrentTextIndex) >= texts.size()) {
        return;
    }
    std::optional<std::string> line = PrepareLine(texts[static_cast<std::size_t>(CurrentTextIndex)]);
    // The line is for a device the player lacks, so go straight on. With a controller only,
    // "KB#A", "JS#B", "C" skips index 0 and shows "B" first. ShowText and NextText call each other
    // here, but the index grows each time, so this ends at a readable line or in ClosePanel.
    if (!line) {
        NextText();
        return;
    }
    if (TutorialText != nullptr) {
        TutorialText->SetText(std::move(*line));
    }
}

void TutorialPanelGameObject::NextText() {
    if (CurrentTutorialItem == nullptr || !CurrentTranslationEntry) {
        return;
    }
    ++CurrentTextIndex;
    if (static_cast<std::size_t>(CurrentTextIndex) < CurrentTranslationEntry->Texts.size()) {
        ShowText();
    } else {
        ClosePanel();
    }
}

// Also reached by a page without lines, which thereby counts as seen. The index is recorded once
// at most, and before the item is let go, as it comes from there. Clearing the item last means
// that a trigger fired during the closing is still ignored.
void TutorialPanelGameObject::ClosePanel() {
    if (TutorialPanel != nullptr) {
        TutorialPanel->GetNode().SetActive(false);
        OverlayManager::Instance().ClosePanel(TutorialPanel, true);
    }
    if (CurrentTutorialItem != nullptr) {
        if (Simulation::GameWorld* world = CurrentWorld();
            world != nullptr && !IsSeen(*world, CurrentTutorialItem->Index)) {
            world->TutorialsSeen.push_back(CurrentTutorialItem->Index);
        }
    }
    CurrentTextIndex = 0;
    CurrentTutorialItem = nullptr;
    CurrentTranslationEntry.reset();
}

// Prepares the current line again from the copied entry, which picks up changed bindings. It moves
// on only if the line's device has gone meanwhile, and does nothing when no page is open.
void TutorialPanelGameObject::DoTranslation() {
    ShowText();
}

void TutorialPanelGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    if (TutorialPanel == nullptr || !TutorialPanel->GetNode().IsActive()) {
        return;
    }
    auto& overlays = OverlayManager::Instance();
    if (overlays.IsTopPanel(TutorialPanel)) {
        return;
    }
    // An achievement's announcement goes first: were the page to take the top back from it, the two
    // would swap places every frame.
    if (!overlays.OpenPanelsOrder.empty() &&
        AchievementPanelGameObject::IsShownAnnouncement(overlays.OpenPanelsOrder.back())) {
        return;
    }
    // Only the place in the overlay stack changes: this is the manager's ClosePanel, not this
    // class's, so the page and its current line are kept.
    overlays.ClosePanel(TutorialPanel, true);
    overlays.OpenPanel(TutorialPanel, true);
    // On top in the drawing too; a shown announcement moves itself back above.
    GetNode().SetSiblingIndex(100000);
}

TutorialPanelGameObject& BuildTutorialPanel(Engine::Node& canvas) {
    // The page lies on a shade, a parchment note low on the screen, with the one way on.
    Engine::Node& holder = canvas.AddChild("Tutorial");
    Theme::Place(holder, {.Stretch = true});
    // Built while inactive, so that every hook finds its links made.
    holder.SetActive(false);
    auto& panel = holder.Add<TutorialPanelGameObject>();

    Engine::Image& shade = Theme::Shade(holder, "TutorialPanel");
    shade.GetNode().Add<OverlayParentGameObject>();
    Engine::Image& note = Theme::ParchmentPanel(
        shade.GetNode(), {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 190}, .Size = {1240, 400}},
        "Note");
    // The text ends 44 + 200 = 244 below the note's top and the button begins at 400 - 36 - 110 =
    // 254, so 10 lie between them.
    Engine::Text& text = Theme::Label(
        note.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -44}, .Size = {1120, 200}},
        "", Theme::TextStyle::InkBody, "TutorialText");
    text.Align = Engine::TextAlign::Left;
    Engine::Button& next = Theme::TextButton(
        note.GetNode(), {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-44, 36}, .Size = {300, 110}},
        Theme::UiText("Text_Tutorial_Next"), {.Kind = Theme::ButtonKind::Primary}, "Next");

    auto& item = next.GetNode().Add<JoystickMenu::MenuPanelItemGameObject>();
    auto& menu = shade.GetNode().Add<JoystickMenu::MenuPanelContainerGameObject>();
    // The button is the menu's single entry, so a controller has just this one to choose.
    menu.MenuObjects = {&item};
    auto& input = shade.GetNode().Add<JoystickMenu::MenuInputGameObject>();
    input.Menu = &menu;
    input.Parent = &shade;

    panel.TutorialPanel = &shade;
    panel.NextButton = &next;
    panel.TutorialText = &text;
    panel.Menu = &menu;
    // Has to stay behind the links above: OnCreated passes over a null link silently, and the
    // button would then get no listener. It also hides the shade again, so only the holder is
    // active afterwards.
    holder.SetActive(true);
    return panel;
}

} // namespace Brindlemoor::GameObjects
