// The world's step in the steady state of a quest allocates nothing. A program of its own, because it
// counts every allocation of the process.

#include "support/CryptoRandom.h"
#include "support/allocation/CountingAllocator.h"
#include "support/allocation/SteadyQuest.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Simulation {
namespace {

TEST(WorldStepAllocationTest, AQuestInProgressStepsWithoutAllocating) {
    auto steady = Testing::MakeSteadyQuest(5, TimeOfDay::Dusk);
    GameWorld& world = *steady.World;
    const auto& quest = steady.Quest;
    constexpr float dt = Testing::SteadyQuest::FrameSeconds;
    const long before = Testing::AllocationCount();
    ASSERT_GT(before, 0); // the count sees the allocations of the set-up
    for (int i = 0; i < 3600; ++i) {
        world.Update(dt);
    }
    EXPECT_EQ(Testing::AllocationCount() - before, 0);
    EXPECT_GT(quest->AllEnemies.size(), 50U);
    CryptoRandom::UseSourceFactory({});
}

} // namespace
} // namespace Brindlemoor::Simulation
