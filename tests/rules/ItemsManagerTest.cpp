/*
 * Exercises the item catalogue, item crafting, rune recipes and rune drops, comparing them with
 * exact counts, ranges and shares. Most tests share the process-wide StatsManager and
 * ItemsManager, filled once before the first of them, while the random source and the translator
 * are set anew for each test. The catalogue tests look rows up and check their data; the crafting
 * tests then build items from rows and compare each bonus with the row's range times the
 * StatsManager curve at the item's level. Rune drops leave their weight table in the shared
 * manager, so a check of that table speaks of the latest drop.
 */
#include "rules/ItemsManager.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/quests/QuestRuleSources.h"
#include "support/CryptoRandom.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"
#include "translation/TranslationContainer.h"
#include "translation/TranslationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;

// Tests that need the filled tables use this fixture. The plain TEST cases do without it because
// they call static functions or work on a manager of their own.
class ItemsManagerTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. No test here adds rows or recipes to the
    // shared instance, so the counts stay the same in whatever order the tests run.
    static void SetUpTestSuite() {
        StatsManager::Instance().CreateCraftingRecipes();
        StatsManager::Instance().CreateStatFunctions();
        ItemsManager::Instance().Initialize();
    }
    void SetUp() override {
        // Names need the item records of the tables; one wording each is enough here.
        TranslationManager::Instance().SetTranslator(
            std::make_unique<TranslationContainer>(TranslationContainer::Parse(
                R"({"_categories":[{"Header":"ITEMS","_records":[{"Key":"Item_Name","Values":[)"
                R"({"Texts":["a"],"Index":0},{"Texts":["b"],"Index":1},)"
                R"({"Texts":["c"],"Index":2},{"Texts":["d"],"Index":3}]}]}]})")));
        // The seeded factory goes in before RandomManager initialises, so a source built during
        // initialisation is already the repeatable one. With a fixed seed the statistical checks
        // below give the same verdict on every run.
        CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(20261229); });
        RandomManager::Instance().Initialize();
    }
    // Both hooks are process-wide. Leaving them set would hand the seed and the four-word table to
    // whichever suite runs next in the same program.
    void TearDown() override {
        CryptoRandom::UseSourceFactory({});
        TranslationManager::Instance().SetTranslator(nullptr);
    }

    // A const view, so a lookup cannot change the catalogue by accident. Tests that craft or drop
    // runes take the mutable instance instead.
    static const ItemsManager& Items() { return ItemsManager::Instance(); }

    // The rows that fit a craft of the slot, rodent type and quality at an item level.
    static std::vector<const ItemDefinition*> Fitting(EquipSlot slot, RodentType rodent, ItemQuality quality,
                                                      double level) {
        // The pointers refer to rows inside the shared catalogue, so they hold only while no row
        // is added or removed.
        std::vector<const ItemDefinition*> rows;
        for (const ItemDefinition& row : Items().ItemDefinitions) {
            // The level bound is inclusive: a row with minimum 50 is missing at 49 and present at
            // 50. The upper level is not compared, since the catalogue's rows have the largest
            // double there.
            if (row.Slot == slot && row.Quality == quality && row.MinCraftingLevel <= level &&
                (!row.IsRodentTypeSpecific || row.RodentType == rodent)) {
                rows.push_back(&row);
            }
        }
        return rows;
    }

    // Finds an Epic or Legendary row by its translation entry and value. The quality test keeps a
    // plain row with the same pair of indexes from being returned in its place.
    static const ItemDefinition& Named(int entry, int value) {
        for (const ItemDefinition& row : Items().ItemDefinitions) {
            if (row.Quality >= ItemQuality::Epic && row.TranslationEntryIndex == entry &&
                row.TranslationValueIndex == value) {
                return row;
            }
        }
        // There is no row to refer to at this point, so a wrong pair of indexes ends the calling
        // test with an exception, which GoogleTest reports as a failure.
        throw std::out_of_range("no such named row");
    }
};

