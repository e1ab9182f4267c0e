// The world's side of the record of the current life.

#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"

namespace Brindlemoor::Simulation {

void GameWorld::CreateNewReincarnationRecord() {
    auto record = std::make_shared<ReincarnationRecord>();
    CurrentReincarnationRecord = record;
    RecordHeroLevel(1);
    RecordHeroZone(1);
    ReincarnationHistory.push_back(std::move(record));
}

namespace {

// Applies a change to the current record, if there is one, and tells the followers of the history.
template <class Change> void ChangeRecord(GameWorld& world, Change&& change) {
    if (world.CurrentReincarnationRecord != nullptr) {
        change(*world.CurrentReincarnationRecord);
    }
    world.ReincarnationHistoryChanged.Raise(world);
}

} // namespace

void GameWorld::RecordRodentType(RodentType rodentType) {
    ChangeRecord(*this, [&](ReincarnationRecord& record) { record.RodentType = rodentType; });
}

void GameWorld::RecordHeroLevel(double level) {
    ChangeRecord(*this, [&](ReincarnationRecord& record) { record.Level = level; });
}

void GameWorld::RecordHeroZone(double zone) {
    ChangeRecord(*this, [&](ReincarnationRecord& record) { record.Zone = zone; });
}

void GameWorld::RecordBonesReceived(double bones) {
    ChangeRecord(*this, [&](ReincarnationRecord& record) { record.Bones += bones; });
}

void GameWorld::RecordDamageDealt(double damage, bool isCritical) {
    ChangeRecord(*this, [&](ReincarnationRecord& record) {
        record.DamageDealt += damage;
        if (isCritical) {
            record.CriticalDamageDealt += damage;
        }
    });
}

void GameWorld::RecordDamageReceived(double damage) {
    ChangeRecord(*this, [&](ReincarnationRecord& record) { record.DamageReceived += damage; });
}

void GameWorld::RecordReincarnationPointsReceived(double points) {
    ChangeRecord(*this, [&](ReincarnationRecord& record) { record.ReincarnationPoints += points; });
}

void GameWorld::RecordReincarnationLevelsReceievd(double levels) {
    ChangeRecord(*this, [&](ReincarnationRecord& record) { record.ReincarnationLevels += levels; });
}

void GameWorld::RecordItemCrafted(EquipSlot equipSlot, ItemQuality quality) {
    ChangeRecord(*this, [&](ReincarnationRecord& record) {
        record.ItemsCraftedPerSlot[equipSlot] += 1;
        record.ItemsCraftedPerQuality[quality] += 1;
    });
}

void GameWorld::RecordGemsFound(GemCategory category, double amount) {
    ChangeRecord(*this, [&](ReincarnationRecord& record) { record.GemsFound[category] += amount; });
}

} // namespace Brindlemoor::Simulation
