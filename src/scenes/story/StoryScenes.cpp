/*
 * Picks the story texts for the scenes between play and sets up the closing scene's rodent and
 * music. The text objects override DecideTranslationEntry, choose an entry number from the state
 * of the current world, and fetch it through StoryEntry, which looks in the "QUESTSTORY" category.
 * No loaded world is an accepted state here and leads to entry 0 or to no rodent.
 */
#include "scenes/story/StoryScenes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/ErrorLog.h"
#include "translation/TranslationManager.h"

namespace Brindlemoor::GameObjects {
namespace {

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

} // namespace

// Walks from translator to category to record, with null at any stage carried on to the one check
// below. A missing table, an unknown key and an entry out of range therefore end the same way: a
// log line and an empty entry.
Simulation::TranslationEntry StoryEntry(std::string_view key, int entry) {
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    const auto* category = texts != nullptr ? texts->FindCategory("QUESTSTORY") : nullptr;
    const auto* record = category != nullptr ? category->Records.Find(std::string(key)) : nullptr;
    // The negative test has to come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (record == nullptr || entry < 0 || static_cast<std::size_t>(entry) >= record->Values.size()) {
        ErrorLog::Instance().Write("Missing translation: QUESTSTORY " + std::string(key) + " entry " +
                                   std::to_string(entry));
        return {};
    }
    return record->Values[static_cast<std::size_t>(entry)];
}

Simulation::TranslationEntry FirstStoryTextsGameObject::DecideTranslationEntry() {
    return StoryEntry("Text_FirstStory", 0);
}

void FirstStoryTextsGameObject::OnEnabled() {
    AppearingTextGameObject::OnEnabled();
    if (ContinueButton != nullptr) {
        ContinueButton->GetNode().SetActive(false);
    }
    StartFadeIn();
}

// The button hidden in OnEnabled comes back once AllAreShown is set. Testing IsSelfActive keeps
// SetActive from being called again on later frames.
void FirstStoryTextsGameObject::OnFrame(const Engine::FrameTime& time) {
    AppearingTextGameObject::OnFrame(time);
    if (AllAreShown && ContinueButton != nullptr && !ContinueButton->GetNode().IsSelfActive()) {
        ContinueButton->GetNode().SetActive(true);
    }
}

Simulation::TranslationEntry KingRodentIntroTextsGamObject::DecideTranslationEntry() {
    // With 23 overcome vices this asks for entry 2; without a world the count is taken as 0.
    const auto* world = CurrentWorld();
    return StoryEntry("Text_KingRodentIntro",
                      EntryForOvercomeVices(world != nullptr ? world->OvercomeVices.size() : 0));
}

void KingRodentIntroTextsGamObject::OnEnabled() {
    AppearingTextGameObject::OnEnabled();
    StartFadeIn();
}

// The numeric value of the hero's RodentType is the entry number, so the order of that enum and
// the order of the record's values must match.
Simulation::TranslationEntry EndGameTextsGameObject::DecideTranslationEntry() {
    const auto* world = CurrentWorld();
    return StoryEntry("Text_NoMoreVices",
                      world != nullptr && world->Hero ? static_cast<int>(world->Hero->RodentType) : 0);
}

void EndGameRodentSelectGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    const auto* world = CurrentWorld();
    // Hides all the rodents first, so that at most the hero's own is visible afterwards. Slots
    // left null are skipped.
    for (auto* node : RodentTypes) {
        if (node != nullptr) {
            node->SetActive(false);
        }
    }
    if (world != nullptr && world->Hero) {
        if (auto* node = RodentTypes[world->Hero->RodentType]) {
            node->SetActive(true);
        }
    }
    // Runs whether or not a hero was found; only the lack of a music player skips it.
    if (auto* music = Engine::Runtime::Instance().FindObjectOfType<MusicPlayerGameObject>()) {
        music->Stop();
        music->PlayMusic("Music/end_game_theme", true, 1.0F);
    }
}

} // namespace Brindlemoor::GameObjects
