#pragma once
// What every scene starts with: a camera, the interface canvas (the scene's root canvas, the first
// in the tree) and, on a canvas of its own above everything, the whole-screen fade panel.
//
//     void BuildMainMenu(Engine::Scene& scene) {
//         auto kit = Shell::SceneCanvas(scene);
//         Theme::Label(*kit.Canvas, {...}, Theme::UiText("Title"), Theme::TextStyle::Title);
//     }

#include "engine/core/Math.h"

namespace Brindlemoor::Engine {
class Camera;
class Node;
class Scene;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects {
class FadePanelGameObject;
}

namespace Brindlemoor::Shell {

struct SceneCanvasOptions {
    Engine::Color Background{0.1333F, 0.0941F, 0.1137F, 1};
    // Change of the fade value per second of scaled time.
    float FadeSpeed = 2;
    bool FadeMusic = true;
};

struct SceneParts {
    Engine::Camera* Camera = nullptr;
    // The root canvas node: the scene's interface goes below it.
    Engine::Node* Canvas = nullptr;
    GameObjects::FadePanelGameObject* Fade = nullptr;
};

SceneParts SceneCanvas(Engine::Scene& scene, const SceneCanvasOptions& options = {});

// The shell's own templates (the message panel); the start-up registers them once.
void RegisterShellTemplates();

} // namespace Brindlemoor::Shell
