// The engine's pieces together: the baked mouse, animated and lit at dusk, under the interface's text
// and widgets.

#include "Gallery.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace Brindlemoor::Gallery {
namespace {

using namespace Engine;

// Builds one scene entirely in code and registers two pictures of it: a single frame caught in the
// mouse's attack, and a film strip of the same attack. BuildStage sets sprites, puppets, lights
// and sparks in the world and an interface canvas over them; PanelSprite, Gradient and SoftDot
// make its textures, while Place and Label lay out the widgets. Both pictures load it under the
// name "Demo" and look the mouse up by node name, so the lookup has to come after the load.
const Color Plum = Color::FromHex("#33252c");
const Color Brass = Color::FromHex("#d9a441");
const Color Cream = Color::FromHex("#fff6e0");
const Color Ink = Color::FromHex("#2b1d24");

// A plum panel with a brass edge, sliced so that the edge keeps its width.
Sprite PanelSprite() {
    auto texture = Texture::Create(24, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Columns and rows 0 to 3 and 20 to 23 are brass, so the edge is four pixels wide on
            // every side.
            const bool edge = x < 4 || y < 4 || x >= 20 || y >= 20;
            texture->SetPixel(x, y, edge ? Brass : Plum);
        }
    }
    // Nearest sampling keeps the line between brass and plum hard when the sprite is enlarged.
    texture->Filter = TextureFilter::Nearest;
    Sprite sprite = Sprite::Whole(texture, 1);
    // Each 8-pixel border holds the 4 brass pixels and 4 plum ones. That leaves the middle 8 of
    // the 24 pixels, all plum, to stretch.
    sprite.BorderLeft = sprite.BorderRight = sprite.BorderTop = sprite.BorderBottom = 8;
    return sprite;
}

// A texture of a vertical gradient, bottom colour first.
Sprite Gradient(Color bottom, Color top) {
    auto texture = Texture::Create(1, 16);
    for (int y = 0; y < 16; ++y) {
        // Dividing by the last row's index, not by the row count, lets t reach 1: row 0 is exactly
        // the bottom colour and row 15 exactly the top one.
        const float t = static_cast<float>(y) / 15;
        texture->SetPixel(0, y,
                          {Lerp(bottom.R, top.R, t), Lerp(bottom.G, top.G, t), Lerp(bottom.B, top.B, t), 1});
    }
    // At one pixel per unit the sprite is 16 units high, which is why BuildStage divides its
    // heights by 16.
    return Sprite::Whole(texture, 1);
}

// `area` from the parent's bottom-left corner, or from its centre.
// A small round spark, soft at its edge.
Sprite SoftDot() {
    constexpr int Size = 16;
    auto texture = Texture::Create(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // The half pixel measures from pixel centres, so the dot is symmetric: x = 0 gives
            // -0.9375 and x = 15 gives 0.9375.
            const float dx = (static_cast<float>(x) + 0.5F) / (Size / 2.0F) - 1;
            const float dy = (static_cast<float>(y) + 0.5F) / (Size / 2.0F) - 1;
            // White leaves the colour to the particles. Alpha is about 0.99 in the middle and
            // falls to 0 at radius 1; in the corners the sum goes negative and is clamped.
            texture->SetPixel(x, y, {1, 1, 1, Clamp01(1 - (dx * dx + dy * dy))});
        }
    }
    return Sprite::Whole(texture, Size);
}

// The pivot is the rect's own bottom-left corner, so area.X and area.Y say where that corner
// lands. With fromCorner false the anchor is left as created, at the parent's centre: x -620 with
// width 1240 then runs from -620 to 620.
UiRect& Place(Node& node, Rect area, bool fromCorner = true) {
    auto& rect = node.Add<UiRect>();
    if (fromCorner) {
        rect.SetAnchor({0, 0});
    }
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({area.Width, area.Height});
    rect.SetAnchoredPosition({area.X, area.Y});
    return rect;
}

