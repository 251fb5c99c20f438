// Frame pacing of a windowed run at 60 frames a second, with the machine
// kept busy by the benchmark itself: each run starts N processes that spin
// (N is the argument; they end with the run, and on their own after two
// minutes should it die), then plays 1,200 frames whose work is a spin of
// 4 to 11 ms, and measures the interval from one frame's start to the
// next. The frame loop's own pacer does the waiting, exactly as in the game.
// A busy machine may hold the work itself up past its spin (the process is
// not running): `over_17_5ms_pct` counts every late interval, `late_pct`
// only those after a frame whose work really ended within 12 ms.
// The histogram of intervals goes to the standard error.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "Engine/Platform/FramePacer.h"

namespace {

using Clock = Engine::FramePacer::Clock;
using Ms = std::chrono::duration<double, std::milli>;

// Busy processes for the length of a run.
class CpuLoad {
public:
    explicit CpuLoad(int processes) {
        for (int i = 0; i < processes; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                alarm(120);
                volatile unsigned long spin = 0;
                for (;;) spin = spin + 1;
            }
            if (pid > 0) children_.push_back(pid);
        }
    }
    ~CpuLoad() {
        for (pid_t pid : children_) kill(pid, SIGKILL);
        for (pid_t pid : children_) waitpid(pid, nullptr, 0);
    }
    CpuLoad(const CpuLoad&) = delete;
    CpuLoad& operator=(const CpuLoad&) = delete;

private:
    std::vector<pid_t> children_;
};

void Spin(Clock::duration d) {
    const Clock::time_point end = Clock::now() + d;
    while (Clock::now() < end) {
    }
}

void PrintHistogram(const std::vector<double>& intervals, int load) {
    const double edges[] = {16.0, 16.5, 16.8, 17.0, 17.5, 18.0, 20.0, 25.0, 33.4};
    std::vector<int> counts(std::size(edges) + 1, 0);
    for (double ms : intervals) counts[std::upper_bound(std::begin(edges), std::end(edges), ms) - std::begin(edges)]++;
    std::fprintf(stderr, "frame intervals at 60 fps with %d busy processes (%zu intervals):\n", load, intervals.size());
    for (size_t i = 0; i < counts.size(); ++i) {
        char range[32];
        if (i == 0)
            std::snprintf(range, sizeof range, "      < %5.1f ms", edges[0]);
        else if (i == counts.size() - 1)
            std::snprintf(range, sizeof range, "     >= %5.1f ms", edges[i - 1]);
        else
            std::snprintf(range, sizeof range, "%5.1f - %5.1f ms", edges[i - 1], edges[i]);
        std::fprintf(stderr, "  %s %6d\n", range, counts[i]);
    }
}

void BM_PacedFrames(benchmark::State& state) {
    const int load = static_cast<int>(state.range(0));
    constexpr int kFrames = 1200;
    std::vector<double> intervals, work;
    double spun = 0;
    for (auto _ : state) {
        CpuLoad busy(load);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> workUs(4000, 11000);
        Engine::FramePacer pacer(60);
        intervals.clear();
        work.clear();
        Clock::time_point lastStart = Clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            const Clock::time_point start = Clock::now();
            if (frame > 0) intervals.push_back(Ms(start - lastStart).count());
            lastStart = start;
            Spin(std::chrono::microseconds(workUs(random)));
            work.push_back(Ms(Clock::now() - start).count());
            pacer.WaitUntil(pacer.Next(Clock::now()));
            spun += Ms(pacer.spinMargin()).count();
        }
    }
    std::vector<double> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double p) { return sorted[static_cast<size_t>(p * static_cast<double>(sorted.size() - 1))]; };
    const auto slow = std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 17.5; });
    state.counters["over_17_5ms_pct"] = 100.0 * static_cast<double>(slow) / static_cast<double>(sorted.size());
    int64_t lateAfterShortWork = 0, shortWork = 0;
    for (size_t i = 0; i < intervals.size(); ++i) {
        if (work[i] >= 12.0) continue;
        ++shortWork;
        if (intervals[i] > 17.5) ++lateAfterShortWork;
    }
    state.counters["late_pct"] = 100.0 * static_cast<double>(lateAfterShortWork) / static_cast<double>(shortWork);
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = sorted.back();
    state.counters["spin_ms"] = spun / static_cast<double>(kFrames * state.iterations());
    PrintHistogram(intervals, load);
}
BENCHMARK(BM_PacedFrames)->Arg(0)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
