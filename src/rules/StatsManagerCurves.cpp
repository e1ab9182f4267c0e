// The stat curves: hero, item and crafting curves, enemy curves, skill strengths and the orb reward.

#include "rules/StatsManager.h"

#include "simulation/stats/ConstantFunction.h"
#include "simulation/stats/PiecewiseFunction.h"
#include "simulation/stats/PolynomialFunction.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

using StatFunction = StatsManager::StatFunction;
using StatFunctionList = StatsManager::StatFunctionList;
using SM = StatsManager;

// The factors are a flat list of pairs, coefficient first and exponent second: {3, 0, 2, 1} stands
// for 3 + 2 × level, which is 7 at level 2. An odd number of entries would break the pairing. A
// limit left out stays empty and does not bound the curve on that side.
std::shared_ptr<PolynomialFunction> Polynomial(std::initializer_list<double> factors,
                                               std::optional<double> maxValue = std::nullopt,
                                               std::optional<double> minValue = std::nullopt) {
    auto curve = std::make_shared<PolynomialFunction>(factors);
    curve->MaxValue = maxValue;
    curve->MinValue = minValue;
    return curve;
}

// v × level.
StatFunction Times(double v) {
    // Times(10) gives 10 at level 1 and 500 at level 50.
    return Polynomial({v, 1});
}

// a + b × level, with an optional upper limit.
StatFunction Line(double a, double b, std::optional<double> maxValue = std::nullopt) {
    // The value at level 1 is a + b, not a. Line(-50, 50) therefore starts at 0 and reaches 450 at
    // level 10.
    return Polynomial({a, 0, b, 1}, maxValue);
}

// a + b × level, never below the lower limit.
StatFunction LineDownTo(double a, double b, double minValue) {
    // Meant for a negative b. LineDownTo(75.1, -0.1, 10) gives 75 at level 1, loses 0.1 a level
    // and rests at 10 from level 651 on.
    return Polynomial({a, 0, b, 1}, std::nullopt, minValue);
}

// Uses a ConstantFunction, not a polynomial of degree zero. The two are not interchangeable: see
// PolyConstant for the kind that a percentage raises.
StatFunction Constant(double value) {
    return std::make_shared<ConstantFunction>(value);
}

// A constant that a percentage does raise.
StatFunction PolyConstant(double value) {
    // The exponent 0 makes the level drop out, while the curve remains a polynomial.
    return Polynomial({value, 0});
}

// firstLevelValue at level 1 and valuePer more a level.
StatFunction MakeItemFunction(double firstLevelValue, double valuePer) {
    // One step is taken off the constant term because levels count from 1. MakeItemFunction(1,
    // 0.25) has the constant 0.75, so it gives 1 at level 1 and 2 at level 5.
    return Polynomial({firstLevelValue - valuePer, 0, valuePer, 1});
}

// The slope is the whole cap divided by the levels, not the distance left from the first value, so
// a curve that starts high meets its cap early. With first 5, cap 500 and 100 levels the slope is
// 5 and the cap is met at level 100; with first 50 it is met at level 91. levelsToReachCap must
// not be 0.
StatFunction MakeItemFunctionWithCap(double firstLevelValue, double maxValue, double levelsToReachCap) {
    const double slope = maxValue / levelsToReachCap;
    return Polynomial({firstLevelValue - slope, 0, slope, 1}, maxValue);
}

// Skills grow by the same forms as items.
StatFunction MakeSkillFunction(double firstLevelValue, double valuePer) {
    return MakeItemFunction(firstLevelValue, valuePer);
}

// The early cap shows more in skills, whose first values are large. With first 4 and cap 12 a
// third of the cap is there at level 1, so the curve goes flat after about two thirds of the
// levels.
StatFunction MakeSkillFunctionWithCap(double firstLevelValue, double maxValue, double levelsToReachCap) {
    return MakeItemFunctionWithCap(firstLevelValue, maxValue, levelsToReachCap);
}

