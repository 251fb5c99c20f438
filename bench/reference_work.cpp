// A fixed piece of plain CPU work, the yardstick for the other benchmarks'
// times in scripts/perf-report: sorting 100,000 pseudo-random numbers. On a
// busy or a slower machine it slows down with everything else, so a figure
// divided by it says more than the figure alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

void BM_ReferenceWork(benchmark::State& state) {
    std::vector<uint32_t> source(100000);
    uint32_t x = 12345;
    for (auto& v : source) v = x = x * 1664525u + 1013904223u;
    std::vector<uint32_t> work;
    for (auto _ : state) {
        work = source;
        std::sort(work.begin(), work.end());
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_ReferenceWork)->Unit(benchmark::kMillisecond);

}  // namespace
