/*
 * Moves the selection in menus by keys and controller, in two ways that take turns. A menu
 * container holds an ordered list of items and one selected index, which MenuInputGameObject moves
 * from the menu axes; ScreenFocusGameObject instead works out the next control from the places of
 * the controls on screen. On a frame the screen focus finds the panel on top and leaves it to the
 * panel's own menu input if there is one, else it moves, presses and goes back itself.
 * MenuInputGameObject in turn holds still while a screen focus is in charge. A focus landing on a
 * listed menu item also selects it in its container, so the item's events run either way.
 */
#include "shell/input/MenuPanel.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/input/ControlMapper.h"
#include "shell/input/InputHelper.h"
#include "shell/input/InputHints.h"
#include "shell/widgets/InputWidgets.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Brindlemoor::GameObjects::JoystickMenu {

using Managers::InputHelper;
using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

void MenuPanelContainerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    HideOutline();
}

void MenuPanelContainerGameObject::OnEnabled() {
    HideOutline();
}

void MenuPanelContainerGameObject::HideOutline() {
    // With DontHideOverlay unset, the outline stays off from creation or enabling until SetActive
    // lets InitializeOutline decide anew.
    if (SelectedOutline != nullptr && !DontHideOverlay) {
        SelectedOutline->GetNode().SetActive(false);
    }
}

void MenuPanelContainerGameObject::SetSelectedIndex(int index) {
    const int count = static_cast<int>(MenuObjects.size());
    // An index outside the list changes nothing, and callers lean on that: ScrollSelectedItem may
    // pass -1 or the item count at the ends, and AddAllChildren passes 0 even for an empty list.
    if (index < 0 || index >= count) {
        return;
    }
    // This runs for the item already selected as well, as when SetActive selects the current index
    // again, so handlers must bear an OnUnselect followed at once by OnSelect.
    if (Selected != nullptr) {
        Selected->OnUnselect.Raise();
    }
    SelectedIndex = index;
    Selected = MenuObjects[static_cast<std::size_t>(index)];
    Selected->OnSelect.Raise();
    MoveSelectedOutlineToSelected();
    MoveTimer = DelayBetweenMoves;
    if (IndexScrollChanged.HasHandlers()) {
        // Turns the index into a share of the scroll range. In a grid of 4 columns and 3 rows,
        // index 9 is row 2, so `a` is 2 / 2 = 1 and the handlers get Y = 0, the bottom; index 0
        // gives Y = 1, the top. The max keeps a column count of 0 from dividing by zero.
        const int row = IsGridLayout ? index / std::max(1, GridColumns) : index;
        const int rows = IsGridLayout ? GridRows : count;
        // A single row has nowhere to scroll: it stays at the start.
        const float a = rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) : 0.0F;
        if (IsGridLayout || AreMenuItemsVertical) {
            IndexScrollChanged.Raise({0, 1 - a});
        } else {
            IndexScrollChanged.Raise({a, 0});
        }
    }
}

// Along the menu's direction a push steps through the items, across it follows the column links.
// The value event is raised after the move, so in a horizontal menu the newly selected item hears
// it.
void MenuPanelContainerGameObject::CheckHorizontal(float horizontal) {
    if (horizontal <= -DEAD_ZONE_MAX) {
        AreMenuItemsVertical ? MoveColumnLeft() : ScrollSelectedItem(-1);
        if (Selected != nullptr) {
            Selected->OnDecValueHorizontal.Raise();
        }
    } else if (horizontal >= DEAD_ZONE_MAX) {
        AreMenuItemsVertical ? MoveColumnRight() : ScrollSelectedItem(+1);
        if (Selected != nullptr) {
            Selected->OnIncValueHorizontal.Raise();
        }
    }
}

void MenuPanelContainerGameObject::CheckVertical(float vertical) {
    // The axis is positive upwards while the index grows downwards, hence a push down is negative
    // and scrolls by +1 in a vertical menu.
    if (vertical <= -DEAD_ZONE_MAX) {
        AreMenuItemsVertical ? ScrollSelectedItem(+1) : MoveRowDown();
    } else if (vertical >= DEAD_ZONE_MAX) {
        AreMenuItemsVertical ? ScrollSelectedItem(-1) : MoveRowUp();
    }
}

