#pragma once
// Lights that go with effect views. A light is a node of its own beside the view (not under it, so
// that turning the view does not mirror it), made from a template and kept beside the view.

#include "engine/core/Node.h"

#include <string>

namespace Brindlemoor::GameObjects::CombatScene {

// Makes the light template beside `view`; none when the path is empty or unknown.
Engine::Node* MakeEffectLight(Engine::Node& view, const std::string& path);
// Keeps the light with the followed node: through its follower, ahead by its offset in the walking direction.
void FollowEffectLight(Engine::Node& light, const Engine::Node& toFollow, int walkingDirection);
// Hides and destroys a light that may already be gone.
void ReleaseEffectLight(Engine::Handle<Engine::Node>& light);

} // namespace Brindlemoor::GameObjects::CombatScene
