#pragma once
// The option records of the shared settings, saved by value.

namespace Brindlemoor::Simulation {

struct SoundOptions {
    // 0 to 1.
    float SoundVolume = 1.0F;
    float MusicVolume = 1.0F;
};

struct VideoOptions {
    bool IsFullScreen = false;
};

// The bindings live in the binding store, not here.
struct InputOptions {};

struct GameplayOptions {};

} // namespace Brindlemoor::Simulation
