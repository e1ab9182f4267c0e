// The strategy screen: the master switch, the option rows and the hardcore notice.

#include "panels/strategy/StrategyScreen.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/overlay/PhoneScreens.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"
#include "support/harness/HarnessTest.h"
#include "translation/TranslationManager.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene::StrategyPanel;
using Simulation::AutoPlayerOption;

// Gives each test a fresh world with its own hero, shared with GameWorldManager. A test sets up
// World first and then calls Open(), so that the screen is built from those values; Power() and
// Rows() look in the scene that Open() loaded.
class StrategyScreenTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        static const bool statsReady = [] {
            Managers::StatsManager::Instance().Initialize({});
            return true;
        }();
        (void)statsReady;
        auto& texts = Managers::TranslationManager::Instance();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(texts.LoadResources("en-US"));
        texts.Initialize();
        World = std::make_shared<Simulation::GameWorld>();
        World->Hero = std::make_unique<Simulation::Hero>(*World);
        Managers::GameWorldManager::Instance().GameWorld = World;
    }
    // Undoes SetUp in reverse: the scene goes first, while the world and the translator are still
    // in place, and the harness closes last. The fixture's own pointer keeps the world alive until
    // the fixture is destroyed.
    void TearDown() override {
        Engine::Runtime::Instance().Reset();
        Managers::GameWorldManager::Instance().GameWorld.reset();
        Managers::TranslationManager::Instance().SetTranslator(nullptr);
        HarnessTest::TearDown();
    }
    // Can be called again within a test: it registers the scene under the same name and loads it
    // anew, which builds a new screen from the current world.
    void Open() {
        Engine::Runtime::Instance().RegisterScene("StrategyScreenTest", [](Engine::Scene& scene) {
            Engine::Node& screen = Shell::SceneCanvas(scene).Canvas->AddChild("Screen");
            Theme::Place(screen, {.Size = Panels::ScreenSize});
            // Registration has to come before the lookup on the next line, which fetches the
            // screen's builder and runs it on the node.
            Panels::RegisterStrategyScreen();
            Panels::FindPhoneScreen(Panels::PhoneScreen::Strategy)(screen);
        });
        Engine::Runtime::Instance().LoadSceneNow("StrategyScreenTest");
        // One step lets the new scene run a frame before a test looks at it.
        Game().Step();
    }
    // Dereferences the search result directly, so it needs a scene opened by Open().
    static StrategyPowerButtonGameObject& Power() {
        return *Engine::Runtime::Instance().FindObjectOfType<StrategyPowerButtonGameObject>();
    }
    static std::vector<AutoPlayerOptionPanelGameObject*> Rows() {
        return Engine::Runtime::Instance().Current()->FindObjectsOfType<AutoPlayerOptionPanelGameObject>();
    }
    std::shared_ptr<Simulation::GameWorld> World;
};

TEST_F(StrategyScreenTest, ANewGameShowsTheSwitchOnAndEveryOptionOff) {
    Open();
    EXPECT_EQ(Power().Text->Content(), "Auto-player: on");
    EXPECT_EQ(Power().Lamp->Tint, Theme::Colors::Good);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 11U);
    for (const auto* row : rows) {
        EXPECT_FALSE(row->Toggle->IsOn());
        // SkipDialogues is an option of the plan without a row on this screen.
        EXPECT_NE(row->AutoPlayerOption, AutoPlayerOption::SkipDialogues);
    }
    EXPECT_EQ(rows[0]->LabelText->Content(), "Attack by itself");
}

TEST_F(StrategyScreenTest, ThePowerButtonAndTheRowsChangeThePlan) {
    // Set before Open(), so one row has to start on and the loop below sees both directions of the
    // flip.
    World->SetAutoPlayerOption(AutoPlayerOption::AutoMoveMaze, true);
    Open();
    Power().Button->Invoke();
    EXPECT_FALSE(World->GetOrCreateStrategyPlan().IsStrategyModeOn);
    EXPECT_EQ(Power().Text->Content(), "Auto-player: off");
    EXPECT_EQ(Power().Lamp->Tint, Theme::Colors::Danger);
    Power().Button->Invoke();
    EXPECT_TRUE(World->GetOrCreateStrategyPlan().IsStrategyModeOn);
    EXPECT_EQ(Power().Text->Content(), "Auto-player: on");

    for (auto* row : Rows()) {
        // The row shows the stored flag; a press flips it in the plan.
        EXPECT_EQ(row->Toggle->IsOn(), row->AutoPlayerOption == AutoPlayerOption::AutoMoveMaze);
        // Setting the toggle stands in for a press: its change has to reach the world, which the
        // next line reads back.
        row->Toggle->SetIsOn(!row->Toggle->IsOn());
        EXPECT_EQ(World->GetAutoPlayerOption(row->AutoPlayerOption), row->Toggle->IsOn());
    }
    // The loop flipped each row once, so the option that began on is now off and one that began
    // off is now on.
    EXPECT_FALSE(World->GetAutoPlayerOption(AutoPlayerOption::AutoMoveMaze));
    EXPECT_TRUE(World->GetAutoPlayerOption(AutoPlayerOption::AutoAttack));
}

TEST_F(StrategyScreenTest, AHardcoreGameIsCoveredByItsNotice) {
    for (const bool hardcore : {false, true}) {
        // The flag is set before the screen is built. The false round shows that the notice is not
        // simply active in each game.
        World->IsHardcore = hardcore;
        Open();
        const auto* screen = Engine::Runtime::Instance().FindObjectOfType<StrategyScreenGameObject>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->NoHardcorePanel->IsSelfActive(), hardcore);
    }
}

} // namespace
} // namespace Brindlemoor::Testing
