#pragma once
// The owner of the game's balance: the constants, the stat curves and every query on them, the hero
// and enemy skill definitions, the enemy roster with its assignment to quests, and the crafting
// recipes. Built once on the start-up worker and only read afterwards, without locks.

#include "simulation/Types.h"
#include "simulation/characters/EnemyAvailability.h"
#include "simulation/items/CraftingRecipe.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/stats/IStatFunction.h"
#include "simulation/stats/SkillBonusValues.h"
#include "support/EnumInfo.h"
#include "support/OrderedMap.h"
#include "support/Singleton.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Brindlemoor::Simulation {
class Enemy;
class Quest;
struct QuestAvailability;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Managers {

class StatsManager : public Singleton<StatsManager> {
public:
    using StatFunction = std::shared_ptr<const Simulation::IStatFunction>;
    using StatFunctionList = std::vector<StatFunction>;
    using StatFunctionArrays = std::vector<std::vector<StatFunction>>;

    // A quest slot at one time of day; two are the same when they hold the same record and time.
    using QuestTimeOfDay = std::pair<const Simulation::QuestAvailability*, Simulation::TimeOfDay>;
    struct QuestTimeOfDayHash {
        std::size_t operator()(const QuestTimeOfDay& pair) const {
            return std::hash<const void*>{}(pair.first) ^ (static_cast<std::size_t>(pair.second) << 1U);
        }
    };
    using EnemyCandidates =
        OrderedMap<QuestTimeOfDay, std::vector<Simulation::EnemyAvailability*>, QuestTimeOfDayHash>;
    using EnemySet = std::unordered_set<const Simulation::EnemyAvailability*>;

    // Maze and world.
    static constexpr int MAZE_CELL_COUNT_HORIZONTAL = 5;
    static constexpr int MAZE_CELL_COUNT_VERTICAL = 5;
    static constexpr float MAZE_CELL_SIZE = 20;
    // Squared: compared with dx² + dy².
    static constexpr float MAZE_VISIBLE_RADIUS = (MAZE_CELL_SIZE * 4) * (MAZE_CELL_SIZE * 4);
    static constexpr float MAZE_CELL_HALF_SIZE = MAZE_CELL_SIZE * 0.5F;
    static constexpr float MAZE_CELL_QUARTER_SIZE = MAZE_CELL_SIZE * 0.25F;
    static constexpr int MAZE_CELL_DISCOVERED = 3;
    static constexpr float DEFAULT_SIZE = 0.7F;
    static constexpr int MAXIMUM_ARMY_RANK = 19;
    static constexpr int MAX_ANCIENT_RELIC_SLOTS = 32;
    static constexpr double SYMBOL_FIND_CHANCE = 0.1;
    static constexpr int MAX_QUEST_REWARDS = 1;
    static constexpr double LEVELS_PER_QUEST = 12;

    // Enemies.
    static constexpr double MAX_ENEMY_LEVEL_ACTION_SPEED = 1750;
    static constexpr double ENEMY_SECOND_EXPONENT = 1.0;
    static constexpr double ENEMY_THIRD_EXPONENT = 1.7;
    static constexpr double ENEMY_FOURTH_EXPONENT = 2.9;
    static constexpr double ENEMY_FIFTH_EXPONENT = 4.0;
    static constexpr double ENEMY_SIXTH_EXPONENT = 5.2;
    static constexpr float ENEMY_AGRO_RANGE = 12.5F;
    static constexpr float ENEMY_CATEGORY_BONUS = 1.75F;
    static constexpr double REVIVE_MAX_HEALTH_PERCENTAGE = 0.8;
    static constexpr double SUPER_BOSS_HEALTH_MULTIPLIER = 5;
    static constexpr double SUPER_BOSS_BONES_MULTIPLIER = 5;
    static constexpr double SUPER_BOSS_DAMAGE_MULTIPLIER = 2;
    static constexpr double SUPER_BOSS_ATTACK_MULTIPLIER = 1.5;
    static constexpr double SUPER_BOSS_DEFENSE_MULTIPLIER = 1.5;
    static constexpr int MAX_DIFFERENT_ENEMIES = 5;
    static constexpr int MAX_QUESTS_PER_ENEMY = 40;
    static constexpr int MAX_DIFFERENT_SUPER_BOSSES = 1;
    static constexpr int MAX_QUESTS_PER_SUPER_BOSS = 37;

