/*
 * Advances coroutine tasks one suspension at a time. Start only queues a task; StepAll first moves
 * the queue into the running list, then steps that list and drops tasks that finish, throw or lose
 * their owner.
 */
#include "support/FrameTasks.h"

#include "support/ErrorLog.h"

namespace Brindlemoor {

bool FrameTask::Step() {
    if (Done()) {
        return true;
    }
    Handle.resume();
    if (Handle.done() && Handle.promise().Failure) {
        // The stored failure is emptied as it is thrown, so a further Step just reports the task
        // as done.
        std::rethrow_exception(std::exchange(Handle.promise().Failure, nullptr));
    }
    return Handle.done();
}

void FrameTaskRunner::Start(FrameTask task, std::string name, std::function<bool()> ownerAlive) {
    Started.push_back({std::move(task), std::move(name), std::move(ownerAlive)});
}

void FrameTaskRunner::StepAll() {
    for (auto& started : Started) {
        Tasks.push_back(std::move(started));
    }
    Started.clear();
    // A stepped task may call Start; that grows only the waiting list, never the one being walked
    // here.
    std::erase_if(Tasks, [](Running& running) {
        if (running.OwnerAlive && !running.OwnerAlive()) {
            return true;
        }
        try {
            return running.Task.Step();
        } catch (const std::exception& failure) {
            Managers::ExceptionManager::HandleException(running.Name.empty() ? "FrameTask" : running.Name,
                                                        failure);
            return true;
        }
    });
}

} // namespace Brindlemoor