// The area counts from the parent's bottom-left corner, so a label meant to sit by the centre
// needs its anchor changed afterwards. The label is returned for such finishing touches.
Text& Label(Node& parent, const char* name, Rect area, std::string text, float size, const char* font) {
    auto& label = parent.AddChild(name).Add<Text>();
    Place(label.GetNode(), area);
    label.FontName = font;
    label.FontSize = size;
    label.Tint = Cream;
    label.Align = TextAlign::Centre;
    label.VerticalAlign = TextVerticalAlign::Middle;
    label.SetText(std::move(text));
    return label;
}

// Depth comes from the sorting orders, not from the order of creation: sky -120, ground 40, fox
// 160, mouse 200, sparks 300.
void BuildStage(Scene& scene) {
    Node& root = scene.Root();
    root.AddChild("Camera").Add<Camera>().Background = Ink;
    auto& sun = root.AddChild("Sun").Add<SunLight>();
    sun.Tint = Color::FromHex("#8a86c8"); // dusk

    Node& sky = root.AddChild("Sky");
    // The gradient is 1 by 16 units, so this makes the sky 18 wide and 10 high.
    sky.LocalScale = {18, 10.0F / 16};
    auto& skySprite = sky.Add<SpriteRenderer>();
    skySprite.Image = Gradient(Color::FromHex("#f3c98b"), Color::FromHex("#5a6fa8"));
    skySprite.SortingOrder = -120;

    Node& ground = root.AddChild("Ground");
    ground.LocalPosition = {0, -3.45F};
    ground.LocalScale = {18, 3.1F / 16};
    auto& groundSprite = ground.Add<SpriteRenderer>();
    groundSprite.Image = Gradient(Color::FromHex("#4d6b2a"), Color::FromHex("#7a9a3f"));
    groundSprite.SortingOrder = 40;

    // Both pictures find this node by its name, so a new name has to be changed there too.
    Node& mouse = root.AddChild("Mouse");
    mouse.LocalPosition = {-2.2F, -2.8F};
    mouse.Add<Puppet>().SortingOrder = 200;
    mouse.Add<Animator>().LoadController("Animations/Heroes/Mouse/hero_mouse");

    Node& fox = root.AddChild("Fox");
    fox.LocalPosition = {3.2F, -2.8F};
    fox.Add<Puppet>().SortingOrder = 160;
    fox.Add<Animator>().LoadController("Animations/Enemies/fox/enemy_fox");

    // A lantern between them, with its sparks.
    Node& lantern = root.AddChild("Lantern");
    lantern.LocalPosition = {0.6F, -1.2F};
    auto& glow = lantern.Add<PointLight>();
    glow.Tint = Color::FromHex("#ffb347");
    glow.Radius = 3.5F;
    auto& sparks = lantern.Add<ParticleSystem>();
    sparks.EmissionRate = 25;
    sparks.Speed = 0.8F;
    sparks.SpeedSpread = 0.4F;
    sparks.Spread = 50;
    // Upward gravity makes the sparks rise faster as they age, by 0.36 units a second over a life
    // of 1.2 seconds.
    sparks.Gravity = {0, 0.3F};
    sparks.Lifetime = 1.2F;
    sparks.StartSize = 0.09F;
    sparks.StartColor = Color::FromHex("#ffe2a0");
    // Ending at alpha 0 lets a spark fade out instead of vanishing at full strength.
    sparks.EndColor = Color::FromHex("#ff7a3d").WithAlpha(0);
    sparks.Image = SoftDot();
    sparks.SortingOrder = 300;
    // Unlit, so that the dusk colour of the sun does not dim the sparks.
    sparks.Lit = false;
    sparks.Blend = BlendMode::Additive;

    Node& canvasNode = root.AddChild("Canvas");
    canvasNode.Add<Canvas>();
    auto& panel = canvasNode.AddChild("Panel").Add<Image>();
    Place(panel.GetNode(), {-620, 250, 1240, 260}, false);
    panel.Picture = PanelSprite();
    panel.Kind = ImageKind::Sliced;
    // Left 40 and width 1160 leave 40 units free on both sides of the 1240-wide panel. The markup
    // repeats the value of Brass, so the two have to be changed together.
    Label(panel.GetNode(), "Title", {40, 130, 1160, 110}, "The Bramble <color=#d9a441>Maze</color>", 80,
          "Vollkorn-ExtraBold")
        .OutlineWidth = 4;
    Label(panel.GetNode(), "Line", {40, 30, 1160, 90}, "Squeak stands his ground. The fox is not impressed.",
          40, "Andika-Regular");

    auto& fight = canvasNode.AddChild("Fight").Add<Image>();
    Place(fight.GetNode(), {-820, -500, 360, 120}, false);
    fight.Picture = PanelSprite();
    fight.Kind = ImageKind::Sliced;
    fight.GetNode().Add<Button>();
    Label(fight.GetNode(), "Label", {0, 0, 360, 120}, "Fight", 52, "Vollkorn-ExtraBold");

    auto& track = canvasNode.AddChild("Volume").Add<Image>();
    Place(track.GetNode(), {300, -460, 500, 40}, false);
    track.Tint = Plum;
    auto& fill = track.GetNode().AddChild("Fill").Add<Image>();
    fill.Tint = Brass;
    auto& handle = track.GetNode().AddChild("Handle").Add<Image>();
    handle.Picture = PanelSprite();
    handle.Kind = ImageKind::Sliced;
    auto& fillRect = fill.Rectangle();
    // Anchored to the left edge over the full height, the fill has no width of its own; the slider
    // gives it one.
    fillRect.SetAnchors({0, 0}, {0, 1});
    fillRect.SetSizeDelta({0, 0});
    auto& handleRect = handle.Rectangle();
    handleRect.SetAnchors({0, 0}, {0, 1});
    handleRect.SetSizeDelta({60, 40});
    auto& slider = track.GetNode().Add<Slider>();
    slider.Fill = &fillRect;
    slider.Handle = &handleRect;
    // Set last, when the slider already knows the fill and the handle it has to move.
    slider.SetValue(0.7F);
    // Label anchors to the canvas corner, but the track is placed from the centre. Moving the
    // anchor back lines them up: the track ends at y -420 and the label starts at -410.
    Label(canvasNode, "VolumeLabel", {300, -410, 500, 60}, "Music", 40, "Andika-Regular")
        .Rectangle()
        .SetAnchor({0.5F, 0.5F});
}

