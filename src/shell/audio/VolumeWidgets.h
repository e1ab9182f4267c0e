#pragma once
// The options' sound and screen rows, built from the theme's widgets and wired to their controls:
// a volume row shows its name, a slider and the value as a percentage; the full-screen row is a check
// box. Each shows the stored setting when it is shown and applies every change at once.
//
//     auto& music = Shell::MusicVolumeRow(panel, {.Offset = {0, 120}}, Theme::UiText("MusicVolume"));
//     actions.Bind("NextValue", [&music] { music.IncrementValue(0.1F); });

#include "shell/Theme.h"
#include "shell/audio/VolumeControls.h"

#include <string>

namespace Brindlemoor::Shell {

// The default row is 1000 x 110.
GameObjects::MusicVolumeSliderGameObject& MusicVolumeRow(Engine::Node& parent, Theme::Box box,
                                                         std::string name);
GameObjects::SoundVolumeSliderGameObject& SoundVolumeRow(Engine::Node& parent, Theme::Box box,
                                                         std::string name);
GameObjects::FullScreenToggleGameObject& FullScreenRow(Engine::Node& parent, Theme::Box box,
                                                       std::string name);

} // namespace Brindlemoor::Shell
