#pragma once
// Sound for the bake: levelling, fades, WAV reading and Ogg Vorbis encoding.

#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Bake {

// Interleaved samples in [-1, 1].
struct Sound {
    int Channels = 1;
    int Rate = 44100;
    std::vector<float> Samples;
    [[nodiscard]] std::size_t Frames() const { return Samples.size() / static_cast<std::size_t>(Channels); }
};

// The largest absolute sample.
[[nodiscard]] float Peak(const Sound& sound);
// Loudness as RMS over the 10 ms windows within 20 dB of the loudest one, so that silence around a
// short sound does not count.
[[nodiscard]] double Loudness(const Sound& sound);
// Scales the sound to `targetRms`, but never so far that a sample passes `peakLimit`.
void Level(Sound& sound, double targetRms, double peakLimit);
// Raised-cosine fades over the first and last `seconds`.
void FadeEnds(Sound& sound, double fadeIn, double fadeOut);

// Reads a 16-bit PCM or 32-bit float WAV file's bytes.
[[nodiscard]] Sound ReadWav(std::string_view bytes);
// Encodes as Ogg Vorbis at the given quality (0 to 1).
[[nodiscard]] std::string EncodeOgg(const Sound& sound, float quality);
// Decodes Ogg Vorbis (used by the tests to check what was baked).
[[nodiscard]] Sound DecodeOgg(const std::string& bytes);

} // namespace Brindlemoor::Bake
