// The 56 rune recipes, their keys, and the weighted rune drop.

#include "rules/ItemsManager.h"

#include "rules/StatsManager.h"
#include "support/CryptoRandom.h"
#include "support/EnumInfo.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

// One capped effect of a recipe. CreateRuneRecipes hands Amount and Max to AddSpecialEffect
// exactly as written in the row, so a row with a higher Multiplier gets a stronger effect only if
// its own numbers say so.
struct RecipeEffect {
    SpecialEffectCategory Category{};
    double Amount = 0;
    double Max = 0;
};

// A recipe's bonuses are the category's scale times the multiplier; its effects are fixed.
struct RecipeRow {
    // The order is part of the recipe's identity: {Pwn, Ed, Gud, Yu} and {Yu, Pwn, Ed, Gud} hold
    // the same four runes but are two different recipes. A rune may appear more than once, as in
    // {Bad, Bad}.
    std::vector<RuneCategory> Runes;
    // Applies to every slot in Main, and to Secondary as well unless SecondaryMultiplier is above
    // zero.
    double Multiplier = 0;
    // Each slot listed gets its own main bonus at that slot's scale. An empty list gives the
    // recipe no main bonus.
    std::vector<EquipSlot> Main;
    std::vector<SecondaryBonusCategory> Secondary;
    std::vector<RecipeEffect> Effects;
    // When set, the multiplier of the secondary bonuses alone.
    double SecondaryMultiplier = 0;
};

// Share of the multiplier that a slot's main bonus receives. Weapon, Amulet and Belt take the
// default of 1, so a Weapon row with multiplier 5 yields 5, while a Ring row with multiplier 7
// yields 0.25 * 7 = 1.75. A slot added to EquipSlot without a case here silently gets the full
// scale.
double MainScale(EquipSlot category) {
    switch (category) {
    case EquipSlot::Armor:
    case EquipSlot::Helmet:
        return 0.5;
    case EquipSlot::Ring:
        return 0.25;
    case EquipSlot::Gloves:
    case EquipSlot::Boots:
        return 0.125;
    default:
        return 1;
    }
}

// Share of the multiplier that a secondary bonus receives. Cooldown reduction and active time are
// derived from their StatsManager maximum and the item level ceiling, so changing any of those
// constants also changes the recipes. The other categories use a flat 0.5: a dexterity row with
// multiplier 3 yields 1.5.
double SecondaryScale(SecondaryBonusCategory category) {
    switch (category) {
    case SecondaryBonusCategory::SkillCooldownReduction:
        return StatsManager::MAX_COOLDOWN_REDUCTION * 100 / StatsManager::ITEM_LEVEL_CEILING;
    case SecondaryBonusCategory::SkillActiveTime:
        return StatsManager::MAX_SKILL_ACTIVE_TIME_BONUS * 100 / StatsManager::ITEM_LEVEL_CEILING;
    default:
        return 0.5;
    }
}

