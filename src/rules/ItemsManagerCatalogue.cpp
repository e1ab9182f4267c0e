// The item catalogue: 316 definitions in 19 families. Each family has four plain rows and six or 24
// named rows; a named row's quality, minimum level and image follow from its place in the family.

#include "rules/ItemsManager.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

// A short list of at most N entries, so that a row can be a constant.
template <class T, std::size_t N> struct Few {
    // A fixed array rather than a vector, because the tables below are constexpr at namespace
    // scope and a vector's heap storage cannot outlive constant evaluation. Places past Count hold
    // value-initialised entries: a named row with the one main bonus {Weapon, 13} has Count 1 and
    // two blank entries that must not be read as bonuses.
    std::array<T, N> Items{};
    std::size_t Count = 0;

    // Declaring the list constructor takes away the implicit default one, and rows that leave a
    // member out need it: a named row without .Secondary gets an empty list, over which the loop
    // in CreateItemDefinitions runs zero times.
    constexpr Few() = default;
    constexpr Few(std::initializer_list<T> list) {
        for (const T& item : list) {
            // The range check of at() is what enforces the limit N. For the constexpr tables a
            // throw during constant evaluation is a compile error, so a fifth secondary bonus in a
            // named row or a third category in a family row stops the build instead of being cut
            // off.
            Items.at(Count++) = item;
        }
    }
    [[nodiscard]] constexpr const T* begin() const { return Items.data(); }
    // Ends at Count and not at N, so a range-based for skips the blank rest.
    [[nodiscard]] constexpr const T* end() const { return Items.data() + Count; }
};

// One main bonus of a named row. The kind of bonus is expressed as an equipment slot, and it need
// not be the slot of the item: the Beaver weapon family, for one, carries Amulet bonuses.
// CraftItem looks the value up by this category, not by the item's slot, so exchanging one for the
// other changes the bonus.
struct MainAverage {
    EquipSlot Category{};
    // A factor, not a finished amount: CraftItem multiplies the number it draws from a definition
    // by GetMainItemBonus for the category and the item's level. That lets the same 13 serve a low
    // and a high crafting level.
    double Average = 0;
};

// The counterpart of MainAverage for secondary bonuses, a type of its own because the category
// comes from another enum. CraftItem scales these numbers through GetItemSecondaryBonus.
struct SecondaryAverage {
    SecondaryBonusCategory Category{};
    double Average = 0;
};

// What the rows of a family share. The order of the Families array carries meaning:
// CreateItemDefinitions walks it once and takes the named rows as they come, so both arrays have
// to list the families in the same order. Each of the six rodent types used here has one weapon
// and one shield family, and the other seven slots have one family for everybody.
struct FamilyRow {
    // The same number that the family's named rows bear as their Entry. It shows a reader which
    // block belongs to which family; the building loop pairs them by order alone, so renumbering a
    // row here moves nothing.
    int Entry = 0;
    EquipSlot Slot{};
    // None for the families that serve every rodent type.
    std::optional<RodentType> Rodent;
    // First and last image are both included. The six-row families have three images (6 to 8, for
    // example) and the 24-row families twelve (72 to 83), which is just what PlaceOf needs: three
    // offsets in the one case, twelve pairs in the other. The ranges of the 19 families do not
    // overlap and together fill 0 to 119, so a wider range in the middle runs into its neighbour.
    int FirstImage = 0;
    int LastImage = 0;
    // Main bonus categories of the four plain rows only; a named row brings its own Main list and
    // ignores these. Two families have two of them, the Weasel weapon and the Mouse shield, and
    // both are handled apart in CreateItemDefinitions.
    Few<EquipSlot, 2> Categories;
    // 6 for a weapon or shield of one rodent type, 24 otherwise.
    int NamedRows = 0;
};

// Named rows carry either fixed secondary bonuses, one special effect, or nothing beyond their main
// bonuses.
struct NamedRow {
    // Passed on, together with Value, to DefineTranslationIndices. All rows of one Entry stand
    // together, since the running pointer in CreateItemDefinitions moves forward and does not
    // search.
    int Entry = 0;
    // Counts from 0 in each family and equals the loop's value for the row. Reordering rows has a
    // hidden effect: position 2 of a six-row family is Epic at level 25 whatever Value says, so
    // two swapped rows trade their quality, level and image but keep their translation indices.
    int Value = 0;
    Few<MainAverage, 3> Main;
    Few<SecondaryAverage, 4> Secondary;
    // Holds the kind alone; the range of amounts comes from RangeOf, so rows with the same effect
    // share one range. Empty means that no effect is added.
    std::optional<SpecialEffectCategory> Effect;
};

// clang-format off
constexpr FamilyRow Families[] = {
    {.Entry = 0,  .Slot = EquipSlot::Weapon, .Rodent = RodentType::Mouse,     .FirstImage = 6,   .LastImage = 8,   .Categories = {EquipSlot::Weapon},                    .NamedRows = 6},
    {.Entry = 1,  .Slot = EquipSlot::Weapon, .Rodent = RodentType::Capybara,  .FirstImage = 0,   .LastImage = 2,   .Categories = {EquipSlot::Weapon},                    .NamedRows = 6},
    {.Entry = 2,  .Slot = EquipSlot::Shield, .Rodent = RodentType::Capybara,  .FirstImage = 21,  .LastImage = 23,  .Categories = {EquipSlot::Shield},                    .NamedRows = 6},
    {.Entry = 3,  .Slot = EquipSlot::Weapon, .Rodent = RodentType::Porcupine, .FirstImage = 3,   .LastImage = 5,   .Categories = {EquipSlot::Weapon},                    .NamedRows = 6},
    {.Entry = 4,  .Slot = EquipSlot::Weapon, .Rodent = RodentType::Beaver,    .FirstImage = 15,  .LastImage = 17,  .Categories = {EquipSlot::Amulet},                    .NamedRows = 6},
    {.Entry = 5,  .Slot = EquipSlot::Shield, .Rodent = RodentType::Beaver,    .FirstImage = 12,  .LastImage = 14,  .Categories = {EquipSlot::Amulet},                    .NamedRows = 6},
    {.Entry = 6,  .Slot = EquipSlot::Weapon, .Rodent = RodentType::Rat,       .FirstImage = 18,  .LastImage = 20,  .Categories = {EquipSlot::Amulet},                    .NamedRows = 6},
    {.Entry = 7,  .Slot = EquipSlot::Weapon, .Rodent = RodentType::Weasel,    .FirstImage = 9,   .LastImage = 11,  .Categories = {EquipSlot::Weapon, EquipSlot::Amulet}, .NamedRows = 6},
    {.Entry = 8,  .Slot = EquipSlot::Armor,  .Rodent = std::nullopt,          .FirstImage = 72,  .LastImage = 83,  .Categories = {EquipSlot::Armor},                     .NamedRows = 24},
    {.Entry = 9,  .Slot = EquipSlot::Ring,   .Rodent = std::nullopt,          .FirstImage = 36,  .LastImage = 47,  .Categories = {EquipSlot::Ring},                      .NamedRows = 24},
    {.Entry = 10, .Slot = EquipSlot::Amulet, .Rodent = std::nullopt,          .FirstImage = 24,  .LastImage = 35,  .Categories = {EquipSlot::Amulet},                    .NamedRows = 24},
    {.Entry = 11, .Slot = EquipSlot::Helmet, .Rodent = std::nullopt,          .FirstImage = 96,  .LastImage = 107, .Categories = {EquipSlot::Helmet},                    .NamedRows = 24},
    {.Entry = 12, .Slot = EquipSlot::Gloves, .Rodent = std::nullopt,          .FirstImage = 48,  .LastImage = 59,  .Categories = {EquipSlot::Gloves},                    .NamedRows = 24},
    {.Entry = 13, .Slot = EquipSlot::Belt,   .Rodent = std::nullopt,          .FirstImage = 84,  .LastImage = 95,  .Categories = {EquipSlot::Belt},                      .NamedRows = 24},
    {.Entry = 14, .Slot = EquipSlot::Boots,  .Rodent = std::nullopt,          .FirstImage = 60,  .LastImage = 71,  .Categories = {EquipSlot::Boots},                     .NamedRows = 24},
    {.Entry = 15, .Slot = EquipSlot::Shield, .Rodent = RodentType::Rat,       .FirstImage = 108, .LastImage = 110, .Categories = {EquipSlot::Amulet},                    .NamedRows = 6},
    {.Entry = 16, .Slot = EquipSlot::Shield, .Rodent = RodentType::Mouse,     .FirstImage = 111, .LastImage = 113, .Categories = {EquipSlot::Armor, EquipSlot::Helmet},  .NamedRows = 6},
    {.Entry = 17, .Slot = EquipSlot::Shield, .Rodent = RodentType::Porcupine, .FirstImage = 114, .LastImage = 116, .Categories = {EquipSlot::Weapon},                    .NamedRows = 6},
    {.Entry = 18, .Slot = EquipSlot::Shield, .Rodent = RodentType::Weasel,    .FirstImage = 117, .LastImage = 119, .Categories = {EquipSlot::Ring},                      .NamedRows = 6},
};

