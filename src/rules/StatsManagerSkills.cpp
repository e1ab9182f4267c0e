// The fixed data of the 36 hero skills and the 13 enemy abilities.

#include "rules/StatsManager.h"
#include "simulation/skills/SkillLogicCatalogue.h"

#include <array>
#include <stdexcept>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

// The boolean fields of a definition that a row sets.
enum SkillFlag : unsigned {
    // Each flag is a bit of its own, so a row can join several into one number: Opponent |
    // Singular is 1 + 8 = 9. A new flag needs the next free bit and its own line in SetFlags, or
    // setting it in a row has no effect.
    NoFlags = 0,
    Opponent = 1U << 0U,
    Placed = 1U << 1U,
    Channeled = 1U << 2U,
    Singular = 1U << 3U,
    Light = 1U << 4U,
    DefeatedEnemy = 1U << 5U,
    InjuredAlly = 1U << 6U,
    Buff = 1U << 7U,
};

// Joins the first two flags of a row. The result is a plain unsigned, the type of the rows' Flags
// field, because a combination is no longer one of the enumerators.
constexpr unsigned operator|(SkillFlag a, SkillFlag b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}
// Takes over from the third flag on, when the left side is already a number: Opponent | Channeled
// | Singular first gives 1 + 4 = 5, then 5 | 8 = 13 here.
constexpr unsigned operator|(unsigned a, SkillFlag b) {
    return a | static_cast<unsigned>(b);
}

// One line of the hero table, copied field by field into a SkillDefinition. Rodent picks the list
// the skill goes into, and the required level isn't stored here because it follows from the row's
// place among that rodent's rows.
struct HeroSkillRow {
    SkillType Skill{};
    RodentType Rodent{};
    float Active = 0;
    float Cooldown = 0;
    float Mana = 0;
    float Range = 0;
    // Becomes PrefabsCount in the definition.
    int Effects = 0;
    // Becomes MaxSimultaneous; above zero only for MouseTrap (5) and the two skeleton skills (4).
    int Max = 0;
    unsigned Flags = NoFlags;
};

// The enemy counterpart of HeroSkillRow. It has no active time, mana cost or simultaneous limit,
// so those fields of an enemy's definition keep the defaults of SkillDefinition.
struct EnemySkillRow {
    EnemySkill Skill{};
    float Cooldown = 0;
    float Range = 0;
    int Effects = 0;
    unsigned Flags = NoFlags;
};

// Unpacks the bits into the eight boolean fields, for hero and enemy rows alike. All eight are
// assigned, so a bit that isn't set gives false whatever the field held before. With flags 9,
// RequiresOpponent and IsSingular become true and the other six false.
void SetFlags(SkillDefinition& definition, unsigned flags) {
    definition.RequiresOpponent = (flags & Opponent) != 0;
    definition.IsPlaced = (flags & Placed) != 0;
    definition.IsChanneled = (flags & Channeled) != 0;
    definition.IsSingular = (flags & Singular) != 0;
    definition.HasBattlerLight = (flags & Light) != 0;
    definition.RequiresDefeatedEnemy = (flags & DefeatedEnemy) != 0;
    definition.RequiresInjuredAlly = (flags & InjuredAlly) != 0;
    definition.IsBuff = (flags & Buff) != 0;
}

} // namespace

