/*
 * Turns a JSON list of quest slots into batches of quests for an army rank. The text has to be
 * loaded before Initialize, which parses and checks it and then fills QuestAvailabilities.
 * CreateQuestsForArmyRank picks the slots of one rank and passes each to CreateQuest, which sets
 * the difficulty first and then adds rewards and an objective. RuneRecipeRewards is shared across
 * a batch so that two of its quests do not offer the same recipe. Rune and recipe rewards draw on
 * ItemsManager, whose recipes must exist by then.
 */
#include "rules/QuestManager.h"

#include "rules/ItemsManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/vices/Vice.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"
#include "support/Extensions.h"
#include "support/TextAssets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

// An absent member leaves the field at its default, so records may omit anything. A member that is
// present with an unsuitable type makes get_to throw.
template <class T> void ReadMember(const nlohmann::json& record, const char* name, T& field) {
    if (const auto found = record.find(name); found != record.end()) {
        found->get_to(field);
    }
}

// Malformed text or a missing QuestAvailabilities member throws from the JSON library; Initialize
// catches it.
std::vector<QuestAvailability> ParseQuestAvailabilityList(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text);
    const nlohmann::json& records = document.at("QuestAvailabilities");
    // Without this check an object would be accepted too, since iterating over one visits its
    // values.
    if (!records.is_array()) {
        throw std::runtime_error("QuestManager: QuestAvailabilities is not a list");
    }
    std::vector<QuestAvailability> list;
    for (const nlohmann::json& record : records) {
        QuestAvailability availability;
        // The JSON stores the location as a number, so it is read as an int and then cast; a
        // record without it gets the location with value 0.
        int location = 0;
        ReadMember(record, "QuestLocation", location);
        availability.QuestLocation = static_cast<QuestLocation>(location);
        ReadMember(record, "Key", availability.Key);
        ReadMember(record, "WorldX", availability.WorldX);
        ReadMember(record, "WorldY", availability.WorldY);
        ReadMember(record, "Music", availability.Music);
        ReadMember(record, "Zone", availability.Zone);
        ReadMember(record, "ArmyRank", availability.ArmyRank);
        ReadMember(record, "IsActive", availability.IsActive);
        ReadMember(record, "Order", availability.Order);
        list.push_back(std::move(availability));
    }
    return list;
}

// Every rank a hero can hold must offer a quest: the quest map has nothing to show otherwise.
void CheckEveryRankHasSlots(const std::vector<QuestAvailability>& list) {
    // The upper end is included, so a maximum of 3 would require slots for ranks 0, 1, 2 and 3.
    for (int rank = 0; rank <= StatsManager::MAXIMUM_ARMY_RANK; ++rank) {
        if (std::ranges::none_of(list,
                                 [rank](const QuestAvailability& slot) { return slot.ArmyRank == rank; })) {
            throw std::runtime_error("QuestManager: the quest list has no quest for army rank " +
                                     std::to_string(rank));
        }
    }
}

} // namespace

// Only stores the raw text; parsing waits for Initialize. A failed load leaves the text empty,
// which Initialize reports as a missing load.
bool QuestManager::LoadResources() {
    auto text = TextAssets::LoadText(AssetPath);
    QuestAvailabilityJson = text.value_or(std::string{});
    return text.has_value();
}

// Waits one frame, then loads in a single step. The result of LoadResources is dropped here, so a
// failure shows up only when Initialize finds no text.
FrameTask QuestManager::LoadResourcesAsync() {
    co_await NextFrame{};
    LoadResources();
}

// Exceptions are passed to ExceptionManager::HandleException. The new list is moved into place
// only after it has passed the check, so a failure before that keeps the previous
// QuestAvailabilities.
void QuestManager::Initialize() {
    try {
        if (QuestAvailabilityJson.empty()) {
            throw std::logic_error(
                "QuestManager: Must call LoadResources or LoadResourcesAsync before Initialize");
        }
        std::vector<QuestAvailability> list = ParseQuestAvailabilityList(QuestAvailabilityJson);
        // Every slot is offered, whatever the list says.
        for (QuestAvailability& slot : list) {
            slot.IsActive = true;
        }
        CheckEveryRankHasSlots(list);
        QuestAvailabilities = std::move(list);
        // The text is used up, so another Initialize needs another load first.
        QuestAvailabilityJson.clear();
    } catch (...) {
        ExceptionManager::HandleException("QuestManager.Initialize", std::current_exception());
    }
}

