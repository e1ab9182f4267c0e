/*
 * Runs the crafting workshop as a small state machine whose state lives in the panel: the chosen
 * slot, whether a symbol is laid, and the crafted item that waits for a decision. A slot button
 * picks the slot, the craft button asks the hero for an item and hands it to the panel, and the
 * keep or discard button ends the wait. While an item waits, slot choice, rune changes and further
 * crafting are refused. Runes move from the stock to a set-aside count when laid, and are then
 * either returned or spent. The child widgets find the panel through their ancestors and read the
 * slot from it.
 */
#include "panels/crafting/CraftingPanelGameObjects.h"

#include "combat_view/hud/ItemDisplayGameObjects.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/items/ItemDetailsPanelGameObject.h"
#include "persistence/GameWorldManager.h"
#include "rules/ItemsManager.h"
#include "rules/StatsManager.h"
#include "shell/OverlayManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/ItemDefinition.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Brindlemoor::GameObjects::CombatScene::CraftingPanel {

namespace {

using Simulation::EquipSlot;
using Simulation::RuneCategory;

// Null when no game is loaded. The pointer does not own the world, so fetch it afresh for each use
// and do not store it.
Simulation::GameWorld* World() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

Simulation::Hero* CurrentHeroOf() {
    auto* world = World();
    return world == nullptr ? nullptr : world->Hero.get();
}

const Simulation::TranslationContainer* Translator() {
    return Managers::TranslationManager::Instance().Translator();
}

CraftingPanelGameObject* PanelAbove(const Engine::Node& node) {
    return node.FindInAncestors<CraftingPanelGameObject>();
}

// Falls back to Weapon, the panel's own default, for a node that has no crafting panel above it.
EquipSlot SelectedSlot(const Engine::Node& node) {
    const auto* panel = PanelAbove(node);
    return panel == nullptr ? EquipSlot::Weapon : panel->SelectedEquipSlot;
}

// Yellow and grey mark slot levels that can or cannot be crafted; green and red mark ingredients
// that are sufficient or short.
const Engine::Color Yellow{1, 0.92156863F, 0.015686275F, 1};
const Engine::Color Grey{0.75F, 0.75F, 0.75F, 1};
const Engine::Color Green{0, 1, 0, 1};
const Engine::Color Red{1, 0, 0, 1};

// The sprite of a crafting material in "Images/UI/misc_items".
int MaterialSprite(Simulation::CraftingMaterial material) {
    switch (material) {
    case Simulation::CraftingMaterial::Acorn:
        return 6;
    case Simulation::CraftingMaterial::Twig:
        return 7;
    case Simulation::CraftingMaterial::Bottle:
        return 0;
    case Simulation::CraftingMaterial::Cigarette:
        return 4;
    case Simulation::CraftingMaterial::Can:
        return 3;
    case Simulation::CraftingMaterial::PlasticBag:
        return 1;
    }
    // A value outside the cases gets frame 0, the same as Bottle.
    return 0;
}

// Numbers count from zero. A number outside the recipe gives null, which callers take as nothing
// to show; otherwise the pointer leads into the shared recipe table and is not owned.
const Simulation::MaterialQuantity* Ingredient(EquipSlot slot, int number) {
    const auto& materials = Managers::StatsManager::Instance().CraftingRecipes[slot].Materials;
    return number >= 0 && static_cast<std::size_t>(number) < materials.size()
               ? &materials[static_cast<std::size_t>(number)]
               : nullptr;
}

} // namespace

// ---- the panel ----

void CraftingPanelGameObject::FindSubPanels() {
    const Engine::Node& node = GetNode();
    Start = node.FindInDescendants<StartPanelGameObject>(true);
    Ingredients = node.FindInDescendants<IngredientDetailsPanelGameObject>(true);
    Machine = node.FindInDescendants<MachinePanelGameObject>(true);
    // Cleared first because SetState can repeat the search, and a picture from an earlier one must
    // not linger.
    FirstItemImage = nullptr;
    for (auto* image : node.FindAllInDescendants<ItemImageGameObject>(true)) {
        // The cards' own pictures are set through their details panels.
        if (image->GetNode().FindInAncestors<ItemDetailsPanelGameObject>() == nullptr) {
            FirstItemImage = image;
            break;
        }
    }
}