void MenuPanelContainerGameObject::ScrollSelectedItem(int direction) {
    if (Selected != nullptr) {
        const bool next = direction > 0;
        // The stop flags come before the links, so an item at the edge of a grid holds the
        // selection even if a link is set.
        if (next ? Selected->NoNextItem : Selected->NoPreviousItem) {
            return;
        }
        const auto& link = next ? (AreMenuItemsVertical ? Selected->ItemDown : Selected->ItemRight)
                                : (AreMenuItemsVertical ? Selected->ItemUp : Selected->ItemLeft);
        // A linked item whose Index is -1 is passed over, and the plain step to the neighbouring
        // index below applies instead.
        if (link && link->Index != -1) {
            SetSelectedIndex(link->Index);
            return;
        }
    }
    const int wanted = SelectedIndex + direction;
    const int count = static_cast<int>(MenuObjects.size());
    if (SelectedIndex >= count) {
        SelectedIndex = 0;
    } else if (SelectedIndex < 0) {
        SelectedIndex = count - 1;
    }
    // Past either end the selection stays where it is.
    SetSelectedIndex(wanted);
}

void MenuPanelContainerGameObject::Follow(const Engine::Handle<MenuPanelItemGameObject>& link, int jump) {
    if (Selected == nullptr) {
        return;
    }
    // The link wins over the jump. A jump is a signed distance in the list, such as -4 for one row
    // up in a grid of 4 columns, and 0 means there is no way in that direction; no neighbour is
    // tried then.
    if (link) {
        SetSelectedIndex(link->Index);
    } else if (jump != 0) {
        SetSelectedIndex(Selected->Index + jump);
    }
}

void MenuPanelContainerGameObject::MoveColumnLeft() {
    if (Selected != nullptr) {
        Follow(Selected->ItemLeft, Selected->JumpLeft);
    }
}
void MenuPanelContainerGameObject::MoveColumnRight() {
    if (Selected != nullptr) {
        Follow(Selected->ItemRight, Selected->JumpRight);
    }
}
void MenuPanelContainerGameObject::MoveRowUp() {
    if (Selected != nullptr) {
        Follow(Selected->ItemUp, Selected->JumpUp);
    }
}
void MenuPanelContainerGameObject::MoveRowDown() {
    if (Selected != nullptr) {
        Follow(Selected->ItemDown, Selected->JumpDown);
    }
}

void MenuPanelContainerGameObject::SetActive(bool isActive) {
    // The flag is set first because InitializeOutline reads it. Selecting the current index again
    // raises the item's events and brings the outline to it.
    IsActive = isActive;
    InitializeOutline();
    if (isActive) {
        SetSelectedIndex(SelectedIndex);
    }
}

void MenuPanelContainerGameObject::AddAllChildren() {
    if (AllChildrenContainer == nullptr) {
        return;
    }
    auto items = AllChildrenContainer->FindAllInDescendants<MenuPanelItemGameObject>(true);
    // With AutoOrder the order of the search counts; otherwise the indices set beforehand do, and
    // the stable sort below keeps items with equal ones in the order they were found.
    if (AutoOrder) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i]->Index = static_cast<int>(i);
        }
    }
    std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->Index < b->Index; });
    std::erase_if(items, [](auto* item) { return !item->GetNode().IsActive(); });
    // Index must equal the place in MenuObjects, since links and jumps are followed through it.
    // Once hidden items are gone, 0, 2 and 5 become 0, 1 and 2.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Index = static_cast<int>(i);
    }
    if (IsGridLayout && GridColumns > 0) {
        // Whole rows are counted, which keeps the item lookup below inside the list. With 8 items
        // in 4 columns there are 2 rows, and index 5 is row 1, column 1: JumpUp is -4 and JumpDown
        // 0.
        GridRows = static_cast<int>(items.size()) / GridColumns;
        for (int r = 0; r < GridRows; ++r) {
            for (int c = 0; c < GridColumns; ++c) {
                auto* item = items[static_cast<std::size_t>(r * GridColumns + c)];
                item->NoPreviousItem = c == 0;
                item->NoNextItem = c == GridColumns - 1;
                item->JumpUp = r > 0 ? -GridColumns : 0;
                item->JumpDown = r + 1 < GridRows ? GridColumns : 0;
            }
        }
    }
    MenuPanelItemGameObject* previous = Selected;
    MenuObjects = std::move(items);
    // The old selection is looked for by address, and its Index is read only if it is still
    // listed; otherwise the first item is selected.
    const bool kept = std::find(MenuObjects.begin(), MenuObjects.end(), previous) != MenuObjects.end();
    // Cleared so that the rebuild raises no OnUnselect, and so that an empty list leaves no item
    // selected.
    Selected = nullptr;
    SetSelectedIndex(kept ? previous->Index : 0);
}

