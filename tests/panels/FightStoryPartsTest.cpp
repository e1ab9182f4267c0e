// The fight's own parts of the story screens, in the real scene after a real start-up: the help with
// its notes, the quest panel's list of the life's vices and the victory panel's face of the quest giver.

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/faces/FacePanel.h"
#include "panels/overlay/MobileOverlay.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "shell/OverlayManager.h"
#include "shell/input/MenuPanel.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/NPC.h"
#include "support/harness/HarnessTest.h"
#include "translation/TranslationManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brindlemoor::Testing {
namespace {

using Managers::GameWorldManager;

// Boots the game, hands a prepared world to its manager and loads the combat scene, then opens
// panels and reads their nodes after stepping some frames. The order in SetUp matters: the world
// is made from the app state present after booting, gets its vice, stats and quest, and must be
// with GameWorldManager before the scene loads. The tests reach that same world through World().
// Nodes are looked up by name, with FindHidden for a panel that has not been shown yet.
class FightStoryPartsTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        ASSERT_TRUE(Driver::Boot(Game()));
        auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        world->Hero->RodentTypeSelected = true;
        // The quest panel test relies on this single entry: its index 45 picks the expected name,
        // and a second row must not exist. It is added before CalculateAllStats, so the stats are
        // worked out with the vice in place.
        world->Hero->Vices.push_back(
            {.Index = 45, .ViceDamage = static_cast<Simulation::ViceDamage>(2), .Amount = 4.5});
        Driver::MarkTutorialsSeen(*world);
        world->Hero->CalculateAllStats();
        world->PotentialQuests.clear();
        // The victory panel test needs a current quest, since it finds the giver through the
        // quest's NPCKey.
        world->ChooseCurrentQuest(world->CreatePotentialQuests().front());
        GameWorldManager::Instance().CurrentSaveSlot = 0;
        // The manager's copy of the pointer keeps the world alive once SetUp's local one is gone.
        GameWorldManager::Instance().GameWorld = world;
        Engine::Runtime::Instance().LoadSceneNow("CombatScene");
        ASSERT_TRUE(Driver::WaitForScene(Game(), "CombatScene"));
        Game().Step(30);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a failed assertion in SetUp, when there may be no
        // world yet; resetting an empty pointer does nothing.
        GameWorldManager::Instance().GameWorld.reset();
        HarnessTest::TearDown();
    }
    // Dereferences the manager's pointer unchecked, so it may be called only between the
    // assignment in SetUp and the reset in TearDown.
    static Simulation::GameWorld& World() { return *GameWorldManager::Instance().GameWorld; }
    // Searches depth first, the node itself before its children, and returns the first match or
    // null. It never asks whether a node is active, so it can reach a panel that is still switched
    // off.
    static Engine::Node* FindHidden(Engine::Node& node, std::string_view name) {
        if (node.Name() == name) {
            return &node;
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            if (Engine::Node* found = FindHidden(node.Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(FightStoryPartsTest, HelpOpensOverThePausedFightWithItsNotesAndClosesAgain) {
    ASSERT_TRUE(Driver::ClickNamed(Game(), "HelpButton"));
    Game().Step(30);
    EXPECT_TRUE(World().IsPaused);
    int notes = 0;
    Driver::Current().ForEachActive([&notes](Engine::Node& node) {
        // A note at any other scale, be it 0 or halfway, is left out of the count.
        if (node.Name() == "HelpNote" && node.LocalScale.X == 1) {
            ++notes;
        }
    });
    EXPECT_EQ(notes, 6);
    ASSERT_NE(Driver::FindNamed("HelpPanel"), nullptr);
    const std::string walk =
        Managers::TranslationManager::Instance().Translator()->Translate("UI", "Text_Help_Fight_Walk");
    bool walkNote = false;
    Driver::Current().ForEachActive([&](Engine::Node& node) {
        const auto* text = node.Get<Engine::Text>();
        // Once true it stays true, so later nodes cannot undo a match. Nodes without a Text are
        // visited too, hence the null check.
        walkNote = walkNote || (text != nullptr && text->Content() == walk);
    });
    EXPECT_TRUE(walkNote);

    ASSERT_TRUE(Driver::ClickNamed(Game(), "HelpClose"));
    Game().Step(5);
    EXPECT_FALSE(World().IsPaused);
    EXPECT_EQ(Driver::FindNamed("HelpPanel"), nullptr);
}

TEST_F(FightStoryPartsTest, QuestPanelListsTheLifesVicesAndTheVictoryPanelShowsTheGiversFace) {
    ASSERT_TRUE(Driver::ClickNamed(Game(), "QuestButton"));
    Game().Step(10);
    Engine::Node* name = Driver::FindNamed("QuestPanel/ViceName0");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Get<Engine::Text>()->Content(),
              Managers::TranslationManager::Instance().Translator()->Translate("VICES", "Vice_Keys", 0, 45));
    EXPECT_EQ(Driver::FindNamed("QuestPanel/ViceName1"), nullptr);

    // The victory panel lies hidden until the quest is won; shown, it asks for the giver's face.
    Engine::Node* victory = FindHidden(Driver::Current().Root(), "QuestVictoryPanel");
    ASSERT_NE(victory, nullptr);
    // Switched on directly instead of winning the quest; the frame step after it gives the panel
    // time to take the giver's face.
    victory->SetActive(true);
    Game().Step();
    const auto giver = World().GetNPC(World().Hero->CurrentQuest->NPCKey);
    ASSERT_NE(giver, nullptr);
    const auto* face = victory->FindInDescendants<GameObjects::FacePanelGameObject>(true);
    ASSERT_NE(face, nullptr);
    // The face is optional and stays empty until one is set, so this has to stop the test before
    // the lines below read through it.
    ASSERT_TRUE(face->Face.has_value());
    EXPECT_EQ(face->Face->Race, giver->Face.Race);
    // Only the race and the number of parts are compared, not the drawing chosen for each part.
    EXPECT_EQ(face->Face->Parts.size(), giver->Face.Parts.size());
    Managers::OverlayManager::Instance().ClosePanel(victory->Get<Engine::Image>(), true);
}

TEST_F(FightStoryPartsTest, TheStoryScreensControlsJoinThePhonesControllerMenu) {
    auto* phone = GameObjects::MobileOverlayScreenContainerGameObject::Find();
    ASSERT_NE(phone, nullptr);
    phone->Open();
    Game().Step(2);
    phone->Open(Panels::PhoneScreen::Challenges);
    Game().Step(5);
    ASSERT_EQ(phone->CurrentScreen(), Panels::PhoneScreen::Challenges);
    // A reference to the menu's own list, taken after the challenges screen has had its frames and
    // used only before the phone closes.
    const auto& items = phone->Menu->MenuObjects;
    const auto holds = [&items](std::string_view name) {
        return std::any_of(items.begin(), items.end(),
                           [name](const auto* item) { return item->GetNode().Name() == name; });
    };
    EXPECT_TRUE(holds("PreviousPage"));
    EXPECT_TRUE(holds("NextPage"));
    phone->Close();
}

} // namespace
} // namespace Brindlemoor::Testing