// Null covers both a missing machine and one without an image, so callers need a single test
// before they touch the overlay stack.
Engine::Image* CraftingPanelGameObject::MachineImage() const {
    return Machine == nullptr ? nullptr : Machine->GetNode().Get<Engine::Image>();
}

void CraftingPanelGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    FindSubPanels();
}

// The fields outlast hiding, so a crafted item that was waiting is shown again with its machine.
void CraftingPanelGameObject::OnEnabled() {
    SetState();
}

void CraftingPanelGameObject::OnDisabled() {
    // A hidden machine must not stay on the overlay stack, where it would cover every other panel's
    // keys; showing the panel again registers it again.
    if (Engine::Image* image = MachineImage()) {
        Managers::OverlayManager::Instance().ClosePanel(image, false);
    }
}

void CraftingPanelGameObject::OnDestroyed() {
    OnDisabled();
    // Runes in the slot go back to the stock with the panel; those of a waiting craft are spent.
    if (SymbolUsed && !CraftedItem) {
        // With no slot object to ask, the category recorded when the runes were set aside is used.
        DontUseSymbol(CraftingSlotGameObject != nullptr ? CraftingSlotGameObject->RuneCategory
                                                        : AsideCategory);
    }
    // Has no effect when the return above, or SetItem earlier, has already brought the count to
    // zero.
    ReleaseSetAside(true);
}

// Rebuilds the whole view from the fields: hide everything, then show what the state calls for. It
// can be called at any time, and repeated calls end in the same view.
void CraftingPanelGameObject::SetState() {
    // Tries the search again for a panel whose children were not there yet when it was created.
    if (Machine == nullptr) {
        FindSubPanels();
    }
    if (Start != nullptr) {
        Start->GetNode().SetActive(false);
    }
    if (Ingredients != nullptr) {
        Ingredients->GetNode().SetActive(false);
    }
    if (Engine::Image* image = MachineImage()) {
        Managers::OverlayManager::Instance().ClosePanel(image, false);
    }
    if (Machine != nullptr) {
        Machine->GetNode().SetActive(false);
    }
    // Both cards are hidden first, so that the worn item's card does not stay up from an earlier
    // craft when the hero wears nothing in the new item's slot.
    for (auto* details : {ExistingItemPanel, CraftedItemPanel}) {
        if (details != nullptr) {
            details->GetNode().SetActive(false);
        }
    }
    if (!CraftedItem) {
        // Tests just the sub-panel that is due: the ingredients once a slot has been picked,
        // otherwise the start panel.
        if (EquipSlotSelected ? Ingredients != nullptr : Start != nullptr) {
            (EquipSlotSelected ? Ingredients->GetNode() : Start->GetNode()).SetActive(true);
        }
        return;
    }
    // The comparison goes by the crafted item's own slot, not by the panel's selection. Without a
    // hero or a worn item the new item stands alone.
    Simulation::Hero* hero = CurrentHeroOf();
    if (auto worn = hero == nullptr ? nullptr : hero->GetEquippedItem(CraftedItem->EquipSlot);
        worn && ExistingItemPanel != nullptr) {
        ExistingItemPanel->GetNode().SetActive(true);
        ExistingItemPanel->SetItem(worn);
    }
    if (CraftedItemPanel != nullptr) {
        CraftedItemPanel->GetNode().SetActive(true);
        CraftedItemPanel->SetItem(CraftedItem);
    }
    if (Engine::Image* image = MachineImage()) {
        Managers::OverlayManager::Instance().OpenPanel(image, false);
    }
    if (Machine != nullptr) {
        Machine->GetNode().SetActive(true);
    }
    if (FirstItemImage != nullptr) {
        FirstItemImage->SetItem(CraftedItem);
    }
}

// Switches directly from start to ingredients without a full SetState. The choice is locked while
// an item waits.
void CraftingPanelGameObject::SelectEquipSlot(EquipSlot slot) {
    if (CraftedItem) {
        return;
    }
    // Must be stored before the ingredients are refreshed, because their translated texts take the
    // slot from the panel, not from an argument.
    SelectedEquipSlot = slot;
    EquipSlotSelected = true;
    if (Start != nullptr) {
        Start->GetNode().SetActive(false);
    }
    if (Ingredients != nullptr) {
        Ingredients->GetNode().SetActive(true);
        Ingredients->SelectEquipSlot(slot);
    }
}

