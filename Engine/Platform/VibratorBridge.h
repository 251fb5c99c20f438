#pragma once
// The device's vibrator as the game's haptic back end sees it: plain timed
// vibrations, on/off patterns, and effects with amplitudes (one shot or a
// waveform) on systems new enough to have them. The desktop build rumbles a
// game controller; tests record what was asked.
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// A vibration with amplitudes. Timings are milliseconds; amplitudes are on the
// device scale 1..255, with 0 meaning still.
struct VibrationEffect {
    enum class Kind { OneShot, Waveform };
    Kind kind = Kind::OneShot;
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = -1;  // index to loop back to; -1 plays once

    // Nothing when the arguments are outside what a device accepts (a
    // duration of 0 or less, an amplitude outside 1..255).
    static std::optional<VibrationEffect> CreateOneShot(int64_t milliseconds, int amplitude);
    // Nothing when the lists differ in length, are empty, hold a negative
    // timing or an amplitude outside 0..255, or `repeat` is past the end.
    static std::optional<VibrationEffect> CreateWaveform(const std::vector<int64_t>& timings,
                                                         const std::vector<int>& amplitudes, int repeat);
    bool operator==(const VibrationEffect&) const = default;
};

class VibratorBridge {
public:
    virtual ~VibratorBridge() = default;
    // Whether the system knows effects with amplitudes.
    virtual bool HasEffects() const = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    // Timings alternate still and vibrating, starting with still.
    virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;
    virtual void Vibrate(const VibrationEffect& effect) = 0;
    virtual void Cancel() = 0;
    // The system's own default buzz.
    virtual void DefaultVibration() = 0;
    // Whether anything can be felt: false on a desktop without a game
    // controller that rumbles, where every request quietly does nothing.
    virtual bool HasDevice() { return true; }
    // Once a frame on the main thread, for bridges that play timed segments.
    virtual void Update() {}
};

}  // namespace Engine
