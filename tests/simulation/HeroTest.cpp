// The hero's data, its accessors and its derived stats.

#include "HeroTestSupport.h"
#include "TextTables.h"

#include "simulation/skills/SkillEffect.h"
#include "simulation/state/ReincarnationRecord.h"

#include <string>
#include <vector>

namespace Brindlemoor::Simulation::Testing {
namespace {

using HeroTest = HeroFixture;

// The fixture builds this hero with its world, so the stats are already calculated. With all
// powers at 1 the linear tables give their bare factors: 10 weapon damage, 100 health and 20 mana.
TEST_F(HeroTest, NewHeroStartsAtLevelOneWithNothingAndFullHealth) {
    const Hero& hero = TheHero();
    EXPECT_EQ(hero.Level, 1);
    EXPECT_EQ(hero.Zone, 1);
    EXPECT_EQ(hero.State, CharacterState::PreQuest);
    EXPECT_TRUE(hero.IsGood);
    EXPECT_EQ(hero.GEMS_PER_ARRAY_ROW, 10);
    for (const HeroPowerType power : EnumValues<HeroPowerType>()) {
        EXPECT_EQ(hero.PowerLevels[power], 1);
    }
    for (const EquipSlot slot : EnumValues<EquipSlot>()) {
        EXPECT_EQ(hero.CraftingLevels[slot], 1);
        EXPECT_EQ(hero.GetEquippedItem(slot), nullptr);
    }
    for (const SkillType skill : EnumValues<SkillType>()) {
        EXPECT_FALSE(hero.OwnsSkill(skill));
    }
    EXPECT_EQ(hero.WeaponDamage, 10);
    EXPECT_EQ(hero.MaxHealth, 100);
    EXPECT_EQ(hero.Health, 100);
    EXPECT_EQ(hero.MaxMana, 20);
    EXPECT_EQ(hero.Mana, 20);
    // No zero effect stands in for a missing one.
    EXPECT_EQ(hero.GetSpecialEffect(SpecialEffectCategory::Lifesteal), nullptr);
}

TEST_F(HeroTest, TheArmyRankTitleIsTheRanksText) {
    EXPECT_EQ(TheHero().ArmyRankTitle(), ""); // no tables loaded
    std::vector<std::string> titles;
    // The title array is indexed by rank without an offset: rank 0 reads the first entry and rank
    // 19 the last of the twenty.
    for (int rank = 0; rank < 20; ++rank) {
        titles.push_back("Rank " + std::to_string(rank));
    }
    const Brindlemoor::Testing::InstalledTables tables({{"QUESTSTORY", "ArmyRankTitle", {titles}}});
    EXPECT_EQ(TheHero().ArmyRankTitle(), "Rank 0");
    TheHero().ArmyRank = 19;
    EXPECT_EQ(TheHero().ArmyRankTitle(), "Rank 19");
}

// A default-constructed hero has no calculated stats. CalculateAllStats turns a vitality of 3 into
// 3 × 100 maximum health but does not fill current health, so a loaded value would not be
// overwritten by a full one.
TEST_F(HeroTest, HeroOfTheSaveReaderHasItsStatsOnlyAfterCalculation) {
    Hero hero;
    EXPECT_TRUE(hero.IsGood);
    hero.PowerLevels[HeroPowerType::Vitality] = 3;
    EXPECT_EQ(hero.MaxHealth, 0);
    hero.CalculateAllStats();
    EXPECT_EQ(hero.MaxHealth, 300);
    EXPECT_EQ(hero.Health, 0);
}

TEST_F(HeroTest, CalculationTellsStatsThenSkillsThenMana) {
    // Declared before the subscriptions, so it is destroyed after them; the handlers write to it
    // by reference.
    std::vector<std::string> raised;
    auto a = TheHero().CalculatedStatsChanged.Connect([&](Hero&) { raised.emplace_back("stats"); });
    auto b = TheHero().SkillLevelChanged.Connect([&](Hero&) { raised.emplace_back("skills"); });
    auto c = TheHero().ManaChanged.Connect([&](Hero&) { raised.emplace_back("mana"); });
    TheHero().CalculateAllStats();
    // Comparing the whole list checks the order and also that each event is raised exactly once.
    EXPECT_EQ(raised, (std::vector<std::string>{"stats", "skills", "mana"}));
}

// Every kind of vice is present at 100 %, which would bring the stats to zero. Some have a floor
// above zero: move speed falls from 5 to 0.5 and attacks per second from 1 to 0.1. Others, such as
// defense and accuracy, may reach 0.
TEST_F(HeroTest, FullViceLeavesEachStatAtItsFloor) {
    Hero& hero = TheHero();
    for (const ViceDamage kind : EnumValues<ViceDamage>()) {
        hero.Vices.push_back(Vice{.Index = 0, .ViceDamage = kind, .Amount = 100, .Overcome = false});
    }
    hero.CalculateAllStats();
    EXPECT_EQ(hero.WeaponDamage, 1);
    EXPECT_EQ(hero.SkillPower, 1);
    EXPECT_EQ(hero.MaxHealth, 1);
    EXPECT_EQ(hero.GetCriticalDamageMultiplier(), 1);
    EXPECT_DOUBLE_EQ(hero.AttacksPerSecond, 0.1);
    EXPECT_DOUBLE_EQ(hero.MoveSpeed, 0.5);
    EXPECT_EQ(hero.GetCriticalChance(), 0);
    EXPECT_EQ(hero.AttackAccuracy, 0);
    EXPECT_EQ(hero.Defense, 0);
    EXPECT_EQ(hero.GetHealthRegenPercentage(), 0);

    // An overcome vice weighs nothing.
    for (Vice& vice : hero.Vices) {
        vice.Overcome = true;
    }
    // The stats are stored values, so changing a vice has no effect on them until they are
    // calculated again.
    hero.CalculateAllStats();
    EXPECT_EQ(hero.WeaponDamage, 10);
}

TEST_F(HeroTest, WeaselHasNoManaWhateverItsItems) {
    Hero& hero = TheHero();
    GiveEffect(SpecialEffectCategory::IncreaseMaxMana, 50);
    // The effect is a percentage: 20 × 1.5 = 30.
    EXPECT_EQ(hero.MaxMana, 30);
    hero.RodentType = RodentType::Weasel;
    // Writing the rodent type directly recalculates nothing. The amulet is still worn here, yet
    // the weasel's maximum is 0 and not a share of something.
    hero.CalculateAllStats();
    EXPECT_EQ(hero.MaxMana, 0);
}

TEST_F(HeroTest, CompletedRecipeScalesWithItemLevel) {
    // Installs itself on construction and must live through every calculation below, since the
    // recipe is looked up by the ring's key.
    TestItemCatalogue catalogue;
    catalogue.AddRecipe({RuneCategory::It, RuneCategory::Is})
        .AddMainBonus(EquipSlot::Ring, 0.5)
        .AddMainBonus(EquipSlot::Weapon, 0.5)
        .AddSecondaryBonus(SecondaryBonusCategory::Defense, 0.5)
        .AddSpecialEffect(SpecialEffectCategory::Lifesteal, 2, 30)
        .AddSpecialEffect(SpecialEffectCategory::BonesGained, 2, 100);
    // MakeItem gives the ring no bonuses of its own, so every amount checked below comes from the
    // recipe. Each is the recipe's amount per level times the item level, here 0.5 × 3 = 1.5.
    auto ring = MakeItem(EquipSlot::Ring);
    ring->Level = 3;
    ring->RuneSlots = 2;
    // Must match the key that AddRecipe builds from the same runes in the same order.
    ring->RuneRecipeKey = "It-Is";
    TheHero().EquipItem(ring);
    // Ring levels are whole: 1.5 rounds to 2; other cells keep the fraction.
    EXPECT_EQ(TheHero().MainItemBonuses[EquipSlot::Ring], 2);
    EXPECT_DOUBLE_EQ(TheHero().MainItemBonuses[EquipSlot::Weapon], 1.5);
    EXPECT_DOUBLE_EQ(TheHero().SecondaryItemBonuses[SecondaryBonusCategory::Defense], 1.5);

    ring->Level = 20;
    // At level 20 both effects come to 2 × 20 = 40. Lifesteal is cut to its maximum of 30, while
    // BonesGained stays below its maximum of 100.
    TheHero().CalculateAllStats();
    EXPECT_EQ(TheHero().GetSpecialEffect(SpecialEffectCategory::Lifesteal)->Amount, 30);
    EXPECT_EQ(TheHero().GetSpecialEffect(SpecialEffectCategory::BonesGained)->Amount, 40);
}

TEST_F(HeroTest, SpecialEffectsOfWornItemsAddUp) {
    // The two items use different slots because a second item in the same slot would replace the
    // first.
    GiveEffect(SpecialEffectCategory::Lifesteal, 5, EquipSlot::Amulet);
    GiveEffect(SpecialEffectCategory::Lifesteal, 7, EquipSlot::Boots);
    EXPECT_EQ(TheHero().GetSpecialEffect(SpecialEffectCategory::Lifesteal)->Amount, 12);
}

TEST_F(HeroTest, GemsRaiseTheMatchingPower) {
    Hero& hero = TheHero();
    // Gems are stored in rows of ten, at row × 10 + column. Two gems in column 9 of row 0 give red
    // 90, while fifty in column 0 of row 1 leave green at 0.
    hero.Gems[0 * 10 + 9] = 2;
    hero.Gems[1 * 10 + 0] = 50;
    hero.CalculateAllStats();
    EXPECT_EQ(hero.GemBonuses[GemCategory::Red], 90);
    EXPECT_EQ(hero.GemBonuses[GemCategory::Green], 0);
    // A strength of 1 raised by 90 % rounds to 2.
    EXPECT_EQ(hero.GetPowerLevel(HeroPowerType::Strength), 2);
    EXPECT_EQ(hero.WeaponDamage, 20);
    // The second argument adds levels before the percentage applies: (1 + 2) × 1.9 = 5.7, rounded
    // to 6. Weapon damage for the same two extra levels is then 6 × 10.
    EXPECT_EQ(hero.GetPowerLevel(HeroPowerType::Strength, 2), 6);
    EXPECT_EQ(hero.CalculateWeaponDamage(2), 60);
}

TEST_F(HeroTest, PowerCountsReincarnationBonusThenItemsThenVices) {
    Hero& hero = TheHero();
    // Two porcupine levels give 10 %, ten strength points.
    hero.ReincarnationLevels[RodentType::Porcupine] = 2;
    // Equipping recalculates the stats, so it also picks up the reincarnation levels set just
    // above: 1 + 10 = 11 strength before the item counts.
    auto ring = MakeItem(EquipSlot::Ring);
    ring->SecondaryBonuses.push_back({.Category = SecondaryBonusCategory::StrenghtBonus, .Amount = 50});
    hero.EquipItem(ring);
    // 11 × 1.5 = 16.5, rounded to even.
    EXPECT_EQ(hero.GetPowerLevel(HeroPowerType::Strength), 16);
    hero.Vices.push_back(Vice{.Index = 0, .ViceDamage = ViceDamage::StrenghtPercentage, .Amount = 50});
    hero.CalculateAllStats();
    // Half of the strength reached with the item is left. Dexterity shows that neither the bonus,
    // the item nor the vice spills over to another power.
    EXPECT_EQ(hero.GetPowerLevel(HeroPowerType::Strength), 8);
    EXPECT_EQ(hero.GetPowerLevel(HeroPowerType::Dexterity), 1);
}

TEST_F(HeroTest, SkillsInUseShapeTheStats) {
    Hero& hero = TheHero();
    BalanceTables::SetSkillBonus(SkillType::DaringStance, {10, 20});
    // The skill needs a level and running time to count. Its first bonus raises damage, 10 × 1.1 =
    // 11, and its second lowers defense, 10 × 0.8 = 8.
    hero.SkillLevels[SkillType::DaringStance] = 1;
    hero.SkillActiveTime[SkillType::DaringStance] = 5;
    hero.CalculateAllStats();
    EXPECT_EQ(hero.WeaponDamage, 11);
    EXPECT_DOUBLE_EQ(hero.Defense, 8);
    EXPECT_TRUE(hero.GetActiveSkillBonus(SkillType::DaringStance).has_value());
    EXPECT_FALSE(hero.GetActiveSkillBonus(SkillType::Rage).has_value());
}

TEST_F(HeroTest, ShieldChargeTriplesMoveSpeedUpToTheCap) {
    SkillDefinition charge;
    charge.SkillType = SkillType::ShieldCharge;
    World->SkillEffects.push_back(std::make_shared<SkillEffect>(*World, TheHero()));
    // The effect points at a local definition while the world outlives the test body, so the
    // effects are cleared before the end.
    World->SkillEffects.back()->SkillDefinition = &charge;
    TheHero().CalculateAllStats();
    // The base speed of 5 is tripled to 15; with the table changed to 4 the result is 12.
    EXPECT_EQ(TheHero().MoveSpeed, 15);
    BalanceTables::Stats().HeroMoveSpeedFunctions = PerRodent(Constant(4));
    TheHero().CalculateAllStats();
    EXPECT_EQ(TheHero().MoveSpeed, 12);
    World->SkillEffects.clear();
    TheHero().CalculateAllStats();
    EXPECT_EQ(TheHero().MoveSpeed, 4);
}

TEST_F(HeroTest, BlockChanceComesOnlyFromTheShield) {
    Hero& hero = TheHero();
    EXPECT_EQ(hero.GetBlockChance(), 0);
    hero.EquipItem(MakeItem(EquipSlot::Shield, {{.Category = EquipSlot::Shield, .Amount = 40}}));
    EXPECT_DOUBLE_EQ(hero.GetBlockChance(), 0.4);
    hero.SkillLevels[SkillType::ShieldMaster] = 1;
    hero.SkillActiveTime[SkillType::ShieldMaster] = 5;
    hero.CalculateAllStats();
    // The default skill table gives ShieldMaster 10 %, which scales the shield's own chance: 0.4 ×
    // 1.1 = 0.44. With the stronger shield the result would pass one half and is held at 0.5.
    EXPECT_DOUBLE_EQ(hero.GetBlockChance(), 0.44);
    hero.EquipItem(MakeItem(EquipSlot::Shield, {{.Category = EquipSlot::Shield, .Amount = 60}}));
    EXPECT_DOUBLE_EQ(hero.GetBlockChance(), 0.5);
}

TEST_F(HeroTest, WeakerBeltLowersMaximumButNotCurrentHealth) {
    Hero& hero = TheHero();
    hero.EquipItem(MakeItem(EquipSlot::Belt, {{.Category = EquipSlot::Belt, .Amount = 50}}));
    EXPECT_EQ(hero.MaxHealth, 150);
    hero.ResetHealth();
    hero.EquipItem(MakeItem(EquipSlot::Belt));
    EXPECT_EQ(hero.MaxHealth, 100);
    // Current health may therefore stand above the maximum after a change of items; a calculation
    // does not clamp it.
    EXPECT_EQ(hero.Health, 150);
}

} // namespace
} // namespace Brindlemoor::Simulation::Testing