// Hands out the rank's slots from the highest Order down: first the rank-up quest, then one per
// matching vice, then ordinary quests for whatever is left. If the slots run out early, the batch
// built so far is returned and the remaining vices get no quest.
std::vector<std::shared_ptr<Quest>> QuestManager::CreateQuestsForArmyRank(GameWorld& world, int armyRank,
                                                                          double heroZone) {
    // Recipes are kept distinct within one batch only; one that is still unknown can be offered
    // again in the next.
    RuneRecipeRewards = {};
    std::vector<const QuestAvailability*> rankList;
    int below = 0;
    for (const QuestAvailability& slot : QuestAvailabilities) {
        if (!slot.IsActive) {
            continue;
        }
        // Counts the active slots of all lower ranks, which set how far the difficulty has already
        // climbed.
        below += slot.ArmyRank < armyRank ? 1 : 0;
        if (slot.ArmyRank == armyRank) {
            rankList.push_back(&slot);
        }
    }
    std::ranges::stable_sort(rankList, std::greater{}, &QuestAvailability::Order);
    // With 3 lower slots the base is 3 * LEVELS_PER_QUEST + 1. A hero already in a higher zone
    // raises the start to that zone, but a lower zone does not reduce it.
    const double startingZone = std::max(StatsManager::LEVELS_PER_QUEST * below + 1, heroZone);

    // Each quest goes to the front, so the batch ends ordered by Order ascending.
    std::vector<std::shared_ptr<Quest>> batch;
    auto next = rankList.begin();
    // At the maximum rank there is nothing left to rise to, so the top slot goes to a vice or an
    // ordinary quest instead.
    if (armyRank < StatsManager::MAXIMUM_ARMY_RANK) {
        if (next == rankList.end()) {
            return batch;
        }
        batch.insert(batch.begin(), CreateQuest(world, **next++, startingZone, true, std::nullopt));
    }
    if (world.Hero != nullptr) {
        for (const Vice& vice : world.Hero->Vices) {
            // Skips vices already overcome and those belonging to another rank: Index 23 gives 23
            // % 20 = 3 and matches a hero of rank 3. The comparison uses the hero's own ArmyRank,
            // not the armyRank argument.
            if (vice.Overcome || vice.Index % 20 != world.Hero->ArmyRank) {
                continue;
            }
            if (next == rankList.end()) {
                return batch;
            }
            batch.insert(batch.begin(), CreateQuest(world, **next++, startingZone, false, vice.Index));
        }
    }
    for (; next != rankList.end(); ++next) {
        batch.insert(batch.begin(), CreateQuest(world, **next, startingZone, false, std::nullopt));
    }
    return batch;
}

std::shared_ptr<Quest> QuestManager::CreateQuest(GameWorld& world, const QuestAvailability& availability,
                                                 double startingZone, bool isArmyRank,
                                                 std::optional<int> viceIndex) {
    auto quest = std::make_shared<Quest>();
    quest->Availability = availability;
    quest->TimeOfDay = Extensions::NextEnum<TimeOfDay>(Extensions::Rnd());
    // Must be set before the rewards, since the orb and rune rewards are computed from it. A slot
    // with Order 2 and a starting zone of 1 begins at 2 * LEVELS_PER_QUEST + 1.
    quest->FirstZoneDifficulty = StatsManager::LEVELS_PER_QUEST * availability.Order + startingZone;
    AddRewardsToQuest(world, *quest, isArmyRank, viceIndex);
    AddObjectivesToQuest(*quest);
    return quest;
}

