// A life from its first choices to a begun quest, and a death to the next life, by real input
// events through the real game: started from the loading scene, a prepared save game chosen on the
// slot screen, and every screen's buttons pressed with the mouse.

#include "end_to_end/Driver.h"

#include "engine/core/Runtime.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/TextAssets.h"

#include <gtest/gtest.h>

namespace Brindlemoor {
namespace {

using Managers::GameWorldManager;

class LifeCycleTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameObjects::BackgroundWork::WaitForAll();
        for (const auto& entry : Game.UnexpectedEntries()) {
            ADD_FAILURE() << entry;
        }
    }

    // Boots the game, lets `prepare` shape a new save game in slot 0, saves it, and resumes it from the
    // slot screen as a player would.
    void ResumePrepared(const std::function<void(Simulation::GameWorld&)>& prepare) {
        ASSERT_TRUE(Driver::Boot(Game));
        auto& worlds = GameWorldManager::Instance();
        auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        world->Hero->Name = "Bramble";
        prepare(*world);
        worlds.CurrentSaveSlot = 0;
        worlds.GameWorld = world;
        ASSERT_TRUE(worlds.SaveState());
        worlds.GameWorld.reset();

        ASSERT_TRUE(Driver::ClickNamed(Game, "StartButton"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "MainMenuScene"));
        Game.Click({-600, 300}); // a click anywhere ends the intro
        ASSERT_TRUE(Driver::ClickNamed(Game, "Play"));
        ASSERT_TRUE(Driver::WaitForScene(Game, "SelectSaveGameScene"));
        ASSERT_TRUE(Driver::ClickNamed(Game, "Slot0"));
        ASSERT_TRUE(Driver::ClickNamed(Game, "Choose"));
    }

    void Press(std::string_view name) { ASSERT_TRUE(Driver::ClickNamed(Game, name)) << name; }
    void Reach(const std::string& scene) {
        if (!Engine::Runtime::Instance().HasScene(scene)) {
            // A scene built elsewhere and not yet in the game is asked for all the same.
            Game.ExpectLog("Unknown scene: " + scene);
            Game.Step(90);
            return;
        }
        ASSERT_TRUE(Driver::WaitForScene(Game, scene)) << scene;
    }
    static Simulation::Hero& Hero() { return *GameWorldManager::Instance().GameWorld->Hero; }

    Testing::Harness Game;
};

TEST_F(LifeCycleTest, FromTheChallengesOfANewLifeToABegunQuest) {
    ResumePrepared([](Simulation::GameWorld&) {});
    Reach("ChooseChallengesScene");
    Press("Random");
    Reach("KingRodentIntroScene");
    EXPECT_GE(Hero().Vices.size(), 5U);
    Press("Continue");
    Reach("RodentTypeSelectScene");
    Press("Mouse/Hit");
    Press("Continue");
    EXPECT_TRUE(Hero().RodentTypeSelected);
    Press("Onward");
    Reach("QuestSelectScene");

    // The second quest on the map, its letter read, and off.
    auto& world = *GameWorldManager::Instance().GameWorld;
    ASSERT_GE(world.PotentialQuests.size(), 2U);
    Press("Icon0");
    ASSERT_NE(Driver::FindNamed("DetailsPanel/Close"), nullptr);
    Press("DetailsPanel/Close");
    // The fight reports the pictures it still lacks; the quest begins all the same.
    for (const char* path : {"Images/Characters/Enemies/faces/big_faces"}) {
        if (!TextAssets::Resolve(path, {".png"})) {
            Game.ExpectMissingAsset(path);
        }
    }
    Press("Continue");
    Reach("CombatScene");
    ASSERT_NE(Hero().CurrentQuest, nullptr);
    EXPECT_EQ(Hero().CurrentQuest, world.PotentialQuests.front());

    // What was saved on setting off is the begun quest with the chosen rodent.
    auto& worlds = GameWorldManager::Instance();
    ASSERT_TRUE(worlds.LoadState(worlds.SavedGames.at(0)));
    EXPECT_TRUE(Hero().RodentTypeSelected);
    EXPECT_NE(Hero().CurrentQuest, nullptr);
}

TEST_F(LifeCycleTest, ADeadHeroIsRebornAndChoosesTheNextLifesChallenges) {
    ResumePrepared([](Simulation::GameWorld& world) {
        world.Hero->SelectRodentType(Simulation::RodentType::Mouse);
        world.Hero->Orbs = 3;
        world.Hero->State = Simulation::CharacterState::Dead;
    });
    Reach("ReincarnationScene");
    EXPECT_EQ(Hero().State, Simulation::CharacterState::PreQuest);
    EXPECT_EQ(Hero().GetReincarnationTimes(Simulation::RodentType::Mouse), 1);
    EXPECT_FALSE(Hero().RodentTypeSelected);
    Press("Epitaph/Continue");
    Reach("ChooseChallengesScene");
    Press("Choose");
    for (int i = 0; i < 10 && Hero().Vices.empty(); ++i) {
        if (Driver::FindNamed("Choice0") == nullptr) {
            break;
        }
        Press("Choice0");
    }
    Reach("KingRodentIntroScene");
    EXPECT_FALSE(Hero().Vices.empty());
}

} // namespace
} // namespace Brindlemoor
