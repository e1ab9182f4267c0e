/*
 * Defines the model's enumerations in two halves that have to be changed together: the enum
 * classes with explicit numbers, and one EnumInfo specialization for each, which pairs its values
 * with their names as text. A value added above without an entry below still compiles but has no
 * name in the table. Most of the enums number exclusive choices from 0 upward, while EnemySpecial,
 * TimeOfDay and MazeDirection use single bits and mark their tables with IsFlags. The numbers are
 * written out, so moving a line does not change a value.
 */
#pragma once
// The enumerations shared by the whole model, each with its names and values.

#include "support/EnumInfo.h"

#include <array>

namespace Brindlemoor::Simulation {

// The numbers run from 0 to 5 without a gap, and none of them means "no rodent": a
// zero-initialized RodentType is a Mouse. Code that needs an unset type has to express that
// outside the enum.
enum class RodentType : int {
    Mouse = 0,
    Capybara = 1,
    Porcupine = 2,
    Beaver = 3,
    Rat = 4,
    Weasel = 5,
};

// Exclusive states numbered 0 to 19, not bits, so a character state cannot hold two of them at
// once. The numbers do not follow the course of play: Dead is 6 and Reviving 18, Charging is 12
// and StopCharging 14 with Spawning between them. Compare states by name rather than with < or >.
enum class CharacterState : int {
    PreQuest = 0,
    Walking = 1,
    Idle = 2,
    PickingUp = 3,
    CompletedQuest = 4,
    DoingSkill = 5,
    Dead = 6,
    Stunned = 7,
    Attacking = 8,
    Hurt = 9,
    Pooping = 10,
    Feared = 11,
    Charging = 12,
    Spawning = 13,
    StopCharging = 14,
    StopChanneling = 15,
    ExitMazePlane = 16,
    EnterMazePlane = 17,
    Reviving = 18,
    ChangingSides = 19,
};

// The same order opens SecondaryBonusCategory and ViceDamage: Dexterity, DexterityBonus and
// DexterityPercentage are all 2. Renumbering a power here would end that match.
enum class HeroPowerType : int {
    Strength = 0,
    Vitality = 1,
    Dexterity = 2,
    Intelligence = 3,
};

// Numbers run from 0 to 35, and skills with related names are not always neighbours:
// SkeletonWarrior is 25 and SkeletonArcher 27, with SoulLeech 26 between them. A test for a range
// of numbers would therefore take in the wrong skill. A new skill can take 36 without disturbing
// the others.
enum class SkillType : int {
    DoubleStrike = 0,
    Fear = 1,
    MouseTrap = 2,
    NaturesBlessing = 3,
    NaturesGuise = 4,
    Assassinate = 5,
    Inspire = 6,
    ShieldCharge = 7,
    ThickSkin = 8,
    ShieldMaster = 9,
    Behemoth = 10,
    Vengeance = 11,
    Smash = 12,
    Rabies = 13,
    Rage = 14,
    PrimalScream = 15,
    Thorns = 16,
    QuillStorm = 17,
    MagicBolt = 18,
    DoubleImage = 19,
    MagicOrb = 20,
    MagicBeam = 21,
    Genius = 22,
    StarShower = 23,
    Curse = 24,
    SkeletonWarrior = 25,
    SoulLeech = 26,
    SkeletonArcher = 27,
    BloodPact = 28,
    Plague = 29,
    Parry = 30,
    Fire = 31,
    Plunder = 32,
    DaringStance = 33,
    KidneyStab = 34,
    AThousandCuts = 35,
};

// The ranged forms of an attack are values of their own, not a flag added to the plain one:
// PreciseAttack is 7 and PreciseAttackRanged 11, PoisonAttack is 8 and PoisonAttackRanged 12. Code
// that treats both forms alike has to name both.
enum class EnemySkill : int {
    Charge = 0,
    RangedAttack = 1,
    ChangeSides = 2,
    TankMode = 3,
    HeavyAttack = 4,
    BuffedMode = 5,
    Reviver = 6,
    PreciseAttack = 7,
    PoisonAttack = 8,
    RangedBomber = 9,
    Healer = 10,
    PreciseAttackRanged = 11,
    PoisonAttackRanged = 12,
};

// Each category has a damage and a damage reduction effect in SpecialEffectCategory, laid out in
// this same order from TankyDamage on. The order here and the order there have to stay in step if
// one is worked out from the other.
enum class EnemyCategory : int {
    Tanky = 0,
    Vicious = 1,
    Speedster = 2,
    Hyper = 3,
    Hardened = 4,
    Accurate = 5,
};

// Every value but None is a single bit, so an enemy can carry several at once: Bird 16 and Flying
// 32 together make 48. An enum class has no built-in | or &, so combining needs an operator
// overload or a cast to int. The next free bit is 16384; a number such as 8193 would read as Deer
// and Invertebrate together.
enum class EnemySpecial : int {
    // No bits at all. A test with & can never find it, so it has to be compared for equality.
    None = 0,
    Deer = 1,
    Canine = 2,
    Reptile = 4,
    Bug = 8,
    Bird = 16,
    // A bit apart from Bird, so flying enemies need not be birds and a bird need not carry it.
    Flying = 32,
    Swine = 64,
    Rodent = 128,
    Feline = 256,
    Vermin = 512,
    Human = 1024,
    Domesticated = 2048,
    Wild = 4096,
    Invertebrate = 8192,
};

// UnDecided is 0, so a zero-initialized result reads as not yet settled rather than as a hit. The
// outcomes exclude one another.
enum class AttackResult : int {
    UnDecided = 0,
    // Not a refinement of Hit but a separate value: code that asks whether a blow landed has to
    // test for both.
    Hit = 1,
    CriticalHit = 2,
    Missed = 3,
    Blocked = 4,
    Parried = 5,
};

// Nine slots numbered 0 to 8 without a gap, so a slot's number can index an array of nine. There
// is no value for "no slot"; zero is Weapon.
enum class EquipSlot : int {
    Weapon = 0,
    Shield = 1,
    Armor = 2,
    Ring = 3,
    Amulet = 4,
    Helmet = 5,
    Gloves = 6,
    Belt = 7,
    Boots = 8,
};

// StyleTextForItem has a case for each of these six. A quality added here falls into its default
// and is drawn in black until it gets a case of its own.
enum class ItemQuality : int {
    Broken = 0,
    Normal = 1,
    High = 2,
    Exceptional = 3,
    Epic = 4,
    Legendary = 5,
};

// Numbers 0 to 18 match those of ViceDamage kind by kind, even where the names differ a little: 8
// is WeaponDamageBonus here and WeaponDamage there, and 18 is CraftMaterialFindChance in both. A
// bonus added in the middle of one list has to be added to the other as well to keep that match.
enum class SecondaryBonusCategory : int {
    StrenghtBonus = 0,
    VitalityBonus = 1,
    DexterityBonus = 2,
    IntelligenceBonus = 3,
    SkillLevel = 4,
    ItemLevel = 5,
    HealthRegen = 6,
    SkillDamageBonus = 7,
    WeaponDamageBonus = 8,
    CriticalDamageMultiplier = 9,
    HealthBonus = 10,
    AttackSpeed = 11,
    CriticalHitChance = 12,
    AttackAccuracy = 13,
    Defense = 14,
    MoveSpeed = 15,
    SkillCooldownReduction = 16,
    SkillActiveTime = 17,
    CraftMaterialFindChance = 18,
};

// The counterpart of SecondaryBonusCategory with the same 19 numbers, but a type of its own. An
// enum class does not convert by itself, so a bonus cannot be passed where a vice is expected;
// going from one to the other takes a cast through the number, which holds only while the two
// lists agree.
enum class ViceDamage : int {
    StrenghtPercentage = 0,
    VitalityPercentage = 1,
    DexterityPercentage = 2,
    IntelligencePercentage = 3,
    SkillLevel = 4,
    ItemLevel = 5,
    HealthRegen = 6,
    SkillDamage = 7,
    WeaponDamage = 8,
    CriticalDamageMultiplier = 9,
    HealthBonus = 10,
    AttackSpeed = 11,
    CriticalHitChance = 12,
    AttackAccuracy = 13,
    Defense = 14,
    MoveSpeed = 15,
    SkillCooldownReduction = 16,
    SkillActiveTime = 17,
    CraftMaterialFindChance = 18,
};

// Exclusive effects numbered 0 to 81. The first 24 mostly borrow a name from SkillType, but not
// its number: AssassinateDamage is 3 while Assassinate is 5, and PlagueMaximumDamage is 19 while
// Plague is 29. A cast between the two enums would therefore pick an unrelated skill.
enum class SpecialEffectCategory : int {
    DoubleStrikeHit = 0,
    FearBonusChance = 1,
    MouseTrapDamage = 2,
    AssassinateDamage = 3,
    ShieldChargeDamageDecay = 4,
    BehemothHealth = 5,
    ShieldMasterBlock = 6,
    VengeanceDamage = 7,
    SmashAOEDamage = 8,
    PrimalScreamDamage = 9,
    QuillStormDamage = 10,
    ManaDrainsSlower = 11,
    DoubleImageHealth = 12,
    MagicBeamDamage = 13,
    StarShowerDamage = 14,
    ManaCostsReduced = 15,
    SkeletonsAbsorb = 16,
    MaxSkeletonLimit = 17,
    BloodPactHealth = 18,
    PlagueMaximumDamage = 19,
    FireDamageDecay = 20,
    PlunderCountdown = 21,
    KidneyStabOneShot = 22,
    AThousandCutsDamage = 23,
    ReflectDamageThorns = 24,
    ExtraLife = 25,
    Lifesteal = 26,
    BonesGained = 27,
    OrbsGained = 28,
    HealthOnDefeatEnemy = 29,
    HealthOnDefeatBoss = 30,
    BlockSneakyEnemies = 31,
    DamagePenetratesProtectors = 32,
    DefeatedEnemiesNoRevive = 33,
    EnemiesNoHeal = 34,
    PoisonResistance = 35,
    // From here to the end, damage has an even number and its reduction the odd number after it,
    // so the reduction is damage + 1. The pair of numbers 68 and 69 is the exception: they are
    // IncreaseMaxMana and RuneFindChance, two unrelated effects.
    EpicBossDamage = 36,
    EpicBossDamageReduction = 37,
    BossDamage = 38,
    BossDamageReduction = 39,
    // The pairs for EnemyCategory start here in that enum's order, so the damage effect is 40 + 2
    // x category. Hyper is 3, which gives 40 + 6 = 46, HyperDamage, and 47 for its reduction.
    TankyDamage = 40,
    TankyDamageReduction = 41,
    ViciousDamage = 42,
    ViciousDamageReduction = 43,
    SpeedsterDamage = 44,
    SpeedsterDamageReduction = 45,
    HyperDamage = 46,
    HyperDamageReduction = 47,
    HardenedDamage = 48,
    HardenedDamageReduction = 49,
    AccurateDamage = 50,
    AccurateDamageReduction = 51,
    // The pairs for EnemySpecial start here, ordered by bit position: Deer is bit 0 and gives 52,
    // Bird is 16, bit 4, and gives 52 + 2 x 4 = 60. This rule reaches as far as Rodent, bit 7, at
    // 66.
    DeerDamage = 52,
    DeerDamageReduction = 53,
    CanineDamage = 54,
    CanineDamageReduction = 55,
    ReptileDamage = 56,
    ReptileDamageReduction = 57,
    BugDamage = 58,
    BugDamageReduction = 59,
    BirdDamage = 60,
    BirdDamageReduction = 61,
    FlyingDamage = 62,
    FlyingDamageReduction = 63,
    SwineDamage = 64,
    SwineDamageReduction = 65,
    RodentDamage = 66,
    RodentDamageReduction = 67,
    // These two numbers part the EnemySpecial pairs, so one formula cannot cover the whole run.
    IncreaseMaxMana = 68,
    RuneFindChance = 69,
    // The remaining EnemySpecial pairs continue two numbers later than the earlier ones: Feline is
    // bit 8 and stands at 54 + 2 x 8 = 70, Invertebrate is bit 13 and stands at 54 + 26 = 80.
    FelineDamage = 70,
    FelineDamageReduction = 71,
    VerminDamage = 72,
    VerminDamageReduction = 73,
    HumanDamage = 74,
    HumanDamageReduction = 75,
    DomesticatedDamage = 76,
    DomesticatedDamageReduction = 77,
    WildDamage = 78,
    WildDamageReduction = 79,
    InvertebrateDamage = 80,
    InvertebrateDamageReduction = 81,
};

// Twenty-six runes numbered 0 to 25 without a gap. The numbers follow neither the alphabet nor the
// length of the names, so sorting by name gives another order than sorting by value.
enum class RuneCategory : int {
    It = 0,
    Is = 1,
    Bad = 2,
    Po = 3,
    Me = 4,
    Op = 5,
    So = 6,
    On = 7,
    Yu = 8,
    No = 9,
    Gud = 10,
    As = 11,
    Got = 12,
    Pwn = 13,
    Lo = 14,
    Ed = 15,
    St = 16,
    Th = 17,
    At = 18,
    Ing = 19,
    Be = 20,
    Wor = 21,
    Mu = 22,
    Ch = 23,
    Fok = 24,
    Awe = 25,
};

// Four colours, kept apart from the quality: with the ten numbers of GemQuality they make 4 x 10 =
// 40 different pairs. Zero is Red, so an unset colour cannot be told from a red gem.
enum class GemCategory : int {
    Red = 0,
    Green = 1,
    Yellow = 2,
    Blue = 3,
};

// Stored as its number 0 to 9; only three of the ten have names.
enum class GemQuality : int {
    // The underlying type is fixed as int, so a number without a name, such as 7, is still a valid
    // GemQuality after a cast. A switch over the three names does not catch it and needs a
    // default.
    Weakest = 0,
    // Five steps above Weakest, not the next one. Going up a quality means adding 1 to the number,
    // not moving to the next enumerator.
    Normal = 5,
    // The upper end of the range. Arithmetic on a quality has to stop here, since the type itself
    // would accept 10.
    Strongest = 9,
};

// Six materials, 0 to 5, with no value for "none": zero is Acorn. Being free of gaps, the numbers
// can index an array of counts with six places.
enum class CraftingMaterial : int {
    Acorn = 0,
    Twig = 1,
    Bottle = 2,
    Cigarette = 3,
    Can = 4,
    PlasticBag = 5,
};

// The places are numbered 0 to 12. Backdrop takes a place as text and uses it as a folder name,
// with "Forest" as its default, so a location's name can serve there only if its spelling is that
// of the folder.
enum class QuestLocation : int {
    Forest = 0,
    Mountain = 1,
    Snow = 2,
    Desert = 3,
    Sewer = 4,
    City = 5,
    CruiseShip = 6,
    Volcano = 7,
    Jungle = 8,
    Grassland = 9,
    Savanna = 10,
    Cave = 11,
    Beach = 12,
};

// No value for "no time of day": random draws pick one of the six.
enum class TimeOfDay : int {
    // Single bits, so a set of times fits in one number: SunRise 2 and SunSet 8 make 10, and all
    // six together make 63. A zero-initialized TimeOfDay matches no name.
    Dawn = 1,
    SunRise = 2,
    MidDay = 4,
    SunSet = 8,
    Dusk = 16,
    // TimeOfDayImageGameObject::SetTimeOfDay expects one single time. A new value would need the
    // next bit, 64, and a case in that switch before its symbol could show.
    Midnight = 32,
};

// Two exclusive planes. CharacterState has ExitMazePlane and EnterMazePlane as separate states
// beside them.
enum class MazePlane : int {
    Horizontal = 0,
    Vertical = 1,
};

// The directions in which a cell has passages; north is toward smaller y, east toward larger x.
enum class MazeDirection : int {
    // No bit is set, so the cell has no passage. It has to be compared for equality, because &
    // with 0 gives 0 for every cell.
    Surrounded = 0,
    // Single bits, to be combined for a cell: passages to the north and east give 1 + 4 = 5, and a
    // cell open on all sides is 1 + 2 + 4 + 8 = 15.
    North = 1,
    South = 2,
    East = 4,
    // The highest bit, so a cell's number lies between 0 and 15 and could index a table of 16
    // shapes.
    West = 8,
};

// Starts at 1, unlike most enums here: a zero-initialized SoundCategory has no name, and an array
// indexed directly by the value needs 11 places for these ten categories.
enum class SoundCategory : int {
    Ambient = 1,
    Idle = 2,
    Attack = 3,
    Hurt = 4,
    Skill = 5,
    PickUp = 6,
    Missed = 7,
    UI = 8,
    Walking = 9,
    Crafting = 10,
};

// Exclusive numbers 0 to 11, not bits, although several options may well be wanted together.
// Joining them with | would give another option: AutoSkills 1 and AutoMoveMaze 2 make 3, which is
// AutoCraftItems. A set of options has to be kept as a list or as bits of the form 1 << value.
enum class AutoPlayerOption : int {
    AutoAttack = 0,
    AutoSkills = 1,
    AutoMoveMaze = 2,
    AutoCraftItems = 3,
    AutoLevelpUp = 4,
    AutoCompleteQuest = 5,
    SkipKingRodentScene = 6,
    AutoSelectRodent = 7,
    AutoSelectQuest = 8,
    SkipDialogues = 9,
    SkipReincarnationScene = 10,
    AutoManageRelics = 11,
};

// The objectives that name a type are values of their own: DefeatAllBosses is 1 and
// DefeatAllTypeBosses 2. There is no empty objective, so a zero-initialized value reads as
// DefeatAllSuperBosses.
enum class QuestObjectiveCategory : int {
    DefeatAllSuperBosses = 0,
    DefeatAllBosses = 1,
    DefeatAllTypeBosses = 2,
    DefeatAllTypeEnemies = 3,
    FindAllItems = 4,
    CollectAllItems = 5,
};

// Kinds of reward, 0 to 8, which say nothing about an amount. RuneRecipe and Runes are separate
// kinds, as are Item and CraftingMaterials, so code that handles one does not cover the other.
// Zero is OvercomeWeakness, not "no reward".
enum class QuestRewardCategory : int {
    OvercomeWeakness = 0,
    Orbs = 1,
    Gems = 2,
    CraftingMaterials = 3,
    Item = 4,
    ArmyRank = 5,
    AncientManuscript = 6,
    RuneRecipe = 7,
    Runes = 8,
};

} // namespace Brindlemoor::Simulation

