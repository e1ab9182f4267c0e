// The 15 progress rules. Each overwrites Progress with a fresh value; the sums run over every life
// of the save game, the running one included.

#include "rules/AchievementManager.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/Achievement.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/EnumInfo.h"

#include <algorithm>

namespace Brindlemoor::Simulation {

namespace {

// Summed as a double, as the progress is: whole numbers of many lives may pass an int's range.
template <class Read> double SumOverLives(const GameWorld& world, Read read) {
    double sum = 0;
    for (const auto& record : world.ReincarnationHistory) {
        // Null records are skipped, so an empty history or one of nulls alone gives 0.
        if (record != nullptr) {
            // The cast comes before the addition. Adding in the field's own type first could
            // overflow, and converting the total afterwards would be too late.
            sum += static_cast<double>(read(*record));
        }
    }
    return sum;
}

} // namespace

// The sum of one field of the life records.
template <auto Field> class SumChecker : public AchievementChecker {
public:
    // The inherited Achievement pointer must be set before this runs. CreateChecker leaves it null
    // and AttachCheckers fills it in.
    void UpdateProgress(const GameWorld& gameWorld) override {
        Achievement->Progress = static_cast<double>(
            SumOverLives(gameWorld, [](const ReincarnationRecord& record) { return record.*Field; }));
    }
};

// The sum of one entry, chosen by the achievement's modifier, of an array field of the life records.
template <auto Field> class IndexedSumChecker : public AchievementChecker {
public:
    explicit IndexedSumChecker(std::size_t index) : Index(index) {}
    void UpdateProgress(const GameWorld& gameWorld) override {
        // The index was checked against its enum when the checker was made, and at() checks it
        // once more against the array. An exception from here ends the whole pass in
        // UpdateAchievements, so the checkers after this one wait for the next call.
        Achievement->Progress = SumOverLives(
            gameWorld, [this](const ReincarnationRecord& record) { return (record.*Field).at(Index); });
    }
    const std::size_t Index;
};

using CollectBonesChecker = SumChecker<&ReincarnationRecord::Bones>;
using CollectOrbsChecker = SumChecker<&ReincarnationRecord::OrbsGained>;
using CompleteQuestsChecker = SumChecker<&ReincarnationRecord::QuestsCompleted>;
using CollectSymbolsChecker = SumChecker<&ReincarnationRecord::Symbols>;
using DealDamageChecker = SumChecker<&ReincarnationRecord::DamageDealt>;
using DealCriticalDamageChecker = SumChecker<&ReincarnationRecord::CriticalDamageDealt>;
using DefeatEnemiesChecker = SumChecker<&ReincarnationRecord::EnemiesKilled>;
using DefeatBossesChecker = SumChecker<&ReincarnationRecord::BossesKilled>;
using DefeatSuperBossesChecker = SumChecker<&ReincarnationRecord::SuperBossesKilled>;
using CraftItemQualityChecker = IndexedSumChecker<&ReincarnationRecord::ItemsCraftedPerQuality>;
using CraftItemSlotChecker = IndexedSumChecker<&ReincarnationRecord::ItemsCraftedPerSlot>;
using CollectGemsChecker = IndexedSumChecker<&ReincarnationRecord::GemsFound>;

// The highest level of any life; 0 for a world without lives.
class ReachHeroLevelChecker : public AchievementChecker {
public:
    void UpdateProgress(const GameWorld& gameWorld) override {
        double highest = 0;
        for (const auto& record : gameWorld.ReincarnationHistory) {
            if (record != nullptr) {
                // A maximum and not a sum: lives of level 40, 75 and 60 give 75.
                highest = std::max(highest, record->Level);
            }
        }
        Achievement->Progress = highest;
    }
};

// The lasting bonus of the rodent type's reincarnation level, read from the live hero.
class LegacyBonusChecker : public AchievementChecker {
public:
    explicit LegacyBonusChecker(RodentType rodentType) : Index(rodentType) {}
    void UpdateProgress(const GameWorld& gameWorld) override {
        // Without a hero the level is 0, and the progress then becomes 0 without asking
        // StatsManager for a bonus.
        const double level = gameWorld.Hero != nullptr ? gameWorld.Hero->GetReincarnationLevel(Index) : 0;
        Achievement->Progress =
            level > 0 ? Managers::StatsManager::Instance().GetReincarnationBonus(level, Index) : 0;
    }
    const RodentType Index;
};

// Counts the entries of the world's OvercomeVices. Unlike the sums it does not look at the life
// records.
class VicesOvercomeChecker : public AchievementChecker {
public:
    void UpdateProgress(const GameWorld& gameWorld) override {
        Achievement->Progress = static_cast<double>(gameWorld.OvercomeVices.size());
    }
};

} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Managers {

using namespace Simulation;

namespace {

// Turns a modifier into an array position after checking it against the enum it stands for. The
// enum's numeric values are used as positions directly, so the array in the life record needs an
// entry for each defined value.
template <class Enum, class Checker> std::unique_ptr<AchievementChecker> Indexed(std::optional<int> index) {
    // The test for an empty modifier has to come first, because the second half dereferences it.
    if (!index || !IsDefined(static_cast<Enum>(*index))) {
        return nullptr;
    }
    return std::make_unique<Checker>(static_cast<std::size_t>(*index));
}

} // namespace

// Keys are compared exactly, including case, and kinds that need no modifier ignore the one they
// are given. A key added here belongs in CheckerKeys as well; AttachCheckers uses that list to
// tell an unknown kind from a bad modifier.
std::unique_ptr<AchievementChecker> AchievementManager::CreateChecker(std::string_view key,
                                                                      std::optional<int> index) {
    if (key == "CollectBones") {
        return std::make_unique<CollectBonesChecker>();
    }
    if (key == "CollectOrbs") {
        return std::make_unique<CollectOrbsChecker>();
    }
    if (key == "CompleteQuest") {
        return std::make_unique<CompleteQuestsChecker>();
    }
    if (key == "CraftItemQuality") {
        return Indexed<ItemQuality, CraftItemQualityChecker>(index);
    }
    if (key == "CraftItemSlot") {
        return Indexed<EquipSlot, CraftItemSlotChecker>(index);
    }
    if (key == "CollectGems") {
        return Indexed<GemCategory, CollectGemsChecker>(index);
    }
    if (key == "CollectSymbols") {
        return std::make_unique<CollectSymbolsChecker>();
    }
    if (key == "DealDamage") {
        return std::make_unique<DealDamageChecker>();
    }
    if (key == "DealCriticalDamage") {
        return std::make_unique<DealCriticalDamageChecker>();
    }
    if (key == "DefeatEnemies") {
        return std::make_unique<DefeatEnemiesChecker>();
    }
    if (key == "DefeatBosses") {
        return std::make_unique<DefeatBossesChecker>();
    }
    if (key == "DefeatSuperBosses") {
        return std::make_unique<DefeatSuperBossesChecker>();
    }
    if (key == "ReachHeroLevel") {
        return std::make_unique<ReachHeroLevelChecker>();
    }
    if (key == "LegacyBonus") {
        // The same check as in Indexed, written out because this checker takes a RodentType and
        // Indexed would pass a std::size_t, which does not convert to an enum.
        if (!index || !IsDefined(static_cast<RodentType>(*index))) {
            return nullptr;
        }
        return std::make_unique<LegacyBonusChecker>(static_cast<RodentType>(*index));
    }
    if (key == "VicesOvercome") {
        return std::make_unique<VicesOvercomeChecker>();
    }
    return nullptr;
}

} // namespace Brindlemoor::Managers
