#pragma once
// What the interface draws and what takes the pointer: graphics, alpha groups and clipping.
//
// A Graphic is drawn in tree order (later siblings on top) and is the only thing a pointer can hit.
// Its alpha is its tint's, times its own cross-fade, times every AlphaGroup above it. A ClipArea cuts its
// descendants (and itself) to its rectangle, for drawing and for the pointer alike.

#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace Brindlemoor::Engine {

// A value moving linearly to a target over a time, landing on the target exactly.
struct Fade {
    float Value = 1;
    float Target = 1;
    float Speed = 0; // per second; 0 when still
    bool Unscaled = true;

    void Start(float target, float seconds, bool unscaled);
    // Advances by the frame; true while still moving.
    bool Step(const FrameTime& time);
};

class Graphic : public Drawable {
public:
    Color Tint = Color::White();
    // Takes pointer events (and blocks those below).
    bool TakesPointer = true;

    [[nodiscard]] UiRect& Rectangle() const;

    // Fades this graphic's own alpha factor to `target` (0..1) over `seconds` of unscaled (or scaled)
    // time; it ends at exactly the target. Zero seconds sets it at once.
    void CrossFadeAlpha(float target, float seconds, bool unscaled = true);
    [[nodiscard]] float FadeAlpha() const { return OwnFade.Value; }
    // Tint alpha x fade x the alpha groups above.
    [[nodiscard]] float EffectiveAlpha() const;
    // The colour it is drawn in: tint times the look set by a button or toggle, alpha as above.
    [[nodiscard]] Color DrawColor() const;

    // Set by buttons and toggles for their hover, pressed and disabled looks.
    Color LookTint = Color::White();

    // Whether a point in the rectangle's own space hits this graphic.
    [[nodiscard]] virtual bool HitTest(Vec2 localPoint) const;
    // Adds the graphic to the draw list in interface space, unless it is collapsed or fully clear.
    void Draw(DrawList& list) final;
    // The drawing itself: `transform` takes the rectangle's own space to the canvas, `color` is DrawColor().
    virtual void Paint(DrawList& /*list*/, const DrawState& /*state*/, const Affine& /*transform*/,
                       Color /*color*/) {}
    // A look's sprite (hover, pressed, disabled); graphics without sprites ignore it.
    virtual void SetLookSprite(const Sprite* /*sprite*/) {}

    [[nodiscard]] unsigned Passes() const override { return static_cast<unsigned>(Pass::Update); }

protected:
    void OnFrame(const FrameTime& time) override { OwnFade.Step(time); }

private:
    Fade OwnFade;
};

// Multiplies the alpha of everything below it; can make its part of the tree ignore the pointer or
// stop its buttons from working.
class AlphaGroup : public Component {
public:
    bool Interactable = true;
    bool BlocksPointer = true;
    // Stops the groups above from reaching below this one.
    bool IgnoreParentGroups = false;

    [[nodiscard]] float Alpha() const { return OwnFade.Value; }
    void SetAlpha(float alpha);
    // Fades to `target` over `seconds`, ending at exactly the target (0 and 1 included).
    void FadeTo(float target, float seconds, bool unscaled = true);
    [[nodiscard]] bool IsFading() const { return OwnFade.Speed != 0; }

    // The combined alpha of the groups over a node (the node's own included).
    static float AlphaAt(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksPointerAt(const Node& node);

protected:
    void OnFrame(const FrameTime& time) override { OwnFade.Step(time); }

private:
    Fade OwnFade;
};

// Cuts drawing and pointer hits below it to its rectangle (axis-aligned in canvas space).
class ClipArea : public Component {
public:
    // The intersection of every clip over a node (its own included), or none when unclipped.
    static std::optional<Rect> ClipRectAt(const Node& node);
};

} // namespace Brindlemoor::Engine
