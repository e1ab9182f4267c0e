#include "shell/input/MenuPanel.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"
#include "shell/input/InputHelper.h"

#include <algorithm>
#include <cmath>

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
    if (SelectedOutline != nullptr && !DontHideOverlay) {
        SelectedOutline->GetNode().SetActive(false);
    }
}

void MenuPanelContainerGameObject::SetSelectedIndex(int index) {
    const int count = static_cast<int>(MenuObjects.size());
    if (index < 0 || index >= count) {
        return;
    }
    if (Selected != nullptr) {
        Selected->OnUnselect.Raise();
    }
    SelectedIndex = index;
    Selected = MenuObjects[static_cast<std::size_t>(index)];
    Selected->OnSelect.Raise();
    MoveSelectedOutlineToSelected();
    MoveTimer = DelayBetweenMoves;
    if (IndexScrollChanged.HasHandlers()) {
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
    if (vertical <= -DEAD_ZONE_MAX) {
        AreMenuItemsVertical ? ScrollSelectedItem(+1) : MoveRowDown();
    } else if (vertical >= DEAD_ZONE_MAX) {
        AreMenuItemsVertical ? ScrollSelectedItem(-1) : MoveRowUp();
    }
}

void MenuPanelContainerGameObject::ScrollSelectedItem(int direction) {
    if (Selected != nullptr) {
        const bool next = direction > 0;
        if (next ? Selected->NoNextItem : Selected->NoPreviousItem) {
            return;
        }
        const auto& link = next ? (AreMenuItemsVertical ? Selected->ItemDown : Selected->ItemRight)
                                : (AreMenuItemsVertical ? Selected->ItemUp : Selected->ItemLeft);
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
    if (AutoOrder) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i]->Index = static_cast<int>(i);
        }
    }
    std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->Index < b->Index; });
    std::erase_if(items, [](auto* item) { return !item->GetNode().IsActive(); });
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Index = static_cast<int>(i);
    }
    if (IsGridLayout && GridColumns > 0) {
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
    const bool kept = std::find(MenuObjects.begin(), MenuObjects.end(), previous) != MenuObjects.end();
    Selected = nullptr;
    SetSelectedIndex(kept ? previous->Index : 0);
}

void MenuPanelContainerGameObject::SetSelectedIndexSlider(Engine::Vec2 scrollVector) {
    const int count = static_cast<int>(MenuObjects.size());
    if (count == 0) {
        return;
    }
    const float fraction = AreMenuItemsVertical || IsGridLayout ? 1 - scrollVector.Y : scrollVector.X;
    const int index =
        std::clamp(static_cast<int>(std::floor(fraction * static_cast<float>(count))), 0, count - 1);
    SetSelectedIndex(index);
}

void MenuPanelContainerGameObject::InitializeOutline() {
    if (SelectedOutline == nullptr) {
        return;
    }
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
        outline.SetParent(Selected->GetNode(), false);
        outline.SetAnchor({0.5F, 0.5F});
        outline.SetPivot({0.5F, 0.5F});
        outline.SetAnchoredPosition({0, 0});
        if (!DontResizeOverlay) {
            const Engine::Vec2 scale = Selected->GetNode().LocalScale;
            const Engine::Vec2 size = itemRect->Size();
            outline.SetSizeDelta({Selected->SelectionPadding.X + size.X * scale.X,
                                  Selected->SelectionPadding.Y + size.Y * scale.Y});
        }
        outline.SetParent(GetNode(), true);
        SelectedOutline->GetNode().LocalScale = {1, 1};
        SelectedOutline->GetNode().SetSiblingIndex(10000);
    } catch (const std::exception&) {
        // The outline stays where it was.
    }
}

void MenuInputGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (Parent == nullptr) {
        Parent = GetFirstOverlayParent();
    }
}

void MenuInputGameObject::OnFrame(const Engine::FrameTime& time) {
    RepeatTimer = std::max(0.0F, RepeatTimer - time.UnscaledDelta);
    if (Menu == nullptr || IsAnySceneSwitching() ||
        !Managers::OverlayManager::Instance().IsTopPanel(Parent)) {
        return;
    }
    Engine::Player& player = Engine::Input::Instance().GetPlayer();
    const float horizontal = player.GetAxis(ActionId(GameAction::MoveHorizontalMenu));
    const float vertical = player.GetAxis(ActionId(GameAction::MoveVerticalMenu));
    const bool pushed = std::abs(horizontal) >= MenuPanelContainerGameObject::DEAD_ZONE_MAX ||
                        std::abs(vertical) >= MenuPanelContainerGameObject::DEAD_ZONE_MAX;
    if (!pushed) {
        RepeatTimer = 0;
    } else if (RepeatTimer <= 0) {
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
            player.ConsumeButtonDown(ActionId(PressAction));
            button->Invoke();
        }
    }
}

} // namespace Brindlemoor::GameObjects::JoystickMenu
