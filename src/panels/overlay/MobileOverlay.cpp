/*
 * Builds and runs the handset overlay: a ring of dual screens, each pairing two screens under two
 * shared tabs, with a slide between neighbours. Opening, tab changes, jumps and finished slides
 * meet in ShowCurrentScreen, which puts one dual screen in place and refreshes titles, tabs and
 * the controller menu. The place is kept in CurrentScreenIndex, one on the container and one on
 * each dual screen, and survives closing. IsSliding locks the ring against tab changes and further
 * slides until the new page arrives. Open and Close keep the OverlayManager in step with the
 * root's active state.
 */
#include "panels/overlay/MobileOverlay.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <string>

namespace Brindlemoor::GameObjects {

namespace {

using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

Engine::UiRect& Rect(const Engine::Component& component) {
    return *component.GetNode().Get<Engine::UiRect>();
}

std::string TabTitle(const std::string& key) {
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    return translator == nullptr ? key : translator->Translate("UI", key, 0, 0);
}

void SetTitle(Engine::Text* text, std::string title) {
    if (text != nullptr) {
        text->SetText(std::move(title));
    }
}

// The phone's keys and controller buttons, taken only while the phone is the panel on top; each press
// is used up, so that it acts on nothing else.
class PhoneShortcutsGameObject final : public BaseGameObject {
public:
    MobileOverlayScreenContainerGameObject* Phone = nullptr;

protected:
    void OnFrame(const Engine::FrameTime& /*time*/) override {
        if (Phone == nullptr || !Phone->IsOpen() || IsAnySceneSwitching() ||
            !Managers::OverlayManager::Instance().IsTopPanel(Phone->Overlay)) {
            return;
        }
        Engine::Player& player = Engine::Input::Instance().GetPlayer();
        if (player.ConsumeButtonDown(ActionId(GameAction::Cancel)) ||
            player.ConsumeButtonDown(ActionId(GameAction::OpenMobileDevice))) {
            Phone->Close();
            return;
        }
        if (player.ConsumeButtonDown(ActionId(GameAction::NextMobileScreen))) {
            Phone->StartSlide(1);
        }
        if (player.ConsumeButtonDown(ActionId(GameAction::PreviousMobileScreen))) {
            Phone->StartSlide(-1);
        }
        if (player.ConsumeButtonDown(ActionId(GameAction::MobileTabRight))) {
            Phone->SwapScreen(1);
        }
        if (player.ConsumeButtonDown(ActionId(GameAction::MobileTabLeft))) {
            Phone->SwapScreen(0);
        }
    }
};

// Opens the phone by the phone action while no panel covers the fight.
class PhoneOpenShortcutGameObject final : public BaseGameObject {
protected:
    void OnFrame(const Engine::FrameTime& /*time*/) override {
        // Found once: a search of the whole scene every frame costs the fight a third of its time.
        if (!Phone) {
            Phone = MobileOverlayScreenContainerGameObject::Find();
        }
        auto* phone = Phone.Get();
        // An open panel of whatever kind holds the shortcut back. Open itself makes no such check,
        // so the phone button is not held back by panels.
        if (phone == nullptr || phone->IsOpen() || IsAnySceneSwitching() ||
            !Managers::OverlayManager::Instance().OpenPanelsOrder.empty()) {
            return;
        }
        if (Engine::Input::Instance().GetPlayer().ConsumeButtonDown(ActionId(GameAction::OpenMobileDevice))) {
            phone->Open();
        }
    }

private:
    Engine::Handle<MobileOverlayScreenContainerGameObject> Phone;
};

// Marks the dot of the dual screen shown.
class PageDotsGameObject final : public BaseGameObject {
public:
    void Setup(MobileOverlayScreenContainerGameObject& phone, std::vector<Engine::Image*> dots) {
        Phone = &phone;
        Dots = std::move(dots);
    }

protected:
    void OnFrame(const Engine::FrameTime& /*time*/) override {
        if (Phone == nullptr) {
            return;
        }
        // During a slide the dot of the page coming in is lit already, though CurrentScreenIndex
        // still names the old one until the slide ends.
        const int shown = Phone->IsSliding ? Phone->NewScreenIndex : Phone->CurrentScreenIndex;
        for (std::size_t i = 0; i < Dots.size(); ++i) {
            const bool current = static_cast<int>(i) == shown;
            Dots[i]->Tint = current ? Theme::Colors::BrassLight : Theme::Colors::PlumLight;
            Dots[i]->GetNode().LocalScale = current ? Engine::Vec2{1.4F, 1.4F} : Engine::Vec2{1, 1};
        }
    }

private:
    MobileOverlayScreenContainerGameObject* Phone = nullptr;
    std::vector<Engine::Image*> Dots;
};

// Straight blend of all four channels: t 0 gives a and 1 gives b, without clamping. The tabs'
// hover colour uses 0.4, so a red of 0.5 against 1 becomes 0.5 + 0.5 * 0.4 = 0.7.
Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

} // namespace

// ---- tabs ----

void MobileTabButtonGameObject::Highlight() {
    // A control with looks is recoloured through them, and only a bare picture through its tint.
    // Hover gets the same colour, so the current tab does not change under the pointer.
    if (auto* button = GetNode().Get<Engine::Selectable>()) {
        button->Looks.Normal = HighlightedColor;
        button->Looks.Hover = HighlightedColor;
        button->ApplyLook();
    } else if (auto* image = GetNode().Get<Engine::Image>()) {
        image->Tint = HighlightedColor;
    }
}

void MobileTabButtonGameObject::Unhighlight() {
    if (auto* button = GetNode().Get<Engine::Selectable>()) {
        button->Looks.Normal = NotHighlightedColor;
        button->Looks.Hover = Mix(NotHighlightedColor, HighlightedColor, 0.4F);
        button->ApplyLook();
    } else if (auto* image = GetNode().Get<Engine::Image>()) {
        image->Tint = NotHighlightedColor;
    }
}

// ---- dual screens ----

void MobileOverlayDualScreenGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    ActiveScreen = Screens[0];
}

