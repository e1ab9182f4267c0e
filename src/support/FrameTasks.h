#pragma once
// Tasks stepped once a frame on the main thread, written as coroutines:
//
//     FrameTask LoadResourcesAsync() {
//         Text = TextAssets::LoadText("Data/questavailabilities");
//         co_await NextFrame{};   // let the loading screen draw a frame
//     }
//
// A task runs to its first suspension on its first Step, never on creation. A task that throws ends,
// and the runner writes the failure to the error log.

#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Brindlemoor {

struct NextFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

class FrameTask {
public:
    struct promise_type {
        std::exception_ptr Failure;
        FrameTask get_return_object() {
            return FrameTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Failure = std::current_exception(); }
    };

    FrameTask() = default;
    FrameTask(const FrameTask&) = delete;
    FrameTask& operator=(const FrameTask&) = delete;
    FrameTask(FrameTask&& other) noexcept : Handle(std::exchange(other.Handle, {})) {}
    FrameTask& operator=(FrameTask&& other) noexcept {
        if (this != &other) {
            Destroy();
            Handle = std::exchange(other.Handle, {});
        }
        return *this;
    }
    ~FrameTask() { Destroy(); }

    // Runs the task until its next suspension. True once it has finished; a failure inside it is
    // rethrown here, once.
    bool Step();
    [[nodiscard]] bool Done() const { return !Handle || Handle.done(); }

private:
    explicit FrameTask(std::coroutine_handle<promise_type> handle) : Handle(handle) {}
    void Destroy() {
        if (Handle) {
            Handle.destroy();
            Handle = {};
        }
    }
    std::coroutine_handle<promise_type> Handle;
};

// Steps every started task once a frame. Tasks started during a step are first stepped next frame.
// A task may name a test of its owner's life; once that fails the task is dropped unfinished.
class FrameTaskRunner {
public:
    void Start(FrameTask task, std::string name = {}, std::function<bool()> ownerAlive = {});
    void StepAll();
    void Clear() { Tasks.clear(); }
    [[nodiscard]] std::size_t Count() const { return Tasks.size(); }

private:
    struct Running {
        FrameTask Task;
        std::string Name;
        std::function<bool()> OwnerAlive;
    };
    std::vector<Running> Tasks;
    std::vector<Running> Started;
};

} // namespace Brindlemoor
