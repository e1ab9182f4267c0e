/*
 * Keeps the texts and pictures of the fight's display in step with the hero and the opponent in
 * front. The hero's widgets hook one hero event into HeroSubscriptions, and Draw, also reached
 * through DoUpdate, writes the current value into the node. Widgets with translated words fill
 * their text again in DoTranslation, while the distance is worked out afresh on every frame.
 * Achievement pictures come from sprite sheets shared by all widgets of that class, so one of them
 * must have been created before pictures are asked for.
 */
#include "combat_view/hud/HudTextGameObjects.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

// May be null, so each caller tests the result before it asks for a text.
const Simulation::TranslationContainer* Translator() {
    return Managers::TranslationManager::Instance().Translator();
}

std::string Number(double value) {
    return Extensions::ToGameStringFormat(value);
}

// Null both when nobody is in front and when the opponent is a Battler of another kind, so one
// test in the caller covers the two cases.
Simulation::Enemy* EnemyInFront(const Simulation::Hero& hero) {
    return dynamic_cast<Simulation::Enemy*>(hero.InFrontOpponent.Get());
}

} // namespace

// ---- the hero's values ----

Engine::Text* HeroValueGameObject::OwnText() const {
    // Looked up on each call and null if the node carries no text; the Draw methods test for that.
    return GetNode().Get<Engine::Text>();
}

void HeroValueGameObject::DoUpdate(Simulation::Hero& hero) {
    Draw(hero);
}

// Defines AddEvents for a widget that redraws on a single event passing a Hero. The lambda
// captures this, so the connection must not outlive the widget, which is why it goes into
// HeroSubscriptions.
#define BRINDLEMOOR_REDRAW_ON(Class, EventName)                                                              \
    void Class::AddEvents(Simulation::Hero& hero) {                                                          \
        HeroSubscriptions +=                                                                                 \
            hero.EventName.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });         \
    }

BRINDLEMOOR_REDRAW_ON(HeroBonesTextGameObject, BonesChanged)
BRINDLEMOOR_REDRAW_ON(HeroBonesProgressGameObject, BonesChanged)
BRINDLEMOOR_REDRAW_ON(HeroLevelTextGameObject, LevelChanged)
BRINDLEMOOR_REDRAW_ON(HeroOrbsTextGameObject, OrbsChanged)
BRINDLEMOOR_REDRAW_ON(HeroZoneTextGameObject, ZoneChanged)
BRINDLEMOOR_REDRAW_ON(UpgradeCostTextGameObject, LevelChanged)
BRINDLEMOOR_REDRAW_ON(ChooseUpgradePanelGameObject, LevelPointsChanged)

#undef BRINDLEMOOR_REDRAW_ON

void HeroBonesTextGameObject::Draw(Simulation::Hero& hero) {
    if (Engine::Text* text = OwnText()) {
        text->SetText(Number(hero.Bones));
    }
}

void HeroBonesProgressGameObject::Draw(Simulation::Hero& hero) {
    const double cost = hero.GetLevelUpgradeCost(1);
    if (Foreground != nullptr) {
        // With 30 bones and a cost of 120 the bar is filled to 0.25. A cost of zero empties the
        // bar instead of dividing by zero.
        Foreground->SetFillAmount(cost > 0 ? static_cast<float>(hero.Bones / cost) : 0);
    }
}

void HeroLevelTextGameObject::Draw(Simulation::Hero& hero) {
    if (Engine::Text* text = OwnText()) {
        text->SetText(Number(hero.Level));
    }
}

void HeroOrbsTextGameObject::Draw(Simulation::Hero& hero) {
    if (Engine::Text* text = OwnText()) {
        text->SetText(Number(hero.Orbs));
    }
}

void HeroZoneTextGameObject::Draw(Simulation::Hero& hero) {
    Engine::Text* text = OwnText();
    const auto* translator = Translator();
    if (text != nullptr && translator != nullptr) {
        text->SetText(
            translator->TranslateWithReplacements("UI", "Text_Zone", 0, 0, {"{Zone}", Number(hero.Zone)}));
    }
}

// The zone text mixes words with a number, so new words call for a redraw even though the hero has
// not changed. Without a hero the old text stays.
void HeroZoneTextGameObject::DoTranslation() {
    if (Simulation::Hero* hero = CurrentHero()) {
        Draw(*hero);
    }
}

void UpgradeCostTextGameObject::Draw(Simulation::Hero& hero) {
    if (Engine::Text* text = OwnText()) {
        text->SetText(Number(hero.GetLevelUpgradeCost(1)));
    }
}

void ChooseUpgradePanelGameObject::Draw(Simulation::Hero& hero) {
    const float scale = hero.LevelPoints > 0 ? 1.0F : 0.0F;
    // The panel is hidden by shrinking it to nothing, not by switching its node off: 0 points give
    // scale 0, 1 or more give full size. The next Draw can bring it back by scale alone.
    GetNode().LocalScale = {scale, scale};
}

// ---- the opponent ----