// Works as a toggle: laying the category already in the slot takes it out, and another category
// replaces it.
void CraftingPanelGameObject::UseSymbol(RuneCategory category) {
    // The runes of a waiting craft are spent: nothing may give them back before the choice is made.
    if (CraftedItem) {
        return;
    }
    Simulation::GameWorld* world = World();
    if (world == nullptr) {
        return;
    }
    // The old runes go back before the stock is checked, so the slot ends up empty when the new
    // category cannot be paid for. With a cost of 5 and a stock of 4, the old rune is out and
    // nothing replaces it.
    if (SymbolUsed && CraftingSlotGameObject != nullptr) {
        const RuneCategory laid = CraftingSlotGameObject->RuneCategory;
        DontUseSymbol(laid);
        CraftingSlotGameObject->SetEmpty();
        if (category == laid) {
            return;
        }
    }
    const int cost = Managers::ItemsManager::RunesForCrafting(category);
    if (world->RuneInventories[category] < cost) {
        return;
    }
    SymbolUsed = true;
    SetAside(*world, category, cost);
    if (CraftingSlotGameObject != nullptr) {
        // Set before SetFilled, which writes the category's name into the slot's text.
        CraftingSlotGameObject->RuneCategory = category;
        CraftingSlotGameObject->SetFilled();
    }
}

// Undoes SetAside. With a cost of 5 and a stock of 12, laying leaves 7 in stock and 5 aside; this
// brings back 12 and 0. The slot's look is left to the caller.
void CraftingPanelGameObject::DontUseSymbol(RuneCategory category) {
    // Guards against paying back twice: once the symbol is out, further calls change nothing.
    if (!SymbolUsed) {
        return;
    }
    SymbolUsed = false;
    const int cost = Managers::ItemsManager::RunesForCrafting(category);
    // The runes go back to the world they came from; with that one gone (the game was left), there
    // is nothing to give them back to.
    std::shared_ptr<Simulation::GameWorld> world = AsideWorld.lock();
    if (world && AsideCount > 0) {
        world->RunesSetAside[AsideCategory] = std::max(0, world->RunesSetAside[AsideCategory] - AsideCount);
    }
    // The current world stands in only when no set-aside was recorded. Runes recorded for a world
    // that has gone must not turn up in another one.
    if (!world && AsideCount == 0) {
        world = Managers::GameWorldManager::Instance().GameWorld;
    }
    AsideCount = 0;
    AsideWorld.reset();
    if (world) {
        world->GainRune(category, cost);
    }
}

// Stock and set-aside change by the same amount, so their sum stays the same. There is one record
// for category and count, so an earlier set-aside must be settled before this overwrites it.
void CraftingPanelGameObject::SetAside(Simulation::GameWorld& world, RuneCategory category, int cost) {
    world.LoseRune(category, cost);
    world.RunesSetAside[category] += cost;
    // Kept as a weak reference so that the panel does not hold a finished game's world in memory.
    AsideWorld = Managers::GameWorldManager::Instance().GameWorld;
    AsideCategory = category;
    AsideCount = cost;
}

// The stock was already lowered when the runes were laid, so spending them means just dropping the
// set-aside count; a return also credits the stock.
void CraftingPanelGameObject::ReleaseSetAside(bool spent) {
    if (AsideCount <= 0) {
        return;
    }
    if (auto world = AsideWorld.lock()) {
        world->RunesSetAside[AsideCategory] = std::max(0, world->RunesSetAside[AsideCategory] - AsideCount);
        if (!spent) {
            world->GainRune(AsideCategory, AsideCount);
        }
    }
    AsideCount = 0;
    AsideWorld.reset();
}

