#pragma once
// The face preview: rows of new random faces of every race, for looking at faces. No scene leads here.

namespace Brindlemoor::Engine {
class Scene;
}

namespace Brindlemoor::GameObjects {
void BuildFacePreviewScene(Engine::Scene& scene);
}

namespace Brindlemoor::Scenes {
void RegisterFacePreviewScene();
}
