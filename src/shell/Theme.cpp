/*
 * Builds the interface's widgets as node trees and paints their frames, shadow, knob and tick into
 * textures. The widget builders add a child to the given parent, put an Image or Text on it, set
 * its rectangle through Place, then attach the control that refers to those parts; callers get
 * references into that tree. The faces come from the Sprites functions, which paint on first use
 * and share the result from then on. Button and toggle sounds travel by title through PlayUiSound
 * to a single handler, set with SetUiSoundHandler.
 */
#include "shell/Theme.h"

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Brindlemoor::Theme {
namespace {

using Engine::Color;
using Engine::Vec2;

// Alpha is blended like the other channels. The factor is not clamped here, so callers pass one
// between 0 and 1.
Color Mix(Color a, Color b, float t) {
    return {Engine::Lerp(a.R, b.R, t), Engine::Lerp(a.G, b.G, t), Engine::Lerp(a.B, b.B, t),
            Engine::Lerp(a.A, b.A, t)};
}

// Signed distance from a pixel centre to a rounded rectangle of the texture's size, negative inside.
float RoundedDistance(int x, int y, int size, float radius) {
    // Folds the four quarters into one and measures from the inner rectangle on which the corner
    // circles are centred. For size 96 and radius 22 that rectangle reaches 26 from the centre.
    // Pixel (0, 47) gives px 21.5 and a distance of -0.5, just inside the straight edge; the
    // corner pixel (0, 0) gives hypot(21.5, 21.5) - 22, about 8.4, well outside.
    const float half = static_cast<float>(size) / 2;
    const float px = std::abs(static_cast<float>(x) + 0.5F - half) - (half - radius);
    const float py = std::abs(static_cast<float>(y) + 0.5F - half) - (half - radius);
    const float outside = std::hypot(std::max(px, 0.0F), std::max(py, 0.0F));
    // The second term only acts when both px and py are negative, where the first is 0; it keeps
    // the distance falling towards the middle.
    return outside + std::min(std::max(px, py), 0.0F) - radius;
}

// The colours and measures of one painted frame. Radius and EdgeWidth are in texture pixels, and
// MakeFrame's fixed border limits how large they may be.
struct FrameLook {
    Color Fill;
    Color FillTop; // the fill's colour at the top edge: a gentle light from above
    Color Edge;
    Color EdgeHighlight;
    float Radius = 22;
    float EdgeWidth = 5;
};

// A square, nine-sliced frame: a rounded body with an edge and a thin highlight inside the edge.
Engine::Sprite MakeFrame(const FrameLook& look) {
    constexpr int Size = 96;
    auto texture = Engine::Texture::Create(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float d = RoundedDistance(x, y, Size, look.Radius);
            // Smooths the outline over one pixel: a distance of -0.5 or less is fully covered, 0
            // is half covered, 0.5 or more is left out.
            const float coverage = std::clamp(0.5F - d, 0.0F, 1.0F);
            if (coverage <= 0) {
                continue;
            }
            // Depth inside the shape, in pixels from its edge.
            const float depth = -d;
            // Row 0 is the bottom of the picture and gets Fill; row 95 is the top and gets
            // FillTop.
            Color color = Mix(look.Fill, look.FillTop, static_cast<float>(y) / (Size - 1));
            // With an edge width of 5, the edge is solid to a depth of 4.5 and gone at 5.5, while
            // the highlight rises from 5, peaks at 6 and ends at 7. Past that depth both factors
            // are 0, so the block can be skipped.
            if (depth < look.EdgeWidth + 2) {
                const float inEdge = std::clamp(look.EdgeWidth + 0.5F - depth, 0.0F, 1.0F);
                const float highlight = std::clamp(1 - std::abs(depth - (look.EdgeWidth + 1)), 0.0F, 1.0F);
                // The highlight goes on first, so that the edge covers it where the two overlap.
                color = Mix(color, look.EdgeHighlight, highlight * 0.6F);
                color = Mix(color, look.Edge, inEdge);
            }
            color.A *= coverage;
            texture->SetPixel(x, y, color);
        }
    }
    Engine::Sprite sprite = Engine::Sprite::Whole(texture, 1);
    // The border must exceed the radius, or slicing would stretch the curve of the corners. The
    // largest radius asked for in Sprites is 30, and 36 on both sides leaves a middle strip of 24
    // pixels to stretch.
    sprite.BorderLeft = sprite.BorderRight = sprite.BorderTop = sprite.BorderBottom = 36;
    return sprite;
}

// A soft dark blur of the frame's shape, drawn a little below and behind it.
Engine::Sprite MakeShadow() {
    constexpr int Size = 96;
    auto texture = Engine::Texture::Create(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float d = RoundedDistance(x, y, Size, 40);
            // Darkness grows from nothing at the outline to its full value 24 pixels inside.
            // Squaring softens the start: 12 pixels in, alpha is 0.5 and the pixel gets 0.45 *
            // 0.25, about 0.11.
            const float alpha = std::clamp(-d / 24, 0.0F, 1.0F);
            texture->SetPixel(x, y, {0, 0, 0, 0.45F * alpha * alpha});
        }
    }
    Engine::Sprite sprite = Engine::Sprite::Whole(texture, 1);
    // Wider than the radius of 40 used above, for the same reason as in MakeFrame.
    sprite.BorderLeft = sprite.BorderRight = sprite.BorderTop = sprite.BorderBottom = 44;
    return sprite;
}