void MenuPanelContainerGameObject::SetSelectedIndexSlider(Engine::Vec2 scrollVector) {
    const int count = static_cast<int>(MenuObjects.size());
    if (count == 0) {
        return;
    }
    // The way back from the scroll position that SetSelectedIndex raises, where Y = 1 is the top.
    // With 5 items, Y = 0.5 gives floor(2.5) = 2; Y = 0 gives 5, which the clamp brings down to 4.
    const float fraction = AreMenuItemsVertical || IsGridLayout ? 1 - scrollVector.Y : scrollVector.X;
    const int index =
        std::clamp(static_cast<int>(std::floor(fraction * static_cast<float>(count))), 0, count - 1);
    SetSelectedIndex(index);
}

void MenuPanelContainerGameObject::InitializeOutline() {
    if (SelectedOutline == nullptr) {
        return;
    }
    // The outline needs both a connected controller and an active menu, unless DontHideOverlay
    // keeps it on regardless.
    const bool hide = !DontHideOverlay &&
                      (!InputHelper::Instance().IsJoystickConnected(InputHelper::PLAYER_0_ID) || !IsActive);
    SelectedOutline->GetNode().SetActive(!hide);
}

void MenuPanelContainerGameObject::MoveSelectedOutlineToSelected() {
    if (SelectedOutline == nullptr || Selected == nullptr) {
        return;
    }
    try {
        if (Selected->OveriddenSelectSprite != nullptr) {
            SelectedOutline->Picture = *Selected->OveriddenSelectSprite;
        } else if (DefaultSelectSprite != nullptr) {
            SelectedOutline->Picture = *DefaultSelectSprite;
        }
        if (Selected->OverrideSelectColor) {
            SelectedOutline->Tint = Selected->OverriddenSelectColor;
        }
        auto* itemRect = Selected->GetNode().Get<Engine::UiRect>();
        auto& outline = SelectedOutline->Rectangle();
        if (itemRect == nullptr) {
            return;
        }
        // The outline becomes a child of the item just long enough to be centred on it and sized
        // to it, and then goes back to the container below.
        outline.SetParent(Selected->GetNode(), false);
        outline.SetAnchor({0.5F, 0.5F});
        outline.SetPivot({0.5F, 0.5F});
        outline.SetAnchoredPosition({0, 0});
        if (!DontResizeOverlay) {
            // The item's own scale is multiplied in because the outline's scale is set to 1 below:
            // an item 100 wide at scale 1.2 with a padding of 10 gives 130.
            const Engine::Vec2 scale = Selected->GetNode().LocalScale;
            const Engine::Vec2 size = itemRect->Size();
            outline.SetSizeDelta({Selected->SelectionPadding.X + size.X * scale.X,
                                  Selected->SelectionPadding.Y + size.Y * scale.Y});
        }
        // Back under the container, the outline is not tied to one item, and the high sibling
        // index asks for the last place, where it is drawn over the items.
        outline.SetParent(GetNode(), true);
        SelectedOutline->GetNode().LocalScale = {1, 1};
        SelectedOutline->GetNode().SetSiblingIndex(10000);
    } catch (const std::exception&) {
        // The outline stays where it was.
    }
}

void MenuInputGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // A parent set beforehand is kept. OnFrame acts only while this parent is the top panel of the
    // overlay stack.
    if (Parent == nullptr) {
        Parent = GetFirstOverlayParent();
    }
}

void MenuInputGameObject::OnFrame(const Engine::FrameTime& time) {
    // Unscaled time keeps the pace of repeats when the game's time is slowed or stopped. Counting
    // before the early returns lets the delay run out while the menu is not being driven.
    RepeatTimer = std::max(0.0F, RepeatTimer - time.UnscaledDelta);
    if (Menu == nullptr || IsAnySceneSwitching() ||
        !Managers::OverlayManager::Instance().IsTopPanel(Parent)) {
        return;
    }
    // Where the screen has its one focus, that drives the menu (through its items), unless the menu
    // is the one of the panel on top.
    if (const auto* focus = ScreenFocusGameObject::OfScene();
        focus != nullptr && focus->PanelMenu() != this) {
        return;
    }
    Engine::Player& player = Engine::Input::Instance().GetPlayer();
    const float horizontal = player.GetAxis(ActionId(GameAction::MoveHorizontalMenu));
    const float vertical = player.GetAxis(ActionId(GameAction::MoveVerticalMenu));
    const bool pushed = std::abs(horizontal) >= MenuPanelContainerGameObject::DEAD_ZONE_MAX ||
                        std::abs(vertical) >= MenuPanelContainerGameObject::DEAD_ZONE_MAX;
    // Letting go ends the delay, so the next push acts at once, while a held push acts again after
    // DelayBetweenMoves.
    if (!pushed) {
        RepeatTimer = 0;
    } else if (RepeatTimer <= 0) {
        // The first push only wakes the menu and shows its selection; moving starts with the one
        // after it.
        if (!Menu->IsActive) {
            Menu->SetActive(true);
        } else {
            Menu->CheckHorizontal(horizontal);
            Menu->CheckVertical(vertical);
        }
        RepeatTimer = Menu->DelayBetweenMoves;
    }
    if (Menu->IsActive && Menu->Selected != nullptr && player.GetButtonDown(ActionId(PressAction))) {
        if (auto* button = Menu->Selected->GetNode().Get<Engine::Button>();
            button != nullptr && button->IsInteractable()) {
            // The press is used up before the button runs, so that what the button opens does not
            // find the same press still waiting.
            player.ConsumeButtonDown(ActionId(PressAction));
            button->Invoke();
        }
    }
}

} // namespace Brindlemoor::GameObjects::JoystickMenu