namespace Brindlemoor {

// The specializations stand in Brindlemoor rather than Simulation because a template is
// specialized in a namespace that encloses it. They share the header with the enums because a
// specialization has to be declared before its first use; otherwise code could pick up the general
// template instead.
template <> struct EnumInfo<Simulation::RodentType> {
    // The array's element type and length are deduced from the entries, here six, so adding a line
    // is enough to grow the table. All entries have to be of one type. A static constexpr member
    // is implicitly inline, so the header can be included in many source files without a clash.
    static constexpr std::array Entries{
        EnumEntry{Simulation::RodentType::Mouse, "Mouse"},
        EnumEntry{Simulation::RodentType::Capybara, "Capybara"},
        EnumEntry{Simulation::RodentType::Porcupine, "Porcupine"},
        EnumEntry{Simulation::RodentType::Beaver, "Beaver"},
        EnumEntry{Simulation::RodentType::Rat, "Rat"},
        EnumEntry{Simulation::RodentType::Weasel, "Weasel"},
    };
};

// Twenty entries in numeric order, so an entry's position equals its value: Entries[12] is
// Charging. The compiler does not check that; an entry placed elsewhere would break any lookup by
// position, while a search by value would still find it.
template <> struct EnumInfo<Simulation::CharacterState> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::CharacterState::PreQuest, "PreQuest"},
        EnumEntry{Simulation::CharacterState::Walking, "Walking"},
        EnumEntry{Simulation::CharacterState::Idle, "Idle"},
        EnumEntry{Simulation::CharacterState::PickingUp, "PickingUp"},
        EnumEntry{Simulation::CharacterState::CompletedQuest, "CompletedQuest"},
        EnumEntry{Simulation::CharacterState::DoingSkill, "DoingSkill"},
        EnumEntry{Simulation::CharacterState::Dead, "Dead"},
        EnumEntry{Simulation::CharacterState::Stunned, "Stunned"},
        EnumEntry{Simulation::CharacterState::Attacking, "Attacking"},
        EnumEntry{Simulation::CharacterState::Hurt, "Hurt"},
        EnumEntry{Simulation::CharacterState::Pooping, "Pooping"},
        EnumEntry{Simulation::CharacterState::Feared, "Feared"},
        EnumEntry{Simulation::CharacterState::Charging, "Charging"},
        EnumEntry{Simulation::CharacterState::Spawning, "Spawning"},
        EnumEntry{Simulation::CharacterState::StopCharging, "StopCharging"},
        EnumEntry{Simulation::CharacterState::StopChanneling, "StopChanneling"},
        EnumEntry{Simulation::CharacterState::ExitMazePlane, "ExitMazePlane"},
        EnumEntry{Simulation::CharacterState::EnterMazePlane, "EnterMazePlane"},
        EnumEntry{Simulation::CharacterState::Reviving, "Reviving"},
        EnumEntry{Simulation::CharacterState::ChangingSides, "ChangingSides"},
    };
};

