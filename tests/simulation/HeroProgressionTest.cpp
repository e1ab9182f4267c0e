// The hero's levels, powers, orbs, gems and its side of using skills.

#include "HeroTestSupport.h"

namespace Brindlemoor::Simulation::Testing {
namespace {

using HeroProgressionTest = HeroFixture;

TEST_F(HeroProgressionTest, OnePaymentCanBuySeveralLevelsAndTheirSkills) {
    // Set before the payment, because skills are handed out as their levels are reached; each
    // arrives at skill level 1.
    BalanceTables::Definition(SkillType::DoubleStrike).RequiredLevel = 3;
    BalanceTables::Definition(SkillType::Fear).RequiredLevel = 4;
    int levelEvents = 0;
    auto subscription = TheHero().LevelChanged.Connect([&](Hero&) { ++levelEvents; });
    // Levels 2, 3 and 4 cost 20, 30 and 40.
    EXPECT_EQ(TheHero().ReceiveBones(95.9), 95);
    EXPECT_EQ(TheHero().Level, 4);
    EXPECT_EQ(TheHero().LevelPoints, 3);
    // 95.9 is cut to 95; 20 + 30 + 40 = 90 of it pays for three levels and 5 stay with the hero.
    EXPECT_EQ(TheHero().Bones, 5);
    // Raised once for each level, not once for the payment.
    EXPECT_EQ(levelEvents, 3);
    EXPECT_EQ(TheHero().SkillLevels[SkillType::DoubleStrike], 1);
    EXPECT_EQ(TheHero().SkillLevels[SkillType::Fear], 1);
    EXPECT_FALSE(TheHero().OwnsSkill(SkillType::MouseTrap));
    EXPECT_EQ(World->CurrentReincarnationRecord->Level, 4);
    // The record keeps what was gained, the hero what is left.
    EXPECT_EQ(World->CurrentReincarnationRecord->Bones, 95);
}

TEST_F(HeroProgressionTest, BonesEffectRaisesTheGain) {
    GiveEffect(SpecialEffectCategory::BonesGained, 50);
    // 5 × 1.5 = 7.5 is cut to 7; rounding, upward or to even, would give 8.
    EXPECT_EQ(TheHero().ReceiveBones(5), 7);
}

TEST_F(HeroProgressionTest, TooFewBonesOrPointsChangeNothing) {
    Hero& hero = TheHero();
    // One counter serves three events, so a zero proves that none of them was raised.
    int raised = 0;
    auto a = hero.LevelChanged.Connect([&](Hero&) { ++raised; });
    auto b = hero.PowerLevelChanged.Connect([&](Hero&) { ++raised; });
    auto c = hero.BonesChanged.Connect([&](Hero&) { ++raised; });
    // One bone short of the 20 that level 2 costs.
    hero.Bones = 19;
    hero.UpgradeLevel(1);
    hero.UpgradePowerLevel(HeroPowerType::Strength);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(hero.Level, 1);
    EXPECT_EQ(hero.PowerLevels[HeroPowerType::Strength], 1);

    hero.LevelPoints = 1;
    hero.UpgradePowerLevel(HeroPowerType::Strength);
    EXPECT_EQ(hero.PowerLevels[HeroPowerType::Strength], 2);
    EXPECT_EQ(hero.LevelPoints, 0);
    // The upgrade refreshes the stats itself: weapon damage doubles with the second strength
    // level, without a call of CalculateAllStats here.
    EXPECT_EQ(hero.WeaponDamage, 20);
}

TEST_F(HeroProgressionTest, OrbGainsRoundHalvesToEvenAndAreAtLeastOne) {
    // 0.3 rounds to 0 and is raised to 1; 2.5 goes down and 3.5 goes up, both to the even
    // neighbour; a gain of 0 still yields 1.
    const std::pair<double, double> cases[] = {{0.3, 1}, {2.5, 2}, {3.5, 4}, {0, 1}};
    for (const auto& [orbs, gained] : cases) {
        // Emptied so that Orbs shows this gain alone.
        TheHero().Orbs = 0;
        EXPECT_EQ(TheHero().GainOrbs(orbs), gained) << orbs;
        EXPECT_EQ(TheHero().Orbs, gained);
    }
}

TEST_F(HeroProgressionTest, GemsGoIntoTheirCellAndAreRecorded) {
    GemEventArgs picked;
    auto subscription =
        TheHero().GemsPickedUp.Connect([&](Hero&, const GemEventArgs& args) { picked = args; });
    TheHero().GainGems(GemCategory::Yellow, GemQuality::Strongest, 2);
    // Gems is one flat array with ten qualities for a category: Yellow is row 2 and Strongest is
    // place 9, so the cell is 29.
    EXPECT_EQ(TheHero().Gems[2 * 10 + 9], 2);
    EXPECT_EQ(picked.Category, GemCategory::Yellow);
    EXPECT_EQ(picked.Quality, GemQuality::Strongest);
    EXPECT_EQ(picked.Amount, 2);
    EXPECT_EQ(World->CurrentReincarnationRecord->GemsFound[GemCategory::Yellow], 2);
    EXPECT_EQ(TheHero().GemBonuses[GemCategory::Yellow], 90);
}

TEST_F(HeroProgressionTest, ManaCosts) {
    Hero& hero = TheHero();
    EXPECT_EQ(hero.GetSkillManaCost(SkillType::Fear), 3);
    GiveEffect(SpecialEffectCategory::ManaCostsReduced, 90);
    // 0.3 rounds to 0 and is raised to 1.
    EXPECT_EQ(hero.GetSkillManaCost(SkillType::Fear), 1);
    BalanceTables::Definition(SkillType::Fear).ManaCost = 0;
    // A skill that costs nothing stays free; the minimum of 1 applies to skills that have a cost.
    EXPECT_EQ(hero.GetSkillManaCost(SkillType::Fear), 0);
    BalanceTables::Definition(SkillType::Fear).ManaCost = 3;
    hero.SpendSkillMana(SkillType::Fear);
    // The reduced cost of 1 is taken, not the 3 of the table: 20 − 1 = 19.
    EXPECT_EQ(hero.Mana, 19);
}

TEST_F(HeroProgressionTest, RingAddsLevelsOnlyToOwnedSkills) {
    Hero& hero = TheHero();
    hero.EquipItem(MakeItem(EquipSlot::Ring, {{.Category = EquipSlot::Ring, .Amount = 2}}));
    // The ring does not grant the skill: unowned it stays at level 0, and once awarded it has 1 +
    // 2 = 3.
    EXPECT_EQ(hero.GetSkillLevel(SkillType::Fear), 0);
    hero.AwardSkill(SkillType::Fear);
    EXPECT_EQ(hero.GetSkillLevel(SkillType::Fear), 3);
}

TEST_F(HeroProgressionTest, SpecialEffectsRaiseOneBonusValue) {
    Hero& hero = TheHero();
    auto& bonuses = BalanceTables::Stats().SkillBonusFunctions;
    for (const SkillType skill : {SkillType::Fear, SkillType::KidneyStab, SkillType::ShieldCharge}) {
        // The enum value is the index into the table. Both functions give 10 at skill level 1, so
        // a different value later comes from the equipment.
        bonuses[static_cast<std::size_t>(skill)] = {Linear(10), Linear(10)};
        hero.AwardSkill(skill);
    }
    EXPECT_EQ(hero.GetSkillBonus(SkillType::Fear)[1], 10);
    GiveEffect(SpecialEffectCategory::FearBonusChance, 50, EquipSlot::Amulet);
    GiveEffect(SpecialEffectCategory::KidneyStabOneShot, 0.2, EquipSlot::Boots);
    GiveEffect(SpecialEffectCategory::ShieldChargeDamageDecay, 50, EquipSlot::Belt);
    const SkillBonusValues fear = hero.GetSkillBonus(SkillType::Fear);
    EXPECT_EQ(fear[0], 10);
    // 10 raised by 50 %. The effect touches the second value and leaves the first at 10.
    EXPECT_EQ(fear[1], 15);
    // The one-shot chance is added as it stands.
    EXPECT_DOUBLE_EQ(hero.GetSkillBonus(SkillType::KidneyStab)[1], 12);
    // A decay is lowered.
    EXPECT_EQ(hero.GetSkillBonus(SkillType::ShieldCharge)[1], 5);
}

TEST_F(HeroProgressionTest, SkeletonLimitGrowsWithTheEffect) {
    SkillDefinition skeletons;
    skeletons.SkillType = SkillType::SkeletonWarrior;
    skeletons.MaxSimultaneous = 3;
    SkillDefinition curse;
    curse.SkillType = SkillType::Curse;
    curse.MaxSimultaneous = 3;
    GiveEffect(SpecialEffectCategory::MaxSkeletonLimit, 1.5);
    // The raised limit of 4.5 comes out as 5, so the half goes up here, where the rounding of
    // GainOrbs would give 4.
    EXPECT_EQ(TheHero().GetMaxSimultaneous(skeletons), 5);
    // The same base limit of 3, but Curse is no skeleton skill and the effect passes it by.
    EXPECT_EQ(TheHero().GetMaxSimultaneous(curse), 3);
}

TEST_F(HeroProgressionTest, SkillStartsOnlyWhenItsConditionsHold) {
    Hero& hero = TheHero();
    for (const SkillType skill : {SkillType::SoulLeech, SkillType::ShieldCharge, SkillType::Fear}) {
        hero.AwardSkill(skill);
    }
    EXPECT_FALSE(hero.CanPerformSkill(SkillType::Fear)) << "before the quest";
    // Only the state changes between the refusal above and the success below, so the state alone
    // was the hindrance.
    hero.State = CharacterState::Idle;
    EXPECT_TRUE(hero.CanPerformSkill(SkillType::Fear));
    EXPECT_FALSE(hero.CanPerformSkill(SkillType::MouseTrap)) << "not owned";

    EXPECT_FALSE(hero.CanPerformSkill(SkillType::ShieldCharge));
    hero.EquipItem(MakeItem(EquipSlot::Shield));
    EXPECT_TRUE(hero.CanPerformSkill(SkillType::ShieldCharge));

    hero.Health = 39;
    EXPECT_FALSE(hero.CanPerformSkill(SkillType::SoulLeech));
    // The limit itself is enough: 40 of the 100 maximum passes where 39 failed.
    hero.Health = 40;
    EXPECT_TRUE(hero.CanPerformSkill(SkillType::SoulLeech));

    hero.SkillCoolDowns[SkillType::Fear] = 0.1;
    EXPECT_FALSE(hero.CanPerformSkill(SkillType::Fear));
    // Each hindrance is taken away before the next is set, so that each refusal has a single
    // cause.
    hero.SkillCoolDowns[SkillType::Fear] = 0;
    hero.Mana = 2;
    EXPECT_FALSE(hero.CanPerformSkill(SkillType::Fear));
    hero.Mana = 20;
    hero.IsChanneling = true;
    EXPECT_FALSE(hero.CanPerformSkill(SkillType::Fear));
}

TEST_F(HeroProgressionTest, SkillThatNeedsAnOpponentWaitsForOneInRange) {
    Hero& hero = TheHero();
    hero.State = CharacterState::Idle;
    hero.AwardSkill(SkillType::Fear);
    BalanceTables::Definition(SkillType::Fear).RequiresOpponent = true;
    BalanceTables::Definition(SkillType::Fear).Range = 2;
    EXPECT_FALSE(hero.CanPerformSkill(SkillType::Fear));
    Hero other;
    // The hero stands at 0 and touching takes up 1.4 of the distance. 3.4 − 1.4 = 2 just equals
    // the range, while 3.5 leaves 2.1.
    other.TransformedPosition = 3.4F;
    hero.InFrontOpponent = &other;
    // A gap of 2 is within reach, a gap of 2.1 is not.
    EXPECT_TRUE(hero.CanPerformSkill(SkillType::Fear));
    other.TransformedPosition = 3.5F;
    EXPECT_FALSE(hero.CanPerformSkill(SkillType::Fear));
}

TEST_F(HeroProgressionTest, ActivationStartsTimersAndLevelsUpAtMostOnce) {
    Hero& hero = TheHero();
    BalanceTables::Definition(SkillType::Fear).BaseActiveTime = 2;
    BalanceTables::Stats().SkillActiveTimeBonusFunctions = PerRodent(Constant(0.5));
    BalanceTables::Stats().SkillCooldownReductionBonusFunctions = PerRodent(Constant(0.25));
    hero.CalculateAllStats();
    hero.AwardSkill(SkillType::Fear);
    // Stealth on and the combat timer at 0 let the change show: activation ends the first and puts
    // the second back to 10.
    hero.IsStealthed = true;
    hero.InCombatTimer = 0;
    // The activation makes this 25. A level costs 10 uses here, so 25 would pay for two, yet one
    // is taken and 15 remain. The second activation makes 16 and leaves 6.
    hero.SkillUses[SkillType::Fear] = 24;
    std::vector<SkillType> started;
    auto subscription = hero.SkillActiveTimeStarted.Connect(
        [&](Hero&, const SkillTypeEventArgs& args) { started.push_back(args.SkillType); });

    hero.ActivateSkill(SkillType::Fear);
    // 2 × (1 + 0.5) = 3.
    EXPECT_EQ(hero.SkillActiveTime[SkillType::Fear], 3);
    EXPECT_EQ(hero.SkillCoolDowns[SkillType::Fear], 3);
    EXPECT_EQ(hero.SkillLevels[SkillType::Fear], 2);
    EXPECT_EQ(hero.SkillUses[SkillType::Fear], 15);
    EXPECT_FALSE(hero.IsStealthed);
    EXPECT_EQ(hero.InCombatTimer, 10);
    // The cooldown of 3 is still running, and MouseTrap below is not even owned. ActivateSkill
    // does not apply the conditions of CanPerformSkill, so the caller has to ask first.
    hero.ActivateSkill(SkillType::Fear);
    EXPECT_EQ(hero.SkillLevels[SkillType::Fear], 3);
    EXPECT_EQ(hero.SkillUses[SkillType::Fear], 6);

    // A skill without active time is still announced.
    hero.ActivateSkill(SkillType::MouseTrap);
    EXPECT_EQ(hero.SkillActiveTime[SkillType::MouseTrap], 0);
    EXPECT_EQ(started, (std::vector<SkillType>{SkillType::Fear, SkillType::Fear, SkillType::MouseTrap}));

    // Ends the use at once, although active time is left.
    hero.CancelSkill(SkillType::Fear);
    EXPECT_FALSE(hero.IsSkillInUse(SkillType::Fear));
}

TEST_F(HeroProgressionTest, AbortingSkillsEndsStealthAndChannellingSilently) {
    Hero& hero = TheHero();
    hero.SkillCoolDowns[SkillType::Fear] = 3;
    hero.SkillActiveTime[SkillType::NaturesGuise] = 3;
    hero.IsStealthed = true;
    hero.IsChanneling = true;
    int raised = 0;
    auto subscription =
        hero.SkillActiveTimeEnded.Connect([&](Hero&, const SkillTypeEventArgs&) { ++raised; });
    // Aborting clears cooldowns and active times directly. Unlike a timer that runs out in Update,
    // it raises no SkillActiveTimeEnded, so a listener cannot count on that event to notice the
    // end.
    hero.AbortAllSkills();
    EXPECT_EQ(hero.SkillCoolDowns[SkillType::Fear], 0);
    EXPECT_FALSE(hero.IsSkillInUse(SkillType::NaturesGuise));
    EXPECT_FALSE(hero.IsStealthed);
    EXPECT_FALSE(hero.IsChanneling);
    EXPECT_EQ(raised, 0);
}

TEST_F(HeroProgressionTest, QuestMoments) {
    Hero& hero = TheHero();
    // Starts as a state the hero does not take here, so an event that was not raised would show.
    CharacterState seen = CharacterState::Dead;
    auto subscription = hero.QuestCompleted.Connect([&](Hero& sender) { seen = sender.State; });
    hero.State = CharacterState::Walking;
    // The event comes before the change of state: a handler still sees Walking, and CompletedQuest
    // is set afterwards.
    hero.CompleteQuest();
    EXPECT_EQ(seen, CharacterState::Walking);
    EXPECT_EQ(hero.State, CharacterState::CompletedQuest);

    hero.Health = 150;
    hero.Mana = 5;
    hero.ResetHealth();
    hero.ResetMana();
    // Health above the maximum of 100 is left alone, while mana is filled from 5 up to 20.
    EXPECT_EQ(hero.Health, 150);
    EXPECT_EQ(hero.Mana, 20);
}

} // namespace
} // namespace Brindlemoor::Simulation::Testing
