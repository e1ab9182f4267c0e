#pragma once
// One generated quest: offered on the world map, chosen, played in its maze and completed.

#include "simulation/Types.h"
#include "simulation/quests/QuestAvailability.h"
#include "simulation/quests/QuestObjective.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindlemoor::Simulation {

class Enemy;
class GameWorld;
class Maze;
class MazeEntity;
class QuestObjectiveItem;
class TreasureChest;

class Quest {
public:
    Quest();
    ~Quest();
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    QuestAvailability Availability;
    // Level of the first enemies spawned.
    double FirstZoneDifficulty = 0;
    Simulation::TimeOfDay TimeOfDay{};
    std::vector<QuestObjective> Objectives;
    std::vector<QuestReward> Rewards;
    // Every enemy of the maze, and the super boss once it is spawned.
    std::vector<std::shared_ptr<Enemy>> AllEnemies;
    std::vector<std::shared_ptr<Simulation::TreasureChest>> TreasureChests;
    std::vector<std::shared_ptr<QuestObjectiveItem>> QuestObjectiveItems;
    std::unique_ptr<Simulation::Maze> Maze;
    // The plane and the ends of the hero's current lane, kept by the world.
    Simulation::MazePlane MazePlane{};
    float MinMazePosition = 0;
    float MaxMazePosition = 0;
    std::string NPCKey;
    bool IsCompleted = false;
    // The odds shown to the player, a percentage from 5 to 95.
    double ProbabilityOfSuccess = 0;

    // Fills the maze with enemies, chests and objective items, breadth first from the start cell.
    void SpawnEnemiesAndItems(GameWorld& world);
    std::shared_ptr<Enemy> SpawnEnemy(GameWorld& world, int cellX, int cellY, float wx, float wy,
                                      double level);
    void SpawnQuestObjectiveItem(GameWorld& world, QuestObjective& objective, int cellX, int cellY);
    void SpawnTreasureChest(GameWorld& world, int cellX, int cellY);
    // Gives a spawned enemy its kind and its numbers.
    void DefineEnemy(Enemy& enemy);
    // Fills the counts and kinds of the enemy objectives.
    void FinalizeObjectives();
    void CalculateProbabilityOfSuccess(GameWorld& world);
    // Binds every enemy, chest and objective item to the world.
    void SetGameWorld(GameWorld& world);
    // The distinct entities, not dead, that the objectives point at.
    [[nodiscard]] std::vector<std::shared_ptr<MazeEntity>> GetEntitiesForObjectives() const;
};

} // namespace Brindlemoor::Simulation