// initial at level 1, rising evenly to max over the given levels and held there.
StatFunction Linear(double initial, double max, double levels) {
    // Here the slope covers only the distance from initial to max, unlike in
    // MakeItemFunctionWithCap. With initial 1, max 3 and 100 levels each level adds 0.02, so level
    // 51 gives 2. max must not lie below initial, since it is set as an upper limit and would hold
    // a falling line at max from the start. levels must not be 0.
    const double slope = (max - initial) / levels;
    return Polynomial({initial - slope, 0, slope, 1}, max);
}

// From 0 at level 1 to the fraction at the hero ceiling, held there.
StatFunction FractionOverHeroCeiling(double fraction) {
    // With a ceiling of 100 and a fraction of 1 the slope is 0.01, so level 2 gives 0.01 and level
    // 51 gives 0.5. The constant term of minus one slope is what makes level 1 come out at 0.
    const double slope = fraction / SM::HERO_LEVEL_CEILING;
    return Polynomial({0 - slope, 0, slope, 1}, fraction);
}

// The same curve for every rodent type; nothing changes a curve after start-up.
StatFunctionList EachRodent(const StatFunction& curve) {
    // The entries are copies of one shared pointer, so they all lead to a single curve object. To
    // give one rodent type its own curve, replace its entry; altering the curve through one entry
    // would alter it for all.
    return StatFunctionList(EnumCount<RodentType>(), curve);
}

// Adds six powers of the level with ever smaller factors, so the first term dominates at low
// levels and the higher powers are felt later. At level 1 every power is 1 and the sum is
// 1.1110101 × initialAmount + powerZero: for 5 and -1 that is about 4.56. Since initialAmount
// scales all terms but powerZero, doubling it doubles the rest of the curve at every level.
StatFunction CreateFlatEnemyStatsFunction(double initialAmount, double powerZero = 0) {
    const double a = initialAmount;
    return Polynomial({powerZero, 0, a, 1, a / 10, SM::ENEMY_SECOND_EXPONENT, a / 100,
                       SM::ENEMY_THIRD_EXPONENT, a / 1000, SM::ENEMY_FOURTH_EXPONENT, a / 100000,
                       SM::ENEMY_FIFTH_EXPONENT, a / 10000000, SM::ENEMY_SIXTH_EXPONENT});
}

// Places rows given with their key into a list indexed by that key, and checks every key has one.
template <class E> StatFunctionList Indexed(std::initializer_list<std::pair<E, StatFunction>> rows) {
    // Starts with one null pointer per enum value, so that a row nobody supplies can be told apart
    // afterwards. This relies on the values of E running from 0 without gaps. The order of the
    // rows is free, but of two rows with one key the later silently wins.
    StatFunctionList list(EnumCount<E>());
    for (const auto& [key, curve] : rows) {
        // at() throws for a key beyond the enum's count, where plain indexing would write outside
        // the list.
        list.at(static_cast<std::size_t>(ToUnderlying(key))) = curve;
    }
    // Finds a forgotten row while the table is being built, not when some later lookup meets a
    // null curve.
    for (const auto& curve : list) {
        if (!curve) {
            throw std::logic_error("StatsManager: a curve table misses a row");
        }
    }
    return list;
}

// Works as Indexed does, with a list of curves per key. An empty list is the sign of a missing
// row, so a key that needs no curve must still be given one. The number of curves in a row is not
// checked.
template <class E>
std::vector<StatFunctionList> IndexedArrays(std::initializer_list<std::pair<E, StatFunctionList>> rows) {
    std::vector<StatFunctionList> list(EnumCount<E>());
    for (const auto& [key, curves] : rows) {
        list.at(static_cast<std::size_t>(ToUnderlying(key))) = curves;
    }
    for (const auto& curves : list) {
        if (curves.empty()) {
            throw std::logic_error("StatsManager: a skill strength table misses a row");
        }
    }
    return list;
}

} // namespace

// The constant term makes the first two terms add up to initialAmount at level 1, and the higher
// powers then add a little: for 100 and 10 the result there is 101.1011. The last term is scaled
// by initialAmount and not by perLevelAmount, so the curve still rises slightly when
// perLevelAmount is 0.
StatsManager::StatFunction StatsManager::CreateEnemySkillFunction(double initialAmount,
                                                                  double perLevelAmount) {
    const double p = perLevelAmount;
    return Polynomial({initialAmount - p, 0, p, 1, p / 10, ENEMY_SECOND_EXPONENT, p / 100,
                       ENEMY_THIRD_EXPONENT, p / 10000, ENEMY_FOURTH_EXPONENT, initialAmount / 1000000,
                       ENEMY_FIFTH_EXPONENT});
}

