// The hero's attack roll, the damage it takes, its regeneration and the state changes it accepts.

#include "HeroTestSupport.h"

#include "simulation/characters/Construct.h"
#include "simulation/characters/Enemy.h"
#include "simulation/skills/SkillEffect.h"

#include <cmath>

namespace Brindlemoor::Simulation::Testing {
namespace {

// Sets a foe against the fixture's hero, with health high enough to outlast the blows struck here,
// so that its health shows the exact damage dealt. The hero starts with 100 health and 10 weapon
// damage, and the expected numbers build on these.
class HeroCombatTest : public HeroFixture {
protected:
    HeroCombatTest() : Foe(std::make_shared<Enemy>(*World)) {
        Foe->MaxHealth = 1000;
        Foe->Health = 1000;
        Foe->Defense = 10;
    }

    // The next draw of the game's source after reseeding it.
    static std::vector<double> Draws(int count) {
        // Installing the factory and calling Initialize starts the sequence of seed 77 afresh. The
        // values are read ahead here, so a test can work out what the game will do with the same
        // ones.
        CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(77); });
        Managers::RandomManager::Instance().Initialize();
        std::vector<double> draws;
        for (int i = 0; i < count; ++i) {
            draws.push_back(Extensions::Rnd().NextDouble());
        }
        // The loop has used up the first values, so the sequence is started again for the game to
        // begin at draws[0]. Call Draws right before the action under test, since a draw in
        // between shifts the sequence.
        CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(77); });
        Managers::RandomManager::Instance().Initialize();
        return draws;
    }

    std::shared_ptr<Enemy> Foe;
};

TEST_F(HeroCombatTest, HopelessAttackMissesUnlessGuaranteedAndAlwaysTakesTheHitDraw) {
    // With this defence the chance to hit is next to nothing, so the plain attack misses. It stays
    // in place below, where only the guarantee can explain the hit.
    Foe->Defense = 1e12;
    EXPECT_EQ(TheHero().GetAttackResult(Foe.get(), false, 1, 1, 1).AttackResult, AttackResult::Missed);

    // Without a critical chance a guaranteed hit draws the hit, the critical roll and the factor.
    BalanceTables::Stats().HeroCHCFunctions = PerRodent(Constant(0));
    // Hero stats are computed values, so a changed balance function takes effect only after a new
    // calculation.
    TheHero().CalculateAllStats();
    const auto draws = Draws(4);
    const Attack attack = TheHero().GetAttackResult(Foe.get(), true, 1, 1, 1);
    EXPECT_EQ(attack.AttackResult, AttackResult::Hit);
    // draws[2] spreads the damage between 75 % and 125 %: a draw of 0.6 would give 10 × 1.05 =
    // 10.5, rounded up to 11.
    EXPECT_EQ(attack.Damage, std::max(1.0, std::ceil(10 * (0.75 + 0.5 * draws[2]))));
    // The next draw is the fourth, so the attack took exactly three, the hit draw among them
    // although the outcome was certain.
    EXPECT_EQ(Extensions::Rnd().NextDouble(), draws[3]);
}

TEST_F(HeroCombatTest, CriticalHitMultipliesAndEveryHitDealsAtLeastOne) {
    auto& stats = BalanceTables::Stats();
    stats.HeroWeaponDamageFunctions = PerRodent(Linear(7));
    // A chance of 1 makes the hit critical whatever is drawn; the 0 further down rules that out.
    stats.HeroCHCFunctions = PerRodent(Constant(1));
    TheHero().CalculateAllStats();
    const Attack critical = TheHero().GetAttackResult(Foe.get(), true, 1, 1, 1);
    EXPECT_EQ(critical.AttackResult, AttackResult::CriticalHit);
    EXPECT_EQ(critical.Damage, 11);

    stats.HeroCHCFunctions = PerRodent(Constant(0));
    TheHero().CalculateAllStats();
    const Attack feeble = TheHero().GetAttackResult(Foe.get(), true, 1, 1, 0.01);
    EXPECT_EQ(feeble.AttackResult, AttackResult::Hit);
    // 7 × 0.01 × at most 1.25 stays under 0.09, yet the hit still deals 1.
    EXPECT_EQ(feeble.Damage, 1);
    EXPECT_EQ(feeble.Attacker(), &TheHero());
    EXPECT_EQ(feeble.Attackee(), Foe.get());
}

