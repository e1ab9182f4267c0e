// The symbols screen on a plain screen of the phone's size: the item chooser's ring, sockets that take
// runes only while one is free, the rune strip closing up as kinds run out, its crafting-mode prices,
// and the recipe book growing while it is open.

#include "scenes/LifeScenesFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/crafting/CraftingPanelGameObjects.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/symbols/SymbolPanelGameObjects.h"
#include "rules/ItemsManager.h"
#include "shell/Theme.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene::SymbolPanel;
using Simulation::EquipSlot;
using Simulation::RuneCategory;

// Read by the captureless lambda in Show, which therefore needs it set before the scene is opened.
Panels::ScreenBuilder ShownScreen = nullptr;

class SymbolsScreenTest : public LifeScenesTest {
protected:
    // The group is named "Screen", and the paths such as "Screen/RuneStrip/NoSymbols" used below
    // start from that name.
    void Show(Panels::ScreenBuilder build) {
        ShownScreen = build;
        Engine::Runtime::Instance().RegisterScene("SymbolsScreenHost", [](Engine::Scene& scene) {
            Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
            ShownScreen(Theme::Group(canvas, {.Size = Panels::ScreenSize}, "Screen"));
        });
        Open("SymbolsScreenHost");
    }
    // Two worn items with free sockets, and a relic that is also worn.
    std::shared_ptr<Simulation::EquippableItem> Wear(EquipSlot slot, int sockets) {
        // The item goes straight into the hero's equipment, replacing whatever was in that slot.
        // The returned pointer shares the same item, so a test sees the runes the panel inserts.
        auto item = std::make_shared<Simulation::EquippableItem>();
        item->EquipSlot = slot;
        item->RuneSlots = sockets;
        Hero().EquippedItems[slot] = item;
        return item;
    }
    static SymbolInventoryPanelGameObject& Strip() { return Find<SymbolInventoryPanelGameObject>(); }
    static std::vector<float> ShownButtonsX() {
        // Positions are gathered in the order of InventoryButtons and hidden buttons are skipped,
        // so the result shows both how many are visible and where they stand.
        std::vector<float> x;
        for (auto* button : Strip().InventoryButtons) {
            if (button->GetNode().IsActive()) {
                x.push_back(button->GetNode().Get<Engine::UiRect>()->AnchoredPosition().X);
            }
        }
        return x;
    }
};

TEST_F(SymbolsScreenTest, CyclesRoundWornItemsAndRelicsAndSocketsOnlyIntoFreeSockets) {
    NewWorld();
    // Clears what a new hero wears, so that the ring holds only the two items put on here.
    Hero().EquippedItems = {};
    auto weapon = Wear(EquipSlot::Weapon, 1);
    auto boots = Wear(EquipSlot::Boots, 2);
    World().AncientRelics = {boots};
    World().RuneInventories[RuneCategory::Awe] = 3;
    Show(Panels::BuildSymbolsScreen);

    auto& chooser = Find<SymbolPanelGameObject>();
    ASSERT_EQ(chooser.Items.size(), 2U); // the worn relic is listed once
    EXPECT_EQ(chooser.SelectedItem, weapon);
    // From the first item a step back wraps to the last, and the step forward after it wraps from
    // the last to the first.
    chooser.CycleItem(-1);
    EXPECT_EQ(chooser.SelectedItem, boots);
    chooser.CycleItem(1);
    EXPECT_EQ(chooser.SelectedItem, weapon);

    // Of three runes the first goes into the single socket and leaves two. The second call must
    // neither insert a rune nor spend one.
    chooser.AddSymbol(RuneCategory::Awe);
    chooser.AddSymbol(RuneCategory::Awe); // the one socket is taken
    EXPECT_EQ(weapon->RunesInserted.size(), 1U);
    EXPECT_EQ(World().RuneInventories[RuneCategory::Awe], 2);
    chooser.RemoveSymbol();
    chooser.RemoveSymbol(); // nothing left to take out
    EXPECT_TRUE(weapon->RunesInserted.empty());
    // Taking the rune out returns it to the inventory once: 2 + 1 = 3. The extra removal must not
    // create another.
    EXPECT_EQ(World().RuneInventories[RuneCategory::Awe], 3);
}

