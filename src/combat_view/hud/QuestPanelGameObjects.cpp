/*
 * Fills the texts and pictures of the quest panel and the victory panel from the current world,
 * hero and quest. The world and the hero are looked up anew at each use and may be null, in which
 * case a widget keeps what it showed before. The quest panel's texts refresh through hero events
 * or a retranslation. The victory panel brings itself to the front, names the hero and the quest
 * giver, and opens; its container then counts frames and builds a card prefab for the next reward
 * in the list. The container passes the reward to the card's SetReward, which each kind of card
 * implements for itself.
 */
#include "combat_view/hud/QuestPanelGameObjects.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "shell/OverlayManager.h"
#include "shell/audio/SoundPlayerGameObject.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/NPC.h"
#include "support/CryptoRandom.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

// May return null, so callers test it before they translate.
const Simulation::TranslationContainer* Translator() {
    return Managers::TranslationManager::Instance().Translator();
}

// A borrowed pointer: the manager keeps ownership, so use it at once and do not store it.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Null both without a world and with a world that has no hero, so one test by the caller covers
// the two cases.
Simulation::Hero* TheHero() {
    Simulation::GameWorld* world = CurrentWorld();
    return world != nullptr ? world->Hero.get() : nullptr;
}

void SetText(Engine::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

void ShowSprite(Engine::Image* image, const Engine::Sprite& sprite) {
    if (image != nullptr) {
        // The picture is set before the size, since the native size is that of the picture in
        // place.
        image->Picture = sprite;
        image->SetNativeSize();
    }
}

// Throws both for a sheet that did not load and for one without frames, so a caller may fall back
// on frame 0 without a further check.
std::shared_ptr<const Engine::SpriteSheet> RequiredSheet(std::string_view path, const char* failure) {
    auto sheet = Engine::Assets::Instance().LoadSheet(path);
    if (!sheet || sheet->Count() == 0) {
        throw std::runtime_error(failure);
    }
    return sheet;
}

} // namespace

// ---- the quest panel ----

namespace QuestPanel {

// The vices are handed over at each enabling; this class listens to no event, so a change made
// while the panel is open shows at the next enabling.
void QuestPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    if (Simulation::Hero* hero = TheHero(); hero != nullptr && ViceDetailsPanel) {
        ViceDetailsPanel(hero->Vices);
    }
}

// Without a quest the count is 0. Empty entries in the enemy list are skipped: a list of one
// living boss, one dead boss, one ordinary enemy and one null gives 1.
int BossesRemainingTextGameObject::BossesRemaining(const Simulation::Hero& hero) {
    int count = 0;
    if (hero.CurrentQuest) {
        for (const auto& enemy : hero.CurrentQuest->AllEnemies) {
            count += enemy && enemy->IsBoss && !enemy->IsDead ? 1 : 0;
        }
    }
    return count;
}

void BossesRemainingTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.BonesChanged.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
}

void BossesRemainingTextGameObject::DoUpdate(Simulation::Hero& hero) {
    const auto* translator = Translator();
    if (translator != nullptr) {
        SetText(GetNode().Get<Engine::Text>(),
                translator->TranslateWithReplacements("UI", "Text_BossesRemaining",
                                                      {"{Bosses}", std::to_string(BossesRemaining(hero))}));
    }
}

// The count is part of the translated sentence, so a new language rebuilds the whole text through
// DoUpdate, and that needs the hero.
void BossesRemainingTextGameObject::DoTranslation() {
    if (Simulation::Hero* hero = TheHero()) {
        DoUpdate(*hero);
    }
}

void ManuscriptTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.CalculatedStatsChanged.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
}

// The fragments are counted on the world and not on the hero, so the argument goes unused and the
// work is left to DoTranslation.
void ManuscriptTextGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    DoTranslation();
}

void ManuscriptTextGameObject::DoTranslation() {
    if (Simulation::GameWorld* world = CurrentWorld()) {
        SetText(Text, std::to_string(world->AncientManualFragments));
    }
}

void OrbTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.OrbsChanged.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
}

void OrbTextGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    DoTranslation();
}

void OrbTextGameObject::DoTranslation() {
    if (Simulation::Hero* hero = TheHero()) {
        SetText(Text, Extensions::ToGameStringFormat(hero->Orbs));
    }
}

} // namespace QuestPanel

// ---- the victory panel ----

