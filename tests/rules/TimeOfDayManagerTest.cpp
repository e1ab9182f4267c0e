// The clock value each time of day starts at.

#include "rules/TimeOfDayManager.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Managers {
namespace {

using Simulation::TimeOfDay;

// The values are compared exactly, as they are float literals that pass through without
// arithmetic.
TEST(TimeOfDayManagerTest, EachTimeOfDayStartsTheClockAtItsValue) {
    // A value that isn't exactly one flag, whether combined or zero, falls back to 0.5, the same
    // as midday.
    const std::vector<std::pair<TimeOfDay, float>> cases{
        {TimeOfDay::Dawn, 0.15F},
        {TimeOfDay::SunRise, 0.25F},
        {TimeOfDay::MidDay, 0.5F},
        {TimeOfDay::SunSet, 0.75F},
        {TimeOfDay::Dusk, 0.85F},
        {TimeOfDay::Midnight, 1.0F},
        {TimeOfDay::Dawn | TimeOfDay::Dusk, 0.5F}, // several flags
        {static_cast<TimeOfDay>(0), 0.5F},
    };
    for (const auto& [time, value] : cases) {
        EXPECT_EQ(TimeOfDayManager::Instance().GetFloatForTimeOfDay(time), value) << static_cast<int>(time);
    }
    // A new object is used here because the shared instance could already have colours.
    EXPECT_FALSE(TimeOfDayManager().TimeOfDayColors.has_value());
}

} // namespace
} // namespace Brindlemoor::Managers
