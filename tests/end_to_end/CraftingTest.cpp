// The fight's phone, crafting and symbols, played through the real fight scene by real clicks: open the
// phone, craft with a symbol and keep the item, complete a rune recipe and see the hero's stats change;
// and the runes laid in the crafting slot survive saves and the end of the fight.

#include "end_to_end/Driver.h"
#include "support/harness/HarnessTest.h"

#include "engine/ui/Text.h"
#include "panels/crafting/CraftingPanelGameObjects.h"
#include "panels/overlay/MobileOverlay.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "persistence/SavedRecords.h"
#include "rules/ItemsManager.h"
#include "shell/OverlayManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/RuneRecipe.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Brindlemoor::Testing {
namespace {

using GameObjects::MobileOverlayScreenContainerGameObject;
using GameObjects::CombatScene::CraftingPanel::CraftingPanelGameObject;
using Managers::GameWorldManager;
using Simulation::EquipSlot;
using Simulation::RuneCategory;

// Each test starts in a running combat scene with a fresh world that SetUp builds and hands to the
// global world manager. Clicks and keys go in through the Driver and the harness, and the results
// are read back from the world, the crafting panel and the phone, which the static helpers look up
// anew at each call. The tests follow runes from the inventory to the slot and from there into an
// item or back, and then check the phone's own paging, overlay stack and keyboard control. The
// panel and the phone can be asked for while the combat scene is loaded; the world stays readable
// after it.
class CraftingTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        ASSERT_TRUE(Driver::Boot(Game()));
        auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        world->Hero->RodentTypeSelected = true;
        // Materials are addressed by index here, 0 to 5. Each gets 500, so crafting in these tests
        // is limited by runes and not by materials.
        for (int material = 0; material < 6; ++material) {
            world->Hero->GainCraftingMaterials(material, 500);
        }
        Driver::MarkTutorialsSeen(*world);
        world->Hero->CalculateAllStats();
        // The tests count on this exact number: one lay takes 30 down to 5, and 5 is too few for a
        // second lay.
        world->RuneInventories[RuneCategory::It] = 30; // one lay costs 25
        auto quest = world->CreatePotentialQuests().front();
        world->ChooseCurrentQuest(quest);
        GameWorldManager::Instance().CurrentSaveSlot = 0;
        // The manager gets the world before the combat scene loads, so the scene and World() work
        // on the same object from the first frame.
        GameWorldManager::Instance().GameWorld = world;
        Engine::Runtime::Instance().LoadSceneNow("CombatScene");
        ASSERT_TRUE(Driver::WaitForScene(Game(), "CombatScene"));
    }
    // The manager outlives a single test, so its share of the world is given up here, before the
    // harness goes down. World() must not be called after this, as it dereferences that pointer.
    void TearDown() override {
        GameWorldManager::Instance().GameWorld.reset();
        HarnessTest::TearDown();
    }

    static Simulation::GameWorld& World() { return *GameWorldManager::Instance().GameWorld; }
    // The result of the search is dereferenced unchecked, so this is for use while the combat
    // scene is loaded. Some tests call it after the phone is closed, so the search has to find a
    // hidden panel as well.
    static CraftingPanelGameObject& Panel() {
        return *Driver::Current().FindObjectOfType<CraftingPanelGameObject>(true);
    }
    static MobileOverlayScreenContainerGameObject& Phone() {
        return *MobileOverlayScreenContainerGameObject::Find();
    }

    // A failed ASSERT in a helper returns from the helper and not from the test, so the test runs
    // on with the failure recorded. The two steps let the game act on the click before the caller
    // looks at the result.
    void Click(std::string_view name) {
        ASSERT_TRUE(Driver::ClickNamed(Game(), name)) << name;
        Game().Step(2);
    }
    // Opens the phone on crafting, picks the weapon and lays the rune It in the slot.
    void LayRune() {
        Click("PhoneButton");
        ASSERT_TRUE(Phone().IsOpen());
        Click("Slot Weapon");
        Click("RuneStrip/Rune It");
        ASSERT_TRUE(Panel().SymbolUsed);
    }
    // A sum of the stats that rune recipes' main bonuses raise.
    static double Stats() {
        // The sum mixes units and means nothing as a number. It serves to show that something
        // changed between two readings.
        const Simulation::Hero& hero = *World().Hero;
        return hero.WeaponDamage + hero.MaxHealth + hero.Defense + hero.SkillPower + hero.AttackAccuracy +
               hero.AttacksPerSecond;
    }
    static int SavedRunes(RuneCategory rune) {
        // The count is read from the text a save would hold, not from the live inventory. The two
        // differ while runes lie in the slot: 5 in the inventory, 30 in the save. The array is
        // indexed by the enum's numeric value.
        const auto saved = nlohmann::json::parse(Persistence::WriteGameWorld(World()));
        return saved["RuneInventories"][static_cast<std::size_t>(rune)].get<int>();
    }
    void LeaveFight() {
        // Loading another scene directly ends the fight without winning or losing it. The steps
        // after it let the old scene's objects finish before the inventory is read.
        Engine::Runtime::Instance().LoadSceneNow("QuestSelectScene");
        Game().Step(3);
    }
};

