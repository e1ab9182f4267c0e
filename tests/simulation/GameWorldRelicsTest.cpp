// Ancient relics and their slots, runes, rune recipes and rodent types of the world.

#include "HeroTestSupport.h"

namespace Brindlemoor::Simulation::Testing {
namespace {

// Adds a way to store relics and an item catalogue to the hero fixture.
class GameWorldRelicsTest : public HeroFixture {
protected:
    // Makes room before adding, because AddAncientRelic refuses an item when the slots are full.
    // With two relics stored, the slots are raised to at least three; a larger number is kept.
    std::shared_ptr<EquippableItem> Relic(EquipSlot slot, double level) {
        auto item = MakeItem(slot);
        item->Level = level;
        item->ImageIndex = static_cast<int>(level);
        World->AncientRelicSlots =
            std::max(World->AncientRelicSlots, static_cast<int>(World->AncientRelics.size()) + 1);
        World->AddAncientRelic(item);
        return item;
    }

    // Records each item that is asked for in Crafts, so tests can check what was crafted and in
    // what order.
    TestItemCatalogue Catalogue;
};

// A manuscript opens one slot and uses up the fragments. At the limit of 32 the slots stay as they
// are, but the fragments are still cleared.
TEST_F(GameWorldRelicsTest, ManuscriptsOpenSlots) {
    World->AncientRelicSlots = 3;
    World->AncientManualFragments = 2;
    int gained = 0;
    auto subscription = World->RelicSlotGained.Connect([&](GameWorld&) { ++gained; });
    World->GainManuscript();
    EXPECT_EQ(World->AncientRelicSlots, 4);
    EXPECT_EQ(World->AncientManualFragments, 0);
    EXPECT_EQ(gained, 1);
    World->AncientRelicSlots = StatsManager::MAX_ANCIENT_RELIC_SLOTS;
    World->GainManuscript();
    EXPECT_EQ(World->AncientRelicSlots, 32);
    EXPECT_EQ(World->AncientManualFragments, 0);
}

TEST_F(GameWorldRelicsTest, RelicsAreRefusedBeyondTheSlotsOrTwice) {
    auto ring = MakeItem(EquipSlot::Ring);
    // There is room for one relic, so the repeated ring and the belt both fail. With five slots
    // the ring is still refused, now only because it is already stored.
    World->AddAncientRelic(ring);
    World->AddAncientRelic(ring);
    World->AddAncientRelic(MakeItem(EquipSlot::Belt));
    EXPECT_EQ(World->AncientRelics.size(), 1U);
    World->AncientRelicSlots = 5;
    EXPECT_FALSE(World->CanAddRelic(ring));
    World->RemoveAncientRelic(ring);
    EXPECT_TRUE(World->AncientRelics.empty());
}

TEST_F(GameWorldRelicsTest, CanEquipRefusesTheWornItemAndOtherRodentsItems) {
    auto helmet = MakeItem(EquipSlot::Helmet);
    EXPECT_TRUE(World->CanEquipItem(helmet));
    TheHero().EquipItem(helmet);
    // Wearing the item is itself the reason for the refusal: the same helmet was allowed just
    // before.
    EXPECT_FALSE(World->CanEquipItem(helmet));
    auto ratsHelmet = MakeItem(EquipSlot::Helmet);
    ratsHelmet->IsRodentTypeSpecific = true;
    ratsHelmet->RodentType = RodentType::Rat;
    EXPECT_FALSE(World->CanEquipItem(ratsHelmet));
    TheHero().RodentType = RodentType::Rat;
    EXPECT_TRUE(World->CanEquipItem(ratsHelmet));
}

// The highest level wins, and among equals the last in the list. The belt of level 50 is the only
// one for its slot but belongs to another rodent type, so the slot stays empty.
TEST_F(GameWorldRelicsTest, BestUsableRelicOfEachSlotIsWorn) {
    Relic(EquipSlot::Ring, 10);
    auto firstTwelve = Relic(EquipSlot::Ring, 12);
    auto lastTwelve = Relic(EquipSlot::Ring, 12);
    auto foreign = Relic(EquipSlot::Belt, 50);
    foreign->IsRodentTypeSpecific = true;
    foreign->RodentType = RodentType::Weasel;
    World->EquipAncientRelics(true);
    EXPECT_EQ(TheHero().GetEquippedItem(EquipSlot::Ring), lastTwelve);
    EXPECT_EQ(TheHero().GetEquippedItem(EquipSlot::Belt), nullptr);
}

TEST_F(GameWorldRelicsTest, WornItemStaysUnlessReplacing) {
    auto worn = MakeItem(EquipSlot::Helmet);
    worn->ImageIndex = 99;
    TheHero().EquipItem(worn);
    auto relic = Relic(EquipSlot::Helmet, 3);
    // Without replacing, relics fill only empty slots; with it, the relic takes the place of the
    // worn helmet.
    World->EquipAncientRelics(false);
    EXPECT_EQ(TheHero().GetEquippedItem(EquipSlot::Helmet), worn);
    World->EquipAncientRelics(true);
    EXPECT_EQ(TheHero().GetEquippedItem(EquipSlot::Helmet), relic);
}

TEST_F(GameWorldRelicsTest, MissingWeaponAndShieldAreCraftedAtNormalQuality) {
    // No relics are stored, so the empty weapon and shield slots are filled by crafting, the
    // weapon first. The shield takes its level from the hero's crafting level for that slot, here
    // 4.
    TheHero().CraftingLevels[EquipSlot::Shield] = 4;
    World->EquipAncientRelics(false);
    ASSERT_EQ(Catalogue.Crafts.size(), 2U);
    EXPECT_EQ(Catalogue.Crafts[0].Slot, EquipSlot::Weapon);
    EXPECT_EQ(Catalogue.Crafts[1].Slot, EquipSlot::Shield);
    EXPECT_EQ(Catalogue.Crafts[1].Level, 4);
    EXPECT_TRUE(Catalogue.Crafts[1].ForceQuality);
    EXPECT_EQ(Catalogue.Crafts[1].Quality, ItemQuality::Normal);
    EXPECT_EQ(TheHero().GetEquippedItem(EquipSlot::Weapon)->Quality, ItemQuality::Normal);
    EXPECT_NE(TheHero().GetEquippedItem(EquipSlot::Shield), nullptr);
}

// A view that follows the equipment may rebuild the relic list while the relics are put on; every
// slot is still decided on the list as it stood.
TEST_F(GameWorldRelicsTest, RelicListRebuiltByAnEquipmentHandlerDoesNotChangeTheChoice) {
    Relic(EquipSlot::Ring, 1);
    Relic(EquipSlot::Belt, 5);
    auto laterBelt = Relic(EquipSlot::Belt, 5);
    // Each change of equipment reverses the list. If the belt were chosen from the live list after
    // the ring had been put on, the last of the two equal belts would be the other one. Replacing
    // the vector would also invalidate any iterator into it.
    auto subscription = TheHero().EquipmentChanged.Connect([&](Hero&) {
        std::vector<std::shared_ptr<EquippableItem>> rebuilt(World->AncientRelics.rbegin(),
                                                             World->AncientRelics.rend());
        World->AncientRelics = std::move(rebuilt);
    });
    World->EquipAncientRelics(true);
    EXPECT_EQ(TheHero().GetEquippedItem(EquipSlot::Belt), laterBelt);
}

TEST_F(GameWorldRelicsTest, RunesAndRecipes) {
    std::vector<std::string> raised;
    auto a = World->RunesChanged.Connect([&](GameWorld&) { raised.emplace_back("changed"); });
    auto b = World->RunesGained.Connect([&](GameWorld&) { raised.emplace_back("gained"); });
    auto c = World->RuneRecipeGained.Connect([&](GameWorld&) { raised.emplace_back("recipe"); });
    World->GainRune(RuneCategory::Awe, 3);
    World->LoseRune(RuneCategory::Awe, 5);
    // The count may fall below zero: 3 - 5 = -2.
    EXPECT_EQ(World->RuneInventories[RuneCategory::Awe], -2);
    World->GainRuneRecipe("It-Is");
    World->GainRuneRecipe("It-Is");
    EXPECT_EQ(World->RuneRecipesKnown, std::vector<std::string>{"It-Is"});
    // Gaining a rune raises the general event before the specific one, losing one raises only the
    // general event, and a recipe already known raises nothing.
    EXPECT_EQ(raised, (std::vector<std::string>{"changed", "gained", "changed", "recipe"}));
    World->SetRodentAvailable(RodentType::Rat, true);
    EXPECT_TRUE(World->IsRodentAvailable(RodentType::Rat));
}

} // namespace
} // namespace Brindlemoor::Simulation::Testing