// The total is made of 19 families with four plain rows each, which is 76, and 240 named rows: 76
// + 240 = 316.
TEST_F(ItemsManagerTest, CatalogueHoldsEveryFamilyInOrder) {
    const auto& rows = Items().ItemDefinitions;
    ASSERT_EQ(rows.size(), 316U);
    const auto named =
        std::ranges::count_if(rows, [](auto& row) { return row.Quality >= ItemQuality::Epic; });
    EXPECT_EQ(named, 240);
    // Weapons and shields have one family for each of six rodent types, which makes 12 families.
    // Each holds four plain and six named rows, hence the 10.
    const auto oneRodent = std::ranges::count_if(rows, [](auto& row) { return row.IsRodentTypeSpecific; });
    EXPECT_EQ(oneRodent, 12 * 10);

    // Every family starts with its four plain rows, then its named rows in value order.
    int entry = -1;
    // The next expected value index inside the current family. It restarts at each Broken row and
    // moves on only at named rows.
    int value = 0;
    // The walk depends on the order of the rows: one that is missing or moved shifts the
    // expectation for the rows behind it, and the printed position shows where that begins.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ItemDefinition& row = rows[i];
        EXPECT_EQ(row.MaxCraftingLevel, std::numeric_limits<double>::max());
        if (row.Quality < ItemQuality::Epic) {
            // A Broken row opens a family, so the entry counter rises here. It starts at -1 so
            // that the first family gets entry 0.
            if (row.Quality == ItemQuality::Broken) {
                ++entry;
                value = 0;
            }
            EXPECT_EQ(row.MinCraftingLevel, 0);
            continue;
        }
        EXPECT_EQ(row.TranslationEntryIndex, entry) << i;
        // EXPECT_EQ evaluates each argument once, so the increment moves the counter by exactly
        // one for each named row.
        EXPECT_EQ(row.TranslationValueIndex, value++) << i;
        // A named row has a single picture of its own, so both ends of its image range are equal,
        // unlike plain rows, which may span several.
        EXPECT_EQ(row.MinImageIndex, row.MaxImageIndex);
        EXPECT_TRUE(row.MinImageIndex >= 0 && row.MinImageIndex <= 119);
    }
    // Entries count from 0, so 18 means 19 families: 12 for weapons and shields and one for each
    // of the other seven slots.
    EXPECT_EQ(entry, 18);
}

// A craft draws from the rows that fit, so a combination without any row would leave it nothing to
// choose. The loops therefore go through every slot, rodent type and quality at the lowest level.
TEST_F(ItemsManagerTest, EverySlotRodentAndQualityFitsAtLevelZero) {
    for (const EquipSlot slot : EnumValues<EquipSlot>()) {
        const bool oneRodent = slot == EquipSlot::Weapon || slot == EquipSlot::Shield;
        for (const RodentType rodent : EnumValues<RodentType>()) {
            for (const ItemQuality quality : EnumValues<ItemQuality>()) {
                // A plain quality has one row to choose from. For Epic and Legendary, a rodent's
                // own weapon or shield family offers one row at level 0, while the families open
                // to every rodent offer six.
                const std::size_t expected = quality < ItemQuality::Epic ? 1 : (oneRodent ? 1 : 6);
                EXPECT_EQ(Fitting(slot, rodent, quality, 0).size(), expected)
                    << EnumName(slot) << " " << EnumName(rodent) << " " << EnumName(quality);
            }
            // Higher levels add choices: by level 100 the Legendary rows grow from one to three
            // for weapons and shields, and from six to twelve for other slots.
            EXPECT_EQ(Fitting(slot, rodent, ItemQuality::Legendary, 100).size(), oneRodent ? 3U : 12U);
        }
    }
    // Levels 49 and 50 pin the threshold itself. The second six Legendary armor rows open exactly
    // at 50, so a strict comparison would fail on the next line.
    EXPECT_EQ(Fitting(EquipSlot::Armor, RodentType::Rat, ItemQuality::Legendary, 49).size(), 6U);
    EXPECT_EQ(Fitting(EquipSlot::Armor, RodentType::Rat, ItemQuality::Legendary, 50).size(), 12U);
}

TEST_F(ItemsManagerTest, PlainRowsFollowTheirFamily) {
    // Calling front() on an empty vector is undefined, so this relies on one row fitting each
    // plain combination at level 0, which the previous test checks.
    auto plain = [](EquipSlot slot, RodentType rodent, ItemQuality quality) {
        return Fitting(slot, rodent, quality, 0).front();
    };
    const ItemDefinition* weasel = plain(EquipSlot::Weapon, RodentType::Weasel, ItemQuality::Exceptional);
    // An ASSERT rather than an EXPECT, because the following lines index the second element and
    // must not run on a shorter list.
    ASSERT_EQ(weasel->MinMainBonuses.size(), 2U);
    EXPECT_EQ(weasel->MinMainBonuses[0].Category, EquipSlot::Weapon);
    EXPECT_EQ(weasel->MinMainBonuses[1].Category, EquipSlot::Amulet);
    // A bonus is stored as a range of ten percent either side of its amount, so an amount of 1
    // becomes 0.9 to 1.1.
    EXPECT_DOUBLE_EQ(weasel->MinMainBonuses[0].Amount, 0.9);
    EXPECT_DOUBLE_EQ(weasel->MaxMainBonuses[1].Amount, 1.1);
    EXPECT_EQ(weasel->MaxRandomSecondaryBonusCount, 2);

    const ItemDefinition* mouseShield = plain(EquipSlot::Shield, RodentType::Mouse, ItemQuality::Exceptional);
    ASSERT_EQ(mouseShield->MinMainBonuses.size(), 2U);
    EXPECT_EQ(mouseShield->MinMainBonuses[1].Category, EquipSlot::Helmet);
    EXPECT_EQ(mouseShield->MaxRandomSecondaryBonusCount, 1);
    // The same spread applies to random secondaries: 1.8 is the lower end for an amount of 2.
    EXPECT_DOUBLE_EQ(mouseShield->MinRandomSecondaryBonusAmount, 1.8);

    const ItemDefinition* beaverWeapon = plain(EquipSlot::Weapon, RodentType::Beaver, ItemQuality::High);
    // The bonus category need not match the slot: this weapon row's first main bonus is of the
    // Amulet category. Code that reads a bonus must go by its Category.
    EXPECT_EQ(beaverWeapon->MinMainBonuses.at(0).Category, EquipSlot::Amulet);
    EXPECT_EQ(beaverWeapon->MinImageIndex, 15);
    EXPECT_EQ(beaverWeapon->MaxImageIndex, 17);
    EXPECT_EQ(beaverWeapon->MaxRandomSecondaryBonusCount, 1);
    // Quality sets how many random secondaries a row may draw. In the rows looked up here it is
    // none for Normal, one for High, and one or two for Exceptional.
    EXPECT_EQ(plain(EquipSlot::Ring, RodentType::Rat, ItemQuality::Normal)->MaxRandomSecondaryBonusCount, 0);
    for (const ItemDefinition& row : Items().ItemDefinitions) {
        // Rows with two main bonuses are left out because they differ among themselves: the weasel
        // weapon may draw two random secondaries, the mouse shield only one.
        if (row.Quality == ItemQuality::Exceptional && row.MinMainBonuses.size() == 1) {
            EXPECT_EQ(row.MaxRandomSecondaryBonusCount, 2);
        }
    }
}

