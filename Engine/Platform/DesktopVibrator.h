#pragma once
// The vibrator of the desktop build: an attached game controller's rumble.
// Amplitudes 1..255 become rumble strengths; patterns and waveforms play as
// timed segments, each started when its time comes (Update, once a frame).
// Without a controller every request does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Platform/VibratorBridge.h"

namespace Engine {

class DesktopVibrator : public VibratorBridge {
public:
    // What actually shakes; the SDL one rumbles the first game controller.
    class Rumbler {
    public:
        virtual ~Rumbler() = default;
        virtual bool Available() = 0;
        // Replaces whatever rumble is under way; strength 0 stops it.
        virtual void Rumble(uint16_t low, uint16_t high, uint32_t milliseconds) = 0;
    };
    static std::unique_ptr<Rumbler> SdlRumbler();

    // The amplitude of requests that name none.
    static constexpr int kPlainAmplitude = 180;
    static constexpr int64_t kDefaultMilliseconds = 250;

    explicit DesktopVibrator(std::unique_ptr<Rumbler> rumbler = SdlRumbler(),
                             std::function<uint64_t()> clockMs = nullptr);

    // 0 stays 0, 255 is full strength, and every amplitude in between is felt.
    static uint16_t Strength(int amplitude);

    bool HasEffects() const override { return true; }
    bool HasDevice() override { return rumbler_->Available(); }
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;
    void Vibrate(const VibrationEffect& effect) override;
    void Cancel() override;
    void DefaultVibration() override { Vibrate(kDefaultMilliseconds); }
    void Update() override;

    bool playing() const { return next_ < segments_.size(); }

private:
    struct Segment {
        uint32_t milliseconds;
        int amplitude;
    };
    void Play(std::vector<Segment> segments, int repeat);

    std::unique_ptr<Rumbler> rumbler_;
    std::function<uint64_t()> clock_;
    std::vector<Segment> segments_;
    size_t next_ = 0;
    int repeat_ = -1;
    uint64_t nextAt_ = 0;
};

}  // namespace Engine
