// The gear of a life by real input through the real game: a power point spent from the fight's
// pulsing badge, and a weapon kept as a relic that the hero still wears in the next life.

#include "end_to_end/Driver.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRect.h"
#include "panels/equipment/GearScreens.h"
#include "panels/overlay/PhoneScreens.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "shell/Theme.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/TextAssets.h"

#include <gtest/gtest.h>

#include <functional>

namespace Brindlemoor {
namespace {

using Managers::GameWorldManager;
using Simulation::EquipSlot;

// World() and Hero() reach through the GameWorldManager singleton on each call, so they follow
// whichever world is loaded at that moment and need one to be loaded; ResumeFight leaves the
// resumed world there.
class GearTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Background work is waited for first, so that entries it still writes are in the log when
        // the unexpected ones are collected.
        GameObjects::BackgroundWork::WaitForAll();
        for (const auto& entry : Game.UnexpectedEntries()) {
            ADD_FAILURE() << entry;
        }
    }

    // A mouse in its first quest, geared as a new life is, and `prepare`d; saved in slot 0 and resumed
    // from the slot screen into the fight.
    void ResumeFight(const std::function<void(Simulation::GameWorld&)>& prepare) {
        ASSERT_TRUE(Driver::Boot(Game));
        auto& worlds = GameWorldManager::Instance();
        auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        world->Hero->Name = "Bramble";
        world->Hero->SelectRodentType(Simulation::RodentType::Mouse);
        // The rodent and the gear are set before CalculateAllStats, so that the stats are worked
        // out with both in place.
        world->EquipAncientRelics(true);
        // An unread tutorial page pauses the fight, which would upset the checks on IsPaused and
        // cover the controls pressed here.
        Driver::MarkTutorialsSeen(*world);
        world->Hero->CalculateAllStats();
        ASSERT_FALSE(world->CreatePotentialQuests().empty());
        world->ChooseCurrentQuest(world->PotentialQuests.front());
        // Runs after the stats are worked out and before the save: what it changes reaches the
        // save game, but nothing here recalculates the stats for it.
        prepare(*world);
        worlds.CurrentSaveSlot = 0;
        worlds.GameWorld = world;
        ASSERT_TRUE(worlds.SaveState());
        // With the prepared world let go, the fight can only come from the save game, so each test
        // also covers the way through the file.
        worlds.GameWorld.reset();

        for (const char* path : {"Images/Characters/Enemies/faces/big_faces"}) {
            // The picture is announced as missing only while it cannot be resolved, so the tests
            // hold with and without it; unannounced, its log entry would fail TearDown.
            if (!TextAssets::Resolve(path, {".png"})) {
                Game.ExpectMissingAsset(path);
            }
        }
        Press("StartButton");
        ASSERT_TRUE(Driver::WaitForScene(Game, "MainMenuScene"));
        Game.Click({-600, 300}); // a click anywhere ends the intro
        Press("Play");
        ASSERT_TRUE(Driver::WaitForScene(Game, "SelectSaveGameScene"));
        Press("Slot0");
        Press("Choose");
        ASSERT_TRUE(Driver::WaitForScene(Game, "CombatScene"));
    }

    // ASSERT_TRUE leaves only this helper, so the calling test goes on to its next line; the name
    // in the message tells which press failed.
    void Press(std::string_view name) { ASSERT_TRUE(Driver::ClickNamed(Game, name)) << name; }
    static Simulation::GameWorld& World() { return *GameWorldManager::Instance().GameWorld; }
    static Simulation::Hero& Hero() { return *World().Hero; }
    // The world as the save game holds it now.
    static std::shared_ptr<Simulation::GameWorld> Saved() {
        auto& worlds = GameWorldManager::Instance();
        // LoadState puts the loaded world into the manager, so the running one is held here and
        // put back afterwards. The caller gets a separate object and can compare it with the live
        // game. EXPECT_TRUE is used because a fatal assertion cannot stand in a function that
        // returns a value.
        const auto current = worlds.GameWorld;
        EXPECT_TRUE(worlds.LoadState(worlds.SavedGames.at(0)));
        auto saved = worlds.GameWorld;
        worlds.GameWorld = current;
        return saved;
    }

    Testing::Harness Game;
};

TEST_F(GearTest, APowerPointIsSpentFromTheFightsBadgeAndSavedAtOnce) {
    // With a single point, the one raise is also the last, which is what closes the panel.
    ResumeFight([](Simulation::GameWorld& world) { world.Hero->LevelPoints = 1; });
    const double strength = Hero().PowerLevels[Simulation::HeroPowerType::Strength];

    Press("PowerUp");
    Game.Step();
    EXPECT_TRUE(World().IsPaused) << "the panel pauses the fight";
    Press("PowerStrength/Raise");
    EXPECT_EQ(Hero().PowerLevels[Simulation::HeroPowerType::Strength], strength + 1);
    EXPECT_EQ(Hero().LevelPoints, 0);
    EXPECT_FALSE(World().IsPaused) << "the last point closes the panel";
    EXPECT_EQ(Driver::FindNamed("PowerUpContainer"), nullptr);
    // The badge stays in the scene at scale 0 when no point is left, so it is still found by name,
    // unlike the panel, which is gone.
    EXPECT_EQ(Driver::FindNamed("PowerUp")->LocalScale.X, 0.0F) << "no point waits";
    // Nothing in the test asks for a save, so the raised level can only be in the file if spending
    // the point wrote it.
    EXPECT_EQ(Saved()->Hero->PowerLevels[Simulation::HeroPowerType::Strength], strength + 1);
}

