#pragma once
// A crafted piece of equipment, with its rolled bonuses and its rune sockets.

#include "simulation/Types.h"
#include "simulation/items/ItemBonuses.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation {

class GameWorld;
class TranslationState;
class RuneRecipe;

class EquippableItem {
public:
    Simulation::EquipSlot EquipSlot = Simulation::EquipSlot::Weapon;
    ItemQuality Quality = ItemQuality::Broken;
    // Scales the bonuses of a completed rune recipe.
    double Level = 0;
    std::vector<MainItemBonus> MainBonuses;
    std::vector<SecondaryBonus> SecondaryBonuses;
    std::vector<SpecialEffect> SpecialEffects;
    int ImageIndex = 0;
    // The remembered choices of its generated name and story.
    std::shared_ptr<TranslationState> NameTranslationState;
    std::shared_ptr<TranslationState> StoryTranslationState;
    bool IsRodentTypeSpecific = false;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    // In insertion order.
    std::vector<RuneCategory> RunesInserted;
    // Empty when the runes complete no recipe.
    std::string RuneRecipeKey;
    int RuneSlots = 0;
    // Scratch scores of the auto-player; no rule of the model reads them.
    double AncientRelicScore = 0;
    double EquipScore = 0;

    // The same rolled item: used to find the worn copy of an ancient relic. Special effects, sockets,
    // names and stories are not compared.
    [[nodiscard]] bool IsTheSame(const EquippableItem& other) const;

    // The socket operations re-evaluate the recipe and recompute the stats of the world's hero.
    // Nothing when every socket is taken.
    void AddRune(GameWorld& world, RuneCategory rune);
    // The last inserted rune; with none inserted it removes nothing and returns As, so callers test first.
    RuneCategory RemoveRune(GameWorld& world);
    // Gives loose runes back to the world's stock, last first; the runes of a completed recipe stay.
    void StripAllRunes(GameWorld& world);
    // Strips loose runes and fills the sockets with the recipe's runes from the world's stock. The
    // caller picks a recipe as long as the sockets whose runes the world holds.
    void InsertRuneRecipe(GameWorld& world, const RuneRecipe* recipe);

    // None when no recipe is completed.
    [[nodiscard]] const RuneRecipe* CompletedRecipe() const;

private:
    void EvaluateRuneRecipe(GameWorld& world);
};

} // namespace Brindlemoor::Simulation
