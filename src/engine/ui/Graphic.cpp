/*
 * Works out how visible a graphic is, where it is cut and whether it is drawn at all, then hands
 * the result to `Paint`. Alpha, pointer settings and clipping are not stored per graphic: each
 * query walks from the node up through its parents, so a change higher up counts at the next
 * query. Fades are advanced by the frame callbacks, while drawing just reads their current value.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Engine {

void Fade::Start(float target, float seconds, bool unscaled) {
    Target = Clamp01(target);
    Unscaled = unscaled;
    // Nothing to travel or no time to do it in: the value jumps and the zero speed marks the fade
    // as still, which also ends a fade already running.
    if (seconds <= 0 || Value == Target) {
        Value = Target;
        Speed = 0;
        return;
    }
    // The speed comes from the distance left, so a fade restarted midway goes on from where it is.
    // From 0.25 to 1 in 0.5 seconds gives 1.5 a second.
    Speed = std::abs(Target - Value) / seconds;
}

bool Fade::Step(const FrameTime& time) {
    if (Speed == 0) {
        return false;
    }
    const float step = Speed * (Unscaled ? time.UnscaledDelta : time.Delta);
    if (std::abs(Target - Value) <= step) {
        // Land on the target itself, not a float that merely comes close.
        Value = Target;
        Speed = 0;
        return false;
    }
    Value += Target > Value ? step : -step;
    return true;
}

// Creates the rectangle when the node has none, so even this const call can change the node.
UiRect& Graphic::Rectangle() const {
    auto* rect = GetNode().Get<UiRect>();
    if (rect == nullptr) {
        rect = &GetNode().Add<UiRect>();
    }
    return *rect;
}

void Graphic::CrossFadeAlpha(float target, float seconds, bool unscaled) {
    OwnFade.Start(target, seconds, unscaled);
}

float Graphic::EffectiveAlpha() const {
    return Tint.A * LookTint.A * OwnFade.Value * AlphaGroup::AlphaAt(GetNode());
}

Color Graphic::DrawColor() const {
    Color color = Tint * LookTint;
    // The product's alpha is replaced, not multiplied again: `EffectiveAlpha` already holds both
    // tints' alphas along with the fade and the groups.
    color.A = EffectiveAlpha();
    return color;
}

void Graphic::Draw(DrawList& list) {
    // Only looked up: adding a rectangle now would change the node while the renderer walks it.
    const UiRect* found = GetNode().Get<UiRect>();
    if (found == nullptr) {
        return;
    }
    const UiRect& rect = *found;
    if (rect.IsCollapsed()) {
        return;
    }
    const Color color = DrawColor();
    if (color.A <= 0) {
        return;
    }
    DrawState state;
    state.Space = DrawSpace::Interface;
    state.Lit = false;
    state.Clip = ClipArea::ClipRectAt(GetNode());
    // An empty clip means everything is cut away, whereas no clip at all means nothing is.
    if (state.Clip && (state.Clip->Width <= 0 || state.Clip->Height <= 0)) {
        return;
    }
    if (const Canvas* canvas = rect.OwnerCanvas()) {
        state.SortingOrder = canvas->SortingOrder;
    }
    Paint(list, state, rect.CanvasTransform(), color);
}

bool Graphic::HitTest(Vec2 localPoint) const {
    return Rectangle().LocalRect().Contains(localPoint);
}

void AlphaGroup::SetAlpha(float alpha) {
    OwnFade.Start(alpha, 0, true);
}

void AlphaGroup::FadeTo(float target, float seconds, bool unscaled) {
    OwnFade.Start(target, seconds, unscaled);
}

namespace {

template <class Each> void ForGroupsAbove(const Node& node, Each&& each) {
    for (const Node* up = &node; up != nullptr; up = up->Parent()) {
        bool stop = false;
        for (AlphaGroup* group : up->GetAll<AlphaGroup>()) {
            if (!group->IsEnabled()) {
                continue;
            }
            each(*group);
            // The walk ends only after this node's other groups have had their turn. A group at
            // 0.5 that ignores its parents gives 0.5 under one at 0.4, not 0.2.
            stop = stop || group->IgnoreParentGroups;
        }
        if (stop) {
            return;
        }
    }
}

} // namespace

float AlphaGroup::AlphaAt(const Node& node) {
    float alpha = 1;
    ForGroupsAbove(node, [&alpha](const AlphaGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool AlphaGroup::InteractableAt(const Node& node) {
    bool interactable = true;
    ForGroupsAbove(node, [&interactable](const AlphaGroup& group) {
        interactable = interactable && group.Interactable;
    });
    return interactable;
}

bool AlphaGroup::BlocksPointerAt(const Node& node) {
    bool blocks = true;
    ForGroupsAbove(node, [&blocks](const AlphaGroup& group) { blocks = blocks && group.BlocksPointer; });
    return blocks;
}

std::optional<Rect> ClipArea::ClipRectAt(const Node& node) {
    std::optional<Rect> clip;
    for (const Node* up = &node; up != nullptr; up = up->Parent()) {
        const auto* cut = up->Get<ClipArea>();
        const auto* rect = up->Get<UiRect>();
        if (cut == nullptr || rect == nullptr || !cut->IsEnabled()) {
            continue;
        }
        const Rect bounds = rect->CanvasBounds();
        if (!clip) {
            clip = bounds;
            continue;
        }
        const float left = std::max(clip->X, bounds.X);
        const float bottom = std::max(clip->Y, bounds.Y);
        const float right = std::min(clip->Right(), bounds.Right());
        const float top = std::min(clip->Top(), bounds.Top());
        // Rectangles that do not meet give a zero size rather than a negative one. Spans 0..100
        // and 150..200 leave left 150 and width 0, and further clips above cannot widen it again.
        clip = Rect{left, bottom, std::max(0.0F, right - left), std::max(0.0F, top - bottom)};
    }
    return clip;
}

} // namespace Brindlemoor::Engine
