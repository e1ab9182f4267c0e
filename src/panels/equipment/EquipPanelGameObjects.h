#pragma once
// The equipment screen: the nine worn items as pictures, the details of the one picked, and the offer
// to keep it as an ancient relic, which outlasts the life.

#include "combat_view/hud/ItemDisplayGameObjects.h"
#include "shell/objects/BaseGameObject.h"
#include "simulation/Types.h"

#include <memory>

namespace Brindlemoor::Engine {
class Button;
}

namespace Brindlemoor::Panels {
class ItemCardGameObject;
}

namespace Brindlemoor::GameObjects::CombatScene::EquipPanel {

// The details of a worn item, shown on the item card it sits on; it forgets an item that is no longer
// worn in its slot.
class ItemDetailsPanelGameObject : public BaseGameObject {
public:
    std::shared_ptr<Simulation::EquippableItem> Item;
    Panels::ItemCardGameObject* Card = nullptr;

    void ShowItemDetails(std::shared_ptr<Simulation::EquippableItem> item);

protected:
    void OnEnabled() override;
};

class EquipPanelGameObject : public BaseGameObject {
public:
    Engine::Button* AddRelicButton = nullptr;
    std::shared_ptr<Simulation::EquippableItem> SelectedItem;

    void ShowItemDetails(std::shared_ptr<Simulation::EquippableItem> item);
    void AddRelic();

protected:
    void OnEnabled() override;
};

// The pictures of the worn items, one ItemImageGameObject a slot below it.
class ImagesPanelGameObject : public HeroEventGameObject {
public:
    void UpdateImages();

    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
};

// A slot's button: it shows the item worn in its slot.
class ShowItemDetailsButtonGameObject : public BaseGameObject {
public:
    Simulation::EquipSlot EquipSlot = Simulation::EquipSlot::Weapon;
    void ShowItemDetails();

protected:
    void OnCreated() override;
};

// A worn item counts only when it has a name: a slot holding a nameless item is empty.
[[nodiscard]] std::shared_ptr<Simulation::EquippableItem> PresentItem(Simulation::EquipSlot slot);

} // namespace Brindlemoor::GameObjects::CombatScene::EquipPanel
