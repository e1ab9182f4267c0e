/*
 * Keeps the relic buttons, the picked relic's card and the two choice buttons in step with the
 * world's list of ancient relics. A click on a place goes through RelicItemButtonGameObject to the
 * panel's SetItem, which stores the selection that EquipRelic and RemoveRelic later act on. When
 * the list changes, DoUpdate lays out the places again and then restores or drops the selection.
 * The slot texts listen to the same world on their own and don't depend on the panel.
 */
#include "panels/relics/RelicsPanelGameObjects.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/items/ItemCard.h"
#include "persistence/GameWorldManager.h"
#include "shell/Theme.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"

#include <algorithm>
#include <string>

namespace Brindlemoor::GameObjects::CombatScene::RelicsPanel {

namespace {

Simulation::GameWorld* World() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Compares pointers, not contents: a second relic with equal stats doesn't count as the same one.
// A null item is never held, even if the list has a null entry.
bool Holds(const Simulation::GameWorld& world, const std::shared_ptr<Simulation::EquippableItem>& item) {
    const auto& relics = world.AncientRelics;
    return item != nullptr && std::find(relics.begin(), relics.end(), item) != relics.end();
}

void Show(Engine::Button* button, bool shown) {
    if (button != nullptr) {
        button->GetNode().SetActive(shown);
    }
}

} // namespace

void RelicItemButtonGameObject::OnClick() {
    if (RelicItemPanel != nullptr) {
        RelicItemPanel->SetItem(Item);
    }
}

// ---- the panel ----

void RelicItemsPanelGameObject::AddEvents(Simulation::GameWorld& world) {
    WorldSubscriptions +=
        world.RelicsChanged.Connect([this](Simulation::GameWorld& sender) { DoUpdate(sender); });
}

void RelicItemsPanelGameObject::DoUpdate(Simulation::GameWorld& world) {
    // Must come before SetItem below, because it hides the card and both buttons; in the other
    // order a selection that is still valid would vanish from view.
    ConfigureItems(world);
    // A relic that left the list (let go here, or dropped by the auto-player's management) can no
    // longer be picked: its choice stays hidden and the selection is forgotten.
    if (SelectedItem != nullptr && !Holds(world, SelectedItem)) {
        SelectedItem = nullptr;
    }
    // With nothing selected this returns at once and leaves the choice hidden.
    SetItem(SelectedItem);
}

void RelicItemsPanelGameObject::OnEnabled() {
    // Noted before the base call so that a selection lost during it can be told from one that
    // never existed. Only in the first case is the first relic picked instead.
    const bool hadSelection = SelectedItem != nullptr;
    GameWorldEventGameObject::OnEnabled();
    Simulation::GameWorld* world = World();
    if (hadSelection && SelectedItem == nullptr && world != nullptr && !world->AncientRelics.empty()) {
        SetItem(world->AncientRelics.front());
    }
}

void RelicItemsPanelGameObject::HideChoice() {
    if (ItemDetailsPanel != nullptr) {
        ItemDetailsPanel->Show(nullptr);
    }
    Show(EquipButton, false);
    Show(RemoveButton, false);
}

void RelicItemsPanelGameObject::ConfigureItems(Simulation::GameWorld& world) {
    HideChoice();
    // The component sits on the picture inside a place, so it is the parent, the place itself,
    // that is switched off. The loop below switches on just the places in use.
    for (RelicItemButtonGameObject* button : RelicButtons) {
        button->GetNode().Parent()->SetActive(false);
    }
    const auto& relics = world.AncientRelics;
    if (ItemDetailsPanel != nullptr) {
        // The card says how to keep a relic while there is none to read.
        ItemDetailsPanel->SetEmptyText(
            Theme::UiText(relics.empty() ? "Text_Relics_None" : "Text_Relics_Pick"));
    }
    // Limited by both the slots gained and the buttons built: 4 slots with 10 buttons show 4
    // places, and a larger slot count can't index past the buttons.
    const int places = std::min(world.AncientRelicSlots, static_cast<int>(RelicButtons.size()));
    for (int i = 0; i < places; ++i) {
        RelicItemButtonGameObject& relicButton = *RelicButtons[static_cast<std::size_t>(i)];
        Engine::Node& place = *relicButton.GetNode().Parent();
        place.SetActive(true);
        relicButton.RelicItemPanel = this;
        auto* button = place.Get<Engine::Button>();
        if (static_cast<std::size_t>(i) < relics.size() && relics[static_cast<std::size_t>(i)] != nullptr) {
            relicButton.SetItem(relics[static_cast<std::size_t>(i)]);
            if (button != nullptr) {
                button->SetInteractable(true);
            }
        } else {
            // Clearing the item matters as well as hiding the picture: a click would otherwise
            // still pick the relic that was shown here before.
            relicButton.Item = nullptr;
            relicButton.Hide();
            if (button != nullptr) {
                button->SetInteractable(false);
            }
        }
    }
}

// A null item changes nothing, so it can't be used to clear a selection; HideChoice and resetting
// SelectedItem do that.
void RelicItemsPanelGameObject::SetItem(std::shared_ptr<Simulation::EquippableItem> item) {
    if (item == nullptr) {
        return;
    }
    SelectedItem = std::move(item);
    if (ItemDetailsPanel != nullptr) {
        ItemDetailsPanel->Show(SelectedItem);
    }
    const Simulation::GameWorld* world = World();
    // Wearing depends on the world's own check, while letting go is offered for whichever relic is
    // picked.
    Show(EquipButton, world != nullptr && world->CanEquipItem(SelectedItem));
    Show(RemoveButton, true);
}

void RelicItemsPanelGameObject::EquipRelic() {
    Simulation::GameWorld* world = World();
    // Only a relic still in the list is worn: a stale pick does nothing.
    if (SelectedItem == nullptr || world == nullptr || world->Hero == nullptr ||
        !Holds(*world, SelectedItem)) {
        return;
    }
    world->Hero->EquipItem(SelectedItem);
    // The relic stays selected and its card stays open; only the offer to wear it goes.
    Show(EquipButton, false);
}

void RelicItemsPanelGameObject::RemoveRelic() {
    Simulation::GameWorld* world = World();
    if (SelectedItem == nullptr || world == nullptr) {
        return;
    }
    // A copy, because a RelicsChanged signal runs DoUpdate, which may reset SelectedItem while the
    // relic is still being removed.
    const auto relic = SelectedItem;
    world->RemoveAncientRelic(relic);
    HideChoice();
    SelectedItem = nullptr;
}

// ---- the places text ----

void RelicSlotTextGameObject::AddEvents(Simulation::GameWorld& world) {
    WorldSubscriptions +=
        world.RelicsChanged.Connect([this](Simulation::GameWorld& sender) { DoUpdate(sender); });
    WorldSubscriptions +=
        world.RelicSlotGained.Connect([this](Simulation::GameWorld& sender) { DoUpdate(sender); });
}

void RelicSlotTextGameObject::DoUpdate(Simulation::GameWorld& world) {
    auto* text = GetNode().Get<Engine::Text>();
    if (text == nullptr) {
        return;
    }
    const int places = world.AncientRelicSlots;
    // With 5 places and 2 relics the total text shows 5 and the other one 3.
    const int shown = IsTotal ? places : places - static_cast<int>(world.AncientRelics.size());
    text->SetText(std::to_string(shown));
}

} // namespace Brindlemoor::GameObjects::CombatScene::RelicsPanel
