/*
 * Turns a recipe element into checked layer specifications and renders those into one mono run of
 * samples. ReadRecipe validates the XML and fills in defaults through the small range-checking
 * readers, so RenderLayer can divide by frequencies, cutoffs and Q without testing them again.
 * Render places each layer of each repetition at its own offset, and RenderLayer adds it to the
 * shared sample buffer. One Random, seeded from the clip, is passed through all layers, so the
 * order in which they are rendered is part of the result. Offset removal, levelling and end fades
 * then run on the finished mix, in that order.
 */
#include "bake/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Brindlemoor::Bake {

namespace {

constexpr double Tau = 2 * std::numbers::pi;

// Written as a negated comparison so that NaN is refused along with zero and negative values. The
// fallback passes through the same test, so a default must itself be above 0.
double Positive(const XmlSource& source, pugi::xml_node node, const char* name, double fallback) {
    const double value = source.Number(node, name, fallback);
    if (!(value > 0)) {
        throw source.Error(node, std::string("'") + name + "' must be above 0");
    }
    return value;
}

double NonNegative(const XmlSource& source, pugi::xml_node node, const char* name, double fallback) {
    const double value = source.Number(node, name, fallback);
    if (value < 0) {
        throw source.Error(node, std::string("'") + name + "' must not be negative");
    }
    return value;
}

double Fraction(const XmlSource& source, pugi::xml_node node, const char* name, double fallback) {
    const double value = source.Number(node, name, fallback);
    if (value < 0 || value > 1) {
        throw source.Error(node, std::string("'") + name + "' must be between 0 and 1");
    }
    return value;
}

// Returns the fallback only when the attribute is absent. One that is present but empty has size 0
// and is an error.
char ReadVowel(const XmlSource& source, pugi::xml_node node, const char* name, char fallback) {
    std::string_view text = node.attribute(name).value();
    if (!node.attribute(name)) {
        return fallback;
    }
    if (text.size() != 1 || std::string_view("aeiou").find(text[0]) == std::string_view::npos) {
        throw source.Error(node, std::string("'") + name + "' must be one of a, e, i, o, u");
    }
    return text[0];
}

// Any element other than <tone> is read as noise here, so the caller must let only the two known
// names through, as ReadRecipe does. Attributes are read before children, and the order of
// <filter> children is kept because they run in series.
LayerSpec ReadLayer(const XmlSource& source, pugi::xml_node node) {
    LayerSpec layer;
    const std::string_view kind = node.name();
    if (kind == "tone") {
        source.Allow(node, {"wave", "freq", "freq-end", "duty", "gain", "start", "length", "roughness"});
        const std::string_view wave = node.attribute("wave").value();
        if (wave == "sine") {
            layer.Shape = Wave::Sine;
        } else if (wave == "square") {
            layer.Shape = Wave::Square;
        } else if (wave == "saw") {
            layer.Shape = Wave::Saw;
        } else if (wave == "triangle") {
            layer.Shape = Wave::Triangle;
        } else {
            throw source.Error(node, "wave must be sine, square, saw or triangle");
        }
        layer.Frequency = Positive(source, node, "freq", 0);
        // Without 'freq-end' the end equals the start, which makes the sweep factor in RenderLayer
        // exactly 1.
        layer.FrequencyEnd = Positive(source, node, "freq-end", layer.Frequency);
        layer.Duty = source.Number(node, "duty", 0.5);
        // Both limits are excluded: at 0 or 1 a square wave would stay on one level and have no
        // edges to correct.
        if (!(layer.Duty > 0 && layer.Duty < 1)) {
            throw source.Error(node, "'duty' must be between 0 and 1");
        }
        if (!node.attribute("freq")) {
            throw source.Error(node, "<tone> needs 'freq'");
        }
    } else {
        source.Allow(node, {"colour", "gain", "start", "length", "roughness"});
        const std::string_view colour = node.attribute("colour").value();
        // A missing colour reads as empty text, so plain <noise> is white.
        if (colour.empty() || colour == "white") {
            layer.Shape = Wave::WhiteNoise;
        } else if (colour == "pink") {
            layer.Shape = Wave::PinkNoise;
        } else if (colour == "brown") {
            layer.Shape = Wave::BrownNoise;
        } else {
            throw source.Error(node, "colour must be white, pink or brown");
        }
    }
    layer.Gain = NonNegative(source, node, "gain", 1);
    layer.Start = NonNegative(source, node, "start", 0);
    // Length stays unset when the attribute is absent. RenderLayer then takes what is left of the
    // recipe after the layer's start: a recipe of 0.5 s and a start of 0.2 s give 0.3 s.
    if (node.attribute("length")) {
        layer.Length = Positive(source, node, "length", 1);
    }
    layer.Roughness = Fraction(source, node, "roughness", 0);

    bool haveEnvelope = false;
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view name = child.name();
        if (name == "envelope") {
            if (haveEnvelope) {
                throw source.Error(child, "a layer has one <envelope>");
            }
            haveEnvelope = true;
            source.Allow(child, {"attack", "decay", "sustain", "release"});
            // The values follow the field order of Envelope. Sustain is a level from 0 to 1, the
            // other three are times in seconds.
            layer.Amplitude = {NonNegative(source, child, "attack", 0.005),
                               NonNegative(source, child, "decay", 0), Fraction(source, child, "sustain", 1),
                               NonNegative(source, child, "release", 0.01)};
        } else if (name == "filter") {
            source.Allow(child, {"type", "cutoff", "cutoff-end", "q"});
            FilterSpec filter;
            const std::string_view type = child.attribute("type").value();
            if (type == "lowpass") {
                filter.Type = FilterType::LowPass;
            } else if (type == "highpass") {
                filter.Type = FilterType::HighPass;
            } else if (type == "bandpass") {
                filter.Type = FilterType::BandPass;
            } else {
                throw source.Error(child, "type must be lowpass, highpass or bandpass");
            }
            if (!child.attribute("cutoff")) {
                throw source.Error(child, "<filter> needs 'cutoff'");
            }
            filter.Cutoff = Positive(source, child, "cutoff", 1000);
            // The default is the cutoff just read, so it has to be read after it; a filter without
            // 'cutoff-end' stands still.
            filter.CutoffEnd = Positive(source, child, "cutoff-end", filter.Cutoff);
            filter.Q = Positive(source, child, "q", 0.707);
            layer.Filters.push_back(filter);
        } else if (name == "formant") {
            if (layer.Formant) {
                throw source.Error(child, "a layer has one <formant>");
            }
            source.Allow(child, {"vowel", "vowel-end", "gain"});
            if (!child.attribute("vowel")) {
                throw source.Error(child, "<formant> needs 'vowel'");
            }
            FormantSpec formant;
            formant.Vowel = ReadVowel(source, child, "vowel", 'a');
            // With no 'vowel-end' both ends name the same vowel and the formants do not move.
            formant.VowelEnd = ReadVowel(source, child, "vowel-end", formant.Vowel);
            formant.Gain = NonNegative(source, child, "gain", 1);
            layer.Formant = formant;
        } else if (name == "vibrato") {
            source.Allow(child, {"rate", "depth"});
            // The bare element already switches vibrato on, with these defaults. Without it the
            // depth remains 0 and RenderLayer skips the modulation.
            layer.VibratoRate = Positive(source, child, "rate", 5);
            layer.VibratoDepth = Fraction(source, child, "depth", 0.02);
        } else {
            throw source.Error(child, "unknown element <" + std::string(name) + "> in a layer");
        }
    }
    return layer;
}

