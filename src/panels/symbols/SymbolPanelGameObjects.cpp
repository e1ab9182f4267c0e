/*
 * Moves runes between the player's stock and an item's sockets, and lists the stock and the known
 * recipes as buttons. The chooser holds the selected item; a press in the rune strip calls its
 * AddSymbol, or the crafting panel's UseSymbol, depending on which panel was set before the strip
 * was created. Strip and recipe book follow the world through events: they connect and refresh
 * when enabled, and disconnect when disabled. Changes made while they are closed are therefore
 * picked up at the next opening.
 */
#include "panels/symbols/SymbolPanelGameObjects.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/crafting/CraftingPanelGameObjects.h"
#include "panels/items/ItemDetailsPanelGameObject.h"
#include "persistence/GameWorldManager.h"
#include "rules/ItemsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/RuneRecipe.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>

namespace Brindlemoor::GameObjects::CombatScene::SymbolPanel {

namespace {

// May be null, and each user below checks for that before touching the game.
Simulation::GameWorld* World() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

std::string Number(double value) {
    return Extensions::ToGameStringFormat(value);
}

} // namespace

// ---- the item chooser ----

void SymbolPanelGameObject::OnEnabled() {
    // The list is built afresh at each opening, worn items first. A relic that is also worn is in
    // both sources, so it is added only if missing: worn A and B with relics B and C give A, B, C.
    // The comparison is by pointer, so two separate items with equal values both stay.
    Items.clear();
    if (Simulation::GameWorld* world = World()) {
        if (world->Hero) {
            for (const auto& item : world->Hero->EquippedItems) {
                if (item) {
                    Items.push_back(item);
                }
            }
        }
        for (const auto& relic : world->AncientRelics) {
            if (relic && std::find(Items.begin(), Items.end(), relic) == Items.end()) {
                Items.push_back(relic);
            }
        }
    }
    // Keeps the player's choice from the last opening as long as that very item is still in the
    // list.
    if (SelectedItem && std::find(Items.begin(), Items.end(), SelectedItem) != Items.end()) {
        ShowItemDetails();
        return;
    }
    // Otherwise the first item is taken. With an empty list the selection stays null, and
    // ShowItemDetails hides the card.
    SelectedItem.reset();
    if (!Items.empty()) {
        SelectedIndex = 0;
        SelectedItem = Items[0];
    }
    ShowItemDetails();
}

void SymbolPanelGameObject::ShowItemDetails() {
    if (ItemDetailsPanel == nullptr) {
        return;
    }
    // Switching the card off first means that a card already showing is disabled and enabled
    // again, even for the same item. The item is set only after the card is active.
    ItemDetailsPanel->GetNode().SetActive(false);
    if (SelectedItem) {
        ItemDetailsPanel->GetNode().SetActive(true);
        ItemDetailsPanel->SetItem(SelectedItem);
    }
}

// Moves a single step whatever the size of the direction: 3 goes one forward just as 1 does, and 0
// goes back. An empty list clears the selection and raises no event.
void SymbolPanelGameObject::CycleItem(int direction) {
    if (Items.empty()) {
        SelectedIndex = 0;
        SelectedItem.reset();
        return;
    }
    const int count = static_cast<int>(Items.size());
    if (count == 1) {
        SelectedIndex = 0;
        SelectedItem = Items[0];
    }
    int index = direction >= 1 ? SelectedIndex + 1 : SelectedIndex - 1;
    // The ends wrap round. With three items, forward from 2 gives 3 and becomes 0, and back from 0
    // gives -1 and becomes 2.
    if (index < 0) {
        index = count - 1;
    } else if (index >= count) {
        index = 0;
    }
    SelectedIndex = index;
    SelectedItem = Items[static_cast<std::size_t>(index)];
    ShowItemDetails();
    ItemCycled.Raise();
}

// Does not check the stock, so the caller must pass a kind the player holds. The strip sees to
// this by hiding the buttons of kinds with none left.
void SymbolPanelGameObject::AddSymbol(Simulation::RuneCategory category) {
    Simulation::GameWorld* world = World();
    if (!SelectedItem || world == nullptr) {
        return;
    }
    // A rune leaves the stock only if there is a free socket. With two slots and two runes
    // inserted nothing happens and nothing is spent.
    if (static_cast<int>(SelectedItem->RunesInserted.size()) < SelectedItem->RuneSlots) {
        SelectedItem->AddRune(*world, category);
        world->LoseRune(category, 1);
    }
}

void SymbolPanelGameObject::RemoveSymbol() {
    Simulation::GameWorld* world = World();
    if (!SelectedItem || world == nullptr || SelectedItem->RunesInserted.empty()) {
        return;
    }
    // The item decides which rune comes out and returns its kind, and that kind goes back into the
    // stock. The test for no runes above must come first, or there would be nothing to credit.
    const Simulation::RuneCategory category = SelectedItem->RemoveRune(*world);
    world->GainRune(category, 1);
}

// ---- the rune strip ----

void SymbolInventoryPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    InventoryButtons.clear();
    InventoryButtons.reserve(EnumCount<Simulation::RuneCategory>());
    if (ButtonPrefab == nullptr || ScrollContent == nullptr) {
        return;
    }
    // Makes a button for each kind, held or not, in enum order. UpdateInventory relies on this:
    // button i belongs to entry i of the world's rune stock, so skipping a kind here would shift
    // all later ones.
    for (std::size_t i = 0; i < EnumCount<Simulation::RuneCategory>(); ++i) {
        const auto category = static_cast<Simulation::RuneCategory>(i);
        SymbolInventoryButtonGameObject& button = ButtonPrefab(ScrollContent->GetNode());
        button.Category = category;
        button.GetNode().SetName("Rune " + std::string(EnumName(category)));
        if (button.NameText != nullptr) {
            button.NameText->SetText(std::string(EnumName(category)));
        }
        if (auto* widget = button.GetNode().Get<Engine::Button>()) {
            // Old listeners are dropped so that a press acts once. The item chooser wins if both
            // panels are set, and with neither the button does nothing. The category is captured
            // by value, as the loop variable is gone when the press comes.
            widget->RemoveListeners();
            if (SymbolPanel != nullptr) {
                widget->AddListener([this, category] { SymbolPanel->AddSymbol(category); });
            } else if (CraftingPanel != nullptr) {
                widget->AddListener([this, category] { CraftingPanel->UseSymbol(category); });
            }
        }
        InventoryButtons.push_back(&button);
    }
}

