#pragma once
// The face panel as screens place it: one animated part per face category over the race's portrait.

#include "shell/Theme.h"

namespace Brindlemoor::GameObjects {

class FacePanelGameObject;

FacePanelGameObject& BuildFacePanel(Engine::Node& parent, const Theme::Box& box);

} // namespace Brindlemoor::GameObjects