// The five steps fill separate tables and none reads what another has built, so their order is
// free. A second call replaces the tables instead of adding to them.
void StatsManager::CreateStatFunctions() {
    CreateHeroStatFunctions();
    CreateItemStatFunctions();
    CreateEnemyStatFunctions();
    CreateSkillBonusFunctions();
    CreateEnemySkillBonusFunctions();
}

// Most hero lists hold one entry per RodentType and repeat the same curve. The lists written out
// by hand, for mana and its regeneration, depend on the order of that enum and do not pass through
// Indexed, so nothing here reports a wrong order or a missing entry when a rodent type is added.
void StatsManager::CreateHeroStatFunctions() {
    HeroWeaponDamageFunctions = EachRodent(Times(10));
    HeroSkillPowerFunctions = EachRodent(Times(10));
    HeroHealthFunctions = EachRodent(Line(0, 150));
    // Starts at 0.05 and not at 0, so even a hero of level 1 regenerates a little.
    HeroHealthRegenFunctions = EachRodent(Linear(0.05, MAX_HEALTH_REGEN, HERO_LEVEL_CEILING));
    // Mouse, Capybara, Porcupine, Beaver, Rat, Weasel.
    HeroManaFunctions = {Constant(100), Constant(100), Constant(50),
                         Constant(100), Constant(100), Constant(0)};
    const StatFunction manaRegen = Linear(0.05, MAX_MANA_REGEN, HERO_LEVEL_CEILING);
    // Four types share one rising curve. The third and the sixth stand apart with fixed rates,
    // matching their different mana pools in the list above; change the two lists together.
    HeroManaRegenFunctions = {manaRegen, manaRegen, Constant(0.5), manaRegen, manaRegen, Constant(0)};
    // Accuracy and defense both give 50 at level 1 and 25 more a level, so they keep pace with
    // each other at equal levels.
    HeroAttackAccuracyFunctions = EachRodent(Line(25, 25));
    HeroDefenseFunctions = EachRodent(Line(25, 25));
    HeroCHCFunctions = EachRodent(FractionOverHeroCeiling(1));
    // The offset is one step below the wanted start: 1.5 at level 1, then 1.75 at level 11.
    HeroCHDFunctions = EachRodent(Line(1.475, 0.025));
    // The rise is spread over MAX_DEXTERITY_ACTION_SPEED levels, whereas move speed below uses
    // HERO_LEVEL_CEILING, so the two can stop rising at different points.
    HeroAttacksPerSecondFunctions =
        EachRodent(Linear(INITIAL_ATTACKS_PER_SECOND, MAX_ATTACKS_PER_SECOND, MAX_DEXTERITY_ACTION_SPEED));
    HeroMoveSpeedFunctions = EachRodent(Linear(INITIAL_MOVE_SPEED, MAX_MOVE_SPEED, HERO_LEVEL_CEILING));
    // The first level costs 0, the second 50 and the tenth 450.
    HeroLevelUpgradeCostFunctions = EachRodent(Line(-50, 50));
    ReincarnationBonusFunctions = EachRodent(Times(1));
    ReincarnationCostFunctions = EachRodent(Times(0.25));
    SkillActiveTimeBonusFunctions = EachRodent(FractionOverHeroCeiling(MAX_SKILL_ACTIVE_TIME_BONUS));
    SkillCooldownReductionBonusFunctions = EachRodent(FractionOverHeroCeiling(MAX_COOLDOWN_REDUCTION));

    // Half a use per level, so odd levels give fractions: 0.5 at level 1, 1 at level 2 and 5 at
    // level 10, up to the maximum.
    SkillLevelCostFunctions =
        StatFunctionList(EnumCount<SkillType>(), Line(0, 0.5, MAX_SKILL_USES_FOR_UPGRADE));
    // Grows half as fast as the skill cost: four levels add one craft.
    CraftLevelCostFunctions =
        StatFunctionList(EnumCount<EquipSlot>(), Line(0, 0.25, MAX_ITEM_CRAFTS_FOR_UPGRADE));
    // The loop below appends, so without this a second call would leave two entries per slot.
    CraftMaterialCostFunctions.clear();
    for (std::size_t slot = 0; slot < EnumCount<EquipSlot>(); ++slot) {
        CraftMaterialCostFunctions.push_back(Constant(1));
    }
    // This list and the next three hold a single curve and are not indexed by slot or rodent type;
    // only index 0 exists.
    CraftMaterialAmountFunctions = {Constant(1)};
    BossCraftMaterialAmountFunctions = {Constant(2)};
    CraftMaterialChanceFunctions = {Constant(0.08)};
    BossCraftMaterialChanceFunctions = {Constant(0.25)};
}