TEST_F(CraftingTest, CraftsWithASymbolKeepsTheItemAndCompletesARecipe) {
    Click("PhoneButton");
    EXPECT_TRUE(World().IsPaused);
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Crafting);
    Click("Slot Weapon");
    Click("RuneStrip/Rune It");
    EXPECT_EQ(World().RuneInventories[RuneCategory::It], 5);
    Click("CraftButton");
    const auto crafted = Panel().CraftedItem;
    ASSERT_TRUE(crafted);
    EXPECT_GE(crafted->Quality, Simulation::ItemQuality::Epic);
    ASSERT_NE(Driver::FindNamed("CraftedItem"), nullptr);
    Click("KeepButton");
    EXPECT_EQ(World().Hero->GetEquippedItem(EquipSlot::Weapon), crafted);
    // Too few It left to lay it again: the slot stays empty.
    EXPECT_FALSE(Panel().SymbolUsed);

    // A recipe as long as the new weapon has sockets, its runes in stock, set in order on the symbols tab.
    const Simulation::RuneRecipe* recipe = nullptr;
    // The length has to match the sockets exactly, because the test later fills them all and
    // expects a completed recipe. Recipes without main bonuses are passed over, since Stats()
    // could not show their effect.
    for (const auto& [key, candidate] : Managers::ItemsManager::Instance().RuneRecipes) {
        if (static_cast<int>(candidate.RuneOrder.size()) == crafted->RuneSlots &&
            !candidate.MainBonuses.empty()) {
            recipe = &candidate;
            break;
        }
    }
    ASSERT_NE(recipe, nullptr);
    for (RuneCategory rune : recipe->RuneOrder) {
        // One is added for each place in the order, so a recipe that names a rune twice gets two
        // of it.
        World().RuneInventories[rune] += 1;
    }
    Click("Tab1");
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Symbols);
    // Read after the weapon is equipped and while its sockets are empty, so the difference
    // measured later comes from the runes and not from the weapon itself.
    const double before = Stats();
    // A loose rune comes back out with a click on the sockets.
    const RuneCategory first = recipe->RuneOrder.front();
    Click("RuneStrip/Rune " + std::string(EnumName(first)));
    ASSERT_EQ(crafted->RunesInserted.size(), 1U);
    Click("ItemCard/Sockets");
    EXPECT_TRUE(crafted->RunesInserted.empty());
    // The loop above stocked one of this rune, the click on the strip spent it and the click on
    // the sockets returned it: 1, 0, 1. This relies on the recipe naming its first rune once and
    // on none being held before.
    EXPECT_EQ(World().RuneInventories[first], 1);
    for (RuneCategory rune : recipe->RuneOrder) {
        Click("RuneStrip/Rune " + std::string(EnumName(rune)));
    }
    EXPECT_EQ(crafted->RunesInserted, recipe->RuneOrder);
    EXPECT_EQ(crafted->CompletedRecipe(), recipe);
    // A completed recipe keeps its runes when its sockets are clicked.
    Click("ItemCard/Sockets");
    EXPECT_EQ(crafted->RunesInserted, recipe->RuneOrder);
    const double after = Stats();
    EXPECT_NE(before, after);

    Click("PhoneClose");
    EXPECT_FALSE(Phone().IsOpen());
    EXPECT_FALSE(World().IsPaused);
}

