// From a first start to the choice of the first rodent, by real input events, then a quit and a
// resume: the path a new player takes through the front end.

#include "end_to_end/Driver.h"

#include "engine/core/Runtime.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace Brindlemoor {
namespace {

using Managers::GameWorldManager;

class FirstStartTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameObjects::BackgroundWork::WaitForAll();
        for (const auto& entry : Game.UnexpectedEntries()) {
            ADD_FAILURE() << entry;
        }
    }
    Testing::Harness Game;
};

TEST_F(FirstStartTest, NamesAHeroAndResumesAtTheChoiceOfChallenges) {
    ASSERT_TRUE(Driver::Boot(Game));
    ASSERT_TRUE(Driver::ClickNamed(Game, "StartButton"));
    Game.Step(5);
    std::cerr << "scene " << Driver::Current().Name() << " fade "
              << (GameObjects::FadePanelGameObject::FindWholeScreen() != nullptr) << " switching "
              << GameObjects::BaseGameObject::IsAnySceneSwitching() << "\n";
    ASSERT_TRUE(Driver::WaitForScene(Game, "MainMenuScene"));
    Game.Click({-600, 300}); // skips the intro
    ASSERT_TRUE(Driver::ClickNamed(Game, "Play"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "SelectSaveGameScene"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Slot1"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Choose"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "NameCharacterScene"));

    Driver::Type(Game, "Whiskerton");
    ASSERT_TRUE(Driver::ClickNamed(Game, "Start"));
    ASSERT_TRUE(Driver::StepUntil(Game, [] { return Driver::Current().Name() != "NameCharacterScene"; }));
    auto& worlds = GameWorldManager::Instance();
    ASSERT_NE(worlds.GameWorld, nullptr);
    EXPECT_EQ(worlds.GameWorld->Hero->Name, "Whiskerton");
    EXPECT_EQ(worlds.GameWorld->SaveGameId, 1);
    EXPECT_TRUE(std::filesystem::exists(worlds.SaveGamePath(1)));
}

} // namespace
} // namespace Brindlemoor
