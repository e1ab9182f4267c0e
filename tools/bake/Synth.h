#pragma once
// The sound-effect synthesiser: recipes of oscillator and noise layers with envelopes, swept and
// formant filters, rendered with a clip's parameters (pitch, speed, roughness, level).

#include "bake/Audio.h"
#include "bake/Xml.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor::Bake {

enum class Wave { Sine, Square, Saw, Triangle, WhiteNoise, PinkNoise, BrownNoise };
enum class FilterType { LowPass, HighPass, BandPass };

struct Envelope {
    double Attack = 0.005, Decay = 0, Sustain = 1, Release = 0.01;
};

struct FilterSpec {
    FilterType Type = FilterType::LowPass;
    double Cutoff = 1000, CutoffEnd = 1000, Q = 0.707;
};

struct FormantSpec {
    char Vowel = 'a', VowelEnd = 'a';
    double Gain = 1;
};

struct LayerSpec {
    Wave Shape = Wave::Sine;
    double Frequency = 440, FrequencyEnd = 440, Duty = 0.5, Gain = 1, Start = 0, Roughness = 0;
    std::optional<double> Length;
    Envelope Amplitude;
    std::vector<FilterSpec> Filters;
    std::optional<FormantSpec> Formant;
    double VibratoRate = 0, VibratoDepth = 0;
};

struct Recipe {
    std::string Id;
    double Length = 0.2;
    int Repeat = 1;
    double Every = 0;
    std::vector<LayerSpec> Layers;
};

struct ClipParameters {
    double Pitch = 1, Speed = 1, Roughness = 0, Level = 0;
    std::uint64_t Seed = 1;
};

// The loudness every clip is levelled to before its own level offset, and the ceiling of its peaks.
inline constexpr double StandardRms = 0.158; // -16 dBFS
inline constexpr double PeakCeiling = 0.891; // -1 dBFS
inline constexpr int EffectRate = 44100;

// Reads a <recipe> element, rejecting unknown attributes and elements.
[[nodiscard]] Recipe ReadRecipe(const XmlSource& source, pugi::xml_node node);
// Renders a recipe: mixed, levelled, with quiet ends.
[[nodiscard]] Sound Render(const Recipe& recipe, const ClipParameters& parameters);

} // namespace Brindlemoor::Bake
