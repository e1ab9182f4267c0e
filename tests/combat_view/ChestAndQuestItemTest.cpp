// Chest and quest-item views: one view per thing of the corridor, the chest's opening and its pay,
// and when a found item stops blocking.

#include "combat_view/CombatViewFixture.h"
#include "combat_view/effects/TreasureChestGameObject.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/QuestObjectiveItem.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using Simulation::CharacterState;

// The views are driven without a running fight: a test puts chests and items on the corridor,
// starts the scene with the two spawners, and then raises the events or calls the updates itself.
// What is checked is the state left in the simulation and the views left in the scene.
class ChestAndQuestItemTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        auto& runtime = Engine::Runtime::Instance();
        // These paths stand in for the real prefabs and must be registered before the spawners
        // build their views. The item keys here are the ones the tests give to AddItem.
        runtime.RegisterTemplate("Prefabs/Combat/TreasureChest", [](Engine::Node& node) {
            node.Add<Engine::SpriteRenderer>();
            node.Add<TreasureChestGameObject>();
        });
        for (const char* key : {"bell", "acorn_cap"}) {
            runtime.RegisterTemplate(std::string("Prefabs/Combat/questitemobjectives/") + key,
                                     [](Engine::Node& node) {
                                         node.Add<Engine::SpriteRenderer>();
                                         node.Add<QuestObjectiveItemGameObject>();
                                     });
        }
    }

    // The quest's list shares ownership of the chest while the world's list holds a bare pointer,
    // so the returned reference stays good as long as the quest keeps the chest. It starts idle,
    // and a test that needs a spent or opening chest changes the state afterwards.
    Simulation::TreasureChest& AddChest(float position) {
        auto chest = std::make_shared<Simulation::TreasureChest>(*World);
        chest->State = CharacterState::Idle;
        chest->Category = Simulation::GemCategory::Blue;
        chest->Quality = Simulation::GemQuality::Weakest;
        Place(*chest, position);
        World->TransformedEntities.push_back(chest.get());
        QuestPtr->TreasureChests.push_back(chest);
        return *chest;
    }
    // Entered in both lists like a chest. The key picks the view's template, so it has to be one
    // of those registered in SetUp.
    Simulation::QuestObjectiveItem& AddItem(float position, const char* key, bool isPickUp) {
        auto item = std::make_shared<Simulation::QuestObjectiveItem>(*World);
        item->State = CharacterState::Idle;
        item->Key = key;
        item->IsPickUp = isPickUp;
        Place(*item, position);
        World->TransformedEntities.push_back(item.get());
        QuestPtr->QuestObjectiveItems.push_back(item);
        return *item;
    }
    // Things placed before this call have their views as soon as it returns; later ones need a
    // PlaneChanged.
    void StartWithSpawners() {
        Start([this](Engine::Scene& scene) {
            Chests = &scene.Root().AddChild("Chests").Add<TreasureChestSpawnerGameObject>();
            Items = &scene.Root().AddChild("Items").Add<QuestObjectiveItemSpawnerGameObject>();
        });
    }
    // The spawners' ordered updates come before the engine step, and the world itself is not
    // stepped, so states change only through the test and the views.
    void Frame() {
        Items->OrderedUpdate(1.0F / 60);
        Chests->OrderedUpdate(1.0F / 60);
        Game().Step();
    }
    // Reads the first slot of row 3 in the flat gem array, which is where the blue gem of weakest
    // quality from AddChest is counted.
    int GemCount() const {
        return World->Hero->Gems[static_cast<std::size_t>(3 * World->Hero->GEMS_PER_ARRAY_ROW)];
    }

    TreasureChestSpawnerGameObject* Chests = nullptr;
    QuestObjectiveItemSpawnerGameObject* Items = nullptr;
};

TEST_F(ChestAndQuestItemTest, APlaneChangeRebuildsOneViewPerChestAndUnfoundItem) {
    AddChest(40);
    AddItem(50, "bell", false);
    // An item already found gets no view, so of the two items one view is expected.
    AddItem(55, "acorn_cap", true).State = CharacterState::Dead;
    StartWithSpawners();
    ASSERT_EQ(Chests->TreasureChestGameObjects.size(), 1U);
    ASSERT_EQ(Items->QuestObjectiveItems.size(), 1U);
    // A handle turns false once its object is destroyed, so it can still be asked after the
    // rebuild, where a plain pointer would dangle.
    Engine::Handle<TreasureChestGameObject> oldChest = Chests->TreasureChestGameObjects[0];
    Frame();
    EXPECT_FLOAT_EQ(oldChest->GetNode().LocalPosition.X, SceneX(40));

    // Keeps just the hero, who was entered first. The quest still lists the old chest, so with the
    // two new ones it has three; the two views expected below show that the views follow the
    // world's transformed entities. A dead chest keeps its view, unlike a found item.
    World->TransformedEntities.resize(1);
    AddChest(60).State = CharacterState::Dead;
    AddChest(70);
    World->PlaneChanged(*World);
    Game().Step();
    EXPECT_FALSE(oldChest);
    EXPECT_EQ(Chests->TreasureChestGameObjects.size(), 2U);
    EXPECT_TRUE(Items->QuestObjectiveItems.empty());
    EXPECT_EQ(Stage->GetScene().FindObjectsOfType<TreasureChestGameObject>().size(), 2U);
}

