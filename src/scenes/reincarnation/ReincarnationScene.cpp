/*
 * Closes a life as the epitaph opens and writes the texts about it. OnCreated works out the coming
 * bonus and keeps the record and rodent type in its own fields, and only then reincarnates the
 * hero and saves. DoTranslation reads those fields rather than the world, so it can run again and
 * still describe the life that ended.
 */
#include "scenes/reincarnation/ReincarnationScene.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace Brindlemoor::GameObjects::ReincarnationScene {
namespace {

using Extensions::ToGameStringFormat;

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Without a translator the key itself is returned. A value selects the Translate overload that
// takes a number, which the callers here use for the rodent's index.
std::string Tr(std::string_view key, std::optional<int> value = std::nullopt) {
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    if (texts == nullptr) {
        return std::string(key);
    }
    return value ? texts->Translate("RODENT", key, 0, *value) : texts->Translate("RODENT", key);
}

std::string Filled(std::string_view key, std::string_view placeholder, const std::string& value) {
    std::string text = Tr(key);
    Simulation::ReplaceAll(text, placeholder, value);
    return text;
}

std::string ShortDate(std::chrono::system_clock::time_point when) {
    const std::time_t time = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&time, &local);
    std::ostringstream out;
    out << std::put_time(&local, "%x");
    return out.str();
}

void Set(Engine::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

} // namespace

// Orbs count as points on top of those the hero already has for this rodent. Each pass pays for
// the next level: with costs of 10, 20 and 40, 35 points gain two levels and leave 5. The loop
// ends when a level costs more than is left, so costs must not stay at zero or below.
Epitaph PredictEpitaph(const Simulation::Hero& hero) {
    const auto rodent = hero.RodentType;
    const auto& stats = Managers::StatsManager::Instance();
    double points = hero.GetReincarnationPoints(rodent) + hero.Orbs;
    double level = hero.GetReincarnationLevel(rodent);
    while (points >= stats.GetReincarnationPointsRequiredForLevel(level + 1, rodent)) {
        points -= stats.GetReincarnationPointsRequiredForLevel(level + 1, rodent);
        level += 1;
    }
    return {.EndTimes = static_cast<double>(hero.GetReincarnationTimes(rodent)) + 1,
            .EndBonus = stats.GetReincarnationBonus(level, rodent),
            .EndLevel = level};
}

void ScreenLayoutGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    UnPauseGame();
    if (auto* music = Engine::Runtime::Instance().FindObjectOfType<MusicPlayerGameObject>()) {
        music->PlayMusic("Music/quest_defeat_theme", false, 1.0F);
    }
    auto* world = CurrentWorld();
    // With no hero there is no life to close: nothing is reincarnated or saved, and the labels are
    // not written from here.
    if (world == nullptr || !world->Hero) {
        return;
    }
    auto& hero = *world->Hero;
    RodentType = hero.RodentType;
    hero.ResetHealth();
    // Set directly: nothing should answer a change of state here.
    hero.State = Simulation::CharacterState::PreQuest;
    // Has to come before Reincarnate, as it adds one to the present count and turns the present
    // orbs into levels.
    const Epitaph epitaph = PredictEpitaph(hero);
    EndTimes = epitaph.EndTimes;
    EndBonus = epitaph.EndBonus;
    // Sharing ownership keeps the ended life's record alive for the epitaph, whatever the world
    // does with its own pointer.
    ReincarnationRecord = world->CurrentReincarnationRecord;
    world->Reincarnate();
    SaveGameWorld();
    Died = Clock::now();
    const double years = Extensions::NextDouble(Extensions::Rnd(), 0.25, 4);
    // Half a year gives 0.5 * 365 * 86400 = 15768000 seconds, and the bound of 4 years gives
    // 126144000. An int holds about 68 such years, which limits how far the range can be widened.
    SecondsAlive = static_cast<int>(years * 365 * 24 * 60 * 60);
    if (ReincarnationRecord) {
        ReincarnationRecord->StartDate -= std::chrono::seconds(SecondsAlive);
    }
    DoTranslation();
}

void ScreenLayoutGameObject::DoTranslation() {
    const int r = static_cast<int>(RodentType);
    Set(NameText, Tr("Rodent_Titles", r));
    Set(ClassText, Tr("Rodent_Classes", r));
    Set(LatinText, Tr("Rodent_Latins", r));
    Set(ReincarnationText, Filled("ReincarnationTimes", "{Value}", ToGameStringFormat(EndTimes)));
    std::string bonus = Tr("Rodent_BonusStats", r);
    // Filled looks up its key without a number, so this line, which depends on the rodent, does
    // its own replacing.
    Simulation::ReplaceAll(bonus, "{Value}", ToGameStringFormat(EndBonus));
    Set(BonusText, bonus);
    // Without a record the name, count and bonus are already written, while the dates and deeds
    // keep the text they have.
    if (!ReincarnationRecord) {
        return;
    }
    const auto& record = *ReincarnationRecord;
    Set(DateText, ShortDate(record.StartDate) + "\r\n-\r\n" + ShortDate(Died));
    Set(LevelText, Filled("RodentLevel", "{Level}", ToGameStringFormat(record.Level)));
    Set(BonesText, Filled("BonesCollected", "{Bones}", ToGameStringFormat(record.Bones)));
    Set(EnemiesText, Filled("EnemiesDefeated", "{Enemies}", ToGameStringFormat(record.EnemiesKilled)));
    Set(BossesText, Filled("BossesDefeated", "{Bosses}", ToGameStringFormat(record.BossesKilled)));
    Set(OrbsText, Filled("OrbsGained", "{Orbs}", ToGameStringFormat(record.OrbsGained)));
    Set(QuestsText, Filled("QuestsCompleted", "{Quests}", std::to_string(record.QuestsCompleted)));
    Set(DmgDoneText, Filled("DmgDealt", "{Dmg}", ToGameStringFormat(record.DamageDealt)));
    Set(CritDmgDoneText, Filled("CritDmgDealt", "{Dmg}", ToGameStringFormat(record.CriticalDamageDealt)));
    Set(DmgReceivedText, Filled("DmgReceived", "{Dmg}", ToGameStringFormat(record.DamageReceived)));
}

void ContinueButtonGameObject::OnClick() {
    // A press during a switch is ignored, and turning the button off below stops further presses
    // once this one has counted.
    if (IsAnySceneSwitching()) {
        return;
    }
    if (Button != nullptr) {
        Button->SetInteractable(false);
    }
    SwitchScene("ChooseChallengesScene");
}

} // namespace Brindlemoor::GameObjects::ReincarnationScene
