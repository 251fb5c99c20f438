#pragma once
// The full-screen cover between levels. ShowScreen switches the screens to
// the loading state and plays the covering animation; when the animation
// reports the screen covered, the stored callback runs once (the level swap
// happens behind the cover); HideScreen then uncovers the screen. The game
// scene opens covered: the animation plays from the first frame, with no
// callback.
#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine {
class Animator;
}
class LevelTransitionEventCaptor;

class LevelTransitionController : public Engine::Component {
public:
    static inline Engine::Ref<LevelTransitionController> Instance;

    // The names the transition's animation must carry.
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kHideTrigger = "hide";

    Engine::Ref<Engine::Animator> _screenAnimator;
    Engine::Ref<LevelTransitionEventCaptor> _eventCaptor;

    // A second call before the cover replaces the first callback.
    void ShowScreen(std::function<void()> onComplete);
    // Only arms the uncovering: it follows once the cover has played.
    void HideScreen();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnShowWithoutLogoComplete();
    void PlayShow();

    std::function<void()> _onShowWithoutLogoCompleteAction;
    Engine::Ref<LevelTransitionEventCaptor> subscribedTo_;
    Engine::Event<>::Token token_ = 0;
};
