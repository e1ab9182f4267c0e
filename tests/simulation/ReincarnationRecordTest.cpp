// The record of a life, the world's operations that keep it, and the settings records.

#include "HeroTestSupport.h"

#include "simulation/state/AppState.h"
#include "simulation/state/SaveGameInfo.h"

namespace Brindlemoor::Simulation::Testing {
namespace {

TEST(ReincarnationRecordTest, NewRecordOfTheWorldStartsAtLevelAndZoneOne) {
    GameWorld world;
    int raised = 0;
    auto subscription = world.ReincarnationHistoryChanged.Connect([&](GameWorld&) { ++raised; });
    world.CreateNewReincarnationRecord();
    // One call raises the event twice, so a listener has to cope with a repeated notice.
    EXPECT_EQ(raised, 2);
    ASSERT_EQ(world.ReincarnationHistory.size(), 1U);
    // The current record is already the last entry of the history while the life goes on, not
    // added only when it ends.
    EXPECT_EQ(world.ReincarnationHistory.back(), world.CurrentReincarnationRecord);
    const ReincarnationRecord& record = *world.CurrentReincarnationRecord;
    EXPECT_EQ(record.Level, 1);
    EXPECT_EQ(record.Zone, 1);
    EXPECT_FALSE(record.EndDate.has_value());
    // The lists have their full length from the start, so a count can be read by enum value before
    // anything was crafted or found.
    EXPECT_EQ(record.ItemsCraftedPerSlot.size(), 9U);
    EXPECT_EQ(record.ItemsCraftedPerQuality.size(), 6U);
    EXPECT_EQ(record.GemsFound.size(), 4U);
}

TEST(ReincarnationRecordTest, WorldOperationsAddToTheCurrentRecord) {
    GameWorld world;
    world.CreateNewReincarnationRecord();
    world.RecordDamageDealt(30, true);
    world.RecordDamageDealt(12, false);
    world.RecordItemCrafted(EquipSlot::Ring, ItemQuality::Epic);
    world.RecordBonesReceived(5);
    world.RecordBonesReceived(6);
    world.RecordRodentType(RodentType::Rat);
    const ReincarnationRecord& record = *world.CurrentReincarnationRecord;
    EXPECT_EQ(record.DamageDealt, 42);
    // A critical hit counts in both totals: 30 + 12 = 42 dealt, of which 30 critical.
    EXPECT_EQ(record.CriticalDamageDealt, 30);
    // Ring has the index 3 here and Epic the index 4, so reordering either enum would move the
    // counts to other places.
    EXPECT_EQ(record.ItemsCraftedPerSlot[static_cast<std::size_t>(3)], 1);
    EXPECT_EQ(record.ItemsCraftedPerQuality[static_cast<std::size_t>(4)], 1);
    EXPECT_EQ(record.Bones, 11);
    EXPECT_EQ(record.RodentType, RodentType::Rat);
}

TEST(ReincarnationRecordTest, FinalizeClosesTheLifeWithFaceAndVices) {
    Hero hero;
    hero.Face.Race = 2;
    ReincarnationRecord record;
    record.Finalize(hero);
    EXPECT_TRUE(record.EndDate.has_value());
    // Equal times are allowed, as a record may start and end within one tick of the clock.
    EXPECT_GE(*record.EndDate, record.StartDate);
    EXPECT_TRUE(record.Vices.empty());
    EXPECT_EQ(record.Face.Race, 2);

    hero.Vices.push_back(Vice{.Index = 7, .ViceDamage = ViceDamage::MoveSpeed, .Amount = 3.5});
    hero.Vices.push_back(Vice{.Index = 9, .ViceDamage = ViceDamage::Defense, .Amount = 2});
    // A fresh record is finalized after the hero gained vices, to show that they arrive in the
    // hero's order; the first one covered a hero without any.
    ReincarnationRecord second;
    second.Finalize(hero);
    ASSERT_EQ(second.Vices.size(), 2U);
    EXPECT_EQ(second.Vices[0].Index, 7);
    EXPECT_EQ(second.Vices[1].Index, 9);
}

TEST(ReincarnationRecordTest, NewSettingsAndSlotSummary) {
    const AppState state;
    EXPECT_EQ(AppState::AppVersion, "v0.8.7.5");
    EXPECT_EQ(state.Language, "en-US");
    // AppState turns full screen on itself; a VideoOptions made alone has it off.
    EXPECT_TRUE(state.VideoOptions.IsFullScreen);
    EXPECT_EQ(state.SoundOptions.SoundVolume, 1.0F);
    EXPECT_EQ(state.SoundOptions.MusicVolume, 1.0F);
    EXPECT_TRUE(state.Achievements.empty());
    EXPECT_FALSE(VideoOptions{}.IsFullScreen);
    const SaveGameInfo info;
    EXPECT_EQ(info.SaveGameId, 0);
    EXPECT_EQ(info.RodentType, RodentType::Mouse);
}

} // namespace
} // namespace Brindlemoor::Simulation::Testing
