#pragma once
// Keeps the main loop at no more than 60 frames a second (ten while the window cannot be seen, which
// keeps the game's clock running at its longest step while it costs almost nothing) and measures each
// frame's real length.

namespace Brindlemoor::Engine {

class FramePacer {
public:
    static constexpr double ShortestFrame = 1.0 / 60.0;
    static constexpr double ShortestHiddenFrame = 0.1;

    // Seconds still to wait at `now` before the next frame may start.
    [[nodiscard]] double WaitBefore(double now, bool hidden = false) const;
    // Starts a frame at `now`; returns the real seconds since the last one began (the first frame
    // counts as one shortest frame).
    float BeginFrame(double now);

private:
    double LastStart = -1;
};

} // namespace Brindlemoor::Engine
