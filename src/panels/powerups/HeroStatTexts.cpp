/*
 * Turns a hero's calculated stats into display texts. DoUpdate is shared by the whole family and
 * writes the result of the subclass's Value into the text on its own node, so a subclass only
 * picks a calculation and a format. All but the gem bonus pass the inherited FutureLevels to the
 * calculation, which lets one class serve both the present value and a preview.
 */
#include "panels/powerups/HeroStatTexts.h"

#include "engine/ui/Text.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <fmt/format.h>

#include <cmath>

namespace Brindlemoor::GameObjects::CombatScene::HeroTexts {

namespace {

using Managers::StatsManager;

std::string Number(double value) {
    return Extensions::ToGameStringFormat(value);
}

std::string PerSeconds(double fraction, double seconds) {
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    // Without a translator the text is empty, as the wording around the numbers comes from the
    // translation.
    if (translator == nullptr) {
        return {};
    }
    // A fraction of 0.015 over 5 seconds fills in "1.50%" and "5"; the seconds are rounded to a
    // whole number.
    return translator->TranslateWithReplacements(
        "UI", "Text_PerSeconds", 0, 0,
        {"{Value}", Percent(fraction, 2), "{Seconds}", fmt::format("{:.0f}", seconds)});
}

} // namespace

std::string Percent(double fraction, int decimals) {
    const double value = fraction * 100;
    // Far beyond any real chance, the short number form keeps the text in its place.
    if (!std::isfinite(value) || std::abs(value) >= 1e6) {
        return Number(value) + "%";
    }
    // The inner braces take the number of decimals from the second argument: 0.125 with 2 gives
    // "12.50%".
    return fmt::format("{:.{}f}%", value, decimals);
}

void HeroStatTextGameObject::DoUpdate(Simulation::Hero& hero) {
    if (auto* text = GetNode().Get<Engine::Text>()) {
        text->SetText(Value(hero));
    }
}

std::string HeroHPTextGameObject::Value(const Simulation::Hero& hero) const {
    return Number(hero.CalculateMaxHealth(FutureLevels));
}
std::string HeroManaTextGameObject::Value(const Simulation::Hero& hero) const {
    return Number(hero.CalculateMaxMana(FutureLevels));
}
std::string HeroDamageTextGameObject::Value(const Simulation::Hero& hero) const {
    return Number(hero.CalculateWeaponDamage(FutureLevels));
}
std::string HeroSkillPowerTextGameObject::Value(const Simulation::Hero& hero) const {
    return Number(hero.CalculateSkillPower(FutureLevels));
}
std::string HeroAttacksPerSecondTextGameObject::Value(const Simulation::Hero& hero) const {
    return Number(hero.CalculateAttacksPerSecond(FutureLevels));
}
std::string HeroCHDTextGameObject::Value(const Simulation::Hero& hero) const {
    return Number(hero.CalculateCriticalDamageMultiplier(FutureLevels)) + "x";
}
std::string HeroCHCTextGameObject::Value(const Simulation::Hero& hero) const {
    return Percent(hero.CalculateCriticalChance(FutureLevels), 2);
}
std::string HeroCooldownReductionTextGameObject::Value(const Simulation::Hero& hero) const {
    return Percent(hero.CalculateCooldownReduction(FutureLevels), 3);
}
std::string HeroSkillTimeBonusTextGameObject::Value(const Simulation::Hero& hero) const {
    return Percent(hero.CalculateSkillActiveTimeBonus(FutureLevels), 3);
}
std::string HeroMoveTextGameObject::Value(const Simulation::Hero& hero) const {
    // A share of the highest speed, not a speed: half of MAX_MOVE_SPEED reads "50.0%".
    return Percent(hero.CalculatetMoveSpeed(FutureLevels) / StatsManager::MAX_MOVE_SPEED, 1);
}
std::string HeroAttackAccuracyTextGameObject::Value(const Simulation::Hero& hero) const {
    // Against an ordinary enemy of the hero's present level, also when looking ahead.
    const double defense = StatsManager::Instance().GetEnemyDefense(hero.Level, false);
    return Percent(StatsManager::GetHitChance(hero.CalculateAttackAccuracy(FutureLevels), defense), 2);
}
std::string HeroDefenseTextGameObject::Value(const Simulation::Hero& hero) const {
    // The roles are swapped here: the enemy's chance to hit the hero is taken from 1, which leaves
    // the chance that it misses. A hit chance of 0.8 reads "20.00%". Only the hero's defense looks
    // ahead; the enemy stays at the present level.
    const double accuracy = StatsManager::Instance().GetEnemyAttackAccuracy(hero.Level, false);
    return Percent(1 - StatsManager::GetHitChance(accuracy, hero.CalculateDefense(FutureLevels)), 2);
}
std::string HeroHealthRegenTextGameObject::Value(const Simulation::Hero& hero) const {
    return PerSeconds(hero.CalculateHealthRegen(FutureLevels), StatsManager::HEALTH_REGEN_SECONDS_PER);
}
std::string HeroManaRegenTextGameObject::Value(const Simulation::Hero& hero) const {
    return PerSeconds(hero.CalculateManaRegen(FutureLevels), StatsManager::MANA_REGEN_SECONDS_PER);
}
std::string HeroGemPercentTextGameObject::Value(const Simulation::Hero& hero) const {
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    if (translator == nullptr) {
        return {};
    }
    // A bonus of 0.25 is passed to Number as 25, without a percent sign. FutureLevels plays no
    // part.
    return translator->TranslateWithReplacements("UI", "Text_GemPercent", 0, 0,
                                                 {"{Value}", Number(hero.GetGemBonus(Category) * 100)});
}

} // namespace Brindlemoor::GameObjects::CombatScene::HeroTexts
