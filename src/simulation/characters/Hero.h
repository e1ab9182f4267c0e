#pragma once
// The player's fighter, carrying everything that lasts across quests and lives: rodent type, level,
// currency, powers, skills, crafting, equipment, gems, vices and the reincarnation numbers per rodent.
// Its fighting numbers are derived from these by CalculateAllStats.

#include "simulation/Types.h"
#include "simulation/characters/Battler.h"
#include "simulation/items/ItemBonuses.h"
#include "simulation/state/EventArgs.h"
#include "simulation/state/Face.h"
#include "simulation/vices/Vice.h"
#include "support/EnumInfo.h"
#include "support/Events.h"
#include "support/OrderedMap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation {

class Enemy;
class EquippableItem;
class GameWorld;
class Quest;
class QuestObjectiveItem;
class SkillBonusValues;
struct SkillDefinition;

class Hero : public Battler {
public:
    // Gem cells per gem colour.
    int GEMS_PER_ARRAY_ROW = 10;
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    bool RodentTypeSelected = false;
    // 0 to 19.
    int ArmyRank = 0;
    // Orbs of the current life, turned into reincarnation points at death.
    double Orbs = 0;
    // Unspent power points.
    double LevelPoints = 0;
    EnumArray<HeroPowerType, double> PowerLevels{};
    double Zone = 1;
    double MaxMana = 0;
    double Mana = 0;
    // Seconds left; 0 means ready.
    EnumArray<SkillType, double> SkillCoolDowns{};
    // Seconds left of a skill's active time; above 0 means in use.
    EnumArray<SkillType, double> SkillActiveTime{};
    // Uses counted towards the next skill level.
    EnumArray<SkillType, double> SkillUses{};
    // The stored level; 0 means not owned.
    EnumArray<SkillType, double> SkillLevels{};
    EnumArray<Simulation::RodentType, double> ReincarnationPoints{};
    EnumArray<Simulation::RodentType, double> ReincarnationLevels{};
    EnumArray<Simulation::RodentType, std::int64_t> ReincarnationTimes{};
    EnumArray<EquipSlot, std::shared_ptr<EquippableItem>> EquippedItems{};
    EnumArray<EquipSlot, double> CraftingLevels{};
    EnumArray<EquipSlot, double> CraftingUses{};
    std::shared_ptr<Quest> CurrentQuest;
    // The derived sums below are whole percentages.
    EnumArray<EquipSlot, double> MainItemBonuses{};
    EnumArray<SecondaryBonusCategory, double> SecondaryItemBonuses{};
    std::vector<Vice> Vices;
    EnumArray<Simulation::ViceDamage, double> ViceDamages{};
    // Cell = colour × GEMS_PER_ARRAY_ROW + quality 0 to 9.
    std::array<int, 40> Gems{};
    EnumArray<GemCategory, double> GemBonuses{};
    // Hits left of a multi-hit skill effect; only those effects read and write it.
    int AttackCount = 0;
    Simulation::Face Face;
    // The summed special effects of the worn items and their completed rune recipes, in the order found.
    OrderedMap<SpecialEffectCategory, SpecialEffect> SpecialEffects;
    // Extra lives used in the current life.
    int LivesUsed = 0;

    using HeroEvent = Event<Hero&>;
    HeroEvent ExtraLifeUsed;
    GameEvent<Hero, SkillTypeEventArgs> SkillActiveTimeStarted;
    GameEvent<Hero, SkillTypeEventArgs> SkillActiveTimeEnded;
    GameEvent<Hero, SkillTypeEventArgs> SkillHit;
    GameEvent<Hero, SkillTypeEventArgs> SkillMissed;
    GameEvent<Hero, SkillTypeEventArgs> SkillEffectStopped;
    HeroEvent ManaChanged;
    HeroEvent LevelPointsChanged;
    HeroEvent SkillLevelChanged;
    HeroEvent SkillUseChanged;
    HeroEvent CraftingLevelChanged;
    HeroEvent LevelChanged;
    HeroEvent PowerLevelChanged;
    HeroEvent CalculatedStatsChanged;
    HeroEvent ZoneChanged;
    HeroEvent BonesChanged;
    GameEvent<Hero, CraftingMaterialEventArgs> CraftingMaterialsPickedUp;
    HeroEvent CraftingMaterialsChanged;
    GameEvent<Hero, ItemCraftedEventArgs> ItemCrafted;
    HeroEvent OrbsChanged;
    HeroEvent OrbsPickedUp;
    HeroEvent GemsChanged;
    GameEvent<Hero, GemEventArgs> GemsPickedUp;
    // Never raised: the army-rank views redraw whenever they are shown.
    HeroEvent ArmyRankChanged;
    HeroEvent EquipmentChanged;
    HeroEvent QuestCompleted;
    GameEvent<Hero, QuestObjectiveItemEventArgs> FoundQuestItem;