// Fills three tables through Indexed, so a new enum value without a row here ends in a
// logic_error. Limits kept elsewhere as fractions are multiplied by 100, because these curves
// count in percent: a fraction of 0.5 becomes a cap of 50. Slot and secondary bonuses grow with
// the item level, while the special effects are constants and stay the same at every level.
void StatsManager::CreateItemStatFunctions() {
    constexpr double ceiling = ITEM_LEVEL_CEILING;
    // The highest speed as a percentage of the starting speed: from 1 to 3 attacks a second it
    // would be 300. Gloves and the secondary attack speed bonus share this cap, so a change
    // reaches both.
    constexpr double attackSpeedCap = MAX_ATTACKS_PER_SECOND / INITIAL_ATTACKS_PER_SECOND * 100;
    // The same ratio for move speed, shared by the boots and the secondary bonus. The first Fear
    // curve in CreateSkillBonusFunctions writes out the same expression and does not follow a
    // change made here.
    constexpr double moveSpeedCap = MAX_MOVE_SPEED / INITIAL_MOVE_SPEED * 100;

    using enum EquipSlot;
    // clang-format off
    ItemBonusFunctions = Indexed<EquipSlot>({
        {Weapon, MakeItemFunction(2, 2)},
        {Shield, MakeItemFunctionWithCap(1, MAX_BLOCK_CHANCE * 100, ceiling)},
        {Armor,  MakeItemFunction(1, 1)},
        {Ring,   MakeItemFunction(1, 0.25)},
        {Amulet, MakeItemFunction(2, 2)},
        {Helmet, MakeItemFunction(1, 1)},
        {Gloves, MakeItemFunctionWithCap(1, attackSpeedCap, ceiling)},
        {Belt,   MakeItemFunction(2, 2)},
        {Boots,  MakeItemFunctionWithCap(1, moveSpeedCap, ceiling)},
    });
    // clang-format on

    using S = SecondaryBonusCategory;
    // clang-format off
    ItemSecondaryBonusFunctions = Indexed<SecondaryBonusCategory>({
        {S::StrenghtBonus,            MakeItemFunction(1, 1)},
        {S::VitalityBonus,            MakeItemFunction(1, 1)},
        {S::DexterityBonus,           MakeItemFunction(1, 1)},
        {S::IntelligenceBonus,        MakeItemFunction(1, 1)},
        {S::SkillLevel,               MakeItemFunctionWithCap(1, MAX_SKILL_LEVEL_COST_REDUCTION * 100, ceiling)},
        {S::ItemLevel,                MakeItemFunctionWithCap(1, MAX_CRAFTING_LEVEL_COST_REDUCTION * 100, ceiling)},
        {S::HealthRegen,              MakeItemFunctionWithCap(1, 100, ceiling)},
        {S::SkillDamageBonus,         MakeItemFunction(2, 2)},
        {S::WeaponDamageBonus,        MakeItemFunction(2, 2)},
        {S::CriticalDamageMultiplier, MakeItemFunction(1, 1)},
        {S::HealthBonus,              MakeItemFunction(2, 2)},
        {S::AttackSpeed,              MakeItemFunctionWithCap(1, attackSpeedCap, ceiling)},
        {S::CriticalHitChance,        MakeItemFunctionWithCap(1, 250, ceiling)},
        {S::AttackAccuracy,           MakeItemFunction(1, 1)},
        {S::Defense,                  MakeItemFunction(1, 1)},
        {S::MoveSpeed,                MakeItemFunctionWithCap(1, moveSpeedCap, ceiling)},
        {S::SkillCooldownReduction,   MakeItemFunctionWithCap(1, MAX_COOLDOWN_REDUCTION * 100, ceiling)},
        {S::SkillActiveTime,          MakeItemFunctionWithCap(1, MAX_SKILL_ACTIVE_TIME_BONUS * 100, ceiling)},
        {S::CraftMaterialFindChance,  MakeItemFunctionWithCap(1, 250, ceiling)},
    });
    // clang-format on

    using enum SpecialEffectCategory;
    // clang-format off
    ItemSpecialEffectFunctions = Indexed<SpecialEffectCategory>({
        {DoubleStrikeHit, Constant(1)},          {FearBonusChance, Constant(50)},
        {MouseTrapDamage, Constant(100)},        {AssassinateDamage, Constant(100)},
        {ShieldChargeDamageDecay, Constant(2.5)}, {BehemothHealth, Constant(50)},
        {ShieldMasterBlock, Constant(100)},      {VengeanceDamage, Constant(100)},
        {SmashAOEDamage, Constant(25)},          {PrimalScreamDamage, Constant(50)},
        {QuillStormDamage, Constant(100)},       {ManaDrainsSlower, Constant(25)},
        {DoubleImageHealth, Constant(50)},       {MagicBeamDamage, Constant(100)},
        {StarShowerDamage, Constant(25)},        {ManaCostsReduced, Constant(25)},
        {SkeletonsAbsorb, Constant(2.5)},        {MaxSkeletonLimit, Constant(1)},
        {BloodPactHealth, Constant(25)},         {PlagueMaximumDamage, Constant(25)},
        {FireDamageDecay, Constant(2.5)},        {PlunderCountdown, Constant(25)},
        {KidneyStabOneShot, Constant(5)},        {AThousandCutsDamage, Constant(100)},
        {ReflectDamageThorns, Constant(25)},     {ExtraLife, Constant(1)},
        {Lifesteal, Constant(2.5)},              {BonesGained, Constant(5)},
        {OrbsGained, Constant(25)},              {HealthOnDefeatEnemy, Constant(0.5)},
        {HealthOnDefeatBoss, Constant(1)},       {BlockSneakyEnemies, Constant(1)},
        {DamagePenetratesProtectors, Constant(1)}, {DefeatedEnemiesNoRevive, Constant(1)},
        {EnemiesNoHeal, Constant(1)},            {PoisonResistance, Constant(10)},
        {EpicBossDamage, Constant(25)},          {EpicBossDamageReduction, Constant(5)},
        {BossDamage, Constant(25)},              {BossDamageReduction, Constant(5)},
        {TankyDamage, Constant(25)},             {TankyDamageReduction, Constant(5)},
        {ViciousDamage, Constant(25)},           {ViciousDamageReduction, Constant(5)},
        {SpeedsterDamage, Constant(25)},         {SpeedsterDamageReduction, Constant(5)},
        {HyperDamage, Constant(25)},             {HyperDamageReduction, Constant(5)},
        {HardenedDamage, Constant(25)},          {HardenedDamageReduction, Constant(5)},
        {AccurateDamage, Constant(25)},          {AccurateDamageReduction, Constant(5)},
        {DeerDamage, Constant(25)},              {DeerDamageReduction, Constant(5)},
        {CanineDamage, Constant(25)},            {CanineDamageReduction, Constant(5)},
        {ReptileDamage, Constant(25)},           {ReptileDamageReduction, Constant(5)},
        {BugDamage, Constant(25)},               {BugDamageReduction, Constant(5)},
        {BirdDamage, Constant(25)},              {BirdDamageReduction, Constant(5)},
        {FlyingDamage, Constant(25)},            {FlyingDamageReduction, Constant(5)},
        {SwineDamage, Constant(25)},             {SwineDamageReduction, Constant(5)},
        {RodentDamage, Constant(25)},            {RodentDamageReduction, Constant(5)},
        {IncreaseMaxMana, Constant(25)},         {RuneFindChance, Constant(10)},
        {FelineDamage, Constant(25)},            {FelineDamageReduction, Constant(5)},
        {VerminDamage, Constant(25)},            {VerminDamageReduction, Constant(5)},
        {HumanDamage, Constant(25)},             {HumanDamageReduction, Constant(5)},
        {DomesticatedDamage, Constant(25)},      {DomesticatedDamageReduction, Constant(5)},
        {WildDamage, Constant(25)},              {WildDamageReduction, Constant(5)},
        {InvertebrateDamage, Constant(25)},      {InvertebrateDamageReduction, Constant(5)},
    });
    // clang-format on
}

