// The theme's widgets together, as every screen uses them.

#include "Gallery.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"

namespace Brindlemoor::Gallery {
namespace {

using namespace Engine;
using Theme::Box;
using Theme::ButtonKind;
using Theme::TextStyle;

// Most boxes here set anchor and pivot to the same point, so an offset is the distance from that
// edge of the parent to the same edge of the widget. Y grows upwards: the title's -40 puts its top
// 40 units below the canvas top.
void BuildSampler(Scene& scene) {
    Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    Theme::Label(canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {1400, 130}},
                 "The Bramble Maze", TextStyle::Title);

    Image& panel = Theme::Panel(
        canvas, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Offset = {80, -40}, .Size = {820, 760}});
    // The following widgets are children of the panel, so their offsets count from its edges and
    // moving the panel moves them all.
    Node& inside = panel.GetNode();
    Theme::Label(inside, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {740, 80}},
                 "Options", TextStyle::Heading);
    Theme::Label(inside, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {50, -150}, .Size = {300, 60}},
                 "Music", TextStyle::Body);
    // The slider starts 10 units below its label's top because it is lower, 44 against 60, which
    // brings their middles almost level. It ends at 330 + 420 = 750 of the panel's 820.
    Theme::SliderBar(inside, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {330, -160}, .Size = {420, 44}})
        .SetValue(0.7F);
    Theme::Label(inside, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {50, -250}, .Size = {300, 60}},
                 "Sounds", TextStyle::Body);
    Theme::SliderBar(inside, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {330, -260}, .Size = {420, 44}})
        .SetValue(0.35F);
    Theme::CheckBox(inside, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {50, -340}, .Size = {700, 96}},
                    "Full screen")
        .SetIsOn(true);
    // The pair lines up with the wide button below: centres at -190 and 190 with a width of 340
    // span -360 to -20 and 20 to 360, together 720 with a gap of 40.
    Theme::TextButton(inside,
                      {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {-190, 200}, .Size = {340, 110}},
                      "Controls");
    Theme::TextButton(inside,
                      {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {190, 200}, .Size = {340, 110}},
                      "Reset hero", {.Kind = ButtonKind::Danger});
    // This button reaches from 50 to 160 above the panel's bottom and the pair starts at 200, so
    // the gap between the rows is 40 as well.
    Theme::TextButton(inside,
                      {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 50}, .Size = {720, 110}},
                      "Back to the game", {.Kind = ButtonKind::Primary});

    // Anchored to the right edge, so the inset of 80 has to be negative here, where the options
    // panel has it positive.
    Image& letter = Theme::ParchmentPanel(
        canvas, {.Anchor = {1, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {-80, 60}, .Size = {820, 560}});
    Theme::Label(letter.GetNode(),
                 {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {720, 80}},
                 "A Letter from the King", TextStyle::InkHeading);
    Theme::Label(
        letter.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -140}, .Size = {720, 300}},
        "Brave rodent, the forest is full of foxes again. I would go myself, but my crown needs polishing. "
        "Return victorious, or at least return.",
        TextStyle::InkBody);
    // No size is given, so the button takes the default of the box.
    Theme::TextButton(letter.GetNode(), {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 40}},
                      "Read on", {.Kind = ButtonKind::Quiet, .OnParchment = true});

    // The dialogue is added last, after the panels. Its Delete action is an empty function, so
    // nothing would happen on a press, and scaling the root shrinks the box with all its contents
    // to half size.
    Theme::Ask(
        canvas, "Delete this hero?", "Squeak and all her lives will be gone for good.", "Delete", "Keep",
        [] {}, {}, ButtonKind::Danger)
        .Root->LocalScale = {0.5F, 0.5F};
}

const Registration Sampler{"theme_widgets", Shelf::Screens, [](Testing::Harness& game, const auto& file) {
                               Runtime::Instance().RegisterScene("Sampler", BuildSampler);
                               Runtime::Instance().LoadSceneNow("Sampler");
                               game.Step(40);
                               // The point is fixed by hand and follows from the layout above: if
                               // the panel or the button moves, it has to move too. The two frames
                               // after it let the hover reach the drawing.
                               game.MouseMove({-490, -120}); // hover on "Controls"
                               game.Step(2);
                               return game.DrawPng(file);
                           }};

} // namespace
} // namespace Brindlemoor::Gallery
