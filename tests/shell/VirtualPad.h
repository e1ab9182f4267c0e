#pragma once
// A game controller made by SDL for a test: plugged in, pressed and pushed through SDL's own events,
// as a real one would be.
//
//     VirtualPad pad(game, VirtualPad::DualShock4);
//     pad.Press(SDL_CONTROLLER_BUTTON_A);
//     pad.Push(SDL_CONTROLLER_AXIS_LEFTY, 1);   // down, in SDL's sense
//     pad.Unplug();

#include "support/harness/Harness.h"

#include <SDL.h>

#include <cstdint>

namespace Brindlemoor::Testing {

class VirtualPad {
public:
    struct Model {
        std::uint16_t Vendor;
        std::uint16_t Product;
        const char* Name;
    };
    static constexpr Model Xbox360{0x045e, 0x028e, "Test Xbox 360 pad"};
    static constexpr Model DualShock4{0x054c, 0x09cc, "Test DualShock 4 pad"};
    static constexpr Model XboxOne{0x045e, 0x02ea, "Test Xbox One pad"};
    static constexpr Model DualShock3{0x054c, 0x0268, "Test DualShock 3 pad"};
    static constexpr Model Steam{0x28de, 0x1142, "Test Steam pad"};
    static constexpr Model Unknown{0, 0, "Test pad"};

    explicit VirtualPad(Harness& game, Model model = Xbox360) : Game(game) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = model.Vendor;
        desc.product_id = model.Product;
        desc.name = model.Name;
        Index = SDL_JoystickAttachVirtualEx(&desc);
        Joystick = Index < 0 ? nullptr : SDL_JoystickOpen(Index);
        Game.Step(2);
    }
    ~VirtualPad() { Unplug(); }
    // Whether SDL made it (SDL_GetError says why not).
    [[nodiscard]] bool IsPlugged() const { return Joystick != nullptr; }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void Hold(SDL_GameControllerButton button, bool down) {
        if (Joystick == nullptr) {
            return;
        }
        SDL_JoystickSetVirtualButton(Joystick, button, down ? 1 : 0);
        Game.Step();
    }
    // Down, a frame, up, a frame.
    void Press(SDL_GameControllerButton button) {
        Hold(button, true);
        Hold(button, false);
    }
    // -1..1; SDL's sticks read down as positive.
    void Push(SDL_GameControllerAxis axis, float value) {
        if (Joystick == nullptr) {
            return;
        }
        SDL_JoystickSetVirtualAxis(Joystick, axis, static_cast<Sint16>(value * 32767));
        Game.Step();
    }
    // A push of the left stick that lets go again.
    void Flick(SDL_GameControllerAxis axis, float value) {
        Push(axis, value);
        Push(axis, 0);
    }
    void Unplug() {
        if (Joystick != nullptr) {
            SDL_JoystickClose(Joystick);
            Joystick = nullptr;
            SDL_JoystickDetachVirtual(Index);
            Game.Step(2);
        }
    }

private:
    Harness& Game;
    int Index = -1;
    SDL_Joystick* Joystick = nullptr;
};

} // namespace Brindlemoor::Testing