// Bosses use the same forms as ordinary enemies with larger factors, so for damage, accuracy,
// defense and bones the ratio between the two is the same at every level: 4 for damage, 3 for
// accuracy and defense, 5.5 for bones.
void StatsManager::CreateEnemyStatFunctions() {
    // The -1 lowers health by one point at every level. It matters only at the start: level 1
    // gives about 4.56 here and about 26.78 for a boss.
    EnemyHealthFunction = CreateFlatEnemyStatsFunction(5, -1);
    BossEnemyHealthFunction = CreateFlatEnemyStatsFunction(25, -1);
    EnemyDamageFunction = CreateFlatEnemyStatsFunction(1);
    BossEnemyDamageFunction = CreateFlatEnemyStatsFunction(4);
    EnemyAttackAccuracyFunction = CreateFlatEnemyStatsFunction(2.5);
    BossEnemyAttackAccuracyFunction = CreateFlatEnemyStatsFunction(7.5);
    EnemyDefenseFunction = CreateFlatEnemyStatsFunction(2.5);
    BossEnemyDefenseFunction = CreateFlatEnemyStatsFunction(7.5);
    EnemyBonesFunction = Times(4);
    BossEnemyBonesFunction = Times(22);
    // Ordinary enemies start a single-precision tenth slower and stop at three quarters of the most.
    EnemyAttacksPerSecondFunction = Linear(INITIAL_ATTACKS_PER_SECOND - static_cast<double>(0.1F),
                                           MAX_ATTACKS_PER_SECOND * 0.75, MAX_ENEMY_LEVEL_ACTION_SPEED);
    // Uses the same number of levels as the ordinary curve, so both kinds stop getting faster at
    // the same level, though at different speeds.
    BossEnemyAttacksPerSecondFunction =
        Linear(INITIAL_ATTACKS_PER_SECOND, MAX_ATTACKS_PER_SECOND, MAX_ENEMY_LEVEL_ACTION_SPEED);
    EnemyMoveSpeedFunction = Linear(INITIAL_MOVE_SPEED, MAX_MOVE_SPEED, MAX_ENEMY_LEVEL_ACTION_SPEED);
    // Both members lead to the same curve object.
    BossEnemyMoveSpeedFunction = EnemyMoveSpeedFunction;

    QuestRewardFunctions = {std::make_shared<PiecewiseFunction>(1, 1, LEVELS_PER_QUEST, 1)};
}

