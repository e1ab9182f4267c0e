#pragma once
// One item as a card: a frame in the colour of its quality, the picture, name, quality and level, the
// main bonuses, the secondary bonuses or special effects, the rune sockets with the bonuses of a
// completed recipe, and the story. Beside another card it can compare its main bonuses with the
// other item's (the worn one), gains in green and losses in red.
//
//     Panels::ItemCardGameObject& card = Panels::BuildItemCard(screen, {.Offset = {-380, 0}, .Size =
//     Panels::ItemCardSize}); card.Show(item);                 // or card.Show(nullptr) for the empty text
//     card.CompareWith(hero.GetEquippedItem(item->EquipSlot));
//
// The card's node holds a CraftingPanel::ItemDetailsPanelGameObject, so the screens that speak of item
// details panels use Details; showing and hiding the card is showing and hiding its node.

#include "engine/core/Math.h"
#include "shell/Theme.h"
#include "shell/objects/BaseGameObject.h"

#include <functional>
#include <memory>
#include <string>

namespace Brindlemoor::Engine {
class Image;
class Node;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class EquippableItem;
}

namespace Brindlemoor::GameObjects::CombatScene {
class ItemSymbolsPanelGameObject;
namespace CraftingPanel {
class ItemDetailsPanelGameObject;
}
} // namespace Brindlemoor::GameObjects::CombatScene

namespace Brindlemoor::Panels {

// The size a card is made for; smaller cards scroll their bonuses.
inline constexpr Engine::Vec2 ItemCardSize{600, 720};

struct ItemCardOptions {
    // A caption on the card's top edge, such as "Worn" or "New"; none when empty.
    std::string Caption;
    // The text of a card without an item.
    std::string EmptyText;
};

class ItemCardGameObject : public GameObjects::BaseGameObject {
public:
    GameObjects::CombatScene::CraftingPanel::ItemDetailsPanelGameObject* Details = nullptr;
    // The sockets; SetSocketClick wires what a click on them does.
    GameObjects::CombatScene::ItemSymbolsPanelGameObject* Sockets = nullptr;

    // Shows the item on the card, or the empty text when there is none.
    void Show(std::shared_ptr<Simulation::EquippableItem> item);
    // Compares the shown item's main bonuses with the other's; none (or no item shown) clears it.
    void CompareWith(std::shared_ptr<Simulation::EquippableItem> other);
    void SetEmptyText(std::string text);
    void SetCaption(std::string caption);
    // What a click on the sockets does (the symbols screen takes out the last rune); empty: nothing.
    void SetSocketClick(std::function<void()> click);
    [[nodiscard]] const std::shared_ptr<Simulation::EquippableItem>& Item() const { return Shown; }

private:
    friend ItemCardGameObject& BuildItemCard(Engine::Node&, const Theme::Box&, ItemCardOptions);
    void Redraw();

    std::shared_ptr<Simulation::EquippableItem> Shown;
    std::shared_ptr<Simulation::EquippableItem> Other;
    Engine::Image* Frame = nullptr;
    Engine::Node* Body = nullptr;
    Engine::Text* Empty = nullptr;
    Engine::Text* Caption = nullptr;
    Engine::Text* Comparison = nullptr;
};

// Builds a card in the box; its node is the card.
ItemCardGameObject& BuildItemCard(Engine::Node& parent, const Theme::Box& box, ItemCardOptions options = {});

// The colour of an item's quality: frames, names and badges.
[[nodiscard]] Engine::Color QualityColor(int quality);

} // namespace Brindlemoor::Panels
