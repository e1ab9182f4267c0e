// The end of a life: reincarnation points and levels, rodent unlocks, and the reset for the next life.

#include "HeroTestSupport.h"

#include "simulation/state/FaceCatalogue.h"

namespace Brindlemoor::Simulation::Testing {
namespace {

using HeroReincarnationTest = HeroFixture;

// The life ends at level 50, far above the level 5 that frees the porcupine in the unlock test
// below. The missing orbs alone therefore keep the count, the points and the unlock from
// happening.
TEST_F(HeroReincarnationTest, LifeWithoutOrbsIsNotCounted) {
    TheHero().Level = 50;
    TheHero().Reincarnate();
    EXPECT_EQ(TheHero().GetReincarnationTimes(RodentType::Mouse), 0);
    EXPECT_EQ(TheHero().GetReincarnationPoints(RodentType::Mouse), 0);
    EXPECT_FALSE(World->IsRodentAvailable(RodentType::Porcupine));
}

TEST_F(HeroReincarnationTest, OrbsBuyLevelsAndTheRestIsBanked) {
    // Levels 1, 2 and 3 need 300, 400 and 500 points.
    BalanceTables::Stats().ReincarnationCostFunctions =
        PerRodent(std::make_shared<PolynomialFunction>(std::initializer_list<double>{100, 1, 200, 0}));
    // The polynomial takes pairs of factor and exponent, so a level costs 100 × level + 200. Of
    // the 1000 orbs, 300 buy level 1 and 400 buy level 2; the 300 left cannot pay the 500 for
    // level 3 and stay as points.
    TheHero().Orbs = 1000;
    TheHero().Reincarnate();
    EXPECT_EQ(TheHero().GetReincarnationLevel(RodentType::Mouse), 2);
    EXPECT_EQ(TheHero().GetReincarnationPoints(RodentType::Mouse), 300);
    EXPECT_EQ(TheHero().GetReincarnationTimes(RodentType::Mouse), 1);
    // Reincarnate counts the orbs but leaves them on the hero; ResetAfterReincarnation is the step
    // that clears them.
    EXPECT_EQ(TheHero().Orbs, 1000);
    // The record holds what the life earned, all 1000, and not the 300 that remain after buying
    // levels.
    EXPECT_EQ(World->CurrentReincarnationRecord->ReincarnationPoints, 1000);
    EXPECT_EQ(World->CurrentReincarnationRecord->ReincarnationLevels, 2);
    // Two levels of the linear table give 10 %.
    EXPECT_DOUBLE_EQ(TheHero().GetReincarnationBonus(RodentType::Mouse), 0.1);
    // Levels belong to the rodent that was lived, so a life as a mouse gives the rat no bonus.
    EXPECT_EQ(TheHero().GetReincarnationBonus(RodentType::Rat), 0);
}

// All rows run on one hero and one world, so each row must set everything the unlock depends on.
// The pairs 4 and 5 for the mouse, and 9 and 10 for the beaver, sit on either side of the level
// needed.
TEST_F(HeroReincarnationTest, LongLivesUnlockTheNextRodent) {
    struct Case {
        RodentType Lived;
        double Level;
        bool PorcupineAlsoAvailable;
        RodentType Unlocks;
        bool Unlocked;
    };
    const Case cases[] = {
        {RodentType::Mouse, 5, false, RodentType::Porcupine, true},
        {RodentType::Mouse, 4, false, RodentType::Porcupine, false},
        {RodentType::Beaver, 9, true, RodentType::Rat, false},
        {RodentType::Beaver, 10, true, RodentType::Rat, true},
        {RodentType::Weasel, 10, true, RodentType::Mouse, true},
    };
    for (const Case& c : cases) {
        // Clears what an earlier row unlocked, which would otherwise still read as available here.
        World->RodentsAvailable.fill(false);
        World->RodentsAvailable[RodentType::Mouse] = true;
        World->RodentsAvailable[RodentType::Porcupine] = c.PorcupineAlsoAvailable;
        TheHero().RodentType = c.Lived;
        TheHero().Level = c.Level;
        // A life without orbs does not count and would unlock nothing, whatever its level.
        TheHero().Orbs = 100;
        TheHero().Reincarnate();
        EXPECT_EQ(World->IsRodentAvailable(c.Unlocks), c.Unlocked) << EnumName(c.Lived) << " at " << c.Level;
    }
}

TEST_F(HeroReincarnationTest, ResetKeepsOnlyWhatTheReincarnationLevelsAllow) {
    Hero& hero = TheHero();
    hero.Face.Race = 4;
    hero.Vices.push_back(Vice{.Index = 3, .ViceDamage = ViceDamage::Defense, .Amount = 10});
    hero.Level = 30;
    hero.Bones = 12;
    hero.Orbs = 9;
    hero.SkillLevels[SkillType::Fear] = 40;
    hero.SkillLevels[SkillType::DoubleStrike] = 3;
    hero.CraftingLevels[EquipSlot::Boots] = 7;
    hero.PowerLevels[HeroPowerType::Vitality] = 9;
    hero.Gems[5] = 3;
    hero.IsStealthed = true;
    hero.CraftingMaterials[CraftingMaterial::Can] = 4;
    hero.EquipItem(MakeItem(EquipSlot::Boots));
    hero.State = CharacterState::Dead;

    // The hero has no reincarnation levels yet, so this first reset takes away skills and crafting
    // levels completely.
    hero.ResetAfterReincarnation();
    EXPECT_EQ(hero.State, CharacterState::PreQuest);
    EXPECT_EQ(hero.Level, 1);
    EXPECT_EQ(hero.Bones, 0);
    EXPECT_EQ(hero.Orbs, 0);
    EXPECT_FALSE(hero.RodentTypeSelected);
    EXPECT_FALSE(hero.IsStealthed);
    EXPECT_FALSE(hero.OwnsSkill(SkillType::Fear));
    EXPECT_EQ(hero.CraftingLevels[EquipSlot::Boots], 1);
    EXPECT_EQ(hero.GetEquippedItem(EquipSlot::Boots), nullptr);
    EXPECT_EQ(hero.CraftingMaterials[CraftingMaterial::Can], 0);
    EXPECT_EQ(hero.PowerLevels[HeroPowerType::Vitality], 1);
    EXPECT_EQ(hero.Gems[5], 0);
    // Vitality is back at 1, and the linear health table gives 1 × 100.
    EXPECT_EQ(hero.Health, 100);
    // The face and vices stay until the next life chooses its own.
    EXPECT_EQ(hero.Face.Race, 4);
    EXPECT_EQ(hero.Vices.size(), 1U);

    // Five levels as a rat and as a weasel keep skills and crafting levels up to 25.
    hero.ReincarnationLevels[RodentType::Rat] = 5;
    hero.ReincarnationLevels[RodentType::Weasel] = 5;
    // The first reset wiped these levels, so they are set again. Fear and the boots lie above 25
    // and are cut to it, while DoubleStrike at 3 lies below and is not raised.
    hero.SkillLevels[SkillType::Fear] = 40;
    hero.SkillLevels[SkillType::DoubleStrike] = 3;
    hero.CraftingLevels[EquipSlot::Boots] = 30;
    hero.ResetAfterReincarnation();
    EXPECT_EQ(hero.SkillLevels[SkillType::Fear], 25);
    EXPECT_EQ(hero.SkillLevels[SkillType::DoubleStrike], 3);
    EXPECT_EQ(hero.CraftingLevels[EquipSlot::Boots], 25);
}

TEST_F(HeroReincarnationTest, ChoosingTheRodentGivesANewFaceAndSize) {
    struct Faces : FaceCatalogue {
        Face CreateFace(RodentType rodentType) override {
            return Face{.Race = static_cast<int>(rodentType),
                        .Parts = {FacePart{.Category = 0, .ImageIndex = 7}}};
        }
    } faces;
    FaceCatalogue::Install(&faces);
    TheHero().SelectRodentType(RodentType::Beaver);
    // The catalogue is a local object installed by address, so it is taken out before it leaves
    // scope.
    FaceCatalogue::Install(nullptr);
    EXPECT_TRUE(TheHero().RodentTypeSelected);
    EXPECT_EQ(TheHero().RodentType, RodentType::Beaver);
    EXPECT_EQ(TheHero().Face.Race, 3);
    EXPECT_EQ(TheHero().Face.Parts[0].ImageIndex, 7);
    EXPECT_FLOAT_EQ(TheHero().Size, 0.85F);
    EXPECT_EQ(World->CurrentReincarnationRecord->RodentType, RodentType::Beaver);
    // No face catalogue is installed any more, and the size still follows the rodent.
    TheHero().SelectRodentType(RodentType::Weasel);
    EXPECT_FLOAT_EQ(TheHero().Size, 0.7F);
}

} // namespace
} // namespace Brindlemoor::Simulation::Testing
