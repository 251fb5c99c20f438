/*
 * Runs the loading screen from its first fade to its own removal. LoadScene starts the fade-in and
 * a routine side by side; the routine polls the load once a frame, then hands over to a tween
 * sequence that fills the bar, fades out and destroys the object. The slider carries the progress
 * between the two halves: the sequence starts from the value the polling left there.
 */
#include "Game/Scripts/Core/SceneTransitionController.h"

#include <cstdio>

#include "Engine/Platform/SceneManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

// Only the first {0} is replaced, and a format without it comes back unchanged; 42.5 in "Loading:
// {0}%" gives "Loading: 42.50%".
std::string SceneTransitionController::FormatProgress(const std::string& format, float percent) {
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", static_cast<double>(percent));
    std::string out = format;
    const size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, number);
    return out;
}

// With a cap of 70, a load progress of 0.45 gives 0.5 * 0.7 = 0.35; from 0.9 on the clamp holds
// the bar at 0.7.
float SceneTransitionController::BarValue(float loadProgress, int capPercent) {
    const float cap = static_cast<float>(capPercent) / 100.0f;
    return Engine::Mathf::Clamp01(loadProgress / 0.9f) * cap;
}

void SceneTransitionController::Awake() {
    Instance = this;
    if (Engine::UI::CanvasGroup* cg = _screenCg.Get()) cg->alpha = 0;
    SetBar(0);
    gameObject().scene().DontDestroyOnLoad(&gameObject());
}

void SceneTransitionController::SetBar(float value) {
    if (Engine::UI::Slider* s = _slider.Get()) s->SetValue(value);
    if (Engine::UI::Text* t = _progressText.Get()) t->text = FormatProgress(_progressFormat, value * 100.0f);
}

void SceneTransitionController::Show() {
    Engine::UI::CanvasGroup* cg = _screenCg.Get();
    if (!cg) return;
    Engine::UI::UiTweens::Fade(*cg, _progressAppearConfig.TargetAlphaValue(), _progressAppearConfig.Duration)
        .SetEase(_progressAppearConfig.Curve);
}

void SceneTransitionController::LoadScene(const std::string& sceneName) {
    Show();
    StartRoutine(LoadSceneAsync(sceneName));
}

// The name is taken by value because the coroutine can run on after the caller's string is gone.
Engine::Routine SceneTransitionController::LoadSceneAsync(std::string sceneName) {
    std::shared_ptr<Engine::AsyncOperation> op = Engine::SceneManager::LoadSceneAsync(sceneName);
    if (!op) co_return;
    while (!op->isDone()) {
        SetBar(BarValue(op->progress(), _actualSceneLoadingPercentage));
        co_await Engine::WaitForFrame{};
    }
    const SettingsFacade* settings = SettingsFacade::Instance();
    const float fill = settings ? settings->StartupSettings().LoadingScreenDuration() : 0.0f;
    // The callbacks below look the controller up through this Ref at each step, so one that runs
    // after it is gone does nothing.
    Engine::Ref<SceneTransitionController> self = this;
    Engine::Sequence s = Engine::Sequence::Create();
    Engine::UI::Slider* slider = _slider.Get();
    const float from = slider ? slider->value() : 0.0f;
    s.Append(Engine::Tweens::Value(from, 1.0f, fill, [self](float v) {
        if (SceneTransitionController* c = self.Get())
            if (Engine::UI::Slider* sl = c->_slider.Get()) sl->SetValue(v);
    }));
    if (Engine::UI::CanvasGroup* cg = _screenCg.Get())
        s.Append(Engine::UI::UiTweens::Fade(*cg, _progressDisappearConfig.TargetAlphaValue(),
                                            _progressDisappearConfig.Duration)
                     .SetEase(_progressDisappearConfig.Curve));
    s.SetTarget(this);
    // The fill moves only the slider, so the text is refreshed here; without a slider it reads
    // 100%.
    s.OnUpdate([self] {
        if (SceneTransitionController* c = self.Get())
            if (Engine::UI::Text* t = c->_progressText.Get())
                t->text = FormatProgress(c->_progressFormat, (c->_slider ? c->_slider->value() : 1.0f) * 100.0f);
    });
    s.OnComplete([self] {
        if (SceneTransitionController* c = self.Get()) Engine::Destroy(&c->gameObject());
    });
}