namespace Brindlemoor::GameObjects::JoystickMenu {
namespace {

using Engine::Rect;
using Engine::Selectable;
using Engine::Vec2;

constexpr float DirectionDeadZone = MenuPanelContainerGameObject::DEAD_ZONE_MAX;
// How far the outline stands out around the focused control.
constexpr float OutlinePadding = 14;
// How much a control beside the pushed line counts against it, against one straight ahead.
constexpr float SidewaysWeight = 2.5F;
// A slider moves this share of its range on each push sideways.
constexpr float SliderStep = 0.05F;
// Centres closer than this in height stand in one row of the reading order.
constexpr float RowTolerance = 24;

// A brass ring with a cream inner line, clear in the middle, nine-sliced.
Engine::Sprite MakeFocusRing() {
    constexpr int Size = 96;
    constexpr float Radius = 30;
    auto texture = Engine::Texture::Create(Size, Size);
    const Engine::Color brass = Engine::Color::FromHex("#d9a441");
    const Engine::Color cream = Engine::Color::FromHex("#fff6e0");
    const Engine::Color ink = Engine::Color::FromHex("#2b1d24");
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float half = static_cast<float>(Size) / 2;
            const float px = std::abs(static_cast<float>(x) + 0.5F - half) - (half - Radius);
            const float py = std::abs(static_cast<float>(y) + 0.5F - half) - (half - Radius);
            const float outside = std::hypot(std::max(px, 0.0F), std::max(py, 0.0F));
            // The distance inwards from the edge of a 96-pixel rounded square with corners of
            // radius 30. `px` and `py` are measured from the centre of the corner's arc, 18 from
            // the middle: halfway up the right side at x = 95, `px` is 29.5 and the depth 0.5. The
            // colours below are bands of this depth.
            const float depth = -(outside + std::min(std::max(px, py), 0.0F) - Radius);
            Engine::Color color;
            if (depth < -0.5F || depth > 12.5F) {
                continue;
            }
            if (depth < 2) {
                color = ink;
            } else if (depth < 8) {
                color = brass;
            } else if (depth < 10) {
                color = cream;
            } else {
                color = ink;
                color.A = 0.5F;
            }
            // Smooths both rims over one pixel: at depth 0 the first factor is 0.5, at depth 12
            // the second is.
            color.A *= std::clamp(depth + 0.5F, 0.0F, 1.0F) * std::clamp(12.5F - depth, 0.0F, 1.0F);
            texture->SetPixel(x, y, color);
        }
    }
    Engine::Sprite sprite = Engine::Sprite::Whole(texture, 1);
    // A border of 36 is wider than the corner radius of 30, so the round corners lie wholly in the
    // slices that are not stretched.
    sprite.BorderLeft = sprite.BorderRight = sprite.BorderTop = sprite.BorderBottom = 36;
    return sprite;
}

const Engine::Sprite& FocusRing() {
    // The ring is drawn on the first call and shared by later ones.
    static const Engine::Sprite sprite = MakeFocusRing();
    return sprite;
}

// Shown: active, and no node from here up is squashed to nothing.
bool IsVisible(const Engine::Node& node) {
    if (!node.IsActive()) {
        return false;
    }
    for (const Engine::Node* up = &node; up != nullptr; up = up->Parent()) {
        if (up->LocalScale.X == 0 || up->LocalScale.Y == 0) {
            return false;
        }
    }
    return true;
}

bool CanBePressed(const Selectable& control) {
    const auto* rect = control.GetNode().Get<Engine::UiRect>();
    if (rect == nullptr || !control.IsInteractable() || !IsVisible(control.GetNode())) {
        return false;
    }
    const Rect bounds = rect->CanvasBounds();
    // A control laid out to 1 unit or less in either direction counts as hidden.
    return bounds.Width > 1 && bounds.Height > 1;
}

