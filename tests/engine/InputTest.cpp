/*
 * Feeds hand-made SDL events to an Input and checks what the player's actions read from keyboard,
 * mouse, touch and virtual controllers. The fixture configures an Input with four actions and a
 * default map for each kind of device, and its Frame helper runs one whole frame. Presses and
 * releases last for a single frame while held states carry over, so the tests are sequences of
 * frames whose order matters. Rebinding and the pointer router can take a press before the game's
 * actions see it, and some tests check just that.
 */
#include "engine/input/Input.h"
#include "engine/core/Scene.h"
#include "engine/input/Rebinding.h"
#include "engine/ui/Widgets.h"
#include "support/ErrorLog.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Brindlemoor::Engine {
namespace {

enum Action : int { Walk = 0, Jump = 1, Attack = 2, Menu = 3 };

// The key code is given twice, as the element's id and as Code. With the defaults this is a plain
// button binding; a key for the negative half of an axis needs the pole as well as the range, as A
// does for Walk.
ElementMap KeyFor(int action, KeyCode key, Contribution pole = Contribution::Positive,
                  AxisRange range = AxisRange::Full, ModifierKeys modifiers = ModifierKeys::None) {
    return {.ActionId = action,
            .Type = ElementType::Button,
            .ElementId = static_cast<int>(key),
            .Range = range,
            .Pole = pole,
            .Code = key,
            .Modifiers = modifiers};
}

// Range picks the part of the travel that counts, pole the sign it adds to the action, and invert
// flips the reading before the range is applied.
ElementMap AxisFor(int action, int axis, AxisRange range, Contribution pole, bool invert = false) {
    return {.ActionId = action,
            .Type = ElementType::Axis,
            .ElementId = axis,
            .Range = range,
            .Pole = pole,
            .Invert = invert};
}

// The event starts zeroed, so keysym.mod says that no modifier is down; Shift has to be sent as a
// key event of its own.
SDL_Event KeyEvent(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event AxisEvent(int instance, SDL_GameControllerAxis axis, float value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = instance;
    event.caxis.axis = static_cast<Uint8>(axis);
    // SDL axis values are signed 16-bit numbers, so 1 becomes 32767 and 0.6 becomes 19660. The
    // input must stay within -1 to 1 to fit.
    event.caxis.value = static_cast<Sint16>(value * 32767);
    return event;
}

SDL_Event ButtonEvent(int instance, SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    // SDL addresses button and axis events by instance id, not by the device index that the added
    // event carries.
    event.cbutton.which = instance;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

// Starts SDL once for the whole suite and gives each test its own configured Input. Virtual pads
// are attached to SDL itself, so they would outlast the test unless they were detached at its end.
class InputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Input::PrepareSdl();
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    // Attaches a virtual game controller and tells the input about it; returns its instance id.
    int PlugVirtualPad(Uint16 vendor = 0, Uint16 product = 0) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = vendor;
        desc.product_id = product;
        desc.name = "Test Pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        // Detaching needs the device index and later events need the instance id, so the one is
        // kept here and the other returned.
        Attached.push_back(index);
        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        added.cdevice.which = index;
        Frame({added});
        return SDL_JoystickGetDeviceInstanceID(index);
    }

    void SetUp() override {
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
        Canvas::SetScreen({}); // the canvas fills a 1920 x 1080 window
        TheInput.SetPointerRouter(nullptr);
        InputConfiguration config;
        config.Actions = {{Walk, "Walk", ActionKind::Axis},
                          {Jump, "Jump", ActionKind::Button},
                          {Attack, "Attack", ActionKind::Button},
                          {Menu, "Menu", ActionKind::Button}};
        ControllerMap keys;
        keys.Type = ControllerType::Keyboard;
        // D feeds the positive half of Walk and A the negative. The rebinding test relies on D
        // being the first Walk binding.
        keys.Add(KeyFor(Walk, KeyCode::D, Contribution::Positive, AxisRange::Positive));
        keys.Add(KeyFor(Walk, KeyCode::A, Contribution::Negative, AxisRange::Negative));
        keys.Add(KeyFor(Jump, KeyCode::Space));
        keys.Add(KeyFor(Menu, KeyCode::M, Contribution::Positive, AxisRange::Full, ModifierKeys::Shift));
        ControllerMap pad;
        pad.Type = ControllerType::Joystick;
        pad.Add(AxisFor(Walk, PadAxis::LeftX, AxisRange::Full, Contribution::Positive));
        pad.Add({.ActionId = Jump, .Type = ElementType::Button, .ElementId = PadButton::South});
        ControllerMap mouse;
        mouse.Type = ControllerType::Mouse;
        mouse.Add({.ActionId = Attack, .Type = ElementType::Button, .ElementId = MouseElement::Left});
        // One map for each device type. The joystick map also has to serve pads that are plugged
        // in after Configure.
        config.DefaultMaps = {keys, pad, mouse};
        TheInput.Configure(config);
    }
    void TearDown() override {
        // The input is reset while its controllers are still attached. They are then detached from
        // last to first, as removing one shifts down the indexes of those after it.
        TheInput.Reset();
        for (auto it = Attached.rbegin(); it != Attached.rend(); ++it) {
            SDL_JoystickDetachVirtual(*it);
        }
        // Attaching and detaching leave events in SDL's queue, which the whole suite shares. A
        // later test that polls the queue would otherwise receive them.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        EXPECT_EQ(ErrorLog::Instance().Count(), 0U);
    }

    // Runs one frame, with the events between BeginFrame and FinishEvents. A call without events
    // still counts: it ends the last frame's presses, keeps what is held, and lets time pass,
    // which is how the tests run out a rebinding's time limit.
    void Frame(const std::vector<SDL_Event>& events, float seconds = 1.0F / 60.0F) {
        TheInput.BeginFrame();
        for (const SDL_Event& event : events) {
            TheInput.HandleEvent(event);
        }
        TheInput.FinishEvents(seconds);
    }
    Player& ThePlayer() { return TheInput.GetPlayer(); }

    Input TheInput;
    std::vector<int> Attached;
};

TEST_F(InputTest, KeysAreHeldPressedAndReleasedFromEventsAlone) {
    Frame({KeyEvent(SDLK_SPACE, true)});
    EXPECT_TRUE(TheInput.KeyHeld(KeyCode::Space));
    EXPECT_TRUE(TheInput.KeyPressed(KeyCode::Space));
    EXPECT_TRUE(ThePlayer().GetButtonDown(Jump));
    Frame({});
    EXPECT_TRUE(ThePlayer().GetButton(Jump));
    EXPECT_FALSE(ThePlayer().GetButtonDown(Jump));
    Frame({KeyEvent(SDLK_SPACE, false)});
    EXPECT_TRUE(TheInput.KeyReleased(KeyCode::Space));
    EXPECT_TRUE(ThePlayer().GetButtonUp(Jump));
    EXPECT_FALSE(ThePlayer().GetButton(Jump));
    // A tap shorter than a frame is still a press.
    Frame({KeyEvent(SDLK_SPACE, true), KeyEvent(SDLK_SPACE, false)});
    EXPECT_TRUE(ThePlayer().GetButtonDown(Jump));
    EXPECT_FALSE(ThePlayer().GetButton(Jump));
    EXPECT_FALSE(TheInput.KeyHeld(KeyCode::Space));
}

TEST_F(InputTest, APressIsConsumedOnce) {
    Frame({KeyEvent(SDLK_SPACE, true)});
    EXPECT_TRUE(ThePlayer().ConsumeButtonDown(Jump));  // the first panel acts
    EXPECT_FALSE(ThePlayer().ConsumeButtonDown(Jump)); // the second does not
    EXPECT_FALSE(ThePlayer().GetButtonDown(Jump));
    EXPECT_TRUE(ThePlayer().GetButton(Jump)); // still held
    // Consuming the action left the key's own press untouched; the two are used up separately.
    EXPECT_TRUE(TheInput.ConsumeKeyPress(KeyCode::Space));
    EXPECT_FALSE(TheInput.KeyPressed(KeyCode::Space));
    // The key is still held, so it has to go up before another down can count as a new press.
    Frame({KeyEvent(SDLK_SPACE, false)});
    Frame({KeyEvent(SDLK_SPACE, true)});
    EXPECT_TRUE(ThePlayer().GetButtonDown(Jump)); // a new press is new
}

TEST_F(InputTest, ContributionRangeAndInvertDecideWhatAnElementAddsToAnAxis) {
    const int pad = PlugVirtualPad();
    InputDevice& controller = *ThePlayer().FirstConnectedJoystick();
    // A binding, a stick position and the Walk value they should give. A half range yields the
    // size of the push within that half, and the pole gives its sign: the negative half at -0.6
    // adds 0.5 with a positive pole.
    struct Case {
        ElementMap Binding;
        float Stick; // to the right positive
        float Expected;
    };
    // Values past the 0.2 dead zone are rescaled: 0.6 reads 0.5.
    const Case cases[] = {
        {AxisFor(Walk, PadAxis::LeftX, AxisRange::Full, Contribution::Positive), 0.6F, 0.5F},
        {AxisFor(Walk, PadAxis::LeftX, AxisRange::Full, Contribution::Negative), 0.6F, -0.5F},
        {AxisFor(Walk, PadAxis::LeftX, AxisRange::Full, Contribution::Positive, true), 0.6F, -0.5F},
        {AxisFor(Walk, PadAxis::LeftX, AxisRange::Positive, Contribution::Positive), -0.6F, 0.0F},
        {AxisFor(Walk, PadAxis::LeftX, AxisRange::Negative, Contribution::Negative), -0.6F, -0.5F},
        {AxisFor(Walk, PadAxis::LeftX, AxisRange::Negative, Contribution::Positive), -0.6F, 0.5F},
        {AxisFor(Walk, PadAxis::LeftX, AxisRange::Negative, Contribution::Negative, true), 0.6F, -0.5F},
        {AxisFor(Walk, PadAxis::LeftX, AxisRange::Full, Contribution::Positive), 0.15F, 0.0F},
        {AxisFor(Walk, PadAxis::LeftY, AxisRange::Positive, Contribution::Positive), 0.0F, 0.0F},
    };
    // The rescaling is (0.6 - 0.2) / (1 - 0.2) = 0.5. In the inverted negative case, 0.6 first
    // turns into -0.5, which lies in the negative half, and the negative pole then makes the
    // result -0.5.
    for (const Case& c : cases) {
        ControllerMap map;
        map.Add(c.Binding);
        // Replaces the pad's whole map, so each case has just its one binding and nothing is left
        // from the case before.
        ThePlayer().SetMap(controller, map);
        Frame({AxisEvent(pad, SDL_CONTROLLER_AXIS_LEFTX, c.Stick)});
        EXPECT_NEAR(ThePlayer().GetAxis(Walk), c.Expected, 1e-3F) << c.Stick;
    }
    // SDL's sticks read down as positive; ours read up.
    ControllerMap up;
    up.Add(AxisFor(Walk, PadAxis::LeftY, AxisRange::Positive, Contribution::Positive));
    ThePlayer().SetMap(controller, up);
    Frame({AxisEvent(pad, SDL_CONTROLLER_AXIS_LEFTY, -1.0F)});
    EXPECT_EQ(ThePlayer().GetAxis(Walk), 1.0F);
    // The stick is centred because an axis keeps its last value between frames and would add to
    // what the keys give below.
    Frame({AxisEvent(pad, SDL_CONTROLLER_AXIS_LEFTY, 0)});

    // The keyboard halves add up and cancel.
    Frame({KeyEvent(SDLK_d, true)});
    EXPECT_EQ(ThePlayer().GetAxis(Walk), 1.0F);
    Frame({KeyEvent(SDLK_a, true)});
    EXPECT_EQ(ThePlayer().GetAxis(Walk), 0.0F);
    Frame({KeyEvent(SDLK_d, false)});
    EXPECT_EQ(ThePlayer().GetAxis(Walk), -1.0F);
}

TEST_F(InputTest, ModifierKeysMustBeHeld) {
    Frame({KeyEvent(SDLK_m, true)});
    EXPECT_FALSE(ThePlayer().GetButtonDown(Menu));
    // M is still down from the first frame, so it is let go to make its second down a new press.
    // Shift goes down before it, as events are handled in the order given.
    Frame({KeyEvent(SDLK_m, false), KeyEvent(SDLK_LSHIFT, true), KeyEvent(SDLK_m, true)});
    EXPECT_TRUE(ThePlayer().GetButtonDown(Menu));
}

TEST_F(InputTest, ABindingSurvivesTheTextForm) {
    ControllerMap map;
    map.Type = ControllerType::Joystick;
    map.CategoryId = 2;
    map.LayoutId = 1;
    map.Add(AxisFor(Walk, PadAxis::RightY, AxisRange::Negative, Contribution::Negative, true));
    map.Add({.ActionId = Jump, .Type = ElementType::Button, .ElementId = PadButton::DpadLeft});
    map.Add(KeyFor(Menu, KeyCode::Digit0, Contribution::Positive, AxisRange::Full,
                   ModifierKeys::Shift | ModifierKeys::Alt));
    map.Add(KeyFor(Attack, KeyCode::Keypad7, Contribution::Negative, AxisRange::Positive));
    std::string error;
    const auto back = ControllerMap::FromText(map.ToText(), &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->Type, ControllerType::Joystick);
    EXPECT_EQ(back->CategoryId, 2);
    EXPECT_EQ(back->LayoutId, 1);
    EXPECT_EQ(back->Elements(), map.Elements());
    // Windows line ends and blank lines are fine.
    std::string crlf;
    for (char c : map.ToText()) {
        crlf += c == '\n' ? std::string("\r\n\r\n") : std::string(1, c);
    }
    EXPECT_TRUE(ControllerMap::FromText(crlf).has_value());
}

TEST_F(InputTest, ADamagedBindingTextIsRefusedWithItsReason) {
    // Together these make a valid text with one binding. It is accepted first, so that each
    // refusal of a changed binding line can be put down to the change. An empty modifiers value is
    // valid, while leaving the field out is not.
    const std::string head = "controller-map 1\ntype Keyboard\ncategory 0\nlayout 0\n";
    const std::string good =
        "element action=1 type=Button id=3 range=Full contribution=Positive invert=0 key=C modifiers=";
    ASSERT_TRUE(ControllerMap::FromText(head + good).has_value());
    // Each text is paired with a part of the message it must give. The action 99999999999 does not
    // fit a 32-bit int. In the last case the space ends the empty modifiers value, so "stray" is a
    // field of its own with no equals sign.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a controller map"},
        {"controller-map 2\n", "not a controller map"},
        {"controller-map 1\ntype Keyboard\n", "without its type"},
        {"controller-map 1\ntype Toaster\ncategory 0\nlayout 0\n", "unknown controller type"},
        {"controller-map 1\ntype Keyboard\ncategory x\nlayout 0\n", "bad number"},
        {"controller-map 1\ntype Keyboard\ntype Mouse\ncategory 0\nlayout 0\n", "unexpected line"},
        {head + "element action=1 type=Button id=3 range=Full contribution=Positive invert=0 key=C",
         "without its modifiers"},
        {head + good + " colour=red", "unknown binding field"},
        {head + good + " action=2", "given twice"},
        {head + "element action=99999999999 type=Button id=3 range=Full contribution=Positive invert=0 key=C "
                "modifiers=",
         "bad value"},
        {head +
             "element action=1 type=Button id=-3 range=Full contribution=Positive invert=0 key=C modifiers=",
         "bad value"},
        {head +
             "element action=1 type=Button id=3 range=Full contribution=Positive invert=2 key=C modifiers=",
         "bad value"},
        {head + "element action=1 type=Button id=3 range=Full contribution=Positive invert=0 key=C "
                "modifiers=Shift+Hyper",
         "bad value"},
        {head + "element action=1 type=Button id=3 range=Full contribution=Positive invert=0 key=C "
                "modifiers= stray",
         "without a value"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(ControllerMap::FromText(text, &error).has_value()) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
    }
}

TEST_F(InputTest, RebindingIgnoresThePressThatStartedItAndReplacesOnlyItsHalf) {
    ControllerMap& keys = *ThePlayer().Map(ThePlayer().Keyboard(), 0, 0);
    // The first Walk binding is D, the positive half; its id tells the rebinding which one to
    // replace.
    const int right = ThePlayer().ElementMapsForAction(ThePlayer().Keyboard(), Walk)[0]->Id;
    std::vector<std::string> events;
    Rebinding rebinding(TheInput);
    ScopedConnection mapped = rebinding.Mapped.Connect(
        [&events](const ElementMap& e) { events.push_back("mapped " + std::string(EnumName(e.Code))); });
    ScopedConnection stopped = rebinding.Stopped.Connect([&events] { events.emplace_back("stopped"); });

    // The player confirms the row with Return, which starts the rebinding in the same frame.
    Frame({KeyEvent(SDLK_RETURN, true)});
    // Return went down in the frame just run and is still held, so it must not be taken as the new
    // key.
    ASSERT_TRUE(rebinding.Start({.Device = &ThePlayer().Keyboard(),
                                 .ActionId = Walk,
                                 .ReplaceId = right,
                                 .ActionRange = AxisRange::Positive}));
    Frame({});                             // Return still held: ignored
    Frame({KeyEvent(SDLK_RETURN, false)}); // let go
    EXPECT_TRUE(rebinding.IsListening());
    Frame({KeyEvent(SDLK_l, true)});
    // Stopped follows Mapped, and it also follows a time-out, so it marks the end of listening in
    // both cases.
    EXPECT_EQ(events, (std::vector<std::string>{"mapped L", "stopped"}));
    EXPECT_FALSE(rebinding.IsListening());

    const auto walk = ThePlayer().ElementMapsForAction(ThePlayer().Keyboard(), Walk);
    // There are still two bindings: L took over D's place in the list as well as its range and
    // pole.
    ASSERT_EQ(walk.size(), 2U);
    EXPECT_EQ(walk[0]->Code, KeyCode::L);
    EXPECT_EQ(walk[0]->Range, AxisRange::Positive);
    EXPECT_EQ(walk[0]->Pole, Contribution::Positive);
    EXPECT_EQ(walk[1]->Code, KeyCode::A); // the other half keeps its key
    // The new binding counts at once, in the very frame in which L was pressed.
    EXPECT_EQ(ThePlayer().GetAxis(Walk), 1.0F);
    EXPECT_EQ(keys.Elements().size(), 4U);
}

TEST_F(InputTest, RebindingTimesOutAndKeepsTheOldBinding) {
    // The text form serves as a snapshot; comparing it at the end shows that no written field of
    // the map has changed.
    const std::string before = ThePlayer().Map(ThePlayer().Keyboard(), 0, 0)->ToText();
    std::vector<std::string> events;
    Rebinding rebinding(TheInput);
    ScopedConnection timed = rebinding.TimedOut.Connect([&events] { events.emplace_back("timed out"); });
    ScopedConnection mapped =
        rebinding.Mapped.Connect([&events](const ElementMap&) { events.emplace_back("mapped"); });
    ScopedConnection stopped = rebinding.Stopped.Connect([&events] { events.emplace_back("stopped"); });
    Frame({KeyEvent(SDLK_SPACE, true)}); // held all along: never taken
    ASSERT_TRUE(rebinding.Start({.Device = &ThePlayer().Keyboard(), .ActionId = Jump, .ReplaceId = 3}));
    // These 240 frames of 1/60 s make 4 s, which is within the limit. The 61 after them bring the
    // total to about 5.02 s, which is past it; the one frame beyond 5 s leaves room for rounding
    // in the added-up times.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Frame({});
    }
    EXPECT_TRUE(rebinding.IsListening());
    for (int frame = 0; frame < 61; ++frame) {
        Frame({});
    }
    EXPECT_EQ(events, (std::vector<std::string>{"timed out", "stopped"}));
    EXPECT_EQ(ThePlayer().Map(ThePlayer().Keyboard(), 0, 0)->ToText(), before);
    // A disconnected controller cannot be rebound.
    InputDevice gone;
    gone.Type = ControllerType::Joystick;
    EXPECT_FALSE(rebinding.Start({.Device = &gone, .ActionId = Jump}));
}

