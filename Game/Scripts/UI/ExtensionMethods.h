#pragma once
// Run-time set-up of press feedback for buttons that carry no ButtonScaler:
// a press relay on the button's object that shrinks it while pressed.
#include <functional>

namespace Engine::UI {
class Button;
}
class SelectionButton;

class ExtensionMethods {
public:
    // Press: shrink by `pulseAmplitude` (0.1 = to 90 %) over half of
    // `pulseDuration` (game time), tick the haptics when asked, then call
    // the callback if given. Release: grow back.
    static void ApplyBasicAttributes(Engine::UI::Button& button, bool playHaptic, float pulseAmplitude,
                                     float pulseDuration, std::function<void()> onPointerDownCallback = nullptr);
    // Press: shrink by `pressDownscale`, tick the haptics when asked and the
    // button is selectable, call `pushCallback`. Release: call
    // `releaseCallback`. Both callbacks are required.
    static void ApplySelectionAttributes(SelectionButton& selectionButton, std::function<void()> pushCallback,
                                         std::function<void()> releaseCallback, bool playHaptic, float pressDownscale,
                                         float pulseDuration);
};
