/*
 * Timed waits sit in one process-wide list until they are due or cancelled. Delay stores an
 * absolute deadline there, co_await puts the coroutine handle into the same shared state, and Pump
 * sets the result before resuming that handle. The clock is a replaceable function, read once per
 * pump, so all waits in a pump are judged at the same moment.
 */
#include "Engine/Async/Task.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {
struct Scheduler {
    std::vector<std::shared_ptr<WaitState>> pending;
    std::function<double()> clock;
};
Scheduler& Get() {
    static Scheduler s;
    return s;
}
}  // namespace

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("an asynchronous operation failed: ") + e.what());
    } catch (...) {
        Log::Error("an asynchronous operation failed");
    }
}

Wait Delay(double seconds, CancellationToken token) {
    auto s = std::make_shared<WaitState>();
    s->resumeAt = Async::Now() + (seconds > 0 ? seconds : 0);
    s->token = std::move(token);
    Async::Add(s);
    return Wait(std::move(s));
}

void Async::Add(std::shared_ptr<WaitState> state) { Get().pending.push_back(std::move(state)); }

double Async::Now() {
    auto& c = Get().clock;
    return c ? c() : Time::unscaledTimeAsDouble();
}

void Async::SetClock(std::function<double()> clock) { Get().clock = std::move(clock); }

size_t Async::PendingCount() { return Get().pending.size(); }

void Async::Pump() {
    auto& pending = Get().pending;
    const double now = Now();
    // Waits made while this runs are seen by the next pump.
    std::vector<std::shared_ptr<WaitState>> due;
    // Cancellation is tested first, so a wait both due and cancelled reports Cancelled.
    std::erase_if(pending, [&](const std::shared_ptr<WaitState>& s) {
        if (s->token.IsCancellationRequested())
            s->result = WaitResult::Cancelled;
        else if (now >= s->resumeAt)
            s->result = WaitResult::Completed;
        else
            return false;
        due.push_back(s);
        return true;
    });
    // Resuming happens outside the pending list because a resumed task may call Delay, which
    // appends to it.
    for (auto& s : due) {
        s->finished = true;
        // A wait nobody has awaited yet has no handle; a later co_await sees it finished and
        // carries on without suspending.
        if (auto h = std::exchange(s->continuation, nullptr)) h.resume();
    }
}

void Async::Reset() {
    auto waits = std::move(Get().pending);
    Get().pending.clear();
    for (auto& s : waits) {
        s->finished = true;
        s->result = WaitResult::Cancelled;
        if (auto h = std::exchange(s->continuation, nullptr)) h.destroy();
    }
    Get().clock = nullptr;
}

}  // namespace Engine
