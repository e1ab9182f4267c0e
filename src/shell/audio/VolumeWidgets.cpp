/*
 * Builds option rows in which the widgets and their control sit under one node, and hands the
 * control back to the caller. Both volume rows come from one template that differs only in the
 * control type. Each builder switches the row off, adds and wires the control, then restores the
 * row's earlier state, so the control's OnEnabled finds its widget handles already set.
 */
#include "shell/audio/VolumeWidgets.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/AppStateManager.h"

namespace Brindlemoor::Shell {

namespace {

using Theme::Box;

constexpr Engine::Vec2 RowSize{1000, 110};
constexpr float NameWidth = 320;
constexpr float ValueWidth = 150;
constexpr float SliderHeight = 56;

Box Row(Box box) {
    // A size of exactly 100 x 100 counts as "not given", so a caller cannot ask for a row of that
    // size; any other size is kept.
    if (box.Size == Engine::Vec2{100, 100}) {
        box.Size = RowSize;
    }
    return box;
}

// The row's node is built switched off and switched on once wired, so that the control shows the
// stored value as soon as it is seen.
template <class Control> Control& VolumeRow(Engine::Node& parent, Box box, std::string name) {
    box = Row(box);
    Engine::Node& row = Theme::Group(parent, box, "VolumeRow");
    // Remembered so that the end restores the state the row was built with, whatever it was, and
    // does not force it on.
    const bool wasActive = row.IsSelfActive();
    row.SetActive(false);
    const float height = box.Size.Y;
    Theme::Label(row, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Size = {NameWidth, height}}, std::move(name),
                 Theme::TextStyle::Body, "Name");
    // On a default row the slider gets 1000 - 320 - 150 = 530 units less three gaps. It starts one
    // gap after the name and ends two gaps before the value, which is anchored to the right edge.
    Engine::Slider& slider = Theme::SliderBar(
        row, {.Anchor = {0, 0.5F},
              .Pivot = {0, 0.5F},
              .Offset = {NameWidth + Theme::Sizes::Gap, 0},
              .Size = {box.Size.X - NameWidth - ValueWidth - 3 * Theme::Sizes::Gap, SliderHeight}});
    // Left empty here; the control's OnEnabled writes the first percentage.
    Engine::Text& value =
        Theme::Label(row, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Size = {ValueWidth, height}}, "",
                     Theme::TextStyle::Number, "Value");
    auto& control = row.Add<Control>();
    control.Slider = &slider;
    control.Text = &value;
    // The handler refers to the control by reference, and the connection is kept in that same
    // control's Bindings.
    control.Bindings += slider.Changed.Connect([&control](float) { control.SetValue(); });
    row.SetActive(wasActive);
    return control;
}

} // namespace

GameObjects::MusicVolumeSliderGameObject& MusicVolumeRow(Engine::Node& parent, Theme::Box box,
                                                         std::string name) {
    return VolumeRow<GameObjects::MusicVolumeSliderGameObject>(parent, box, std::move(name));
}

GameObjects::SoundVolumeSliderGameObject& SoundVolumeRow(Engine::Node& parent, Theme::Box box,
                                                         std::string name) {
    return VolumeRow<GameObjects::SoundVolumeSliderGameObject>(parent, box, std::move(name));
}

GameObjects::FullScreenToggleGameObject& FullScreenRow(Engine::Node& parent, Theme::Box box,
                                                       std::string name) {
    box = Row(box);
    Engine::Toggle& toggle = Theme::CheckBox(parent, box, std::move(name), "FullScreenRow");
    // The check box's own node serves as the row, so the control is added beside the toggle and no
    // group is needed.
    Engine::Node& row = toggle.GetNode();
    const bool wasActive = row.IsSelfActive();
    row.SetActive(false);
    // Already showing the stored mode, so that showing it is no change (and makes no click).
    toggle.SetIsOnWithoutNotify(Managers::AppStateManager::Instance().AppState.VideoOptions.IsFullScreen);
    auto& control = row.Add<GameObjects::FullScreenToggleGameObject>();
    control.Toggle = &toggle;
    control.Bindings += toggle.Changed.Connect([&control](bool) { control.SetValue(); });
    row.SetActive(wasActive);
    return control;
}

} // namespace Brindlemoor::Shell
