// A new hero's first fight, resumed from its save slot by real input: the tutorial's first page
// greets it, is read line by line with the mouse, and is not shown again once read.

#include "end_to_end/Driver.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "panels/tutorial/TutorialPanel.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Brindlemoor {
namespace {

using Managers::GameWorldManager;

class RecordsTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameObjects::BackgroundWork::WaitForAll();
        GameWorldManager::Instance().GameWorld.reset();
        for (const auto& entry : Game.UnexpectedEntries()) {
            ADD_FAILURE() << entry;
        }
    }

    // A new mouse in slot 0 with the first quest on offer begun, saved and put away.
    static void SaveABegunQuest() {
        auto& worlds = GameWorldManager::Instance();
        auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        world->Hero->Name = "Pip";
        world->Hero->RodentTypeSelected = true;
        world->Hero->CalculateAllStats();
        const auto& offered = world->CreatePotentialQuests();
        ASSERT_FALSE(offered.empty());
        world->ChooseCurrentQuest(offered.front());
        worlds.CurrentSaveSlot = 0;
        worlds.GameWorld = world;
        ASSERT_TRUE(worlds.SaveState());
        worlds.GameWorld.reset();
    }

    void ResumeSlot0() {
        ASSERT_TRUE(Driver::ClickNamed(Game, "StartButton"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "MainMenuScene"));
        Game.Click({-600, 300}); // a click anywhere ends the intro
        ASSERT_TRUE(Driver::ClickNamed(Game, "Play"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "SelectSaveGameScene"));
        ASSERT_TRUE(Driver::ClickNamed(Game, "Slot0"));
        ASSERT_TRUE(Driver::ClickNamed(Game, "Choose"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "CombatScene"));
    }

    static GameObjects::TutorialPanelGameObject& Tutorial() {
        return *Engine::Runtime::Instance().FindObjectOfType<GameObjects::TutorialPanelGameObject>();
    }

    Testing::Harness Game;
};

TEST_F(RecordsTest, ANewHerosFirstPageIsReadWithTheMouseAndNotShownAgain) {
    ASSERT_TRUE(Driver::Boot(Game));
    SaveABegunQuest();
    ResumeSlot0();
    auto& world = *GameWorldManager::Instance().GameWorld;

    // The page opens once the fight has faded in, and holds the fight still while it is read.
    ASSERT_TRUE(Driver::StepUntil(Game, [] { return Driver::FindNamed("Tutorial/Next") != nullptr; }));
    EXPECT_TRUE(world.IsPaused);
    std::vector<std::string> read;
    for (int line = 0; line < 40 && Driver::FindNamed("Tutorial/Next") != nullptr; ++line) {
        read.push_back(Driver::FindNamed("TutorialText")->Get<Engine::Text>()->Content());
        ASSERT_TRUE(Driver::ClickNamed(Game, "Tutorial/Next"));
    }
    ASSERT_GE(read.size(), 2U);
    EXPECT_NE(read[0], read[1]) << "each press shows the next line";
    for (const auto& line : read) {
        EXPECT_EQ(line.find("@@"), std::string::npos) << "the keys are named: " << line;
    }
    EXPECT_EQ(Driver::FindNamed("Tutorial/Next"), nullptr);
    EXPECT_FALSE(world.IsPaused);
    EXPECT_NE(std::find(world.TutorialsSeen.begin(), world.TutorialsSeen.end(), 0),
              world.TutorialsSeen.end());

    // Saved with the world, the page stays read when the game is resumed.
    ASSERT_TRUE(GameWorldManager::Instance().SaveState());
    GameWorldManager::Instance().GameWorld.reset();
    ASSERT_TRUE(Driver::Boot(Game));
    ResumeSlot0();
    Game.Step(90);
    EXPECT_EQ(Tutorial().CurrentTutorialItem, nullptr);
    EXPECT_EQ(Driver::FindNamed("Tutorial/Next"), nullptr);
    EXPECT_FALSE(GameWorldManager::Instance().GameWorld->IsPaused);
}

} // namespace
} // namespace Brindlemoor