// Paints a disc with a rim for knobs and icon buttons. It has no slicing borders, so it is scaled
// as a whole and stays round only in a square rectangle.
Engine::Sprite MakeRound(Color fill, Color edge) {
    constexpr int Size = 128;
    auto texture = Engine::Texture::Create(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - Size / 2.0F;
            const float dy = static_cast<float>(y) + 0.5F - Size / 2.0F;
            const float r = std::hypot(dx, dy);
            // Full cover up to a radius of 62.5 and none from 63.5, which keeps the smoothed
            // outline inside the 64 pixels available.
            const float coverage = std::clamp(Size / 2.0F - 0.5F - r, 0.0F, 1.0F);
            if (coverage <= 0) {
                continue;
            }
            // The rim begins between radius 56 and 57 and runs out to the outline.
            const float inEdge = std::clamp(r - (Size / 2.0F - 8), 0.0F, 1.0F);
            // The inner blend lights the disc from above: its factor goes from about 0 in the
            // bottom row to about 0.6 in the top one.
            Color color = Mix(Mix(fill, Colors::PlumLight, (dy / Size + 0.5F) * 0.6F), edge, inEdge);
            color.A *= coverage;
            texture->SetPixel(x, y, color);
        }
    }
    return Engine::Sprite::Whole(texture, 1);
}

// A brass tick, drawn as two thick strokes.
Engine::Sprite MakeTick() {
    constexpr int Size = 64;
    auto texture = Engine::Texture::Create(Size, Size);
    const Vec2 a{14, 34};
    const Vec2 b{27, 18};
    const Vec2 c{52, 48};
    // Distance from a point to a stroke's centre line. The projection is clamped to the ends,
    // which rounds the caps and lets the two strokes join at b without a gap.
    auto segment = [](Vec2 p, Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        const Vec2 rel = p - from;
        const float t = std::clamp(
            (rel.X * along.X + rel.Y * along.Y) / (along.X * along.X + along.Y * along.Y), 0.0F, 1.0F);
        return (p - (from + along * t)).Length();
    };
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            const float d = std::min(segment(p, a, b), segment(p, b, c));
            // The ink reaches 3 pixels further than the brass, which forms the outline. At
            // distance 7 ink is 1 and fill 0, so the pixel is pure ink; at 5 fill is 0.5, halfway
            // to brass.
            const float ink = std::clamp(8.5F - d, 0.0F, 1.0F);
            const float fill = std::clamp(5.5F - d, 0.0F, 1.0F);
            if (ink > 0) {
                texture->SetPixel(x, y, Mix(Colors::Ink.WithAlpha(ink), Colors::BrassLight, fill));
            }
        }
    }
    return Engine::Sprite::Whole(texture, 1);
}

