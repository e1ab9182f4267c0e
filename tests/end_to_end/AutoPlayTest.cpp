// The auto-player plays the real game by itself: from a save with one vice left it chooses the quest
// that overcomes it, fights it through and presses on to the end of the game; and it keeps out of
// the screens and the games it must leave to the player.

#include "end_to_end/Driver.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "panels/popups/AchievementPopup.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/ViceManager.h"
#include "shell/OverlayManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"
#include "support/EnumInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace Brindlemoor {
namespace {

using Managers::GameWorldManager;
using Simulation::AutoPlayerOption;

constexpr int ViceCount = 380;

class AutoPlayTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameObjects::BackgroundWork::WaitForAll();
        GameWorldManager::Instance().GameWorld.reset();
        for (const auto& entry : Game.UnexpectedEntries()) {
            ADD_FAILURE() << entry;
        }
    }

    // Boots the game, shapes a new save game in slot 0 with every auto-player option on, saves it and
    // resumes it from the slot screen as a player would.
    void ResumePrepared(const std::function<void(Simulation::GameWorld&)>& prepare) {
        ASSERT_TRUE(Driver::Boot(Game));
        auto& worlds = GameWorldManager::Instance();
        auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        world->Hero->Name = "Bramble";
        // The tutorial pages are the player's to read; this player has read them.
        Driver::MarkTutorialsSeen(*world);
        for (const auto option : EnumValues<AutoPlayerOption>()) {
            world->SetAutoPlayerOption(option, true);
        }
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

    // A strong mouse of the first rank between quests, with every vice overcome but the one it carries.
    static void OneViceLeft(Simulation::GameWorld& world) {
        Simulation::Hero& hero = *world.Hero;
        hero.RodentTypeSelected = true;
        world.OvercomeVices.resize(ViceCount - 1);
        std::iota(world.OvercomeVices.begin(), world.OvercomeVices.end(), 0);
        hero.Vices = Managers::ViceManager::Instance().GetRandomListOfVices(world.OvercomeVices, 1);
        ASSERT_EQ(hero.Vices.size(), 1U);
        for (auto& power : hero.PowerLevels) {
            power = 400;
        }
        hero.CalculateAllStats();
        hero.ResetHealth();
        hero.ResetMana();
        world.PotentialQuests.clear();
        auto& quests = world.CreatePotentialQuests();
        ASSERT_FALSE(quests.empty());
        const auto overcomes = [&hero](const Simulation::QuestReward& reward) {
            return reward.Category == Simulation::QuestRewardCategory::OvercomeWeakness &&
                   reward.ViceIndex == hero.Vices.front().Index;
        };
        if (std::none_of(quests.begin(), quests.end(),
                         [&](const auto& quest) { return std::ranges::any_of(quest->Rewards, overcomes); })) {
            Simulation::QuestReward reward;
            reward.Category = Simulation::QuestRewardCategory::OvercomeWeakness;
            reward.ViceIndex = hero.Vices.front().Index;
            quests.front()->Rewards.push_back(reward);
        }
    }

    static std::string SceneName() { return std::string(Driver::Current().Name()); }

    // Announcements of reached achievements wait for the player, who dismisses them with a click.
    void DismissAnnouncement() {
        const auto& open = Managers::OverlayManager::Instance().OpenPanelsOrder;
        if (open.empty() || !GameObjects::AchievementPanelGameObject::IsShownAnnouncement(open.back())) {
            return;
        }
        // A dismissal closes the pop-up a moment later; pressing on meanwhile would hold it open.
        if (++SinceDismissal < 30) {
            return;
        }
        SinceDismissal = 0;
        const auto* popup = open.back()->GetNode().Get<GameObjects::AchievementPanelGameObject>();
        if (popup != nullptr && popup->CloseButton != nullptr && popup->CloseButton->GetNode().IsActive()) {
            Game.Click(Driver::CentreOf(popup->CloseButton->GetNode()));
        }
    }

    Testing::Harness Game;
    int SinceDismissal = 0;
};

TEST_F(AutoPlayTest, FromOneViceLeftTheAutoPlayerPlaysOnToTheEndOfTheGame) {
    ResumePrepared(OneViceLeft);
    ASSERT_TRUE(Driver::WaitForScene(Game, "QuestSelectScene"));
    // Choosing quests, the fights and the victories are the auto-player's; twenty minutes of play at
    // the most, and no death on the way.
    ASSERT_TRUE(Driver::StepUntil(
        Game,
        [this] {
            DismissAnnouncement();
            const std::string scene = SceneName();
            return scene == "NoMoreVicesScene" || scene == "ReincarnationScene";
        },
        72000));
    ASSERT_TRUE(Driver::WaitForScene(Game, "NoMoreVicesScene"));
    EXPECT_TRUE(GameWorldManager::Instance().GameWorld->AreAllVicesOvercome);
}

TEST_F(AutoPlayTest, TheChallengesAndAHardcoreGameAreLeftToThePlayer) {
    // A new life waits on its challenges: no auto-player acts there, whatever the options say.
    ResumePrepared([](Simulation::GameWorld&) {});
    ASSERT_TRUE(Driver::WaitForScene(Game, "ChooseChallengesScene"));
    Game.Step(600);
    EXPECT_EQ(SceneName(), "ChooseChallengesScene");

    // Between quests in a hardcore game the map waits for the player's choice.
    GameWorldManager::Instance().GameWorld.reset();
    Engine::Runtime::Instance().LoadSceneNow("MainMenuScene");
    auto& worlds = GameWorldManager::Instance();
    worlds.LoadSavedGames();
    ASSERT_TRUE(worlds.LoadState(worlds.SavedGames.front()));
    OneViceLeft(*worlds.GameWorld);
    worlds.GameWorld->IsHardcore = true;
    ASSERT_TRUE(worlds.SaveState());
    worlds.GameWorld.reset();
    ASSERT_TRUE(Driver::WaitForScene(Game, "MainMenuScene"));
    Game.Click({-600, 300});
    ASSERT_TRUE(Driver::ClickNamed(Game, "Play"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "SelectSaveGameScene"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Slot0"));
    ASSERT_TRUE(Driver::ClickNamed(Game, "Choose"));
    ASSERT_TRUE(Driver::WaitForScene(Game, "QuestSelectScene"));
    Game.Step(600);
    EXPECT_EQ(SceneName(), "QuestSelectScene");
}

} // namespace
} // namespace Brindlemoor
