/*
 * Looks the display widgets up afresh on every call, so ones added later get the item too, and
 * skips the listener while none is set.
 */
#include "panels/items/ItemDetailsPanelGameObject.h"

#include "combat_view/hud/ItemDisplayGameObjects.h"

namespace Brindlemoor::GameObjects::CombatScene::CraftingPanel {

void ItemDetailsPanelGameObject::SetItem(const std::shared_ptr<Simulation::EquippableItem>& item) {
    for (ItemDisplayGameObject* display : GetNode().FindAllInDescendants<ItemDisplayGameObject>(true)) {
        display->SetItem(item);
    }
    if (ItemShown) {
        ItemShown(item);
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene::CraftingPanel
