#pragma once
// One achievement's lasting record, shared by all save games. Its checker is attached by the
// achievement list after loading and is not part of this record.

#include <algorithm>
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

    [[nodiscard]] double Percentage() const { return std::min(1.0, Progress / Goal); }
    [[nodiscard]] bool IsAchieved() const { return Progress >= Goal; }
    // Key, or Key + "_" + the modifier ("CraftItemSlot_3"): the achievements panel groups by it. Made on
    // first use and kept.
    [[nodiscard]] const std::string& CompositeKey() const {
        if (CompositeKeyCache.empty()) {
            CompositeKeyCache = Modifier ? Key + "_" + std::to_string(*Modifier) : Key;
        }
        return CompositeKeyCache;
    }

private:
    mutable std::string CompositeKeyCache;
};

} // namespace Brindlemoor::Simulation
