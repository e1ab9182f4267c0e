// The auto-player's scores of items and its choice of rune recipes, on the game's own catalogue.

#include "autoplay/ItemSelection.h"

#include "rules/ItemsManager.h"
#include "rules/StatsManager.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/RuneRecipe.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace Brindlemoor {
namespace {

using Managers::ItemsManager;
using Managers::StatsManager;
using Simulation::EquipSlot;
using Simulation::SecondaryBonusCategory;

class ItemSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool ready = [] {
            StatsManager::Instance().Initialize({});
            ItemsManager::Instance().Initialize();
            return true;
        }();
        (void)ready;
        Simulation::StrategyPlan plan;
        plan.CreateDefaultStrategies();
        Strategy = plan.RodentSpecificStrategies[0].CraftItemStrategy.ItemSelectStrategies[3]; // the ring
        Item.EquipSlot = EquipSlot::Ring;
        Item.Level = 12;
    }

    // Two known recipes of the same socket count, and that count.
    std::pair<const Simulation::RuneRecipe*, const Simulation::RuneRecipe*> TwoRecipes() const {
        const Simulation::RuneRecipe* first = nullptr;
        for (const auto& [key, recipe] : ItemsManager::Instance().RuneRecipes) {
            if (first == nullptr) {
                first = &recipe;
            } else if (recipe.RuneOrder.size() == first->RuneOrder.size()) {
                return {first, &recipe};
            }
        }
        return {first, nullptr};
    }

    // Enough runes in the inventory for the recipe.
    void PayFor(const Simulation::RuneRecipe& recipe) {
        for (const auto category : EnumValues<Simulation::RuneCategory>()) {
            World.RuneInventories[category] =
                std::max(World.RuneInventories[category], recipe.RunesRequired[category]);
        }
    }

    Simulation::ItemSelectStrategy Strategy;
    Simulation::EquippableItem Item;
    Simulation::GameWorld World;
};

TEST_F(ItemSelectionTest, BonusesCountAdjustedAndWeightedByPowersOfTwo) {
    EXPECT_EQ(AutoPlay::GetScoreForItem(Strategy, Item, World), 0) << "no bonuses, no recipe";
    const auto& stats = StatsManager::Instance();
    Item.MainBonuses.push_back({EquipSlot::Ring, 30});                         // weight 4
    Item.SecondaryBonuses.push_back({SecondaryBonusCategory::AttackSpeed, 5}); // weight 0: counted once
    const double expected = stats.GetMainBonusAdjusted(30, EquipSlot::Ring, 12) * 16 +
                            stats.GetSecondaryBonusAdjusted(5, SecondaryBonusCategory::AttackSpeed, 12);
    EXPECT_DOUBLE_EQ(AutoPlay::GetScoreForItem(Strategy, Item, World), expected);

    // A kind the strategy has no weight for is an error, not a silent zero.
    Strategy.SecondaryBonusScores.pop_back();
    Item.SecondaryBonuses.push_back({SecondaryBonusCategory::CraftMaterialFindChance, 1});
    EXPECT_THROW((void)AutoPlay::GetScoreForItem(Strategy, Item, World), std::out_of_range);
}

TEST_F(ItemSelectionTest, TheBestRecipeFitsTheSocketsAndCanBePaidFor) {
    const auto [first, second] = TwoRecipes();
    ASSERT_NE(second, nullptr);
    Item.RuneSlots = static_cast<int>(first->RuneOrder.size());
    World.RuneRecipesKnown = {first->Key, second->Key};
    EXPECT_EQ(AutoPlay::BestRecipeAvailable(Strategy, Item, World), nullptr) << "no runes to pay with";

    PayFor(*first);
    EXPECT_EQ(AutoPlay::BestRecipeAvailable(Strategy, Item, World), first);
    PayFor(*second);
    const double a = AutoPlay::GetScoreForRecipe(Strategy, first, Item);
    const double b = AutoPlay::GetScoreForRecipe(Strategy, second, Item);
    EXPECT_EQ(AutoPlay::BestRecipeAvailable(Strategy, Item, World), b > a ? second : first);
    // The recipe counts into the item's score when the strategy inserts runes.
    EXPECT_DOUBLE_EQ(AutoPlay::GetScoreForItem(Strategy, Item, World), std::max(a, b));

    // Another socket count takes neither.
    Item.RuneSlots += 1;
    EXPECT_EQ(AutoPlay::BestRecipeAvailable(Strategy, Item, World), nullptr);
}

} // namespace
} // namespace Brindlemoor