// Builds the hero skills in three steps that must keep their order: empty the per-rodent lists,
// turn each row into a definition at the end of its rodent's list, then collect pointers to the
// finished definitions in SkillDefinitionsFlat. Rows of different rodents could be mixed, but the
// order within one rodent is its slot order and so sets the levels.
void StatsManager::CreateSkillDefinitions() {
    using enum SkillType;
    using enum RodentType;
    // Each rodent's six skills in slot order; the slot decides the level that unlocks the skill.
    // clang-format off
    const HeroSkillRow rows[] = {
        {.Skill = DoubleStrike,    .Rodent = Mouse,     .Active = 0,  .Cooldown = 2.5F, .Mana = 3,  .Range = 0.1F, .Effects = 0,  .Max = 0, .Flags = Opponent | Singular},
        {.Skill = Fear,            .Rodent = Mouse,     .Active = 1,  .Cooldown = 15,   .Mana = 10, .Range = 10,   .Effects = 0,  .Max = 0, .Flags = Singular | Light | Buff},
        {.Skill = MouseTrap,       .Rodent = Mouse,     .Active = 0,  .Cooldown = 5,    .Mana = 5,  .Range = 5,    .Effects = 1,  .Max = 5, .Flags = Placed},
        {.Skill = NaturesBlessing, .Rodent = Mouse,     .Active = 20, .Cooldown = 30,   .Mana = 10, .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Light | Buff},
        {.Skill = NaturesGuise,    .Rodent = Mouse,     .Active = 20, .Cooldown = 10,   .Mana = 20, .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Buff},
        {.Skill = Assassinate,     .Rodent = Mouse,     .Active = 0,  .Cooldown = 5,    .Mana = 5,  .Range = 6,    .Effects = 0,  .Max = 0, .Flags = Opponent | Channeled | Singular},
        {.Skill = Inspire,         .Rodent = Capybara,  .Active = 10, .Cooldown = 10,   .Mana = 5,  .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Light | Buff},
        {.Skill = ShieldCharge,    .Rodent = Capybara,  .Active = 0,  .Cooldown = 20,   .Mana = 10, .Range = 20,   .Effects = 0,  .Max = 0, .Flags = Singular | Light},
        {.Skill = ThickSkin,       .Rodent = Capybara,  .Active = 15, .Cooldown = 30,   .Mana = 10, .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Light | Buff},
        {.Skill = ShieldMaster,    .Rodent = Capybara,  .Active = 15, .Cooldown = 30,   .Mana = 10, .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Light | Buff},
        {.Skill = Behemoth,        .Rodent = Capybara,  .Active = 30, .Cooldown = 30,   .Mana = 10, .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Light | Buff},
        {.Skill = Vengeance,       .Rodent = Capybara,  .Active = 0,  .Cooldown = 10,   .Mana = 10, .Range = 0.1F, .Effects = 0,  .Max = 0, .Flags = Opponent | Singular},
        {.Skill = Smash,           .Rodent = Porcupine, .Active = 0,  .Cooldown = 2.5F, .Mana = 2,  .Range = 2,    .Effects = 0,  .Max = 0, .Flags = Opponent | Singular},
        {.Skill = Rabies,          .Rodent = Porcupine, .Active = 0,  .Cooldown = 10,   .Mana = 4,  .Range = 0.1F, .Effects = 0,  .Max = 0, .Flags = Opponent | Singular},
        {.Skill = Rage,            .Rodent = Porcupine, .Active = 30, .Cooldown = 30,   .Mana = 4,  .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Buff},
        {.Skill = PrimalScream,    .Rodent = Porcupine, .Active = 30, .Cooldown = 30,   .Mana = 4,  .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Buff},
        {.Skill = Thorns,          .Rodent = Porcupine, .Active = 15, .Cooldown = 30,   .Mana = 4,  .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Buff},
        {.Skill = QuillStorm,      .Rodent = Porcupine, .Active = 0,  .Cooldown = 30,   .Mana = 0,  .Range = 4,    .Effects = 0,  .Max = 0, .Flags = Channeled | Singular | Light},
        {.Skill = MagicBolt,       .Rodent = Beaver,    .Active = 0,  .Cooldown = 1,    .Mana = 5,  .Range = 0.1F, .Effects = 1,  .Max = 0, .Flags = NoFlags},
        {.Skill = DoubleImage,     .Rodent = Beaver,    .Active = 0,  .Cooldown = 60,   .Mana = 25, .Range = 0,    .Effects = 1,  .Max = 0, .Flags = Singular | Buff},
        {.Skill = MagicOrb,        .Rodent = Beaver,    .Active = 0,  .Cooldown = 5,    .Mana = 5,  .Range = 10,   .Effects = 0,  .Max = 0, .Flags = Placed | Singular},
        {.Skill = MagicBeam,       .Rodent = Beaver,    .Active = 0,  .Cooldown = 30,   .Mana = 0,  .Range = 3,    .Effects = 1,  .Max = 0, .Flags = Channeled | Singular | Light},
        {.Skill = Genius,          .Rodent = Beaver,    .Active = 10, .Cooldown = 30,   .Mana = 25, .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Buff},
        {.Skill = StarShower,      .Rodent = Beaver,    .Active = 5,  .Cooldown = 30,   .Mana = 50, .Range = 30,   .Effects = 10, .Max = 0, .Flags = Singular},
        {.Skill = Curse,           .Rodent = Rat,       .Active = 30, .Cooldown = 15,   .Mana = 10, .Range = 2,    .Effects = 1,  .Max = 0, .Flags = Singular | Buff},
        {.Skill = SkeletonWarrior, .Rodent = Rat,       .Active = 30, .Cooldown = 30,   .Mana = 20, .Range = 10,   .Effects = 1,  .Max = 4, .Flags = Light | DefeatedEnemy},
        {.Skill = SoulLeech,       .Rodent = Rat,       .Active = 0,  .Cooldown = 5,    .Mana = 0,  .Range = 8,    .Effects = 1,  .Max = 0, .Flags = Opponent | Singular},
        {.Skill = SkeletonArcher,  .Rodent = Rat,       .Active = 30, .Cooldown = 30,   .Mana = 20, .Range = 15,   .Effects = 1,  .Max = 4, .Flags = Light | DefeatedEnemy},
        {.Skill = BloodPact,       .Rodent = Rat,       .Active = 0,  .Cooldown = 10,   .Mana = 10, .Range = 5,    .Effects = 0,  .Max = 0, .Flags = Singular | Light | DefeatedEnemy},
        {.Skill = Plague,          .Rodent = Rat,       .Active = 0,  .Cooldown = 60,   .Mana = 50, .Range = 8,    .Effects = 1,  .Max = 0, .Flags = Singular},
        {.Skill = Parry,           .Rodent = Weasel,    .Active = 0,  .Cooldown = 5,    .Mana = 0,  .Range = 2,    .Effects = 1,  .Max = 0, .Flags = Singular | Buff},
        {.Skill = Fire,            .Rodent = Weasel,    .Active = 0,  .Cooldown = 5,    .Mana = 0,  .Range = 0.1F, .Effects = 1,  .Max = 0, .Flags = NoFlags},
        {.Skill = Plunder,         .Rodent = Weasel,    .Active = 0,  .Cooldown = 10,   .Mana = 0,  .Range = 2,    .Effects = 1,  .Max = 0, .Flags = DefeatedEnemy},
        {.Skill = DaringStance,    .Rodent = Weasel,    .Active = 30, .Cooldown = 15,   .Mana = 0,  .Range = 0,    .Effects = 0,  .Max = 0, .Flags = Singular | Buff},
        {.Skill = KidneyStab,      .Rodent = Weasel,    .Active = 10, .Cooldown = 5,    .Mana = 0,  .Range = 0.1F, .Effects = 0,  .Max = 0, .Flags = Opponent | Singular},
        {.Skill = AThousandCuts,   .Rodent = Weasel,    .Active = 0,  .Cooldown = 15,   .Mana = 0,  .Range = 0.1F, .Effects = 0,  .Max = 0, .Flags = Opponent | Channeled | Singular | Light},
    };
    // clang-format on
    constexpr std::array requiredLevels{SKILL_REQUIRED_LEVEL_1, SKILL_REQUIRED_LEVEL_2,
                                        SKILL_REQUIRED_LEVEL_3, SKILL_REQUIRED_LEVEL_4,
                                        SKILL_REQUIRED_LEVEL_5, SKILL_REQUIRED_LEVEL_6};

    // Starting from empty lists lets the method run again without doubling the skills. Pointers to
    // definitions taken before this call are invalid from here on, including those still in
    // SkillDefinitionsFlat until it is refilled below.
    for (auto& list : SkillDefinitions) {
        list.clear();
        list.reserve(requiredLevels.size());
    }
    // The size of the rodent's list before the row is added serves as the slot number, so no
    // separate counter is kept.
    for (const HeroSkillRow& row : rows) {
        auto& list = SkillDefinitions[row.Rodent];
        // Has to come before the level lookup: with six skills already in the list, a seventh row
        // would read requiredLevels[6], one past the end. The check covers the upper bound only,
        // so a rodent with too few rows raises no error.
        if (list.size() == requiredLevels.size()) {
            throw std::logic_error("StatsManager: a rodent has more than six skills");
        }
        // The level comes from the slot: MouseTrap is the mouse's third row, so its list holds two
        // skills at this point and requiredLevels[2], which is SKILL_REQUIRED_LEVEL_3, applies.
        // Moving a row within its rodent therefore also changes when the skill unlocks. The named
        // fields must stay in the order in which SkillDefinition declares them, as C++ demands of
        // designated initialisers.
        SkillDefinition definition{
            .RequiredLevel = requiredLevels[list.size()],
            .RodentType = row.Rodent,
            .SkillType = row.Skill,
            .BaseActiveTime = row.Active,
            .BaseCooldown = row.Cooldown,
            .ManaCost = row.Mana,
            .PrefabsCount = row.Effects,
            .Range = row.Range,
            .MaxSimultaneous = row.Max,
        };
        // The table's bits can't be named in the initialiser above, so the booleans are filled in
        // afterwards.
        SetFlags(definition, row.Flags);
        // Both logic members are looked up by the skill type and not by the row's numbers, so a
        // new hero skill has to be known to the catalogue as well as to this table.
        definition.SkillLogic = Skills::CreateSkillLogic(row.Skill);
        definition.SkillEffectLogic = Skills::CreateSkillEffectLogic(row.Skill);
        // Raises the list's size and with it the slot of the rodent's next row. The definition is
        // moved from and must not be used after this.
        list.push_back(std::move(definition));
    }

    // Filled only once the six lists stand, so that the pointers stay valid.
    SkillDefinitionsFlat.clear();
    // The flat order follows the iteration order of SkillDefinitions and, within a rodent, the
    // slot order; it doesn't follow the rows of the table directly.
    for (const auto& list : SkillDefinitions) {
        // The loop must bind by reference: a copy would put the address of a loop variable into
        // the flat list, and that variable is gone after each pass.
        for (const SkillDefinition& definition : list) {
            SkillDefinitionsFlat.push_back(&definition);
        }
    }
}

