// Which enemy kinds may appear in each quest at each time of day, decided once at start-up, and the
// draw of a kind for one enemy at quest time.

#include "rules/StatsManager.h"

#include "simulation/quests/QuestAvailability.h"
#include "support/CryptoRandom.h"

#include <algorithm>
#include <unordered_map>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

// An empty set on the kind means no restriction, so a kind fails only on a set that has entries
// and lacks the quest's value. All three tests must pass: a kind limited to zones NAN and RUS is
// refused for a quest in EUN even when its location fits.
bool Qualifies(const EnemyAvailability& kind, const QuestAvailability& quest) {
    if (!kind.Musics.empty() && !kind.Musics.Contains(quest.Music)) {
        return false;
    }
    if (!kind.Zones.empty() && !kind.Zones.Contains(quest.Zone)) {
        return false;
    }
    return kind.Locations.empty() || kind.Locations.Contains(quest.QuestLocation);
}

} // namespace

// Lists, for active quests at each time of day, the kinds of potentialEnemies that may appear
// there. The keys point into questAvailabilities and the values into the roster, so both must stay
// in place while the result is in use. A pair that no kind fits gets no entry.
StatsManager::EnemyCandidates
StatsManager::CountPosssibleQuestsForEnemies(std::span<const QuestAvailability> questAvailabilities,
                                             const std::vector<EnemyAvailability*>& potentialEnemies) const {
    EnemyCandidates candidates;
    std::unordered_map<const EnemyAvailability*, int> totals;
    for (EnemyAvailability* kind : potentialEnemies) {
        for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
            if (!HasFlag(kind->TimeOfDay, time)) {
                continue;
            }
            for (const QuestAvailability& quest : questAvailabilities) {
                if (quest.IsActive && Qualifies(*kind, quest)) {
                    candidates[{&quest, time}].push_back(kind);
                    ++totals[kind];
                }
            }
        }
    }
    // Rarest kinds first, so that they get their few chances before the common ones fill a pair.
    for (auto& [pair, kinds] : candidates) {
        // The order matters because ChooseEnemy takes the first usable kind. A kind out at four
        // times that fits 5 quests totals 20 and goes before one out at all six times, which
        // totals 30. Equal totals keep the order of potentialEnemies.
        std::stable_sort(kinds.begin(), kinds.end(),
                         [&totals](const EnemyAvailability* a, const EnemyAvailability* b) {
                             return totals[a] < totals[b];
                         });
    }
    return candidates;
}

// Takes the first candidate that is still available and not yet used for this pair, and records
// the time under the quest's Key in the kind itself, where GetPossibleEnemyAvailabilities later
// finds it. Null means that the pair has no candidates or has run out of them.
EnemyAvailability* StatsManager::ChooseEnemy(const QuestTimeOfDay& tuple, const EnemyCandidates& candidates,
                                             const EnemySet& enemiesAvailable, EnemySet& chosenForThisTuple) {
    const auto* kinds = candidates.Find(tuple);
    if (kinds == nullptr) {
        return nullptr;
    }
    for (EnemyAvailability* kind : *kinds) {
        if (enemiesAvailable.contains(kind) && !chosenForThisTuple.contains(kind)) {
            kind->Quests[tuple.first->Key].Add(tuple.second);
            chosenForThisTuple.insert(kind);
            return kind;
        }
    }
    return nullptr;
}

// The super boss limits come first in the parameter list, but the ordinary kinds are assigned
// first. All four limits are plain ints, so a swapped pair would compile unnoticed. The two passes
// keep separate use counts and candidate lists, so neither takes chances from the other.
void StatsManager::AssignEnemiesToQuests(std::span<const QuestAvailability> questAvailabilities,
                                         int differentSuperBossesMaximumPerQuestTimeOfDay,
                                         int maximumNumberOfQuestsPerSuperBoss,
                                         int differentEnemiesMaximumPerQuestTimeOfDay,
                                         int maximumNumberOfQuestsPerEnemy) {
    AssignEnemiesToQuests(questAvailabilities, differentEnemiesMaximumPerQuestTimeOfDay,
                          maximumNumberOfQuestsPerEnemy, false);
    AssignEnemiesToQuests(questAvailabilities, differentSuperBossesMaximumPerQuestTimeOfDay,
                          maximumNumberOfQuestsPerSuperBoss, true);
}

