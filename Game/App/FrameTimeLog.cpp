/*
 * Measures the wall and CPU time of each frame, keeps the figures in memory, and writes them as
 * CSV with a summary when the log is destroyed. For each frame the caller runs BeginFrame, renders
 * through the pointer from Wrap, then calls EndFrame and, once the frame is on screen, Presented.
 * The wrapper leaves its render and swap times in public fields, which BeginFrame clears and
 * EndFrame copies.
 */
#include "Game/App/FrameTimeLog.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Engine/Platform/IRenderer.h"
#include "Engine/Render/SceneRenderer.h"

namespace Commute {

namespace {

// Reads a clock in milliseconds: 2 s and 500000000 ns give 2500. The clocks have different
// origins, so only readings of the same one may be subtracted.
double Ms(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Field 22 of /proc/self/stat: the process's start in clock ticks since boot.
double ProcessStartMs() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it are plain.
    const size_t close = stat.rfind(')');
    // Falling back to the present moment makes the time since the start come out near zero instead
    // of failing.
    if (close == std::string::npos) return Ms(CLOCK_BOOTTIME);
    // Skips the bracket and the space after it, so the stream begins at field 3. The loop then
    // discards fields 3 to 21 and leaves 22 next.
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && rest >> field; ++i) {
    }
    unsigned long long ticks = 0;
    if (!(rest >> ticks)) return Ms(CLOCK_BOOTTIME);
    // At 100 ticks a second, 12345 ticks are 123450 ms, so the start is known only to 10 ms.
    return static_cast<double>(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Picks the nearest ranked value without averaging: for four values the median is index 0.5 * 3 +
// 0.5 = 2, the third smallest. The vector is taken by value because sorting would otherwise
// destroy the caller's frame order.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

}  // namespace

// Forwards to a renderer it does not own, which must outlive it, and times each Render from
// outside.
class FrameTimeLog::TimedRenderer : public Engine::IRenderer {
public:
    explicit TimedRenderer(Engine::IRenderer* inner) : inner_(inner) {}
    void Render(Engine::Scene& scene) override {
        const double wall = Ms(CLOCK_MONOTONIC), cpu = Ms(CLOCK_THREAD_CPUTIME_ID);
        // The swap happens inside Render, so its share comes from the current SceneRenderer.
        // Without one, the swap figures are 0.
        Engine::SceneRenderer* timed = Engine::SceneRenderer::Current();
        if (timed) timed->timeSwap = true;
        inner_->Render(scene);
        wallMs = Ms(CLOCK_MONOTONIC) - wall;
        cpuMs = Ms(CLOCK_THREAD_CPUTIME_ID) - cpu;
        swapMs = timed ? timed->lastSwapMs : 0;
        swapCpuMs = timed ? timed->lastSwapCpuMs : 0;
    }
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
        return inner_->SaveScreenshot(file, error);
    }
    double wallMs = 0, cpuMs = 0, swapMs = 0, swapCpuMs = 0;

private:
    Engine::IRenderer* inner_;
};

std::unique_ptr<FrameTimeLog> FrameTimeLog::FromEnvironment() {
    const char* file = std::getenv("COMMUTE_FRAME_TIMES");
    // An unset or empty variable gives a null log, so callers must test for one.
    if (!file || !*file) return nullptr;
    return std::make_unique<FrameTimeLog>(file);
}

// Room for 65536 frames, about 18 minutes at 60 a second, keeps the vector from reallocating
// during the frames it measures.
FrameTimeLog::FrameTimeLog(std::filesystem::path file) : file_(std::move(file)) { frames_.reserve(1 << 16); }

// Nothing reaches the disk before this point, so a run that ends without destroying the log leaves
// no file.
FrameTimeLog::~FrameTimeLog() {
    std::ofstream out(file_);
    out << "frame,start_ms,end_ms,wall_ms,render_ms,swap_ms,cpu_ms,render_cpu_ms,swap_cpu_ms,scene\n";
    for (size_t i = 0; i < frames_.size(); ++i) {
        const Frame& f = frames_[i];
        out << i << ',' << f.startMs << ',' << f.endMs << ',' << f.wallMs << ',' << f.renderMs << ',' << f.swapMs << ',' << f.cpuMs << ','
            << f.renderCpuMs << ',' << f.swapCpuMs << ',' << f.scene << '\n';
    }
    // A failed open leaves the stream failed as well, so this one test covers it.
    if (!out) std::cerr << "COMMUTE_FRAME_TIMES: cannot write '" << file_.string() << "'\n";
    std::cerr << Summary();
}

// Ticks in the stat file count from boot, so the matching clock must be used. It also counts time
// spent suspended.
double FrameTimeLog::MillisecondsSinceProcessStart() { return Ms(CLOCK_BOOTTIME) - ProcessStartMs(); }

// The log owns the returned wrapper, so the pointer must not be used after the log is gone.
Engine::IRenderer* FrameTimeLog::Wrap(Engine::IRenderer* inner) {
    if (!inner) return nullptr;
    renderer_ = std::make_unique<TimedRenderer>(inner);
    return renderer_.get();
}

void FrameTimeLog::BeginFrame() {
    frameStartWall_ = Ms(CLOCK_MONOTONIC);
    frameStartSinceProcessMs_ = MillisecondsSinceProcessStart();
    frameStartCpu_ = Ms(CLOCK_THREAD_CPUTIME_ID);
    // Cleared so that a frame that renders nothing does not repeat the previous frame's figures.
    if (renderer_) renderer_->wallMs = renderer_->cpuMs = renderer_->swapMs = renderer_->swapCpuMs = 0;
}

void FrameTimeLog::EndFrame(const std::string& scene) {
    Frame f;
    f.wallMs = Ms(CLOCK_MONOTONIC) - frameStartWall_;
    f.startMs = frameStartSinceProcessMs_;
    f.cpuMs = Ms(CLOCK_THREAD_CPUTIME_ID) - frameStartCpu_;
    // A provisional end, which Presented replaces with the later moment.
    f.endMs = MillisecondsSinceProcessStart();
    f.renderMs = renderer_ ? renderer_->wallMs : 0;
    f.renderCpuMs = renderer_ ? renderer_->cpuMs : 0;
    f.swapMs = renderer_ ? renderer_->swapMs : 0;
    f.swapCpuMs = renderer_ ? renderer_->swapCpuMs : 0;
    f.scene = scene;
    frames_.push_back(std::move(f));
}

// Amends the last stored frame, so it has to follow that frame's EndFrame.
void FrameTimeLog::Presented() {
    if (!frames_.empty()) frames_.back().endMs = MillisecondsSinceProcessStart();
}

// Reports as much as the data allows: a single line without frames, load times alone when no game
// frame exists or fewer than two remain after settling, and the full figures otherwise.
std::string FrameTimeLog::Summary() const {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(2);
    if (frames_.empty()) return "frame times: no frames\n";
    s << "frame times: " << frames_.size() << " frames; first frame presented at " << frames_.front().endMs
      << " ms after process start\n";
    // The game scene's first frame, and its frames after a second of
    // settling (the level's entrance animations) as the figures in play.
    size_t firstGame = frames_.size();
    for (size_t i = 0; i < frames_.size(); ++i)
        if (frames_[i].scene == "Game") {
            firstGame = i;
            break;
        }
    if (firstGame == frames_.size()) return s.str();
    s << "first frame of the game scene at " << frames_[firstGame].endMs << " ms (frame " << firstGame << ")\n";
    std::vector<double> wall, cpu, update, renderCpu, submitCpu, swap, shown, started;
    const double from = frames_[firstGame].endMs + 1000.0;
    double firstMs = 0, lastMs = 0, lastStartMs = 0;
    for (const Frame& f : frames_) {
        if (f.scene != "Game" || f.endMs < from) continue;
        // The first frame has no predecessor, so both interval lists end up one shorter than the
        // others.
        if (wall.empty()) {
            firstMs = f.endMs;
        } else {
            shown.push_back(f.endMs - lastMs);
            started.push_back(f.startMs - lastStartMs);
        }
        lastMs = f.endMs;
        lastStartMs = f.startMs;
        wall.push_back(f.wallMs);
        cpu.push_back(f.cpuMs);
        // With 12 ms of wall time and 4 ms of rendering, 8 ms count as update.
        update.push_back(f.wallMs - f.renderMs);
        renderCpu.push_back(f.renderCpuMs);
        // Update plus draw submission: the frame's CPU time up to the swap.
        submitCpu.push_back(f.cpuMs - f.swapCpuMs);
        swap.push_back(f.swapMs);
    }
    // One frame spans no interval, and the rate below would divide by zero.
    if (wall.size() < 2) return s.str();
    if (const Engine::SceneRenderer* r = Engine::SceneRenderer::Current()) {
        const Engine::RenderStats& st = const_cast<Engine::SceneRenderer*>(r)->backend().stats();
        s << "last frame drew " << st.renderers << " renderers, " << st.triangles << " triangles in "
          << st.drawCalls << " draw calls (" << st.outlined << " outlined, " << st.transparent << " transparent, "
          << st.glyphs << " glyphs, " << st.screenQuads << " screen quads)\n";
    }
    // N frames bound N - 1 intervals: 121 frames over 2000 ms are 60 a second.
    s << "in play: " << wall.size() << " frames, "
      << static_cast<double>(wall.size() - 1) * 1000.0 / (lastMs - firstMs) << " frames a second\n"
      << "  frame work (wall, before the wait for the next frame): median " << Percentile(wall, 0.5) << " ms, p99 "
      << Percentile(wall, 0.99) << " ms, max " << Percentile(wall, 1.0) << " ms\n"
      << "  update phases (wall): median " << Percentile(update, 0.5) << " ms, p99 " << Percentile(update, 0.99)
      << " ms\n"
      << "  main thread CPU: median " << Percentile(cpu, 0.5) << " ms, p99 " << Percentile(cpu, 0.99)
      << " ms (render phase alone: median " << Percentile(renderCpu, 0.5) << " ms, p99 "
      << Percentile(renderCpu, 0.99) << " ms)\n"
      << "  update plus draw submission (CPU, everything but the swap): median " << Percentile(submitCpu, 0.5)
      << " ms, p99 " << Percentile(submitCpu, 0.99) << " ms\n"
      << "  buffer swap (wall): median " << Percentile(swap, 0.5) << " ms, p99 " << Percentile(swap, 0.99)
      << " ms" << (vsync_ ? " (vsync)" : " (no vsync)") << "\n";
    // Frame pacing: from one frame's start to the next (what the limiter
    // holds) and from one frame on screen to the next (which also moves with
    // the frame's own work); 17.5 ms is the mark for 60 frames a second.
    auto intervals = [&s](const char* what, const std::vector<double>& v) {
        // A steady 60 frames a second gives 16.7 ms, so the mark leaves a little room for jitter.
        const auto slow = std::count_if(v.begin(), v.end(), [](double ms) { return ms > 17.5; });
        s << "  " << what << ": median " << Percentile(v, 0.5) << " ms, p99 " << Percentile(v, 0.99) << " ms, max "
          << Percentile(v, 1.0) << " ms; " << slow << " of " << v.size() << " ("
          << 100.0 * static_cast<double>(slow) / static_cast<double>(v.size()) << " %) over 17.5 ms\n";
    };
    intervals("intervals between frame starts", started);
    intervals("intervals between frames on screen", shown);
    return s.str();
}

}  // namespace Commute
