#pragma once
// Interactive rebinding: waits for the player to press one element of a controller and binds it to an
// action in place of an old binding.
//
// Whatever is held when the rebinding starts (the press that started it) is ignored until it has been
// let go, and nothing from the frame it started in counts. After the time-out it gives up and the
// old binding stays. Each outcome raises its own event, then Stopped.
//
//     auto rebinding = std::make_unique<Rebinding>();
//     rebinding->Mapped.Connect([](const ElementMap& now) { Save(); });
//     rebinding->Start({.Device = &player.Keyboard(), .ActionId = 0, .ReplaceId = old.Id,
//                       .ActionRange = AxisRange::Positive});

#include "engine/input/Input.h"

#include <string>
#include <utility>
#include <vector>

namespace Brindlemoor::Engine {

struct RebindRequest {
    InputDevice* Device = nullptr;
    int CategoryId = 0;
    int LayoutId = 0;
    int ActionId = 0;
    // The binding to replace; 0 adds a new one.
    int ReplaceId = 0;
    // The part of the action to bind: the whole of it, or one half of a two-way axis.
    AxisRange ActionRange = AxisRange::Full;
};

class Rebinding {
public:
    explicit Rebinding(Input& input = Input::Instance());
    ~Rebinding();
    Rebinding(const Rebinding&) = delete;
    Rebinding& operator=(const Rebinding&) = delete;

    // Seconds of unscaled time to wait.
    float TimeOut = 5;
    // How far an axis must move to count, and how far back it must come to count again.
    float AxisThreshold = 0.7F;
    float AxisRelease = 0.3F;

    Event<const ElementMap&> Mapped;
    Event<> Cancelled;
    Event<const std::string&> Failed;
    Event<> TimedOut;
    Event<> Stopped;

    // Begins listening; false (with Failed and Stopped raised) when the device is missing or gone,
    // or the player has no map for it.
    bool Start(const RebindRequest& request);
    void Cancel();
    // Ends without an outcome of its own (only Stopped).
    void Stop();
    [[nodiscard]] bool IsListening() const { return Listening; }

private:
    friend class Input;
    void Step(Input& input, float unscaledSeconds);
    void Finish(Event<>* outcome);
    [[nodiscard]] bool IsIgnored(ElementType type, int id) const;
    void Bind(ElementMap element);

    Input* Owner;
    RebindRequest Request;
    bool Listening = false;
    float Waited = 0;
    long long StartFrame = 0;
    // Held when it started; ignored until let go.
    std::vector<std::pair<ElementType, int>> Ignored;
};

} // namespace Brindlemoor::Engine