void MobileOverlayDualScreenGameObject::ShowScreen(int index) {
    // Out-of-range numbers land on the nearest screen: -1 becomes 0 and 5 becomes 1. That also
    // keeps 1 - i a valid index for the other tab.
    index = std::clamp(index, 0, 1);
    const auto i = static_cast<std::size_t>(index);
    if (Tabs[i] != nullptr) {
        Tabs[i]->Highlight();
    }
    if (Tabs[1 - i] != nullptr) {
        Tabs[1 - i]->Unhighlight();
    }
    for (auto* screen : Screens) {
        if (screen != nullptr) {
            screen->GetNode().SetActive(false);
        }
    }
    if (Screens[i] != nullptr) {
        Screens[i]->GetNode().SetActive(true);
    }
    CurrentScreenIndex = index;
    ActiveScreen = Screens[i];
}

// ---- the ring ----

void MobileOverlayScreenContainerGameObject::OnCreated() {
    // The ring starts at its first dual screen (the member's own start), unless Open asked for
    // another before the phone was ever shown.
    BaseGameObject::OnCreated();
}

void MobileOverlayScreenContainerGameObject::OnEnabled() {
    // Open(which) counts on this: for a closed phone it only stores the place, then activates the
    // root and leaves the drawing to this call.
    ShowCurrentScreen();
}

// Puts the ring at rest on CurrentScreenIndex, dropping a slide in progress: one dual screen is
// centred and active, the rest are hidden, so offsets left by a slide no longer show.
void MobileOverlayScreenContainerGameObject::ShowCurrentScreen() {
    IsSliding = false;
    // The empty case has to leave first: with no dual screens the upper bound below would be -1,
    // under the lower one, which std::clamp does not allow.
    if (DualScreens.empty()) {
        return;
    }
    CurrentScreenIndex = std::clamp(CurrentScreenIndex, 0, static_cast<int>(DualScreens.size()) - 1);
    for (auto* dual : DualScreens) {
        dual->GetNode().SetActive(false);
    }
    MobileOverlayDualScreenGameObject& current = *DualScreens[static_cast<std::size_t>(CurrentScreenIndex)];
    Rect(current).SetAnchoredPosition({0, 0});
    current.GetNode().SetActive(true);
    // The dual screen keeps the screen it showed last.
    current.ShowScreen(current.CurrentScreenIndex);
    SetTitle(TabDisplayText0, TabTitle(current.TabText0));
    SetTitle(TabDisplayText1, TabTitle(current.TabText1));
    if (TabButton0 != nullptr && TabButton1 != nullptr) {
        if (current.CurrentScreenIndex == 1) {
            TabButton1->Highlight();
            TabButton0->Unhighlight();
        } else {
            TabButton0->Highlight();
            TabButton1->Unhighlight();
        }
    }
    RefreshMenu();
}

