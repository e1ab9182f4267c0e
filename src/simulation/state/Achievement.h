#pragma once
// One achievement's lasting record, shared by all save games. Its checker is attached by the
// achievement list after loading and is not part of this record.

#include <optional>
#include <string>

namespace Brindlemoor::Simulation {

class Achievement {
public:
    std::string ExternalKey;
    std::string Key;
    int Level = 0;
    double Progress = 0;
    double Goal = 0;
    std::optional<int> Modifier;
};

} // namespace Brindlemoor::Simulation