TEST_F(SymbolsScreenTest, TheStripClosesUpAsAKindRunsOut) {
    NewWorld();
    World().RuneInventories[RuneCategory::It] = 1;
    World().RuneInventories[RuneCategory::Is] = 1;
    World().RuneInventories[RuneCategory::Bad] = 1;
    Show(Panels::BuildSymbolsScreen);
    // Buttons stand 200 units apart starting at 32, whatever kinds they show, so three kinds take
    // 32, 232 and 432.
    EXPECT_EQ(ShownButtonsX(), (std::vector<float>{32, 232, 432}));
    World().LoseRune(RuneCategory::Is, 1);
    // The strip follows the loss at once, without a frame or a reopening, and the two kinds left
    // take the first two places with no gap.
    EXPECT_EQ(ShownButtonsX(), (std::vector<float>{32, 232}));
    EXPECT_FALSE(Node("Screen/RuneStrip/NoSymbols").IsActive());
    World().LoseRune(RuneCategory::It, 1);
    World().LoseRune(RuneCategory::Bad, 1);
    // The hint appears only when the last kind is gone. One kind or more keeps it hidden.
    EXPECT_TRUE(Node("Screen/RuneStrip/NoSymbols").IsActive());
}

TEST_F(SymbolsScreenTest, CraftingModePricesEachKindAndEnablesItFromExactlyItsCost) {
    NewWorld();
    // The counts sit at the edge of each price: 25 against 25 is just enough, while 23 against 24
    // is one short.
    World().RuneInventories[RuneCategory::It] = 25; // costs 25
    World().RuneInventories[RuneCategory::Is] = 23; // costs 24
    World().RuneInventories[RuneCategory::Awe] = 1; // costs 1
    Show(Panels::BuildCraftingScreen);
    struct Row {
        RuneCategory Rune;
        bool Enabled;
        const char* Cost;
    };
    for (const Row& row : {Row{RuneCategory::It, true, "25"}, Row{RuneCategory::Is, false, "24"},
                           Row{RuneCategory::Awe, true, "1"}}) {
        // The buttons are indexed by the rune's enum value, so their order must follow the enum
        // and hidden kinds must keep their place in the list.
        auto* button = Strip().InventoryButtons[static_cast<std::size_t>(row.Rune)];
        EXPECT_EQ(button->GetNode().Get<Engine::Button>()->Interactable(), row.Enabled) << row.Cost;
        EXPECT_EQ(button->CraftText->Content(), row.Cost);
        // Only the green part of the tint is compared: 1 when the price can be paid, 0 when it
        // cannot.
        EXPECT_EQ(button->CraftText->Tint.G, row.Enabled ? 1 : 0) << row.Cost;
    }
}

TEST_F(SymbolsScreenTest, TheRecipeBookAppendsRecipesLearnedWhileOpen) {
    NewWorld();
    // A name without an entry in the rules must still be listed and shown, only with empty stats.
    World().RuneRecipesKnown = {"Not-A-Recipe"};
    Show(Panels::BuildSymbolsScreen);
    auto& book = Find<SymbolRecipesPanelGameObject>();
    ASSERT_EQ(book.Buttons.size(), 1U);
    book.Buttons[0]->Button->Invoke();
    auto& details = Find<SymbolRecipeDetailsPanelGameObject>();
    EXPECT_EQ(details.NameText->Content(), "Not-A-Recipe");
    EXPECT_EQ(details.StatsText->Content(), "");

    // Any real recipe will do, so the first in the table is taken. The table must not be empty.
    const std::string key = Managers::ItemsManager::Instance().RuneRecipes.begin()->first;
    World().GainRuneRecipe(key);
    // The new button is added at the end while the book stays open, so the first button keeps its
    // index.
    ASSERT_EQ(book.Buttons.size(), 2U);
    EXPECT_EQ(book.Buttons[1]->RecipeName, key);
    // Learning a recipe must not change which one the details show. Only pressing its button does
    // that.
    EXPECT_EQ(details.NameText->Content(), "Not-A-Recipe");
    book.Buttons[1]->Button->Invoke();
    EXPECT_FALSE(details.StatsText->Content().empty());
}

} // namespace
} // namespace Brindlemoor::Testing
