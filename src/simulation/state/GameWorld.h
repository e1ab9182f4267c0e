#pragma once
// The whole live state of one save game and the source of the world's events. During a fight the
// combat driver calls Update once per rendered frame.

#include "simulation/Types.h"
#include "simulation/mazes/MazeCoordinate.h"
#include "simulation/state/EventArgs.h"
#include "support/EnumInfo.h"
#include "support/Events.h"
#include "support/OrderedMap.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Brindlemoor::Simulation {

class AppState;
class Battler;
class Enemy;
class EquippableItem;
class Hero;
class MazeEntity;
class MazeLane;
class NPC;
class Quest;
class QuestReward;
class ReincarnationRecord;
class SkillEffect;
class StrategyPlan;
class TranslationState;
class Vice;
struct SkillDefinition;

class GameWorld {
public:
    using Clock = std::chrono::system_clock;

    // Everything empty; the save reader fills it.
    GameWorld();
    explicit GameWorld(Simulation::AppState& appState);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Owned by the settings manager.
    Simulation::AppState* AppState = nullptr;
    int SaveGameId = 0;
    std::unique_ptr<Simulation::Hero> Hero;
    // The corridor view: the hero and the entities of its lane, in corridor order after each step.
    // Not owned: the quest, the world and the skill effects own what it points at.
    std::vector<MazeEntity*> TransformedEntities;
    // Dead enemies of the corridor whose bodies have not been consumed.
    std::vector<std::shared_ptr<Enemy>> DefeatedEnemies;
    // One record per life, oldest first; the last is the current one.
    std::vector<std::shared_ptr<ReincarnationRecord>> ReincarnationHistory;
    std::optional<Clock::time_point> SavedTime;
    bool IsPaused = false;
    float CurrentTimeOfDay = 0;
    EnumArray<RodentType, bool> RodentsAvailable{};
    std::vector<int> OvercomeVices;
    bool AreAllVicesOvercome = false;
    std::vector<int> TutorialsSeen;
    std::vector<std::shared_ptr<SkillEffect>> SkillEffects;
    std::vector<std::shared_ptr<SkillEffect>> SkillEffectsToRemove;
    std::vector<std::shared_ptr<SkillEffect>> SkillEffectsToAdd;
    std::shared_ptr<ReincarnationRecord> CurrentReincarnationRecord;
    std::vector<std::shared_ptr<NPC>> NPCs;
    std::shared_ptr<TranslationState> StoryState;
    std::vector<std::shared_ptr<EquippableItem>> AncientRelics;
    int AncientManualFragments = 0;
    int AncientRelicSlots = 0;
    // Every lane of the current maze, horizontal ones first.
    std::vector<std::unique_ptr<MazeLane>> MazeLanes;
    // For each floor cell, the one or two lanes through it, in MazeLanes order.
    std::unordered_map<MazeCoordinate, std::vector<MazeLane*>> MazeCoordinateToMazeLaneMap;
    EnumArray<RuneCategory, int> RuneInventories{};
    // Runes out of the stock for a craft that has not happened yet (laid in the crafting slot). Saves
    // count them as held, so that a life that ends or a game that quits meanwhile loses none.
    EnumArray<RuneCategory, int> RunesSetAside{};
    std::vector<std::string> RuneRecipesKnown;
    std::shared_ptr<Simulation::StrategyPlan> StrategyPlan;
    bool IsHardcore = false;
    OrderedSet<std::string> EnemiesEncountered;
    OrderedMap<std::string, int> EnemiesDefeated;
    std::vector<std::shared_ptr<Quest>> PotentialQuests;

    Event<GameWorld&> ReincarnationHistoryChanged;
    GameEvent<GameWorld, SkillTypeEventArgs> SkillEffectAdded;
    GameEvent<GameWorld, SkillTypeEventArgs> SkillEffectRemoved;
    Event<GameWorld&> MazePlaneChangeable;
    Event<GameWorld&> PlaneChanged;
    Event<GameWorld&> RelicSlotGained;
    Event<GameWorld&> RelicsChanged;
    Event<GameWorld&> RuneRecipeGained;
    Event<GameWorld&> RunesChanged;
    Event<GameWorld&> RunesGained;
    GameEvent<GameWorld, EnemyEventArgs> SuperBossSpawned;

    // ---- the frame step and the skill effects ----
    void Update(float dt);
    std::shared_ptr<SkillEffect> AddSkillEffect(Battler& owner, const SkillDefinition& skillDefinition,
                                                double x, double y, double level);
    void RemoveSkillEffect(const std::shared_ptr<SkillEffect>& skillEffect);
    void RemoveSkillEffect(SkillEffect& skillEffect);
    [[nodiscard]] std::shared_ptr<SkillEffect> GetSkillEffect(SkillType skillType) const;
    // Fills result, which is cleared first, so a caller can reuse one list.
    void GetSkillEffects(SkillType skillType, std::vector<std::shared_ptr<SkillEffect>>& result) const;
    [[nodiscard]] std::vector<std::shared_ptr<SkillEffect>> GetSkillEffects(SkillType skillType) const;
    [[nodiscard]] std::shared_ptr<SkillEffect> GetSkillEffect(EnemySkill skillType) const;
    void GetSkillEffects(EnemySkill skillType, std::vector<std::shared_ptr<SkillEffect>>& result) const;
    [[nodiscard]] std::vector<std::shared_ptr<SkillEffect>> GetSkillEffects(EnemySkill skillType) const;
    void Pause(bool isPaused) { IsPaused = isPaused; }
    // The hero's current quest, or none.
    [[nodiscard]] Quest* CurrentQuest() const;