// A null item changes nothing, so a craft without a result leaves the symbol and its runes in
// place.
void CraftingPanelGameObject::SetItem(std::shared_ptr<Simulation::EquippableItem> item) {
    if (!item) {
        return;
    }
    // From here until KeepItem, this pointer is what locks the other actions. SymbolUsed stays
    // true on purpose, since KeepItem reads it to lay the same symbol again.
    CraftedItem = std::move(item);
    // The craft has used the runes in the slot.
    ReleaseSetAside(true);
    SetState();
}

// Ends the wait. A discarded item is simply released by the panel; a kept one goes to the hero
// first.
void CraftingPanelGameObject::KeepItem(bool isKept) {
    if (!CraftedItem) {
        return;
    }
    if (isKept) {
        if (Simulation::Hero* hero = CurrentHeroOf()) {
            hero->EquipItem(CraftedItem);
        }
    }
    // Must come before UseSymbol below, which refuses to act while an item is waiting.
    CraftedItem.reset();
    // Leads back to the ingredients of the selected slot instead of the start panel, ready for the
    // next craft.
    EquipSlotSelected = true;
    if (SymbolUsed && CraftingSlotGameObject != nullptr) {
        const RuneCategory category = CraftingSlotGameObject->RuneCategory;
        // Cleared by hand because DontUseSymbol would return runes that the craft has spent. Left
        // true, it would also make UseSymbol treat the same category as a removal.
        SymbolUsed = false;
        CraftingSlotGameObject->SetEmpty();
        // Lays the same symbol for the next craft if the stock still covers it; otherwise the slot
        // remains empty.
        UseSymbol(category);
    }
    SetState();
}

// The images, amounts and craft button are given the slot, while the translated texts look it up
// through the panel, so the panel's selection has to be up to date first.
void IngredientDetailsPanelGameObject::SelectEquipSlot(EquipSlot slot) {
    const Engine::Node& node = GetNode();
    for (auto* text : node.FindAllInDescendants<ITranslatedText>(true)) {
        text->DoTranslation();
    }
    for (auto* image : node.FindAllInDescendants<IngredientImageGameObject>(true)) {
        image->ChangeImage(slot);
    }
    for (auto* text : node.FindAllInDescendants<IngredientOnHandTextGameObject>(true)) {
        text->ChangeText(slot);
    }
    if (auto* button = node.FindInDescendants<DoCraftButtonGameObject>(true)) {
        button->SetSlot(slot);
    }
}

// ---- the rune slot ----

void CraftingSlotGameObject::OnEnabled() {
    // Redraws from the flag, so the slot looks right after the screen was hidden and shown again.
    IsFilled ? SetFilled() : SetEmpty();
}

// Changes the look and the flag but moves no runes, and RuneCategory keeps its last value. Giving
// runes back is the panel's work.
void CraftingSlotGameObject::SetEmpty() {
    IsFilled = false;
    if (SlotImage != nullptr) {
        SlotImage->Picture = Empty;
    }
    if (SlotText != nullptr) {
        SlotText->SetText("");
    }
}

void CraftingSlotGameObject::SetFilled() {
    IsFilled = true;
    if (SlotImage != nullptr) {
        SlotImage->Picture = Filled;
    }
    if (SlotText != nullptr) {
        SlotText->SetText(std::string(EnumName(RuneCategory)));
    }
}

// Sets what the slot shows without charging the stock; UseSymbol is the way that does.
void CraftingSlotGameObject::SetRuneCategory(Simulation::RuneCategory category) {
    RuneCategory = category;
    SetFilled();
}

void CraftingSlotGameObject::OnClick() {
    if (CraftingPanel == nullptr || CraftingPanel->CraftedItem) {
        return;
    }
    // Harmless on an empty slot, since the panel ignores the call when no symbol is laid.
    CraftingPanel->DontUseSymbol(RuneCategory);
    SetEmpty();
}

void CraftingSlotGameObject::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    OnClick();
}

// ---- the slot buttons ----

void ItemSelectButtonGameObject::OnCreated() {
    HeroEventGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->SetListener([this] {
            // The panel is looked up at each press, so the button needs no stored pointer to it.
            if (auto* panel = PanelAbove(GetNode())) {
                panel->SelectEquipSlot(EquipSlot);
            }
        });
    }
    if (Simulation::Hero* hero = CurrentHero()) {
        SetImage(*hero);
        DoUpdate(*hero);
    }
}