TEST_F(HeroCombatTest, DamageReductionsAreCappedAtNinetyPercent) {
    GiveEffect(SpecialEffectCategory::EpicBossDamageReduction, 50, EquipSlot::Amulet);
    GiveEffect(SpecialEffectCategory::TankyDamageReduction, 30, EquipSlot::Ring);
    GiveEffect(SpecialEffectCategory::CanineDamageReduction, 30, EquipSlot::Boots);
    Foe->IsSuperBoss = true;
    Foe->IsBoss = true;
    Foe->Category = EnemyCategory::Tanky;
    // Two flags at once: the canine reduction has to test its own bit, not compare the whole
    // value.
    Foe->EnemySpecial = EnemySpecial::Canine | EnemySpecial::Wild;
    // The three shares are added, 50 + 30 + 30 = 110 %, and cut to 90 %, which leaves 50 × 0.1 =
    // 5. Applied one after another they would leave 50 × 0.5 × 0.7 × 0.7, about 12.
    EXPECT_EQ(TheHero().TakeDamage(Foe.get(), 50, false, false), 5);
    EXPECT_EQ(TheHero().Health, 95);
    EXPECT_EQ(World->CurrentReincarnationRecord->DamageReceived, 5);

    // A plain boss gets the boss reduction, not the epic one; an enemy of another kind gets neither.
    Foe->IsSuperBoss = false;
    Foe->Category = EnemyCategory::Hyper;
    Foe->EnemySpecial = EnemySpecial::None;
    // IsBoss is still set, but the hero wears only the epic reduction, so the full 10 goes
    // through.
    EXPECT_EQ(TheHero().TakeDamage(Foe.get(), 10, false, false), 10);
}

TEST_F(HeroCombatTest, SkeletonsAndPoisonResistanceReduceDamage) {
    GiveEffect(SpecialEffectCategory::SkeletonsAbsorb, 20, EquipSlot::Amulet);
    GiveEffect(SpecialEffectCategory::PoisonResistance, 50, EquipSlot::Ring);
    EXPECT_EQ(TheHero().TakeDamage(Foe.get(), 10, false, false), 10);
    // The last argument marks the damage as poison; the same blow without it, above, was not
    // lowered by the resistance.
    EXPECT_EQ(TheHero().TakeDamage(Foe.get(), 10, false, true), 5);

    SkillDefinition skeletons;
    skeletons.SkillType = SkillType::SkeletonWarrior;
    auto effect = std::make_shared<SkillEffect>(*World, TheHero());
    effect->SkillDefinition = &skeletons;
    // Put straight into the live list, so it counts at once without a step of the world.
    World->SkillEffects.push_back(effect);
    EXPECT_EQ(TheHero().TakeDamage(Foe.get(), 10, false, false), 8);
    // The shares add up to 20 + 50 = 70 % and leave 3; one after the other they would leave 4.
    EXPECT_EQ(TheHero().TakeDamage(Foe.get(), 10, false, true), 3);
    // The effect points at the local definition, so it leaves the world before that goes out of
    // scope.
    World->SkillEffects.clear();
}

TEST_F(HeroCombatTest, ThornsReflectRoundedShares) {
    BalanceTables::SetSkillBonus(SkillType::Thorns, {10});
    TheHero().SkillLevels[SkillType::Thorns] = 1;
    // Remaining active time is what puts a skill in use. The hero is not updated here, so it stays
    // at 5 for all three blows.
    TheHero().SkillActiveTime[SkillType::Thorns] = 5;
    TheHero().TakeDamage(Foe.get(), 4, false, false);
    // 10 % of 4 is 0.4 and rounds to nothing; 10 % of 40, below, takes 4.
    EXPECT_EQ(Foe->Health, 1000);
    TheHero().TakeDamage(Foe.get(), 40, false, false);
    EXPECT_EQ(Foe->Health, 996);
    // Damage without an attacker is reflected on nobody.
    TheHero().TakeDamage(nullptr, 40, false, true);
    EXPECT_EQ(Foe->Health, 996);
}

TEST_F(HeroCombatTest, ExtraLivesRestoreTheHeroUntilTheyAreUsedUp) {
    GiveEffect(SpecialEffectCategory::ExtraLife, 2);
    int used = 0;
    auto subscription = TheHero().ExtraLifeUsed.Connect([&](Hero&) { ++used; });
    for (int blow = 1; blow <= 2; ++blow) {
        TheHero().TakeDamage(Foe.get(), 500, false, false);
        // A blow of 500 is five times the hero's health but costs one life, and its surplus does
        // not carry over to the restored health.
        EXPECT_EQ(TheHero().Health, TheHero().MaxHealth);
        EXPECT_EQ(used, blow);
    }
    TheHero().TakeDamage(Foe.get(), 500, false, false);
    // With no life left the health stops at 0 instead of going to −400.
    EXPECT_EQ(TheHero().Health, 0);
    EXPECT_EQ(TheHero().LivesUsed, 2);
}