void OpponentTextGameObject::AddEvents(Simulation::Hero& hero) {
    // This event passes a Battler, so the macro above does not fit. The cast is unchecked and
    // relies on the sender being the hero whose event was connected.
    HeroSubscriptions += hero.InFrontOpponentChanged.Connect(
        [this](Simulation::Battler& sender) { Hero_ValueChanged(static_cast<Simulation::Hero&>(sender)); });
}

void OpponentTextGameObject::DoTranslation() {
    if (Simulation::Hero* hero = CurrentHero()) {
        Draw(*hero);
    }
}

void EnemyNameTextGameObject::Draw(Simulation::Hero& hero) {
    Engine::Text* text = OwnText();
    if (text == nullptr) {
        return;
    }
    Simulation::Battler* opponent = hero.InFrontOpponent.Get();
    // Runs before the null test, so the helper is also reached with no opponent and has to accept
    // a null pointer.
    UIHelpers::StyleTextForEnemy(*text, opponent);
    const auto* translator = Translator();
    if (opponent == nullptr || opponent->Name.empty() || translator == nullptr) {
        // Clearing matters here: returning without it would leave the previous opponent's name on
        // the card.
        text->SetText("");
        return;
    }
    const std::string name = translator->Translate("ENEMIES", opponent->Name);
    text->SetText(opponent->IsBoss
                      ? fmt::format("{} {}", translator->Translate("ENEMIES", "Boss_Prefix"), name)
                      : name);
}

void EnemyLevelTextGameObject::Draw(Simulation::Hero& hero) {
    Engine::Text* text = OwnText();
    if (text == nullptr) {
        return;
    }
    Simulation::Battler* opponent = hero.InFrontOpponent.Get();
    UIHelpers::StyleTextForEnemy(*text, opponent);
    const auto* translator = Translator();
    // A level of zero or less counts as nothing to show, as in the category and distance texts.
    if (opponent == nullptr || opponent->Level <= 0 || translator == nullptr) {
        text->SetText("");
        return;
    }
    text->SetText(translator->TranslateWithReplacements("UI", "Text_Level_Value", 0, 0,
                                                        {"{Value}", Number(opponent->Level)}));
}

void EnemyCategoryTextGameObject::Draw(Simulation::Hero& hero) {
    Engine::Text* text = OwnText();
    if (text == nullptr) {
        return;
    }
    Simulation::Enemy* enemy = EnemyInFront(hero);
    // Emptied first, so that each early return below leaves a blank text and not the last enemy's
    // lines.
    text->SetText("");
    const auto* translator = Translator();
    if (enemy == nullptr) {
        return;
    }
    UIHelpers::StyleTextForEnemy(*text, enemy);
    if (enemy->Level <= 0 || translator == nullptr) {
        return;
    }
    // The enum's number goes to the translator, so renumbering Category or Ability has to go
    // together with the texts.
    std::string lines =
        translator->Translate("ENEMIES", "Category_Combat", 0, static_cast<int>(enemy->Category));
    lines += '\n';
    lines += translator->Translate("ENEMIES", "Ability_Combat", 0, static_cast<int>(enemy->Ability));
    if (enemy->IsSuperBoss || enemy->IsBoss) {
        lines += '\n';
        // An enemy with both flags set is shown as a super boss. Ordinary enemies get two lines,
        // bosses of either kind three.
        lines += translator->Translate("ENEMIES", enemy->IsSuperBoss ? "Category_SuperBoss" : "Category_Boss",
                                       0, 0);
    }
    text->SetText(lines);
}

std::string EnemyDistanceTextGameObject::DistanceText(float gap) {
    // One unit of gap is a quarter of a metre: 10 gives "(2.5 m)". A negative gap is shown as
    // "(0.0 m)".
    return fmt::format("({:.1f} m)", std::max(0.0, 0.25 * static_cast<double>(gap)));
}

void EnemyDistanceTextGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    if (TextObject == nullptr) {
        return;
    }
    // Reads the hero from the world on each frame, so a missing world, hero or opponent simply
    // blanks the text.
    auto& world = Managers::GameWorldManager::Instance().GameWorld;
    Simulation::Hero* hero = world ? world->Hero.get() : nullptr;
    Simulation::Battler* opponent = hero != nullptr ? hero->InFrontOpponent.Get() : nullptr;
    if (opponent == nullptr || opponent->Level <= 0) {
        TextObject->SetText("");
        return;
    }
    UIHelpers::StyleTextForEnemy(*TextObject, opponent);
    TextObject->SetText(DistanceText(hero->TransformedDistanceTo(*opponent)));
}

// ---- the quest's place ----

void QuestLocationTextGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // No hero event feeds this text, so it is filled once at creation and again on translation. If
    // the quest, text or translator is missing, it keeps what it had.
    DoTranslation();
}