// Four entries in the order of their numbers, 0 to 3. The names are those of the bare powers,
// without the endings that the bonus and vice enums add.
template <> struct EnumInfo<Simulation::HeroPowerType> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::HeroPowerType::Strength, "Strength"},
        EnumEntry{Simulation::HeroPowerType::Vitality, "Vitality"},
        EnumEntry{Simulation::HeroPowerType::Dexterity, "Dexterity"},
        EnumEntry{Simulation::HeroPowerType::Intelligence, "Intelligence"},
    };
};

// The names repeat the identifiers without spaces, such as "AThousandCuts", so they suit keys and
// lookups better than text for the player. A renamed skill keeps its old text until its string is
// changed here too.
template <> struct EnumInfo<Simulation::SkillType> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::SkillType::DoubleStrike, "DoubleStrike"},
        EnumEntry{Simulation::SkillType::Fear, "Fear"},
        EnumEntry{Simulation::SkillType::MouseTrap, "MouseTrap"},
        EnumEntry{Simulation::SkillType::NaturesBlessing, "NaturesBlessing"},
        EnumEntry{Simulation::SkillType::NaturesGuise, "NaturesGuise"},
        EnumEntry{Simulation::SkillType::Assassinate, "Assassinate"},
        EnumEntry{Simulation::SkillType::Inspire, "Inspire"},
        EnumEntry{Simulation::SkillType::ShieldCharge, "ShieldCharge"},
        EnumEntry{Simulation::SkillType::ThickSkin, "ThickSkin"},
        EnumEntry{Simulation::SkillType::ShieldMaster, "ShieldMaster"},
        EnumEntry{Simulation::SkillType::Behemoth, "Behemoth"},
        EnumEntry{Simulation::SkillType::Vengeance, "Vengeance"},
        EnumEntry{Simulation::SkillType::Smash, "Smash"},
        EnumEntry{Simulation::SkillType::Rabies, "Rabies"},
        EnumEntry{Simulation::SkillType::Rage, "Rage"},
        EnumEntry{Simulation::SkillType::PrimalScream, "PrimalScream"},
        EnumEntry{Simulation::SkillType::Thorns, "Thorns"},
        EnumEntry{Simulation::SkillType::QuillStorm, "QuillStorm"},
        EnumEntry{Simulation::SkillType::MagicBolt, "MagicBolt"},
        EnumEntry{Simulation::SkillType::DoubleImage, "DoubleImage"},
        EnumEntry{Simulation::SkillType::MagicOrb, "MagicOrb"},
        EnumEntry{Simulation::SkillType::MagicBeam, "MagicBeam"},
        EnumEntry{Simulation::SkillType::Genius, "Genius"},
        EnumEntry{Simulation::SkillType::StarShower, "StarShower"},
        EnumEntry{Simulation::SkillType::Curse, "Curse"},
        EnumEntry{Simulation::SkillType::SkeletonWarrior, "SkeletonWarrior"},
        EnumEntry{Simulation::SkillType::SoulLeech, "SoulLeech"},
        EnumEntry{Simulation::SkillType::SkeletonArcher, "SkeletonArcher"},
        EnumEntry{Simulation::SkillType::BloodPact, "BloodPact"},
        EnumEntry{Simulation::SkillType::Plague, "Plague"},
        EnumEntry{Simulation::SkillType::Parry, "Parry"},
        EnumEntry{Simulation::SkillType::Fire, "Fire"},
        EnumEntry{Simulation::SkillType::Plunder, "Plunder"},
        EnumEntry{Simulation::SkillType::DaringStance, "DaringStance"},
        EnumEntry{Simulation::SkillType::KidneyStab, "KidneyStab"},
        EnumEntry{Simulation::SkillType::AThousandCuts, "AThousandCuts"},
    };
};

