#pragma once

namespace Brindlemoor::Scenes {

// "NameCharacterScene".
void RegisterNamingScene();

} // namespace Brindlemoor::Scenes