TEST_F(ItemsManagerTest, NamedRowsKeepTheirRules) {
    // Maps each special effect to the entry and value indexes of the named row that carries it.
    std::map<SpecialEffectCategory, std::pair<int, int>> effects;
    int withSecondaries = 0;
    int plainNamed = 0;
    for (const ItemDefinition& row : Items().ItemDefinitions) {
        if (row.Quality < ItemQuality::Epic) {
            continue;
        }
        // Built up front so that a failed check can print which row it concerns, and reused below
        // as the stored place of an effect.
        const std::pair place{row.TranslationEntryIndex, row.TranslationValueIndex};
        ASSERT_TRUE(!row.MinMainBonuses.empty() && row.MinMainBonuses.size() <= 3);
        for (std::size_t i = 0; i < row.MinMainBonuses.size(); ++i) {
            // The mean of the two ends gives back the amount the row was defined with: 5.4 and 6.6
            // come back as 6. The 1e-9 absorbs floating-point error at the limits.
            const double average = (row.MinMainBonuses[i].Amount + row.MaxMainBonuses[i].Amount) / 2;
            EXPECT_TRUE(average >= 1 - 1e-9 && average <= 18 + 1e-9) << place.first << "," << place.second;
        }
        // Named rows take no random secondaries. The craft test further down relies on this kind
        // of row when it checks an upper limit for fixed secondaries.
        EXPECT_EQ(row.MaxRandomSecondaryBonusCount, 0);
        EXPECT_LE(row.MinSpecialEffects.size(), 1U);
        // A named row has either a special effect or fixed secondaries, or neither, but not both.
        // The three counters below split the rows on that basis.
        EXPECT_FALSE(!row.MinSpecialEffects.empty() && !row.MinSpecificSecondaryBonuses.empty());
        for (const SecondaryBonus& bonus : row.MinSpecificSecondaryBonuses) {
            // Only the lower end is at hand, so dividing by 0.9 recovers the defined amount: 1.8
            // gives 2 and 10.8 gives 12.
            EXPECT_TRUE(bonus.Amount / 0.9 >= 2 - 1e-9 && bonus.Amount / 0.9 <= 12 + 1e-9);
        }
        EXPECT_LE(row.MinSpecificSecondaryBonuses.size(), 4U);
        if (!row.MinSpecialEffects.empty()) {
            // The second member of the result is false when the category is already in the map, so
            // two rows with the same effect fail here.
            EXPECT_TRUE(effects.emplace(row.MinSpecialEffects[0].Category, place).second);
        } else if (!row.MinSpecificSecondaryBonuses.empty()) {
            ++withSecondaries;
        } else {
            ++plainNamed;
        }
    }
    // Together with the check for repeats, equal counts mean that each special effect belongs to
    // exactly one named row. The rest of the 240 are the 126 and 32 below, which leaves 82 rows
    // with an effect.
    EXPECT_EQ(effects.size(), EnumCount<SpecialEffectCategory>());
    EXPECT_EQ(withSecondaries, 126);
    EXPECT_EQ(plainNamed, 32);
    using Place = std::pair<int, int>;
    // The map's operator[] adds a zero pair for a missing category, so these lookups come after
    // the size check and would otherwise change the count.
    EXPECT_EQ(effects[SpecialEffectCategory::MouseTrapDamage], (Place{16, 3}));
    EXPECT_EQ(effects[SpecialEffectCategory::InvertebrateDamageReduction], (Place{11, 13}));
    EXPECT_EQ(effects[SpecialEffectCategory::WildDamage], (Place{10, 7}));
}

