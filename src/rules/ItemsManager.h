#pragma once
// The owner of all equipment content: the item catalogue, the crafting roll that makes an item from
// it, the names and stories of crafted items, the rune recipes and the rune drop. Built once on the
// start-up worker and only read afterwards, except for the drop's scratch weights.

#include "simulation/Types.h"
#include "simulation/items/ItemCatalogue.h"
#include "simulation/items/ItemDefinition.h"
#include "simulation/items/RuneRecipe.h"
#include "support/FrameTasks.h"
#include "support/OrderedMap.h"
#include "support/Singleton.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation {
class EquippableItem;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Managers {

class ItemsManager : public Singleton<ItemsManager>, public Simulation::ItemCatalogue {
public:
    // The only minimum crafting levels of the catalogue.
    static constexpr int NO_LEVEL_REQUIREMENT = 0;
    static constexpr int SECOND_LEVEL_REQUIREMENT = 25;
    static constexpr int THIRD_LEVEL_REQUIREMENT = 50;
    static constexpr int FOURTH_LEVEL_REQUIREMENT = 75;
    static constexpr int FIFTH_LEVEL_REQUIREMENT = 100;

    // The game uses Instance(); tests build managers of their own.
    ItemsManager() = default;
    ~ItemsManager() override;

    // Nothing to read: the tables are built in code.
    void LoadResources() {}
    // Reads nothing and waits one frame.
    FrameTask LoadResourcesAsync();
    // Builds the catalogue and the rune recipes, empties the drop weights and installs this manager as
    // the model's item catalogue and rune drop; the manager must then outlive their use.
    void Initialize();

    void CreateItemDefinitions();
    void CreateRuneRecipes();
    // A new recipe of the runes in order, stored under its key; the caller adds the bonuses. Throws on
    // a key already defined, leaving the first in place.
    Simulation::RuneRecipe& DefineRuneRecipe(std::span<const Simulation::RuneCategory> runes);

    // ---- the crafting roll ----
    std::shared_ptr<Simulation::EquippableItem>
    CraftItem(Simulation::EquipSlot slot, double craftingLevel, Simulation::RodentType rodentType,
              bool forceQuality, Simulation::ItemQuality quality,
              const Simulation::ItemDefinition* forceDefinition) override;
    std::shared_ptr<Simulation::EquippableItem> CraftItem(const Simulation::ItemDefinition& definition,
                                                          double craftingLevel);
    // The quality of a roll r in [0, 100).
    [[nodiscard]] static Simulation::ItemQuality QualityForRoll(double roll);

    // ---- names and stories ----
    // Remembers the choices of the item's name and, for epic and legendary items, of its story, so that
    // both survive saving and follow a change of language. The quality and image must be set. A
    // failure (no tables, no "Item_Name" entry for the quality) is reported and leaves the name
    // state as far as it was built.
    void CreateItemTranslation(Simulation::EquippableItem& item,
                               const Simulation::ItemDefinition& itemDefinition) const;

    // ---- runes ----
    [[nodiscard]] std::string
    RuneKeyFromRunes(const std::vector<Simulation::RuneCategory>& runes) const override;
    [[nodiscard]] static std::string RuneKey(std::span<const Simulation::RuneCategory> runes);
    // Null for an unknown key, an empty key or a table not yet built.
    [[nodiscard]] const Simulation::RuneRecipe* GetRuneRecipe(const std::string& key) const override;
    // How many runes of a kind a craft of forced quality costs.
    [[nodiscard]] static int RunesForCrafting(Simulation::RuneCategory category);
    // A rune dropped by an enemy of the level: the first kinds are common, the later ones appear only
    // at higher levels.
    Simulation::RuneCategory GetRandomRune(double enemyLevel);
    // The first kind whose running sum reaches the draw; It when none does.
    [[nodiscard]] static Simulation::RuneCategory RuneForDraw(const std::vector<int>& runningSums,
                                                              double draw);
    // How many kinds of rune an enemy of the level can drop.
    [[nodiscard]] static int RuneKindsForLevel(double enemyLevel);

    // In catalogue order: family by family, the plain rows first.
    std::vector<Simulation::ItemDefinition> ItemDefinitions;
    // In order of their Index.
    OrderedMap<std::string, Simulation::RuneRecipe> RuneRecipes;
    // The running sums of the last drop; no meaning between drops.
    std::vector<int> RuneWeights;
};

} // namespace Brindlemoor::Managers