const Registration Demo{"demo_lit_puppet", Shelf::Screens, [](Testing::Harness& game, const auto& file) {
                            Runtime::Instance().RegisterScene("Demo", BuildStage);
                            Runtime::Instance().LoadSceneNow("Demo");
                            auto* mouse = Runtime::Instance().Current()->Root().Find("Mouse");
                            // Lets the animation run and the lantern throw some sparks before the
                            // attack is triggered.
                            game.Step(30);
                            // Caught in the wind-up of a strike: the clip is under way.
                            mouse->Get<Animator>()->SetTrigger("Attack");
                            game.Step(12);
                            return game.DrawPng(file);
                        }};

// The strip starts right after the trigger with no steps between, so it shows the attack from its
// beginning.
const Registration Strip{"demo_mouse_attack",
                         Shelf::Sheets,
                         [](Testing::Harness& game, const auto& file) {
                             Runtime::Instance().RegisterScene("Demo", BuildStage);
                             Runtime::Instance().LoadSceneNow("Demo");
                             game.Step(30);
                             Runtime::Instance().Current()->Root().Find("Mouse")->Get<Animator>()->SetTrigger(
                                 "Attack");
                             // The mouse, from head to feet.
                             return FilmStrip(game, file, 8, 4, Rect{-480, -380, 400, 400});
                         },
                         {.Width = 960, .Height = 540}};

} // namespace
} // namespace Brindlemoor::Gallery