// A full-screen image that takes the pointer: what a modal panel lays over the screen below it.
bool IsModalShade(const Engine::Node& node, const Rect& screen) {
    const auto* image = node.Get<Engine::Image>();
    const auto* rect = node.Get<Engine::UiRect>();
    if (image == nullptr || rect == nullptr || !image->TakesPointer || image->Tint.A <= 0) {
        return false;
    }
    const Rect bounds = rect->CanvasBounds();
    // One unit of slack on each measure: an image 1919 wide still covers a screen 1920 wide.
    return bounds.Width >= screen.Width - 1 && bounds.Height >= screen.Height - 1;
}

std::vector<Selectable*> PressableUnder(const Engine::Node& root) {
    std::vector<Selectable*> found;
    for (Selectable* control : root.FindAllInDescendants<Selectable>(false)) {
        // These are the kinds that OnFrame can work, buttons and toggles with Confirm and sliders
        // with sideways pushes. Another kind of control would take the focus and then not respond,
        // so a new one needs a branch there too.
        const bool kind = dynamic_cast<Engine::Button*>(control) != nullptr ||
                          dynamic_cast<Engine::Toggle*>(control) != nullptr ||
                          dynamic_cast<Engine::Slider*>(control) != nullptr;
        if (kind && CanBePressed(*control)) {
            found.push_back(control);
        }
    }
    return found;
}

Rect BoundsOf(const Selectable& control) {
    // The node must have a UiRect, as the pointer is not checked. CanBePressed demands one, so
    // controls that come from PressableUnder meet this.
    return control.GetNode().Get<Engine::UiRect>()->CanvasBounds();
}

bool IsPrimary(const Selectable& control) {
    // The theme's primary button is recognised by its texture. The null check keeps an image
    // without a texture from counting as a match.
    const auto* image = control.GetNode().Get<Engine::Image>();
    return image != nullptr && image->Picture.Source != nullptr &&
           image->Picture.Source == Theme::Sprites::Button(Theme::ButtonKind::Primary).Source;
}

Engine::ScrollView* EnclosingScroll(const Engine::Node& node) {
    for (const Engine::Node* up = node.Parent(); up != nullptr; up = up->Parent()) {
        if (auto* view = up->Get<Engine::ScrollView>()) {
            return view;
        }
    }
    return nullptr;
}

// A controller menu of a panel that its own input drives: the one of the panel on top of the
// overlay stack, where a panel holds several.
MenuInputGameObject* DrivenMenu(const Engine::Node& root) {
    MenuInputGameObject* first = nullptr;
    for (auto* input : root.FindAllInDescendants<MenuInputGameObject>(false)) {
        // A menu without items is passed over, which leaves its panel to the screen focus.
        if (input->Menu == nullptr || input->Menu->MenuObjects.empty() || !IsVisible(input->GetNode())) {
            continue;
        }
        if (Managers::OverlayManager::Instance().IsTopPanel(input->Parent)) {
            return input;
        }
        // Kept as the fallback for when no menu here belongs to the top panel of the overlay
        // stack.
        if (first == nullptr) {
            first = input;
        }
    }
    return first;
}

bool HasCancelWidget(const Engine::Node& root) {
    for (auto* widget : root.FindAllInDescendants<DoSomethingOnButtonPressGameObject>(false)) {
        if (widget->InputAction == GameAction::Cancel) {
            return true;
        }
    }
    return false;
}

} // namespace

ScreenFocusGameObject* ScreenFocusGameObject::OfScene() {
    auto* scene = Engine::Runtime::Instance().Current();
    // Null without a current scene or without a focus object in it; MenuInputGameObject then
    // drives its menu unasked.
    return scene == nullptr ? nullptr : scene->FindObjectOfType<ScreenFocusGameObject>(false);
}

void ScreenFocusGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    Engine::Node& outline = GetNode().AddChild("FocusOutline");
    auto& image = outline.Add<Engine::Image>();
    image.Picture = FocusRing();
    image.Kind = Engine::ImageKind::Sliced;
    // The ring lies over the focused control and would otherwise stand between it and the pointer.
    image.TakesPointer = false;
    Theme::Place(outline, {.Size = {100, 100}});
    outline.SetActive(false);
    Outline = &outline;
    // Starts from the present position, so that the first frame does not take it for a mouse
    // movement.
    LastMouse = Engine::Input::Instance().MousePosition();
}

Engine::Selectable* ScreenFocusGameObject::Focused() const {
    return Current.Get();
}