// Kept in a function so that the handler is constructed on first use, whichever source file asks
// first.
std::function<void(std::string_view)>& SoundHandler() {
    static std::function<void(std::string_view)> handler;
    return handler;
}

// These titles are what the sound handler receives. None yields null, which the button builders
// take as "connect no sound".
const char* SoundTitle(ButtonSound sound) {
    switch (sound) {
    case ButtonSound::Confirm:
        return "Confirm";
    case ButtonSound::Cancel:
        return "Cancel";
    case ButtonSound::Delete:
        return "Delete";
    case ButtonSound::None:
        break;
    }
    return nullptr;
}

// Keeps connections that end with the node.
class HeldConnections : public Engine::Component {
public:
    Connections Held;
};

Color LabelColor(ButtonKind kind) {
    return kind == ButtonKind::Primary ? Colors::Ink : Colors::Cream;
}

void ApplyLooks(Engine::Selectable& widget, ButtonKind kind) {
    widget.Looks.Normal = Color::White();
    // TextButton points the quiet kind's looks at its label, so its hover is a text colour. The
    // other kinds use a tint slightly above 1.
    widget.Looks.Hover = kind == ButtonKind::Quiet ? Colors::BrassLight : Color{1.12F, 1.1F, 1.05F, 1};
    widget.Looks.Pressed = {0.8F, 0.76F, 0.74F, 1};
    widget.Looks.Disabled = {0.6F, 0.58F, 0.58F, 0.55F};
}

} // namespace

// Reuses the node's rectangle if it has one, so a node can be placed again later. With Stretch,
// only Inset counts and Size, Anchor, Pivot and Offset are ignored.
Engine::UiRect& Place(Engine::Node& node, const Box& box) {
    auto* rect = node.Get<Engine::UiRect>();
    if (rect == nullptr) {
        rect = &node.Add<Engine::UiRect>();
    }
    if (box.Stretch) {
        rect->SetPivot({0.5F, 0.5F});
        // The size here is relative to the parent: an inset of 14 makes the node 28 smaller in
        // both directions, which is 14 on all four sides.
        rect->SetPlacement({0, 0}, {1, 1}, {-2 * box.Inset, -2 * box.Inset}, {0, 0});
    } else {
        rect->SetPivot(box.Pivot);
        rect->SetPlacement(box.Anchor, box.Anchor, box.Size, box.Offset);
    }
    return *rect;
}

Engine::Node& Group(Engine::Node& parent, const Box& box, std::string name) {
    Engine::Node& node = parent.AddChild(std::move(name));
    Place(node, box);
    return node;
}