namespace QuestVictoryPanel {

// The numbers follow the sheet's layout, so a change to the sheet must be matched here. A value
// outside the listed materials falls through to 0, which is also the bottle's sprite.
int CraftingMaterialSprite(Simulation::CraftingMaterial material) {
    using Simulation::CraftingMaterial;
    switch (material) {
    case CraftingMaterial::Acorn:
        return 6;
    case CraftingMaterial::Twig:
        return 7;
    case CraftingMaterial::Bottle:
        return 0;
    case CraftingMaterial::Cigarette:
        return 4;
    case CraftingMaterial::Can:
        return 3;
    case CraftingMaterial::PlasticBag:
        return 1;
    }
    return 0;
}

// Gives the shortest digits that read back as the same double, whatever the locale: 2.5 becomes
// "2.5".
std::string PlainNumber(double value) {
    return fmt::format("{}", value);
}

void QuestVictoryPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    // Over everything else of the display, whatever was built after it.
    if (GetNode().Parent() != nullptr) {
        GetNode().SetSiblingIndex(static_cast<int>(GetNode().Parent()->ChildCount()) - 1);
    }
    // The texts and the face are filled in before the panel is opened.
    DoTranslation();
    Managers::OverlayManager::Instance().OpenPanel(GetNode().Get<Engine::Image>(), true);
}

void QuestVictoryPanelGameObject::DoTranslation() {
    Simulation::GameWorld* world = CurrentWorld();
    Simulation::Hero* hero = TheHero();
    if (world == nullptr || hero == nullptr) {
        return;
    }
    // Set ahead of the quest checks, so the hero's name appears even when there is no quest or its
    // giver is not found.
    SetText(HeroNameText, hero->Name);
    if (!hero->CurrentQuest) {
        return;
    }
    const auto giver = world->GetNPC(hero->CurrentQuest->NPCKey);
    if (!giver) {
        return;
    }
    // The face needs no translator, so it is shown even when the giver's name cannot be
    // translated.
    if (FromFacePanel) {
        FromFacePanel(giver->Face);
    }
    if (const auto* translator = Translator(); translator != nullptr && giver->TranslationState) {
        SetText(FromNameText, translator->Translate(*giver->TranslationState));
    }
}

// A player already wired is kept; next comes one on this node, and last the interface's player
// found at large. If none turns up, the cards are revealed in silence.
void VictoryRewardsContainerGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (SoundPlayer == nullptr) {
        SoundPlayer = GetNode().Get<SoundPlayerGameObject>();
    }
    if (SoundPlayer == nullptr) {
        SoundPlayer = Engine::Runtime::Instance().FindObjectOfType<UISoundPlayerGameObject>(true);
    }
}

void VictoryRewardsContainerGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // A panel closed by shrinking it ends its reveal.
    if (const auto* rect = GetNode().Get<Engine::UiRect>(); rect != nullptr && rect->IsCollapsed()) {
        return;
    }
    Simulation::Hero* hero = TheHero();
    if (hero == nullptr || !hero->CurrentQuest ||
        CurrentReveal >= static_cast<int>(hero->CurrentQuest->Rewards.size())) {
        return;
    }
    // The fixed step, once a rendered frame: the cards come while the world stands paused.
    Timer += Engine::GameClock::FixedDelta;
    // Subtracting the delay instead of zeroing the timer carries the excess over: with a delay of
    // 0.6, a timer at 0.61 goes on from 0.01. At most one card comes per frame.
    if (Timer > DelayBetweenReveals) {
        Timer -= DelayBetweenReveals;
        ShowReward();
    }
}

// Checks the hero, the quest and the range for itself, because it is public and can be called
// without OnFrame's checks.
void VictoryRewardsContainerGameObject::ShowReward() {
    Simulation::Hero* hero = TheHero();
    if (hero == nullptr || !hero->CurrentQuest ||
        CurrentReveal >= static_cast<int>(hero->CurrentQuest->Rewards.size())) {
        return;
    }
    const int index = CurrentReveal;
    // Counted first, so that a card that fails for a missing sheet does not stop the others.
    ++CurrentReveal;
    if (SoundPlayer != nullptr) {
        SoundPlayer->Play(SoundCategory::UI, "Confirm", std::nullopt, 0, 1);
    }
    const Simulation::QuestReward& reward = hero->CurrentQuest->Rewards[static_cast<std::size_t>(index)];
    // The prefab's name is the category's enum name, so renaming an enumerator or a prefab alone
    // breaks the match. A reward whose prefab gives no node is passed over, as it is already
    // counted.
    Engine::Node* node = Engine::Runtime::Instance().Instantiate(
        std::string(CardFolder) + std::string(EnumName(reward.Category)), GetNode());
    if (node == nullptr) {
        return;
    }
    auto& random = Extensions::Rnd();
    const double x = Extensions::NextDouble(random, -300, 300);
    const double tilt = Extensions::NextDouble(random, -15, 15);
    if (auto* rect = node->Get<Engine::UiRect>()) {
        // Cards go down in steps of 160 from 100: index 0 lands at 100, index 1 at -60, index 2 at
        // -220. The sideways shift and the tilt are random, for a scattered look.
        rect->SetAnchoredPosition({static_cast<float>(x), 100.0F - 160.0F * static_cast<float>(index)});
    }
    node->LocalRotation = static_cast<float>(tilt);
    if (auto* card = node->Get<VictoryRewardPanelGameObject>()) {
        card->SetReward(reward);
    }
}