// The recipe table, built anew on each call. Row order matters, because DefineRuneRecipe numbers
// recipes in the order they arrive: a row inserted in the middle raises the Index of all rows
// after it. No two rows may list the same runes in the same order, or DefineRuneRecipe throws. The
// same runes in another order are allowed.
std::vector<RecipeRow> RecipeRows() {
    using enum RuneCategory;
    using enum EquipSlot;
    using enum SecondaryBonusCategory;
    using enum SpecialEffectCategory;
    // clang-format off
    return {
        {.Runes = {It, Bad},                 .Multiplier = 1, .Main = {Armor},          .Effects = {{BugDamageReduction, 0.25, 5}, {BugDamage, 1, 100}}},
        {.Runes = {Po, Me},                  .Multiplier = 1, .Main = {Helmet},         .Effects = {{SwineDamageReduction, 0.25, 5}, {SwineDamage, 1, 100}}},
        {.Runes = {No, Op},                  .Multiplier = 1, .Main = {Gloves},         .Effects = {{DeerDamageReduction, 0.25, 5}, {DeerDamage, 1, 100}}},
        {.Runes = {Bad, Bad},                .Multiplier = 1, .Main = {Belt},           .Effects = {{ReptileDamageReduction, 0.25, 5}, {ReptileDamage, 1, 100}}},
        {.Runes = {So, On},                  .Multiplier = 1, .Main = {Boots},          .Effects = {{CanineDamageReduction, 0.25, 5}, {CanineDamage, 1, 100}}},
        {.Runes = {So, So},                  .Multiplier = 1, .Main = {Amulet},         .Effects = {{BirdDamageReduction, 0.25, 5}, {BirdDamage, 1, 100}}},
        {.Runes = {Po, Op},                  .Multiplier = 1, .Main = {Ring},           .Effects = {{FlyingDamageReduction, 0.25, 5}, {FlyingDamage, 1, 100}}},
        {.Runes = {Is, Bad},                 .Multiplier = 1, .Main = {Weapon},         .Effects = {{RodentDamageReduction, 0.25, 5}, {RodentDamage, 1, 100}}},
        {.Runes = {Is, So},                  .Multiplier = 1, .Main = {Boots},          .Effects = {{FelineDamageReduction, 0.25, 5}, {FelineDamage, 1, 100}}},
        {.Runes = {It, Is},                  .Multiplier = 1, .Main = {Amulet},         .Effects = {{VerminDamageReduction, 0.25, 5}, {VerminDamage, 1, 100}}},
        {.Runes = {No, Gud},                 .Multiplier = 1, .Main = {Ring},           .Effects = {{HumanDamageReduction, 0.25, 5}, {HumanDamage, 1, 100}}},
        {.Runes = {Yu, No},                  .Multiplier = 1, .Main = {Weapon},         .Effects = {{DomesticatedDamageReduction, 0.25, 5}, {DomesticatedDamage, 1, 100}}},
        {.Runes = {Po, Yu},                  .Multiplier = 1, .Main = {Armor},          .Effects = {{WildDamageReduction, 0.25, 5}, {WildDamage, 1, 100}}},
        {.Runes = {Me, Bad},                 .Multiplier = 1, .Main = {Helmet},         .Effects = {{InvertebrateDamageReduction, 0.25, 5}, {InvertebrateDamage, 1, 100}}},
        {.Runes = {Is, Op},                  .Multiplier = 1, .Main = {Weapon, Amulet}, .Effects = {{BossDamage, 0.5, 25}}},
        {.Runes = {So, Op},                  .Multiplier = 1, .Main = {Belt, Ring},     .Effects = {{BossDamageReduction, 0.25, 5}}},

        {.Runes = {It, Is, Bad},             .Multiplier = 2, .Main = {Gloves},         .Effects = {{TankyDamageReduction, 0.25, 5}, {TankyDamage, 2, 200}}},
        {.Runes = {It, Po, Op},              .Multiplier = 2, .Main = {Helmet},         .Effects = {{ViciousDamageReduction, 0.25, 5}, {ViciousDamage, 2, 200}}},
        {.Runes = {Bad, Po, Op},             .Multiplier = 2, .Main = {Boots},          .Effects = {{SpeedsterDamageReduction, 0.25, 5}, {SpeedsterDamage, 2, 200}}},
        {.Runes = {So, On, Op},              .Multiplier = 2, .Main = {Belt},           .Effects = {{HyperDamageReduction, 0.25, 5}, {HyperDamage, 2, 200}}},
        {.Runes = {No, So, Bad},             .Multiplier = 2, .Main = {Ring},           .Effects = {{HardenedDamageReduction, 0.25, 5}, {HardenedDamage, 2, 200}}},
        {.Runes = {No, Po, Op},              .Multiplier = 2, .Main = {Armor},          .Effects = {{AccurateDamageReduction, 0.25, 5}, {AccurateDamage, 2, 200}}},
        {.Runes = {So, So, Op},              .Multiplier = 2, .Main = {Weapon, Belt},   .Effects = {{EpicBossDamage, 0.5, 100}}},
        {.Runes = {It, Is, Op},              .Multiplier = 2, .Main = {Amulet, Ring},   .Effects = {{EpicBossDamageReduction, 0.25, 5}}},

        {.Runes = {So, On, Me, Gud},         .Multiplier = 3, .Main = {Weapon},         .Secondary = {DexterityBonus},                        .Effects = {{MouseTrapDamage, 1, 200}}},
        {.Runes = {On, Yu, Me, Bad},         .Multiplier = 3, .Main = {Belt},           .Secondary = {VitalityBonus},                         .Effects = {{BehemothHealth, 1, 200}}},
        {.Runes = {As, Yu, Po, Op},          .Multiplier = 3, .Main = {Weapon},         .Secondary = {StrenghtBonus},                         .Effects = {{PrimalScreamDamage, 1, 200}}},
        {.Runes = {It, Is, Po, Op},          .Multiplier = 3, .Main = {Amulet},         .Secondary = {IntelligenceBonus},                     .Effects = {{MagicBeamDamage, 1, 200}}},
        {.Runes = {Me, Op, On, Yu},          .Multiplier = 3,                           .Secondary = {SkillActiveTime, SkillCooldownReduction}, .Effects = {{SkeletonsAbsorb, 0.25, 5}}},
        {.Runes = {Yu, No, On, Me},          .Multiplier = 3, .Main = {Weapon, Amulet},                                                       .Effects = {{KidneyStabOneShot, 0.25, 5}}},

        {.Runes = {Yu, Got, Pwn, Ed},        .Multiplier = 4, .Main = {Weapon},         .Secondary = {DexterityBonus},                        .Effects = {{AssassinateDamage, 1, 400}}},
        {.Runes = {Pwn, Ed, Gud, Yu},        .Multiplier = 4, .Main = {Belt},           .Secondary = {VitalityBonus},                         .Effects = {{VengeanceDamage, 1, 400}}},
        {.Runes = {Lo, St, Is, Yu},          .Multiplier = 4, .Main = {Weapon},         .Secondary = {StrenghtBonus},                         .Effects = {{QuillStormDamage, 1, 400}}},
        {.Runes = {Yu, Is, Po, Op},          .Multiplier = 4, .Main = {Amulet},         .Secondary = {IntelligenceBonus},                     .Effects = {{StarShowerDamage, 1, 400}}},
        {.Runes = {Yu, Pwn, Ed, Gud},        .Multiplier = 4,                           .Secondary = {SkillActiveTime, SkillCooldownReduction}, .Effects = {{PlagueMaximumDamage, 1, 400}}},
        {.Runes = {Th, At, Is, Gud},         .Multiplier = 4, .Main = {Weapon, Amulet},                                                       .Effects = {{AThousandCutsDamage, 1, 400}}},

        {.Runes = {Pwn, Ing, Yu},            .Multiplier = 5, .Main = {Weapon},         .Secondary = {DexterityBonus},                        .Effects = {{Lifesteal, 0.25, 5}}},
        {.Runes = {Th, Ing, Gud},            .Multiplier = 5, .Main = {Weapon},         .Secondary = {StrenghtBonus},                         .Effects = {{ReflectDamageThorns, 0.5, 25}}},
        {.Runes = {Yu, Lo, St},              .Multiplier = 5, .Main = {Belt},           .Secondary = {VitalityBonus},                         .Effects = {{BonesGained, 0.5, 5}}},
        {.Runes = {Fok, Ing},                .Multiplier = 5, .Main = {Amulet},         .Secondary = {IntelligenceBonus},                     .Effects = {{OrbsGained, 0.5, 10}}},
        {.Runes = {Awe, So, Me},             .Multiplier = 5,                           .Secondary = {SkillActiveTime, SkillCooldownReduction}, .Effects = {{HealthOnDefeatEnemy, 0.05, 1}}},
        {.Runes = {Gud, As, It, Is},         .Multiplier = 5, .Main = {Weapon, Amulet},                                                       .Effects = {{HealthOnDefeatBoss, 0.05, 2}}},

        {.Runes = {Yu, Lo, St, Be, St},      .Multiplier = 6, .Main = {Weapon},         .Secondary = {StrenghtBonus},                         .Effects = {{BlockSneakyEnemies, 1, 1}}},
        {.Runes = {Yu, Is, Gud, Po, Me},     .Multiplier = 6, .Main = {Armor},          .Secondary = {DexterityBonus},                        .Effects = {{DamagePenetratesProtectors, 1, 1}}},
        {.Runes = {Me, Pwn, Yu, So, On},     .Multiplier = 6, .Main = {Amulet},         .Secondary = {IntelligenceBonus},                     .Effects = {{DefeatedEnemiesNoRevive, 1, 1}}},
        {.Runes = {Yu, No, Be, At, Gud},     .Multiplier = 6, .Main = {Belt},           .Secondary = {VitalityBonus},                         .Effects = {{EnemiesNoHeal, 1, 1}}},
        {.Runes = {Fok, Ing, Awe, So, Me},   .Multiplier = 6, .Main = {Ring},           .Secondary = {CriticalDamageMultiplier},              .Effects = {{PoisonResistance, 0.25, 5}}},
        {.Runes = {Mu, Ch, Mu, Ch, Gud},     .Multiplier = 6,                           .Secondary = {IntelligenceBonus},                     .Effects = {{BossDamageReduction, 0.25, 5}}},
        {.Runes = {Be, At, Awe, So, Me},     .Multiplier = 6,                           .Secondary = {VitalityBonus},                         .Effects = {{BossDamage, 0.5, 800}}},
        {.Runes = {Wor, Th, It, Be, St},     .Multiplier = 6,                           .Secondary = {DexterityBonus},                        .Effects = {{EpicBossDamageReduction, 0.25, 5}}},
        {.Runes = {Awe, So, Me, As, Fok},    .Multiplier = 6,                           .Secondary = {StrenghtBonus},                         .Effects = {{EpicBossDamage, 0.5, 800}}},

        {.Runes = {Yu, Got, Fok, Ing, Pwn, Ed},  .Multiplier = 7, .Main = {Weapon, Belt},                                                     .Effects = {{BossDamageReduction, 0.25, 5}, {BossDamage, 0.5, 1600}}},
        {.Runes = {Wor, Th, Be, Ing, Mu, Ch},    .Multiplier = 7, .Main = {Amulet, Ring},                                                     .Effects = {{BossDamageReduction, 0.25, 5}, {BossDamage, 0.5, 1600}}},
        {.Runes = {Mu, Ch, Pwn, Ing, Po, Yu},    .Multiplier = 7, .Main = {Weapon},     .Secondary = {CriticalDamageMultiplier},              .Effects = {{EpicBossDamageReduction, 0.25, 5}, {EpicBossDamage, 0.5, 1600}}, .SecondaryMultiplier = 6},
        {.Runes = {Me, Fok, Ing, Awe, So, Me},   .Multiplier = 7, .Main = {Amulet},     .Secondary = {IntelligenceBonus},                     .Effects = {{EpicBossDamageReduction, 0.25, 5}, {EpicBossDamage, 0.5, 1600}}, .SecondaryMultiplier = 6},
        {.Runes = {So, Fok, Ing, Fok, Ing, Gud}, .Multiplier = 7,                                                                             .Effects = {{ExtraLife, 1, 1}}},
    };
    // clang-format on
}

} // namespace