// Overwrites font, size, tint, outline and shrink limits, so a caller's own changes must come
// after it, as TextButton's do. Alignment is left to Label.
void Style(Engine::Text& text, TextStyle style) {
    text.OutlineWidth = 0;
    text.ShrinkToFit = true;
    text.MinFontSize = Sizes::Small;
    struct Look {
        const char* Font;
        float Size;
        Color Tint;
        float Outline = 0;
    };
    // By TextStyle, in its order.
    static const std::array<Look, 8> Looks{{
        {.Font = Fonts::Heading, .Size = Sizes::Title, .Tint = Colors::Cream, .Outline = 5}, // Title
        {.Font = Fonts::Heading, .Size = Sizes::Heading, .Tint = Colors::Cream},             // Heading
        {.Font = Fonts::Heading, .Size = Sizes::Subheading, .Tint = Colors::Brass},          // Subheading
        {.Font = Fonts::Body, .Size = Sizes::Body, .Tint = Colors::Cream},                   // Body
        {.Font = Fonts::Body, .Size = Sizes::Small, .Tint = Colors::Cream},                  // Small
        {.Font = Fonts::Heading, .Size = Sizes::Heading, .Tint = Colors::Ink},               // InkHeading
        {.Font = Fonts::Body, .Size = Sizes::Body, .Tint = Colors::Ink},                     // InkBody
        {.Font = Fonts::BodyBold, .Size = Sizes::Body, .Tint = Colors::Cream},               // Number
    }};
    // The table is indexed by the enum's value, so a new TextStyle needs its row at the same
    // position; at() throws for a value beyond the table.
    const Look& look = Looks.at(static_cast<std::size_t>(style));
    text.FontName = look.Font;
    text.FontSize = look.Size;
    text.Tint = look.Tint;
    text.OutlineWidth = look.Outline;
    text.OutlineColor = Colors::Ink;
    // Keeps the shrink limit from lying above the font size when a style is smaller than
    // Sizes::Small.
    text.MinFontSize = std::min(text.MinFontSize, text.FontSize);
}

Engine::Text& Label(Engine::Node& parent, const Box& box, std::string text, TextStyle style,
                    std::string name) {
    Engine::Node& node = parent.AddChild(std::move(name));
    auto& label = node.Add<Engine::Text>();
    Place(node, box);
    Style(label, style);
    label.VerticalAlign = Engine::TextVerticalAlign::Middle;
    // Running text is set to the left; headings and numbers are centred. Ask and the message panel
    // centre their body text afterwards.
    label.Align = style == TextStyle::Body || style == TextStyle::InkBody || style == TextStyle::Small
                      ? Engine::TextAlign::Left
                      : Engine::TextAlign::Centre;
    label.SetText(std::move(text));
    return label;
}

namespace {
// Shared by the three frame builders, which differ only in sprite and shadow. The sprite is
// sliced, so the box can have another size than the texture without bending the corners.
Engine::Image& FramedImage(Engine::Node& parent, const Box& box, std::string name,
                           const Engine::Sprite& sprite, bool shadow) {
    Engine::Node& node = parent.AddChild(std::move(name));
    auto& image = node.Add<Engine::Image>();
    Place(node, box);
    image.Picture = sprite;
    image.Kind = Engine::ImageKind::Sliced;
    if (shadow) {
        image.Shadow = Sprites::Shadow();
        image.ShadowGrow = 18;
        image.ShadowOffset = {6, -14};
    }
    return image;
}
} // namespace

Engine::Image& Panel(Engine::Node& parent, const Box& box, std::string name) {
    return FramedImage(parent, box, std::move(name), Sprites::Panel(), true);
}

Engine::Image& ParchmentPanel(Engine::Node& parent, const Box& box, std::string name) {
    return FramedImage(parent, box, std::move(name), Sprites::Parchment(), true);
}

Engine::Image& Well(Engine::Node& parent, const Box& box, std::string name) {
    return FramedImage(parent, box, std::move(name), Sprites::Well(), false);
}

Engine::Image& Picture(Engine::Node& parent, const Box& box, std::string_view path, std::string name) {
    return Picture(parent, box, Engine::Assets::Instance().LoadSprite(path), std::move(name));
}

// For decoration: it keeps the picture's proportions and lets the pointer through, which the tick
// in CheckBox and the icon in IconButton need so that presses reach the control beneath.
Engine::Image& Picture(Engine::Node& parent, const Box& box, const Engine::Sprite& sprite, std::string name) {
    Engine::Node& node = parent.AddChild(std::move(name));
    auto& image = node.Add<Engine::Image>();
    Place(node, box);
    image.Picture = sprite;
    image.PreserveAspect = true;
    image.TakesPointer = false;
    return image;
}

