/*
 * Works from times the caller passes in: BeginFrame stores the start that WaitBefore counts from.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace Brindlemoor::Engine {

double FramePacer::WaitBefore(double now, bool hidden) const {
    if (LastStart < 0) {
        return 0;
    }
    // Begun at 10.00 and asked at 10.01, about 0.0067 seconds remain, or 0.09 when hidden.
    return std::max(0.0, LastStart + (hidden ? ShortestHiddenFrame : ShortestFrame) - now);
}

float FramePacer::BeginFrame(double now) {
    const double elapsed = LastStart < 0 ? ShortestFrame : std::max(0.0, now - LastStart);
    LastStart = now;
    return static_cast<float>(elapsed);
}

} // namespace Brindlemoor::Engine
