/*
 * Collects SDL events during a frame and turns them into key, mouse, touch and action states for
 * the game. BeginFrame clears what lasts one frame, HandleEvent records events and queues pointer
 * samples, and FinishEvents closes the frame: it offers the samples to the interface's router,
 * fills the mouse device, steps running rebindings and then reads the actions. That order matters,
 * because a press taken by an earlier stage must not reach a later one. Bindings live in the
 * player, keyed by device address, so a controller that is unplugged keeps its device object and
 * its maps.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/input/Rebinding.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"
#include "support/ErrorLog.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Brindlemoor::Engine {

namespace {

// ReadActions calls an action held when one binding pushes it at least this far. Keys and buttons
// contribute a full 1 and so pass; a stick at 0.4 still moves the axis value without holding the
// action.
constexpr float ButtonThreshold = 0.5F;
// Mouse motion in device pixels that counts as a full axis push in one frame.
constexpr float MouseAxisPixels = 20;

// Indexed directly by the axis id, so the order must follow PadAxis from LeftX to RightY.
const char* const StickNames[] = {"Left Stick X", "Left Stick Y", "Right Stick X", "Right Stick Y"};
// The first name of each pair is the positive half. Up comes first for the vertical axes because
// HandleEvent flips SDL's sign.
const char* const StickHalves[][2] = {{"Left Stick Right", "Left Stick Left"},
                                      {"Left Stick Up", "Left Stick Down"},
                                      {"Right Stick Right", "Right Stick Left"},
                                      {"Right Stick Up", "Right Stick Down"}};

// Holds the labels that differ between controller models. Names shared by all of them are written
// out in ElementName.
struct ModelNames {
    const char* Face[4]; // south, east, west, north
    const char* Shoulders[2];
    const char* Triggers[2];
    const char* Back;
    const char* Start;
    const char* Touchpad;
};

const ModelNames& NamesOf(ControllerModel model) {
    static const ModelNames generic{{"Button 1", "Button 2", "Button 3", "Button 4"},
                                    {"L1", "R1"},
                                    {"L2", "R2"},
                                    "Select",
                                    "Start",
                                    "Touchpad"};
    static const ModelNames xbox360{{"A", "B", "X", "Y"},
                                    {"Left Shoulder", "Right Shoulder"},
                                    {"Left Trigger", "Right Trigger"},
                                    "Back",
                                    "Start",
                                    "Touchpad"};
    static const ModelNames xboxOne{{"A", "B", "X", "Y"},
                                    {"Left Shoulder", "Right Shoulder"},
                                    {"Left Trigger", "Right Trigger"},
                                    "View",
                                    "Menu",
                                    "Touchpad"};
    static const ModelNames dualShock3{
        {"Cross", "Circle", "Square", "Triangle"}, {"L1", "R1"}, {"L2", "R2"}, "Select", "Start", "Touchpad"};
    static const ModelNames dualShock4{{"Cross", "Circle", "Square", "Triangle"},
                                       {"L1", "R1"},
                                       {"L2", "R2"},
                                       "Share",
                                       "Options",
                                       "Touchpad Button"};
    static const ModelNames steam{{"A", "B", "X", "Y"},
                                  {"Left Shoulder", "Right Shoulder"},
                                  {"Left Trigger", "Right Trigger"},
                                  "Select",
                                  "Start",
                                  "Touchpad"};
    // A model without a table of its own falls through to the generic labels, so the result is
    // always usable.
    switch (model) {
    case ControllerModel::Xbox360:
        return xbox360;
    case ControllerModel::XboxOne:
        return xboxOne;
    case ControllerModel::DualShock3:
        return dualShock3;
    case ControllerModel::DualShock4:
        return dualShock4;
    case ControllerModel::Steam:
        return steam;
    case ControllerModel::Generic:
        break;
    }
    return generic;
}

// Replaces every byte other than an ASCII letter, digit or hyphen, so "Pad (2)" becomes "Pad__2_".
// A non-ASCII character gives one underscore per byte. ControllerAdded compares these identifiers
// to recognise a controller, so changing the rule changes what matches.
std::string SafeIdentifier(std::string text) {
    for (char& c : text) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!plain) {
            c = '_';
        }
    }
    return text.empty() ? std::string("unknown") : text;
}

// Rescales what lies beyond the zone so that output starts at 0 at its edge and still reaches 1.
// With a zone of 0.2, an input of -0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5, and copysign makes it
// -0.5. The zone must be below 1.
float ApplyDeadZone(float value, float zone) {
    const float size = std::abs(value);
    if (size <= zone) {
        return 0;
    }
    return std::copysign(std::min(1.0F, (size - zone) / (1 - zone)), value);
}

// Translates SDL's button numbers to the engine's own indices; -1 tells the caller to ignore a
// button without a place in the mouse arrays.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseElement::Left;
    case SDL_BUTTON_RIGHT:
        return MouseElement::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseElement::Middle;
    case SDL_BUTTON_X1:
        return MouseElement::Back;
    case SDL_BUTTON_X2:
        return MouseElement::Forward;
    default:
        return -1;
    }
}

PointerButton RouterButton(int button) {
    return button == MouseElement::Right    ? PointerButton::Right
           : button == MouseElement::Middle ? PointerButton::Middle
                                            : PointerButton::Left;
}

// Closes a controller's handle while SDL still holds it (SDL_Quit frees them all itself).
void CloseHandle(_SDL_GameController*& handle) {
    // SDL_WasInit guards the close, since after SDL_Quit the handle points to freed memory. The
    // handle is nulled either way, so a second call does nothing.
    if (handle != nullptr && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_GameControllerClose(handle);
    }
    handle = nullptr;
}

} // namespace

std::string_view ControllerModelName(ControllerModel model) {
    switch (model) {
    case ControllerModel::Xbox360:
        return "Xbox 360 Controller";
    case ControllerModel::XboxOne:
        return "Xbox One Controller";
    case ControllerModel::DualShock3:
        return "Sony DualShock 3";
    case ControllerModel::DualShock4:
        return "Sony DualShock 4";
    case ControllerModel::Steam:
        return "Steam Controller";
    case ControllerModel::Generic:
        break;
    }
    return "Gamepad";
}

// The ids are compared before SDL's type, so a Steam Controller is named as such whatever type SDL
// reports for it.
ControllerModel ControllerModelFor(int sdlControllerType, std::uint16_t vendor, std::uint16_t product) {
    // The Steam Controller itself (wired and through its dongle), not the virtual pads Steam makes.
    if (vendor == 0x28DE && (product == 0x1102 || product == 0x1142)) {
        return ControllerModel::Steam;
    }
    switch (sdlControllerType) {
    case SDL_CONTROLLER_TYPE_XBOX360:
        return ControllerModel::Xbox360;
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return ControllerModel::XboxOne;
    case SDL_CONTROLLER_TYPE_PS3:
        return ControllerModel::DualShock3;
    case SDL_CONTROLLER_TYPE_PS4:
        return ControllerModel::DualShock4;
    default:
        return ControllerModel::Generic;
    }
}

// Writes the 16 bytes in stored order as lower-case hex, with dashes before bytes 4, 6, 8 and 10.
// That gives groups of 8, 4, 4, 4 and 12 digits.
std::string InputDevice::GuidText() const {
    std::string text;
    // Two hex digits and the terminator.
    char digits[3];
    for (std::size_t i = 0; i < Guid.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        std::snprintf(digits, sizeof digits, "%02x", Guid[i]);
        text += digits;
    }
    return text;
}

bool InputDevice::GuidIsZero() const {
    return std::all_of(Guid.begin(), Guid.end(), [](std::uint8_t b) { return b == 0; });
}

// Ids come from bindings, which may name an element this device lacks; such an id reads as 0
// instead of going past the array. A keyboard has no axes or buttons in these arrays, so it reads
// 0 and false here.
float InputDevice::Axis(int id) const {
    return id >= 0 && id < static_cast<int>(Axes.size()) ? Axes[static_cast<std::size_t>(id)] : 0.0F;
}

bool InputDevice::ButtonHeld(int id) const {
    return id >= 0 && id < static_cast<int>(Held.size()) && Held[static_cast<std::size_t>(id)];
}

bool InputDevice::ButtonPressed(int id) const {
    return id >= 0 && id < static_cast<int>(Pressed.size()) && Pressed[static_cast<std::size_t>(id)];
}

// Returns an empty string for an element the device does not have. The range matters only for
// sticks, where a half has its own name: the positive half of the left stick's X axis is "Left
// Stick Right", the full axis "Left Stick X".
std::string InputDevice::ElementName(ElementType type, int id, AxisRange range) const {
    switch (Type) {
    case ControllerType::Keyboard:
        // A keyboard's element id is the key code itself, so it is cast and not looked up in a
        // table.
        return type == ElementType::Button ? std::string(EnumName(static_cast<KeyCode>(id))) : std::string();
    case ControllerType::Mouse:
        if (type == ElementType::Button) {
            static const char* const names[] = {"Left Mouse Button", "Right Mouse Button",
                                                "Middle Mouse Button", "Mouse Button 4", "Mouse Button 5"};
            return id >= 0 && id < MouseElement::ButtonCount ? names[id] : "";
        } else {
            static const char* const names[] = {"Mouse Horizontal", "Mouse Vertical", "Mouse Wheel"};
            return id >= 0 && id < MouseElement::AxisCount ? names[id] : "";
        }
    case ControllerType::Joystick:
        break;
    }
    const ModelNames& names = NamesOf(Model);
    if (type == ElementType::Axis) {
        if (id >= PadAxis::LeftX && id <= PadAxis::RightY) {
            if (range == AxisRange::Full) {
                return StickNames[id];
            }
            return StickHalves[id][range == AxisRange::Positive ? 0 : 1];
        }
        if (id == PadAxis::LeftTrigger || id == PadAxis::RightTrigger) {
            // Relies on the right trigger's id following directly after the left one's.
            return names.Triggers[id - PadAxis::LeftTrigger];
        }
        return {};
    }
    switch (id) {
    case PadButton::South:
    case PadButton::East:
    case PadButton::West:
    case PadButton::North:
        // The four face ids index the array directly, so they must stay 0 to 3 in the order south,
        // east, west, north.
        return names.Face[id];
    case PadButton::Back:
        return names.Back;
    case PadButton::Guide:
        return "Guide";
    case PadButton::Start:
        return names.Start;
    case PadButton::LeftStick:
        return "Left Stick Button";
    case PadButton::RightStick:
        return "Right Stick Button";
    case PadButton::LeftShoulder:
        return names.Shoulders[0];
    case PadButton::RightShoulder:
        return names.Shoulders[1];
    case PadButton::DpadUp:
        return "D-Pad Up";
    case PadButton::DpadDown:
        return "D-Pad Down";
    case PadButton::DpadLeft:
        return "D-Pad Left";
    case PadButton::DpadRight:
        return "D-Pad Right";
    case PadButton::Misc:
        return "Misc";
    case PadButton::Paddle1:
    case PadButton::Paddle2:
    case PadButton::Paddle3:
    case PadButton::Paddle4:
        // Counts from 1, relying on the four paddle ids being consecutive.
        return "Paddle " + std::to_string(id - PadButton::Paddle1 + 1);
    case PadButton::Touchpad:
        return names.Touchpad;
    default:
        return {};
    }
}

std::vector<InputDevice*> Player::Joysticks() const {
    return JoystickDevices;
}

InputDevice* Player::FirstConnectedJoystick() const {
    for (InputDevice* controller : JoystickDevices) {
        if (controller->Connected) {
            return controller;
        }
    }
    return nullptr;
}

// Creates an empty list for a device seen for the first time. The key is the device's address,
// which stays the same because each device is allocated on its own.
std::vector<ControllerMap>& Player::Maps(const InputDevice& controller) {
    return ControllerMaps[&controller];
}

ControllerMap* Player::Map(const InputDevice& controller, int categoryId, int layoutId) {
    for (ControllerMap& map : Maps(controller)) {
        if (map.CategoryId == categoryId && map.LayoutId == layoutId) {
            return &map;
        }
    }
    return nullptr;
}

// A map with the same category and layout is replaced as a whole, including its binding ids.
// Otherwise the map is appended, which may move the other maps of this device and leave pointers
// into them stale.
void Player::SetMap(const InputDevice& controller, ControllerMap map) {
    // The device decides the type, so a map made for another type is relabelled here.
    map.Type = controller.Type;
    if (ControllerMap* existing = Map(controller, map.CategoryId, map.LayoutId)) {
        *existing = std::move(map);
        return;
    }
    Maps(controller).push_back(std::move(map));
}

std::vector<const ElementMap*> Player::ElementMapsForAction(const InputDevice& controller,
                                                            int actionId) const {
    std::vector<const ElementMap*> found;
    // Uses find, unlike Maps, because a const look-up must not create an entry.
    const auto maps = ControllerMaps.find(&controller);
    if (maps == ControllerMaps.end()) {
        return found;
    }
    for (const ControllerMap& map : maps->second) {
        // Bindings from all categories and layouts of the device are joined, in map order and then
        // binding order.
        for (const ElementMap* element : map.ForAction(actionId)) {
            found.push_back(element);
        }
    }
    return found;
}

// An action without a state yet, such as before the first ReadActions, reads as 0; the button
// queries below read false in the same way.
float Player::GetAxis(int actionId) const {
    const auto found = Actions.find(actionId);
    return found == Actions.end() ? 0.0F : found->second.Value;
}

bool Player::GetButton(int actionId) const {
    const auto found = Actions.find(actionId);
    return found != Actions.end() && found->second.Held;
}

// A consumed press is hidden here, while GetButton still reports the action as held.
bool Player::GetButtonDown(int actionId) const {
    const auto found = Actions.find(actionId);
    return found != Actions.end() && found->second.Pressed && !found->second.Consumed;
}

bool Player::GetButtonUp(int actionId) const {
    const auto found = Actions.find(actionId);
    return found != Actions.end() && found->second.Released;
}

// The first caller in a frame gets true and later ones get false, until BeginFrame clears the
// mark.
bool Player::ConsumeButtonDown(int actionId) {
    const bool down = GetButtonDown(actionId);
    if (down) {
        Actions[actionId].Consumed = true;
    }
    return down;
}

Input& Input::Instance() {
    static Input input;
    return input;
}

// Reset also creates the keyboard and mouse devices, so Keyboard() and Mouse() can be used from
// the start.
Input::Input() : Router(&PointerRouter::Instance()) {
    Reset();
}

Input::~Input() {
    for (auto& device : Devices) {
        CloseHandle(device->Handle);
    }
}

void Input::PrepareSdl() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
}

// May be called again after SDL restarts. Known controllers are only marked as disconnected, so
// ControllerAdded can match them when SDL reports them anew and give them back their bindings.
void Input::AttachToPlatform() {
    // SDL has (re)started: handles from an earlier run are gone with it.
    for (auto& device : Devices) {
        if (device->Type == ControllerType::Joystick && device->Handle != nullptr) {
            device->Handle = nullptr;
            device->InstanceId = -1;
            device->Connected = false;
        }
    }
    // A fresh start holds no key, button or finger down.
    KeysHeld.clear();
    MouseDown = {};
    TouchList.clear();
    TouchIds.clear();
    Samples.clear();
    if (Router != nullptr) {
        Router->Reset();
    }
    // Drops the connections of an earlier call first; otherwise each event would be handled twice
    // after a restart.
    PlatformLinks.Clear();
    Platform& platform = Platform::Instance();
    // The screen is set before the frame's events arrive, because HandleEvent scales finger
    // positions by its window size and RoutePointers converts to canvas coordinates with it.
    PlatformLinks += platform.FrameStarting.Connect([this] {
        Platform& running = Platform::Instance();
        const ViewportMapping mapping = running.PointerMapping();
        Canvas::Screen screen;
        screen.Viewport = mapping.Picture;
        screen.WindowSize = mapping.WindowSize;
        const Vec2 pixels = running.Renderer().OutputSize();
        // A window 1440 points wide drawn on 2880 pixels gives 2. A width of zero, as with no
        // usable window, falls back to 1 and avoids the division.
        screen.PixelsPerPoint =
            mapping.WindowSize.X > 0 && pixels.X > 0 ? pixels.X / mapping.WindowSize.X : 1.0F;
        Canvas::SetScreen(screen);
        BeginFrame();
    });
    PlatformLinks += platform.EventReceived.Connect([this](const SDL_Event& event) { HandleEvent(event); });
    PlatformLinks += Runtime::Instance().InputStep.Connect([this](float seconds) { FinishEvents(seconds); });
}

// Sizes the state arrays once for the type; the event code relies on these sizes when it indexes
// by button or axis. A keyboard gets none, since its state lives in the key sets. The returned
// reference stays valid as Devices grows, because the list holds pointers.
InputDevice& Input::AddController(ControllerType type, int id, std::string name) {
    auto device = std::make_unique<InputDevice>();
    device->Type = type;
    device->Id = id;
    device->Name = name;
    device->HardwareName = name;
    device->HardwareIdentifier = SafeIdentifier(std::move(name));
    device->Connected = true;
    if (type == ControllerType::Mouse) {
        device->Axes.assign(MouseElement::AxisCount, 0);
        device->Held.assign(MouseElement::ButtonCount, false);
        device->Pressed.assign(MouseElement::ButtonCount, false);
    } else if (type == ControllerType::Joystick) {
        device->Axes.assign(PadAxis::Count, 0);
        device->Held.assign(PadButton::Count, false);
        device->Pressed.assign(PadButton::Count, false);
    }
    Devices.push_back(std::move(device));
    return *Devices.back();
}

// Forgets devices, bindings, configuration and per-frame state, then starts over with a keyboard
// and a mouse. The router, the platform connections and the list of running rebindings are left as
// they are.
void Input::Reset() {
    for (auto& device : Devices) {
        CloseHandle(device->Handle);
    }
    Devices.clear();
    // The old player still points at the devices just destroyed, so it is replaced before anything
    // reads it.
    ThePlayer = Player();
    Config = InputConfiguration();
    NextJoystickId = 0;
    Frame = 0;
    KeysHeld.clear();
    KeysPressed.clear();
    KeysReleased.clear();
    KeysConsumed.clear();
    MouseAt = {};
    MouseMotion = {};
    Wheel = {};
    MouseDown = {};
    MouseWentDown = {};
    MouseTaken = {};
    TouchList.clear();
    TouchIds.clear();
    Samples.clear();
    ThePlayer.KeyboardDevice = &AddController(ControllerType::Keyboard, 0, "Keyboard");
    ThePlayer.MouseDevice = &AddController(ControllerType::Mouse, 0, "Mouse");
}

// Fills gaps only: a category and layout the device already has is left alone, so a controller
// that returns keeps the player's changes.
void Input::GiveDefaults(const InputDevice& controller) {
    for (const ControllerMap& map : Config.DefaultMaps) {
        if (map.Type == controller.Type &&
            ThePlayer.Map(controller, map.CategoryId, map.LayoutId) == nullptr) {
            ThePlayer.SetMap(controller, map);
        }
    }
}

// Discards every binding and action state before giving out the new defaults, so a player's stored
// maps have to be set after this call.
void Input::Configure(InputConfiguration configuration) {
    Config = std::move(configuration);
    ThePlayer.ControllerMaps.clear();
    ThePlayer.Actions.clear();
    GiveDefaults(ThePlayer.Keyboard());
    GiveDefaults(ThePlayer.Mouse());
    for (InputDevice* joystick : ThePlayer.JoystickDevices) {
        GiveDefaults(*joystick);
    }
}

// Runs before the frame's events. It clears what happened in the last frame, while held keys, held
// buttons and axis values stay until an event changes them.
void Input::BeginFrame() {
    ++Frame;
    KeysPressed.clear();
    KeysReleased.clear();
    KeysConsumed.clear();
    MouseMotion = {};
    Wheel = {};
    MouseWentDown = {};
    MouseTaken = {};
    for (auto& device : Devices) {
        std::fill(device->Pressed.begin(), device->Pressed.end(), false);
    }
    // Lifted fingers go; the rest stand still until they move.
    std::erase_if(TouchList, [](const Touch& touch) {
        return touch.State == Touch::Phase::Ended || touch.State == Touch::Phase::Cancelled;
    });
    for (Touch& touch : TouchList) {
        touch.State = Touch::Phase::Stationary;
        touch.Delta = {};
    }
    for (auto& [id, action] : ThePlayer.Actions) {
        // Remembers last frame's state, against which ReadActions finds the moment of a press or
        // release.
        action.WasHeld = action.Held;
        action.Pressed = false;
        action.Released = false;
        action.Consumed = false;
    }
}

InputDevice* Input::ByInstance(int instanceId) {
    for (auto& device : Devices) {
        if (device->Type == ControllerType::Joystick && device->Connected &&
            device->InstanceId == instanceId) {
            return device.get();
        }
    }
    return nullptr;
}

// Gives a finger the lowest free id from 1 up. With fingers on 1 and 2, lifting the first frees 1,
// and the next finger down gets 1 again.
int Input::TouchPointerId(long long fingerId) {
    const auto found = TouchIds.find(fingerId);
    if (found != TouchIds.end()) {
        return found->second;
    }
    // Small, stable ids for the router; the mouse is -1.
    int id = 1;
    while (std::any_of(TouchIds.begin(), TouchIds.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    TouchIds[fingerId] = id;
    return id;
}

// Takes SDL's device index, which is only good for opening; the other controller events carry the
// instance id, so that is what gets stored.
void Input::ControllerAdded(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (handle == nullptr) {
        ErrorLog::Instance().Write(std::string("A controller could not be opened: ") + SDL_GetError());
        return;
    }
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(handle);
    const int instance = SDL_JoystickInstanceID(joystick);
    if (ByInstance(instance) != nullptr) {
        // Already open (SDL reports controllers present at start-up as added too).
        SDL_GameControllerClose(handle);
        return;
    }
    const SDL_JoystickGUID guid = SDL_JoystickGetGUID(joystick);
    const char* sdlName = SDL_GameControllerName(handle);
    const std::string hardwareName = sdlName != nullptr ? sdlName : "Controller";
    char ids[16];
    std::snprintf(ids, sizeof ids, "-%04x-%04x", SDL_GameControllerGetVendor(handle),
                  SDL_GameControllerGetProduct(handle));
    // Vendor and product become part of the identifier, so two controllers with one name but
    // different hardware do not match.
    const std::string identifier = SafeIdentifier(hardwareName + ids);

    // A controller plugged in again takes up its old place (and bindings).
    InputDevice* controller = nullptr;
    for (InputDevice* known : ThePlayer.JoystickDevices) {
        // Only a disconnected device can be taken over. With two identical controllers unplugged,
        // the first in the list is matched first, whichever one comes back.
        if (!known->Connected && known->HardwareIdentifier == identifier &&
            std::equal(known->Guid.begin(), known->Guid.end(), guid.data)) {
            controller = known;
            break;
        }
    }
    if (controller == nullptr) {
        // Ids keep counting up until Reset, so a new controller does not share an id with one that
        // is merely unplugged.
        controller = &AddController(ControllerType::Joystick, NextJoystickId++, hardwareName);
        ThePlayer.JoystickDevices.push_back(controller);
    }
    controller->Handle = handle;
    controller->InstanceId = instance;
    controller->HardwareName = hardwareName;
    controller->HardwareIdentifier = identifier;
    std::copy(std::begin(guid.data), std::end(guid.data), controller->Guid.begin());
    controller->Model =
        ControllerModelFor(SDL_GameControllerGetType(handle), SDL_GameControllerGetVendor(handle),
                           SDL_GameControllerGetProduct(handle));
    controller->Name = std::string(ControllerModelName(controller->Model));
    controller->Connected = true;
    // A device taken over starts at rest, whatever it last reported.
    std::fill(controller->Axes.begin(), controller->Axes.end(), 0.0F);
    std::fill(controller->Held.begin(), controller->Held.end(), false);
    GiveDefaults(*controller);
    // Sent last, so a listener sees the device with its name, model and bindings in place.
    ControllerConnected(*controller);
}

// The device stays in the player's list with its maps; only its handle, instance id and state go.
// An unknown instance id is ignored.
void Input::ControllerRemoved(int instanceId) {
    InputDevice* controller = ByInstance(instanceId);
    if (controller == nullptr) {
        return;
    }
    CloseHandle(controller->Handle);
    controller->InstanceId = -1;
    controller->Connected = false;
    // Nothing stays held on a controller that is gone.
    std::fill(controller->Axes.begin(), controller->Axes.end(), 0.0F);
    std::fill(controller->Held.begin(), controller->Held.end(), false);
    std::fill(controller->Pressed.begin(), controller->Pressed.end(), false);
    ControllerDisconnected(*controller);
}

// Only records. Pointer events are queued as samples and offered to the interface in FinishEvents,
// so whether a press belongs to the game is not yet known here.
void Input::HandleEvent(const SDL_Event& event) {
    const Canvas::Screen& screen = Canvas::CurrentScreen();
    switch (event.type) {
    case SDL_KEYDOWN: {
        const KeyCode key = KeyFromSdl(event.key.keysym.sym);
        // Key repeats are dropped, so holding a key down counts as one press.
        if (key != KeyCode::None && event.key.repeat == 0) {
            KeysHeld.insert(key);
            KeysPressed.insert(key);
        }
        break;
    }
    case SDL_KEYUP: {
        const KeyCode key = KeyFromSdl(event.key.keysym.sym);
        if (key != KeyCode::None) {
            // KeysPressed is left alone, so a key tapped and let go within one frame is still seen
            // as pressed.
            KeysHeld.erase(key);
            KeysReleased.insert(key);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        // SDL can also report touches as mouse events; those are skipped, because the finger
        // events below already cover them.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            const Vec2 at{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            // Adds up over the frame, since several motion events may arrive between two calls of
            // BeginFrame.
            MouseMotion += at - MouseAt;
            MouseAt = at;
            Samples.push_back({PointerSample::Kind::Move, PointerEvent::MouseId, at, 0, {}});
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            const int button = MouseButtonIndex(event.button.button);
            const Vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            MouseAt = at;
            if (button >= 0) {
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                MouseDown[static_cast<std::size_t>(button)] = down;
                // MouseDown follows the latest event, while MouseWentDown stays set for the frame,
                // so a quick click is not lost when the release arrives in the same frame.
                if (down) {
                    MouseWentDown[static_cast<std::size_t>(button)] = true;
                }
                Samples.push_back({down ? PointerSample::Kind::Press : PointerSample::Kind::Release,
                                   PointerEvent::MouseId,
                                   at,
                                   button,
                                   {}});
            }
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            // SDL reverses the sign when the system uses flipped scrolling; this turns it back, so
            // the steps mean the same on each setup.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
            const Vec2 steps{event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            Wheel += steps;
            Samples.push_back({PointerSample::Kind::Wheel, PointerEvent::MouseId, MouseAt, 0, steps});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The counterpart of the checks above: a touch that SDL made from the mouse is left to the
        // mouse events.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break;
        }
        // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide
        // becomes 400, in the same units as the mouse.
        const Vec2 at{event.tfinger.x * screen.WindowSize.X, event.tfinger.y * screen.WindowSize.Y};
        const long long finger = static_cast<long long>(event.tfinger.fingerId);
        const int pointer = TouchPointerId(finger);
        auto touch = std::find_if(TouchList.begin(), TouchList.end(),
                                  [finger](const Touch& t) { return t.Id == finger; });
        if (event.type == SDL_FINGERDOWN) {
            // A finger id still in the list, for instance lifted earlier in this frame, reuses its
            // entry, so an id appears once at most.
            if (touch == TouchList.end()) {
                TouchList.push_back({finger, at, {}, Touch::Phase::Began, false});
            } else {
                *touch = Touch{finger, at, {}, Touch::Phase::Began, false};
            }
            Samples.push_back({PointerSample::Kind::Press, pointer, at, MouseElement::Left, {}});
        } else if (touch != TouchList.end()) {
            touch->Delta += at - touch->Position;
            touch->Position = at;
            if (event.type == SDL_FINGERUP) {
                touch->State = Touch::Phase::Ended;
                Samples.push_back({PointerSample::Kind::Release, pointer, at, MouseElement::Left, {}});
            } else {
                // A touch that began this frame stays Began even if it also moved, so the game
                // does not miss its start; the movement is still in Delta.
                if (touch->State != Touch::Phase::Began) {
                    touch->State = Touch::Phase::Moved;
                }
                Samples.push_back({PointerSample::Kind::Move, pointer, at, MouseElement::Left, {}});
            }
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        ControllerAdded(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        ControllerRemoved(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // The range check keeps a button number beyond the known ones from indexing past the
        // arrays.
        if (InputDevice* controller = ByInstance(event.cbutton.which);
            controller != nullptr && event.cbutton.button < PadButton::Count) {
            const auto button = static_cast<std::size_t>(event.cbutton.button);
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            controller->Held[button] = down;
            if (down) {
                controller->Pressed[button] = true;
            }
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (InputDevice* controller = ByInstance(event.caxis.which);
            controller != nullptr && event.caxis.axis < PadAxis::Count) {
            const int axis = event.caxis.axis;
            // SDL's range is -32768 to 32767, so the lowest value comes out just under -1 and the
            // clamp below brings it back. A value of 16384 gives about 0.5.
            float value = static_cast<float>(event.caxis.value) / 32767.0F;
            value = std::clamp(value, -1.0F, 1.0F);
            if (axis == PadAxis::LeftY || axis == PadAxis::RightY) {
                value = -value; // SDL's sticks read down as positive; ours read up
            }
            if (axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger) {
                value = std::max(0.0F, value);
            }
            // The zone applies to each axis alone, after the sign change, so a stick resting
            // slightly off centre reads exactly 0.
            controller->Axes[static_cast<std::size_t>(axis)] = ApplyDeadZone(value, DeadZone);
        }
        break;
    default:
        break;
    }
}

// Plays the frame's samples to the interface in the order they arrived and notes which presses it
// took. FinishEvents and the touch list use those notes to keep such presses from the game.
void Input::RoutePointers() {
    std::vector<PointerSample> samples;
    // The queue is emptied even without a router, so old samples do not pile up and get played
    // later.
    samples.swap(Samples);
    if (Router == nullptr) {
        return;
    }
    for (const PointerSample& sample : samples) {
        const Vec2 at = Canvas::ScreenToCanvas(sample.Position);
        switch (sample.What) {
        case PointerSample::Kind::Press:
            // True means the interface took the press. For the mouse this is noted per button, for
            // a finger on its touch.
            if (Router->Press(sample.PointerId, at, RouterButton(sample.Button))) {
                if (sample.PointerId == PointerEvent::MouseId) {
                    MouseTaken[static_cast<std::size_t>(sample.Button)] = true;
                } else {
                    // Samples carry the router's id, so the finger is found by searching the map
                    // backwards.
                    for (auto& [finger, id] : TouchIds) {
                        if (id != sample.PointerId) {
                            continue;
                        }
                        for (Touch& touch : TouchList) {
                            if (touch.Id == finger) {
                                touch.TakenByInterface = true;
                            }
                        }
                    }
                }
            }
            break;
        case PointerSample::Kind::Move:
            Router->Move(sample.PointerId, at);
            break;
        case PointerSample::Kind::Release:
            Router->Release(sample.PointerId, at);
            break;
        case PointerSample::Kind::Wheel:
            Router->Wheel(at, sample.Steps);
            break;
        case PointerSample::Kind::Cancel:
            Router->Cancel(sample.PointerId);
            break;
        }
    }
    // Fingers that are lifted free their router ids.
    for (const Touch& touch : TouchList) {
        if (touch.State == Touch::Phase::Ended || touch.State == Touch::Phase::Cancelled) {
            TouchIds.erase(touch.Id);
        }
    }
}

// Each stage depends on the one before: routing decides which mouse presses are the game's,
// rebindings may then use up a press, and actions are read from what remains.
void Input::FinishEvents(float unscaledSeconds) {
    RoutePointers();
    // The mouse's movement as axes, for bindings that want it.
    InputDevice& mouse = ThePlayer.Mouse();
    // Moving 10 pixels gives 0.5, and 20 or more gives 1. Y is negated because window coordinates
    // grow downwards while the engine's axes read up.
    mouse.Axes[MouseElement::X] = std::clamp(MouseMotion.X / MouseAxisPixels, -1.0F, 1.0F);
    mouse.Axes[MouseElement::Y] = std::clamp(-MouseMotion.Y / MouseAxisPixels, -1.0F, 1.0F);
    mouse.Axes[MouseElement::Wheel] = std::clamp(Wheel.Y, -1.0F, 1.0F);
    for (std::size_t i = 0; i < MouseDown.size(); ++i) {
        // A press taken by the interface is not the game's.
        const bool held =
            MouseDown[i] && !(MouseTaken[i] || (Router != nullptr && i == MouseElement::Left &&
                                                Router->IsHeldByInterface(PointerEvent::MouseId)));
        mouse.Held[i] = held;
        // Comes from the went-down flag and not from MouseDown, so a click that ended within the
        // frame still counts.
        mouse.Pressed[i] = MouseWentDown[i] && !MouseTaken[i];
    }
    // Rebinding first: the press it takes is used up and acts on nothing else. A copy, because a
    // handler may start or end a rebinding.
    const std::vector<Rebinding*> rebindings = Rebindings;
    for (Rebinding* rebinding : rebindings) {
        // Looks up the pointer in the live list before using it, since an earlier Step may have
        // ended this rebinding. One started during the loop waits for the next frame.
        if (std::find(Rebindings.begin(), Rebindings.end(), rebinding) != Rebindings.end()) {
            rebinding->Step(*this, unscaledSeconds);
        }
    }
    ReadActions();
}

// Either the left or the right key satisfies a modifier. Extra modifiers do not matter: a binding
// with Shift also works while Control is held.
bool Input::ModifiersHeld(ModifierKeys modifiers) const {
    const auto held = [this](KeyCode a, KeyCode b) { return KeysHeld.contains(a) || KeysHeld.contains(b); };
    return (!HasFlag(modifiers, ModifierKeys::Shift) || held(KeyCode::LeftShift, KeyCode::RightShift)) &&
           (!HasFlag(modifiers, ModifierKeys::Control) ||
            held(KeyCode::LeftControl, KeyCode::RightControl)) &&
           (!HasFlag(modifiers, ModifierKeys::Alt) || held(KeyCode::LeftAlt, KeyCode::RightAlt)) &&
           (!HasFlag(modifiers, ModifierKeys::Command) || held(KeyCode::LeftCommand, KeyCode::RightCommand));
}

// Gives one binding's push on its action, from -1 to 1. A disconnected controller gives 0.
// Inversion and range apply to axes only, while the contribution sets the sign for all kinds.
float Input::ElementValue(const InputDevice& controller, const ElementMap& element) const {
    const float sign = element.Pole == Contribution::Positive ? 1.0F : -1.0F;
    if (!controller.Connected) {
        return 0;
    }
    if (controller.Type == ControllerType::Keyboard) {
        return KeysHeld.contains(element.Code) && ModifiersHeld(element.Modifiers) ? sign : 0.0F;
    }
    if (element.Type == ElementType::Button) {
        return controller.ButtonHeld(element.ElementId) ? sign : 0.0F;
    }
    float value = controller.Axis(element.ElementId);
    // Inversion comes before the range, so an inverted Positive binding responds to the negative
    // half of the stick.
    if (element.Invert) {
        value = -value;
    }
    switch (element.Range) {
    case AxisRange::Full:
        return value * sign;
    case AxisRange::Positive:
        return std::max(0.0F, value) * sign;
    case AxisRange::Negative:
        // With a raw value of -0.8, this gives 0.8 for a positive contribution and -0.8 for a
        // negative one; a raw 0.8 gives 0.
        return std::max(0.0F, -value) * sign;
    }
    return 0;
}

// Reports a press event of a key or button, leaving out a consumed key. An axis has no such event
// and gives false; ReadActions finds its press by comparing frames.
bool Input::ElementPressed(const InputDevice& controller, const ElementMap& element) const {
    if (!controller.Connected) {
        return false;
    }
    if (controller.Type == ControllerType::Keyboard) {
        // Modifiers are checked as they stand at the end of the frame's events, so it does not
        // matter whether the modifier or the key arrived first.
        return KeysPressed.contains(element.Code) && !KeysConsumed.contains(element.Code) &&
               ModifiersHeld(element.Modifiers);
    }
    return element.Type == ElementType::Button && controller.ButtonPressed(element.ElementId);
}

// Combines the bindings of all devices into one state per configured action. Disconnected
// controllers may stay in the list, since they add 0.
void Input::ReadActions() {
    std::vector<const InputDevice*> controllers{&ThePlayer.Keyboard(), &ThePlayer.Mouse()};
    for (const InputDevice* joystick : ThePlayer.JoystickDevices) {
        controllers.push_back(joystick);
    }
    for (const ActionInfo& action : Config.Actions) {
        // Creates the state on the first read; until then the player's queries report the action
        // as idle.
        Player::ActionState& state = ThePlayer.Actions[action.Id];
        float value = 0;
        bool held = false;
        bool heldByAxis = false;
        bool pressedByEvent = false;
        for (const InputDevice* controller : controllers) {
            for (const ElementMap* element : ThePlayer.ElementMapsForAction(*controller, action.Id)) {
                const float part = ElementValue(*controller, *element);
                value += part;
                // Tested per binding and not on the sum. With the two keys of an axis held
                // together, the parts 1 and -1 give a value of 0, yet the action is held.
                const bool pushed = std::abs(part) >= ButtonThreshold;
                held = held || pushed;
                // A keyboard binding is left out even if its type says Axis, because keys press
                // through their events.
                const bool axis =
                    controller->Type != ControllerType::Keyboard && element->Type == ElementType::Axis;
                heldByAxis = heldByAxis || (axis && pushed);
                pressedByEvent = pressedByEvent || ElementPressed(*controller, *element);
            }
        }
        // Two devices pushing the same way add up to 2, which must not move anything faster than
        // one.
        state.Value = std::clamp(value, -1.0F, 1.0F);
        state.Held = held;
        // Keys and buttons press by their events (a press and release inside one frame still counts,
        // a press taken by the interface or a rebinding does not); an axis presses by crossing.
        state.Pressed = state.Pressed || pressedByEvent || (heldByAxis && !state.WasHeld);
        // A tap within one frame sets Pressed and Released together, though WasHeld was false
        // throughout.
        state.Released = !held && (state.WasHeld || pressedByEvent);
    }
}

bool Input::KeyHeld(KeyCode key) const {
    return KeysHeld.contains(key);
}

bool Input::KeyPressed(KeyCode key) const {
    return KeysPressed.contains(key) && !KeysConsumed.contains(key);
}

bool Input::KeyReleased(KeyCode key) const {
    return KeysReleased.contains(key);
}

// The key is marked even if it was not pressed, which hides it from KeyPressed and from bindings
// until BeginFrame. KeyHeld is not affected.
bool Input::ConsumeKeyPress(KeyCode key) {
    const bool pressed = KeyPressed(key);
    KeysConsumed.insert(key);
    return pressed;
}

// Reads the mouse device, so a button held on the interface counts as not held. MouseButtonDown
// below gives the raw state, whoever took the press.
bool Input::MouseHeld(int button) const {
    return button >= 0 && button < MouseElement::ButtonCount && ThePlayer.Mouse().ButtonHeld(button);
}

bool Input::MouseButtonDown(int button) const {
    return button >= 0 && button < MouseElement::ButtonCount && MouseDown[static_cast<std::size_t>(button)];
}

bool Input::MousePressed(int button) const {
    return button >= 0 && button < MouseElement::ButtonCount && ThePlayer.Mouse().ButtonPressed(button);
}

// Clears the flag on the device itself, so mouse bindings read later in the frame do not see the
// press either. The button still counts as held.
bool Input::ConsumeMousePress(int button) {
    const bool pressed = MousePressed(button);
    if (pressed) {
        ThePlayer.Mouse().Pressed[static_cast<std::size_t>(button)] = false;
    }
    return pressed;
}

} // namespace Brindlemoor::Engine
