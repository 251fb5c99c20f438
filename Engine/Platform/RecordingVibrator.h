/*
 * Each request made through the VibratorBridge interface is appended to one public list as a Call,
 * in the order it arrives, and nothing vibrates. A test runs the haptic code, then compares that
 * list with Calls built by the static helpers. The recording methods store the same shape as those
 * helpers, so plain equality is enough.
 */
#pragma once
// A vibrator that only writes down what it was asked, for tests.
#include <string>
#include <vector>

#include "Engine/Platform/VibratorBridge.h"

namespace Engine {

class RecordingVibrator : public VibratorBridge {
public:
    // Fields that a kind doesn't use keep their defaults, because the defaulted equality compares
    // them all.
    struct Call {
        enum class Kind { Plain, Pattern, Effect, Default, Cancel };
        Kind kind = Kind::Plain;
        std::vector<int64_t> timings;  // Plain: one entry, the duration
        std::vector<int> amplitudes;   // Effect only
        int repeat = -1;
        // Tells a one-shot of 50 ms at 200 from a waveform with the single entry 50 at 200, which
        // otherwise record alike.
        bool oneShot = false;  // Effect only
        bool operator==(const Call&) const = default;

        static Call Plain(int64_t ms) { return {Kind::Plain, {ms}, {}, -1, false}; }
        static Call Pattern(std::vector<int64_t> t, int repeat = -1) { return {Kind::Pattern, std::move(t), {}, repeat, false}; }
        static Call OneShot(int64_t ms, int amplitude) { return {Kind::Effect, {ms}, {amplitude}, -1, true}; }
        static Call Waveform(std::vector<int64_t> t, std::vector<int> a, int repeat = -1) {
            return {Kind::Effect, std::move(t), std::move(a), repeat, false};
        }
        static Call Default() { return {Kind::Default, {}, {}, -1, false}; }
    };

    explicit RecordingVibrator(bool hasEffects = true) : hasEffects_(hasEffects) {}

    bool HasEffects() const override { return hasEffects_; }
    void Vibrate(int64_t milliseconds) override { calls.push_back(Call::Plain(milliseconds)); }
    void Vibrate(const std::vector<int64_t>& pattern, int repeat) override { calls.push_back(Call::Pattern(pattern, repeat)); }
    void Vibrate(const VibrationEffect& e) override {
        calls.push_back({Call::Kind::Effect, e.timings, e.amplitudes, e.repeat, e.kind == VibrationEffect::Kind::OneShot});
    }
    // Equal to a Call with only its kind set to Cancel.
    void Cancel() override { calls.push_back({Call::Kind::Cancel, {}, {}, -1, false}); }
    void DefaultVibration() override { calls.push_back(Call::Default()); }

    std::vector<Call> calls;

private:
    bool hasEffects_;
};

std::string ToString(const RecordingVibrator::Call& call);

}  // namespace Engine
