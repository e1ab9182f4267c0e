// The crafting screen on a plain screen of the phone's size: the rune slot's give and take, the craft
// button against the materials, and what keeping or discarding leaves worn and laid.

#include "scenes/LifeScenesFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/crafting/CraftingPanelGameObjects.h"
#include "panels/overlay/PhoneScreens.h"
#include "rules/StatsManager.h"
#include "shell/Theme.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene::CraftingPanel;
using Simulation::EquipSlot;
using Simulation::RuneCategory;

// Drives the crafting panel through its own methods and checks the world's rune counts, the worn
// item and the button's state after each move. SetUp makes a new world and only registers the host
// scene; the screen is built when a test opens that scene by name, so a test that needs runes sets
// their stock first. A laid rune's price moves from RuneInventories to RunesSetAside, which is why
// the tests read both. A craft runs in order: choose the slot, hold the materials, lay a rune,
// craft, then keep or discard.
class CraftingScreenTest : public LifeScenesTest {
protected:
    void SetUp() override {
        LifeScenesTest::SetUp();
        NewWorld();
        Engine::Runtime::Instance().RegisterScene("CraftingScreenHost", [](Engine::Scene& scene) {
            Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
            Panels::BuildCraftingScreen(Theme::Group(canvas, {.Size = Panels::ScreenSize}, "Screen"));
        });
    }
    static CraftingPanelGameObject& Panel() { return Find<CraftingPanelGameObject>(); }
    static int Stock(RuneCategory rune) { return World().RuneInventories[rune]; }
    // Exactly the materials the weapon's recipe needs at the hero's crafting level, and one short.
    static void HoldWeaponMaterials(double spare) {
        const auto& recipe = Managers::StatsManager::Instance().CraftingRecipes[EquipSlot::Weapon];
        const double multiplier = Managers::StatsManager::Instance().GetCraftingMaterialCostMultiplier(
            EquipSlot::Weapon, Hero().GetCraftingLevel(EquipSlot::Weapon));
        for (const auto& ingredient : recipe.Materials) {
            // The spare is added after the multiplier, so -1 means one unit short of each
            // material, not one recipe portion. A quantity of 4 at a multiplier of 1.5 gives 6, or
            // 5 with a spare of -1.
            Hero().CraftingMaterials[ingredient.Material] = multiplier * ingredient.Quantity + spare;
        }
        // Raised by hand once all amounts are in place; the tests read the button straight
        // afterwards, with no frame step between.
        Hero().CraftingMaterialsChanged.Raise(Hero());
    }
};

TEST_F(CraftingScreenTest, TheRuneSlotGivesBackWhatItTook) {
    World().RuneInventories[RuneCategory::It] = 30; // costs 25
    World().RuneInventories[RuneCategory::Awe] = 1; // costs 1
    World().RuneInventories[RuneCategory::Is] = 10; // costs 24
    Open("CraftingScreenHost");
    Panel().UseSymbol(RuneCategory::It);
    // 30 - 25 = 5: the price leaves the stock when the rune is laid, not when the item is crafted.
    EXPECT_EQ(Stock(RuneCategory::It), 5);
    EXPECT_EQ(World().RunesSetAside[RuneCategory::It], 25);
    Panel().UseSymbol(RuneCategory::It); // the same rune again takes it out
    EXPECT_EQ(Stock(RuneCategory::It), 30);
    EXPECT_FALSE(Panel().SymbolUsed);

    Panel().UseSymbol(RuneCategory::Awe);
    // Awe went from 1 to 0 when laid and returns to 1 here. Is has 10 against a price of 24, so
    // nothing is taken and the slot ends empty rather than going back to Awe.
    Panel().UseSymbol(RuneCategory::Is); // gives the first back, then cannot pay for the second
    EXPECT_EQ(Stock(RuneCategory::Awe), 1);
    EXPECT_EQ(Stock(RuneCategory::Is), 10);
    EXPECT_FALSE(Panel().SymbolUsed);
    EXPECT_FALSE(Panel().CraftingSlotGameObject->IsFilled);
    EXPECT_EQ(World().RunesSetAside[RuneCategory::Awe], 0);
}

TEST_F(CraftingScreenTest, TheCraftButtonWorksFromExactlyTheNeededMaterials) {
    Open("CraftingScreenHost");
    Panel().SelectEquipSlot(EquipSlot::Weapon);
    auto* craft = Engine::Runtime::Instance().FindObjectOfType<DoCraftButtonGameObject>(true);
    ASSERT_NE(craft, nullptr);
    HoldWeaponMaterials(-1);
    EXPECT_FALSE(craft->GetNode().Get<Engine::Button>()->Interactable());
    HoldWeaponMaterials(0);
    EXPECT_TRUE(craft->GetNode().Get<Engine::Button>()->Interactable());
    for (auto* amount : Engine::Runtime::Instance()
                            .Current()
                            ->Root()
                            .FindAllInDescendants<IngredientOnHandTextGameObject>()) {
        EXPECT_EQ(amount->GetNode().Get<Engine::Text>()->Tint.G, 1);
    }
}

TEST_F(CraftingScreenTest, DiscardingKeepsTheWornItemAndLaysTheSameRuneAgain) {
    World().RuneInventories[RuneCategory::Awe] = 3;
    Open("CraftingScreenHost");
    // Read before the craft, so the check after discarding compares with the item worn at the
    // start.
    const auto worn = Hero().GetEquippedItem(EquipSlot::Weapon);
    Panel().SelectEquipSlot(EquipSlot::Weapon);
    HoldWeaponMaterials(0);
    Panel().UseSymbol(RuneCategory::Awe);
    Engine::Runtime::Instance().FindObjectOfType<DoCraftButtonGameObject>(true)->CraftItem();
    ASSERT_TRUE(Panel().CraftedItem);
    EXPECT_GE(Panel().CraftedItem->Quality, Simulation::ItemQuality::Epic);
    // Another slot cannot be chosen while the item waits.
    Panel().SelectEquipSlot(EquipSlot::Boots);
    EXPECT_EQ(Panel().SelectedEquipSlot, EquipSlot::Weapon);

    Panel().KeepItem(false);
    EXPECT_EQ(Hero().GetEquippedItem(EquipSlot::Weapon), worn);
    EXPECT_TRUE(Panel().SymbolUsed);
    // 3 - 1 for the crafted item - 1 for the rune laid again = 1. The craft used up the first
    // rune, so only the second is set aside.
    EXPECT_EQ(Stock(RuneCategory::Awe), 1);
    EXPECT_EQ(World().RunesSetAside[RuneCategory::Awe], 1);
    EXPECT_TRUE(Panel().IngredientPanel()->GetNode().IsActive());
}

} // namespace
} // namespace Brindlemoor::Testing