TEST_F(GearTest, ThePowerUpPanelIsPlayedWithTheKeyboard) {
    // Two points, so that one raise leaves the panel open and closing it falls to Escape.
    ResumeFight([](Simulation::GameWorld& world) { world.Hero->LevelPoints = 2; });
    const double vitality = Hero().PowerLevels[Simulation::HeroPowerType::Vitality];
    Game.PressKey(SDLK_p);
    Game.Step();
    ASSERT_TRUE(World().IsPaused);
    // The first push wakes the menu on the first power; the second moves down to the next.
    for (int push = 0; push < 2; ++push) {
        // The key is held for two frames and let go for two, so that the pushes count as two
        // separate ones and not as one long hold.
        Game.KeyDown(SDLK_DOWN);
        Game.Step(2);
        Game.KeyUp(SDLK_DOWN);
        Game.Step(2);
    }
    Game.PressKey(SDLK_RETURN);
    Game.Step(2);
    EXPECT_EQ(Hero().PowerLevels[Simulation::HeroPowerType::Vitality], vitality + 1);
    EXPECT_EQ(Hero().LevelPoints, 1);
    EXPECT_TRUE(World().IsPaused) << "a point is left";
    Game.PressKey(SDLK_ESCAPE);
    Game.Step(2);
    EXPECT_FALSE(World().IsPaused);
    EXPECT_EQ(Driver::FindNamed("PowerUpContainer"), nullptr);
}

TEST_F(GearTest, AWeaponKeptAsARelicIsWornAgainInTheNextLife) {
    ResumeFight([](Simulation::GameWorld&) {});
    const auto weapon = Hero().GetEquippedItem(EquipSlot::Weapon);
    ASSERT_NE(weapon, nullptr);

    // The equipment screen, built into the fight as the phone builds it.
    Engine::Node* canvas = Engine::Runtime::Instance().Current()->Root().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Engine::Node& screen = Theme::Group(*canvas, {.Size = Panels::ScreenSize}, "Phone");
    // The group is switched off while its contents are added, so the screen comes alive complete
    // and not half built.
    screen.SetActive(false);
    Panels::BuildEquipmentScreen(screen);
    screen.SetActive(true);
    Game.Step();
    Press("SlotWeapon");
    Press("KeepRelic");
    ASSERT_EQ(World().AncientRelics.size(), 1U);
    EXPECT_TRUE(World().AncientRelics.front()->IsTheSame(*weapon));
    screen.Destroy();

    // The life ends under a blow from one of the quest's enemies.
    ASSERT_FALSE(Hero().CurrentQuest->AllEnemies.empty());
    // The damage is far beyond a new hero's health, so one blow ends the life. The enemy is taken
    // from the front of the list, hence the check before it that the list is not empty.
    Hero().TakeDamage(Hero().CurrentQuest->AllEnemies.front().get(), 1e12, false, false);
    ASSERT_TRUE(Driver::WaitForScene(Game, "ReincarnationScene", 1500));
    Press("Epitaph/Continue");
    ASSERT_TRUE(Driver::WaitForScene(Game, "ChooseChallengesScene"));
    Press("Random");
    ASSERT_TRUE(Driver::WaitForScene(Game, "KingRodentIntroScene"));
    Press("Continue");
    ASSERT_TRUE(Driver::WaitForScene(Game, "RodentTypeSelectScene"));
    Press("Mouse/Hit");
    Press("Continue");
    Game.Step(5);

    // Still one relic: rebirth has neither used it up nor added a second. The test stops before
    // Onward is pressed, so the relic has to be worn and saved by the time the rodent is
    // confirmed.
    ASSERT_EQ(World().AncientRelics.size(), 1U);
    const auto worn = Hero().GetEquippedItem(EquipSlot::Weapon);
    ASSERT_NE(worn, nullptr);
    // Compared with IsTheSame and not by pointer, since an item read back from the save game is
    // another object than the one kept.
    EXPECT_TRUE(worn->IsTheSame(*weapon)) << "the relic is worn in the new life";
    const auto saved = Saved();
    ASSERT_EQ(saved->AncientRelics.size(), 1U);
    EXPECT_TRUE(saved->AncientRelics.front()->IsTheSame(*weapon));
}

} // namespace
} // namespace Brindlemoor
