#pragma once
// A short text that flies up on request ("Last free spot!"): its animation
// state machine plays the state "FlyText" from the start on each Play.
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Core/UIElement.h"

namespace Engine {
class Animator;
}

class UIFlyText : public UIElement {
public:
    static inline Engine::Ref<UIFlyText> Instance;
    static constexpr const char* kState = "FlyText";

    Engine::Ref<Engine::Animator> _animator;

    void Show() override;
    void Play();

protected:
    // Flies up when the board is down to its last base (BoardEvents::LastBaseLeft).
    void Awake() override;
    void OnDestroy() override;
};
