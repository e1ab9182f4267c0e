// The names and stories of crafted items, kept as remembered translation choices.

#include "rules/ItemsManager.h"

#include "simulation/items/EquippableItem.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"
#include "translation/TranslationManager.h"
#include "translation/TranslationState.h"

#include <stdexcept>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

constexpr const char* ItemsCategory = "ITEMS";

// Filed under its replacement key; rendering translates it through the category's tables, so an index
// that the current tables lack falls back to their first variant.
TranslationChoice ItemChoice(std::string translationKey, std::string replacementKey, int entryIndex,
                             int valueIndex) {
    return TranslationChoice{.CategoryKey = ItemsCategory,
                             .ReplacementKey = std::move(replacementKey),
                             .TranslationKey = std::move(translationKey),
                             .EntryIndex = entryIndex,
                             .ValueIndex = valueIndex};
}

// How many variants the current tables hold for a plain item name of the quality.
int NameVariants(ItemQuality quality) {
    const TranslationContainer* tables = TranslationManager::Instance().Translator();
    if (tables == nullptr) {
        throw std::logic_error("ItemsManager: no translation tables are loaded");
    }
    const TranslationCategory* category = tables->FindCategory(ItemsCategory);
    if (category == nullptr) {
        throw std::out_of_range("ItemsManager: the translation tables have no ITEMS category");
    }
    const TranslationRecord* record = category->Records.Find("Item_Name");
    const auto entry = static_cast<std::size_t>(ToUnderlying(quality));
    if (record == nullptr || entry >= record->Values.size()) {
        throw std::out_of_range("ItemsManager: no Item_Name entry for quality " + std::to_string(entry));
    }
    return static_cast<int>(record->Values[entry].Texts.size());
}

} // namespace

void ItemsManager::CreateItemTranslation(EquippableItem& item, const ItemDefinition& itemDefinition) const {
    const bool isNamed = item.Quality > ItemQuality::Exceptional;
    auto name = std::make_shared<TranslationState>();
    try {
        if (isNamed) {
            // Fixed for each named definition.
            name->AddChoice(ItemChoice("Item_Epic_Name", "Item_Epic_Name",
                                       itemDefinition.TranslationEntryIndex,
                                       itemDefinition.TranslationValueIndex));
            name->TranslationKey = "Item_Epic_Name";
        } else {
            // The noun follows the picture; the wording is drawn once and remembered.
            name->AddChoice(ItemChoice("Item_Noun", "{Item_Noun}", 0, item.ImageIndex));
            const int variants = NameVariants(item.Quality);
            const int variant = Extensions::Rnd().Next(0, variants);
            const int quality = static_cast<int>(ToUnderlying(item.Quality));
            name->AddChoice(ItemChoice("Item_Name", "Item_Name", quality, variant));
            name->TranslationKey = "Item_Name";
        }
    } catch (...) {
        ExceptionManager::HandleException("ItemsManager.CreateItemTranslation", std::current_exception());
    }
    item.NameTranslationState = std::move(name);
    if (isNamed) {
        auto story = std::make_shared<TranslationState>();
        story->AddChoice(ItemChoice("Item_Story", "Item_Story", itemDefinition.TranslationEntryIndex,
                                    itemDefinition.TranslationValueIndex));
        story->TranslationKey = "Item_Story";
        item.StoryTranslationState = std::move(story);
    }
}

} // namespace Brindlemoor::Managers
