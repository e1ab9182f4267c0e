// The one focus of every screen: moving it with keys, a held key repeating, a scrolled list keeping
// the focus in view, sliders and toggles, Cancel going back, a modal question taking the focus, and
// the mouse hiding the outline.

#include "engine/core/Runtime.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/input/InputHelper.h"
#include "shell/input/MenuPanel.h"
#include "support/harness/HarnessTest.h"

#include <gtest/gtest.h>

namespace Brindlemoor {
namespace {

using namespace Engine;
using GameObjects::JoystickMenu::ScreenFocusGameObject;
using Managers::InputHelper;

// Plays one screen with keys and mouse and watches where the focus goes. SetUp builds a scrolling
// list, a slider, a toggle and a Back button; their listeners write to Pressed and WentBack, while
// FocusedName and InView tell what the focus and the list are doing. The first push of a key only
// shows the focus, so each test spends one press on that before it counts moves.
class ScreenFocusTest : public Testing::HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        InputHelper::ApplyDefaultBindings();
        InputHelper::Instance().Reset();
        InputHelper::Instance().Initialize();
        Managers::OverlayManager::Instance().Initialize();
        Runtime::Instance().RegisterScene("Screen", [this](Scene& scene) {
            Node& canvas = *Shell::SceneCanvas(scene).Canvas;
            // A list taller than its view, with a slider and a toggle beside it and a way back.
            const Theme::ScrollArea list =
                Theme::Scroll(canvas, {.Offset = {-300, 0}, .Size = {600, 500}}, "List");
            // Twelve rows, each 100 high and 120 apart, starting 10 below the top. The last one
            // ends at 10 + 11 * 120 + 100 = 1430, inside the content height of 1460 but far beyond
            // the 500 of the view, so reaching it requires scrolling.
            for (int i = 0; i < 12; ++i) {
                Button& row =
                    Theme::TextButton(list.Content->GetNode(),
                                      {.Anchor = {0.5F, 1},
                                       .Pivot = {0.5F, 1},
                                       .Offset = {0, -10 - 120 * static_cast<float>(i)},
                                       .Size = {500, 100}},
                                      "Row", {.Sound = Theme::ButtonSound::None}, "Row" + std::to_string(i));
                // Takes the row's number by value, as the loop variable does not outlive the
                // builder.
                row.AddListener([this, i] { Pressed = i; });
                Rows.push_back(&row);
            }
            list.Content->SetSizeDelta({0, 12 * 120 + 20});
            View = list.View;
            Bar = &Theme::SliderBar(canvas, {.Offset = {400, 100}, .Size = {400, 96}});
            // Halfway, so that a press to the left has room to lower it.
            Bar->SetValue(0.5F);
            Check = &Theme::CheckBox(canvas, {.Offset = {400, -100}, .Size = {400, 96}}, "Check");
            Button& back = Theme::TextButton(canvas, {.Offset = {400, -350}}, "Back",
                                             {.Sound = Theme::ButtonSound::None}, "Back");
            back.AddListener([this] { ++WentBack; });
            Canvas = &canvas;
        });
        Runtime::Instance().LoadSceneNow("Screen");
        Game().Step(40); // the fade-in
        Focus = ScreenFocusGameObject::OfScene();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use Focus
        // without checking it.
        ASSERT_NE(Focus, nullptr);
    }
    [[nodiscard]] std::string FocusedName() const {
        return Focus->Focused() == nullptr ? "" : Focus->Focused()->GetNode().Name();
    }
    // The row's lower and upper edges must both lie within the viewport, so a row half cut off
    // does not count. One unit of slack absorbs rounding in the scroll position.
    [[nodiscard]] bool InView(const Button& row) const {
        const Rect shown = View->Viewport->CanvasBounds();
        const Rect bounds = row.GetNode().Get<UiRect>()->CanvasBounds();
        return bounds.Y >= shown.Y - 1 && bounds.Top() <= shown.Top() + 1;
    }

    // These point to objects owned by the scene and are filled in during SetUp.
    ScreenFocusGameObject* Focus = nullptr;
    Node* Canvas = nullptr;
    ScrollView* View = nullptr;
    std::vector<Button*> Rows;
    Slider* Bar = nullptr;
    Toggle* Check = nullptr;
    int Pressed = -1;
    int WentBack = 0;
};

