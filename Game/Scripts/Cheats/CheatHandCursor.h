#pragma once
// The developers' tap cursors: a hand picture that follows the finger (or
// the mouse, on a desktop without touches) so that recorded footage shows
// where the screen is touched. The first hand is on screen for as long as it
// is switched on and grows while pressed; the second (CheatHandCursorV2)
// fades in under the finger on each press and out on release.
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine::UI {
class RectTransform;
}

class CheatHandCursor : public Engine::Component {
public:
    float _pressedScale = 0.8f;
    Engine::Ref<Engine::UI::RectTransform> _cursor;

    void SwitchVisibility();
    bool visible() const { return _visible; }

protected:
    void Update() override;

private:
    bool _visible = false;
    bool _wasPressed = false;
};
