/*
 * Does the arithmetic of clips: it shapes eases, samples tracks, maps play time to clip time and
 * gathers the events a step passes. Play time grows without wrapping; LocalTime folds it into the
 * clip for sampling, while CollectEvents works on the unfolded range so that loop boundaries are
 * not lost. The functions keep no state and rely on keys and events being in time order.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Engine {

// Input is clamped to 0..1, but the result can leave that range: halfway, Anticipate gives about
// -0.088 and Overshoot about 1.088.
float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    // The pull of the back eases: how far they swing past the ends (about 10 %).
    constexpr float Back = 1.70158F;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Hold:
        return t < 1 ? 0.0F : 1.0F;
    case Ease::In:
        return t * t * t;
    case Ease::Out: {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOut:
        // Two cubic halves that meet at 0.5: an input of 0.25 gives 0.0625 and 0.75 gives 0.9375.
        return t < 0.5F ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0F) / 2;
    case Ease::Anticipate:
        return t * t * ((Back + 1) * t - Back);
    case Ease::Overshoot: {
        const float u = t - 1;
        return 1 + u * u * ((Back + 1) * u + Back);
    }
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> Names[] = {
        {"linear", Ease::Linear},
        {"hold", Ease::Hold},
        {"in", Ease::In},
        {"out", Ease::Out},
        {"in-out", Ease::InOut},
        {"anticipate", Ease::Anticipate},
        {"overshoot", Ease::Overshoot},
    };
    for (const auto& [text, ease] : Names) {
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

float Track::Sample(float time) const {
    if (Keys.empty()) {
        // A track without keys gives the rest value, which is 1 for a scale and 0 for the other
        // channels.
        return Target == Channel::ScaleX || Target == Channel::ScaleY ? 1.0F : 0.0F;
    }
    if (time <= Keys.front().Time) {
        return Keys.front().Value;
    }
    if (time >= Keys.back().Time) {
        return Keys.back().Value;
    }
    // The first key after the time: keys are few, so a binary search is plenty.
    const auto next = std::upper_bound(Keys.begin(), Keys.end(), time,
                                       [](float value, const Key& key) { return value < key.Time; });
    // The two early returns leave a time strictly between the first and last key, so next is
    // neither the first key nor the end and both neighbours exist.
    const Key& to = *next;
    const Key& from = *(next - 1);
    const float span = to.Time - from.Time;
    const float t = span > 0 ? (time - from.Time) / span : 1.0F;
    // The later key's ease shapes the span. From value 0 at time 0 to 10 at time 1 with InOut,
    // time 0.25 gives 0.625.
    return from.Value + (to.Value - from.Value) * ApplyEase(to.Ease, t);
}

std::vector<std::string> Clip::PartsUsed() const {
    std::vector<std::string> parts;
    auto note = [&](const std::string& part) {
        if (!part.empty() && std::find(parts.begin(), parts.end(), part) == parts.end()) {
            parts.push_back(part);
        }
    };
    for (const auto& track : Tracks) {
        note(track.Part);
    }
    for (const auto& change : Switches) {
        // A variant switch names a slot in Part, not a part, so it is left out.
        if (change.What != SwitchKey::Kind::Variant) {
            note(change.Part);
        }
    }
    return parts;
}

float Clip::LocalTime(double playTime) const {
    if (playTime <= 0 || Length <= 0) {
        return 0;
    }
    if (Loop) {
        // At exactly the length a loop is back at 0: with length 2, play time 5 gives 1 and play
        // time 2 gives 0, where a clip that does not loop holds 2. The remainder is taken in
        // double, before narrowing, so long play times stay precise.
        return static_cast<float>(std::fmod(playTime, static_cast<double>(Length)));
    }
    return static_cast<float>(std::min(playTime, static_cast<double>(Length)));
}

void CollectEvents(const Clip& clip, double from, double to, std::vector<const ClipEvent*>& out) {
    if (clip.Events.empty() || to <= from) {
        return;
    }
    // Play time runs on past the end of a clip that does not loop, so each event is met once and
    // not again.
    if (!clip.Loop || clip.Length <= 0) {
        for (const auto& event : clip.Events) {
            if (from < event.Time && event.Time <= to) {
                out.push_back(&event);
            }
        }
        return;
    }
    const double length = clip.Length;
    // A frame is at most a few tenths of a second, so a handful of cycles at most; the cap only guards
    // against a clip of almost no length.
    constexpr long long MaximumCycles = 64;
    // The start is raised to 0 only to find the first cycle; the comparison below keeps the
    // negative value, so events at time 0 still count.
    const auto first = static_cast<long long>(std::floor(std::max(from, 0.0) / length));
    const auto last = std::min(static_cast<long long>(std::floor(to / length)), first + MaximumCycles);
    for (long long cycle = first; cycle <= last; ++cycle) {
        const double start = static_cast<double>(cycle) * length;
        for (const auto& event : clip.Events) {
            // Each event is placed on the unfolded time line. With length 1, an event at 0.2 and a
            // step from 0.9 to 2.3, cycles 0 to 2 give 0.2, 1.2 and 2.2, and the last two are
            // appended.
            const double at = start + event.Time;
            if (from < at && at <= to) {
                out.push_back(&event);
            }
        }
    }
}

} // namespace Brindlemoor::Engine