// Some names begin with another one: "PoisonAttack" opens "PoisonAttackRanged". A lookup by text
// has to compare whole names, or it would take the first for the second.
template <> struct EnumInfo<Simulation::EnemySkill> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::EnemySkill::Charge, "Charge"},
        EnumEntry{Simulation::EnemySkill::RangedAttack, "RangedAttack"},
        EnumEntry{Simulation::EnemySkill::ChangeSides, "ChangeSides"},
        EnumEntry{Simulation::EnemySkill::TankMode, "TankMode"},
        EnumEntry{Simulation::EnemySkill::HeavyAttack, "HeavyAttack"},
        EnumEntry{Simulation::EnemySkill::BuffedMode, "BuffedMode"},
        EnumEntry{Simulation::EnemySkill::Reviver, "Reviver"},
        EnumEntry{Simulation::EnemySkill::PreciseAttack, "PreciseAttack"},
        EnumEntry{Simulation::EnemySkill::PoisonAttack, "PoisonAttack"},
        EnumEntry{Simulation::EnemySkill::RangedBomber, "RangedBomber"},
        EnumEntry{Simulation::EnemySkill::Healer, "Healer"},
        EnumEntry{Simulation::EnemySkill::PreciseAttackRanged, "PreciseAttackRanged"},
        EnumEntry{Simulation::EnemySkill::PoisonAttackRanged, "PoisonAttackRanged"},
    };
};

