/*
 * Keeps a hand picture at the pointer and tweens its scale when the press state changes. Update
 * takes the old state from _wasPressed, lets CheatPointer move it on, compares the two and then
 * stores the new one. The hand is placed whether or not a tween was started.
 */
#include "Game/Scripts/Cheats/CheatHandCursor.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Cheats/CheatPointer.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

void CheatHandCursor::SwitchVisibility() {
    _visible = !_visible;
    gameObject().SetActive(_visible);
}

void CheatHandCursor::Update() {
    bool pressed = _wasPressed;
    Engine::Vector2 at{};
    CheatPointer::Track(pressed, at);
    Engine::UI::RectTransform* hand = _cursor.Get();
    if (_visible && pressed != _wasPressed && hand) {
        const SettingsFacade* settings = SettingsFacade::Instance();
        const float duration = settings ? settings->CheatsSettings().HandAppearDuration() : 0.15f;
        const Engine::Ease ease = settings ? settings->CheatsSettings().HandAppearEase() : Engine::kDefaultEase;
        // Without this a quick tap would leave two tweens driving the same scale.
        Engine::Tweens::Kill(&hand->transform());
        Engine::TransformTweens::Scale(hand->transform(), pressed ? _pressedScale : 1.0f, duration).SetEase(ease);
    }
    _wasPressed = pressed;
    if (hand) CheatPointer::Place(*hand, at);
}
