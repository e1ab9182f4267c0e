/*
 * Gives the hero tests a repeatable world whose stats can be worked out from short formulas.
 * HeroFixture first swaps in the BalanceTables curves, then fixes the random source, and then
 * builds the world and its hero, so the hero's first calculation already uses these curves.
 * TestItemCatalogue is separate: a test that needs crafting or rune recipes creates one itself,
 * and it is installed for as long as it lives. The curves, the random source and the catalogue are
 * process-wide state, so two of these set-ups must not overlap.
 */
#pragma once
// A world with a new hero on balance tables small enough to reckon by hand. The tables are installed
// into the balance manager for one test and the previous ones are put back afterwards.

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/ItemCatalogue.h"
#include "simulation/items/RuneRecipe.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "simulation/stats/ConstantFunction.h"
#include "simulation/stats/PolynomialFunction.h"
#include "support/CryptoRandom.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation::Testing {

using Managers::StatsManager;

// The value is the same at every level, for stats that should not move when a power changes.
inline StatsManager::StatFunction Constant(double value) {
    return std::make_shared<ConstantFunction>(value);
}

// factor × level.
inline StatsManager::StatFunction Linear(double factor) {
    // The polynomial reads pairs of factor and exponent, so {10, 1} gives 30 at level 3. The list
    // type is spelled out because make_shared cannot deduce a braced list.
    return std::make_shared<PolynomialFunction>(std::initializer_list<double>{factor, 1});
}

// The list is indexed by rodent. Its six entries share one function object, so a test that wants
// another curve must replace an entry and not alter the function.
inline StatsManager::StatFunctionList PerRodent(const StatsManager::StatFunction& function) {
    return StatsManager::StatFunctionList(6, function);
}

// Keeps the tables a test replaces and puts them back when it ends.
class BalanceTables {
public:
    // The member is initialised before the body runs, so the copy is taken while the previous
    // tables are still in place.
    BalanceTables() : Saved(Copy(StatsManager::Instance())) { Install(); }
    ~BalanceTables() { Restore(StatsManager::Instance(), Saved); }
    // A copy would run Restore a second time from its own destructor.
    BalanceTables(const BalanceTables&) = delete;
    BalanceTables& operator=(const BalanceTables&) = delete;

    static StatsManager& Stats() { return StatsManager::Instance(); }

    // Gives the skill a bonus array of constant values.
    static void SetSkillBonus(SkillType skill, std::initializer_list<double> values) {
        auto& row = Stats().SkillBonusFunctions[static_cast<std::size_t>(skill)];
        // The default row has three bonuses. It is emptied first, so the skill ends with exactly
        // the values given, even if there are fewer.
        row.clear();
        for (const double value : values) {
            row.push_back(Constant(value));
        }
    }
    // Skills are numbered in blocks of six per rodent: skill 13 is rodent 13 / 6 = 2, position 13
    // % 6 = 1. Install numbers them the same way. The reference points into the live table, so a
    // test can change the definition in place.
    static SkillDefinition& Definition(SkillType skill) {
        const auto index = static_cast<std::size_t>(skill);
        return Stats().SkillDefinitions[static_cast<RodentType>(index / 6)][index % 6];
    }

private:
    struct Tables {
        EnumArray<EquipSlot, CraftingRecipe> CraftingRecipes;
        EnumArray<RodentType, std::vector<SkillDefinition>> SkillDefinitions;
        // The copied pointers are not followed again, since Install overwrites what they point at.
        // Restore only asks whether there were any.
        std::vector<const SkillDefinition*> SkillDefinitionsFlat;
        std::vector<StatsManager::StatFunctionList> Lists;
        StatsManager::StatFunctionArrays SkillBonusFunctions;
    };