Engine::Node* ScreenFocusGameObject::FocusRoot() const {
    // The root starts as this object's own node and keeps that value when no modal is open;
    // Controls and OnFrame compare against it to tell the two states apart.
    Engine::Node* root = &GetNode();
    const auto* canvas = GetNode().Get<Engine::UiRect>();
    const Rect screen = canvas == nullptr ? Rect{} : canvas->CanvasBounds();
    // The last modal in drawing order is on top.
    const std::function<void(Engine::Node&)> visit = [&](Engine::Node& node) {
        if (!node.IsActive()) {
            return;
        }
        if (&node != &GetNode() && IsModalShade(node, screen) && IsVisible(node)) {
            // A shade holds its panel, or lies under it beside it in one group.
            Engine::Node* group = node.Parent();
            // Three cases: a shade with controls inside is the root itself; a bare shade beside
            // its panel makes their common parent the root; a shade with neither leaves the
            // earlier root. This object's own node is not accepted as the group, since it stands
            // for the whole screen.
            if (!PressableUnder(node).empty()) {
                root = &node;
            } else if (group != nullptr && group != &GetNode() && !PressableUnder(*group).empty()) {
                root = group;
            }
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            visit(node.Child(i));
        }
    };
    visit(GetNode());
    return root;
}

std::vector<Engine::Selectable*> ScreenFocusGameObject::Controls() const {
    Engine::Node* root = FocusRoot();
    // With OnlyInPanels set, the bare screen offers no controls and so gets no focus.
    if (OnlyInPanels && root == &GetNode()) {
        return {};
    }
    auto controls = PressableUnder(*root);
    std::stable_sort(controls.begin(), controls.end(), [](Selectable* a, Selectable* b) {
        const Vec2 ca = BoundsOf(*a).Centre();
        const Vec2 cb = BoundsOf(*b).Centre();
        if (std::abs(ca.Y - cb.Y) > RowTolerance) {
            return ca.Y > cb.Y;
        }
        return ca.X < cb.X;
    });
    return controls;
}

Engine::Selectable* ScreenFocusGameObject::DefaultControl(const std::vector<Selectable*>& controls) const {
    // The first primary button in the given order wins, then the first control. An empty list
    // gives null, which Focus takes as the order to clear the focus.
    for (Selectable* control : controls) {
        if (IsPrimary(*control)) {
            return control;
        }
    }
    return controls.empty() ? nullptr : controls.front();
}

void ScreenFocusGameObject::Focus(Engine::Selectable* control) {
    Current = control;
    if (control == nullptr) {
        HideOutline();
        return;
    }
    // A menu container follows the focus, so that its items' select events run.
    if (auto* item = control->GetNode().Get<MenuPanelItemGameObject>()) {
        if (auto* container = control->GetNode().FindInAncestors<MenuPanelContainerGameObject>()) {
            const auto& items = container->MenuObjects;
            // An item missing from the container's list may carry an index that means another
            // item, so it is not selected. One already selected is left alone, which spares it a
            // second round of events.
            if (std::find(items.begin(), items.end(), item) != items.end() && container->Selected != item) {
                container->SetSelectedIndex(item->Index);
            }
        }
    }
    // Scrolling moves the control, so it has to come before the outline reads the control's
    // bounds.
    ScrollIntoView(*control);
    ShowOutline();
}

bool ScreenFocusGameObject::Move(Engine::Vec2 direction) {
    const auto controls = Controls();
    Selectable* from = Current.Get();
    // Without a valid starting point the push only puts the focus on the default, and the result
    // tells whether there was one.
    if (from == nullptr || std::find(controls.begin(), controls.end(), from) == controls.end()) {
        Focus(DefaultControl(controls));
        return Current.Get() != nullptr;
    }
    const Rect here = BoundsOf(*from);
    const Vec2 origin = here.Centre();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* control : controls) {
        if (control == from) {
            continue;
        }
        const Rect there = BoundsOf(*control);
        // The gap between the edges along the push, and the centres' offset across it.
        float ahead = 0;
        float across = 0;
        if (direction.X > 0) {
            ahead = there.X - here.Right();
            across = std::abs(there.Centre().Y - origin.Y);
        } else if (direction.X < 0) {
            ahead = here.X - there.Right();
            across = std::abs(there.Centre().Y - origin.Y);
        } else if (direction.Y > 0) {
            ahead = there.Y - here.Top();
            across = std::abs(there.Centre().X - origin.X);
        } else {
            ahead = here.Y - there.Top();
            across = std::abs(there.Centre().X - origin.X);
        }
        const Vec2 centreGap = there.Centre() - origin;
        // The distance between the centres in the pushed direction, negative for a control that
        // lies behind.
        const float along = direction.X != 0 ? centreGap.X * direction.X : centreGap.Y * direction.Y;
        // Overlapping edges (rows of a list, cells of a grid) still count when the centre lies ahead.
        if (along <= 1 || ahead < -std::max(here.Width, here.Height)) {
            continue;
        }
        // The lowest score wins. Pushing right, a control with a gap of 40, centres 140 apart and
        // no offset scores 40 + 14 + 0 = 54; one with a gap of 10, centres 110 apart and 30 to the
        // side scores 10 + 11 + 75 = 96 and loses. Edges that overlap count as a gap of 0, and on
        // a tie the earlier control stays.
        const float score = std::max(ahead, 0.0F) + along * 0.1F + across * SidewaysWeight;
        if (best == nullptr || score < bestScore) {
            best = control;
            bestScore = score;
        }
    }
    if (best == nullptr) {
        // Nothing lies that way: down and right go on in reading order, up and left go back.
        const auto at = std::find(controls.begin(), controls.end(), from) - controls.begin();
        const bool forward = direction.X > 0 || direction.Y < 0;
        const auto next = at + (forward ? 1 : -1);
        // At the first or last control there is nowhere left to go: the focus stays, no sound
        // plays and the caller gets false.
        if (next < 0 || next >= static_cast<long>(controls.size())) {
            return false;
        }
        best = controls[static_cast<std::size_t>(next)];
    }
    Theme::PlayUiSound("NameKey");
    Focus(best);
    return true;
}