TEST_F(CraftingTest, RunesInTheSlotCountAsHeldAndComeBackWhenTheFightEnds) {
    LayRune();
    EXPECT_EQ(World().RuneInventories[RuneCategory::It], 5);
    // A save written now must not lose the laid runes: the 5 in the inventory and the 25 in the
    // slot are stored together as 30.
    EXPECT_EQ(SavedRunes(RuneCategory::It), 30);
    // Hidden with the phone, the rune stays laid.
    Click("PhoneClose");
    EXPECT_TRUE(Panel().SymbolUsed);
    LeaveFight();
    EXPECT_EQ(World().RuneInventories[RuneCategory::It], 30);
    // Still 30 and not 55: once the laid runes are back in the inventory, the save must no longer
    // add them from the slot.
    EXPECT_EQ(SavedRunes(RuneCategory::It), 30);
}

TEST_F(CraftingTest, AWaitingCraftSpendsItsRunesAndIgnoresTheSlotAndTheStrip) {
    LayRune();
    Click("CraftButton");
    ASSERT_TRUE(Panel().CraftedItem);
    // Crafting turns the laid runes from held into spent, so the save now stores 5 where it stored
    // 30 before the craft.
    EXPECT_EQ(SavedRunes(RuneCategory::It), 5);
    // Neither the slot nor a rune gives the spent runes back while the item waits.
    Panel().CraftingSlotGameObject->OnClick();
    // The slot and the symbol are called directly rather than clicked, so the panel's own handling
    // has to refuse them, whatever a real click could reach.
    Panel().UseSymbol(RuneCategory::It);
    EXPECT_EQ(World().RuneInventories[RuneCategory::It], 5);
    LeaveFight();
    EXPECT_EQ(World().RuneInventories[RuneCategory::It], 5);
    // With nothing left set aside, leaving the fight has nothing to hand back, which is why the
    // inventory stays at 5.
    EXPECT_EQ(World().RunesSetAside[RuneCategory::It], 0);
}

TEST_F(CraftingTest, AHiddenMachineLeavesTheOverlayStack) {
    LayRune();
    Click("CraftButton");
    // The pointer is kept and later compared by identity with the entries of the overlay stack, so
    // the machine must stay the same object while it is hidden and shown again.
    const Engine::Image* machine = Panel().MachineImage();
    auto& overlays = Managers::OverlayManager::Instance();
    EXPECT_TRUE(overlays.OpenPanels.Contains(machine));
    Click("PhoneNext");
    // The slide takes several frames; the stack is checked once it has ended.
    Game().Step(30);
    EXPECT_FALSE(overlays.OpenPanels.Contains(machine));
    EXPECT_TRUE(overlays.IsTopPanel(Phone().Overlay));
    Click("PhonePrevious");
    Game().Step(30);
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Crafting);
    EXPECT_TRUE(overlays.OpenPanels.Contains(machine));
    Click("DiscardButton");
    Click("PhoneClose");
    // The waiting item is discarded and the phone closed first, so both the machine and the phone
    // must have taken themselves off the stack.
    EXPECT_TRUE(overlays.OpenPanels.empty());
    EXPECT_FALSE(World().IsPaused);
}

TEST_F(CraftingTest, ThePhoneOpensStraightAtAScreenTheFirstTime) {
    Phone().Open(Panels::PhoneScreen::Quest);
    Game().Step(2);
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Quest);
    EXPECT_EQ(Phone().TabDisplayText0->Content(), "Quest");
    EXPECT_TRUE(World().IsPaused);
}

