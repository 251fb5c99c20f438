#pragma once
// The win screen's reward counter, "+{0}" with the level's coin reward. Its
// animation state machine plays "CoinShow" and "CoinHide"; the end of
// "CoinShow" (an animation event named OnShowComplete) runs the callback
// handed to Show once. The moves-to-coins timeline steps it up five at a
// time and finally moves it to its place; the next Show puts it back where
// it was built.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Animation/AnimationEventListener.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine {
class Animator;
}
class SoundProfile;

class UIWinScreenCoins : public Engine::Component {
public:
    // Makes sure the flow's news reaches the screens (FlowListeners).
    UIWinScreenCoins();
    static constexpr int kIncrement = 5;
    static constexpr const char* kShowState = "CoinShow";
    static constexpr const char* kHideState = "CoinHide";
    static constexpr const char* kShowCompleteEvent = "OnShowComplete";

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::UI::Text> _text;
    std::string _textFormat = "+{0}";
    Engine::Ref<Engine::UI::RectTransform> _scalingTransform;
    Engine::Ref<Engine::UI::RectTransform> _targetAfterCalculationFinish;
    Engine::Ref<Engine::UI::RectTransform> _amountLocation;
    Engine::Ref<Engine::UI::RectTransform> _coinsLocation;
    std::shared_ptr<SoundProfile> _movesToCoinsSoundProfile;

    // Screen pixels (bottom left origin) of the amount and of the coin icon.
    virtual Engine::Vector3 AmountLocation() const;
    Engine::Vector3 CoinsLocation() const;

    // `movesLeft` is not used: the counter starts from the reward alone.
    void Show(int movesLeft, std::function<void()> onComplete);
    void Hide();
    virtual void IncrementAmount();
    virtual Engine::Tween MoveToFinalPosition();
    void OnShowComplete();

    int shownAmount() const { return _currentAmount; }
    void SetShownAmount(int amount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Redraw();

    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    std::function<void()> _onShowCompleteAction;
    // Where the counter was built, as an anchored position: the window may
    // have changed size since.
    Engine::Vector3 _initPosition;
    int _currentAmount = 0;
    Engine::AnimationEventListener showComplete_;
};
