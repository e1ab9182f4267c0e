// The tutorial triggers: which event of the world or its hero fires which page, and when a trigger
// stops listening.

#include "rules/TutorialManager.h"

#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;

std::shared_ptr<EquippableItem> Crafted(ItemQuality quality) {
    auto item = std::make_shared<EquippableItem>();
    item->Quality = quality;
    return item;
}

class TutorialManagerTest : public ::testing::Test {
protected:
    // The listeners are connected here, before any test hooks an item, because item 0 fires inside
    // its own AddEvents and a later connection would miss it. Health starts equal to MaxHealth, so
    // a case that lowers Health alone decides what share is left.
    TutorialManagerTest() {
        Manager.CreateTutorialItems();
        World.Hero = std::make_unique<Hero>();
        World.Hero->MaxHealth = 100;
        World.Hero->Health = 100;
        for (const auto& item : Manager.TutorialItems) {
            Links += item->Triggered.Connect([this](TutorialItem& fired) { Fired.push_back(fired.Index); });
        }
    }

    // Hooks in list order, and events are expected to fire their pages in that same order. Page 0
    // fires during this call, so Fired is not empty afterwards.
    void HookAll() {
        for (const auto& item : Manager.TutorialItems) {
            item->AddEvents(World);
        }
    }
    TutorialManager Manager;
    GameWorld World;
    // Indices of the pages fired, in the order they fired; a page that fires twice is listed
    // twice.
    std::vector<int> Fired;
    // Declared last and so destroyed first: the connections go before the vector their lambda
    // writes to and before the manager whose items they listen to.
    Connections Links;
};

TEST_F(TutorialManagerTest, EighteenItemsNumberedByTheirPlace) {
    ASSERT_EQ(Manager.TutorialItems.size(), 18U);
    const TutorialItem* first = Manager.TutorialItems[0].get();
    for (std::size_t i = 0; i < Manager.TutorialItems.size(); ++i) {
        EXPECT_EQ(Manager.TutorialItems[i]->Index, static_cast<int>(i));
    }
    // A second call replaces the list instead of adding to it: there are still 18 items, and
    // another object stands in the first place.
    Manager.CreateTutorialItems();
    EXPECT_EQ(Manager.TutorialItems.size(), 18U);
    EXPECT_NE(Manager.TutorialItems[0].get(), first);
}

TEST_F(TutorialManagerTest, TheFirstInstructionsFireWhileBeingHooked) {
    // Item 0 waits for no event of the world: hooking it is what raises its page, and unhooking
    // must not raise it a second time.
    Manager.TutorialItems[0]->AddEvents(World);
    EXPECT_EQ(Fired, std::vector<int>{0});
    Manager.TutorialItems[0]->RemoveEvents(World);
    EXPECT_EQ(Fired, std::vector<int>{0});
}