// Nests three nodes: the outer one catches the pointer, the viewport clips, and the content moves
// inside it. Callers add their rows below the returned Content, not below the outer node.
ScrollArea Scroll(Engine::Node& parent, const Box& box, std::string name) {
    Engine::Node& node = parent.AddChild(std::move(name));
    // A clear picture takes the drags and wheel turns anywhere in the area.
    auto& catcher = node.Add<Engine::Image>();
    catcher.Tint = Color::Clear();
    Place(node, box);
    Engine::Node& viewport = node.AddChild("Viewport");
    auto& viewportRect = Place(viewport, {.Stretch = true});
    viewport.Add<Engine::ClipArea>();
    Engine::Node& content = viewport.AddChild("Content");
    auto& contentRect = content.Add<Engine::UiRect>();
    // Anchored along the viewport's top edge: the width follows the viewport, and the height of 0
    // is only a start for FitToContent to replace. The pivot at the top left makes the content
    // grow downwards.
    contentRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    contentRect.SetPivot({0, 1});
    // The children stack from the top, each as tall as it wants and as wide as the area.
    auto& column = content.Add<Engine::ColumnLayout>();
    column.ControlWidth = true;
    column.ControlHeight = true;
    column.ExpandWidth = true;
    content.Add<Engine::FitToContent>().FitHeight = true;
    auto& view = node.Add<Engine::ScrollView>();
    view.Viewport = &viewportRect;
    view.Content = &contentRect;
    view.Horizontal = false;
    return {.View = &view, .Content = &contentRect};
}

// Covers the whole parent. TakesPointer stays at its default, as for the catcher in Scroll, so the
// shade also takes presses meant for what lies behind it.
Engine::Image& Shade(Engine::Node& parent, std::string name) {
    Engine::Node& node = parent.AddChild(std::move(name));
    auto& image = node.Add<Engine::Image>();
    Place(node, {.Stretch = true});
    image.Tint = Colors::Shade;
    return image;
}

Engine::Button& TextButton(Engine::Node& parent, Box box, std::string text, ButtonOptions options,
                           std::string name) {
    // A size of exactly 100 by 100 counts as "none given" and becomes the standard button size, so
    // a button of just that size cannot be requested.
    if (box.Size == Vec2{100, 100}) {
        box.Size = {Sizes::ButtonWidth, Sizes::ButtonHeight};
    }
    Engine::Node& node = parent.AddChild(std::move(name));
    auto& image = node.Add<Engine::Image>();
    Place(node, box);
    if (options.Kind == ButtonKind::Quiet) {
        // The image stays, though invisible, because it gives the button its area for the pointer.
        image.Tint = Color::Clear();
    } else {
        image.Picture = Sprites::Button(options.Kind);
        image.Kind = Engine::ImageKind::Sliced;
    }
    auto& button = node.Add<Engine::Button>();
    ApplyLooks(button, options.Kind);
    Engine::Text& label =
        Label(node, {.Stretch = true, .Inset = 14}, std::move(text), TextStyle::Heading, "Label");
    // Label has already applied the heading style, so the size, the shrink limit and the tint are
    // set again here. The limit is recalculated for a font size smaller than Sizes::Small.
    label.FontSize = options.FontSize;
    label.MinFontSize = std::min(Sizes::Small, options.FontSize);
    label.Tint = LabelColor(options.Kind);
    label.Align = Engine::TextAlign::Centre;
    if (options.Kind == ButtonKind::Quiet) {
        // The label itself shows the looks, as the button has no face of its own.
        button.Target = &label;
        label.Tint = options.OnParchment ? Colors::Ink : Colors::Cream;
    }
    if (const char* title = SoundTitle(options.Sound)) {
        // Held apart from the listeners, so that a screen replacing them keeps the sound.
        node.Add<HeldConnections>().Held += button.Clicked.Connect([title] { PlayUiSound(title); });
    }
    return button;
}