// The plain rows: main bonus average for each of the family's categories, and the random secondaries.
struct PlainRow {
    // Just the four lower qualities appear as plain rows. Epic and Legendary come from the named
    // rows, which is why each family needs one of either at level 0: its first two named rows,
    // values 0 and 1. Without them a quality roll of 98 at a low level would find no candidate and
    // CraftItem would return null.
    ItemQuality Quality{};
    // Applied to each of the family's categories in turn, not divided among them. An Exceptional
    // Mouse shield therefore gets 2 for Armor and another 2 for Helmet.
    double Main = 0;
    // The Weasel weapon's averages, lower because it carries two categories.
    double WeaselMain = 0;
    // Upper limit for the number of random secondary bonuses. At 0 the row defines no random
    // bonuses, and RandomAverage is not read.
    int RandomMax = 0;
    double RandomAverage = 0;
};

// Ordered from worst to best, and each family gets all four. Above Broken the Weasel figure is
// half the common one, so its two categories add up to what a family with one category has: 0.75 +
// 0.75 = 1.5 for High. Broken stays at 0.01 in both columns, a trace of a bonus rather than none.
constexpr PlainRow PlainRows[] = {
    {.Quality = ItemQuality::Broken,      .Main = 0.01, .WeaselMain = 0.01, .RandomMax = 0, .RandomAverage = 0},
    {.Quality = ItemQuality::Normal,      .Main = 1,    .WeaselMain = 0.5,  .RandomMax = 0, .RandomAverage = 0},
    {.Quality = ItemQuality::High,        .Main = 1.5,  .WeaselMain = 0.75, .RandomMax = 1, .RandomAverage = 1.5},
    {.Quality = ItemQuality::Exceptional, .Main = 2,    .WeaselMain = 1,    .RandomMax = 2, .RandomAverage = 2},
};

// The armor family's pair images, in pair order; every other family uses its images in order.
constexpr int ArmorPairImages[] = {72, 82, 74, 75, 76, 77, 73, 78, 79, 80, 81, 83};

using enum EquipSlot;
using enum SecondaryBonusCategory;
using enum SpecialEffectCategory;

