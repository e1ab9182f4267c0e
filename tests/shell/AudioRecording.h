#pragma once
// The game's sound as the speakers would get it: SDL's disk driver writes the mixed output to a raw
// file, which is read back and measured.

#include "engine/audio/Audio.h"
#include "support/harness/Harness.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Brindlemoor::Testing {

// Sends the game's sound into a raw file (16-bit stereo at 44.1 kHz, as the engine opens the device)
// for as long as it lives. The driver writes one buffer every few milliseconds, faster than real time;
// Run steps the game in step with it.
class DiskRecording {
public:
    static constexpr int Rate = 44100;
    static constexpr int BufferFrames = 1024;
    static constexpr int DelayMilliseconds = 4;
    // Seconds of sound the driver writes per second of wall time.
    static constexpr double Speed = BufferFrames * 1000.0 / Rate / DelayMilliseconds;

    explicit DiskRecording(std::filesystem::path file) : File(std::move(file)) {
        auto& audio = Engine::Audio::Instance();
        audio.Shutdown();
        // The platform opened the sound system with the tests' silent driver; open it again on disk.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", File.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", std::to_string(DelayMilliseconds).c_str(), 1);
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        audio.UseDevice(true);
        Opened = audio.HasDevice();
    }
    ~DiskRecording() {
        Engine::Audio::Instance().Shutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    DiskRecording(const DiskRecording&) = delete;
    DiskRecording& operator=(const DiskRecording&) = delete;

    [[nodiscard]] bool IsOpen() const { return Opened; }

    // Steps the game through `seconds` of game time, paced to the driver.
    void Run(Harness& game, double seconds, const std::function<void()>& everyFrame = {}) {
        const auto frame = std::chrono::duration<double>(game.Settings().FrameSeconds / Speed);
        auto next = std::chrono::steady_clock::now();
        for (double done = 0; done < seconds; done += game.Settings().FrameSeconds) {
            game.Step();
            if (everyFrame) {
                everyFrame();
            }
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
    }

    // The frames written so far: where the next stretch of the recording begins (to within the file's
    // buffer, some milliseconds).
    [[nodiscard]] std::size_t Mark() const {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(File, error);
        return error ? 0 : static_cast<std::size_t>(bytes / 4);
    }

    // Stops the device and reads what it wrote, mixed down to mono.
    std::vector<float> Finish() {
        Engine::Audio::Instance().Shutdown();
        std::ifstream in(File, std::ios::binary);
        std::vector<float> mono;
        std::int16_t frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            mono.push_back((frame[0] + frame[1]) / 65536.0F);
        }
        return mono;
    }

private:
    std::filesystem::path File;
    bool Opened = false;
};

struct Measure {
    double Seconds = 0;
    // Loudness in dB below full scale; -200 for digital silence.
    double Loudness = -200;
    float Peak = 0;
};

// Frames `from` to `to` of a recording; all of it by default.
inline Measure Measured(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, samples.size());
    from = std::min(from, to);
    Measure measure{.Seconds = double(to - from) / DiskRecording::Rate};
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += double(samples[i]) * samples[i];
        measure.Peak = std::max(measure.Peak, std::abs(samples[i]));
    }
    const double rms = to == from ? 0 : std::sqrt(sum / double(to - from));
    measure.Loudness = rms > 0 ? 20 * std::log10(rms) : -200;
    return measure;
}

} // namespace Brindlemoor::Testing