// The connection lasts only while the strip is enabled, so the full update afterwards catches up
// with what changed in between.
void SymbolInventoryPanelGameObject::OnEnabled() {
    if (Simulation::GameWorld* world = World()) {
        RunesChanged =
            world->RunesChanged.Connect([this](Simulation::GameWorld&) { UpdateInventory(false); });
    }
    UpdateInventory(true);
}

void SymbolInventoryPanelGameObject::OnDisabled() {
    RunesChanged.Disconnect();
}

// Redraws the existing buttons in place. The flag is true only on opening, so a rune gained or
// spent later does not throw the player's scrolling back to the start.
void SymbolInventoryPanelGameObject::UpdateInventory(bool firstTime) {
    Simulation::GameWorld* world = World();
    if (world == nullptr) {
        return;
    }
    Shown = 0;
    // The smaller of the two sizes keeps both indexes in range, also when OnCreated made no
    // buttons for want of a template.
    const std::size_t count = std::min(world->RuneInventories.size(), InventoryButtons.size());
    for (std::size_t i = 0; i < count; ++i) {
        SymbolInventoryButtonGameObject& button = *InventoryButtons[i];
        const int held = world->RuneInventories[i];
        // A kind with none held is hidden and not counted, so the next one shown takes its place.
        if (held == 0) {
            button.GetNode().SetActive(false);
            continue;
        }
        button.GetNode().SetActive(true);
        if (button.AmountText != nullptr) {
            button.AmountText->SetText(Number(held));
        }
        auto* widget = button.GetNode().Get<Engine::Button>();
        // Socketing has no crafting cost, so the cost text is blanked. In crafting mode the button
        // works from exactly the cost upwards: at a cost of 3, holding 2 gives red and disabled,
        // holding 3 green and enabled.
        if (SymbolPanel != nullptr) {
            if (button.CraftText != nullptr) {
                button.CraftText->SetText("");
            }
        } else {
            const int cost = Managers::ItemsManager::RunesForCrafting(button.Category);
            if (widget != nullptr) {
                widget->SetInteractable(held >= cost);
            }
            if (button.CraftText != nullptr) {
                button.CraftText->Tint = held < cost ? Engine::Color{1, 0, 0, 1} : Engine::Color{0, 1, 0, 1};
                button.CraftText->SetText(Number(cost));
            }
        }
        // Placed by the number shown so far, not by kind: if only kinds 0 and 4 are held, they lie
        // at 32 and 232.
        if (auto* rect = button.GetNode().Get<Engine::UiRect>()) {
            rect->SetAnchoredPosition({32 + RuneButtonStep * static_cast<float>(Shown), -32});
            rect->SetSize(RuneButtonSize);
        }
        button.GetNode().LocalScale = {1, 1};
        ++Shown;
    }
    if (ScrollContent != nullptr) {
        // Sized to the buttons shown. Three give 632, while the last one ends at 432 + 182 = 614,
        // so 18 remain free at the end.
        ScrollContent->SetWidth(32 + RuneButtonStep * static_cast<float>(Shown));
    }
    if (firstTime && ScrollRect != nullptr) {
        ScrollRect->SetNormalizedPosition({0, 1});
    }
    // Raised last, when ShownCount and the layout are final for listeners.
    InventoryUpdated.Raise();
}

// ---- the recipe book ----

void SymbolRecipesPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    Buttons.clear();
}

// Making the buttons first adds recipes learned while the book was closed; then the page of the
// last chosen recipe is shown again, if there is one.
void SymbolRecipesPanelGameObject::OnEnabled() {
    if (Simulation::GameWorld* world = World()) {
        RecipeGained = world->RuneRecipeGained.Connect([this](Simulation::GameWorld&) { MakeButtons(); });
    }
    MakeButtons();
    ShowRecipe();
}