// Deterministic noise for one clip.
class Random {
public:
    explicit Random(std::uint64_t seed) : State(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    // A xorshift step: the same seed gives the same sequence. The top 53 bits fill a double
    // exactly; dividing by 2^52 gives [0, 2), and subtracting 1 centres it.
    double Next() { // in [-1, 1)
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return double(State >> 11) / double(1ull << 52) - 1.0;
    }

private:
    std::uint64_t State;
};

// A state-variable filter (trapezoidal), stable under fast sweeps.
class Svf {
public:
    // Call once for each sample, in order, with one object per filter and layer, since Ic1 and Ic2
    // carry the signal's past from call to call. One update yields the band (v1) and low (v2)
    // outputs together; the high output is what remains of the input.
    double Step(double input, double cutoff, double q, FilterType type) {
        // Sweeps move a cutoff by a tiny fraction a sample: the tangent is refreshed only when it has
        // moved by a thousandth.
        if (std::abs(cutoff - LastCutoff) > 1e-3 * LastCutoff) {
            LastCutoff = cutoff;
            // The clamp keeps the angle well below pi/2, where the tangent runs off to infinity.
            // At 44100 Hz the upper limit is 19845 Hz, so a higher cutoff, for instance after a
            // pitch rise, acts as 19845.
            G = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, 0.45 * EffectRate) / EffectRate);
        }
        const double g = G;
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - Ic2;
        const double v1 = a1 * Ic1 + a2 * v3;
        const double v2 = Ic2 + a2 * Ic1 + a3 * v3;
        Ic1 = 2 * v1 - Ic1;
        Ic2 = 2 * v2 - Ic2;
        switch (type) {
        case FilterType::LowPass:
            return v2;
        case FilterType::HighPass:
            return input - k * v1 - v2;
        case FilterType::BandPass:
            return k * v1; // unity gain at the centre
        }
        return v2;
    }

