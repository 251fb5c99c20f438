/*
 * Passes each haptic request on only if Allowed agrees, which is checked afresh every time, so a
 * change of tapticOn counts from the next request. The feedback kinds go through
 * AndroidTaptic::Haptic.
 */
#include "Game/TapticFeedback/Taptic.h"

#include "Engine/Platform/SystemInfo.h"
#include "Engine/Platform/Vibrator.h"
#include "Game/TapticFeedback/AndroidTaptic.h"

bool Taptic::Allowed() { return tapticOn && !Engine::SystemInfo::isEditor(); }

void Taptic::Selection() {
    if (Allowed()) AndroidTaptic::Haptic(HapticTypes::Selection);
}
void Taptic::Success() {
    if (Allowed()) AndroidTaptic::Haptic(HapticTypes::Success);
}
void Taptic::Warning() {
    if (Allowed()) AndroidTaptic::Haptic(HapticTypes::Warning);
}
void Taptic::Failure() {
    if (Allowed()) AndroidTaptic::Haptic(HapticTypes::Failure);
}
void Taptic::Light() {
    if (Allowed()) AndroidTaptic::Haptic(HapticTypes::LightImpact);
}
void Taptic::Medium() {
    if (Allowed()) AndroidTaptic::Haptic(HapticTypes::MediumImpact);
}
void Taptic::Heavy() {
    if (Allowed()) AndroidTaptic::Haptic(HapticTypes::HeavyImpact);
}
void Taptic::Default() {
    if (!Allowed()) return;
    // Goes straight to the service, past AndroidTaptic, so it needs its own null check.
    if (auto* v = Engine::Vibrator::Service()) v->DefaultVibration();
}
void Taptic::Vibrate() {
    // Picks the overload without an amplitude, so no effect is tried.
    if (Allowed()) AndroidTaptic::AndroidVibrate(AndroidTaptic::MediumDuration);
}
bool Taptic::iPhone6s() {
    const std::string& m = Engine::SystemInfo::deviceModel();
    // Matches the whole identifier; "iPhone8,4" gives false.
    return m == "iPhone8,1" || m == "iPhone8,2";
}
