#pragma once
// The owner of the vice catalogue: every vice a life can carry, 20 levels of each of the 19 kinds,
// and the random lists of vices offered for a new life.

#include "simulation/Types.h"
#include "simulation/vices/Vice.h"
#include "support/FrameTasks.h"
#include "support/Singleton.h"

#include <optional>
#include <vector>

namespace Brindlemoor::Managers {

class ViceManager : public Singleton<ViceManager> {
public:
    // The game uses Instance(); tests build managers of their own.
    ViceManager() = default;

    // Nothing to read: the catalogue is built in code.
    void LoadResources() {}
    // Reads nothing and waits one frame.
    FrameTask LoadResourcesAsync();
    // Sets the draw's bounds to 5 and 10, builds the catalogue and tells the quest rules its size; the
    // manager must then outlive the quest rules' use of it.
    void Initialize();

    void CreateVices();
    static Simulation::ViceDefinition CreateViceDefinition(Simulation::ViceDamage viceDamage,
                                                           double minAmount, double maxAmount);

    // A new list of vices whose definitions are not overcome, ordered by amount; as many as the
    // override, or 5 to 10 without one, and fewer when fewer are left.
    [[nodiscard]] std::vector<Simulation::Vice>
    GetRandomListOfVices(const std::vector<int>& vicesOvercome,
                         std::optional<int> vicesToSelectOverride = std::nullopt) const;

    // In catalogue order: kind by kind, and within a kind from the lightest level; each Index is the
    // definition's position.
    std::vector<Simulation::ViceDefinition> ViceDefinitions;
    int MinVicesToSelect = 0;
    int MaxVicesToSelect = 0;
};

} // namespace Brindlemoor::Managers