void ItemSelectButtonGameObject::SetImage(Simulation::Hero& hero) {
    const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/equipment_2");
    // Tested before the slot, so a missing or empty sheet throws for any slot button, even one
    // whose picture would not change.
    if (!sheet || sheet->Count() == 0) {
        throw std::runtime_error("Could not find item sprites");
    }
    // Of the slots, just these two have a picture that depends on the hero's rodent type.
    if (EquipSlot != EquipSlot::Weapon && EquipSlot != EquipSlot::Shield) {
        return;
    }
    // Frames in the sheet, indexed by rodent type: type 1 gives weapon frame 0 and shield frame
    // 21.
    constexpr std::array<int, 6> Weapons{6, 0, 3, 15, 18, 9};
    constexpr std::array<int, 6> Shields{111, 21, 114, 12, 108, 117};
    const auto rodent = static_cast<std::size_t>(hero.RodentType);
    // Types beyond the tables are held to the last entry, so a type of 7 would read entry 5:
    // weapon frame 9 or shield frame 117.
    const int index = (EquipSlot == EquipSlot::Weapon ? Weapons : Shields)[std::min<std::size_t>(rodent, 5)];
    if (EquipSlot == EquipSlot::Shield) {
        if (LevelText != nullptr) {
            LevelText->GetNode().SetActive(true);
        }
        GetNode().SetActive(true);
    }
    // The button's picture is the child "Icon" when it has one, else its own image.
    Engine::Node* iconNode = GetNode().Find("Icon");
    auto* image = iconNode != nullptr ? iconNode->Get<Engine::Image>() : GetNode().Get<Engine::Image>();
    if (image != nullptr && static_cast<std::size_t>(index) < sheet->Count()) {
        image->OverrideSprite = sheet->Frame(static_cast<std::size_t>(index));
    }
}

// Both the shown level and its colour come from the hero, so the button listens for changed
// materials as well as changed stats.
void ItemSelectButtonGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.CraftingMaterialsChanged.Connect([this](Simulation::Hero& h) { Hero_ValueChanged(h); });
    HeroSubscriptions +=
        hero.CalculatedStatsChanged.Connect([this](Simulation::Hero& h) { Hero_ValueChanged(h); });
}

void ItemSelectButtonGameObject::DoUpdate(Simulation::Hero& hero) {
    const double level = hero.GetCraftingLevel(EquipSlot);
    if (LevelText != nullptr) {
        LevelText->Tint = hero.CanCraftItem(EquipSlot) ? Yellow : Grey;
        LevelText->SetText(Extensions::ToGameStringFormat(level));
    }
    // CurrentLevel starts at 0, so the first update with any other level also starts a pulse, as
    // does a later change in either direction.
    if (level != CurrentLevel) {
        TextGrowDirection = 1;
        CurrentLevel = level;
    }
}

void ItemSelectButtonGameObject::OnFrame(const Engine::FrameTime& time) {
    // The direction is 1 while growing, -1 while shrinking and 0 at rest.
    if (TextGrowDirection == 0 || LevelText == nullptr) {
        return;
    }
    // Unscaled, so that the pulse runs while the fight is paused.
    const double step = std::trunc(TextGrowSpeed * time.UnscaledDelta * TextGrowDirection);
    // With the default speed of 60 and a frame of 0.05 seconds the step is 3. A size of 46 becomes
    // 49, is held to 48 and turns round; it then runs 45, 42, 39, 36, and 33 is raised to 34,
    // where the pulse ends.
    double size = LevelText->FontSize + step;
    if (size >= MaxTextSize) {
        TextGrowDirection = -1;
        size = std::trunc(MaxTextSize);
    } else if (TextGrowDirection != -1) {
        // Growth returns before the lower limit is tested; otherwise a text that starts well below
        // MinTextSize would end its pulse at once.
        LevelText->FontSize = static_cast<float>(size);
        return;
    }
    if (MinTextSize >= size) {
        size = std::trunc(MinTextSize);
        TextGrowDirection = 0;
    }
    LevelText->FontSize = static_cast<float>(size);
}

// ---- the ingredients ----

