// What outlasts a life: ancient relics and their slots, runes and rune recipes, the rodent types
// unlocked.

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/ItemCatalogue.h"
#include "simulation/state/GameWorld.h"

#include <algorithm>

namespace Brindlemoor::Simulation {

using Managers::StatsManager;

bool GameWorld::CanAddRelic(const std::shared_ptr<EquippableItem>& item) const {
    return static_cast<int>(AncientRelics.size()) < AncientRelicSlots &&
           std::find(AncientRelics.begin(), AncientRelics.end(), item) == AncientRelics.end();
}

void GameWorld::AddAncientRelic(const std::shared_ptr<EquippableItem>& item) {
    if (!CanAddRelic(item)) {
        return;
    }
    AncientRelics.push_back(item);
    RelicsChanged.Raise(*this);
}

void GameWorld::RemoveAncientRelic(const std::shared_ptr<EquippableItem>& item) {
    if (const auto found = std::find(AncientRelics.begin(), AncientRelics.end(), item);
        found != AncientRelics.end()) {
        AncientRelics.erase(found);
    }
    RelicsChanged.Raise(*this);
}

bool GameWorld::CanEquipItem(const std::shared_ptr<EquippableItem>& item) const {
    if (item == nullptr || Hero == nullptr) {
        return false;
    }
    if (Hero->EquippedItems[item->EquipSlot] == item) {
        return false;
    }
    return !item->IsRodentTypeSpecific || item->RodentType == Hero->RodentType;
}

void GameWorld::EquipAncientRelics(bool replaceExisting) {
    if (Hero == nullptr) {
        return;
    }
    // A copy: the handlers of EquipmentChanged may rebuild the relic list while it is being walked.
    const std::vector<std::shared_ptr<EquippableItem>> relics = AncientRelics;

    // The slots in order of their first appearance among the relics.
    std::vector<EquipSlot> slots;
    for (const auto& relic : relics) {
        if (relic != nullptr && std::find(slots.begin(), slots.end(), relic->EquipSlot) == slots.end()) {
            slots.push_back(relic->EquipSlot);
        }
    }

    for (const EquipSlot slot : slots) {
        std::shared_ptr<EquippableItem> best;
        for (const auto& relic : relics) {
            if (relic == nullptr || relic->EquipSlot != slot ||
                (relic->IsRodentTypeSpecific && relic->RodentType != Hero->RodentType)) {
                continue;
            }
            // Among equal levels the later relic wins.
            if (best == nullptr || relic->Level >= best->Level) {
                best = relic;
            }
        }
        if (best == nullptr) {
            continue;
        }
        const std::shared_ptr<EquippableItem> worn = Hero->EquippedItems[slot];
        if (!replaceExisting && worn != nullptr && !best->IsTheSame(*worn)) {
            continue;
        }
        Hero->EquipItem(best);
    }

    // A hero never starts a fight without a weapon and a shield.
    ItemCatalogue* catalogue = ItemCatalogue::Current();
    for (const EquipSlot slot : {EquipSlot::Weapon, EquipSlot::Shield}) {
        if (catalogue == nullptr || Hero->EquippedItems[slot] != nullptr) {
            continue;
        }
        Hero->EquipItem(catalogue->CraftItem(slot, Hero->GetCraftingLevel(slot), Hero->RodentType, true,
                                             ItemQuality::Normal, nullptr));
    }
}

void GameWorld::GainManuscript() {
    if (AncientRelicSlots >= StatsManager::MAX_ANCIENT_RELIC_SLOTS) {
        return;
    }
    AncientManualFragments += 1;
    if (AncientManualFragments >= AncientRelicSlots) {
        AncientManualFragments = 0;
        AncientRelicSlots += 1;
        RelicSlotGained.Raise(*this);
    }
}

void GameWorld::GainRune(RuneCategory category, int amount) {
    RuneInventories[category] += amount;
    RunesChanged.Raise(*this);
    RunesGained.Raise(*this);
}

void GameWorld::LoseRune(RuneCategory category, int amount) {
    RuneInventories[category] -= amount;
    RunesChanged.Raise(*this);
}

void GameWorld::GainRuneRecipe(const std::string& key) {
    if (std::find(RuneRecipesKnown.begin(), RuneRecipesKnown.end(), key) != RuneRecipesKnown.end()) {
        return;
    }
    RuneRecipesKnown.push_back(key);
    RuneRecipeGained.Raise(*this);
}

bool GameWorld::IsRodentAvailable(RodentType rodentType) const {
    return RodentsAvailable[rodentType];
}

void GameWorld::SetRodentAvailable(RodentType rodentType, bool isAvailable) {
    RodentsAvailable[rodentType] = isAvailable;
}

} // namespace Brindlemoor::Simulation
