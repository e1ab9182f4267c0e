// Pictures of the engine's own drawing: sprites, lights, particles and lines, with no game content.

#include "Gallery.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace Brindlemoor::Gallery {
namespace {

using namespace Engine;

// A soft-edged disc, straight alpha, drawn at run time.
Sprite Disc(Color color, int size) {
    auto texture = Texture::Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps pixel centres to the range -1 to 1 on both axes, whatever the size.
            const float dx = (static_cast<float>(x) + 0.5F) / static_cast<float>(size) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5F) / static_cast<float>(size) * 2 - 1;
            // The soft rim is two pixels wide at any size. For 96 pixels the factor is 24, so
            // alpha is full up to a distance of about 0.958 and reaches 0 at 1.
            const float edge = Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * static_cast<float>(size) / 4);
            // Shaded towards the bottom, so that rows are seen the right way up.
            const float shade = 0.7F + 0.3F * (dy + 1) / 2;
            texture->SetPixel(x, y, {color.R * shade, color.G * shade, color.B * shade, edge});
        }
    }
    // As many pixels per unit as the texture is wide makes the disc one unit across, so a node's
    // scale is the disc's diameter.
    return Sprite::Whole(texture, static_cast<float>(size));
}

// Draws a bordered panel straight into the draw list from two plain rectangles, with no texture.
// It holds no state, so adding it to a node is enough.
class Panel : public Drawable {
public:
    void Draw(DrawList& list) override {
        const DrawState state{.Space = DrawSpace::Interface, .SortingOrder = 10};
        // Both rectangles share one sorting order, so the brass has to be added first for the plum
        // to lie over it. The plum is inset by 8 on each side (1120 - 16 = 1104, 200 - 16 = 184),
        // and at 0.9 alpha a little brass shows through.
        list.AddRect({-560, 300, 1120, 200}, {}, Color::FromHex("#d9a441"), state);
        list.AddRect({-552, 308, 1104, 184}, {}, Color::FromHex("#33252c").WithAlpha(0.9F), state);
    }
};

// The sun's colour is all that differs between the day and night stages; everything else is built
// alike.
void BuildStage(Scene& scene, Color sun) {
    Node& root = scene.Root();
    root.AddChild("Camera").Add<Camera>().Background = Color::FromHex("#1d2a3a");
    auto& light = root.AddChild("Sun").Add<SunLight>();
    light.Tint = sun;

    Node& sky = root.AddChild("Sky");
    sky.LocalScale = {18, 10};
    auto& skySprite = sky.Add<SpriteRenderer>();
    auto skyTexture = Texture::Create(1, 2);
    skyTexture->SetPixel(0, 0, Color::FromHex("#f3e2c6"));
    skyTexture->SetPixel(0, 1, Color::FromHex("#7fb8d8"));
    skySprite.Image = Sprite::Whole(skyTexture, 1);
    skySprite.Image.Region = {0, 0, 1, 2};
    skySprite.SortingOrder = -120;
    // The two-pixel texture is two units high, so a scale of 5 makes the sky ten.
    sky.LocalScale = {18, 5};

    Node& ground = root.AddChild("Ground");
    ground.LocalPosition = {0, -4.4F};
    auto& groundSprite = ground.Add<SpriteRenderer>();
    // A single pixel is one unit square, so the node's scale gives the ground's size directly.
    auto groundTexture = Texture::Create(1, 1);
    groundTexture->Fill(Color::FromHex("#6b8f3a"));
    groundSprite.Image = Sprite::Whole(groundTexture, 1);
    groundSprite.SortingOrder = 40;
    ground.LocalScale = {18, 3};

    const Color colours[] = {Color::FromHex("#9a6b3f"), Color::FromHex("#e9e4da"), Color::FromHex("#7fb8a4")};
    for (int i = 0; i < 3; ++i) {
        Node& ball = root.AddChild("Ball");
        // The balls stand at x -4, 0 and 4.
        ball.LocalPosition = {-4.0F + 4.0F * static_cast<float>(i), -2.0F};
        ball.LocalScale = {1.5F, 1.5F};
        auto& sprite = ball.Add<SpriteRenderer>();
        sprite.Image = Disc(colours[i], 96);
        // Separate orders, 160 to 162, keep the balls' stacking fixed and above the ground's 40.
        sprite.SortingOrder = 160 + i;
    }
    // The lamp hangs one unit above the last ball's centre, well inside its radius of 3. The
    // middle ball's centre is about 4.1 units away, so even its near edge stays out of reach.
    Node& lamp = root.AddChild("Lamp");
    lamp.LocalPosition = {4, -1};
    auto& glow = lamp.Add<PointLight>();
    glow.Tint = Color::FromHex("#ffb347");
    glow.Radius = 3;
    auto& sparks = lamp.Add<ParticleSystem>();
    sparks.EmissionRate = 40;
    sparks.Speed = 1.5F;
    sparks.Direction = 90;
    sparks.Spread = 60;
    // Gravity pulls the sparks down, taking one unit a second off their upward speed every second.
    sparks.Gravity = {0, -1};
    sparks.StartColor = Color::FromHex("#ffd27a");
    sparks.EndColor = Color::FromHex("#ff6a3d").WithAlpha(0);
    sparks.StartSize = 0.15F;
    sparks.SortingOrder = 300;
    // Unlit sparks keep their colour under the dark night sun.
    sparks.Lit = false;
    sparks.Blend = BlendMode::Additive;

    Node& path = root.AddChild("Path");
    auto& line = path.Add<LineRenderer>();
    // The node stays at the origin, so these points are world positions as well.
    line.Points = {{-7, 2}, {-5, 3}, {-3, 2.2F}, {-1, 3.4F}};
    line.Width = 0.12F;
    line.Tint = Color::FromHex("#2b1d24");
    line.SortingOrder = 200;

    root.AddChild("Panel").Add<Panel>();
}

// The pictures of this stage share the scene name "Stage" but not the sun, so each registers its
// own builder just before loading.
const Registration Day{"engine_stage_day", Shelf::Screens, [](Testing::Harness& game, const auto& file) {
                           Runtime::Instance().RegisterScene(
                               "Stage", [](Scene& scene) { BuildStage(scene, Color::White()); });
                           Runtime::Instance().LoadSceneNow("Stage");
                           // Gives the lamp time to fill the air with sparks before the frame is
                           // drawn.
                           game.Step(60);
                           return game.DrawPng(file);
                       }};

const Registration Night{"engine_stage_night", Shelf::Screens, [](Testing::Harness& game, const auto& file) {
                             Runtime::Instance().RegisterScene(
                                 "Stage", [](Scene& scene) { BuildStage(scene, Color::FromHex("#1a2244")); });
                             Runtime::Instance().LoadSceneNow("Stage");
                             game.Step(60);
                             return game.DrawPng(file);
                         }};

// Nothing is stepped between the load and the strip, so the strip starts from the freshly loaded
// stage.
const Registration Sparks{"engine_sparks",
                          Shelf::Sheets,
                          [](Testing::Harness& game, const auto& file) {
                              Runtime::Instance().RegisterScene(
                                  "Stage", [](Scene& scene) { BuildStage(scene, Color::White()); });
                              Runtime::Instance().LoadSceneNow("Stage");
                              return FilmStrip(game, file, 4, 10);
                          },
                          {.Width = 480, .Height = 270}};

} // namespace
} // namespace Brindlemoor::Gallery