TEST_F(ItemsManagerTest, RowsShownInFullAreAsGiven) {
    const ItemDefinition& wild = Named(10, 7);
    EXPECT_EQ(wild.Quality, ItemQuality::Legendary);
    EXPECT_EQ(wild.MinCraftingLevel, 50);
    ASSERT_EQ(wild.MinMainBonuses.size(), 3U);
    EXPECT_EQ(wild.MinMainBonuses[2].Category, EquipSlot::Amulet);
    // 5.4 is the lower end for an amount of 6.
    EXPECT_DOUBLE_EQ(wild.MinMainBonuses[1].Amount, 5.4);
    EXPECT_DOUBLE_EQ(wild.MinSpecialEffects.at(0).Amount, 1);
    // Special effects do not follow the ten percent spread: this one runs from 1 to 16, so its two
    // ends have to be given separately.
    EXPECT_DOUBLE_EQ(wild.MaxSpecialEffects.at(0).Amount, 16);

    const ItemDefinition& strength = Named(10, 22);
    EXPECT_EQ(strength.MinCraftingLevel, 25);
    ASSERT_EQ(strength.MinSpecificSecondaryBonuses.size(), 4U);
    // The four entries share one category and stay separate instead of being merged into a single
    // larger bonus. Each has the upper end 3.3, from an amount of 3.
    for (const SecondaryBonus& bonus : strength.MaxSpecificSecondaryBonuses) {
        EXPECT_EQ(bonus.Category, SecondaryBonusCategory::StrenghtBonus);
        EXPECT_DOUBLE_EQ(bonus.Amount, 3.3);
    }
    const ItemDefinition& ringShield = Named(5, 5);
    EXPECT_EQ(ringShield.MinCraftingLevel, 100);
    EXPECT_EQ(ringShield.MinImageIndex, 14);
    ASSERT_EQ(ringShield.MinMainBonuses.size(), 1U);
    EXPECT_EQ(ringShield.MinMainBonuses[0].Category, EquipSlot::Ring);
    EXPECT_EQ(ringShield.MaxSpecialEffects.at(0).Amount, 3);

    // Pictures do not follow the value order: value 2 has image 82 while value 13 has image 73.
    // The image index must therefore come from the row and cannot be worked out from its place in
    // the family.
    EXPECT_EQ(Named(8, 2).MinImageIndex, 82);
    EXPECT_EQ(Named(8, 13).MinImageIndex, 73);
    EXPECT_EQ(Named(9, 3).MinSpecificSecondaryBonuses.size(), 4U);
    EXPECT_EQ(Named(0, 0).MinSpecialEffects.at(0).Category, SpecialEffectCategory::DoubleStrikeHit);
    EXPECT_EQ(Named(7, 4).MinCraftingLevel, 75);
    EXPECT_EQ(Named(7, 4).MinImageIndex, 10);
    // A sum of zero can only mean that both lists are empty, so this row is one of the 32 with
    // main bonuses alone.
    EXPECT_EQ(Named(16, 0).MinSpecificSecondaryBonuses.size() + Named(16, 0).MinSpecialEffects.size(), 0U);
}

// The upper bounds 10, 60, 85, 96 and 99 are inclusive: a roll of exactly 10 is still Broken and
// 10.01 is Normal. Moving equality to the other side would shift each boundary case.
TEST(ItemsManagerQualityTest, RollBoundsBelongToTheLowerQuality) {
    using enum ItemQuality;
    const std::pair<double, ItemQuality> cases[] = {
        {0, Broken},         {10, Broken},      {10.01, Normal}, {60, Normal},       {85, High},
        {85.5, Exceptional}, {96, Exceptional}, {99, Epic},      {99.01, Legendary},
    };
    for (const auto& [roll, quality] : cases) {
        EXPECT_EQ(ItemsManager::QualityForRoll(roll), quality) << roll;
    }
}

