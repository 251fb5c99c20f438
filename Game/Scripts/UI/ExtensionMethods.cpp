/*
 * Gives buttons press feedback at run time by subscribing handlers to the press relay on the
 * button's own object. Both set-ups start from an emptied relay, so a second call replaces the
 * earlier handlers instead of stacking another shrink and callback on them. Each reads the resting
 * scale once and its handlers work from that stored number, so a press in the middle of a tween
 * still aims at the same size. Set a button up while it is at rest.
 */
#include "Game/Scripts/UI/ExtensionMethods.h"

#include <stdexcept>

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PressRelay.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/UI/SelectionButton.h"

namespace {
// A relay with empty lists: the one already there is emptied (as good as a
// new one, and no second relay can linger until the end of the frame).
Engine::UI::PressRelay& FreshRelay(Engine::GameObject& object) {
    if (auto* relay = object.GetComponent<Engine::UI::PressRelay>()) {
        relay->Clear();
        return *relay;
    }
    return *object.AddComponent<Engine::UI::PressRelay>();
}
}  // namespace

void ExtensionMethods::ApplyBasicAttributes(Engine::UI::Button& button, bool playHaptic, float pulseAmplitude,
                                            float pulseDuration, std::function<void()> onPointerDownCallback) {
    Engine::UI::PressRelay& relay = FreshRelay(button.gameObject());
    Engine::Transform* t = &button.transform();
    // One number, taken from x, is handed to the tweens, so the button is expected to be scaled
    // evenly. With a scale of 1 and a pulseAmplitude of 0.1 a press heads for 0.9 and a release
    // for 1.
    const float baseScale = t->localScale().x;
    relay.onPointerUp += [t, baseScale, pulseDuration](const Engine::UI::PointerEventData&) {
        Engine::TransformTweens::Scale(*t, baseScale, pulseDuration * 0.5f);
    };
    relay.onPointerDown += [t, baseScale, pulseAmplitude, pulseDuration, playHaptic,
                            callback = std::move(onPointerDownCallback)](const Engine::UI::PointerEventData&) {
        Engine::TransformTweens::Scale(*t, baseScale * (1 - pulseAmplitude), pulseDuration * 0.5f);
        if (playHaptic) HapticManager::Play(HapticTypes::LightImpact);
        if (callback) callback();
    };
}

void ExtensionMethods::ApplySelectionAttributes(SelectionButton& selectionButton, std::function<void()> pushCallback,
                                                std::function<void()> releaseCallback, bool playHaptic,
                                                float pressDownscale, float pulseDuration) {
    if (!pushCallback || !releaseCallback)
        throw std::invalid_argument("ApplySelectionAttributes needs both a push and a release callback");
    Engine::UI::PressRelay& relay = FreshRelay(selectionButton.gameObject());
    Engine::Transform* t = &selectionButton.transform();
    const float baseScale = t->localScale().x;
    // No tween starts on release here: bringing the button back to size is left to
    // releaseCallback.
    relay.onPointerUp += [release = std::move(releaseCallback)](const Engine::UI::PointerEventData&) { release(); };
    SelectionButton* button = &selectionButton;
    relay.onPointerDown += [t, button, baseScale, pressDownscale, pulseDuration, playHaptic,
                            push = std::move(pushCallback)](const Engine::UI::PointerEventData&) {
        Engine::TransformTweens::Scale(*t, baseScale * (1 - pressDownscale), pulseDuration * 0.5f);
        if (playHaptic && button->isSelectable) HapticManager::Play(HapticTypes::LightImpact);
        // Runs even when the button is not selectable; isSelectable decides only about the haptic
        // tick.
        push();
    };
}
