#pragma once
// A container of item display widgets: handing it an item hands the item to every widget below it,
// hidden ones included, in tree order. The crafting, symbols and relics screens each hold one or two.

#include "shell/objects/BaseGameObject.h"

#include <functional>
#include <memory>

namespace Brindlemoor::Simulation {
class EquippableItem;
}

namespace Brindlemoor::GameObjects::CombatScene::CraftingPanel {

class ItemDetailsPanelGameObject : public BaseGameObject {
public:
    // Told of every item handed over, after the widgets (the card redraws its frame with it).
    std::function<void(const std::shared_ptr<Simulation::EquippableItem>&)> ItemShown;

    void SetItem(const std::shared_ptr<Simulation::EquippableItem>& item);
};

} // namespace Brindlemoor::GameObjects::CombatScene::CraftingPanel
