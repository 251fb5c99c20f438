#pragma once
// Waiting routines: coroutines owned by a component and resumed by the scene
// once a frame, in the routines phase. A routine runs at once up to its first
// wait when started; every wait ends in a later frame, never in the frame it
// began. Deactivating or destroying the owner drops its routines: their
// frames are freed and they never resume.
//
//   Engine::Routine Blink(Light* l) {
//       co_await Engine::WaitForSeconds{0.5f};
//       l->Toggle();
//   }
//   StartRoutine(Blink(light));
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class Component;
class Routine;

struct WaitForSeconds { float seconds; };          // scaled game time
struct WaitForSecondsRealtime { float seconds; };  // unscaled time
struct WaitForFrame {};                            // the next frame
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

// What the scheduler knows of one running routine.
struct RoutineState {
    enum class Wait { None, Frame, Seconds, Realtime, Until, While, Routine };
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    Wait wait = Wait::None;
    double resumeAt = 0;
    int startFrame = 0;
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> awaited;
    bool done = false;
    bool stopped = false;
    bool running = false;
    std::exception_ptr error;

    bool Finished() const { return done || stopped; }
    void SetWait(Wait w);
};

// A handle to a started routine; empty or finished handles are harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->Finished();
    }
    void Stop();
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            if (state) state->error = std::current_exception();
        }

        struct Awaiter {
            RoutineState* state;
            RoutineState::Wait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept { state->SetWait(wait); }
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(WaitForFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        struct HandleAwaiter {
            RoutineState* state;
            RoutineHandle other;
            bool await_ready() const noexcept { return !other.IsRunning(); }
            void await_suspend(std::coroutine_handle<>) noexcept;
            void await_resume() const noexcept {}
        };
        // Waits until another routine has finished (or been stopped).
        HandleAwaiter await_transform(RoutineHandle other) { return {state, std::move(other)}; }
        // Starts a nested routine on the same owner and waits for it.
        HandleAwaiter await_transform(Routine&& nested);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace Engine