void QuestLocationTextGameObject::DoTranslation() {
    auto& world = Managers::GameWorldManager::Instance().GameWorld;
    Simulation::Quest* quest = world ? world->CurrentQuest() : nullptr;
    auto* text = GetNode().Get<Engine::Text>();
    const auto* translator = Translator();
    if (quest == nullptr || text == nullptr || translator == nullptr) {
        return;
    }
    std::string name = translator->Translate("QUESTS", "Location_" + quest->Availability.Key);
    // The unsigned char parameter is needed: std::toupper is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    text->SetText(name);
}

// ---- achievement pictures ----

const std::map<std::string, AchievementImageGameObject::SheetStart, std::less<>>
    AchievementImageGameObject::SpriteIndices{
        {"CollectBones", {0, 0}},         {"CollectGems_0", {0, 20}},      {"CollectGems_1", {1, 70}},
        {"CollectGems_2", {1, 65}},       {"CollectGems_3", {0, 5}},       {"CollectOrbs", {0, 15}},
        {"CollectSymbols", {1, 80}},      {"CompleteQuest", {0, 30}},      {"CraftItemQuality_0", {0, 45}},
        {"CraftItemQuality_1", {0, 60}},  {"CraftItemQuality_2", {0, 75}}, {"CraftItemQuality_3", {0, 90}},
        {"CraftItemQuality_4", {0, 105}}, {"CraftItemQuality_5", {1, 0}},  {"CraftItemSlot_0", {1, 15}},
        {"CraftItemSlot_1", {1, 30}},     {"CraftItemSlot_2", {1, 75}},    {"CraftItemSlot_3", {1, 60}},
        {"CraftItemSlot_4", {1, 45}},     {"CraftItemSlot_5", {1, 85}},    {"CraftItemSlot_6", {1, 20}},
        {"CraftItemSlot_7", {1, 50}},     {"CraftItemSlot_8", {1, 35}},    {"DealCriticalDamage", {0, 50}},
        {"DealDamage", {0, 35}},          {"DefeatBosses", {0, 80}},       {"DefeatEnemies", {0, 65}},
        {"DefeatSuperBosses", {0, 65}},   {"LegacyBonus_0", {0, 85}},      {"LegacyBonus_1", {0, 100}},
        {"LegacyBonus_2", {0, 115}},      {"LegacyBonus_3", {1, 10}},      {"LegacyBonus_4", {1, 25}},
        {"LegacyBonus_5", {1, 40}},       {"ReachHeroLevel", {0, 110}},    {"VicesOvercome", {1, 55}},
    };

// The position in this array is the Sheet number of the table above: {1, 70} means the second
// sheet, starting at frame 70.
std::array<std::shared_ptr<const Engine::SpriteSheet>, 2> AchievementImageGameObject::ForegroundSprites;
std::shared_ptr<const Engine::SpriteSheet> AchievementImageGameObject::BackgroundSprites;

void AchievementImageGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    auto& assets = Engine::Assets::Instance();
    ForegroundSprites[0] = assets.LoadSheet("Images/UI/achievements/achieve_foreground_1");
    ForegroundSprites[1] = assets.LoadSheet("Images/UI/achievements/achieve_foreground_2");
    BackgroundSprites = assets.LoadSheet("Images/UI/achievements/achieve_backgrounds");
    // A missing or empty background sheet stops creation here, whereas a missing foreground sheet
    // only leads to an empty sprite later.
    if (!BackgroundSprites || BackgroundSprites->Count() == 0) {
        throw std::runtime_error("Could not find background sprites");
    }
}

// "CollectGems" with modifier 2 becomes "CollectGems_2". Modifier 0 still adds its suffix, because
// the test is whether a modifier is present, not its value.
std::string AchievementImageGameObject::SpriteKey(std::string_view key, std::optional<int> modifier) {
    return modifier ? std::string(key) + "_" + std::to_string(*modifier) : std::string(key);
}

// Returns the background first, then the foreground. "CollectGems" with modifier 1 at level 3
// gives background frame 3 and frame 70 + 3 = 73 of the second foreground sheet.
std::pair<Engine::Sprite, Engine::Sprite>
AchievementImageGameObject::GetSpritesForAchievement(std::string_view key, std::optional<int> modifier,
                                                     int level) {
    const auto found = SpriteIndices.find(SpriteKey(key, modifier));
    if (found == SpriteIndices.end()) {
        // An unknown key throws, so a new achievement or modifier needs its entry in the table.
        throw std::out_of_range("No achievement picture for " + SpriteKey(key, modifier));
    }
    const auto& foreground = ForegroundSprites[static_cast<std::size_t>(found->second.Sheet)];
    // Negative levels count as 0, but there is no upper limit here. Starts in the table are
    // multiples of five, so callers should stay within 0 to 4: level 5 of "CollectBones" would
    // land on the first frame of "CollectGems_3".
    const auto index = static_cast<std::size_t>(std::max(0, level));
    return {BackgroundSprites ? BackgroundSprites->Frame(index) : Engine::Sprite{},
            foreground ? foreground->Frame(static_cast<std::size_t>(found->second.First) + index)
                       : Engine::Sprite{}};
}

} // namespace Brindlemoor::GameObjects::CombatScene
