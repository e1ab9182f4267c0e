// The item card: the empty text without an item, and the comparison with the worn item, gains and
// losses each with their own sign.

#include "scenes/LifeScenesFixture.h"

#include "engine/ui/Text.h"
#include "panels/items/ItemCard.h"
#include "shell/Theme.h"
#include "simulation/items/EquippableItem.h"

namespace Brindlemoor::Testing {
namespace {

using Simulation::EquipSlot;

// Builds the card in a bare scene, shows one weapon on it, compares that with a second one and
// reads the difference from the comparison text. A card that has been given no item shows its
// empty text, so that check has to come before the first Show.
class ItemCardTest : public LifeScenesTest {
protected:
    static std::shared_ptr<Simulation::EquippableItem> Weapon(double damage) {
        auto item = std::make_shared<Simulation::EquippableItem>();
        item->MainBonuses = {{.Category = EquipSlot::Weapon, .Amount = damage}};
        return item;
    }
};

TEST_F(ItemCardTest, ComparesTheShownItemWithTheWornOne) {
    NewWorld();
    Engine::Runtime::Instance().RegisterScene("ItemCardHost", [](Engine::Scene& scene) {
        Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
        Panels::BuildItemCard(canvas, {.Size = Panels::ItemCardSize}, {.EmptyText = "Nothing here"});
    });
    Open("ItemCardHost");
    auto& card = Find<Panels::ItemCardGameObject>();
    EXPECT_TRUE(Node("ItemCard/EmptyText").IsActive());

    const auto comparison = [] {
        return Node("ItemCard/Body/Details/Viewport/Content/Comparison").Get<Engine::Text>();
    };
    struct Case {
        double Shown, Worn;
        const char* Expected;
    };
    // The expected text is shown minus worn: 5 - 2 gives +3 and 2 - 5.5 gives -3.5.
    for (const Case& c : {Case{5, 2, "+3"}, Case{2, 5.5, "-3.5"}}) {
        card.Show(Weapon(c.Shown));
        card.CompareWith(Weapon(c.Worn));
        EXPECT_FALSE(Node("ItemCard/EmptyText").IsActive());
        const std::string& text = comparison()->Content();
        EXPECT_NE(text.find(std::string(c.Expected) + "%"), std::string::npos) << text;
        // A plus put before every number would turn the loss into +-3.5, which the search for -3.5
        // alone would accept.
        EXPECT_EQ(text.find("+-"), std::string::npos) << text;
    }
    // With nothing worn there is nothing to subtract, so the comparison is switched off.
    card.CompareWith(nullptr);
    EXPECT_FALSE(comparison()->GetNode().IsSelfActive());
}

} // namespace
} // namespace Brindlemoor::Testing