// Each name followed by "Damage" or "DamageReduction" is also the name of an effect in
// SpecialEffectCategory: "Hyper" leads to "HyperDamage" and "HyperDamageReduction". Renaming a
// category in one table alone would end that match.
template <> struct EnumInfo<Simulation::EnemyCategory> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::EnemyCategory::Tanky, "Tanky"},
        EnumEntry{Simulation::EnemyCategory::Vicious, "Vicious"},
        EnumEntry{Simulation::EnemyCategory::Speedster, "Speedster"},
        EnumEntry{Simulation::EnemyCategory::Hyper, "Hyper"},
        EnumEntry{Simulation::EnemyCategory::Hardened, "Hardened"},
        EnumEntry{Simulation::EnemyCategory::Accurate, "Accurate"},
    };
};

template <> struct EnumInfo<Simulation::EnemySpecial> {
    // Marks the values as bits that may be combined. The table names single bits only, so Bird
    // with Flying, 48, has no entry of its own and has to be taken apart to be named: 16 is Bird,
    // 32 is Flying.
    static constexpr bool IsFlags = true;
    // None comes first with the value 0, which shifts the bits by one place: entry n has the value
    // 1 << (n - 1) for n above 0. Swine is entry 7, and 1 << 6 is 64. Code that walks the table
    // testing bits has to treat None apart.
    static constexpr std::array Entries{
        EnumEntry{Simulation::EnemySpecial::None, "None"},
        EnumEntry{Simulation::EnemySpecial::Deer, "Deer"},
        EnumEntry{Simulation::EnemySpecial::Canine, "Canine"},
        EnumEntry{Simulation::EnemySpecial::Reptile, "Reptile"},
        EnumEntry{Simulation::EnemySpecial::Bug, "Bug"},
        EnumEntry{Simulation::EnemySpecial::Bird, "Bird"},
        EnumEntry{Simulation::EnemySpecial::Flying, "Flying"},
        EnumEntry{Simulation::EnemySpecial::Swine, "Swine"},
        EnumEntry{Simulation::EnemySpecial::Rodent, "Rodent"},
        EnumEntry{Simulation::EnemySpecial::Feline, "Feline"},
        EnumEntry{Simulation::EnemySpecial::Vermin, "Vermin"},
        EnumEntry{Simulation::EnemySpecial::Human, "Human"},
        EnumEntry{Simulation::EnemySpecial::Domesticated, "Domesticated"},
        EnumEntry{Simulation::EnemySpecial::Wild, "Wild"},
        EnumEntry{Simulation::EnemySpecial::Invertebrate, "Invertebrate"},
    };
};

// Six entries, with UnDecided among them, so an unsettled result has a name as well and can be
// written out like the others.
template <> struct EnumInfo<Simulation::AttackResult> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::AttackResult::UnDecided, "UnDecided"},
        EnumEntry{Simulation::AttackResult::Hit, "Hit"},
        EnumEntry{Simulation::AttackResult::CriticalHit, "CriticalHit"},
        EnumEntry{Simulation::AttackResult::Missed, "Missed"},
        EnumEntry{Simulation::AttackResult::Blocked, "Blocked"},
        EnumEntry{Simulation::AttackResult::Parried, "Parried"},
    };
};

// The enum has no enumerator that counts its members; the length of this array, 9, gives the
// number of slots at compile time and follows when an entry is added.
template <> struct EnumInfo<Simulation::EquipSlot> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::EquipSlot::Weapon, "Weapon"},
        EnumEntry{Simulation::EquipSlot::Shield, "Shield"},
        EnumEntry{Simulation::EquipSlot::Armor, "Armor"},
        EnumEntry{Simulation::EquipSlot::Ring, "Ring"},
        EnumEntry{Simulation::EquipSlot::Amulet, "Amulet"},
        EnumEntry{Simulation::EquipSlot::Helmet, "Helmet"},
        EnumEntry{Simulation::EquipSlot::Gloves, "Gloves"},
        EnumEntry{Simulation::EquipSlot::Belt, "Belt"},
        EnumEntry{Simulation::EquipSlot::Boots, "Boots"},
    };
};

// Walking the entries goes from Broken up to Legendary in the order of the numbers. "Normal" is
// also a name in GemQuality, so a name can be resolved only together with its enum type.
template <> struct EnumInfo<Simulation::ItemQuality> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::ItemQuality::Broken, "Broken"},
        EnumEntry{Simulation::ItemQuality::Normal, "Normal"},
        EnumEntry{Simulation::ItemQuality::High, "High"},
        EnumEntry{Simulation::ItemQuality::Exceptional, "Exceptional"},
        EnumEntry{Simulation::ItemQuality::Epic, "Epic"},
        EnumEntry{Simulation::ItemQuality::Legendary, "Legendary"},
    };
};

// Nineteen entries, as many as in the ViceDamage table, with matching kinds at the same positions.
// Entries[14] is Defense in both.
template <> struct EnumInfo<Simulation::SecondaryBonusCategory> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::SecondaryBonusCategory::StrenghtBonus, "StrenghtBonus"},
        EnumEntry{Simulation::SecondaryBonusCategory::VitalityBonus, "VitalityBonus"},
        EnumEntry{Simulation::SecondaryBonusCategory::DexterityBonus, "DexterityBonus"},
        EnumEntry{Simulation::SecondaryBonusCategory::IntelligenceBonus, "IntelligenceBonus"},
        EnumEntry{Simulation::SecondaryBonusCategory::SkillLevel, "SkillLevel"},
        EnumEntry{Simulation::SecondaryBonusCategory::ItemLevel, "ItemLevel"},
        EnumEntry{Simulation::SecondaryBonusCategory::HealthRegen, "HealthRegen"},
        EnumEntry{Simulation::SecondaryBonusCategory::SkillDamageBonus, "SkillDamageBonus"},
        EnumEntry{Simulation::SecondaryBonusCategory::WeaponDamageBonus, "WeaponDamageBonus"},
        EnumEntry{Simulation::SecondaryBonusCategory::CriticalDamageMultiplier, "CriticalDamageMultiplier"},
        EnumEntry{Simulation::SecondaryBonusCategory::HealthBonus, "HealthBonus"},
        EnumEntry{Simulation::SecondaryBonusCategory::AttackSpeed, "AttackSpeed"},
        EnumEntry{Simulation::SecondaryBonusCategory::CriticalHitChance, "CriticalHitChance"},
        EnumEntry{Simulation::SecondaryBonusCategory::AttackAccuracy, "AttackAccuracy"},
        EnumEntry{Simulation::SecondaryBonusCategory::Defense, "Defense"},
        EnumEntry{Simulation::SecondaryBonusCategory::MoveSpeed, "MoveSpeed"},
        EnumEntry{Simulation::SecondaryBonusCategory::SkillCooldownReduction, "SkillCooldownReduction"},
        EnumEntry{Simulation::SecondaryBonusCategory::SkillActiveTime, "SkillActiveTime"},
        EnumEntry{Simulation::SecondaryBonusCategory::CraftMaterialFindChance, "CraftMaterialFindChance"},
    };
};

