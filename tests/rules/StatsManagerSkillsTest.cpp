/*
 * Checks the skill and crafting tables that StatsManager builds. The fixture fills the hero and
 * enemy skill lists before each of its tests, which then walk whole lists to prove that a
 * definition's position matches its enum value, and sample single rows for their numbers and
 * flags. Hero skills are reached through the manager's lookups, enemy skills by casting their kind
 * to an index. The recipe test stands apart: it makes its own manager and calls only the recipe
 * builder.
 */
#include "rules/StatsManager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace Brindlemoor::Managers {
namespace {

using namespace Simulation;

// GoogleTest makes a new fixture for each test, so the tables are built afresh and no test sees
// another's changes.
class StatsManagerSkillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Stats.CreateSkillDefinitions();
        Stats.CreateEnemySkillDefinitions();
    }
    StatsManager Stats;
};

// Position carries meaning here: a skill's enum value is its index in the flat list, and each
// block of six belongs to one rodent. Index 35, for example, gives 35 / 6 = 5 for the rodent and
// 35 % 6 = 5 for the slot, which is the Weasel's last skill. Inserting a skill in the middle of
// the enum shifts all rows after it.
TEST_F(StatsManagerSkillsTest, HeroSkillsAreSixPerRodentInSkillOrder) {
    ASSERT_EQ(Stats.SkillDefinitionsFlat.size(), 36U);
    EXPECT_EQ(Stats.SkillDefinitionsFlat.front()->SkillType, SkillType::DoubleStrike);
    EXPECT_EQ(Stats.SkillDefinitionsFlat.back()->SkillType, SkillType::AThousandCuts);
    for (std::size_t i = 0; i < Stats.SkillDefinitionsFlat.size(); ++i) {
        const SkillDefinition& definition = *Stats.SkillDefinitionsFlat[i];
        EXPECT_EQ(static_cast<std::size_t>(definition.SkillType), i);
        EXPECT_EQ(definition.RodentType, static_cast<RodentType>(i / 6));
        // Hero rows all hold Charge in this field, so its value can't be used to tell a hero skill
        // from an enemy one.
        EXPECT_EQ(definition.EnemySkillType, EnemySkill::Charge);
        // Comparing addresses proves that the lookup returns the listed object itself and not an
        // equal copy.
        EXPECT_EQ(Stats.GetSkillDefinition(definition.SkillType), &definition);
    }
    // The unlock levels depend on the slot alone, so the third skill of any rodent needs level 25.
    const double levels[] = {5, 10, 25, 50, 75, 100};
    for (const RodentType rodent : EnumValues<RodentType>()) {
        const auto& skills = Stats.GetSkillsForRodent(rodent);
        ASSERT_EQ(skills.size(), 6U);
        for (std::size_t slot = 0; slot < skills.size(); ++slot) {
            EXPECT_DOUBLE_EQ(skills[slot].RequiredLevel, levels[slot]) << EnumName(skills[slot].SkillType);
        }
    }
    EXPECT_EQ(Stats.SkillForRodentAndIndex(RodentType::Rat, 2), SkillType::SoulLeech);
    EXPECT_EQ(Stats.SkillForRodentAndIndex(RodentType::Weasel, 5), SkillType::AThousandCuts);
    // Slots run from 0 to 5. A negative slot has to throw as well, rather than reach into the
    // preceding rodent's block.
    EXPECT_THROW((void)Stats.SkillForRodentAndIndex(RodentType::Mouse, 6), std::out_of_range);
    EXPECT_THROW((void)Stats.SkillForRodentAndIndex(RodentType::Mouse, -1), std::out_of_range);
    EXPECT_THROW((void)Stats.GetSkillsForRodent(static_cast<RodentType>(6)), std::out_of_range);
    // Looking up an unknown skill gives null, unlike the rodent lookups above, which throw.
    EXPECT_EQ(Stats.GetSkillDefinition(static_cast<SkillType>(36)), nullptr);
}

TEST_F(StatsManagerSkillsTest, HeroRowsHoldTheirValues) {
    const SkillDefinition& bolt = *Stats.GetSkillDefinition(SkillType::MagicBolt);
    EXPECT_FLOAT_EQ(bolt.BaseCooldown, 1);
    EXPECT_FLOAT_EQ(bolt.ManaCost, 5);
    EXPECT_EQ(bolt.Range, 0.1F);
    EXPECT_EQ(bolt.PrefabsCount, 1);
    // Joining the flags with "or" under EXPECT_FALSE requires each one to be false.
    EXPECT_FALSE(bolt.IsSingular || bolt.IsBuff || bolt.RequiresOpponent);

    const SkillDefinition& cuts = *Stats.GetSkillDefinition(SkillType::AThousandCuts);
    EXPECT_TRUE(cuts.RequiresOpponent && cuts.IsChanneled && cuts.IsSingular && cuts.HasBattlerLight);
    EXPECT_FALSE(cuts.IsPlaced || cuts.IsBuff || cuts.RequiresDefeatedEnemy);

    const SkillDefinition& blood = *Stats.GetSkillDefinition(SkillType::BloodPact);
    // This skill needs a defeated enemy but no living opponent, so the two requirements are
    // independent flags.
    EXPECT_TRUE(blood.IsSingular && blood.HasBattlerLight && blood.RequiresDefeatedEnemy);
    EXPECT_FALSE(blood.RequiresOpponent);

    EXPECT_EQ(Stats.GetSkillDefinition(SkillType::StarShower)->PrefabsCount, 10);
    EXPECT_TRUE(Stats.GetSkillDefinition(SkillType::MagicOrb)->IsPlaced);
    EXPECT_DOUBLE_EQ(Stats.GetSkillActiveTime(SkillType::NaturesBlessing), 20);
    EXPECT_DOUBLE_EQ(Stats.GetSkillCooldown(SkillType::Smash), 2.5);
    EXPECT_DOUBLE_EQ(Stats.GetSkillCooldown(SkillType::DoubleImage), 60);

    // Only the trap and the two summons limit how many live at once.
    std::map<SkillType, int> limited;
    // Comparing the collected map as a whole catches a missing limit, a wrong limit and a limit on
    // a skill that should have none.
    for (const SkillDefinition* definition : Stats.SkillDefinitionsFlat) {
        if (definition->MaxSimultaneous > 0) {
            limited[definition->SkillType] = definition->MaxSimultaneous;
        }
    }
    const std::map<SkillType, int> expected{
        {SkillType::MouseTrap, 5}, {SkillType::SkeletonWarrior, 4}, {SkillType::SkeletonArcher, 4}};
    EXPECT_EQ(limited, expected);
}

