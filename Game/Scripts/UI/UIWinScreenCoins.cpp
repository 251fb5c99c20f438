/*
 * Drives the win screen's reward counter, which is display only: nothing here writes the saved
 * balance. Show seeds the number from the level's reward, starts the show animation and stores a
 * callback, and the animation's event then runs that callback. UIWinScreen uses it to start
 * turning moves left into coins. Steps then raise the number, and MoveToFinalPosition returns the
 * closing timeline.
 */
#include "Game/Scripts/UI/UIWinScreenCoins.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scripts/Common/TextFormat.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/FlowListeners.h"

UIWinScreenCoins::UIWinScreenCoins() { FlowListeners::Attach(); }

void UIWinScreenCoins::Awake() {
    _rectTransform = GetComponent<Engine::UI::RectTransform>();
    // Taken before anything has moved the counter; Show restores it after MoveToFinalPosition has
    // carried the counter away.
    if (auto* rect = _rectTransform.Get()) _initPosition = rect->anchoredPosition3D();
    showComplete_.Listen(_animator.Get(), kShowCompleteEvent, [this] { OnShowComplete(); });
}

void UIWinScreenCoins::OnDestroy() {
    showComplete_.Reset();
}

Engine::Vector3 UIWinScreenCoins::AmountLocation() const {
    if (auto* r = _amountLocation.Get()) return r->position();
    if (auto* r = _rectTransform.Get()) return r->position();
    return transform().position();
}

// Without its own marker this goes through the virtual AmountLocation, so an override there
// changes this result too.
Engine::Vector3 UIWinScreenCoins::CoinsLocation() const {
    if (auto* r = _coinsLocation.Get()) return r->position();
    return AmountLocation();
}

void UIWinScreenCoins::Redraw() {
    if (auto* t = _text.Get()) t->text = TextFormat::Format(_textFormat, _currentAmount);
}

void UIWinScreenCoins::SetShownAmount(int amount) {
    _currentAmount = amount;
    Redraw();
}

// Replaces a callback still waiting from an earlier Show, which then never runs.
void UIWinScreenCoins::Show(int, std::function<void()> onComplete) {
    GameManager* game = GameManager::Instance.Get();
    SetShownAmount(game ? game->CoinsAddByLevel() : 0);
    _onShowCompleteAction = std::move(onComplete);
    if (Engine::Animator* animator = _animator.Get()) animator->Play(kShowState, 0, 0);
    if (auto* rect = _rectTransform.Get()) rect->SetAnchoredPosition3D(_initPosition);
}

void UIWinScreenCoins::Hide() {
    if (Engine::Animator* animator = _animator.Get()) animator->Play(kHideState, 0, 0);
}

void UIWinScreenCoins::OnShowComplete() {
    // The member is emptied before the call, so a repeated event finds nothing to run, and a
    // callback that calls Show again keeps the new one it stores.
    std::function<void()> action = std::move(_onShowCompleteAction);
    _onShowCompleteAction = nullptr;
    if (action) action();
}

void UIWinScreenCoins::IncrementAmount() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play(&gameObject(), _movesToCoinsSoundProfile);
    // With a reward of 20, three steps show 25, 30 and 35, matching the 15 coins UIWinScreen saves
    // for three moves left.
    SetShownAmount(_currentAmount + kIncrement);
    Engine::UI::Text* label = _text.Get();
    if (!label) return;
    const BounceConfiguration& bounce = SettingsFacade::Juice().WinScreen().CoinsCountBounceOnIncrement;
    Engine::Transform& t = label->transform();
    // Steps can come faster than a bounce lasts. Ending the old one and resetting the scale keeps
    // a half-finished punch from becoming the next one's rest size.
    Engine::Tweens::Kill(&t);
    t.SetLocalScale({1, 1, 1});
    Engine::TransformTweens::PunchScale(t, bounce.Punch, bounce.Duration, bounce.Vibrato, bounce.Elasticity);
}

Engine::Tween UIWinScreenCoins::MoveToFinalPosition() {
    const auto& juice = SettingsFacade::Juice().WinScreen();
    Engine::Sequence sequence = Engine::Sequence::Create();
    Engine::UI::RectTransform* rect = _rectTransform.Get();
    Engine::UI::RectTransform* target = _targetAfterCalculationFinish.Get();
    if (rect && target) {
        // Read once while building, so the move does not follow a target that shifts later.
        Engine::Vector3 end = target->position();
        sequence.Append(Engine::Tweens::To([rect] { return rect->position(); },
                                           [rect](Engine::Vector3 p) { rect->SetPosition(p); }, end,
                                           juice.CoinsCounterToFinalPositionDuration)
                            .SetEase(juice.CoinsCounterToFinalPositionEase)
                            .SetTarget(&rect->transform()));
    }
    // Appended, so the bounce starts when the move ends, or at once if there was no move.
    if (Engine::UI::RectTransform* scaling = _scalingTransform.Get()) {
        const BounceConfiguration& bounce = juice.CoinsCounterOnFinalPositionBounce;
        sequence.Append(Engine::TransformTweens::PunchScale(scaling->transform(), bounce.Punch, bounce.Duration,
                                                            bounce.Vibrato, bounce.Elasticity));
    }
    return sequence;
}
