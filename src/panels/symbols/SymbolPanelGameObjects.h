#pragma once
// The symbols screen: runes are shown to the player as symbols. The item chooser cycles through the
// worn items and ancient relics and shows one on a card whose sockets take runes; the rune strip holds
// one button per rune kind, which sockets a rune (socket mode) or lays it in the crafting slot
// (crafting mode); the recipe book lists the rune recipes learned, with the bonuses of the one chosen.

#include "engine/core/Math.h"
#include "shell/objects/BaseGameObject.h"
#include "simulation/Types.h"
#include "support/Events.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Button;
class Node;
class ScrollView;
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class EquippableItem;
}

namespace Brindlemoor::GameObjects::CombatScene {

namespace CraftingPanel {
class CraftingPanelGameObject;
class ItemDetailsPanelGameObject;
} // namespace CraftingPanel

namespace SymbolPanel {

class SymbolPanelGameObject : public BaseGameObject {
public:
    CraftingPanel::ItemDetailsPanelGameObject* ItemDetailsPanel = nullptr;
    // After each successful cycle.
    Event<> ItemCycled;
    std::vector<std::shared_ptr<Simulation::EquippableItem>> Items;
    std::shared_ptr<Simulation::EquippableItem> SelectedItem;
    int SelectedIndex = 0;

    void AddSymbol(Simulation::RuneCategory category);
    void RemoveSymbol();
    // One or more steps forward, anything else back.
    void CycleItem(int direction);
    void ShowItemDetails();

protected:
    void OnEnabled() override;
};

class SymbolInventoryButtonGameObject : public BaseGameObject {
public:
    Engine::Text* NameText = nullptr;
    Engine::Text* AmountText = nullptr;
    Engine::Text* CraftText = nullptr;
    Simulation::RuneCategory Category = Simulation::RuneCategory::It;
};

class SymbolInventoryPanelGameObject : public BaseGameObject {
public:
    // Makes one rune button under the strip's content.
    using ButtonTemplate = SymbolInventoryButtonGameObject& (*)(Engine::Node& content);
    ButtonTemplate ButtonPrefab = nullptr;
    Engine::UiRect* ScrollContent = nullptr;
    Engine::ScrollView* ScrollRect = nullptr;
    // The mode: socket mode with the item chooser, else crafting mode with the crafting panel.
    SymbolPanelGameObject* SymbolPanel = nullptr;
    CraftingPanel::CraftingPanelGameObject* CraftingPanel = nullptr;
    Event<> InventoryUpdated;
    std::vector<SymbolInventoryButtonGameObject*> InventoryButtons;

    void UpdateInventory(bool firstTime);
    // The number of rune kinds shown.
    [[nodiscard]] int ShownCount() const { return Shown; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ScopedConnection RunesChanged;
    int Shown = 0;
};

class SymbolRecipeButtonGameObject : public BaseGameObject {
public:
    Engine::Text* Text = nullptr;
    Engine::Button* Button = nullptr;
    std::string RecipeName;
};

class SymbolRecipeDetailsPanelGameObject : public BaseGameObject {
public:
    Engine::Text* NameText = nullptr;
    Engine::Text* StatsText = nullptr;
    void ShowRecipe(const std::string& recipeKey);
};

class SymbolRecipesPanelGameObject : public BaseGameObject {
public:
    using ButtonTemplate = SymbolRecipeButtonGameObject& (*)(Engine::Node& content);
    SymbolRecipeDetailsPanelGameObject* RecipeDetailsPanel = nullptr;
    ButtonTemplate RecipeButtonPrefab = nullptr;
    Engine::UiRect* Content = nullptr;
    Engine::ScrollView* ScrollRect = nullptr;
    Event<> RecipesLoaded;
    std::vector<SymbolRecipeButtonGameObject*> Buttons;
    std::string ChosenKey;

    void MakeButtons();
    void ShowRecipe();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ScopedConnection RecipeGained;
};

// The rune buttons' layout in the strip, and the recipe buttons' in the book.
inline constexpr float RuneButtonStep = 200;
inline constexpr Engine::Vec2 RuneButtonSize{182, 160};
inline constexpr float RecipeButtonStep = 92;
inline constexpr Engine::Vec2 RecipeButtonSize{420, 84};

} // namespace SymbolPanel
} // namespace Brindlemoor::GameObjects::CombatScene

namespace Brindlemoor::Panels {

struct RuneStripPlace {
    Engine::Vec2 Offset;
    Engine::Vec2 Size;
    GameObjects::CombatScene::SymbolPanel::SymbolPanelGameObject* SymbolPanel = nullptr;
    GameObjects::CombatScene::CraftingPanel::CraftingPanelGameObject* CraftingPanel = nullptr;
};

// Builds the symbols screen into a screen node of the phone.
void BuildSymbolsScreen(Engine::Node& screen);
// Builds a rune strip (crafting mode when a crafting panel is given), anchored at its parent's bottom.
GameObjects::CombatScene::SymbolPanel::SymbolInventoryPanelGameObject&
BuildRuneStrip(Engine::Node& parent, const RuneStripPlace& place);

} // namespace Brindlemoor::Panels
