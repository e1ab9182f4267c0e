#pragma once
// Buttons, toggles and sliders: behaviour over a graphic that takes the pointer.
//
// A widget is interactable by its own flag and the alpha groups above it. Its looks (normal, hover,
// pressed, disabled) tint its target graphic and may swap the target's sprite.

#include "engine/ui/Pointer.h"
#include "support/Events.h"

#include <functional>
#include <optional>

namespace Brindlemoor::Engine {

struct Sprite;

struct WidgetLooks {
    Color Normal = Color::White();
    Color Hover{0.96F, 0.96F, 0.96F, 1};
    Color Pressed{0.78F, 0.78F, 0.78F, 1};
    Color Disabled{0.78F, 0.78F, 0.78F, 0.5F};
    // Sprites for the target image in those states; none keeps the image's own.
    const Sprite* HoverSprite = nullptr;
    const Sprite* PressedSprite = nullptr;
    const Sprite* DisabledSprite = nullptr;
};

enum class WidgetState { Normal, Hover, Pressed, Disabled };

// What buttons, toggles and sliders share: interactable, hover and press tracking, and looks.
class Selectable : public Component, public PointerTarget {
public:
    // The graphic that shows the looks; by default the first graphic on the node.
    Graphic* Target = nullptr;
    WidgetLooks Looks;

    [[nodiscard]] bool Interactable() const { return OwnInteractable; }
    void SetInteractable(bool interactable);
    // Its own flag, the groups above, active and enabled.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] WidgetState State() const;

    [[nodiscard]] unsigned PointerKinds() const override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // Re-applies the look (called whenever the state may have changed).
    void ApplyLook();

protected:
    void OnEnabled() override { ApplyLook(); }
    void OnDisabled() override;
    void OnFrame(const FrameTime& /*time*/) override { ApplyLook(); }

private:
    bool OwnInteractable = true;
    int Hovering = 0;
    int Pressing = 0;
};

class Button : public Selectable {
public:
    // Raised on a click of an interactable button, and by Invoke.
    Event<> Clicked;

    // Adds a listener that the button owns; RemoveListeners drops them; SetListener replaces them all.
    void AddListener(std::function<void()> listener);
    void RemoveListeners();
    void SetListener(std::function<void()> listener);

    // Calls the listeners as a click would, whether or not the button is interactable.
    void Invoke() { Clicked(); }

    [[nodiscard]] unsigned PointerKinds() const override { return Selectable::PointerKinds() | PointerClick; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    Connections Listeners;
};

class Toggle : public Selectable {
public:
    // Raised on every change of IsOn, by a click or by code.
    Event<bool> Changed;
    // Shown while on.
    Graphic* Checkmark = nullptr;

    [[nodiscard]] bool IsOn() const { return On; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    [[nodiscard]] unsigned PointerKinds() const override { return Selectable::PointerKinds() | PointerClick; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void ShowCheckmark();
    bool On = false;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, set by pressing or dragging along the slider's rectangle.
class Slider : public Selectable {
public:
    // Raised on every change of the value, by the pointer or by code.
    Event<float> Changed;
    SliderDirection Direction = SliderDirection::LeftToRight;
    // Stretched from the start to the value, and placed at the value.
    UiRect* Fill = nullptr;
    UiRect* Handle = nullptr;

    [[nodiscard]] float Value() const { return Current; }
    [[nodiscard]] float MinValue() const { return Minimum; }
    [[nodiscard]] float MaxValue() const { return Maximum; }
    [[nodiscard]] bool WholeNumbers() const { return Whole; }
    void SetRange(float minimum, float maximum, bool wholeNumbers = false);
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the start, 1 at the end.
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float value);

    [[nodiscard]] unsigned PointerKinds() const override {
        return Selectable::PointerKinds() | PointerBeginDrag | PointerDrag;
    }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEvent& event);
    void PlaceParts();

    float Minimum = 0;
    float Maximum = 1;
    bool Whole = false;
    float Current = 0;
};

} // namespace Brindlemoor::Engine