TEST_F(ChestAndQuestItemTest, AChestPaysOneGemWhenItsOpeningEndsEvenIfItsViewWasRebuilt) {
    auto& chest = AddChest(40);
    StartWithSpawners();
    // Attacking is the state of a chest that is being opened. The rebuild then replaces the view
    // in the middle of the opening, and the new view must still be able to finish it.
    chest.SetState(CharacterState::Attacking);
    World->PlaneChanged(*World);
    Game().Step();
    auto* view = Chests->TreasureChestGameObjects.at(0).Get();
    view->OpenAnimationFinished();
    // The second call finds the chest already dead and must not pay again.
    view->OpenAnimationFinished();
    EXPECT_EQ(chest.State, CharacterState::Dead);
    EXPECT_EQ(GemCount(), 1);
}

TEST_F(ChestAndQuestItemTest, AnOpeningThatNeverEndsClosesUnpaidAfterThreeUnpausedSeconds) {
    auto& chest = AddChest(40);
    StartWithSpawners();
    chest.SetState(CharacterState::Attacking);
    World->IsPaused = true;
    // 200 updates are about 3.3 seconds, enough to pass the limit if paused time counted.
    for (int i = 0; i < 200; ++i) {
        Chests->OrderedUpdate(1.0F / 60);
    }
    EXPECT_EQ(chest.State, CharacterState::Attacking);
    World->IsPaused = false;
    // 179 updates make about 2.98 seconds, just short of the limit; the 0.02 after them brings the
    // sum to about 3.003.
    for (int i = 0; i < 179; ++i) {
        Chests->OrderedUpdate(1.0F / 60);
    }
    EXPECT_EQ(chest.State, CharacterState::Attacking);
    Chests->OrderedUpdate(0.02F);
    EXPECT_EQ(chest.State, CharacterState::Dead);
    // An animation that ends after the timeout finds the chest closed and pays nothing.
    Chests->TreasureChestGameObjects.at(0)->OpenAnimationFinished();
    EXPECT_EQ(GemCount(), 0);
}

TEST_F(ChestAndQuestItemTest, AFoundPickUpGoesAtOnceAndAFixedItemBlocksWhileItFades) {
    auto& pickUp = AddItem(45, "acorn_cap", true);
    auto& fixed = AddItem(50, "bell", false);
    StartWithSpawners();
    pickUp.Found(pickUp);
    fixed.Found(fixed);
    EXPECT_EQ(pickUp.State, CharacterState::Dead);
    EXPECT_FALSE(pickUp.IsBlocking);
    EXPECT_EQ(fixed.State, CharacterState::Dead);
    // The fixed item counts as found at once but still blocks after 30 frames; after 61 the fade
    // is over, the way is free and neither item has a view left.
    Game().Step(30);
    EXPECT_TRUE(fixed.IsBlocking);
    Game().Step(31);
    EXPECT_FALSE(fixed.IsBlocking);
    EXPECT_EQ(Stage->GetScene().FindObjectsOfType<QuestObjectiveItemGameObject>().size(), 0U);
}

TEST_F(ChestAndQuestItemTest, AFoundItemNeverBlocksAfterARebuild) {
    auto& fixed = AddItem(50, "bell", false);
    StartWithSpawners();
    fixed.Found(fixed);
    // Ten frames are well inside the fade, so the rebuild removes the view that would have ended
    // the blocking, and the rebuild has to clear it instead.
    Game().Step(10);
    World->PlaneChanged(*World);
    Game().Step();
    EXPECT_FALSE(fixed.IsBlocking);

    // A save made mid-fade comes back with the item found but still in the way.
    fixed.IsBlocking = true;
    // No frame is stepped after this, so the blocking must be cleared within the event itself.
    World->PlaneChanged(*World);
    EXPECT_FALSE(fixed.IsBlocking);
}

} // namespace
} // namespace Brindlemoor::Testing