// Twelve or so names would not tell the two tables apart, since "SkillLevel" or "MoveSpeed" stands
// in both. Text that may come from either has to carry its enum type along.
template <> struct EnumInfo<Simulation::ViceDamage> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::ViceDamage::StrenghtPercentage, "StrenghtPercentage"},
        EnumEntry{Simulation::ViceDamage::VitalityPercentage, "VitalityPercentage"},
        EnumEntry{Simulation::ViceDamage::DexterityPercentage, "DexterityPercentage"},
        EnumEntry{Simulation::ViceDamage::IntelligencePercentage, "IntelligencePercentage"},
        EnumEntry{Simulation::ViceDamage::SkillLevel, "SkillLevel"},
        EnumEntry{Simulation::ViceDamage::ItemLevel, "ItemLevel"},
        EnumEntry{Simulation::ViceDamage::HealthRegen, "HealthRegen"},
        EnumEntry{Simulation::ViceDamage::SkillDamage, "SkillDamage"},
        EnumEntry{Simulation::ViceDamage::WeaponDamage, "WeaponDamage"},
        EnumEntry{Simulation::ViceDamage::CriticalDamageMultiplier, "CriticalDamageMultiplier"},
        EnumEntry{Simulation::ViceDamage::HealthBonus, "HealthBonus"},
        EnumEntry{Simulation::ViceDamage::AttackSpeed, "AttackSpeed"},
        EnumEntry{Simulation::ViceDamage::CriticalHitChance, "CriticalHitChance"},
        EnumEntry{Simulation::ViceDamage::AttackAccuracy, "AttackAccuracy"},
        EnumEntry{Simulation::ViceDamage::Defense, "Defense"},
        EnumEntry{Simulation::ViceDamage::MoveSpeed, "MoveSpeed"},
        EnumEntry{Simulation::ViceDamage::SkillCooldownReduction, "SkillCooldownReduction"},
        EnumEntry{Simulation::ViceDamage::SkillActiveTime, "SkillActiveTime"},
        EnumEntry{Simulation::ViceDamage::CraftMaterialFindChance, "CraftMaterialFindChance"},
    };
};

// Eighty-two entries are needed to cover 0 to 81, and the compiler does not count them against the
// enum. An effect left out would simply have no name, so a static check of the array's length
// against the last value plus one would catch it. An entry broken over two lines is still one
// entry.
template <> struct EnumInfo<Simulation::SpecialEffectCategory> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::SpecialEffectCategory::DoubleStrikeHit, "DoubleStrikeHit"},
        EnumEntry{Simulation::SpecialEffectCategory::FearBonusChance, "FearBonusChance"},
        EnumEntry{Simulation::SpecialEffectCategory::MouseTrapDamage, "MouseTrapDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::AssassinateDamage, "AssassinateDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::ShieldChargeDamageDecay, "ShieldChargeDamageDecay"},
        EnumEntry{Simulation::SpecialEffectCategory::BehemothHealth, "BehemothHealth"},
        EnumEntry{Simulation::SpecialEffectCategory::ShieldMasterBlock, "ShieldMasterBlock"},
        EnumEntry{Simulation::SpecialEffectCategory::VengeanceDamage, "VengeanceDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::SmashAOEDamage, "SmashAOEDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::PrimalScreamDamage, "PrimalScreamDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::QuillStormDamage, "QuillStormDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::ManaDrainsSlower, "ManaDrainsSlower"},
        EnumEntry{Simulation::SpecialEffectCategory::DoubleImageHealth, "DoubleImageHealth"},
        EnumEntry{Simulation::SpecialEffectCategory::MagicBeamDamage, "MagicBeamDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::StarShowerDamage, "StarShowerDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::ManaCostsReduced, "ManaCostsReduced"},
        EnumEntry{Simulation::SpecialEffectCategory::SkeletonsAbsorb, "SkeletonsAbsorb"},
        EnumEntry{Simulation::SpecialEffectCategory::MaxSkeletonLimit, "MaxSkeletonLimit"},
        EnumEntry{Simulation::SpecialEffectCategory::BloodPactHealth, "BloodPactHealth"},
        EnumEntry{Simulation::SpecialEffectCategory::PlagueMaximumDamage, "PlagueMaximumDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::FireDamageDecay, "FireDamageDecay"},
        EnumEntry{Simulation::SpecialEffectCategory::PlunderCountdown, "PlunderCountdown"},
        EnumEntry{Simulation::SpecialEffectCategory::KidneyStabOneShot, "KidneyStabOneShot"},
        EnumEntry{Simulation::SpecialEffectCategory::AThousandCutsDamage, "AThousandCutsDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::ReflectDamageThorns, "ReflectDamageThorns"},
        EnumEntry{Simulation::SpecialEffectCategory::ExtraLife, "ExtraLife"},
        EnumEntry{Simulation::SpecialEffectCategory::Lifesteal, "Lifesteal"},
        EnumEntry{Simulation::SpecialEffectCategory::BonesGained, "BonesGained"},
        EnumEntry{Simulation::SpecialEffectCategory::OrbsGained, "OrbsGained"},
        EnumEntry{Simulation::SpecialEffectCategory::HealthOnDefeatEnemy, "HealthOnDefeatEnemy"},
        EnumEntry{Simulation::SpecialEffectCategory::HealthOnDefeatBoss, "HealthOnDefeatBoss"},
        EnumEntry{Simulation::SpecialEffectCategory::BlockSneakyEnemies, "BlockSneakyEnemies"},
        EnumEntry{Simulation::SpecialEffectCategory::DamagePenetratesProtectors,
                  "DamagePenetratesProtectors"},
        EnumEntry{Simulation::SpecialEffectCategory::DefeatedEnemiesNoRevive, "DefeatedEnemiesNoRevive"},
        EnumEntry{Simulation::SpecialEffectCategory::EnemiesNoHeal, "EnemiesNoHeal"},
        EnumEntry{Simulation::SpecialEffectCategory::PoisonResistance, "PoisonResistance"},
        EnumEntry{Simulation::SpecialEffectCategory::EpicBossDamage, "EpicBossDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::EpicBossDamageReduction, "EpicBossDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::BossDamage, "BossDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::BossDamageReduction, "BossDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::TankyDamage, "TankyDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::TankyDamageReduction, "TankyDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::ViciousDamage, "ViciousDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::ViciousDamageReduction, "ViciousDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::SpeedsterDamage, "SpeedsterDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::SpeedsterDamageReduction, "SpeedsterDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::HyperDamage, "HyperDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::HyperDamageReduction, "HyperDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::HardenedDamage, "HardenedDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::HardenedDamageReduction, "HardenedDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::AccurateDamage, "AccurateDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::AccurateDamageReduction, "AccurateDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::DeerDamage, "DeerDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::DeerDamageReduction, "DeerDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::CanineDamage, "CanineDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::CanineDamageReduction, "CanineDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::ReptileDamage, "ReptileDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::ReptileDamageReduction, "ReptileDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::BugDamage, "BugDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::BugDamageReduction, "BugDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::BirdDamage, "BirdDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::BirdDamageReduction, "BirdDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::FlyingDamage, "FlyingDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::FlyingDamageReduction, "FlyingDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::SwineDamage, "SwineDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::SwineDamageReduction, "SwineDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::RodentDamage, "RodentDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::RodentDamageReduction, "RodentDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::IncreaseMaxMana, "IncreaseMaxMana"},
        EnumEntry{Simulation::SpecialEffectCategory::RuneFindChance, "RuneFindChance"},
        EnumEntry{Simulation::SpecialEffectCategory::FelineDamage, "FelineDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::FelineDamageReduction, "FelineDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::VerminDamage, "VerminDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::VerminDamageReduction, "VerminDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::HumanDamage, "HumanDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::HumanDamageReduction, "HumanDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::DomesticatedDamage, "DomesticatedDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::DomesticatedDamageReduction,
                  "DomesticatedDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::WildDamage, "WildDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::WildDamageReduction, "WildDamageReduction"},
        EnumEntry{Simulation::SpecialEffectCategory::InvertebrateDamage, "InvertebrateDamage"},
        EnumEntry{Simulation::SpecialEffectCategory::InvertebrateDamageReduction,
                  "InvertebrateDamageReduction"},
    };
};

