/*
 * Turns an achievement into what is shown: texts come from the ACHIEVEMENTS table by key, numbers
 * go through the game's format, and the level picks the colour, the title and the badge pictures.
 */
#include "panels/achievements/AchievementTexts.h"

#include "combat_view/hud/HudTextGameObjects.h"
#include "simulation/state/Achievement.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>

namespace Brindlemoor::Panels {
namespace {

std::string Translate(const std::string& key, int valueIndex) {
    if (const auto* translator = Managers::TranslationManager::Instance().Translator()) {
        return translator->Translate("ACHIEVEMENTS", key, 0, valueIndex);
    }
    // With no translator the bare key is the text.
    return key;
}

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

} // namespace

Engine::Color AchievementTint(const Simulation::Achievement& achievement) {
    if (!achievement.IsAchieved()) {
        return Engine::Color::White();
    }
    // Held to the five entries of the colour table: level 7 takes the last colour, level -1 the
    // first.
    const auto level = static_cast<std::size_t>(std::clamp(achievement.Level, 0, 4));
    return AchievementLevelColors[level];
}

std::string AchievementTextKey(const Simulation::Achievement& achievement) {
    return achievement.Modifier ? achievement.Key + std::to_string(*achievement.Modifier) : achievement.Key;
}

std::string AchievementTitle(const Simulation::Achievement& achievement) {
    return Translate(AchievementTextKey(achievement) + "_Title", achievement.Level);
}

std::string AchievementDescription(const Simulation::Achievement& achievement) {
    // The index is 0 whatever the level; the goal filled in below tells the levels apart.
    std::string text = Translate(AchievementTextKey(achievement) + "_Description", 0);
    ReplaceAll(text, "{Goal}", Extensions::ToGameStringFormat(achievement.Goal));
    return text;
}

std::string AchievementProgressText(const Simulation::Achievement& achievement) {
    return Extensions::ToGameStringFormat(achievement.Progress) + " / " +
           Extensions::ToGameStringFormat(achievement.Goal);
}

std::pair<Engine::Sprite, Engine::Sprite> AchievementSprites(const Simulation::Achievement& achievement) {
    return GameObjects::CombatScene::AchievementImageGameObject::GetSpritesForAchievement(
        achievement.Key, achievement.Modifier, std::clamp(achievement.Level, 0, 4));
}

} // namespace Brindlemoor::Panels
