/*
 * Compares rolled items and manages their rune sockets. Every change to the sockets ends in
 * EvaluateRuneRecipe, which renews RuneRecipeKey and then the hero's stats; these in turn read the
 * recipe back through CompletedRecipe. Loose runes move between the item and the world's stock.
 */
#include "simulation/items/EquippableItem.h"

#include "simulation/characters/Hero.h"
#include "simulation/items/ItemCatalogue.h"
#include "simulation/items/RuneRecipe.h"
#include "simulation/state/GameWorld.h"

#include <cstddef>

namespace Brindlemoor::Simulation {

bool EquippableItem::IsTheSame(const EquippableItem& other) const {
    if (ImageIndex != other.ImageIndex || IsRodentTypeSpecific != other.IsRodentTypeSpecific ||
        EquipSlot != other.EquipSlot || Quality != other.Quality || Level != other.Level ||
        RodentType != other.RodentType) {
        return false;
    }
    if (MainBonuses.size() != other.MainBonuses.size() ||
        SecondaryBonuses.size() != other.SecondaryBonuses.size()) {
        return false;
    }
    // Bonuses are matched by position and by exact amount, so the same bonuses in another order
    // make a different item.
    for (std::size_t i = 0; i < MainBonuses.size(); ++i) {
        if (MainBonuses[i].Amount != other.MainBonuses[i].Amount ||
            MainBonuses[i].Category != other.MainBonuses[i].Category) {
            return false;
        }
    }
    for (std::size_t i = 0; i < SecondaryBonuses.size(); ++i) {
        if (SecondaryBonuses[i].Amount != other.SecondaryBonuses[i].Amount ||
            SecondaryBonuses[i].Category != other.SecondaryBonuses[i].Category) {
            return false;
        }
    }
    // Only this item's runes are walked: the other may hold more and still be the same.
    for (std::size_t i = 0; i < RunesInserted.size(); ++i) {
        if (i >= other.RunesInserted.size() || RunesInserted[i] != other.RunesInserted[i]) {
            return false;
        }
    }
    return true;
}

void EquippableItem::AddRune(GameWorld& world, RuneCategory rune) {
    if (static_cast<int>(RunesInserted.size()) >= RuneSlots) {
        return;
    }
    RunesInserted.push_back(rune);
    EvaluateRuneRecipe(world);
}

RuneCategory EquippableItem::RemoveRune(GameWorld& world) {
    // As is what an empty socket list has always answered; callers test for a rune first.
    RuneCategory removed = RuneCategory::As;
    if (!RunesInserted.empty()) {
        removed = RunesInserted.back();
        RunesInserted.pop_back();
    }
    EvaluateRuneRecipe(world);
    return removed;
}

void EquippableItem::StripAllRunes(GameWorld& world) {
    // A key means a completed recipe, whose runes are bound to the item.
    if (!RuneRecipeKey.empty()) {
        return;
    }
    while (!RunesInserted.empty()) {
        // RemoveRune shortens the list on each pass, which ends the loop, and recomputes the stats
        // each time.
        world.GainRune(RemoveRune(world), 1);
    }
}

void EquippableItem::InsertRuneRecipe(GameWorld& world, const RuneRecipe* recipe) {
    if (recipe == nullptr) {
        return;
    }
    StripAllRunes(world);
    // Runes that survived the stripping belong to a completed recipe, which is not overwritten.
    if (!RunesInserted.empty()) {
        return;
    }
    // The order matters, since the key is built from the runes as inserted.
    for (const RuneCategory rune : recipe->RuneOrder) {
        AddRune(world, rune);
        world.LoseRune(rune, 1);
    }
}

// The item keeps a key and looks the recipe up on each call, so with no catalogue installed the
// answer is null even when the key is set.
const RuneRecipe* EquippableItem::CompletedRecipe() const {
    if (RuneRecipeKey.empty()) {
        return nullptr;
    }
    const ItemCatalogue* catalogue = ItemCatalogue::Current();
    return catalogue == nullptr ? nullptr : catalogue->GetRuneRecipe(RuneRecipeKey);
}

void EquippableItem::EvaluateRuneRecipe(GameWorld& world) {
    // Cleared first, so that taking out a rune ends the recipe at once.
    RuneRecipeKey.clear();
    const ItemCatalogue* catalogue = ItemCatalogue::Current();
    // A recipe needs every socket filled: two runes in three sockets complete nothing.
    if (catalogue != nullptr && static_cast<int>(RunesInserted.size()) >= RuneSlots) {
        std::string key = catalogue->RuneKeyFromRunes(RunesInserted);
        if (catalogue->GetRuneRecipe(key) != nullptr) {
            RuneRecipeKey = std::move(key);
        }
    }
    // Comes after the key is settled, because the stats read it. It runs whether or not the hero
    // wears this item.
    if (world.Hero != nullptr) {
        world.Hero->CalculateAllStats();
    }
}

} // namespace Brindlemoor::Simulation