// Two entries share a line, so the numeric order runs across and then down: It is 0, Is is 1 and
// Bad, on the next line, is 2. A rune added in the middle shifts the pairs, but not the values.
template <> struct EnumInfo<Simulation::RuneCategory> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::RuneCategory::It, "It"},   EnumEntry{Simulation::RuneCategory::Is, "Is"},
        EnumEntry{Simulation::RuneCategory::Bad, "Bad"}, EnumEntry{Simulation::RuneCategory::Po, "Po"},
        EnumEntry{Simulation::RuneCategory::Me, "Me"},   EnumEntry{Simulation::RuneCategory::Op, "Op"},
        EnumEntry{Simulation::RuneCategory::So, "So"},   EnumEntry{Simulation::RuneCategory::On, "On"},
        EnumEntry{Simulation::RuneCategory::Yu, "Yu"},   EnumEntry{Simulation::RuneCategory::No, "No"},
        EnumEntry{Simulation::RuneCategory::Gud, "Gud"}, EnumEntry{Simulation::RuneCategory::As, "As"},
        EnumEntry{Simulation::RuneCategory::Got, "Got"}, EnumEntry{Simulation::RuneCategory::Pwn, "Pwn"},
        EnumEntry{Simulation::RuneCategory::Lo, "Lo"},   EnumEntry{Simulation::RuneCategory::Ed, "Ed"},
        EnumEntry{Simulation::RuneCategory::St, "St"},   EnumEntry{Simulation::RuneCategory::Th, "Th"},
        EnumEntry{Simulation::RuneCategory::At, "At"},   EnumEntry{Simulation::RuneCategory::Ing, "Ing"},
        EnumEntry{Simulation::RuneCategory::Be, "Be"},   EnumEntry{Simulation::RuneCategory::Wor, "Wor"},
        EnumEntry{Simulation::RuneCategory::Mu, "Mu"},   EnumEntry{Simulation::RuneCategory::Ch, "Ch"},
        EnumEntry{Simulation::RuneCategory::Fok, "Fok"}, EnumEntry{Simulation::RuneCategory::Awe, "Awe"},
    };
};

// Four entries in numeric order, so the position is the value: Entries[2] is Yellow.
template <> struct EnumInfo<Simulation::GemCategory> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::GemCategory::Red, "Red"},
        EnumEntry{Simulation::GemCategory::Green, "Green"},
        EnumEntry{Simulation::GemCategory::Yellow, "Yellow"},
        EnumEntry{Simulation::GemCategory::Blue, "Blue"},
    };
};

// Three entries for ten possible numbers, so position and value differ: Entries[1] is Normal,
// whose value is 5. The table has to be searched by value, and a quality such as 7 is found in no
// entry, so its number is all there is to show or store.
template <> struct EnumInfo<Simulation::GemQuality> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::GemQuality::Weakest, "Weakest"},
        EnumEntry{Simulation::GemQuality::Normal, "Normal"},
        EnumEntry{Simulation::GemQuality::Strongest, "Strongest"},
    };
};

// Six entries whose positions equal the values 0 to 5. "PlasticBag" is written as one word, like
// the enumerator.
template <> struct EnumInfo<Simulation::CraftingMaterial> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::CraftingMaterial::Acorn, "Acorn"},
        EnumEntry{Simulation::CraftingMaterial::Twig, "Twig"},
        EnumEntry{Simulation::CraftingMaterial::Bottle, "Bottle"},
        EnumEntry{Simulation::CraftingMaterial::Cigarette, "Cigarette"},
        EnumEntry{Simulation::CraftingMaterial::Can, "Can"},
        EnumEntry{Simulation::CraftingMaterial::PlasticBag, "PlasticBag"},
    };
};

// Thirteen entries, 0 to 12. Names of two words are joined, as in "CruiseShip", which matters
// where a name is put into a path.
template <> struct EnumInfo<Simulation::QuestLocation> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::QuestLocation::Forest, "Forest"},
        EnumEntry{Simulation::QuestLocation::Mountain, "Mountain"},
        EnumEntry{Simulation::QuestLocation::Snow, "Snow"},
        EnumEntry{Simulation::QuestLocation::Desert, "Desert"},
        EnumEntry{Simulation::QuestLocation::Sewer, "Sewer"},
        EnumEntry{Simulation::QuestLocation::City, "City"},
        EnumEntry{Simulation::QuestLocation::CruiseShip, "CruiseShip"},
        EnumEntry{Simulation::QuestLocation::Volcano, "Volcano"},
        EnumEntry{Simulation::QuestLocation::Jungle, "Jungle"},
        EnumEntry{Simulation::QuestLocation::Grassland, "Grassland"},
        EnumEntry{Simulation::QuestLocation::Savanna, "Savanna"},
        EnumEntry{Simulation::QuestLocation::Cave, "Cave"},
        EnumEntry{Simulation::QuestLocation::Beach, "Beach"},
    };
};