// Every crafted bonus lies within its definition's range scaled by the curve at the item level.
TEST_F(ItemsManagerTest, CraftedItemsStayWithinTheirDefinitionsRanges) {
    const StatsManager& stats = StatsManager::Instance();
    ItemsManager& items = ItemsManager::Instance();
    for (const double level : {1.0, 24.2, 60.4, 137.0, 499.0}) {
        for (const ItemDefinition& row : items.ItemDefinitions) {
            // The overload that takes a row crafts exactly that row, even when the level lies
            // below the row's minimum, so every row can be tried at every level.
            const auto item = items.CraftItem(row, level);
            ASSERT_NE(item, nullptr);
            // The level is raised to one above the row's minimum if it is lower: minimum 50 at
            // level 1 gives 51. Otherwise it is kept as passed, so 24.2 stays 24.2 here, while
            // crafting by slot rounds it up.
            EXPECT_EQ(item->Level, std::max(level, row.MinCraftingLevel + 1));
            EXPECT_EQ(item->Quality, row.Quality);
            EXPECT_EQ(item->EquipSlot, row.Slot);
            EXPECT_TRUE(item->RuneSlots >= 2 && item->RuneSlots <= 6);
            EXPECT_TRUE(item->RunesInserted.empty());
            EXPECT_TRUE(item->ImageIndex >= row.MinImageIndex && item->ImageIndex <= row.MaxImageIndex);
            ASSERT_EQ(item->MainBonuses.size(), row.MinMainBonuses.size());
            for (std::size_t i = 0; i < row.MinMainBonuses.size(); ++i) {
                // The curve is chosen by the category of the bonus, not by the slot of the item,
                // and read at the item's final level, since that may be higher than the level
                // asked for.
                const double curve = stats.GetMainItemBonus(row.MinMainBonuses[i].Category, item->Level);
                double low = row.MinMainBonuses[i].Amount * curve;
                double high = row.MaxMainBonuses[i].Amount * curve;
                // Ring bonuses come out as whole numbers, so the limits need rounding as well.
                // With a range of 4.6 to 4.9 the item gets 5, which lies outside the raw range but
                // inside the rounded one.
                if (row.MinMainBonuses[i].Category == EquipSlot::Ring) {
                    EXPECT_EQ(item->MainBonuses[i].Amount, std::round(item->MainBonuses[i].Amount));
                    low = Extensions::RoundHalfEven(low);
                    high = Extensions::RoundHalfEven(high);
                }
                EXPECT_TRUE(item->MainBonuses[i].Amount >= low - 1e-9 &&
                            item->MainBonuses[i].Amount <= high + 1e-9);
            }
            ASSERT_EQ(item->SpecialEffects.size(), row.MinSpecialEffects.size());
            for (std::size_t i = 0; i < row.MinSpecialEffects.size(); ++i) {
                const double curve =
                    stats.GetItemSpecialEffect(row.MinSpecialEffects[i].Category, item->Level);
                EXPECT_GE(item->SpecialEffects[i].Amount, row.MinSpecialEffects[i].Amount * curve - 1e-9);
                EXPECT_LE(item->SpecialEffects[i].Amount, row.MaxSpecialEffects[i].Amount * curve + 1e-9);
                // Crafted effects carry no cap of their own; the rune recipes tested below do set
                // this field.
                EXPECT_EQ(item->SpecialEffects[i].Max, 0);
            }
            const std::size_t fixed = row.MinSpecificSecondaryBonuses.size();
            // This is an upper bound and not an exact count, because a random draw whose category
            // is already present adds to that bonus and creates no new entry.
            EXPECT_LE(item->SecondaryBonuses.size(),
                      fixed + static_cast<std::size_t>(row.MaxRandomSecondaryBonusCount));
            // Fixed secondaries come first and in row order, so the same index can be used for the
            // item and the row. Any random ones follow behind them.
            for (std::size_t i = 0; i < fixed; ++i) {
                const double curve =
                    stats.GetItemSecondaryBonus(row.MinSpecificSecondaryBonuses[i].Category, item->Level);
                EXPECT_EQ(item->SecondaryBonuses[i].Category, row.MinSpecificSecondaryBonuses[i].Category);
                EXPECT_GE(item->SecondaryBonuses[i].Amount,
                          row.MinSpecificSecondaryBonuses[i].Amount * curve - 1e-9);
                // A random draw can lift a fixed bonus above its own range, so the upper limit is
                // tested only for rows without random draws. The lower limit holds either way.
                if (row.MaxRandomSecondaryBonusCount == 0) {
                    EXPECT_LE(item->SecondaryBonuses[i].Amount,
                              row.MaxSpecificSecondaryBonuses[i].Amount * curve + 1e-9);
                }
            }
        }
    }
}

TEST_F(ItemsManagerTest, RolledCraftsFitTheSlotRodentAndLevel) {
    ItemsManager& items = ItemsManager::Instance();
    std::map<ItemQuality, int> qualities;
    for (int n = 0; n < 4000; ++n) {
        // The slot changes with every craft and the rodent type after each nine, so 54 crafts
        // cover every pairing. For n = 13 the slot is 4 and the rodent type is 1.
        const auto slot = static_cast<EquipSlot>(n % 9);
        const auto rodent = static_cast<RodentType>((n / 9) % 6);
        // Levels run from 1 to 177.8 in steps of 1.3, so most are fractions and exercise the
        // rounding checked below.
        const double level = 1 + (n % 137) * 1.3;
        // With false the quality is rolled, and the Broken passed after it has no effect; the
        // shares counted at the end show this.
        const auto item = items.CraftItem(slot, level, rodent, false, ItemQuality::Broken, nullptr);
        ASSERT_NE(item, nullptr);
        ++qualities[item->Quality];
        // Crafting by slot rounds the level up: 2.3 gives an item of level 3.
        EXPECT_EQ(item->Level, std::ceil(level));
        EXPECT_EQ(item->EquipSlot, slot);
        EXPECT_TRUE(!item->IsRodentTypeSpecific || item->RodentType == rodent);
        EXPECT_EQ(item->IsRodentTypeSpecific, slot == EquipSlot::Weapon || slot == EquipSlot::Shield);
        // An item open to every rodent still holds a rodent type, and it is Mouse. The field
        // therefore means something only when IsRodentTypeSpecific is set.
        EXPECT_TRUE(item->IsRodentTypeSpecific || item->RodentType == RodentType::Mouse);
    }
    // 10 %, 50 %, 25 %, 11 %, 3 % and 1 %.
    EXPECT_NEAR(qualities[ItemQuality::Normal] / 4000.0, 0.5, 0.04);
    // With 4000 crafts a share of 0.25 typically strays by about 0.007, so the tolerance of 0.03
    // is more than four times that.
    EXPECT_NEAR(qualities[ItemQuality::High] / 4000.0, 0.25, 0.03);
    // One percent of 4000 is about 40 items, too few for a tight share, so only their presence is
    // checked.
    EXPECT_GT(qualities[ItemQuality::Legendary], 0);
}

