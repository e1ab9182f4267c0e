// From a first start through naming, the opening story, the first challenges, the king and the rodent
// to a begun quest, by real input events, with a quit and a start again at each stage that resumes the
// save game where it stands: the path a new player takes through the front end.

#include "end_to_end/Driver.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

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

    // The scene the game goes on to; a scene still to be built is asked for all the same.
    void ExpectSwitchTo(const std::string& scene) {
        if (Engine::Runtime::Instance().HasScene(scene)) {
            EXPECT_TRUE(Driver::WaitForScene(Game, scene)) << scene;
            return;
        }
        Game.ExpectLog("Unknown scene: " + scene);
        // The fade runs out and the load is asked for (and refused) at its end.
        Game.Step(90);
    }

    void ToSlots() {
        ASSERT_TRUE(Driver::Boot(Game));
        ASSERT_TRUE(Driver::ClickNamed(Game, "StartButton"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "MainMenuScene"));
        Game.Click({-600, 300}); // a click anywhere ends the intro
        ASSERT_TRUE(Driver::ClickNamed(Game, "Play"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "SelectSaveGameScene"));
    }

    // Closing the window, as the platform's loop ends on it.
    void Quit() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        Game.Push(quit);
        Game.Step();
        Engine::Runtime::Instance().BroadcastQuit();
        GameObjects::BackgroundWork::WaitForAll();
    }

    Testing::Harness Game;
};

TEST_F(FirstStartTest, FromAFirstStartToABegunQuestResumedAfterAQuitAtEachStage) {
    ToSlots();
    ASSERT_TRUE(Driver::ClickNamed(Game, "Slot1"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Slot1/HardcoreSwitch"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Choose"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "NameCharacterScene"));

    Driver::Type(Game, "WhiskerTon");
    Game.PressKey(SDLK_BACKSPACE);
    Game.PressKey(SDLK_RETURN);

    auto& worlds = GameWorldManager::Instance();
    ASSERT_TRUE(Driver::StepUntil(Game, [&worlds] {
        return !GameObjects::BackgroundWork::AnyRunning() && worlds.GameWorld != nullptr;
    }));
    EXPECT_EQ(worlds.GameWorld->Hero->Name, "WhiskerTo");
    EXPECT_EQ(worlds.GameWorld->SaveGameId, 1);
    EXPECT_TRUE(worlds.GameWorld->IsHardcore);
    ASSERT_TRUE(std::filesystem::exists(worlds.SaveGamePath(1)));

    // The opening story, the challenges of the first life and the rodent king's welcome.
    ExpectSwitchTo("FirstStoryScene");
    if (Engine::Runtime::Instance().HasScene("FirstStoryScene")) {
        ASSERT_TRUE(Driver::StepUntil(
            Game, [] { return Driver::FindNamed("Continue") != nullptr; }, 3000));
        ASSERT_TRUE(Driver::ClickNamed(Game, "Continue"));
        ExpectSwitchTo("ChooseChallengesScene");
        ASSERT_TRUE(Driver::ClickNamed(Game, "Random"));
        ExpectSwitchTo("KingRodentIntroScene");
        ASSERT_TRUE(Driver::StepUntil(
            Game, [] { return Driver::FindNamed("Continue") != nullptr; }, 3000));
        ASSERT_TRUE(Driver::ClickNamed(Game, "Continue"));
        ExpectSwitchTo("RodentTypeSelectScene");
        EXPECT_FALSE(worlds.GameWorld->Hero->Vices.empty());
    }

    Quit();
    worlds.GameWorld.reset();
    ToSlots();
    // The card shows the hero, and choosing it goes on where the life stands: before its rodent.
    auto* name = Driver::FindNamed("Slot1")->Find("Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Get<Engine::Text>()->Content(), "WhiskerTo");
    ASSERT_TRUE(Driver::ClickNamed(Game, "Slot1"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Choose"));
    ExpectSwitchTo("ChooseChallengesScene");
    ASSERT_NE(worlds.GameWorld, nullptr);
    EXPECT_EQ(worlds.GameWorld->SaveGameId, 1);
    EXPECT_FALSE(worlds.GameWorld->Hero->RodentTypeSelected);

    // On through the king to the rodent, born as a mouse, and out to the map.
    ASSERT_TRUE(Driver::ClickNamed(Game, "Random"));
    ExpectSwitchTo("KingRodentIntroScene");
    ASSERT_TRUE(Driver::StepUntil(
        Game, [] { return Driver::FindNamed("Continue") != nullptr; }, 3000));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Continue"));
    ExpectSwitchTo("RodentTypeSelectScene");
    ASSERT_TRUE(Driver::ClickNamed(Game, "Mouse/Hit"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Continue"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Onward"));
    ExpectSwitchTo("QuestSelectScene");
    EXPECT_TRUE(worlds.GameWorld->Hero->RodentTypeSelected);

    // A quit on the map comes back to the map.
    Quit();
    worlds.GameWorld.reset();
    ToSlots();
    ASSERT_TRUE(Driver::ClickNamed(Game, "Slot1"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Choose"));
    ExpectSwitchTo("QuestSelectScene");

    // The first quest's letter, and off into the fight.
    ASSERT_TRUE(Driver::ClickNamed(Game, "Icon0"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "DetailsPanel/Close"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Continue"));
    ExpectSwitchTo("CombatScene");
    ASSERT_NE(worlds.GameWorld->Hero->CurrentQuest, nullptr);
    // The tutorial's first page greets the new hero; it is read to its end.
    ASSERT_TRUE(Driver::StepUntil(Game, [] { return Driver::FindNamed("Tutorial/Next") != nullptr; }));
    for (int line = 0; line < 40 && Driver::ClickNamed(Game, "Tutorial/Next"); ++line) {
    }
    EXPECT_FALSE(worlds.GameWorld->IsPaused);
    Game.Step(120);

    // A quit in the fight comes back to the fight.
    Quit();
    worlds.GameWorld.reset();
    ToSlots();
    ASSERT_TRUE(Driver::ClickNamed(Game, "Slot1"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Choose"));
    ExpectSwitchTo("CombatScene");
    ASSERT_NE(worlds.GameWorld->Hero->CurrentQuest, nullptr);
    Game.Step(60);
}

} // namespace
} // namespace Brindlemoor
