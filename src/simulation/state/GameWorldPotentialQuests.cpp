// The quests offered on the world map: a new batch for the hero's army rank whenever none are left.

#include "rules/QuestManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/NPC.h"
#include "support/CryptoRandom.h"

namespace Brindlemoor::Simulation {

std::vector<std::shared_ptr<Quest>>& GameWorld::CreatePotentialQuests() {
    if (!PotentialQuests.empty() || Hero == nullptr) {
        return PotentialQuests;
    }
    PotentialQuests =
        Managers::QuestManager::Instance().CreateQuestsForArmyRank(*this, Hero->ArmyRank, Hero->Zone);
    MazeCreator creator;
    for (const std::shared_ptr<Quest>& quest : PotentialQuests) {
        quest->Maze =
            creator.CreateMaze(MazeAlgorithm::GrowingTree, Managers::StatsManager::MAZE_CELL_COUNT_HORIZONTAL,
                               Managers::StatsManager::MAZE_CELL_COUNT_VERTICAL);
        quest->SpawnEnemiesAndItems(*this);
        quest->FinalizeObjectives();
        quest->CalculateProbabilityOfSuccess(*this);
        // A world without characters yet (its story not made) offers quests without a giver.
        if (!NPCs.empty()) {
            quest->NPCKey =
                NPCs[static_cast<std::size_t>(Extensions::Rnd().Next(0, static_cast<int>(NPCs.size())))]->Key;
        }
    }
    return PotentialQuests;
}

} // namespace Brindlemoor::Simulation
