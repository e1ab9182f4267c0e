#pragma once
// Keeps the main loop at no more than 60 frames a second and measures each frame's real length.

namespace Brindlemoor::Engine {

class FramePacer {
public:
    static constexpr double ShortestFrame = 1.0 / 60.0;

    // Seconds still to wait at `now` before the next frame may start.
    [[nodiscard]] double WaitBefore(double now) const;
    // Starts a frame at `now`; returns the real seconds since the last one began (the first frame
    // counts as one shortest frame).
    float BeginFrame(double now);

private:
    double LastStart = -1;
};

} // namespace Brindlemoor::Engine