template <> struct EnumInfo<Simulation::TimeOfDay> {
    // The values are bits, so a set such as SunRise with SunSet, 10, has no entry and is named by
    // its parts.
    static constexpr bool IsFlags = true;
    // There is no entry for 0, so a walk over the table meets real times only, and entry n has the
    // value 1 << n: MidDay is entry 2, and 1 << 2 is 4.
    static constexpr std::array Entries{
        EnumEntry{Simulation::TimeOfDay::Dawn, "Dawn"},
        EnumEntry{Simulation::TimeOfDay::SunRise, "SunRise"},
        EnumEntry{Simulation::TimeOfDay::MidDay, "MidDay"},
        EnumEntry{Simulation::TimeOfDay::SunSet, "SunSet"},
        EnumEntry{Simulation::TimeOfDay::Dusk, "Dusk"},
        EnumEntry{Simulation::TimeOfDay::Midnight, "Midnight"},
    };
};

// Two entries, Horizontal at 0 and Vertical at 1, each at the position of its value.
template <> struct EnumInfo<Simulation::MazePlane> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::MazePlane::Horizontal, "Horizontal"},
        EnumEntry{Simulation::MazePlane::Vertical, "Vertical"},
    };
};

template <> struct EnumInfo<Simulation::MazeDirection> {
    // A cell's directions may be combined: 5 has no entry and is made up of North, 1, and East, 4.
    static constexpr bool IsFlags = true;
    // Surrounded takes the first place with 0, so the bits start one place later than in
    // TimeOfDay: East is entry 3 and has the value 1 << 2 = 4. A walk that looks for open sides
    // should skip the first entry.
    static constexpr std::array Entries{
        EnumEntry{Simulation::MazeDirection::Surrounded, "Surrounded"},
        EnumEntry{Simulation::MazeDirection::North, "North"},
        EnumEntry{Simulation::MazeDirection::South, "South"},
        EnumEntry{Simulation::MazeDirection::East, "East"},
        EnumEntry{Simulation::MazeDirection::West, "West"},
    };
};

// The values start at 1, so an entry's position is its value less 1: UI is 8 and stands at
// Entries[7]. "Idle" and "Hurt" are names in CharacterState too, there with the numbers 2 and 9,
// here with 2 and 4.
template <> struct EnumInfo<Simulation::SoundCategory> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::SoundCategory::Ambient, "Ambient"},
        EnumEntry{Simulation::SoundCategory::Idle, "Idle"},
        EnumEntry{Simulation::SoundCategory::Attack, "Attack"},
        EnumEntry{Simulation::SoundCategory::Hurt, "Hurt"},
        EnumEntry{Simulation::SoundCategory::Skill, "Skill"},
        EnumEntry{Simulation::SoundCategory::PickUp, "PickUp"},
        EnumEntry{Simulation::SoundCategory::Missed, "Missed"},
        EnumEntry{Simulation::SoundCategory::UI, "UI"},
        EnumEntry{Simulation::SoundCategory::Walking, "Walking"},
        EnumEntry{Simulation::SoundCategory::Crafting, "Crafting"},
    };
};

// Twelve entries without IsFlags, in line with the exclusive numbers of the enum. The options that
// begin with "Skip" are spread out at 6, 9 and 10, so they cannot be taken as one range.
template <> struct EnumInfo<Simulation::AutoPlayerOption> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::AutoPlayerOption::AutoAttack, "AutoAttack"},
        EnumEntry{Simulation::AutoPlayerOption::AutoSkills, "AutoSkills"},
        EnumEntry{Simulation::AutoPlayerOption::AutoMoveMaze, "AutoMoveMaze"},
        EnumEntry{Simulation::AutoPlayerOption::AutoCraftItems, "AutoCraftItems"},
        EnumEntry{Simulation::AutoPlayerOption::AutoLevelpUp, "AutoLevelpUp"},
        EnumEntry{Simulation::AutoPlayerOption::AutoCompleteQuest, "AutoCompleteQuest"},
        EnumEntry{Simulation::AutoPlayerOption::SkipKingRodentScene, "SkipKingRodentScene"},
        EnumEntry{Simulation::AutoPlayerOption::AutoSelectRodent, "AutoSelectRodent"},
        EnumEntry{Simulation::AutoPlayerOption::AutoSelectQuest, "AutoSelectQuest"},
        EnumEntry{Simulation::AutoPlayerOption::SkipDialogues, "SkipDialogues"},
        EnumEntry{Simulation::AutoPlayerOption::SkipReincarnationScene, "SkipReincarnationScene"},
        EnumEntry{Simulation::AutoPlayerOption::AutoManageRelics, "AutoManageRelics"},
    };
};

// Six entries in numeric order. "DefeatAllBosses" and "DefeatAllTypeBosses" differ only in the
// middle, so a comparison of the beginnings or the ends alone would mix them up.
template <> struct EnumInfo<Simulation::QuestObjectiveCategory> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::QuestObjectiveCategory::DefeatAllSuperBosses, "DefeatAllSuperBosses"},
        EnumEntry{Simulation::QuestObjectiveCategory::DefeatAllBosses, "DefeatAllBosses"},
        EnumEntry{Simulation::QuestObjectiveCategory::DefeatAllTypeBosses, "DefeatAllTypeBosses"},
        EnumEntry{Simulation::QuestObjectiveCategory::DefeatAllTypeEnemies, "DefeatAllTypeEnemies"},
        EnumEntry{Simulation::QuestObjectiveCategory::FindAllItems, "FindAllItems"},
        EnumEntry{Simulation::QuestObjectiveCategory::CollectAllItems, "CollectAllItems"},
    };
};

// Nine entries in numeric order, 0 to 8. "Item" is a single name here, while Orbs, Gems and Runes
// are plural; a lookup by text has to use exactly these forms.
template <> struct EnumInfo<Simulation::QuestRewardCategory> {
    static constexpr std::array Entries{
        EnumEntry{Simulation::QuestRewardCategory::OvercomeWeakness, "OvercomeWeakness"},
        EnumEntry{Simulation::QuestRewardCategory::Orbs, "Orbs"},
        EnumEntry{Simulation::QuestRewardCategory::Gems, "Gems"},
        EnumEntry{Simulation::QuestRewardCategory::CraftingMaterials, "CraftingMaterials"},
        EnumEntry{Simulation::QuestRewardCategory::Item, "Item"},
        EnumEntry{Simulation::QuestRewardCategory::ArmyRank, "ArmyRank"},
        EnumEntry{Simulation::QuestRewardCategory::AncientManuscript, "AncientManuscript"},
        EnumEntry{Simulation::QuestRewardCategory::RuneRecipe, "RuneRecipe"},
        EnumEntry{Simulation::QuestRewardCategory::Runes, "Runes"},
    };
};

} // namespace Brindlemoor