// An image that died this step stays in the live list until the next one; it must not act.
TEST_F(HeroCombatTest, DeadDoubleImageNeitherSoaksNorAddsToTheBlow) {
    SkillDefinition definition;
    definition.SkillType = SkillType::DoubleImage;
    auto image = std::make_shared<Construct>(*World);
    auto effect = std::make_shared<SkillEffect>(*World, TheHero());
    effect->SkillDefinition = &definition;
    effect->Battler = image.get();
    World->SkillEffects.push_back(effect);

    // No soaked amount is negative, so −1 stands for an event that did not come.
    double soaked = -1;
    auto subscription = TheHero().DamageTaken.Connect([&](Battler&, const DamageEventArgs& args) {
        if (args.WasBlocked) {
            soaked = args.DamageTaken;
        }
    });
    image->Health = 15;
    // The image soaks its 15 health and the hero takes the other 25. The soaked part is announced
    // through the hero's own DamageTaken, marked WasBlocked.
    EXPECT_EQ(TheHero().TakeDamage(Foe.get(), 40, false, false), 25);
    EXPECT_EQ(soaked, 15);

    // A killed image can be left with negative health. Soaking with it would give 40 − (−20) = 60
    // and hurt the hero more than the blow itself.
    image->Health = -20;
    effect->IsDead = true;
    soaked = -1;
    EXPECT_EQ(TheHero().TakeDamage(Foe.get(), 40, false, false), 40);
    EXPECT_EQ(soaked, -1);
    World->SkillEffects.clear();
}

TEST_F(HeroCombatTest, LifestealAndDefeatsHealUpToTheMaximum) {
    GiveEffect(SpecialEffectCategory::Lifesteal, 50, EquipSlot::Ring);
    GiveEffect(SpecialEffectCategory::HealthOnDefeatBoss, 10, EquipSlot::Boots);
    GiveEffect(SpecialEffectCategory::HealthOnDefeatEnemy, 5, EquipSlot::Amulet);
    std::vector<double> healed;
    auto subscription = TheHero().HealthGained.Connect(
        [&](Battler&, const DamageEventArgs& args) { healed.push_back(args.DamageTaken); });

    TheHero().Health = 50;
    // Built by hand with a result and a damage, so no draw decides the numbers.
    Attack attack(&TheHero(), Foe.get());
    attack.AttackResult = AttackResult::Hit;
    attack.Damage = 20;
    TheHero().PerformAttack(attack);
    EXPECT_EQ(Foe->Health, 980);
    // 50 % of the 20 dealt heals 10.
    EXPECT_EQ(TheHero().Health, 60);

    Foe->IsBoss = true;
    for (int defeat = 0; defeat < 3; ++defeat) {
        // A boss pays both shares, 10 + 5 = 15. Health goes from 60 to 75, 90 and 100, and the
        // last event reports the 10 really gained.
        TheHero().DefeatEnemy(*Foe);
    }
    EXPECT_EQ(TheHero().Health, 100);
    EXPECT_EQ(healed, (std::vector<double>{10, 15, 15, 10}));
}

TEST_F(HeroCombatTest, StrongerOpponentRaisesTheZone) {
    Foe->Level = 7;
    TheHero().InFrontOpponent = Foe.get();
    TheHero().OnInFrontOpponentChanged();
    EXPECT_EQ(TheHero().Zone, 7);
    EXPECT_EQ(World->CurrentReincarnationRecord->Zone, 7);
    Foe->Level = 3;
    TheHero().OnInFrontOpponentChanged();
    // The zone follows a higher level up but not a lower one down.
    EXPECT_EQ(TheHero().Zone, 7);
}

TEST_F(HeroCombatTest, RegenerationDependsOnCombat) {
    Hero& hero = TheHero();
    // 1 % regeneration out of combat: 0.01 × 25 / 10 = 2.5 % of the maximum a second.
    hero.InCombatTimer = 0;
    hero.Health = 50;
    hero.Update(1);
    EXPECT_DOUBLE_EQ(hero.Health, 52.5);
    hero.InCombatTimer = 10;
    hero.Update(1);
    // In combat the gain falls to a twenty-fifth, 0.1 % of the maximum a second: 52.5 + 0.1.
    EXPECT_NEAR(hero.Health, 52.6, 1e-9);

    // Never more than 10 % a second.
    BalanceTables::Stats().HeroHealthRegenFunctions = PerRodent(Constant(0.1));
    hero.CalculateAllStats();
    hero.InCombatTimer = 0;
    hero.Health = 10;
    hero.Update(1);
    // 0.1 × 25 / 10 would be 25 %, so the cap applies and the second adds 10.
    EXPECT_DOUBLE_EQ(hero.Health, 20);

    hero.Health = 0.7;
    hero.Update(0.01F);
    // Health under 1 counts as none. This short step regenerates at most 0.1, too little to lift
    // 0.7 to a whole point.
    EXPECT_EQ(hero.Health, 0);
}