private:
    double Ic1 = 0, Ic2 = 0;
    // The negative start makes the first Step pass the refresh test whatever its cutoff, so G is
    // computed before it is used.
    double LastCutoff = -1, G = 0;
};

// Centre frequencies in Hz of three resonances, with the gain of each relative to the first.
struct Vowel {
    std::array<double, 3> Frequencies;
    std::array<double, 3> Gains;
};

// Here 'a' is the default case. RenderLayer also asks for it when a layer has no formant, and then
// leaves the result unused.
Vowel VowelOf(char vowel) {
    switch (vowel) {
    case 'e':
        return {{400, 1700, 2600}, {1, 0.35, 0.2}};
    case 'i':
        return {{280, 2250, 2900}, {1, 0.3, 0.2}};
    case 'o':
        return {{450, 800, 2830}, {1, 0.6, 0.1}};
    case 'u':
        return {{325, 700, 2530}, {1, 0.3, 0.08}};
    default:
        return {{800, 1150, 2900}, {1, 0.5, 0.25}};
    }
}

// The discontinuity correction that keeps square and saw waves from aliasing.
double PolyBlep(double phase, double step) {
    // Both phase and step are in cycles, and only the samples within one step of the wrap are
    // changed. At phase 0 the result is -1, so a saw gives 2 * 0 - 1 + 1 = 0, the middle of its
    // jump. The two ranges stay apart as long as step is below 0.5.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// Adds one layer to `out` from sample `offset` on. Speed divides every duration, while pitch
// multiplies tone frequencies, filter cutoffs and formant centres, so either can change without
// the other. Each sample goes from source through filters and formants to the envelope, and all
// running state is local, so every repetition starts afresh except for the shared `random`.
void RenderLayer(const LayerSpec& layer, double recipeLength, const ClipParameters& parameters,
                 Random& random, std::vector<float>& out, std::size_t offset) {
    const double speed = parameters.Speed;
    const double length = layer.Length.value_or(std::max(0.0, recipeLength - layer.Start)) / speed;
    const std::size_t count = static_cast<std::size_t>(length * EffectRate);
    // A layer that starts at or after the recipe's end, or is shorter than one sample, adds
    // nothing. Leaving here also keeps count from being zero in the divisions below.
    if (count == 0) {
        return;
    }
    // The release is held to the layer's length so that its ramp starts from full level. With a
    // length of 0.1 s and a release of 0.4 s the first sample would otherwise be scaled to a
    // quarter.
    const Envelope envelope{layer.Amplitude.Attack / speed, layer.Amplitude.Decay / speed,
                            layer.Amplitude.Sustain, std::min(layer.Amplitude.Release / speed, length)};
    const double roughness = std::clamp(layer.Roughness + parameters.Roughness, 0.0, 1.0);
    const bool tone = layer.Shape == Wave::Sine || layer.Shape == Wave::Square || layer.Shape == Wave::Saw ||
                      layer.Shape == Wave::Triangle;
    double frequency = layer.Frequency * parameters.Pitch;
    // A constant factor for each sample gives a sweep even in musical intervals: from 400 to 800
    // Hz the halfway point is about 566 Hz, not 600. The cutoffs below sweep the same way.
    const double sweep = std::pow(layer.FrequencyEnd / layer.Frequency, 1.0 / double(count));
    std::vector<Svf> filters(layer.Filters.size());
    std::vector<double> cutoffs, cutoffSweeps;
    for (const auto& filter : layer.Filters) {
        cutoffs.push_back(filter.Cutoff * parameters.Pitch);
        cutoffSweeps.push_back(std::pow(filter.CutoffEnd / filter.Cutoff, 1.0 / double(count)));
    }
    std::array<Svf, 3> formants;
    const Vowel from = VowelOf(layer.Formant ? layer.Formant->Vowel : 'a');
    const Vowel to = VowelOf(layer.Formant ? layer.Formant->VowelEnd : 'a');

    double phase = 0, triangle = 0, pink[3] = {0, 0, 0}, brown = 0;
    double jitterPitch = 0, jitterLoud = 0, targetPitch = 0, targetLoud = 0;
    // New jitter targets come every 176 samples, about 4 ms.
    const std::size_t jitterEvery = EffectRate / 250;
    // The buffer only grows, and new samples are zero, so layers may overlap or arrive in any
    // order of offset.
    if (out.size() < offset + count) {
        out.resize(offset + count, 0.0f);
    }
    for (std::size_t n = 0; n < count; ++n) {
        const double t = double(n) / EffectRate;
        const double progress = double(n) / double(count);
        // At roughness 0 nothing is drawn, so a smooth tone leaves the random sequence untouched
        // for the layers after it.
        if (roughness > 0 && n % jitterEvery == 0) {
            targetPitch = random.Next();
            targetLoud = random.Next();
        }
        // Moves 5 percent of the remaining way each sample, because jumping straight to a new
        // target would click.
        jitterPitch += (targetPitch - jitterPitch) * 0.05;
        jitterLoud += (targetLoud - jitterLoud) * 0.05;

        double sample = 0;
        if (tone) {
            // At full roughness the pitch strays by up to 6 percent. The change goes into a copy,
            // as vibrato does, so that `frequency` carries the sweep alone and the deviations do
            // not pile up.
            double f = frequency * (1 + roughness * 0.06 * jitterPitch);
            if (layer.VibratoDepth > 0) {
                // The rate is scaled by speed to keep the number of swings: 5 Hz over 1 s becomes
                // 10 Hz over 0.5 s at speed 2.
                f *= 1 + layer.VibratoDepth * std::sin(Tau * layer.VibratoRate * speed * t);
            }
            // Stays below half a cycle a sample, the highest frequency the rate can hold, and so
            // keeps the two ranges in PolyBlep apart.
            const double step = std::min(f / EffectRate, 0.49);
            switch (layer.Shape) {
            case Wave::Sine:
                sample = std::sin(Tau * phase);
                break;
            case Wave::Saw:
                sample = 2 * phase - 1 - PolyBlep(phase, step);
                break;
            case Wave::Square: {
                // The falling edge lies at phase == Duty. Shifting by 1 - Duty moves that edge to
                // the wrap, where PolyBlep can correct it; the subtraction is there because the
                // jump goes down.
                double shifted = phase + (1 - layer.Duty);
                shifted -= std::floor(shifted);
                sample = (phase < layer.Duty ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(shifted, step);
                break;
            }
            case Wave::Triangle:
                // A leaky integral of the band-limited square.
                triangle = 0.999 * triangle + 4 * step *
                                                  ((phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) -
                                                   PolyBlep(std::fmod(phase + 0.5, 1.0), step));
                sample = triangle;
                break;
            default:
                break;
            }
            phase += step;
            phase -= std::floor(phase);
            frequency *= sweep;
        } else {
            const double white = random.Next();
            switch (layer.Shape) {
            case Wave::PinkNoise:
                // Three leaky sums with long, medium and short memory, plus a little white,
                // together approximate a spectrum falling by 3 dB an octave.
                pink[0] = 0.99765 * pink[0] + white * 0.0990460;
                pink[1] = 0.96300 * pink[1] + white * 0.2965164;
                pink[2] = 0.57000 * pink[2] + white * 1.0526913;
                sample = (pink[0] + pink[1] + pink[2] + white * 0.1848) * 0.25;
                break;
            case Wave::BrownNoise:
                // A random walk pulled back towards zero: the division keeps it within [-1, 1],
                // and the factor on the next line makes up for its low level.
                brown = (brown + 0.02 * white) / 1.02;
                sample = brown * 3.5;
                break;
            default:
                sample = white;
                break;
            }
        }
        // In series: each filter takes the output of the one before it.
        for (std::size_t f = 0; f < filters.size(); ++f) {
            sample = filters[f].Step(sample, cutoffs[f], layer.Filters[f].Q, layer.Filters[f].Type);
            cutoffs[f] *= cutoffSweeps[f];
        }
        if (layer.Formant) {
            double voiced = 0;
            for (std::size_t i = 0; i < 3; ++i) {
                // The resonances run side by side on the same input and their sum replaces the
                // sample. Centres move linearly in time: from 'a' to 'i' the first passes 540 Hz
                // halfway. The Q follows from a bandwidth of 60 Hz plus a twentieth of the centre,
                // so 800 Hz gets 100 Hz and a Q of 8.
                const double centre =
                    (from.Frequencies[i] + (to.Frequencies[i] - from.Frequencies[i]) * progress) *
                    parameters.Pitch;
                const double gain = from.Gains[i] + (to.Gains[i] - from.Gains[i]) * progress;
                voiced += gain * formants[i].Step(sample, centre, centre / (60.0 + 0.05 * centre),
                                                  FilterType::BandPass);
            }
            sample = voiced * layer.Formant->Gain;
        }

        double level;
        // A zero attack or decay makes its condition false, so neither division sees a zero.
        if (t < envelope.Attack) {
            level = t / envelope.Attack;
        } else if (t < envelope.Attack + envelope.Decay) {
            level = 1 - (1 - envelope.Sustain) * (t - envelope.Attack) / envelope.Decay;
        } else {
            level = envelope.Sustain;
        }
        const double remaining = length - t;
        // Release counts back from the layer's end and multiplies whatever stage is running, so it
        // also fades a layer that ends during its attack or decay.
        if (envelope.Release > 0 && remaining < envelope.Release) {
            level *= remaining / envelope.Release;
        }
        // Full roughness moves the loudness by up to half either way.
        level *= std::max(0.0, 1 + roughness * 0.5 * jitterLoud);
        out[offset + n] += static_cast<float>(sample * level * layer.Gain);
    }
}

} // namespace

Recipe ReadRecipe(const XmlSource& source, pugi::xml_node node) {
    source.Allow(node, {"id", "length", "repeat", "every"});
    Recipe recipe;
    recipe.Id = source.RequiredText(node, "id");
    if (!node.attribute("length")) {
        throw source.Error(node, "<recipe> needs 'length'");
    }
    recipe.Length = Positive(source, node, "length", 0.2);
    const double repeat = source.Number(node, "repeat", 1);
    if (repeat < 1 || repeat > 64 || repeat != std::floor(repeat)) {
        throw source.Error(node, "'repeat' must be a whole number from 1 to 64");
    }
    recipe.Repeat = static_cast<int>(repeat);
    // By default repetitions follow end to start. A smaller 'every' makes them overlap, and they
    // are summed.
    recipe.Every = NonNegative(source, node, "every", recipe.Length);
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view name = child.name();
        if (name != "tone" && name != "noise") {
            throw source.Error(child, "unknown element <" + std::string(name) + "> in a recipe");
        }
        recipe.Layers.push_back(ReadLayer(source, child));
    }
    if (recipe.Layers.empty()) {
        throw source.Error(node, "a recipe needs at least one <tone> or <noise>");
    }
    // Measured from the first start to the end of the last repetition: a length of 0.5 with 20
    // repeats every 0.5 gives 0.5 + 19 * 0.5 = 10, which still passes.
    if (recipe.Length + (recipe.Repeat - 1) * recipe.Every > 10) {
        throw source.Error(node, "a sound effect lasts at most 10 s");
    }
    return recipe;
}

