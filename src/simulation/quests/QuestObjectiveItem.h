#pragma once
// A thing to find or collect in a quest's maze. The hero finds it by walking up to it.

#include "simulation/mazes/MazeEntity.h"
#include "simulation/state/EventArgs.h"
#include "support/Events.h"

#include <string>

namespace Brindlemoor::Simulation {

class QuestObjectiveItem : public MazeEntity {
public:
    static constexpr float FIND_DISTANCE = 1;

    // Good, not targetable, blocking and stationary.
    QuestObjectiveItem();
    explicit QuestObjectiveItem(Simulation::GameWorld& world);

    Event<QuestObjectiveItem&> Found;
    std::string Key;
    // Items of a collect objective are picked up, from a quarter of the find distance.
    bool IsPickUp = false;

    // Every change but out of Dead.
    bool IsStateTransitionAllowed(CharacterState from, CharacterState to) override;
    void Update(float dt) override;
};

} // namespace Brindlemoor::Simulation
