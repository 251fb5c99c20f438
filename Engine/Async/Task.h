#pragma once
// Asynchronous operations on the main thread that outlive any one object:
// the end of a sound effect, the music loop. A Task runs at once up to its
// first wait; its waits are timed in real (unscaled) time and resume from
// Async::Pump, which the frame loop calls once a frame. Nothing is threaded.
//
//   Engine::Task Beep(std::shared_ptr<Voice> v) {
//       if (co_await Engine::Delay(0.3, token) == Engine::WaitResult::Cancelled) co_return;
//       v->Stop();
//   }
//
// A Task's frame belongs to no object: capture what it needs by value or by
// weak reference (Ref), never a raw pointer to a component that may go away
// while the task waits. An exception that escapes a Task is written to the
// log and ends it; it never reaches the caller.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Async/CancellationToken.h"

namespace Engine {

enum class WaitResult { Completed, Cancelled };

// One timed wait, shared between whoever made it and whoever awaits it.
struct WaitState {
    double resumeAt = 0;
    CancellationToken token;
    std::coroutine_handle<> continuation;
    bool finished = false;
    WaitResult result = WaitResult::Completed;
};

// A wait that starts when it is made; await it (once) to learn how it ended.
class Wait {
public:
    Wait() = default;
    explicit Wait(std::shared_ptr<WaitState> s) : state_(std::move(s)) {}
    bool IsCompleted() const { return !state_ || state_->finished; }

    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) const noexcept { state_->continuation = h; }
    WaitResult await_resume() const noexcept { return state_ ? state_->result : WaitResult::Completed; }

private:
    std::shared_ptr<WaitState> state_;
};

// A wait of `seconds` of real time that `token` may end early.
Wait Delay(double seconds, CancellationToken token = {});

class Task {
public:
    struct promise_type {
        std::string name;
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
};

class Async {
public:
    // Resumes every wait that is due or cancelled, in the order they were made.
    static void Pump();
    // The clock of every wait: unscaled game time unless a test sets one.
    static double Now();
    static void SetClock(std::function<double()> clock);
    // Waits not yet resumed.
    static size_t PendingCount();
    // Drops every pending wait and frees the tasks suspended on them without
    // resuming them (a new test, the end of the game).
    static void Reset();

private:
    friend Wait Delay(double, CancellationToken);
    static void Add(std::shared_ptr<WaitState> state);
};

}  // namespace Engine
