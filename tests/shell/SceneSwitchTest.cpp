// The overlay stack's pause rules and switching scenes through the fade.

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "persistence/GameWorldManager.h"
#include "shell/OverlayManager.h"
#include "shell/SceneKit.h"
#include "shell/objects/FadePanelGameObject.h"
#include "simulation/state/GameWorld.h"
#include "support/harness/HarnessTest.h"

#include <gtest/gtest.h>

namespace Brindlemoor {
namespace {

using Engine::Runtime;
using GameObjects::BaseGameObject;
using Managers::GameWorldManager;
using Managers::OverlayManager;

// Follows one question through panels, buttons and fades: when does the game stand still, and when
// may a scene change? ShellTest gives each test a fresh world running at normal speed, and its
// Paused and Running helpers read the world's flag and the clock together. SceneSwitch adds
// parameters to run the same switch without a fade, with one, and from a paused game. Overlay,
// clock and world are singletons, so a pause left behind would reach the next test if TearDown did
// not undo it.
class ShellTest : public Testing::HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        OverlayManager::Instance().Initialize();
        GameWorldManager::Instance().GameWorld = std::make_shared<Simulation::GameWorld>();
        Engine::GameClock::Instance().SetTimeScale(1);
    }
    // A test may end paused with the clock at 0, so the scale is set back to 1 before the harness
    // goes down.
    void TearDown() override {
        GameWorldManager::Instance().GameWorld.reset();
        Engine::GameClock::Instance().SetTimeScale(1);
        HarnessTest::TearDown();
    }
    static bool Paused() {
        return GameWorldManager::Instance().GameWorld->IsPaused &&
               Engine::GameClock::Instance().TimeScale() == 0;
    }
    // Not simply the opposite of Paused: if flag and clock disagree, both helpers return false, so
    // a half-done pause or resume fails whichever check is made.
    static bool Running() {
        return !GameWorldManager::Instance().GameWorld->IsPaused &&
               Engine::GameClock::Instance().TimeScale() == 1;
    }
};

TEST_F(ShellTest, APanelResumesTheGameOnlyWhenNoOpenPanelWantsAPause) {
    auto& overlays = OverlayManager::Instance();
    // Made-up addresses that serve only as two distinct identities. They point to no image, so
    // nothing reached from this test may dereference them.
    Engine::Image* a = reinterpret_cast<Engine::Image*>(0x10);
    Engine::Image* b = reinterpret_cast<Engine::Image*>(0x20);

    EXPECT_TRUE(overlays.IsTopPanel(nullptr)) << "with nothing open, any panel is on top";
    overlays.OpenPanel(a, true);
    overlays.OpenPanel(b, true);
    EXPECT_FALSE(overlays.IsTopPanel(a));
    EXPECT_FALSE(overlays.IsTopPanel(nullptr));
    overlays.ClosePanel(b, true);
    EXPECT_TRUE(Paused()) << "A still wants a pause";
    EXPECT_TRUE(overlays.IsTopPanel(a));

    // B, closed just before, comes back without a pause wish. The next call asks for one but B is
    // already open, so the first answer stands, and closing A leaves nobody who wants a pause.
    overlays.OpenPanel(b, false);
    overlays.OpenPanel(b, true); // a second opening keeps the first wish
    overlays.ClosePanel(a, true);
    EXPECT_TRUE(Running()) << "B never wanted a pause";
    // B was opened twice in a row but is held once, so a single close would be enough to remove
    // it.
    EXPECT_EQ(overlays.OpenPanelsOrder.size(), 1U);

    overlays.Clear();
    EXPECT_TRUE(overlays.OpenPanels.empty());
}

TEST_F(ShellTest, ASwapButtonWithAPauseWishDoesNothingWhilePaused) {
    Runtime::Instance().RegisterScene("Panels", [](Engine::Scene& scene) {
        auto parts = Shell::SceneCanvas(scene);
        auto& first = parts.Canvas->AddChild("First").Add<Engine::Image>();
        auto& second = parts.Canvas->AddChild("Second").Add<Engine::Image>();
        auto& swap = parts.Canvas->AddChild("Swap").Add<GameObjects::OverlaySwapButtonGameObject>();
        swap.OverlayToClose = &first;
        swap.OverlayToOpen = &second;
        swap.PauseGameWorld = true;
    });
    Runtime::Instance().LoadSceneNow("Panels");
    auto* swap = Runtime::Instance().FindObjectOfType<GameObjects::OverlaySwapButtonGameObject>();
    // The flag is set directly, without opening a panel, so the overlay stack stays empty and any
    // entry found after the click must come from the click.
    GameWorldManager::Instance().GameWorld->IsPaused = true;
    swap->OnClick();
    EXPECT_TRUE(OverlayManager::Instance().OpenPanels.empty());
    GameWorldManager::Instance().GameWorld->IsPaused = false;
    // The same click now goes through: the second panel is on top and, through PauseGameWorld, the
    // game is paused.
    swap->OnClick();
    EXPECT_TRUE(OverlayManager::Instance().IsTopPanel(swap->OverlayToOpen));
    EXPECT_TRUE(Paused());
    // A closed panel is hidden by shrinking its width to 0; its node still exists and can be read.
    EXPECT_EQ(swap->OverlayToClose->GetNode().LocalScale.X, 0);
}