void IngredientImageGameObject::OnEnabled() {
    // Picks up a slot that was chosen while the image was hidden.
    ChangeImage(SelectedSlot(GetNode()));
}

void IngredientImageGameObject::ChangeImage(EquipSlot slot) {
    const Simulation::MaterialQuantity* ingredient = Ingredient(slot, IngredientNumber);
    if (ingredient == nullptr) {
        return;
    }
    const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/misc_items");
    if (!sheet || sheet->Count() == 0) {
        throw std::runtime_error("Could not find crafting item sprites");
    }
    const auto index = static_cast<std::size_t>(MaterialSprite(ingredient->Material));
    if (auto* image = GetNode().Get<Engine::Image>(); image != nullptr && index < sheet->Count()) {
        image->OverrideSprite = sheet->Frame(index);
    }
}

void IngredientOnHandTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.CraftingMaterialsChanged.Connect([this](Simulation::Hero& h) { Hero_ValueChanged(h); });
}

void IngredientOnHandTextGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    ChangeText(SelectedSlot(GetNode()));
}

// One class serves both numbers: IsOnHand picks the held or the needed amount, and the two share
// one colour test.
void IngredientOnHandTextGameObject::ChangeText(EquipSlot slot) {
    const Simulation::MaterialQuantity* ingredient = Ingredient(slot, IngredientNumber);
    Simulation::Hero* hero = CurrentHeroOf();
    auto* text = GetNode().Get<Engine::Text>();
    if (ingredient == nullptr || hero == nullptr || text == nullptr) {
        return;
    }
    const double held = hero->GetCraftingMaterialInventory(ingredient->Material);
    // The recipe's quantity is scaled by the hero's crafting level in the slot. With a multiplier
    // of 3 and a quantity of 2 the need is 6: holding 5 shows red, holding 6 shows green.
    const double needed = Managers::StatsManager::Instance().GetCraftingMaterialCostMultiplier(
                              slot, hero->GetCraftingLevel(slot)) *
                          ingredient->Quantity;
    text->SetText(Extensions::ToGameStringFormat(IsOnHand ? held : needed));
    text->Tint = held >= needed ? Green : Red;
}

// ---- crafting ----

void DoCraftButtonGameObject::OnCreated() {
    HeroEventGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->SetListener([this] { CraftItem(); });
    }
}

void DoCraftButtonGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.CraftingMaterialsChanged.Connect([this](Simulation::Hero& h) { Hero_ValueChanged(h); });
}

void DoCraftButtonGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    SetSlot(SelectedSlot(GetNode()));
}

// Without a hero the button is disabled.
void DoCraftButtonGameObject::SetSlot(EquipSlot slot) {
    Simulation::Hero* hero = CurrentHeroOf();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->SetInteractable(hero != nullptr && hero->CanCraftItem(slot));
    }
}

void DoCraftButtonGameObject::CraftItem() {
    auto* button = GetNode().Get<Engine::Button>();
    CraftingPanelGameObject* panel = PanelAbove(GetNode());
    Simulation::Hero* hero = CurrentHeroOf();
    // A waiting item blocks a second craft, which would otherwise replace it before the player has
    // chosen.
    if (panel == nullptr || hero == nullptr || panel->CraftedItem) {
        return;
    }
    const EquipSlot slot = panel->SelectedEquipSlot;
    // A press that comes round the disabled look (from code or a controller) crafts nothing.
    if (!hero->CanCraftItem(slot)) {
        return;
    }
    if (button != nullptr) {
        button->SetInteractable(false);
    }
    std::shared_ptr<Simulation::EquippableItem> item;
    if (panel->SymbolUsed) {
        // The laid symbol decides the quality here: a roll of 0.03 gives Legendary and one of 0.4
        // gives Epic, so about one craft in twenty is Legendary.
        const double r = Managers::RandomManager::Instance().RND->NextDouble();
        item = hero->CraftItem(
            slot, true, r <= 0.05 ? Simulation::ItemQuality::Legendary : Simulation::ItemQuality::Epic);
    } else {
        item = hero->CraftItem(slot, false, Simulation::ItemQuality::Broken);
    }
    // Hands the item over to wait for the choice; this also settles the set-aside runes and
    // redraws the panel.
    panel->SetItem(item);
    if (button != nullptr) {
        button->SetInteractable(true);
    }
}

void KeepOrDiscardButtonGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        // The same class serves both buttons. IsKeep is read at the press, so it may be set after
        // creation.
        button->SetListener([this] {
            if (auto* panel = PanelAbove(GetNode())) {
                panel->KeepItem(IsKeep);
            }
        });
    }
}

// ---- the texts ----

void LevelCrafterTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.CraftingLevelChanged.Connect([this](Simulation::Hero& h) { Hero_ValueChanged(h); });
}

void LevelCrafterTextGameObject::DoUpdate(Simulation::Hero& hero) {
    const auto* translator = Translator();
    auto* text = GetNode().Get<Engine::Text>();
    if (translator == nullptr || text == nullptr) {
        return;
    }
    // The slot's number selects the item name, which is translated first and then put into the
    // level sentence. The replacement list alternates placeholder and value.
    const EquipSlot slot = SelectedSlot(GetNode());
    const std::string item =
        translator->TranslateWithReplacements("UI", "Text_Craft_Item_Names", 0, static_cast<int>(slot), {});
    text->SetText(translator->TranslateWithReplacements(
        "UI", "Text_Level_Crafter",
        {"{Level}", Extensions::ToGameStringFormat(hero.GetCraftingLevel(slot)), "{Item}", item}));
}

// Runs on a change of slot too, since the ingredients panel calls it for its translated texts.
void LevelCrafterTextGameObject::DoTranslation() {
    if (Simulation::Hero* hero = CurrentHeroOf()) {
        DoUpdate(*hero);
    }
}

void CraftMoreTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.CraftingLevelChanged.Connect([this](Simulation::Hero& h) { Hero_ValueChanged(h); });
}

void CraftMoreTextGameObject::DoUpdate(Simulation::Hero& hero) {
    const auto* translator = Translator();
    auto* text = GetNode().Get<Engine::Text>();
    if (translator == nullptr || text == nullptr) {
        return;
    }
    const EquipSlot slot = SelectedSlot(GetNode());
    // What is left is the cost of the next level less the uses already made: a cost of 10 with 7
    // uses shows 3.
    const double more = hero.GetCraftingUpgradeCost(slot, 1) - hero.CraftingUses[slot];
    text->SetText(translator->TranslateWithReplacements("UI", "Text_Craft_For_Next_Level",
                                                        {"{Value}", Extensions::ToGameStringFormat(more)}));
}

void CraftMoreTextGameObject::DoTranslation() {
    if (Simulation::Hero* hero = CurrentHeroOf()) {
        DoUpdate(*hero);
    }
}

// This text has no hero subscription; it is refreshed when shown and when its translation is asked
// for.
void CraftItemBonusTextGameObject::OnEnabled() {
    DoTranslation();
}

void CraftItemBonusTextGameObject::DoTranslation() {
    const auto* translator = Translator();
    Simulation::Hero* hero = CurrentHeroOf();
    auto* text = GetNode().Get<Engine::Text>();
    if (translator == nullptr || hero == nullptr || text == nullptr) {
        return;
    }
    const EquipSlot slot = SelectedSlot(GetNode());
    std::string lines;
    // Takes the first Broken definition for the slot that suits the hero's rodent type and lists
    // its main bonuses, one to a line.
    for (const auto& definition : Managers::ItemsManager::Instance().ItemDefinitions) {
        if (definition.Slot != slot || definition.Quality != Simulation::ItemQuality::Broken ||
            (definition.IsRodentTypeSpecific && definition.RodentType != hero->RodentType)) {
            continue;
        }
        for (const auto& bonus : definition.MinMainBonuses) {
            // The break goes before each line but the first, so three bonuses give two breaks and
            // no trailing one.
            if (!lines.empty()) {
                lines += "\n";
            }
            lines += translator->TranslateWithReplacements("ITEMS", "Text_Item_BonusDescription", 0,
                                                           static_cast<int>(bonus.Category), {});
        }
        break;
    }
    // Set even when no definition matched, so the lines of the previous slot do not remain.
    text->SetText(lines);
}

} // namespace Brindlemoor::GameObjects::CombatScene::CraftingPanel
