#pragma once
// The win screen. By the time it shows, the level's reward is already in the
// saved balance; the screen shows the reward counter, throws a shower of
// coins that scatter and fly to the coin counter (each one adds 1 to the
// number on the counter, display only) and offers continue after a delay.
// Continue plays the hide animations; the end of the screen's hide (an
// animation event named OnEndHideAnim) closes it and hands over to the game
// flow.
#include <memory>
#include <vector>

#include "Engine/Animation/AnimationEventListener.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Core/UIElement.h"

namespace Engine {
class Animator;
}
class SoundProfile;
class UIWinScreenCoins;

class UIWinScreen : public UIElement {
public:
    struct FlyCoin {
        Engine::Ref<Engine::GameObject> Coin;
        Engine::Vector3 CustomInitPosition;
    };

    static constexpr const char* kShowTrigger = "Show";
    static constexpr const char* kHideTrigger = "Hide";
    static constexpr const char* kEndHideEvent = "OnEndHideAnim";
    // Wait between the counter's show and the first coins.
    static constexpr float kCoinsDelay = 0.75f;

    static inline Engine::Ref<UIWinScreen> Instance;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<UIWinScreenCoins> _winScreenCoins;
    Engine::Ref<Engine::UI::Button> _btnCollect;
    Engine::Ref<Engine::GameObject> _canvas;
    Engine::Prefab _coinTemplate;
    Engine::Ref<Engine::UI::RectTransform> _coinStartPos;
    Engine::Ref<Engine::UI::RectTransform> _coinNeedPos;
    std::shared_ptr<SoundProfile> _incrementCoinsCounterSoundProfile;
    std::vector<FlyCoin> _listCoins;
    Engine::Sequence _coinsToCounterSequence;

    void Show() override;
    void OnBtnClick();
    void OnEndHideAnim();
    void ShowContinueButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Moves left become coins (ConvertMovesToCoins), then the coin shower.
    void ConvertMovesLeft(int movesLeft);
    void SpawnCoins(float delay, int extraCoins);
    void DestroyCoins();
    Engine::Animator* ButtonAnimator() const;

    Engine::AnimationEventListener endHide_;
    Engine::Ref<Engine::UI::Button> subscribedButton_;
    // A press on continue counts once per show.
    bool closing_ = false;
};
