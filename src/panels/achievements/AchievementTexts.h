#pragma once
// What the achievements panel and the announcement pop-up say and show of an achievement: its texts,
// the colour of its level, and its badge pictures.

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <string>
#include <utility>

namespace Brindlemoor::Simulation {
class Achievement;
}

namespace Brindlemoor::Panels {

// The colour of an achieved badge by level 0 to 4; a badge not yet achieved is white.
inline constexpr std::array<Engine::Color, 5> AchievementLevelColors{{
    {237 / 255.0F, 20 / 255.0F, 48 / 255.0F, 1},
    {255 / 255.0F, 117 / 255.0F, 33 / 255.0F, 1},
    {255 / 255.0F, 193 / 255.0F, 18 / 255.0F, 1},
    {28 / 255.0F, 200 / 255.0F, 45 / 255.0F, 1},
    {130 / 255.0F, 37 / 255.0F, 141 / 255.0F, 1},
}};

// The level's colour once achieved, else white.
[[nodiscard]] Engine::Color AchievementTint(const Simulation::Achievement& achievement);
// The key of the achievement's texts: Key and the modifier's digits with nothing between
// ("CraftItemSlot3"), or Key alone.
[[nodiscard]] std::string AchievementTextKey(const Simulation::Achievement& achievement);
// The title of the achievement's level.
[[nodiscard]] std::string AchievementTitle(const Simulation::Achievement& achievement);
// The description, with "{Goal}" in the game's number format.
[[nodiscard]] std::string AchievementDescription(const Simulation::Achievement& achievement);
// "1.5K / 10K".
[[nodiscard]] std::string AchievementProgressText(const Simulation::Achievement& achievement);
// (background, foreground) of the badge, from the sheets an AchievementImageGameObject loads.
[[nodiscard]] std::pair<Engine::Sprite, Engine::Sprite>
AchievementSprites(const Simulation::Achievement& achievement);

} // namespace Brindlemoor::Panels