// Rebuilds RuneRecipes from the rows: DefineRuneRecipe registers the runes and key, then the
// bonuses and effects are added to the stored recipe through the reference it returns. A duplicate
// rune sequence ends the build with the exception from DefineRuneRecipe.
void ItemsManager::CreateRuneRecipes() {
    // Emptied first so that a second call starts numbering at 0 again; with the old entries still
    // present, the very first row would be rejected as a duplicate.
    RuneRecipes = {};
    for (const RecipeRow& row : RecipeRows()) {
        // This refers to the entry inside RuneRecipes, not to a copy, which is why the additions
        // below reach the table. It is not used after the next row is inserted.
        RuneRecipe& recipe = DefineRuneRecipe(row.Runes);
        // Zero means the row sets no separate value and Multiplier is used. The row {Mu, Ch, Pwn,
        // Ing, Po, Yu} sets 6, so its Weapon bonus is 1 * 7 = 7 but its critical damage bonus is
        // 0.5 * 6 = 3 instead of 3.5.
        const double secondaryMultiplier =
            row.SecondaryMultiplier > 0 ? row.SecondaryMultiplier : row.Multiplier;
        // The row {So, Op} lists Belt and Ring with multiplier 1, so it gets two main bonuses: 1
        // for the belt and 0.25 for the ring.
        for (const EquipSlot category : row.Main) {
            recipe.AddMainBonus(category, MainScale(category) * row.Multiplier);
        }
        for (const SecondaryBonusCategory category : row.Secondary) {
            recipe.AddSecondaryBonus(category, SecondaryScale(category) * secondaryMultiplier);
        }
        for (const RecipeEffect& effect : row.Effects) {
            recipe.AddSpecialEffect(effect.Category, effect.Amount, effect.Max);
        }
    }
}