// Serves the locations with the fewest active quests first, then rising army rank, then quest
// Order, so that scarce places draw on the kinds before these reach their limit. The roster must
// be filled beforehand, since the pass takes its kinds from there and writes its picks back into
// them.
void StatsManager::AssignEnemiesToQuests(std::span<const QuestAvailability> questAvailabilities,
                                         int differentEnemiesMaximumPerQuestTimeOfDay,
                                         int maximumNumberOfQuestsPerEnemy, bool isSuperBoss) {
    std::vector<EnemyAvailability*> potentialEnemies;
    for (EnemyAvailability& kind : EnemyAvailabilities) {
        if (kind.SuperBoss == isSuperBoss) {
            potentialEnemies.push_back(&kind);
        }
    }

    // Locations in the order in which they first appear among the active quests.
    OrderedMap<QuestLocation, int> questsPerLocation;
    for (const QuestAvailability& quest : questAvailabilities) {
        if (quest.IsActive) {
            ++questsPerLocation[quest.QuestLocation];
        }
    }
    std::vector<std::pair<QuestLocation, int>> locations(questsPerLocation.begin(), questsPerLocation.end());
    std::stable_sort(locations.begin(), locations.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });

    // Worked out once, before the first pick. Later changes go through enemiesAvailable and
    // chosenForThisTuple, so the lists and their order stay fixed during the pass.
    const EnemyCandidates candidates = CountPosssibleQuestsForEnemies(questAvailabilities, potentialEnemies);

    std::unordered_map<const EnemyAvailability*, int> useCount;
    EnemySet enemiesAvailable;
    for (const EnemyAvailability& kind : EnemyAvailabilities) {
        useCount[&kind] = 0;
        enemiesAvailable.insert(&kind);
    }

    EnemySet chosenForThisTuple;
    std::vector<const QuestAvailability*> quests;
    for (const auto& [location, count] : locations) {
        for (int armyRank = 0; armyRank <= MAXIMUM_ARMY_RANK; ++armyRank) {
            quests.clear();
            for (const QuestAvailability& quest : questAvailabilities) {
                if (quest.IsActive && quest.ArmyRank == armyRank && quest.QuestLocation == location) {
                    quests.push_back(&quest);
                }
            }
            std::stable_sort(
                quests.begin(), quests.end(),
                [](const QuestAvailability* a, const QuestAvailability* b) { return a->Order < b->Order; });
            for (const QuestAvailability* quest : quests) {
                for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
                    // Cleared for each pair, so a kind can serve several times of one quest but
                    // only once per pair.
                    chosenForThisTuple.clear();
                    // The cast keeps the comparison signed: a negative limit then gives no picks
                    // instead of turning into a huge unsigned number.
                    while (static_cast<int>(chosenForThisTuple.size()) <
                           differentEnemiesMaximumPerQuestTimeOfDay) {
                        EnemyAvailability* kind =
                            ChooseEnemy({quest, time}, candidates, enemiesAvailable, chosenForThisTuple);
                        if (kind == nullptr) {
                            break;
                        }
                        // Counts pairs of quest and time, not quests: a kind picked at all six
                        // times of one quest has six uses.
                        ++useCount[kind];
                    }
                }
                // Tested only after all six times, so a kind may end a few uses above the limit.
                for (const EnemyAvailability* kind : potentialEnemies) {
                    // With a limit of 10, a kind that stands at 9 and takes all six times of the
                    // next quest ends at 15 and is only then withdrawn.
                    if (useCount[kind] >= maximumNumberOfQuestsPerEnemy) {
                        enemiesAvailable.erase(kind);
                    }
                }
            }
        }
    }
}

// Reads back what ChooseEnemy recorded, in roster order. The pointers lead into the roster and do
// not outlive a rebuild of it.
std::vector<const EnemyAvailability*>
StatsManager::GetPossibleEnemyAvailabilities(bool isSuperBoss, std::string_view questKey,
                                             TimeOfDay timeOfDay) const {
    std::vector<const EnemyAvailability*> kinds;
    const std::string key(questKey);
    for (const EnemyAvailability& kind : EnemyAvailabilities) {
        if (kind.SuperBoss != isSuperBoss) {
            continue;
        }
        if (const auto* times = kind.Quests.Find(key); times != nullptr && times->Contains(timeOfDay)) {
            kinds.push_back(&kind);
        }
    }
    return kinds;
}

// Null comes back only when the roster is empty. Because of the last resort below, a caller who
// asks for a super boss can receive an ordinary kind, and the reverse, so the flag of the result
// must not be assumed.
const EnemyAvailability* StatsManager::GetEnemyAvailability(bool isSuperBoss, std::string_view questKey,
                                                            TimeOfDay timeOfDay) const {
    const auto kinds = GetPossibleEnemyAvailabilities(isSuperBoss, questKey, timeOfDay);
    if (!kinds.empty()) {
        return kinds[static_cast<std::size_t>(Extensions::Rnd().Next(0, static_cast<int>(kinds.size())))];
    }
    if (EnemyAvailabilities.empty()) {
        return nullptr;
    }
    // Nothing was assigned to this quest and time: any kind of the whole roster, boss or not.
    const int index = Extensions::Rnd().Next(0, static_cast<int>(EnemyAvailabilities.size()));
    return &EnemyAvailabilities[static_cast<std::size_t>(index)];
}

} // namespace Brindlemoor::Managers
