#pragma once

namespace Brindlemoor::Scenes {

// "LoadingScene": the first scene of the program.
void RegisterLoadingScene();

} // namespace Brindlemoor::Scenes