// The face is the same disc for all kinds; options.Kind only affects the looks. FontSize and
// OnParchment have no effect, as there is no label.
Engine::Button& IconButton(Engine::Node& parent, Box box, const Engine::Sprite& icon, ButtonOptions options,
                           std::string name) {
    if (box.Size == Vec2{100, 100}) {
        box.Size = {Sizes::ButtonHeight, Sizes::ButtonHeight};
    }
    Engine::Node& node = parent.AddChild(std::move(name));
    auto& image = node.Add<Engine::Image>();
    Place(node, box);
    image.Picture = Sprites::Round();
    auto& button = node.Add<Engine::Button>();
    ApplyLooks(button, options.Kind);
    // Calculated after the default size is filled in. A width of 200 gives an inset of 36 and
    // leaves 128 for the icon.
    Picture(node, {.Stretch = true, .Inset = box.Size.X * 0.18F}, icon, "Icon");
    if (const char* title = SoundTitle(options.Sound)) {
        // Held apart from the listeners, so that a screen replacing them keeps the sound.
        node.Add<HeldConnections>().Held += button.Clicked.Connect([title] { PlayUiSound(title); });
    }
    return button;
}

// Relies on the node name "Label" that TextButton gives its text. Buttons from IconButton are
// built without such a child, so the result can be null.
Engine::Text* ButtonLabel(const Engine::Button& button) {
    Engine::Node* label = button.GetNode().Find("Label");
    return label == nullptr ? nullptr : label->Get<Engine::Text>();
}

Engine::Slider& SliderBar(Engine::Node& parent, const Box& box, std::string name) {
    Engine::Node& node = parent.AddChild(std::move(name));
    auto& track = node.Add<Engine::Image>();
    Place(node, box);
    track.Picture = Sprites::Well();
    track.Kind = Engine::ImageKind::Sliced;
    // The parts are sized from the box itself, so the box needs a real Size.Y; a stretched one
    // would not supply the height actually shown.
    const float height = box.Size.Y;
    auto& fill = node.AddChild("Fill").Add<Engine::Image>();
    fill.Picture = Sprites::Button(ButtonKind::Primary);
    fill.Kind = Engine::ImageKind::Sliced;
    fill.TakesPointer = false;
    auto& fillRect = fill.Rectangle();
    fillRect.SetPivot({0, 0.5F});
    // Pinned to the left end with no width, which the slider controls through Fill. At a height of
    // 60 the bar is 18 less, so 42 tall. The pivot on the left side lets it grow to the right.
    fillRect.SetPlacement({0, 0}, {0, 1}, {0, -height * 0.3F}, {0, 0});
    auto& handle = node.AddChild("Handle").Add<Engine::Image>();
    handle.Picture = Sprites::Round();
    handle.TakesPointer = false;
    auto& handleRect = handle.Rectangle();
    // Works out as a square so that the round sprite keeps its shape: at a height of 60 it is 66
    // wide, and 60 + 6 = 66 tall.
    handleRect.SetPlacement({0, 0}, {0, 1}, {height * 1.1F, height * 0.1F}, {0, 0});
    auto& slider = node.Add<Engine::Slider>();
    // The looks tint the handle, not the track that receives the pointer.
    slider.Target = &handle;
    slider.Fill = &fillRect;
    slider.Handle = &handleRect;
    ApplyLooks(slider, ButtonKind::Secondary);
    return slider;
}

