/*
 * Fades a hand picture in on a press and out on a release through a canvas group's alpha. Awake
 * must run first, since it finds the group that the other methods use. Switching off hides the
 * hand through alpha, not by deactivating the object, and Update goes on storing the press state
 * and placing the hand.
 */
#include "Game/Scripts/Cheats/CheatHandCursorV2.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Scripts/Cheats/CheatPointer.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

void CheatHandCursorV2::Awake() {
    _cg = GetComponent<Engine::UI::CanvasGroup>();
    if (Engine::UI::CanvasGroup* cg = _cg.Get()) cg->alpha = _visible ? 1.0f : 0.0f;
}

void CheatHandCursorV2::SwitchVisibility() {
    if (_visible)
        if (Engine::UI::CanvasGroup* cg = _cg.Get()) {
            // The fade goes first; one still running would write its own alpha over the 0.
            Engine::Tweens::Kill(cg);
            cg->alpha = 0;
        }
    _visible = !_visible;
}

void CheatHandCursorV2::Update() {
    bool pressed = _wasPressed;
    Engine::Vector2 at{};
    CheatPointer::Track(pressed, at);
    Engine::UI::CanvasGroup* cg = _cg.Get();
    if (_visible && pressed != _wasPressed && cg) {
        const SettingsFacade* settings = SettingsFacade::Instance();
        Engine::Tweens::Kill(cg);
        if (pressed) {
            const float duration = settings ? settings->CheatsSettings().HandAppearDuration() : 0.15f;
            const Engine::Ease ease = settings ? settings->CheatsSettings().HandAppearEase() : Engine::kDefaultEase;
            Engine::UI::UiTweens::Fade(*cg, 1, duration).SetEase(ease);
        } else {
            const float duration = settings ? settings->CheatsSettings().HandHideDuration() : 0.2f;
            const Engine::Ease ease = settings ? settings->CheatsSettings().HandHideEase() : Engine::kDefaultEase;
            Engine::UI::UiTweens::Fade(*cg, 0, duration).SetEase(ease);
        }
    }
    // Stored while switched off too, so switching on under a held finger starts no fade until the
    // press state next changes.
    _wasPressed = pressed;
    if (Engine::UI::RectTransform* hand = _cursor.Get()) CheatPointer::Place(*hand, at);
}
