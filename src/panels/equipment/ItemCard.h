#pragma once
// An item read like a card: its picture, name, quality and level, its bonuses, its rune sockets with
// the bonuses of a completed recipe, and its story. The card's object hands one item to every item
// widget below it; the equipment and relics screens each hold one.

#include "shell/Theme.h"
#include "shell/objects/BaseGameObject.h"

#include <memory>

namespace Brindlemoor::Simulation {
class EquippableItem;
}

namespace Brindlemoor::GameObjects::CombatScene {

// Shows one item in every item widget below it, inactive ones included.
class ItemCardGameObject : public BaseGameObject {
public:
    std::shared_ptr<Simulation::EquippableItem> Item;

    virtual void ShowItemDetails(std::shared_ptr<Simulation::EquippableItem> item);
    // Shows the card with its item again, or hides it.
    void SetShown(bool shown);

private:
    // The card's word for having no item, in place of the picture.
    void ShowEmpty(bool empty);
};

// Builds the card's widgets into `card` (a rectangle about 700 x 700) under an object of class T.
template <class T> T& BuildItemCard(Engine::Node& card);

// The widgets alone, for a card object already on the node.
void BuildItemCardWidgets(Engine::Node& card);

template <class T> T& BuildItemCard(Engine::Node& card) {
    T& object = card.Add<T>();
    BuildItemCardWidgets(card);
    return object;
}

} // namespace Brindlemoor::GameObjects::CombatScene
