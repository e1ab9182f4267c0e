// The save-slot screen: where a saved game resumes, deleting behind a question, input during a
// switch, and slots that cannot be read or loaded.

#include "scenes/FrontEndFixture.h"

#include "engine/ui/Text.h"
#include "scenes/main_menu/MainMenuObjects.h"
#include "shell/OverlayManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"

#include <fstream>

namespace Brindlemoor {
namespace {

using GameObjects::MainMenuScene::ChooseSaveGameButtonGameObject;
using Managers::GameWorldManager;

// Adds helpers for reading a card, spoiling a file and coming back to the screen as after a
// restart.
class SaveSlotsTest : public Testing::FrontEndTest {
protected:
    // The name is read through the found node without a check, so the slot screen must be showing.
    static std::string CardName(int slot) {
        return Driver::FindNamed("Slot" + std::to_string(slot) + "/Name")->Get<Engine::Text>()->Content();
    }
    // Opening the stream empties the file first, and the temporary closes at the end of the
    // statement, so the spoiled text is on disk before the next line runs.
    static void Garble(const std::filesystem::path& file) { std::ofstream(file) << "not a save game"; }
    // The world is dropped first, so that nothing in memory can stand in for the files, then the
    // list is read before the scene that shows it. An assertion failing in here leaves this helper
    // but not the test that called it.
    void ReopenSlots() {
        GameWorldManager::Instance().GameWorld.reset();
        GameWorldManager::Instance().LoadSavedGames();
        Engine::Runtime::Instance().LoadSceneNow("SelectSaveGameScene");
        ASSERT_TRUE(Driver::WaitForScene(Game(), "SelectSaveGameScene"));
    }
};

TEST_F(SaveSlotsTest, ASavedGameResumesWhereItsHeroStands) {
    ASSERT_TRUE(Driver::Boot(Game()));
    auto& worlds = GameWorldManager::Instance();
    // Each case starts from a new world in slot 0, so no choice or death is carried over from the
    // one before.
    const auto fresh = [&] {
        worlds.GameWorld =
            std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        worlds.GameWorld->CreateNewWorld(0);
        return worlds.GameWorld;
    };
    auto world = fresh();
    EXPECT_EQ(ChooseSaveGameButtonGameObject::ResumeScene(0), "ChooseChallengesScene");
    // The world in memory belongs to slot 0, so for slot 1 there is no answer, not the scene of
    // the wrong world.
    EXPECT_EQ(ChooseSaveGameButtonGameObject::ResumeScene(1), std::nullopt)
        << "no world of that slot is loaded";

    world = fresh();
    world->Hero->SelectRodentType(Simulation::RodentType::Mouse);
    // A chosen rodent but no current quest leads to the map; without the rodent, as above, it was
    // the challenges.
    EXPECT_EQ(ChooseSaveGameButtonGameObject::ResumeScene(0), "QuestSelectScene");

    world = fresh();
    world->Hero->SelectRodentType(Simulation::RodentType::Mouse);
    world->Hero->State = Simulation::CharacterState::Dead;
    EXPECT_EQ(ChooseSaveGameButtonGameObject::ResumeScene(0), "ReincarnationScene")
        << "a hero saved dead goes on to the reincarnation, not into a frozen fight";

    world = fresh();
    world->Hero->SelectRodentType(Simulation::RodentType::Mouse);
    // Holds its own share of the quest, so the quest can still be looked for after it has left the
    // offered list.
    auto quest = world->CreatePotentialQuests().front();
    world->ChooseCurrentQuest(quest);
    EXPECT_EQ(ChooseSaveGameButtonGameObject::ResumeScene(0), "CombatScene");

    world->SpawnSuperBoss();
    // The super boss is found among the enemies of the chosen quest, and the iterator is checked
    // before it is used.
    const auto boss = std::find_if(quest->AllEnemies.begin(), quest->AllEnemies.end(),
                                   [](const auto& enemy) { return enemy->IsSuperBoss; });
    ASSERT_NE(boss, quest->AllEnemies.end());
    (*boss)->State = Simulation::CharacterState::Dead;
    // The hero is alive and has chosen a quest, as for the fight above. The dead super boss alone
    // turns the answer from the fight to the map.
    EXPECT_EQ(ChooseSaveGameButtonGameObject::ResumeScene(0), "QuestSelectScene");
    EXPECT_EQ(std::find(world->PotentialQuests.begin(), world->PotentialQuests.end(), quest),
              world->PotentialQuests.end())
        << "a quest whose super boss is dead is no longer offered";
}

TEST_F(SaveSlotsTest, DeletingAsksFirstThenRefreshesEveryCard) {
    ToSlots();
    NameHero("Slot2", "Doomed");
    ReopenSlots();
    auto& worlds = GameWorldManager::Instance();
    // Reopening may leave another slot selected, so the card is pressed before Delete, which acts
    // on the selected slot.
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Slot2"));
    EXPECT_EQ(CardName(2), "Doomed");

    ASSERT_TRUE(Driver::ClickNamed(Game(), "Delete"));
    // Answering No must close the question without touching the file; the second round below asks
    // again from the start.
    ASSERT_TRUE(Driver::ClickNamed(Game(), "No"));
    EXPECT_TRUE(std::filesystem::exists(worlds.SaveGamePath(2))) << "keeping it keeps it";

    ASSERT_TRUE(Driver::ClickNamed(Game(), "Delete"));
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Yes"));
    EXPECT_FALSE(std::filesystem::exists(worlds.SaveGamePath(2)));
    // A slot has two files, the game and its summary. One left behind could still make the slot
    // look used.
    EXPECT_FALSE(std::filesystem::exists(worlds.SaveInfoPath(2)));
    EXPECT_EQ(CardName(2), "Empty");
    // The deleted slot does not stay current: the number goes back to 0.
    EXPECT_EQ(worlds.CurrentSaveSlot, 0);
    EXPECT_EQ(Driver::FindNamed("Delete"), nullptr) << "nothing to delete in an empty slot";
}

TEST_F(SaveSlotsTest, OnceTheSwitchHasBegunNoOtherSlotCanBeChosen) {
    ToSlots();
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Slot0"));
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Choose"));
    // While the screen fades out, a press on another slot and the keys do nothing.
    Game().Click(Driver::CentreOf(*Driver::FindNamed("Slot2")));
    Game().PressKey(SDLK_RIGHT);
    EXPECT_EQ(GameWorldManager::Instance().CurrentSaveSlot, 0);
    ASSERT_TRUE(Driver::WaitForScene(Game(), "NameCharacterScene"));
    Driver::Type(Game(), "Steady");
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Start"));
    // The new world is made in the background, so the test waits for it before reading the world
    // and its slot.
    ASSERT_TRUE(Driver::StepUntil(Game(), [] { return !GameObjects::BackgroundWork::AnyRunning(); }));
    ASSERT_NE(GameWorldManager::Instance().GameWorld, nullptr);
    // The number inside the world and the absence of a file in slot 2 together show that the
    // ignored presses did not send the new game elsewhere.
    EXPECT_EQ(GameWorldManager::Instance().GameWorld->SaveGameId, 0);
    EXPECT_FALSE(std::filesystem::exists(GameWorldManager::Instance().SaveGamePath(2)));
    ExpectSwitchTo("FirstStoryScene");
}

TEST_F(SaveSlotsTest, AnUnreadableSlotSaysSoAndCanBeDeleted) {
    ToSlots();
    auto& worlds = GameWorldManager::Instance();
    // Both files are spoiled, so no name is left to show. With the summary intact the card would
    // still carry the hero's name, as another test here shows.
    Garble(worlds.SaveGamePath(1));
    Garble(worlds.SaveInfoPath(1));
    // Both files are tried, and the failures are reported.
    Game().ExpectLog("GameWorldManager.LoadSavedGames");
    Game().ExpectLog("The JSON does not parse");
    ReopenSlots();
    EXPECT_EQ(CardName(1), "Cannot be read");
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Slot1"));
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Choose"));
    // Choosing such a slot brings up a message in the same scene. Once it is closed the slot can
    // be deleted like any other.
    Game().Step(5);
    ASSERT_NE(GameObjects::OverlayPanelGameObject::Panel(), nullptr) << "a plain message on screen";
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Continue"));
    EXPECT_EQ(GameObjects::OverlayPanelGameObject::Panel(), nullptr);
    EXPECT_EQ(Driver::Current().Name(), "SelectSaveGameScene");

    ASSERT_TRUE(Driver::ClickNamed(Game(), "Delete"));
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Yes"));
    EXPECT_EQ(CardName(1), "Empty");
}

TEST_F(SaveSlotsTest, AGameThatFailsToLoadLeavesThePlayerOnTheSlotsToChooseAgain) {
    ToSlots();
    NameHero("Slot1", "Brittle");
    auto& worlds = GameWorldManager::Instance();
    // Only the game file is spoiled, so the fault stays out of sight on the card and comes up when
    // the slot is chosen.
    Garble(worlds.SaveGamePath(1));
    ReopenSlots();
    EXPECT_EQ(CardName(1), "Brittle") << "its summary still reads";
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Slot1"));
    // The log is expected from here on, not before the slots are reopened, since the game file is
    // read in full only on choosing.
    Game().ExpectLog("GameWorldManager.LoadState");
    Game().ExpectLog("The JSON does not parse");
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Choose"));
    Game().Step(5);
    EXPECT_NE(GameObjects::OverlayPanelGameObject::Panel(), nullptr);
    // Reopening the slots dropped the world, so a failed load has to leave the pointer empty.
    EXPECT_EQ(worlds.GameWorld, nullptr) << "no world of another slot and no half-read one";
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Continue"));
    // A second of frames goes by, so that a switch begun in spite of the failure would show itself
    // before the scene is checked.
    Game().Step(60);
    EXPECT_EQ(Driver::Current().Name(), "SelectSaveGameScene");
    // The choice must be given back after the failure; otherwise the player would be stuck on this
    // screen.
    EXPECT_TRUE(Driver::FindNamed("Choose")->Get<Engine::Button>()->IsInteractable());
}

TEST_F(SaveSlotsTest, AHerosNameIsShownAsTypedEvenWhenItLooksLikeMarkup) {
    ToSlots();
    auto& worlds = GameWorldManager::Instance();
    // The world is made directly in memory, which lets the test set the name itself and save
    // without going through the naming scene.
    worlds.GameWorld =
        std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    worlds.GameWorld->CreateNewWorld(0);
    const std::string name = "<color=#ff0000>Red</color>";
    worlds.GameWorld->Hero->Name = name;
    ASSERT_TRUE(worlds.SaveState());
    ReopenSlots();
    // Joins the text of the parsed runs, which is what ends up on screen. If the name were taken
    // as markup, its tags would be gone and "Red" alone would remain.
    const auto shown = [](const Engine::Text& text) {
        std::string all;
        for (const auto& run : text.Parse()) {
            all += run.Text;
        }
        return all;
    };
    EXPECT_EQ(shown(*Driver::FindNamed("Slot0/Name")->Get<Engine::Text>()), name);
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Delete"));
    bool quoted = false;
    Driver::Current().ForEachActive([&](Engine::Node& node) {
        // The question is recognised by its words, not by a node name. A result of 0 means that
        // the text begins with the full name, tags included.
        if (auto* text = node.Get<Engine::Text>();
            text != nullptr && shown(*text).find(name + " and every") == 0) {
            quoted = true;
        }
    });
    EXPECT_TRUE(quoted) << "the question quotes the name literally";
}

} // namespace
} // namespace Brindlemoor
