/*
 * Sets up the item tables, makes them available to the rest of the model and rolls crafted items
 * from them. Initialize has to run before an item is crafted by slot, because CraftItem picks its
 * row from ItemDefinitions. A craft settles level and quality first, then the definition, then the
 * bonuses scaled by StatsManager for that level, and last the image and the name.
 */
#include "rules/ItemsManager.h"

#include "rules/StatsManager.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/quests/QuestRuleSources.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Managers {

using namespace Simulation;

// Uninstalls the catalogue just when it is still this one, so destroying an older manager does not
// remove a newer one that took its place.
ItemsManager::~ItemsManager() {
    if (ItemCatalogue::Current() == this) {
        ItemCatalogue::Install(nullptr);
    }
}

FrameTask ItemsManager::LoadResourcesAsync() {
    co_await NextFrame{};
}

void ItemsManager::Initialize() {
    RuneWeights.clear();
    CreateItemDefinitions();
    CreateRuneRecipes();
    // Installed after both tables are built, so that nobody reaches a half-filled catalogue
    // through it.
    ItemCatalogue::Install(this);
    QuestRuleSources::Instance().RandomRune = [this](double enemyLevel) { return GetRandomRune(enemyLevel); };
}

// The first bound not below the roll wins, so the bounds must ascend and each belongs to its own
// quality: 10 is Broken, 10.5 Normal, 97 Epic and 99.5 Legendary. The widths are 10, 50, 25, 11, 3
// and 1 out of 100.
ItemQuality ItemsManager::QualityForRoll(double roll) {
    using enum ItemQuality;
    constexpr std::pair<double, ItemQuality> bounds[] = {
        {10, Broken}, {60, Normal}, {85, High}, {96, Exceptional}, {99, Epic},
    };
    for (const auto& [bound, quality] : bounds) {
        if (roll <= bound) {
            return quality;
        }
    }
    return Legendary;
}

std::shared_ptr<EquippableItem> ItemsManager::CraftItem(const ItemDefinition& definition,
                                                        double craftingLevel) {
    return CraftItem(definition.Slot, craftingLevel, definition.RodentType, true, definition.Quality,
                     &definition);
}

