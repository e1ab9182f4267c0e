// The wait and the idle rules every auto-player shares, and the press of a tagged button.

#include "autoplay/AutoPlayerGameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "support/harness/HarnessTest.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using GameObjects::AutoPlayers::AutoPlayerGameObject;

// Counts how often the base class lets DoUpdate through, which makes the wait and the idle rules
// measurable.
class CountingAutoPlayer final : public AutoPlayerGameObject {
public:
    void DoUpdate() override {
        ++Steps;
        PressTaggedButton(ContinueTag);
    }
    int Steps = 0;
};

class AutoPlayerBaseTest : public HarnessTest {
protected:
    // Player is set by the scene's builder, so it can be used only after the load on the last line
    // has run.
    void Start(bool withButton) {
        Engine::Runtime::Instance().RegisterScene(
            "AutoPlayerBaseTest", [this, withButton](Engine::Scene& scene) {
                if (withButton) {
                    Engine::Node& next = scene.Root().AddChild("Next");
                    next.SetTag(AutoPlayerGameObject::ContinueTag);
                    next.Add<Engine::Button>().AddListener([this] { ++Presses; });
                }
                Player = &scene.Root().AddChild("AutoPlayer").Add<CountingAutoPlayer>();
            });
        Engine::Runtime::Instance().LoadSceneNow("AutoPlayerBaseTest");
    }
    void TearDown() override {
        // The clock is shared by all tests, and a test that fails while paused would otherwise
        // leave it at 0 for the next one.
        Engine::GameClock::Instance().SetTimeScale(1);
        Engine::Runtime::Instance().Reset();
        HarnessTest::TearDown();
    }
    CountingAutoPlayer* Player = nullptr;
    int Presses = 0;
};

TEST_F(AutoPlayerBaseTest, ItWaitsTwoSecondsOfUnpausedPlayThenActsEveryFrame) {
    Start(true);
    Engine::GameClock::Instance().SetTimeScale(0); // an overlay pauses the game: the wait stands still
    Game().Step(300);
    EXPECT_EQ(Player->Steps, 0);
    Engine::GameClock::Instance().SetTimeScale(1);
    // Two seconds at sixty steps a second are 120 steps: 118 fall just short, and the 5 that
    // follow go past the end. Had the 300 paused steps counted, the player would already have
    // acted.
    Game().Step(118);
    EXPECT_EQ(Player->Steps, 0);
    Game().Step(5);
    EXPECT_GT(Player->Steps, 0);
    EXPECT_EQ(Presses, Player->Steps);

    // Once a switch away from the scene has begun, it stays idle.
    const int before = Player->Steps;
    Player->IsSceneSwitching = true;
    Game().Step(10);
    EXPECT_EQ(Player->Steps, before);
}

TEST_F(AutoPlayerBaseTest, APressWithoutATaggedButtonDoesNothing) {
    Start(false);
    Game().Step(130);
    EXPECT_GT(Player->Steps, 0);
    // By now DoUpdate has tried the press without a button and carried on; the direct call shows
    // that the miss is reported as false.
    EXPECT_FALSE(AutoPlayerGameObject::PressTaggedButton(AutoPlayerGameObject::ContinueTag));
}

} // namespace
} // namespace Brindlemoor::Testing
