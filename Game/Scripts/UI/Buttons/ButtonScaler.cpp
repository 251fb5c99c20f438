/*
 * Answers CustomizableButton's pointer events with scale tweens, a haptic tick and a sound. Awake
 * records the rest scale and subscribes; `_pressed` then links a press to its release, and each
 * move goes through ScaleTo. WrapWithParent stands apart from this and rebuilds the button's place
 * in the hierarchy.
 */
#include "Game/Scripts/UI/Buttons/ButtonScaler.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"

void ButtonScaler::Awake() {
    // Read before any press can start a tween, as both the shrink and the return are worked out
    // from it.
    _initScale = transform().localScale();
    _customizableButton = GetComponent<CustomizableButton>();
    if (CustomizableButton* b = _customizableButton.Get()) {
        b->PointerDownEvent.Subscribe([this] { PressStarted(); }, this);
        b->PointerUpEvent.Subscribe([this] { PressEnded(); }, this);
        b->PointerExitEvent.Subscribe([this] { PointerLeft(); }, this);
    }
}

void ButtonScaler::OnDestroy() {
    if (CustomizableButton* b = _customizableButton.Get()) {
        b->PointerDownEvent.UnsubscribeOwner(this);
        b->PointerUpEvent.UnsubscribeOwner(this);
        b->PointerExitEvent.UnsubscribeOwner(this);
    }
}

// With the default duration of 0.3 each move takes 0.15 seconds.
void ButtonScaler::ScaleTo(Engine::Vector3 scale) {
    // Earlier scale tweens are left running: the newest one simply ends last.
    Engine::TransformTweens::Scale(transform(), scale, _duration * 0.5f).SetUpdate(true);
}

void ButtonScaler::PressStarted() {
    _pressed = true;
    HapticManager::Play(HapticTypes::LightImpact);
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play(&gameObject(), _tapSoundProfile);
    // Multiplied axis by axis, so a button resting at 2 shrinks to 1.8 with the default factor of
    // 0.9.
    ScaleTo(Engine::Vector3::Scale(_initScale, _scaleOnClick));
}

void ButtonScaler::PressEnded() {
    // A release with no recorded press starts no tween.
    if (!_pressed) return;
    _pressed = false;
    ScaleTo(_initScale);
}

void ButtonScaler::PointerLeft() {
    // The press stays on: the release that follows only repeats the return.
    if (_pressed) ScaleTo(_initScale);
}

void ButtonScaler::WrapWithParent() {
    Engine::GameObject& button = gameObject();
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    if (!rect) return;
    Engine::GameObject* oldParent = button.parent();
    // Taken before the holder is created and the button moved, while it still tells the button's
    // own place among its siblings.
    const int index = button.SiblingIndex();
    Engine::GameObject* holder =
        button.scene().CreateGameObject(button.name() + "Holder", oldParent ? &oldParent->transform() : nullptr);
    auto* holderRect = holder->AddComponent<Engine::UI::RectTransform>();
    // The holder copies the layout first, because the button's own values are overwritten below.
    holderRect->SetAnchors(rect->anchorMin(), rect->anchorMax());
    holderRect->SetAnchoredPosition(rect->anchoredPosition());
    holderRect->SetSizeDelta(rect->sizeDelta());
    holderRect->SetPivot(rect->pivot());
    holder->SetSiblingIndex(index);  // keeps the drawing order
    button.SetParent(holder);
    rect->SetAnchoredPosition({0, 0});
    // Anchors at opposite corners with a zero size delta make the button follow the holder's size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
}