TEST_F(CraftingTest, ThePhoneSlidesRoundItsRingAndReopensWhereItWasLeft) {
    Click("PhoneButton");
    Click("PhonePrevious");
    // A second slide while one runs is ignored.
    Phone().StartSlide(-1);
    // The click stepped two frames, so the first slide was still under way when the second was
    // asked for. One page back from Crafting is Strategy, which shows that the second did not
    // count.
    Game().Step(30);
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Strategy);
    Click("Tab1");
    Click("PhoneNext");
    Game().Step(30);
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Crafting);
    Click("PhonePrevious");
    // Going back lands on the page left a moment ago, and it still has its second tab chosen:
    // Manual, not Strategy.
    Game().Step(30);
    Click("PhoneClose");
    Click("PhoneButton");
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Manual);
    EXPECT_EQ(Phone().TabDisplayText1->Content(), "Manual");
    // Opening at a named screen while the phone is already open replaces the remembered one, with
    // no slide to wait for.
    Phone().Open(Panels::PhoneScreen::Symbols);
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Symbols);
}

TEST_F(CraftingTest, TheKeyboardOpensSlidesAndPressesThePhonesControls) {
    Game().PressKey(SDLK_TAB);
    ASSERT_TRUE(Phone().IsOpen());
    Game().PressKey(SDLK_e);
    Game().Step(30);
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Equipment);
    // E and Q slide between pages and need time to settle, while the bracket changes the tab
    // within the page and shows at once.
    Game().PressKey(SDLK_RIGHTBRACKET);
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Relics);
    Game().PressKey(SDLK_q);
    Game().Step(30);
    EXPECT_EQ(Phone().CurrentScreen(), Panels::PhoneScreen::Crafting);
    // The menu runs down the phone's controls to the first slot button, and Return presses it.
    const auto selected = [] {
        // An inactive menu gives an empty name, so a selection left over from before cannot pass
        // for the current one.
        const auto* item = Phone().Menu->Selected;
        return item == nullptr || !Phone().Menu->IsActive ? std::string() : item->GetNode().Name();
    };
    // The number of pushes is bounded, so a menu that never gets there fails the check below
    // instead of hanging. The steps after each release let the menu accept the next push.
    for (int i = 0; i < 8 && selected() != "Slot Weapon"; ++i) {
        Game().KeyDown(SDLK_DOWN);
        Game().Step();
        Game().KeyUp(SDLK_DOWN);
        Game().Step(20);
    }
    ASSERT_EQ(selected(), "Slot Weapon");
    Game().PressKey(SDLK_RETURN);
    EXPECT_TRUE(Panel().EquipSlotSelected);
    EXPECT_EQ(Panel().SelectedEquipSlot, EquipSlot::Weapon);
    Game().PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(Phone().IsOpen());
    EXPECT_FALSE(World().IsPaused);
}

TEST_F(CraftingTest, AControllerChoiceFarDownTheRuneStripIsScrolledIntoSight) {
    // One of each rune fills the strip. This also replaces the 30 from the setup, which this test
    // does not need.
    for (RuneCategory rune : EnumValues<RuneCategory>()) {
        World().RuneInventories[rune] = 1;
    }
    Game().PressKey(SDLK_TAB);
    const auto selected = [] {
        const auto* item = Phone().Menu->Selected;
        return item == nullptr || !Phone().Menu->IsActive ? std::string() : item->GetNode().Name();
    };
    for (int i = 0; i < 60 && selected() != "Rune Awe"; ++i) {
        Game().KeyDown(SDLK_DOWN);
        Game().Step();
        Game().KeyUp(SDLK_DOWN);
        Game().Step(16);
    }
    ASSERT_EQ(selected(), "Rune Awe");
    Game().Step(2);
    const Engine::Rect strip = Driver::FindNamed("RuneStrip")->Get<Engine::UiRect>()->CanvasBounds();
    const Engine::Rect rune = Driver::FindNamed("Rune Awe")->Get<Engine::UiRect>()->CanvasBounds();
    // The strip runs sideways, so the left and right edges are what matters. Half a canvas unit is
    // allowed for rounding.
    EXPECT_LE(rune.Right(), strip.Right() + 0.5F);
    EXPECT_GE(rune.X, strip.X - 0.5F);
}

} // namespace
} // namespace Brindlemoor::Testing
