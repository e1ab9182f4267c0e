#pragma once

namespace Brindlemoor::Scenes {

// "MainMenuScene" and "SelectSaveGameScene".
void RegisterMainMenuScenes();

} // namespace Brindlemoor::Scenes