    // Hero limits and rates.
    static constexpr double HERO_LEVEL_CEILING = 1750;
    static constexpr double ITEM_LEVEL_CEILING = 500;
    static constexpr double SKILL_LEVEL_CEILING = 500;
    static constexpr double MAX_DEXTERITY_ACTION_SPEED = HERO_LEVEL_CEILING;
    static constexpr double INITIAL_MOVE_SPEED = 5;
    static constexpr double MAX_MOVE_SPEED = 15;
    // The single-precision values of 0.55 and 0.1, widened.
    static constexpr double INITIAL_ATTACKS_PER_SECOND = static_cast<double>(0.55F);
    static constexpr double MAX_ATTACKS_PER_SECOND = 2;
    static constexpr double MAX_HEALTH_REGEN = static_cast<double>(0.1F);
    static constexpr double MAX_MANA_REGEN = 0.25;
    static constexpr double HEALTH_REGEN_SECONDS_PER = 10;
    static constexpr double MANA_REGEN_SECONDS_PER = 10;
    static constexpr float SECONDS_OUT_OF_COMBAT_BEFORE_REGEN = 10;
    static constexpr double MANA_PER_PORCUPINE_ATTACK = 4;
    static constexpr double MANA_LOST_PER_PORCUPINE_SECOND = 5;
    static constexpr float PORCUPINE_SECONDS_BEFORE_LOSE_MANA = 5;
    static constexpr double MAX_SKILL_ACTIVE_TIME_BONUS = 5;
    static constexpr double MAX_COOLDOWN_REDUCTION = 0.75;
    static constexpr double MAX_ONE_SHOT_KILL_CHANCE = 0.9;
    static constexpr double MAX_DAMAGE_REDUCTION = 0.9;
    static constexpr double MAX_CRAFTING_LEVEL_COST_REDUCTION = 0.95;
    static constexpr double MAX_SKILL_LEVEL_COST_REDUCTION = 0.95;
    static constexpr double MAX_BLOCK_CHANCE = 0.5;
    static constexpr double SKILL_SECOND_EXPONENT = 1;
    static constexpr double ITEM_SECOND_EXPONENT = 1;
    static constexpr double RODENT_UNLOCK_LEVEL = 5;
    static constexpr double MAX_SKILL_USES_FOR_UPGRADE = 10;
    static constexpr double MAX_ITEM_CRAFTS_FOR_UPGRADE = 5;
    static constexpr int MIN_RUNE_SLOTS = 2;
    static constexpr int MAX_RUNE_SLOTS = 6;

    // Skills and quests.
    static constexpr double SKILL_REQUIRED_LEVEL_1 = 5;
    static constexpr double SKILL_REQUIRED_LEVEL_2 = 10;
    static constexpr double SKILL_REQUIRED_LEVEL_3 = 25;
    static constexpr double SKILL_REQUIRED_LEVEL_4 = 50;
    static constexpr double SKILL_REQUIRED_LEVEL_5 = 75;
    static constexpr double SKILL_REQUIRED_LEVEL_6 = 100;
    static constexpr double MIN_QUEST_RATIO_DIFFICULTY_PRE_SCALE = 0.005;
    static constexpr double MAX_QUEST_RATIO_DIFFICULTY_PRE_SCALE = 100;
    static constexpr double MIN_QUEST_RATIO_DIFFICULTY_POST_SCALE = 5;
    static constexpr double MAX_QUEST_RATIO_DIFFICULTY_POST_SCALE = 95;

    // Builds every table from the quest slots of the quest list (which the quest manager has read).
    // A failure is reported under "StatsManager.Initialize"; the tables built so far stay.
    void Initialize(std::span<const Simulation::QuestAvailability> questAvailabilities);

    // The ordinary pass and then the super boss pass with the given limits.
    void AssignEnemiesToQuests(std::span<const Simulation::QuestAvailability> questAvailabilities,
                               int differentSuperBossesMaximumPerQuestTimeOfDay,
                               int maximumNumberOfQuestsPerSuperBoss,
                               int differentEnemiesMaximumPerQuestTimeOfDay,
                               int maximumNumberOfQuestsPerEnemy);
    // One pass over one half of the roster.
    void AssignEnemiesToQuests(std::span<const Simulation::QuestAvailability> questAvailabilities,
                               int differentEnemiesMaximumPerQuestTimeOfDay,
                               int maximumNumberOfQuestsPerEnemy, bool isSuperBoss);
    [[nodiscard]] EnemyCandidates
    CountPosssibleQuestsForEnemies(std::span<const Simulation::QuestAvailability> questAvailabilities,
                                   const std::vector<Simulation::EnemyAvailability*>& potentialEnemies) const;
    static Simulation::EnemyAvailability* ChooseEnemy(const QuestTimeOfDay& tuple,
                                                      const EnemyCandidates& candidates,
                                                      const EnemySet& enemiesAvailable,
                                                      EnemySet& chosenForThisTuple);