    // Every list of hero curves that the tests replace, in one place.
    static std::vector<StatsManager::StatFunctionList*> ListsOf(StatsManager& stats) {
        // Copy and Restore match these lists by position, so the order must be the same on both
        // calls. A list that Install or a test replaces but that is absent here would keep its
        // test values in later tests.
        return {&stats.HeroWeaponDamageFunctions,
                &stats.HeroSkillPowerFunctions,
                &stats.HeroHealthFunctions,
                &stats.HeroHealthRegenFunctions,
                &stats.HeroManaFunctions,
                &stats.HeroManaRegenFunctions,
                &stats.HeroAttackAccuracyFunctions,
                &stats.HeroDefenseFunctions,
                &stats.HeroCHCFunctions,
                &stats.HeroCHDFunctions,
                &stats.HeroAttacksPerSecondFunctions,
                &stats.HeroMoveSpeedFunctions,
                &stats.HeroLevelUpgradeCostFunctions,
                &stats.SkillActiveTimeBonusFunctions,
                &stats.SkillCooldownReductionBonusFunctions,
                &stats.ReincarnationBonusFunctions,
                &stats.ReincarnationCostFunctions,
                &stats.SkillLevelCostFunctions,
                &stats.CraftLevelCostFunctions,
                &stats.CraftMaterialCostFunctions};
    }

    static Tables Copy(StatsManager& stats) {
        Tables tables{.CraftingRecipes = stats.CraftingRecipes,
                      .SkillDefinitions = stats.SkillDefinitions,
                      .SkillDefinitionsFlat = stats.SkillDefinitionsFlat,
                      .Lists = {},
                      .SkillBonusFunctions = stats.SkillBonusFunctions};
        // Copies the lists of function pointers; the functions themselves are shared with the
        // manager.
        for (auto* list : ListsOf(stats)) {
            tables.Lists.push_back(*list);
        }
        return tables;
    }

    static void Restore(StatsManager& stats, Tables& tables) {
        stats.CraftingRecipes = tables.CraftingRecipes;
        // This must come before the flat list is rebuilt, because the assignment may move the
        // definitions to new storage.
        stats.SkillDefinitions = tables.SkillDefinitions;
        // The flat list points into the per-rodent lists: rebuilt over the restored ones.
        stats.SkillDefinitionsFlat.clear();
        // A manager that had no flat list before the test gets none afterwards.
        if (!tables.SkillDefinitionsFlat.empty()) {
            for (const RodentType rodent : EnumValues<RodentType>()) {
                for (const auto& definition : stats.SkillDefinitions[rodent]) {
                    stats.SkillDefinitionsFlat.push_back(&definition);
                }
            }
        }
        stats.SkillBonusFunctions = tables.SkillBonusFunctions;
        auto lists = ListsOf(stats);
        // Both sides come from ListsOf, so they have the same length.
        for (std::size_t i = 0; i < lists.size(); ++i) {
            *lists[i] = tables.Lists[i];
        }
    }