    // For the save reader, which fills the fields and then calls CalculateAllStats.
    Hero();
    // For a new save game: level 1, zone 1, before its first quest, with full health and mana.
    explicit Hero(Simulation::GameWorld& gameWorld);

    // ---- data ----

    // The translated title of the army rank; empty while no translation tables are loaded.
    [[nodiscard]] std::string ArmyRankTitle() const;

    // The accessors turn whole percentages into fractions.
    [[nodiscard]] double GetItemBonus(EquipSlot slot) const;
    [[nodiscard]] double GetSecondaryItemBonus(SecondaryBonusCategory category) const;
    [[nodiscard]] double GetViceDamageAmount(Simulation::ViceDamage kind) const;
    [[nodiscard]] double GetGemBonus(GemCategory category) const;
    // Null when no worn item gives the effect.
    [[nodiscard]] const SpecialEffect* GetSpecialEffect(SpecialEffectCategory category) const;
    [[nodiscard]] std::shared_ptr<EquippableItem> GetEquippedItem(EquipSlot slot) const;
    [[nodiscard]] double GetCraftingMaterialInventory(CraftingMaterial material) const;
    [[nodiscard]] double GetReincarnationPoints(Simulation::RodentType rodentType) const;
    [[nodiscard]] double GetReincarnationLevel(Simulation::RodentType rodentType) const;
    [[nodiscard]] std::int64_t GetReincarnationTimes(Simulation::RodentType rodentType) const;
    [[nodiscard]] double GetHealthRegenPercentage() const { return _healthRegenPercentage; }
    [[nodiscard]] double GetManaRegenPercentage() const { return _manaRegenPercentage; }
    [[nodiscard]] double GetBlockChance() const { return _blockChance; }
    [[nodiscard]] double GetCriticalDamageMultiplier() const { return _criticalDamageMultiplier; }
    [[nodiscard]] double GetCriticalChance() const { return _criticalHitChance; }
    [[nodiscard]] double GetSkillActiveTimeBonus() const { return _skillActiveTimeBonus; }
    [[nodiscard]] double GetCooldownReduction() const { return _cooldownReduction; }
    [[nodiscard]] bool IsSkillInUse(SkillType skill) const;
    [[nodiscard]] bool OwnsSkill(SkillType skill) const;

    // Pass-throughs that only raise their event.
    void DoSkillHit(SkillType skill);
    void DoSkillMissed(SkillType skill);
    // Called when a lasting effect of the hero's skill dies.
    void StopSkillEffect(SkillType skill);
    void FindQuestItem(QuestObjectiveItem* item);

    // ---- progression ----

    // The bones actually gained.
    double ReceiveBones(double enemyBones);
    void CheckForLevelUpgrade();
    [[nodiscard]] double GetLevelUpgradeCost(double levelsToUpgrade) const;
    void UpgradeLevel(double levelsToUpgrade);
    void AwardSkill(SkillType skill);
    void UpgradePowerLevel(HeroPowerType type);
    // The orbs actually gained; at least one.
    double GainOrbs(double orbs);
    void SpendOrbs(double orbs);
    void GainGems(GemCategory category, GemQuality quality, int quantity);

    // ---- skills ----

    // The stored level plus the ring's levels; 0 for a skill not owned.
    [[nodiscard]] double GetSkillLevel(SkillType skill) const;
    // The skill's bonus values at its level, raised by the hero's special effect for it.
    [[nodiscard]] SkillBonusValues GetSkillBonus(SkillType skill) const;
    // The bonus values while the skill is in use, else none.
    [[nodiscard]] std::optional<SkillBonusValues> GetActiveSkillBonus(SkillType skill) const;
    [[nodiscard]] int GetMaxSimultaneous(const SkillDefinition& definition) const;
    [[nodiscard]] double GetSkillManaCost(SkillType skill) const;
    void SpendSkillMana(SkillType skill);
    [[nodiscard]] double GetCooldownAmount(SkillType skill) const;
    [[nodiscard]] bool CanPerformSkill(SkillType skill) const;
    // When the skill's animation ends: active time, cooldown and use count.
    void ActivateSkill(SkillType skill);
    void CancelSkill(SkillType skill);
    // Between scenes and lives: no cooldown, no skill in use, no stealth, no channelling; raises nothing.
    void AbortAllSkills();
    void CheckUpgradeSkillLevel(SkillType skill);
    [[nodiscard]] double GetSkillUpgradeCost(SkillType skill, double levelsToUpgrade) const;