// The named rows, family by family and in value order within a family.
constexpr NamedRow NamedRows[] = {
    {.Entry = 0, .Value = 0, .Main = {{Weapon, 3}, {Gloves, 3}}, .Effect = DoubleStrikeHit},
    {.Entry = 0, .Value = 1, .Main = {{Weapon, 13}}},
    {.Entry = 0, .Value = 2, .Main = {{Weapon, 9}}, .Effect = FearBonusChance},
    {.Entry = 0, .Value = 3, .Main = {{Weapon, 6.5}, {Gloves, 3}}, .Secondary = {{SkillCooldownReduction, 9}, {CriticalDamageMultiplier, 11}}},
    {.Entry = 0, .Value = 4, .Main = {{Weapon, 7}, {Gloves, 4}, {Ring, 4}}, .Effect = AssassinateDamage},
    {.Entry = 0, .Value = 5, .Main = {{Weapon, 9}}, .Secondary = {{CriticalDamageMultiplier, 9}}},
    {.Entry = 1, .Value = 0, .Main = {{Weapon, 4}}, .Secondary = {{SkillLevel, 2}, {ItemLevel, 2}}},
    {.Entry = 1, .Value = 1, .Main = {{Weapon, 6.5}}, .Secondary = {{VitalityBonus, 5}, {SkillLevel, 5}, {Defense, 6}}},
    {.Entry = 1, .Value = 2, .Main = {{Weapon, 14.5}}},
    {.Entry = 1, .Value = 3, .Main = {{Weapon, 9.5}}, .Secondary = {{Defense, 11}}},
    {.Entry = 1, .Value = 4, .Main = {{Weapon, 9.5}, {Belt, 5.5}}, .Effect = VengeanceDamage},
    {.Entry = 1, .Value = 5, .Main = {{Weapon, 10}, {Armor, 4.5}}, .Secondary = {{SkillLevel, 12}}},
    {.Entry = 2, .Value = 0, .Main = {{Shield, 2}, {Belt, 2}}, .Secondary = {{Defense, 2}, {VitalityBonus, 2}}},
    {.Entry = 2, .Value = 1, .Main = {{Shield, 4}, {Helmet, 2}}, .Secondary = {{Defense, 9}}},
    {.Entry = 2, .Value = 2, .Main = {{Shield, 6}, {Helmet, 3}}, .Effect = ShieldChargeDamageDecay},
    {.Entry = 2, .Value = 3, .Main = {{Shield, 12}}, .Effect = BehemothHealth},
    {.Entry = 2, .Value = 4, .Main = {{Shield, 18}}},
    {.Entry = 2, .Value = 5, .Main = {{Shield, 11}, {Helmet, 7}}, .Effect = ShieldMasterBlock},
    {.Entry = 3, .Value = 0, .Main = {{Weapon, 5}}, .Secondary = {{AttackAccuracy, 3}, {SkillDamageBonus, 4}, {CriticalHitChance, 4}, {StrenghtBonus, 3}}},
    {.Entry = 3, .Value = 1, .Main = {{Weapon, 3.5}, {Ring, 1.5}, {Gloves, 1.5}}, .Secondary = {{StrenghtBonus, 8}, {AttackAccuracy, 7}}},
    {.Entry = 3, .Value = 2, .Main = {{Weapon, 9}}, .Effect = SmashAOEDamage},
    {.Entry = 3, .Value = 3, .Main = {{Weapon, 12}}, .Effect = Lifesteal},
    {.Entry = 3, .Value = 4, .Main = {{Weapon, 12}}, .Secondary = {{AttackAccuracy, 10}, {CriticalHitChance, 9}, {StrenghtBonus, 11}}},
    {.Entry = 3, .Value = 5, .Main = {{Weapon, 18}}, .Effect = QuillStormDamage},
    {.Entry = 4, .Value = 0, .Main = {{Amulet, 4.5}, {Ring, 3}, {Helmet, 2.5}}},
    {.Entry = 4, .Value = 1, .Main = {{Amulet, 6.5}}, .Secondary = {{SkillDamageBonus, 8}, {SkillLevel, 7}}},
    {.Entry = 4, .Value = 2, .Main = {{Amulet, 5}, {Helmet, 2}}, .Secondary = {{IntelligenceBonus, 8}, {SkillLevel, 8}}},
    {.Entry = 4, .Value = 3, .Main = {{Amulet, 7.5}, {Ring, 4.5}}, .Effect = MagicBeamDamage},
    {.Entry = 4, .Value = 4, .Main = {{Amulet, 5.5}, {Ring, 3.5}, {Helmet, 3}}, .Secondary = {{SkillDamageBonus, 12}}},
    {.Entry = 4, .Value = 5, .Main = {{Amulet, 12}, {Weapon, 6}}, .Effect = StarShowerDamage},
    {.Entry = 5, .Value = 0, .Main = {{Amulet, 3.5}, {Helmet, 1.5}}, .Secondary = {{SkillActiveTime, 5}, {SkillCooldownReduction, 4}, {IntelligenceBonus, 5}}},
    {.Entry = 5, .Value = 1, .Main = {{Amulet, 8}}, .Effect = DoubleImageHealth},
    {.Entry = 5, .Value = 2, .Main = {{Amulet, 5}, {Shield, 2}}, .Secondary = {{VitalityBonus, 6}, {SkillCooldownReduction, 5}, {SkillActiveTime, 5}}},
    {.Entry = 5, .Value = 3, .Main = {{Amulet, 6.5}, {Shield, 3}}, .Secondary = {{SkillActiveTime, 10}, {SkillCooldownReduction, 10}}},
    {.Entry = 5, .Value = 4, .Main = {{Amulet, 12}}, .Secondary = {{IntelligenceBonus, 12}}},
    {.Entry = 5, .Value = 5, .Main = {{Ring, 18}}, .Effect = ManaCostsReduced},
    {.Entry = 6, .Value = 0, .Main = {{Amulet, 5}}, .Secondary = {{IntelligenceBonus, 6}, {SkillLevel, 7}}},
    {.Entry = 6, .Value = 1, .Main = {{Amulet, 4}, {Belt, 2}}, .Secondary = {{IntelligenceBonus, 5}, {SkillLevel, 6}, {SkillCooldownReduction, 5}}},
    {.Entry = 6, .Value = 2, .Main = {{Amulet, 4.5}, {Gloves, 2.5}}, .Secondary = {{SkillActiveTime, 12}}},
    {.Entry = 6, .Value = 3, .Main = {{Amulet, 12}}, .Effect = PlagueMaximumDamage},
    {.Entry = 6, .Value = 4, .Main = {{Amulet, 6}, {Belt, 3}, {Ring, 3}}, .Secondary = {{SkillLevel, 12}}},
    {.Entry = 6, .Value = 5, .Main = {{Amulet, 11.5}, {Gloves, 6.5}}, .Effect = MaxSkeletonLimit},
    {.Entry = 7, .Value = 0, .Main = {{Weapon, 3.5}, {Amulet, 4}, {Boots, 2}}},
    {.Entry = 7, .Value = 1, .Main = {{Weapon, 2.5}, {Amulet, 3}, {Gloves, 1.5}}, .Secondary = {{DexterityBonus, 10}}},
    {.Entry = 7, .Value = 2, .Main = {{Weapon, 2.5}, {Amulet, 3}, {Gloves, 1.5}}, .Secondary = {{DexterityBonus, 11}}},
    {.Entry = 7, .Value = 3, .Main = {{Weapon, 3.5}, {Amulet, 3.5}, {Gloves, 2}}, .Secondary = {{DexterityBonus, 11}, {SkillCooldownReduction, 9}}},
    {.Entry = 7, .Value = 4, .Main = {{Weapon, 8}, {Amulet, 4}}, .Effect = KidneyStabOneShot},
    {.Entry = 7, .Value = 5, .Main = {{Weapon, 7.5}, {Amulet, 7}, {Gloves, 3}}, .Effect = AThousandCutsDamage},
    {.Entry = 8, .Value = 0, .Main = {{Armor, 6}}, .Effect = FelineDamage},
    {.Entry = 8, .Value = 1, .Main = {{Armor, 4}, {Helmet, 2}}, .Secondary = {{SkillActiveTime, 7}, {ItemLevel, 8}}},
    {.Entry = 8, .Value = 2, .Main = {{Armor, 6}, {Helmet, 3}}, .Effect = PoisonResistance},
    {.Entry = 8, .Value = 3, .Main = {{Armor, 8.5}, {Boots, 3.5}}, .Effect = ReflectDamageThorns},
    {.Entry = 8, .Value = 4, .Main = {{Armor, 4}, {Helmet, 2}}, .Effect = DeerDamageReduction},
    {.Entry = 8, .Value = 5, .Main = {{Armor, 4.5}, {Shield, 2}, {Boots, 2}}, .Effect = FelineDamageReduction},
    {.Entry = 8, .Value = 6, .Main = {{Armor, 5}, {Belt, 2.5}}, .Secondary = {{Defense, 6}, {StrenghtBonus, 6}, {ItemLevel, 6}, {SkillActiveTime, 6}}},
    {.Entry = 8, .Value = 7, .Main = {{Armor, 9.5}}, .Secondary = {{VitalityBonus, 10}, {SkillActiveTime, 9}}},
    {.Entry = 8, .Value = 8, .Main = {{Armor, 4}, {Helmet, 2}}, .Effect = HyperDamageReduction},
    {.Entry = 8, .Value = 9, .Main = {{Armor, 5.5}, {Boots, 2.5}}, .Effect = BugDamageReduction},
    {.Entry = 8, .Value = 10, .Main = {{Armor, 7}}, .Secondary = {{Defense, 6}, {ItemLevel, 9}}},
    {.Entry = 8, .Value = 11, .Main = {{Armor, 8}}, .Effect = ExtraLife},
    {.Entry = 8, .Value = 12, .Main = {{Armor, 5}, {Belt, 2}, {Helmet, 2.5}}},
    {.Entry = 8, .Value = 13, .Main = {{Armor, 4.5}, {Shield, 2}}, .Secondary = {{Defense, 7}, {SkillActiveTime, 8}}},
    {.Entry = 8, .Value = 14, .Main = {{Armor, 6}, {Boots, 3}}, .Effect = RodentDamageReduction},
    {.Entry = 8, .Value = 15, .Main = {{Armor, 8}, {Boots, 4}}, .Effect = BossDamageReduction},
    {.Entry = 8, .Value = 16, .Main = {{Armor, 6}}, .Effect = VerminDamageReduction},
    {.Entry = 8, .Value = 17, .Main = {{Armor, 8}, {Shield, 4.5}}},
    {.Entry = 8, .Value = 18, .Main = {{Armor, 7}}, .Secondary = {{StrenghtBonus, 6}, {Defense, 7}, {VitalityBonus, 5}}},
    {.Entry = 8, .Value = 19, .Main = {{Armor, 6.5}, {Belt, 3}}, .Secondary = {{StrenghtBonus, 7}, {Defense, 6}, {SkillActiveTime, 8}, {ItemLevel, 7}}},
    {.Entry = 8, .Value = 20, .Main = {{Armor, 4}, {Helmet, 2}}, .Effect = HumanDamageReduction},
    {.Entry = 8, .Value = 21, .Main = {{Armor, 8}}, .Effect = EpicBossDamageReduction},
    {.Entry = 8, .Value = 22, .Main = {{Armor, 7}}, .Secondary = {{ItemLevel, 6}, {VitalityBonus, 7}}},
    {.Entry = 8, .Value = 23, .Main = {{Armor, 9.5}}, .Secondary = {{SkillActiveTime, 6}, {VitalityBonus, 9}, {ItemLevel, 8}}},
    {.Entry = 9, .Value = 0, .Main = {{Ring, 3}, {Gloves, 1.5}}, .Secondary = {{CriticalHitChance, 8}}},
    {.Entry = 9, .Value = 1, .Main = {{Ring, 5.5}, {Weapon, 2.5}}, .Effect = HyperDamage},
    {.Entry = 9, .Value = 2, .Main = {{Ring, 9}}, .Effect = DamagePenetratesProtectors},
    {.Entry = 9, .Value = 3, .Main = {{Ring, 2}}, .Secondary = {{StrenghtBonus, 4}, {VitalityBonus, 4}, {DexterityBonus, 4}, {IntelligenceBonus, 4}}},
    {.Entry = 9, .Value = 4, .Main = {{Ring, 6}}, .Effect = DeerDamage},
    {.Entry = 9, .Value = 5, .Main = {{Ring, 6.5}}, .Secondary = {{ItemLevel, 9}}},
    {.Entry = 9, .Value = 6, .Main = {{Ring, 9}}, .Effect = HumanDamage},
    {.Entry = 9, .Value = 7, .Main = {{Ring, 6.5}, {Weapon, 3}, {Amulet, 2.5}}, .Effect = VerminDamage},
    {.Entry = 9, .Value = 8, .Main = {{Ring, 4}, {Weapon, 2}}, .Effect = BirdDamageReduction},
    {.Entry = 9, .Value = 9, .Main = {{Ring, 3.5}, {Amulet, 2}, {Gloves, 2}}, .Effect = RodentDamage},
    {.Entry = 9, .Value = 10, .Main = {{Ring, 7}}, .Secondary = {{ItemLevel, 7}, {SkillCooldownReduction, 7}, {IntelligenceBonus, 5}}},
    {.Entry = 9, .Value = 11, .Main = {{Ring, 9.5}}, .Secondary = {{SkillCooldownReduction, 8}, {SkillLevel, 6}, {IntelligenceBonus, 7}}},
    {.Entry = 9, .Value = 12, .Main = {{Ring, 2.5}, {Amulet, 1}, {Weapon, 1.5}}, .Secondary = {{SkillLevel, 7}}},
    {.Entry = 9, .Value = 13, .Main = {{Ring, 3.5}, {Amulet, 1.5}, {Weapon, 1.5}}, .Secondary = {{CriticalHitChance, 5}, {IntelligenceBonus, 5}, {ItemLevel, 5}}},
    {.Entry = 9, .Value = 14, .Main = {{Ring, 5.5}, {Weapon, 3.5}}, .Effect = EpicBossDamage},
    {.Entry = 9, .Value = 15, .Main = {{Ring, 5}, {Amulet, 2.5}, {Gloves, 2.5}}, .Secondary = {{ItemLevel, 8}, {CriticalHitChance, 9}, {IntelligenceBonus, 8}}},
    {.Entry = 9, .Value = 16, .Main = {{Ring, 3}, {Weapon, 1.5}, {Gloves, 1.5}}, .Effect = DomesticatedDamage},
    {.Entry = 9, .Value = 17, .Main = {{Ring, 4.5}, {Weapon, 2}}, .Secondary = {{IntelligenceBonus, 5}, {SkillCooldownReduction, 6}, {SkillLevel, 6}}},
    {.Entry = 9, .Value = 18, .Main = {{Ring, 5}, {Weapon, 2.5}}, .Secondary = {{SkillCooldownReduction, 11}}},
    {.Entry = 9, .Value = 19, .Main = {{Ring, 7}, {Weapon, 3}}, .Secondary = {{SkillCooldownReduction, 12}}},
    {.Entry = 9, .Value = 20, .Main = {{Ring, 6.5}, {Amulet, 3.5}}},
    {.Entry = 9, .Value = 21, .Main = {{Ring, 3}, {Weapon, 1.5}, {Amulet, 1.5}}, .Secondary = {{IntelligenceBonus, 6}, {ItemLevel, 7}}},
    {.Entry = 9, .Value = 22, .Main = {{Ring, 4}, {Gloves, 1.5}, {Amulet, 1.5}}, .Secondary = {{SkillCooldownReduction, 7}, {IntelligenceBonus, 7}}},
    {.Entry = 9, .Value = 23, .Main = {{Ring, 7}, {Gloves, 3}}, .Secondary = {{ItemLevel, 9}, {IntelligenceBonus, 10}}},
    {.Entry = 10, .Value = 0, .Main = {{Amulet, 6}}, .Effect = ViciousDamage},
    {.Entry = 10, .Value = 1, .Main = {{Amulet, 6.5}}, .Secondary = {{SkillCooldownReduction, 6}, {IntelligenceBonus, 5}, {SkillActiveTime, 6}}},
    {.Entry = 10, .Value = 2, .Main = {{Amulet, 6}, {Weapon, 3}}, .Effect = CanineDamage},
    {.Entry = 10, .Value = 3, .Main = {{Amulet, 12}}, .Effect = DomesticatedDamageReduction},
    {.Entry = 10, .Value = 4, .Main = {{Amulet, 6}}, .Effect = AccurateDamage},
    {.Entry = 10, .Value = 5, .Main = {{Amulet, 5.5}, {Ring, 2.5}}, .Effect = TankyDamage},
    {.Entry = 10, .Value = 6, .Main = {{Amulet, 9}}, .Effect = BirdDamage},
    {.Entry = 10, .Value = 7, .Main = {{Amulet, 6}, {Helmet, 6}, {Amulet, 6}}, .Effect = WildDamage},
    {.Entry = 10, .Value = 8, .Main = {{Amulet, 4}, {Helmet, 2}}, .Effect = IncreaseMaxMana},
    {.Entry = 10, .Value = 9, .Main = {{Amulet, 8}}, .Effect = WildDamageReduction},
    {.Entry = 10, .Value = 10, .Main = {{Amulet, 7}}, .Secondary = {{SkillDamageBonus, 6}, {IntelligenceBonus, 6}, {SkillActiveTime, 6}}},
    {.Entry = 10, .Value = 11, .Main = {{Amulet, 4.5}, {Helmet, 3}, {Weapon, 2}}, .Secondary = {{SkillLevel, 11}, {SkillCooldownReduction, 8}}},
    {.Entry = 10, .Value = 12, .Main = {{Amulet, 3}, {Helmet, 2}}, .Secondary = {{SkillCooldownReduction, 6}, {SkillActiveTime, 5}}},
    {.Entry = 10, .Value = 13, .Main = {{Amulet, 4}, {Helmet, 2.5}}, .Secondary = {{SkillActiveTime, 7}, {SkillCooldownReduction, 8}}},
    {.Entry = 10, .Value = 14, .Main = {{Amulet, 7}}, .Secondary = {{IntelligenceBonus, 9}}},
    {.Entry = 10, .Value = 15, .Main = {{Amulet, 9.5}}, .Secondary = {{SkillDamageBonus, 10}, {SkillLevel, 10}}},
    {.Entry = 10, .Value = 16, .Main = {{Amulet, 2.5}, {Ring, 1.5}, {Helmet, 1}}, .Secondary = {{SkillDamageBonus, 6}, {SkillActiveTime, 5}}},
    {.Entry = 10, .Value = 17, .Main = {{Amulet, 8.5}, {Helmet, 4}}},
    {.Entry = 10, .Value = 18, .Main = {{Amulet, 6.5}, {Ring, 2.5}}, .Effect = HealthOnDefeatBoss},
    {.Entry = 10, .Value = 19, .Main = {{Amulet, 6.5}, {Weapon, 3}}, .Secondary = {{SkillLevel, 12}}},
    {.Entry = 10, .Value = 20, .Main = {{Amulet, 5}, {Helmet, 2.5}, {Weapon, 2}}},
    {.Entry = 10, .Value = 21, .Main = {{Amulet, 6.5}, {Ring, 3.5}, {Weapon, 3}}},
    {.Entry = 10, .Value = 22, .Main = {{Amulet, 2}}, .Secondary = {{StrenghtBonus, 3}, {StrenghtBonus, 3}, {StrenghtBonus, 3}, {StrenghtBonus, 3}}},
    {.Entry = 10, .Value = 23, .Main = {{Amulet, 9.5}}, .Secondary = {{SkillCooldownReduction, 12}}},
    {.Entry = 11, .Value = 0, .Main = {{Helmet, 3}, {Amulet, 2}}, .Secondary = {{Defense, 5}, {IntelligenceBonus, 5}, {SkillLevel, 5}}},
    {.Entry = 11, .Value = 1, .Main = {{Helmet, 5}, {Armor, 3}}, .Effect = SpeedsterDamageReduction},
    {.Entry = 11, .Value = 2, .Main = {{Helmet, 9}}, .Effect = CanineDamageReduction},
    {.Entry = 11, .Value = 3, .Main = {{Helmet, 6.5}, {Armor, 3}}, .Secondary = {{SkillCooldownReduction, 11}}},
    {.Entry = 11, .Value = 4, .Main = {{Helmet, 6}}, .Effect = HardenedDamageReduction},
    {.Entry = 11, .Value = 5, .Main = {{Helmet, 8}}, .Effect = FlyingDamageReduction},
    {.Entry = 11, .Value = 6, .Main = {{Helmet, 4}, {Shield, 1.5}, {Armor, 1.5}}, .Secondary = {{SkillCooldownReduction, 7}, {Defense, 6}, {VitalityBonus, 6}}},
    {.Entry = 11, .Value = 7, .Main = {{Helmet, 12}}, .Effect = BossDamage},
    {.Entry = 11, .Value = 8, .Main = {{Helmet, 3.5}, {Amulet, 1.5}}, .Secondary = {{SkillLevel, 8}}},
    {.Entry = 11, .Value = 9, .Main = {{Helmet, 4}, {Armor, 2}, {Amulet, 2}}, .Effect = RuneFindChance},
    {.Entry = 11, .Value = 10, .Main = {{Helmet, 4.5}, {Armor, 2.5}}, .Secondary = {{IntelligenceBonus, 6}, {SkillLevel, 7}, {VitalityBonus, 5}}},
    {.Entry = 11, .Value = 11, .Main = {{Helmet, 9.5}}, .Secondary = {{IntelligenceBonus, 8}, {VitalityBonus, 11}}},
    {.Entry = 11, .Value = 12, .Main = {{Helmet, 6}, {Armor, 4}}},
    {.Entry = 11, .Value = 13, .Main = {{Helmet, 8}}, .Effect = InvertebrateDamageReduction},
    {.Entry = 11, .Value = 14, .Main = {{Helmet, 4.5}, {Amulet, 2.5}}, .Secondary = {{Defense, 6}, {SkillCooldownReduction, 6}, {VitalityBonus, 5}, {IntelligenceBonus, 5}}},
    {.Entry = 11, .Value = 15, .Main = {{Helmet, 9.5}}, .Secondary = {{SkillCooldownReduction, 8}, {Defense, 9}}},
    {.Entry = 11, .Value = 16, .Main = {{Helmet, 3}, {Armor, 1.5}}, .Secondary = {{Defense, 5}, {IntelligenceBonus, 5}}},
    {.Entry = 11, .Value = 17, .Main = {{Helmet, 4}, {Armor, 2.5}}, .Secondary = {{SkillCooldownReduction, 11}}},
    {.Entry = 11, .Value = 18, .Main = {{Helmet, 5}, {Amulet, 2}}, .Secondary = {{Defense, 5}, {SkillLevel, 5}, {VitalityBonus, 7}}},
    {.Entry = 11, .Value = 19, .Main = {{Helmet, 6.5}, {Armor, 3}}, .Secondary = {{SkillCooldownReduction, 9}, {Defense, 10}}},
    {.Entry = 11, .Value = 20, .Main = {{Helmet, 4}, {Amulet, 2}}, .Effect = BonesGained},
    {.Entry = 11, .Value = 21, .Main = {{Helmet, 4.5}, {Shield, 2}}, .Secondary = {{Defense, 6}, {SkillLevel, 8}}},
    {.Entry = 11, .Value = 22, .Main = {{Helmet, 7}}, .Secondary = {{IntelligenceBonus, 8}}},
    {.Entry = 11, .Value = 23, .Main = {{Helmet, 18}}},
    {.Entry = 12, .Value = 0, .Main = {{Gloves, 3}, {Boots, 2}}, .Secondary = {{StrenghtBonus, 5}, {CriticalHitChance, 5}}},
    {.Entry = 12, .Value = 1, .Main = {{Gloves, 6.5}}, .Secondary = {{CriticalHitChance, 7}, {CriticalDamageMultiplier, 7}}},
    {.Entry = 12, .Value = 2, .Main = {{Gloves, 7}}, .Secondary = {{StrenghtBonus, 6}, {CriticalHitChance, 6}, {CriticalDamageMultiplier, 7}}},
    {.Entry = 12, .Value = 3, .Main = {{Gloves, 8.5}, {Weapon, 3.5}}, .Effect = ViciousDamageReduction},
    {.Entry = 12, .Value = 4, .Main = {{Gloves, 6}}, .Effect = ReptileDamage},
    {.Entry = 12, .Value = 5, .Main = {{Gloves, 4.5}, {Weapon, 2}}, .Secondary = {{DexterityBonus, 6}, {CriticalHitChance, 6}, {AttackAccuracy, 5}}},
    {.Entry = 12, .Value = 6, .Main = {{Gloves, 4.5}, {Boots, 2.5}}, .Secondary = {{AttackAccuracy, 7}, {CriticalHitChance, 6}, {CriticalDamageMultiplier, 5}}},
    {.Entry = 12, .Value = 7, .Main = {{Gloves, 6}}, .Secondary = {{CriticalDamageMultiplier, 12}}},
    {.Entry = 12, .Value = 8, .Main = {{Gloves, 4}, {Boots, 2}}, .Effect = FlyingDamage},
    {.Entry = 12, .Value = 9, .Main = {{Gloves, 4}, {Weapon, 2}, {Boots, 2}}, .Effect = HardenedDamage},
    {.Entry = 12, .Value = 10, .Main = {{Gloves, 3.5}, {Weapon, 2}, {Ring, 1.5}}, .Secondary = {{CriticalDamageMultiplier, 10}}},
    {.Entry = 12, .Value = 11, .Main = {{Gloves, 9.5}}, .Secondary = {{DexterityBonus, 11}, {AttackAccuracy, 8}}},
    {.Entry = 12, .Value = 12, .Main = {{Gloves, 6}}, .Effect = HealthOnDefeatEnemy},
    {.Entry = 12, .Value = 13, .Main = {{Gloves, 6.5}}, .Secondary = {{AttackAccuracy, 11}}},
    {.Entry = 12, .Value = 14, .Main = {{Gloves, 9.5}, {Boots, 5}}},
    {.Entry = 12, .Value = 15, .Main = {{Gloves, 12}}, .Effect = EnemiesNoHeal},
    {.Entry = 12, .Value = 16, .Main = {{Gloves, 6}, {Ring, 3.5}}},
    {.Entry = 12, .Value = 17, .Main = {{Gloves, 6.5}}, .Secondary = {{StrenghtBonus, 6}, {DexterityBonus, 6}, {AttackAccuracy, 5}}},
    {.Entry = 12, .Value = 18, .Main = {{Gloves, 3.5}, {Ring, 2}, {Weapon, 2}}, .Secondary = {{AttackAccuracy, 8}}},
    {.Entry = 12, .Value = 19, .Main = {{Gloves, 6.5}, {Ring, 3}}, .Secondary = {{CriticalHitChance, 12}}},
    {.Entry = 12, .Value = 20, .Main = {{Gloves, 6.5}, {Boots, 3}}},
    {.Entry = 12, .Value = 21, .Main = {{Gloves, 4.5}, {Ring, 2}}, .Secondary = {{AttackAccuracy, 6}, {CriticalDamageMultiplier, 6}}},
    {.Entry = 12, .Value = 22, .Main = {{Gloves, 5}, {Weapon, 2.5}}, .Secondary = {{CriticalHitChance, 6}, {StrenghtBonus, 5}, {DexterityBonus, 6}}},
    {.Entry = 12, .Value = 23, .Main = {{Gloves, 12}}, .Effect = InvertebrateDamage},
    {.Entry = 13, .Value = 0, .Main = {{Belt, 5}}, .Secondary = {{ItemLevel, 6}, {Defense, 5}}},
    {.Entry = 13, .Value = 1, .Main = {{Belt, 6.5}}, .Secondary = {{VitalityBonus, 7}, {Defense, 8}}},
    {.Entry = 13, .Value = 2, .Main = {{Belt, 7}}, .Secondary = {{StrenghtBonus, 6}, {ItemLevel, 7}}},
    {.Entry = 13, .Value = 3, .Main = {{Belt, 18}}, .Effect = DefeatedEnemiesNoRevive},
    {.Entry = 13, .Value = 4, .Main = {{Belt, 3}, {Shield, 1.5}, {Boots, 1.5}}, .Effect = SwineDamage},
    {.Entry = 13, .Value = 5, .Main = {{Belt, 8}}, .Effect = ReptileDamageReduction},
    {.Entry = 13, .Value = 6, .Main = {{Belt, 4}, {Boots, 1.5}, {Armor, 1.5}}, .Secondary = {{StrenghtBonus, 9}, {CraftMaterialFindChance, 6}}},
    {.Entry = 13, .Value = 7, .Main = {{Belt, 18}}},
    {.Entry = 13, .Value = 8, .Main = {{Belt, 6}}, .Effect = AccurateDamageReduction},
    {.Entry = 13, .Value = 9, .Main = {{Belt, 13}}},
    {.Entry = 13, .Value = 10, .Main = {{Belt, 7}}, .Secondary = {{StrenghtBonus, 8}, {ItemLevel, 9}}},
    {.Entry = 13, .Value = 11, .Main = {{Belt, 9.5}}, .Secondary = {{ItemLevel, 9}, {Defense, 7}, {VitalityBonus, 6}}},
    {.Entry = 13, .Value = 12, .Main = {{Belt, 2.5}, {Armor, 1}, {Boots, 1.5}}, .Secondary = {{VitalityBonus, 5}, {ItemLevel, 6}}},
    {.Entry = 13, .Value = 13, .Main = {{Belt, 6.5}}, .Secondary = {{CraftMaterialFindChance, 6}, {Defense, 7}}},
    {.Entry = 13, .Value = 14, .Main = {{Belt, 7}}, .Secondary = {{StrenghtBonus, 8}, {ItemLevel, 8}}},
    {.Entry = 13, .Value = 15, .Main = {{Belt, 9.5}}, .Secondary = {{Defense, 11}, {CraftMaterialFindChance, 11}}},
    {.Entry = 13, .Value = 16, .Main = {{Belt, 5}, {Armor, 2.5}, {Shield, 2.5}}},
    {.Entry = 13, .Value = 17, .Main = {{Belt, 4.5}, {Boots, 2}}, .Secondary = {{ItemLevel, 8}, {VitalityBonus, 7}}},
    {.Entry = 13, .Value = 18, .Main = {{Belt, 9.5}, {Shield, 4.5}}},
    {.Entry = 13, .Value = 19, .Main = {{Belt, 6.5}, {Armor, 3}}, .Secondary = {{Defense, 8}, {VitalityBonus, 9}, {StrenghtBonus, 7}}},
    {.Entry = 13, .Value = 20, .Main = {{Belt, 9.5}}},
    {.Entry = 13, .Value = 21, .Main = {{Belt, 13}}},
    {.Entry = 13, .Value = 22, .Main = {{Belt, 7}}, .Secondary = {{ItemLevel, 12}}},
    {.Entry = 13, .Value = 23, .Main = {{Belt, 7}, {Armor, 3}}, .Secondary = {{VitalityBonus, 9}, {CraftMaterialFindChance, 7}, {Defense, 6}}},
    {.Entry = 14, .Value = 0, .Main = {{Boots, 3}, {Armor, 2}}, .Secondary = {{AttackAccuracy, 9}}},
    {.Entry = 14, .Value = 1, .Main = {{Boots, 6.5}}, .Secondary = {{VitalityBonus, 10}}},
    {.Entry = 14, .Value = 2, .Main = {{Boots, 4}, {Gloves, 2.5}, {Belt, 2.5}}, .Effect = BugDamage},
    {.Entry = 14, .Value = 3, .Main = {{Boots, 9.5}}, .Secondary = {{VitalityBonus, 11}}},
    {.Entry = 14, .Value = 4, .Main = {{Boots, 5}}, .Secondary = {{DexterityBonus, 5}, {AttackAccuracy, 4}, {VitalityBonus, 4}}},
    {.Entry = 14, .Value = 5, .Main = {{Boots, 5.5}, {Gloves, 2.5}}, .Effect = BlockSneakyEnemies},
    {.Entry = 14, .Value = 6, .Main = {{Boots, 9}}, .Effect = SwineDamageReduction},
    {.Entry = 14, .Value = 7, .Main = {{Boots, 8}, {Gloves, 4}}, .Effect = SpeedsterDamage},
    {.Entry = 14, .Value = 8, .Main = {{Boots, 4}, {Gloves, 2}}, .Effect = TankyDamageReduction},
    {.Entry = 14, .Value = 9, .Main = {{Boots, 13}}},
    {.Entry = 14, .Value = 10, .Main = {{Boots, 4.5}, {Gloves, 2.5}}, .Secondary = {{VitalityBonus, 10}}},
    {.Entry = 14, .Value = 11, .Main = {{Boots, 6.5}, {Armor, 3}}, .Secondary = {{DexterityBonus, 7}, {SkillActiveTime, 6}, {AttackAccuracy, 8}}},
    {.Entry = 14, .Value = 12, .Main = {{Boots, 9.5}}},
    {.Entry = 14, .Value = 13, .Main = {{Boots, 6.5}, {Gloves, 3}, {Belt, 3}}},
    {.Entry = 14, .Value = 14, .Main = {{Boots, 5}, {Armor, 2.5}}, .Secondary = {{CraftMaterialFindChance, 11}}},
    {.Entry = 14, .Value = 15, .Main = {{Boots, 6.5}, {Gloves, 3.5}}, .Secondary = {{CraftMaterialFindChance, 9}, {AttackAccuracy, 9}}},
    {.Entry = 14, .Value = 16, .Main = {{Boots, 3}, {Belt, 1.5}, {Gloves, 1.5}}, .Effect = OrbsGained},
    {.Entry = 14, .Value = 17, .Main = {{Boots, 3.5}, {Belt, 1.5}, {Armor, 1.5}}, .Secondary = {{DexterityBonus, 5}, {AttackAccuracy, 6}, {VitalityBonus, 7}}},
    {.Entry = 14, .Value = 18, .Main = {{Boots, 5}, {Armor, 2}}, .Secondary = {{AttackAccuracy, 9}}},
    {.Entry = 14, .Value = 19, .Main = {{Boots, 18}}},
    {.Entry = 14, .Value = 20, .Main = {{Boots, 3.5}, {Gloves, 1.5}}, .Secondary = {{CraftMaterialFindChance, 9}}},
    {.Entry = 14, .Value = 21, .Main = {{Boots, 6.5}}, .Secondary = {{CraftMaterialFindChance, 5}, {VitalityBonus, 5}, {SkillActiveTime, 7}}},
    {.Entry = 14, .Value = 22, .Main = {{Boots, 4}, {Gloves, 4}}, .Secondary = {{WeaponDamageBonus, 5}, {SkillDamageBonus, 5}}},
    {.Entry = 14, .Value = 23, .Main = {{Boots, 5}, {Armor, 2.5}, {Gloves, 2.5}}, .Secondary = {{DexterityBonus, 11}}},
    {.Entry = 15, .Value = 0, .Main = {{Amulet, 9.5}}},
    {.Entry = 15, .Value = 1, .Main = {{Amulet, 3.5}, {Ring, 1.5}, {Helmet, 1.5}}, .Secondary = {{SkillActiveTime, 7}, {VitalityBonus, 8}}},
    {.Entry = 15, .Value = 2, .Main = {{Amulet, 4.5}, {Ring, 2}, {Belt, 2.5}}, .Effect = SkeletonsAbsorb},
    {.Entry = 15, .Value = 3, .Main = {{Amulet, 6.5}, {Belt, 3.5}}, .Secondary = {{SkillActiveTime, 10}, {SkillLevel, 8}}},
    {.Entry = 15, .Value = 4, .Main = {{Amulet, 10}, {Ring, 5}}, .Effect = BloodPactHealth},
    {.Entry = 15, .Value = 5, .Main = {{Amulet, 14.5}}, .Secondary = {{IntelligenceBonus, 12}, {SkillActiveTime, 12}}},
    {.Entry = 16, .Value = 0, .Main = {{Armor, 4}, {Helmet, 4}}},
    {.Entry = 16, .Value = 1, .Main = {{Armor, 3}, {Helmet, 3.5}}, .Secondary = {{DexterityBonus, 7}, {Defense, 6}}},
    {.Entry = 16, .Value = 2, .Main = {{Armor, 7.5}, {Helmet, 7}}},
    {.Entry = 16, .Value = 3, .Main = {{Armor, 5}, {Helmet, 5}, {Shield, 2}}, .Effect = MouseTrapDamage},
    {.Entry = 16, .Value = 4, .Main = {{Armor, 5.5}, {Helmet, 6.5}}, .Secondary = {{VitalityBonus, 10}, {ItemLevel, 12}}},
    {.Entry = 16, .Value = 5, .Main = {{Armor, 6}, {Helmet, 5.5}, {Belt, 2.5}}, .Secondary = {{VitalityBonus, 11}, {DexterityBonus, 12}}},
    {.Entry = 17, .Value = 0, .Main = {{Weapon, 3}, {Amulet, 2}}, .Secondary = {{SkillCooldownReduction, 5}, {Defense, 5}}},
    {.Entry = 17, .Value = 1, .Main = {{Weapon, 6}, {Amulet, 3.5}, {Armor, 3}}},
    {.Entry = 17, .Value = 2, .Main = {{Weapon, 5}, {Gloves, 2.5}}, .Secondary = {{CriticalDamageMultiplier, 11}}},
    {.Entry = 17, .Value = 3, .Main = {{Weapon, 9.5}}, .Secondary = {{CriticalDamageMultiplier, 12}}},
    {.Entry = 17, .Value = 4, .Main = {{Weapon, 15}}, .Effect = ManaDrainsSlower},
    {.Entry = 17, .Value = 5, .Main = {{Weapon, 11.5}, {Armor, 6.5}}, .Effect = PrimalScreamDamage},
    {.Entry = 18, .Value = 0, .Main = {{Ring, 6}}, .Effect = FireDamageDecay},
    {.Entry = 18, .Value = 1, .Main = {{Ring, 6.5}}, .Secondary = {{IntelligenceBonus, 10}}},
    {.Entry = 18, .Value = 2, .Main = {{Ring, 7.5}, {Amulet, 3}, {Weapon, 3.5}}},
    {.Entry = 18, .Value = 3, .Main = {{Ring, 12}}, .Effect = PlunderCountdown},
    {.Entry = 18, .Value = 4, .Main = {{Ring, 8}, {Helmet, 4}}, .Secondary = {{SkillLevel, 12}, {SkillCooldownReduction, 9}}},
    {.Entry = 18, .Value = 5, .Main = {{Ring, 18}, {Helmet, 10}}},
};
// clang-format on