// direction is 1 for the next dual screen and -1 for the previous. A call during a slide is
// ignored, not queued, and a lone dual screen cannot slide, since it would be both the old and the
// new page.
void MobileOverlayScreenContainerGameObject::StartSlide(int direction) {
    if (IsSliding || DualScreens.size() < 2) {
        return;
    }
    IsSliding = true;
    SlidingOldScreen = DualScreens[static_cast<std::size_t>(CurrentScreenIndex)];
    const int count = static_cast<int>(DualScreens.size());
    NewScreenIndex = direction > 0 ? CurrentScreenIndex + 1 : CurrentScreenIndex - 1;
    // The ring wraps: with eight dual screens, next from 7 gives 8 and so 0, previous from 0 gives
    // -1 and so 7.
    if (NewScreenIndex < 0) {
        NewScreenIndex = count - 1;
    } else if (NewScreenIndex >= count) {
        NewScreenIndex = 0;
    }
    // Pages move against the step: for the next screen the new page starts at +SLIDE_DISTANCE and
    // both travel left, so the sign is -1.
    SlideDirection = -direction;
    SlidingNewScreen = DualScreens[static_cast<std::size_t>(NewScreenIndex)];
    Rect(*SlidingNewScreen).SetAnchoredPosition({direction > 0 ? SLIDE_DISTANCE : -SLIDE_DISTANCE, 0});
    // Both pages are active from here until ShowCurrentScreen hides the old one. ShowScreen also
    // recolours the shared tabs for the page coming in, while the titles stay blank until it
    // arrives.
    SlidingNewScreen->GetNode().SetActive(true);
    SlidingNewScreen->ShowScreen(SlidingNewScreen->CurrentScreenIndex);
    SetTitle(TabDisplayText0, "");
    SetTitle(TabDisplayText1, "");
}

void MobileOverlayScreenContainerGameObject::OnFrame(const Engine::FrameTime& time) {
    if (IsSliding && SlidingOldScreen != nullptr && SlidingNewScreen != nullptr) {
        const float step = time.UnscaledDelta * SlideSpeed * static_cast<float>(SlideDirection);
        for (auto* dual : {SlidingOldScreen, SlidingNewScreen}) {
            auto& rect = Rect(*dual);
            rect.SetAnchoredPosition({rect.AnchoredPosition().X + step, 0});
        }
        const float x = Rect(*SlidingNewScreen).AnchoredPosition().X;
        // The end is noticed by crossing zero, not by reaching it, since a step rarely lands
        // there. From 30 with a step of -50 the page stands at -20, and ShowCurrentScreen puts it
        // back to 0.
        if ((SlideDirection > 0 && x > 0) || (SlideDirection < 0 && x < 0)) {
            CurrentScreenIndex = NewScreenIndex;
            ShowCurrentScreen();
        }
        // The menu stays as it was during a slide; otherwise it would gather the controls of both
        // active pages.
        return;
    }
    // Screens change what can be pressed (a list fills, a sub-panel shows): the menu follows.
    RefreshMenu();
    KeepSelectedInView();
}

