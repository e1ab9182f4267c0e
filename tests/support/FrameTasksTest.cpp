/*
 * Checks coroutine tasks that advance one frame per step, alone and under a FrameTaskRunner. A
 * task starts suspended, runs to its next co_await on each step and reports true once it has
 * finished; the runner drops finished tasks and logs failed ones.
 */
#include "support/FrameTasks.h"
#include "support/ErrorLog.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Brindlemoor {
namespace {

// The coroutine keeps the reference to the counter across its suspensions, so the counter must
// live as long as the task is stepped.
FrameTask CountFrames(int frames, int& counter) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await NextFrame{};
    }
}

FrameTask FailAfterOneFrame() {
    co_await NextFrame{};
    throw std::runtime_error("disk gone");
}

TEST(FrameTasks, NothingRunsBeforeTheFirstStepAndEachStepIsOneFrame) {
    int counter = 0;
    FrameTask task = CountFrames(2, counter);
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(task.Step());
    EXPECT_FALSE(task.Step());
    // Two frames take three steps: the first two each count and suspend, and the third leaves the
    // loop and finishes. Stepping a finished task again is harmless.
    EXPECT_TRUE(task.Step());
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(task.Step());
}

TEST(FrameTasks, RunnerLogsAFailureUnderTheTaskNameAndDropsIt) {
    ErrorLog::Instance().SetEchoToStandardError(false);
    ErrorLog::Instance().ClearEntries();
    FrameTaskRunner runner;
    runner.Start(FailAfterOneFrame(), "QuestManager.LoadResourcesAsync");
    runner.StepAll();
    EXPECT_EQ(runner.Count(), 1U);
    runner.StepAll();
    EXPECT_EQ(runner.Count(), 0U);
    const auto entries = ErrorLog::Instance().Entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0], "QuestManager.LoadResourcesAsync");
    EXPECT_NE(entries[1].find("disk gone"), std::string::npos);
    ErrorLog::Instance().ClearEntries();
}

TEST(FrameTasks, TaskStartedDuringAStepWaitsForTheNextFrame) {
    FrameTaskRunner runner;
    int counter = 0;
    // Kept in a named variable because the coroutine reaches its captures through the lambda
    // object, which must still exist when the task first runs.
    auto starter = [&]() -> FrameTask {
        runner.Start(CountFrames(1, counter));
        co_return;
    };
    runner.Start(starter());
    runner.StepAll();
    EXPECT_EQ(counter, 0);
    runner.StepAll();
    EXPECT_EQ(counter, 1);
}

} // namespace
} // namespace Brindlemoor