void ScreenFocusGameObject::ShowOutline() {
    Selectable* control = Current.Get();
    auto* canvas = GetNode().Get<Engine::UiRect>();
    if (control == nullptr || Outline == nullptr || canvas == nullptr) {
        return;
    }
    // Set only after the checks above, so it means that there is a control with an outline around
    // it.
    Shown = true;
    const Rect bounds = BoundsOf(*control);
    const Rect area = canvas->CanvasBounds();
    auto& rect = *Outline->Get<Engine::UiRect>();
    rect.SetAnchor({0.5F, 0.5F});
    rect.SetPivot({0.5F, 0.5F});
    // With anchor and pivot in the middle, the position is the distance between the control's
    // centre and the canvas's. The padding counts on both sides: a control of 200 by 60 gets an
    // outline of 228 by 88.
    rect.SetAnchoredPosition(bounds.Centre() - area.Centre());
    rect.SetSizeDelta({bounds.Width + OutlinePadding * 2, bounds.Height + OutlinePadding * 2});
    Outline->SetActive(true);
    // Asked for on each call, because a panel added since the last one would otherwise be drawn
    // over the outline.
    Outline->SetSiblingIndex(100000);
}

void ScreenFocusGameObject::HideOutline() {
    Shown = false;
    if (Outline != nullptr) {
        Outline->SetActive(false);
    }
}

void ScreenFocusGameObject::ScrollIntoView(Engine::Selectable& control) {
    Engine::ScrollView* view = EnclosingScroll(control.GetNode());
    if (view == nullptr || view->Viewport == nullptr) {
        return;
    }
    const Rect shown = view->Viewport->CanvasBounds();
    const Rect bounds = BoundsOf(control);
    constexpr float Margin = 12;
    // With the view's top at 500 and the control's at 520, the scroll is 500 - 520 - 12 = -32,
    // which puts the control's top at 488, 12 inside. One branch of the pair runs, so a control
    // too tall for the view has its top brought in first.
    if (bounds.Top() + Margin > shown.Top()) {
        view->ScrollBy({0, shown.Top() - bounds.Top() - Margin});
    } else if (bounds.Y - Margin < shown.Y) {
        view->ScrollBy({0, shown.Y - bounds.Y + Margin});
    }
    if (bounds.Right() + Margin > shown.Right()) {
        view->ScrollBy({shown.Right() - bounds.Right() - Margin, 0});
    } else if (bounds.X - Margin < shown.X) {
        view->ScrollBy({shown.X - bounds.X + Margin, 0});
    }
}

bool ScreenFocusGameObject::GoBack(Engine::Node& root) {
    if (HasCancelWidget(root)) {
        return false; // the screen's own widget goes back
    }
    // Going through the pressable controls keeps a hidden or disabled Back button from being
    // invoked. The result tells OnFrame whether the press was used.
    for (Selectable* control : PressableUnder(root)) {
        const std::string& name = control->GetNode().Name();
        auto* button = dynamic_cast<Engine::Button*>(control);
        if (button != nullptr && IsBackButtonName(name)) {
            button->Invoke();
            return true;
        }
    }
    return false;
}