// Takes two lookups: ViceIndex picks the vice's translated name, which then replaces {ViceName} in
// the sentence.
void ViceRewardPanelGameObject::SetReward(const Simulation::QuestReward& reward) {
    const auto* translator = Translator();
    if (translator == nullptr) {
        return;
    }
    const std::string vice = translator->Translate("VICES", "Vice_Keys", 0, reward.ViceIndex);
    SetText(Text,
            translator->TranslateWithReplacements("QUESTSTORY", "Text_OvercomeVice", {"{ViceName}", vice}));
}

void OrbRewardPanelGameObject::SetReward(const Simulation::QuestReward& reward) {
    SetText(Text, Extensions::ToGameStringFormat(reward.Amount));
}

void GemRewardPanelGameObject::SetReward(const Simulation::QuestReward& reward) {
    SetText(Text, Extensions::ToGameStringFormat(reward.Amount));
    const auto sheet = RequiredSheet("Images/Objects/test_tubes_animated", "Could not find gem sprites");
    const auto category = static_cast<int>(reward.GemCategory);
    // Each gem category starts 6 frames after the one before, so category 2 takes frame 12. A
    // category outside 0 to 3 takes frame 0.
    ShowSprite(Image,
               sheet->Frame(category >= 0 && category <= 3 ? static_cast<std::size_t>(6 * category) : 0));
}

void CraftingMaterialRewardPanelGameObject::SetReward(const Simulation::QuestReward& reward) {
    SetText(Text, Extensions::ToGameStringFormat(reward.Amount));
    const auto sheet = RequiredSheet("Images/UI/misc_items", "Could not find crafting material sprites");
    ShowSprite(Image,
               sheet->Frame(static_cast<std::size_t>(CraftingMaterialSprite(reward.CraftingMaterial))));
}

// A reward without a created item leaves the card as the prefab has it.
void ItemRewardPanelGameObject::SetReward(const Simulation::QuestReward& reward) {
    const auto& item = reward.CreatedItem;
    if (!item) {
        return;
    }
    if (const auto* translator = Translator()) {
        if (item->NameTranslationState) {
            SetText(NameText, translator->Translate(*item->NameTranslationState));
        }
        if (item->StoryTranslationState) {
            SetText(StoryText, translator->Translate(*item->StoryTranslationState));
        }
    }
    // Styling depends on the item and not on the translator, so it is done even when the name
    // could not be translated.
    if (NameText != nullptr) {
        UIHelpers::StyleTextForItem(*NameText, item.get());
    }
    const auto sheet = RequiredSheet("Images/UI/equipment_2", "Could not find item sprites");
    const int index = item->ImageIndex;
    // A negative index, or one at or past the sheet's count, falls back to frame 0: with 40
    // frames, 39 is used as it is and 40 gives 0.
    ShowSprite(Image, sheet->Frame(index > 0 && static_cast<std::size_t>(index) < sheet->Count()
                                       ? static_cast<std::size_t>(index)
                                       : 0));
}

// The title comes from the hero's rank at this moment, not from the reward, so the card names the
// new rank only if the hero already holds it.
void ArmyRankRewardPanelGameObject::SetReward(const Simulation::QuestReward& /*reward*/) {
    const auto* translator = Translator();
    Simulation::Hero* hero = TheHero();
    if (translator == nullptr || hero == nullptr) {
        return;
    }
    const std::string title = translator->Translate("QUESTSTORY", "ArmyRankTitle", 0, hero->ArmyRank);
    SetText(Text, translator->TranslateWithReplacements("QUESTSTORY", "Text_ArmyRankChanged",
                                                        {"{ArmyRank}", title}));
}

void AncientManuscriptRewardPanelGameObject::SetReward(const Simulation::QuestReward& /*reward*/) {
    // The card's own picture says it all.
}

// The recipe is shown as it is stored, without translation.
void RuneRecipeRewardPanelGameObject::SetReward(const Simulation::QuestReward& reward) {
    SetText(Text, reward.RuneRecipe);
}

void RunesRewardPanelGameObject::SetReward(const Simulation::QuestReward& reward) {
    // Shows the enum's own name untranslated, so renaming an enumerator changes what the player
    // reads.
    SetText(CategoryText, std::string(EnumName(reward.RuneCategory)));
    SetText(AmountText, PlainNumber(reward.Amount));
}

} // namespace QuestVictoryPanel

} // namespace Brindlemoor::GameObjects::CombatScene