    // The kinds assigned to a quest at a time of day, in roster order.
    [[nodiscard]] std::vector<const Simulation::EnemyAvailability*>
    GetPossibleEnemyAvailabilities(bool isSuperBoss, std::string_view questKey,
                                   Simulation::TimeOfDay timeOfDay) const;
    // The kind of one enemy of a quest: drawn among the kinds assigned to the quest's slot and time,
    // or from the whole roster when none is. Null only when the roster is empty.
    [[nodiscard]] const Simulation::EnemyAvailability*
    GetEnemyAvailability(const Simulation::Quest& quest, const Simulation::Enemy& enemy) const;
    [[nodiscard]] const Simulation::EnemyAvailability*
    GetEnemyAvailability(bool isSuperBoss, std::string_view questKey, Simulation::TimeOfDay timeOfDay) const;

    // Hero curves, at the level of the power that drives each.
    [[nodiscard]] double GetHeroWeaponDamage(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetHeroSkillPower(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetHeroHealth(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetHeroMana(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetHeroHealthRegen(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetHeroManaRegen(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetHeroAttackAccuracy(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetHeroDefense(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetCriticalDamageMultipler(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetCriticalChance(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetAttacksPerSecond(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetMoveSpeed(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetLevelUpgradeCost(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetHeroSkillActiveTimeBonus(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetHeroCooldownReductionBonus(Simulation::RodentType rodentType, double level) const;
    [[nodiscard]] double GetReincarnationBonus(double level, Simulation::RodentType rodentType) const;
    [[nodiscard]] double GetReincarnationPointsRequiredForLevel(double level,
                                                                Simulation::RodentType rodentType) const;

    // Costs, crafting and items.
    [[nodiscard]] double GetSkillUpgradeCost(Simulation::SkillType skillType, double level) const;
    [[nodiscard]] double GetCraftingUpgradeCost(Simulation::EquipSlot slot, double level) const;
    [[nodiscard]] double GetCraftingMaterialCostMultiplier(Simulation::EquipSlot equipSlot,
                                                           double level) const;
    [[nodiscard]] double GetCraftingMaterialAmount(double level, bool isBoss) const;
    [[nodiscard]] double GetCraftingMaterialChance(double level, bool isBoss) const;
    [[nodiscard]] double GetMainItemBonus(Simulation::EquipSlot category, double level) const;
    [[nodiscard]] double GetItemSecondaryBonus(Simulation::SecondaryBonusCategory category,
                                               double level) const;
    [[nodiscard]] double GetItemSpecialEffect(Simulation::SpecialEffectCategory category, double level) const;

    // Enemies.
    [[nodiscard]] double GetEnemyAttacksPerSecond(double level, bool isBoss) const;
    [[nodiscard]] double GetEnemyMoveSpeed(double level, bool isBoss) const;
    [[nodiscard]] double GetEnemyDamage(double level, bool isBoss) const;
    [[nodiscard]] double GetEnemyHealth(double level, bool isBoss) const;
    [[nodiscard]] double GetEnemyAttackAccuracy(double level, bool isBoss) const;
    [[nodiscard]] double GetEnemyDefense(double level, bool isBoss) const;
    [[nodiscard]] double GetEnemyBones(double level, bool isBoss) const;
    [[nodiscard]] double GetOrbAmount(double level) const;

    // Skill strength parameters, raw. An addition i raises parameter i; missing ones add nothing.
    [[nodiscard]] Simulation::SkillBonusValues
    GetSkillBonus(Simulation::SkillType skillType, double level,
                  std::span<const double> percentagesToAdd = {}) const;
    // From the boss row when the enemy is a boss, at the enemy's level.
    [[nodiscard]] Simulation::SkillBonusValues GetEnemySkillBonus(const Simulation::Enemy& enemy,
                                                                  Simulation::EnemySkill skillType) const;
    [[nodiscard]] Simulation::SkillBonusValues GetEnemySkillBonus(double level, bool isBoss,
                                                                  Simulation::EnemySkill skillType) const;

    // Combinations.
    [[nodiscard]] static double GetHitChance(double accuracy, double defense);
    [[nodiscard]] double GetMainBonusAdjusted(double bonusAmount, Simulation::EquipSlot category,
                                              double level) const;
    [[nodiscard]] double GetSecondaryBonusAdjusted(double bonusAmount,
                                                   Simulation::SecondaryBonusCategory category,
                                                   double level) const;

    // Definitions.
    [[nodiscard]] const Simulation::SkillDefinition*
    GetSkillDefinition(Simulation::SkillType skillType) const;
    [[nodiscard]] const std::vector<Simulation::SkillDefinition>&
    GetSkillsForRodent(Simulation::RodentType rodentType) const;
    [[nodiscard]] Simulation::SkillType SkillForRodentAndIndex(Simulation::RodentType rodentType,
                                                               int index) const;
    [[nodiscard]] double GetSkillActiveTime(Simulation::SkillType skillType) const;
    [[nodiscard]] double GetSkillCooldown(Simulation::SkillType skillType) const;

    // An enemy skill curve of the same growth as the enemy stats; no table uses it.
    static StatFunction CreateEnemySkillFunction(double initialAmount, double perLevelAmount);

    // A diagnostic dump of the twelve enemy curves; nothing in the game calls it.
    std::string TestStatFunctions() const;
    static void ShowFunctionValues(std::string_view header, const Simulation::IStatFunction& function,
                                   std::string& sb);

    EnumArray<Simulation::EquipSlot, Simulation::CraftingRecipe> CraftingRecipes{};
    // Each rodent's six skills in slot order; the lists are never resized after start-up.
    EnumArray<Simulation::RodentType, std::vector<Simulation::SkillDefinition>> SkillDefinitions{};
    // The 36 hero skills in skill order, pointing into SkillDefinitions.
    std::vector<const Simulation::SkillDefinition*> SkillDefinitionsFlat;
    std::vector<Simulation::EnemyAvailability> EnemyAvailabilities;
    // Indexed by the enemy skill.
    std::vector<Simulation::SkillDefinition> EnemySkillDefinitions;

    StatFunctionList HeroWeaponDamageFunctions;
    StatFunctionList HeroSkillPowerFunctions;
    StatFunctionList HeroHealthFunctions;
    StatFunctionList HeroHealthRegenFunctions;
    StatFunctionList HeroManaFunctions;
    StatFunctionList HeroManaRegenFunctions;
    StatFunctionList HeroAttackAccuracyFunctions;
    StatFunctionList HeroDefenseFunctions;
    StatFunctionList HeroCHCFunctions;
    StatFunctionList HeroCHDFunctions;
    StatFunctionList HeroAttacksPerSecondFunctions;
    StatFunctionList HeroMoveSpeedFunctions;
    StatFunctionList HeroLevelUpgradeCostFunctions;
    StatFunction BossEnemyAttacksPerSecondFunction;
    StatFunction EnemyAttacksPerSecondFunction;
    StatFunction BossEnemyMoveSpeedFunction;
    StatFunction EnemyMoveSpeedFunction;
    StatFunction EnemyDamageFunction;
    StatFunction BossEnemyDamageFunction;
    StatFunction EnemyHealthFunction;
    StatFunction BossEnemyHealthFunction;
    StatFunction EnemyAttackAccuracyFunction;
    StatFunction BossEnemyAttackAccuracyFunction;
    StatFunction EnemyDefenseFunction;
    StatFunction BossEnemyDefenseFunction;
    StatFunction EnemyBonesFunction;
    StatFunction BossEnemyBonesFunction;
    StatFunctionArrays EnemySkillBonusFunctions;
    StatFunctionArrays BossSkillBonusFunctions;
    StatFunctionList QuestRewardFunctions;
    StatFunctionList ReincarnationBonusFunctions;
    StatFunctionList ReincarnationCostFunctions;
    StatFunctionList SkillLevelCostFunctions;
    StatFunctionArrays SkillBonusFunctions;
    StatFunctionList SkillActiveTimeBonusFunctions;
    StatFunctionList SkillCooldownReductionBonusFunctions;
    StatFunctionList ItemBonusFunctions;
    StatFunctionList ItemSecondaryBonusFunctions;
    StatFunctionList ItemSpecialEffectFunctions;
    StatFunctionList CraftLevelCostFunctions;
    StatFunctionList CraftMaterialCostFunctions;
    StatFunctionList CraftMaterialAmountFunctions;
    StatFunctionList BossCraftMaterialAmountFunctions;
    StatFunctionList CraftMaterialChanceFunctions;
    StatFunctionList BossCraftMaterialChanceFunctions;

    // The builders, in the order Initialize runs them; public so that each table can be checked alone.
    void CreateCraftingRecipes();
    void CreateSkillDefinitions();
    void CreateEnemySkillDefinitions();
    void CreateEnemyAvailabilities();
    void CreateStatFunctions();

    // The game uses Instance(); tests build managers of their own.
    StatsManager() = default;

private:
    void CreateHeroStatFunctions();
    void CreateItemStatFunctions();
    void CreateEnemyStatFunctions();
    void CreateSkillBonusFunctions();
    void CreateEnemySkillBonusFunctions();
};

} // namespace Brindlemoor::Managers
