/*
 * Takes the lock state from the progress callback when UpdateCell is called and swaps the look to
 * match, while Update pairs presses with releases. A tap is answered only if the last UpdateCell
 * left the base locked, and it changes nothing but the icon's scale.
 */
#include "Game/Scripts/Gameplay/TrayCell.h"

#include <string>

#include "Engine/Input/Input.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Game/Scripts/Gameplay/PointerHit.h"

void TrayCell::UpdateCell() {
    // Reaching the unlock level is enough: with _unlockLevel 5, a saved index of 4 stays locked
    // and 5 opens.
    _locked = (_savedLevelIndex ? _savedLevelIndex() : 0) < _unlockLevel;
    if (_locked) {
        if (_meshRenderer && _lockedMat) _meshRenderer->SetSharedMaterial(_lockedMat);
        if (_unlockPriceText) _unlockPriceText->text = std::to_string(_unlockPrice);
        if (_unlockLevelText && _levelLabel) _unlockLevelText->text = _levelLabel(_unlockLevel);
        if (_lockIcon) _lockIcon->SetActive(true);
    } else {
        if (_meshRenderer && _unlockedMat) _meshRenderer->SetSharedMaterial(_unlockedMat);
        if (_lockIcon) _lockIcon->SetActive(false);
    }
}

void TrayCell::Update() {
    // A tap is a press and a release over the base.
    if (Engine::GameObject* down = PointerHit::Pressed()) pressed_ = down == &gameObject();
    // The bare button test catches a release over nothing, where up is null, so pressed_ is
    // cleared then too.
    if (Engine::GameObject* up = PointerHit::Released(); up || Engine::Input::GetMouseButtonUp(0)) {
        if (pressed_ && up == &gameObject() && _locked) FlashPrice();
        pressed_ = false;
    }
}

void TrayCell::FlashPrice() {
    Engine::GameObject* icon = _lockIcon.Get();
    if (!icon) return;
    Engine::Ref<Engine::GameObject> ref = icon;
    Engine::Sequence flash = Engine::Sequence::Create();
    // Back to the rest scale first, so a flash begun during another doesn't start from a punched
    // size.
    flash.AppendCallback([ref] {
        if (ref) ref->transform().SetLocalScale(Engine::Vector3::one() * kLockIconScale);
    });
    flash.Append(Engine::TransformTweens::PunchScale(icon->transform(), Engine::Vector3::one() * 0.015f, 0.5f, 10, 1.0f));
    flash.SetTarget(icon);
}