void MobileOverlayScreenContainerGameObject::KeepSelectedInView() {
    // Runs every frame outside a slide, so it must leave the list alone unless the menu is active;
    // otherwise a list scrolled by hand would be pulled back to the selected control.
    if (Menu == nullptr || !Menu->IsActive || Menu->Selected == nullptr) {
        return;
    }
    // A control chosen by a controller inside a scrolled list is scrolled into sight.
    Engine::Node& item = Menu->Selected->GetNode();
    auto* view = item.Parent() == nullptr ? nullptr : item.Parent()->FindInAncestors<Engine::ScrollView>();
    auto* rect = item.Get<Engine::UiRect>();
    if (view == nullptr || view->Viewport == nullptr || rect == nullptr) {
        return;
    }
    const Engine::Rect shown = view->Viewport->CanvasBounds();
    const Engine::Rect wanted = rect->CanvasBounds();
    Engine::Vec2 move{};
    // Both rectangles are in canvas units, and the move is just what brings the edge in: a view
    // from 0 to 1000 and a control from 950 to 1050 give 1000 - 1050 = -50.
    if (wanted.X + wanted.Width > shown.X + shown.Width) {
        move.X = (shown.X + shown.Width) - (wanted.X + wanted.Width);
    } else if (wanted.X < shown.X) {
        move.X = shown.X - wanted.X;
    }
    if (wanted.Y + wanted.Height > shown.Y + shown.Height) {
        move.Y = (shown.Y + shown.Height) - (wanted.Y + wanted.Height);
    } else if (wanted.Y < shown.Y) {
        move.Y = shown.Y - wanted.Y;
    }
    if (move.X != 0 || move.Y != 0) {
        view->ScrollBy(move);
    }
}

void MobileOverlayScreenContainerGameObject::ShowOtherTab() {
    if (IsSliding || DualScreens.empty()) {
        return;
    }
    DualScreens[static_cast<std::size_t>(CurrentScreenIndex)]->ShowOtherScreen();
    ShowCurrentScreen();
}

void MobileOverlayScreenContainerGameObject::SwapScreen(int index) {
    if (IsSliding || DualScreens.empty()) {
        return;
    }
    DualScreens[static_cast<std::size_t>(CurrentScreenIndex)]->ShowScreen(index);
    ShowCurrentScreen();
}

bool MobileOverlayScreenContainerGameObject::IsOpen() const {
    // There is no separate flag: the phone is open when its root is active, so activate or hide
    // the root only through Open and Close, or the OverlayManager loses track.
    return Root != nullptr && Root->IsActive();
}

void MobileOverlayScreenContainerGameObject::Open() {
    if (Root == nullptr || IsOpen() || IsAnySceneSwitching()) {
        return;
    }
    Managers::OverlayManager::Instance().OpenPanel(Overlay, true);
    Root->SetActive(true);
    Root->SetSiblingIndex(100000);
}

void MobileOverlayScreenContainerGameObject::Open(Panels::PhoneScreen which) {
    const int index = static_cast<int>(which);
    // Screens are numbered two to a dual screen: number 5 is dual screen 5 / 2 = 2, tab 5 % 2 = 1.
    // Count or a number past the ring just opens the phone where it was left.
    if (which == Panels::PhoneScreen::Count || index / 2 >= static_cast<int>(DualScreens.size())) {
        Open();
        return;
    }
    CurrentScreenIndex = index / 2;
    DualScreens[static_cast<std::size_t>(CurrentScreenIndex)]->CurrentScreenIndex = index % 2;
    // An open phone gets no new OnEnabled, so it is redrawn here; that also breaks off a slide in
    // favour of the wanted screen.
    if (IsOpen()) {
        ShowCurrentScreen();
    } else {
        Open();
    }
}

void MobileOverlayScreenContainerGameObject::Close() {
    if (Root == nullptr || !IsOpen()) {
        return;
    }
    // A slide cut short ends on the screen it was going to.
    if (IsSliding) {
        CurrentScreenIndex = NewScreenIndex;
        IsSliding = false;
    }
    Root->SetActive(false);
    Managers::OverlayManager::Instance().ClosePanel(Overlay, true);
}

void MobileOverlayScreenContainerGameObject::Toggle() {
    IsOpen() ? Close() : Open();
}

Panels::PhoneScreen MobileOverlayScreenContainerGameObject::CurrentScreen() const {
    if (DualScreens.empty()) {
        return Panels::PhoneScreen::Count;
    }
    // During a slide this still names the page being left. Dual screen 2 on its second tab gives 2
    // * 2 + 1 = 5, the reverse of the split in Open.
    const auto* dual = DualScreens[static_cast<std::size_t>(CurrentScreenIndex)];
    return static_cast<Panels::PhoneScreen>(CurrentScreenIndex * 2 + dual->CurrentScreenIndex);
}

