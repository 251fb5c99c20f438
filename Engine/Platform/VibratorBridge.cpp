/*
 * Builds vibration effects only from arguments that pass the range checks, and returns nullopt
 * otherwise.
 */
#include "Engine/Platform/VibratorBridge.h"

namespace Engine {

std::optional<VibrationEffect> VibrationEffect::CreateOneShot(int64_t milliseconds, int amplitude) {
    if (milliseconds <= 0 || amplitude < 1 || amplitude > 255) return std::nullopt;
    return VibrationEffect{Kind::OneShot, {milliseconds}, {amplitude}, -1};
}

std::optional<VibrationEffect> VibrationEffect::CreateWaveform(const std::vector<int64_t>& timings,
                                                               const std::vector<int>& amplitudes, int repeat) {
    if (timings.empty() || timings.size() != amplitudes.size()) return std::nullopt;
    // The size is cast to int because comparing -1 with an unsigned size would turn it into a huge
    // number and refuse every play-once waveform. Three timings allow a repeat from -1 to 2.
    if (repeat < -1 || repeat >= static_cast<int>(timings.size())) return std::nullopt;
    for (size_t i = 0; i < timings.size(); ++i)
        if (timings[i] < 0 || amplitudes[i] < 0 || amplitudes[i] > 255) return std::nullopt;
    return VibrationEffect{Kind::Waveform, timings, amplitudes, repeat};
}

}  // namespace Engine
