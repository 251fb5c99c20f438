#pragma once
// The older goals panel: a level label and one bar of the level's goal
// score. Each score the level reports bumps the panel (forward, or back when
// the score fell) and punches the count; the bar and the count move only in
// UpdateBar. Stays away until the player has reached the goals tutorial.
#include <functional>
#include <string>

#include "Engine/Scene/Object.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

namespace Engine {
class Animator;
}

class UIGoals_OLD : public TweenAnimatedUIElement {
public:
    static inline Engine::Ref<UIGoals_OLD> Instance;

    float _startAnimDelay = 0.3f;
    Engine::Ref<Engine::Animator> _progressAnim;
    Engine::Ref<Engine::UI::Text> _levelText;
    std::string _levelPrefix = "Level ";
    Engine::Ref<Engine::UI::Slider> _progressBar;
    Engine::Ref<Engine::UI::Text> _goalsLeftText;
    float targetBar = 0;

    void Show() override;
    void Hide() override;
    void UpdateProgress(int currentScore, int maxScore);
    void UpdateBar();
    void FlyinAnim();
    void FinalAnim();

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override;

private:
    void Unsubscribe();
    void Animate(const char* state);

    std::function<void()> _unsubscribeAction;
    int _currentScore = 0;
    int _maxScore = 0;
    int _prevScore = 0;
    bool _initialized = false;
};
