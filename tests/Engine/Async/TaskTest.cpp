/*
 * Checks the coroutine scheduler against a clock that stands still until a test changes it.
 * Starting a task runs it up to its first wait, and from then on it moves only when Async::Pump
 * finds that its time has come or its token was cancelled. The scheduler, its clock and the log
 * sink are shared by the whole process, so the fixture sets them up and clears them around each
 * test.
 */
#include "Engine/Async/Task.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"

using Engine::Async;
using Engine::WaitResult;

namespace {

// A clock the test moves by hand.
struct AsyncTest : ::testing::Test {
    AsyncTest() {
        Async::Reset();
        Async::SetClock([this] { return now; });
        Engine::Log::SetSink([this](Engine::LogLevel, std::string_view m) { log.emplace_back(m); });
    }
    // The sink captures this, so it must be taken out before the log it writes to is destroyed.
    ~AsyncTest() override {
        Async::Reset();
        Engine::Log::SetSink(nullptr);
    }
    double now = 0;
    std::vector<std::string> log;
};

Engine::Task WaitAndRecord(double seconds, Engine::CancellationToken token, std::vector<std::string>& out) {
    out.push_back("start");
    WaitResult r = co_await Engine::Delay(seconds, token);
    out.push_back(r == WaitResult::Completed ? "completed" : "cancelled");
}

}  // namespace

TEST_F(AsyncTest, AWaitEndsAtItsTimeOrAtTheNextPumpAfterACancel) {
    std::vector<std::string> a, b;
    Engine::CancellationTokenSource source;
    WaitAndRecord(1.0, {}, a);
    WaitAndRecord(5.0, source.Token(), b);
    EXPECT_EQ(a, std::vector<std::string>{"start"});  // ran up to its wait, inside the call
    // At 0.99 the wait of 1.0 is not over; at exactly 1.0 it is, so the limit itself counts as
    // reached.
    now = 0.99;
    Async::Pump();
    EXPECT_EQ(a.size(), 1u);
    now = 1.0;
    Async::Pump();
    EXPECT_EQ(a, (std::vector<std::string>{"start", "completed"}));

    source.Cancel();
    EXPECT_EQ(b.size(), 1u);  // never inside Cancel
    Async::Pump();
    EXPECT_EQ(b, (std::vector<std::string>{"start", "cancelled"}));
    EXPECT_EQ(Async::PendingCount(), 0u);
}

TEST_F(AsyncTest, AWaitMadeWhilePumpingWaitsForTheNextPump) {
    std::vector<std::string> out;
    // The captures live in the lambda object, not in the coroutine frame, so chain has to outlive
    // both pumps.
    auto chain = [&]() -> Engine::Task {
        co_await Engine::Delay(0);
        out.push_back("first");
        co_await Engine::Delay(0);
        out.push_back("second");
    };
    chain();
    Async::Pump();
    EXPECT_EQ(out, std::vector<std::string>{"first"});
    Async::Pump();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AsyncTest, AFailureIsLoggedAndEndsOnlyItsTask) {
    auto failing = []() -> Engine::Task {
        co_await Engine::Delay(0.5);
        throw std::runtime_error("the clip went away");
    };
    failing();
    // The clock jumps past the 0.5 wait, so the throw happens inside Pump, which must turn it into
    // a log line.
    now = 1;
    EXPECT_NO_THROW(Async::Pump());
    EXPECT_EQ(log, std::vector<std::string>{"an asynchronous operation failed: the clip went away"});
}

TEST_F(AsyncTest, ResetFreesSuspendedTasksWithoutResumingThem) {
    auto alive = std::make_shared<int>(0);
    std::vector<std::string> out;
    // keep is taken by value, so the suspended frame holds a second reference; the count falls
    // from 2 to 1 only if Reset destroys that frame.
    auto holder = [&out](std::shared_ptr<int> keep) -> Engine::Task {
        co_await Engine::Delay(10);
        out.push_back("resumed");
    };
    holder(alive);
    EXPECT_EQ(alive.use_count(), 2);
    Async::Reset();
    EXPECT_EQ(alive.use_count(), 1);
    EXPECT_TRUE(out.empty());
}
