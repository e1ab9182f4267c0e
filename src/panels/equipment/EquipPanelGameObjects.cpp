/*
 * Keeps the equipment screen in step with what the hero wears. A slot button looks up its item and
 * passes it to the panel found among its ancestors; the panel remembers it as the selection,
 * forwards it to the details below it and decides whether the relic button shows. Pictures follow
 * a separate path, refreshed by the hero's equipment event. World and hero are looked up afresh on
 * each use, and either may be missing.
 */
#include "panels/equipment/EquipPanelGameObjects.h"

#include "engine/ui/Widgets.h"
#include "panels/items/ItemCard.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"

#include <algorithm>

namespace Brindlemoor::GameObjects::CombatScene::EquipPanel {

namespace {

// Returns a borrowed pointer, null while no world is loaded; callers check it and don't store it.
Simulation::GameWorld* World() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

Simulation::Hero* CurrentHero() {
    Simulation::GameWorld* world = World();
    return world == nullptr ? nullptr : world->Hero.get();
}

} // namespace

std::shared_ptr<Simulation::EquippableItem> PresentItem(Simulation::EquipSlot slot) {
    const Simulation::Hero* hero = CurrentHero();
    if (hero == nullptr) {
        return nullptr;
    }
    auto item = hero->GetEquippedItem(slot);
    return item != nullptr && item->NameTranslationState != nullptr ? item : nullptr;
}

// ---- details ----

void ItemDetailsPanelGameObject::ShowItemDetails(std::shared_ptr<Simulation::EquippableItem> item) {
    Item = std::move(item);
    if (Card != nullptr) {
        Card->Show(Item);
    }
}

// Compares by identity: the slot must still hold this very object, so an equal but different item
// also clears the card.
void ItemDetailsPanelGameObject::OnEnabled() {
    const Simulation::Hero* hero = CurrentHero();
    const bool worn = Item != nullptr && hero != nullptr && hero->GetEquippedItem(Item->EquipSlot) == Item;
    ShowItemDetails(worn ? Item : nullptr);
}

// ---- the panel ----

void EquipPanelGameObject::OnEnabled() {
    const Simulation::Hero* hero = CurrentHero();
    if (hero == nullptr) {
        return;
    }
    const auto& worn = hero->EquippedItems;
    // The earlier choice survives closing and reopening while it is still worn. Going through
    // ShowItemDetails also asks again whether it can become a relic.
    if (SelectedItem != nullptr && std::find(worn.begin(), worn.end(), SelectedItem) != worn.end()) {
        ShowItemDetails(SelectedItem);
        return;
    }
    for (const auto& item : worn) {
        if (item != nullptr) {
            ShowItemDetails(item);
            return;
        }
    }
    // Nothing worn: nothing to keep either.
    if (AddRelicButton != nullptr && SelectedItem == nullptr) {
        AddRelicButton->GetNode().SetActive(false);
    }
}

void EquipPanelGameObject::ShowItemDetails(std::shared_ptr<Simulation::EquippableItem> item) {
    SelectedItem = std::move(item);
    if (auto* details = GetNode().FindInDescendants<ItemDetailsPanelGameObject>(true)) {
        details->ShowItemDetails(SelectedItem);
    }
    if (AddRelicButton != nullptr) {
        const Simulation::GameWorld* world = World();
        // The null tests come first, so CanAddRelic is reached only with a world and an item.
        AddRelicButton->GetNode().SetActive(world != nullptr && SelectedItem != nullptr &&
                                            world->CanAddRelic(SelectedItem));
    }
}

void EquipPanelGameObject::AddRelic() {
    Simulation::GameWorld* world = World();
    if (SelectedItem == nullptr || world == nullptr) {
        return;
    }
    world->AddAncientRelic(SelectedItem);
    if (AddRelicButton != nullptr) {
        // Withdraws the offer at once; the next ShowItemDetails call decides about it anew.
        AddRelicButton->GetNode().SetActive(false);
    }
}

// ---- the pictures ----

void ImagesPanelGameObject::AddEvents(Simulation::Hero& hero) {
    // The handler captures this object, so the subscription is kept in HeroSubscriptions and must
    // not outlive it.
    HeroSubscriptions +=
        hero.EquipmentChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
}

void ImagesPanelGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    UpdateImages();
}

void ImagesPanelGameObject::UpdateImages() {
    for (ItemImageGameObject* image : GetNode().FindAllInDescendants<ItemImageGameObject>(true)) {
        // An empty slot, or one holding a nameless item, gives null here; the else branch then
        // drops the old item as well as hiding its picture.
        if (auto item = PresentItem(image->EquipSlot)) {
            image->SetItem(std::move(item));
        } else {
            image->Item = nullptr;
            image->Hide();
        }
    }
}

// ---- the slot buttons ----

void ShowItemDetailsButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        // The slot is read at the press and not here, so EquipSlot may be set after the component
        // has been added.
        button->SetListener([this] { ShowItemDetails(); });
    }
}

void ShowItemDetailsButtonGameObject::ShowItemDetails() {
    auto item = PresentItem(EquipSlot);
    if (item == nullptr) {
        return;
    }
    if (auto* panel = GetNode().FindInAncestors<EquipPanelGameObject>()) {
        panel->ShowItemDetails(std::move(item));
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene::EquipPanel
