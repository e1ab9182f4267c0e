/*
 * Keeps a player's stored achievements in step with the built-in table and drives their progress.
 * UpdateAchievementList merges the list with the table, SetAchievementList adopts it and builds
 * the checkers, and UpdateAchievements runs those against the world. That is also the order to
 * call them in: rows merged in after the adoption have no checker. The manager stores just the
 * address of the list, so the list must outlive its use here. Exceptions go to ExceptionManager
 * instead of the caller.
 */
#include "rules/AchievementManager.h"

#include "simulation/state/Achievement.h"
#include "support/ErrorLog.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

// The index is built on the first call and then reused. Its keys and pointers refer into the
// static Table, so they stay valid. An unknown key gives null.
const AchievementManager::Row* FindRow(const std::string& externalKey) {
    static const std::unordered_map<std::string_view, const AchievementManager::Row*> byKey = [] {
        std::unordered_map<std::string_view, const AchievementManager::Row*> map;
        for (const auto& row : AchievementManager::Table) {
            map.emplace(row.ExternalKey, &row);
        }
        return map;
    }();
    const auto found = byKey.find(externalKey);
    return found != byKey.end() ? found->second : nullptr;
}

// Progress is left at its default, which is right for a new row; the merge copies the stored value
// in afterwards.
Achievement FromRow(const AchievementManager::Row& row) {
    Achievement achievement;
    achievement.ExternalKey = row.ExternalKey;
    achievement.Key = row.Key;
    achievement.Level = row.Level;
    achievement.Goal = row.Goal;
    achievement.Modifier = row.Modifier;
    return achievement;
}

} // namespace

void AchievementManager::UpdateAchievementList(AchievementList& achievements) {
    try {
        // Progress belongs to the player; which rows exist and what they ask for belongs to the table.
        // So a list of another length (an older or newer table) keeps the progress of every row it
        // shares with this one.
        AchievementList merged;
        merged.reserve(Table.size());
        std::unordered_set<std::string_view> kept;
        for (const auto& stored : achievements) {
            const Row* row = stored != nullptr ? FindRow(stored->ExternalKey) : nullptr;
            // A null entry, an unknown key and a repeat all end here. Of two entries with the same
            // key the first wins, with its progress.
            if (row == nullptr || !kept.insert(row->ExternalKey).second) {
                continue;
            }
            // Progress has to be copied before the stored object is overwritten. Assigning through
            // the pointer keeps the object itself, so others that share it see the new values.
            Achievement fresh = FromRow(*row);
            fresh.Progress = stored->Progress;
            *stored = std::move(fresh);
            merged.push_back(stored);
        }
        for (const Row& row : Table) {
            if (!kept.contains(row.ExternalKey)) {
                merged.push_back(std::make_shared<Achievement>(FromRow(row)));
            }
        }
        achievements = std::move(merged);
    } catch (...) {
        ExceptionManager::HandleException("AchievementManager.UpdateAchievementList",
                                          std::current_exception());
    }
}

void AchievementManager::SetAchievementList(AchievementList& achievements) {
    List = &achievements;
    // Done before anything can throw, so no checker of the previous list survives a failed
    // adoption.
    CheckerList.clear();
    try {
        AttachCheckers(achievements);
    } catch (...) {
        ExceptionManager::HandleException("AchievementManager.SetAchievementList", std::current_exception());
    }
}

void AchievementManager::AttachCheckers(const AchievementList& achievements) {
    for (const auto& achievement : achievements) {
        if (achievement == nullptr) {
            continue;
        }
        auto checker = CreateChecker(achievement->Key, achievement->Modifier);
        if (checker == nullptr) {
            // A null checker has two causes: a key without a rule is passed over silently, while a
            // known key means a bad modifier and is reported.
            const bool isKnownKey =
                std::find(CheckerKeys.begin(), CheckerKeys.end(), achievement->Key) != CheckerKeys.end();
            if (isKnownKey) {
                // Only this row goes without a checker; the rows after it still get theirs.
                ExceptionManager::HandleException(
                    "AchievementManager.SetAchievementList",
                    std::make_exception_ptr(std::invalid_argument(
                        "The achievement " + achievement->ExternalKey + " has no usable modifier.")));
            }
            continue;
        }
        checker->Achievement = achievement;
        CheckerList.push_back(std::move(checker));
    }
}

void AchievementManager::UpdateAchievements(const GameWorld& gameWorld) {
    try {
        for (const auto& checker : CheckerList) {
            Achievement& achievement = *checker->Achievement;
            // An achieved row is not recomputed, so its progress cannot fall again and it is not
            // announced twice.
            if (achievement.IsAchieved()) {
                continue;
            }
            checker->UpdateProgress(gameWorld);
            if (achievement.IsAchieved()) {
                // With a goal of 100 and a computed 130, the stored progress becomes 100.
                achievement.Progress = achievement.Goal;
                Achieved.Raise(*this, AchievementEventArgs{.Achievement = &achievement});
            }
        }
    } catch (...) {
        ExceptionManager::HandleException("AchievementManager.UpdateAchievements", std::current_exception());
    }
}

const AchievementManager::AchievementList& AchievementManager::Achievements() const {
    static const AchievementList none;
    return List != nullptr ? *List : none;
}

} // namespace Brindlemoor::Managers
