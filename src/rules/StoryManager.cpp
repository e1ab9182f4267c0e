/*
 * Draws the random faces and texts of the story and turns a remembered hero story back into
 * readable text. Texts are kept as translation states: the choices are drawn once, and translating
 * the state later gives the wording. Missing tables are handled in three ways: the court falls
 * back to bare keys, the hero's story is reported and left empty, and the king's saying throws.
 * Initialize must run before the model can get hero faces from here.
 */
#include "rules/StoryManager.h"

#include "simulation/state/NPC.h"
#include "support/CryptoRandom.h"
#include "support/EnumInfo.h"
#include "support/ErrorLog.h"
#include "translation/TranslationContainer.h"
#include "translation/TranslationManager.h"

#include <stdexcept>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

// Turns a missing translator into an exception, so callers can use the reference unchecked.
// CreateNPCs asks the translator itself because it can do without tables.
const TranslationContainer& Tables() {
    const TranslationContainer* tables = TranslationManager::Instance().Translator();
    if (tables == nullptr) {
        throw std::logic_error("StoryManager: no translation tables are loaded");
    }
    return *tables;
}

// A state for the key drawn from the story texts; throws when no table holds the key, since the text
// would then be the bare key.
TranslationState DefineStoryPart(const TranslationContainer& tables, std::string_view key) {
    TranslationState state;
    tables.DefineTranslationState(state, StoryManager::StoriesCategory, key);
    const TranslationChoice* root = state.GetChoice(std::string(key));
    // A root choice in the category "NONE" marks a key that no table holds, the same mark
    // CreateNPCs sets in its fallback.
    if (root == nullptr || root->CategoryKey == "NONE") {
        throw std::out_of_range("StoryManager: the translation tables have no text " + std::string(key));
    }
    return state;
}

} // namespace

// Withdraws the pointer given out by Initialize, but only while it is still the current one, so a
// catalogue installed later stays in place.
StoryManager::~StoryManager() {
    if (FaceCatalogue::Current() == this) {
        FaceCatalogue::Install(nullptr);
    }
}

// Hands out this object's own address; the destructor takes it back.
void StoryManager::Initialize() {
    FaceCatalogue::Install(this);
}

std::vector<std::shared_ptr<NPC>> StoryManager::CreateNPCs() const {
    const TranslationContainer* tables = TranslationManager::Instance().Translator();
    std::vector<std::shared_ptr<NPC>> characters;
    characters.reserve(Characters.size());
    for (const Character& character : Characters) {
        auto npc = std::make_shared<NPC>();
        npc->Key = character.Key;
        // Royals have a fixed race, while the others draw a new one on each call.
        const int race = character.IsRoyal ? ROYAL_RACE : Extensions::Rnd().Next(0, 6);
        npc->Face = CreateFace(race);
        npc->TranslationState = std::make_shared<TranslationState>();
        if (tables != nullptr) {
            tables->DefineTranslationState(*npc->TranslationState, StoriesCategory, character.Key);
        } else {
            // Builds by hand a state whose only choice replaces the key with itself, so that the
            // character still has a usable name.
            npc->TranslationState->TranslationKey = character.Key;
            npc->TranslationState->AddChoice(TranslationChoice{.CategoryKey = "NONE",
                                                               .ReplacementKey = std::string(character.Key),
                                                               .TranslationKey = std::string(character.Key)});
        }
        characters.push_back(std::move(npc));
    }
    return characters;
}

// The index of a part is also its category, so Parts must follow the order of FacePartCategory.
Face StoryManager::CreateFace(int race) const {
    Face face{.Race = race};
    for (std::size_t i = 0; i < face.Parts.size(); ++i) {
        FacePart& part = face.Parts[i];
        part.Category = static_cast<int>(i);
        switch (static_cast<FacePartCategory>(i)) {
        // Heads have no variants to draw.
        case FacePartCategory::Head:
            part.ImageIndex = 0;
            break;
        case FacePartCategory::Eyes:
            // For a rodent the draw spans all 54 eye pictures (6 × 9) whichever of the six races
            // it is; for royals it stays within the first 9.
            part.ImageIndex = Extensions::Rnd().Next(0, race == ROYAL_RACE ? IMAGES_PER_PART : EYE_IMAGES);
            break;
        default:
            part.ImageIndex = Extensions::Rnd().Next(0, IMAGES_PER_PART);
            break;
        }
    }
    return face;
}

// Through the const view only the int overload can be called, so this can't call itself. The
// enum's numbers serve as race numbers.
Face StoryManager::CreateFace(RodentType rodentType) {
    return std::as_const(*this).CreateFace(static_cast<int>(rodentType));
}

// All or nothing: one missing part throws in DefineStoryPart and ends in an empty result.
std::optional<HeroBackgroundStory> StoryManager::CreateStory(RodentType rodentType) const {
    try {
        const TranslationContainer& tables = Tables();
        HeroBackgroundStory story{.RodentType = rodentType};
        story.Intro = DefineStoryPart(tables, "Story_Intro");
        story.Middle = DefineStoryPart(tables, "Story_Chapter2");
        story.Ending = DefineStoryPart(tables, "Story_Ending");
        return story;
    } catch (...) {
        ExceptionManager::HandleException("StoryManager.CreateStory", std::current_exception());
        return std::nullopt;
    }
}

std::string StoryManager::TranslateHeroStory(const HeroBackgroundStory& story) const {
    try {
        const TranslationContainer& tables = Tables();
        std::string intro = tables.Translate(story.Intro);
        // Must follow the translation, since the placeholder "RodentType" stands in the translated
        // text. Only the intro is searched for it.
        ReplaceAll(intro, "RodentType", EnumName(story.RodentType));
        std::string text = "   ";
        text += intro;
        text += "\n\n   ";
        text += tables.Translate(story.Middle);
        text += "\n\n   ";
        text += tables.Translate(story.Ending);
        return text;
    } catch (...) {
        ExceptionManager::HandleException("StoryManager.TranslateHeroStory", std::current_exception());
        return {};
    }
}

TranslationState StoryManager::GetRodentKingSaying() const {
    const TranslationContainer& tables = Tables();
    const TranslationCategory* category = tables.FindCategory(RodentKingCategory);
    const TranslationRecord* record =
        category != nullptr ? category->Records.Find("RodentKingQuotes") : nullptr;
    // Each test guards the next, and together they ensure a first value with at least one text to
    // draw from.
    if (record == nullptr || record->Values.empty() || record->Values.front().Texts.empty()) {
        throw std::out_of_range("StoryManager: the translation tables hold no RodentKingQuotes");
    }
    const int texts = static_cast<int>(record->Values.front().Texts.size());
    TranslationState state;
    state.TranslationKey = "RodentKingQuotes";
    // EntryIndex 0 matches Values.front(), whose number of texts bounds the draw.
    const TranslationChoice choice{.CategoryKey = RodentKingCategory,
                                   .ReplacementKey = "RodentKingQuotes",
                                   .TranslationKey = "RodentKingQuotes",
                                   .EntryIndex = 0,
                                   .ValueIndex = Extensions::Rnd().Next(0, texts)};
    state.AddChoice(choice);
    // Adds the further choices that the drawn saying calls for, so the state is complete when
    // returned.
    tables.AddAllChoicesForChoice(RodentKingCategory, choice, state, {});
    return state;
}

} // namespace Brindlemoor::Managers