// Each row lists the curves of one skill, and a curve is known only by its place in the row, so
// swapping two of them changes the skill without any error. Falling curves stop at a floor:
// Plague's second starts at 75, loses 0.1 a level and stays at 25 from level 501 on.
void StatsManager::CreateSkillBonusFunctions() {
    constexpr double ceiling = SKILL_LEVEL_CEILING;
    // "first f, +p" and "first f, cap c" of the skill tables.
    const auto Plus = [](double first, double per) { return MakeSkillFunction(first, per); };
    // ceiling needs no capture because it is a constexpr local whose value alone is used. Binding
    // it to a reference inside the lambda would require one.
    const auto Cap = [](double first, double cap) { return MakeSkillFunctionWithCap(first, cap, ceiling); };

    using enum SkillType;
    // clang-format off
    SkillBonusFunctions = IndexedArrays<SkillType>({
        {DoubleStrike,    {Plus(75, 2.5)}},
        {Fear,            {Cap(50, MAX_MOVE_SPEED / INITIAL_MOVE_SPEED * 100), Cap(25, 95)}},
        {MouseTrap,       {Plus(50, 2.5), Constant(static_cast<double>(1.1F))}},
        {NaturesBlessing, {Cap(5, 500)}},
        {NaturesGuise,    {Constant(1)}},
        {Assassinate,     {Cap(4, 12), Plus(100, 2.5)}},
        {Inspire,         {Plus(2.5, 2.5), Plus(2.5, 2.5)}},
        {ShieldCharge,    {Plus(5, 0.5), LineDownTo(75.1, -0.1, 10)}},
        {ThickSkin,       {Cap(5, 75)}},
        {ShieldMaster,    {Cap(2.5, 500), Plus(40, 2.5)}},
        {Behemoth,        {Plus(5, 0.25), Cap(10, 25)}},
        {Vengeance,       {Plus(325, 5)}},
        {Smash,           {Plus(215, 5), Cap(75, 95), Plus(25, 0.5)}},
        {Rabies,          {Plus(100, 2), Plus(50, 2)}},
        {Rage,            {Cap(20, 500)}},
        {PrimalScream,    {Plus(20, 0.5)}},
        {Thorns,          {Plus(10, 0.1)}},
        {QuillStorm,      {Plus(200, 5), Constant(0)}},
        {MagicBolt,       {Plus(75, 1.25), Constant(8)}},
        {DoubleImage,     {Plus(50, 0.25)}},
        {MagicOrb,        {Constant(1)}},
        {MagicBeam,       {Plus(100, 5), LineDownTo(10.025, -0.025, 1)}},
        {Genius,          {Plus(20, 0.5)}},
        {StarShower,      {Plus(50, 2.5)}},
        {Curse,           {Plus(20, 1)}},
        {SkeletonWarrior, {Plus(20, 0.2), Cap(1, 3)}},
        {SoulLeech,       {Plus(200, 1), Constant(75), Constant(80)}},
        {SkeletonArcher,  {Plus(20, 0.2), Cap(1, 3)}},
        {BloodPact,       {Plus(100, 0.5)}},
        {Plague,          {Plus(25, 2.5), LineDownTo(75.1, -0.1, 25)}},
        {Parry,           {Plus(25, 1)}},
        {Fire,            {Plus(50, 1.25), Constant(8), LineDownTo(75.1, -0.1, 10)}},
        {Plunder,         {Plus(25, 1.25), Constant(10), PolyConstant(2)}},
        {DaringStance,    {Plus(5, 0.25), LineDownTo(75.05, -0.05, 25)}},
        {KidneyStab,      {Plus(125, 5), PolyConstant(1)}},
        {AThousandCuts,   {Cap(3, 20), Plus(200, 5)}},
    });
    // clang-format on
}