Engine::Toggle& CheckBox(Engine::Node& parent, const Box& box, std::string text, std::string name) {
    Engine::Node& node = parent.AddChild(std::move(name));
    // The clear image spans the whole box, so a press on the text or the gap toggles as well as
    // one on the square.
    auto& hit = node.Add<Engine::Image>();
    hit.Tint = Color::Clear();
    Place(node, box);
    // The square follows the row's height up to 110 but never falls below Sizes::DenseTouch, even
    // in a lower row.
    const float side = std::max(Sizes::DenseTouch, std::min(box.Size.Y, 110.0F));
    Engine::Image& well = Well(node, {.Anchor = {0, 0.5F}, .Pivot = {0, 0.5F}, .Size = {side, side}}, "Box");
    auto& tick = Picture(well.GetNode(), {.Stretch = true, .Inset = side * 0.12F}, Sprites::Tick(), "Tick");
    Label(node,
          {.Anchor = {0, 0.5F},
           .Pivot = {0, 0.5F},
           .Offset = {side + Sizes::Gap, 0},
           .Size = {std::max(box.Size.X - side - Sizes::Gap, 10.0F), box.Size.Y}},
          std::move(text), TextStyle::Body, "Label");
    auto& toggle = node.Add<Engine::Toggle>();
    toggle.Target = &well;
    toggle.Checkmark = &tick;
    ApplyLooks(toggle, ButtonKind::Secondary);
    node.Add<HeldConnections>().Held += toggle.Changed.Connect([](bool) { PlayUiSound("Confirm"); });
    return toggle;
}

// Builds the question on a shade over the given canvas and returns at once; the answer arrives
// through the callbacks, either of which may be empty. The pointers in the returned Question are
// only good until it is answered, since both buttons destroy the root.
Question Ask(Engine::Node& canvas, std::string title, std::string message, std::string yes, std::string no,
             std::function<void()> onYes, std::function<void()> onNo, ButtonKind yesKind) {
    Question question;
    Engine::Image& shade = Shade(canvas, "Question");
    question.Root = &shade.GetNode();
    Engine::Image& panel = Panel(*question.Root, {.Size = {1100, 560}}, "Panel");
    Label(panel.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -44}, .Size = {980, 90}},
          std::move(title), TextStyle::Heading, "Title");
    question.Message =
        &Label(panel.GetNode(), {.Anchor = {0.5F, 0.5F}, .Offset = {0, 20}, .Size = {960, 220}},
               std::move(message), TextStyle::Body, "Message");
    question.Message->Align = Engine::TextAlign::Centre;
    // The two buttons sit 230 to either side of the middle, Yes on the right. A danger question
    // also switches the sound to Delete.
    question.Yes = &TextButton(
        panel.GetNode(), {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {230, 50}}, std::move(yes),
        {.Kind = yesKind,
         .Sound = yesKind == ButtonKind::Danger ? ButtonSound::Delete : ButtonSound::Confirm},
        "Yes");
    question.No =
        &TextButton(panel.GetNode(), {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {-230, 50}},
                    std::move(no), {.Kind = ButtonKind::Secondary, .Sound = ButtonSound::Cancel}, "No");
    // The listeners hold a handle rather than a pointer, so they can tell that the root is already
    // gone or going.
    Engine::Handle<Engine::Node> root(question.Root);
    auto close = [root](const std::function<void()>& then) {
        return [root, then] {
            // This test makes the question answer once: a second press, on the same or the other
            // button, finds the root being destroyed and runs no callback.
            if (Engine::Node* node = root.Get(); node != nullptr && !node->IsDestroying()) {
                // Destroyed before the callback runs, so the callback can put up another question
                // without this one counting as open.
                node->Destroy();
                if (then) {
                    then();
                }
            }
        };
    };
    question.Yes->AddListener(close(onYes));
    question.No->AddListener(close(onNo));
    return question;
}

// Without a translator the key itself is returned, so the interface shows readable keys instead of
// blanks.
std::string Tr(std::string_view category, std::string_view key) {
    if (const auto* translator = Managers::TranslationManager::Instance().Translator()) {
        return translator->Translate(category, key);
    }
    return std::string(key);
}

// Replaces the handler set before; an empty function turns the interface sounds off.
void SetUiSoundHandler(std::function<void(std::string_view)> handler) {
    SoundHandler() = std::move(handler);
}

// Does nothing while no handler is set, so widgets can be built and pressed without any audio
// behind them.
void PlayUiSound(std::string_view title) {
    if (const auto& handler = SoundHandler()) {
        handler(title);
    }
}

