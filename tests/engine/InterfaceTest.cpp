/*
 * Tests the interface's rectangles, pointer routing, widgets, scrolling, layouts and fades by
 * their numbers and states, without drawing anything. The fixture owns a scene with a canvas, a
 * router that looks for targets in that scene, and a clock. Tests build nodes with Box and
 * ButtonAt, send pointer events straight to the router, and call Step where frames have to pass.
 * Pointer tests activate the scene first, while plain geometry is read without that. Canvas
 * coordinates run from -960 to 960 and from -540 to 540, with the origin in the middle and Y
 * upwards.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"
#include "support/ErrorLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Brindlemoor::Engine {
namespace {

// The small tolerance takes up float error from anchors, scales and rotation; the values are
// otherwise meant to be exact.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-3F);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3F);
    EXPECT_NEAR(actual.Width, expected.Width, 1e-3F);
    EXPECT_NEAR(actual.Height, expected.Height, 1e-3F);
}

struct FrameCounter : Component {
    int Frames = 0;
    void OnFrame(const FrameTime&) override { ++Frames; }
};

class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
        // The screen setting is static and would carry over from whatever ran before, so it is
        // reset ahead of the canvas being made.
        Canvas::SetScreen({}); // the canvas fills a 1920 x 1080 window
        CanvasNode = &TheScene.Root().AddChild("Canvas");
        CanvasNode->Add<Canvas>();
    }
    // Logged errors fail the test even when its own checks pass. SetUp empties the log so that
    // earlier entries do not count.
    void TearDown() override { EXPECT_EQ(ErrorLog::Instance().Count(), 0U); }

    // Places a box by its lower-left corner, measured from the middle of the parent. On the canvas
    // these are plain canvas coordinates, but in a nested box they are not: {0, 0} inside a 200 x
    // 200 parent starts at that parent's {100, 100}.
    UiRect& Box(Node& parent, Rect canvasLike, std::string name = "box") {
        Node& node = parent.AddChild(std::move(name));
        auto& rect = node.Add<UiRect>();
        rect.SetPivot({0, 0});
        rect.SetAnchor({0.5F, 0.5F});
        rect.SetSizeDelta({canvasLike.Width, canvasLike.Height});
        rect.SetAnchoredPosition({canvasLike.X, canvasLike.Y});
        return rect;
    }
    Button& ButtonAt(Node& parent, Rect area, std::string name, std::vector<std::string>& clicks) {
        UiRect& rect = Box(parent, area, name);
        // The graphic is what the pointer can hit; the button on the same node then receives the
        // click.
        rect.GetNode().Add<Graphic>();
        auto& button = rect.GetNode().Add<Button>();
        // The name is copied into the listener, but `clicks` is held by reference, so the vector
        // must live as long as the button can still be clicked.
        button.AddListener([&clicks, name] { clicks.push_back(name); });
        return button;
    }
    // Press and release reach the router at one point with no frame between them, so results can
    // be checked straight away.
    void Click(Vec2 at, int pointer = PointerEvent::MouseId) {
        Router.Press(pointer, at);
        Router.Release(pointer, at);
    }
    // Runs whole frames in a fixed order: time moves first, then first frames, then updates, and
    // layout last so that it sees what the updates changed. `seconds` is the length of each frame,
    // not of the whole run.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Clock.Advance(seconds);
            TheScene.RunFirstFrames();
            TheScene.RunUpdates(Clock.Now());
            TheScene.RunLayout();
        }
    }

    Scene TheScene{"interface"};
    Node* CanvasNode = nullptr;
    // The router asks for its scenes through this callback, which reads TheScene by way of `this`.
    // Members are destroyed in reverse order, so the router goes before the scene it refers to.
    PointerRouter Router{[this] { return std::vector<Scene*>{&TheScene}; }};
    GameClock Clock;
};

TEST_F(InterfaceTest, AnchorsAndPivotsPlaceRectanglesAgainstTheCanvasEdges) {
    struct Case {
        Vec2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
        Rect Expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {-960, -540, 100, 50}},   // bottom-left corner
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {860, 490, 100, 50}},     // top-right corner
        {{0, 1}, {0, 1}, {0, 1}, {40, -40}, {100, 50}, {-920, 450, 100, 50}}, // in from the top left
        {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {200, 100}, {-100, -50, 200, 100}},
        {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-40, -20}, {-940, -530, 1880, 1060}}, // stretched, inset
        {{0, 0}, {1, 0}, {0.5F, 0}, {0, 10}, {0, 80}, {-960, -530, 1920, 80}}, // a bar along the bottom
    };
    // The size is the span between the anchors plus SizeDelta, and Position moves the pivot from
    // the anchor. Third case: the anchor is {-960, 540}, so the pivot lands on {-920, 500} and the
    // 50-high box starts at Y 450. Fifth case: 1920 - 40 by 1080 - 20 gives 1880 x 1060. No layout
    // pass is run; the bounds follow directly from the settings.
    for (const Case& c : cases) {
        Node& node = CanvasNode->AddChild();
        auto& rect = node.Add<UiRect>();
        rect.SetAnchors(c.AnchorMin, c.AnchorMax);
        rect.SetPivot(c.Pivot);
        rect.SetSizeDelta(c.SizeDelta);
        rect.SetAnchoredPosition(c.Position);
        ExpectRect(rect.CanvasBounds(), c.Expected);
    }
}

TEST_F(InterfaceTest, ChildrenFollowTheirParentsSizeRotationAndScale) {
    UiRect& panel = Box(*CanvasNode, {0, 0, 400, 200}, "panel");
    Node& inner = panel.GetNode().AddChild("corner");
    auto& corner = inner.Add<UiRect>();
    corner.SetAnchor({1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({10, 10});
    ExpectRect(corner.CanvasBounds(), {390, 190, 10, 10});
    panel.SetSizeDelta({600, 300}); // the child keeps to the corner at once
    ExpectRect(corner.CanvasBounds(), {590, 290, 10, 10});
    panel.GetNode().LocalScale = {0.5F, 0.5F};
    // The panel's pivot is its lower-left corner at the canvas middle, so scaling halves the
    // child's offset as well as its size: 590 becomes 295 and 10 becomes 5.
    ExpectRect(corner.CanvasBounds(), {295, 145, 5, 5});
    panel.GetNode().LocalScale = {1, 1};
    panel.GetNode().LocalRotation = 90; // the corner swings round the panel's pivot
    // A quarter turn anticlockwise takes {x, y} to {-y, x}. The child covered X 590 to 600 and Y
    // 290 to 300, so it now covers X -300 to -290 and Y 590 to 600.
    ExpectRect(corner.CanvasBounds(), {-300, 590, 10, 10});
}

TEST_F(InterfaceTest, ReparentingKeepsEitherTheLocalLayoutOrThePlaceOnScreen) {
    UiRect& left = Box(*CanvasNode, {-800, -200, 400, 400}, "left");
    UiRect& right = Box(*CanvasNode, {300, 100, 200, 200}, "right");
    right.GetNode().LocalScale = {2, 2};
    UiRect& item = Box(left.GetNode(), {10, 20, 50, 60}, "item");
    // Box counts from the parent's middle. With the anchor in the lower-left corner, {10, 20}
    // counts from {-800, -200} and gives {-790, -180}.
    item.SetAnchor({0, 0});
    item.SetAnchoredPosition({10, 20});
    ExpectRect(item.CanvasBounds(), {-790, -180, 50, 60});

    item.SetParent(right.GetNode(), true);
    ExpectRect(item.CanvasBounds(), {-790, -180, 50, 60});
    // The new parent is scaled by 2, so the item needs a local scale of a half to keep its 50 x 60
    // on the canvas.
    EXPECT_FLOAT_EQ(item.GetNode().LocalScale.X, 0.5F);

    item.SetParent(left.GetNode(), false);
    // Its values are kept: now relative to the left panel again, at half scale.
    EXPECT_EQ(item.GetNode().Parent(), &left.GetNode());
    EXPECT_FLOAT_EQ(item.GetNode().LocalScale.X, 0.5F);
    // Moving without keeping the place must leave the anchored position untouched, even though the
    // new parent lies elsewhere and has another scale.
    const Vec2 kept = item.AnchoredPosition();
    item.SetParent(right.GetNode(), false);
    EXPECT_EQ(item.AnchoredPosition(), kept);
}

TEST_F(InterfaceTest, TheTopmostGraphicTakesTheClickAndBlocksThoseBelow) {
    TheScene.Activate();
    std::vector<std::string> clicks;
    ButtonAt(*CanvasNode, {0, 0, 200, 200}, "under", clicks);
    Button& over = ButtonAt(*CanvasNode, {100, 100, 200, 200}, "over", clicks);
    // The buttons overlap from 100 to 200 on both axes. {150, 150} lies in both and goes to the
    // later sibling, while {50, 50} lies in the first one alone.
    Click({150, 150});
    Click({50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));

    // Sibling order is drawing order; out-of-range indices clamp.
    over.GetNode().SetSiblingIndex(-5);
    clicks.clear();
    Click({150, 150});
    over.GetNode().SetSiblingIndex(99);
    Click({150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"under", "over"}));

    // A plain picture on top blocks too, even without a handler of its own.
    UiRect& cover = Box(*CanvasNode, {140, 140, 20, 20}, "cover");
    cover.GetNode().Add<Graphic>();
    clicks.clear();
    Click({150, 150});
    EXPECT_TRUE(clicks.empty());
    // ... unless it takes no pointer, or its group lets the pointer through.
    cover.GetNode().Get<Graphic>()->TakesPointer = false;
    Click({150, 150});
    // Blocking is switched back on, so that the group alone has to let the next click through.
    cover.GetNode().Get<Graphic>()->TakesPointer = true;
    cover.GetNode().Add<AlphaGroup>().BlocksPointer = false;
    Click({150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "over"}));
}

TEST_F(InterfaceTest, ScaleZeroHidesFromThePointerButKeepsUpdating) {
    TheScene.Activate();
    std::vector<std::string> clicks;
    ButtonAt(*CanvasNode, {0, 0, 200, 200}, "under", clicks);
    UiRect& holder = Box(*CanvasNode, {0, 0, 200, 200}, "holder");
    Button& hidden = ButtonAt(holder.GetNode(), {0, 0, 100, 100}, "hidden", clicks);
    auto& counter = hidden.GetNode().Add<FrameCounter>();
    // The scale is set on the parent, so the button counts as collapsed through its holder
    // although its own scale is untouched.
    holder.GetNode().LocalScale = {1, 0}; // one axis is enough
    Step(0.016F, 3);
    // The hidden button's place is X and Y 100 to 200, above "under" in drawing order. Without the
    // collapse it would take this click.
    Click({150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
    EXPECT_TRUE(hidden.GetNode().IsActive());
    EXPECT_TRUE(hidden.GetNode().Get<UiRect>()->IsCollapsed());
    // Three frames were stepped. Asking for at least two leaves open whether the first one already
    // counts as an update.
    EXPECT_GE(counter.Frames, 2);
    holder.GetNode().LocalScale = {1, 1};
    Click({150, 150});
    EXPECT_EQ(clicks.back(), "hidden");
}

TEST_F(InterfaceTest, AClipCutsThePointerToItsRectangle) {
    TheScene.Activate();
    std::vector<std::string> clicks;
    UiRect& window = Box(*CanvasNode, {0, 0, 100, 100}, "window");
    window.GetNode().Add<ClipArea>();
    ButtonAt(window.GetNode(), {0, 0, 300, 300}, "inside", clicks);
    // The button starts at the window's middle, so it covers 50 to 350. This click meets its very
    // corner, which counts as inside, and also lies within the window.
    Click({50, 50});
    Click({200, 200}); // the button is there, but cut away
    EXPECT_EQ(clicks, (std::vector<std::string>{"inside"}));
}

TEST_F(InterfaceTest, ButtonsHonourInteractableListenersAndLooks) {
    TheScene.Activate();
    std::vector<std::string> clicks;
    Button& button = ButtonAt(*CanvasNode, {0, 0, 200, 200}, "a", clicks);
    Graphic& face = *button.GetNode().Get<Graphic>();

    Router.Move(PointerEvent::MouseId, {50, 50});
    EXPECT_EQ(button.State(), WidgetState::Hover);
    EXPECT_EQ(face.LookTint, button.Looks.Hover);
    Router.Press(PointerEvent::MouseId, {50, 50});
    EXPECT_EQ(button.State(), WidgetState::Pressed);
    EXPECT_EQ(face.LookTint, button.Looks.Pressed);
    Router.Move(PointerEvent::MouseId, {500, 500}); // dragged off: no longer pressed-looking, no click
    EXPECT_EQ(button.State(), WidgetState::Normal);
    Router.Release(PointerEvent::MouseId, {500, 500});
    EXPECT_TRUE(clicks.empty());

    button.SetInteractable(false);
    // The disabled look is there as soon as the setter returns, with no frame stepped in between.
    EXPECT_EQ(face.LookTint, button.Looks.Disabled);
    Click({50, 50});
    EXPECT_TRUE(clicks.empty());
    button.SetInteractable(true);
    // The group sits on the canvas node, so this checks that a group higher up can switch off the
    // buttons beneath it.
    auto& group = CanvasNode->Add<AlphaGroup>();
    group.Interactable = false;
    Click({50, 50});
    EXPECT_TRUE(clicks.empty());
    group.Interactable = true;

    // SetListener drops the listener that ButtonAt added, so "a" must not turn up again. Invoke
    // then runs the new one without a pointer, which accounts for the second entry.
    button.SetListener([&clicks] { clicks.emplace_back("replaced"); });
    Click({50, 50});
    button.Invoke();
    EXPECT_EQ(clicks, (std::vector<std::string>{"replaced", "replaced"}));
    button.RemoveListeners();
    Click({50, 50});
    EXPECT_EQ(clicks.size(), 2U);
}

TEST_F(InterfaceTest, EachFingerIsRoutedOnItsOwn) {
    TheScene.Activate();
    std::vector<std::string> clicks;
    Button& hold = ButtonAt(*CanvasNode, {-400, 0, 200, 200}, "hold", clicks);
    ButtonAt(*CanvasNode, {400, 0, 200, 200}, "tap", clicks);
    Router.Press(1, {-300, 100});
    // The second finger presses and releases while the first is still down. Neither may disturb
    // the other, and "tap" comes first in the list because "hold" clicks on its later release.
    Click({500, 100}, 2);
    EXPECT_EQ(hold.State(), WidgetState::Pressed);
    EXPECT_TRUE(Router.IsHeldByInterface(1));
    EXPECT_FALSE(Router.IsHeldByInterface(2));
    Router.Release(1, {-300, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"tap", "hold"}));
    // A finger on empty canvas is left to the game.
    Router.Press(3, {0, -400});
    EXPECT_FALSE(Router.IsHeldByInterface(3));
    EXPECT_FALSE(Router.IsOverInterface(3));
}

TEST_F(InterfaceTest, PointerEventsCarryThePointInTheReceiversRectangle) {
    TheScene.Activate();
    UiRect& pad = Box(*CanvasNode, {100, 100, 200, 100}, "pad");
    pad.GetNode().Add<Graphic>();
    auto& events = pad.GetNode().Add<PointerEvents>();
    std::vector<Vec2> points;
    // The connections are declared after `points` and are therefore destroyed before the vector
    // their handlers write to.
    ScopedConnection down =
        events.Pressed.Connect([&points](const PointerEvent& e) { points.push_back(e.LocalPoint); });
    ScopedConnection drag =
        events.Dragged.Connect([&points](const PointerEvent& e) { points.push_back(e.LocalPoint); });
    Router.Press(PointerEvent::MouseId, {110, 120});
    Router.Move(PointerEvent::MouseId, {250, 180});
    ASSERT_EQ(points.size(), 2U);
    // Local points count from the pad's lower-left corner at {100, 100}: {110, 120} becomes {10,
    // 20}, and {250, 180} becomes {150, 80}.
    EXPECT_EQ(points[0], (Vec2{10, 20}));
    EXPECT_EQ(points[1], (Vec2{150, 80}));
}

TEST_F(InterfaceTest, TogglesAndSlidersNotifyOnEveryChangeAndOnlyThen) {
    TheScene.Activate();
    UiRect& toggleRect = Box(*CanvasNode, {-500, 0, 100, 100}, "toggle");
    toggleRect.GetNode().Add<Graphic>();
    auto& toggle = toggleRect.GetNode().Add<Toggle>();
    std::vector<bool> toggled;
    ScopedConnection onToggle = toggle.Changed.Connect([&toggled](bool on) { toggled.push_back(on); });
    Click({-450, 50});
    toggle.SetIsOn(true); // no change, no notice
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    // Four changes were tried after the connection was made, counting the click, but the repeated
    // value and the silent setter add nothing. The toggle still ends up on.
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.IsOn());

    UiRect& track = Box(*CanvasNode, {0, 0, 400, 40}, "slider");
    track.GetNode().Add<Graphic>();
    auto& slider = track.GetNode().Add<Slider>();
    UiRect& fill = Box(track.GetNode(), {0, 0, 0, 0}, "fill");
    slider.Fill = &fill;
    // The range is 0 to 10 in whole steps over a 400-unit track, so a position becomes x / 400 *
    // 10. 300 gives 7.5, which rounds up to 8.
    slider.SetRange(0, 10, true);
    std::vector<float> values;
    ScopedConnection onSlide = slider.Changed.Connect([&values](float v) { values.push_back(v); });
    Router.Press(PointerEvent::MouseId, {90, 20}); // 2.25 rounds to 2
    Router.Move(PointerEvent::MouseId, {300, 20}); // drags to three quarters
    Router.Move(PointerEvent::MouseId, {900, 20}); // past the end: clamped
    Router.Release(PointerEvent::MouseId, {900, 20});
    slider.SetValue(10); // unchanged
    slider.SetValue(-3); // clamped to 0
    // Pressing sets the value at once, without waiting for a drag. The release and the repeated 10
    // send nothing, which leaves four notices.
    EXPECT_EQ(values, (std::vector<float>{2, 8, 10, 0}));
    slider.SetValue(5);
    // The fill began with no size at all; the slider stretches it to half of the 400-unit track at
    // the track's full height.
    ExpectRect(fill.CanvasBounds(), {0, 0, 200, 40});
}

class ScrollViewTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        UiRect& frame = Box(*CanvasNode, {0, 0, 400, 300}, "scroll");
        frame.GetNode().Add<Graphic>();
        View = &frame.GetNode().Add<ScrollView>();
        Node& viewport = frame.GetNode().AddChild("viewport");
        auto& viewportRect = viewport.Add<UiRect>();
        viewportRect.Stretch();
        viewport.Add<ClipArea>();
        Node& content = viewport.AddChild("content");
        auto& contentRect = content.Add<UiRect>();
        contentRect.SetAnchor({0, 1});
        contentRect.SetPivot({0, 1});
        // The content is 1000 x 900 behind a 400 x 300 viewport, so it can travel 600 units on
        // each axis. The scroll tests divide by that 600.
        contentRect.SetSizeDelta({1000, 900});
        View->Viewport = &viewportRect;
        View->Content = &contentRect;
        // The scene is activated last, when the view already has its viewport and content.
        TheScene.Activate();
    }
    ScrollView* View = nullptr;
};

TEST_F(ScrollViewTest, PositionIsZeroOneAtTheTopLeftAndOneZeroAtTheBottomRight) {
    EXPECT_EQ(View->NormalizedPosition(), (Vec2{0, 1}));
    View->SetNormalizedPosition({1, 0});
    ExpectRect(View->Content->CanvasBounds(), {400 - 1000, 0, 1000, 900});
    EXPECT_EQ(View->NormalizedPosition(), (Vec2{1, 0}));
    View->SetNormalizedPosition({0.5F, 0.5F});
    // At the top the content's lower edge is at 300 - 900 = -600. Half of the 600 units of travel
    // lifts it to -300, and sideways half the travel moves it to -300 too.
    ExpectRect(View->Content->CanvasBounds(), {-300, -300, 1000, 900});
    View->SetNormalizedPosition({3, -2}); // clamped
    EXPECT_EQ(View->NormalizedPosition(), (Vec2{1, 0}));
}

TEST_F(ScrollViewTest, DragAndWheelMoveTheContentWithinItsEdges) {
    std::vector<Vec2> reported;
    ScopedConnection changes = View->Changed.Connect([&reported](Vec2 p) { reported.push_back(p); });
    Router.Press(PointerEvent::MouseId, {200, 150});
    Router.Move(PointerEvent::MouseId, {100, 450}); // left 100 and up 300: shows more of the right and bottom
    EXPECT_NEAR(View->NormalizedPosition().X, 100.0F / 600.0F, 1e-4F);
    // Dragging up brings lower content into view, so Y falls from 1 by 300 / 600 to a half.
    EXPECT_NEAR(View->NormalizedPosition().Y, 1 - 300.0F / 600.0F, 1e-4F);
    Router.Move(PointerEvent::MouseId, {-5000, 5000}); // far past the edges
    Router.Release(PointerEvent::MouseId, {-5000, 5000});
    EXPECT_EQ(View->NormalizedPosition(), (Vec2{1, 0}));
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), (Vec2{1, 0}));

    Router.Wheel({200, 150}, {0, 2}); // up two steps
    // The drag left the view at the bottom, where Y is 0, so the result is just the wheel's
    // distance divided by the travel.
    EXPECT_NEAR(View->NormalizedPosition().Y, 2 * View->WheelStep / 600.0F, 1e-4F);
    View->Horizontal = false;
    View->ScrollBy({500, 0});
    EXPECT_EQ(View->NormalizedPosition().X, 1);
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewportStaysAtTheTopLeft) {
    View->Content->SetSizeDelta({100, 100});
    Step(0.016F);
    // The content is smaller than the viewport both ways, so there is nothing to scroll. It hangs
    // from the top edge: 300 - 100 puts its lower side at 200, and setting a position does not
    // move it.
    ExpectRect(View->Content->CanvasBounds(), {0, 200, 100, 100});
    EXPECT_EQ(View->NormalizedPosition(), (Vec2{0, 1}));
    View->SetNormalizedPosition({1, 0});
    ExpectRect(View->Content->CanvasBounds(), {0, 200, 100, 100});
}

TEST_F(InterfaceTest, AColumnThatFitsItsContentRebuildsAtOnce) {
    UiRect& list = Box(*CanvasNode, {0, 0, 300, 10}, "list");
    // With the pivot on the top edge, the list keeps its top and grows downwards when it is fitted
    // to its content.
    list.SetPivot({0, 1});
    auto& column = list.GetNode().Add<ColumnLayout>();
    column.Spacing = 10;
    column.Inset = {.Left = 5, .Right = 5, .Top = 20, .Bottom = 30};
    column.ControlWidth = true;
    column.ExpandWidth = true;
    list.GetNode().Add<FitToContent>();
    // The width of 50 is overruled: the column controls and expands widths, so the children get
    // 300 - 5 - 5 = 290. Their heights are kept.
    for (float height : {40.0F, 60.0F, 80.0F}) {
        Box(list.GetNode(), {0, 0, 50, height});
    }
    Layout::Rebuild(list);
    // Top inset, three heights with two gaps between them, and bottom inset: 250 in all.
    EXPECT_FLOAT_EQ(list.Size().Y, 20 + 40 + 10 + 60 + 10 + 80 + 30);
    const Rect top = list.CanvasBounds();
    // The first child's lower side is 20 of inset and 40 of height below the list's top. The third
    // rests on the bottom inset of 30.
    ExpectRect(list.GetNode().Child(0).Get<UiRect>()->CanvasBounds(), {top.X + 5, top.Top() - 60, 290, 40});
    ExpectRect(list.GetNode().Child(2).Get<UiRect>()->CanvasBounds(), {top.X + 5, top.Y + 30, 290, 80});

    // An inactive child takes no room; a new one does, as soon as the rebuild returns.
    list.GetNode().Child(1).SetActive(false);
    Box(list.GetNode(), {0, 0, 50, 100});
    Layout::Rebuild(list);
    // The hidden child of 60 drops out together with its gap, and the new one of 100 goes to the
    // end, which makes 290.
    EXPECT_FLOAT_EQ(list.Size().Y, 20 + 40 + 10 + 80 + 10 + 100 + 30);
}

TEST_F(InterfaceTest, AGridFillsRowsFromTheTopLeftAndARowCentresItsChildren) {
    UiRect& grid = Box(*CanvasNode, {0, 0, 330, 10}, "grid");
    auto& cells = grid.GetNode().Add<GridLayout>();
    cells.CellSize = {100, 50};
    cells.Spacing = {15, 5};
    grid.GetNode().Add<FitToContent>();
    for (int i = 0; i < 7; ++i) {
        Box(grid.GetNode(), {0, 0, 1, 1});
    }
    Layout::Rebuild(grid);
    EXPECT_EQ(cells.Columns(), 3); // (330 + 15) / 115
    EXPECT_EQ(cells.Rows(), 3);
    // Seven children in three columns need three rows, the last holding a single child. Two gaps
    // of 5 lie between them, so the grid is 160 high.
    EXPECT_FLOAT_EQ(grid.Size().Y, 3 * 50 + 2 * 5);
    const Rect area = grid.CanvasBounds();
    // Child 4 is the second in the second row: one cell and gap to the right, 100 + 15, with its
    // lower side two cells and one gap below the top, 50 + 5 + 50.
    ExpectRect(grid.GetNode().Child(4).Get<UiRect>()->CanvasBounds(),
               {area.X + 115, area.Top() - 105, 100, 50});
    ExpectRect(grid.GetNode().Child(6).Get<UiRect>()->CanvasBounds(), {area.X, area.Y, 100, 50});

    UiRect& bar = Box(*CanvasNode, {0, 0, 500, 100}, "bar");
    auto& row = bar.GetNode().Add<RowLayout>();
    row.ChildAlignment = Alignment::MiddleCentre;
    row.Spacing = 20;
    Box(bar.GetNode(), {0, 0, 100, 40});
    Box(bar.GetNode(), {0, 0, 100, 60});
    Step(0.016F); // the frame's layout pass does the same
    // The children and their gap take 100 + 20 + 100 = 220 of 500, leaving 140 on each side. Each
    // child is centred in the height of 100 by itself, so the 40-high one starts at 30 and the
    // 60-high one at 20.
    ExpectRect(bar.GetNode().Child(0).Get<UiRect>()->CanvasBounds(), {140, 30, 100, 40});
    ExpectRect(bar.GetNode().Child(1).Get<UiRect>()->CanvasBounds(), {260, 20, 100, 60});
}

TEST_F(InterfaceTest, CrossFadesEndAtExactlyZeroAndOne) {
    UiRect& panel = Box(*CanvasNode, {0, 0, 10, 10});
    auto& picture = panel.GetNode().Add<Graphic>();
    auto& group = panel.GetNode().Add<AlphaGroup>();
    TheScene.Activate();
    group.FadeTo(0, 0.3F);
    picture.CrossFadeAlpha(0.0F, 0.7F);
    // Fifty frames of a sixtieth make about 0.83 seconds, longer than both fades. The comparisons
    // after it are exact, so a fade has to land on its target and not merely come near it.
    Step(1.0F / 60.0F, 50);
    EXPECT_EQ(group.Alpha(), 0.0F);
    EXPECT_EQ(picture.FadeAlpha(), 0.0F);
    EXPECT_FALSE(group.IsFading());
    group.FadeTo(1, 0.3F);
    picture.CrossFadeAlpha(1, 0.7F);
    Step(1.0F / 60.0F, 50);
    EXPECT_EQ(group.Alpha(), 1.0F);
    EXPECT_EQ(picture.FadeAlpha(), 1.0F);
    // Fades run on unscaled time: a paused game still fades its menus.
    Clock.SetTimeScale(0);
    group.FadeTo(0, 0.1F);
    // Three frames of 0.05 seconds outlast the 0.1 second fade, although scaled time stands still.
    Step(0.05F, 3);
    EXPECT_EQ(group.Alpha(), 0.0F);
    // The picture's own fade is still at 1, so the zero here comes from its group.
    EXPECT_EQ(picture.EffectiveAlpha(), 0.0F);
}

TEST_F(InterfaceTest, AnImageShowsTheButtonsLookThenItsOverrideThenItsOwnSprite) {
    const auto sprite = [](int width, int height) {
        // The density of 108 pixels a unit is there to show that SetNativeSize does not divide by
        // it: 64 x 32 pixels must give 64 x 32 canvas units.
        return Sprite::Whole(Texture::Create(width, height), 108);
    };
    UiRect& rect = Box(*CanvasNode, {0, 0, 10, 10});
    auto& image = rect.GetNode().Add<Image>();
    EXPECT_EQ(image.Shown(), nullptr);
    image.Picture = sprite(64, 32);
    image.SetNativeSize(); // a pixel a canvas unit, whatever the sprite's density in the world
    EXPECT_EQ(rect.Size(), (Vec2{64, 32}));
    image.OverrideSprite = sprite(20, 10);
    EXPECT_EQ(image.Shown(), &*image.OverrideSprite);
    auto& button = rect.GetNode().Add<Button>();
    const Sprite pressed = sprite(5, 5);
    // The look holds a pointer, so `pressed` has to outlive its use by the button. The checks
    // compare addresses, which shows that Shown hands out the very sprite and not a copy.
    button.Looks.PressedSprite = &pressed;
    TheScene.Activate();
    Router.Press(PointerEvent::MouseId, {5, 5});
    EXPECT_EQ(image.Shown(), &pressed);
    Router.Release(PointerEvent::MouseId, {5, 5});
    // After the release the pointer still hovers, but no hover sprite has been set, so the
    // override shows again.
    EXPECT_EQ(image.Shown(), &*image.OverrideSprite);
    image.OverrideSprite.reset();
    EXPECT_EQ(image.Shown(), &image.Picture);
    image.SetFillAmount(1.5F);
    EXPECT_EQ(image.FillAmount(), 1.0F);
    image.SetFillAmount(-1);
    EXPECT_EQ(image.FillAmount(), 0.0F);
}

} // namespace
} // namespace Brindlemoor::Engine
