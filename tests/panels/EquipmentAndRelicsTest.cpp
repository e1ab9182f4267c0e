// The equipment and relics screens, pressed with the mouse: keeping a worn item as a relic, the relic
// places, wearing and letting go of relics, and a relic that leaves the list while it is picked.

#include "panels/GearFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/equipment/EquipPanelGameObjects.h"
#include "panels/equipment/GearScreens.h"
#include "panels/relics/RelicsPanelGameObjects.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using Simulation::EquipSlot;

class EquipmentAndRelicsTest : public GearTest {};

std::string TextOf(std::string_view name) {
    Engine::Node* node = Driver::FindNamed(name);
    return node == nullptr ? std::string("<hidden>") : node->Get<Engine::Text>()->Content();
}

TEST_F(EquipmentAndRelicsTest, AWornItemIsKeptAsARelicOnlyOnceAndOnlyWhilePlacesAreFree) {
    const auto weapon = Wear(EquipSlot::Weapon);
    const auto shield = Wear(EquipSlot::Shield);
    World->AncientRelicSlots = 2;
    Show(Panels::BuildEquipmentScreen);
    auto& panel = Find<EquipPanel::EquipPanelGameObject>();
    EXPECT_EQ(panel.SelectedItem, weapon) << "the first worn slot is shown";
    EXPECT_TRUE(Shown("KeepRelic"));

    Press("KeepRelic");
    ASSERT_EQ(World->AncientRelics.size(), 1U);
    EXPECT_EQ(World->AncientRelics.front(), weapon);
    EXPECT_EQ(Hero().GetEquippedItem(EquipSlot::Weapon), weapon) << "a relic stays worn";
    EXPECT_FALSE(Shown("KeepRelic"));
    EXPECT_EQ(TextOf("FreePlaces"), "1");

    Press("SlotShield");
    EXPECT_EQ(panel.SelectedItem, shield);
    EXPECT_TRUE(Shown("KeepRelic"));
    Press("SlotWeapon");
    EXPECT_FALSE(Shown("KeepRelic")) << "already a relic";

    // An empty slot changes nothing; with the places full nothing more can be kept.
    Press("SlotBoots");
    EXPECT_EQ(panel.SelectedItem, weapon);
    World->AncientRelicSlots = 1;
    Press("SlotShield");
    EXPECT_FALSE(Shown("KeepRelic"));
}

TEST_F(EquipmentAndRelicsTest, ANamelessWornItemCountsAsAnEmptySlot) {
    const auto weapon = Wear(EquipSlot::Weapon);
    auto nameless = Craft(EquipSlot::Ring);
    nameless->NameTranslationState = nullptr;
    Hero().EquipItem(nameless);
    Show(Panels::BuildEquipmentScreen);
    Press("SlotRing");
    EXPECT_EQ(Find<EquipPanel::EquipPanelGameObject>().SelectedItem, weapon);
    EXPECT_EQ(Driver::FindNamed("SlotRing/Picture")->LocalScale.X, 0.0F);
    EXPECT_GT(Driver::FindNamed("SlotWeapon/Picture")->LocalScale.X, 0.0F);
}

TEST_F(EquipmentAndRelicsTest, RelicPlacesFollowTheSlotsAndTheWearChoiceFollowsWhoMayWear) {
    const auto worn = Wear(EquipSlot::Weapon);
    World->AddAncientRelic(worn);
    Show(Panels::BuildRelicsScreen);

    // Three places: one filled, two empty and not to be pressed, none beyond.
    EXPECT_TRUE(Shown("Relic2"));
    EXPECT_FALSE(Shown("Relic3"));
    EXPECT_FALSE(Driver::FindNamed("Relic1")->Get<Engine::Button>()->IsInteractable());
    EXPECT_EQ(TextOf("TotalPlaces"), "3");
    EXPECT_EQ(TextOf("FreePlaces"), "2");
    EXPECT_FALSE(Shown("Wear"));

    Press("Relic0");
    EXPECT_FALSE(Shown("Wear")) << "it is worn already";
    EXPECT_TRUE(Shown("LetGo"));

    // Wearing another item in the slot leaves the relic in the list, and it can be worn again.
    Wear(EquipSlot::Weapon);
    Press("Relic0");
    EXPECT_EQ(World->AncientRelics.size(), 1U);
    EXPECT_TRUE(Shown("Wear"));
    Press("Wear");
    EXPECT_EQ(Hero().GetEquippedItem(EquipSlot::Weapon), worn);
    EXPECT_FALSE(Shown("Wear"));

    auto foreign = Craft(EquipSlot::Helmet);
    foreign->IsRodentTypeSpecific = true;
    foreign->RodentType = Simulation::RodentType::Weasel;
    World->AddAncientRelic(foreign);
    Press("Relic1");
    EXPECT_FALSE(Shown("Wear")) << "a weasel's helmet does not fit a mouse";

    // Letting go of every relic leaves no choice and says how to keep one; the worn one stays worn.
    Press("LetGo");
    Press("Relic0");
    Press("LetGo");
    EXPECT_TRUE(World->AncientRelics.empty());
    EXPECT_EQ(Hero().GetEquippedItem(EquipSlot::Weapon), worn);
    EXPECT_FALSE(Shown("Wear"));
    EXPECT_FALSE(Shown("LetGo"));
    EXPECT_EQ(TextOf("EmptyText"), Theme::UiText("Text_Relics_None"));
    EXPECT_EQ(TextOf("FreePlaces"), "3");
}

TEST_F(EquipmentAndRelicsTest, ARelicDroppedFromTheListWhilePickedCanNoLongerBeWorn) {
    const auto relic = Craft(EquipSlot::Gloves);
    World->AddAncientRelic(relic);
    World->AddAncientRelic(Craft(EquipSlot::Belt));
    Show(Panels::BuildRelicsScreen);
    Press("Relic0");
    ASSERT_TRUE(Shown("Wear"));

    // The auto-player's relic management lets it go while the screen is open.
    World->RemoveAncientRelic(relic);
    Game().Step();
    auto& panel = Find<RelicsPanel::RelicItemsPanelGameObject>();
    EXPECT_EQ(panel.SelectedItem, nullptr);
    EXPECT_FALSE(Shown("Wear"));
    EXPECT_FALSE(Shown("LetGo"));
    panel.EquipRelic();
    EXPECT_NE(Hero().GetEquippedItem(EquipSlot::Gloves), relic);

    // Shown again, the screen picks the first relic left.
    panel.SelectedItem = relic;
    panel.GetNode().SetActive(false);
    panel.GetNode().SetActive(true);
    EXPECT_EQ(panel.SelectedItem, World->AncientRelics.front());
}

} // namespace
} // namespace Brindlemoor::Testing