// The range of a special effect on an item, by the kind of effect.
struct EffectRange {
    // Lower end of a factor, not of a finished amount: CraftItem multiplies its draw by
    // GetItemSpecialEffect for the item's level, so 1 to 5 stands for one to five times that
    // value. As each range begins at 1, the lowest draw gives the value itself.
    double Min = 0;
    double Max = 0;
};

// Works in two steps: the switch catches effects with a range of their own, and what remains is
// split by the end of the enumerator's name. FelineDamageReduction ends in DamageReduction and
// gets 1 to 5, FelineDamage does not and gets 1 to 16. Renaming an enumerator can thus change the
// strength of items. A newly added effect gets the widest range, up to 16, unless it is listed or
// has that ending.
EffectRange RangeOf(SpecialEffectCategory effect) {
    using enum SpecialEffectCategory;
    switch (effect) {
    // Both ends are 1, so the draw adds no spread and the amount depends on the item's level
    // alone.
    case BlockSneakyEnemies:
    case DamagePenetratesProtectors:
    case DefeatedEnemiesNoRevive:
    case DoubleStrikeHit:
    case EnemiesNoHeal:
        return {1, 1};
    case ExtraLife:
    case FearBonusChance:
        return {1, 2};
    // ManaCostsReduced has to be listed although it lowers something: its name does not end in
    // DamageReduction, so without the case it would get 1 to 16 instead of 1 to 3.
    case ManaCostsReduced:
    case ManaDrainsSlower:
    case MaxSkeletonLimit:
    case PlunderCountdown:
        return {1, 3};
    // FireDamageDecay and ShieldChargeDamageDecay need their cases for the same reason. Dropping
    // them would raise the upper end from 4 to 16, as the name test below looks at the ending
    // alone.
    case BloodPactHealth:
    case FireDamageDecay:
    case HealthOnDefeatEnemy:
    case IncreaseMaxMana:
    case Lifesteal:
    case OrbsGained:
    case ReflectDamageThorns:
    case ShieldChargeDamageDecay:
    case ShieldMasterBlock:
        return {1, 4};
    // The same range as the damage reductions, written out because these names lack the ending
    // that the test below looks for.
    case BonesGained:
    case HealthOnDefeatBoss:
    case KidneyStabOneShot:
    case PoisonResistance:
    case RuneFindChance:
    case SkeletonsAbsorb:
        return {1, 5};
    // Leads on to the name test. With a default branch compilers usually give no warning about an
    // enumerator without a case, so the range of a new effect has to be checked by hand.
    default:
        break;
    }
    // What is left: every damage reduction, and the damage and skill-strength effects.
    return EnumName(effect).ends_with("DamageReduction") ? EffectRange{1, 5} : EffectRange{1, 16};
}