// Registers a recipe that has only its index, runes and key, and returns the stored entry for the
// caller to fill in. The duplicate check runs before the insertion, so a rejected recipe does not
// alter the table.
RuneRecipe& ItemsManager::DefineRuneRecipe(std::span<const RuneCategory> runes) {
    RuneRecipe recipe;
    // The size before insertion serves as the index, so recipes are numbered from 0 without gaps
    // as long as entries are only added.
    recipe.Index = static_cast<int>(RuneRecipes.size());
    for (const RuneCategory rune : runes) {
        recipe.RuneOrder.push_back(rune);
        // RuneOrder keeps the sequence while RunesRequired counts how many of each rune are
        // needed: {So, So, Op} gives two of So and one of Op.
        recipe.RunesRequired[rune] += 1;
    }
    recipe.Key = RuneKey(runes);
    if (RuneRecipes.Contains(recipe.Key)) {
        throw std::logic_error("DUPLICATE RUNE RECIPE: " + recipe.Key);
    }
    // Copied before the move, because Insert would otherwise take its key from the same recipe
    // whose strings std::move allows it to empty.
    const std::string key = recipe.Key;
    return RuneRecipes.Insert(key, std::move(recipe));
}

// Joins the rune names with hyphens in the order given, without sorting, so a different order
// gives a different key. Three runes produce two hyphens, and no runes produce an empty key, which
// GetRuneRecipe treats as no recipe.
std::string ItemsManager::RuneKey(std::span<const RuneCategory> runes) {
    std::string key;
    for (const RuneCategory rune : runes) {
        // A non-empty key means a name has already been written, so the hyphen goes between names
        // and never in front of the first.
        if (!key.empty()) {
            key += '-';
        }
        key += EnumName(rune);
    }
    return key;
}

