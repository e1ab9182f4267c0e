/*
 * Lays the common ground of a scene, a camera and two canvases, and returns pointers to the parts
 * that scene builders go on to use. It also passes on the registration of the message panel's
 * template.
 */
#include "shell/SceneKit.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "shell/OverlayManager.h"
#include "shell/Theme.h"
#include "shell/input/MenuPanel.h"
#include "shell/objects/FadePanelGameObject.h"

namespace Brindlemoor::Shell {

SceneParts SceneCanvas(Engine::Scene& scene, const SceneCanvasOptions& options) {
    SceneParts parts;
    Engine::Node& root = scene.Root();
    parts.Camera = &root.AddChild("Main Camera").Add<Engine::Camera>();
    parts.Camera->Background = options.Background;

    // Added ahead of the fade canvas, so that it stays the first canvas in the tree.
    Engine::Node& canvas = root.AddChild("Canvas");
    canvas.Add<Engine::Canvas>();
    canvas.Add<GameObjects::JoystickMenu::ScreenFocusGameObject>();
    parts.Canvas = &canvas;

    Engine::Node& fadeCanvas = root.AddChild("FadeCanvas");
    fadeCanvas.Add<Engine::Canvas>().SortingOrder = 1000;
    Engine::Node& panel = fadeCanvas.AddChild("FadePanel");
    auto& image = panel.Add<Engine::Image>();
    Theme::Place(panel, {.Stretch = true});
    // The panel starts as opaque black, so the scene is covered until the fade changes it.
    image.Tint = {0, 0, 0, 1};
    auto& fade = panel.Add<GameObjects::FadePanelGameObject>();
    // At the default speed of 2, a change of 1 in the fade value takes half a second.
    fade.FadeSpeed = options.FadeSpeed;
    fade.FadeMusic = options.FadeMusic;
    parts.Fade = &fade;
    return parts;
}

void RegisterShellTemplates() {
    GameObjects::OverlayPanelGameObject::RegisterTemplate();
}

} // namespace Brindlemoor::Shell
