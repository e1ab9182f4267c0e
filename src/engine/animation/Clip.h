#pragma once
// Animation clips: eased keyframes for the parts of a puppet, part swaps and visibility, steps through a
// sheet, and events at marked times.
//
// Offsets, angles and scales are relative to the part's rest pose and use the puppet source's own
// units: offsets in SVG user units with y down, angles in degrees with positive turning clockwise on
// screen. A key's ease is how the value travels into that key from the one before it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Engine {

enum class Ease {
    Linear,
    Hold,       // keeps the previous value until the key's time, then jumps
    In,         // starts slowly
    Out,        // arrives slowly
    InOut,      // both: breathing, swaying
    Anticipate, // draws back first, then goes
    Overshoot,  // passes the value and settles back: follow-through
};

// The shape of an ease over 0..1.
[[nodiscard]] float ApplyEase(Ease ease, float t);
// "linear", "hold", "in", "out", "in-out", "anticipate", "overshoot"; none for anything else.
[[nodiscard]] std::optional<Ease> EaseFromName(std::string_view name);

enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Count };

struct Key {
    float Time = 0;
    float Value = 0;
    Engine::Ease Ease = Engine::Ease::InOut;
};

// One animated value of one part; keys in time order.
struct Track {
    std::string Part;
    Channel Target = Channel::X;
    std::vector<Key> Keys;
    [[nodiscard]] float Sample(float time) const;
};

// From a time on, a part is shown or hidden, a slot shows a variant, or a part shows a sheet frame.
struct SwitchKey {
    float Time = 0;
    std::string Part; // the part, or the slot for a swap; empty for a sheet frame of the whole object
    enum class Kind { Show, Variant, SheetFrame } What = Kind::Show;
    bool Visible = true;
    std::string Variant;
    std::string Sheet; // for sheet frames: the sheet's asset path
    int Frame = 0;
};

struct ClipEvent {
    float Time = 0;
    std::string Name;
    std::optional<int> Argument;
};

// What a clip says about one part at one moment: deviations from the rest pose.
struct PartPose {
    float X = 0;
    float Y = 0;
    float Rotation = 0;
    float ScaleX = 1;
    float ScaleY = 1;
};

struct Clip {
    std::string Name;
    float Length = 0;
    bool Loop = false;
    std::vector<Track> Tracks;
    std::vector<SwitchKey> Switches; // in time order
    std::vector<ClipEvent> Events;   // in time order; equal times keep their written order
    // Parts that a puppet may lack (a clip shared by a body plan whose members differ a little).
    std::vector<std::string> OptionalParts;
    std::string Origin; // the file it was read from, and its line, for messages
    int Line = 0;

    // The names of every part the clip moves, shows, hides or swaps (not sheets of the whole object).
    [[nodiscard]] std::vector<std::string> PartsUsed() const;
    // Time within the clip for a play time since the start: wrapped when looping, held at the end otherwise.
    [[nodiscard]] float LocalTime(double playTime) const;
};

// Appends the events met while play time moves from `from` to `to` (seconds since the clip started):
// those at times t with from < t <= to, counting every loop cycle, plus those at time 0 when `from` is
// negative (the clip has just started). Each event therefore fires exactly once per pass, in order,
// however long the step.
void CollectEvents(const Clip& clip, double from, double to, std::vector<const ClipEvent*>& out);

} // namespace Brindlemoor::Engine
