#pragma once
// Frame timings of a real run, for measuring the game against its frame and
// start-up budgets. Off unless the environment names a file:
//   COMMUTE_FRAME_TIMES=FILE commute ...
// Then every frame's figures go to FILE as CSV, and a summary goes to the
// standard error at exit. Off, the game pays one getenv at launch.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class IRenderer;
}

namespace Commute {

class FrameTimeLog {
public:
    // Null when the environment does not ask for a log.
    static std::unique_ptr<FrameTimeLog> FromEnvironment();
    explicit FrameTimeLog(std::filesystem::path file);
    ~FrameTimeLog();

    // The renderer the frame loop should call: `inner`, with its time taken.
    // Null stays null (headless).
    Engine::IRenderer* Wrap(Engine::IRenderer* inner);

    void BeginFrame();
    // `scene` is the scene active after the frame.
    void EndFrame(const std::string& scene);

    // Milliseconds from the start of this process (as the kernel recorded
    // it, so loading the program and its libraries counts) to now.
    static double MillisecondsSinceProcessStart();

    struct Frame {
        double startMs;      // since process start, when the frame began (after the wait)
        double endMs;        // since process start, after the buffer swap
        double wallMs;       // the whole frame
        double renderMs;     // the render phase: gather, GL calls, swap
        double cpuMs;        // this thread's CPU time over the frame
        double renderCpuMs;  // this thread's CPU time in the render phase
        double swapMs;       // the buffer swap alone
        double swapCpuMs;    // this thread's CPU time in the swap
        std::string scene;
    };
    const std::vector<Frame>& frames() const { return frames_; }

    // The last frame reached the screen now (its swap was held back until
    // its deadline).
    void Presented();
    // Whether the swaps wait for the display, for the summary.
    void NoteVsync(bool on) { vsync_ = on; }

    // The summary written at exit.
    std::string Summary() const;

private:
    class TimedRenderer;
    std::filesystem::path file_;
    std::unique_ptr<TimedRenderer> renderer_;
    std::vector<Frame> frames_;
    double frameStartWall_ = 0, frameStartCpu_ = 0, frameStartSinceProcessMs_ = 0;
    bool vsync_ = false;
};

}  // namespace Commute
