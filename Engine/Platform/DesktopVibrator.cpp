/*
 * Turns vibration requests into a list of timed segments and plays it through a Rumbler. The three
 * Vibrate overloads build the list and hand it to Play, which replaces the list under way and runs
 * Update once so the first segment starts at once. Later segments start only when Update is called
 * again and the clock has reached nextAt_.
 */
#include "Engine/Platform/DesktopVibrator.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {

class SdlControllerRumbler : public DesktopVibrator::Rumbler {
public:
    ~SdlControllerRumbler() override {
        if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(controller_);
    }
    bool Available() override { return Find() != nullptr; }
    void Rumble(uint16_t low, uint16_t high, uint32_t ms) override {
        if (SDL_GameController* c = Find()) SDL_GameControllerRumble(c, low, high, ms);
    }

private:
    // The first attached controller that can rumble; found again after it is unplugged.
    SDL_GameController* Find() {
        // SDL closes its open controllers when this subsystem quits, so the stale pointer is
        // dropped here and not closed a second time.
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
            controller_ = nullptr;
            return nullptr;
        }
        if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
        if (controller_) SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            SDL_GameController* c = SDL_GameControllerOpen(i);
            if (!c) continue;
            // A controller that cannot rumble is closed again, so at most one stays open, owned by
            // this object until it detaches or the destructor runs.
            if (SDL_GameControllerHasRumble(c)) {
                controller_ = c;
                break;
            }
            SDL_GameControllerClose(c);
        }
        return controller_;
    }
    SDL_GameController* controller_ = nullptr;
};

}  // namespace

std::unique_ptr<DesktopVibrator::Rumbler> DesktopVibrator::SdlRumbler() { return std::make_unique<SdlControllerRumbler>(); }

DesktopVibrator::DesktopVibrator(std::unique_ptr<Rumbler> rumbler, std::function<uint64_t()> clockMs)
    : rumbler_(std::move(rumbler)), clock_(std::move(clockMs)) {
    if (!clock_) clock_ = [] { return static_cast<uint64_t>(SDL_GetTicks64()); };
}

uint16_t DesktopVibrator::Strength(int amplitude) {
    amplitude = std::clamp(amplitude, 0, 255);
    // 65535 / 255 is exactly 257, so 180 becomes 46260. Multiplying first keeps the division
    // exact, and the largest product, 255 * 65535, fits an int.
    return static_cast<uint16_t>(amplitude * 65535 / 255);
}

void DesktopVibrator::Vibrate(int64_t milliseconds) {
    Play({{static_cast<uint32_t>(std::max<int64_t>(milliseconds, 0)), kPlainAmplitude}}, -1);
}

void DesktopVibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    std::vector<Segment> s;
    // Even entries are pauses and odd ones vibrate: {0, 100, 50, 100} shakes for 100 ms, rests for
    // 50 and shakes for 100 again. Negative times count as 0.
    for (size_t i = 0; i < pattern.size(); ++i)
        s.push_back({static_cast<uint32_t>(std::max<int64_t>(pattern[i], 0)), i % 2 == 1 ? kPlainAmplitude : 0});
    Play(std::move(s), repeat);
}

void DesktopVibrator::Vibrate(const VibrationEffect& effect) {
    std::vector<Segment> s;
    for (size_t i = 0; i < effect.timings.size() && i < effect.amplitudes.size(); ++i)
        s.push_back({static_cast<uint32_t>(std::max<int64_t>(effect.timings[i], 0)), effect.amplitudes[i]});
    Play(std::move(s), effect.repeat);
}

void DesktopVibrator::Cancel() {
    bool wasPlaying = playing();
    segments_.clear();
    next_ = 0;
    if (wasPlaying && rumbler_->Available()) rumbler_->Rumble(0, 0, 0);
}

void DesktopVibrator::Play(std::vector<Segment> segments, int repeat) {
    if (!rumbler_->Available()) return;
    segments_ = std::move(segments);
    // A loop of nothing but pauses of 0 would never let time move on.
    uint64_t loopLength = 0;
    for (size_t i = std::max(repeat, 0); i < segments_.size(); ++i) loopLength += segments_[i].milliseconds;
    // An index outside the list means play once: with four segments, repeat 3 loops the last one,
    // while 4 or -1 does not loop.
    repeat_ = (repeat >= 0 && repeat < static_cast<int>(segments_.size()) && loopLength > 0) ? repeat : -1;
    next_ = 0;
    nextAt_ = clock_();
    Update();
}

void DesktopVibrator::Update() {
    const uint64_t now = clock_();
    while (next_ < segments_.size() && nextAt_ <= now) {
        const Segment& s = segments_[next_];
        if (s.milliseconds > 0) {
            uint16_t strength = Strength(s.amplitude);
            // A still segment stops the rumble; a vibrating one is asked for
            // its whole length so it ends on time even between frames.
            rumbler_->Rumble(strength, strength, strength ? s.milliseconds : 0);
        }
        // Counted from the planned start, not from now, so late frames do not add up: a 100 ms
        // segment due at 1000 but started at 1007 still puts the next at 1100.
        nextAt_ += s.milliseconds;
        ++next_;
        if (next_ == segments_.size() && repeat_ >= 0) next_ = static_cast<size_t>(repeat_);
    }
}

}  // namespace Engine