    // Stats equal to simple multiples of the powers, so that a power of 1 gives round numbers.
    static void Install() {
        auto& stats = Stats();
        stats.HeroWeaponDamageFunctions = PerRodent(Linear(10));
        stats.HeroSkillPowerFunctions = PerRodent(Linear(5));
        stats.HeroHealthFunctions = PerRodent(Linear(100));
        // A fraction, not a percentage: 0.01 is 1 % of health.
        stats.HeroHealthRegenFunctions = PerRodent(Constant(0.01));
        stats.HeroManaFunctions = PerRodent(Linear(20));
        stats.HeroManaRegenFunctions = PerRodent(Constant(0.05));
        stats.HeroAttackAccuracyFunctions = PerRodent(Linear(10));
        stats.HeroDefenseFunctions = PerRodent(Linear(10));
        stats.HeroCHCFunctions = PerRodent(Constant(0.1));
        stats.HeroCHDFunctions = PerRodent(Constant(1.5));
        stats.HeroAttacksPerSecondFunctions = PerRodent(Constant(1));
        stats.HeroMoveSpeedFunctions = PerRodent(Constant(5));
        // The next level costs ten bones per level to be reached.
        stats.HeroLevelUpgradeCostFunctions = PerRodent(Linear(10));
        stats.SkillActiveTimeBonusFunctions = PerRodent(Constant(0));
        stats.SkillCooldownReductionBonusFunctions = PerRodent(Constant(0));
        stats.ReincarnationBonusFunctions = PerRodent(Linear(5));
        stats.ReincarnationCostFunctions = PerRodent(Constant(100));
        // One entry for each skill: six rodents with six skills each.
        stats.SkillLevelCostFunctions = StatsManager::StatFunctionList(36, Constant(10));
        stats.CraftLevelCostFunctions = StatsManager::StatFunctionList(9, Constant(5));
        stats.CraftMaterialCostFunctions = StatsManager::StatFunctionList(9, Constant(1));
        // Every skill starts with the bonuses 10, 20 and 30, so a test that does not call
        // SetSkillBonus can still count on them.
        stats.SkillBonusFunctions.assign(36, {Constant(10), Constant(20), Constant(30)});

        constexpr std::array requiredLevels{5.0, 10.0, 25.0, 50.0, 75.0, 100.0};
        stats.SkillDefinitionsFlat.clear();
        for (const RodentType rodent : EnumValues<RodentType>()) {
            auto& list = stats.SkillDefinitions[rodent];
            // Replaces whatever definitions were loaded; fields not set below keep their defaults.
            list.assign(6, SkillDefinition{});
            for (std::size_t i = 0; i < 6; ++i) {
                list[i].RequiredLevel = requiredLevels[i];
                list[i].RodentType = rodent;
                // The inverse of the split in Definition: rodent 2 at position 1 gives skill 2 × 6
                // + 1 = 13.
                list[i].SkillType =
                    static_cast<SkillType>(static_cast<int>(rodent) * 6 + static_cast<int>(i));
                list[i].BaseCooldown = 4;
                list[i].ManaCost = 3;
            }
        }
        for (const RodentType rodent : EnumValues<RodentType>()) {
            // The loop variable must be a reference, since the address of a copy would be dead
            // after each step. The lists have reached their final size by now, so the pointers
            // stay valid until a list is assigned again.
            for (const auto& definition : stats.SkillDefinitions[rodent]) {
                stats.SkillDefinitionsFlat.push_back(&definition);
            }
        }
        for (const EquipSlot slot : EnumValues<EquipSlot>()) {
            stats.CraftingRecipes[slot] =
                CraftingRecipe{.Materials = {{.Material = CraftingMaterial::Acorn, .Quantity = 1},
                                             {.Material = CraftingMaterial::Twig, .Quantity = 1}},
                               .Result = slot};
        }
    }

    // Holds the tables that were in place before Install, for the destructor to put back.
    Tables Saved;
};

// A catalogue whose crafted items and rune recipes a test sets up itself.
class TestItemCatalogue : public ItemCatalogue {
public:
    TestItemCatalogue() { ItemCatalogue::Install(this); }
    // Leaves no catalogue installed and does not bring back an earlier one, so a test should have
    // only one of these alive at a time.
    ~TestItemCatalogue() override { ItemCatalogue::Install(nullptr); }
    TestItemCatalogue(const TestItemCatalogue&) = delete;
    TestItemCatalogue& operator=(const TestItemCatalogue&) = delete;

    // The arguments of one CraftItem call, kept so that a test can check what the hero asked for.
    struct CraftCall {
        EquipSlot Slot;
        double Level;
        RodentType Rodent;
        bool ForceQuality;
        ItemQuality Quality;
    };
    std::vector<CraftCall> Crafts;
    // A map keeps its elements in place as it grows, so recipe pointers and references handed out
    // earlier stay valid when more are added.
    std::map<std::string, RuneRecipe> Recipes;

