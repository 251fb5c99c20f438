#pragma once
// The second tap cursor: transparent until the finger goes down, then the
// hand fades in under it and fades out when it is lifted (see CheatHandCursor).
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}

class CheatHandCursorV2 : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> _cursor;

    void SwitchVisibility();
    bool visible() const { return _visible; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _cg;
    bool _visible = false;
    bool _wasPressed = false;
};
