/*
 * Follows one level's goal score through an event subscription held while the panel is up. Show
 * subscribes and seeds the scores, UpdateProgress stores each new score and plays a bump, and
 * UpdateBar carries the stored values to the slider and the count. Hide, OnDestroy and a repeated
 * Show drop the old subscription through one stored action.
 */
#include "Game/Scripts/UI/UIGoals_OLD.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Scripts/Common/Extensions/ComponentExtensions.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

void UIGoals_OLD::Unsubscribe() {
    if (_unsubscribeAction) _unsubscribeAction();
    // Cleared after it has run, so a second call does nothing.
    _unsubscribeAction = nullptr;
}

void UIGoals_OLD::OnDestroy() { Unsubscribe(); }

void UIGoals_OLD::Animate(const char* state) {
    if (Engine::Animator* a = _progressAnim.Get()) a->Play(state, 0, 0);
}

void UIGoals_OLD::Show() {
    if (!PlayerPrefsManager::ReachedGoalsTutorial()) return;
    Unsubscribe();
    if (Engine::UI::Text* t = _levelText.Get()) t->text = _levelPrefix + std::to_string(PlayerPrefsManager::LevelIndex() + 1);
    GameManager* gm = GameManager::Instance.Get();
    if (Level* level = gm ? gm->CurLevel() : nullptr) {
        const auto token = level->GoalCompleteEvent.Subscribe([this](int score, int max) { UpdateProgress(score, max); });
        // The handle is looked up again when unsubscribing, so a level that is gone by then is
        // skipped.
        Engine::Ref<Level> ref = level;
        _unsubscribeAction = [ref, token] {
            if (Level* l = ref.Get()) l->GoalCompleteEvent.Unsubscribe(token);
        };
        if (Engine::UI::Slider* bar = _progressBar.Get()) bar->SetValue(0);
        _currentScore = _prevScore = level->LevelCurrentScore();
        _maxScore = level->LevelTotalScore();
        UpdateProgress(_currentScore, _maxScore);
        UpdateBar();
    }
    // Set after the first UpdateProgress, so opening the panel after a Hide does not punch the
    // count.
    _initialized = true;
    TweenAnimatedUIElement::Show();
    ComponentExtensions::CallWithDelay(this, [this] { FlyinAnim(); }, _startAnimDelay);
}

void UIGoals_OLD::Hide() {
    _initialized = false;
    Unsubscribe();
    TweenAnimatedUIElement::Hide();
}

void UIGoals_OLD::UpdateProgress(int currentScore, int maxScore) {
    _currentScore = currentScore;
    _maxScore = maxScore;
    // The ratio uses the score as given: 3 of 4 makes 0.75. A maximum of 0 or below counts as a
    // full bar, which avoids dividing by zero.
    targetBar = maxScore > 0 ? static_cast<float>(currentScore) / static_cast<float>(maxScore) : 1.0f;
    // The upper bound is kept at 0 or more because std::clamp needs a low bound that is not above
    // the high one. A score of 8 out of 5 is stored as 5.
    _currentScore = std::clamp(_currentScore, 0, std::max(0, maxScore));
    if (_initialized)
        if (Engine::UI::Text* t = _goalsLeftText.Get()) {
            const BounceConfiguration& b = SettingsFacade::Juice().Goals().GoalsLeftTextBounce;
            Engine::Tweens::Kill(&t->transform());
            t->transform().SetLocalScale({1, 1, 1});
            Engine::TransformTweens::PunchScale(t->transform(), b.Punch, b.Duration, b.Vibrato, b.Elasticity);
        }
    Animate("Reset");
    // Compares with the score of the previous call, so _prevScore may be updated only after this
    // line; from 3 to 5 plays the first state.
    Animate(_prevScore < _currentScore ? "Bump_Progress" : "Bump_Progress_Invert");
    _prevScore = _currentScore;
}

void UIGoals_OLD::UpdateBar() {
    if (Engine::UI::Slider* bar = _progressBar.Get()) {
        const auto& juice = SettingsFacade::Juice().Goals();
        Engine::UI::UiTweens::Value(*bar, targetBar, juice.SliderUpdateDuration).SetEase(juice.SliderUpdateEase);
    }
    if (Engine::UI::Text* t = _goalsLeftText.Get()) t->text = std::to_string(_currentScore) + "/" + std::to_string(_maxScore);
}

void UIGoals_OLD::FlyinAnim() { Animate("Flyin_Progress"); }

void UIGoals_OLD::FinalAnim() { Animate("FinalProgressBar"); }
