/*
 * Turns feedback kinds into vibrator calls, choosing between amplitude effects and plain
 * vibration. Haptic picks a duration or a pattern and passes it to an AndroidVibrate overload;
 * those with amplitudes try an effect first and otherwise fall back to the plain form. The service
 * handle, system level and effect support are static and looked up once, so they hold until Reset
 * clears them.
 */
#include "Game/TapticFeedback/AndroidTaptic.h"

#include <cctype>

#include "Engine/Platform/SystemInfo.h"
#include "Engine/Platform/Vibrator.h"

namespace {
constexpr int kFirstLevelWithEffects = 26;
}

void AndroidTaptic::EnsureReady() {
    // A null service is remembered too: it isn't asked for again until Reset, and the callers
    // check the handle themselves.
    if (_ready) return;
    AndroidVibrator = Engine::Vibrator::Service();
    _ready = true;
}

void AndroidTaptic::Reset() {
    _sdkVersion = -1;
    _ready = false;
    AndroidVibrator = nullptr;
    VibrationEffectClass.reset();
    VibrationEffect.reset();
}

int AndroidTaptic::ParseSdkVersion(std::string_view d) {
    size_t dash = d.find('-');
    if (dash == std::string_view::npos) return 0;
    // A dash at the very end gives an empty view here, not an exception, and the result is 0.
    // "API-28 (x)" gives "28 ", read as 28; "API-x" gives 0.
    std::string_view digits = d.substr(dash + 1, 3);
    size_t i = 0;
    while (i < digits.size() && digits[i] == ' ') ++i;
    int value = 0;
    bool any = false;
    for (; i < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i])); ++i) {
        value = value * 10 + (digits[i] - '0');
        any = true;
    }
    return any ? value : 0;
}

int AndroidTaptic::AndroidSDKVersion() {
    // -1 means not read yet. An unreadable description is stored as 0, so it isn't parsed again
    // and counts as an old system.
    if (_sdkVersion == -1) _sdkVersion = ParseSdkVersion(Engine::SystemInfo::operatingSystem());
    return _sdkVersion;
}

void AndroidTaptic::Haptic(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
        case HapticTypes::LightImpact: AndroidVibrate(LightDuration, LightAmplitude); break;
        case HapticTypes::MediumImpact: AndroidVibrate(MediumDuration, MediumAmplitude); break;
        case HapticTypes::HeavyImpact: AndroidVibrate(HeavyDuration, HeavyAmplitude); break;
        // Patterns alternate pause and buzz in milliseconds, starting with a pause: 0 off, 20 on,
        // 20 off, 80 on. The -1 means no repeat.
        case HapticTypes::Success: AndroidVibrate(_successPattern, _successPatternAmplitude, -1); break;
        case HapticTypes::Warning: AndroidVibrate(_warningPattern, _warningPatternAmplitude, -1); break;
        case HapticTypes::Failure: AndroidVibrate(_failurePattern, _failurePatternAmplitude, -1); break;
        default: break;
    }
}

void AndroidTaptic::AndroidVibrate(int64_t milliseconds) {
    EnsureReady();
    if (AndroidVibrator) AndroidVibrator->Vibrate(milliseconds);
}

void AndroidTaptic::AndroidVibrate(int64_t milliseconds, int amplitude) {
    EnsureReady();
    if (AndroidSDKVersion() >= kFirstLevelWithEffects) {
        // Without a vibrator this stores false, so the dereference below has a value and the call
        // ends in the plain overload, which does nothing.
        if (!VibrationEffectClass) VibrationEffectClass = AndroidVibrator && AndroidVibrator->HasEffects();
        if (*VibrationEffectClass) {
            VibrationEffect = Engine::VibrationEffect::CreateOneShot(milliseconds, amplitude);
            if (VibrationEffect) {
                if (AndroidVibrator) AndroidVibrator->Vibrate(*VibrationEffect);
                return;
            }
        }
    }
    AndroidVibrate(milliseconds);
}

void AndroidTaptic::AndroidVibrate(const std::vector<int64_t>& pattern, int repeat) {
    EnsureReady();
    if (!AndroidVibrator) return;
    AndroidVibrator->Vibrate(pattern, repeat);
}

void AndroidTaptic::AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat) {
    EnsureReady();
    if (!AndroidVibrator) return;
    if (AndroidSDKVersion() >= kFirstLevelWithEffects) {
        if (!VibrationEffectClass) VibrationEffectClass = AndroidVibrator->HasEffects();
        if (*VibrationEffectClass) {
            VibrationEffect = Engine::VibrationEffect::CreateWaveform(pattern, amplitudes, repeat);
            if (VibrationEffect) {
                AndroidVibrator->Vibrate(*VibrationEffect);
                return;
            }
        }
    }
    // Reached on older systems, without effect support or when no effect could be made; the timing
    // stays and the amplitudes are dropped.
    AndroidVibrator->Vibrate(pattern, repeat);
}

void AndroidTaptic::AndroidCancelVibrations() {
    EnsureReady();
    if (AndroidVibrator) AndroidVibrator->Cancel();
}