std::shared_ptr<EquippableItem> ItemsManager::CraftItem(EquipSlot slot, double craftingLevel,
                                                        RodentType rodentType, bool forceQuality,
                                                        ItemQuality quality,
                                                        const ItemDefinition* forceDefinition) {
    CryptoRandom& random = Extensions::Rnd();
    const StatsManager& stats = StatsManager::Instance();

    auto item = std::make_shared<EquippableItem>();
    item->EquipSlot = slot;
    // Rounding up works in the player's favour: 24.2 becomes 25 and already reaches the rows with
    // a minimum of 25.
    item->Level = std::ceil(craftingLevel);
    item->Quality = forceQuality ? quality : QualityForRoll(Extensions::NextDouble(random, 0, 100));

    std::vector<const ItemDefinition*> candidates;
    for (const ItemDefinition& row : ItemDefinitions) {
        if (row.MinCraftingLevel <= item->Level && item->Level <= row.MaxCraftingLevel &&
            (!row.IsRodentTypeSpecific || row.RodentType == rodentType) && row.Quality == item->Quality &&
            row.Slot == slot) {
            candidates.push_back(&row);
        }
    }
    const int pick = random.Next(0, static_cast<int>(candidates.size()));
    const ItemDefinition* definition =
        candidates.empty() ? nullptr : candidates[static_cast<std::size_t>(pick)];
    // A forced definition overrides the slot, quality and pick from above. The level starts again
    // from the unrounded crafting level and is raised to one above the row's minimum: for a
    // minimum of 25, level 10.5 gives 26 and 30.5 stays 30.5.
    if (forceDefinition != nullptr) {
        definition = forceDefinition;
        item->Quality = definition->Quality;
        item->RodentType = definition->RodentType;
        item->EquipSlot = definition->Slot;
        item->Level = std::max(craftingLevel, definition->MinCraftingLevel + 1);
    }
    if (definition == nullptr) {
        // Only a level below every row's minimum gets here; no caller passes one.
        return nullptr;
    }

    item->RuneSlots = random.Next(StatsManager::MIN_RUNE_SLOTS, StatsManager::MAX_RUNE_SLOTS + 1);

    // The minimum and maximum lists are read in parallel, so they must have equal length and the
    // same category at each index. The drawn number is a factor on the value for the item's level.
    for (std::size_t i = 0; i < definition->MinMainBonuses.size(); ++i) {
        const MainItemBonus& min = definition->MinMainBonuses[i];
        const MainItemBonus& max = definition->MaxMainBonuses[i];
        double amount = Extensions::NextDouble(random, min.Amount, max.Amount) *
                        stats.GetMainItemBonus(min.Category, item->Level);
        // A ring's main bonus counts whole skill levels.
        if (min.Category == EquipSlot::Ring) {
            // Rounded after the scaling, with halves going to the even neighbour: 2.5 becomes 2
            // and 3.5 becomes 4.
            amount = Extensions::RoundHalfEven(amount);
        }
        item->MainBonuses.push_back({.Category = min.Category, .Amount = amount});
    }
    for (std::size_t i = 0; i < definition->MinSpecificSecondaryBonuses.size(); ++i) {
        const SecondaryBonus& min = definition->MinSpecificSecondaryBonuses[i];
        const SecondaryBonus& max = definition->MaxSpecificSecondaryBonuses[i];
        const double amount = Extensions::NextDouble(random, min.Amount, max.Amount) *
                              stats.GetItemSecondaryBonus(min.Category, item->Level);
        item->SecondaryBonuses.push_back({.Category = min.Category, .Amount = amount});
    }
    for (std::size_t i = 0; i < definition->MinSpecialEffects.size(); ++i) {
        const SpecialEffect& min = definition->MinSpecialEffects[i];
        const SpecialEffect& max = definition->MaxSpecialEffects[i];
        const double amount = Extensions::NextDouble(random, min.Amount, max.Amount) *
                              stats.GetItemSpecialEffect(min.Category, item->Level);
        item->SpecialEffects.push_back({.Category = min.Category, .Amount = amount, .Max = 0});
    }

    // For limits of 0 and 2, a draw of 0.4 gives no bonus, 1.2 gives one and 1.5 gives two.
    const double count = Extensions::RoundHalfEven(Extensions::NextDouble(
        random, definition->MinRandomSecondaryBonusCount, definition->MaxRandomSecondaryBonusCount));
    for (int n = 0; n < static_cast<int>(count); ++n) {
        const auto category = Extensions::NextEnum<SecondaryBonusCategory>(random);
        const double amount = Extensions::NextDouble(random, definition->MinRandomSecondaryBonusAmount,
                                                     definition->MaxRandomSecondaryBonusAmount) *
                              stats.GetItemSecondaryBonus(category, item->Level);
        // A category the item already has grows instead of appearing twice, and that includes the
        // fixed bonuses added above.
        const auto same = std::ranges::find(item->SecondaryBonuses, category, &SecondaryBonus::Category);
        if (same != item->SecondaryBonuses.end()) {
            same->Amount += amount;
        } else {
            item->SecondaryBonuses.push_back({.Category = category, .Amount = amount});
        }
    }

    // The + 1 makes the last image reachable; a row with equal limits has one possible image.
    item->ImageIndex = random.Next(definition->MinImageIndex, definition->MaxImageIndex + 1);
    item->IsRodentTypeSpecific = definition->IsRodentTypeSpecific;
    item->RodentType = definition->RodentType;
    // Has to come late, because the name depends on the quality and image set above.
    CreateItemTranslation(*item, *definition);
    return item;
}

} // namespace Brindlemoor::Managers