// Uses the same RuneKey as DefineRuneRecipe, so a key built from a player's runes matches the
// stored one exactly when the names and order match.
std::string ItemsManager::RuneKeyFromRunes(const std::vector<RuneCategory>& runes) const {
    return RuneKey(runes);
}

// Returns null for an empty key, so callers must check the result before using it. Do not keep the
// pointer across CreateRuneRecipes, which replaces the table.
const RuneRecipe* ItemsManager::GetRuneRecipe(const std::string& key) const {
    return key.empty() ? nullptr : RuneRecipes.Find(key);
}

// The number needed falls by one with each step in the enum's value and never goes below 1: value
// 0 needs 25, value 10 needs 15, and value 24 or higher needs 1. Reordering RuneCategory therefore
// changes these amounts.
int ItemsManager::RunesForCrafting(RuneCategory category) {
    return std::max(1, 25 - static_cast<int>(ToUnderlying(category)));
}

// How many rune kinds, counted from the start of the enum, may drop at this enemy level. Upper
// bounds are inclusive, so a level of exactly 2 * L still gives 10 kinds, and a level of 3 * L
// passes the first bound and gives 15.
int ItemsManager::RuneKindsForLevel(double enemyLevel) {
    constexpr double L = StatsManager::LEVELS_PER_QUEST;
    // Must stay in ascending order, because the loop returns at the first bound that is not
    // exceeded.
    constexpr std::pair<double, int> bounds[] = {
        {2 * L, 10}, {4 * L, 15}, {6 * L, 19}, {8 * L, 22}, {10 * L, 25}};
    for (const auto& [bound, kinds] : bounds) {
        if (enemyLevel <= bound) {
            return kinds;
        }
    }
    // Above 10 * L every kind in the enum can drop.
    return static_cast<int>(EnumCount<RuneCategory>());
}

// Draws a rune by weight among the kinds allowed at this level. With 10 kinds the weights run 46,
// 37, 29, 22, 16, 11, 7, 4, 2, 1 and add up to 175, so the first kind has a chance of 46 in 175
// and the tenth 1 in 175.
RuneCategory ItemsManager::GetRandomRune(double enemyLevel) {
    // RuneWeights is a member reused by every call, so leftovers from the previous draw must go
    // first, and two calls must not overlap.
    RuneWeights.clear();
    const int kinds = RuneKindsForLevel(enemyLevel);
    // Weights 1, 2, 4, 7, 11, ...: each step grows by one more, the most common kind first.
    int weight = 1;
    // Inserting at the front reverses the order: the weight 1 made first is pushed to the end, and
    // the largest one finishes at index 0. The growth step is k itself, giving 1, 1 + 1 = 2, 2 + 2
    // = 4, 4 + 3 = 7.
    for (int k = 1; k <= kinds; ++k) {
        RuneWeights.insert(RuneWeights.begin(), weight);
        weight += k;
    }
    // From here on the vector holds running sums instead of weights. For 10 kinds it starts 46,
    // 83, 112 and ends at 175, so the last element is the total that bounds the draw.
    for (std::size_t i = 1; i < RuneWeights.size(); ++i) {
        RuneWeights[i] += RuneWeights[i - 1];
    }
    const double draw = Extensions::NextDouble(Extensions::Rnd(), 0, static_cast<double>(RuneWeights.back()));
    return RuneForDraw(RuneWeights, draw);
}

// Finds the first running sum that reaches the draw; its position is the enum value. With sums 46,
// 83, 112, a draw of 100 passes two entries and gives index 2. The sums must not decrease.
RuneCategory ItemsManager::RuneForDraw(const std::vector<int>& runningSums, double draw) {
    for (std::size_t j = 0; j < runningSums.size(); ++j) {
        // Equality counts as a hit, so a draw equal to the total still lands on the last kind.
        if (runningSums[j] >= draw) {
            return static_cast<RuneCategory>(j);
        }
    }
    // Reached when the list is empty or the draw lies above the last sum.
    return RuneCategory::It;
}

} // namespace Brindlemoor::Managers
