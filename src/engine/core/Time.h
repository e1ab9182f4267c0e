#pragma once
// The engine's clocks: scaled game time (which stops at time scale 0), unscaled real time, and the
// fixed step. A long frame counts as at most 0.1 s.

namespace Brindlemoor::Engine {

struct FrameTime {
    float Delta = 0;         // scaled
    float UnscaledDelta = 0; // real, capped
    double Time = 0;         // scaled, since start
    double UnscaledTime = 0; // real, since start
    long long FrameCount = 0;
};

class GameClock {
public:
    static GameClock& Instance();

    static constexpr float MaximumDelta = 0.1F;
    static constexpr float FixedDelta = 0.02F;

    // Advances by one frame of `realSeconds` (capped) and returns the new frame's times.
    const FrameTime& Advance(float realSeconds);
    void Reset();

    [[nodiscard]] const FrameTime& Now() const { return Current; }
    [[nodiscard]] float TimeScale() const { return Scale; }
    void SetTimeScale(float scale) { Scale = scale < 0 ? 0 : scale; }

private:
    FrameTime Current;
    float Scale = 1;
};

} // namespace Brindlemoor::Engine