TEST_F(ItemsManagerTest, ForcedEpicRingsDrawAmongTheRowsOfTheirLevel) {
    ItemsManager& items = ItemsManager::Instance();
    // The second group of six rows is already open at 24.2, although the items made there come out
    // at level 25, and level 30 adds no further rows.
    for (const auto& [level, expected] : {std::pair{10.0, 6U}, std::pair{24.2, 12U}, std::pair{30.0, 12U}}) {
        std::set<int> images;
        // If twelve rows are drawn evenly, the chance that a given one never shows up in 400
        // crafts is (11/12) to the power 400, far below one in a billion. A missing image
        // therefore points to the choice of rows and not to luck.
        for (int n = 0; n < 400; ++n) {
            const auto item =
                items.CraftItem(EquipSlot::Ring, level, RodentType::Rat, true, ItemQuality::Epic, nullptr);
            EXPECT_EQ(item->Quality, ItemQuality::Epic);
            EXPECT_EQ(item->Level, std::ceil(level));
            images.insert(item->ImageIndex);
        }
        // Each pair of ring rows has an image of its own.
        EXPECT_EQ(images.size(), expected) << level;
    }
}

TEST_F(ItemsManagerTest, RandomSecondariesAddToTheFirstBonusOfTheirCategory) {
    // A bespoke row whose fixed bonuses cover every category: random draws can only add to them.
    ItemDefinition row(EquipSlot::Ring, ItemQuality::Exceptional, 0, 1e9, 36, 36);
    row.AddMainBonus(EquipSlot::Amulet, 2);
    for (const SecondaryBonusCategory category : EnumValues<SecondaryBonusCategory>()) {
        row.AddSecondaryBonus(category, 2);
    }
    // A second Defense entry after the full set. A random Defense draw must go to the first one,
    // so this last entry shows whether additions land in the wrong place.
    row.AddSecondaryBonus(SecondaryBonusCategory::Defense, 2);
    row.DefineRandomBonuses(3, 3, 5);
    const auto item = ItemsManager::Instance().CraftItem(row, 10);
    // One entry for each category plus the repeated Defense: the random draws have added no
    // entries.
    ASSERT_EQ(item->SecondaryBonuses.size(), EnumCount<SecondaryBonusCategory>() + 1);
    // The amulet bonus of a ring is not rounded.
    EXPECT_NE(item->MainBonuses.at(0).Amount, std::round(item->MainBonuses.at(0).Amount));
    const double fixedAt10 =
        StatsManager::Instance().GetItemSecondaryBonus(SecondaryBonusCategory::Defense, 11);
    // The last entry is the repeated Defense. It has to stay within its fixed range, whose upper
    // end is 2 × 1.1 = 2.2 times the curve.
    EXPECT_LE(item->SecondaryBonuses.back().Amount, 2.2 * fixedAt10 + 1e-9);
    int raised = 0;
    for (std::size_t i = 0; i < EnumCount<SecondaryBonusCategory>(); ++i) {
        const double curve =
            StatsManager::Instance().GetItemSecondaryBonus(item->SecondaryBonuses[i].Category, 11);
        // A fixed bonus alone cannot pass 2.2 times the curve, so an amount above that must
        // include a random addition.
        raised += item->SecondaryBonuses[i].Amount > 2.2 * curve + 1e-9 ? 1 : 0;
    }
    // One raised bonus is enough, because several random draws may fall on the same category.
    EXPECT_GE(raised, 1);
}

TEST_F(ItemsManagerTest, HeroCraftsThroughTheInstalledCatalogue) {
    // The hero is given no manager in this test, so the shared ItemsManager has to be the
    // installed catalogue before the hero can craft from it.
    ASSERT_EQ(ItemCatalogue::Current(), &ItemsManager::Instance());
    Hero hero;
    hero.RodentType = RodentType::Weasel;
    // Plenty of each material, so that the craft cannot fail for want of them.
    hero.CraftingMaterials.fill(1e6);
    const auto item = hero.CraftItem(EquipSlot::Weapon, true, ItemQuality::Normal);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->RodentType, RodentType::Weasel);
    // The two bonuses, Weapon then Amulet, are those of the weasel weapon family, which shows that
    // the hero's own rodent type reached the choice of row.
    ASSERT_EQ(item->MainBonuses.size(), 2U);
    EXPECT_EQ(item->MainBonuses[0].Category, EquipSlot::Weapon);
    EXPECT_EQ(item->MainBonuses[1].Category, EquipSlot::Amulet);
}

// ---- runes ----