void SymbolRecipesPanelGameObject::OnDisabled() {
    RecipeGained.Disconnect();
}

// Can be called repeatedly: it adds buttons only for known recipes that have none yet, and leaves
// the others in place. A recipe learned later thus lands at the end of the list.
void SymbolRecipesPanelGameObject::MakeButtons() {
    Simulation::GameWorld* world = World();
    if (world == nullptr || RecipeButtonPrefab == nullptr || Content == nullptr) {
        return;
    }
    for (const std::string& key : world->RuneRecipesKnown) {
        const bool made =
            std::any_of(Buttons.begin(), Buttons.end(),
                        [&key](const SymbolRecipeButtonGameObject* b) { return b->RecipeName == key; });
        if (made) {
            continue;
        }
        SymbolRecipeButtonGameObject& button = RecipeButtonPrefab(Content->GetNode());
        button.RecipeName = key;
        if (button.Text != nullptr) {
            button.Text->SetText(key);
        }
        if (button.Button != nullptr) {
            // The reference is to the button object made by the template, not to a loop copy, so
            // the press reads that button's own RecipeName.
            button.Button->SetListener([this, &button] {
                ChosenKey = button.RecipeName;
                ShowRecipe();
            });
        }
        Buttons.push_back(&button);
    }
    // All buttons are placed again, old and new. The step of 92 with a height of 84 leaves 8
    // between them, and three buttons make the content 276 high.
    for (std::size_t k = 0; k < Buttons.size(); ++k) {
        if (auto* rect = Buttons[k]->GetNode().Get<Engine::UiRect>()) {
            rect->SetAnchoredPosition({0, -RecipeButtonStep * static_cast<float>(k)});
            rect->SetSize(RecipeButtonSize);
        }
        Buttons[k]->GetNode().LocalScale = {1, 1};
    }
    Content->SetHeight(RecipeButtonStep * static_cast<float>(Buttons.size()));
    if (ScrollRect != nullptr) {
        ScrollRect->SetNormalizedPosition({0, 1});
    }
    RecipesLoaded.Raise();
}

void SymbolRecipesPanelGameObject::ShowRecipe() {
    if (RecipeDetailsPanel == nullptr) {
        return;
    }
    // Nothing has been chosen yet, so the details page stays hidden.
    if (ChosenKey.empty()) {
        RecipeDetailsPanel->GetNode().SetActive(false);
        return;
    }
    RecipeDetailsPanel->GetNode().SetActive(true);
    RecipeDetailsPanel->ShowRecipe(ChosenKey);
}

// Shows the name and clears the stats before the lookup, so a recipe that is not found leaves an
// empty page under its name and not the stats of the one before.
void SymbolRecipeDetailsPanelGameObject::ShowRecipe(const std::string& recipeKey) {
    if (NameText != nullptr) {
        NameText->SetText(recipeKey);
    }
    if (StatsText != nullptr) {
        StatsText->SetText("");
    }
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    const Simulation::RuneRecipe* recipe =
        recipeKey.empty() ? nullptr : Managers::ItemsManager::Instance().GetRuneRecipe(recipeKey);
    if (recipe == nullptr || translator == nullptr || StatsText == nullptr) {
        return;
    }
    // Each bonus becomes one line. Its category number picks the text within the entry, and
    // {Value} in that text is replaced by the formatted amount.
    std::string lines;
    for (const auto& bonus : recipe->MainBonuses) {
        lines += translator->TranslateWithReplacements("ITEMS", "Text_Item_Bonus", 0,
                                                       static_cast<int>(bonus.Category),
                                                       {"{Value}", Number(bonus.Amount)}) +
                 "\n";
    }
    for (const auto& bonus : recipe->SecondaryBonuses) {
        lines += translator->TranslateWithReplacements("ITEMS", "Text_Item_Secondary_Bonus", 0,
                                                       static_cast<int>(bonus.Category),
                                                       {"{Value}", Number(bonus.Amount)}) +
                 "\n";
    }
    // An effect's text may use the exact amount or the rounded one, where halves go to the even
    // number: 2.5 becomes 2 and 3.5 becomes 4. The maximum is joined to the same line, and the
    // line break follows only after it.
    for (const auto& effect : recipe->SpecialEffects) {
        lines += translator->TranslateWithReplacements("ITEMS", "Text_Item_Special_Effects", 0,
                                                       static_cast<int>(effect.Category),
                                                       {"{Value}", Number(effect.Amount), "{Rounded}",
                                                        Number(Extensions::RoundHalfEven(effect.Amount))});
        lines += translator->TranslateWithReplacements("ITEMS", "Text_Max_Value", 0, 0,
                                                       {"{Value}", Number(effect.Max)});
        lines += "\n";
    }
    // Each entry above ends in a line break, so the last one is taken off to leave no empty line
    // at the bottom.
    Extensions::RemoveLastNewLine(lines);
    StatsText->SetText(lines);
}

} // namespace Brindlemoor::GameObjects::CombatScene::SymbolPanel