void ScreenFocusGameObject::OnFrame(const Engine::FrameTime& time) {
    auto& input = Engine::Input::Instance();
    Engine::Player& player = input.GetPlayer();
    // A mouse or a finger points for itself: the outline waits for the next key.
    const Vec2 mouse = input.MousePosition();
    if (mouse != LastMouse || input.MouseHeld(Engine::MouseElement::Left) || !input.Touches().empty()) {
        LastMouse = mouse;
        // The outline goes but Current stays, so the next push shows it on the same control again.
        HideOutline();
    }
    // While the control mapper listens for a key, that key must not move the focus or press
    // something as well.
    if (IsAnySceneSwitching() || GameOptions::ControlMapperGameObject::AnyListening()) {
        return;
    }
    Engine::Node* root = FocusRoot();
    LeftTo = root == &GetNode() ? nullptr : DrivenMenu(*root);
    if (LeftTo) {
        HideOutline();
        // Remembering this root makes the return to the screen below count as a change, so the
        // focus starts there on its default.
        LastRoot = root;
        Current.Reset();
        return;
    }
    if (root != LastRoot) {
        // A panel opened or closed: the focus starts again on its default, and what came with the
        // panel shows its keys.
        LastRoot = root;
        Current.Reset();
        AddInputHints(GetNode());
    }
    const auto controls = Controls();
    Selectable* current = Current.Get();
    // The control may have been hidden, disabled or covered by a panel since the last frame;
    // dropping it keeps Confirm from pressing it.
    if (current != nullptr && std::find(controls.begin(), controls.end(), current) == controls.end()) {
        Current.Reset();
        current = nullptr;
    }
    if (Shown && current == nullptr) {
        Focus(DefaultControl(controls));
    } else if (Shown) {
        ShowOutline(); // the control may have moved
    }

    const float horizontal = player.GetAxis(ActionId(GameAction::MoveHorizontalMenu));
    const float vertical = player.GetAxis(ActionId(GameAction::MoveVerticalMenu));
    Vec2 direction;
    // One axis counts at a time, the stronger one, and a tie goes to the horizontal. This keeps a
    // slanted push from moving both ways.
    if (std::abs(horizontal) >= DirectionDeadZone && std::abs(horizontal) >= std::abs(vertical)) {
        direction = {horizontal > 0 ? 1.0F : -1.0F, 0};
    } else if (std::abs(vertical) >= DirectionDeadZone) {
        direction = {0, vertical > 0 ? 1.0F : -1.0F};
    }
    if (controls.empty()) {
        HeldDirection = direction;
        return;
    }
    RepeatTimer = std::max(0.0F, RepeatTimer - time.UnscaledDelta);
    // A changed direction acts at once and then waits FirstRepeatDelay; a held one repeats after
    // RepeatDelay. Letting go sets the held direction to zero, so pushing the same way again is
    // fresh.
    const bool fresh = direction != HeldDirection;
    HeldDirection = direction;
    if (direction != Vec2{} && (fresh || RepeatTimer <= 0)) {
        RepeatTimer = fresh ? FirstRepeatDelay : RepeatDelay;
        if (!Shown) {
            // The first push shows where the focus is.
            Focus(current != nullptr ? current : DefaultControl(controls));
        } else if (auto* slider = dynamic_cast<Engine::Slider*>(current);
                   slider != nullptr && direction.X != 0) {
            // On a slider, sideways pushes change the value and do not move the focus, which
            // leaves up and down as the ways off it. A range of 0 to 10 moves by 0.5 a push.
            const float range = slider->MaxValue() - slider->MinValue();
            slider->SetValue(slider->Value() + direction.X * SliderStep * range);
        } else {
            Move(direction);
        }
    }

    if (player.GetButtonDown(ActionId(GameAction::Confirm))) {
        if (!Shown || current == nullptr) {
            // Only shows where the focus is; the press is left to the screen's own use of it.
            Focus(current != nullptr ? current : DefaultControl(controls));
        } else if (auto* button = dynamic_cast<Engine::Button*>(current)) {
            // The press is used up in the branches that act on it; with a slider focused it stays
            // available to others.
            player.ConsumeButtonDown(ActionId(GameAction::Confirm));
            button->Invoke();
        } else if (auto* toggle = dynamic_cast<Engine::Toggle*>(current)) {
            player.ConsumeButtonDown(ActionId(GameAction::Confirm));
            toggle->SetIsOn(!toggle->IsOn());
        }
    }
    // GoBack runs only on a press, and the press is used up only if a button was invoked.
    // Otherwise it is left for the screen's own Cancel widget.
    if (player.GetButtonDown(ActionId(GameAction::Cancel)) && GoBack(*root)) {
        player.ConsumeButtonDown(ActionId(GameAction::Cancel));
    }
}

} // namespace Brindlemoor::GameObjects::JoystickMenu
