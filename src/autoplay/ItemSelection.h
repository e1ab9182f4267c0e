#pragma once
// How the auto-player compares items and picks rune recipes by an item-select strategy: an item's
// score is the sum of its bonuses, each divided by the balance curve of its kind at the item's level
// and weighted by a power of two, plus the score of its rune recipe.

namespace Brindlemoor::Simulation {
class EquippableItem;
class GameWorld;
class RuneRecipe;
struct ItemSelectStrategy;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::AutoPlay {

// The item's score; its own recipe, or else (when the strategy inserts runes) the best it could take.
// A bonus whose kind has no weight in the strategy is a std::out_of_range error.
[[nodiscard]] double GetScoreForItem(const Simulation::ItemSelectStrategy& strategy,
                                     const Simulation::EquippableItem& item,
                                     const Simulation::GameWorld& world);
// What the recipe adds to the item: its bonuses counted at the item's level; 0 for none.
[[nodiscard]] double GetScoreForRecipe(const Simulation::ItemSelectStrategy& strategy,
                                       const Simulation::RuneRecipe* recipe,
                                       const Simulation::EquippableItem& item);
// The known recipe of the best score that fits the item's sockets and that the rune inventory, with
// the item's loose runes, can pay for; none when there is no such recipe. The first of equal scores wins.
[[nodiscard]] const Simulation::RuneRecipe*
BestRecipeAvailable(const Simulation::ItemSelectStrategy& strategy, const Simulation::EquippableItem& item,
                    const Simulation::GameWorld& world);

} // namespace Brindlemoor::AutoPlay