    // ---- lanes, the corridor view and plane changes ----
    void MakeMazeLanes();
    [[nodiscard]] MazeLane* GetLaneForEntity(const MazeEntity& entity) const;
    [[nodiscard]] MazeLane* GetLaneForCoordinate(MazeCoordinate coordinate, bool isHorizontal) const;
    void SortAndIndexMazeLane(MazeLane& mazeLane);
    void AddTransformedEntity(MazeEntity& entity);
    // Takes the entity out of the corridor view and off its lane, as when it goes away for good.
    void RemoveTransformedEntity(MazeEntity& entity);
    // The hero's place in the corridor view, found afresh (its LaneIndex may be stale after a defeat);
    // none when the hero is not in it.
    [[nodiscard]] std::optional<std::size_t> HeroCorridorIndex() const;
    // A lane sweep: visits the corridor entities ahead of the hero (upward from it to the end) and then
    // behind it (downward to the start), reading the list afresh at every step so that entities may
    // leave it meanwhile. Visits nothing when the hero is not in the corridor.
    template <class Visit> void SweepCorridorFromHero(Visit&& visit);
    void CalculateMinMaxMazeLocations();
    void TransformEntities();
    // 0 no way across, 1 or 2 one way, 3 both ways.
    int CanChangeMazePlane(const MazeEntity& entity);
    void ChangeMazePlane(MazePlane plane);

    // ---- the quest lifecycle and the defeat of enemies ----
    void CreateNewWorld(int saveGameId);
    void CreateStory();
    std::vector<std::shared_ptr<Quest>>& CreatePotentialQuests();
    void RemovePotentialQuest(const Quest& quest);
    [[nodiscard]] std::shared_ptr<NPC> GetNPC(const std::string& key) const;
    void ChooseCurrentQuest(const std::shared_ptr<Quest>& quest);
    void PrepareToResumeQuest();
    void CheckIfQuestCompleted();
    void SpawnSuperBoss();
    void CompleteQuest();
    void GiveQuestReward(const QuestReward& reward);
    bool OvercomeVice(Vice& vice);
    // Returns the bones the hero received.
    double DefeatEnemy(const std::shared_ptr<Enemy>& enemy);
    void ReviveEnemy(const std::shared_ptr<Enemy>& enemy);
    [[nodiscard]] std::shared_ptr<Enemy> GetClosestDefeatedEnemy(float x) const;
    void ConsumeDefeatedEnemy(const std::shared_ptr<Enemy>& enemy);
    [[nodiscard]] std::shared_ptr<Enemy> GetClosestInjuredEnemy(float x) const;
    [[nodiscard]] double GetBossOrbs(double level) const;
    void ResetBetweenScenes();

    // ---- the record of the current life ----
    void CreateNewReincarnationRecord();
    void RecordRodentType(RodentType rodentType);
    void RecordHeroLevel(double level);
    void RecordHeroZone(double zone);
    void RecordBonesReceived(double bones);
    void RecordDamageDealt(double damage, bool isCritical);
    void RecordDamageReceived(double damage);
    void RecordReincarnationPointsReceived(double points);
    void RecordReincarnationLevelsReceievd(double levels);
    void RecordItemCrafted(EquipSlot equipSlot, ItemQuality quality);
    void RecordGemsFound(GemCategory category, double amount);

    // ---- relics, runes, rodent types, reincarnation and the auto-play plan ----
    [[nodiscard]] bool CanAddRelic(const std::shared_ptr<EquippableItem>& item) const;
    void AddAncientRelic(const std::shared_ptr<EquippableItem>& item);
    void RemoveAncientRelic(const std::shared_ptr<EquippableItem>& item);
    [[nodiscard]] bool CanEquipItem(const std::shared_ptr<EquippableItem>& item) const;
    void EquipAncientRelics(bool replaceExisting);
    void GainManuscript();
    void GainRune(RuneCategory category, int amount);
    void LoseRune(RuneCategory category, int amount);
    void GainRuneRecipe(const std::string& key);
    [[nodiscard]] bool IsRodentAvailable(RodentType rodentType) const;
    void SetRodentAvailable(RodentType rodentType, bool isAvailable);
    void Reincarnate();
    Simulation::StrategyPlan& GetOrCreateStrategyPlan();
    bool GetAutoPlayerOption(AutoPlayerOption option);
    void SetAutoPlayerOption(AutoPlayerOption option, bool isSet);

private:
    void SortAndSpaceTransformedEntities(float dt);
    void MoveToOptimalPosition(MazeEntity& moving, const MazeEntity& staying, int direction, float dt);
    void NumberSkeletons();
    [[nodiscard]] bool IsLaneOfThisMaze(const MazeLane* lane) const;
    [[nodiscard]] bool IsSummon(const MazeEntity* entity) const;
    // Takes a construct that no longer follows the hero out of the corridor and off its lane.
    void ReleaseConstruct(MazeEntity& construct);
};

template <class Visit> void GameWorld::SweepCorridorFromHero(Visit&& visit) {
    const auto found = HeroCorridorIndex();
    if (!found) {
        return;
    }
    for (std::size_t i = *found + 1; i < TransformedEntities.size(); ++i) {
        visit(*TransformedEntities[i]);
    }
    for (std::size_t i = *found; i-- > 0;) {
        if (i < TransformedEntities.size()) {
            visit(*TransformedEntities[i]);
        }
    }
}

} // namespace Brindlemoor::Simulation