TEST_F(HeroCombatTest, PorcupineFillsManaByAttackingAndLosesItWhenIdle) {
    Hero& hero = TheHero();
    hero.RodentType = RodentType::Porcupine;
    hero.CalculateAllStats();
    hero.Mana = 10;
    Attack attack(&hero, Foe.get());
    hero.PerformAttack(attack);
    // The attack gives 4 mana, even with its result and damage left at their defaults.
    EXPECT_EQ(hero.Mana, 14);

    hero.InCombatTimer = 10;
    hero.Update(4);
    // InCombatTimer counts down: 10 − 4 leaves 6, so the loss has not begun. One more second
    // brings it to 5, where it does.
    EXPECT_EQ(hero.Mana, 14);
    // From 5 seconds after the last blow, 5 mana a second.
    hero.Update(1);
    EXPECT_NEAR(hero.Mana, 9, 1e-6);
    hero.Update(10);
    // Ten seconds would take 50; mana stops at 0.
    EXPECT_EQ(hero.Mana, 0);
}

TEST_F(HeroCombatTest, SkillTimersRunDownAndEndTheirSkills) {
    Hero& hero = TheHero();
    hero.SkillCoolDowns[SkillType::Fear] = 1;
    hero.SkillActiveTime[SkillType::Rage] = 0.5;
    std::vector<SkillType> ended;
    auto subscription = hero.SkillActiveTimeEnded.Connect(
        [&](Hero&, const SkillTypeEventArgs& args) { ended.push_back(args.SkillType); });
    hero.Update(0.75F);
    EXPECT_DOUBLE_EQ(hero.SkillCoolDowns[SkillType::Fear], 0.25);
    // 0.5 − 0.75 is held at 0, and reaching 0 raises the event.
    EXPECT_EQ(hero.SkillActiveTime[SkillType::Rage], 0);
    EXPECT_EQ(ended, std::vector<SkillType>{SkillType::Rage});
    hero.Update(0.75F);
    EXPECT_EQ(hero.SkillCoolDowns[SkillType::Fear], 0);
    // A timer already at 0 does not report again, and the end of the Fear cooldown raises nothing
    // here.
    EXPECT_EQ(ended.size(), 1U);
}

TEST_F(HeroCombatTest, StateTransitions) {
    using enum CharacterState;
    struct Case {
        CharacterState From;
        CharacterState To;
        bool Allowed;
    };
    // The pairs sit on both sides of the rules: a Hurt hero may become Idle or Stunned but may not
    // begin a skill, and ExitMazePlane leads on to EnterMazePlane but not to Idle.
    const Case cases[] = {
        {Dead, Idle, false},
        {Dead, PreQuest, false},
        {CompletedQuest, PreQuest, true},
        {CompletedQuest, Idle, false},
        {Attacking, CompletedQuest, true},
        {ExitMazePlane, EnterMazePlane, true},
        {ExitMazePlane, Idle, false},
        {Walking, EnterMazePlane, false},
        {Charging, PickingUp, true},
        {Attacking, PickingUp, false},
        {Idle, DoingSkill, true},
        {Hurt, DoingSkill, false},
        {Idle, StopChanneling, true},
        {Charging, StopChanneling, false},
        {StopChanneling, ExitMazePlane, true},
        {Hurt, ExitMazePlane, false},
        {Hurt, Idle, true},
        {Hurt, Stunned, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TheHero().IsStateTransitionAllowed(c.From, c.To), c.Allowed)
            << EnumName(c.From) << " to " << EnumName(c.To);
    }
    TheHero().State = Idle;
    TheHero().IsChanneling = true;
    // The table allows Idle to DoingSkill, so channelling alone makes the difference: the answer
    // depends on the hero as well as on the pair.
    EXPECT_FALSE(TheHero().IsStateTransitionAllowed(Idle, DoingSkill));
}

TEST_F(HeroCombatTest, ChargingOrHiddenHeroWalksThroughWhatStandsInFront) {
    Hero& hero = TheHero();
    hero.InFront = Foe.get();
    hero.WalkingDirection = 1;
    hero.TransformedPosition = 10;
    Foe->TransformedPosition = 11;
    EXPECT_EQ(hero.GetWalkingBlocker(10.5F), Foe.get());
    hero.State = CharacterState::Charging;
    EXPECT_EQ(hero.GetWalkingBlocker(10.5F), nullptr);
    // Back to Walking first, so that the next null can come only from the stealth.
    hero.State = CharacterState::Walking;
    hero.IsStealthed = true;
    EXPECT_EQ(hero.GetWalkingBlocker(10.5F), nullptr);
}

} // namespace
} // namespace Brindlemoor::Simulation::Testing