TEST_F(ItemsManagerTest, RecipeTableHoldsFiftySixDistinctRecipes) {
    const auto& recipes = Items().RuneRecipes;
    ASSERT_EQ(recipes.size(), 56U);
    std::map<std::size_t, int> byLength;
    int index = 0;
    for (const auto& [key, recipe] : recipes) {
        // The table iterates in the order of definition and not by key: Awe-So-Me would sort
        // before Bad-Bad, yet Bad-Bad has index 3. A container sorted by key would break this
        // check.
        EXPECT_EQ(recipe.Index, index++);
        EXPECT_EQ(key, recipe.Key);
        // The key must be derivable from the rune order alone, since lookups build it from the
        // runes.
        EXPECT_EQ(ItemsManager::RuneKey(recipe.RuneOrder), key);
        ++byLength[recipe.RuneOrder.size()];
    }
    // Recipes have two to six runes, and the counts add up to the total: 17 + 12 + 13 + 9 + 5 =
    // 56.
    EXPECT_EQ(byLength, (std::map<std::size_t, int>{{2, 17}, {3, 12}, {4, 13}, {5, 9}, {6, 5}}));

    const RuneRecipe* badBad = Items().GetRuneRecipe("Bad-Bad");
    ASSERT_NE(badBad, nullptr);
    EXPECT_EQ(badBad->Index, 3);
    // RunesRequired holds a count for each kind, with zero for kinds the recipe does not use. It
    // says nothing of the order, which is kept in RuneOrder.
    for (const RuneCategory rune : EnumValues<RuneCategory>()) {
        EXPECT_EQ(badBad->RunesRequired[rune], rune == RuneCategory::Bad ? 2 : 0);
    }
    const RuneRecipe* much = Items().GetRuneRecipe("Mu-Ch-Mu-Ch-Gud");
    ASSERT_NE(much, nullptr);
    EXPECT_EQ(much->RunesRequired[RuneCategory::Mu], 2);
    EXPECT_EQ(much->RunesRequired[RuneCategory::Ch], 2);
    EXPECT_EQ(much->RunesRequired[RuneCategory::Gud], 1);
    // An unknown key and an empty one both give a null pointer, so callers have to check the
    // result before using it.
    EXPECT_EQ(Items().GetRuneRecipe("Gud-Bad"), nullptr);
    EXPECT_EQ(Items().GetRuneRecipe(""), nullptr);
    // A manager that has not been initialised has no recipes, so even a key the shared instance
    // knows finds nothing.
    EXPECT_EQ(ItemsManager().GetRuneRecipe("It-Bad"), nullptr);
}

TEST_F(ItemsManagerTest, RecipeBonusesAreScaledByTheirMultiplier) {
    using enum RuneCategory;
    const std::vector<RuneCategory> life{So, Fok, Ing, Fok, Ing, Gud};
    EXPECT_EQ(Items().RuneKeyFromRunes(life), "So-Fok-Ing-Fok-Ing-Gud");
    const RuneRecipe* extraLife = Items().GetRuneRecipe(Items().RuneKeyFromRunes(life));
    ASSERT_NE(extraLife, nullptr);
    // The last index of 56 recipes, as they are counted from 0.
    EXPECT_EQ(extraLife->Index, 55);
    ASSERT_EQ(extraLife->SpecialEffects.size(), 1U);
    EXPECT_EQ(extraLife->SpecialEffects[0].Category, SpecialEffectCategory::ExtraLife);
    EXPECT_TRUE(extraLife->MainBonuses.empty() && extraLife->SecondaryBonuses.empty());

    const RuneRecipe& skills = *Items().GetRuneRecipe("Me-Op-On-Yu");
    ASSERT_EQ(skills.SecondaryBonuses.size(), 2U);
    EXPECT_DOUBLE_EQ(skills.SecondaryBonuses[0].Amount, 3);
    // The recipe's multiplier of 3 scales each of its entries, so 0.15 becomes 0.45.
    EXPECT_DOUBLE_EQ(skills.SecondaryBonuses[1].Amount, 0.15 * 3);
    EXPECT_TRUE(skills.MainBonuses.empty());

    const RuneRecipe& crit = *Items().GetRuneRecipe("Mu-Ch-Pwn-Ing-Po-Yu");
    EXPECT_DOUBLE_EQ(crit.MainBonuses.at(0).Amount, 7);
    EXPECT_DOUBLE_EQ(crit.SecondaryBonuses.at(0).Amount, 3);
    ASSERT_EQ(crit.SpecialEffects.size(), 2U);
    // Max is a separate figure beside Amount. Recipe effects can set it, while effects on crafted
    // items have 0.
    EXPECT_EQ(crit.SpecialEffects[1].Max, 1600);

    const RuneRecipe& ring = *Items().GetRuneRecipe("Wor-Th-Be-Ing-Mu-Ch");
    EXPECT_DOUBLE_EQ(ring.MainBonuses.at(1).Amount, 1.75);
    const RuneRecipe& gloves = *Items().GetRuneRecipe("It-Is-Bad");
    EXPECT_DOUBLE_EQ(gloves.MainBonuses.at(0).Amount, 0.25);
    EXPECT_EQ(gloves.SpecialEffects.at(1).Amount, 2);
    EXPECT_EQ(gloves.SpecialEffects.at(1).Max, 200);
}