    // ---- quest moments ----

    void CompleteQuest();
    void StartPickUp();
    void EndPickUp();
    // Raise to the maximum when below it; never lower.
    void ResetHealth();
    void ResetMana();

    // ---- combat ----

    Attack GetAttackResult(Battler* other, bool guaranteedHit, double attackModifier, double defenseModifier,
                           double damageModifier) override;
    void PerformAttack(Attack& attack) override;
    double TakeDamage(Battler* attacker, double damage, bool isCritical, bool isPoison) override;
    void Update(float dt) override;
    bool IsStateTransitionAllowed(CharacterState from, CharacterState to) override;
    MazeEntity* GetWalkingBlocker(float newPosition) override;
    void OnInFrontOpponentChanged() override;
    void SetZone(double zone);
    // The hero's share of an enemy's defeat: the healing its special effects give.
    void DefeatEnemy(const Enemy& enemy);

    // ---- items ----

    [[nodiscard]] bool CanCraftItem(EquipSlot slot) const;
    // The new item, not equipped; callers test CanCraftItem first. Null when no item catalogue is installed.
    std::shared_ptr<EquippableItem> CraftItem(EquipSlot slot, bool forceQuality, ItemQuality quality);
    [[nodiscard]] double GetCraftingLevel(EquipSlot slot) const;
    [[nodiscard]] double GetCraftingUpgradeCost(EquipSlot slot, double levelsToUpgrade) const;
    void CheckUpgradeCraftLevel(EquipSlot slot);
    // Replaces whatever the slot held; rodent restrictions are the caller's business.
    void EquipItem(const std::shared_ptr<EquippableItem>& item);
    // The index is a CraftingMaterial value.
    void GainCraftingMaterials(int craftingItemIndex, double craftingMaterialsCount);
    [[nodiscard]] double GetCraftingMaterialChance(double findChance) const;

    // ---- reincarnation ----

    // A fraction; 0 while the rodent has no reincarnation level.
    [[nodiscard]] double GetReincarnationBonus(Simulation::RodentType rodentType) const;
    // Turns the life's orbs into reincarnation points and levels, counts the life and may unlock a rodent.
    void Reincarnate();
    void ResetAfterReincarnation();
    void SelectRodentType(Simulation::RodentType rodentType);

    // ---- derived stats ----

    void CalculateAllStats();
    // The effective power, with futureLevels extra points for previews.
    [[nodiscard]] double GetPowerLevel(HeroPowerType type,
                                       std::optional<int> futureLevels = std::nullopt) const;
    // The calculators only compute; futureLevel adds power points for the stat texts' previews.
    [[nodiscard]] double CalculateWeaponDamage(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateSkillPower(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateMaxHealth(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateMaxMana(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double
    CalculateCriticalDamageMultiplier(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateCriticalChance(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateAttacksPerSecond(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculatetMoveSpeed(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateSkillActiveTimeBonus(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateCooldownReduction(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateAttackAccuracy(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateDefense(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateHealthRegen(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateManaRegen(std::optional<int> futureLevel = std::nullopt) const;
    [[nodiscard]] double CalculateBlockChance() const;

private:
    double _criticalDamageMultiplier = 0;
    double _criticalHitChance = 0;
    double _blockChance = 0;
    double _skillActiveTimeBonus = 0;
    double _cooldownReduction = 0;
    double _healthRegenPercentage = 0;
    double _manaRegenPercentage = 0;

    void CreateLists();
    // The stat pattern shared by the calculators: skills in use, item slot, secondary bonus, vice.
    [[nodiscard]] double ApplyModifiers(double value, std::optional<EquipSlot> slot,
                                        SecondaryBonusCategory secondary, Simulation::ViceDamage vice) const;
    [[nodiscard]] double RaiseBySkillInUse(double value, SkillType skill, std::size_t index) const;
    [[nodiscard]] double SpecialEffectAmount(SpecialEffectCategory category) const;
    // The image of a live DoubleImage effect, or none.
    [[nodiscard]] const Battler* LiveDoubleImage() const;
};

} // namespace Brindlemoor::Simulation
