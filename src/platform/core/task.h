#pragma once

#include <coroutine>
#include <utility>

namespace engine {

// Waits a number of seconds of game clock.
struct WaitForSeconds {
    float seconds;
};
// Waits until every behaviour of the current frame has run and the frame has been drawn.
struct WaitForEndOfFrame {};
// Waits until the next frame's timed-task phase.
struct WaitOneFrame {};

// A timed task: a C++20 coroutine owned by a behaviour and resumed by the host between
// frames. It ends when its body returns, when its owner is destroyed or switched off.
class Task {
public:
    enum class Wait { none, seconds, endOfFrame, nextFrame };

    // What a suspended task waits for.
    struct Waiting {
        Wait wait = Wait::none;
        double wakeTime = 0.0;
        unsigned long long suspendFrame = 0;
    };

    struct promise_type {
        Waiting waiting;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitOneFrame);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
