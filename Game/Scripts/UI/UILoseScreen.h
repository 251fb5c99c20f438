#pragma once
// The lose screen: it shows with its moves text, offers retry after a short
// wait, and once retry's hide animations have ended (an animation event
// named OnEndHideAnim) it closes and the level starts again.
#include "Engine/Animation/AnimationEventListener.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Core/UIElement.h"

namespace Engine {
class Animator;
}

class UILoseScreen : public UIElement {
public:
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kHideTrigger = "Hide";
    static constexpr const char* kEndHideEvent = "OnEndHideAnim";
    // Game time before retry can be pressed.
    static constexpr float kRetryDelay = 0.45f;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::UI::Button> _btnRetry;
    Engine::Ref<Engine::GameObject> _textMoves;
    // The title and the two lines that say why the level was lost.
    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<Engine::UI::Text> _reasonLine1;
    Engine::Ref<Engine::UI::Text> _reasonLine2;

    void Show() override;
    void OnBtnClick();
    void OnEndHideAnim();
    Engine::Routine Co_ShowRetryBtn();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Animator* ButtonAnimator() const;
    void ShowReason();

    Engine::AnimationEventListener endHide_;
    Engine::Ref<Engine::UI::Button> subscribedButton_;
    // A press on retry counts once per show.
    bool closing_ = false;
};
