#pragma once
// The achievements of all save games: the built-in table of 180 (36 groups of five levels), the
// bringing of a stored list up to date with it, one progress rule (a checker) per achievement, and
// the announcement of each achievement once when it reaches its goal.

#include "simulation/state/EventArgs.h"
#include "support/Events.h"
#include "support/Singleton.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Brindlemoor::Simulation {

class Achievement;
class GameWorld;

// The progress rule of one achievement: it overwrites the achievement's Progress with a value worked
// out afresh from the world.
class AchievementChecker {
public:
    virtual ~AchievementChecker() = default;
    std::shared_ptr<Simulation::Achievement> Achievement;
    virtual void UpdateProgress(const GameWorld& gameWorld) = 0;
};

} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Managers {

class AchievementManager : public Singleton<AchievementManager> {
public:
    using AchievementList = std::vector<std::shared_ptr<Simulation::Achievement>>;

    struct Row {
        std::string_view ExternalKey;
        std::string_view Key;
        int Level = 0;
        double Goal = 0;
        // An ItemQuality, EquipSlot, GemCategory or RodentType value for the kinds that take one.
        std::optional<int> Modifier;
    };
    static const std::array<Row, 180> Table;
    // The checker keys, in the order of their first row.
    static const std::array<std::string_view, 15> CheckerKeys;

    // The game uses Instance(); tests build managers of their own.
    AchievementManager() = default;

    // Brings a new or stored list to the table in place: rows are matched by ExternalKey and keep
    // their progress and their place; unknown and repeated rows are dropped; everything else, and the
    // rows the list lacks (appended in table order), comes from the table.
    void UpdateAchievementList(AchievementList& achievements);
    // Adopts the list (the very object, not a copy) and gives each achievement its checker. A row whose
    // key has no checker, or whose kind needs a modifier it lacks or has out of range, gets none.
    void SetAchievementList(AchievementList& achievements);
    // Recomputes the progress of every achievement not yet achieved; one that reaches its goal is
    // clamped to it and announced through Achieved.
    void UpdateAchievements(const Simulation::GameWorld& gameWorld);

    // The adopted list; empty until SetAchievementList.
    [[nodiscard]] const AchievementList& Achievements() const;
    [[nodiscard]] const std::vector<std::unique_ptr<Simulation::AchievementChecker>>& Checkers() const {
        return CheckerList;
    }

    // A new checker for the key, or null when the key is none of the 15 or an index it needs is missing
    // or out of range.
    [[nodiscard]] static std::unique_ptr<Simulation::AchievementChecker>
    CreateChecker(std::string_view key, std::optional<int> index);

    GameEvent<AchievementManager, Simulation::AchievementEventArgs> Achieved;

private:
    AchievementList* List = nullptr;

    void AttachCheckers(const AchievementList& achievements);
    std::vector<std::unique_ptr<Simulation::AchievementChecker>> CheckerList;
};

} // namespace Brindlemoor::Managers