// One way of switching, with a window of frames for its end. NotYet and LoadedBy are both counted
// from the request, so LoadedBy must not be the smaller.
struct SwitchCase {
    // Becomes part of the test's name, so it has to be unique and made of characters GoogleTest
    // accepts there.
    const char* Name;
    bool WithFade;
    // Read only when WithFade is set.
    float FadeSpeed;
    bool PauseFirst;
    // Frames of 1/60 s after which the next scene must (not) have loaded.
    int NotYet;
    int LoadedBy;
};

class SceneSwitch : public ShellTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SceneSwitch, LoadsWhenTheFadeEndsAndIgnoresASecondRequest) {
    const SwitchCase& param = GetParam();
    // Capturing by reference works because GoogleTest keeps the parameter for the whole test, and
    // the builder runs in LoadSceneNow below.
    Runtime::Instance().RegisterScene("From", [&param](Engine::Scene& scene) {
        // Without SceneCanvas the scene gets no fade panel, which is what the NoFadePanel case
        // needs.
        if (param.WithFade) {
            Shell::SceneCanvas(scene).Fade->FadeSpeed = param.FadeSpeed;
        }
        scene.Root().AddChild("One").Add<BaseGameObject>();
        scene.Root().AddChild("Two").Add<BaseGameObject>();
    });
    Runtime::Instance().RegisterScene("To", [](Engine::Scene&) {});
    Runtime::Instance().RegisterScene("Elsewhere", [](Engine::Scene&) {});
    Runtime::Instance().LoadSceneNow("From");
    Game().Step(60); // the fade-in ends
    auto objects = Runtime::Instance().Current()->FindObjectsOfType<BaseGameObject>();
    // The pause comes after the fade-in, so it is the switch itself that has to lift it.
    if (param.PauseFirst) {
        OverlayManager::Instance().OpenPanel(reinterpret_cast<Engine::Image*>(0x10), true);
    }
    objects[0]->SwitchScene("To");
    EXPECT_TRUE(BaseGameObject::IsAnySceneSwitching());
    // Two late requests, one from another object and one from the object already switching.
    // Elsewhere is a registered scene, so if either were obeyed the final name check would show
    // it.
    objects[1]->SwitchScene("Elsewhere");
    objects[0]->SwitchScene("Elsewhere");
    EXPECT_TRUE(Running()) << "a switch unpauses, so that its fade can end";
    OverlayManager::Instance().OpenPanel(reinterpret_cast<Engine::Image*>(0x20), true);
    EXPECT_TRUE(Running()) << "nothing pauses a switch under way";

    Game().Step(param.NotYet);
    EXPECT_EQ(Runtime::Instance().Current()->Name(), "From");
    // Steps only the remainder, so the total is LoadedBy frames. After this the old scene may be
    // gone, and the pointers in objects must not be used.
    Game().Step(param.LoadedBy - param.NotYet);
    EXPECT_EQ(Runtime::Instance().Current()->Name(), "To");
    EXPECT_FALSE(BaseGameObject::IsAnySceneSwitching());
    // Up to two panels were opened along the way, and none of them may follow into the new scene.
    EXPECT_TRUE(OverlayManager::Instance().OpenPanels.empty());
}

// The windows lie around the length of the fade at 60 frames a second: 60 / 1.5 = 40 frames falls
// within 38 to 42, and 60 / 2 = 30 within 28 to 32. Without a panel there is nothing to wait for,
// and one frame is enough.
INSTANTIATE_TEST_SUITE_P(Cases, SceneSwitch,
                         ::testing::Values(SwitchCase{"NoFadePanel", false, 0, false, 0, 1},
                                           SwitchCase{"FadeAtOneAndAHalf", true, 1.5F, false, 38, 42},
                                           SwitchCase{"WhilePaused", true, 2, true, 28, 32}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ShellTest, AFadePanelForPartOfTheSceneStartsClearAndIsNeverUsedToSwitch) {
    Runtime::Instance().RegisterScene("Part", [](Engine::Scene& scene) {
        Engine::Node& node = scene.Root().AddChild("Part");
        node.Add<Engine::Image>();
        auto& fade = node.Add<GameObjects::FadePanelGameObject>();
        // Set after the panel has been added, so the panel must heed it by the time LoadSceneNow
        // returns, as no frame is stepped before the checks.
        fade.IsNotForEntireScene = true;
    });
    Runtime::Instance().LoadSceneNow("Part");
    auto* fade = Runtime::Instance().FindObjectOfType<GameObjects::FadePanelGameObject>();
    EXPECT_EQ(fade->FadeValue, 0);
    EXPECT_EQ(fade->GetNode().LocalScale.X, 0);
    EXPECT_EQ(GameObjects::FadePanelGameObject::FindWholeScreen(), nullptr);
}

TEST_F(ShellTest, AFadeInRaisesItsEndOnceAfterThePanelHasShrunk) {
    Runtime::Instance().RegisterScene("In", [](Engine::Scene& scene) { Shell::SceneCanvas(scene); });
    Runtime::Instance().LoadSceneNow("In");
    auto* fade = GameObjects::FadePanelGameObject::FindWholeScreen();
    int ended = 0;
    // Starts at -1, so the 0 expected below can only have been written by the handler. Reading the
    // width inside the handler shows that the panel had shrunk before the event was raised.
    float widthAtEnd = -1;
    auto connection = fade->FadeInFinished.Connect([&](GameObjects::FadePanelGameObject& panel) {
        ++ended;
        widthAtEnd = panel.GetNode().LocalScale.X;
    });
    // A second and a half, which leaves time after the fade for a repeated event to show up in the
    // count.
    Game().Step(90);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(widthAtEnd, 0);
}

} // namespace
} // namespace Brindlemoor
