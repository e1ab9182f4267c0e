// Items: sameness, rune sockets and recipes; the hero's crafting and equipping.

#include "HeroTestSupport.h"

namespace Brindlemoor::Simulation::Testing {
namespace {

// Each test starts with one recipe in the catalogue and a weapon with just enough sockets for it.
// The hero already wears the weapon, so a change to its runes can be seen in his stats.
class EquippableItemTest : public HeroFixture {
protected:
    EquippableItemTest() {
        Catalogue.AddRecipe({RuneCategory::It, RuneCategory::Is, RuneCategory::Bad})
            .AddMainBonus(EquipSlot::Weapon, 10);
        Item = MakeItem(EquipSlot::Weapon);
        Item->RuneSlots = 3;
        TheHero().EquipItem(Item);
    }

    // Adds the runes one by one through AddRune, as single insertions would be, so both their
    // order and the socket limit count.
    void Insert(std::initializer_list<RuneCategory> runes) {
        for (const RuneCategory rune : runes) {
            Item->AddRune(*World, rune);
        }
    }

    TestItemCatalogue Catalogue;
    std::shared_ptr<EquippableItem> Item;
};

TEST_F(EquippableItemTest, RunesInRecipeOrderCompleteIt) {
    Insert({RuneCategory::It, RuneCategory::Is, RuneCategory::Bad});
    EXPECT_EQ(Item->RuneRecipeKey, "It-Is-Bad");
    ASSERT_NE(Item->CompletedRecipe(), nullptr);
    // The recipe's ten percent per item level reach the hero at once.
    EXPECT_EQ(TheHero().WeaponDamage, 11);

    // The last rune comes out first. Without it the recipe is broken, and the hero's damage falls
    // from 11 back to 10 without a separate call to recalculate.
    EXPECT_EQ(Item->RemoveRune(*World), RuneCategory::Bad);
    EXPECT_EQ(Item->RuneRecipeKey, "");
    EXPECT_EQ(Item->CompletedRecipe(), nullptr);
    EXPECT_EQ(TheHero().WeaponDamage, 10);
}

TEST_F(EquippableItemTest, SameRunesInAnotherOrderCompleteNothing) {
    Insert({RuneCategory::Is, RuneCategory::It, RuneCategory::Bad});
    EXPECT_EQ(Item->RuneRecipeKey, "");
}

TEST_F(EquippableItemTest, FullSocketsIgnoreFurtherRunes) {
    // The fourth rune finds all three sockets taken. It is dropped without an error and leaves the
    // finished recipe as it was.
    Insert({RuneCategory::It, RuneCategory::Is, RuneCategory::Bad, RuneCategory::Po});
    EXPECT_EQ(Item->RunesInserted.size(), 3U);
    EXPECT_EQ(Item->RuneRecipeKey, "It-Is-Bad");
}

TEST_F(EquippableItemTest, RemovingFromEmptySocketsAnswersAs) {
    // As is also the answer when nothing was removed, so the return value alone does not tell a
    // caller whether a rune came out.
    EXPECT_EQ(Item->RemoveRune(*World), RuneCategory::As);
    EXPECT_TRUE(Item->RunesInserted.empty());
}

TEST_F(EquippableItemTest, StrippingReturnsLooseRunesLastFirstAndKeepsRecipes) {
    // Two runes in four sockets complete no recipe, so both are loose and can be stripped.
    Item->RuneSlots = 4;
    Insert({RuneCategory::It, RuneCategory::Bad});
    // Notes how many It runes are in stock at each event, which gives away the order in which the
    // two come back.
    std::vector<int> stockAtEachGain;
    auto subscription = World->RunesGained.Connect(
        [&](GameWorld& world) { stockAtEachGain.push_back(world.RuneInventories[RuneCategory::It]); });
    Item->StripAllRunes(*World);
    EXPECT_TRUE(Item->RunesInserted.empty());
    EXPECT_EQ(World->RuneInventories[RuneCategory::It], 1);
    EXPECT_EQ(World->RuneInventories[RuneCategory::Bad], 1);
    // Bad came back first, while It was still in the socket.
    EXPECT_EQ(stockAtEachGain, (std::vector<int>{0, 1}));

    // With the recipe complete, the same call must leave all three runes in place.
    Item->RuneSlots = 3;
    Insert({RuneCategory::It, RuneCategory::Is, RuneCategory::Bad});
    Item->StripAllRunes(*World);
    EXPECT_EQ(Item->RunesInserted.size(), 3U);
}

TEST_F(EquippableItemTest, InsertingRecipeTakesItsRunesFromTheStock) {
    World->RuneInventories[RuneCategory::It] = 1;
    World->RuneInventories[RuneCategory::Is] = 1;
    World->RuneInventories[RuneCategory::Bad] = 2;
    // A loose rune takes up a socket first. Inserting the recipe has to send it back to the stock,
    // where it shows up as 1, before the recipe's three runes fit.
    Insert({RuneCategory::Po});
    Item->InsertRuneRecipe(*World, Catalogue.GetRuneRecipe("It-Is-Bad"));
    EXPECT_EQ(Item->RuneRecipeKey, "It-Is-Bad");
    EXPECT_EQ(World->RuneInventories[RuneCategory::Po], 1);
    EXPECT_EQ(World->RuneInventories[RuneCategory::It], 0);
    EXPECT_EQ(World->RuneInventories[RuneCategory::Bad], 1);
    // A null recipe is ignored, and the runes already in place stay.
    Item->InsertRuneRecipe(*World, nullptr);
    EXPECT_EQ(Item->RuneRecipeKey, "It-Is-Bad");
}

TEST_F(EquippableItemTest, SamenessComparesTheRolledValues) {
    // Seen from Item, neither the two extra sockets nor the additional Lifesteal effect makes the
    // copy a different item.
    auto copy = MakeItem(EquipSlot::Weapon);
    copy->RuneSlots = 5;
    copy->SpecialEffects.push_back({.Category = SpecialEffectCategory::Lifesteal, .Amount = 3, .Max = 0});
    EXPECT_TRUE(Item->IsTheSame(*copy));
    copy->RunesInserted = {RuneCategory::It};
    EXPECT_TRUE(Item->IsTheSame(*copy)) << "only this item's runes are walked";
    // The answer depends on which item is asked: the copy has a rune for which Item has no
    // counterpart.
    EXPECT_FALSE(copy->IsTheSame(*Item));
    // Each difference is taken back before the next is tried, so every refusal has a single cause.
    copy->RunesInserted.clear();
    copy->Level = 2;
    EXPECT_FALSE(Item->IsTheSame(*copy));
    copy->Level = 1;
    copy->MainBonuses.push_back({.Category = EquipSlot::Weapon, .Amount = 1});
    EXPECT_FALSE(Item->IsTheSame(*copy));
}

TEST_F(EquippableItemTest, EquippingTheWornItemRaisesNothing) {
    int raised = 0;
    auto subscription = TheHero().EquipmentChanged.Connect([&](Hero&) { ++raised; });
    TheHero().EquipItem(Item);
    EXPECT_EQ(raised, 0);
    // Another weapon does raise the event, even one from the same helper.
    TheHero().EquipItem(MakeItem(EquipSlot::Weapon));
    EXPECT_EQ(raised, 1);
}

TEST_F(EquippableItemTest, CraftingPaysTheScaledRecipeAndCountsTowardsTheNextLevel) {
    Hero& hero = TheHero();
    // Every material cost becomes a flat 3. This has to be in place before the hero is asked what
    // he can craft.
    BalanceTables::Stats().CraftMaterialCostFunctions = StatsManager::StatFunctionList(9, Constant(3));
    hero.GainCraftingMaterials(static_cast<int>(CraftingMaterial::Acorn), 15);
    hero.GainCraftingMaterials(static_cast<int>(CraftingMaterial::Twig), 14);
    EXPECT_TRUE(hero.CanCraftItem(EquipSlot::Ring));
    int levelEvents = 0;
    auto subscription = hero.CraftingLevelChanged.Connect([&](Hero&) { ++levelEvents; });

    // Four crafts use 12 of each material, leaving 15 - 12 = 3 acorns and 14 - 12 = 2 twigs. One
    // twig too few is enough to refuse the fifth.
    for (int craft = 1; craft <= 4; ++craft) {
        const auto item = hero.CraftItem(EquipSlot::Ring, true, ItemQuality::Epic);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(hero.GetEquippedItem(EquipSlot::Ring), nullptr) << "crafted items are not worn";
    }
    EXPECT_EQ(hero.CraftingMaterials[CraftingMaterial::Acorn], 3);
    EXPECT_EQ(hero.CraftingMaterials[CraftingMaterial::Twig], 2);
    EXPECT_FALSE(hero.CanCraftItem(EquipSlot::Ring));
    EXPECT_EQ(levelEvents, 0);
    EXPECT_EQ(hero.CraftingUses[EquipSlot::Ring], 4);

    // The fifth craft of five needed raises the level and leaves the count at 0.
    hero.CraftingMaterials[CraftingMaterial::Twig] = 3;
    hero.CraftItem(EquipSlot::Ring, false, ItemQuality::Broken);
    EXPECT_EQ(hero.CraftingLevels[EquipSlot::Ring], 2);
    EXPECT_EQ(hero.CraftingUses[EquipSlot::Ring], 0);
    EXPECT_EQ(levelEvents, 1);
    // The craft that raises the level is itself still made at the old level 1.
    EXPECT_EQ(Catalogue.Crafts.back().Level, 1);
    EXPECT_EQ(World->CurrentReincarnationRecord->ItemsCraftedPerSlot[EquipSlot::Ring], 5);
    // The fifth item was Broken, so it counts for the slot but not among the Epic ones.
    EXPECT_EQ(World->CurrentReincarnationRecord->ItemsCraftedPerQuality[ItemQuality::Epic], 4);
}

TEST_F(EquippableItemTest, ItemBonusesAndVicesShapeCraftingCostsAndFinds) {
    Hero& hero = TheHero();
    // The cost without any bonus, from which the reduction below is worked out.
    EXPECT_EQ(hero.GetCraftingUpgradeCost(EquipSlot::Boots, 1), 5);
    auto amulet = MakeItem(EquipSlot::Amulet);
    amulet->SecondaryBonuses = {{.Category = SecondaryBonusCategory::ItemLevel, .Amount = 99},
                                {.Category = SecondaryBonusCategory::CraftMaterialFindChance, .Amount = 50}};
    hero.EquipItem(amulet);
    // The reduction stops at 95 %: 0.25 rounds to 0 and is raised to 1.
    EXPECT_EQ(hero.GetCraftingUpgradeCost(EquipSlot::Boots, 1), 1);
    // The 50 percent bonus multiplies the base chance: 0.2 * 1.5 = 0.3.
    EXPECT_DOUBLE_EQ(hero.GetCraftingMaterialChance(0.2), 0.3);
    // A vice of 200 percent outweighs the bonus and would push the chance below zero; it stops at
    // 0.
    hero.Vices.push_back(Vice{.Index = 0, .ViceDamage = ViceDamage::CraftMaterialFindChance, .Amount = 200});
    // The vice was put straight into the list, so the stats have to be recalculated before it
    // takes effect. Equipping the amulet needed no such call.
    hero.CalculateAllStats();
    EXPECT_EQ(hero.GetCraftingMaterialChance(0.2), 0);
}

} // namespace
} // namespace Brindlemoor::Simulation::Testing