    std::shared_ptr<EquippableItem> CraftItem(EquipSlot slot, double craftingLevel, RodentType rodentType,
                                              bool forceQuality, ItemQuality quality,
                                              const ItemDefinition* /*forcedDefinition*/) override {
        // Calls are recorded in the order they arrive. The item is built from the arguments alone,
        // without chance: the quality is the one asked for when forced, and High otherwise.
        Crafts.push_back({slot, craftingLevel, rodentType, forceQuality, quality});
        auto item = std::make_shared<EquippableItem>();
        item->EquipSlot = slot;
        item->Level = craftingLevel;
        item->Quality = forceQuality ? quality : ItemQuality::High;
        item->RuneSlots = 2;
        return item;
    }
    // Joins the names in the given order, so the same runes in another order give another key. For
    // It and Is the text grows to "It-Is-" and then loses its last hyphen.
    [[nodiscard]] std::string RuneKeyFromRunes(const std::vector<RuneCategory>& runes) const override {
        std::string key;
        for (const RuneCategory rune : runes) {
            key += std::string(EnumName(rune)) + "-";
        }
        // An empty rune list has no trailing hyphen, and pop_back on an empty string is undefined.
        if (!key.empty()) {
            key.pop_back();
        }
        return key;
    }
    [[nodiscard]] const RuneRecipe* GetRuneRecipe(const std::string& key) const override {
        const auto found = Recipes.find(key);
        return found == Recipes.end() ? nullptr : &found->second;
    }

    RuneRecipe& AddRecipe(std::initializer_list<RuneCategory> runes) {
        RuneRecipe recipe;
        recipe.RuneOrder = runes;
        for (const RuneCategory rune : runes) {
            // Runes that occur twice are counted twice, while RuneOrder keeps their sequence.
            recipe.RunesRequired[rune] += 1;
        }
        recipe.Key = RuneKeyFromRunes(recipe.RuneOrder);
        // std::move only casts, so the key is still intact when the map looks it up; the contents
        // move in the assignment itself. The returned reference is to the stored recipe, so
        // bonuses chained onto it take effect. A second recipe with the same runes replaces the
        // first.
        return Recipes[recipe.Key] = std::move(recipe);
    }
};

// Without main bonuses the item changes no stat, which makes it useful both as a neutral item and
// for taking a stronger one off.
inline std::shared_ptr<EquippableItem> MakeItem(EquipSlot slot, std::vector<MainItemBonus> mainBonuses = {}) {
    auto item = std::make_shared<EquippableItem>();
    item->EquipSlot = slot;
    item->Quality = ItemQuality::Normal;
    item->Level = 1;
    item->MainBonuses = std::move(mainBonuses);
    return item;
}

class HeroFixture : public ::testing::Test {
protected:
    HeroFixture() {
        // Set before the random manager is initialised and before the world exists, so that every
        // run draws the same numbers.
        CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(20261229); });
        Managers::RandomManager::Instance().Initialize();
        World = std::make_unique<GameWorld>();
        World->RodentsAvailable[RodentType::Mouse] = true;
        World->AncientRelicSlots = 1;
        // Reincarnate and SelectRodentType write to the current record, so the tests need one from
        // the start.
        World->CreateNewReincarnationRecord();
        World->Hero = std::make_unique<Simulation::Hero>(*World);
    }
    ~HeroFixture() override {
        // The world goes first, while the fixed source and the small tables are still in place.
        World.reset();
        CryptoRandom::UseSourceFactory({});
    }

    Simulation::Hero& TheHero() { return *World->Hero; }

    // Wears an item carrying one special effect.
    std::shared_ptr<EquippableItem> GiveEffect(SpecialEffectCategory category, double amount,
                                               EquipSlot slot = EquipSlot::Amulet) {
        auto item = MakeItem(slot);
        // A maximum of 0 does not limit the effect: amounts of 5 and 7 on two items count in full
        // as 12.
        item->SpecialEffects.push_back({.Category = category, .Amount = amount, .Max = 0});
        TheHero().EquipItem(item);
        return item;
    }

    // Declared before the world, so it is built before the hero calculates its stats and destroyed
    // after the world is gone.
    BalanceTables Tables;
    std::unique_ptr<GameWorld> World;
};

} // namespace Brindlemoor::Simulation::Testing