MobileOverlayScreenContainerGameObject* MobileOverlayScreenContainerGameObject::Find() {
    Engine::Scene* scene = Engine::Runtime::Instance().Current();
    // The true takes in inactive nodes, without which a closed phone would not be found.
    return scene == nullptr ? nullptr : scene->FindObjectOfType<MobileOverlayScreenContainerGameObject>(true);
}

void MobileOverlayScreenContainerGameObject::RefreshMenu() {
    if (Menu == nullptr || Root == nullptr || !Root->IsActive()) {
        return;
    }
    // Every active control of the phone that belongs to no menu of its own (the crafting machine
    // keeps one while it waits for a choice), in tree order.
    std::vector<JoystickMenu::MenuPanelItemGameObject*> items;
    for (auto* item : Root->FindAllInDescendants<JoystickMenu::MenuPanelItemGameObject>()) {
        const Engine::Node* parent = item->GetNode().Parent();
        auto* owner = parent == nullptr
                          ? nullptr
                          : parent->FindInAncestors<JoystickMenu::MenuPanelContainerGameObject>();
        if (owner == Menu) {
            items.push_back(item);
        }
    }
    // Called every frame outside a slide, so an unchanged list in the same order ends here, and
    // the selection is not touched.
    if (items == MenuSeen) {
        return;
    }
    MenuSeen = items;
    // The selection follows the control, not its number: if C was third of A, B, C and A goes, C
    // is chosen again at index 1. A control no longer listed gives way to the first.
    JoystickMenu::MenuPanelItemGameObject* previous = Menu->Selected;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Index = static_cast<int>(i);
    }
    Menu->MenuObjects = items;
    Menu->Selected = nullptr;
    const auto kept = std::find(items.begin(), items.end(), previous);
    if (!items.empty()) {
        Menu->SetSelectedIndex(kept != items.end() ? static_cast<int>(kept - items.begin()) : 0);
    }
}

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Panels {

namespace {

using GameObjects::MobileOverlayDualScreenGameObject;
using GameObjects::MobileOverlayScreenContainerGameObject;
using GameObjects::MobileOverlayScreenGameObject;
using GameObjects::MobileTabButtonGameObject;

Engine::Sprite PhoneSprite(std::string_view name) {
    return Engine::Assets::Instance().LoadSprite("Images/UI/phone/" + std::string(name));
}

// The phone's size on the 1920 x 1080 canvas: its bezel holds the tabs above the screens, the slide
// arrows at the sides and the page dots below.
constexpr Engine::Vec2 BodySize{1760, 1040};
// Measured down from the phone's top edge. The tabs start 22 below that edge and are 96 high, so
// they end at 118 and leave 10 units above the screens.
constexpr float ScreensTop = -128;

} // namespace

void MakeSelectable(Engine::Node& control) {
    // A second call on the same control adds nothing. The item joins the menu at the next
    // RefreshMenu, in tree order, whatever the order of these calls.
    if (control.Get<GameObjects::JoystickMenu::MenuPanelItemGameObject>() == nullptr) {
        control.Add<GameObjects::JoystickMenu::MenuPanelItemGameObject>();
    }
}

// Puts the closed phone together and hands back its container, which lives in the node tree. The
// tabs come before the dual screens, because each of these copies the two tab pointers.
MobileOverlayScreenContainerGameObject& BuildPhoneOverlay(Engine::Node& canvas) {
    Engine::Node& root = Theme::Group(canvas, {.Stretch = true}, "PhoneOverlay");
    Theme::Shade(root, "PhoneShade");

    Engine::Image& body = Theme::Panel(root, {.Size = BodySize}, "Phone");
    body.Tint = {0.78F, 0.74F, 0.8F, 1};
    Engine::Node& phone = body.GetNode();
    phone.Add<GameObjects::OverlayParentGameObject>();
    auto& container = phone.Add<MobileOverlayScreenContainerGameObject>();
    // Root takes in the shade as well, so hiding it hides everything; Overlay is the handset alone
    // and is what the OverlayManager is given as the panel.
    container.Root = &root;
    container.Overlay = &body;

    // The phone's camera and speaker: it is a handset, held sideways.
    Engine::Image& camera = Theme::Picture(phone, {.Anchor = {0, 0.5F}, .Offset = {34, 0}, .Size = {22, 22}},
                                           Theme::Sprites::Round(), "Camera");
    camera.Tint = {0.2F, 0.25F, 0.32F, 1};
    Engine::Image& speaker = Theme::Well(
        phone, {.Anchor = {1, 0.5F}, .Pivot = {0.5F, 0.5F}, .Offset = {-34, 0}, .Size = {14, 120}},
        "Speaker");
    speaker.TakesPointer = false;

    // The menu of every control, shown by an outline while a controller is connected.
    auto& menu = phone.Add<GameObjects::JoystickMenu::MenuPanelContainerGameObject>();
    menu.AreMenuItemsVertical = true;
    container.Menu = &menu;

    // The tabs of the current dual screen, with the close button beside them.
    std::array<MobileTabButtonGameObject*, 2> tabs{};
    std::array<Engine::Text*, 2> titles{};
    for (int i = 0; i < 2; ++i) {
        Engine::Button& tab =
            Theme::TextButton(phone,
                              {.Anchor = {0.5F, 1},
                               .Pivot = {0.5F, 1},
                               .Offset = {i == 0 ? -300.0F : 300.0F, -22},
                               .Size = {560, 96}},
                              "", {.Kind = Theme::ButtonKind::Primary, .FontSize = Theme::Sizes::Subheading},
                              i == 0 ? "Tab0" : "Tab1");
        auto& highlight = tab.GetNode().Add<MobileTabButtonGameObject>();
        highlight.HighlightedColor = Engine::Color::White();
        highlight.NotHighlightedColor = {0.5F, 0.44F, 0.47F, 1};
        tabs[static_cast<std::size_t>(i)] = &highlight;
        titles[static_cast<std::size_t>(i)] = Theme::ButtonLabel(tab);
        if (titles[static_cast<std::size_t>(i)] != nullptr) {
            titles[static_cast<std::size_t>(i)]->ShrinkToFit = true;
            titles[static_cast<std::size_t>(i)]->MinFontSize = Theme::Sizes::Small;
        }
        // The name container stands for the component itself, not a local of this function, so the
        // capture holds after the build for as long as the phone lives; i ends with the loop and
        // is copied.
        tab.AddListener([&container, i] { container.SwapScreen(i); });
        MakeSelectable(tab.GetNode());
    }
    container.TabButton0 = tabs[0];
    container.TabButton1 = tabs[1];
    container.TabDisplayText0 = titles[0];
    container.TabDisplayText1 = titles[1];

    Engine::Button& close = Theme::IconButton(
        phone, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-40, -22}, .Size = {96, 96}},
        PhoneSprite("close"), {.Kind = Theme::ButtonKind::Secondary, .Sound = Theme::ButtonSound::Cancel},
        "PhoneClose");
    close.AddListener([&container] { container.Close(); });

    // The screens, clipped to the phone's glass so that a sliding page never shows outside it.
    Engine::Image& glass = Theme::Well(phone,
                                       {.Anchor = {0.5F, 1},
                                        .Pivot = {0.5F, 1},
                                        .Offset = {0, ScreensTop + 12},
                                        .Size = {ScreenSize.X + 24, ScreenSize.Y + 24}},
                                       "Glass");
    glass.TakesPointer = false;
    Engine::Node& viewport = Theme::Group(
        phone, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, ScreensTop}, .Size = ScreenSize},
        "Screens");
    viewport.Add<Engine::ClipArea>();

    // The page dots under the glass: which of the eight dual screens is shown.
    Engine::Node& dots = Theme::Group(
        phone, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 26}, .Size = {8 * 40.0F, 24}},
        "PageDots");
    std::vector<Engine::Image*> dotImages;

    // Dual screen d holds screens 2d and 2d + 1: for d = 3 these are 6 and 7. The PhoneScreen
    // values and PhoneScreenTabKeys must keep this order, since Open and CurrentScreen count the
    // same way.
    for (int d = 0; d < PhoneScreenCount / 2; ++d) {
        Engine::Node& dualNode =
            Theme::Group(viewport, {.Size = ScreenSize}, "DualScreen " + std::to_string(d));
        auto& dual = dualNode.Add<MobileOverlayDualScreenGameObject>();
        dual.Tabs = tabs;
        dual.TabText0 = PhoneScreenTabKeys[static_cast<std::size_t>(2 * d)];
        dual.TabText1 = PhoneScreenTabKeys[static_cast<std::size_t>(2 * d + 1)];
        for (int s = 0; s < 2; ++s) {
            const auto which = static_cast<PhoneScreen>(2 * d + s);
            Engine::Node& screenNode = Theme::Group(
                dualNode, {.Size = ScreenSize},
                "Screen " + std::string(PhoneScreenTabKeys[static_cast<std::size_t>(2 * d + s)]));
            auto& screen = screenNode.Add<MobileOverlayScreenGameObject>();
            dual.Screens[static_cast<std::size_t>(s)] = &screen;
            // A screen without a builder stays an empty group, so the numbering of the others does
            // not shift.
            if (ScreenBuilder build = FindPhoneScreen(which)) {
                build(screenNode);
            }
            screenNode.SetActive(s == 0);
        }
        container.DualScreens.push_back(&dual);
        dualNode.SetActive(d == 0);

        // Offsets run from 20 in steps of 40, so the eighth dot is at 300 in a strip 8 * 40 = 320
        // wide; the strip's width does not follow PhoneScreenCount.
        Engine::Image& dot = Theme::Picture(
            dots, {.Anchor = {0, 0.5F}, .Offset = {20 + 40.0F * static_cast<float>(d), 0}, .Size = {18, 18}},
            Theme::Sprites::Round(), "Dot");
        dotImages.push_back(&dot);
    }

    // The slide arrows at the sides of the glass.
    for (int direction : {-1, 1}) {
        Engine::Button& arrow =
            Theme::IconButton(phone,
                              {.Anchor = {direction < 0 ? 0.0F : 1.0F, 0.5F},
                               .Offset = {direction < 0 ? 20.0F : -20.0F, -40},
                               .Size = {100, 100}},
                              PhoneSprite("arrow"), {.Kind = Theme::ButtonKind::Secondary},
                              direction < 0 ? "PhonePrevious" : "PhoneNext");
        // One arrow picture serves both sides; the left one is mirrored by a negative horizontal
        // scale, on the icon only, so the button itself is not flipped.
        if (direction < 0) {
            if (Engine::Node* icon = arrow.GetNode().Find("Icon")) {
                icon->LocalScale = {-1, 1};
            }
        }
        arrow.AddListener([&container, direction] { container.StartSlide(direction); });
        MakeSelectable(arrow.GetNode());
    }
    MakeSelectable(close.GetNode());

    Engine::Node& outline = phone.AddChild("Outline");
    auto& outlineImage = outline.Add<Engine::Image>();
    outlineImage.Picture = Theme::Sprites::Button(Theme::ButtonKind::Quiet);
    outlineImage.Tint = {1, 0.8F, 0.47F, 0.6F};
    outlineImage.TakesPointer = false;
    menu.SelectedOutline = &outlineImage;
    auto& input = phone.Add<GameObjects::JoystickMenu::MenuInputGameObject>();
    input.Menu = &menu;
    input.Parent = &body;
    phone.Add<GameObjects::PhoneShortcutsGameObject>().Phone = &container;
    phone.Add<GameObjects::PageDotsGameObject>().Setup(container, std::move(dotImages));

    // Starts closed. IsOpen reads this state, so a root left active would count as an open phone
    // that the OverlayManager never heard of.
    root.SetActive(false);
    return container;
}

Engine::Button& BuildPhoneButton(Engine::Node& canvas, const Theme::Box& box) {
    Engine::Button& button = Theme::IconButton(canvas, box, PhoneSprite("phone"),
                                               {.Kind = Theme::ButtonKind::Secondary}, "PhoneButton");
    button.AddListener([] {
        // Looked up at each click, so the button can be built before the phone and does nothing
        // where there is none.
        if (auto* phone = MobileOverlayScreenContainerGameObject::Find()) {
            phone->Open();
        }
    });
    // Sits on the button, because the phone's own root is inactive while the phone is closed.
    button.GetNode().Add<GameObjects::PhoneOpenShortcutGameObject>();
    return button;
}

} // namespace Brindlemoor::Panels