TEST_F(ScreenFocusTest, AHeldKeyRepeatsAndTheListKeepsTheFocusInView) {
    EXPECT_FALSE(Focus->IsShown());
    Game().PressKey(SDLK_DOWN); // the first push only shows the focus
    EXPECT_TRUE(Focus->IsShown());
    EXPECT_EQ(FocusedName(), "Row0");

    Game().KeyDown(SDLK_DOWN);
    Game().Step();
    EXPECT_EQ(FocusedName(), "Row1") << "at once";
    Game().Step(20); // a third of a second
    EXPECT_EQ(FocusedName(), "Row1") << "a held key waits before it repeats";
    // By now the key has been down for 1 + 20 + 6 = 27 frames, or 0.45 s. The first repeat must
    // therefore fall after 21 frames and no later than this.
    Game().Step(6);
    EXPECT_EQ(FocusedName(), "Row2");
    // Eight frames last 0.133 s, a little over one repeat interval, so nine rounds carry the focus
    // from Row2 to Row11.
    for (int i = 0; i < 9; ++i) {
        Game().Step(8); // a repeat every 0.12 s
    }
    // Released before Return is pressed, so that no further repeat moves the focus off the last
    // row.
    Game().KeyUp(SDLK_DOWN);
    Game().Step();
    EXPECT_EQ(FocusedName(), "Row11");
    EXPECT_TRUE(InView(*Rows[11])) << "scrolled down to it";
    EXPECT_FALSE(InView(*Rows[0]));

    Game().PressKey(SDLK_RETURN);
    EXPECT_EQ(Pressed, 11);
    // Separate presses this time, one row each, so eleven lead from Row11 back to Row0.
    for (int i = 0; i < 11; ++i) {
        Game().PressKey(SDLK_UP);
    }
    EXPECT_EQ(FocusedName(), "Row0");
    EXPECT_TRUE(InView(*Rows[0])) << "and back up";
}

TEST_F(ScreenFocusTest, SlidersTakeTheSidewaysKeysTogglesFlipAndCancelGoesBack) {
    Game().PressKey(SDLK_DOWN);
    // Sideways leads out of the list to the slider. Once there, the same kind of key changes the
    // value, and only up or down leaves it.
    Game().PressKey(SDLK_RIGHT);
    EXPECT_EQ(Focus->Focused(), Bar);
    const float before = Bar->Value();
    Game().PressKey(SDLK_LEFT);
    EXPECT_LT(Bar->Value(), before) << "left lowers the slider instead of leaving it";
    EXPECT_EQ(Focus->Focused(), Bar);
    Game().PressKey(SDLK_DOWN);
    EXPECT_EQ(Focus->Focused(), Check);
    // Remembered instead of assumed, so the check holds whichever way the toggle starts.
    const bool on = Check->IsOn();
    Game().PressKey(SDLK_RETURN);
    EXPECT_NE(Check->IsOn(), on);
    // The focus is still on the toggle here: Cancel triggers the Back button without first moving
    // to it.
    Game().PressKey(SDLK_ESCAPE);
    EXPECT_EQ(WentBack, 1);
}

TEST_F(ScreenFocusTest, AQuestionTakesTheFocusAndTheMouseHidesIt) {
    // Stays 0 until a button answers, 1 for yes and 2 for no, so the check can tell no answer from
    // the wrong one.
    int answered = 0;
    const Theme::Question question = Theme::Ask(
        *Canvas, "Sure?", "Really?", "Yes", "No", [&] { answered = 1; }, [&] { answered = 2; });
    Game().Step();
    Game().PressKey(SDLK_DOWN);
    // The rows, slider, toggle and Back are still on the canvas, but while the question is open
    // they must not be reachable.
    const auto controls = Focus->Controls();
    ASSERT_EQ(controls.size(), 2U) << "only the question's buttons";
    EXPECT_EQ(Focus->FocusRoot(), question.Root);
    Game().PressKey(SDLK_ESCAPE);
    EXPECT_EQ(answered, 2) << "Cancel answers no";
    EXPECT_EQ(WentBack, 0) << "and goes no further back";

    // Brings the focus back into sight first, as otherwise the mouse would have nothing to hide
    // and the last check would pass for no reason.
    Game().PressKey(SDLK_DOWN);
    EXPECT_TRUE(Focus->IsShown());
    Game().MouseMove({100, 100});
    Game().Step();
    EXPECT_FALSE(Focus->IsShown());
}

} // namespace
} // namespace Brindlemoor