Sound Render(const Recipe& recipe, const ClipParameters& parameters) {
    Sound sound;
    sound.Rate = EffectRate;
    Random random(parameters.Seed);
    for (int r = 0; r < recipe.Repeat; ++r) {
        // At speed 2 with an 'every' of 0.25 s, three repetitions start at samples 0, 5512 and
        // 11025. The random sequence runs on between them, so noise differs from one repetition to
        // the next.
        const double at = r * recipe.Every / parameters.Speed;
        for (const auto& layer : recipe.Layers) {
            RenderLayer(layer, recipe.Length, parameters, random, sound.Samples,
                        static_cast<std::size_t>((at + layer.Start / parameters.Speed) * EffectRate));
        }
    }
    // Remove any offset that noise or filters left, then level and soften the ends.
    double previousIn = 0, previousOut = 0;
    for (float& sample : sound.Samples) {
        // A high-pass at about 7 Hz: a constant input cancels against its previous value, and what
        // is left decays by 0.999 a sample. It needs the unfiltered previous sample, which is why
        // previousIn is stored before `sample` is overwritten.
        const double out = sample - previousIn + 0.999 * previousOut;
        previousIn = sample;
        previousOut = out;
        sample = static_cast<float>(out);
    }
    // The clip's level is an offset in decibels: 0 keeps StandardRms, -6 aims at about 0.079.
    Level(sound, StandardRms * std::pow(10.0, parameters.Level / 20), PeakCeiling);
    FadeEnds(sound, 0.003, 0.003);
    return sound;
}

} // namespace Brindlemoor::Bake
