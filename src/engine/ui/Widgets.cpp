/*
 * Pointer events and setters change a few counters and values, and the visible look is worked out
 * afresh from them. The shared base counts hovers and presses, derives one state and paints it on
 * the target graphic, on each event and again every frame. Toggles and sliders store a new value
 * first, then update the checkmark or the placed parts, and raise their event last, so a listener
 * reads the finished state.
 */
#include "engine/ui/Widgets.h"

#include <cmath>

namespace Brindlemoor::Engine {

void Selectable::SetInteractable(bool interactable) {
    OwnInteractable = interactable;
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return OwnInteractable && IsActiveAndEnabled() && AlphaGroup::InteractableAt(GetNode());
}

// Disabled wins over both counters. A press shows only while the pointer is also over the widget:
// Pressing 1 with Hovering 0 gives Normal, and Pressed returns when Hovering is 1 again.
WidgetState Selectable::State() const {
    if (!IsInteractable()) {
        return WidgetState::Disabled;
    }
    if (Pressing > 0 && Hovering > 0) {
        return WidgetState::Pressed;
    }
    if (Hovering > 0) {
        return WidgetState::Hover;
    }
    return WidgetState::Normal;
}

unsigned Selectable::PointerKinds() const {
    return PointerEnter | PointerExit | PointerDown | PointerUp;
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    ++Hovering;
    ApplyLook();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    // The count stops at 0 because OnDisabled may have cleared it between an enter and its exit;
    // from -1 the next enter would show no hover.
    Hovering = Hovering > 0 ? Hovering - 1 : 0;
    ApplyLook();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    ++Pressing;
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    Pressing = Pressing > 0 ? Pressing - 1 : 0;
    ApplyLook();
}

void Selectable::OnDisabled() {
    Hovering = 0;
    Pressing = 0;
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* target = Target != nullptr ? Target : GetNode().Get<Graphic>();
    if (target == nullptr) {
        return;
    }
    switch (State()) {
    case WidgetState::Normal:
        target->LookTint = Looks.Normal;
        target->SetLookSprite(nullptr);
        break;
    case WidgetState::Hover:
        target->LookTint = Looks.Hover;
        target->SetLookSprite(Looks.HoverSprite);
        break;
    case WidgetState::Pressed:
        target->LookTint = Looks.Pressed;
        target->SetLookSprite(Looks.PressedSprite);
        break;
    case WidgetState::Disabled:
        target->LookTint = Looks.Disabled;
        target->SetLookSprite(Looks.DisabledSprite);
        break;
    }
}

void Button::AddListener(std::function<void()> listener) {
    Listeners += Clicked.Connect(std::move(listener));
}

void Button::RemoveListeners() {
    // Listeners holds just the connections made by AddListener, so a handler connected straight to
    // Clicked stays.
    Listeners.Clear();
}

void Button::SetListener(std::function<void()> listener) {
    RemoveListeners();
    AddListener(std::move(listener));
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.Button == PointerButton::Left && IsInteractable()) {
        Clicked();
    }
}

void Toggle::SetIsOn(bool on) {
    // Setting the value it already has raises no event, so a listener may set the same value back
    // without looping.
    if (On == on) {
        return;
    }
    On = on;
    ShowCheckmark();
    Changed(On);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    On = on;
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (event.Button == PointerButton::Left && IsInteractable()) {
        SetIsOn(!On);
    }
}

void Toggle::OnEnabled() {
    ShowCheckmark();
    Selectable::OnEnabled();
}

void Toggle::ShowCheckmark() {
    if (Checkmark != nullptr) {
        Checkmark->SetEnabled(On);
    }
}

void Slider::SetRange(float minimum, float maximum, bool wholeNumbers) {
    Minimum = minimum;
    // A maximum below the minimum collapses the range: SetRange(5, 2) gives 5 to 5. The Set call
    // below then moves the current value into the new range and raises Changed if it had to move.
    Maximum = maximum < minimum ? minimum : maximum;
    Whole = wholeNumbers;
    Set(Current, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    return Maximum == Minimum ? 0.0F : (Current - Minimum) / (Maximum - Minimum);
}

void Slider::SetNormalizedValue(float value) {
    Set(Lerp(Minimum, Maximum, Clamp01(value)), true);
}

void Slider::Set(float value, bool notify) {
    float next = std::clamp(value, Minimum, Maximum);
    if (Whole) {
        next = std::round(next);
    }
    // Compared after clamping and rounding: in whole numbers from 0 to 10, setting 3.4 over 3
    // gives 3 again and raises nothing. The parts are placed either way.
    const bool changed = next != Current;
    Current = next;
    PlaceParts();
    if (changed && notify) {
        Changed(Current);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (event.Button == PointerButton::Left && IsInteractable()) {
        SetFromPointer(event);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (event.Button == PointerButton::Left && IsInteractable()) {
        SetFromPointer(event);
    }
}

void Slider::SetFromPointer(const PointerEvent& event) {
    const UiRect* rect = GetNode().Get<UiRect>();
    if (rect == nullptr) {
        return;
    }
    // LocalRect has its pivot at 0, so a rectangle 200 wide with a centred pivot starts at X -100,
    // and a point at X 50 gives 150 / 200 = 0.75. No extent gives 0, and a drag past an end is
    // clamped by SetNormalizedValue.
    const Rect local = rect->LocalRect();
    float t = 0;
    switch (Direction) {
    case SliderDirection::LeftToRight:
        t = local.Width > 0 ? (event.LocalPoint.X - local.X) / local.Width : 0;
        break;
    case SliderDirection::RightToLeft:
        t = local.Width > 0 ? (local.Right() - event.LocalPoint.X) / local.Width : 0;
        break;
    case SliderDirection::BottomToTop:
        t = local.Height > 0 ? (event.LocalPoint.Y - local.Y) / local.Height : 0;
        break;
    case SliderDirection::TopToBottom:
        t = local.Height > 0 ? (local.Top() - event.LocalPoint.Y) / local.Height : 0;
        break;
    }
    SetNormalizedValue(t);
}

void Slider::PlaceParts() {
    const float t = NormalizedValue();
    const bool horizontal =
        Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
    const bool reversed =
        Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    // At t = 0.25 a left-to-right fill spans anchors 0 to 0.25; a right-to-left one spans 0.75 to
    // 1, with the handle at 0.75.
    if (Fill != nullptr) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        float& start = horizontal ? min.X : min.Y;
        float& end = horizontal ? max.X : max.Y;
        if (reversed) {
            start = 1 - t;
        } else {
            end = t;
        }
        Fill->SetAnchors(min, max);
    }
    if (Handle != nullptr) {
        const float at = reversed ? 1 - t : t;
        Vec2 min = Handle->AnchorMin();
        Vec2 max = Handle->AnchorMax();
        if (horizontal) {
            min.X = max.X = at;
        } else {
            min.Y = max.Y = at;
        }
        Handle->SetAnchors(min, max);
    }
}

void Slider::OnEnabled() {
    // Direction, Fill and Handle are plain fields whose assignment moves nothing, so the parts are
    // placed here.
    PlaceParts();
    Selectable::OnEnabled();
}

} // namespace Brindlemoor::Engine
