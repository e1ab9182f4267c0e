#include "combat_view/hud/FlashingTextGameObject.h"

#include "engine/ui/Text.h"

namespace Brindlemoor::GameObjects {

void FlashingTextGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (Text == nullptr) {
        Text = GetNode().Get<Engine::Text>();
    }
}

void FlashingTextGameObject::Show(bool shown) {
    if (Text != nullptr) {
        Text->SetEnabled(shown);
    }
}

void FlashingTextGameObject::Flash(float duration, int count) {
    if (Flashing) {
        return;
    }
    Flashing = true;
    Duration = duration;
    Countdown = duration;
    HidesLeft = count;
    Show(true);
}

void FlashingTextGameObject::OnFrame(const Engine::FrameTime& time) {
    if (!Flashing) {
        return;
    }
    // Notices blink on while the game is paused by a panel.
    Countdown -= time.UnscaledDelta;
    while (Flashing && Countdown <= 0) {
        Countdown += Duration;
        const bool shown = Text != nullptr && Text->IsEnabled();
        // It stays hidden for one last interval before the blinking counts as done.
        if (!shown && HidesLeft <= 0) {
            Flashing = false;
            FlashingFinished(*this);
            break;
        }
        Show(!shown);
        if (shown) {
            --HidesLeft;
        }
    }
}

} // namespace Brindlemoor::GameObjects
