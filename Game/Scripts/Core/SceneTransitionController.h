#pragma once
// The loading screen between the bootstrap scene and the game scene. It
// fades in, follows the real loading progress up to a cap, and once the game
// scene is in place fills the rest of the bar over the start-up settings'
// loading duration, fades out and removes itself. It outlives the scene it
// was created in.
#include <memory>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Juice/FadeConfiguration.h"

class SceneTransitionController : public Engine::Component {
public:
    static inline Engine::Ref<SceneTransitionController> Instance;

    Engine::Ref<Engine::UI::CanvasGroup> _screenCg;
    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::UI::Text> _progressText;
    std::string _progressFormat = "Loading: {0}%";
    int _actualSceneLoadingPercentage = 70;
    FadeConfiguration _progressAppearConfig;
    FadeConfiguration _progressDisappearConfig;
    float _delayBeforeHideTransitionScreen = 1.0f;

    void LoadScene(const std::string& sceneName);

    // The format filled with a percentage in two decimals.
    static std::string FormatProgress(const std::string& format, float percent);
    // The bar while loading: the load progress (which stops at 0.9 until the
    // swap) stretched to 0..1 and capped.
    static float BarValue(float loadProgress, int capPercent);

protected:
    void Awake() override;

private:
    void Show();
    Engine::Routine LoadSceneAsync(std::string sceneName);
    void SetBar(float value);
};