namespace Sprites {

namespace {
// The frames share the interface's atlas with its texts, so that a button and its label are one draw.
Engine::Sprite Packed(const Engine::Sprite& sprite) {
    return Engine::TextureAtlas::Interface().Keep(sprite);
}
} // namespace

const Engine::Sprite& Panel() {
    // Painted and packed on the first call, then kept until the program ends, so the returned
    // reference stays valid and later colour changes would not show. Radius and EdgeWidth are left
    // at FrameLook's defaults.
    static const Engine::Sprite sprite = Packed(MakeFrame({.Fill = Colors::Plum,
                                                           .FillTop = Colors::PlumLight,
                                                           .Edge = Colors::Brass,
                                                           .EdgeHighlight = Colors::BrassLight}));
    return sprite;
}

const Engine::Sprite& Parchment() {
    static const Engine::Sprite sprite = Packed(MakeFrame({.Fill = Color{0.9F, 0.82F, 0.69F, 1},
                                                           .FillTop = Colors::Parchment,
                                                           .Edge = Colors::InkSoft,
                                                           .EdgeHighlight = Color{1, 0.97F, 0.9F, 1},
                                                           .Radius = 14,
                                                           .EdgeWidth = 4}));
    return sprite;
}

const Engine::Sprite& Well() {
    // Fill and FillTop are equal, which switches off the light from above and leaves the surface
    // flat.
    static const Engine::Sprite sprite = Packed(MakeFrame({.Fill = Colors::PlumDeep,
                                                           .FillTop = Colors::PlumDeep,
                                                           .Edge = Color{0.09F, 0.06F, 0.075F, 1},
                                                           .EdgeHighlight = Colors::PlumLight,
                                                           .Radius = 18,
                                                           .EdgeWidth = 3}));
    return sprite;
}

const Engine::Sprite& Shadow() {
    static const Engine::Sprite sprite = Packed(MakeShadow());
    return sprite;
}

// The first call paints all three faces, whichever kind is asked for. Quiet falls back to the
// secondary face, although TextButton never requests it for that kind.
const Engine::Sprite& Button(ButtonKind kind) {
    static const Engine::Sprite primary = Packed(MakeFrame({.Fill = Colors::Brass,
                                                            .FillTop = Colors::BrassLight,
                                                            .Edge = Colors::Ink,
                                                            .EdgeHighlight = Color{1, 0.93F, 0.7F, 1},
                                                            .Radius = 30,
                                                            .EdgeWidth = 4}));
    static const Engine::Sprite secondary = Packed(MakeFrame({.Fill = Colors::Plum,
                                                              .FillTop = Colors::PlumLight,
                                                              .Edge = Colors::Brass,
                                                              .EdgeHighlight = Colors::PlumLight,
                                                              .Radius = 30,
                                                              .EdgeWidth = 4}));
    static const Engine::Sprite danger = Packed(MakeFrame({.Fill = Colors::Danger,
                                                           .FillTop = Color{0.86F, 0.4F, 0.33F, 1},
                                                           .Edge = Colors::Ink,
                                                           .EdgeHighlight = Color{0.95F, 0.6F, 0.5F, 1},
                                                           .Radius = 30,
                                                           .EdgeWidth = 4}));
    switch (kind) {
    case ButtonKind::Primary:
        return primary;
    case ButtonKind::Danger:
        return danger;
    case ButtonKind::Secondary:
    case ButtonKind::Quiet:
        break;
    }
    return secondary;
}

const Engine::Sprite& Round() {
    // One disc serves both the icon buttons and the slider handle, so a change of its colours
    // shows in both.
    static const Engine::Sprite sprite = Packed(MakeRound(Colors::Plum, Colors::Brass));
    return sprite;
}

const Engine::Sprite& Tick() {
    static const Engine::Sprite sprite = Packed(MakeTick());
    return sprite;
}

} // namespace Sprites
} // namespace Brindlemoor::Theme
