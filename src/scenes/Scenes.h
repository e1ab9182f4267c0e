#pragma once
// Every scene and template of the game, registered with the runtime by name. Each scene's folder
// offers one Register function; RegisterAll calls them all.

namespace Brindlemoor::Scenes {

void RegisterAll();

} // namespace Brindlemoor::Scenes