// Builds the enemy list so that a definition's index equals the number of its EnemySkill value.
// Unlike the hero skills there is one list for all, with no levels, no rodents and no second list
// of pointers.
void StatsManager::CreateEnemySkillDefinitions() {
    using enum EnemySkill;
    // clang-format off
    const EnemySkillRow rows[] = {
        {.Skill = Charge,              .Cooldown = 5,    .Range = 11,   .Effects = 0, .Flags = Opponent | Light},
        {.Skill = RangedAttack,        .Cooldown = 0,    .Range = -1,   .Effects = 1, .Flags = NoFlags},
        {.Skill = ChangeSides,         .Cooldown = 2.5F, .Range = 8,    .Effects = 0, .Flags = Opponent},
        {.Skill = TankMode,            .Cooldown = 0,    .Range = 0,    .Effects = 0, .Flags = Light},
        {.Skill = HeavyAttack,         .Cooldown = 2.5F, .Range = 0.1F, .Effects = 0, .Flags = Opponent | Light},
        {.Skill = BuffedMode,          .Cooldown = 2.5F, .Range = 0.1F, .Effects = 0, .Flags = Opponent},
        {.Skill = Reviver,             .Cooldown = 7.5F, .Range = 3,    .Effects = 0, .Flags = Light | DefeatedEnemy},
        {.Skill = PreciseAttack,       .Cooldown = 2.5F, .Range = 0.1F, .Effects = 0, .Flags = Opponent | Light},
        {.Skill = PoisonAttack,        .Cooldown = 5,    .Range = 0.1F, .Effects = 1, .Flags = Opponent | Light},
        {.Skill = RangedBomber,        .Cooldown = 5,    .Range = 8,    .Effects = 1, .Flags = Opponent},
        {.Skill = Healer,              .Cooldown = 7.5F, .Range = 5,    .Effects = 0, .Flags = Light | InjuredAlly},
        {.Skill = PreciseAttackRanged, .Cooldown = 2.5F, .Range = 3,    .Effects = 1, .Flags = Opponent},
        {.Skill = PoisonAttackRanged,  .Cooldown = 5,    .Range = 3,    .Effects = 1, .Flags = Opponent},
    };
    // clang-format on
    EnemySkillDefinitions.clear();
    // Running again replaces the earlier definitions, since the list was emptied just before.
    for (const EnemySkillRow& row : rows) {
        // The size before the push is the index this row is about to get, so it has to match the
        // enum value. HeavyAttack, the fifth row, passes only if its value is 4. A swapped,
        // doubled or skipped row throws here instead of shifting the definitions after it; a new
        // ability must take the same place in the enum and in the table.
        if (static_cast<std::size_t>(ToUnderlying(row.Skill)) != EnemySkillDefinitions.size()) {
            throw std::logic_error("StatsManager: enemy skills must be listed in their order");
        }
        // IsEnemySkill marks the definition, and EnemySkillType identifies it in place of
        // SkillType and RodentType, which stay at their defaults along with the required level.
        SkillDefinition definition{
            .EnemySkillType = row.Skill,
            .IsEnemySkill = true,
            .BaseCooldown = row.Cooldown,
            .PrefabsCount = row.Effects,
            .Range = row.Range,
        };
        // Reviver, for example, has Light | DefeatedEnemy, which is 16 + 32 = 48, and so gets
        // HasBattlerLight and RequiresDefeatedEnemy.
        SetFlags(definition, row.Flags);
        // The same catalogue functions as for the heroes, called here with an EnemySkill value.
        definition.SkillLogic = Skills::CreateSkillLogic(row.Skill);
        definition.SkillEffectLogic = Skills::CreateSkillEffectLogic(row.Skill);
        // Completes the row; the next one is checked against the size grown by one.
        EnemySkillDefinitions.push_back(std::move(definition));
    }
}

} // namespace Brindlemoor::Managers
