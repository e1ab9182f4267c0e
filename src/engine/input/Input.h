#pragma once
// Input: raw keys, mouse and touches, the controllers, and the one player's actions.
//
// State is built from SDL's events alone (events pushed by tests never reach SDL's polled state).
// The platform calls, once a frame:
//
//     Input::Instance().BeginFrame();
//     while (SDL_PollEvent(&event)) Input::Instance().HandleEvent(event);
//     Input::Instance().FinishEvents(unscaledSeconds);   // routes pointers, steps rebinding, reads actions
//
// Pointer presses that land on the interface are taken by it: they count neither as raw presses
// nor for actions. Any press can be consumed once, so that one press never acts on two panels.

#include "engine/core/Math.h"
#include "engine/input/Bindings.h"
#include "support/Events.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace Brindlemoor::Engine {

class PointerRouter;
class Rebinding;

// The models a controller can be reported as; each names its elements in its own way.
enum class ControllerModel { Generic, Xbox360, XboxOne, DualShock3, DualShock4, Steam };

// The name the game's controller pictures are filed under ("Xbox 360 Controller", "Gamepad", ...).
std::string_view ControllerModelName(ControllerModel model);
// The model of an SDL controller type (SDL_GameControllerType) and USB ids; anything unknown is Generic.
ControllerModel ControllerModelFor(int sdlControllerType, std::uint16_t vendor, std::uint16_t product);

// Element ids of a game controller: axes and buttons in SDL's standard controller order.
namespace PadAxis {
enum : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
}
namespace PadButton {
enum : int {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Misc,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
    Count
};
}
// Element ids of the mouse.
namespace MouseElement {
enum : int { Left = 0, Right = 1, Middle = 2, Back = 3, Forward = 4, ButtonCount = 5 };
enum : int { X = 0, Y = 1, Wheel = 2, AxisCount = 3 };
} // namespace MouseElement

class InputDevice {
public:
    ControllerType Type = ControllerType::Keyboard;
    int Id = 0;
    // The model's name for joysticks ("Sony DualShock 4", "Gamepad"); "Keyboard" and "Mouse" otherwise.
    std::string Name;
    // What SDL calls the device.
    std::string HardwareName;
    // A text that tells devices apart where the type GUID is all zeros: letters, digits, '-' and '_' only.
    std::string HardwareIdentifier;
    std::array<std::uint8_t, 16> Guid{};
    ControllerModel Model = ControllerModel::Generic;
    bool Connected = false;

    // The type GUID as 8-4-4-4-12 lower-case hexadecimal digits.
    [[nodiscard]] std::string GuidText() const;
    [[nodiscard]] bool GuidIsZero() const;

    // Axes run -1..1 (sticks up and right positive, after the dead zone) or 0..1 (triggers).
    [[nodiscard]] float Axis(int id) const;
    [[nodiscard]] bool ButtonHeld(int id) const;
    // Went down during this frame (even if it is already up again).
    [[nodiscard]] bool ButtonPressed(int id) const;

    // The element's name on this controller: "Left Stick X", "Left Stick Right" (a half axis),
    // "D-Pad Up", "Cross", "Space"; empty for an element it does not have.
    [[nodiscard]] std::string ElementName(ElementType type, int id, AxisRange range = AxisRange::Full) const;

private:
    friend class Input;
    friend class Rebinding;
    std::vector<float> Axes;
    std::vector<bool> Held;
    std::vector<bool> Pressed;
    _SDL_GameController* Handle = nullptr;
    int InstanceId = -1;
};

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };
    long long Id = 0;
    Vec2 Position; // device pixels, top-left origin
    Vec2 Delta;
    Phase State = Phase::Began;
    // Pressed on the interface: the game leaves it alone.
    bool TakenByInterface = false;
};

class Player {
public:
    int Id = 0;

    [[nodiscard]] InputDevice& Keyboard() const { return *KeyboardDevice; }
    [[nodiscard]] InputDevice& Mouse() const { return *MouseDevice; }
    // Every game controller seen, connected or not, in the order they first appeared.
    [[nodiscard]] std::vector<InputDevice*> Joysticks() const;
    [[nodiscard]] InputDevice* FirstConnectedJoystick() const;

    [[nodiscard]] std::vector<ControllerMap>& Maps(const InputDevice& controller);
    [[nodiscard]] ControllerMap* Map(const InputDevice& controller, int categoryId, int layoutId);
    // Adds the map, or replaces the one of the same category and layout.
    void SetMap(const InputDevice& controller, ControllerMap map);
    // The enabled bindings of an action on a controller, in map order.
    [[nodiscard]] std::vector<const ElementMap*> ElementMapsForAction(const InputDevice& controller,
                                                                      int actionId) const;

