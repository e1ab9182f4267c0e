#pragma once
// A text that blinks a given number of times and then stays hidden, telling its listeners when it is
// done.

#include "shell/objects/BaseGameObject.h"
#include "support/Events.h"

namespace Brindlemoor::Engine {
class Text;
}

namespace Brindlemoor::GameObjects {

class FlashingTextGameObject : public BaseGameObject {
public:
    Engine::Text* Text = nullptr;
    Event<FlashingTextGameObject&> FlashingFinished;

    // Shows the text, then toggles it every `duration` seconds until it has been hidden `count` times.
    // Ignored while a blinking is under way.
    void Flash(float duration, int count);
    [[nodiscard]] bool IsFlashing() const { return Flashing; }

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void Show(bool shown);
    bool Flashing = false;
    float Duration = 0;
    float Countdown = 0;
    int HidesLeft = 0;
};

} // namespace Brindlemoor::GameObjects