TEST_F(TutorialManagerTest, EachEventFiresItsPagesInListOrder) {
    struct Case {
        const char* Name;
        double Level;
        std::function<void(GameWorld&)> Raise;
        std::vector<int> Fired;
    };
    const auto levelChanged = [](GameWorld& w) { w.Hero->LevelChanged.Raise(*w.Hero); };
    // The helpers from here on return closures that take the world when the case runs, so a case
    // names the change and the loop below decides when it happens.
    const auto crafted = [](ItemQuality quality) {
        return [quality](GameWorld& w) {
            w.Hero->ItemCrafted.Raise(*w.Hero, ItemCraftedEventArgs{.Item = Crafted(quality)});
        };
    };
    // Takes the health left, not the size of the blow. With MaxHealth at 100 it is also the
    // percentage left: 50 fires page 16, while 50.5 is still above half and fires nothing.
    const auto damaged = [](double health) {
        return [health](GameWorld& w) {
            w.Hero->Health = health;
            w.Hero->DamageTaken.Raise(*w.Hero, DamageEventArgs{.DamageTaken = 100 - health});
        };
    };
    const auto skillLevel = [](double level) {
        return [level](GameWorld& w) {
            w.Hero->SkillLevels[SkillType::Plague] = level;
            w.Hero->SkillLevelChanged.Raise(*w.Hero);
        };
    };
    // The event is passed as a pointer to member and bound to the hero only when the case runs;
    // several events of the same type can then share one helper.
    const auto heroEvent = [](Hero::HeroEvent Hero::*event) {
        return [event](GameWorld& w) { ((*w.Hero).*event).Raise(*w.Hero); };
    };
    const auto worldEvent = [](Event<GameWorld&> GameWorld::*event) {
        return [event](GameWorld& w) { (w.*event).Raise(w); };
    };
    // Neighbouring rows stand on the two sides of a threshold, such as runes at level 7 and at
    // level 8. A level trigger asks whether its level has been reached, not whether it was reached
    // just now: level 3 fires 13 again along with 14, and level 7 fires both of them with 10 and
    // 17.
    const std::vector<Case> cases{
        {"level 2", 2, levelChanged, {13}},
        {"level 3", 3, levelChanged, {13, 14}},
        {"level 7", 7, levelChanged, {10, 13, 14, 17}},
        {"a high item", 9, crafted(ItemQuality::High), {6}},
        {"a legendary item at level 5", 5, crafted(ItemQuality::Legendary), {6}},
        {"a legendary item at level 6", 6, crafted(ItemQuality::Legendary), {6, 9}},
        {"an exceptional item at level 6", 6, crafted(ItemQuality::Exceptional), {6, 9}},
        {"no item", 6, [](GameWorld& w) { w.Hero->ItemCrafted.Raise(*w.Hero, ItemCraftedEventArgs{}); }, {6}},
        {"half health left", 1, damaged(50), {16}},
        {"more than half left", 1, damaged(50.5), {}},
        {"every skill at level 0", 1, skillLevel(0), {}},
        {"a skill at level 1", 1, skillLevel(1), {7}},
        {"bones", 1, heroEvent(&Hero::BonesChanged), {1}},
        {"materials at level 1", 1, heroEvent(&Hero::CraftingMaterialsChanged), {}},
        {"materials at level 2", 2, heroEvent(&Hero::CraftingMaterialsChanged), {2}},
        {"orbs at level 2", 2, heroEvent(&Hero::OrbsChanged), {}},
        {"orbs at level 3", 3, heroEvent(&Hero::OrbsChanged), {4}},
        {"gems", 1, heroEvent(&Hero::GemsChanged), {8}},
        {"a crossing", 1, worldEvent(&GameWorld::MazePlaneChangeable), {3}},
        {"runes at level 7", 7, worldEvent(&GameWorld::RunesGained), {}},
        {"runes at level 8", 8, worldEvent(&GameWorld::RunesGained), {11}},
        {"a super boss", 1, [](GameWorld& w) { w.SuperBossSpawned.Raise(w, EnemyEventArgs{}); }, {15}},
    };
    // The items are hooked once for all the cases. No page is shown in between, so a trigger that
    // fired in one case still listens in the next.
    HookAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Puts back what an earlier case may have changed, so that the rows do not depend on their
        // order. Clearing Fired also drops the page 0 left by HookAll.
        World.Hero->Level = c.Level;
        World.Hero->Health = 100;
        World.Hero->SkillLevels = {};
        Fired.clear();
        c.Raise(World);
        EXPECT_EQ(Fired, c.Fired);
    }
}

TEST_F(TutorialManagerTest, ATriggerFiresUntilItsPageIsShown) {
    TutorialItem& bones = *Manager.TutorialItems[1];
    bones.RemoveEvents(World); // never hooked: harmless
    bones.AddEvents(World);
    bones.AddEvents(World); // hooking again does not fire twice
    World.Hero->BonesChanged.Raise(*World.Hero);
    World.Hero->BonesChanged.Raise(*World.Hero);
    EXPECT_EQ(Fired, (std::vector<int>{1, 1}));
    // Showing the page is what ends the listening. The bones item was hooked twice, yet one call
    // to Shown must leave the event with no handler at all.
    bones.Shown(World);
    World.Hero->BonesChanged.Raise(*World.Hero);
    EXPECT_EQ(Fired, (std::vector<int>{1, 1}));
    EXPECT_FALSE(World.Hero->BonesChanged.HasHandlers());

    // Unhooking every item leaves no handler behind.
    HookAll();
    for (const auto& item : Manager.TutorialItems) {
        item->RemoveEvents(World);
    }
    EXPECT_FALSE(World.Hero->LevelChanged.HasHandlers());
    EXPECT_FALSE(World.Hero->DamageTaken.HasHandlers());
    EXPECT_FALSE(World.RunesGained.HasHandlers());
}

} // namespace
} // namespace Brindlemoor::Managers
