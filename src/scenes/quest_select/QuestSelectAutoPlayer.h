#pragma once
// The quest selection's auto-player: chooses the listed quest whose rewards the strategy plan weighs
// highest, then presses the start of the quest until the scene switches.

#include "autoplay/AutoPlayerGameObject.h"

#include <memory>
#include <optional>
#include <vector>

namespace Brindlemoor::Simulation {
class Quest;
}

namespace Brindlemoor::GameObjects::AutoPlayers {

class QuestSelectAutoPlayerGameObject : public AutoPlayerGameObject {
public:
    bool HasSelectedQuest = false;

    void DoUpdate() override;

    // The index of the best quest among those the map lists (listed[i] for quest i), by the reward
    // weights; the first of equal scores; none when no quest is listed.
    [[nodiscard]] static std::optional<int>
    ChooseQuest(const std::vector<std::shared_ptr<Simulation::Quest>>& quests,
                const std::vector<bool>& listed, const std::vector<double>& weights);
};

} // namespace Brindlemoor::GameObjects::AutoPlayers
