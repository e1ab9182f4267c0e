#pragma once
// The relics screen: one button a relic place, the picked relic's card, and the choice to wear the
// relic or to let it go. Relics are kept in the save game beyond the life.

#include "combat_view/hud/ItemDisplayGameObjects.h"
#include "shell/objects/BaseGameObject.h"

#include <memory>
#include <vector>

namespace Brindlemoor::Engine {
class Button;
}

namespace Brindlemoor::Panels {
class ItemCardGameObject;
}

namespace Brindlemoor::GameObjects::CombatScene::RelicsPanel {

class RelicItemsPanelGameObject;

// A relic place: its picture is the relic's, and a click picks it.
class RelicItemButtonGameObject : public ItemImageGameObject {
public:
    RelicItemsPanelGameObject* RelicItemPanel = nullptr;
    void OnClick();
};

class RelicItemsPanelGameObject : public GameWorldEventGameObject {
public:
    Engine::Button* RemoveButton = nullptr;
    Engine::Button* EquipButton = nullptr;
    std::vector<RelicItemButtonGameObject*> RelicButtons;
    // The card of the picked relic.
    Panels::ItemCardGameObject* ItemDetailsPanel = nullptr;
    std::shared_ptr<Simulation::EquippableItem> SelectedItem;

    void SetItem(std::shared_ptr<Simulation::EquippableItem> item);
    void EquipRelic();
    void RemoveRelic();
    void ConfigureItems(Simulation::GameWorld& world);

    void AddEvents(Simulation::GameWorld& world) override;
    void DoUpdate(Simulation::GameWorld& world) override;

protected:
    void OnEnabled() override;

private:
    void HideChoice();
};

// The number of relic places (IsTotal) or of free ones, as a plain whole number.
class RelicSlotTextGameObject : public GameWorldEventGameObject {
public:
    bool IsTotal = false;
    void AddEvents(Simulation::GameWorld& world) override;
    void DoUpdate(Simulation::GameWorld& world) override;
};

} // namespace Brindlemoor::GameObjects::CombatScene::RelicsPanel
