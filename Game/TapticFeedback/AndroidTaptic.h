#pragma once
// How each feedback kind feels on a phone's vibrator. Systems above level 25
// get one-shot and waveform effects with amplitudes; older ones get the plain
// vibration of the same length, or the timing pattern without amplitudes.
// The calls go to the platform's vibrator service (Engine::Vibrator), so the
// same rules drive a desktop controller's rumble and the tests' recorder.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Platform/VibratorBridge.h"
#include "Game/TapticFeedback/HapticTypes.h"

class AndroidTaptic {
public:
    static constexpr int64_t LightDuration = 20;
    static constexpr int64_t MediumDuration = 40;
    static constexpr int64_t HeavyDuration = 80;
    static constexpr int LightAmplitude = 40;
    static constexpr int MediumAmplitude = 120;
    static constexpr int HeavyAmplitude = 255;
    static constexpr int DefaultAmplitude = -1;

    static void Haptic(HapticTypes type);
    static void AndroidVibrate(int64_t milliseconds);
    static void AndroidVibrate(int64_t milliseconds, int amplitude);
    static void AndroidVibrate(const std::vector<int64_t>& pattern, int repeat);
    static void AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
    static void AndroidCancelVibrations();
    // The system level, read once from the system description.
    static int AndroidSDKVersion();

    // The level in a description: the three characters after its first "-"
    // read as a decimal number (leading digits; spaces around are allowed).
    // 0 when there is no "-" or no number there.
    static int ParseSdkVersion(std::string_view description);

    static const std::vector<int64_t>& SuccessPattern() { return _successPattern; }
    static const std::vector<int>& SuccessPatternAmplitude() { return _successPatternAmplitude; }
    static const std::vector<int64_t>& WarningPattern() { return _warningPattern; }
    static const std::vector<int>& WarningPatternAmplitude() { return _warningPatternAmplitude; }
    static const std::vector<int64_t>& FailurePattern() { return _failurePattern; }
    static const std::vector<int>& FailurePatternAmplitude() { return _failurePatternAmplitude; }

    // Forgets the system level and the vibrator handle, so they are taken
    // afresh on the next request (a test that changes the pretended phone).
    static void Reset();

private:
    static void EnsureReady();

    static inline int _sdkVersion = -1;
    static inline bool _ready = false;
    static inline Engine::VibratorBridge* AndroidVibrator = nullptr;
    static inline std::optional<bool> VibrationEffectClass;  // looked up on first use
    static inline std::optional<Engine::VibrationEffect> VibrationEffect;

    static inline const std::vector<int64_t> _successPattern = {0, LightDuration, LightDuration, HeavyDuration};
    static inline const std::vector<int> _successPatternAmplitude = {0, LightAmplitude, 0, HeavyAmplitude};
    static inline const std::vector<int64_t> _warningPattern = {0, HeavyDuration, LightDuration, MediumDuration};
    static inline const std::vector<int> _warningPatternAmplitude = {0, HeavyAmplitude, 0, MediumAmplitude};
    static inline const std::vector<int64_t> _failurePattern = {0, MediumDuration, LightDuration, MediumDuration,
                                                                LightDuration, HeavyDuration, LightDuration, LightDuration};
    static inline const std::vector<int> _failurePatternAmplitude = {0, MediumAmplitude, 0, MediumAmplitude,
                                                                     0, HeavyAmplitude, 0, LightAmplitude};
};
