/*
 * Advances one process-wide clock per frame, adding the capped delta to real time and its scaled
 * part to game time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Brindlemoor::Engine {

GameClock& GameClock::Instance() {
    static GameClock clock;
    return clock;
}

const FrameTime& GameClock::Advance(float realSeconds) {
    // Negative input counts as 0, so no frame moves the clock backwards.
    const float unscaled = std::clamp(realSeconds, 0.0F, MaximumDelta);
    Current.UnscaledDelta = unscaled;
    Current.Delta = unscaled * Scale;
    Current.UnscaledTime += unscaled;
    Current.Time += Current.Delta;
    ++Current.FrameCount;
    return Current;
}

void GameClock::Reset() {
    Current = {};
    Scale = 1;
}

} // namespace Brindlemoor::Engine