    // -1..1: the sum of what every bound element contributes, clamped.
    [[nodiscard]] float GetAxis(int actionId) const;
    [[nodiscard]] bool GetButton(int actionId) const;
    // Pressed during this frame and not yet consumed.
    [[nodiscard]] bool GetButtonDown(int actionId) const;
    [[nodiscard]] bool GetButtonUp(int actionId) const;
    // GetButtonDown, and from now on false for the rest of the frame.
    bool ConsumeButtonDown(int actionId);

private:
    friend class Input;
    struct ActionState {
        float Value = 0;
        bool Held = false;
        bool WasHeld = false;
        bool Pressed = false;
        bool Released = false;
        bool Consumed = false;
    };
    std::map<const InputDevice*, std::vector<ControllerMap>> ControllerMaps;
    std::map<int, ActionState> Actions;
    InputDevice* KeyboardDevice = nullptr;
    InputDevice* MouseDevice = nullptr;
    std::vector<InputDevice*> JoystickDevices;
};

class Input {
public:
    static Input& Instance();
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Hints that must be set before SDL starts (controllers report while the window is in the back).
    static void PrepareSdl();
    // Reads each frame's events from the platform and finishes them at the start of the runtime's
    // frame; also keeps the canvases told where the picture lies in the window. Called once SDL has
    // started; calling it again after a restart forgets the controllers SDL closed.
    void AttachToPlatform();

    // Sets the actions and default maps; the player's keyboard and mouse take the defaults, and so
    // does every game controller when it first connects.
    void Configure(InputConfiguration configuration);
    [[nodiscard]] const InputConfiguration& Configuration() const { return Config; }
    [[nodiscard]] Player& GetPlayer() { return ThePlayer; }

    void BeginFrame();
    void HandleEvent(const SDL_Event& event);
    void FinishEvents(float unscaledSeconds);
    [[nodiscard]] long long FrameNumber() const { return Frame; }

    // Where pointers go; the interface's router by default, none to keep pointers from it.
    void SetPointerRouter(PointerRouter* router) { Router = router; }

    [[nodiscard]] bool KeyHeld(KeyCode key) const;
    [[nodiscard]] bool KeyPressed(KeyCode key) const;
    [[nodiscard]] bool KeyReleased(KeyCode key) const;
    bool ConsumeKeyPress(KeyCode key);
    [[nodiscard]] bool ModifiersHeld(ModifierKeys modifiers) const;

    // Device pixels, top-left origin.
    [[nodiscard]] Vec2 MousePosition() const { return MouseAt; }
    [[nodiscard]] bool MouseHeld(int button) const;
    // Down at all, on the interface or not, as a finger on the screen counts wherever it is.
    [[nodiscard]] bool MouseButtonDown(int button) const;
    // Pressed during this frame, not on the interface and not consumed.
    [[nodiscard]] bool MousePressed(int button) const;
    bool ConsumeMousePress(int button);
    [[nodiscard]] Vec2 WheelSteps() const { return Wheel; }
    [[nodiscard]] const std::vector<Touch>& Touches() const { return TouchList; }

    // Raised after a controller connects (its default maps in place) and after it disconnects.
    Event<InputDevice&> ControllerConnected;
    Event<InputDevice&> ControllerDisconnected;

    // Dead zone of the sticks, rescaled so that the edge of the zone reads 0.
    float DeadZone = 0.2F;

    // Closes the controllers and forgets every state, configuration and controller (tests).
    void Reset();

private:
    friend class Rebinding;
    struct PointerSample {
        enum class Kind { Press, Move, Release, Wheel, Cancel } What;
        int PointerId;
        Vec2 Position; // device pixels
        int Button;
        Vec2 Steps;
    };

    InputDevice& AddController(ControllerType type, int id, std::string name);
    void GiveDefaults(const InputDevice& controller);
    void ControllerAdded(int deviceIndex);
    void ControllerRemoved(int instanceId);
    InputDevice* ByInstance(int instanceId);
    void RoutePointers();
    void ReadActions();
    [[nodiscard]] float ElementValue(const InputDevice& controller, const ElementMap& element) const;
    [[nodiscard]] bool ElementPressed(const InputDevice& controller, const ElementMap& element) const;
    int TouchPointerId(long long fingerId);

    InputConfiguration Config;
    Player ThePlayer;
    std::vector<std::unique_ptr<InputDevice>> Devices;
    int NextJoystickId = 0;
    long long Frame = 0;

    std::set<KeyCode> KeysHeld;
    std::set<KeyCode> KeysPressed;
    std::set<KeyCode> KeysReleased;
    std::set<KeyCode> KeysConsumed;
    Vec2 MouseAt;
    Vec2 MouseMotion;
    Vec2 Wheel;
    std::array<bool, MouseElement::ButtonCount> MouseDown{};
    std::array<bool, MouseElement::ButtonCount> MouseWentDown{};
    std::array<bool, MouseElement::ButtonCount> MouseTaken{};
    std::vector<Touch> TouchList;
    std::map<long long, int> TouchIds;
    std::vector<PointerSample> Samples;
    PointerRouter* Router;
    std::vector<Rebinding*> Rebindings;
    Connections PlatformLinks;
};

} // namespace Brindlemoor::Engine