TEST(ItemsManagerRecipeTest, DuplicateRecipeFailsAndKeepsTheFirst) {
    // A manager of its own keeps this recipe out of the shared table, whose 56 entries another
    // test counts.
    ItemsManager items;
    using enum RuneCategory;
    const RuneCategory runes[] = {It, Bad};
    // DefineRuneRecipe returns the stored recipe, so bonuses are added to the entry in the table.
    // This one marks the first recipe for the check at the end.
    items.DefineRuneRecipe(runes).AddMainBonus(EquipSlot::Armor, 0.5);
    try {
        items.DefineRuneRecipe(runes);
        // Reached only when the second definition does not throw; without it the test would pass
        // silently.
        FAIL() << "a second It-Bad was accepted";
    } catch (const std::logic_error& failure) {
        EXPECT_STREQ(failure.what(), "DUPLICATE RUNE RECIPE: It-Bad");
    }
    ASSERT_EQ(items.RuneRecipes.size(), 1U);
    // The bonus is still there, so the failed call neither added an entry nor replaced the first
    // recipe with an empty one.
    EXPECT_EQ(items.GetRuneRecipe("It-Bad")->MainBonuses.size(), 1U);
}

TEST(ItemsManagerRuneTest, CraftingCostsAndKindsByLevel) {
    // The number of runes needed goes down from 25, and its lower end is 1: Fok and Awe both need
    // a single rune.
    EXPECT_EQ(ItemsManager::RunesForCrafting(RuneCategory::It), 25);
    EXPECT_EQ(ItemsManager::RunesForCrafting(RuneCategory::Is), 24);
    EXPECT_EQ(ItemsManager::RunesForCrafting(RuneCategory::Ch), 2);
    EXPECT_EQ(ItemsManager::RunesForCrafting(RuneCategory::Fok), 1);
    EXPECT_EQ(ItemsManager::RunesForCrafting(RuneCategory::Awe), 1);
    // The level bounds are inclusive, so 24 still has 10 kinds and 24.01 has 15. From just above
    // 120 there are 26 kinds, and a level of a million adds no more.
    const std::pair<double, int> levels[] = {{1, 10},  {24, 10},  {24.01, 15}, {48, 15}, {72, 19},
                                             {96, 22}, {120, 25}, {121, 26},   {1e6, 26}};
    for (const auto& [level, kinds] : levels) {
        EXPECT_EQ(ItemsManager::RuneKindsForLevel(level), kinds) << level;
    }
}

TEST_F(ItemsManagerTest, RuneDropWeighsTheFirstKindsMost) {
    ItemsManager& items = ItemsManager::Instance();
    std::map<RuneCategory, int> drops;
    for (int n = 0; n < 3500; ++n) {
        ++drops[items.GetRandomRune(24)];
    }
    // The weights are running totals, one for each kind open at the level. The steps between them
    // are 46, 37, 29, 22, 16, 11, 7, 4, 2 and 1, so early kinds are the most likely and the last
    // of the ten has 1 chance in 175.
    EXPECT_EQ(items.RuneWeights, (std::vector<int>{46, 83, 112, 134, 150, 161, 168, 172, 174, 175}));
    // The map is ordered, so its last key is the highest kind that dropped. About 20 of the 3500
    // drops should be that kind, and nothing above it may appear at level 24.
    EXPECT_EQ(drops.rbegin()->first, RuneCategory::No);
    EXPECT_NEAR(drops[RuneCategory::It] / 3500.0, 46.0 / 175, 0.03);
    // A draw belongs to the first total that is not below it: 46 is still It and 46.5 is Is. A
    // draw past the final total, like 176 here, falls back to It.
    EXPECT_EQ(ItemsManager::RuneForDraw(items.RuneWeights, 46), RuneCategory::It);
    EXPECT_EQ(ItemsManager::RuneForDraw(items.RuneWeights, 46.5), RuneCategory::Is);
    EXPECT_EQ(ItemsManager::RuneForDraw(items.RuneWeights, 176), RuneCategory::It);

    const std::pair<double, int> totals[] = {{48, 575}, {72, 1159}, {96, 1793}, {120, 2625}, {121, 2951}};
    for (const auto& [level, total] : totals) {
        // Called only for its side effect: each drop rebuilds the weights for its level. With 15
        // kinds at level 48 the total is 575.
        items.GetRandomRune(level);
        EXPECT_EQ(items.RuneWeights.back(), total) << level;
    }
    // Left by the last level in the list, 121. With 26 kinds open the first weight is 25 × 26 / 2
    // + 1 = 326.
    EXPECT_EQ(items.RuneWeights.front(), 326);
    // The quest rules draw their rune rewards through the same drop.
    ASSERT_TRUE(QuestRuleSources::Instance().RandomRune);
    // Level 30 has the same 15 kinds as level 48. The total going from 2951 back to 575 proves
    // that this call reached the same manager.
    QuestRuleSources::Instance().RandomRune(30);
    EXPECT_EQ(items.RuneWeights.back(), 575);
}

} // namespace
} // namespace Brindlemoor::Managers
