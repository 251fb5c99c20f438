#pragma once
// Base of every screen element: something that can be shown and hidden. The
// plain versions only switch the element's own object on and off; the hooks
// are there for elements that animate (TweenAnimatedUIElement calls them).
#include "Engine/Scene/Component.h"

class UIElement : public Engine::Component {
public:
    virtual void Show();
    virtual void Hide();

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
};