// A rank-up or vice quest gets exactly that one reward. Any other quest without rewards gets three
// of different categories.
void QuestManager::AddRewardsToQuest(GameWorld& world, Quest& quest, bool isArmyRank,
                                     std::optional<int> viceIndex) {
    if (isArmyRank) {
        DoArmyRankReward(quest);
        return;
    }
    if (viceIndex) {
        DoViceReward(quest, *viceIndex);
        return;
    }
    if (!quest.Rewards.empty()) {
        return;
    }
    using enum QuestRewardCategory;
    std::vector<QuestRewardCategory> candidates{Gems, Orbs, Runes};
    // Manuscripts and recipes join the pool only while there are relic slots to gain or recipes to
    // learn.
    if (world.AncientRelicSlots < StatsManager::MAX_ANCIENT_RELIC_SLOTS) {
        candidates.push_back(AncientManuscript);
    }
    if (world.RuneRecipesKnown.size() < ItemsManager::Instance().RuneRecipes.size()) {
        candidates.push_back(RuneRecipe);
    }
    // Each pick is erased from the pool, so no category repeats. A recipe pick may add nothing
    // when the batch has already claimed the unknown ones, but gems, orbs and runes each add one
    // reward, so the quest still reaches three.
    while (quest.Rewards.size() < 3 && !candidates.empty()) {
        const auto pick =
            static_cast<std::size_t>(Extensions::Rnd().Next(0, static_cast<int>(candidates.size())));
        switch (candidates[pick]) {
        case Gems:
            DoGemReward(quest);
            break;
        case Orbs:
            DoOrbsReward(quest);
            break;
        case Runes:
            DoRunesReward(quest);
            break;
        case AncientManuscript:
            DoAncientManuscriptReward(quest);
            break;
        case RuneRecipe:
            DoRuneRecipeReward(world, quest);
            break;
        default:
            break;
        }
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

// Adds one objective, with each category equally likely to be indexed. Key is filled in only for
// the find and collect categories.
void QuestManager::AddObjectivesToQuest(Quest& quest) {
    using enum QuestObjectiveCategory;
    constexpr QuestObjectiveCategory categories[] = {DefeatAllBosses, DefeatAllTypeBosses,
                                                     DefeatAllTypeEnemies, FindAllItems, CollectAllItems};
    constexpr const char* findKeys[] = {"Altar"};
    constexpr const char* collectKeys[] = {"Cheese", "Marble", "Arrowhead", "Scroll", "Broach"};
    CryptoRandom& random = Extensions::Rnd();
    QuestObjective objective;
    objective.Category = categories[random.Next(0, static_cast<int>(std::size(categories)))];
    if (objective.Category == FindAllItems) {
        objective.Key = findKeys[random.Next(0, static_cast<int>(std::size(findKeys)))];
    } else if (objective.Category == CollectAllItems) {
        objective.Key = collectKeys[random.Next(0, static_cast<int>(std::size(collectKeys)))];
    }
    objective.Required = 0;
    quest.Objectives.push_back(std::move(objective));
}

void QuestManager::DoViceReward(Quest& quest, int viceIndex) {
    QuestReward reward;
    reward.Category = QuestRewardCategory::OvercomeWeakness;
    // This is the vice's own Index, not its position in the hero's list.
    reward.ViceIndex = viceIndex;
    quest.Rewards.push_back(std::move(reward));
}

void QuestManager::DoArmyRankReward(Quest& quest) {
    QuestReward reward;
    reward.Category = QuestRewardCategory::ArmyRank;
    quest.Rewards.push_back(std::move(reward));
}

// Adds up the orb amount for each level of the quest, from FirstZoneDifficulty up to but not
// including the start of the next stretch, and pays 10 to 25 percent of it. A sum of 1000 with a
// draw of 0.2 pays 200; a sum of 4 with 0.1 rounds to 0 and is lifted to 1.
void QuestManager::DoOrbsReward(Quest& quest) {
    const StatsManager& stats = StatsManager::Instance();
    double sum = 0;
    for (double level = quest.FirstZoneDifficulty;
         level < quest.FirstZoneDifficulty + StatsManager::LEVELS_PER_QUEST; level += 1) {
        sum += stats.GetOrbAmount(level);
    }
    sum *= Extensions::NextDouble(Extensions::Rnd(), 0.1, 0.25);
    QuestReward reward;
    reward.Category = QuestRewardCategory::Orbs;
    reward.Amount = std::max(1.0, Extensions::RoundHalfEven(sum));
    quest.Rewards.push_back(std::move(reward));
}

void QuestManager::DoGemReward(Quest& quest) {
    CryptoRandom& random = Extensions::Rnd();
    QuestReward reward;
    reward.Category = QuestRewardCategory::Gems;
    reward.GemCategory = Extensions::NextEnum<GemCategory>(random);
    reward.GemQuality = GemQuality::Normal;
    // The upper bound is exclusive, so the amount is 2, 3 or 4.
    reward.Amount = random.Next(2, 5);
    quest.Rewards.push_back(std::move(reward));
}

void QuestManager::DoRunesReward(Quest& quest) {
    QuestReward reward;
    reward.Category = QuestRewardCategory::Runes;
    // Uses the quest's difficulty as the enemy level, so harder quests draw from more rune kinds.
    reward.RuneCategory = ItemsManager::Instance().GetRandomRune(quest.FirstZoneDifficulty);
    reward.Amount = Extensions::Rnd().Next(2, 5);
    quest.Rewards.push_back(std::move(reward));
}

void QuestManager::DoAncientManuscriptReward(Quest& quest) {
    QuestReward reward;
    reward.Category = QuestRewardCategory::AncientManuscript;
    reward.Amount = 1;
    quest.Rewards.push_back(std::move(reward));
}

// Offers the first recipe, in table order, that is neither known nor already promised in this
// batch. If there is none, no reward is added.
void QuestManager::DoRuneRecipeReward(GameWorld& world, Quest& quest) {
    for (const auto& [key, recipe] : ItemsManager::Instance().RuneRecipes) {
        if (RuneRecipeRewards.contains(key) ||
            std::ranges::find(world.RuneRecipesKnown, key) != world.RuneRecipesKnown.end()) {
            continue;
        }
        QuestReward reward;
        reward.Category = QuestRewardCategory::RuneRecipe;
        reward.Amount = 1;
        reward.RuneRecipe = key;
        quest.Rewards.push_back(std::move(reward));
        // Recorded so that the next quest in the batch moves on to a later recipe.
        RuneRecipeRewards.insert(key);
        return;
    }
}

void QuestManager::DoCraftingMaterialReward(Quest& quest) {
    CryptoRandom& random = Extensions::Rnd();
    QuestReward reward;
    reward.Category = QuestRewardCategory::CraftingMaterials;
    reward.CraftingMaterial = Extensions::NextEnum<CraftingMaterial>(random);
    // Gives 1 to 10 pieces, since 11 is excluded.
    reward.Amount = random.Next(1, 11);
    quest.Rewards.push_back(std::move(reward));
}

} // namespace Brindlemoor::Managers