// As with the hero skills, the place of a curve in its row gives it its meaning. Many offsets sit
// one step below a round first value, such as 99.75 + 0.25 = 100. The capped lines go flat late:
// Reviver reaches 100 at level 641, Healer at level 721, and the second TankMode curve reaches 60
// at level 600.
void StatsManager::CreateEnemySkillBonusFunctions() {
    using enum EnemySkill;
    // clang-format off
    const auto table = IndexedArrays<EnemySkill>({
        {Charge,              {Line(99.75, 0.25)}},
        {RangedAttack,        {Line(49.9, 0.1), Constant(8)}},
        {ChangeSides,         {Constant(1)}},
        {TankMode,            {Constant(75), Line(0, 0.1, 60)}},
        {HeavyAttack,         {Line(150, 0.5), Line(49.925, 0.075, 95)}},
        {BuffedMode,          {Line(100, 0.125)}},
        {Reviver,             {Line(19.875, 0.125, 100)}},
        {PreciseAttack,       {Line(24.925, 0.075)}},
        {PoisonAttack,        {Line(24.5, 0.5), Constant(4)}},
        {RangedBomber,        {Line(400, 1), Constant(1)}},
        {Healer,              {Line(9.875, 0.125, 100)}},
        {PreciseAttackRanged, {Line(24.925, 0.075), Constant(-10)}},
        {PoisonAttackRanged,  {Line(24.5, 0.5), Constant(4), Constant(-10)}},
    });
    // clang-format on
    // Ordinary enemies and bosses draw on equal values.
    EnemySkillBonusFunctions = table;
    // Copies the lists but not the curves, which both tables go on sharing. To give bosses
    // different values, put new curves into this table and leave the shared objects alone.
    BossSkillBonusFunctions = table;
}

} // namespace Brindlemoor::Managers
