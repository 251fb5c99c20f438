#pragma once
// A button that answers its click with an animation of its own ("SkinBtnShow")
// and a medium haptic.
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Core/UIElement.h"

namespace Engine {
class Animator;
}

class UIButtonSkin : public UIElement {
public:
    static constexpr const char* kState = "SkinBtnShow";

    Engine::Ref<Engine::Animator> m_animator;

    void OnBtnClick();

protected:
    void Awake() override;
};