struct NamedPlace {
    ItemQuality Quality{};
    // Minimum crafting level, one of the five constants of ItemsManager (0, 25, 50, 75 and 100).
    // The 24-row families use just the first three.
    int Level = 0;
    // Has two meanings: in the places table of PlaceOf it is an offset from the family's first
    // image, and in the returned value it is the image number itself.
    int Image = 0;
};

// Quality, minimum level and image of a named row, from its value index in the family.
NamedPlace PlaceOf(const FamilyRow& family, int value) {
    // The row count picks the scheme. Whatever is not 6 is treated as the paired layout, and that
    // one fits twelve images, so a family with another number of rows would need a branch of its
    // own.
    if (family.NamedRows == 6) {
        using enum ItemQuality;
        // Indexed directly by value, so value has to lie in 0 to 5; the caller's loop stays below
        // NamedRows, which is 6 here. Qualities alternate and the levels do not fall from row to
        // row: at level 60 the rows 0 to 3 are within reach, and at level 75 row 4 joins them.
        // Each of the three images serves one Epic and one Legendary row.
        constexpr NamedPlace places[] = {
            {.Quality = Epic, .Level = ItemsManager::NO_LEVEL_REQUIREMENT, .Image = 0},
            {.Quality = Legendary, .Level = ItemsManager::NO_LEVEL_REQUIREMENT, .Image = 1},
            {.Quality = Epic, .Level = ItemsManager::SECOND_LEVEL_REQUIREMENT, .Image = 2},
            {.Quality = Legendary, .Level = ItemsManager::THIRD_LEVEL_REQUIREMENT, .Image = 0},
            {.Quality = Epic, .Level = ItemsManager::FOURTH_LEVEL_REQUIREMENT, .Image = 1},
            {.Quality = Legendary, .Level = ItemsManager::FIFTH_LEVEL_REQUIREMENT, .Image = 2},
        };
        NamedPlace place = places[value];
        // Turns the offset into an image number. For the Capybara shield, whose images start at
        // 21, value 4 gives Epic, level 75 and image 21 + 1 = 22.
        place.Image += family.FirstImage;
        return place;
    }
    // Integer division groups the rows two by two: values 6 and 7 both give pair 3. The two rows
    // of a pair share an image and differ in quality, so 24 rows fill pairs 0 to 11.
    const int pair = value / 2;
    // The even row of a pair is Epic, the odd one Legendary. A single row added in the middle of a
    // family would flip the quality of the rows after it, so rows have to be added in pairs.
    const bool isEpic = value % 2 == 0;
    NamedPlace place{.Quality = isEpic ? ItemQuality::Epic : ItemQuality::Legendary};
    // Every second pair asks for a level. Values 0 and 1 are open from level 0, value 2 needs 25
    // and value 3 needs 50, then 4 and 5 are open again with the 0 that Level starts from. Six
    // Epic and six Legendary rows of such a family therefore have no requirement.
    if (pair % 2 == 1) {
        place.Level = isEpic ? ItemsManager::SECOND_LEVEL_REQUIREMENT : ItemsManager::THIRD_LEVEL_REQUIREMENT;
    }
    // ArmorPairImages holds finished image numbers and not offsets, so FirstImage must not be
    // added to them, and they have to be edited along with the armor family's range. Value 3 is
    // pair 1: that is image 82 for the armor but 36 + 1 = 37 for the ring.
    place.Image = family.Slot == EquipSlot::Armor ? ArmorPairImages[pair] : family.FirstImage + pair;
    return place;
}