TEST_F(StatsManagerSkillsTest, EnemySkillsAreIndexedByTheirKind) {
    // Later lines index this list by kind without a range check, so the test stops here if the
    // size is wrong.
    ASSERT_EQ(Stats.EnemySkillDefinitions.size(), 13U);
    for (std::size_t i = 0; i < Stats.EnemySkillDefinitions.size(); ++i) {
        const SkillDefinition& definition = Stats.EnemySkillDefinitions[i];
        EXPECT_EQ(static_cast<std::size_t>(definition.EnemySkillType), i);
        // Enemy rows hold zero for level, active time, mana and simultaneous limit, whichever
        // skill they describe.
        EXPECT_DOUBLE_EQ(definition.RequiredLevel, 0);
        EXPECT_FLOAT_EQ(definition.BaseActiveTime, 0);
        EXPECT_FLOAT_EQ(definition.ManaCost, 0);
        EXPECT_EQ(definition.MaxSimultaneous, 0);
        // The ranged attack's reach is its projectile's; no other range is negative.
        EXPECT_EQ(definition.Range < 0, definition.EnemySkillType == EnemySkill::RangedAttack);
    }
    // The loop above has shown that index and kind agree, which is what makes this cast a valid
    // way to pick a row.
    const auto& healer = Stats.EnemySkillDefinitions[static_cast<std::size_t>(EnemySkill::Healer)];
    EXPECT_TRUE(healer.RequiresInjuredAlly && healer.HasBattlerLight);
    EXPECT_FLOAT_EQ(healer.BaseCooldown, 7.5F);
    EXPECT_FLOAT_EQ(healer.Range, 5);
    const auto& reviver = Stats.EnemySkillDefinitions[static_cast<std::size_t>(EnemySkill::Reviver)];
    EXPECT_TRUE(reviver.RequiresDefeatedEnemy);
    EXPECT_FALSE(reviver.RequiresOpponent);
    const auto& tank = Stats.EnemySkillDefinitions[static_cast<std::size_t>(EnemySkill::TankMode)];
    // Null is a legal value for both logic pointers: this row has neither, yet still sets its
    // light flag.
    EXPECT_EQ(tank.SkillLogic, nullptr);
    EXPECT_EQ(tank.SkillEffectLogic, nullptr);
    EXPECT_TRUE(tank.HasBattlerLight);
    EXPECT_EQ(
        Stats.EnemySkillDefinitions[static_cast<std::size_t>(EnemySkill::PoisonAttackRanged)].PrefabsCount,
        1);
}

TEST(StatsManagerRecipesTest, EverySlotIsCraftedFromTwoMaterials) {
    StatsManager stats;
    stats.CreateCraftingRecipes();
    const auto& gloves = stats.CraftingRecipes[EquipSlot::Gloves];
    ASSERT_EQ(gloves.Materials.size(), 2U);
    EXPECT_EQ(gloves.Materials[0].Material, CraftingMaterial::Acorn);
    EXPECT_EQ(gloves.Materials[1].Material, CraftingMaterial::PlasticBag);

    EXPECT_EQ(stats.CraftingRecipes.size(), EnumCount<EquipSlot>());
    // Counts how often each material is used. Two materials per slot and three uses per material
    // mean that twice the slots must equal three times the materials, as with 9 slots and 6
    // materials: 18 on both sides. Adding only a slot or only a material therefore breaks the
    // balance.
    std::map<CraftingMaterial, int> uses;
    for (const EquipSlot slot : EnumValues<EquipSlot>()) {
        const CraftingRecipe& recipe = stats.CraftingRecipes[slot];
        EXPECT_EQ(recipe.Result, slot);
        ASSERT_EQ(recipe.Materials.size(), 2U);
        EXPECT_NE(recipe.Materials[0].Material, recipe.Materials[1].Material);
        for (const MaterialQuantity& quantity : recipe.Materials) {
            EXPECT_EQ(quantity.Quantity, 1);
            ++uses[quantity.Material];
        }
    }
    for (const CraftingMaterial material : EnumValues<CraftingMaterial>()) {
        // A material that no recipe uses is read as 0 from the map, so it fails here under its own
        // name.
        EXPECT_EQ(uses[material], 3) << EnumName(material);
    }
}

} // namespace
} // namespace Brindlemoor::Managers