TEST_F(InputTest, AControllerPluggedInAndOutMidFrameLeavesNothingHeld) {
    std::vector<std::string> events;
    ScopedConnection on =
        TheInput.ControllerConnected.Connect([&events](InputDevice& c) { events.push_back("on " + c.Name); });
    ScopedConnection off = TheInput.ControllerDisconnected.Connect(
        [&events](InputDevice& c) { events.push_back("off " + c.Name); });

    // Attached by hand, as PlugVirtualPad would run a frame with the added event alone. Here that
    // event must share its frame with the button, the axis and the removal.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    const int instance = SDL_JoystickGetDeviceInstanceID(index);
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = index;
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = instance;
    // In, a button down, out: all in one frame.
    Frame({added, ButtonEvent(instance, SDL_CONTROLLER_BUTTON_A, true),
           AxisEvent(instance, SDL_CONTROLLER_AXIS_LEFTX, 1), removed});
    // Detached here because this index never went into Attached, which is all that the teardown
    // goes through.
    SDL_JoystickDetachVirtual(index);
    // The handlers hear the name of the model, not the "Test Pad" given to SDL.
    EXPECT_EQ(events, (std::vector<std::string>{"on Gamepad", "off Gamepad"}));
    EXPECT_EQ(ThePlayer().FirstConnectedJoystick(), nullptr);
    // An unplugged device stays in the list but no longer counts as connected. No button-up or
    // centring event was sent, so the removal itself has to clear what was held.
    ASSERT_EQ(ThePlayer().Joysticks().size(), 1U);
    EXPECT_FALSE(ThePlayer().GetButton(Jump));
    EXPECT_EQ(ThePlayer().GetAxis(Walk), 0.0F);
    // Events for a controller that is gone change nothing.
    Frame({ButtonEvent(instance, SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_FALSE(ThePlayer().GetButton(Jump));

    // Plugged in again, it takes up its old place, bindings and all.
    InputDevice* first = ThePlayer().Joysticks()[0];
    // Bound while the pad is away, to check that the change is still there when it returns.
    ThePlayer()
        .Map(*first, 0, 0)
        ->Add({.ActionId = Menu, .Type = ElementType::Button, .ElementId = PadButton::Start});
    const int pad = PlugVirtualPad();
    // This pad has the same name as the first, and vendor and product are zero in both. It gets
    // the old device object and not a second entry, though its instance id is new, which is why
    // the events below use the new one.
    ASSERT_EQ(ThePlayer().Joysticks().size(), 1U);
    EXPECT_EQ(ThePlayer().FirstConnectedJoystick(), first);
    Frame({ButtonEvent(pad, SDL_CONTROLLER_BUTTON_START, true),
           ButtonEvent(pad, SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_TRUE(ThePlayer().GetButtonDown(Menu));
    EXPECT_TRUE(ThePlayer().GetButton(Jump));
    EXPECT_EQ(first->GuidText().size(), 36U);
    EXPECT_EQ(first->GuidText()[8], '-');
}

TEST_F(InputTest, AVirtualControllersOwnReportsArriveThroughSdl) {
    const int pad = PlugVirtualPad();
    // SDL finds a controller by instance id only while it is open, so this also shows that the
    // input opened the pad when told of it.
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad);
    ASSERT_NE(controller, nullptr);
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
    // Setting a virtual button only stores its state; SDL turns it into an event at the next
    // update.
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1), 0) << SDL_GetError();
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    std::vector<SDL_Event> events;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        events.push_back(event);
    }
    Frame(events);
    EXPECT_TRUE(ThePlayer().GetButtonDown(Jump));
}

TEST_F(InputTest, ControllersAreReportedUnderTheNamesTheirPicturesAreFiledBy) {
    struct Case {
        int Type;
        Uint16 Vendor, Product;
        const char* Name;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_TYPE_XBOX360, 0x045E, 0x028E, "Xbox 360 Controller"},
        {SDL_CONTROLLER_TYPE_XBOXONE, 0x045E, 0x02EA, "Xbox One Controller"},
        {SDL_CONTROLLER_TYPE_PS3, 0x054C, 0x0268, "Sony DualShock 3"},
        {SDL_CONTROLLER_TYPE_PS4, 0x054C, 0x09CC, "Sony DualShock 4"},
        {SDL_CONTROLLER_TYPE_UNKNOWN, 0x28DE, 0x1142, "Steam Controller"},
        {SDL_CONTROLLER_TYPE_XBOX360, 0x28DE, 0x11FF, "Xbox 360 Controller"}, // Steam's own virtual pad
        {SDL_CONTROLLER_TYPE_PS5, 0x054C, 0x0CE6, "Gamepad"},
        {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, 0x057E, 0x2009, "Gamepad"},
        {SDL_CONTROLLER_TYPE_VIRTUAL, 0, 0, "Gamepad"},
    };
    // A pad whose type SDL does not know can still be recognised by vendor and product, as the
    // Steam Controller row shows. Types without a model of their own, such as the PS5 one, fall
    // back to "Gamepad".
    for (const Case& c : cases) {
        EXPECT_EQ(ControllerModelName(ControllerModelFor(c.Type, c.Vendor, c.Product)), c.Name);
    }
    InputDevice pad;
    pad.Type = ControllerType::Joystick;
    struct Element {
        ControllerModel Model;
        ElementType Type;
        int Id;
        AxisRange Range;
        const char* Name;
    };
    // The range matters for stick axes: a half is named by its direction and the whole by its
    // letter. The negative half of LeftY is "Down" because up reads as positive here.
    const Element elements[] = {
        {ControllerModel::DualShock3, ElementType::Axis, PadAxis::LeftX, AxisRange::Positive,
         "Left Stick Right"},
        {ControllerModel::DualShock3, ElementType::Axis, PadAxis::LeftY, AxisRange::Negative,
         "Left Stick Down"},
        {ControllerModel::DualShock3, ElementType::Axis, PadAxis::RightX, AxisRange::Full, "Right Stick X"},
        {ControllerModel::DualShock3, ElementType::Button, PadButton::South, AxisRange::Full, "Cross"},
        {ControllerModel::DualShock3, ElementType::Axis, PadAxis::LeftTrigger, AxisRange::Full, "L2"},
        {ControllerModel::DualShock4, ElementType::Button, PadButton::Touchpad, AxisRange::Full,
         "Touchpad Button"},
        {ControllerModel::DualShock4, ElementType::Button, PadButton::Back, AxisRange::Full, "Share"},
        {ControllerModel::Xbox360, ElementType::Button, PadButton::LeftShoulder, AxisRange::Full,
         "Left Shoulder"},
        {ControllerModel::Xbox360, ElementType::Button, PadButton::DpadUp, AxisRange::Full, "D-Pad Up"},
        {ControllerModel::XboxOne, ElementType::Button, PadButton::Back, AxisRange::Full, "View"},
        {ControllerModel::Steam, ElementType::Axis, PadAxis::RightTrigger, AxisRange::Full, "Right Trigger"},
        {ControllerModel::Generic, ElementType::Button, PadButton::North, AxisRange::Full, "Button 4"},
        {ControllerModel::Generic, ElementType::Button, PadButton::RightStick, AxisRange::Full,
         "Right Stick Button"},
    };
    for (const Element& e : elements) {
        pad.Model = e.Model;
        EXPECT_EQ(pad.ElementName(e.Type, e.Id, e.Range), e.Name);
    }
    EXPECT_EQ(ThePlayer().Keyboard().ElementName(ElementType::Button, static_cast<int>(KeyCode::Keypad0)),
              "Keypad0");
    EXPECT_EQ(ThePlayer().Keyboard().ElementName(ElementType::Button, static_cast<int>(KeyCode::Digit7)),
              "7");
}

TEST_F(InputTest, APressOnTheInterfaceIsNotTheGamesButAnotherFingerIs) {
    // A canvas with one button of 200 x 200. Anchor and pivot (0, 1) both mean the top-left
    // corner, as y runs upward in the interface, so the button covers the window from 0 to 200
    // both ways.
    Scene scene("menu");
    Node& canvas = scene.Root().AddChild("canvas");
    canvas.Add<Canvas>();
    Node& node = canvas.AddChild("button");
    auto& rect = node.Add<UiRect>();
    rect.SetAnchor({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({200, 200});
    node.Add<Graphic>();
    auto& button = node.Add<Button>();
    int clicks = 0;
    button.AddListener([&clicks] { ++clicks; });
    scene.Activate();
    PointerRouter router([&scene] { return std::vector<Scene*>{&scene}; });
    TheInput.SetPointerRouter(&router);

    const auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    };
    // The canvas's top-left corner is the window's (the default screen is 1920 x 1080).
    Frame({mouse(SDL_MOUSEBUTTONDOWN, 50, 50)});
    // The button takes the press, so neither the raw mouse state nor the Attack action shows it.
    // The click is counted once the release over the button has come too.
    EXPECT_FALSE(TheInput.MousePressed(MouseElement::Left));
    EXPECT_FALSE(ThePlayer().GetButtonDown(Attack));
    EXPECT_FALSE(ThePlayer().GetButton(Attack));
    Frame({mouse(SDL_MOUSEBUTTONUP, 50, 50)});
    EXPECT_EQ(clicks, 1);
    // This point lies outside the button, so the press goes to the game.
    Frame({mouse(SDL_MOUSEBUTTONDOWN, 900, 500)});
    EXPECT_TRUE(TheInput.MousePressed(MouseElement::Left));
    EXPECT_TRUE(ThePlayer().GetButtonDown(Attack));
    EXPECT_TRUE(TheInput.ConsumeMousePress(MouseElement::Left));
    EXPECT_FALSE(TheInput.MousePressed(MouseElement::Left));
    Frame({mouse(SDL_MOUSEBUTTONUP, 900, 500)});

    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    };
    // One finger walks on the open field while another presses the button.
    Frame({finger(SDL_FINGERDOWN, 7, 0.5F, 0.8F), finger(SDL_FINGERDOWN, 9, 0.02F, 0.05F)});
    // Touches are listed in the order they went down, and SDL gives their positions as fractions
    // of the window. Finger 7 is at (960, 864) on the open field; finger 9 is at about (38, 54),
    // within the button.
    ASSERT_EQ(TheInput.Touches().size(), 2U);
    EXPECT_FALSE(TheInput.Touches()[0].TakenByInterface);
    EXPECT_TRUE(TheInput.Touches()[1].TakenByInterface);
    Frame({finger(SDL_FINGERMOTION, 7, 0.6F, 0.8F), finger(SDL_FINGERUP, 9, 0.02F, 0.05F)});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(TheInput.Touches()[0].State, Touch::Phase::Moved);
    EXPECT_NEAR(TheInput.Touches()[0].Delta.X, 0.1F * 1920, 1e-2F);
    // An empty frame drops the lifted finger and makes the other, which has not moved since,
    // Stationary.
    Frame({});
    EXPECT_EQ(TheInput.Touches().size(), 1U);
    EXPECT_EQ(TheInput.Touches()[0].State, Touch::Phase::Stationary);
}

TEST_F(InputTest, RebindingAControllerTakesTheStickDirectionThatWasPushed) {
    const int pad = PlugVirtualPad();
    InputDevice& controller = *ThePlayer().FirstConnectedJoystick();
    const int stick = ThePlayer().ElementMapsForAction(controller, Walk)[0]->Id;
    std::vector<std::string> bound;
    Rebinding rebinding(TheInput);
    ScopedConnection mapped = rebinding.Mapped.Connect(
        [&](const ElementMap& e) { bound.push_back(controller.ElementName(e.Type, e.ElementId, e.Range)); });

    // The negative half of walking, bound to the right stick pushed down.
    Frame({ButtonEvent(pad, SDL_CONTROLLER_BUTTON_A, true)}); // the press on the row
    // Asking for the negative range binds one half of an axis. The A button is still down from the
    // frame before and must not be taken.
    ASSERT_TRUE(rebinding.Start(
        {.Device = &controller, .ActionId = Walk, .ReplaceId = stick, .ActionRange = AxisRange::Negative}));
    Frame({AxisEvent(pad, SDL_CONTROLLER_AXIS_RIGHTY, 0.5F)}); // not far enough
    EXPECT_TRUE(rebinding.IsListening());
    Frame({AxisEvent(pad, SDL_CONTROLLER_AXIS_RIGHTY, 1.0F)}); // SDL's down
    EXPECT_EQ(bound, (std::vector<std::string>{"Right Stick Down"}));
    // With no new event the stick stays fully down. This frame reads it through the new binding,
    // whose lower half adds to Walk with a negative pole, giving -1.
    Frame({});
    EXPECT_EQ(ThePlayer().GetAxis(Walk), -1.0F);

    // A whole axis action takes the whole axis; the A button, still held, is not taken.
    Frame({AxisEvent(pad, SDL_CONTROLLER_AXIS_RIGHTY, 0)});
    const int now = ThePlayer().ElementMapsForAction(controller, Walk)[0]->Id;
    // With no ActionRange the whole axis is bound: the push to -0.9 picks the axis, and its
    // direction does not show in the name.
    ASSERT_TRUE(rebinding.Start({.Device = &controller, .ActionId = Walk, .ReplaceId = now}));
    Frame({AxisEvent(pad, SDL_CONTROLLER_AXIS_LEFTX, -0.9F)});
    EXPECT_EQ(bound.back(), "Left Stick X");
    // A button is taken once it is pressed anew.
    const int jump = ThePlayer().ElementMapsForAction(controller, Jump)[0]->Id;
    // A has been down since the start of the test, so the rebinding has to see it released before
    // a press of it counts.
    ASSERT_TRUE(rebinding.Start({.Device = &controller, .ActionId = Jump, .ReplaceId = jump}));
    Frame({ButtonEvent(pad, SDL_CONTROLLER_BUTTON_A, false)});
    Frame({ButtonEvent(pad, SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_EQ(bound.back(), "Button 1"); // what a controller of no known model calls its south button
    EXPECT_FALSE(ThePlayer().GetButtonDown(Jump)); // the press went to the rebinding
}

} // namespace
} // namespace Brindlemoor::Engine