// No row has an upper level, so that half of CraftItem's level test passes for ordinary levels.
// Higher rows join the lower ones and do not replace them: a Legendary Mouse weapon at level 60 is
// chosen from values 1 and 3, at level 100 from 1, 3 and 5.
constexpr double NoUpperLevel = std::numeric_limits<double>::max();

// Appends a definition with what plain and named rows have in common and returns a reference for
// the caller to add bonuses to. The reference points into the vector and is good only until the
// vector reallocates; the caller reserves the full size in advance and finishes each row before
// starting the next.
ItemDefinition& StartRow(std::vector<ItemDefinition>& list, const FamilyRow& family, ItemQuality quality,
                         double level, int firstImage, int lastImage) {
    ItemDefinition& row = list.emplace_back(family.Slot, quality, level, NoUpperLevel, firstImage, lastImage);
    // For the seven shared families the call is left out, and the row keeps what the
    // ItemDefinition constructor gave it. CraftItem compares rodent types just for rows flagged as
    // specific.
    if (family.Rodent) {
        row.DefineRodentType(*family.Rodent);
    }
    return row;
}

} // namespace

// Writes the four plain rows of each family and then its named rows. A six-row family takes 10
// places and a 24-row family 28, so the armor family starts at index 80 and the whole comes to
// 316. The rows are collected in a local list, so an exception on the way leaves ItemDefinitions
// as it was, and a second call replaces the catalogue rather than doubling it.
void ItemsManager::CreateItemDefinitions() {
    std::vector<ItemDefinition> list;
    // Exactly the final size, 240 + 19 * 4, so the list does not reallocate while it is filled and
    // the reference from StartRow stays valid. Both terms come from the tables, so the number
    // follows when rows are added.
    list.reserve(std::size(NamedRows) + std::size(Families) * std::size(PlainRows));
    const NamedRow* named = std::begin(NamedRows);
    for (const FamilyRow& family : Families) {
        for (const PlainRow& plain : PlainRows) {
            // Level 0 and the full image range: a plain row is a candidate at any level from 0 up,
            // and CraftItem then draws one of the family's images. Armor of Normal quality, say,
            // gets an image from 72 to 83.
            ItemDefinition& row = StartRow(list, family, plain.Quality, NO_LEVEL_REQUIREMENT,
                                           family.FirstImage, family.LastImage);
            // Both tests are needed, since the Weasel shield has the same rodent type and uses the
            // ordinary averages. For a family without a rodent type the optional is empty and
            // compares unequal to any type.
            const bool isWeaselWeapon =
                family.Slot == EquipSlot::Weapon && family.Rodent == RodentType::Weasel;
            for (const EquipSlot category : family.Categories) {
                row.AddMainBonus(category, isWeaselWeapon ? plain.WeaselMain : plain.Main);
            }
            if (plain.RandomMax > 0) {
                // The Mouse shield carries two main bonuses, so its best plain row gets fewer extras.
                const bool isMouseShield =
                    family.Slot == EquipSlot::Shield && family.Rodent == RodentType::Mouse;
                // Only the Exceptional row is lowered, from 2 to 1; the High row already has 1.
                // The average is not touched, so an Exceptional Mouse shield has at most one
                // random bonus, with an average of 2.
                const int randomMax =
                    isMouseShield && plain.Quality == ItemQuality::Exceptional ? 1 : plain.RandomMax;
                // The lower limit is 0, so even an Exceptional item may come without extras.
                row.DefineRandomBonuses(0, randomMax, plain.RandomAverage);
            }
        }
        // The counters move together, but value starts over for each family while named goes on:
        // after the Mouse weapon's six rows it points at entry 1, value 0. NamedRows therefore has
        // to match the number of rows in the table. With one too few, the next family would begin
        // with a leftover row and the families after it would be shifted too; with a total above
        // 240 the pointer would run past the end.
        for (int value = 0; value < family.NamedRows; ++value, ++named) {
            // The position decides, not the row's own Value. For the Weasel weapon, whose images
            // start at 9, value 3 gives Legendary, level 50 and image 9.
            const NamedPlace place = PlaceOf(family, value);
            // First and last image are the same, so the image draw in CraftItem has one possible
            // result and a named row keeps its picture.
            ItemDefinition& row =
                StartRow(list, family, place.Quality, place.Level, place.Image, place.Image);
            row.DefineTranslationIndices(named->Entry, named->Value);
            // Averages of named rows are used as written, without the Weasel reduction of the
            // plain rows: value 4 of the Weasel weapon gets Weapon 8 and Amulet 4 directly.
            for (const MainAverage& main : named->Main) {
                row.AddMainBonus(main.Category, main.Average);
            }
            for (const SecondaryAverage& secondary : named->Secondary) {
                row.AddSecondaryBonus(secondary.Category, secondary.Average);
            }
            if (named->Effect) {
                // The Porcupine weapon's value 3 has Lifesteal and gets 1 to 4 here, while its
                // value 5 has QuillStormDamage and gets 1 to 16.
                const EffectRange range = RangeOf(*named->Effect);
                row.AddSpecialEffect(*named->Effect, range.Min, range.Max);
            }
        }
    }
    // Replaces the previous rows, so a pointer or reference to one of them must not be used after
    // a second call.
    ItemDefinitions = std::move(list);
}

} // namespace Brindlemoor::Managers
