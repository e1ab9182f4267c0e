#pragma once
// The owner of the quest list ("Data/questavailabilities"), the world map's quest slots, and the maker
// of the batch of quests offered at an army rank: each quest's difficulty, time of day, rewards and
// single objective. The world then gives each quest its maze and population.

#include "simulation/Types.h"
#include "simulation/quests/QuestAvailability.h"
#include "support/FrameTasks.h"
#include "support/Singleton.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Brindlemoor::Simulation {
class GameWorld;
class Quest;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Managers {

class QuestManager : public Singleton<QuestManager> {
public:
    static constexpr const char* AssetPath = "Data/questavailabilities";

    // The game uses Instance(); tests build managers of their own.
    QuestManager() = default;

    // Reads the quest list at once and keeps its text for Initialize; false when there is none.
    bool LoadResources();
    // The same, as a task stepped once a frame.
    FrameTask LoadResourcesAsync();
    // Parses the kept text and sets every slot active. A failure, or a list that leaves an army rank
    // without slots, is reported and keeps the previous list.
    void Initialize();

    // The quests offered at the rank, ordered by Order ascending: ordinary quests, then a quest for
    // each open vice of the rank, then the army-rank quest.
    std::vector<std::shared_ptr<Simulation::Quest>> CreateQuestsForArmyRank(Simulation::GameWorld& world,
                                                                            int armyRank, double heroZone);
    std::shared_ptr<Simulation::Quest> CreateQuest(Simulation::GameWorld& world,
                                                   const Simulation::QuestAvailability& availability,
                                                   double startingZone, bool isArmyRank,
                                                   std::optional<int> viceIndex);
    void AddRewardsToQuest(Simulation::GameWorld& world, Simulation::Quest& quest, bool isArmyRank,
                           std::optional<int> viceIndex);
    static void AddObjectivesToQuest(Simulation::Quest& quest);

    static void DoViceReward(Simulation::Quest& quest, int viceIndex);
    static void DoArmyRankReward(Simulation::Quest& quest);
    static void DoOrbsReward(Simulation::Quest& quest);
    static void DoGemReward(Simulation::Quest& quest);
    static void DoRunesReward(Simulation::Quest& quest);
    static void DoAncientManuscriptReward(Simulation::Quest& quest);
    void DoRuneRecipeReward(Simulation::GameWorld& world, Simulation::Quest& quest);
    // No quest offers materials; kept for the reward's saved form.
    static void DoCraftingMaterialReward(Simulation::Quest& quest);

    // In file order.
    std::vector<Simulation::QuestAvailability> QuestAvailabilities;
    // Kept between loading and Initialize.
    std::string QuestAvailabilityJson;
    // Recipe keys already promised by the batch being built.
    std::unordered_set<std::string> RuneRecipeRewards;
};

} // namespace Brindlemoor::Managers
